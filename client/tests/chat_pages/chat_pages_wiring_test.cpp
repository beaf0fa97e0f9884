// SPDX-License-Identifier: MIT
// The chat pages' models over the client's real registrations against the test back end: rows
// updated in place, a chat's mission opened by its selection, the card's accept and drop
// through the mission state, and a failure shown.
#include "app/scope_root.h"
#include "chat_pages_test.h"

#include "../chat_view_support/chat_client.h"
#include "api_routes.h"
#include "await_task.h"

#include "app/mission_chat_card.h"
#include "apps/client/chat/application/chat_provider.h"
#include "apps/client/chat/presentation/chat_action_buttons_model.h"
#include "apps/client/chat/presentation/chat_conversation_header_model.h"
#include "apps/client/chat/presentation/chat_list_mobile_model.h"
#include "apps/client/chat/presentation/chat_sidebar_model.h"
#include "apps/client/mission/application/mission_store_set.h"
#include "core/scope/user_scope.h"
#include "core/services/auth/auth_service.h"
#include "core/toast/toast_service.h"
#include "services/locator/locator.h"

#include <QAbstractItemModelTester>
#include <QtTest>

void ChatPagesTest::signIn(const QString &login, const QString &password)
{
    backend = testbackend::startSeededBackend();
    QVERIFY(backend);
    // A mission of amina's still open, with demo's request and its chat.
    auto &data = backend->data();
    auto mission = data["missions"][0];
    mission["id"] = "m-pages-1";
    mission["title"] = "Fix a garden gate";
    mission["mission_status"] = "published";
    mission["accepted_user"] = nullptr;
    data["missions"].push_back(mission);
    auto link = data["mission_links"][0];
    link["id"] = "l-pages-1";
    link["mission_id"] = "m-pages-1";
    link["chat_id"] = "c-pages-1";
    link["link_status"] = "pending";
    link["requestor_user"] = data["chats"][1]["participants"][0]["user"]; // demo
    data["mission_links"].push_back(link);
    auto chat = data["chats"][1]; // demo and amina
    chat["id"] = "c-pages-1";
    chat["title"] = "Fix a garden gate";
    chat["last_mission_id"] = "m-pages-1";
    data["chats"].push_back(chat);

    conversationtest::registerChatClient(*backend, &root);
    awaitTask(Locator::instance().get<AuthService>()->login(AuthModel{login, password, QStringLiteral("passed")}));
}

void ChatPagesTest::cleanup()
{
    Locator::instance().reset();
    backend.reset();
}

// --- Over the real registrations ----------------------------------------------------------
void ChatPagesTest::modelsUpdateInPlace()
{
    signIn(QStringLiteral("amina"), QStringLiteral("Amina2024pass"));
    const QPointer<ChatProvider> provider = ScopeRoot::current<ChatProvider>();
    ChatSidebarModel sidebar(provider.get(), nullptr);
    ChatListMobileModel phone(provider.get(), nullptr);
    QAbstractItemModelTester sidebarTester(&sidebar, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester phoneTester(&phone, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy resets(&sidebar, &QAbstractItemModel::modelReset);

    QStringList logged;
    {
        static QStringList *sink = nullptr;
        sink = &logged;
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &text) { sink->append(text); });
        awaitTask(provider->loadChats());
        qInstallMessageHandler(previous);
    }
    // Each mission chat is reported by its ids, never by the mission's title.
    QVERIFY2(logged.contains(QStringLiteral("chat: c-pages-1 | missionId: m-pages-1")), qPrintable(logged.join(u'\n')));
    for (const QString &line : std::as_const(logged))
        QVERIFY2(!line.contains(QStringLiteral("garden gate")) && !line.contains(QStringLiteral("wardrobe")),
                 qPrintable(line));
    // amina: c-1 and c-pages-1 under her missions, c-2 archived.
    const auto keys = [](const ChatListRowsModel &m) { return keysOf(m.rows()); };
    QCOMPARE(keys(sidebar),
             (QStringList{"section:requests", "section:myMissions", "mission_Fix a garden gate",
                          "mission_Assemble a wardrobe", "section:archive"}));
    sidebar.toggleGroup(QStringLiteral("Assemble a wardrobe"));
    QVERIFY(keys(sidebar).contains(QStringLiteral("tile:1:c-1")));
    QCOMPARE(phone.missionsBadge(), QStringLiteral("2"));

    // Opening the archive inserts its rows; a selection changes rows in place.
    QSignalSpy inserted(&sidebar, &QAbstractItemModel::rowsInserted);
    provider->toggleShowArchivedChats();
    QCOMPARE(inserted.count(), 1);
    QVERIFY(keys(sidebar).contains(QStringLiteral("tile:2:c-2")));
    QVERIFY(keys(phone).contains(QStringLiteral("tile:2:c-2")));
    QSignalSpy changed(&sidebar, &QAbstractItemModel::dataChanged);
    awaitTask(provider->selectChat(QStringLiteral("c-1"), ChatOrigin::myMissions));
    QVERIFY(changed.count() >= 1);
    const int c1 = int(keys(sidebar).indexOf(QStringLiteral("tile:1:c-1")));
    QVERIFY(sidebar.index(c1).data(ChatListRowsModel::CurrentRole).toBool());
    QCOMPARE(sidebar.index(c1).data(ChatListRowsModel::BadgeTextRole).toString(), QString());
    QCOMPARE(resets.count(), 0);

    // Another tab on the phone: the requests tab is empty for amina, the archive follows it.
    phone.setSelectedTab(int(ChatOrigin::requests));
    QCOMPARE(keys(phone), (QStringList{"section:archive", "archive:empty"}));
}

void ChatPagesTest::selectingAChatOpensItsMission()
{
    signIn(QStringLiteral("amina"), QStringLiteral("Amina2024pass"));
    const QPointer<ChatProvider> provider = ScopeRoot::current<ChatProvider>();
    awaitTask(provider->initializeChatData(QStringLiteral("c-pages-1")));
    QCOMPARE(provider->state().currentChatId, QStringLiteral("c-pages-1"));
    // Opened by a link, the chat still has its section: the card can show.
    QCOMPARE(provider->state().currentChatOrigin, std::optional<ChatOrigin>(ChatOrigin::myMissions));
    QTRY_VERIFY_WITH_TIMEOUT(ScopeRoot::current<OpenMissionStore>()->state().mission
                                 && ScopeRoot::current<OpenMissionStore>()->state().mission->id() == "m-pages-1",
                             10000);

    MissionChatCard card;
    ChatConversationHeaderModel desktop(provider.get(), &card);
    ChatConversationHeaderModel phone(provider.get(), &card);
    phone.setPhone(true);
    QVERIFY(desktop.hasChat());
    // Both layouts name the other side as the chat lists do: the public name, else the login.
    QCOMPARE(desktop.name(), QStringLiteral("Demo"));
    QCOMPARE(phone.name(), QStringLiteral("Demo"));
    QCOMPARE(desktop.missionLine(), QStringLiteral("Fix a garden gate"));
    QCOMPARE(phone.missionLine(), qtTrId("title_of_mission") + QStringLiteral(": Fix a garden gate"));

    // An archived chat has no mission context; nor has the list without a selection.
    awaitTask(provider->selectChat(QStringLiteral("c-2"), ChatOrigin::myMissions));
    QCOMPARE(provider->state().currentChatOrigin, std::optional<ChatOrigin>(ChatOrigin::archive));
    QVERIFY(!ScopeRoot::current<OpenMissionStore>()->state().mission);
    // Its own mission still has its title.
    QCOMPARE(desktop.missionLine(), QStringLiteral("Install a ceiling light"));
    awaitTask(provider->selectChat(QStringLiteral("c-1"), ChatOrigin::requests));
    QTRY_VERIFY_WITH_TIMEOUT(ScopeRoot::current<OpenMissionStore>()->state().mission
                                 && ScopeRoot::current<OpenMissionStore>()->state().mission->id() == "m-2",
                             10000);
    awaitTask(provider->initializeChatData(std::nullopt));
    QVERIFY(provider->state().currentChatId.isEmpty());
    QVERIFY(!ScopeRoot::current<OpenMissionStore>()->state().mission);
    QVERIFY(!desktop.hasChat());
}

void ChatPagesTest::theCardAcceptsAndDropsThroughTheMissionState()
{
    signIn(QStringLiteral("amina"), QStringLiteral("Amina2024pass"));
    const QPointer<ChatProvider> provider = ScopeRoot::current<ChatProvider>();
    awaitTask(provider->initializeChatData(std::nullopt));
    awaitTask(provider->selectChat(QStringLiteral("c-pages-1"), ChatOrigin::requests));
    QTRY_VERIFY_WITH_TIMEOUT(ScopeRoot::current<OpenMissionStore>()->state().statusMission == MissionStatus::published,
                             10000);

    ChatActionButtonsModel card; // the scope's holders, as the page builds it
    ChatActionButtonsModel phone;
    phone.setPhone(true);
    QCOMPARE(card.card(), int(ChatActionButtonsModel::Accept));
    QVERIFY(card.showTitle());
    QVERIFY(card.buttonsEnabled());

    // While the accept runs every button is disabled and a second tap does nothing.
    QSignalSpy finished(&card, &ChatActionButtonsModel::actionFinished);
    card.act();
    QVERIFY(!card.buttonsEnabled());
    QVERIFY(!phone.buttonsEnabled());
    card.act();
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.takeFirst().value(0).toString(), QString());
    QCOMPARE(card.card(), int(ChatActionButtonsModel::DropWorker));
    QCOMPARE(phone.card(), int(ChatActionButtonsModel::DropWorker));
    QVERIFY(!card.showTitle());
    QVERIFY(phone.showTitle());
    QCOMPARE(backend->requestsTo(QStringLiteral("/mission/accept-tasklorist/l-pages-1")).size(), 1);

    // Dropping the worker makes the mission published again: the accept card is back.
    card.act();
    QVERIFY(finished.wait(10000));
    QCOMPARE(card.card(), int(ChatActionButtonsModel::Accept));
    QCOMPARE(ScopeRoot::current<OpenMissionStore>()->state().statusMission,
             std::optional<MissionStatus>(MissionStatus::published));
    QTRY_COMPARE_WITH_TIMEOUT(provider->state().isListRefreshing, false, 10000);
    QCOMPARE(provider->phaseOf(QStringLiteral("c-pages-1")), std::optional(ChatLifecyclePhase::active));

    // A failed action shows its text and leaves the card as it was.
    ToastModel *toasts = ToastService::instance()->toasts();
    QAbstractItemModelTester toastsTester(toasts, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const int before = toasts->rowCount();
    backend->failNext(
        "PUT", QStringLiteral("^/mission/accept-tasklorist/"),
        testbackend::Response::error(400, QStringLiteral("Bad Request"), QStringLiteral("The worker has left")));
    card.act();
    QVERIFY(finished.wait(10000));
    const QString failure = finished.takeLast().value(0).toString();
    QVERIFY(!failure.isEmpty());
    QCOMPARE(toasts->rowCount(), before + 1);
    QCOMPARE(toasts->toasts().last().message, failure);
    QCOMPARE(toasts->toasts().last().kind, ToastModel::Error);
    QCOMPARE(card.card(), int(ChatActionButtonsModel::Accept));
    QVERIFY(card.buttonsEnabled());
}

void ChatPagesTest::theWorkerGivesUp()
{
    signIn(QStringLiteral("demo"), QStringLiteral("DemoPass123"));
    const QPointer<ChatProvider> provider = ScopeRoot::current<ChatProvider>();
    awaitTask(provider->initializeChatData(std::nullopt));
    QCOMPARE(provider->phaseOf(QStringLiteral("c-pages-1")), std::optional(ChatLifecyclePhase::request));
    // Meanwhile amina accepts demo; his list still shows the chat among his requests.
    auto &data = backend->data();
    for (auto &m : data["missions"])
        if (m["id"] == "m-pages-1") {
            m["mission_status"] = "in_progress";
            m["accepted_user"] = data["chats"][1]["participants"][0]["user"];
        }
    awaitTask(provider->selectChat(QStringLiteral("c-pages-1"), ChatOrigin::myMissions));
    QCOMPARE(provider->state().currentChatOrigin, std::optional<ChatOrigin>(ChatOrigin::requests));
    QTRY_VERIFY_WITH_TIMEOUT(ScopeRoot::current<OpenMissionStore>()->state().statusMission == MissionStatus::inProgress,
                             10000);
    ChatActionButtonsModel card;
    QCOMPARE(card.card(), int(ChatActionButtonsModel::GiveUp));
    QVERIFY(!card.showTitle());
    QSignalSpy finished(&card, &ChatActionButtonsModel::actionFinished);
    card.act();
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.takeFirst().value(0).toString(), QString());
    QCOMPARE(card.card(), int(ChatActionButtonsModel::None));
    QCOMPARE(backend->requestsTo(QStringLiteral("/mission/drop-mission/m-pages-1")).size(), 1);
}

// The header and the card of a conversation read its own mission: while the server fails, the
// mission still open from the chat before is neither named nor offered under another chat.
void ChatPagesTest::theHeaderAndCardReadTheChatsOwnMission()
{
    signIn(QStringLiteral("amina"), QStringLiteral("Amina2024pass"));
    const QPointer<ChatProvider> provider = ScopeRoot::current<ChatProvider>();
    awaitTask(provider->initializeChatData(QStringLiteral("c-pages-1")));
    QTRY_VERIFY_WITH_TIMEOUT(ScopeRoot::current<OpenMissionStore>()->state().mission
                                 && ScopeRoot::current<OpenMissionStore>()->state().mission->id() == "m-pages-1",
                             10000);
    MissionChatCard missions;
    ChatConversationHeaderModel header(provider.get(), &missions);
    ChatActionButtonsModel card(provider.get(), &missions);
    QCOMPARE(header.missionLine(), QStringLiteral("Fix a garden gate"));
    QCOMPARE(card.card(), int(ChatActionButtonsModel::Accept));

    // The server fails every read from now on.
    backend->failAlways(
        "GET", QStringLiteral(".*"),
        testbackend::Response::error(503, QStringLiteral("Service Unavailable"), QStringLiteral("Down")));
    awaitTask(provider->selectChat(QStringLiteral("c-1"), ChatOrigin::myMissions));
    QCOMPARE(provider->state().currentChatId, QStringLiteral("c-1"));
    QCOMPARE(ScopeRoot::current<OpenMissionStore>()->state().mission->id(), QStringLiteral("m-pages-1"));
    QCOMPARE(header.missionLine(), QStringLiteral("Assemble a wardrobe"));
    QCOMPARE(card.card(), int(ChatActionButtonsModel::None));
    backend->clearOverrides();
}

// In the active chat of his accepted mission the worker is offered to give it up, on both
// layouts, never the poster's accept or drop; the poster's card there drops the worker.
void ChatPagesTest::theCardFollowsTheRoleInAnActiveChat_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("desktop");
    QTest::addColumn<int>("phone");
    QTest::addColumn<bool>("phoneTitle");
    // clang-format off
    QTest::newRow("accepted worker") << "yacine" << "Yacine2024pass" << int(ChatActionButtonsModel::GiveUp)
                                     << int(ChatActionButtonsModel::GiveUp) << false;
    QTest::newRow("poster") << "amina" << "Amina2024pass" << int(ChatActionButtonsModel::DropWorker)
                            << int(ChatActionButtonsModel::DropWorker) << true;
    // clang-format on
}

void ChatPagesTest::theCardFollowsTheRoleInAnActiveChat()
{
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(int, desktop);
    QFETCH(int, phone);
    QFETCH(bool, phoneTitle);
    signIn(login, password);
    const QPointer<ChatProvider> provider = ScopeRoot::current<ChatProvider>();
    awaitTask(provider->initializeChatData(std::nullopt));
    awaitTask(provider->selectChat(QStringLiteral("c-1"), ChatOrigin::myMissions));
    // Both sides list it among their missions.
    QCOMPARE(provider->state().currentChatOrigin, std::optional<ChatOrigin>(ChatOrigin::myMissions));
    QTRY_VERIFY_WITH_TIMEOUT(ScopeRoot::current<OpenMissionStore>()->state().statusMission == MissionStatus::inProgress,
                             10000);
    ChatActionButtonsModel wide;
    ChatActionButtonsModel narrow;
    narrow.setPhone(true);
    QTRY_COMPARE_WITH_TIMEOUT(wide.card(), desktop, 10000);
    QCOMPARE(narrow.card(), phone);
    QVERIFY(!wide.showTitle());
    QCOMPARE(narrow.showTitle(), phoneTitle);
}
