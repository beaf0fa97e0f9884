// SPDX-License-Identifier: MIT
// Building failures from answers and texts, and the text the user sees.
#include "services/failures/failure.h"
#include "services/failures/failure_text.h"

#include <QtTest>

namespace {

// The bare translation key, used as an error text in messageRule to show that it reaches the user
// translated.
const QString kKey = QStringLiteral("Failure_Something_went_wrong");

// Flattens a failure into one comparable line, with a missing code or message written out so that
// it differs from an empty one. The three-text arg() call substitutes in a single pass, so a
// percent sign inside a message is left alone.
QString describe(const ServerFailure &f)
{
    return QStringLiteral("code=%1 message=%2 values=%3")
        .arg(f.code() ? QString::number(*f.code()) : QStringLiteral("none"),
             f.failureMessage().message.value_or(QStringLiteral("<none>")),
             QString::fromStdString(WireJson(f.failureMessage().values).dump()));
}

// A null pointer stands for an answer without a body, which differs from a body that holds JSON
// null.
std::optional<WireJson> body(const char *text)
{
    if (!text)
        return std::nullopt;
    return WireJson::parse(text);
}

} // namespace

// Drives the two ways a ServerFailure is built, from a decoded error body and from a loose text,
// and then the step that turns a failure into the text shown. The data slots feed table rows to
// their test slots, which compare one described line per row. Input of the wrong shape must raise
// an exception that is not a Failure, written as "malformed" in the tables.
class FailuresRuleTest : public QObject {
    Q_OBJECT
private slots:
    void fromErrorData_data();
    void fromErrorData();
    void fromErrorInfo_data();
    void fromErrorInfo();
    void messageRule();
};

// With the status text BAD REQUEST the values of the body's object become the failure's values, in
// the order they were written: title comes before n in the first row.
void FailuresRuleTest::fromErrorData_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("statusText");
    QTest::addColumn<QByteArray>("bodyText"); // empty: no body
    QTest::addColumn<QString>("expected"); // "malformed": not a Failure

    // Looked up at run time so that the rows hold with or without a loaded translation; without
    // one, qtTrId returns the key itself.
    const QString def = qtTrId("Failure_Something_went_wrong");
    // clang-format off
    QTest::newRow("BAD REQUEST collects every value")
        << 400 << "BAD REQUEST" << QByteArray(R"({"title":["required"],"n":3})")
        << R"(code=400 message=BAD REQUEST values=[["required"],3])";
    QTest::newRow("BAD REQUEST ignores the error keys' meaning")
        << 400 << "BAD REQUEST" << QByteArray(R"({"message":"m"})") << R"(code=400 message=BAD REQUEST values=["m"])";
    // An array has no keyed values to collect, so the list stays empty, and under this status text
    // it is not malformed.
    QTest::newRow("BAD REQUEST with an array body") << 400 << "BAD REQUEST" << QByteArray("[1]")
                                                    << "code=400 message=BAD REQUEST values=[]";
    // The status text is compared case-sensitively, so this body is read by its known keys
    // instead. It has none of them, but it is not empty either, so the message is absent rather
    // than the default.
    QTest::newRow("other status text, values-like object")
        << 400 << "Bad Request" << QByteArray(R"({"title":["required"],"n":3})") << "code=400 message=<none> values=[]";
    QTest::newRow("all four keys") << 500 << "Internal Server Error"
                                   << QByteArray(R"({"type":"T","message":"Boom","values":["x"],"raw_message":"r"})")
                                   << R"(code=500 message=Boom values=["x"])";
    // The object has keys, so the default message is not used even though each value is null.
    QTest::newRow("nulls read as absent")
        << 500 << "" << QByteArray(R"({"type":null,"message":null,"values":null,"raw_message":null})")
        << "code=500 message=<none> values=[]";
    QTest::newRow("no body") << 422 << "" << QByteArray() << QStringLiteral("code=422 message=%1 values=[]").arg(def);
    QTest::newRow("empty object") << 422 << "" << QByteArray("{}")
                                  << QStringLiteral("code=422 message=%1 values=[]").arg(def);
    // A JSON empty string is treated like no body, while the non-empty string in the next row is
    // malformed.
    QTest::newRow("empty text") << 422 << "" << QByteArray(R"("")")
                                << QStringLiteral("code=422 message=%1 values=[]").arg(def);
    QTest::newRow("a text body") << 500 << "" << QByteArray(R"("oops")") << "malformed";
    QTest::newRow("an array body") << 500 << "" << QByteArray("[1]") << "malformed";
    QTest::newRow("message not a text") << 500 << "" << QByteArray(R"({"message":1})") << "malformed";
    QTest::newRow("type not a text") << 500 << "" << QByteArray(R"({"type":{}})") << "malformed";
    QTest::newRow("values not an array") << 500 << "" << QByteArray(R"({"values":"v"})") << "malformed";
    QTest::newRow("raw_message not a text") << 500 << "" << QByteArray(R"({"raw_message":[]})") << "malformed";
    // clang-format on
}

void FailuresRuleTest::fromErrorData()
{
    QFETCH(int, status);
    QFETCH(QString, statusText);
    QFETCH(QByteArray, bodyText);
    QFETCH(QString, expected);
    // An empty column means that the answer had no status text at all.
    const std::optional<QString> text = statusText.isEmpty() ? std::nullopt : std::optional<QString>(statusText);
    try {
        const ServerFailure f = ServerFailure::fromErrorData(
            status, text, bodyText.isEmpty() ? std::nullopt : body(bodyText.constData()));
        // A row marked malformed fails here if nothing was thrown, since no described line equals
        // that word.
        QCOMPARE(describe(f), expected);
    } catch (const Failure &) {
        QFAIL("a failure escaped");
    } catch (const std::exception &) {
        // Reached by a row that expects a real failure, this comparison fails, so an unexpected
        // exception cannot pass unnoticed.
        QCOMPARE(QStringLiteral("malformed"), expected);
    }
}

void FailuresRuleTest::fromErrorInfo_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code"); // -1: none
    QTest::addColumn<QString>("expected");

    const QString def = qtTrId("Failure_Something_went_wrong");
    // clang-format off
    QTest::newRow("empty text") << "" << 404 << QStringLiteral("code=404 message=%1 values=[]").arg(def);
    // Text that is not JSON is taken whole as the message.
    QTest::newRow("plain text") << "Request failed" << -1 << "code=none message=Request failed values=[]";
    QTest::newRow("JSON string without its quotes") << R"("quoted")" << -1 << "code=none message=quoted values=[]";
    // A non-empty type settles the result before the message is looked at, so M is lost and only
    // the code remains.
    QTest::newRow("type decides first") << R"({"type":"T","message":"M"})" << 500 << "code=500 message=<none> values=[]";
    QTest::newRow("message alone") << R"({"message":"M"})" << -1 << "code=none message=M values=[]";
    QTest::newRow("empty type is skipped") << R"({"type":"","message":"M"})" << -1 << "code=none message=M values=[]";
    // The values are kept and raw_message adds nothing; without values, as in the next row, the
    // list is empty.
    QTest::newRow("values decide before raw_message")
        << R"({"values":[1],"raw_message":"r"})" << -1 << "code=none message=<none> values=[1]";
    QTest::newRow("raw_message alone") << R"({"raw_message":"r"})" << -1 << "code=none message=<none> values=[]";
    // Empty texts count as absent, so nothing decides and the default message is used, unlike a
    // non-empty raw_message, which leaves the message absent.
    QTest::newRow("all keys empty texts") << R"({"type":"","message":"","raw_message":""})" << -1
                                          << QStringLiteral("code=none message=%1 values=[]").arg(def);
    QTest::newRow("an array") << "[1,2]" << -1 << "malformed";
    // The text 42 is valid JSON but neither a string nor an object, so it is refused rather than
    // shown as plain text.
    QTest::newRow("a number") << "42" << -1 << "malformed";
    QTest::newRow("a boolean") << "true" << -1 << "malformed";
    // clang-format on
}

void FailuresRuleTest::fromErrorInfo()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    QFETCH(QString, expected);
    try {
        // A negative code in the table becomes a missing code, so the failure must report none.
        const ServerFailure f = ServerFailure::fromErrorInfo(text, code < 0 ? std::nullopt : std::optional<int>(code));
        QCOMPARE(describe(f), expected);
    } catch (const Failure &) {
        QFAIL("a failure escaped");
    } catch (const std::exception &) {
        QCOMPARE(QStringLiteral("malformed"), expected);
    }
}

void FailuresRuleTest::messageRule()
{
    const QString def = qtTrId("Failure_Something_went_wrong");
    QCOMPARE(failureTextOf(AuthFailure(QStringLiteral("Unauthorized"))), QStringLiteral("Unauthorized"));
    QCOMPARE(failureTextOf(PlatformFailure(QStringLiteral("Could not save"))), QStringLiteral("Could not save"));
    QCOMPARE(failureTextOf(UnknownFailure()), def);
    // The text of an exception that is not a Failure stays hidden from the user; the default is
    // shown instead.
    QCOMPARE(failureTextOf(std::runtime_error("parse error")), def);
    // An exception_ptr may hold something that is not a std::exception at all, here an int, and
    // that must still give a text.
    QCOMPARE(failureTextOf(std::make_exception_ptr(42)), def);
    QCOMPARE(failureTextOf(std::make_exception_ptr(MalformedErrorBody("x"))), def);
    // Only the message is shown; the values travel with the failure but are not added to the text.
    QCOMPARE(
        failureTextOf(ServerFailure(FailureMessage{QStringLiteral("Title is required"), {WireJson("title")}}, 422)),
        QStringLiteral("Title is required"));
    // No text, or the bare key, is shown translated.
    QCOMPARE(failureTextOf(ConnectionFailure()), def);
    QCOMPARE(failureTextOf(ServerFailure(FailureMessage{}, 504)), def);
    QCOMPARE(failureTextOf(ServerFailure::fromErrorInfo(kKey, 404)), def);

    const FailureMessage auth = failureMessageOf(AuthFailure(QStringLiteral("Unauthorized")));
    QCOMPARE(auth.message, QStringLiteral("Unauthorized"));
    QVERIFY(auth.values.empty());
    // failureMessageOf follows the same rule as the text: a foreign exception yields the default
    // message, not its own.
    QCOMPARE(failureMessageOf(std::logic_error("x")).message, def);
    // A connection failure and a refused sign-in carry fixed codes although no answer supplied
    // them here; an unknown failure has none.
    QCOMPARE(ConnectionFailure().code(), 504);
    QVERIFY(!UnknownFailure().code());
    QCOMPARE(AuthFailure(QStringLiteral("Unauthorized")).code(), 401);
}

QTEST_MAIN(FailuresRuleTest)
#include "failures_rule_test.moc"
