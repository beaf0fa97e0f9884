// SPDX-License-Identifier: MIT
// The facade's chat and notification operations over loopback, and the message page's headers.
#include "../facade_support/facade_fixture.h"

#include <QtTest>

using namespace facadetest;
using testbackend::Json;
using testbackend::Response;

namespace {

// Only the id differs between messages built here. The null reply, reaction and file fields are
// sent as JSON null, not left out, so parsing the page also covers those null fields.
Json message(const char *id)
{
    return Json{{"id", id},
                {"message_type", "text"},
                {"reply_message", nullptr},
                {"chat_id", "c-1"},
                {"sentBy", "1"},
                {"message", "hello"},
                {"reaction", nullptr},
                {"createdAt", "2024-05-03T10:00:00.000Z"},
                {"file_id", nullptr}};
}

// The ids are joined in list order, so one string comparison checks count and order together. An
// empty list gives an empty string.
QString ids(const QList<ChatMessageOutput> &items)
{
    QStringList out;
    for (const auto &item : items)
        out << item.id();
    return out.join(QLatin1Char(','));
}

// The total and the items are printed separately because the total is a field of the page, not its
// size. Three notifications give "total=3 [1,2,3]".
QString pageText(const PageList<Notification> &page)
{
    QStringList out;
    for (const auto &item : page.items)
        out << QString::number(item.id());
    return QStringLiteral("total=%1 [%2]").arg(page.total).arg(out.join(QLatin1Char(',')));
}

// A missing count becomes "none", so it can't be mistaken for a real count of zero, which prints
// "0".
QString countText(const std::optional<qint64> &count)
{
    return count ? QString::number(*count) : QStringLiteral("none");
}

// Each entry names an operation and gives the user, the call, the request lines it should produce,
// the body, the headers and the text the call should return. operations_data() and operations()
// both take this table, so a new operation needs only a new entry here.
const QMap<QString, Row> &rows()
{
    // The table is built on the first call and then shared by reference. QMap keeps one value per
    // key, so two entries with the same name would leave one of them untested. Iteration follows
    // key order, not the order written here.
    static const QMap<QString, Row> table = {
        {QStringLiteral("chatById"),
         {QStringLiteral("amina"),
          [](VxServiceClientService &s) {
              // The title is optional. A missing one turns into an empty string, which fails
              // against the expected title.
              return awaitTask(s.chatById(QStringLiteral("c-1"))).title().value_or(QString());
          },
          {QStringLiteral("GET /chat/c-1")},
          {},
          {QStringLiteral("Authorization: <bearer>")},
          QStringLiteral("Assemble a wardrobe")}},
        {QStringLiteral("listChats"),
         {QStringLiteral("amina"),
          [](VxServiceClientService &s) {
              const auto page = awaitTask(s.listChats());
              QStringList out;
              for (const auto &chat : page.items)
                  out << chat.id();
              return QStringLiteral("total=%1 [%2]").arg(page.total).arg(out.join(QLatin1Char(',')));
          },
          {QStringLiteral("GET /chat/list")},
          {},
          {QStringLiteral("Authorization: <bearer>")},
          QStringLiteral("total=2 [c-1,c-2]")}},
        {QStringLiteral("listMessages latest page"),
         {QStringLiteral("amina"),
          [](VxServiceClientService &s) {
              // With neither anchor given, the query holds no after_message_id or
              // before_message_id, just the default page size of 10 and index 0. The result is the
              // number of items, 10, so the page comes back full.
              return QString::number(
                  awaitTask(s.listMessages(std::nullopt, std::nullopt, QStringLiteral("c-1"))).items.size());
          },
          {QStringLiteral("GET /chat/c-1/message/list?pageSize=10&pageIndex=0")},
          {},
          {QStringLiteral("Authorization: <bearer>")},
          QStringLiteral("10")}},
        {QStringLiteral("listMessages both anchors"),
         {QStringLiteral("amina"),
          [](VxServiceClientService &s) {
              // The first anchor becomes after_message_id and the second before_message_id. Two
              // different ids are used so that swapping them would change the request line. The
              // page itself is dropped, and the fixed "done" stands in for a result.
              awaitTask(s.listMessages(QStringLiteral("msg-2"), QStringLiteral("msg-5"), QStringLiteral("c-1")));
              return QStringLiteral("done");
          },
          {QStringLiteral(
              "GET /chat/c-1/message/list?after_message_id=msg-2&before_message_id=msg-5&pageSize=10&pageIndex=0")},
          {},
          {},
          QStringLiteral("done")}},
        {QStringLiteral("markChatAsRead"),
         {QStringLiteral("amina"),
          [](VxServiceClientService &s) {
              // Marking as read returns nothing to compare, so the unread count is fetched
              // afterwards. It is 2 in the getUnreadCountByChatId row and must be 0 here. The two
              // request lines are listed in call order.
              awaitTask(s.markChatAsRead(QStringLiteral("c-1")));
              return QString::number(awaitTask(s.getUnreadCountByChatId(QStringLiteral("c-1"))));
          },
          {QStringLiteral("POST /chat/c-1/read-receipt"), QStringLiteral("GET /chat/chats/c-1/unread/count")},
          {},
          {QStringLiteral("Authorization: <bearer>")},
          QStringLiteral("0")}},
        {QStringLiteral("getUnreadCountByChatId"),
         {QStringLiteral("amina"),
          [](VxServiceClientService &s) {
              return QString::number(awaitTask(s.getUnreadCountByChatId(QStringLiteral("c-1"))));
          },
          {QStringLiteral("GET /chat/chats/c-1/unread/count")},
          {},
          {QStringLiteral("Authorization: <bearer>")},
          QStringLiteral("2")}},
        {QStringLiteral("sendMessageFile"),
         {QStringLiteral("amina"),
          [](VxServiceClientService &s) {
              // The row pins no particular returned value, only that it isn't empty, which prints
              // as "1". pngFile() without a name gives the "filename" part of the expected body.
              return QString::number(!awaitTask(s.sendMessageFile(QStringLiteral("c-1"), pngFile())).isEmpty());
          },
          {QStringLiteral("POST /chat/c-1/file")},
          QStringLiteral("file=filename;image/png;3"),
          {QStringLiteral("Authorization: <bearer>")},
          QStringLiteral("1")}},
        {QStringLiteral("getUsertNotifications"),
         {QStringLiteral("amina"),
          [](VxServiceClientService &s) { return pageText(awaitTask(s.getUsertNotifications())); },
          {QStringLiteral("GET /notifications/?pageIndex=0&pageSize=100")},
          {},
          {QStringLiteral("Authorization: <bearer>")},
          QStringLiteral("total=3 [1,2,3]")}},
        {QStringLiteral("unreadNotificationCount"),
         {QStringLiteral("amina"),
          [](VxServiceClientService &s) { return countText(awaitTask(s.unreadNotificationCount())); },
          {QStringLiteral("GET /notifications/count")},
          {},
          {QStringLiteral("Authorization: <bearer>")},
          QStringLiteral("2")}},
        {QStringLiteral("notificationAsRead"),
         {QStringLiteral("amina"),
          [](VxServiceClientService &s) {
              // Each id becomes its own notification_ids parameter instead of one joined list. The
              // unread count is 2 in the row above, so reading notifications 1 and 2 must bring it
              // to 0.
              awaitTask(s.notificationAsRead({1, 2}));
              return countText(awaitTask(s.unreadNotificationCount()));
          },
          {QStringLiteral("PATCH /notifications/read?notification_ids=1&notification_ids=2"),
           QStringLiteral("GET /notifications/count")},
          {},
          {QStringLiteral("Authorization: <bearer>"), QStringLiteral("!user-language")},
          QStringLiteral("0")}},
        {QStringLiteral("notificationReadAll"),
         {QStringLiteral("amina"),
          [](VxServiceClientService &s) {
              // This call sends no ids, and its effect is seen through the count that follows. Its
              // header list expects "user-language: en", where the notificationAsRead row has the
              // entry "!user-language".
              awaitTask(s.notificationReadAll());
              return countText(awaitTask(s.unreadNotificationCount()));
          },
          {QStringLiteral("PATCH /notifications/read_all"), QStringLiteral("GET /notifications/count")},
          {},
          {QStringLiteral("Authorization: <bearer>"), QStringLiteral("user-language: en")},
          QStringLiteral("0")}},
    };
    return table;
}

} // namespace

// Qt Test runs the private slots as tests and calls a slot ending in _data first to supply rows
// for the slot of the same name. The table covers the plain operations. The message page has tests
// of its own because part of its result comes from response headers.
class FacadeChatTest : public QObject {
    Q_OBJECT
private slots:
    void operations_data();
    void operations();
    void messagePageHeaders_data();
    void messagePageHeaders();
    void messagePageFailures();
};

void FacadeChatTest::operations_data()
{
    addOperationRows(rows());
}

void FacadeChatTest::operations()
{
    checkOperationRow(rows());
}

void FacadeChatTest::messagePageHeaders_data()
{
    // The two flags and the total stay raw bytes so that rows can send malformed values. The
    // column names and types must match the QFETCH lines in messagePageHeaders().
    QTest::addColumn<QByteArray>("newer"); // "-": header absent
    QTest::addColumn<QByteArray>("older");
    QTest::addColumn<QByteArray>("total");
    QTest::addColumn<QString>("expected"); // "total newer older", or "unknown"

    // clang-format off
    QTest::newRow("no headers") << QByteArray("-") << QByteArray("-") << QByteArray("-") << "2 0 0";
    // The reply holds two messages, yet 57 is expected, so the header's total wins over the item
    // count. The flags true and false print as 1 and 0.
    QTest::newRow("lower case") << QByteArray("true") << QByteArray("false") << QByteArray("57") << "57 1 0";
    // Letter case doesn't matter in the flags. With no total header the total falls back to the
    // number of items, 2.
    QTest::newRow("capitals") << QByteArray("TRUE") << QByteArray("True") << QByteArray("-") << "2 1 1";
    QTest::newRow("mixed false") << QByteArray("FaLsE") << QByteArray("true") << QByteArray("3") << "3 0 1";
    // A flag that is neither true nor false fails the whole page. It isn't read as false, which is
    // what an absent header gives.
    QTest::newRow("flag not a boolean") << QByteArray("yes") << QByteArray("-") << QByteArray("-") << "unknown";
    // The digit 1 is refused as well; the flags are words, not numbers.
    QTest::newRow("flag as a number") << QByteArray("-") << QByteArray("1") << QByteArray("-") << "unknown";
    // An unreadable total is an error, unlike an absent one, which falls back to the item count.
    QTest::newRow("total not a number") << QByteArray("-") << QByteArray("-") << QByteArray("many") << "unknown";
    // clang-format on
}

void FacadeChatTest::messagePageHeaders()
{
    QFETCH(QByteArray, newer);
    QFETCH(QByteArray, older);
    QFETCH(QByteArray, total);
    QFETCH(QString, expected);

    Fixture f(QStringLiteral("amina"));
    // Two messages are enough to make the fallback total of 2 differ from the 57 and 3 that other
    // rows send.
    Response answer = Response::json(Json::array({message("a"), message("b")}));
    // The "-" marker is never sent. Skipping withHeader() leaves the header out of the reply,
    // which is a different case from sending an odd value.
    if (newer != "-")
        answer.withHeader("X-Chat-Newer-Reached", newer);
    if (older != "-")
        answer.withHeader("X-Chat-Older-Reached", older);
    if (total != "-")
        answer.withHeader("X-Total-Count", total);
    // failNext() also serves to plant a successful reply for the next matching request. The
    // pattern ends right after "list" although the request carries a query, so it is matched
    // against the path alone.
    f.backend->failNext("GET", QStringLiteral("^/chat/c-1/message/list$"), answer);

    // The capture has to exist before the call, or the lines logged while parsing the headers
    // would be missed.
    LogCapture log;
    auto page = runToEnd(f.facade->listMessages(std::nullopt, std::nullopt, QStringLiteral("c-1")));
    // A bad header must give both an UnknownFailure and some log output. The early return is
    // needed because there is no page to read in this case.
    if (expected == QLatin1String("unknown")) {
        QVERIFY(page.errorAs<UnknownFailure>());
        QVERIFY(!log.lines().isEmpty());
        return;
    }
    QVERIFY(page.value);
    // The casts turn the flags into 0 or 1, so a row can state its whole expectation as one
    // string, such as "57 1 0".
    QCOMPARE(QStringLiteral("%1 %2 %3")
                 .arg(page.value->total)
                 .arg(int(page.value->newerReached))
                 .arg(int(page.value->olderReached)),
             expected);
    // The headers must not disturb the items, which still arrive in the order sent.
    QCOMPARE(ids(page.value->items), QStringLiteral("a,b"));
}

// The message page maps failures like the list wrapper.
void FacadeChatTest::messagePageFailures()
{
    Fixture f(QStringLiteral("amina"));
    // The system's report of no network stops nothing: the back end on this machine answers.
    f.facade->setConnectivityService(std::make_shared<ConnectivityService>([] { return false; }));
    auto offline = runToEnd(f.facade->listMessages(std::nullopt, std::nullopt, QStringLiteral("c-1")));
    QVERIFY(!offline.error);
    // Exactly one request shows that the call reached the back end and wasn't repeated.
    QCOMPARE(f.backend->requestsTo(QStringLiteral("/chat/c-1/message/list")).size(), 1);

    f.facade->setConnectivityService(std::make_shared<ConnectivityService>([] { return true; }));
    // The planted reply is used up by one request, so each failure below needs its own failNext().
    // The error comes from this reply, not from the anchor "x" passed next.
    f.backend->failNext("GET", QStringLiteral("^/chat/c-1/message/list$"),
                        Response::error(500, QStringLiteral("SERVER_ERROR"), QStringLiteral("Bad anchor")));
    auto bad = runToEnd(f.facade->listMessages(QStringLiteral("x"), std::nullopt, QStringLiteral("c-1")));
    const auto server = bad.errorAs<ServerFailure>();
    QVERIFY(server);
    // The text shown to the user is the message from the error body, not its code "SERVER_ERROR"
    // or the status.
    QCOMPARE(server->failureMessage().message, std::optional<QString>(QStringLiteral("Bad anchor")));

    // A 401 must become an AuthFailure, where the 500 above became a ServerFailure.
    f.backend->failNext("GET", QStringLiteral("^/chat/c-1/message/list$"),
                        Response::error(401, QStringLiteral("UNAUTHORIZED"), QStringLiteral("no")));
    auto refused = runToEnd(f.facade->listMessages(std::nullopt, std::nullopt, QStringLiteral("c-1")));
    const auto auth = refused.errorAs<AuthFailure>();
    QVERIFY(auth);
    // Pages fail like single results: one mapping.
    QCOMPARE(auth->code(), std::optional<int>(401));
}

// The guiless main creates a QCoreApplication, which gives the network calls an event loop without
// needing a display. The .moc include below is required because the Q_OBJECT class is defined in
// this source file.
QTEST_GUILESS_MAIN(FacadeChatTest)
#include "facade_chat_test.moc"
