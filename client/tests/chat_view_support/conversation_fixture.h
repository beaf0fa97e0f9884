// SPDX-License-Identifier: MIT
// For the conversation views: a seeded test back end, the client's real registrations signed in
// as one seeded user, and the other user of the chat with a socket of their own to write, react
// and read from the other side.
#pragma once

#include "chat_client.h"

#include "api_routes.h"
#include "app/register_dependencies.h"
#include "core/services/auth/auth_service.h"
#include "core/services/chat/chat_socket_service.h"
#include "core/services/chat/websocket_send_message.h"
#include "services/config/environment.h"
#include "services/locator/locator.h"
#include "services/locator/message_host_key.h"
#include "services/storage/storage_service.h"
#include "test_backend.h"

#include <QObject>
#include <QTest>

#include <memory>

namespace conversationtest {

struct ConversationFixture {
    std::unique_ptr<testbackend::TestBackend> backend;
    std::shared_ptr<AuthService> auth;
    QObject root;
    // The other side: its token and a socket service of its own.
    QString otherId;
    QString otherToken;
    std::unique_ptr<ChatSocketService> otherSockets;

    // `login` signs in through the client; `other` writes from the other side.
    explicit ConversationFixture(const QString &login = QStringLiteral("amina"),
                                 const QString &other = QStringLiteral("yacine"))
    {
        backend = testbackend::startSeededBackend();
        registerChatClient(*backend, &root);
        auth = Locator::instance().get<AuthService>();
        awaitTask(auth->login(AuthModel{login, testbackend::seededPassword(login), QStringLiteral("passed")}));

        otherToken = backend->issueToken(other);
        for (const auto &u : backend->data()["users"]) {
            if (u["login"] == other.toStdString())
                otherId = QString::fromStdString(u["id"].get<std::string>());
        }
        ChatSessionAccess access;
        const QString token = otherToken;
        access.accessToken = [token] { return token; };
        const QString base = backend->wsBaseUrl() + QStringLiteral("/chat/ws/chats/");
        otherSockets = std::make_unique<ChatSocketService>(access, [base] { return base; });
    }

    ~ConversationFixture()
    {
        otherSockets.reset();
        auth.reset();
        Locator::instance().reset();
        backend.reset();
    }

    // The other side's socket on a chat, open and authenticated.
    bool openOther(const QString &chatId)
    {
        const int before = int(backend->chatSockets(chatId).size());
        ChatRegistration listener;
        listener.onDone = [](const QString &) {};
        listener.onError = [](const QString &, std::exception_ptr) {};
        listener.onEvent = [](const QString &, const WebsocketRecieveMessage &) -> QCoro::Task<> { co_return; };
        (void)awaitTask(otherSockets->connect(chatId, std::move(listener)));
        return QTest::qWaitFor(
            [&] {
                const auto sockets = backend->chatSockets(chatId);
                return sockets.size() > before && std::all_of(sockets.cbegin(), sockets.cend(), [](QWebSocket *s) {
                           return !s->property("chatUserId").toString().isEmpty();
                       });
            },
            10000);
    }

    bool otherSends(const QString &chatId, const QString &text, std::optional<QString> replyTo = std::nullopt)
    {
        return otherSockets->send(chatId, WebsocketSendTextMessage{chatId, text, otherId, std::move(replyTo)});
    }
    bool otherReacts(const QString &chatId, const QString &messageId, const QString &emoji)
    {
        return otherSockets->send(chatId, WebsocketSendReactMessage{chatId, messageId, emoji, otherId});
    }
};

} // namespace conversationtest
