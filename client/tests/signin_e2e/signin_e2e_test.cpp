// SPDX-License-Identifier: MIT
// The whole client, started as the entry starts it, signs a user in with nothing but the
// loopback test back end: the stub challenge issues a token, the back end receives it in
// "X-Turnstile-Token", the session holds the user and the router goes back to "from".
#include "apps/client/router/default_router.h"
#include "apps/client/router/router_state.h"
#include "core/app/client_application.h"
#include "core/human_check/human_check_controller.h"
#include "core/services/auth/auth_service.h"
#include "services/locator/locator.h"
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

    // Clicks into a form field and types, as a user would.
    void typeInto(const QString &name, const QString &text)
    {
        QQuickItem *box = field(name);
        QVERIFY2(box, qPrintable(name));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(box));
        for (const QChar c : text)
            QTest::keyClick(m_view.get(), c.toLatin1());
    }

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

    void signsInOfflineAndReturnsToFrom()
    {
        m_view = std::make_unique<QQuickView>();
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->resize(1280, 800);
        m_app = std::make_unique<ClientApplication>(m_view.get(), m_assets.path(), QStringList{QStringLiteral("tasklora")});
        QCOMPARE(m_app->start(), ClientApplication::StartResult::Running);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));

        // A protected page while signed out lands on the sign-in page with "from".
        RouterState *router = DefaultRouter::routerProvider().state();
        QTRY_VERIFY_WITH_TIMEOUT(!router->location().isEmpty(), 30000);
        DefaultRouter::routerProvider().go(QStringLiteral("/profile"));
        QTRY_COMPARE_WITH_TIMEOUT(router->path(), QStringLiteral("/login"), 10000);
        QCOMPARE(router->queryParameters().value(QStringLiteral("from")).toString(), QStringLiteral("/profile"));
        QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("signInButton")), 10000);
        QVERIFY(!field(QStringLiteral("signInButton"))->isEnabled());

        typeInto(QStringLiteral("usernameField"), QStringLiteral("amina"));
        typeInto(QStringLiteral("passwordField"), QStringLiteral("Amina2024pass"));
        QQuickItem *terms = field(QStringLiteral("termsBox"));
        QVERIFY(terms);
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(terms));

        // The challenge's token enables the button.
        QQuickItem *challenge = field(QStringLiteral("humanCheck"));
        QVERIFY(challenge);
        auto *controller = challenge->property("controller").value<HumanCheckController *>();
        QVERIFY(controller);
        QTRY_VERIFY_WITH_TIMEOUT(!controller->token().isEmpty(), 60000);
        const QString token = controller->token();
        QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("signInButton"))->isEnabled(), 5000);
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(field(QStringLiteral("signInButton"))));

        QTRY_COMPARE_WITH_TIMEOUT(router->location(), QStringLiteral("/profile"), 20000);
        const auto sent = m_backend->requestsTo(QStringLiteral("/token/login_member"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().status, 200);
        QCOMPARE(sent.first().request.header("X-Turnstile-Token"), token.toUtf8());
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
