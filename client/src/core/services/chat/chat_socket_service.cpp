// SPDX-License-Identifier: MIT
#include "chat_socket_service.h"

#include "core/config/client_app_config.h"
#include "helpers/exception_text.h"
#include "services/locator/locator.h"
#include "services/logger/logger.h"

#include <QHostAddress>
#include <QUrl>
#include <QWebSocket>

#include <stdexcept>

using tasklora::Logger;

// Keeps one web socket per chat id and shares it among the listeners registered for that chat.
// connect() builds a channel, which holds the authenticate frame and any early sends until the
// handshake is done; later sends go straight to the socket. Incoming frames wait in the channel
// while a single pump decodes them and awaits the listeners in turn. A late handshake, a missing
// pong, a flood or a lost connection leads to endPath(), which tells the listeners and ends in
// closeChannel(). That sets stopped, the flag that handlers, timers and the pump read before they
// go on.
struct ChatSocketService::Channel {
    QWebSocket *socket = nullptr;
    QList<QString> outgoing; // held until the handshake is done
    qint64 outgoingBytes = 0;
    QList<std::pair<QByteArray, bool>> incoming; // waiting for the listeners
    qint64 incomingBytes = 0;
    bool open = false;
    bool pumping = false;
    bool stopped = false;
    bool ended = false;
    bool awaitingPong = false;
    bool loggedIgnored = false; // one line per socket, however many frames are ignored
    std::optional<int> deadlineTimer;
    std::optional<int> pingTimer;
};

namespace {

// Plain ws carries the access token in its first frame: only to this machine.
bool mayCarryToken(const QUrl &url)
{
    if (url.scheme() == QLatin1String("wss"))
        return true;
    if (url.scheme() != QLatin1String("ws"))
        return false;
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// Kinds this client reads; a ping is a frame without a kind or of the kind "ping".
bool isKnownKind(const WebsocketRecieveMessage &record)
{
    if (record.as<WebsocketUnknownMessage>())
        return false;
    if (record.as<WebsocketRecievePingMessage>())
        return record.kindText() == QLatin1String("ping");
    return true;
}

} // namespace

ChatSocketService::ChatSocketService(ChatSessionAccess session, BaseSource base, QObject *parent)
    : QObject(parent), m_session(std::move(session)), m_base(std::move(base))
{
    if (!m_base)
        m_base = [] { return Locator::instance().call<ClientAppConfig>().backendChatWebSocket(); };
    m_timers = std::make_shared<QtChatTimers>();
}

ChatSocketService::~ChatSocketService()
{
    m_registrations.clear();
    // keys() returns a copy, so closeChannel() can take entries out of the map during the loop.
    for (const QString &chatId : m_channels.keys())
        closeChannel(chatId);
}

QString ChatSocketService::addressFor(const QString &base, const QString &chatId)
{
    // The id is encoded so that it stays one path segment: "a/b" is appended as "a%2Fb".
    return base + QString::fromLatin1(QUrl::toPercentEncoding(chatId));
}

QCoro::Task<int> ChatSocketService::connect(QString chatId, ChatRegistration registration)
{
    // Ids only count up, and the map is sorted by them, so the listeners of a chat are called in
    // the order in which they registered.
    const int id = m_counter++;
    m_registrations[chatId].insert(id, std::move(registration));
    // A further listener of the same chat shares the socket that is there. onOpen runs only from
    // the connected signal, so one that joins an open socket learns of it through isOpen().
    if (m_channels.contains(chatId))
        co_return id;

    // Strict parsing makes a malformed address invalid instead of quietly repairing it.
    const QUrl url(addressFor(m_base(), chatId), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        throw std::invalid_argument("chat socket address is not valid");
    if (!mayCarryToken(url))
        throw std::invalid_argument("chat socket address must be wss, or ws to this machine");

    auto channel = std::make_shared<Channel>();
    channel->socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    // Both limits are needed, because a message can arrive split into many frames that are each
    // small enough.
    channel->socket->setMaxAllowedIncomingFrameSize(maxIncomingBytes);
    channel->socket->setMaxAllowedIncomingMessageSize(maxIncomingBytes);
    m_channels.insert(chatId, channel);
    QWebSocket *socket = channel->socket;
    // The handlers hold the channel weakly: they do not keep it alive after closeChannel(), and a
    // late one cannot mistake a newer channel of the same chat for its own.
    std::weak_ptr<Channel> weak = channel;
    QObject::connect(socket, &QWebSocket::connected, this, [this, chatId, weak] {
        const auto ch = weak.lock();
        if (!ch || ch->stopped)
            return;
        ch->open = true;
        // The id is cleared as the timer is cancelled, so closeChannel() does not cancel it a
        // second time.
        if (const auto timer = std::exchange(ch->deadlineTimer, std::nullopt))
            m_timers->cancel(*timer);
        armPing(chatId, weak);
        // From here on send() measures the socket's own buffer, so the count of held bytes goes
        // back to zero. The held frames leave in the order they came, with the authenticate frame
        // at the head.
        ch->outgoingBytes = 0;
        for (const QString &frame : std::exchange(ch->outgoing, {}))
            ch->socket->sendTextMessage(frame);
        // Iterating over a copy lets onOpen add or remove registrations.
        const QMap<int, ChatRegistration> registrations = m_registrations.value(chatId);
        for (const ChatRegistration &registration : registrations) {
            if (registration.onOpen)
                registration.onOpen(chatId);
        }
    });
    QObject::connect(socket, &QWebSocket::pong, this, [this, chatId, weak](quint64, const QByteArray &) {
        const auto ch = weak.lock();
        if (!ch || ch->stopped)
            return;
        ch->awaitingPong = false;
        tellAlive(chatId);
    });
    // Text is turned back into UTF-8 so that both kinds of frame share one queue and its limit
    // counts bytes.
    QObject::connect(socket, &QWebSocket::textMessageReceived, this, [this, chatId, weak](const QString &text) {
        if (const auto ch = weak.lock())
            onFrame(chatId, ch, text.toUtf8(), false);
    });
    QObject::connect(socket, &QWebSocket::binaryMessageReceived, this, [this, chatId, weak](const QByteArray &data) {
        if (const auto ch = weak.lock())
            onFrame(chatId, ch, data, true);
    });
    // An error is only reported here; closing is left to the state change below, so listeners get
    // onError before onDone.
    QObject::connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
                     [this, chatId, weak, socket](QAbstractSocket::SocketError) {
                         const auto ch = weak.lock();
                         if (!ch || ch->stopped)
                             return;
                         errorPath(chatId,
                                   std::make_exception_ptr(std::runtime_error(socket->errorString().toStdString())));
                     });
    // The end runs after the error of the same failure, whichever signal Qt sends first.
    QObject::connect(socket, &QWebSocket::stateChanged, this, [this, chatId, weak](QAbstractSocket::SocketState state) {
        if (state != QAbstractSocket::UnconnectedState)
            return;
        QMetaObject::invokeMethod(
            this,
            [this, chatId, weak] {
                if (const auto ch = weak.lock())
                    endPath(chatId, ch);
            },
            Qt::QueuedConnection);
    });

    // The authenticate frame goes first; the channel holds it until the socket is open.
    const QString token = m_session.accessToken ? m_session.accessToken() : QString();
    // The token is read once, at connect time; one renewed during the handshake does not change
    // the frame already held.
    const QByteArray authenticate = dumpWireJson(authenticateFrame(token));
    channel->outgoing.append(QString::fromUtf8(authenticate));
    // The authenticate frame counts towards the queue limits that send() checks before the socket
    // is open.
    channel->outgoingBytes = authenticate.size();
    // Covers a handshake that neither completes nor fails, for which no socket signal would come.
    channel->deadlineTimer = m_timers->start(openDeadlineMs, [this, chatId, weak] {
        const auto ch = weak.lock();
        if (!ch || ch->stopped || ch->open)
            return;
        // This timer has run, so its id is dropped before closeChannel() could cancel it.
        ch->deadlineTimer.reset();
        endUnanswered(chatId, ch, QStringLiteral("did not open in time"));
    });
    // Opened last, when the signals are connected and the first frame is in place.
    socket->open(url);
    co_return id;
}

bool ChatSocketService::isOpen(const QString &chatId) const
{
    const auto channel = m_channels.value(chatId);
    return channel && channel->open && !channel->stopped;
}

bool ChatSocketService::fitsOneFrame(const WebsocketSendMessage &record)
{
    // The same encoded size and limit as in send(), so a caller can ask beforehand; a frame of
    // exactly the limit still fits.
    return dumpWireJson(record.toJson()).size() <= maxOutgoingFrameBytes;
}

bool ChatSocketService::send(const QString &chatId, const WebsocketSendMessage &record)
{
    const auto channel = m_channels.value(chatId);
    if (!channel) {
        Logger::warning(QStringLiteral("ChatSocketService.send: no socket for chatId=") + chatId
                        + QStringLiteral(" (message not sent)"));
        return false;
    }
    const QByteArray bytes = dumpWireJson(record.toJson());
    if (bytes.size() > maxOutgoingFrameBytes) {
        Logger::warning(QStringLiteral("ChatSocketService.send: frame too large for chatId=") + chatId
                        + QStringLiteral(" (message not sent)"));
        return false;
    }
    // Frames held for the handshake, or written but still in the socket's buffer.
    const qint64 waitingBytes = channel->open ? channel->socket->bytesToWrite() : channel->outgoingBytes;
    // Before the handshake both the number of frames and their bytes count. Once open, outgoing
    // stays empty and only the bytes matter: with 200 waiting and a new frame of 100, the sum of
    // 300 is compared, and a sum equal to the limit is accepted.
    if (channel->outgoing.size() >= maxQueuedFrames || waitingBytes + bytes.size() > maxQueuedBytes) {
        Logger::warning(QStringLiteral("ChatSocketService.send: queue full for chatId=") + chatId
                        + QStringLiteral(" (message not sent)"));
        return false;
    }
    const QString frame = QString::fromUtf8(bytes);
    if (channel->open) {
        channel->socket->sendTextMessage(frame);
    } else {
        channel->outgoing.append(frame);
        channel->outgoingBytes += bytes.size();
    }
    // True means the frame was queued or handed to the socket, not that the server has received
    // it.
    return true;
}

void ChatSocketService::onFrame(const QString &chatId, const std::shared_ptr<Channel> &channel, QByteArray frame,
                                bool binary)
{
    if (channel->stopped)
        return;
    // A listener that takes its time holds the frames behind it; a server or a peer that floods
    // meanwhile does not grow them without end.
    if (channel->incoming.size() >= maxWaitingIncomingFrames
        || channel->incomingBytes + frame.size() > maxWaitingIncomingBytes) {
        // Frames are not dropped singly, which would leave a silent gap; the whole connection ends
        // and the listeners get onDone.
        endUnanswered(chatId, channel, QStringLiteral("sent more than its listeners could take"));
        return;
    }
    // While a listener is still busy with frame A, frames B and C are only appended here, since
    // pumping is set; the running pump then takes B and C in that order. A second pump would let
    // them overtake A.
    channel->incomingBytes += frame.size();
    channel->incoming.append({std::move(frame), binary});
    if (!channel->pumping)
        pump(chatId, channel); // runs on by itself; frames are taken one at a time
}

QCoro::Task<> ChatSocketService::pump(QString chatId, std::shared_ptr<Channel> channel)
{
    // The coroutine holds its own reference to the channel, so after an await it can still read
    // stopped when the map entry is gone.
    channel->pumping = true;
    while (!channel->stopped && !channel->incoming.isEmpty()) {
        const auto [frame, binary] = channel->incoming.takeFirst();
        // The bytes are given back before the dispatch, so the limits count only the frames still
        // waiting, not the one being handled.
        channel->incomingBytes -= frame.size();
        std::optional<WebsocketRecieveMessage> record;
        // A frame that does not decode costs only itself: the loop goes on with the next one and
        // the socket stays open.
        try {
            if (binary)
                throw FrameDecodeError("binary frame");
            record.emplace(WebsocketRecieveMessage::fromFrame(frame));
        } catch (...) {
            ignoreFrame(chatId, *channel, "that does not decode");
            continue;
        }
        if (!isKnownKind(*record)) {
            ignoreFrame(chatId, *channel, "of an unknown kind");
            continue;
        }
        // Told before the dispatch, so a slow listener does not delay the sign of life. Ignored
        // frames do not count as one.
        tellAlive(chatId);
        co_await dispatch(chatId, channel, std::move(*record));
    }
    // Nothing is awaited between the last look at the queue and this line, so no frame can arrive
    // unnoticed in between.
    channel->pumping = false;
}

QCoro::Task<> ChatSocketService::dispatch(QString chatId, std::shared_ptr<Channel> channel,
                                          WebsocketRecieveMessage record)
{
    // A copy: registrations that come or go meanwhile do not change this dispatch.
    const QMap<int, ChatRegistration> registrations = m_registrations.value(chatId);
    for (const ChatRegistration &registration : registrations) {
        // An earlier listener may have closed the chat while it was awaited; the later ones then
        // no longer get the record.
        if (channel->stopped)
            co_return;
        // A failing listener is told through its own onError, and the listeners after it still get
        // the record.
        try {
            if (registration.onEvent)
                co_await registration.onEvent(chatId, record);
        } catch (...) {
            const std::exception_ptr error = std::current_exception();
            Logger::error(QStringLiteral("Websocket onEvent error: ") + exceptionText(error));
            if (registration.onError)
                registration.onError(chatId, error);
        }
    }
}

// Reports to every listener of the chat but leaves the channel as it is; ending it is the work of
// endPath().
void ChatSocketService::errorPath(const QString &chatId, std::exception_ptr error)
{
    Logger::error(QStringLiteral("Websocket stream error: ") + exceptionText(error));
    const QMap<int, ChatRegistration> registrations = m_registrations.value(chatId);
    for (const ChatRegistration &registration : registrations) {
        if (registration.onError)
            registration.onError(chatId, error);
    }
}

void ChatSocketService::endPath(const QString &chatId, const std::shared_ptr<Channel> &channel)
{
    // A queued end can arrive after the chat was closed or got a new channel; comparing with the
    // map keeps it from ending the newer one.
    if (channel->stopped || channel->ended || m_channels.value(chatId) != channel)
        return;
    // Set before the listeners run, so a second end that arrives during onDone does not call them
    // again.
    channel->ended = true;
    const QMap<int, ChatRegistration> registrations = m_registrations.value(chatId);
    for (const ChatRegistration &registration : registrations) {
        if (registration.onDone)
            registration.onDone(chatId);
    }
    // A listener may have registered again from onDone on a socket that is gone: that
    // registration must open a new one, so only this channel's registrations are dropped.
    if (m_channels.value(chatId) == channel) {
        QMap<int, ChatRegistration> &now = m_registrations[chatId];
        for (auto it = registrations.keyBegin(); it != registrations.keyEnd(); ++it)
            now.remove(*it);
        if (now.isEmpty())
            m_registrations.remove(chatId);
        closeChannel(chatId);
    }
}

void ChatSocketService::ignoreFrame(const QString &chatId, Channel &channel, const char *why)
{
    // Neither the frame nor the decoder's text is logged: both may carry message content.
    if (std::exchange(channel.loggedIgnored, true))
        return;
    Logger::warning(QStringLiteral("Websocket frame ignored for chatId=") + chatId + QStringLiteral(": a frame ")
                    + QLatin1String(why) + QStringLiteral(" (further ones on this socket are not logged)"));
}

void ChatSocketService::tellAlive(const QString &chatId)
{
    const QMap<int, ChatRegistration> registrations = m_registrations.value(chatId);
    for (const ChatRegistration &registration : registrations) {
        if (registration.onAlive)
            registration.onAlive(chatId);
    }
}

// Each timer arms the next one. The first interval ends with a ping, and if no pong has come by
// the end of the second, the connection is given up. Other incoming frames do not clear
// awaitingPong.
void ChatSocketService::armPing(const QString &chatId, const std::weak_ptr<Channel> &weak)
{
    const auto channel = weak.lock();
    if (!channel || channel->stopped)
        return;
    channel->pingTimer = m_timers->start(pingIntervalMs, [this, chatId, weak] {
        const auto ch = weak.lock();
        if (!ch || ch->stopped || !ch->socket)
            return;
        ch->pingTimer.reset();
        if (ch->awaitingPong) {
            endUnanswered(chatId, ch, QStringLiteral("did not answer a ping"));
            return;
        }
        ch->awaitingPong = true;
        ch->socket->ping();
        armPing(chatId, weak);
    });
}

// For ends that this side decides on. Listeners get onDone at once and no onError; the reason
// appears only in the log.
void ChatSocketService::endUnanswered(const QString &chatId, const std::shared_ptr<Channel> &channel,
                                      const QString &why)
{
    Logger::warning(QStringLiteral("Websocket for chatId=") + chatId + QLatin1Char(' ') + why
                    + QStringLiteral(": closed"));
    endPath(chatId, channel);
}

void ChatSocketService::closeChannel(const QString &chatId)
{
    // Taking the entry out first makes a repeated call find nothing and return, and lets a later
    // connect() build a new channel.
    const auto channel = m_channels.take(chatId);
    if (!channel)
        return;
    // Set before anything is torn down, because a suspended pump or dispatch holds the channel and
    // checks this flag when it resumes.
    channel->stopped = true;
    if (const auto timer = std::exchange(channel->deadlineTimer, std::nullopt))
        m_timers->cancel(*timer);
    if (const auto timer = std::exchange(channel->pingTimer, std::nullopt))
        m_timers->cancel(*timer);
    channel->incoming.clear();
    channel->incomingBytes = 0;
    channel->outgoing.clear();
    channel->outgoingBytes = 0;
    if (QWebSocket *socket = std::exchange(channel->socket, nullptr)) {
        // Disconnected before the close, so that the state change it causes does not come back as
        // another end.
        QObject::disconnect(socket, nullptr, this, nullptr);
        // Without a code or reason; a socket still in its handshake is just dropped.
        if (socket->state() == QAbstractSocket::ConnectedState)
            socket->close();
        else
            socket->abort();
        // Deleted later, since this can run inside one of the socket's own signals.
        socket->deleteLater();
    }
}

// A close asked for by the caller: the registrations go first and no onDone is called.
QCoro::Task<> ChatSocketService::disconnect(QString chatId)
{
    m_registrations.remove(chatId);
    closeChannel(chatId);
    co_return;
}

QCoro::Task<> ChatSocketService::disconnectRegistration(QString chatId, int registrationId)
{
    auto it = m_registrations.find(chatId);
    if (it != m_registrations.end()) {
        // The socket lasts as long as its last listener: with ids 3 and 4, removing 3 keeps it
        // open and removing 4 closes it.
        it->remove(registrationId);
        if (!it->isEmpty())
            co_return;
    }
    co_await disconnect(chatId);
}

QCoro::Task<> ChatSocketService::closeAll()
{
    // The ids are copied first, because each disconnect() takes its channel out of the map.
    const QStringList chats = m_channels.keys();
    for (const QString &chatId : chats)
        co_await disconnect(chatId);
}
