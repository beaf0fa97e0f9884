// SPDX-License-Identifier: MIT
// What the view draws: the rules as tables (day labels, system cards, voice lengths, the locked
// test, reactions), the sender of each bubble, a failed load and stored texts.
#include "app/scope_root.h"
#include "chat_conversation_view_test.h"

#include "apps/client/chat/application/chat_conversations.h"
#include "apps/client/chat/application/chat_provider.h"
#include "apps/client/chat/conversation/conversation_rules.h"
#include "apps/client/chat/conversation/conversation_view_model.h"
#include "apps/client/chat/presentation/chat_list_time.h"
#include "core/scope/user_scope.h"

#include <QAbstractItemModelTester>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest>

#include <limits>

// Checks the drawing rules at two levels. The table tests hand ConversationRules its whole input,
// the current date and locale included, so their results don't depend on the day or machine. The
// last three tests drive a ConversationViewModel against the back end of a ConversationFixture:
// setChatId starts an asynchronous load, so they wait on a row count or state flag before reading
// roles from the message model. A method ending in _data fills the rows that Qt Test passes one by
// one to the method of the same name, whose QFETCH names and types must match the columns. PageEnd
// is registered here to serve as such a column type.
Q_DECLARE_METATYPE(ConversationRules::PageEnd)

namespace {

// Sets just the id and the phase, the two fields in which the summaries of the lock table differ;
// the rest keep their defaults.
ChatSummaryPtr summary(const QString &chatId, ChatLifecyclePhase phase)
{
    auto s = std::make_shared<ChatSummary>();
    s->chatId = chatId;
    s->phase = phase;
    return s;
}

// Accepts a request as the user of `token`, through the back end's own route; the new chat's id.
QString acceptRequest(const testbackend::TestBackend &backend, const QString &token, const QString &linkId)
{
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(backend.baseUrl() + QStringLiteral("/mission/accept_link/") + linkId));
    request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    // The request id travels in the path and the accepting user in the token, so the PUT has an
    // empty body.
    QNetworkReply *reply = network.put(request, QByteArray());
    // The spy can be attached after the request is issued: finished is delivered through the event
    // loop, which first runs again in wait().
    QSignalSpy done(reply, &QNetworkReply::finished);
    // A timeout gives an empty id, which the caller checks for. The reply is a child of the local
    // manager and is freed with it on this path.
    if (!done.wait(10000))
        return {};
    // With exceptions turned off, a body that is not JSON becomes a discarded value. That is no
    // object, so the result is an empty id and the test fails on its own check instead of on a
    // throw.
    const auto body = nlohmann::ordered_json::parse(reply->readAll().toStdString(), nullptr, false);
    reply->deleteLater();
    return body.is_object() && body["chat_id"].is_string() ? QString::fromStdString(body["chat_id"].get<std::string>())
                                                           : QString();
}

} // namespace

// The date of "today" is a column of its own, so that month ends, leap days and year ends can be
// tested on any day.
void ChatConversationViewTest::dayLabel_data()
{
    QTest::addColumn<QString>("day");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("label");
    // clang-format off
    QTest::newRow("today") << "2026-03-15" << QDate(2026, 3, 15) << "Today";
    QTest::newRow("yesterday") << "2026-03-14" << QDate(2026, 3, 15) << "Yesterday";
    // 2026 is not a leap year, so the day before 1 March is 28 February; the next row has the same
    // "today" in 2024, where it is the 29th.
    QTest::newRow("last day of the previous month") << "2026-02-28" << QDate(2026, 3, 1) << "Yesterday";
    QTest::newRow("leap day") << "2024-02-29" << QDate(2024, 3, 1) << "Yesterday";
    // The years differ, 2026 and 2027, yet the dates are one day apart: the distance in days
    // decides, not the fields compared one by one.
    QTest::newRow("31 December seen on 1 January") << "2026-12-31" << QDate(2027, 1, 1) << "Yesterday";
    QTest::newRow("two days ago") << "2026-03-13" << QDate(2026, 3, 15) << "13 March 2026";
    // Equal day and month are not enough for "Today"; the year counts too.
    QTest::newRow("same day a year ago") << "2025-03-15" << QDate(2026, 3, 15) << "15 March 2025";
    // A day ahead, as a clock running behind could show, has no word of its own and gets the full
    // date.
    QTest::newRow("tomorrow") << "2026-03-16" << QDate(2026, 3, 15) << "16 March 2026";
    // Only the date part counts: 23:30 on the 14th is "Yesterday" for the whole of the 15th,
    // however few hours have passed.
    QTest::newRow("date-time") << "2026-03-14T23:30:00" << QDate(2026, 3, 15) << "Yesterday";
    QTest::newRow("not a date") << "soon" << QDate(2026, 3, 15) << "";
    // 30 February has the right shape but names no day, so it gives an empty label like text that
    // is no date at all.
    QTest::newRow("impossible date") << "2026-02-30" << QDate(2026, 3, 15) << "";
    QTest::newRow("empty") << "" << QDate(2026, 3, 15) << "";
    // clang-format on
}

void ChatConversationViewTest::dayLabel()
{
    QFETCH(QString, day);
    QFETCH(QDate, today);
    QFETCH(QString, label);
    // The day stays in front of the month even for en_US, whose own long format puts the month
    // first; the locale supplies the names.
    QCOMPARE(ConversationRules::dayLabel(day, today, QLocale(QStringLiteral("en_US"))), label);
}

void ChatConversationViewTest::dayLabelFollowsTheLocale()
{
    // The exact Arabic text depends on the locale data Qt carries, so the check is that there is a
    // label and that it lacks the English month.
    const QString ar = ConversationRules::dayLabel(QStringLiteral("2026-03-13"), QDate(2026, 3, 15),
                                                   QLocale(QStringLiteral("ar_SA")));
    QVERIFY(!ar.isEmpty() && !ar.contains(QLatin1String("March")));
    // "Today" and "Yesterday" stay as they are.
    QCOMPARE(
        ConversationRules::dayLabel(QStringLiteral("2026-03-15"), QDate(2026, 3, 15), QLocale(QStringLiteral("fr_FR"))),
        QStringLiteral("Today"));

    // A bubble's time has the digits of the chat list's times, Arabic-Indic in "ar_SA".
    const DateTime at = DateTime::fromQDateTime(QDateTime(QDate(2026, 3, 15), QTime(9, 5), Qt::LocalTime));
    for (const char *code : {"ar_SA", "en_US", "ar_DZ"}) {
        const QLocale locale(QString::fromLatin1(code));
        // The list's label gets the same moment twice, so the message counts as sent just now and
        // its label must be the bare time. Comparing the two functions keeps them in step if
        // either format changes.
        QCOMPARE(ConversationRules::timeText(at, locale), ChatListTime::lastMessageLabel(at, at.toQDateTime(), locale));
    }
    // Hour and minute both have two digits, so 9:05 is written 09:05, with no AM or PM even in
    // en_US.
    QCOMPARE(ConversationRules::timeText(at, QLocale(QStringLiteral("ar_SA"))), QStringLiteral("٠٩:٠٥"));
    QCOMPARE(ConversationRules::timeText(at, QLocale(QStringLiteral("en_US"))), QStringLiteral("09:05"));
}

// The columns accepted, title and body have no meaning in a row with a pending picture;
// customMessages() skips them there.
void ChatConversationViewTest::customMessages_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("ownPicture");
    QTest::addColumn<bool>("pendingImage");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("body");
    // Each title doubles as the body when the message is missing or blank, which is why some rows
    // name it twice.
    const QString ok = QStringLiteral("Proposal accepted");
    const QString no = QStringLiteral("Proposal rejected");
    // clang-format off
    QTest::newRow("own pending picture") << "__image__/tmp/pic 1.png" << "/tmp/pic 1.png" << true << "/tmp/pic 1.png" << false << "" << "";
    // The same prefix as in the row above, but without an own picture to match it. The text alone
    // must not yield a path; it is treated as unreadable content and ends as the rejected card.
    QTest::newRow("server text naming a file") << "__image__/etc/passwd" << "" << false << "" << false << no << no;
    QTest::newRow("accepted") << R"({"kind":"proposalAccepted","message":"See you at ten"})" << "" << false << "" << true << ok << "See you at ten";
    // In the raw string \n is a JSON escape, so it turns into a line break on parsing and is
    // trimmed away with the spaces.
    QTest::newRow("accepted, message trimmed") << R"({"kind":"proposalAccepted","message":"  Done \n"})" << "" << false << "" << true << ok << "Done";
    // Trimming leaves nothing, so the body falls back to the title, as it does when the message is
    // absent.
    QTest::newRow("accepted, blank message") << R"({"kind":"proposalAccepted","message":"   "})" << "" << false << "" << true << ok << ok;
    QTest::newRow("accepted, no message") << R"({"kind":"proposalAccepted"})" << "" << false << "" << true << ok << ok;
    QTest::newRow("rejected") << R"({"kind":"proposalRejected","message":"Sorry"})" << "" << false << "" << false << no << "Sorry";
    // Anything but proposalAccepted, an unknown or absent kind included, is drawn as rejected,
    // while its message is kept.
    QTest::newRow("other kind") << R"({"kind":"missionDone","message":"Done"})" << "" << false << "" << false << no << "Done";
    QTest::newRow("no kind") << R"({"message":"Hello"})" << "" << false << "" << false << no << "Hello";
    QTest::newRow("not JSON") << "plain words" << "" << false << "" << false << no << no;
    // Valid JSON is not enough: without an object there is no kind or message to read.
    QTest::newRow("JSON array") << "[1,2]" << "" << false << "" << false << no << no;
    // A parser that calls itself once per level could run out of stack here. The text has to end
    // as the plain rejected card.
    QTest::newRow("nested 100,000 deep") << QString(100000, u'[') + QString(100000, u']') << "" << false << "" << false << no << no;
    // clang-format on
}

void ChatConversationViewTest::customMessages()
{
    QFETCH(QString, text);
    QFETCH(QString, ownPicture);
    QFETCH(bool, pendingImage);
    QFETCH(QString, path);
    QFETCH(bool, accepted);
    QFETCH(QString, title);
    QFETCH(QString, body);
    const ConversationRules::CustomContent c = ConversationRules::decodeCustom(text, ownPicture);
    QCOMPARE(c.pendingImage, pendingImage);
    QCOMPARE(c.localPath, path);
    // A pending picture is drawn from its path, so the card's fields are compared for the other
    // rows alone.
    if (!pendingImage) {
        QCOMPARE(c.status == ChatStatusType::proposalAccepted, accepted);
        QCOMPARE(c.title, title);
        QCOMPARE(c.body, body);
    }
}

// Seconds go in and milliseconds come out, held between 0 and one day; an absent length counts as
// 0.
void ChatConversationViewTest::voiceDurations_data()
{
    QTest::addColumn<std::optional<qint64>>("seconds");
    QTest::addColumn<qint64>("ms");
    const qint64 day = 24 * 60 * 60;
    // clang-format off
    QTest::newRow("none") << std::optional<qint64>() << qint64(0);
    QTest::newRow("12 s") << std::optional<qint64>(12) << qint64(12000);
    QTest::newRow("negative") << std::optional<qint64>(-5) << qint64(0);
    QTest::newRow("a day") << std::optional<qint64>(day) << day * 1000;
    // 86,401 s is cut to 86,400 s and gives 86,400,000 ms.
    QTest::newRow("past a day") << std::optional<qint64>(day + 1) << day * 1000;
    // The limit has to apply before the multiplication by 1000, which would overflow for this
    // value; the smallest value below tests the same at the other end.
    QTest::newRow("largest") << std::optional<qint64>(std::numeric_limits<qint64>::max()) << day * 1000;
    QTest::newRow("smallest") << std::optional<qint64>(std::numeric_limits<qint64>::min()) << qint64(0);
    // clang-format on
}

void ChatConversationViewTest::voiceDurations()
{
    QFETCH(std::optional<qint64>, seconds);
    QFETCH(qint64, ms);
    QCOMPARE(ConversationRules::voiceDurationMs(seconds), ms);
}

// The rows fix an order of precedence: the blocked flag first, then the first summary of c-1 among
// the chats, then the archive list. A chat found nowhere is unlocked.
void ChatConversationViewTest::lockedThread_data()
{
    using P = ChatLifecyclePhase;
    QTest::addColumn<bool>("blocked");
    QTest::addColumn<QList<ChatSummaryPtr>>("chats");
    QTest::addColumn<QList<ChatSummaryPtr>>("archived");
    QTest::addColumn<bool>("locked");
    const QString c = QStringLiteral("c-1");
    const QString other = QStringLiteral("c-9");
    // clang-format off
    QTest::newRow("active") << false << QList{summary(c, P::request)} << QList<ChatSummaryPtr>{} << false;
    QTest::newRow("blocked though active") << true << QList{summary(c, P::request)} << QList<ChatSummaryPtr>{} << true;
    QTest::newRow("archived in the chats") << false << QList{summary(c, P::archived)} << QList<ChatSummaryPtr>{} << true;
    // The chats hold only c-9, so the search goes on to the archive list and finds c-1 there.
    QTest::newRow("archive list only") << false << QList{summary(other, P::request)} << QList{summary(c, P::archived)} << true;
    // The lists disagree on c-1. The active entry in the chats wins and the archive is not
    // consulted.
    QTest::newRow("the chats decide first") << false << QList{summary(c, P::request)} << QList{summary(c, P::archived)} << false;
    // Of two summaries with the same id the earlier one counts, so the active duplicate behind it
    // does not unlock the chat.
    QTest::newRow("first summary decides") << false << QList{summary(c, P::archived), summary(c, P::request)} << QList<ChatSummaryPtr>{} << true;
    // Archived entries of another chat must not lock this one.
    QTest::newRow("in neither list") << false << QList{summary(other, P::archived)} << QList{summary(other, P::archived)} << false;
    QTest::newRow("blocked, in neither list") << true << QList<ChatSummaryPtr>{} << QList<ChatSummaryPtr>{} << true;
    // clang-format on
}

void ChatConversationViewTest::lockedThread()
{
    QFETCH(bool, blocked);
    QFETCH(QList<ChatSummaryPtr>, chats);
    QFETCH(QList<ChatSummaryPtr>, archived);
    QFETCH(bool, locked);
    QCOMPARE(ConversationRules::threadLocked(blocked, QStringLiteral("c-1"), chats, archived), locked);
}

void ChatConversationViewTest::smallRules()
{
    using G = ConversationRules::ReactionGroup;
    // The two lists run in parallel: emoji[i] was given by users[i]. The thumb comes from users 2
    // and 3, so its count is 2 and it is not user 1's; the heart and the laugh are both from user
    // 1. The empty emoji is dropped along with user 4, and groups keep the order of first
    // appearance.
    const QStringList emoji{"👍", "❤️", "👍", "", "😂"};
    const QStringList users{"2", "1", "3", "4", "1"};
    QCOMPARE(ConversationRules::groupReactions(emoji, users, QStringLiteral("1")),
             (QList<G>{{"👍", 2, false}, {"❤️", 1, true}, {"😂", 1, true}}));
    // One user for five emoji: the missing entries must neither be read past the end nor cost a
    // group, so three remain.
    QCOMPARE(ConversationRules::groupReactions(emoji, users.mid(0, 1), QString()).size(), 3);

    // An empty id means no reply and becomes nullopt, not an optional holding an empty string.
    QCOMPARE(ConversationViewModel::replyTarget(QString()), std::nullopt);
    QCOMPARE(ConversationViewModel::replyTarget(QStringLiteral("msg-2")), std::optional<QString>("msg-2"));
    // A file URL is percent-decoded into a path, %20 becoming a space, while a plain path passes
    // unchanged.
    QCOMPARE(ConversationViewModel::localPath(QStringLiteral("file:///tmp/a%20b.png")), QStringLiteral("/tmp/a b.png"));
    QCOMPARE(ConversationViewModel::localPath(QStringLiteral("/tmp/a.png")), QStringLiteral("/tmp/a.png"));

    QVERIFY(ConversationRules::hasLink(QStringLiteral("see https://example.org/x")));
    QVERIFY(ConversationRules::hasLink(QStringLiteral("HTTP://A.B")));
    QVERIFY(!ConversationRules::hasLink(QStringLiteral("ftp://example.org or https:// alone")));

    QList<ChatViewMessage> list(3);
    list[0].sentBy = "1";
    list[1].sentBy = "2";
    list[2].sentBy = "2";
    // The row is found by its sender, not by its place at the end: user 1 wrote row 0, and the two
    // rows after it are user 2's.
    QCOMPARE(ConversationRules::statusRow(list, QStringLiteral("1")), 0);
    QCOMPARE(ConversationRules::statusRow(list, QStringLiteral("3")), -1);
    // An empty user id gives -1, the same answer as for a user with no rows.
    QCOMPARE(ConversationRules::statusRow(list, QString()), -1);
}

// Which end of the list asks for a page, from where the list stands. A view of 600 px.
void ChatConversationViewTest::pageToLoad_data()
{
    using P = ConversationRules::PageEnd;
    QTest::addColumn<int>("rows");
    QTest::addColumn<qreal>("fromTop");
    QTest::addColumn<qreal>("contentHeight");
    QTest::addColumn<bool>("following");
    QTest::addColumn<bool>("atEnd");
    QTest::addColumn<bool>("busy");
    QTest::addColumn<bool>("olderReached");
    QTest::addColumn<bool>("newerReached");
    QTest::addColumn<P>("page");
    // clang-format off
    QTest::newRow("no rows yet") << 0 << 0.0 << 0.0 << false << true << false << false << false << P::none;
    // 400 px of rows in a 600 px view cannot be scrolled, so no scrolling would ever ask for more.
    // The list asks by itself, even while following the end.
    QTest::newRow("rows short of the view: older before newer") << 5 << 0.0 << 400.0 << true << true << false << false << false << P::older;
    // Exactly 600 px still leaves nothing to scroll and counts as short.
    QTest::newRow("rows just filling the view") << 8 << 0.0 << 600.0 << true << true << false << false << false << P::older;
    QTest::newRow("short, but a page runs") << 5 << 0.0 << 400.0 << true << true << true << false << false << P::none;
    // With the older side finished, the turn passes to the newer side, because the list also
    // stands at its end.
    QTest::newRow("short, first message held: newer at the end") << 5 << 0.0 << 400.0 << true << true << false << true << false << P::newer;
    // The limit is one view height from the top: 599 px asks for older messages, 600 px in the
    // next row does not.
    QTest::newRow("scrolled up near the top") << 50 << 599.0 << 5000.0 << false << false << false << false << false << P::older;
    QTest::newRow("scrolled up, a view from the top") << 50 << 600.0 << 5000.0 << false << false << false << false << false << P::none;
    // While the list is being held at its end, a position near the top is no wish to read older
    // messages, so 10 px asks for nothing.
    QTest::newRow("near the top but held at the end") << 50 << 10.0 << 5000.0 << true << false << false << false << false << P::none;
    QTest::newRow("at the top, all older held") << 50 << 0.0 << 5000.0 << false << false << false << true << false << P::none;
    // 4400 px above the view plus its 600 px make up the 5000 px of content: the list is at its
    // end.
    QTest::newRow("at the end, newer missing") << 50 << 4400.0 << 5000.0 << true << true << false << false << false << P::newer;
    QTest::newRow("at the end, newest held") << 50 << 4400.0 << 5000.0 << true << true << false << false << true << P::none;
    // Same place as two rows up; the running request alone holds the page back.
    QTest::newRow("at the end while refreshing") << 50 << 4400.0 << 5000.0 << true << true << true << false << false << P::none;
    QTest::newRow("in the middle") << 50 << 2000.0 << 5000.0 << false << false << false << false << false << P::none;
    // clang-format on
}

void ChatConversationViewTest::pageToLoad()
{
    QFETCH(int, rows);
    QFETCH(qreal, fromTop);
    QFETCH(qreal, contentHeight);
    QFETCH(bool, following);
    QFETCH(bool, atEnd);
    QFETCH(bool, busy);
    QFETCH(bool, olderReached);
    QFETCH(bool, newerReached);
    QFETCH(ConversationRules::PageEnd, page);
    const ConversationRules::ListPlace place{rows, fromTop, 600, contentHeight, following, atEnd};
    // Compared as int, a type Qt Test can print when the values differ.
    QCOMPARE(int(ConversationRules::pageToLoad(place, busy, olderReached, newerReached)), int(page));
}

// Who wrote a bubble, as the list draws it: its side (own) and the name above it.
void ChatConversationViewTest::senderOfEachBubble_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("situation");
    QTest::addColumn<bool>("own");
    QTest::addColumn<QString>("name");
    // clang-format off
    QTest::newRow("own, from history") << "amina" << "history:msg-11" << true << "amina";
    QTest::newRow("other, from history") << "amina" << "history:msg-12" << false << "yacine";
    QTest::newRow("own, live") << "amina" << "live:own" << true << "amina";
    QTest::newRow("other, live") << "amina" << "live:other" << false << "yacine";
    QTest::newRow("other, after a chat switch") << "amina" << "switch:demo" << false << "demo";
    QTest::newRow("own, after a chat switch") << "amina" << "switch:amina" << true << "amina";
    QTest::newRow("first message of a new chat, the poster's view") << "amina" << "new:own" << true << "amina";
    QTest::newRow("first message of a new chat, the worker's view") << "yacine" << "new:other" << false << "amina";
    // clang-format on
}

void ChatConversationViewTest::senderOfEachBubble()
{
    QFETCH(QString, login);
    QFETCH(QString, situation);
    QFETCH(bool, own);
    QFETCH(QString, name);
    // The fixture gets the two users in swapped roles, so that the same conversation can be seen
    // from either side.
    const QString other = login == QLatin1String("amina") ? QStringLiteral("yacine") : QStringLiteral("amina");
    ConversationFixture f(login, other);
    // Held by pointer because the new-chat case replaces the view model halfway through.
    auto vm = std::make_unique<ConversationViewModel>(ConversationViewModel::Dependencies::fromLocator(), nullptr);
    ConversationMessageModel *model = vm->messages();
    int row = -1;
    const auto [kind, detail] = std::pair(situation.section(':', 0, 0), situation.section(':', 1));
    if (kind == QLatin1String("history") || kind == QLatin1String("live")) {
        vm->setChatId(QStringLiteral("c-1"));
        QTRY_COMPARE_WITH_TIMEOUT(model->count(), 10, 10000);
        if (kind == QLatin1String("history")) {
            row = model->rowOf(detail);
        } else {
            // Live frames need the client's socket to be open at the back end; a message sent
            // earlier would not travel as a live one.
            QTRY_COMPARE_WITH_TIMEOUT(f.backend->chatSockets(QStringLiteral("c-1")).size(), 1, 10000);
            const QString text = QStringLiteral("Live words");
            if (detail == QLatin1String("own")) {
                QVERIFY(vm->send(text));
            } else {
                // The other user needs a socket on the chat before anything can be sent from that
                // side.
                QVERIFY(f.openOther(QStringLiteral("c-1")));
                QVERIFY(f.otherSends(QStringLiteral("c-1"), text));
            }
            // An own message first appears as a pending row. The wait lasts until row 10 is the
            // server's message, and the count is tested first so that row 10 exists when it is
            // read.
            QTRY_VERIFY_WITH_TIMEOUT(model->count() == 11 && !model->messageAt(10)->isPending(), 10000);
            row = rowWithText(*model, text);
        }
    } else if (kind == QLatin1String("switch")) {
        // c-1 is loaded in full first, so that names or sides left over from it would show up in
        // c-2.
        vm->setChatId(QStringLiteral("c-1"));
        QTRY_COMPARE_WITH_TIMEOUT(model->count(), 10, 10000);
        vm->setChatId(QStringLiteral("c-2"));
        QTRY_VERIFY_WITH_TIMEOUT(model->count() > 0 && !vm->loading(), 10000);
        // Takes the first row by the wanted author. If there is none, row stays -1 and the check
        // after the branches fails.
        for (int r = 0; r < model->count() && row < 0; ++r) {
            const QString author = model->data(model->index(r), ConversationMessageModel::AuthorNameRole).toString();
            if (author == detail)
                row = r;
        }
    } else {
        // yacine's request on amina's mission m-1 is accepted: a new chat with no message.
        const QString aminaToken = login == QLatin1String("amina") ? f.backend->issueToken(login) : f.otherToken;
        // Amina accepts in both views: with a token issued here when she is the signed-in user,
        // with the fixture's token when she is the other side.
        const QString chatId = acceptRequest(*f.backend, aminaToken, QStringLiteral("l-1"));
        QVERIFY(!chatId.isEmpty());
        // The chat is selected from the lists, so that its mission is the open one.
        const QPointer<ChatProvider> chats = ScopeRoot::current<ChatProvider>();
        // The lists have to know the new chat before the view opens it.
        awaitTask(chats->initializeChatData(chatId));
        QTRY_VERIFY_WITH_TIMEOUT(chats->state().currentChat.has_value(), 10000);
        vm->setChatId(chatId);
        QTRY_VERIFY_WITH_TIMEOUT(!vm->loading() && vm->holder()->state().currentChat, 10000);
        // As in the live case, the socket must be up before the first message goes out.
        QTRY_COMPARE_WITH_TIMEOUT(f.backend->chatSockets(chatId).size(), 1, 10000);
        const QString text = QStringLiteral("Hello Yacine, when can you come?");
        if (detail == QLatin1String("own")) {
            QVERIFY(vm->send(text));
        } else {
            QVERIFY(f.openOther(chatId));
            QVERIFY(f.otherSends(chatId, text));
        }
        QTRY_VERIFY_WITH_TIMEOUT(model->count() == 1 && !model->messageAt(0)->isPending(), 10000);
        // The side is checked on the live row here and once more after reopening, since the two
        // rows are built from different sources.
        QCOMPARE(model->data(model->index(0), ConversationMessageModel::IsOwnRole).toBool(), own);
        // Opened again: the same bubble, now from the history.
        vm = std::make_unique<ConversationViewModel>(ConversationViewModel::Dependencies::fromLocator(), nullptr);
        // The earlier pointer belonged to the view model that was just replaced.
        model = vm->messages();
        f.otherSockets.reset();
        // Until the old conversation has left the open ones, setChatId could pick it up again and
        // the row would not come from the history.
        QTRY_VERIFY_WITH_TIMEOUT(!ScopeRoot::current<ChatConversations>()->find(chatId), 10000);
        vm->setChatId(chatId);
        QTRY_COMPARE_WITH_TIMEOUT(model->count(), 1, 10000);
        row = 0;
    }
    // Stops on a row that was not found; an invalid index yields empty data, which would read as
    // "not own" and could pass for the other side's bubble.
    QVERIFY(row >= 0);
    QCOMPARE(model->data(model->index(row), ConversationMessageModel::IsOwnRole).toBool(), own);
    QCOMPARE(model->data(model->index(row), ConversationMessageModel::AuthorNameRole).toString(), name);
    // Only incoming runs carry the name above them.
    if (own)
        QVERIFY(!model->data(model->index(row), ConversationMessageModel::ShowAuthorNameRole).toBool());
}

// A conversation that cannot be loaded says so and offers a retry, not "no messages yet".
void ChatConversationViewTest::aFailedLoadShowsItsErrorAndRetries()
{
    ConversationFixture f;
    // Fails a single matching request, so the retry further down gets the real answer.
    f.backend->failNext(
        "GET", QStringLiteral("^/chat/c-1/message/list"),
        testbackend::Response::error(500, QStringLiteral("Internal Server Error"), QStringLiteral("Storage is down")));
    ConversationViewModel vm(ConversationViewModel::Dependencies::fromLocator(), nullptr);
    QAbstractItemModelTester tester(vm.messages(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    vm.setChatId(QStringLiteral("c-1"));
    QTRY_VERIFY_WITH_TIMEOUT(vm.loadFailed(), 10000);
    // The list is empty as well as failed; loadFailed() is what tells this state from a chat
    // without messages.
    QVERIFY(vm.empty());
    QVERIFY(!vm.errorMessage().isEmpty());
    vm.retry();
    // A successful retry brings the rows and clears both the failure flag and its text.
    QTRY_COMPARE_WITH_TIMEOUT(vm.messages()->count(), 10, 10000);
    QVERIFY(!vm.loadFailed());
    QVERIFY(vm.errorMessage().isEmpty());
    vm.retry(); // nothing to retry
    // Two requests in all: the failed load and the one retry that had something to do.
    QCOMPARE(f.backend->requestsTo(QStringLiteral("/chat/c-1/message/list")).size(), 2);

    // A chat the back end does not know shows the back end's own text, as any other failure.
    ConversationViewModel missing(ConversationViewModel::Dependencies::fromLocator(), nullptr);
    QAbstractItemModelTester messagesTester(missing.messages(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    missing.setChatId(QStringLiteral("c-404"));
    QTRY_VERIFY_WITH_TIMEOUT(missing.loadFailed(), 10000);
    // Here the failure comes from the back end's own answer for an unknown id, with no failNext
    // involved.
    QCOMPARE(missing.errorMessage(), QStringLiteral("Chat not found"));
}

// A stored message whose text looks like a placeholder is never drawn from a local file.
void ChatConversationViewTest::serverTextsNeverNameLocalFiles()
{
    ConversationFixture f;
    // The stored messages are changed before the view model opens the chat, so the texts arrive
    // through the normal history load.
    for (auto &m : f.backend->data()["messages"]) {
        if (m["id"] == "msg-12") {
            // As a system message this text goes through the decoding of custom content, the path
            // on which a placeholder could be recognised. msg-11 below keeps its type and covers
            // the ordinary path.
            m["message_type"] = "system";
            m["message"] = "__image__/etc/hostname";
        }
        if (m["id"] == "msg-11")
            m["message"] = "__image__/etc/hostname";
    }
    ConversationViewModel vm(ConversationViewModel::Dependencies::fromLocator(), nullptr);
    ConversationMessageModel *model = vm.messages();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    vm.setChatId(QStringLiteral("c-1"));
    QTRY_COMPARE_WITH_TIMEOUT(model->count(), 10, 10000);
    // msg-11 is the signed-in user's own message and msg-12 the other side's, so authorship must
    // not make a stored text a local picture either.
    for (const char *id : {"msg-11", "msg-12"}) {
        const QModelIndex at = model->index(model->rowOf(QLatin1String(id)));
        QCOMPARE(model->data(at, ConversationMessageModel::LocalImagePathRole).toString(), QString());
        QVERIFY(model->data(at, ConversationMessageModel::CustomTypeRole).toString() != QStringLiteral("pendingImage"));
    }
    // The system message is still drawn, as a status card: text that cannot be decoded falls back
    // to the card instead of vanishing.
    QCOMPARE(model->data(model->index(model->rowOf("msg-12")), ConversationMessageModel::CustomTypeRole).toString(),
             QStringLiteral("status"));
}
