// SPDX-License-Identifier: MIT
// One user after another in the whole client, against the loopback test back end: the first
// user's stores, sockets and screens are gone with her session, and an answer she was still
// waiting for when she signed out lands nowhere.
#include "app/root/root_sources.h"
#include "app/scope_builder.h"
#include "app/scope_root.h"
#include "apps/client/chat/application/chat_conversations.h"
#include "apps/client/chat/application/chat_provider.h"
#include "apps/client/chat/conversation/conversation_view_model.h"
#include "await_task.h"
#include "client_harness.h"
#include "core/links/chat_unread_source.h"
#include "core/router/default_router.h"
#include "core/router/router_state.h"
#include "core/scope/user_scope.h"
#include "core/services/auth/auth_service.h"
#include "core/services/chat/chat_socket_service.h"
#include "services/locator/locator.h"
#include "test_backend.h"

#include <QApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickView>
#include <QScopeGuard>
#include <QWebSocket>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <algorithm>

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

// What only yacine's own profile shows.
const QStringList &yacinesPrivateTexts()
{
    static const QStringList texts{QStringLiteral("Yacine Haddad"), QStringLiteral("yacine@example.com"),
                                   QStringLiteral("Carpenter")};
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
public:
    // When the answers held during a sign-out are let go.
    enum class Release { ScopeReplaced, ScopeBeingDeleted, ScopeDeleted };
    Q_ENUM(Release)

private:
    e2e::ClientHarness m_client;

    static RouterState *router() { return DefaultRouter::routerProvider().state(); }
    static std::shared_ptr<AuthService> auth() { return Locator::instance().get<AuthService>(); }

    // Every request the client has sent is answered.
    bool allAnswered() const
    {
        const auto &log = m_client.backend().requests();
        return std::all_of(log.begin(), log.end(),
                           [](const testbackend::RecordedRequest &r) { return r.answered.has_value(); });
    }

    // Opens `page` and lets its loads answer: every request sent is answered, and drawing the
    // frames after the answers (where an answer may start the next load) sends no new one.
    void open(const QString &page)
    {
        DefaultRouter::routerProvider().go(page);
        const QString path = page.section(QLatin1Char('?'), 0, 0);
        QTRY_COMPARE_WITH_TIMEOUT(router()->path(), path, 10000);
        qsizetype seen = -1;
        while (seen != m_client.backend().requests().size()) {
            seen = m_client.backend().requests().size();
            QTRY_VERIFY_WITH_TIMEOUT(allAnswered(), 10000);
            QVERIFY(e2e::drawFrames(*m_client.view()));
        }
    }

    ConversationViewModel *conversation() const
    {
        QQuickItem *view = m_client.item(QStringLiteral("conversationView"));
        return view ? view->property("viewModel").value<ConversationViewModel *>() : nullptr;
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
        QTRY_VERIFY_WITH_TIMEOUT(ScopeRoot::scope() && ScopeRoot::scope()->userId() == id, 10000);
    }

    void signOut()
    {
        awaitTask(auth()->closeSession());
        QTRY_VERIFY_WITH_TIMEOUT(ScopeRoot::scope() && !ScopeRoot::scope()->signedIn(), 10000);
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

    // Every one of `texts` shows on the current page (its loads may still be on their way).
    bool showsAll(const QStringList &texts) const
    {
        const QStringList shown = shownTexts();
        return std::all_of(texts.begin(), texts.end(), [&shown](const QString &wanted) {
            return std::any_of(shown.begin(), shown.end(), [&wanted](const QString &t) { return t.contains(wanted); });
        });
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
        const QPointer<UserScope> hers = ScopeRoot::scope();
        for (const QString &page : perUserPages())
            open(page);
        QList<QPointer<QObject>> herStores;
        for (QObject *store : hers->children())
            herStores << store;
        QVERIFY(!herStores.isEmpty());
        const QPointer<ChatProvider> chats = hers->find<ChatProvider>(ScopeRoot::key());
        QVERIFY(chats && !chats->state().chats.isEmpty());
        QCOMPARE(RootSources::chatUnread(ScopeRoot::current<ChatUnreadSource>()),
                 static_cast<ChatUnreadSource *>(chats.data()));
        const QPointer<ChatConversations> conversations = hers->find<ChatConversations>(ScopeRoot::key());
        QVERIFY(conversations);
        // The chat takes her id from her scope.
        QCOMPARE(chats->userId(), QStringLiteral("1"));
        // A conversation still held at her sign-out stops with her scope.
        const std::shared_ptr<ChatMessageProvider> held = conversations->acquire(QStringLiteral("c-1"));
        QCOMPARE(held->userId(), QStringLiteral("1"));
        const QPointer<ChatMessageProvider> conversation = held.get();
        const QPointer<ChatSocketService> sockets = hers->find<ChatSocketService>(ScopeRoot::key());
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
        QVERIFY(!conversation);
        QCOMPARE(RootSources::chatUnread(ScopeRoot::current<ChatUnreadSource>())->totalUnreadCount(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(herSocketsOnTheServer(), 0, 10000);

        signInAs(QStringLiteral("yacine"), QStringLiteral("2"));
        // His scope's chat has his id.
        QCOMPARE(ScopeRoot::current<ChatProvider>()->userId(), QStringLiteral("2"));
        QCOMPARE(ScopeRoot::current<ChatConversations>()->acquire(QStringLiteral("c-1"))->userId(),
                 QStringLiteral("2"));
        for (const QString &page : perUserPages()) {
            open(page);
            expectNothingOfAminaOn(page);
        }
        // His own data is there, not just hers absent.
        open(QStringLiteral("/profile"));
        QTRY_VERIFY_WITH_TIMEOUT(showsAll(yacinesPrivateTexts()), 10000);
        // The conversation's "me" is his scope's user: his messages are the own ones.
        open(QStringLiteral("/chatView?chatId=c-1"));
        ConversationViewModel *vm = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((vm = this->conversation()) && vm->messages()->count() > 0, 15000);
        const ConversationMessageModel &rows = *vm->messages();
        int own = 0;
        for (int row = 0; row < rows.count(); ++row) {
            const QModelIndex at = rows.index(row);
            const bool his = rows.data(at, ConversationMessageModel::AuthorRole).toString() == QLatin1String("2");
            QCOMPARE(rows.data(at, ConversationMessageModel::IsOwnRole).toBool(), his);
            if (his)
                QCOMPARE(rows.data(at, ConversationMessageModel::AuthorNameRole).toString(), QStringLiteral("yacine"));
            own += his;
        }
        QVERIFY(own > 0 && own < rows.count());
    }

    // The same user signs out and in again: a new scope that loads her data afresh (what the
    // server changed meanwhile shows), nothing kept from the closed session.
    void theSameUserSignsInAgain()
    {
        signInAs(QStringLiteral("amina"), QStringLiteral("1"));
        const QPointer<UserScope> first = ScopeRoot::scope();
        open(QStringLiteral("/profile"));
        QTRY_VERIFY_WITH_TIMEOUT(showsAll(aminasPrivateTexts()), 10000);

        signOut();
        QTRY_VERIFY(!first);
        nlohmann::ordered_json &users = m_client.backend().data()["users"];
        nlohmann::ordered_json *amina = nullptr;
        for (auto &u : users) {
            if (u["login"] == "amina")
                amina = &u;
        }
        QVERIFY(amina);
        const nlohmann::ordered_json seededBio = (*amina)["bio"];
        (*amina)["bio"] = "Fixes bikes too";
        const auto restore = qScopeGuard([&] {
            for (auto &u : m_client.backend().data()["users"]) {
                if (u["login"] == "amina")
                    u["bio"] = seededBio;
            }
        });

        signInAs(QStringLiteral("amina"), QStringLiteral("1"));
        QVERIFY(ScopeRoot::scope() != nullptr);
        open(QStringLiteral("/profile"));
        QTRY_VERIFY_WITH_TIMEOUT(showsAll({QStringLiteral("Amina Benali"), QStringLiteral("Fixes bikes too")}), 10000);
        QVERIFY(!showsAll({QStringLiteral("Handy with tools")}));
    }

    // She signs out while one of her pages still waits for its answer; the answer arrives
    // during the sign-out or after it and lands nowhere: not in the signed-out client, not in
    // yacine's pages. The held answers are let go at each step of the sign-out: once her scope
    // is no longer the current one but still exists, while it is being deleted (its stores are
    // still there), and once it is gone.
    void signingOutDuringALoadLandsNothing_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<Release>("release");
        const struct {
            const char *name;
            const char *page;
            const char *answer;
        } loads[] = {
            {"my missions", "/myMissions", "^/mission/my_missions/list"},
            {"requests of a mission", "/myMissions/missionLinks/m-1", "^/mission/mission_link/list"},
            {"my requests", "/myRequests", "^/mission/requests/by-user"},
            {"chat list", "/chat", "^/chat/list"},
            {"conversation", "/chatView?chatId=c-1", "^/chat/c-1/message/list"},
            {"payments", "/profile_paymentsHistory", "^/payment/my-payments"},
            {"ratings", "/profile_ratings", "^/mission/user/1/ratings"},
        };
        const struct {
            const char *name;
            Release release;
        } moments[] = {
            {"scope replaced", Release::ScopeReplaced},
            {"scope being deleted", Release::ScopeBeingDeleted},
            {"scope deleted", Release::ScopeDeleted},
        };
        for (const auto &load : loads) {
            for (const auto &moment : moments) {
                QTest::addRow("%s, released when the %s", load.name, moment.name)
                    << QString::fromLatin1(load.page) << QString::fromLatin1(load.answer) << moment.release;
            }
        }
    }

    void signingOutDuringALoadLandsNothing()
    {
        QFETCH(QString, page);
        QFETCH(QString, answer);
        QFETCH(Release, release);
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

        const QPointer<UserScope> hers = ScopeRoot::scope();
        int released = 0;
        const auto releaseNow = [this, &released] {
            released += m_client.backend().releaseHeld();
            m_client.backend().clearOverrides();
        };
        QMetaObject::Connection when;
        if (release == Release::ScopeReplaced) {
            // Her scope is out of use, its deletion still to come.
            when = connect(&ScopeHolder::instance(), &ScopeHolder::scopeChanged, this, [&] {
                if (hers && ScopeRoot::scope() != hers)
                    releaseNow();
            });
        } else if (release == Release::ScopeBeingDeleted) {
            // Said by her scope's destructor, before its stores go.
            when = connect(hers, &QObject::destroyed, this, releaseNow);
        }
        const auto unhook = qScopeGuard([&when] { QObject::disconnect(when); });
        signOut();
        QTRY_VERIFY(!hers);
        if (release == Release::ScopeDeleted)
            releaseNow();
        QVERIFY(released > 0);
        // The released answers reach the client while frames are drawn, and find nothing to land in.
        QVERIFY(e2e::drawFrames(*m_client.view()));
        QVERIFY(!ScopeRoot::scope()->signedIn());
        // Her chat lists went with her scope: the bars read no count.
        QCOMPARE(RootSources::chatUnread(ScopeRoot::current<ChatUnreadSource>())->totalUnreadCount(), 0);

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
