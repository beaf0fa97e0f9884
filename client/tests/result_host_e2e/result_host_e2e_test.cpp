// SPDX-License-Identifier: MIT
// The window's result dialog in the whole client, started as the entry starts it against the
// loopback test back end and signed in as a poster: each result a page shows as it navigates
// away is still on screen after the navigation (the rating, the added mission, the failed
// logout of the desktop profile), with real clicks where a user clicks.
#include "app/scope_root.h"
#include "apps/client/home/map/home_pins_store.h"
#include "apps/client/mission/application/mission_store_set.h"
#include "apps/client/mission/presentation/add_mission_form_model.h"
#include "client_harness.h"
#include "core/result/result_host.h"
#include "core/router/default_router.h"
#include "core/router/router_state.h"
#include "core/scope/user_scope.h"
#include "services/locator/locator.h"

#include <QApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

class ResultHostE2eTest : public QObject {
    Q_OBJECT
    e2e::ClientHarness m_client;

    static RouterState *router() { return DefaultRouter::routerProvider().state(); }
    static void go(const QString &location) { DefaultRouter::routerProvider().go(location); }
    QQuickItem *shown(const QString &name) const { return m_client.item(name); }

    // The window's one result dialog (a popup, drawn in the window's overlay).
    QObject *dialog() const { return m_client.view()->rootObject()->findChild<QObject *>("resultHostDialog"); }
    bool dialogShows(const QString &title) const
    {
        QObject *d = dialog();
        return d && d->property("visible").toBool() && d->property("title").toString() == title;
    }
    void shoot(const QString &name) { e2e::shootIfAsked(*m_client.view(), name); }
    void clickAt(QQuickItem *item, QPointF local)
    {
        QTest::mouseClick(m_client.view(), Qt::LeftButton, {}, item->mapToScene(local).toPoint());
    }
    void waitUntilClosed()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!ResultHost::instance()->isOpen(), 10000);
        QTRY_VERIFY(!dialog()->property("visible").toBool());
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_client.prepare({QStringLiteral("results-e2e"), e2e::backendMapSettings()}),
                 qPrintable(m_client.error()));
        // Mission m-2 of amina is done, yacine was its worker: it can be rated.
        auto &data = m_client.backend().data();
        nlohmann::ordered_json yacine;
        for (const auto &user : data["users"]) {
            if (user["login"] == "yacine")
                yacine = {{"id", user["id"]},
                          {"login", user["login"]},
                          {"public_name", user.value("public_name", nlohmann::ordered_json())},
                          {"photo_id", nullptr}};
        }
        QVERIFY(!yacine.is_null());
        for (auto &mission : data["missions"]) {
            if (mission["id"] == "m-2") {
                mission["accepted_user"] = yacine;
                mission["mission_status"] = "done";
            }
        }
        QVERIFY2(m_client.startSignedIn(QStringLiteral("amina")), qPrintable(m_client.error()));
    }

    // The rating form posts and goes back to the list at once; its success stays in sight.
    void theRatingSuccessOutlivesTheForm()
    {
        go(QStringLiteral("/myMissions/rateUserFromMission/m-2"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/myMissions/rateUserFromMission/m-2"));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("ratingStars")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(ScopeRoot::current<OpenMissionStore>()->state().mission
                                     && ScopeRoot::current<OpenMissionStore>()->state().mission->id()
                                         == QLatin1String("m-2")
                                     && ScopeRoot::current<OpenMissionStore>()->state().mission->acceptedUser(),
                                 10000);
        // Four stars, then "post", clicked.
        QQuickItem *stars = shown(QStringLiteral("ratingStars"));
        QList<QQuickItem *> starItems;
        for (QQuickItem *child : stars->childItems()) {
            if (child->property("text").isValid())
                starItems << child;
        }
        QCOMPARE(starItems.size(), 5);
        QTRY_VERIFY(starItems[3]->width() > 0);
        clickAt(starItems[3], QPointF(starItems[3]->width() / 2, starItems[3]->height() / 2));
        QTRY_COMPARE(ScopeRoot::current<MissionActionsStore>()->state().rate, 4);
        QVERIFY(m_client.click(QStringLiteral("ratingPost")));

        QTRY_COMPARE_WITH_TIMEOUT(router()->path(), QStringLiteral("/myMissions"), 10000);
        QTRY_VERIFY(!shown(QStringLiteral("ratingStars")));
        QTRY_VERIFY_WITH_TIMEOUT(dialogShows(qtTrId("rate_successfully")), 5000);
        QCOMPARE(dialog()->property("message").toString(), qtTrId("mission_updated_successfully"));
        shoot(QStringLiteral("rating-success-1280"));
        waitUntilClosed();
    }

    // The form leaves 2 s after a success; its 4 s dialog stays over the map after that.
    void theAddedMissionDialogOutlivesTheForm()
    {
        go(QStringLiteral("/home"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/home"));
        QVERIFY(DefaultRouter::routerProvider().goNamed(QStringLiteral("addMissionFromHome")));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("addMissionForm")) && shown(QStringLiteral("addMissionTitle")),
                                 15000);
        auto *form = qobject_cast<AddMissionFormModel *>(
            shown(QStringLiteral("addMissionForm"))->property("formModel").value<QObject *>());
        QVERIFY(form);
        shown(QStringLiteral("addMissionTitle"))->setProperty("text", QStringLiteral("Mend the garden fence"));
        form->categoryChosen(CategoryEnum(CategoryEnum::plumbing).wireValue());
        form->placeChosen(36.75, 3.05);
        QTRY_VERIFY_WITH_TIMEOUT(!ScopeRoot::current<MissionDraftStore>()->address().isEmpty(), 10000);
        QSignalSpy leaving(form, &AddMissionFormModel::navigateRequested);
        QVERIFY(m_client.click(QStringLiteral("addMissionPost")));

        QTRY_VERIFY_WITH_TIMEOUT(dialogShows(qtTrId("mission_added_successfully")), 10000);
        QVERIFY(leaving.wait(5000));
        QTRY_COMPARE(router()->path(), QStringLiteral("/home"));
        QTRY_VERIFY(!shown(QStringLiteral("addMissionForm")));
        // The form is gone; its dialog is not.
        QVERIFY(dialogShows(qtTrId("mission_added_successfully")));
        shoot(QStringLiteral("mission-added-1280"));
        waitUntilClosed();
    }

    // A desktop logout ends at home, signed out, with no failure to show: an error while the
    // session closes is logged, never passed on.
    void theDesktopLogoutEndsAtHome()
    {
        go(QStringLiteral("/profile"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/profile"));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("profileLogoutButton")), 15000);
        QVERIFY(m_client.click(QStringLiteral("profileLogoutButton")));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("confirmLogoutButton")), 5000);
        QVERIFY(m_client.click(QStringLiteral("confirmLogoutButton")));

        QTRY_COMPARE_WITH_TIMEOUT(router()->path(), QStringLiteral("/home"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(ScopeRoot::scope() && !ScopeRoot::scope()->signedIn(), 10000);
        QVERIFY(!shown(QStringLiteral("profileLogoutButton")));
        QVERIFY(!ResultHost::instance()->isOpen());
        shoot(QStringLiteral("logout-1280"));
    }

    // A dialog shown while another is on screen replaces it: the newer one is drawn and stays
    // until it closes, whether the older one was still sliding in or fully open.
    void aNewerDialogReplacesTheOneShown_data()
    {
        QTest::addColumn<bool>("olderFullyOpen");
        QTest::newRow("older one opening") << false;
        QTest::newRow("older one open") << true;
    }
    void aNewerDialogReplacesTheOneShown()
    {
        QFETCH(bool, olderFullyOpen);
        ResultHost *host = ResultHost::instance();
        int olderClosed = 0;
        host->show(ResultDialog::of(ResultDialog::Kind::Info, {}, QStringLiteral("Accept this request?"), {}, 0),
                   [&olderClosed](int button) { olderClosed = button == -1 ? 1 : 2; });
        if (olderFullyOpen)
            QTRY_VERIFY(dialog()->property("opened").toBool());
        int newerClosed = 0;
        const int newer = host->show(ResultDialog::success({}, QStringLiteral("Request accepted"), {}, 0),
                                     [&newerClosed](int button) { newerClosed = button == -1 ? 1 : 2; });
        QCOMPARE(olderClosed, 1);
        QTRY_VERIFY_WITH_TIMEOUT(
            dialogShows(QStringLiteral("Request accepted")) && dialog()->property("opened").toBool(), 5000);
        QCOMPARE(host->dialogId(), newer);
        QCOMPARE(newerClosed, 0);
        host->close(newer);
        QCOMPARE(newerClosed, 1);
        waitUntilClosed();
    }

    void cleanupTestCase() { m_client.stop(); }
};

int main(int argc, char **argv)
{
    QtWebEngineQuick::initialize();
    QApplication app(argc, argv); // the tray menu is a widget
    ResultHostE2eTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "result_host_e2e_test.moc"
