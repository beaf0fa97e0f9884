// SPDX-License-Identifier: MIT
// The pages that read the signed-in user, opened at a start with a stored session before the
// back end has answered who that user is: the page shown fills once the answer arrives, in the
// whole client against the loopback test back end.
#include "apps/client/profile/presentation/profile_view_rules.h"
#include "client_harness.h"
#include "core/router/default_router.h"
#include "core/router/router_state.h"
#include "core/services/auth/auth_service.h"
#include "services/locator/locator.h"
#include "test_backend.h"

#include <QApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

class StartPagesE2eTest : public QObject {
    Q_OBJECT
    e2e::ClientHarness m_client;

    static RouterState *router() { return DefaultRouter::routerProvider().state(); }

    // The back end's record of a seeded user.
    nlohmann::ordered_json &user(const QString &login)
    {
        for (auto &u : m_client.backend().data()["users"])
            if (u["login"] == login.toStdString())
                return u;
        static nlohmann::ordered_json none;
        return none;
    }

    // The text of a profile field's input, "" while the field is not shown.
    QString fieldText(const QString &name) const
    {
        QQuickItem *field = m_client.item(name);
        auto *input = field ? field->property("input").value<QQuickItem *>() : nullptr;
        return input ? input->property("text").toString() : QString();
    }

    QString shownText(const QString &name) const
    {
        QQuickItem *item = m_client.item(name);
        return item ? item->property("text").toString() : QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_client.prepare({QStringLiteral("start-pages-e2e"), e2e::backendMapSettings()}),
                 qPrintable(m_client.error()));
    }

    void cleanupTestCase() { m_client.stop(); }

    // The phone's wallet and profile, then the wide profile, all opened while the stored
    // session's user is held at the back end: the wide profile fills on the same page once the
    // user arrives, and the other pages show the user when opened again.
    void pagesOpenedBeforeTheUserArrivesFillWithIt()
    {
        m_client.backend().holdNext("GET", QStringLiteral("^/token/current_user$"));
        e2e::StartOptions options;
        options.size = QSize(400, 800);
        QVERIFY2(m_client.startSignedIn(QStringLiteral("amina"), options), qPrintable(m_client.error()));
        const auto auth = Locator::instance().get<AuthService>();
        const qint64 free = user(QStringLiteral("amina"))["free_coins"].get<qint64>();
        const qint64 paid = user(QStringLiteral("amina"))["paid_coins"].get<qint64>();
        const auto walletFilled
            = [&] { return shownText(QStringLiteral("walletBalance")) == ProfileViewRules::balanceText(free, paid); };
        const auto profileFilled = [&] {
            return fieldText(QStringLiteral("fullNameField")) == QLatin1String("Amina Benali")
                && fieldText(QStringLiteral("phoneField")) == QLatin1String("+213550000001");
        };
        const auto open = [&](const QString &location) {
            DefaultRouter::routerProvider().go(location);
            QTRY_COMPARE(router()->path(), location);
            // Drawn while the user is still on its way.
            QVERIFY(e2e::drawFrames(*m_client.view()));
            QVERIFY(!auth->currentUser());
        };
        open(QStringLiteral("/profile_myWallet"));
        QVERIFY(!walletFilled());
        open(QStringLiteral("/profile_details"));
        QVERIFY(!profileFilled());
        m_client.view()->resize(1280, 800);
        QTRY_COMPARE(m_client.view()->contentItem()->width(), 1280.0);
        open(QStringLiteral("/profile"));
        QVERIFY(!profileFilled());

        QVERIFY(!m_client.backend().requestsTo(QStringLiteral("/token/current_user")).isEmpty());
        QCOMPARE(m_client.backend().releaseHeld(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(auth->currentUser(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(profileFilled(), 10000);
        QCOMPARE(router()->path(), QStringLiteral("/profile"));

        DefaultRouter::routerProvider().go(QStringLiteral("/myWallet"));
        QTRY_VERIFY_WITH_TIMEOUT(walletFilled(), 10000);
        m_client.view()->resize(400, 800);
        DefaultRouter::routerProvider().go(QStringLiteral("/profile_details"));
        QTRY_VERIFY_WITH_TIMEOUT(profileFilled(), 10000);
        DefaultRouter::routerProvider().go(QStringLiteral("/profile_myWallet"));
        QTRY_VERIFY_WITH_TIMEOUT(walletFilled(), 10000);
    }
};

int main(int argc, char **argv)
{
    QtWebEngineQuick::initialize();
    QApplication app(argc, argv); // the tray menu is a widget
    StartPagesE2eTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "start_pages_e2e_test.moc"
