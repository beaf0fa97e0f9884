// SPDX-License-Identifier: MIT
// Sign-in, refresh, reload and sign-out over loopback against the seeded test back end, through
// the identity service (no refresh hook) and the service facade (token interceptor, refresh hook).
#include "../facade_support/client_services.h"
#include "app/scope_root.h"
#include "await_task.h"
#include "memory_storage.h"

#include "api_routes.h"
#include "app/register_dependencies.h"
#include "apps/client/authentication/application/login_notifier.h"
#include "apps/client/authentication/presentation/sign_in_model.h"
#include "apps/client/request/application/request_provider.h"
#include "auth/oauth_interceptor.h"
#include "core/config/client_app_config.h"
#include "core/helpers/server_recovery.h"
#include "core/scope/user_scope.h"
#include "core/services/auth/auth_service.h"
#include "core/services/auth/identity_client_service.h"
#include "core/services/facade/vx_service_client_service.h"
#include "model/push.h"
#include "services/config/environment.h"
#include "services/failures/failure.h"
#include "services/failures/failure_text.h"
#include "services/http/http_client_with_interceptor.h"
#include "services/localization/localization_service.h"
#include "services/locator/locator.h"
#include "services/locator/message_host_key.h"
#include "services/session/stored_session.h"
#include "test_backend.h"

#include <QUrlQuery>
#include <QtTest>

using testbackend::Json;
using testbackend::Request;
using testbackend::Response;
using testbackend::TestBackend;

// Runs the session code against a newly seeded back end for every test and compares three views of
// the result: the live session in auth, the "UserToken" entry in store, and the requests the back
// end recorded. init() starts the back end before the services, because its address goes into the
// settings they are built from. A test then bends the server's answers (failNext, failAlways,
// holdNext, delay, revoked tokens) and awaits the client's tasks. cleanup() drops the services
// before the back end. Only hostKey and root are shared between tests.
class AuthSessionTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestBackend> backend;
    // Held by the test and not only by the services, so that useBackendAt() can build new services
    // over the same stored token. That is how a restart of the client is played here.
    std::shared_ptr<MemoryStorage> store;
    std::shared_ptr<AuthService> auth;
    std::shared_ptr<MessageHostKey> hostKey;
    QObject root;

    // A complete token body under any status, so that a test can show the status alone deciding
    // whether the token is taken.
    static Response tokenAnswer(int status)
    {
        return Response::json(Json{{"access_token", "a"}, {"refresh_token", "r"}, {"token_type", "bearer"}}, status);
    }

    bool hasStoredToken() const { return store->values.contains(QStringLiteral("UserToken")); }
    // Reads only the token part of the entry. The same entry also holds the user's id, which tests
    // read through StoredSession instead.
    AuthenticationToken storedToken() const
    {
        return AuthenticationToken::fromJson(store->values.value(QStringLiteral("UserToken")).toUtf8());
    }

    // The captcha value travels in the X-Turnstile-Token header and not in the form body, as
    // signInLoadsTheUser() checks.
    AuthModel model(const QString &user, const QString &password, const QString &captcha = QStringLiteral("passed"))
    {
        return AuthModel{user, password, captcha};
    }

    // The settings must be loaded before the services are registered. store and hostKey are passed
    // on unchanged, so a token stored earlier is still there for the new auth. moreSettings starts
    // on a line of its own, for example "httpTimeoutSeconds=1". References taken from the old auth
    // must not be used after this call.
    void useBackendAt(const QString &base, const QString &moreSettings = {})
    {
        Environment::loadFromText(QStringLiteral("backendWeb=") + base + QLatin1Char('\n') + moreSettings);
        auth = facadetest::registerClientServices(
            {.store = store, .hostKey = hostKey, .pushToken = QStringLiteral("device")});
    }

private slots:
    // Qt Test calls this once before all tests, unlike init(), which runs before every test
    // function and every data row.
    void initTestCase()
    {
        hostKey = std::make_shared<MessageHostKey>();
        hostKey->setCurrentContext(&root);
    }

    void init()
    {
        backend = testbackend::startSeededBackend();
        QVERIFY(backend);
        store = std::make_shared<MemoryStorage>();
        useBackendAt(backend->baseUrl());
    }

    // Runs after each test, failed ones included, so a broken test leaves no registered service
    // behind for the next. The locator and auth let go of the client objects while the server they
    // talk to still exists.
    void cleanup()
    {
        Locator::instance().reset();
        auth.reset();
        backend.reset();
    }

    void signInLoadsTheUser()
    {
        // The spy is connected before the sign-in, since signals sent earlier than its creation
        // are not recorded.
        QSignalSpy changed(auth.get(), &AuthStateSource::authStateChanged);
        QCOMPARE(awaitTask(auth->login(model(QStringLiteral("amina"), QStringLiteral("Amina2024pass")))),
                 AppView::client);
        QVERIFY(auth->isConnected());
        QVERIFY(auth->currentUser());
        QCOMPARE(auth->currentUser()->login(), QStringLiteral("amina"));
        QCOMPARE(auth->coins(), auth->currentUser()->freeCoins() + auth->currentUser()->paidCoins());
        QVERIFY(!changed.isEmpty());
        const AuthenticationToken stored
            = AuthenticationToken::fromJson(store->values.value(QStringLiteral("UserToken")).toUtf8());
        // The stored copy and the live token must be equal as a whole; a difference would show
        // only at the next start, when the stored one is read.
        QCOMPARE(stored, *auth->session().token());
        QCOMPARE(auth->accessToken(), stored.accessToken);

        // The password grant, form-encoded, with empty client fields and the captcha header.
        const auto sent = backend->requestsTo(QStringLiteral("/token/login_member"));
        QCOMPARE(sent.size(), 1);
        const Request &r = sent.first().request;
        QVERIFY(r.header("Content-Type").startsWith("application/x-www-form-urlencoded"));
        // Compared byte for byte, so a changed field order or a dropped empty client field fails
        // as well.
        QCOMPARE(r.body,
                 QByteArray("grant_type=password&username=amina&password=Amina2024pass&client_id=&client_secret="));
        QCOMPARE(r.header("X-Turnstile-Token"), QByteArray("passed"));
        QCOMPARE(sent.first().status, 200);
        QVERIFY(!r.hasHeader("Authorization"));
        // The current user was asked with the new bearer token.
        const auto me = backend->requestsTo(QStringLiteral("/token/current_user"));
        QCOMPARE(me.size(), 1);
        QCOMPARE(me.first().request.header("Authorization"), ("Bearer " + stored.accessToken).toUtf8());
        // The device was registered with the push service's token.
        QTRY_COMPARE(backend->requestsTo(QStringLiteral("/notifications/register")).size(), 1);
        // The wait above is needed because the registration may still be under way when login()
        // has returned; first() on an empty list would be invalid.
        QVERIFY(
            backend->requestsTo(QStringLiteral("/notifications/register")).first().request.body.contains("\"device\""));
    }

    // Each row names the error text the form should hold: the status as text, or an empty string
    // where there is no failure status to show. The first row needs no override because the seeded
    // back end itself refuses the password.
    void signInFailures_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("captcha");
        QTest::addColumn<int>("answer"); // 0: the back end's own
        QTest::addColumn<QString>("loginError");
        // clang-format off
        QTest::newRow("wrong password") << "amina" << "nope" << "passed" << 0 << "401";
        QTest::newRow("captcha refused") << "amina" << "Amina2024pass" << "stale" << 403 << "403";
        // A success status other than 200 gives no token.
        QTest::newRow("201 with a token") << "amina" << "Amina2024pass" << "passed" << 201 << "";
        // clang-format on
    }

    // Goes through the form's notifier rather than auth->login(), because the checks concern the
    // state the form is left in. A refused sign-in must not throw out of notifier.login(): it
    // yields AppView::invalid and describes the failure in its state.
    void signInFailures()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, captcha);
        QFETCH(int, answer);
        QFETCH(QString, loginError);
        if (answer == 403)
            backend->failNext("POST", QStringLiteral("^/token/login_member$"),
                              Response::error(403, QStringLiteral("CAPTCHA"), QStringLiteral("captcha refused")));
        if (answer == 201)
            backend->failNext("POST", QStringLiteral("^/token/login_member$"), tokenAnswer(201));
        SignInModel form;
        LoginNotifier &notifier = *form.store();
        notifier.usernameTyped(user);
        notifier.passwordTyped(password);
        notifier.humanCheckPassed(captcha);
        QCOMPARE(awaitTask(notifier.login()), AppView::invalid);
        const LoginState &s = notifier.state();
        QVERIFY(!s.isLoading);
        QCOMPARE(s.loginSuccess, std::optional<bool>(false));
        QCOMPARE(s.loginError, std::optional<QString>(loginError));
        // The text "401" expects status 401, while the empty text of the 201 row expects no status
        // at all.
        QCOMPARE(s.loginErrorStatus, loginError.isEmpty() ? std::nullopt : std::optional<int>(loginError.toInt()));
        // A failed sign-in clears the captcha result, so another try needs a new human check, but
        // the typed user name stays.
        QVERIFY(s.validationToken.isEmpty());
        QCOMPARE(s.username, user);
        QVERIFY(!auth->isConnected());
        QVERIFY(!hasStoredToken());
        // Only a 401 combined with the argument true gives "username_taken". The 403 and 201 rows
        // give "authentication_error" for both arguments.
        QCOMPARE(form.loginFailureTitle(true),
                 loginError == QStringLiteral("401") ? QStringLiteral("username_taken")
                                                     : QStringLiteral("authentication_error"));
        QCOMPARE(form.loginFailureTitle(false), QStringLiteral("authentication_error"));
    }

    void signInWithoutNetwork()
    {
        // The address has to be copied before the reset, as it can no longer be asked for
        // afterwards. The client is then built for a port where connections fail.
        const QString base = backend->baseUrl();
        backend.reset(); // nothing listens there any more
        useBackendAt(base);
        LoginNotifier notifier(SignInModel::storeDependencies());
        notifier.usernameTyped(QStringLiteral("amina"));
        notifier.passwordTyped(QStringLiteral("Amina2024pass"));
        notifier.humanCheckPassed(QStringLiteral("passed"));
        QCOMPARE(awaitTask(notifier.login()), AppView::invalid);
        // The optional is set but its text is empty: the attempt failed without any status. An
        // unset optional would mean that there was no error, as after a successful sign-in.
        QCOMPARE(notifier.state().loginError, std::optional<QString>(QString()));
        QVERIFY(!auth->isConnected());
    }

    // The token came, but the user could not be loaded: no sign-in, and nothing left behind.
    void signInWithFailingUserReload()
    {
        // failAlways rather than failNext, so that a repeated request for the user cannot succeed
        // and hide the case. The login request itself is still answered normally, so a token
        // really is handed out first.
        backend->failAlways("GET", QStringLiteral("^/token/current_user$"),
                            Response::error(503, QStringLiteral("SERVER"), QStringLiteral("down")));
        LoginNotifier notifier(SignInModel::storeDependencies());
        notifier.usernameTyped(QStringLiteral("amina"));
        notifier.passwordTyped(QStringLiteral("Amina2024pass"));
        notifier.humanCheckPassed(QStringLiteral("passed"));
        QCOMPARE(awaitTask(notifier.login()), AppView::invalid);
        QCOMPARE(notifier.state().loginSuccess, std::optional<bool>(false));
        QVERIFY(!auth->isConnected());
        QVERIFY(!auth->currentUser());
        QVERIFY(!hasStoredToken());
    }

    // Uses the model's own methods, as a view would, instead of awaiting the notifier. The result
    // therefore arrives only as the loginFinished signal.
    void successfulSignInThroughTheStateHolder()
    {
        SignInModel form;
        const LoginNotifier &notifier = *form.store();
        QSignalSpy finished(&form, &SignInModel::loginFinished);
        form.usernameTyped(QStringLiteral("amina"));
        form.passwordTyped(QStringLiteral("Amina2024pass"));
        form.humanCheckPassed(QStringLiteral("passed"));
        form.startLogin();
        // Checked before the event loop runs again, so this sees the state that startLogin() sets
        // at once, ahead of any answer.
        QVERIFY(form.isLoading());
        // wait() counts only signals that arrive while it runs, so loginFinished must not be
        // emitted from within startLogin() itself.
        QVERIFY(finished.wait());
        QCOMPARE(finished.first().first().toBool(), true);
        const LoginState &s = notifier.state();
        QVERIFY(!s.isLoading);
        // Success leaves loginSuccess unset rather than true; only the failure path stores a value
        // there. Code that looks for true in this field would miss a successful sign-in.
        QVERIFY(!s.loginSuccess);
        QVERIFY(!s.loginError);
        QCOMPARE(s.validationToken, QStringLiteral("passed"));
        QVERIFY(auth->isConnected());
    }

    // An expired access token: the reload's 401 goes through one refresh and one retry.
    void expiredAccessTokenIsRefreshed()
    {
        awaitTask(auth->login(model(QStringLiteral("amina"), QStringLiteral("Amina2024pass"))));
        // Taken as a copy, because the refresh replaces the session's token and a reference would
        // then show the new one.
        const AuthenticationToken before = *auth->session().token();
        backend->revokeToken(before.accessToken);
        const std::optional<CurrentUser> user = awaitTask(auth->reloadCurrentUser());
        QVERIFY(user);
        const AuthenticationToken after = *auth->session().token();
        QVERIFY(after.accessToken != before.accessToken);
        // The refresh token is replaced too, so the whole new pair has to be stored. Keeping the
        // old refresh token in the store would leave the next start with an outdated one.
        QVERIFY(after.refreshToken != before.refreshToken);
        QCOMPARE(storedToken(), after);
        // More than one request here would mean that a single 401 set off repeated refreshes.
        QCOMPARE(backend->requestsTo(QStringLiteral("/token/refresh")).size(), 1);
    }

    void refusedRefreshThen401DeletesTheToken()
    {
        awaitTask(auth->login(model(QStringLiteral("amina"), QStringLiteral("Amina2024pass"))));
        backend->revokeAllTokens();
        // With no refresh token left on the server, the 401 of the reload cannot be mended, and
        // the refresh is answered with a refusal rather than an outage.
        backend->data()["refresh_tokens"] = Json::object();
        // Connected only after the sign-in, so the signals counted below belong to the end of the
        // session.
        QSignalSpy changed(auth.get(), &AuthStateSource::authStateChanged);
        QVERIFY(!awaitTask(auth->reloadCurrentUser()));
        QVERIFY(!hasStoredToken());
        QVERIFY(!auth->isConnected());
        QVERIFY(!auth->currentUser());
        QVERIFY(!changed.isEmpty());
        QCOMPARE(auth->accessToken(), QString());
    }

    void offlineStartKeepsTheStoredToken()
    {
        // The token is made up, which does no harm because no server ever sees it; only its
        // presence in the store matters here.
        const AuthenticationToken token{QStringLiteral("a1"), QStringLiteral("r1"), QStringLiteral("bearer")};
        store->values.insert(QStringLiteral("UserToken"), QString::fromUtf8(token.toJson()));
        const QString base = backend->baseUrl();
        backend.reset();
        useBackendAt(base);
        awaitTask(auth->initializeUser());
        QVERIFY(hasStoredToken());
        // Connected and user known are separate states. A stored token is enough for the first, so
        // code that reads currentUser() must allow for an empty value even when isConnected() is
        // true.
        QVERIFY(auth->isConnected());
        QVERIFY(!auth->currentUser());
    }

    // An expired access token whose refresh the back end cannot answer (5xx, time-out) keeps
    // "UserToken"; the user is loaded as soon as the back end answers again, without a restart.
    void startWithUnreachableRefreshKeepsTheSession_data()
    {
        QTest::addColumn<bool>("timesOut");
        // clang-format off
        QTest::newRow("refresh answers 503") << false;
        QTest::newRow("refresh times out") << true;
        // clang-format on
    }

    void startWithUnreachableRefreshKeepsTheSession()
    {
        QFETCH(bool, timesOut);
        // The shorter time-out has to be in the settings before the services are built, hence the
        // second registration. It comes before the locator is asked for the identity service,
        // which would otherwise be the old one.
        if (timesOut)
            useBackendAt(backend->baseUrl(), QStringLiteral("httpTimeoutSeconds=1"));
        const auto identity = Locator::instance().get<IdentityClientService>();
        // The pair is fetched through the identity service and put into the store by hand, so that
        // auth gets its session from initializeUser(), as at a real start.
        const std::optional<AuthenticationToken> pair
            = awaitTask(identity->login(model(QStringLiteral("yacine"), QStringLiteral("Yacine2024pass"))));
        QVERIFY(pair);
        backend->revokeToken(pair->accessToken);
        store->values.insert(QStringLiteral("UserToken"), QString::fromUtf8(pair->toJson()));
        const QString refresh = QStringLiteral("^/token/refresh$");
        backend->failNext("POST", refresh, Response::error(503, QStringLiteral("SERVER"), QStringLiteral("down")));
        // The answer is held back for 3000 ms while the client gives up after 1 s, so this row
        // ends in a time-out before the 503 can arrive.
        if (timesOut)
            backend->delay("POST", refresh, 3000);
        // The back-off is cut to fractions of a second so that the automatic retry fits well
        // inside the 10 s allowed below.
        auth->session().setReloadBackoff(std::chrono::milliseconds(50), std::chrono::milliseconds(200));

        awaitTask(auth->initializeUser());
        QVERIFY(hasStoredToken());
        QVERIFY(auth->isConnected());
        QVERIFY(!auth->currentUser());
        QVERIFY(auth->session().reloadRetryPending());

        // Removes the failure and the delay alike. Nothing else is triggered by the test, so the
        // user can only appear through the pending retry.
        backend->clearOverrides();
        QTRY_VERIFY_WITH_TIMEOUT(auth->currentUser().has_value(), 10000);
        QCOMPARE(auth->currentUser()->login(), QStringLiteral("yacine"));
        // The old access token was revoked, so the user could be loaded only with a refreshed one;
        // a differing token confirms that the refresh went through.
        QVERIFY(auth->session().token()->accessToken != pair->accessToken);
    }

    // A start whose user could not be loaded waits for its reload on the pages' recovery clock,
    // and a load that reaches the server ends the wait at once: the user comes back with the
    // pages, not after the session's own, far longer back-off.
    void theUserComesBackWithTheFirstAnsweredLoad()
    {
        const auto identity = Locator::instance().get<IdentityClientService>();
        const std::optional<AuthenticationToken> pair
            = awaitTask(identity->login(model(QStringLiteral("yacine"), QStringLiteral("Yacine2024pass"))));
        QVERIFY(pair);
        store->values.insert(QStringLiteral("UserToken"), QString::fromUtf8(pair->toJson()));
        backend->failNext("GET", QStringLiteral("^/token/current_user$"),
                          Response::error(503, QStringLiteral("SERVER"), QStringLiteral("down")));
        // Ten minutes is far beyond the 5 s wait below, so a user who appears in time cannot have
        // been loaded by the session's own timer.
        auth->session().setReloadBackoff(std::chrono::minutes(10), std::chrono::minutes(10));
        // ServerRecovery is one shared instance, so its count may not start at 0. The checks
        // compare with this value: one more while the reload waits, and the same again once it is
        // done.
        const int waitingBefore = ServerRecovery::instance().waiting();

        awaitTask(auth->initializeUser());
        QVERIFY(auth->isConnected());
        QVERIFY(!auth->currentUser());
        QVERIFY(auth->session().reloadRetryPending());
        QCOMPARE(ServerRecovery::instance().waiting(), waitingBefore + 1);

        backend->clearOverrides();
        // Stands in for a page whose load reached the server. The overrides are cleared first, or
        // the reload this sets off could meet the failing answer again.
        ServerRecovery::instance().answered();
        QTRY_VERIFY_WITH_TIMEOUT(auth->currentUser().has_value(), 5000);
        QCOMPARE(auth->currentUser()->login(), QStringLiteral("yacine"));
        QVERIFY(!auth->session().reloadRetryPending());
        QCOMPARE(ServerRecovery::instance().waiting(), waitingBefore);
        auth->session().setReloadBackoff(std::chrono::seconds(5), std::chrono::minutes(5));
    }

    // The sign-in state decides on the status, which the one failure mapping hands over.
    void signInFailureIsAFailureWithItsStatus()
    {
        // The exception is kept and examined after the catch, so that a sign-in which throws
        // nothing fails at the check below, separately from one which throws the wrong type.
        std::exception_ptr error;
        try {
            awaitTask(auth->login(model(QStringLiteral("amina"), QStringLiteral("nope"))));
        } catch (...) {
            error = std::current_exception();
        }
        QVERIFY(error);
        try {
            std::rethrow_exception(error);
        } catch (const AuthFailure &failure) {
            QCOMPARE(failure.code(), std::optional<int>(401));
        } catch (...) {
            QFAIL("a refused sign-in is not an AuthFailure");
        }
    }

    void startWithAValidStoredToken()
    {
        const auto identity = Locator::instance().get<IdentityClientService>();
        const std::optional<AuthenticationToken> pair
            = awaitTask(identity->login(model(QStringLiteral("yacine"), QStringLiteral("Yacine2024pass"))));
        QVERIFY(pair);
        store->values.insert(QStringLiteral("UserToken"), QString::fromUtf8(pair->toJson()));
        QSignalSpy changed(auth.get(), &AuthStateSource::authStateChanged);
        awaitTask(auth->initializeUser());
        QVERIFY(auth->isConnected());
        QCOMPARE(auth->currentUser()->login(), QStringLiteral("yacine"));
        // One start with a good token reports exactly two changes. An extra signal fails this as
        // surely as a missing one, because every listener would do its work again.
        QCOMPARE(changed.size(), 2);
    }

    // A sign-in keeps its user's id with the stored session. The next start opens that user's
    // scope at once, whose lists load while the user is still being asked for; when the back end
    // names another user, the scope follows the real one.
    void aStoredUserIdOpensTheScopeAtOnce_data()
    {
        QTest::addColumn<QString>("storedId"); // empty: the one the sign-in stored
        QTest::newRow("the signed-in user") << QString();
        // This row relies on the seeded user having an id other than 1; otherwise the scope would
        // rightly stay the same and the comparison at the end would fail.
        QTest::newRow("another user's id") << QStringLiteral("1");
    }

    void aStoredUserIdOpensTheScopeAtOnce()
    {
        QFETCH(QString, storedId);
        QCOMPARE(awaitTask(auth->login(model(QStringLiteral("yacine"), QStringLiteral("Yacine2024pass")))),
                 AppView::client);
        const QString yacine = auth->currentUser()->id();
        StoredSession stored = StoredSession::fromJson(store->values.value(QStringLiteral("UserToken")).toUtf8());
        QCOMPARE(stored.userId, yacine);

        // The next start, over the same store.
        Locator::instance().reset();
        auth.reset();
        if (!storedId.isEmpty())
            stored.userId = storedId;
        // Written only after the old services are gone, so that they cannot overwrite the changed
        // id.
        store->values.insert(QStringLiteral("UserToken"), QString::fromUtf8(stored.toJson()));
        useBackendAt(backend->baseUrl());
        // The request for the user is held on the server, which keeps the client in the state
        // between opening the scope and learning who the user is. initializeUser() has to return
        // all the same; if it waited for the user, the next line would hang.
        backend->holdNext("GET", QStringLiteral("^/token/current_user$"));
        awaitTask(auth->initializeUser());
        QVERIFY(auth->isConnected());
        QVERIFY(!auth->currentUser());
        // A QPointer, because the scope may be deleted further down: it turns null then, where a
        // plain pointer would dangle.
        QPointer<UserScope> first = ScopeRoot::scope();
        QVERIFY(first);
        QCOMPARE(first->userId(), stored.userId);
        auto *requests = ScopeRoot::current<RequestProvider>();
        QVERIFY(requests);
        awaitTask(requests->getMyRequests(0, 10));
        QCOMPARE(backend->requestsTo(QStringLiteral("/mission/requests/by-user")).size(), 1);
        // The sign-in at the top already asked for the user once, so the last entry is the one
        // being held. Still unanswered, it shows that the list was loaded without waiting for it.
        QVERIFY(!backend->requestsTo(QStringLiteral("/token/current_user")).constLast().answered);

        QCOMPARE(backend->releaseHeld(), 1);
        QTRY_VERIFY(auth->currentUser());
        QCOMPARE(auth->currentUser()->id(), yacine);
        QCOMPARE(ScopeRoot::scope()->userId(), yacine);
        // With the stored id kept, both sides are true: the same scope object lives on and its
        // loaded lists with it. With id 1, both are false: a new scope has taken its place.
        QCOMPARE(ScopeRoot::scope() == first.data(), storedId.isEmpty());
        // The replaced scope may be deleted a little later than the switch, so its end is waited
        // for and not checked at once.
        QTRY_VERIFY(storedId.isEmpty() || !first);
        // The wrong id must also be corrected in the store, or the next start would open the other
        // user's scope again.
        QTRY_COMPARE(StoredSession::fromJson(store->values.value(QStringLiteral("UserToken")).toUtf8()).userId, yacine);
    }

    // The unregistration is refused by the back end, yet the user ends signed out.
    void signOutWithFailingUnregistration()
    {
        awaitTask(auth->login(model(QStringLiteral("amina"), QStringLiteral("Amina2024pass"))));
        backend->failNext("POST", QStringLiteral("^/notifications/unregister$"),
                          Response::error(500, QStringLiteral("SERVER"), QStringLiteral("down")));
        awaitTask(auth->closeSession());
        QTRY_COMPARE(backend->requestsTo(QStringLiteral("/notifications/unregister")).size(), 1);
        // Sent with the bearer token still on it (a 500, not a 401), though nobody waits for it.
        QCOMPARE(backend->requestsTo(QStringLiteral("/notifications/unregister")).first().status, 500);
        QVERIFY(!auth->isConnected());
        QVERIFY(!auth->currentUser());
        QVERIFY(!hasStoredToken());
        QCOMPARE(auth->accessToken(), QString());
    }

    void signInSwitchesToThePreferredLanguage()
    {
        LocalizationService *l10n = LocalizationService::instance();
        // The localization service is a shared instance, so the language is set first to one that
        // neither user prefers. Otherwise a language left by an earlier test could make the first
        // check pass without any switch.
        awaitTask(l10n->changeLanguage(QStringLiteral("en_US")));
        awaitTask(auth->login(model(QStringLiteral("amina"), QStringLiteral("Amina2024pass"))));
        QCOMPARE(l10n->currentLocale(), QStringLiteral("fr_FR"));
        // Read after the first switch, so that only a rebuild caused by the second sign-in of the
        // same user could change it.
        const int restarts = l10n->restartKey();
        awaitTask(auth->closeSession());
        awaitTask(auth->login(model(QStringLiteral("amina"), QStringLiteral("Amina2024pass"))));
        QCOMPARE(l10n->restartKey(), restarts); // same language: nothing rebuilt
        awaitTask(auth->closeSession());
        awaitTask(auth->login(model(QStringLiteral("yacine"), QStringLiteral("Yacine2024pass"))));
        QCOMPARE(l10n->currentLocale(), QStringLiteral("ar_SA"));
    }

    void localeOfPreferredLanguage()
    {
        QCOMPARE(AuthService::localeForPreferredLanguage(PreferedLanguageItem::en), std::optional<QString>("en_US"));
        QCOMPARE(AuthService::localeForPreferredLanguage(PreferedLanguageItem::fr), std::optional<QString>("fr_FR"));
        QCOMPARE(AuthService::localeForPreferredLanguage(PreferedLanguageItem::ar), std::optional<QString>("ar_SA"));
        // These two values map to no locale at all, so a caller has to handle an empty result and
        // must not read the value unchecked.
        QVERIFY(!AuthService::localeForPreferredLanguage(PreferedLanguageItem::dz));
        QVERIFY(!AuthService::localeForPreferredLanguage(PreferedLanguageItem::none));
    }

    // The notifier's password calls report through their result: an empty optional means success,
    // and a text is the failure to show. Neither call throws for a refused request.
    void passwordRequests()
    {
        LoginNotifier notifier(SignInModel::storeDependencies());
        notifier.humanCheckPassed(QStringLiteral("passed"));
        QCOMPARE(awaitTask(notifier.sendResetEmail(QStringLiteral("amina@example.com"))), std::nullopt);
        const auto sent = backend->requestsTo(QStringLiteral("/password/forgot_password"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().request.header("X-Turnstile-Token"), QByteArray("passed"));

        backend->failNext("PUT", QStringLiteral("^/password/confirm_reset_password$"),
                          Response::error(409, QStringLiteral("INVALID"), QStringLiteral("Reset_token_invalid")));
        // The server's own detail text is handed through unchanged when there is one, even for a
        // status such as 409.
        QCOMPARE(awaitTask(notifier.resetPasswordWithToken(QStringLiteral("amina"), QStringLiteral("NewPass2024"),
                                                           QStringLiteral("bad"))),
                 std::optional<QString>(QStringLiteral("Reset_token_invalid")));
        QVERIFY(!notifier.isLoading());
        // Unlike a failed sign-in, a failed password request keeps the captcha result, so it can
        // be sent again without a new human check.
        QCOMPARE(notifier.state().validationToken, QStringLiteral("passed"));
    }

    // A failure without a text of its own is never reported as success.
    void passwordRequestWithoutNetwork()
    {
        const QString base = backend->baseUrl();
        backend.reset();
        useBackendAt(base);
        LoginNotifier notifier(SignInModel::storeDependencies());
        // A lost connection brings no detail text. An empty optional here would read as success,
        // so the general text takes its place.
        QCOMPARE(awaitTask(notifier.sendResetEmail(QStringLiteral("amina@example.com"))),
                 std::optional<QString>(somethingWentWrongText()));
    }

    // A refresh or a user reload of user A answers after A signed out (and maybe B signed in):
    // the answer is dropped, and the store, the bearer and the user are the latest session's.
    void lateAnswersOfAnEndedSessionAreDropped_data()
    {
        QTest::addColumn<QString>("inFlight"); // "refresh", "reload", "reload refused"
        QTest::addColumn<bool>("signInAgain");
        // Three kinds of late answer, each with and without a second sign-in, give six rows.
        for (const char *inFlight : {"refresh", "reload", "reload refused"}) {
            QTest::addRow("%s, sign-out", inFlight) << QString::fromLatin1(inFlight) << false;
            QTest::addRow("%s, sign-out then another sign-in", inFlight) << QString::fromLatin1(inFlight) << true;
        }
    }

    void lateAnswersOfAnEndedSessionAreDropped()
    {
        QFETCH(QString, inFlight);
        QFETCH(bool, signInAgain);
        awaitTask(auth->login(model(QStringLiteral("amina"), QStringLiteral("Amina2024pass"))));
        QVERIFY(auth->isConnected());
        const bool refresh = inFlight == QLatin1String("refresh");
        const QString path = refresh ? QStringLiteral("/token/refresh") : QStringLiteral("/token/current_user");
        // Revoking the token gives the reload a refusal instead of a user, so a late 401 is
        // covered as well as a late success.
        if (inFlight == QLatin1String("reload refused"))
            backend->revokeToken(auth->accessToken());
        // The sign-in has already asked for the user once, so this is 1 for the reload rows and 0
        // for the refresh row. The wait below then looks for 2 or 1.
        const qsizetype before = backend->requestsTo(path).size();
        backend->holdNext(refresh ? "POST" : "GET", QLatin1Char('^') + path + QLatin1Char('$'));

        // A QCoro task starts running when it is created, so filling one of these sends its
        // request right away. The optionals keep the task alive until its result is awaited at the
        // end.
        std::optional<QCoro::Task<BSAuthService::RefreshResult>> renewing;
        std::optional<QCoro::Task<std::optional<CurrentUser>>> reloading;
        if (refresh)
            renewing.emplace(auth->renewSession());
        else
            reloading.emplace(auth->reloadCurrentUser());
        // The request must have reached the server before the session is closed; otherwise the
        // sign-out could come first and nothing would be in flight.
        QTRY_COMPARE(backend->requestsTo(path).size(), before + 1);

        awaitTask(auth->closeSession());
        if (signInAgain)
            QCOMPARE(awaitTask(auth->login(model(QStringLiteral("yacine"), QStringLiteral("Yacine2024pass")))),
                     AppView::client);
        // The state that has to survive the late answer: empty after a plain sign-out, the second
        // user's token after another sign-in. It is compared again after the release and after one
        // more request.
        const std::optional<AuthenticationToken> latest = auth->session().token();
        QCOMPARE(latest.has_value(), signInAgain);

        QCOMPARE(backend->releaseHeld(), 1);
        // A dropped refresh has a result of its own, distinct from refused and unavailable, so its
        // caller does not treat the new session as ended. A dropped reload just returns no user.
        if (renewing)
            QCOMPARE(awaitTask(std::move(*renewing)), BSAuthService::RefreshResult::superseded);
        else
            QVERIFY(!awaitTask(std::move(*reloading)));

        QCOMPARE(auth->session().token(), latest);
        if (signInAgain) {
            QCOMPARE(storedToken(), *latest);
            QVERIFY(auth->currentUser());
            QCOMPARE(auth->currentUser()->login(), QStringLiteral("yacine"));
        } else {
            QVERIFY(!hasStoredToken());
            QVERIFY(!auth->currentUser());
        }
        // The bearer of the next secured call is the latest session's.
        const qsizetype asked = backend->requestsTo(QStringLiteral("/token/current_user")).size();
        // Signed out, this call is refused and throws. Only the header it sends matters, so the
        // failure is ignored.
        try {
            awaitTask(Locator::instance().get<VxServiceClientService>()->currentUser());
        } catch (const std::exception &) {
        }
        const auto me = backend->requestsTo(QStringLiteral("/token/current_user"));
        QCOMPARE(me.size(), asked + 1);
        // (the server trims the trailing blank of "Bearer " alone)
        QCOMPARE(me.last().request.header("Authorization").trimmed(),
                 (QByteArray("Bearer ") + (latest ? latest->accessToken.toUtf8() : QByteArray())).trimmed());
        QCOMPARE(auth->session().token(), latest);
    }

    // A request of amina is refused after she signed out and yacine signed in (its first try,
    // or its retry after a refresh): the refusal belongs to amina's ended session, and yacine
    // stays signed in with his token stored.
    void aLateRefusalOfThePreviousUserLeavesTheNextSignedIn_data()
    {
        QTest::addColumn<bool>("lateRetry");
        QTest::newRow("first try answered late") << false;
        QTest::newRow("retry answered late") << true;
    }

    // The held answer is released only after the second user has signed in, so the refusal arrives
    // while a different token is current. Code that reacted to any 401 by ending the current
    // session would sign out the wrong user.
    void aLateRefusalOfThePreviousUserLeavesTheNextSignedIn()
    {
        QFETCH(bool, lateRetry);
        awaitTask(auth->login(model(QStringLiteral("amina"), QStringLiteral("Amina2024pass"))));
        const QString pin = QStringLiteral("/pin/p-late");
        const QString path = QLatin1Char('^') + pin + QLatin1Char('$');
        // Two refusals are prepared, one for the first try and one for the retry. The row without
        // a retry uses only the first.
        backend->failNext("GET", path, Response::error(401, QStringLiteral("UNAUTHORIZED"), QStringLiteral("expired")),
                          2);
        backend->holdNext("GET", path);
        QCoro::Task<Pin> asking
            = Locator::instance().get<VxServiceClientService>()->getPinById(QStringLiteral("p-late"));
        QTRY_COMPARE(backend->requestsTo(pin).size(), 1);
        if (lateRetry) {
            // A hold covers a single request, so the next one is set before the first is released.
            // Set afterwards, the retry might slip through and be answered too early.
            backend->holdNext("GET", path);
            QCOMPARE(backend->releaseHeld(), 1);
            QTRY_COMPARE(backend->requestsTo(pin).size(), 2);
            // The first refusal was answered while its session was still open, so it led to one
            // refresh and one retry; the retry is what is now being held.
            QCOMPARE(backend->requestsTo(QStringLiteral("/token/refresh")).size(), 1);
        }

        awaitTask(auth->closeSession());
        QCOMPARE(awaitTask(auth->login(model(QStringLiteral("yacine"), QStringLiteral("Yacine2024pass")))),
                 AppView::client);
        const AuthenticationToken yacines = *auth->session().token();
        QCOMPARE(backend->releaseHeld(), 1);
        bool failed = false;
        try {
            awaitTask(std::move(asking));
        } catch (const std::exception &) {
            failed = true;
        }
        // The old request has to fail for its caller. Succeeding would mean that it was repeated
        // on behalf of the second user.
        QVERIFY(failed);

        QVERIFY(auth->isConnected());
        QCOMPARE(*auth->session().token(), yacines);
        QCOMPARE(auth->currentUser()->login(), QStringLiteral("yacine"));
        QCOMPARE(storedToken(), yacines);
        // Amina's request was tried at most once more, and never under yacine's token.
        const auto tries = backend->requestsTo(pin);
        // The count stays at 1 when the first try is refused late, because its session has ended
        // and no retry follows. It is 2 only where the retry had already been sent.
        QCOMPARE(tries.size(), lateRetry ? 2 : 1);
        for (const auto &t : tries)
            QVERIFY(!t.request.header("Authorization").contains(yacines.accessToken.toUtf8()));
    }

    // Only 400, 401 and 403 refuse the refresh token; any other answer keeps the session as an
    // outage does, through the session and the refresh hook alike.
    void onlyARefusalEndsTheSession_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("refusal");
        // clang-format off
        QTest::newRow("400") << 400 << true;
        QTest::newRow("401") << 401 << true;
        QTest::newRow("403") << 403 << true;
        QTest::newRow("408") << 408 << false;
        QTest::newRow("429") << 429 << false;
        QTest::newRow("502") << 502 << false;
        QTest::newRow("empty 200") << 200 << false;
        QTest::newRow("empty 204") << 204 << false;
        // clang-format on
    }

    // Sends the same answer through two layers: first to the identity service alone, then through
    // the session, which has to turn it into a result and keep or delete the stored token.
    void onlyARefusalEndsTheSession()
    {
        QFETCH(int, status);
        QFETCH(bool, refusal);
        awaitTask(auth->login(model(QStringLiteral("amina"), QStringLiteral("Amina2024pass"))));
        const AuthenticationToken before = *auth->session().token();
        // Statuses below 300 get an empty body: a 200 without a token pair is no success, yet it
        // is no refusal of the token either, so it counts as unavailable.
        const Response answer = status < 300 ? Response::raw({}, "application/json", status)
                                             : Response::error(status, QStringLiteral("X"), QStringLiteral("x"));
        backend->failNext("POST", QStringLiteral("^/token/refresh$"), answer);
        const auto identity = Locator::instance().get<IdentityClientService>();
        // The identity service tells the two apart by form: a refusal returns an empty optional,
        // anything else throws HttpException. Callers need both paths, since only the first may
        // end the session.
        if (refusal)
            QVERIFY(!awaitTask(identity->refreshToken(RefreshModel{before.refreshToken})));
        else
            QVERIFY_THROWS_EXCEPTION(HttpException,
                                     awaitTask(identity->refreshToken(RefreshModel{before.refreshToken})));

        // The first override was used up by the direct call, so it is set again. The refresh token
        // is still good for this second try, as the prepared answer replaced the server's own
        // handling.
        backend->failNext("POST", QStringLiteral("^/token/refresh$"), answer);
        QCOMPARE(awaitTask(auth->renewSession()),
                 refusal ? BSAuthService::RefreshResult::refused : BSAuthService::RefreshResult::unavailable);
        QCOMPARE(auth->isConnected(), !refusal);
        QCOMPARE(hasStoredToken(), !refusal);
        // Connected alone is not enough: an answer without a token must not have overwritten the
        // pair with empty values.
        if (!refusal)
            QCOMPARE(*auth->session().token(), before);
    }
};

// Runs on a QCoreApplication without a GUI, which still gives the event loop that the network and
// the waits need. The moc output is included below the class because a Q_OBJECT class defined in a
// .cpp needs it in the same file.
QTEST_GUILESS_MAIN(AuthSessionTest)
#include "auth_session_test.moc"
