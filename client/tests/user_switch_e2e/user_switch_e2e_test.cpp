// SPDX-License-Identifier: MIT
// One user after another in the whole client, against the loopback test back end: the first
// user's stores, sockets and screens are gone with her session, and an answer she was still
// waiting for when she signed out lands nowhere.
#include "app/scope_builder.h"
#include "apps/client/chat/application/chat_conversations.h"
#include "apps/client/chat/application/chat_provider.h"
#include "apps/client/root/root_sources.h"
#include "apps/client/router/default_router.h"
#include "apps/client/router/router_state.h"
#include "await_task.h"
#include "client_harness.h"
#include "core/links/chat_unread_source.h"
#include "core/scope/user_scope.h"
#include "core/services/auth/auth_service.h"
#include "core/services/chat/chat_socket_service.h"
#include "services/locator/locator.h"
#include "test_backend.h"

#include <QApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickView>
#include <QWebSocket>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

namespace {

// Every page that shows the signed-in user's own state.
const QStringList &perUserPages()
{
    static const QStringList pages{
        QStringLiteral("/myMissions"),
        QStringLiteral("/myMissions/missionLinks/m-1"),
        QStringLiteral("/myRequests"),
        QStringLiteral("/chat"),
        QStringLiteral("/chatView?chatId=c-1"),
        QStringLiteral("/profile"),
        QStringLiteral("/myWallet"),
        QStringLiteral("/profile_paymentsHistory"),
        QStringLiteral("/profile_ratings"),
        QStringLiteral("/payment"),
    };
    return pages;
}

// What only amina's own pages show: her full name, e-mail, phone and bio.
const QStringList &aminasPrivateTexts()
{
    static const QStringList texts{QStringLiteral("Amina Benali"), QStringLiteral("amina@example.com"),
                                   QStringLiteral("550000001"), QStringLiteral("Handy with tools")};
    return texts;
}

void collectTexts(QQuickItem *item, QStringList &out)
{
    if (!item || !item->isVisible())
        return;
    for (const char *name : {"text", "placeholderText", "title"}) {
        const QVariant value = item->property(name);
        if (value.typeId() == QMetaType::QString && !value.toString().isEmpty())
            out << value.toString();
    }
    for (QQuickItem *child : item->childItems())
        collectTexts(child, out);
}

} // namespace

class UserSwitchE2eTest : public QObject {
    Q_OBJECT
    e2e::ClientHarness m_client;

    static RouterState *router() { return DefaultRouter::routerProvider().state(); }
    static std::shared_ptr<AuthService> auth() { return Locator::instance().get<AuthService>(); }

    // Opens `page` and lets its loads answer.
    void open(const QString &page)
    {
        DefaultRouter::routerProvider().go(page);
        const QString path = page.section(QLatin1Char('?'), 0, 0);
        QTRY_COMPARE_WITH_TIMEOUT(router()->path(), path, 10000);
        e2e::settle(*m_client.view(), 400);
    }

    QStringList shownTexts() const
    {
        QStringList texts;
        collectTexts(m_client.view()->contentItem(), texts);
        return texts;
    }

    void signInAs(const QString &login, const QString &id)
    {
        QVERIFY2(m_client.signIn(login), qPrintable(m_client.error()));
        QTRY_VERIFY_WITH_TIMEOUT(ScopeHolder::instance().scope() && ScopeHolder::instance().scope()->userId() == id,
                                 10000);
    }

    void signOut()
    {
        awaitTask(auth()->closeSession());
        QTRY_VERIFY_WITH_TIMEOUT(ScopeHolder::instance().scope() && !ScopeHolder::instance().scope()->signedIn(),
                                 10000);
    }

    // No text of amina's own pages shows on `page` now.
    void expectNothingOfAminaOn(const QString &page)
    {
        const QStringList texts = shownTexts();
        for (const QString &hers : aminasPrivateTexts()) {
            for (const QString &text : texts)
                QVERIFY2(!text.contains(hers), qPrintable(page + QStringLiteral(" shows ") + text));
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_client.prepare({QStringLiteral("user-switch-e2e"), e2e::stubChallengeSettings()}),
                 qPrintable(m_client.error()));
        QVERIFY2(m_client.start(), qPrintable(m_client.error()));
    }

    void cleanup()
    {
        m_client.backend().clearOverrides();
        if (auth()->currentUser())
            signOut();
        DefaultRouter::routerProvider().go(QStringLiteral("/home"));
    }

    // Amina opens every page of her own, signs out, and yacine signs in: her scope, its stores
    // (her chat lists and open conversations among them) and her chat sockets are gone, and
    // none of his pages shows anything of hers.
    void nothingOfTheFirstUserOutlivesHerSession()
    {
        signInAs(QStringLiteral("amina"), QStringLiteral("1"));
        const QPointer<UserScope> hers = ScopeHolder::instance().scope();
        for (const QString &page : perUserPages())
            open(page);
        QList<QPointer<QObject>> herStores;
        for (QObject *store : hers->children())
            herStores << store;
        QVERIFY(!herStores.isEmpty());
        const QPointer<ChatProvider> chats = hers->find<ChatProvider>();
        QVERIFY(chats && !chats->state().chats.isEmpty());
        QCOMPARE(RootSources::chatUnread(), static_cast<ChatUnreadSource *>(chats.data()));
        const QPointer<ChatConversations> conversations = hers->find<ChatConversations>();
        QVERIFY(conversations);
        // A conversation still held at her sign-out stops with her scope.
        const std::weak_ptr<ChatMessageProvider> conversation = conversations->acquire(QStringLiteral("c-1"));
        const QPointer<ChatSocketService> sockets = hers->find<ChatSocketService>();
        QVERIFY(sockets && sockets->hasSocket(QStringLiteral("c-1")));
        const auto herSocketsOnTheServer = [this] {
            int count = 0;
            for (const QString &chat : {QStringLiteral("c-1"), QStringLiteral("c-2")}) {
                for (const QWebSocket *socket : m_client.backend().chatSockets(chat))
                    count += socket->property("chatUserId").toString() == QLatin1String("1");
            }
            return count;
        };
        QTRY_VERIFY_WITH_TIMEOUT(herSocketsOnTheServer() > 0, 10000);

        signOut();
        QTRY_VERIFY(!hers);
        for (const QPointer<QObject> &store : herStores)
            QVERIFY(!store);
        QVERIFY(!chats && !conversations && !sockets);
        QVERIFY(conversation.expired() || conversation.lock()->isDisposed());
        QCOMPARE(RootSources::chatUnread()->totalUnreadCount(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(herSocketsOnTheServer(), 0, 10000);

        signInAs(QStringLiteral("yacine"), QStringLiteral("2"));
        for (const QString &page : perUserPages()) {
            open(page);
            expectNothingOfAminaOn(page);
        }
    }

    // She signs out while one of her pages still waits for its answer; the answer arrives
    // after that and lands nowhere: not in the signed-out client, not in yacine's pages.
    void signingOutDuringALoadLandsNothing_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("answer");
        // clang-format off
        QTest::newRow("my missions") << "/myMissions" << "^/mission/my_missions/list";
        QTest::newRow("requests of a mission") << "/myMissions/missionLinks/m-1" << "^/mission/mission_link/list";
        QTest::newRow("my requests") << "/myRequests" << "^/mission/requests/by-user";
        QTest::newRow("chat list") << "/chat" << "^/chat/list";
        QTest::newRow("conversation") << "/chatView?chatId=c-1" << "^/chat/c-1/message/list";
        QTest::newRow("payments") << "/profile_paymentsHistory" << "^/payment/my-payments";
        QTest::newRow("ratings") << "/profile_ratings" << "^/mission/user/1/ratings";
        // clang-format on
    }

    void signingOutDuringALoadLandsNothing()
    {
        QFETCH(QString, page);
        QFETCH(QString, answer);
        signInAs(QStringLiteral("amina"), QStringLiteral("1"));
        open(QStringLiteral("/home"));
        m_client.backend().clearRequests();
        m_client.backend().holdNext("GET", answer, 8);
        DefaultRouter::routerProvider().go(page);
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const QRegularExpression pattern(answer);
                for (const auto &request : m_client.backend().requests()) {
                    if (pattern.match(request.request.path).hasMatch())
                        return true;
                }
                return false;
            }(),
            10000);

        const QPointer<UserScope> hers = ScopeHolder::instance().scope();
        signOut();
        QVERIFY(m_client.backend().releaseHeld() > 0);
        m_client.backend().clearOverrides();
        e2e::settle(*m_client.view(), 400);
        QVERIFY(!hers);
        QVERIFY(!ScopeHolder::instance().scope()->signedIn());
        // Her chat lists went with her scope: the bars read no count.
        QCOMPARE(RootSources::chatUnread()->totalUnreadCount(), 0);

        signInAs(QStringLiteral("yacine"), QStringLiteral("2"));
        open(page);
        expectNothingOfAminaOn(page);
    }
};

int main(int argc, char **argv)
{
    QtWebEngineQuick::initialize();
    QApplication app(argc, argv); // the tray menu is a widget
    UserSwitchE2eTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "user_switch_e2e_test.moc"
