// SPDX-License-Identifier: MIT
#pragma once

#include "chat_session_access.h"
#include "chat_timers.h"
#include "websocket_recieve_message.h"
#include "websocket_send_message.h"
#include "wire_json_limits.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <memory>

class QWebSocket;

// One listener on a chat's socket. onEvent is awaited before the next listener and the next
// frame; onError and onDone are told directly and not awaited.
struct ChatRegistration {
    std::function<void(const QString &chatId)> onDone;
    std::function<void(const QString &chatId, std::exception_ptr error)> onError;
    std::function<QCoro::Task<>(const QString &chatId, const WebsocketRecieveMessage &record)> onEvent;
    // Optional: the socket answered (a frame or a pong); a listener's back-off starts over.
    std::function<void(const QString &chatId)> onAlive;
    // Optional: the socket's handshake is done; frames written from now on go out at once.
    std::function<void(const QString &chatId)> onOpen;
};

// Owns the chat websockets of one signed-in user: at most one per chat, shared by any number of
// registrations, frames handed to them one at a time in the order of their ids. Never
// reconnects by itself: a listener that wants the socket back registers again. Lives in the
// user's scope; deleting it closes every socket without telling the listeners.
//
// Trusts the server little: frames and messages above 1 MiB end the socket; a socket not open
// after 15 s ends; a ping goes out every 30 s and a socket that has not answered the previous
// one by then ends; a frame that does not decode or is of a kind this client does not know is
// ignored (logged once per socket), never a reason to end or to tell the listeners. Frames
// that wait for a listener still busy with an earlier one are bounded too: past 256 frames or
// 4 MiB the socket ends, as after a drop, so that its listeners register again and fetch what
// they missed instead of losing it unseen.
//
// Sends little blindly either: a frame above the outgoing cap is refused, and so is a frame
// while 256 frames or 4 MiB wait for the socket (held before the handshake or unwritten after).
class ChatSocketService : public QObject {
    Q_OBJECT
public:
    // The websocket base ("backendWebSocket") read at each connect; the locator's
    // ClientAppConfig when none is given.
    using BaseSource = std::function<QString()>;

    static constexpr qint64 maxIncomingBytes = qint64(kWireJsonFrameMaxBytes);
    static constexpr int openDeadlineMs = 15000;
    static constexpr int pingIntervalMs = 30000;
    // What one sent frame may weigh: the incoming cap, less room for what the server adds to
    // its echo (ids, times), so that the echo of the longest text still comes in.
    static constexpr qint64 echoHeadroomBytes = 16 * 1024;
    static constexpr qint64 maxOutgoingFrameBytes = maxIncomingBytes - echoHeadroomBytes;
    // What may wait for the socket; past it a frame is refused, not queued.
    static constexpr int maxQueuedFrames = 256;
    static constexpr qint64 maxQueuedBytes = 4 * maxOutgoingFrameBytes;
    // What may wait for the listeners; past it the socket ends.
    static constexpr int maxWaitingIncomingFrames = 256;
    static constexpr qint64 maxWaitingIncomingBytes = 4 * maxIncomingBytes;

    explicit ChatSocketService(ChatSessionAccess session = ChatSessionAccess::fromLocator(), BaseSource base = {},
                               QObject *parent = nullptr);
    ~ChatSocketService() override;

    // Records a registration and returns its id; opens and authenticates the chat's socket when
    // it has none. Throws std::invalid_argument for an address that cannot be used (the
    // registration stays recorded).
    QCoro::Task<int> connect(QString chatId, ChatRegistration registration);
    // Writes one frame; held until the socket is open. False (and a warning) without a socket,
    // for a frame above maxOutgoingFrameBytes, or when the queue is full.
    bool send(const QString &chatId, const WebsocketSendMessage &record);
    // Whether the record fits in one frame.
    static bool fitsOneFrame(const WebsocketSendMessage &record);
    // Drops every registration of the chat and closes its socket; no onDone is called.
    QCoro::Task<> disconnect(QString chatId);
    // Drops one registration; closes the socket when it was the chat's last.
    QCoro::Task<> disconnectRegistration(QString chatId, int registrationId);
    // Disconnects every chat that has a socket, without any onDone.
    QCoro::Task<> closeAll();

    bool hasSocket(const QString &chatId) const { return m_channels.contains(chatId); }
    // The chat's socket has finished its handshake.
    bool isOpen(const QString &chatId) const;
    int registrationCount(const QString &chatId) const { return int(m_registrations.value(chatId).size()); }

    // The clock of the open deadline and the pings; Qt timers unless a test sets its own.
    void setTimers(std::shared_ptr<ChatTimers> timers) { m_timers = std::move(timers); }

    // The socket address of a chat: the base followed directly by the percent-encoded id.
    static QString addressFor(const QString &base, const QString &chatId);

private:
    struct Channel;

    void onFrame(const QString &chatId, const std::shared_ptr<Channel> &channel, QByteArray frame, bool binary);
    QCoro::Task<> pump(QString chatId, std::shared_ptr<Channel> channel);
    QCoro::Task<> dispatch(QString chatId, std::shared_ptr<Channel> channel, WebsocketRecieveMessage record);
    void errorPath(const QString &chatId, std::exception_ptr error);
    void endPath(const QString &chatId, const std::shared_ptr<Channel> &channel);
    void closeChannel(const QString &chatId);
    void armPing(const QString &chatId, const std::weak_ptr<Channel> &weak);
    void endUnanswered(const QString &chatId, const std::shared_ptr<Channel> &channel, const QString &why);
    void tellAlive(const QString &chatId);
    void ignoreFrame(const QString &chatId, Channel &channel, const char *why);

    ChatSessionAccess m_session;
    BaseSource m_base;
    QHash<QString, std::shared_ptr<Channel>> m_channels;
    QHash<QString, QMap<int, ChatRegistration>> m_registrations;
    std::shared_ptr<ChatTimers> m_timers;
    int m_counter = 1;
};
