// SPDX-License-Identifier: MIT
// The mission panel and the other-pin view driven through the real mission stores and
// PinProvider over loopback: opening, the request button through a send and a removal, the
// coin test, the route guard, a sign-in while the panel shows, closing, sharing, and the open
// mission and the held pin read again behind a panel opened again.
#include "../mission_support/mission_fixture.h"

#include "apps/client/home/pin/pin_panel_model.h"
#include "apps/client/home/pin/pin_provider.h"
#include "apps/client/mission/presentation/mission_panel_model.h"
#include "core/scope/user_scope.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QtTest>

using missiontest::MissionFixture;
using testbackend::Response;

namespace {

// A seeded user signed in, with a mission panel on the fixture's own holder.
struct PanelFixture {
    MissionFixture f;
    MissionPanelModel panel;

    explicit PanelFixture(const QString &login, const QString &source = QStringLiteral("home"))
        : panel(signedIn(f, login))
    {
        panel.setOpenSource(source);
    }

    // The stores of `login`, signed in first.
    static MissionStoreSet signedIn(MissionFixture &f, const QString &login)
    {
        f.signIn(login);
        return f.stores();
    }

    // Opens the mission in `view` (the fixture's panel unless told) and waits until it shows
    // the mission; false when it does not.
    [[nodiscard]] bool open(const QString &missionId, MissionPanelModel *view = nullptr)
    {
        MissionPanelModel &target = view ? *view : panel;
        target.setMissionId(missionId);
        target.start();
        return QTest::qWaitFor([&target] { return target.phase() == QLatin1String("content"); }, 5000);
    }
};

// The back end's record of a seeded mission or pin, as its owner changes it.
nlohmann::ordered_json &seededRecord(MissionFixture &f, const char *table, const QString &id)
{
    for (auto &record : f.backend->data()[table])
        if (record["id"] == id.toStdString())
            return record;
    static nlohmann::ordered_json none;
    return none;
}
nlohmann::ordered_json &missionRecord(MissionFixture &f, const QString &id)
{
    return seededRecord(f, "missions", id);
}
nlohmann::ordered_json &pinRecord(MissionFixture &f, const QString &id)
{
    return seededRecord(f, "pins", id);
}

} // namespace

class MissionPanelTest : public QObject {
    Q_OBJECT

    static void waitIdle(MissionPanelModel &panel) { QTRY_VERIFY(panel.phase() != QLatin1String("loading")); }

private slots:
    void sendsAndRemovesARequest()
    {
        PanelFixture p(QStringLiteral("demo"));
        auto &[f, panel] = p;
        QVERIFY(p.open(QStringLiteral("m-3")));
        QCOMPARE(panel.title(), QStringLiteral("Paint a bedroom"));
        QCOMPARE(panel.attachments().size(), 2);
        QVERIFY(panel.attachments().first().startsWith(QStringLiteral("mission/m-3/attachement/")));
        QCOMPARE(panel.requestButtonKey(), QStringLiteral("send_request"));
        QCOMPARE(panel.requestButtonTone(), Tone::Primary);
        QVERIFY(panel.requestButtonEnabled());

        // The coin test passes (demo has 60 coins): the popup is asked for this mission.
        QSignalSpy popup(&panel, &MissionPanelModel::requestPopupWanted);
        panel.pressRequestButton();
        QCOMPARE(popup.size(), 1);
        QCOMPARE(popup.first().at(0).toString(), QStringLiteral("m-3"));

        // An invalid price sends nothing.
        f.backend->clearRequests();
        QSignalSpy sent(&panel, &MissionPanelModel::requestSendFinished);
        panel.sendRequest(QStringLiteral("m-3"), QStringLiteral("  Hello "), QStringLiteral("."));
        QCOMPARE(sent.size(), 0);
        QVERIFY(f.requestPaths().isEmpty());

        // A refused send: the popup's text says why (the popup stays open with what was typed).
        f.backend->failNext("PUT", QStringLiteral("^/mission/m-3/request_link_mission/$"),
                            Response::error(402, QStringLiteral("PAYMENT_REQUIRED"), QStringLiteral("No coins left")));
        panel.sendRequest(QStringLiteral("m-3"), QStringLiteral("  Hello "), QStringLiteral("12,5"));
        QVERIFY(sent.wait());
        QCOMPARE(sent.takeFirst().at(0).toString(), QStringLiteral("No coins left"));
        QCOMPARE(panel.requestSendError(), qtTrId("request_send_failed") + QStringLiteral("\nNo coins left"));
        QVERIFY(!panel.isSending());

        panel.sendRequest(QStringLiteral("m-3"), QStringLiteral("  Hello "), QStringLiteral("12,5"));
        QVERIFY(panel.requestSendError().isEmpty());
        QVERIFY(sent.wait());
        QCOMPARE(sent.first().at(0).toString(), QString());
        QVERIFY(f.requestPaths().contains(QStringLiteral("PUT /mission/m-3/request_link_mission/")));
        QString body;
        for (const auto &r : f.backend->requests())
            if (r.request.path == QLatin1String("/mission/m-3/request_link_mission/"))
                body = QString::fromUtf8(r.request.body);
        QVERIFY2(body.contains(QStringLiteral("\"introduction_message\":\"  Hello \"")), qPrintable(body));
        QVERIFY2(body.contains(QStringLiteral("\"mission_price\":")), qPrintable(body));
        QVERIFY2(body.contains(QStringLiteral("12.5")), qPrintable(body));
        QTRY_COMPARE(panel.requestButtonKey(), QStringLiteral("remove_request"));
        QCOMPARE(panel.requestButtonTone(), Tone::Danger);

        QSignalSpy removed(&panel, &MissionPanelModel::requestRemoveFinished);
        panel.pressRequestButton();
        QVERIFY(removed.wait());
        QCOMPARE(removed.first().at(0).toString(), QString());
        waitIdle(panel);
        QTRY_COMPARE(panel.requestButtonKey(), QStringLiteral("send_request"));
    }

    void aPendingRequestOffersRemoval()
    {
        PanelFixture p(QStringLiteral("yacine"));
        // Yacine has a pending request on Amina's plumbing mission.
        QVERIFY(p.open(QStringLiteral("m-1")));
        QCOMPARE(p.panel.requestButtonKey(), QStringLiteral("remove_request"));
        // And an accepted one on her cleaning mission opens its chat.
        MissionPanelModel accepted(p.f.stores());
        accepted.setOpenSource(QStringLiteral("home"));
        QVERIFY(p.open(QStringLiteral("m-2"), &accepted));
        QCOMPARE(accepted.requestButtonKey(), QStringLiteral("open_chat"));
        QCOMPARE(accepted.requestButtonTone(), Tone::Success);
    }

    void theRouteGuardHoldsWhileAnotherMissionIsOpen()
    {
        PanelFixture p(QStringLiteral("demo"));
        auto &[f, other] = p;
        QVERIFY(p.open(QStringLiteral("m-3")));

        // A panel for a mission that cannot be loaded: the earlier mission stays open, and
        // this panel shows "not found" and offers nothing.
        MissionPanelModel panel(f.stores());
        panel.setMissionId(QStringLiteral("m-does-not-exist"));
        panel.start();
        QTRY_COMPARE(panel.phase(), QStringLiteral("notFound"));
        QVERIFY(f.open->state().mission.has_value());
        QCOMPARE(panel.requestButtonKey(), QString());
        QCOMPARE(panel.title(), QString());
        QSignalSpy popup(&panel, &MissionPanelModel::requestPopupWanted);
        panel.pressRequestButton();
        QCOMPARE(popup.size(), 0);

        // A popup opened for m-3 refuses to send once m-3 is no longer the open mission.
        f.backend->clearRequests();
        QSignalSpy sent(&other, &MissionPanelModel::requestSendFinished);
        other.setMissionId(QStringLiteral("m-6"));
        other.sendRequest(QStringLiteral("m-3"), QStringLiteral("hi"), QString());
        QCOMPARE(sent.size(), 1);
        QVERIFY(!sent.first().at(0).toString().isEmpty());
        QVERIFY(f.requestPaths().isEmpty());
    }

    // Made before a sign-in, as QML makes it, the panel reads the signed-in user's stores once
    // her scope exists, loads its mission from them and decides its button for her: none on her
    // own mission.
    void aPanelShownAcrossASignInFollowsTheNewUser()
    {
        MissionFixture f;
        ScopeHolder::instance().replace(new UserScope(QString()));
        const auto noScopeAfterwards = qScopeGuard([] { ScopeHolder::instance().replace(nullptr); });
        MissionPanelModel panel;
        panel.setMissionId(QStringLiteral("m-1"));
        panel.start();
        QCOMPARE(panel.phase(), QStringLiteral("notFound"));

        f.signIn(QStringLiteral("amina"));
        auto *scope = new UserScope(f.auth->currentUser()->id());
        scope->add(new OpenMissionStore({.backend = Locator::instance().get<VxServiceClientService>()}));
        ScopeHolder::instance().replace(scope);
        QTRY_COMPARE(panel.phase(), QStringLiteral("content"));
        QCOMPARE(panel.posterName(), QStringLiteral("Amina B."));
        QCOMPARE(panel.requestButtonKey(), QString());
        QVERIFY(!panel.requestButtonEnabled());
        QSignalSpy popup(&panel, &MissionPanelModel::requestPopupWanted);
        panel.pressRequestButton();
        QCOMPARE(popup.size(), 0);
    }

    // The desktop panel of the open mission shows it at once, with no spinner, and reads it
    // again behind it: the poster changed it meanwhile. The phone panel always starts over.
    void desktopShowsTheOpenMissionAtOnceAndReadsItAgain()
    {
        PanelFixture p(QStringLiteral("demo"));
        MissionFixture &f = p.f;
        QVERIFY(p.open(QStringLiteral("m-3")));
        QCOMPARE(p.panel.title(), QStringLiteral("Paint a bedroom"));
        missionRecord(f, QStringLiteral("m-3"))["title"] = "Paint two bedrooms";

        f.backend->clearRequests();
        f.backend->holdNext("GET", QStringLiteral("^/mission/m-3$"));
        MissionPanelModel desktop(f.stores());
        desktop.setMissionId(QStringLiteral("m-3"));
        desktop.start();
        QCOMPARE(desktop.phase(), QStringLiteral("content"));
        QCOMPARE(desktop.title(), QStringLiteral("Paint a bedroom"));
        QTRY_VERIFY(f.requestPaths().contains(QStringLiteral("GET /mission/m-3")));
        QCOMPARE(desktop.phase(), QStringLiteral("content"));
        QCOMPARE(f.backend->releaseHeld(), 1);
        QTRY_COMPARE(desktop.title(), QStringLiteral("Paint two bedrooms"));
        QCOMPARE(desktop.phase(), QStringLiteral("content"));

        MissionPanelModel mobile(f.stores());
        mobile.setMobile(true);
        f.backend->clearRequests();
        QVERIFY(p.open(QStringLiteral("m-3"), &mobile));
        QVERIFY(f.requestPaths().contains(QStringLiteral("GET /mission/m-3")));
    }

    void closeClearsAndNamesTheRoute_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("route");
        // clang-format off
        QTest::newRow("home") << "home"
                              << "home";
        QTest::newRow("request") << "request"
                                 << "myRequests";
        // clang-format on
    }

    void closeClearsAndNamesTheRoute()
    {
        QFETCH(QString, source);
        QFETCH(QString, route);
        PanelFixture p(QStringLiteral("demo"), source);
        auto &[f, panel] = p;
        QVERIFY(p.open(QStringLiteral("m-3")));
        QCOMPARE(panel.openSource(), source);
        QCOMPARE(panel.close(), route);
        QVERIFY(!f.open->state().mission);
        QVERIFY(f.open->state().media.isEmpty());
        QVERIFY(!f.open->state().hasLinkMission);
    }

    void shareCopiesTheLink()
    {
        PanelFixture p(QStringLiteral("demo"));
        QVERIFY(p.open(QStringLiteral("m-3")));
        const QString link = p.panel.share();
        QVERIFY(link.endsWith(QStringLiteral("/home/viewMission/m-3")));
        QCOMPARE(QGuiApplication::clipboard()->text(), link);
    }

    void pinViewShowsTheHeldPinAndGuardsItsId()
    {
        MissionFixture f;
        f.signIn(QStringLiteral("demo"));
        PinProvider pins(Locator::instance().get<VxServiceClientService>());
        const QString pinId = QStringLiteral("p-1");
        PinPanelModel view(&pins);
        view.setPinId(pinId);
        f.backend->clearRequests();
        view.start();
        QTRY_COMPARE(view.phase(), QStringLiteral("content"));
        QVERIFY(!view.title().isEmpty());
        QCOMPARE(f.requestPaths().count(QStringLiteral("GET /pin/p-1")), 1);

        // Reopening the held pin shows it at once and reads it again behind it: its owner
        // changed it meanwhile.
        pinRecord(f, pinId)["title"] = "Moved to the square";
        f.backend->holdNext("GET", QStringLiteral("^/pin/p-1$"));
        const QString shownFirst = view.title();
        PinPanelModel again(&pins);
        again.setPinId(pinId);
        again.start();
        QCOMPARE(again.phase(), QStringLiteral("content"));
        QCOMPARE(again.title(), shownFirst);
        QTRY_COMPARE(f.requestPaths().count(QStringLiteral("GET /pin/p-1")), 2);
        QCOMPARE(again.phase(), QStringLiteral("content"));
        QCOMPARE(f.backend->releaseHeld(), 1);
        QTRY_COMPARE(again.title(), QStringLiteral("Moved to the square"));
        QCOMPARE(again.phase(), QStringLiteral("content"));

        // A failed load of another pin keeps the held one but shows "not found".
        PinPanelModel missing(&pins);
        missing.setPinId(QStringLiteral("p-missing"));
        missing.start();
        QTRY_COMPARE(missing.phase(), QStringLiteral("notFound"));
        QVERIFY(pins.state().otherPin.has_value());

        // After the close button the same pin loads again.
        view.close();
        QVERIFY(!pins.state().otherPin);
        again.start();
        QTRY_COMPARE(again.phase(), QStringLiteral("content"));
        QCOMPARE(f.requestPaths().count(QStringLiteral("GET /pin/p-1")), 3);
        QVERIFY(again.share().endsWith(QStringLiteral("/home/viewOtherPin/p-1")));
    }
};

QTEST_MAIN(MissionPanelTest)
#include "mission_panel_test.moc"
