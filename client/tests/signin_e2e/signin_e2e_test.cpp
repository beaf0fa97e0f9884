// SPDX-License-Identifier: MIT
// The whole client, started as the entry starts it, signs a user in with nothing but the
// loopback test back end: the stub challenge issues a token, the back end receives it in
// "X-Turnstile-Token", the session holds the user and the router goes back to "from".
#include "await_task.h"
#include "apps/client/onboarding/onboarding_notifier.h"
#include "apps/client/router/default_router.h"
#include "apps/client/router/router_state.h"
#include "core/app/client_application.h"
#include "core/human_check/human_check_controller.h"
#include "core/services/auth/auth_service.h"
#include "services/locator/default_dependencies.h"
#include "services/locator/locator.h"
#include "services/storage/storage_service.h"
#include "api_routes.h"
#include "routes_human_check.h"
#include "test_backend.h"

#include <QApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

namespace {

QQuickItem *findNamed(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == name && child->isVisible())
            return child;
        if (QQuickItem *found = findNamed(child, name))
            return found;
    }
    return nullptr;
}

// The project's assets (pictures, video, icons), without its settings.
void copyAssets(const QDir &from, const QDir &to)
{
    for (const QFileInfo &entry : from.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (entry.isDir()) {
            if (entry.fileName() == QLatin1String("envs"))
                continue;
            to.mkpath(entry.fileName());
            copyAssets(QDir(entry.filePath()), QDir(to.filePath(entry.fileName())));
        } else {
            QFile::copy(entry.filePath(), to.filePath(entry.fileName()));
        }
    }
}

bool findPicture(QQuickItem *root, const QString &file)
{
    for (QQuickItem *child : root->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->inherits("QQuickImage") && child->property("source").toUrl().path().endsWith(file))
            return true;
        if (findPicture(child, file))
            return true;
    }
    return false;
}

QPoint centreOf(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

} // namespace

class SignInE2eTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testbackend::TestBackend> m_backend;
    QTemporaryDir m_assets;
    std::unique_ptr<QQuickView> m_view;
    std::unique_ptr<ClientApplication> m_app;

    QQuickItem *field(const QString &name) { return findNamed(m_view->contentItem(), name); }
    static RouterState *router() { return DefaultRouter::routerProvider().state(); }

    void click(const QString &name)
    {
        QQuickItem *item = field(name);
        QVERIFY2(item, qPrintable(name));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(item));
    }

    // Clicks into a form field and types, as a user would; `replace` selects the old text first.
    void typeInto(const QString &name, const QString &text, bool replace = false)
    {
        click(name);
        if (replace)
            QTest::keyClick(m_view.get(), Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : text)
            QTest::keyClick(m_view.get(), c.toLatin1());
    }

    // The token the page's challenge issued (the stub issues one at once).
    QString waitForChallengeToken()
    {
        QQuickItem *challenge = field(QStringLiteral("humanCheck"));
        auto *controller = challenge ? challenge->property("controller").value<HumanCheckController *>() : nullptr;
        if (!controller)
            return QString();
        if (!QTest::qWaitFor([&] { return !controller->token().isEmpty(); }, 60000))
            return QString();
        return controller->token();
    }

    // A result dialog is up when its picture is.
    bool shownPicture(const QString &file) const { return findPicture(m_view->contentItem(), file); }

private slots:
    void initTestCase()
    {
        m_backend = testbackend::startSeededBackend();
        QVERIFY(m_backend);
        testbackend::installHumanCheckRoutes(*m_backend);

        // The client's own start reads its settings from the asset folder.
        QVERIFY(m_assets.isValid());
        copyAssets(QDir(qEnvironmentVariable("TASKLORA_SOURCE_DIR") + QStringLiteral("/client/assets")), QDir(m_assets.path()));
        QVERIFY(QDir(m_assets.path()).mkpath(QStringLiteral("envs")));
        QFile env(m_assets.filePath(QStringLiteral("envs/.env")));
        QVERIFY(env.open(QIODevice::WriteOnly));
        const QString base = m_backend->baseUrl();
        env.write(QStringLiteral("APP_MODE=client\nCLIENT_ID=\nbackendWeb=%1\nbackendWebSocket=%2/chat/ws/chats/\n"
                                 "clientUrl=https://client.tasklora.test\ncloudFlareSiteKey=test-key\n"
                                 "humanCheckScriptUrl=%1/human-check/api.js\n")
                      .arg(base, QString(base).replace(QStringLiteral("http"), QStringLiteral("ws")))
                      .toUtf8());
        env.close();
        // Our own instance key, so a client running on this machine is left alone.
        qputenv("USER", QByteArray("signin-e2e-") + QByteArray::number(QCoreApplication::applicationPid()));
    }

    // The client as the entry starts it, signed out (the keyring session is fresh), for a
    // user who has seen the guided tours already.
    void startsSignedOut()
    {
        awaitTask(registerDefautDependencies());
        const auto storage = Locator::instance().get<StorageService>();
        for (const QString &seen : {OnboardingNotifier::globalKey, OnboardingNotifier::postLoginKey,
                                    OnboardingNotifier::afterLoginKey})
            awaitTask(storage->setBool(seen, true));

        m_view = std::make_unique<QQuickView>();
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->resize(1280, 800);
        m_app = std::make_unique<ClientApplication>(m_view.get(), m_assets.path(), QStringList{QStringLiteral("tasklora")});
        QCOMPARE(m_app->start(), ClientApplication::StartResult::Running);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        QTRY_VERIFY_WITH_TIMEOUT(!router()->location().isEmpty(), 30000);
        QVERIFY(!Locator::instance().get<AuthService>()->isConnected());
    }

    void requestsAPasswordResetWithTheChallengeToken()
    {
        DefaultRouter::routerProvider().go(QStringLiteral("/resetPassword"));
        QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("sendButton")), 10000);
        typeInto(QStringLiteral("emailField"), QStringLiteral("amina@example.com"));
        const QString token = waitForChallengeToken();
        QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("sendButton"))->isEnabled(), 5000);
        click(QStringLiteral("sendButton"));

        QTRY_VERIFY_WITH_TIMEOUT(shownPicture(QStringLiteral("go_worker.png")), 10000);
        const auto sent = m_backend->requestsTo(QStringLiteral("/password/forgot_password"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().request.header("X-Turnstile-Token"), token.toUtf8());
        QVERIFY(sent.first().request.body.contains("amina@example.com"));
        QTRY_VERIFY_WITH_TIMEOUT(!shownPicture(QStringLiteral("go_worker.png")), 10000);
    }

    // The link of a reset e-mail: the new password is sent trimmed, with the link's token and
    // the challenge's; then the sign-in page.
    void setsANewPasswordFromTheResetLink()
    {
        DefaultRouter::routerProvider().go(QStringLiteral("/newPassword?token=reset-7&login=yacine"));
        QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("saveButton")), 10000);
        typeInto(QStringLiteral("newPasswordField"), QStringLiteral(" Yacine2025pass "));
        typeInto(QStringLiteral("confirmPasswordField"), QStringLiteral("Yacine2025pass  "));
        const QString token = waitForChallengeToken();
        QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("saveButton"))->isEnabled(), 5000);
        click(QStringLiteral("saveButton"));

        QTRY_COMPARE_WITH_TIMEOUT(router()->path(), QStringLiteral("/login"), 10000);
        const auto sent = m_backend->requestsTo(QStringLiteral("/password/confirm_reset_password"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().status, 200);
        QCOMPARE(sent.first().request.header("X-Turnstile-Token"), token.toUtf8());
        const QByteArray body = sent.first().request.body;
        QVERIFY2(body.contains("\"password\":\"Yacine2025pass\""), body.constData());
        QVERIFY2(body.contains("\"token\":\"reset-7\""), body.constData());
        QTRY_VERIFY_WITH_TIMEOUT(!shownPicture(QStringLiteral("go_worker.png")), 10000);
    }

    void signsInAfterARefusalAndReturnsToFrom()
    {
        // A protected page while signed out lands on the sign-in page with "from".
        DefaultRouter::routerProvider().go(QStringLiteral("/profile"));
        QTRY_COMPARE_WITH_TIMEOUT(router()->path(), QStringLiteral("/login"), 10000);
        QCOMPARE(router()->queryParameters().value(QStringLiteral("from")).toString(), QStringLiteral("/profile"));
        QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("signInButton")), 10000);
        QVERIFY(!field(QStringLiteral("signInButton"))->isEnabled());

        typeInto(QStringLiteral("usernameField"), QStringLiteral("amina"));
        typeInto(QStringLiteral("passwordField"), QStringLiteral("Wrong2024pass"));
        click(QStringLiteral("termsBox"));
        const QString refusedToken = waitForChallengeToken();
        QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("signInButton"))->isEnabled(), 5000);
        click(QStringLiteral("signInButton"));

        // Refused: the dialog, and a new challenge before the next attempt.
        QTRY_VERIFY_WITH_TIMEOUT(shownPicture(QStringLiteral("oops.png")), 10000);
        QCOMPARE(m_backend->requestsTo(QStringLiteral("/token/login_member")).size(), 1);
        QCOMPARE(m_backend->requestsTo(QStringLiteral("/token/login_member")).first().status, 401);
        QCOMPARE(router()->path(), QStringLiteral("/login"));
        QTRY_VERIFY_WITH_TIMEOUT(!shownPicture(QStringLiteral("oops.png")), 10000);
        const QString token = waitForChallengeToken();
        QVERIFY(token != refusedToken);

        typeInto(QStringLiteral("passwordField"), QStringLiteral("Amina2024pass"), true);
        QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("signInButton"))->isEnabled(), 5000);
        click(QStringLiteral("signInButton"));

        QTRY_COMPARE_WITH_TIMEOUT(router()->location(), QStringLiteral("/profile"), 20000);
        const auto sent = m_backend->requestsTo(QStringLiteral("/token/login_member"));
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.last().status, 200);
        QCOMPARE(sent.last().request.header("X-Turnstile-Token"), token.toUtf8());
        QVERIFY(token.startsWith(QStringLiteral("human-check-token-")));
        const auto auth = Locator::instance().get<AuthService>();
        QVERIFY(auth->isConnected());
        QCOMPARE(auth->currentUser()->login(), QStringLiteral("amina"));
    }

    void cleanupTestCase()
    {
        m_app.reset();
        m_view.reset();
    }
};

int main(int argc, char **argv)
{
    QtWebEngineQuick::initialize();
    QApplication app(argc, argv); // the tray menu is a widget
    SignInE2eTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "signin_e2e_test.moc"
