// SPDX-License-Identifier: MIT
// The session's three places of the token (store, session, bearer) over an in-memory store and
// a scripted stand-in for the facade; the loopback road is covered by the client's auth tests.
#include "await_task.h"
#include "failing_file_sink.h"
#include "helpers/next_signal.h"
#include "memory_key_provider.h"
#include "memory_storage.h"

#include "http/http_exception.h"
#include "services/failures/failure.h"
#include "services/session/session.h"
#include "services/session/stored_session.h"
#include "services/storage/secure_storage.h"
#include "wire_json.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>
#include <functional>

namespace {

CurrentUser makeUser(const char *id)
{
    WireJson json = parseWireJson(QByteArrayLiteral(
        "{\"id\":\"u\",\"login\":\"amina\",\"account_type\":\"member\",\"account_status\":\"active\",\"profile\":"
        "\"member\","
        "\"created_at\":\"2024-05-01T10:00:00.123456Z\",\"account_verification\":true,\"prefered_language\":\"fr\","
        "\"free_coins\":10,\"paid_coins\":25}"));
    json["id"] = id;
    return CurrentUser::fromJson(json);
}

HttpException httpError(std::optional<int> status)
{
    std::optional<HttpResponse> response;
    if (status) {
        response = HttpResponse{};
        response->statusCode = status;
    }
    return HttpException(status ? HttpErrorKind::badResponse : HttpErrorKind::connectionError, RequestOptions{},
                         response);
}

class ScriptedBackend : public SessionBackend {
public:
    QStringList bearers;
    int notified = 0;
    std::function<QCoro::Task<std::optional<CurrentUser>>()> user
        = []() -> QCoro::Task<std::optional<CurrentUser>> { co_return makeUser("u1"); };
    std::function<QCoro::Task<std::optional<AuthenticationToken>>(RefreshModel)> refresh;

    void updateOAuthToken(const QString &accessToken) override { bearers.append(accessToken); }
    QCoro::Task<std::optional<CurrentUser>> fetchCurrentUser() override { return user(); }
    QCoro::Task<std::optional<AuthenticationToken>> refreshToken(RefreshModel model) override
    {
        return refresh(std::move(model));
    }
    void notifyListeners() override { ++notified; }

    void failUser(std::optional<int> status)
    {
        user = [status]() -> QCoro::Task<std::optional<CurrentUser>> {
            throw httpError(status);
            co_return std::nullopt;
        };
    }
};

// The user, once `answer` has fired: a back end that answers when the test says so.
QCoro::Task<std::optional<CurrentUser>> userOnceAnswered(QTimer *answer, const char *id)
{
    QCoro::Task<> answered = nextSignal(answer, &QTimer::timeout);
    co_await std::move(answered);
    co_return makeUser(id);
}

// The exit status of a child that ended in mid-rewrite as planned.
constexpr int kTornChildEnded = 9;

const AuthenticationToken kFirst{QStringLiteral("a1"), QStringLiteral("r1"), QStringLiteral("bearer")};
const AuthenticationToken kSecond{QStringLiteral("a2"), QStringLiteral("r2"), QStringLiteral("bearer")};

} // namespace

Q_DECLARE_METATYPE(FileFault)

class SessionStoreTest : public QObject {
    Q_OBJECT

    std::shared_ptr<MemoryStorage> store;
    ScriptedBackend backend;
    std::unique_ptr<Session> session;

    QString stored() const { return store->values.value(Session::storageKey()); }
    bool hasStored() const { return store->values.contains(Session::storageKey()); }

    // Store, session and bearer all describe `token`.
    void expectAllThree(const AuthenticationToken &token)
    {
        QCOMPARE(AuthenticationToken::fromJson(stored().toUtf8()), token);
        QVERIFY(session->token().has_value());
        QCOMPARE(*session->token(), token);
        QVERIFY(!backend.bearers.isEmpty());
        QCOMPARE(backend.bearers.last(), token.accessToken);
    }

private slots:
    void init()
    {
        store = std::make_shared<MemoryStorage>();
        backend = ScriptedBackend{};
        session = std::make_unique<Session>(store);
        session->setBackend(&backend);
    }

    void tokenJsonForm()
    {
        const AuthenticationToken token{QStringLiteral("a\"1"), QStringLiteral("r1"), QStringLiteral("bearer")};
        QCOMPARE(token.toJson(),
                 QByteArray("{\"access_token\":\"a\\\"1\",\"refresh_token\":\"r1\",\"token_type\":\"bearer\"}"));
        QCOMPARE(AuthenticationToken::fromJson(token.toJson()), token);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 AuthenticationToken::fromJson("{\"access_token\":\"a\",\"refresh_token\":\"r\"}"));
        QVERIFY_THROWS_EXCEPTION(
            std::invalid_argument,
            AuthenticationToken::fromJson("{\"access_token\":1,\"refresh_token\":\"r\",\"token_type\":\"b\"}"));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, AuthenticationToken::fromJson("[1,2]"));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, AuthenticationToken::fromJson("not json"));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 AuthenticationToken::fromJson(QByteArray(100000, '[') + QByteArray(100000, ']')));
    }

    void isConnected_data()
    {
        QTest::addColumn<QString>("access");
        QTest::addColumn<QString>("refresh");
        QTest::addColumn<bool>("connected");
        // clang-format off
        QTest::newRow("both") << "a" << "r" << true;
        QTest::newRow("no access token") << "" << "r" << false;
        QTest::newRow("no refresh token") << "a" << "" << false;
        // clang-format on
    }

    void isConnected()
    {
        QFETCH(QString, access);
        QFETCH(QString, refresh);
        QFETCH(bool, connected);
        QVERIFY(!session->isConnected());
        awaitTask(session->startNew(AuthenticationToken{access, refresh, QStringLiteral("bearer")}));
        QCOMPARE(session->isConnected(), connected);
    }

    void startWithoutStoredTokenStaysSignedOutQuietly()
    {
        awaitTask(session->start());
        QVERIFY(!session->token());
        QCOMPARE(backend.notified, 0);
        // The bearer is never touched before a first token.
        QVERIFY(backend.bearers.isEmpty());
    }

    void startRestoresStoredSession()
    {
        store->values.insert(Session::storageKey(), QString::fromUtf8(kFirst.toJson()));
        awaitTask(session->start());
        expectAllThree(kFirst);
        QVERIFY(session->currentUser());
        QCOMPARE(session->currentUser()->id(), QStringLiteral("u1"));
        QCOMPARE(backend.notified, 2); // the reload, then the start
        QVERIFY(awaitTask(session->persistant()));
        // A file without the user's id gets it for the next start.
        QCOMPARE(StoredSession::fromJson(stored().toUtf8()), (StoredSession{kFirst, QStringLiteral("u1")}));
    }

    void storedSessionJsonForm()
    {
        const StoredSession withId{kFirst, QStringLiteral("u1")};
        QCOMPARE(withId.toJson(),
                 QByteArray("{\"access_token\":\"a1\",\"refresh_token\":\"r1\",\"token_type\":"
                            "\"bearer\",\"user_id\":\"u1\"}"));
        QCOMPARE(StoredSession::fromJson(withId.toJson()), withId);
        // Without the id, the token's own form, which older clients read and wrote.
        QCOMPARE((StoredSession{kFirst, {}}).toJson(), kFirst.toJson());
        QCOMPARE(StoredSession::fromJson(kFirst.toJson()), (StoredSession{kFirst, {}}));
        QCOMPARE(AuthenticationToken::fromJson(withId.toJson()), kFirst);
        QCOMPARE(
            StoredSession::fromJson(R"({"access_token":"a1","refresh_token":"r1","token_type":"bearer","user_id":7})")
                .userId,
            QString());
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, StoredSession::fromJson(R"({"user_id":"u1"})"));
    }

    // A stored session that names its user is in use before the back end answers for the user,
    // so that the user's stores can load beside that request; the user the back end names is
    // the one that counts, and its id is stored.
    void aStoredUserIdStartsBeforeTheUserAnswers_data()
    {
        QTest::addColumn<QString>("storedId");
        QTest::newRow("the same user") << "u1";
        QTest::newRow("another user answers") << "u9";
    }

    void aStoredUserIdStartsBeforeTheUserAnswers()
    {
        QFETCH(QString, storedId);
        QTimer answer;
        answer.setSingleShot(true);
        backend.user = [&answer] { return userOnceAnswered(&answer, "u1"); };
        store->values.insert(Session::storageKey(), QString::fromUtf8(StoredSession{kFirst, storedId}.toJson()));
        awaitTask(session->start());
        expectAllThree(kFirst);
        QVERIFY(!session->currentUser());
        QCOMPARE(session->userId(), storedId);
        QCOMPARE(backend.notified, 1);

        answer.start(0);
        QTRY_VERIFY(session->currentUser());
        QCOMPARE(session->userId(), QStringLiteral("u1"));
        QTRY_COMPARE(StoredSession::fromJson(stored().toUtf8()), (StoredSession{kFirst, QStringLiteral("u1")}));
        expectAllThree(kFirst);
    }

    // Refused while the session already runs on the stored id: signed out, nothing left.
    void aStoredUserIdRefusedSignsOut()
    {
        backend.failUser(401);
        store->values.insert(Session::storageKey(),
                             QString::fromUtf8(StoredSession{kFirst, QStringLiteral("u1")}.toJson()));
        awaitTask(session->start());
        QTRY_VERIFY(!session->isConnected());
        QCOMPARE(session->userId(), QString());
        QTRY_VERIFY(!hasStored());
    }

    // The id goes with the token through a sign-in and its refreshes, and not into the next one.
    void theStoredIdFollowsTheSession()
    {
        awaitTask(session->startNew(kFirst));
        QCOMPARE(StoredSession::fromJson(stored().toUtf8()), (StoredSession{kFirst, QStringLiteral("u1")}));
        backend.refresh = [](RefreshModel) -> QCoro::Task<std::optional<AuthenticationToken>> { co_return kSecond; };
        QVERIFY(awaitTask(session->refresh()));
        QCOMPARE(StoredSession::fromJson(stored().toUtf8()), (StoredSession{kSecond, QStringLiteral("u1")}));
        awaitTask(session->close());
        QCOMPARE(session->userId(), QString());

        // The next sign-in's token is stored without an id until its user answers.
        QTimer answer;
        answer.setSingleShot(true);
        backend.user = [&answer] { return userOnceAnswered(&answer, "u2"); };
        QCoro::Task<> signingIn = session->startNew(kFirst);
        QTRY_VERIFY(hasStored());
        QCOMPARE(StoredSession::fromJson(stored().toUtf8()), (StoredSession{kFirst, {}}));
        QCOMPARE(session->userId(), QString());
        answer.start(0);
        awaitTask(std::move(signingIn));
        QCOMPARE(session->userId(), QStringLiteral("u2"));
        QCOMPARE(StoredSession::fromJson(stored().toUtf8()), (StoredSession{kFirst, QStringLiteral("u2")}));
    }

    void startWithMalformedStoredTokenFails()
    {
        store->values.insert(Session::storageKey(), QStringLiteral("{\"access_token\":\"a\"}"));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, awaitTask(session->start()));
        QVERIFY(!session->isConnected());
    }

    // An unreachable back end (no answer, 5xx, a body that does not decode) keeps the token
    // for the next try; only a refusal (401) signs out.
    void reloadFailureAtStart_data()
    {
        QTest::addColumn<int>("status"); // 0: no answer
        QTest::addColumn<bool>("kept");
        // clang-format off
        QTest::newRow("offline") << 0 << true;
        QTest::newRow("server error") << 503 << true;
        QTest::newRow("refused") << 401 << false;
        // clang-format on
    }

    void reloadFailureAtStart()
    {
        QFETCH(int, status);
        QFETCH(bool, kept);
        store->values.insert(Session::storageKey(), QString::fromUtf8(kFirst.toJson()));
        backend.failUser(status ? std::optional<int>(status) : std::nullopt);
        awaitTask(session->start());
        QVERIFY(!session->currentUser());
        QCOMPARE(hasStored(), kept);
        QCOMPARE(session->isConnected(), kept);
        if (kept) {
            expectAllThree(kFirst);
        } else {
            QCOMPARE(backend.bearers.last(), QString());
        }

        // The next reload tries again and loads the user once the back end answers.
        if (kept) {
            backend.user = []() -> QCoro::Task<std::optional<CurrentUser>> { co_return makeUser("u2"); };
            const std::optional<CurrentUser> user = awaitTask(session->reloadUser());
            QVERIFY(user);
            QCOMPARE(session->currentUser()->id(), QStringLiteral("u2"));
        }
    }

    void reloadWithoutTokenChangesNothing()
    {
        QVERIFY(!awaitTask(session->reloadUser()));
        QCOMPARE(backend.notified, 0);
    }

    void startNewWithFailingWriteLeavesSessionAsItWas()
    {
        awaitTask(session->startNew(kFirst));
        const QStringList bearersBefore = backend.bearers;
        store->failWrites = true;
        QVERIFY_THROWS_EXCEPTION(PlatformFailure, awaitTask(session->startNew(kSecond)));
        expectAllThree(kFirst);
        QCOMPARE(backend.bearers, bearersBefore);
    }

    void firstStartNewWithFailingWriteSetsNothing()
    {
        store->failWrites = true;
        QVERIFY_THROWS_EXCEPTION(PlatformFailure, awaitTask(session->startNew(kFirst)));
        QVERIFY(!hasStored());
        QVERIFY(!session->token());
        QVERIFY(backend.bearers.isEmpty());
    }

    void refreshRenewsAllThree()
    {
        awaitTask(session->startNew(kFirst));
        QString sentRefreshToken;
        backend.refresh = [&](RefreshModel model) -> QCoro::Task<std::optional<AuthenticationToken>> {
            sentRefreshToken = model.refreshToken;
            co_return kSecond;
        };
        QVERIFY(awaitTask(session->refresh()));
        QCOMPARE(sentRefreshToken, QStringLiteral("r1"));
        expectAllThree(kSecond);
    }

    void refreshWithFailingWriteKeepsOldPair()
    {
        awaitTask(session->startNew(kFirst));
        backend.refresh = [](RefreshModel) -> QCoro::Task<std::optional<AuthenticationToken>> { co_return kSecond; };
        store->failWrites = true;
        QCOMPARE(awaitTask(session->renew()), Session::RefreshOutcome::unavailable);
        expectAllThree(kFirst);
    }

    void refreshRefusedClosesSession()
    {
        awaitTask(session->startNew(kFirst));
        backend.refresh
            = [](RefreshModel) -> QCoro::Task<std::optional<AuthenticationToken>> { co_return std::nullopt; };
        QCOMPARE(awaitTask(session->renew()), Session::RefreshOutcome::refused);
        QVERIFY(!hasStored());
        QVERIFY(!session->token());
        QVERIFY(!session->currentUser());
        QCOMPARE(backend.bearers.last(), QString());
    }

    void refreshUnreachableKeepsSession()
    {
        awaitTask(session->startNew(kFirst));
        backend.refresh = [](RefreshModel) -> QCoro::Task<std::optional<AuthenticationToken>> {
            throw httpError(std::nullopt);
            co_return std::nullopt;
        };
        QCOMPARE(awaitTask(session->renew()), Session::RefreshOutcome::unavailable);
        expectAllThree(kFirst);
    }

    void refreshWithoutRefreshToken()
    {
        bool asked = false;
        backend.refresh = [&](RefreshModel) -> QCoro::Task<std::optional<AuthenticationToken>> {
            asked = true;
            co_return kSecond;
        };
        QVERIFY(!awaitTask(session->refresh()));
        QVERIFY(!asked);
    }

    void closeClearsAllThree()
    {
        awaitTask(session->startNew(kFirst));
        const int before = backend.notified;
        awaitTask(session->close());
        QVERIFY(!hasStored());
        QVERIFY(!session->token());
        QVERIFY(!session->currentUser());
        QCOMPARE(backend.bearers.last(), QString());
        QCOMPARE(backend.notified, before + 1);
    }

    // A store that cannot delete never keeps the user signed in: the session and the bearer go
    // first, the delete is tried twice, and a second failure is reported.
    void closeSignsOutWhateverTheStoreDoes_data()
    {
        QTest::addColumn<int>("failures");
        QTest::addColumn<bool>("reported");
        QTest::addColumn<bool>("stillStored");
        // clang-format off
        QTest::newRow("delete works") << 0 << false << false;
        QTest::newRow("delete fails once, the retry works") << 1 << false << false;
        QTest::newRow("delete keeps failing") << 2 << true << true;
        // clang-format on
    }

    void closeSignsOutWhateverTheStoreDoes()
    {
        QFETCH(int, failures);
        QFETCH(bool, reported);
        QFETCH(bool, stillStored);
        awaitTask(session->startNew(kFirst));
        const int before = backend.notified;
        QSignalSpy notices(session.get(), &Session::signOutNotKept);
        store->failDeletesTimes = failures;
        bool threw = false;
        try {
            awaitTask(session->close());
        } catch (const PlatformFailure &) {
            threw = true;
        }
        QCOMPARE(threw, reported);
        QVERIFY(!session->token());
        QVERIFY(!session->isConnected());
        QVERIFY(!session->currentUser());
        QCOMPARE(backend.bearers.last(), QString());
        QCOMPARE(backend.notified, before + 1);
        QCOMPARE(store->deleteAttempts, std::min(failures + 1, 2));
        QCOMPARE(hasStored(), stillStored);
        // The window is told, once, that the next start signs the user in again.
        QCOMPARE(notices.size(), stillStored ? 1 : 0);
        if (!stillStored)
            return;
        QCOMPARE(notices.first().first().value<Session::SignOutLoss>(), Session::SignOutLoss::storedSession);
        // Closing the ended session again has nothing new to tell.
        store->failDeletesTimes = 2;
        QVERIFY_THROWS_EXCEPTION(PlatformFailure, awaitTask(session->close()));
        QCOMPARE(notices.size(), 1);
    }

    // Signed in, then the disk fills or the folder turns read-only, then a sign-out: a start
    // over the same file is signed out. The file's other values stay where the file can be
    // written over in place; a change made since, or the whole file when even that fails, is
    // lost, and that is told.
    void signOutOnAFullOrReadOnlyDiskIsKept_data()
    {
        QTest::addColumn<FileFault>("fault");
        QTest::addColumn<bool>("changedSince");
        QTest::addColumn<bool>("othersKept");
        QTest::addColumn<bool>("told");
        QTest::addColumn<bool>("toldAtNextStart");
        // clang-format off
        QTest::newRow("full disk") << FileFault{FileFault::atByte, 0} << false << true << false << false;
        QTest::newRow("full disk in mid-write") << FileFault{FileFault::atByte, 40} << false << true << false << false;
        QTest::newRow("read-only folder") << FileFault{FileFault::open} << false << true << false << false;
        QTest::newRow("full disk, a value changed since") << FileFault{FileFault::atByte, 0} << true << true << true << false;
        QTest::newRow("no overwriting in place either") << FileFault{FileFault::atByte, 40, true} << false << false << true << false;
        QTest::newRow("nothing written at all, the file deleted") << FileFault{FileFault::open, 0, true} << false << false << true << false;
        // Neither written, cut, deleted nor moved: the key service takes a new master key.
        QTest::newRow("read-only mount") << FileFault{FileFault::open, 0, true, true} << false << false << true << true;
        // clang-format on
    }

    void signOutOnAFullOrReadOnlyDiskIsKept()
    {
        QFETCH(FileFault, fault);
        QFETCH(bool, changedSince);
        QFETCH(bool, othersKept);
        QFETCH(bool, told);
        QFETCH(bool, toldAtNextStart);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("data/secure_store.bin"));
        const auto keys = std::make_shared<MemoryKeyProvider>();
        const auto disk = std::make_shared<SecureStorage>(keys, path);
        Session signedIn(disk);
        signedIn.setBackend(&backend);
        awaitTask(disk->setString(QStringLiteral("language"), QStringLiteral("fr_FR")));
        awaitTask(signedIn.startNew(kFirst));
        QSignalSpy notices(&signedIn, &Session::signOutNotKept);
        {
            FileFaultScope broken(fault);
            if (changedSince)
                awaitTask(disk->setString(QStringLiteral("language"), QStringLiteral("ar_SA")));
            awaitTask(signedIn.close());
        }
        QVERIFY(!signedIn.token());
        QCOMPARE(notices.size(), told ? 1 : 0);
        if (told)
            QCOMPARE(notices.first().first().value<Session::SignOutLoss>(), Session::SignOutLoss::otherValues);

        // The next start on the same disk, still as broken: signed out.
        const auto nextDisk = std::make_shared<SecureStorage>(keys, path);
        Session nextStart(nextDisk);
        nextStart.setBackend(&backend);
        {
            FileFaultScope stillBroken(fault);
            awaitTask(nextStart.start());
            QVERIFY(!nextStart.token());
            QCOMPARE(awaitTask(nextDisk->readKey(QStringLiteral("language"))),
                     othersKept ? std::optional<QString>(QStringLiteral("fr_FR")) : std::nullopt);
            // What the window tells at that start.
            QCOMPARE(nextDisk->valuesLost(), toldAtNextStart);
        }
        // What is left, even an emptied file, takes the next sign-in.
        awaitTask(nextStart.startNew(kSecond));
        QCOMPARE(awaitTask(SecureStorage(keys, path).readKey(Session::storageKey())),
                 std::optional<QString>(QString::fromUtf8(StoredSession{kSecond, QStringLiteral("u1")}.toJson())));
    }

    // A sign-out on a full disk rewrites the store where it lies; the process ends part-way (a
    // crash, a power cut) at a chosen byte, or after the last one but before the file is cut to
    // its new length, so that new bytes are followed by old ones. The next start is signed out;
    // the other values stay where the rewrite was whole, and otherwise the window is told.
    void aRewriteCutShortSignsOut_data()
    {
        QTest::addColumn<int>("endsAt"); // bytes written before the end; -1: all, before the cut
        QTest::addColumn<bool>("othersKept");
        // clang-format off
        QTest::newRow("after the tag") << 5 << false;
        QTest::newRow("in mid-write") << 40 << false;
        QTest::newRow("all written, not cut") << -1 << true;
        // clang-format on
    }
    void aRewriteCutShortSignsOut()
    {
        QFETCH(int, endsAt);
        QFETCH(bool, othersKept);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("data/secure_store.bin"));
        const auto keys = std::make_shared<MemoryKeyProvider>();
        {
            const auto disk = std::make_shared<SecureStorage>(keys, path);
            Session signedIn(disk);
            signedIn.setBackend(&backend);
            awaitTask(disk->setString(QStringLiteral("language"), QStringLiteral("fr_FR")));
            awaitTask(signedIn.startNew(kFirst));
        }
        const qint64 before = QFileInfo(path).size();
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TASKLORA_TEST_TORN_STORE"), path);
        env.insert(QStringLiteral("TASKLORA_TEST_TORN_KEY"), QString::fromLatin1(keys->key->toHex()));
        env.insert(QStringLiteral("TASKLORA_TEST_TORN_AT"), QString::number(endsAt));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), kTornChildEnded);
        // Cut short: as long as before, new bytes first.
        QCOMPARE(QFileInfo(path).size(), before);

        const auto nextDisk = std::make_shared<SecureStorage>(keys, path);
        Session nextStart(nextDisk);
        nextStart.setBackend(&backend);
        awaitTask(nextStart.start());
        QVERIFY(!nextStart.token());
        QCOMPARE(awaitTask(nextDisk->readKey(QStringLiteral("language"))),
                 othersKept ? std::optional<QString>(QStringLiteral("fr_FR")) : std::nullopt);
        QCOMPARE(nextDisk->valuesLost(), !othersKept);
        awaitTask(nextStart.startNew(kSecond));
        QCOMPARE(awaitTask(SecureStorage(keys, path).readKey(Session::storageKey())),
                 std::optional<QString>(QString::fromUtf8(StoredSession{kSecond, QStringLiteral("u1")}.toJson())));
    }

    void refusedReloadSignsOutEvenWhenTheDeleteFails()
    {
        awaitTask(session->startNew(kFirst));
        store->failDeletes = true;
        backend.failUser(401);
        QVERIFY_THROWS_EXCEPTION(PlatformFailure, awaitTask(session->reloadUser()));
        QVERIFY(!session->token());
        QCOMPARE(backend.bearers.last(), QString());
    }

    // A new session or the end of one changes the epoch; a refresh does not.
    void epochFollowsSessionsNotRefreshes()
    {
        const quint64 start = session->epoch();
        awaitTask(session->startNew(kFirst));
        const quint64 signedIn = session->epoch();
        QVERIFY(signedIn != start);
        backend.refresh = [](RefreshModel) -> QCoro::Task<std::optional<AuthenticationToken>> { co_return kSecond; };
        QVERIFY(awaitTask(session->refresh()));
        QCOMPARE(session->epoch(), signedIn);
        awaitTask(session->close());
        QVERIFY(session->epoch() != signedIn);
    }

    void reloadDelayGrowsToItsLongest_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("next");
        // clang-format off
        QTest::newRow("5 s") << 5000 << 10000;
        QTest::newRow("2 min 40 s") << 160000 << 300000;
        QTest::newRow("5 min stays") << 300000 << 300000;
        // clang-format on
    }

    void reloadDelayGrowsToItsLongest()
    {
        QFETCH(int, current);
        QFETCH(int, next);
        QCOMPARE(Session::grownDelay(std::chrono::milliseconds(current), std::chrono::minutes(5)).count(), next);
    }

    // After an offline start the user is loaded as soon as the back end answers again,
    // without a restart; a sign-out stops the retries.
    void offlineStartReloadsTheUserLater()
    {
        session->setReloadBackoff(std::chrono::milliseconds(20), std::chrono::milliseconds(80));
        store->values.insert(Session::storageKey(), QString::fromUtf8(kFirst.toJson()));
        backend.failUser(std::nullopt);
        awaitTask(session->start());
        QVERIFY(session->reloadRetryPending());
        QCOMPARE(session->nextReloadDelay(), std::chrono::milliseconds(40));
        QVERIFY(!session->currentUser());

        backend.user = []() -> QCoro::Task<std::optional<CurrentUser>> { co_return makeUser("u3"); };
        QTRY_VERIFY_WITH_TIMEOUT(session->currentUser().has_value(), 5000);
        QCOMPARE(session->currentUser()->id(), QStringLiteral("u3"));
        QVERIFY(!session->reloadRetryPending());
        QCOMPARE(session->nextReloadDelay(), std::chrono::milliseconds(20));

        backend.failUser(503);
        QVERIFY(!awaitTask(session->reloadUser()));
        QVERIFY(session->reloadRetryPending());
        awaitTask(session->close());
        QVERIFY(!session->reloadRetryPending());
    }
};

namespace {

// The in-place rewrite of the child: the real one, but the process ends once `endsAt` bytes are
// on the disk, or after the last one just before the cut (-1).
class EndingSink : public WholeFileWriter::Sink {
public:
    EndingSink(const QString &path, qint64 endsAt) : m_real(WholeFileWriter::inPlaceSink(path)), m_endsAt(endsAt) {}
    bool open() override { return m_real->open(); }
    bool setPermissions(QFileDevice::Permissions permissions) override { return m_real->setPermissions(permissions); }
    qint64 write(const char *data, qint64 size) override
    {
        if (m_endsAt < 0)
            return m_real->write(data, size);
        const qint64 room = std::min(size, m_endsAt - m_written);
        if (room > 0)
            m_written += std::max<qint64>(m_real->write(data, room), 0);
        if (m_written >= m_endsAt)
            end();
        return room;
    }
    bool flush() override { return m_real->flush(); }
    bool commit() override
    {
        end();
        return false;
    }
    void cancel() override { m_real->cancel(); }
    QString errorString() const override { return m_real->errorString(); }
    bool remove() override { return m_real->remove(); }
    bool moveTo(const QString &target) override { return m_real->moveTo(target); }

private:
    [[noreturn]] void end()
    {
        m_real->flush();
        std::_Exit(kTornChildEnded);
    }
    std::unique_ptr<WholeFileWriter::Sink> m_real;
    qint64 m_endsAt;
    qint64 m_written = 0;
};

// The child of aRewriteCutShortSignsOut: restores the stored session and signs out on a full
// disk (no new file can be made), with the store's key handed over.
int runTornChild()
{
    const QString path = qEnvironmentVariable("TASKLORA_TEST_TORN_STORE");
    const qint64 endsAt = qEnvironmentVariable("TASKLORA_TEST_TORN_AT").toLongLong();
    const auto keys = std::make_shared<MemoryKeyProvider>();
    keys->key = QByteArray::fromHex(qEnvironmentVariable("TASKLORA_TEST_TORN_KEY").toLatin1());
    const auto disk = std::make_shared<SecureStorage>(keys, path);
    ScriptedBackend backend;
    Session session(disk);
    session.setBackend(&backend);
    awaitTask(session.start());
    if (!session.token())
        return 3;
    WholeFileWriter::setSinkFactory([endsAt](const QString &file, WholeFileWriter::Mode mode) {
        std::unique_ptr<WholeFileWriter::Sink> sink;
        if (mode == WholeFileWriter::Mode::inPlace)
            sink = std::make_unique<EndingSink>(file, endsAt);
        else
            sink = std::make_unique<FailingFileSink>(file, mode, FileFault{FileFault::open});
        return sink;
    });
    try {
        awaitTask(session.close());
    } catch (...) {
        return 4;
    }
    return 5; // the rewrite ended without its process
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("TASKLORA_TEST_TORN_STORE"))
        return runTornChild();
    SessionStoreTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "session_store_test.moc"
