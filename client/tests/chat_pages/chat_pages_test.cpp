// SPDX-License-Identifier: MIT
// The chat pages' decisions: the action card's table, the header's names, how the sidebar and
// the phone list cut the chats into sections, groups and badges; then the same models over the
// client's real registrations against the test back end: a chat's mission opened by its
// selection, the card's accept and drop going through the mission state, a failure shown.
#include "../chat_view_support/chat_client.h"
#include "api_routes.h"
#include "await_task.h"
#include "memory_storage.h"

#include "app/mission_chat_card.h"
#include "app/register_dependencies.h"
#include "apps/client/chat/application/chat_provider.h"
#include "apps/client/chat/presentation/chat_action_buttons_model.h"
#include "apps/client/chat/presentation/chat_action_rules.h"
#include "apps/client/chat/presentation/chat_conversation_header_model.h"
#include "apps/client/chat/presentation/chat_list_grouping.h"
#include "apps/client/chat/presentation/chat_list_mobile_model.h"
#include "apps/client/chat/presentation/chat_list_time.h"
#include "apps/client/chat/presentation/chat_sidebar_model.h"
#include "apps/client/home/map/home_pins_store.h"
#include "apps/client/mission/application/mission_store_set.h"
#include "core/links/tour_keys.h"
#include "core/scope/user_scope.h"
#include "core/services/auth/auth_service.h"
#include "core/toast/toast_service.h"
#include "services/config/environment.h"
#include "services/locator/locator.h"
#include "services/locator/message_host_key.h"
#include "services/storage/storage_service.h"
#include "test_backend.h"

#include <QAbstractItemModelTester>
#include <QtTest>

using testbackend::TestBackend;
using Card = ChatActionRules::Card;

namespace {

std::shared_ptr<ChatSummary> summary(const QString &id, ChatLifecyclePhase phase,
                                     std::optional<QString> missionId = std::nullopt,
                                     std::optional<QString> missionTitle = std::nullopt, const QString &title = {})
{
    auto s = std::make_shared<ChatSummary>();
    s->chatId = id;
    s->title = title.isEmpty() ? QStringLiteral("Title ") + id : title;
    s->missionId = std::move(missionId);
    s->missionTitle = std::move(missionTitle);
    s->phase = phase;
    s->origin = phase == ChatLifecyclePhase::request ? ChatOrigin::requests
        : phase == ChatLifecyclePhase::active        ? ChatOrigin::myMissions
                                                     : ChatOrigin::archive;
    s->inboxTab = phase == ChatLifecyclePhase::request ? ChatOrigin::requests : ChatOrigin::myMissions;
    return s;
}

QStringList keysOf(const QList<ChatListRow> &rows)
{
    QStringList out;
    for (const ChatListRow &r : rows)
        out << r.key;
    return out;
}

const ChatListRow *rowWithKey(const QList<ChatListRow> &rows, const QString &key)
{
    for (const ChatListRow &r : rows)
        if (r.key == key)
            return &r;
    return nullptr;
}

Chat chatWith(const QJsonArray &participants)
{
    QJsonObject o{{"id", "c-x"},       {"title", "t"},        {"created_date", "2024-05-03T09:00:00.000Z"},
                  {"created_by", "1"}, {"is_blocked", false}, {"participants", participants}};
    return Chat::fromJson(WireJson::parse(QJsonDocument(o).toJson().toStdString()));
}

QJsonObject participant(const QString &id, const QJsonValue &user)
{
    return QJsonObject{{"id", id}, {"user", user}, {"archived", false}};
}

QJsonObject user(const QString &id, const QString &login, const QJsonValue &publicName)
{
    return QJsonObject{{"id", id}, {"login", login}, {"public_name", publicName}, {"photo_id", QJsonValue()}};
}

} // namespace

class ChatPagesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestBackend> backend;
    QObject root;

    // The client's registrations against a fresh seeded back end, signed in as `login`.
    void signIn(const QString &login, const QString &password)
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

private slots:
    void cleanup()
    {
        Locator::instance().reset();
        backend.reset();
    }

    // --- The action card --------------------------------------------------------------------
    void cardTable_data()
    {
        QTest::addColumn<QString>("chatId");
        QTest::addColumn<int>("origin"); // -1: none
        QTest::addColumn<int>("phase"); // -1: not listed
        QTest::addColumn<bool>("hasMission");
        QTest::addColumn<int>("status"); // -1: none
        QTest::addColumn<QString>("recorded"); // "-": no entry, "~": an entry without a user
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("desktop");
        QTest::addColumn<int>("phone");

        const int req = int(ChatOrigin::requests), mine = int(ChatOrigin::myMissions), arch = int(ChatOrigin::archive);
        const int active = int(ChatLifecyclePhase::active), archived = int(ChatLifecyclePhase::archived);
        const int pub = MissionStatus::published, prog = MissionStatus::inProgress, done = MissionStatus::done;
        const int none = int(Card::none), accept = int(Card::accept), drop = int(Card::dropWorker),
                  giveUp = int(Card::giveUp);
        // clang-format off
        QTest::newRow("1 no chat")              << ""    << mine << active   << true  << pub  << "-"  << "1" << none   << none;
        QTest::newRow("2 no origin")            << "c"   << -1   << active   << true  << pub  << "-"  << "1" << none   << none;
        QTest::newRow("3 archived summary")     << "c"   << mine << archived << true  << prog << "2"  << "1" << none   << none;
        QTest::newRow("4 no mission")           << "c"   << mine << active   << false << pub  << "-"  << "1" << none   << none;
        QTest::newRow("5 no status")            << "c"   << mine << active   << true  << -1   << "-"  << "1" << none   << none;
        QTest::newRow("6 archive origin")       << "c"   << arch << -1       << true  << prog << "1"  << "1" << none   << none;
        QTest::newRow("mine published")         << "c"   << mine << active   << true  << pub  << "-"  << "1" << accept << accept;
        QTest::newRow("mine published recorded")<< "c"   << mine << active   << true  << pub  << "2"  << "1" << drop   << accept;
        QTest::newRow("mine in progress rec.")  << "c"   << mine << active   << true  << prog << "2"  << "1" << drop   << drop;
        QTest::newRow("mine in progress empty entry") << "c" << mine << active << true << prog << "~" << "1" << drop   << drop;
        QTest::newRow("mine in progress")       << "c"   << mine << active   << true  << prog << "-"  << "1" << none   << none;
        QTest::newRow("mine done recorded")     << "c"   << mine << active   << true  << done << "2"  << "1" << none   << none;
        QTest::newRow("mine done")              << "c"   << mine << -1       << true  << done << "-"  << "1" << none   << none;
        QTest::newRow("request, user recorded") << "c"   << req  << active   << true  << prog << "1"  << "1" << giveUp << giveUp;
        QTest::newRow("request, other recorded")<< "c"   << req  << active   << true  << prog << "2"  << "1" << none   << none;
        QTest::newRow("request, nobody")        << "c"   << req  << active   << true  << prog << "-"  << "1" << none   << none;
        QTest::newRow("request, published")     << "c"   << req  << active   << true  << pub  << "1"  << "1" << none   << none;
        QTest::newRow("request, signed out, empty entry") << "c" << req << active << true << prog << "~" << "" << none << none;
        // clang-format on
    }
    void cardTable()
    {
        QFETCH(QString, chatId);
        QFETCH(int, origin);
        QFETCH(int, phase);
        QFETCH(bool, hasMission);
        QFETCH(int, status);
        QFETCH(QString, recorded);
        QFETCH(QString, user);
        QFETCH(int, desktop);
        QFETCH(int, phone);
        ChatActionRules::CardInputs in;
        in.currentChatId = chatId;
        if (origin >= 0)
            in.currentChatOrigin = ChatOrigin(origin);
        if (phase >= 0)
            in.summaryPhase = ChatLifecyclePhase(phase);
        in.hasMission = hasMission;
        if (status >= 0)
            in.statusMission = MissionStatus(MissionStatus::Value(status));
        if (recorded == QLatin1String("~"))
            in.recordedWorker = std::optional<QString>();
        else if (recorded != QLatin1String("-"))
            in.recordedWorker = std::optional<QString>(recorded);
        in.signedInUserId = user;
        QCOMPARE(int(ChatActionRules::card(in)), desktop);
        in.phone = true;
        QCOMPARE(int(ChatActionRules::card(in)), phone);
    }

    void cardTitleAndLabels()
    {
        namespace R = ChatActionRules;
        QVERIFY(R::cardHasTitle(Card::accept, ChatOrigin::myMissions, false));
        QVERIFY(!R::cardHasTitle(Card::dropWorker, ChatOrigin::myMissions, false));
        QVERIFY(R::cardHasTitle(Card::dropWorker, ChatOrigin::myMissions, true));
        QVERIFY(!R::cardHasTitle(Card::giveUp, ChatOrigin::requests, true));
        QVERIFY(!R::cardHasTitle(Card::none, ChatOrigin::myMissions, true));
        QCOMPARE(ChatActionButtonsModel::buttonLabelFor(ChatActionButtonsModel::Accept, true),
                 QStringLiteral("Accept Tasklorist"));
        QCOMPARE(ChatActionButtonsModel::buttonLabelFor(ChatActionButtonsModel::DropWorker, true),
                 QStringLiteral("Drop Tasklorist"));
        QCOMPARE(ChatActionButtonsModel::buttonLabelFor(ChatActionButtonsModel::Accept, false),
                 qtTrId("accepting_tasklorist"));
        QCOMPARE(ChatActionButtonsModel::buttonLabelFor(ChatActionButtonsModel::GiveUp, true), qtTrId("drop_mission"));
    }

    // --- The header's name --------------------------------------------------------------------
    void otherUserName_data()
    {
        QTest::addColumn<QJsonArray>("participants");
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QString>("phone");
        const QJsonObject me = participant("p-1", user("1", "amina", "Amina B."));
        // clang-format off
        QTest::newRow("public name vs login")
            << QJsonArray{me, participant("p-2", user("2", "yacine", "Yacine H."))} << "Yacine H."
            << "yacine";
        QTest::newRow("an empty public name counts")
            << QJsonArray{me, participant("p-2", user("2", "yacine", ""))} << ""
            << "yacine";
        QTest::newRow("no public name") << QJsonArray{participant("p-2", user("2", "yacine", QJsonValue())), me}
                                        << "yacine"
                                        << "yacine";
        QTest::newRow("no user record") << QJsonArray{me, participant("p-9", QJsonValue())} << "p-9"
                                        << "p-9";
        QTest::newRow("only the user") << QJsonArray{me} << ""
                                       << "";
        QTest::newRow("nobody") << QJsonArray{} << ""
                                << "";
        // clang-format on
    }
    void otherUserName()
    {
        QFETCH(QJsonArray, participants);
        QFETCH(QString, desktop);
        QFETCH(QString, phone);
        const Chat chat = chatWith(participants);
        QCOMPARE(ChatActionRules::otherUserName(chat, QStringLiteral("1"), false), desktop);
        QCOMPARE(ChatActionRules::otherUserName(chat, QStringLiteral("1"), true), phone);
    }

    // --- Last-message times ------------------------------------------------------------------
    void lastMessageTime_data()
    {
        QTest::addColumn<QDateTime>("written"); // local time
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("label");
        // Seen on 15 December 2026 at 09:30.
        // clang-format off
        QTest::newRow("earlier today") << QDateTime(QDate(2026, 12, 15), QTime(4, 16, 40)) << "en_US" << "04:16";
        QTest::newRow("just after midnight") << QDateTime(QDate(2026, 12, 15), QTime(0, 0, 5)) << "en_US" << "00:00";
        QTest::newRow("yesterday evening") << QDateTime(QDate(2026, 12, 14), QTime(23, 59)) << "en_US" << "Yesterday";
        QTest::newRow("two days ago") << QDateTime(QDate(2026, 12, 13), QTime(12, 0)) << "en_US" << "13 December 2026";
        QTest::newRow("last year") << QDateTime(QDate(2025, 12, 15), QTime(9, 30)) << "en_US" << "15 December 2025";
        QTest::newRow("in French") << QDateTime(QDate(2026, 11, 2), QTime(8, 0)) << "fr_FR" << "2 novembre 2026";
        QTest::newRow("Arabic time, Arabic digits") << QDateTime(QDate(2026, 12, 15), QTime(4, 16)) << "ar_SA" << "٠٤:١٦";
        // clang-format on
    }
    void lastMessageTime()
    {
        QFETCH(QDateTime, written);
        QFETCH(QString, locale);
        QFETCH(QString, label);
        const QDateTime now(QDate(2026, 12, 15), QTime(9, 30));
        const DateTime at = DateTime::fromQDateTime(written.toUTC());
        QCOMPARE(ChatListTime::lastMessageLabel(at, now, QLocale(locale)), label);
    }
    void lastMessageSubtitle()
    {
        const QDateTime now(QDate(2026, 12, 15), QTime(9, 30));
        const QLocale en(QStringLiteral("en_US"));
        QCOMPARE(ChatListTime::subtitle(std::nullopt, now, en), qtTrId("Click_to_show_messages"));
        const DateTime at = DateTime::fromQDateTime(QDateTime(QDate(2026, 12, 15), QTime(4, 16, 40)).toUTC());
        QCOMPARE(ChatListTime::subtitle(at, now, en), qtTrId("last_message_at") + QStringLiteral(" 04:16"));
        // The sidebar writes it so on the tile.
        ChatProvider::State state;
        auto chat = summary("a", ChatLifecyclePhase::request);
        chat->lastMessageAt = at;
        state.chats = {chat};
        const auto rows = ChatSidebarModel::buildRows(state, {}, {now, en});
        QCOMPARE(rowWithKey(rows, "tile:0:a")->subtitle, qtTrId("last_message_at") + QStringLiteral(" 04:16"));
    }

    // --- Sections, groups and badges ----------------------------------------------------------
    void badges_data()
    {
        QTest::addColumn<int>("sum");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("0") << 0 << QString();
        QTest::newRow("99") << 99 << QStringLiteral("99");
        QTest::newRow("100") << 100 << QStringLiteral("99+");
        // clang-format on
    }
    void badges()
    {
        QFETCH(int, sum);
        QFETCH(QString, text);
        QCOMPARE(ChatListGrouping::badgeText(sum), text);
        // The same through a section header: the sum over its chats.
        ChatProvider::State state;
        state.chats = {summary("a", ChatLifecyclePhase::request), summary("b", ChatLifecyclePhase::request)};
        state.unreadCounts = {{"a", sum / 2}, {"b", sum - sum / 2}};
        const auto rows = ChatSidebarModel::buildRows(state, {}, {});
        QCOMPARE(rowWithKey(rows, "section:requests")->badgeText, text);
    }

    void sidebarSectionsAndGroups()
    {
        ChatProvider::State state;
        state.chats = {
            summary("r1", ChatLifecyclePhase::request, "m1", "Paint"),
            summary("a1", ChatLifecyclePhase::active, "m1", "Paint"),
            summary("a2", ChatLifecyclePhase::active, "m7", std::nullopt),
            summary("a3", ChatLifecyclePhase::active, "m8", QString()),
            summary("a4", ChatLifecyclePhase::active, std::nullopt, std::nullopt),
            summary("a5", ChatLifecyclePhase::active, QString(), QString()),
            summary("a6", ChatLifecyclePhase::active, "m1", "Paint"),
        };
        state.currentChatId = "a6";
        state.unreadCounts = {{"a1", 2}, {"a6", 1}, {"r1", 5}};

        // Every mission group starts closed.
        QList<ChatListRow> rows = ChatSidebarModel::buildRows(state, {}, {});
        const QString t = qtTrId("tasklora");
        QCOMPARE(keysOf(rows),
                 (QStringList{"section:requests", "tile:0:r1", "section:myMissions", "mission_Paint",
                              "mission_" + t + ", m7", "mission_" + t + ", m8", "mission_" + t, "section:archive"}));
        QCOMPARE(rowWithKey(rows, "section:requests")->tourKey, TourKeys::chatRequests);
        QCOMPARE(rowWithKey(rows, "section:myMissions")->tourKey, TourKeys::chatMissions);
        QCOMPARE(rowWithKey(rows, "section:myMissions")->badgeText, QStringLiteral("3"));
        QCOMPARE(rowWithKey(rows, "section:archive")->tourKey, QString());
        // A request tile has a second line even without a subtitle, and its chat's count.
        const ChatListRow *r1 = rowWithKey(rows, "tile:0:r1");
        QCOMPARE(r1->subtitle, qtTrId("Click_to_show_messages"));
        QCOMPARE(r1->unreadCount, 5);
        QCOMPARE(r1->origin, int(ChatOrigin::requests));

        // An open group lists its chats in list order, under their own origin.
        rows = ChatSidebarModel::buildRows(state, {"Paint"}, {});
        QCOMPARE(keysOf(rows).mid(3, 3), (QStringList{"mission_Paint", "tile:1:a1", "tile:1:a6"}));
        QVERIFY(rowWithKey(rows, "tile:1:a6")->current);
        QVERIFY(!rowWithKey(rows, "tile:1:a1")->current);

        // Closed sections hide their chats but keep their headers and badges.
        state.expandedSections.clear();
        rows = ChatSidebarModel::buildRows(state, {"Paint"}, {});
        QCOMPARE(keysOf(rows), (QStringList{"section:requests", "section:myMissions", "section:archive"}));
    }

    void sidebarArchive()
    {
        ChatProvider::State state;
        state.showArchivedChats = true;
        // No archived chats: the text, even with nothing else listed.
        QList<ChatListRow> rows = ChatSidebarModel::buildRows(state, {}, {});
        QCOMPARE(keysOf(rows).last(), QStringLiteral("archive:empty"));
        QCOMPARE(rows.last().title, qtTrId("There_are_no_archived_conversations"));

        auto old = summary("x1", ChatLifecyclePhase::archived);
        old->inboxTab = ChatOrigin::requests;
        old->counterpartyUserId = "3";
        old->counterpartyPhotoId = "f-1";
        state.archivedChats = {old, summary("x2", ChatLifecyclePhase::archived)};
        state.unreadCounts = {{"x1", 4}};
        rows = ChatSidebarModel::buildRows(state, {}, {});
        const ChatListRow *x1 = rowWithKey(rows, "tile:2:x1");
        QVERIFY(x1);
        QCOMPARE(x1->title, QStringLiteral("Title x1 · ") + qtTrId("archived"));
        QCOMPARE(x1->avatarPath, QStringLiteral("users/3/photo/f-1/download"));
        QCOMPARE(rowWithKey(rows, "section:archive")->badgeText, QStringLiteral("4"));
        // A user id without a photo id is the placeholder, not a picture request.
        QCOMPARE(rowWithKey(rows, "tile:2:x2")->avatarPath, QString());
        old->counterpartyPhotoId = QString();
        QCOMPARE(ChatListGrouping::avatarPath(*old), QString());
    }

    void phoneTabsGroupsAndArchive()
    {
        ChatProvider::State state;
        state.chats = {
            summary("r1", ChatLifecyclePhase::request, "m1", "Paint", "Yacine"),
            summary("a1", ChatLifecyclePhase::active, "m1", "Paint"),
            summary("r2", ChatLifecyclePhase::request, "m2", "Tap", "Yacine"),
            summary("a2", ChatLifecyclePhase::active, "m7", std::nullopt),
            summary("a3", ChatLifecyclePhase::active, std::nullopt, QString()),
            summary("a4", ChatLifecyclePhase::active, QString(), std::nullopt),
        };
        auto fromRequest = summary("x1", ChatLifecyclePhase::archived);
        fromRequest->inboxTab = ChatOrigin::requests;
        state.archivedChats = {fromRequest, summary("x2", ChatLifecyclePhase::archived)};
        state.unreadCounts = {{"a1", 1}, {"r1", 99}, {"r2", 1}, {"x1", 7}};
        state.showArchivedChats = true;

        ChatListMobileModel::ViewState view;
        QCOMPARE(ChatListGrouping::badgeText(ChatListMobileModel::missionsSum(state)), QStringLiteral("1"));
        QCOMPARE(ChatListGrouping::badgeText(ChatListMobileModel::requestsSum(state)), QStringLiteral("99+"));

        // "My_missions": the phone's own untranslated fallbacks; the archive of that tab only.
        QList<ChatListRow> rows = ChatListMobileModel::buildRows(state, view);
        QCOMPARE(
            keysOf(rows),
            (QStringList{"mission_Paint", "mission_Mission m7", "mission_Mission", "section:archive", "tile:2:x2"}));
        QCOMPARE(rowWithKey(rows, "section:archive")->badgeText, QString());

        // "requests": grouped by title; the request-tab archive carries the 7.
        view.selectedTab = ChatOrigin::requests;
        view.expandedRequestGroups = {"Yacine"};
        rows = ChatListMobileModel::buildRows(state, view);
        QCOMPARE(keysOf(rows),
                 (QStringList{"request_Yacine", "tile:0:r1", "tile:0:r2", "section:archive", "tile:2:x1"}));
        QVERIFY(rowWithKey(rows, "tile:0:r1")->spacedBelow);
        QCOMPARE(rowWithKey(rows, "tile:0:r1")->origin, int(ChatOrigin::requests));
        QCOMPARE(rowWithKey(rows, "tile:0:r1")->subtitle, QString());
        QCOMPARE(rowWithKey(rows, "section:archive")->badgeText, QStringLiteral("7"));
        QCOMPARE(rowWithKey(rows, "tile:2:x1")->origin, int(ChatOrigin::archive));

        state.archivedChats = {summary("x2", ChatLifecyclePhase::archived)};
        rows = ChatListMobileModel::buildRows(state, view);
        QCOMPARE(keysOf(rows).last(), QStringLiteral("archive:empty"));
    }

    // --- Over the real registrations ----------------------------------------------------------
    void modelsUpdateInPlace()
    {
        signIn(QStringLiteral("amina"), QStringLiteral("Amina2024pass"));
        const QPointer<ChatProvider> provider = ScopeHolder::current<ChatProvider>();
        ChatSidebarModel sidebar(provider.get(), nullptr);
        ChatListMobileModel phone(provider.get(), nullptr);
        QAbstractItemModelTester sidebarTester(&sidebar, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester phoneTester(&phone, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(&sidebar, &QAbstractItemModel::modelReset);

        awaitTask(provider->loadChats());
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

    void selectingAChatOpensItsMission()
    {
        signIn(QStringLiteral("amina"), QStringLiteral("Amina2024pass"));
        const QPointer<ChatProvider> provider = ScopeHolder::current<ChatProvider>();
        awaitTask(provider->initializeChatData(QStringLiteral("c-pages-1")));
        QCOMPARE(provider->state().currentChatId, QStringLiteral("c-pages-1"));
        // Opened by a link, the chat still has its section: the card can show.
        QCOMPARE(provider->state().currentChatOrigin, std::optional<ChatOrigin>(ChatOrigin::myMissions));
        QTRY_VERIFY_WITH_TIMEOUT(ScopeHolder::current<OpenMissionStore>()->state().mission
                                     && ScopeHolder::current<OpenMissionStore>()->state().mission->id() == "m-pages-1",
                                 10000);

        MissionChatCard card;
        ChatConversationHeaderModel desktop(provider.get(), &card, ChatSessionAccess::fromLocator());
        ChatConversationHeaderModel phone(provider.get(), &card, ChatSessionAccess::fromLocator());
        phone.setPhone(true);
        QVERIFY(desktop.hasChat());
        QCOMPARE(desktop.name(), QStringLiteral("Demo"));
        QCOMPARE(phone.name(), QStringLiteral("demo"));
        QCOMPARE(desktop.missionLine(), QStringLiteral("Fix a garden gate"));
        QCOMPARE(phone.missionLine(), qtTrId("title_of_mission") + QStringLiteral(": Fix a garden gate"));

        // An archived chat has no mission context; nor has the list without a selection.
        awaitTask(provider->selectChat(QStringLiteral("c-2"), ChatOrigin::myMissions));
        QCOMPARE(provider->state().currentChatOrigin, std::optional<ChatOrigin>(ChatOrigin::archive));
        QVERIFY(!ScopeHolder::current<OpenMissionStore>()->state().mission);
        QCOMPARE(desktop.missionLine(), qtTrId("unknown_mission"));
        awaitTask(provider->selectChat(QStringLiteral("c-1"), ChatOrigin::requests));
        QTRY_VERIFY_WITH_TIMEOUT(ScopeHolder::current<OpenMissionStore>()->state().mission
                                     && ScopeHolder::current<OpenMissionStore>()->state().mission->id() == "m-2",
                                 10000);
        awaitTask(provider->initializeChatData(std::nullopt));
        QVERIFY(provider->state().currentChatId.isEmpty());
        QVERIFY(!ScopeHolder::current<OpenMissionStore>()->state().mission);
        QVERIFY(!desktop.hasChat());
    }

    void theCardAcceptsAndDropsThroughTheMissionState()
    {
        signIn(QStringLiteral("amina"), QStringLiteral("Amina2024pass"));
        const QPointer<ChatProvider> provider = ScopeHolder::current<ChatProvider>();
        awaitTask(provider->initializeChatData(std::nullopt));
        awaitTask(provider->selectChat(QStringLiteral("c-pages-1"), ChatOrigin::requests));
        QTRY_VERIFY_WITH_TIMEOUT(
            ScopeHolder::current<OpenMissionStore>()->state().statusMission == MissionStatus::published, 10000);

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
        QCOMPARE(ScopeHolder::current<OpenMissionStore>()->state().statusMission,
                 std::optional<MissionStatus>(MissionStatus::published));
        QTRY_COMPARE_WITH_TIMEOUT(provider->state().isListRefreshing, false, 10000);
        QCOMPARE(provider->phaseOf(QStringLiteral("c-pages-1")), std::optional(ChatLifecyclePhase::active));

        // A failed action shows its text and leaves the card as it was.
        ToastModel *toasts = ToastService::instance()->toasts();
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

    void theWorkerGivesUp()
    {
        signIn(QStringLiteral("demo"), QStringLiteral("DemoPass123"));
        const QPointer<ChatProvider> provider = ScopeHolder::current<ChatProvider>();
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
        QTRY_VERIFY_WITH_TIMEOUT(
            ScopeHolder::current<OpenMissionStore>()->state().statusMission == MissionStatus::inProgress, 10000);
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
};

QTEST_MAIN(ChatPagesTest)
#include "chat_pages_test.moc"
