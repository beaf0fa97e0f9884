// SPDX-License-Identifier: MIT
// The chat pages' decisions as tables: the action card, the header's names, last-message
// times, and how the sidebar and the phone list cut the chats into sections, groups and badges.
#include "chat_pages_test.h"

#include "apps/client/chat/application/chat_lifecycle_engine.h"
#include "apps/client/chat/application/chat_provider.h"
#include "apps/client/chat/presentation/chat_action_buttons_model.h"
#include "apps/client/chat/presentation/chat_action_rules.h"
#include "apps/client/chat/presentation/chat_list_grouping.h"
#include "apps/client/chat/presentation/chat_list_mobile_model.h"
#include "apps/client/chat/presentation/chat_list_time.h"
#include "apps/client/chat/presentation/chat_sidebar_model.h"
#include "core/links/tour_keys.h"

#include <QtTest>

using Card = ChatActionRules::Card;

namespace {

// Builds a listed chat from as few inputs as a table needs; `origin` and `inboxTab` are derived
// from the phase, so a test that wants another combination changes the returned object before
// building rows.
std::shared_ptr<ChatSummary> summary(const QString &id, ChatLifecyclePhase phase,
                                     std::optional<QString> missionId = std::nullopt,
                                     std::optional<QString> missionTitle = std::nullopt, const QString &title = {})
{
    auto s = std::make_shared<ChatSummary>();
    s->chatId = id;
    // An empty title becomes "Title " plus the id, so chat "x1" is "Title x1", the text
    // sidebarArchive() expects on its tile.
    s->title = title.isEmpty() ? QStringLiteral("Title ") + id : title;
    s->missionId = std::move(missionId);
    s->missionTitle = std::move(missionTitle);
    s->phase = phase;
    // Any phase other than request and active falls through to the archive origin.
    s->origin = phase == ChatLifecyclePhase::request ? ChatOrigin::requests
        : phase == ChatLifecyclePhase::active        ? ChatOrigin::myMissions
                                                     : ChatOrigin::archive;
    // Unlike `origin`, the tab never becomes archive: an archived chat gets myMissions here. Tests
    // that need an archived chat from the requests tab must set `inboxTab` themselves.
    s->inboxTab = phase == ChatLifecyclePhase::request ? ChatOrigin::requests : ChatOrigin::myMissions;
    return s;
}

// Finds a row by its key, or gives null when there is none. The result points into `rows`, so it
// must not be used after that list is changed or assigned again.
const ChatListRow *rowWithKey(const QList<ChatListRow> &rows, const QString &key)
{
    // The loop variable has to be a reference: the address of a copy would be dangling once the
    // function returns.
    for (const ChatListRow &r : rows)
        if (r.key == key)
            return &r;
    return nullptr;
}

// Makes a Chat by decoding JSON, so the name tests start from wire-shaped data; only the
// participants vary between cases.
Chat chatWith(const QJsonArray &participants)
{
    QJsonObject o{{"id", "c-x"},       {"title", "t"},        {"created_date", "2024-05-03T09:00:00.000Z"},
                  {"created_by", "1"}, {"is_blocked", false}, {"participants", participants}};
    // The object is written out as text and parsed again because Chat::fromJson() is fed from
    // WireJson::parse(), not from Qt's JSON types.
    return Chat::fromJson(WireJson::parse(QJsonDocument(o).toJson().toStdString()));
}

// `user` is a JSON value and not an object, so a case can pass null for a participant without a
// user record. The participant id ("p-2") is kept different from the user id ("2"), so a mix-up of
// the two shows in the result.
QJsonObject participant(const QString &id, const QJsonValue &user)
{
    return QJsonObject{{"id", id}, {"user", user}, {"archived", false}};
}

// `publicName` is a JSON value so that null, empty text and blank text can each be tried as a
// different input.
QJsonObject user(const QString &id, const QString &login, const QJsonValue &publicName)
{
    return QJsonObject{{"id", id}, {"login", login}, {"public_name", publicName}, {"photo_id", QJsonValue()}};
}

} // namespace

// --- The action card --------------------------------------------------------------------
void ChatPagesTest::cardTable_data()
{
    // Qt Test pairs this function with cardTable() by name, and QFETCH there finds each column by
    // its name and type, so a renamed or retyped column must change in both. The values in a row
    // are streamed in the order the columns are added.
    QTest::addColumn<QString>("chatId");
    QTest::addColumn<int>("origin"); // -1: none
    QTest::addColumn<int>("phase"); // -1: not listed
    QTest::addColumn<bool>("hasMission");
    QTest::addColumn<int>("status"); // -1: none
    QTest::addColumn<QString>("poster");
    QTest::addColumn<QString>("recorded"); // "-": no entry, "~": an entry without a user
    QTest::addColumn<QString>("user");
    // The expected card is given once for each layout, since the same chat can lead to different
    // answers.
    QTest::addColumn<int>("desktop");
    QTest::addColumn<int>("phone");

    // The enums travel as plain ints so that -1 can mean "absent"; cardTable() turns them back.
    const int req = int(ChatOrigin::requests), mine = int(ChatOrigin::myMissions), arch = int(ChatOrigin::archive);
    const int active = int(ChatLifecyclePhase::active), archived = int(ChatLifecyclePhase::archived),
              request = int(ChatLifecyclePhase::request);
    const int pub = MissionStatus::published, prog = MissionStatus::inProgress, done = MissionStatus::done;
    const int none = int(Card::none), accept = int(Card::accept), drop = int(Card::dropWorker),
              giveUp = int(Card::giveUp);
    // An active chat is listed under "myMissions" for both sides: the role decides.
    // clang-format off
    QTest::newRow("1 no chat")              << ""  << mine << active   << true  << pub  << "1" << "-" << "1" << none   << none;
    // Rows 2, 4 and 5 each take one input away from "poster, published", which gives accept, so
    // the missing input alone explains the empty answer.
    QTest::newRow("2 no origin")            << "c" << -1   << active   << true  << pub  << "1" << "-" << "1" << none   << none;
    // Same inputs as "poster, in progress rec." except for the phase: being archived is enough to
    // turn drop into none.
    QTest::newRow("3 archived summary")     << "c" << mine << archived << true  << prog << "1" << "2" << "1" << none   << none;
    QTest::newRow("4 no mission")           << "c" << mine << active   << false << pub  << "1" << "-" << "1" << none   << none;
    QTest::newRow("5 no status")            << "c" << mine << active   << true  << -1   << "1" << "-" << "1" << none   << none;
    // No phase is given here, so the archive origin has to rule the card out by itself.
    QTest::newRow("6 archive origin")       << "c" << arch << -1       << true  << prog << "1" << "2" << "1" << none   << none;
    QTest::newRow("poster, published")      << "c" << mine << active   << true  << pub  << "1" << "-" << "1" << accept << accept;
    // The one row where the layouts differ: with a worker recorded on a mission that is still
    // published, the desktop offers to drop the worker while the phone still offers to accept.
    QTest::newRow("poster, published rec.") << "c" << mine << active   << true  << pub  << "1" << "2" << "1" << drop   << accept;
    QTest::newRow("poster, in progress rec.") << "c" << mine << active << true  << prog << "1" << "2" << "1" << drop   << drop;
    // An entry without a user still counts as recorded for the poster: "~" gives drop, where "-"
    // in the next row gives none.
    QTest::newRow("poster, empty entry")    << "c" << mine << active   << true  << prog << "1" << "~" << "1" << drop   << drop;
    QTest::newRow("poster, in progress")    << "c" << mine << active   << true  << prog << "1" << "-" << "1" << none   << none;
    QTest::newRow("poster, done recorded")  << "c" << mine << active   << true  << done << "1" << "2" << "1" << none   << none;
    QTest::newRow("poster, done")           << "c" << mine << -1       << true  << done << "1" << "-" << "1" << none   << none;
    QTest::newRow("poster, request chat")   << "c" << req  << request  << true  << pub  << "1" << "-" << "1" << accept << accept;
    // User "2" is also the recorded worker "2", which is what makes this user the worker. Giving
    // up is offered while the mission is in progress, and not in the published or done rows below.
    QTest::newRow("worker, active chat")    << "c" << mine << active   << true  << prog << "1" << "2" << "2" << giveUp << giveUp;
    QTest::newRow("worker, request chat")   << "c" << req  << active   << true  << prog << "1" << "2" << "2" << giveUp << giveUp;
    QTest::newRow("worker, published")      << "c" << mine << active   << true  << pub  << "1" << "2" << "2" << none   << none;
    QTest::newRow("worker, done")           << "c" << mine << active   << true  << done << "1" << "2" << "2" << none   << none;
    // The recorded worker is "3" and the user is "2", so somebody else's entry must not give this
    // user a give-up button.
    QTest::newRow("requester, other recorded") << "c" << req << active << true  << prog << "1" << "3" << "2" << none   << none;
    QTest::newRow("requester, nobody rec.") << "c" << req  << request  << true  << pub  << "1" << "-" << "2" << none   << none;
    // The empty entry that lets the poster drop gives a requester nothing, as it does not name
    // them.
    QTest::newRow("requester, empty entry") << "c" << mine << active   << true  << prog << "1" << "~" << "2" << none   << none;
    QTest::newRow("nobody's poster")        << "c" << mine << active   << true  << pub  << ""  << "-" << "2" << none   << none;
    QTest::newRow("signed out, empty entry") << "c" << req << active   << true  << prog << ""  << "~" << ""  << none   << none;
    // clang-format on
}

void ChatPagesTest::cardTable()
{
    QFETCH(QString, chatId);
    QFETCH(int, origin);
    QFETCH(int, phase);
    QFETCH(bool, hasMission);
    QFETCH(int, status);
    QFETCH(QString, poster);
    QFETCH(QString, recorded);
    QFETCH(QString, user);
    QFETCH(int, desktop);
    QFETCH(int, phone);
    ChatActionRules::CardInputs in;
    in.currentChatId = chatId;
    // -1 is tested before the cast because it is no ChatOrigin; the field is then left as
    // CardInputs sets it.
    if (origin >= 0)
        in.currentChatOrigin = ChatOrigin(origin);
    if (phase >= 0)
        in.summaryPhase = ChatLifecyclePhase(phase);
    in.hasMission = hasMission;
    if (status >= 0)
        in.statusMission = MissionStatus(MissionStatus::Value(status));
    in.posterUserId = poster;
    // Three cases: "-" leaves the field untouched (no entry), "~" assigns an empty optional string
    // (an entry that names nobody), and other text becomes the worker's id.
    if (recorded == QLatin1String("~"))
        in.recordedWorker = std::optional<QString>();
    else if (recorded != QLatin1String("-"))
        in.recordedWorker = std::optional<QString>(recorded);
    in.signedInUserId = user;
    // Both sides are compared as ints, matching the table's columns.
    QCOMPARE(int(ChatActionRules::card(in)), desktop);
    // `in` is reused, so a difference between the two answers can come only from the layout.
    in.phone = true;
    QCOMPARE(int(ChatActionRules::card(in)), phone);
}

void ChatPagesTest::cardTitleAndLabels()
{
    namespace R = ChatActionRules;
    // The flag changes the answer for dropWorker, while giveUp has no title with either value.
    QVERIFY(R::cardHasTitle(Card::accept, false));
    QVERIFY(!R::cardHasTitle(Card::dropWorker, false));
    QVERIFY(R::cardHasTitle(Card::dropWorker, true));
    QVERIFY(!R::cardHasTitle(Card::giveUp, true));
    QVERIFY(!R::cardHasTitle(Card::giveUp, false));
    QVERIFY(!R::cardHasTitle(Card::none, true));
    // With the flag set, accept and drop have fixed English labels; without it accept uses a
    // translated text. The give-up label is translated even with the flag set.
    QCOMPARE(ChatActionButtonsModel::buttonLabelFor(ChatActionButtonsModel::Accept, true),
             QStringLiteral("Accept Tasklorist"));
    QCOMPARE(ChatActionButtonsModel::buttonLabelFor(ChatActionButtonsModel::DropWorker, true),
             QStringLiteral("Drop Tasklorist"));
    QCOMPARE(ChatActionButtonsModel::buttonLabelFor(ChatActionButtonsModel::Accept, false),
             qtTrId("accepting_tasklorist"));
    QCOMPARE(ChatActionButtonsModel::buttonLabelFor(ChatActionButtonsModel::GiveUp, true), qtTrId("drop_mission"));
    // The tours explain the poster's buttons; the worker's give-up button is none's target.
    QCOMPARE(ChatActionButtonsModel::tourKeyFor(ChatActionButtonsModel::Accept), TourKeys::chatAcceptButton);
    QCOMPARE(ChatActionButtonsModel::tourKeyFor(ChatActionButtonsModel::DropWorker), TourKeys::chatDropButton);
    QCOMPARE(ChatActionButtonsModel::tourKeyFor(ChatActionButtonsModel::GiveUp), QString());
    QCOMPARE(ChatActionButtonsModel::tourKeyFor(ChatActionButtonsModel::None), QString());
}

// --- The header's name --------------------------------------------------------------------
// One rule on both layouts, the chat lists' own: a public name with text, else the login.
void ChatPagesTest::otherUserName_data()
{
    QTest::addColumn<QJsonArray>("participants");
    QTest::addColumn<QString>("name");
    // User "1" is the one the test asks on behalf of, so this participant must never be the name
    // returned.
    const QJsonObject me = participant("p-1", user("1", "amina", "Amina B."));
    // clang-format off
    QTest::newRow("public name before login")
        << QJsonArray{me, participant("p-2", user("2", "yacine", "Yacine H."))} << "Yacine H.";
    QTest::newRow("an empty public name")
        << QJsonArray{me, participant("p-2", user("2", "yacine", ""))} << "yacine";
    // Two spaces are not an empty string, so a check for emptiness alone would leave the header
    // looking blank.
    QTest::newRow("a blank public name")
        << QJsonArray{me, participant("p-2", user("2", "yacine", "  "))} << "yacine";
    // The other person comes first here, so picking the second participant by position would fail.
    QTest::newRow("no public name") << QJsonArray{participant("p-2", user("2", "yacine", QJsonValue())), me}
                                    << "yacine";
    // Without a user record there is neither public name nor login, and the participant's own id
    // is the last resort.
    QTest::newRow("no user record") << QJsonArray{me, participant("p-9", QJsonValue())} << "p-9";
    QTest::newRow("only the user") << QJsonArray{me} << "";
    QTest::newRow("nobody") << QJsonArray{} << "";
    // clang-format on
}

// Checks the header's name first, then the lists' name for the same person. Rows without another
// participant, or whose participant has no user record, skip the second check because there is no
// user to name.
void ChatPagesTest::otherUserName()
{
    QFETCH(QJsonArray, participants);
    QFETCH(QString, name);
    const Chat chat = chatWith(participants);
    QCOMPARE(ChatActionRules::otherUserName(chat, QStringLiteral("1")), name);
    // The chat lists' summary names the same person the same way.
    if (const auto other = ChatListResolution::otherChatParticipant(chat, QStringLiteral("1")); other && other->user())
        QCOMPARE(ChatListResolution::displayNameFromLimitedUser(*other->user()), name);
}

// --- Last-message times ------------------------------------------------------------------
void ChatPagesTest::lastMessageTime_data()
{
    QTest::addColumn<QDateTime>("written"); // local time
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("label");
    // Seen on 15 December 2026 at 09:30.
    // clang-format off
    QTest::newRow("earlier today") << QDateTime(QDate(2026, 12, 15), QTime(4, 16, 40)) << "en_US" << "04:16";
    // The seconds are dropped, and midnight is written as 00:00.
    QTest::newRow("just after midnight") << QDateTime(QDate(2026, 12, 15), QTime(0, 0, 5)) << "en_US" << "00:00";
    // Only nine and a half hours before 09:30, yet "Yesterday": the calendar day decides, not the
    // hours passed.
    QTest::newRow("yesterday evening") << QDateTime(QDate(2026, 12, 14), QTime(23, 59)) << "en_US" << "Yesterday";
    QTest::newRow("two days ago") << QDateTime(QDate(2026, 12, 13), QTime(12, 0)) << "en_US" << "13 December 2026";
    // Same day, month and time as now, so a comparison that left out the year would take it for
    // today.
    QTest::newRow("last year") << QDateTime(QDate(2025, 12, 15), QTime(9, 30)) << "en_US" << "15 December 2025";
    // The month name and its lower case follow the locale, and the day has no leading zero.
    QTest::newRow("in French") << QDateTime(QDate(2026, 11, 2), QTime(8, 0)) << "fr_FR" << "2 novembre 2026";
    QTest::newRow("Arabic time, Arabic digits") << QDateTime(QDate(2026, 12, 15), QTime(4, 16)) << "ar_SA" << "٠٤:١٦";
    // clang-format on
}

void ChatPagesTest::lastMessageTime()
{
    QFETCH(QDateTime, written);
    QFETCH(QString, locale);
    QFETCH(QString, label);
    // A fixed "now" keeps the expected labels independent of the day the test runs.
    const QDateTime now(QDate(2026, 12, 15), QTime(9, 30));
    // The time is handed over in UTC, so the label has to convert it back: 04:16 local must read
    // 04:16 whatever the machine's time zone.
    const DateTime at = DateTime::fromQDateTime(written.toUTC());
    QCOMPARE(ChatListTime::lastMessageLabel(at, now, QLocale(locale)), label);
}

void ChatPagesTest::lastMessageSubtitle()
{
    const QDateTime now(QDate(2026, 12, 15), QTime(9, 30));
    const QLocale en(QStringLiteral("en_US"));
    // The expected text goes through qtTrId() too, which returns the id itself when no translation
    // is loaded, so the check holds with or without translations.
    QCOMPARE(ChatListTime::subtitle(std::nullopt, now, en), qtTrId("Click_to_show_messages"));
    const DateTime at = DateTime::fromQDateTime(QDateTime(QDate(2026, 12, 15), QTime(4, 16, 40)).toUTC());
    QCOMPARE(ChatListTime::subtitle(at, now, en), qtTrId("last_message_at") + QStringLiteral(" 04:16"));
    // The sidebar writes it so on the tile.
    ChatProvider::State state;
    auto chat = summary("a", ChatLifecyclePhase::request);
    chat->lastMessageAt = at;
    state.chats = {chat};
    // The last argument carries the clock and locale for the subtitle; tests that do not look at
    // times leave it empty.
    const auto rows = ChatSidebarModel::buildRows(state, {}, {now, en});
    // In these tests the number in a tile key tells the section: 0 for requests, 1 for missions, 2
    // for the archive.
    QCOMPARE(rowWithKey(rows, "tile:0:a")->subtitle, qtTrId("last_message_at") + QStringLiteral(" 04:16"));
}

// --- Sections, groups and badges ----------------------------------------------------------
void ChatPagesTest::badges_data()
{
    QTest::addColumn<int>("sum");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("0") << 0 << QString();
    QTest::newRow("99") << 99 << QStringLiteral("99");
    // 99 is the last sum written out and 100 the first one capped, so these two rows pin the
    // limit.
    QTest::newRow("100") << 100 << QStringLiteral("99+");
    // clang-format on
}

void ChatPagesTest::badges()
{
    QFETCH(int, sum);
    QFETCH(QString, text);
    QCOMPARE(ChatListGrouping::badgeText(sum), text);
    // The same through a section header: the sum over its chats.
    ChatProvider::State state;
    state.chats = {summary("a", ChatLifecyclePhase::request), summary("b", ChatLifecyclePhase::request)};
    // The sum is split over two chats, 99 into 49 and 50, and 100 into 50 and 50. Neither half
    // reaches the limit, so "99+" can only come from adding them up.
    state.unreadCounts = {{"a", sum / 2}, {"b", sum - sum / 2}};
    const auto rows = ChatSidebarModel::buildRows(state, {}, {});
    QCOMPARE(rowWithKey(rows, "section:requests")->badgeText, text);
}

void ChatPagesTest::sidebarSectionsAndGroups()
{
    ChatProvider::State state;
    // The active chats cover the ways a mission can be named: titled (a1, a6), id with a missing
    // or empty title (a2, a3), and neither id nor title (a4, a5). r1 shares mission "m1" with a1
    // but belongs to the requests.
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
    // Untitled missions with an id get a group each, told apart by that id, while a4 and a5 share
    // the one without an id. The request tile stands directly under its header, and the archive
    // header is there even with nothing archived.
    QCOMPARE(keysOf(rows),
             (QStringList{"section:requests", "tile:0:r1", "section:myMissions", "mission_Paint",
                          "mission_" + t + ", m7", "mission_" + t + ", m8", "mission_" + t, "section:archive"}));
    QCOMPARE(rowWithKey(rows, "section:requests")->tourKey, TourKeys::chatRequests);
    QCOMPARE(rowWithKey(rows, "section:myMissions")->tourKey, TourKeys::chatMissions);
    // 2 from a1 and 1 from a6, counted although their group is closed; r1's 5 belongs to the
    // requests header.
    QCOMPARE(rowWithKey(rows, "section:myMissions")->badgeText, QStringLiteral("3"));
    QCOMPARE(rowWithKey(rows, "section:archive")->tourKey, QString());
    // A request tile has a second line even without a subtitle, and its chat's count.
    const ChatListRow *r1 = rowWithKey(rows, "tile:0:r1");
    // `r1` points into `rows`, so it has to be read before the list is built again below.
    QCOMPARE(r1->subtitle, qtTrId("Click_to_show_messages"));
    QCOMPARE(r1->unreadCount, 5);
    QCOMPARE(r1->origin, int(ChatOrigin::requests));

    // An open group lists its chats in list order, under their own origin.
    rows = ChatSidebarModel::buildRows(state, {"Paint"}, {});
    // mid(3, 3) skips the requests header, its tile and the missions header. a1 and a6 end up next
    // to each other although four other chats lie between them in the state. The open group is
    // named by its title, without the "mission_" prefix.
    QCOMPARE(keysOf(rows).mid(3, 3), (QStringList{"mission_Paint", "tile:1:a1", "tile:1:a6"}));
    QVERIFY(rowWithKey(rows, "tile:1:a6")->current);
    QVERIFY(!rowWithKey(rows, "tile:1:a1")->current);

    // Closed sections hide their chats but keep their headers and badges.
    state.expandedSections.clear();
    // "Paint" is still passed as open, so this also shows that a closed section wins over an open
    // group inside it.
    rows = ChatSidebarModel::buildRows(state, {"Paint"}, {});
    QCOMPARE(keysOf(rows), (QStringList{"section:requests", "section:myMissions", "section:archive"}));
}

void ChatPagesTest::sidebarArchive()
{
    ChatProvider::State state;
    // Needed for anything below the archive header: sidebarSectionsAndGroups() leaves it unset and
    // its rows end at that header.
    state.showArchivedChats = true;
    // No archived chats: the text, even with nothing else listed.
    QList<ChatListRow> rows = ChatSidebarModel::buildRows(state, {}, {});
    QCOMPARE(keysOf(rows).last(), QStringLiteral("archive:empty"));
    QCOMPARE(rows.last().title, qtTrId("There_are_no_archived_conversations"));

    auto old = summary("x1", ChatLifecyclePhase::archived);
    // The sidebar has a single archive, so a chat from the requests tab must still appear there
    // under "tile:2:".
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
    // The user id "3" stays, so only the photo is missing. avatarPath() is asked directly because
    // the rows already built still hold the earlier path.
    old->counterpartyPhotoId = QString();
    QCOMPARE(ChatListGrouping::avatarPath(*old), QString());
}

// The phone shows one tab at a time, so the same state is built once for each tab and the two
// results are compared with what belongs to that tab.
void ChatPagesTest::phoneTabsGroupsAndArchive()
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
    // Without this the archived chat would fall into the missions tab, where summary() puts it.
    fromRequest->inboxTab = ChatOrigin::requests;
    state.archivedChats = {fromRequest, summary("x2", ChatLifecyclePhase::archived)};
    // The request counts add up to 100, just over the badge limit. x1's 7 is archived, so it must
    // show on the archive header of its own tab.
    state.unreadCounts = {{"a1", 1}, {"r1", 99}, {"r2", 1}, {"x1", 7}};
    state.showArchivedChats = true;

    ChatListMobileModel::ViewState view;
    // Exactly 1, from a1: the archived 7 is not mixed into the missions tab's sum.
    QCOMPARE(ChatListGrouping::badgeText(ChatListMobileModel::missionsSum(state)), QStringLiteral("1"));
    QCOMPARE(ChatListGrouping::badgeText(ChatListMobileModel::requestsSum(state)), QStringLiteral("99+"));

    // "My_missions": the phone's own untranslated fallbacks; the archive of that tab only.
    QList<ChatListRow> rows = ChatListMobileModel::buildRows(state, view);
    // The default view is the missions tab with its groups closed. a3 has no mission id and a4 an
    // empty one, and both land in the plain "Mission" group.
    QCOMPARE(keysOf(rows),
             (QStringList{"mission_Paint", "mission_Mission m7", "mission_Mission", "section:archive", "tile:2:x2"}));
    QCOMPARE(rowWithKey(rows, "section:archive")->badgeText, QString());

    // "requests": grouped by title; the request-tab archive carries the 7.
    view.selectedTab = ChatOrigin::requests;
    // Open request groups are named by chat title. r1 and r2 belong to different missions but are
    // both titled "Yacine", so they share one group.
    view.expandedRequestGroups = {"Yacine"};
    rows = ChatListMobileModel::buildRows(state, view);
    QCOMPARE(keysOf(rows), (QStringList{"request_Yacine", "tile:0:r1", "tile:0:r2", "section:archive", "tile:2:x1"}));
    QVERIFY(rowWithKey(rows, "tile:0:r1")->spacedBelow);
    QCOMPARE(rowWithKey(rows, "tile:0:r1")->origin, int(ChatOrigin::requests));
    // The phone leaves the second line empty here, where the sidebar shows its "click to show"
    // text.
    QCOMPARE(rowWithKey(rows, "tile:0:r1")->subtitle, QString());
    QCOMPARE(rowWithKey(rows, "section:archive")->badgeText, QStringLiteral("7"));
    // `inboxTab` only chooses the tab that lists an archived chat; the row's origin remains the
    // archive.
    QCOMPARE(rowWithKey(rows, "tile:2:x1")->origin, int(ChatOrigin::archive));

    // One archived chat is left, but it belongs to the missions tab, so the requests tab must
    // still say its archive is empty.
    state.archivedChats = {summary("x2", ChatLifecyclePhase::archived)};
    rows = ChatListMobileModel::buildRows(state, view);
    QCOMPARE(keysOf(rows).last(), QStringLiteral("archive:empty"));
}

QTEST_MAIN(ChatPagesTest)
#include "moc_chat_pages_test.cpp"
