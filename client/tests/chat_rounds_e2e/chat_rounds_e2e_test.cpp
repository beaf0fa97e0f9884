// SPDX-License-Identifier: MIT
// What one chat action asks of the back end, read from the test back end's request log with every
// answer held back alike: a click on a chat tile and a link to a chat from the home page each ask
// for everything once, the independent requests before any of them is answered, the read receipt
// once the conversation is shown, and no unread count that the chats' sockets keep already.
#include "app/onboarding/onboarding_notifier.h"
#include "app/scope_root.h"
#include "apps/client/chat/application/chat_message_provider.h"
#include "apps/client/chat/application/chat_provider.h"
#include "apps/client/chat/conversation/conversation_view_model.h"
#include "client_harness.h"
#include "core/router/default_router.h"
#include "core/router/router_state.h"
#include "core/scope/user_scope.h"
#include "test_backend.h"

#include <QApplication>
#include <QCoro/QCoroTask>
#include <QQuickItem>
#include <QQuickView>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

namespace {

// Long enough that requests the client issues together all come before the first answer, on
// however busy a machine; nothing here is timed.
constexpr int answerDelayMs = 400;

// The latest page of c-1, as a conversation asks for it first.
const QString firstPage = QStringLiteral("GET /chat/c-1/message/list?pageSize=10&pageIndex=0");

// One logged request of an action.
struct Asked {
    QString key; // "GET /chat/c-1/message/list?pageSize=10&pageIndex=0"
    int depth = 0;
    quint64 arrived = 0;
    std::optional<quint64> answered;
};

} // namespace

class ChatRoundsE2eTest : public QObject {
    Q_OBJECT
    e2e::ClientHarness m_client;

    static ChatProvider &chats() { return *ScopeRoot::current<ChatProvider>(); }
    QQuickItem *shown(const QString &name) { return m_client.item(name); }

    ConversationViewModel *conversation()
    {
        QQuickItem *view = shown(QStringLiteral("conversationView"));
        return view ? view->property("viewModel").value<ConversationViewModel *>() : nullptr;
    }
    // The conversation of the chat has loaded (not only shown rows kept from an earlier opening).
    bool conversationShows(const QString &chatId)
    {
        ConversationViewModel *vm = conversation();
        return vm && vm->chatId() == chatId && vm->holder() && vm->holder()->state().currentChatId == chatId
            && !vm->holder()->state().isLoading && vm->messages()->count() > 0;
    }
    // Every request logged so far has had its answer.
    bool quiet() const
    {
        const auto &log = m_client.backend().requests();
        return std::all_of(log.cbegin(), log.cend(), [](const auto &r) { return r.answered.has_value(); });
    }
    // The API requests of the log, pictures and tiles left out.
    QList<Asked> asked() const
    {
        QList<Asked> out;
        const auto &log = m_client.backend().requests();
        for (qsizetype i = 0; i < log.size(); ++i) {
            const testbackend::Request &r = log[i].request;
            if (r.path.endsWith(QLatin1String("/download")) || r.path.contains(QLatin1String("/file/"))
                || r.path.startsWith(QLatin1String("/tiles")))
                continue;
            QString key = QString::fromLatin1(r.method) + QLatin1Char(' ') + r.path;
            if (!r.rawQuery.isEmpty())
                key += QLatin1Char('?') + QString::fromUtf8(r.rawQuery);
            out << Asked{key, m_client.backend().depthOf(i), log[i].arrived, log[i].answered};
        }
        return out;
    }
    static const Asked *find(const QList<Asked> &log, const QString &prefix)
    {
        for (const Asked &a : log)
            if (a.key.startsWith(prefix))
                return &a;
        return nullptr;
    }
    static const Asked *exactly(const QList<Asked> &log, const QString &key)
    {
        for (const Asked &a : log)
            if (a.key == key)
                return &a;
        return nullptr;
    }
    static QString describe(const QList<Asked> &log)
    {
        QStringList lines;
        for (const Asked &a : log)
            lines << QString::number(a.depth) + QLatin1Char(' ') + a.key;
        return lines.join(QLatin1Char('\n'));
    }
    // Nothing of the chat asked twice. The open mission's own requests are the mission screens'
    // (the chat lists ask the same mission for its phase).
    static void verifyEachOnce(const QList<Asked> &log)
    {
        QSet<QString> keys;
        for (const Asked &a : log) {
            if (a.key.startsWith(QLatin1String("GET /mission/m-")))
                continue;
            QVERIFY2(!keys.contains(a.key),
                     qPrintable(QStringLiteral("asked twice: ") + a.key + QLatin1Char('\n') + describe(log)));
            keys.insert(a.key);
        }
    }
    // The latest page of c-1 was asked for and answered.
    bool firstPageAnswered() const
    {
        const QList<Asked> log = asked();
        const Asked *page = exactly(log, firstPage);
        return page && page->answered;
    }
    // c-1's tile shown: its mission group opened by a tap that reaches it (the list may still be
    // settling).
    void openGroupOfC1()
    {
        const QString group = QStringLiteral("chatRow_mission_Assemble a wardrobe");
        QTRY_VERIFY_WITH_TIMEOUT(shown(group), 10000);
        for (int tap = 0; tap < 5 && !shown(QStringLiteral("chatTile_c-1")); ++tap) {
            QVERIFY(m_client.click(group));
            QTest::qWaitFor([&] { return shown(QStringLiteral("chatTile_c-1")) != nullptr; }, 2000);
        }
        QVERIFY(shown(QStringLiteral("chatTile_c-1")));
    }
    void slowEveryAnswer() { m_client.backend().delay({}, QStringLiteral(".*"), answerDelayMs); }
    // The chat page shown, and the load of the lists it starts once drawn answered: a page made
    // now opens after its first frame, a page already shown reloads when the link changes.
    void showTheChatPage(const QString &shownName)
    {
        m_client.backend().clearRequests();
        DefaultRouter::routerProvider().go(QStringLiteral("/chatView"));
        QTRY_VERIFY_WITH_TIMEOUT(shown(shownName), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(
            find(asked(), QStringLiteral("GET /chat/list")) && !chats().state().isListRefreshing && quiet(), 20000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_client.prepare({QStringLiteral("chat-rounds-e2e"), e2e::backendMapSettings()}),
                 qPrintable(m_client.error()));
        QVERIFY2(m_client.startSignedIn(QStringLiteral("amina")), qPrintable(m_client.error()));
        OnboardingNotifier &tours = OnboardingNotifier::onboardingProvider();
        QCoro::waitFor(tours.completeTourChat());
        QCoro::waitFor(tours.completeButtonAcceptChat());
        QCoro::waitFor(tours.completeButtonDropChat());
        // The chat lists of the sign-in, with a socket for each chat.
        QTRY_VERIFY_WITH_TIMEOUT(!chats().state().chats.isEmpty() && !chats().state().isListRefreshing, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_client.backend().chatSockets(QStringLiteral("c-1")).isEmpty()
                                     && !m_client.backend().chatSockets(QStringLiteral("c-2")).isEmpty(),
                                 15000);
    }

    void cleanup() { m_client.backend().clearOverrides(); }

    // A link from the home page: the chat and its first page at once, beside the reload of the
    // lists that the page asks for, which asks no unread count the sockets keep.
    void aLinkShowsTheChatBesideTheReload()
    {
        QTRY_VERIFY_WITH_TIMEOUT(quiet(), 15000);
        slowEveryAnswer();
        m_client.backend().clearRequests();
        DefaultRouter::routerProvider().go(QStringLiteral("/chatView?chatId=c-1"));
        QTRY_VERIFY_WITH_TIMEOUT(firstPageAnswered() && conversationShows(QStringLiteral("c-1")), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!chats().state().isListRefreshing && quiet(), 20000);
        const QList<Asked> log = asked();
        qInfo().noquote() << "requests (depth, request):\n" + describe(log);
        verifyEachOnce(log);
        const Asked *chat = exactly(log, QStringLiteral("GET /chat/c-1"));
        const Asked *page = exactly(log, firstPage);
        const Asked *list = find(log, QStringLiteral("GET /chat/list"));
        const Asked *own = find(log, QStringLiteral("GET /mission/requests/by-user"));
        QVERIFY2(chat && page && list && own, qPrintable(describe(log)));
        // The chat, its page and both lists went out before anything was answered.
        for (const Asked *first : {chat, page, list, own})
            QVERIFY2(first->depth == 1, qPrintable(describe(log)));
        // The counts of the sign-in were answered before the chats' sockets opened, so a message
        // written in between reached nobody: this load asks each once more. From now on the open
        // sockets keep them, and the later rounds ask none.
        QVERIFY2(exactly(log, QStringLiteral("GET /chat/chats/c-1/unread/count"))
                     && exactly(log, QStringLiteral("GET /chat/chats/c-2/unread/count")),
                 qPrintable(describe(log)));
        QCOMPARE(chats().state().currentChatId, QStringLiteral("c-1"));
        QCOMPARE(chats().state().currentChatOrigin, std::optional<ChatOrigin>(ChatOrigin::myMissions));
        QCOMPARE(chats().state().unreadCounts.value(QStringLiteral("c-2")), 1);
        e2e::shootIfAsked(*m_client.view(), QStringLiteral("chat-link-1280-en"));
    }

    // A click on a tile: the chat's record and its first page at once, the chat asked once for
    // the lists and the conversation, and the read receipt once the messages are shown.
    void aClickAsksEachThingOnce()
    {
        showTheChatPage(QStringLiteral("chatPlaceholder"));
        if (QTest::currentTestFailed())
            return;
        QVERIFY(shown(QStringLiteral("chatSidebar")));
        openGroupOfC1();
        slowEveryAnswer();
        m_client.backend().clearRequests();
        QVERIFY(m_client.click(QStringLiteral("chatTile_c-1")));
        QTRY_COMPARE_WITH_TIMEOUT(DefaultRouter::routerProvider().state()->location(),
                                  QStringLiteral("/chatView?chatId=c-1"), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(firstPageAnswered() && conversationShows(QStringLiteral("c-1")) && quiet(), 20000);
        const QList<Asked> log = asked();
        qInfo().noquote() << "requests (depth, request):\n" + describe(log);
        verifyEachOnce(log);
        const Asked *chat = exactly(log, QStringLiteral("GET /chat/c-1"));
        const Asked *page = exactly(log, firstPage);
        const Asked *receipt = find(log, QStringLiteral("POST /chat/c-1/read-receipt"));
        QVERIFY2(chat && page && receipt, qPrintable(describe(log)));
        QVERIFY2(chat->depth == 1 && page->depth == 1, qPrintable(describe(log)));
        // Read once shown: after the page's answer, and no later than the mission.
        QVERIFY2(page->answered && receipt->arrived > *page->answered && receipt->depth == 2,
                 qPrintable(describe(log)));
        // Nothing of the lists: a click reloads none of them.
        QVERIFY2(!find(log, QStringLiteral("GET /chat/list")) && !find(log, QStringLiteral("GET /chat/chats/")),
                 qPrintable(describe(log)));
        QVERIFY(!chats().state().unreadCounts.contains(QStringLiteral("c-1")));
        QVERIFY(shown(QStringLiteral("chatActionButton")));
        e2e::shootIfAsked(*m_client.view(), QStringLiteral("chat-click-1280-en"));
    }

    // On a phone a tap waits for the selection, then shows the conversation page, which opens the
    // chat page again: its reload runs behind the conversation, and asks no count again.
    void aTapOnAPhone()
    {
        m_client.view()->resize(400, 800);
        showTheChatPage(QStringLiteral("chatPhoneList"));
        if (QTest::currentTestFailed())
            return;
        openGroupOfC1();
        slowEveryAnswer();
        m_client.backend().clearRequests();
        QVERIFY(m_client.click(QStringLiteral("chatTile_c-1")));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("chatPhoneConversation")), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(firstPageAnswered() && conversationShows(QStringLiteral("c-1")), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!chats().state().isListRefreshing && quiet(), 20000);
        const QList<Asked> log = asked();
        qInfo().noquote() << "requests (depth, request):\n" + describe(log);
        const Asked *page = exactly(log, firstPage);
        QVERIFY2(page, qPrintable(describe(log)));
        QVERIFY2(!find(log, QStringLiteral("GET /chat/chats/")), qPrintable(describe(log)));
        e2e::shootIfAsked(*m_client.view(), QStringLiteral("chat-tap-400-en"));
        m_client.view()->resize(1280, 800);
    }

    // The chat opened by a link, by a click and on a phone, in Arabic (for a look at them).
    void inArabic()
    {
        m_client.switchLanguage(QStringLiteral("ar_SA"));
        DefaultRouter::routerProvider().go(QStringLiteral("/"));
        QTRY_VERIFY_WITH_TIMEOUT(!m_client.anyItem(QStringLiteral("conversationView")), 10000);
        DefaultRouter::routerProvider().go(QStringLiteral("/chatView?chatId=c-1"));
        QTRY_VERIFY_WITH_TIMEOUT(conversationShows(QStringLiteral("c-1")) && shown(QStringLiteral("chatActionButton")),
                                 20000);
        e2e::shootIfAsked(*m_client.view(), QStringLiteral("chat-link-1280-ar"));
        DefaultRouter::routerProvider().go(QStringLiteral("/chatView"));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("chatPlaceholder")), 15000);
        openGroupOfC1();
        QVERIFY(m_client.click(QStringLiteral("chatTile_c-1")));
        QTRY_COMPARE_WITH_TIMEOUT(DefaultRouter::routerProvider().state()->location(),
                                  QStringLiteral("/chatView?chatId=c-1"), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(conversationShows(QStringLiteral("c-1")), 20000);
        e2e::shootIfAsked(*m_client.view(), QStringLiteral("chat-click-1280-ar"));
        m_client.view()->resize(400, 800);
        QTRY_VERIFY_WITH_TIMEOUT(
            shown(QStringLiteral("chatPhoneConversation")) && conversationShows(QStringLiteral("c-1")), 20000);
        e2e::shootIfAsked(*m_client.view(), QStringLiteral("chat-conversation-400-ar"));
        m_client.view()->resize(1280, 800);
    }

    void cleanupTestCase() { m_client.stop(); }
};

int main(int argc, char **argv)
{
    QtWebEngineQuick::initialize();
    QApplication app(argc, argv); // the tray menu is a widget
    ChatRoundsE2eTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "chat_rounds_e2e_test.moc"
