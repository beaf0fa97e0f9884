// SPDX-License-Identifier: MIT
// The pure chat rules: which list a chat belongs to, which of the user's links counts, how a row
// is titled, how the lists are sorted; and the view records and first-message correction.
#include "apps/client/chat/application/chat_lifecycle_engine.h"
#include "apps/client/chat/application/chat_message_state.h"
#include "apps/client/chat/application/chat_view_records.h"
#include "apps/client/chat/application/mission_chat_sender_normalizer.h"
#include "wire_json.h"

#include <QtTest>

namespace {

// The login is derived from the id, so user "2" without a public name can be recognised as
// "login2" in a row title. The null check comes before the JSON value is built, and both branches
// are wrapped in WireJson to give the conditional one type.
WireJson user(const char *id, const char *publicName = nullptr)
{
    return WireJson{{"id", id},
                    {"login", std::string("login") + id},
                    {"public_name", publicName ? WireJson(publicName) : WireJson(nullptr)},
                    {"photo_id", nullptr}};
}

// A chat between user 1, who created it, and user 2, whose public name has spaces around it for
// the trimming check. A test alters the JSON through the callback before it is parsed, so each
// variant goes through Chat::fromJson like the plain one.
Chat chat(std::function<void(WireJson &)> change = {})
{
    WireJson j{{"id", "c"},
               {"title", "Title"},
               {"created_date", "2024-01-01T00:00:00.000Z"},
               {"created_by", "1"},
               {"is_blocked", false},
               {"participants",
                WireJson::array({WireJson{{"id", "p1"}, {"user", user("1")}, {"archived", false}},
                                 WireJson{{"id", "p2"}, {"user", user("2", " Two ")}, {"archived", false}}})},
               {"last_mission_id", "m"},
               {"last_message_time", nullptr},
               {"is_archived", false}};
    // The default is an empty std::function, and calling that would throw std::bad_function_call.
    if (change)
        change(j);
    return Chat::fromJson(j);
}

// The ids agree with the other builders: mission "m" on chat "c" is what chat() names as its last
// mission and what link() points to. A null accepted user stands for a mission nobody has been
// accepted for.
Mission mission(const char *status, const char *poster, const char *accepted,
                std::function<void(WireJson &)> change = {})
{
    WireJson j{{"id", "m"},
               {"title", "Fix"},
               {"geolocation", {{"latitude", "1"}, {"longitude", "2"}}},
               {"description", "d"},
               {"proposal_user", user(poster)},
               {"accepted_user", accepted ? user(accepted) : WireJson(nullptr)},
               {"category", "Carpentry_Furniture_Assembly"},
               {"address", "a"},
               {"created_date", "2024-01-01T00:00:00.000Z"},
               {"updated_date", "2024-01-01T00:00:00.000Z"},
               {"mission_status", status},
               {"chat_id", "c"},
               {"files", WireJson::array()},
               {"is_archived", false}};
    if (change)
        change(j);
    return Mission::fromJson(j);
}

// The defaults give a link on chat "c", requested one day after chat() was created, so the request
// time can be told from the creation time. Passing a null chatId makes a link that carries no
// chat. An introduction comes last, so giving one means giving the date and chat too.
MissionLink link(const char *id, const char *requestor, const char *status,
                 const char *when = "2024-01-02T00:00:00.000Z", const char *chatId = "c",
                 const char *introduction = nullptr)
{
    return MissionLink::fromJson(
        WireJson{{"id", id},
                 {"requestor_user", user(requestor)},
                 {"mission_id", "m"},
                 {"chat_id", chatId ? WireJson(chatId) : WireJson(nullptr)},
                 {"link_status", status},
                 {"link_request_datetime", when},
                 {"mission_price", nullptr},
                 {"files", WireJson::array()},
                 {"introduction_message", introduction ? WireJson(introduction) : WireJson(nullptr)}});
}

// Only the id, sender and text are set; the kind keeps its default. The default text "Hello" is
// the introduction used in firstMessageCorrection, so a message built without a text matches it.
ChatViewMessage message(const QString &id, const QString &by, const QString &text = QStringLiteral("Hello"))
{
    ChatViewMessage m;
    m.id = id;
    m.sentBy = by;
    m.message = text;
    return m;
}

} // namespace

// The slots call the chat rules directly on values made by the builders above, with no server,
// storage or event loop. Nothing is kept between slots, so their order does not matter.
class ChatLifecycleTest : public QObject {
    Q_OBJECT

private slots:
    void phases()
    {
        using P = ChatLifecyclePhase;
        // One call of resolve() with the phase it must give. The rows are filled by position, so
        // the member order here must stay in step with the table. The current member is the user's
        // own link and is passed separately from the links list.
        struct Case {
            const char *name;
            Chat chat;
            std::optional<MissionLink> current;
            QString userId;
            std::optional<Mission> mission;
            QList<MissionLink> links;
            P phase;
        };
        // Typed empty values let a row say whether it is the mission or the link that is absent.
        const std::optional<Mission> none;
        const std::optional<MissionLink> noLink;
        // clang-format off
        const QList<Case> cases{
            {"archived flag wins", chat([](WireJson &j) { j["is_archived"] = true; }), link("l", "1", "pending"), "1", none, {}, P::archived},
            {"own participant archived", chat([](WireJson &j) { j["participants"][0]["archived"] = true; }), noLink, "1", none, {}, P::archived},
            {"published, nobody linked on this chat", chat(), noLink, "2", mission("published", "2", nullptr), {link("l", "1", "pending", "2024-01-02T00:00:00.000Z", nullptr)}, P::archived},
            {"published, a link carries the chat", chat(), noLink, "2", mission("published", "2", nullptr), {link("l", "1", "pending")}, P::active},
            {"in progress with someone else", chat(), link("l", "1", "pending"), "1", mission("in_progress", "2", "3"), {}, P::archived},
            {"in progress with me", chat(), link("l", "1", "accepted"), "1", mission("in_progress", "2", "1"), {}, P::active},
            {"my request on a published mission", chat(), link("l", "1", "pending"), "1", mission("published", "2", nullptr), {link("l", "1", "pending")}, P::request},
            {"done, poster", chat(), noLink, "2", mission("done", "2", "1"), {}, P::archived},
            {"done, another worker keeps the request", chat(), link("l", "3", "pending"), "3", mission("done", "2", "1"), {}, P::request},
            {"no user: never a request", chat(), link("l", "1", "pending"), "", none, {}, P::active},
        };
        // clang-format on
        for (const Case &c : cases) {
            const P phase = ChatLifecycleEngine::resolve(c.chat, c.current, c.userId, c.mission, c.links);
            // A failed check leaves the function at once, so the remaining cases are not run; the
            // message names the case and the phase that was actually returned.
            QVERIFY2(phase == c.phase, qPrintable(QLatin1String(c.name) + QStringLiteral(": ") + enumText(phase)));
        }
    }

    void linkPreference()
    {
        using namespace ChatListResolution;
        // All four links belong to user 1: a is rejected, b pending, c accepted, all requested on
        // 2 January, and d is pending but requested on 1 February.
        const QList<MissionLink> own{link("a", "1", "rejected"), link("b", "1", "pending"), link("c", "1", "accepted"),
                                     link("d", "1", "pending", "2024-02-01T00:00:00.000Z")};
        // Status outranks time: c, accepted in January, is chosen although d was requested later.
        QCOMPARE(missionLinkForCurrentUser(QStringLiteral("c"), QStringLiteral("1"), std::nullopt, own)->id(),
                 QStringLiteral("c"));
        QCOMPARE(preferMissionLink(own[1], own[3], QStringLiteral("1")).id(), QStringLiteral("d")); // later request
        // The same pair with the arguments swapped still gives d, so between equal statuses the
        // date decides and not the position.
        QCOMPARE(preferMissionLink(own[3], own[1], QStringLiteral("1")).id(), QStringLiteral("d"));
        // The copy differs from b in its id alone, so status and date both tie and the second
        // argument is returned. The order of the list therefore matters only between full ties.
        QCOMPARE(preferMissionLink(own[1], own[1].rebuild([](auto &b) { b.setId(QStringLiteral("e")); }),
                                   QStringLiteral("1"))
                     .id(),
                 QStringLiteral("e")); // equal times: the later candidate
        // Ownership comes before status: user 1's rejected link is preferred to an accepted link
        // that belongs to user 2.
        QCOMPARE(preferMissionLink(link("x", "2", "accepted"), link("y", "1", "rejected"), QStringLiteral("1")).id(),
                 QStringLiteral("y"));
        // An empty user id finds no link even though the list has four on this chat.
        QVERIFY(!missionLinkForCurrentUser(QStringLiteral("c"), QString(), std::nullopt, own));
        // User 9 owns none of the links, so with a blank last_mission_id nothing names a mission
        // and the result is empty. Links of user 1 must not supply one. The next check keeps the
        // same user and links and gets "m" from the chat itself.
        QCOMPARE(
            missionIdForChatResolution(chat([](WireJson &j) { j["last_mission_id"] = ""; }), QStringLiteral("9"), own),
            QString());
        QCOMPARE(missionIdForChatResolution(chat(), QStringLiteral("9"), own), QStringLiteral("m"));
    }

    void rowsAndLists()
    {
        using namespace ChatListResolution;
        // The other participant names the row, public name trimmed.
        ChatLinkRow row = buildChatLinkRow(chat(), QStringLiteral("1"), std::nullopt, std::nullopt, {});
        QCOMPARE(row.title, QStringLiteral("Two"));
        // Seen by user 1, the counterparty is participant 2. No mission object is passed, so the
        // mission title is made from the id "m", and with no message and no link the activity time
        // falls back to the chat's creation date.
        QCOMPARE(row.counterpartyUserId, QStringLiteral("2"));
        QCOMPARE(row.missionTitle, QStringLiteral("Mission m"));
        QCOMPARE(row.activityAt, chat().createdDate());
        // Nobody else in the chat and a blank title.
        const Chat bare = chat([](WireJson &j) {
            j["participants"] = WireJson::array();
            j["title"] = "  ";
            j["last_mission_id"] = nullptr;
        });
        // With every source of a name removed, the title falls back to a fixed word. The two
        // spaces in the title count as blank, and the optional fields stay unset instead of
        // holding empty text.
        row = buildChatLinkRow(bare, QStringLiteral("1"), std::nullopt, std::nullopt, {});
        QCOMPARE(row.title, QStringLiteral("Conversation"));
        QVERIFY(!row.counterpartyUserId && !row.missionTitle);
        // The requester's row is titled after the poster.
        row = buildChatLinkRow(bare, QStringLiteral("1"), link("l", "1", "pending"), mission("published", "2", nullptr),
                               {});
        // The chat still has no participants, so the name can only come from the mission's poster,
        // user 2. That user has no public name here, and the login is used instead.
        QCOMPARE(row.title, QStringLiteral("login2"));
        // The request of 2 January is taken over the chat's creation on 1 January, as the chat has
        // no message time.
        QCOMPARE(row.activityAt, link("l", "1", "pending").linkRequestDatetime());

        const Chat older = chat([](WireJson &j) {
            j["id"] = "old";
            j["last_message_time"] = "2024-03-01T10:11:12.345678Z";
        });
        const Chat newer = chat([](WireJson &j) {
            j["id"] = "new";
            j["last_message_time"] = "2024-04-01T00:00:00.000Z";
        });
        const Chat gone = chat([](WireJson &j) {
            j["id"] = "gone";
            j["is_archived"] = true;
        });
        QList<ChatLinkRow> rows;
        // The rows are put in neither by date nor by archive state, so the order checked below has
        // to come from resolveChatLists.
        for (const Chat &c : {older, gone, newer})
            rows << buildChatLinkRow(c, QStringLiteral("1"), std::nullopt, std::nullopt, {});
        const ResolvedChatLists lists = resolveChatLists(QStringLiteral("1"), rows);
        QCOMPARE(lists.chats.size(), 2);
        // The April chat comes before the March one although it was added last: active chats are
        // sorted by latest activity first.
        QCOMPARE(lists.chats[0]->chatId, QStringLiteral("new"));
        // The date is shown with a space for the T and keeps its microseconds. The label goes
        // through qtTrId on both sides, so the check holds with or without a translation loaded.
        QCOMPARE(lists.chats[1]->subtitle, qtTrId("last_message_at") + QStringLiteral(" 2024-03-01 10:11:12.345678Z"));
        QCOMPARE(lists.chats[1]->groupMissionId, QStringLiteral("m"));
        QCOMPARE(lists.archivedChats.size(), 1);
        QCOMPARE(lists.archivedChats[0]->origin, ChatOrigin::archive);
        // The archived chat also has "m" as its last mission, yet it carries no group, unlike the
        // active row checked above.
        QVERIFY(!lists.archivedChats[0]->groupMissionId);
        QCOMPARE(lists.archivedChats[0]->subtitle, qtTrId("Click_to_show_messages"));
        // The ids cover both lists and keep the order in which the rows were given, not the sorted
        // one.
        QCOMPARE(lists.chatIds, (QStringList{"old", "gone", "new"}));
        QCOMPARE(enumText(ChatOrigin::myMissions), QStringLiteral("ChatOrigin.myMissions"));
    }

    void viewRecordsCarryNoToken()
    {
        // Whole addresses are compared, so a token added as a query or path part would fail. The
        // space in the chat id must be percent-encoded.
        QCOMPARE(ChatViewRecords::mediaAddress(QStringLiteral("http://b/"), QStringLiteral("c 1"), QStringLiteral("m"),
                                               QStringLiteral("f")),
                 QStringLiteral("http://b/chat/c%201/message/m/file/f"));
        QCOMPARE(ChatViewRecords::photoAddress(QStringLiteral("http://b/"), QStringLiteral("2"), QStringLiteral("p")),
                 QStringLiteral("http://b/users/2/photo/p/download"));
        // Without a photo id the address is empty, not one with a missing path segment.
        QCOMPARE(ChatViewRecords::photoAddress(QStringLiteral("http://b/"), QStringLiteral("2"), std::nullopt),
                 QString());
        // A base configured without its final slash keeps its host and port apart from the path.
        QCOMPARE(ChatViewRecords::mediaAddress(QStringLiteral("http://127.0.0.1:5000"), QStringLiteral("c"),
                                               QStringLiteral("m"), QStringLiteral("f")),
                 QStringLiteral("http://127.0.0.1:5000/chat/c/message/m/file/f"));
        // The explicit port and the path prefix "/api" both survive, and a slash is put between
        // the prefix and "users".
        QCOMPARE(
            ChatViewRecords::photoAddress(QStringLiteral("http://b:80/api"), QStringLiteral("2"), QStringLiteral("p")),
            QStringLiteral("http://b:80/api/users/2/photo/p/download"));
        // The message text is itself JSON kept as a string. It must reach the view record
        // unparsed, under the custom kind.
        const auto system = ChatMessageOutput::fromJson(WireJson{{"id", "s"},
                                                                 {"message_type", "system"},
                                                                 {"chat_id", "c"},
                                                                 {"sentBy", "1"},
                                                                 {"message", R"({"kind":"proposalAccepted"})"},
                                                                 {"createdAt", "2024-01-01T00:00:00Z"}});
        const ChatViewMessage m
            = ChatViewRecords::messageFromOutput(system, QStringLiteral("http://b/"), QStringLiteral("c"));
        QCOMPARE(m.kind, ChatViewMessageKind::custom);
        QCOMPARE(m.message, QStringLiteral(R"({"kind":"proposalAccepted"})"));
        // The output above carries no duration, so this value comes from a default and not from
        // the message.
        QVERIFY(m.voiceDuration == 10);
        QCOMPARE(ChatMessageState{}, ChatMessageState{});
        // A state with nothing set prints its last message as null and its messages as an empty
        // list; the text after these two is left unchecked.
        QVERIFY(ChatMessageState{}.toString().startsWith(
            QStringLiteral("ChatMessageState(lastMessage: null, messages: [], ")));
    }

    void firstMessageCorrection()
    {
        // User 2 asked for the mission and introduced themselves with "Hello", so a first message
        // with that text belongs to user 2 whoever it is attributed to.
        const MissionLink byTwo = link("l", "2", "accepted", "2024-01-02T00:00:00.000Z", "c", "Hello");
        // The list is taken by value because the correction changes it in place. Each call thus
        // starts from an unaltered posterFirst. The result is the first message's sender after the
        // correction.
        auto apply = [&](QList<ChatViewMessage> list, const std::optional<Chat> &c, const std::optional<MissionLink> &l,
                         const std::optional<Mission> &m) {
            MissionChatSenderNormalizer::applyFirstMissionIntroSenderCorrection(c, l, list, m);
            return list.isEmpty() ? QString() : list.first().sentBy;
        };
        // The introduction attributed to the poster is the requester's.
        const QList<ChatViewMessage> posterFirst{message("a", "1"), message("b", "1")};
        QCOMPARE(apply(posterFirst, chat(), byTwo, mission("in_progress", "1", "2")), QStringLiteral("2"));
        // Without the link there is no introduction to compare with, so the sender stays, even
        // though the mission names user 2 as accepted.
        QCOMPARE(apply(posterFirst, chat(), std::nullopt, mission("in_progress", "1", "2")), QStringLiteral("1"));
        // With no mission to name the poster, the chat's two participants are enough: if user 2 is
        // the requester, user 1 must be the other side.
        QCOMPARE(apply(posterFirst, chat(), byTwo, std::nullopt), QStringLiteral("2")); // two participants
        // Spaces and the line break around the text are ignored when it is compared with the
        // introduction.
        QCOMPARE(apply({message("a", "1", " Hello \n")}, chat(), byTwo, std::nullopt), QStringLiteral("2"));
        const Chat three = chat([](WireJson &j) {
            j["participants"].push_back(WireJson{{"id", "p3"}, {"user", user("3")}});
        });
        // With three participants and no mission, the other side is no longer certain, so nothing
        // is changed.
        QCOMPARE(apply(posterFirst, three, byTwo, std::nullopt), QStringLiteral("1"));
        // The text matches, but the sender is user 3, neither the poster nor the requester, and
        // only a message attributed to the poster is corrected.
        QCOMPARE(apply({message("a", "3")}, chat(), byTwo, mission("in_progress", "1", "2")), QStringLiteral("3"));
        // The poster's own first words stay the poster's: another text, a link without an
        // introduction (a chat opened by accepting), or a picture.
        QCOMPARE(apply({message("a", "1", "When can you come?")}, chat(), byTwo, mission("in_progress", "1", "2")),
                 QStringLiteral("1"));
        QCOMPARE(apply(posterFirst, chat(), link("l", "2", "accepted"), mission("in_progress", "1", "2")),
                 QStringLiteral("1"));
        // The missing introduction prevents the correction on the two-participant path as well,
        // not only when a mission is given.
        QCOMPARE(apply(posterFirst, chat(), link("l", "2", "accepted"), std::nullopt), QStringLiteral("1"));
        // The picture keeps the text "Hello" and the sender of the cases that are corrected, so
        // the kind alone is what holds the correction back.
        ChatViewMessage picture = message("a", "1");
        picture.kind = ChatViewMessageKind::image;
        QCOMPARE(apply({picture}, chat(), byTwo, std::nullopt), QStringLiteral("1"));
    }
};

// Needs only a QCoreApplication, as the rules under test work on plain values and open no window.
QTEST_GUILESS_MAIN(ChatLifecycleTest)
#include "chat_lifecycle_test.moc"
