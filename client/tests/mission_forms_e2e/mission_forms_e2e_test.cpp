// SPDX-License-Identifier: MIT
// The mission forms in the whole client, started as the entry starts it against the loopback
// test back end: the edit form of a seeded mission opened by its route, saved, and the add
// form opened from the missions list.
#include "api_routes.h"
#include "app/scope_root.h"
#include "apps/client/home/map/home_pins_store.h"
#include "apps/client/mission/application/mission_store_set.h"
#include "apps/client/mission/presentation/add_mission_form_model.h"
#include "apps/client/mission/presentation/update_mission_form_model.h"
#include "client_harness.h"
#include "core/result/result_host.h"
#include "core/router/default_router.h"
#include "core/router/router_state.h"
#include "core/scope/user_scope.h"

#include <QApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <functional>

Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

class MissionFormsE2eTest : public QObject {
    Q_OBJECT
    e2e::ClientHarness m_client;

    static RouterState *router() { return DefaultRouter::routerProvider().state(); }
    QQuickItem *item(const QString &name) { return m_client.item(name); }
    testbackend::TestBackend &backend() const { return m_client.backend(); }
    QString storedTitle(const QString &missionId)
    {
        for (const auto &mission : backend().data()["missions"]) {
            if (mission["id"] == missionId.toStdString())
                return QString::fromStdString(mission["title"].get<std::string>());
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_client.prepare({QStringLiteral("forms-e2e"), e2e::backendMapSettings()}),
                 qPrintable(m_client.error()));
        QVERIFY2(m_client.startSignedIn(QStringLiteral("amina")), qPrintable(m_client.error()));
    }

    // The route of the edit form opens the seeded mission in the panel over the list, and a
    // click on save puts the typed title on the back end, says so in the window's result dialog
    // and leaves the form open on the saved values.
    void editFormOpensASeededMissionAndSaves()
    {
        QVERIFY(DefaultRouter::routerProvider().goNamed(QStringLiteral("updateMission"),
                                                        {{QStringLiteral("idMission"), QStringLiteral("m-1")}}));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("updateMissionTitle")), 15000);
        QQuickItem *title = item(QStringLiteral("updateMissionTitle"));
        QTRY_COMPARE_WITH_TIMEOUT(title->property("text").toString(), QStringLiteral("Fix a leaking kitchen tap"),
                                  15000);
        QCOMPARE(item(QStringLiteral("updateMissionHeader"))->property("text").toString(), qtTrId("update_tasklora"));
        QTRY_COMPARE_WITH_TIMEOUT(ScopeRoot::current<OpenMissionStore>()->mediaIds(),
                                  QStringList{QStringLiteral("f-tap")}, 10000);

        title->setProperty("text", QStringLiteral("Fix a leaking bathroom tap"));
        backend().clearRequests();
        QQuickItem *save = item(QStringLiteral("updateMissionSave"));
        QVERIFY(save);
        QTRY_VERIFY(save->property("enabled").toBool());
        QVERIFY(e2e::clickItem(save));
        QTRY_COMPARE_WITH_TIMEOUT(backend().requestsTo(QStringLiteral("/mission/update/m-1")).size(), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(storedTitle(QStringLiteral("m-1")), QStringLiteral("Fix a leaking bathroom tap"),
                                  10000);
        ResultHost *result = ResultHost::instance();
        QTRY_VERIFY_WITH_TIMEOUT(result->isOpen() && result->title() == qtTrId("update_successfully"), 10000);
        QCOMPARE(result->message(), qtTrId("mission_updated_successfully"));
        QCOMPARE(result->picture(), QStringLiteral("content/images/update.gif"));
        e2e::shootIfAsked(*m_client.view(), QStringLiteral("edit_saved"));
        QCOMPARE(router()->path(), QStringLiteral("/myMissions/updateMission/m-1"));
        QTRY_COMPARE(item(QStringLiteral("updateMissionTitle"))->property("text").toString(),
                     QStringLiteral("Fix a leaking bathroom tap"));
        // It closes itself.
        QTRY_VERIFY_WITH_TIMEOUT(!result->isOpen(), 10000);
    }

    // On a phone the poster's mission opens as a sheet, its fields filled from the mission (also
    // when the requests beside them load it as well); a click on its save puts the typed title
    // on the back end and says so in the sheet's own words, the sheet staying open.
    void editSheetSavesAndSaysSo()
    {
        m_client.view()->resize(400, 800);
        const auto wide = qScopeGuard([this] { m_client.view()->resize(1280, 800); });
        QTRY_COMPARE(m_client.view()->width(), 400);
        DefaultRouter::routerProvider().go(QStringLiteral("/myMissions/viewMyMission/m-2"));
        // Clicked once the sheet has come up and stands still: a tap on a moving tab is no tap.
        QList<QPointF> seen;
        QVERIFY(QTest::qWaitFor(
            [&] {
                QQuickItem *tab = item(QStringLiteral("updateMissionTab_generic_details"));
                if (!tab || !e2e::bringIntoView(tab))
                    return false;
                tab->window()->grabWindow(); // a frame: the sheet's slide moves on
                seen << tab->mapToScene(QPointF(0, 0));
                const qsizetype n = seen.size();
                return n >= 3 && seen[n - 1] == seen[n - 2] && seen[n - 2] == seen[n - 3];
            },
            15000));
        QVERIFY(e2e::clickItem(item(QStringLiteral("updateMissionTab_generic_details"))));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("updateMissionSheetSave")), 10000);
        QQuickItem *title = item(QStringLiteral("updateMissionSheetTitle"));
        QVERIFY(!storedTitle(QStringLiteral("m-2")).isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(title->property("text").toString(), storedTitle(QStringLiteral("m-2")), 10000);
        title->setProperty("text", QStringLiteral("Fix the tap, phone"));
        backend().clearRequests();
        QQuickItem *save = item(QStringLiteral("updateMissionSheetSave"));
        QTRY_VERIFY(save->property("enabled").toBool());
        e2e::shootIfAsked(*m_client.view(), QStringLiteral("edit_sheet_filled"));
        QVERIFY(e2e::clickItem(save));
        QTRY_COMPARE_WITH_TIMEOUT(storedTitle(QStringLiteral("m-2")), QStringLiteral("Fix the tap, phone"), 10000);
        ResultHost *result = ResultHost::instance();
        QTRY_VERIFY_WITH_TIMEOUT(result->isOpen() && result->title() == qtTrId("update_successfully"), 10000);
        // The sheet's message is fixed English text.
        QCOMPARE(result->message(), QStringLiteral("Mission updated successfully."));
        QCOMPARE(result->picture(), QStringLiteral("content/images/happy_zarki.png"));
        e2e::shootIfAsked(*m_client.view(), QStringLiteral("edit_saved_phone"));
        QCOMPARE(router()->path(), QStringLiteral("/myMissions/viewMyMission/m-2"));
        QVERIFY(item(QStringLiteral("updateMissionSheet")));
        QTRY_VERIFY_WITH_TIMEOUT(!result->isOpen(), 10000);
    }

    // The walk of a poster: a mission created from the home map with two photos and a place
    // picked in the search dialog, then edited: one stored photo removed, one added.
    void createWithTwoPhotosAndAPlaceThenEditThePhotos()
    {
        QTemporaryDir dir;
        auto writePng = [&dir](const QString &name) {
            QImage image(40, 30, QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            const QString path = dir.filePath(name);
            image.save(path);
            return QUrl::fromLocalFile(path);
        };
        QVERIFY(DefaultRouter::routerProvider().goNamed(QStringLiteral("addMissionFromHome")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("addMissionForm")) && item(QStringLiteral("addMissionTitle")),
                                 15000);
        auto *form = qobject_cast<AddMissionFormModel *>(
            item(QStringLiteral("addMissionForm"))->property("formModel").value<QObject *>());
        QVERIFY(form);
        item(QStringLiteral("addMissionTitle"))->setProperty("text", QStringLiteral("Repaint the garden gate"));
        form->categoryChosen(CategoryEnum(CategoryEnum::plumbing).wireValue());
        form->photosPicked({writePng(QStringLiteral("gate.png")), writePng(QStringLiteral("fence.png"))});
        QTRY_COMPARE_WITH_TIMEOUT(ScopeRoot::current<MissionDraftStore>()->photoCount(), 2, 5000);

        // The place: the dialog opens on the card's tap and hands back its point on "Save".
        form->selectLocation();
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("searchMapSave")), 5000);
        QVERIFY(QMetaObject::invokeMethod(item(QStringLiteral("searchMapSave")), "clicked"));
        QTRY_VERIFY_WITH_TIMEOUT(!ScopeRoot::current<MissionDraftStore>()->address().isEmpty(), 10000);

        const auto countBefore = backend().data()["missions"].size();
        backend().clearRequests();
        QVERIFY(QMetaObject::invokeMethod(item(QStringLiteral("addMissionPost")), "clicked"));
        QTRY_COMPARE_WITH_TIMEOUT(backend().data()["missions"].size(), countBefore + 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(router()->path(), QStringLiteral("/home"), 10000);
        // One reload of the user's missions for the post.
        QTRY_VERIFY_WITH_TIMEOUT(!ScopeRoot::current<MyMissionsStore>()->isListLoading(), 10000);
        QCOMPARE(backend().requestsTo(QStringLiteral("/mission/my_missions/list")).size(), 1);
        const auto created = backend().data()["missions"].back();
        QCOMPARE(created["files"].size(), size_t(2));
        const QString id = QString::fromStdString(created["id"].get<std::string>());
        const QString kept = QString::fromStdString(created["files"][1]["file_id"].get<std::string>());

        QVERIFY(DefaultRouter::routerProvider().goNamed(QStringLiteral("updateMission"),
                                                        {{QStringLiteral("idMission"), id}}));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("updateMissionPanel")), 15000);
        auto *edit = qobject_cast<UpdateMissionFormModel *>(
            item(QStringLiteral("updateMissionPanel"))->property("formModel").value<QObject *>());
        QVERIFY(edit);
        QTRY_COMPARE_WITH_TIMEOUT(edit->storedPhotos().size(), 2, 10000);
        edit->removeStoredPhoto(edit->storedPhotos().first());
        edit->photosPicked({writePng(QStringLiteral("new gate.png"))});
        QTRY_COMPARE_WITH_TIMEOUT(ScopeRoot::current<MissionDraftStore>()->photoCount(), 1, 5000);
        backend().clearRequests();
        QTRY_VERIFY_WITH_TIMEOUT(edit->saveEnabled(), 10000);
        QVERIFY(QMetaObject::invokeMethod(item(QStringLiteral("updateMissionSave")), "clicked"));
        QTRY_VERIFY_WITH_TIMEOUT(!backend().requestsTo(QStringLiteral("/mission/update/") + id).isEmpty(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(ResultHost::instance()->isOpen()
                                     && ResultHost::instance()->title() == qtTrId("update_successfully"),
                                 10000);
        QTRY_COMPARE_WITH_TIMEOUT(edit->storedPhotos().size(), 2, 10000);
        QVERIFY(edit->storedPhotos().contains(kept));
        QCOMPARE(ScopeRoot::current<MissionDraftStore>()->photoCount(), 0);
        for (const auto &mission : backend().data()["missions"]) {
            if (mission["id"] == id.toStdString())
                QCOMPARE(mission["files"].size(), size_t(2));
        }
    }

    // From the missions list the add form draws over the list, with nothing filled in.
    void addFormOpensOverTheMissionsList()
    {
        QVERIFY(DefaultRouter::routerProvider().goNamed(QStringLiteral("addMissionFromMyMission")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("addMissionTitle")), 15000);
        QCOMPARE(item(QStringLiteral("addMissionTitle"))->property("text").toString(), QString());
        QVERIFY(item(QStringLiteral("addMissionPost")));
        QQuickItem *cancel = item(QStringLiteral("addMissionCancel"));
        QVERIFY(cancel);
        QVERIFY(QMetaObject::invokeMethod(cancel, "clicked"));
        QTRY_COMPARE_WITH_TIMEOUT(router()->path(), QStringLiteral("/myMissions"), 5000);
    }

    // Keyboard only: the title takes typing and Tab moves on (no tab character), the category
    // opens and is chosen with the arrows and Enter, the place card opens the place dialog on
    // Enter, whose Save takes Enter, and "Post" takes Enter.
    void addsAMissionWithTheKeyboardOnly()
    {
        QVERIFY(DefaultRouter::routerProvider().goNamed(QStringLiteral("addMissionFromMyMission")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("addMissionTitle")), 15000);
        QQuickWindow *window = m_client.view();
        // The result dialogs of the tests before (a post's, a save's) have closed themselves.
        QTRY_VERIFY_WITH_TIMEOUT(e2e::popupsGone(window), 10000);
        const auto focused = [window] { return window->activeFocusItem(); };
        const auto tabUntil = [&](const std::function<bool(QQuickItem *)> &reached) {
            for (int i = 0; i < 30 && !(focused() && reached(focused())); ++i)
                QTest::keyClick(window, Qt::Key_Tab);
            return focused() && reached(focused());
        };
        const auto named = [](const QString &name) {
            return [name](QQuickItem *i) {
                for (; i; i = i->parentItem()) {
                    if (i->objectName() == name)
                        return true;
                }
                return false;
            };
        };
        QQuickItem *title = item(QStringLiteral("addMissionTitle"));
        QVERIFY(tabUntil([title](QQuickItem *i) { return i == title; }));
        for (const QChar c : QStringLiteral("Walk the dog"))
            QTest::keyClick(window, c.toLatin1());
        QTest::keyClick(window, Qt::Key_Tab);
        QCOMPARE(title->property("text").toString(), QStringLiteral("Walk the dog"));
        QVERIFY(focused() != title);

        QVERIFY(tabUntil(named(QStringLiteral("addMissionCategory"))));
        QTest::keyClick(window, Qt::Key_Down);
        QTRY_VERIFY(item(QStringLiteral("addMissionCategory"))->property("open").toBool());
        QTest::keyClick(window, Qt::Key_Down);
        QTest::keyClick(window, Qt::Key_Return);
        auto *draft = ScopeRoot::current<MissionDraftStore>();
        QTRY_VERIFY_WITH_TIMEOUT(!item(QStringLiteral("addMissionCategory"))->property("open").toBool(), 5000);

        QVERIFY(tabUntil(named(QStringLiteral("addMissionPickPlace"))));
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("searchMapSave")), 5000);
        QVERIFY(tabUntil(named(QStringLiteral("searchMapSave"))));
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!draft->address().isEmpty(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!item(QStringLiteral("searchMapSave")), 5000);

        const auto countBefore = backend().data()["missions"].size();
        QVERIFY(tabUntil(named(QStringLiteral("addMissionPost"))));
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(backend().data()["missions"].size(), countBefore + 1, 10000);
        QCOMPARE(QString::fromStdString(backend().data()["missions"].back()["title"].get<std::string>()),
                 QStringLiteral("Walk the dog"));
        QVERIFY(!backend().data()["missions"].back()["category"].get<std::string>().empty());
    }
};

int main(int argc, char **argv)
{
    QtWebEngineQuick::initialize();
    QApplication app(argc, argv);
    MissionFormsE2eTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "mission_forms_e2e_test.moc"
