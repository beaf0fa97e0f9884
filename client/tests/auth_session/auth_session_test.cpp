// SPDX-License-Identifier: MIT
// Sign-in, refresh, reload and sign-out over loopback against the test back end, with the
// real HTTP clients: the identity client (no refresh hook) and a back-end client carrying the
// token interceptor and the refresh hook.
#include "await_task.h"
#include "memory_storage.h"

#include "apps/client/authentication/application/login_notifier.h"
#include "core/config/client_app_config.h"
#include "core/services/auth/auth_service.h"
#include "core/services/auth/identity_client_service.h"
#include "services/config/environment.h"
#include "services/http/http_client_with_interceptor.h"
#include "services/http/oauth_interceptor.h"
#include "services/localization/localization_service.h"
#include "services/locator/locator.h"
#include "services/locator/message_host_key.h"
#include "test_backend.h"

#include <QtTest>
#include <QUrlQuery>

using testbackend::Json;
using testbackend::Request;
using testbackend::Response;
using testbackend::TestBackend;

namespace {

// The facade calls of the session over a client with the token interceptor and the refresh hook.
class LoopbackFacade : public AuthFacadeCalls {
public:
    explicit LoopbackFacade(const QString &base) : oauth(std::make_shared<OAuthInterceptor>())
    {
        client.httpClient().setBaseUrl(base);
        client.httpClient().addInterceptor(oauth);
    }

    void updateOAuthToken(const QString &accessToken) override
    {
        oauth->tokens[QStringLiteral("OAuth2PasswordBearer")] = accessToken;
    }

    QCoro::Task<std::optional<CurrentUser>> currentUser() override
    {
        RequestOptions options;
        options.path = QStringLiteral("/token/current_user");
        options.extra.insert(QStringLiteral("secure"), oauth2SecureMarker());
        const HttpResponse response = co_await client.httpClient().request(std::move(options));
        if (!response.data)
            co_return std::nullopt;
        co_return CurrentUser::fromJson(*response.data);
    }

    QCoro::Task<> initializeNotifications() override { co_return; }
    QCoro::Task<> registerDevice() override { co_return; }

    QCoro::Task<> unregisterDevice() override
    {
        ++unregistrations;
        RequestOptions options;
        options.method = "POST";
        options.path = QStringLiteral("/notifications/unregister");
        options.extra.insert(QStringLiteral("secure"), oauth2SecureMarker());
        options.body = WireJson::object();
        co_await client.httpClient().request(std::move(options));
    }

    HttpClientWithInterceptor client;
    std::shared_ptr<OAuthInterceptor> oauth;
    int unregistrations = 0;
};

struct Account {
    QString password;
    QString language;
};

} // namespace

class AuthSessionTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestBackend> backend;
    std::shared_ptr<MemoryStorage> store;
    std::shared_ptr<AuthService> auth;
    std::shared_ptr<LoopbackFacade> facade;
    std::shared_ptr<MessageHostKey> hostKey;
    QObject root;
    QHash<QString, Account> accounts;
    QHash<QString, QString> refreshTokens; // refresh token -> user
    int issued = 0;

    void installRoutes()
    {
        backend->addRoute("POST", QStringLiteral("/token/login_member"), [this](const Request &r) {
            const QUrlQuery form(QString::fromUtf8(r.body));
            const QString user = form.queryItemValue(QStringLiteral("username"));
            if (r.header("X-Turnstile-Token") != "passed")
                return Response::error(403, QStringLiteral("CAPTCHA"), QStringLiteral("captcha refused"));
            if (!accounts.contains(user) || accounts[user].password != form.queryItemValue(QStringLiteral("password")))
                return Response::error(401, QStringLiteral("UNAUTHORIZED"), QStringLiteral("bad credentials"));
            return Response::json(pairFor(user), user == QStringLiteral("created") ? 201 : 200);
        });
        backend->addRoute("POST", QStringLiteral("/token/refresh"), [this](const Request &r) {
            const auto body = r.jsonBody();
            const QString token = body ? QString::fromStdString((*body).value("refresh_token", "")) : QString();
            if (!refreshTokens.contains(token))
                return Response::error(401, QStringLiteral("UNAUTHORIZED"), QStringLiteral("refresh refused"));
            return Response::json(pairFor(refreshTokens.take(token)));
        });
        backend->addRoute(
            "GET", QStringLiteral("/token/current_user"),
            [this](const Request &r) {
                const QString user = *backend->userForRequest(r);
                return Response::json(Json{{"id", user.toStdString()},
                                           {"login", user.toStdString()},
                                           {"account_type", "member"},
                                           {"account_status", "active"},
                                           {"profile", "member"},
                                           {"created_at", "2024-05-01T10:00:00.123456Z"},
                                           {"account_verification", true},
                                           {"prefered_language", accounts[user].language.toStdString()},
                                           {"free_coins", 10},
                                           {"paid_coins", 25}});
            },
            true);
        backend->addRoute(
            "POST", QStringLiteral("/notifications/unregister"),
            [](const Request &) { return Response::error(500, QStringLiteral("SERVER"), QStringLiteral("down")); }, true);
    }

    Json pairFor(const QString &user)
    {
        const QString refresh = QStringLiteral("refresh-%1").arg(++issued);
        refreshTokens.insert(refresh, user);
        return Json{{"access_token", backend->issueToken(user).toStdString()},
                    {"refresh_token", refresh.toStdString()},
                    {"token_type", "bearer"}};
    }

    bool hasStoredToken() const { return store->values.contains(QStringLiteral("UserToken")); }

    AuthModel model(const QString &user, const QString &password, const QString &captcha = QStringLiteral("passed"))
    {
        return AuthModel{user, password, captcha};
    }

    void useBackendAt(const QString &base)
    {
        Environment::loadFromText(QStringLiteral("backendWeb=") + base);
        Locator &locator = Locator::instance();
        locator.reset();
        locator.registerSingleton<StorageService>(store);
        locator.registerSingleton<MessageHostKey>(hostKey);
        auto config = std::make_shared<ClientAppConfig>();
        locator.registerSingleton<ClientAppConfig>(config);
        locator.registerSingleton<AppConfig>(config);
        auth = std::make_shared<AuthService>(store);
        locator.registerSingleton<AuthService>(auth);
        locator.registerSingleton<BSAuthService>(auth);
        auto identity = std::make_shared<IdentityClientService>();
        locator.registerSingleton<IdentityRepository>(identity);
        locator.registerSingleton<IdentityClientService>(identity);
        facade = std::make_shared<LoopbackFacade>(base);
        locator.registerSingleton<AuthFacadeCalls>(facade);
    }

private slots:
    void initTestCase()
    {
        hostKey = std::make_shared<MessageHostKey>();
        hostKey->setCurrentContext(&root);
    }

    void init()
    {
        backend = std::make_unique<TestBackend>();
        QVERIFY(backend->start() != 0);
        installRoutes();
        accounts = {{QStringLiteral("amina"), {QStringLiteral("Amina2024pass"), QStringLiteral("fr")}},
                    {QStringLiteral("karim"), {QStringLiteral("Karim2024pass"), QStringLiteral("ar")}},
                    {QStringLiteral("created"), {QStringLiteral("Created2024"), QStringLiteral("en")}}};
        refreshTokens.clear();
        store = std::make_shared<MemoryStorage>();
        useBackendAt(backend->baseUrl());
    }

    void cleanup()
    {
        Locator::instance().reset();
        auth.reset();
        facade.reset();
        backend.reset();
    }

    void signInLoadsTheUser()
    {
        QSignalSpy changed(auth.get(), &AuthStateSource::authStateChanged);
        QCOMPARE(awaitTask(auth->login(model(QStringLiteral("amina"), QStringLiteral("Amina2024pass")))),
                 AppView::client);
        QVERIFY(auth->isConnected());
        QVERIFY(auth->currentUser());
        QCOMPARE(auth->currentUser()->id(), QStringLiteral("amina"));
        QCOMPARE(auth->coins(), 35);
        QVERIFY(!changed.isEmpty());
        const AuthenticationToken stored =
            AuthenticationToken::fromJson(store->values.value(QStringLiteral("UserToken")).toUtf8());
        QCOMPARE(stored, *auth->session().token());
        QCOMPARE(auth->accessToken(), stored.accessToken);

        // The password grant, form-encoded, with empty client fields and the captcha header.
        const auto sent = backend->requestsTo(QStringLiteral("/token/login_member"));
        QCOMPARE(sent.size(), 1);
        const Request &r = sent.first().request;
        QVERIFY(r.header("Content-Type").startsWith("application/x-www-form-urlencoded"));
        QCOMPARE(r.body, QByteArray("grant_type=password&username=amina&password=Amina2024pass&client_id=&client_secret="));
        QCOMPARE(r.header("X-Turnstile-Token"), QByteArray("passed"));
        QVERIFY(!r.hasHeader("Authorization"));
        // The current user was asked with the new bearer token.
        const auto me = backend->requestsTo(QStringLiteral("/token/current_user"));
        QCOMPARE(me.size(), 1);
        QCOMPARE(me.first().request.header("Authorization"), ("Bearer " + stored.accessToken).toUtf8());
    }

    void signInFailures_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("captcha");
        QTest::addColumn<QString>("loginError");
        QTest::newRow("wrong password") << "amina" << "nope" << "passed" << "401";
        QTest::newRow("captcha refused") << "amina" << "Amina2024pass" << "stale" << "403";
        // A success status other than 200 gives no token.
        QTest::newRow("201 with a token") << "created" << "Created2024" << "passed" << "";
    }

    void signInFailures()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, captcha);
        QFETCH(QString, loginError);
        LoginNotifier notifier;
        notifier.setUsername(user);
        notifier.setPassword(password);
        notifier.setValidationToken(captcha);
        QCOMPARE(awaitTask(notifier.login()), AppView::invalid);
        const LoginState &s = notifier.state();
        QVERIFY(!s.isLoading);
        QCOMPARE(s.loginSuccess, std::optional<bool>(false));
        QCOMPARE(s.loginError, std::optional<QString>(loginError));
        QVERIFY(s.validationToken.isEmpty());
        QCOMPARE(s.username, user);
        QVERIFY(!auth->isConnected());
        QVERIFY(!hasStoredToken());
        QCOMPARE(notifier.loginFailureTitle(true),
                 loginError == QStringLiteral("401") ? QStringLiteral("username_taken") : QStringLiteral("authentication_error"));
        QCOMPARE(notifier.loginFailureTitle(false), QStringLiteral("authentication_error"));
    }

    void signInWithoutNetwork()
    {
        const QString base = backend->baseUrl();
        backend.reset(); // nothing listens there any more
        useBackendAt(base);
        LoginNotifier notifier;
        notifier.setUsername(QStringLiteral("amina"));
        notifier.setPassword(QStringLiteral("Amina2024pass"));
        notifier.setValidationToken(QStringLiteral("passed"));
        QCOMPARE(awaitTask(notifier.login()), AppView::invalid);
        QCOMPARE(notifier.state().loginError, std::optional<QString>(QString()));
        QVERIFY(!auth->isConnected());
    }

    // The token came, but the user could not be loaded: no sign-in, and nothing left behind.
    void signInWithFailingUserReload()
    {
        backend->failAlways("GET", QStringLiteral("^/token/current_user$"),
                            Response::error(503, QStringLiteral("SERVER"), QStringLiteral("down")));
        LoginNotifier notifier;
        notifier.setUsername(QStringLiteral("amina"));
        notifier.setPassword(QStringLiteral("Amina2024pass"));
        notifier.setValidationToken(QStringLiteral("passed"));
        QCOMPARE(awaitTask(notifier.login()), AppView::invalid);
        QCOMPARE(notifier.state().loginSuccess, std::optional<bool>(false));
        QVERIFY(!auth->isConnected());
        QVERIFY(!auth->currentUser());
        QVERIFY(!hasStoredToken());
    }

    void successfulSignInThroughTheStateHolder()
    {
        LoginNotifier notifier;
        QSignalSpy finished(&notifier, &LoginNotifier::loginFinished);
        notifier.setUsername(QStringLiteral("amina"));
        notifier.setPassword(QStringLiteral("Amina2024pass"));
        notifier.setValidationToken(QStringLiteral("passed"));
        notifier.startLogin();
        QVERIFY(notifier.isLoading());
        QVERIFY(finished.wait());
        QCOMPARE(finished.first().first().toBool(), true);
        const LoginState &s = notifier.state();
        QVERIFY(!s.isLoading);
        QVERIFY(!s.loginSuccess);
        QVERIFY(!s.loginError);
        QCOMPARE(s.validationToken, QStringLiteral("passed"));
        QVERIFY(auth->isConnected());
    }

    // An expired access token: the reload's 401 goes through one refresh and one retry.
    void expiredAccessTokenIsRefreshed()
    {
        awaitTask(auth->login(model(QStringLiteral("amina"), QStringLiteral("Amina2024pass"))));
        const AuthenticationToken before = *auth->session().token();
        backend->revokeToken(before.accessToken);
        const std::optional<CurrentUser> user = awaitTask(auth->reloadCurrentUser());
        QVERIFY(user);
        const AuthenticationToken after = *auth->session().token();
        QVERIFY(after.accessToken != before.accessToken);
        QVERIFY(after.refreshToken != before.refreshToken);
        QCOMPARE(store->values.value(QStringLiteral("UserToken")), QString::fromUtf8(after.toJson()));
        QCOMPARE(backend->requestsTo(QStringLiteral("/token/refresh")).size(), 1);
    }

    void refusedRefreshThen401DeletesTheToken()
    {
        awaitTask(auth->login(model(QStringLiteral("amina"), QStringLiteral("Amina2024pass"))));
        backend->revokeAllTokens();
        refreshTokens.clear();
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
        const AuthenticationToken token{QStringLiteral("a1"), QStringLiteral("r1"), QStringLiteral("bearer")};
        store->values.insert(QStringLiteral("UserToken"), QString::fromUtf8(token.toJson()));
        const QString base = backend->baseUrl();
        backend.reset();
        useBackendAt(base);
        awaitTask(auth->initializeUser());
        QVERIFY(hasStoredToken());
        QVERIFY(auth->isConnected());
        QVERIFY(!auth->currentUser());
    }

    void startWithAValidStoredToken()
    {
        const Json pair = pairFor(QStringLiteral("karim"));
        store->values.insert(QStringLiteral("UserToken"), QString::fromStdString(pair.dump()));
        QSignalSpy changed(auth.get(), &AuthStateSource::authStateChanged);
        awaitTask(auth->initializeUser());
        QVERIFY(auth->isConnected());
        QCOMPARE(auth->currentUser()->id(), QStringLiteral("karim"));
        QCOMPARE(changed.size(), 2);
    }

    // The unregistration is refused by the back end, yet the user ends signed out.
    void signOutWithFailingUnregistration()
    {
        awaitTask(auth->login(model(QStringLiteral("amina"), QStringLiteral("Amina2024pass"))));
        awaitTask(auth->closeSession());
        QCOMPARE(facade->unregistrations, 1);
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
        awaitTask(l10n->changeLanguage(QStringLiteral("en_US")));
        awaitTask(auth->login(model(QStringLiteral("amina"), QStringLiteral("Amina2024pass"))));
        QCOMPARE(l10n->currentLocale(), QStringLiteral("fr_FR"));
        const int restarts = l10n->restartKey();
        awaitTask(auth->closeSession());
        awaitTask(auth->login(model(QStringLiteral("amina"), QStringLiteral("Amina2024pass"))));
        QCOMPARE(l10n->restartKey(), restarts); // same language: nothing rebuilt
        awaitTask(auth->closeSession());
        awaitTask(auth->login(model(QStringLiteral("karim"), QStringLiteral("Karim2024pass"))));
        QCOMPARE(l10n->currentLocale(), QStringLiteral("ar_SA"));
    }

    void localeOfPreferredLanguage()
    {
        QCOMPARE(AuthService::localeForPreferredLanguage(PreferedLanguageItem::en), std::optional<QString>("en_US"));
        QCOMPARE(AuthService::localeForPreferredLanguage(PreferedLanguageItem::fr), std::optional<QString>("fr_FR"));
        QCOMPARE(AuthService::localeForPreferredLanguage(PreferedLanguageItem::ar), std::optional<QString>("ar_SA"));
        QVERIFY(!AuthService::localeForPreferredLanguage(PreferedLanguageItem::dz));
        QVERIFY(!AuthService::localeForPreferredLanguage(PreferedLanguageItem::none));
    }

    void refreshWithoutBodyGivesNone()
    {
        backend->failNext("POST", QStringLiteral("^/token/refresh$"), Response::raw({}, "application/json", 200));
        const auto identity = Locator::instance().get<IdentityClientService>();
        QVERIFY(!awaitTask(identity->refreshToken(RefreshModel{QStringLiteral("refresh-x")})));
    }
};

QTEST_GUILESS_MAIN(AuthSessionTest)
#include "auth_session_test.moc"
