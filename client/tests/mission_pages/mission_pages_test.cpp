// SPDX-License-Identifier: MIT
// The pages that lay a mission over the home map, the poster's missions and the worker's
// requests: the chat beside a mission (which chat, whose header, where its close button leads)
// read from the real route tables and the real holder over loopback, and the sliding sheet of
// the phone layouts.
#include "../mission_support/mission_fixture.h"

#include "app/app_routes.h"
#include "apps/client/mission/presentation/chat_from_mission_model.h"
#include "apps/client/mission/presentation/mission_panel_model.h"
#include "core/missions/mission_sheet_controller.h"
#include "core/missions/sheet_gallery_rules.h"
#include "core/router/mission_chat_routes.h"
#include "core/router/route_table.h"

#include <QtTest>

using missiontest::MissionFixture;

namespace {

MissionLink pageLink(const QString &id, const QString &login, const std::optional<QString> &chatId)
{
    return MissionLinkBuilder()
        .setId(id)
        .setRequestorUser(LimitedUserBuilder().setId(QStringLiteral("u-") + login).setLogin(login))
        .setMissionId(QStringLiteral("m-2"))
        .setChatId(chatId)
        .setLinkStatus(MissionLinkStatus::accepted)
        .setLinkRequestDatetime(DateTime())
        .build();
}

// Opens the mission in a panel of the fixture's holder and waits for its content.
bool openIn(MissionPanelModel &panel, const QString &missionId)
{
    panel.setMissionId(missionId);
    panel.start();
    return QTest::qWaitFor([&panel] { return panel.phase() == QLatin1String("content"); }, 5000);
}

} // namespace

class MissionPagesTest : public QObject {
    Q_OBJECT

private slots:
    void theMyMissionsTreeShowsTheMissionAndItsRequests_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("requests");
        // clang-format off
        QTest::newRow("details") << "/myMissions/viewMyMission/m-2" << false;
        QTest::newRow("requests") << "/myMissions/viewMyMission/m-2?isViewRequests=true" << true;
        QTest::newRow("not quite true") << "/myMissions/viewMyMission/m-2?isViewRequests=TRUE" << false;
        // clang-format on
    }
    void theMyMissionsTreeShowsTheMissionAndItsRequests()
    {
        QFETCH(QString, location);
        QFETCH(bool, requests);
        const RouteTable table(AppRoutes::routes());
        const std::optional<RouteMatch> match = table.match(location);
        QVERIFY(match);
        QCOMPARE(match->name, QStringLiteral("viewMyMission"));
        const QVariantMap arguments = match->levels.last().arguments;
        QCOMPARE(arguments.value(QStringLiteral("missionId")).toString(), QStringLiteral("m-2"));
        QCOMPARE(arguments.value(QStringLiteral("isViewRequests")).toBool(), requests);
    }

    // --- The chat beside a mission -----------------------------------------------------------
    void theChatPageReadsItsChatFromTheRoute_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("chatId");
        QTest::addColumn<QString>("backRoute");
        // clang-format off
        QTest::newRow("home map") << "/home/chatFromViewMission/m-2/c-1"
                                  << "c-1"
                                  << "viewMission";
        QTest::newRow("my missions") << "/myMissions/missionLinks/m-2/chat/c-1"
                                     << "c-1"
                                     << "missionLinks";
        QTest::newRow("my requests") << "/myRequests/viewMissionFromRequest/m-2/chat/c-7"
                                     << "c-7"
                                     << "viewMissionFromRequest";
        QTest::newRow("mission without chat") << "/home/viewMission/m-2"
                                              << ""
                                              << "";
        QTest::newRow("requests without chat") << "/myMissions/missionLinks/m-2"
                                               << ""
                                               << "";
        // clang-format on
    }
    void theChatPageReadsItsChatFromTheRoute()
    {
        QFETCH(QString, location);
        QFETCH(QString, chatId);
        QFETCH(QString, backRoute);
        const RouteTable table(AppRoutes::routes());
        const std::optional<RouteMatch> match = table.match(location);
        QVERIFY(match);
        QVariantMap parameters; // as the route page hands them to the view
        for (auto it = match->pathParameters.cbegin(); it != match->pathParameters.cend(); ++it)
            parameters.insert(it.key(), it.value());
        QCOMPARE(MissionChatRoutes::chatIdOfRoute(match->name, parameters), chatId);
        QCOMPARE(MissionChatRoutes::backRouteFor(match->name), backRoute);
    }

    void theChatsRequestIsFoundByItsChatId()
    {
        MissionFixture f;
        f.signIn(QStringLiteral("amina"));
        MissionPanelModel panel(f.stores());
        QVERIFY(openIn(panel, QStringLiteral("m-2")));
        OpenMissionState state = f.open->state();

        const MissionLink first = pageLink(QStringLiteral("l-a"), QStringLiteral("first"), QStringLiteral("c-1"));
        const MissionLink second = pageLink(QStringLiteral("l-b"), QStringLiteral("second"), QStringLiteral("c-1"));
        const MissionLink unlinked = pageLink(QStringLiteral("l-c"), QStringLiteral("nochat"), std::nullopt);
        const MissionLink own = pageLink(QStringLiteral("l-own"), QStringLiteral("me"), QStringLiteral("c-2"));
        state.missionRequestLinks = QList<MissionLink>{unlinked, first, second};
        state.mission = state.mission->rebuild([&](MissionBuilder &b) { b.setCurrentUserRequestLink(own); });

        auto loginOf = [&state](const QString &chat) {
            const std::optional<MissionLink> link = ChatFromMissionModel::linkOfChat(state, chat);
            return link ? link->requestorUser().login() : QStringLiteral("<none>");
        };
        QCOMPARE(loginOf(QStringLiteral("c-1")), QStringLiteral("first")); // list order
        QCOMPARE(loginOf(QStringLiteral("c-2")), QStringLiteral("me")); // the user's own request
        QCOMPARE(loginOf(QStringLiteral("c-3")), QStringLiteral("<none>"));
        QCOMPARE(loginOf(QString()), QStringLiteral("<none>"));
        // A request of the list wins over the user's own with the same chat.
        state.missionRequestLinks->append(
            pageLink(QStringLiteral("l-d"), QStringLiteral("listed"), QStringLiteral("c-2")));
        QCOMPARE(loginOf(QStringLiteral("c-2")), QStringLiteral("listed"));
        state.mission.reset();
        state.missionRequestLinks.reset();
        QCOMPARE(loginOf(QStringLiteral("c-2")), QStringLiteral("<none>"));
    }

    void theHeaderNamesTheMissionAndTheRequester()
    {
        MissionFixture f;
        f.signIn(QStringLiteral("amina"));
        ChatFromMissionModel chat(f.open.get());
        chat.setChatId(QStringLiteral("c-1"));
        chat.setBackRoute(QStringLiteral("missionLinks"));
        // No open mission: no header, the conversation alone.
        QVERIFY(!chat.hasMission());
        QCOMPARE(chat.requesterLogin(), QString());

        QSignalSpy changed(&chat, &ChatFromMissionModel::changed);
        MissionPanelModel panel(f.stores());
        QVERIFY(openIn(panel, QStringLiteral("m-2")));
        QVERIFY(!changed.isEmpty());
        QVERIFY(chat.hasMission());
        QCOMPARE(chat.missionTitle(), QStringLiteral("Assemble a wardrobe"));
        QCOMPARE(chat.requesterLogin(), QStringLiteral("yacine"));
        QCOMPARE(chat.requesterPhotoPath(), QString()); // no photo: the default picture
        QCOMPARE(chat.closeRoute(),
                 (QVariantMap{{QStringLiteral("name"), QStringLiteral("missionLinks")},
                              {QStringLiteral("parameters"),
                               QVariantMap{{QStringLiteral("idMission"), QStringLiteral("m-2")}}}}));

        // A chat that none of the requests carries: the title, an empty login line.
        chat.setChatId(QStringLiteral("c-unknown"));
        QCOMPARE(chat.missionTitle(), QStringLiteral("Assemble a wardrobe"));
        QCOMPARE(chat.requesterLogin(), QString());
        QCOMPARE(chat.requesterPhotoPath(), QString());

        // Closing the chat leaves the open mission in the holder.
        chat.closeRoute();
        QCOMPARE(f.open->openMissionId(), QStringLiteral("m-2"));
    }

    void anAcceptedRequesterWithAPhotoShowsIt()
    {
        MissionFixture f;
        f.signIn(QStringLiteral("yacine"));
        MissionPanelModel panel(f.stores());
        // Demo (with a photo) has a pending request on Yacine's washing machine; accepting it
        // gives it a chat.
        QVERIFY(openIn(panel, QStringLiteral("m-6")));
        QCOMPARE(awaitTask(f.actions->acceptMissionLink(QStringLiteral("l-8"))), std::nullopt);
        auto chatOfDemo = [&f]() -> QString {
            const auto &links = f.open->state().missionRequestLinks;
            if (links)
                for (const MissionLink &link : *links)
                    if (link.id() == QLatin1String("l-8") && link.chatId())
                        return *link.chatId();
            return {};
        };
        QTRY_VERIFY(!chatOfDemo().isEmpty());
        ChatFromMissionModel chat(f.open.get());
        chat.setChatId(chatOfDemo());
        QCOMPARE(chat.requesterLogin(), QStringLiteral("demo"));
        QCOMPARE(chat.requesterPhotoPath(), QStringLiteral("users/3/photo/f-demo-photo/download"));
    }

    // --- The sliding sheet ---------------------------------------------------------------------
    void aLetGoSheetClosesOrSpringsBack_data()
    {
        QTest::addColumn<qreal>("distance");
        QTest::addColumn<qreal>("velocity");
        QTest::addColumn<bool>("closes");
        // A sheet 400 high.
        // clang-format off
        QTest::newRow("slow, a quarter") << 100.0 << 0.0 << false;
        QTest::newRow("slow, past a quarter") << 101.0 << 0.0 << true;
        QTest::newRow("slow, short") << 40.0 << 200.0 << false;
        QTest::newRow("flick") << 30.0 << 900.0 << true;
        QTest::newRow("flick, jitter only") << 10.0 << 2000.0 << false;
        QTest::newRow("pulled up") << -50.0 << -900.0 << false;
        QTest::newRow("no move") << 0.0 << 0.0 << false;
        // clang-format on
    }
    void aLetGoSheetClosesOrSpringsBack()
    {
        QFETCH(qreal, distance);
        QFETCH(qreal, velocity);
        QFETCH(bool, closes);
        QCOMPARE(missionpanel::sheetClosesAfterDrag(distance, velocity, 400), closes);
    }

    void theSheetReportsItsClosingOnce()
    {
        MissionSheetController sheet;
        QSignalSpy closed(&sheet, &MissionSheetController::closed);
        sheet.setOpenHeight(400);
        // Closed at first: the page is not left before the sheet was ever open.
        QCOMPARE(sheet.visibleHeight(), 0.0);
        sheet.settled();
        QCOMPARE(closed.size(), 0);

        sheet.open();
        QCOMPARE(sheet.visibleHeight(), 400.0);
        // The finger moves it; pulling up stops at the open height.
        sheet.dragTo(60);
        QVERIFY(sheet.isDragging());
        QCOMPARE(sheet.visibleHeight(), 340.0);
        sheet.dragTo(-30);
        QCOMPARE(sheet.visibleHeight(), 400.0);
        // A short slow drag springs back.
        sheet.dragTo(60);
        sheet.release(100);
        QVERIFY(sheet.isOpened());
        QCOMPARE(sheet.visibleHeight(), 400.0);
        sheet.settled();
        QCOMPARE(closed.size(), 0);

        // A long one closes; the page hears of it when the sheet is down, once.
        sheet.dragTo(150);
        sheet.release(0);
        QVERIFY(!sheet.isOpened());
        QCOMPARE(sheet.visibleHeight(), 0.0);
        QCOMPARE(closed.size(), 0);
        sheet.settled();
        sheet.settled();
        QCOMPARE(closed.size(), 1);
        // A closed sheet does not open again under a page that is going away.
        sheet.open();
        QVERIFY(!sheet.isOpened());
    }

    void aTapBesideClosesTheSheet()
    {
        MissionSheetController sheet;
        QSignalSpy closed(&sheet, &MissionSheetController::closed);
        sheet.setOpenHeight(300);
        sheet.open();
        sheet.close();
        QCOMPARE(sheet.visibleHeight(), 0.0);
        sheet.settled();
        QCOMPARE(closed.size(), 1);
    }
};

QTEST_MAIN(MissionPagesTest)
#include "mission_pages_test.moc"
