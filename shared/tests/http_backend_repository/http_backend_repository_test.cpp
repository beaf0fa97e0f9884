// SPDX-License-Identifier: MIT
// The request wrappers over loopback: always tried, one failure mapping, what no answer tells, pages.
#include "../http_support/http_test_support.h"
#include "api_routes.h"
#include "routes_test_support.h"
#include "services/config/app_config.h"
#include "services/failures/failure_status.h"
#include "services/failures/failure_text.h"
#include "services/http/backend_repository.h"
#include "services/locator/locator.h"
#include "test_backend.h"

#include <QTcpServer>
#include <QtTest>

using testbackend::Json;
using testbackend::Response;
using testbackend::TestBackend;

namespace {

// What a failure looks like to the test: its kind, code, message and values.
struct Seen {
    QString kind;
    int code = -1; // -1: none
    QString message; // "<none>" when there is none
    QByteArray values = "[]";
};

// Rethrows the stored error and sorts it by type. The handlers run from specific to general,
// because the first match wins and an earlier Failure handler would swallow the kinds below it.
// The pointer must not be null, as rethrowing a null one is undefined.
Seen seen(std::exception_ptr error)
{
    Seen s;
    try {
        std::rethrow_exception(error);
    } catch (const ConnectionFailure &f) {
        // Indexed by the number of f.reason(), so the texts must keep the order of the enumerators
        // and cover each of them.
        static const char *const reasons[] = {"other", "offline", "unreachable", "timed out"};
        s.kind = QStringLiteral("connection (%1 %2)").arg(QLatin1String(reasons[int(f.reason())]), f.server());
        s.code = f.code().value_or(-1);
        s.message = f.failureMessage().message.value_or(QStringLiteral("<none>"));
    } catch (const ServerFailure &f) {
        s.kind = QStringLiteral("server");
        s.code = f.code().value_or(-1);
        s.message = f.failureMessage().message.value_or(QStringLiteral("<none>"));
        s.values = QByteArray::fromStdString(WireJson(f.failureMessage().values).dump());
    } catch (const AuthFailure &f) {
        s.kind = QStringLiteral("auth");
        s.code = f.code().value_or(-1);
        s.message = f.message();
    } catch (const UnknownFailure &) {
        s.kind = QStringLiteral("unknown");
    } catch (const Failure &) {
        s.kind = QStringLiteral("other failure");
    } catch (const std::exception &) {
        // Only the kind is set, so such an error shows as "not a failure code=-1 message=
        // values=[]", the form the tables expect.
        s.kind = QStringLiteral("not a failure");
    }
    return s;
}

// Message and values go into one arg() call, so a percent sign in a server's message is not taken
// for the place of the values.
QString show(const Seen &s)
{
    return QStringLiteral("%1 code=%2 message=%3 values=%4")
        .arg(s.kind)
        .arg(s.code)
        .arg(s.message, QString::fromUtf8(s.values));
}

} // namespace

// Sends real HTTP requests through BackendRepository to a back end on this machine and checks what
// the wrappers make of the answers. Each test gets a fresh back end, locator and repository from
// init(). The helpers single() and list() build the calls handed to request() and requestList(),
// run() drives the resulting task to its end, and seen() with show() turn an error into one
// comparable line. Most checks go through both wrappers, since both must fail alike.
class BackendRepositoryTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void aReportOfNoNetworkNeverStopsARequest();
    void oneFailureMapping_data();
    void oneFailureMapping();
    void timeoutIsAConnectionFailure();
    void unreachableServer_data();
    void unreachableServer();
    void wrappersLogOnTheLibraryLogger();
    void pages_data();
    void pages();
    void bodyPresence();

private:
    // Lets an ordinary test slot wait for a coroutine; the outcome holds either a value or the
    // error that was thrown.
    template<typename T> Outcome<T> run(QCoro::Task<T> task) { return runToEnd(std::move(task)); }
    // Returns a callable rather than a started task, so the wrapper decides when the request is
    // sent. The path is captured by value, but a coroutine lambda reads its captures from the
    // closure, which must therefore outlive the task.
    auto single(const QString &path)
    {
        return [this, path]() -> QCoro::Task<ApiResponse<WireJson>> {
            HttpResponse r = co_await m_repo->backendClient().httpClient().get(path);
            co_return ApiResponse<WireJson>{r.data, r};
        };
    }
    auto list(const QString &path)
    {
        return [this, path]() -> QCoro::Task<ApiResponse<QList<WireJson>>> {
            HttpResponse r = co_await m_repo->backendClient().httpClient().get(path);
            // Stays empty when the answer has no data, which keeps a missing body apart from an
            // empty list.
            std::optional<QList<WireJson>> items;
            if (r.data) {
                items.emplace();
                for (const auto &item : *r.data)
                    items->append(item);
            }
            co_return ApiResponse<QList<WireJson>>{items, r};
        };
    }

    // The later members build on the earlier ones: routes on the back end, the auth service on its
    // address, the repository on the registered services.
    std::unique_ptr<TestBackend> m_backend;
    std::unique_ptr<testbackend::TestSupportRoutes> m_routes;
    std::shared_ptr<BackendAuthService> m_auth;
    std::unique_ptr<BackendRepository> m_repo;
    std::unique_ptr<LogCapture> m_log;
};

// The order matters: the back end must run before its address can be handed out, and the services
// are registered before the repository, which is built without arguments.
void BackendRepositoryTest::init()
{
    m_backend = testbackend::startSeededBackend();
    QVERIFY(m_backend);
    m_routes = std::make_unique<testbackend::TestSupportRoutes>(*m_backend);
    m_auth = std::make_shared<BackendAuthService>(m_backend->baseUrl());
    // The locator is shared by the whole process, so registrations left from elsewhere are cleared
    // before the new ones.
    Locator::instance().reset();
    Locator::instance().registerSingleton<BSAuthService>(m_auth);
    Locator::instance().registerSingleton<AppConfig>(std::make_shared<TestAppConfig>(m_backend->baseUrl()));
    m_repo = std::make_unique<BackendRepository>();
    // The default report is that the network is up; tests about a missing network put their own
    // service in its place.
    m_repo->setConnectivityService(std::make_shared<ConnectivityService>([] { return true; }));
    m_log = std::make_unique<LogCapture>();
}

// Takes the fixture down from the users to the used, so that the repository is gone before the
// services and the back end it talks to.
void BackendRepositoryTest::cleanup()
{
    m_log.reset();
    m_repo.reset();
    Locator::instance().reset();
    m_auth.reset();
    m_routes.reset();
    m_backend.reset();
}

// A back end on this machine answers while the system reports no network: both wrappers
// send, and the report is not even asked.
void BackendRepositoryTest::aReportOfNoNetworkNeverStopsARequest()
{
    // Counts how often the connectivity report is consulted; the wrappers are expected to leave it
    // at zero.
    int asked = 0;
    m_repo->setConnectivityService(std::make_shared<ConnectivityService>([&asked] {
        ++asked;
        return false;
    }));
    m_backend->addRoute("GET", QStringLiteral("/test/items"), [](const testbackend::Request &) {
        return Response::json(Json::array({Json{{"id", 1}}}));
    });
    const auto one = run(m_repo->request(single(QStringLiteral("/test/open/echo/x"))));
    const auto page = run(m_repo->requestList(list(QStringLiteral("/test/items"))));
    QVERIFY2(!one.error, qPrintable(failureTextOf(one.error)));
    QVERIFY2(!page.error, qPrintable(failureTextOf(page.error)));
    // The outer check says the call produced a value, the inner one that the answer had a body.
    QVERIFY(one.value && *one.value);
    QCOMPARE(page.value->items.size(), 1);
    // One request for each wrapper: neither was held back and neither was repeated.
    QCOMPARE(m_backend->requests().size(), 2);
    QCOMPARE(asked, 0);

    // An error answer stays what the server said, whatever the report.
    m_backend->failAlways("GET", QStringLiteral("^/test/row$"),
                          Response::error(500, QStringLiteral("SERVER"), QStringLiteral("Down for maintenance")));
    const auto failed = run(m_repo->request(single(QStringLiteral("/test/row"))));
    QCOMPARE(show(seen(failed.error)), QStringLiteral("server code=500 message=Down for maintenance values=[]"));
    QCOMPARE(asked, 0);
}

// Each row describes one answer and the line that both wrappers must produce from it. A row with
// an empty reason sets no status text of its own.
void BackendRepositoryTest::oneFailureMapping_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("reason");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QString>("fromRequest");

    const QByteArray json = "application/json";
    const QString def = qtTrId("Failure_Something_went_wrong");
    // Carries all four known keys; only the message and the values may show up in the expected
    // lines.
    const QByteArray errorBody = R"({"type":"E","message":"Title is required","values":["title"],"raw_message":"raw"})";

    // clang-format off
    QTest::newRow("401 with its status text")
        << 401 << QByteArray("Token expired") << QByteArray() << json
        << "auth code=401 message=Token expired values=[]";
    // This exact status text makes the whole body a source of values, so the list and the number 3
    // are both collected in order.
    QTest::newRow("400 BAD REQUEST takes the body's values")
        << 400 << QByteArray("BAD REQUEST") << QByteArray(R"({"field":["required"],"n":3})") << json
        << R"(server code=400 message=BAD REQUEST values=[["required"],3])";
    // The same code in other letter case is read as an ordinary error body, so its message
    // replaces the status text.
    QTest::newRow("400 with another status text reads the error body")
        << 400 << QByteArray("Bad Request") << errorBody << json
        << R"(server code=400 message=Title is required values=["title"])";
    QTest::newRow("409 error body")
        << 409 << QByteArray() << errorBody << json
        << R"(server code=409 message=Title is required values=["title"])";
    QTest::newRow("422 without a body")
        << 422 << QByteArray() << QByteArray() << json
        << QStringLiteral("server code=422 message=%1 values=[]").arg(def);
    QTest::newRow("422 with an empty object")
        << 422 << QByteArray() << QByteArray("{}") << json
        << QStringLiteral("server code=422 message=%1 values=[]").arg(def);
    QTest::newRow("500 with all four keys")
        << 500 << QByteArray() << errorBody << json
        << R"(server code=500 message=Title is required values=["title"])";
    // An error body that is plain text cannot be read as an error object, so the caller gets an
    // exception that is not a Failure, even for a 503.
    QTest::newRow("503 with a plain text body")
        << 503 << QByteArray() << QByteArray("upstream down") << QByteArray("text/plain")
        << "not a failure code=-1 message= values=[]";
    // For this 404 a missing message falls back to the status text, not to the default text used
    // for the 422 rows.
    QTest::newRow("404 object without message: the status text")
        << 404 << QByteArray("Not Found") << QByteArray(R"({"type":"NOT_FOUND"})") << json
        << "server code=404 message=Not Found values=[]";
    QTest::newRow("403 object with message: the message")
        << 403 << QByteArray() << QByteArray(R"({"message":"Not yours"})") << json
        << "server code=403 message=Not yours values=[]";
    QTest::newRow("404 with an array body")
        << 404 << QByteArray() << QByteArray("[1]") << json
        << "not a failure code=-1 message= values=[]";
    // A message of the wrong type is malformed; it is neither converted to text nor replaced by
    // the status text.
    QTest::newRow("404 whose message is not a text")
        << 404 << QByteArray() << QByteArray(R"({"message":5})") << json
        << "not a failure code=-1 message= values=[]";
    // A success status does not help if the JSON is broken: the result is a server failure with
    // code 200 and the status text.
    QTest::newRow("200 whose body does not decode")
        << 200 << QByteArray("OK") << QByteArray("{broken") << json
        << "server code=200 message=OK values=[]";
    // clang-format on
}

void BackendRepositoryTest::oneFailureMapping()
{
    QFETCH(int, status);
    QFETCH(QByteArray, reason);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, contentType);
    QFETCH(QString, fromRequest);

    Response answer = Response::raw(body, contentType, status);
    if (!reason.isEmpty())
        answer.withReason(reason);
    // The answer is set for every matching request, because the route is called twice, once by
    // each wrapper.
    m_backend->failAlways("GET", QStringLiteral("^/test/row$"), answer);
    const auto one = run(m_repo->request(single(QStringLiteral("/test/row"))));
    const auto page = run(m_repo->requestList(list(QStringLiteral("/test/row"))));
    QCOMPARE(show(seen(one.error)), fromRequest);
    // Lists fail exactly as single results do: one mapping.
    QCOMPARE(show(seen(page.error)), fromRequest);
}

// No answer from the server: a port nobody listens on and a name that does not resolve are
// "cannot be reached", named by host and port; the system's report of no network only adds
// "offline" where a name had to be looked up: a server on this machine that refuses is down,
// whatever the report. Lists and single results fail alike.
void BackendRepositoryTest::unreachableServer_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("systemOnline");
    QTest::addColumn<QString>("reason");
    // clang-format off
    QTest::newRow("port nobody listens on") << "127.0.0.1" << true << "unreachable";
    // The .invalid top-level domain is reserved and never resolves, so the lookup fails on any
    // normal network.
    QTest::newRow("host that does not resolve") << "tasklora-backend.invalid" << true << "unreachable";
    QTest::newRow("refused, the system reports no network") << "127.0.0.1" << false << "unreachable";
    // localhost is a name too, but it means this machine, so a missing network does not explain
    // the refusal.
    QTest::newRow("refused by localhost, the system reports no network") << "localhost" << false << "unreachable";
    // The one row that gives "offline": the name needed a lookup and the system reports no
    // network.
    QTest::newRow("unresolved, the system reports no network") << "tasklora-backend.invalid" << false << "offline";
    // clang-format on
}

void BackendRepositoryTest::unreachableServer()
{
    QFETCH(QString, host);
    QFETCH(bool, systemOnline);
    QFETCH(QString, reason);
    // Listening briefly makes the system pick a free port. The number must be read before close(),
    // since a server that is not listening reports port 0.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const QString server = QStringLiteral("%1:%2").arg(host).arg(closed.serverPort());
    closed.close();
    m_repo->setConnectivityService(std::make_shared<ConnectivityService>([systemOnline] { return systemOnline; }));
    // Points the client away from the back end started in init(); single() and list() use the
    // repository's client when they run, so they follow the change.
    m_repo->backendClient().httpClient().setBaseUrl(QStringLiteral("http://") + server);
    // The query holds a marker word, so the check below can prove that the text for the user leaks
    // nothing of the request.
    const auto one = run(m_repo->request(single(QStringLiteral("/test/x?q=secret"))));
    const auto page = run(m_repo->requestList(list(QStringLiteral("/test/x"))));
    // There was no answer, yet the code is 504: that comes from the connection failure itself, and
    // the message stays absent.
    const QString expected = QStringLiteral("connection (%1 %2) code=504 message=<none> values=[]").arg(reason, server);
    QCOMPARE(show(seen(one.error)), expected);
    QCOMPARE(show(seen(page.error)), expected);
    // Told apart from the default text, naming the server and nothing of the request.
    const QString text = FailureStatus::of(one.error).text();
    QVERIFY2(text.contains(server) && !text.contains(QStringLiteral("secret")), qPrintable(text));
    QCOMPARE(FailureStatus::of(one.error).kind(),
             reason == QLatin1String("offline") ? FailureStatus::Kind::Offline : FailureStatus::Kind::Unreachable);
}

void BackendRepositoryTest::timeoutIsAConnectionFailure()
{
    // Reports no network on purpose: the result must still be "timed out" and not "offline".
    m_repo->setConnectivityService(std::make_shared<ConnectivityService>([] { return false; }));
    // The limit of 200 ms lies far below the 3000 ms delay set next, so the client gives up long
    // before the answer comes.
    m_repo->backendClient().httpClient().setTransferTimeout(std::chrono::milliseconds(200));
    m_backend->delay("GET", QStringLiteral("^/test/open/echo/late$"), 3000);
    const auto one = run(m_repo->request(single(QStringLiteral("/test/open/echo/late"))));
    const auto page = run(m_repo->requestList(list(QStringLiteral("/test/open/echo/late"))));
    // A time-out is its own failure, whatever the system reports.
    const QString expected = QStringLiteral("connection (timed out %1) code=504 message=<none> values=[]")
                                 .arg(QUrl(m_backend->baseUrl()).authority());
    QCOMPARE(show(seen(one.error)), expected);
    QCOMPARE(show(seen(page.error)), expected);
    QCOMPARE(FailureStatus::of(one.error).kind(), FailureStatus::Kind::TimedOut);
}

void BackendRepositoryTest::wrappersLogOnTheLibraryLogger()
{
    // Gives the application's logger another name, so that a wrapper logging through it would show
    // that name instead of the library's.
    tasklora::Logger::init(QStringLiteral("tasklora-client"), logging::Level::Debug);
    m_backend->failAlways("GET", QStringLiteral("^/test/row$"),
                          Response::error(404, QStringLiteral("NOT_FOUND"), QStringLiteral("Not Found")));
    // The outcomes are ignored here, as only the log lines count.
    run(m_repo->request(single(QStringLiteral("/test/row"))));
    run(m_repo->requestList(list(QStringLiteral("/test/row"))));
    const QStringList lines = m_log->lines();
    QVERIFY(lines.contains(QStringLiteral("[vexworks] [ERROR] Request failed with status code 404")));
    // Two failed requests must give two lines: each wrapper logs its failure once, neither twice
    // nor not at all.
    QCOMPARE(lines.count(QStringLiteral("[vexworks] [ERROR] Request failed with status code 404")), 2);
    // The logger's name is process-wide, so it is set again for the tests that follow.
    tasklora::Logger::init(QStringLiteral("vexworks"), logging::Level::Debug);
}

void BackendRepositoryTest::pages_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("total"); // -1: UnknownFailure
    // clang-format off
    QTest::newRow("header gives the total") << 20 << QByteArray("X-Total-Count") << QByteArray("57") << 57;
    // Header names are case-insensitive in HTTP, so both spellings must give 57.
    QTest::newRow("header name in lower case") << 20 << QByteArray("x-total-count") << QByteArray("57") << 57;
    // Without the header the total is the number of items received, here 20.
    QTest::newRow("no header: items on the page") << 20 << QByteArray() << QByteArray() << 20;
    QTest::newRow("empty list without header") << 0 << QByteArray() << QByteArray() << 0;
    // A total of 5.5 is not cut down to 5 but fails the whole request, although the three items
    // themselves arrived.
    QTest::newRow("total not a whole number") << 3 << QByteArray("X-Total-Count") << QByteArray("5.5") << -1;
    QTest::newRow("total not a number") << 3 << QByteArray("X-Total-Count") << QByteArray("many") << -1;
    // clang-format on
}

void BackendRepositoryTest::pages()
{
    QFETCH(int, count);
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, value);
    QFETCH(int, total);
    // The handler copies the row's values, so it does not depend on this function's locals.
    m_backend->addRoute("GET", QStringLiteral("/test/items"), [=](const testbackend::Request &) {
        Json items = Json::array();
        for (int i = 0; i < count; ++i)
            items.push_back(Json{{"id", i}});
        Response r = Response::json(items);
        if (!header.isEmpty())
            r.withHeader(header, value);
        return r;
    });
    const auto page = run(m_repo->requestList(list(QStringLiteral("/test/items"))));
    // A failed outcome has no page to look at, so the row ends once the kind of the error is
    // checked.
    if (total < 0) {
        QCOMPARE(seen(page.error).kind, QStringLiteral("unknown"));
        return;
    }
    QVERIFY(!page.error);
    QCOMPARE(page.value->total, qint64(total));
    QCOMPARE(page.value->items.size(), count);
    // An empty list has no last item to read. Otherwise the ids run from 0, so for 20 items the
    // last must be 19, which shows that none was lost or moved.
    if (count > 0)
        QCOMPARE(page.value->items.last()["id"].get<int>(), count - 1);
}

// Sets the two wrappers for single results side by side: request() accepts an answer without a
// body, requestValue() demands one.
void BackendRepositoryTest::bodyPresence()
{
    m_backend->addRoute("DELETE", QStringLiteral("/test/thing"),
                        [](const testbackend::Request &) { return Response::raw({}, "application/json", 204); });
    auto del = [this]() -> QCoro::Task<ApiResponse<WireJson>> {
        // The options live in the coroutine's own frame, so they stay valid while the request is
        // awaited.
        RequestOptions o;
        o.method = "DELETE";
        o.path = QStringLiteral("/test/thing");
        HttpResponse r = co_await m_repo->backendClient().httpClient().request(o);
        co_return ApiResponse<WireJson>{r.data, r};
    };
    const auto optional = run(m_repo->request(del));
    QVERIFY(!optional.error);
    // The call succeeded and its value is an empty optional: a 204 without a body is no error
    // here.
    QVERIFY(!optional.value->has_value());
    const auto required = run(m_repo->requestValue(del));
    // The same empty answer becomes an unknown failure once the caller insists on a value.
    QCOMPARE(seen(required.error).kind, QStringLiteral("unknown"));

    const auto echo = run(m_repo->requestValue(single(QStringLiteral("/test/open/echo/fine"))));
    QVERIFY(!echo.error);
    // The route echoes the last part of the path as name, which proves that requestValue() hands
    // over the decoded body.
    QCOMPARE((*echo.value)["name"].get<std::string>(), std::string("fine"));
}

QTEST_MAIN(BackendRepositoryTest)
#include "http_backend_repository_test.moc"
