// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QTcpSocket;
class QWebSocket;

namespace testbackend {

using Json = nlohmann::ordered_json;

struct Request {
    QByteArray method; // "GET", "POST", ...
    QString path; // decoded path, without the query
    QByteArray rawPath; // path as sent, percent-encoding kept
    QList<std::pair<QString, QString>> query; // in arrival order, decoded
    QByteArray rawQuery; // query as sent
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    QHash<QString, QString> params; // path parameters of the matched route

    QByteArray header(const QByteArray &name) const; // case-insensitive; empty when absent
    bool hasHeader(const QByteArray &name) const;
    QString queryValue(const QString &key) const;
    QStringList queryValues(const QString &key) const;
    // Kept in a non-const variable by the routes: a member missing from a const JSON object
    // read with [] is undefined behaviour (a crash on "{}"), on a non-const one a null.
    std::optional<Json> jsonBody() const;
};

struct Response {
    int status = 200;
    QByteArray reason; // status text; empty means the standard one
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;

    static Response json(const Json &value, int status = 200);
    static Response raw(const QByteArray &body, const QByteArray &contentType, int status = 200);
    // The back end's error body {"type","message","values","raw_message"}.
    static Response error(int status, const QString &type, const QString &message, const Json &values = Json::array(),
                          const QString &rawMessage = {});
    Response &withHeader(const QByteArray &name, const QByteArray &value);
    Response &withReason(const QByteArray &text);
};

struct RecordedRequest {
    Request request;
    int status = 0;
    // When it came and when its answer was written, as places in one sequence of the back end's
    // events (none while the answer waits; a connection closed before the answer was due counts
    // as answered then): a request issued before another was answered came earlier than that
    // answer.
    quint64 arrived = 0;
    std::optional<quint64> answered;
};

// What a test can make a route do instead of its normal answer.
struct Override {
    QByteArray method; // empty: any method
    QRegularExpression path; // matched against the decoded path
    std::optional<Response> answer;
    int delayMs = 0;
    int remaining = -1; // -1: for ever
    bool hold = false; // the answer waits for releaseHeld()
    QList<std::pair<QByteArray, QByteArray>> headers; // added to the answer, whatever it is
};

class TestBackend : public QAbstractHttpServer {
    Q_OBJECT
public:
    using Handler = std::function<Response(const Request &)>;

    explicit TestBackend(QObject *parent = nullptr);
    ~TestBackend() override;

    // Listens on 127.0.0.1; port 0 picks a free one. Returns the port, 0 on failure.
    quint16 start(quint16 port = 0);
    quint16 port() const { return m_port; }
    QString baseUrl() const; // "http://127.0.0.1:<port>"
    QString wsBaseUrl() const; // "ws://127.0.0.1:<port>"
    // A back end that is down: connections to its port are refused until resumeListening(),
    // which listens on the same port again (false when it cannot). Meanwhile the port stays
    // held, bound without listening, so that no other program's server takes it and answers
    // in its place.
    void stopListening();
    bool resumeListening();

    // Serves only connections made by processes of the user running the back end, and refuses
    // every other with 403 (Linux: the connection's owner in the system's socket table). For
    // the demo, whose back end listens on a port any local user can reach.
    void setOwnerOnly(bool ownerOnly) { m_ownerOnly = ownerOnly; }

    // Password resets: the token an e-mail would carry for `login` (each one works once).
    // "/password/forgot_password" makes one for a known address; nothing shows it on the wire.
    void allowPasswordReset(const QString &login, const QString &token);
    // True, and the token used up, when `token` resets `login`'s password.
    bool takePasswordReset(const QString &login, const QString &token);

    // Routes: "/missions/{mission_id}" style patterns, matched in the order added.
    // `secured` routes answer 401 unless a valid bearer token is sent.
    void addRoute(const QByteArray &method, const QString &pattern, Handler handler, bool secured = false);

    // Overrides, for failures, delays and refusals.
    void failNext(const QByteArray &method, const QString &pathRegex, const Response &answer, int times = 1);
    void failAlways(const QByteArray &method, const QString &pathRegex, const Response &answer);
    void delay(const QByteArray &method, const QString &pathRegex, int ms);
    // The answers of the next `times` matching requests wait until releaseHeld(): an answer that
    // arrives exactly when the test wants it late.
    void holdNext(const QByteArray &method, const QString &pathRegex, int times = 1);
    // Sends the held answers in arrival order; returns how many.
    int releaseHeld();
    // A header on every answer to a matching request, as a proxy in front of a deployment adds
    // one (a "Set-Cookie" for stickiness).
    void addAnswerHeader(const QByteArray &method, const QString &pathRegex, const QByteArray &name,
                         const QByteArray &value);
    void clearOverrides();

    // Tokens.
    QString issueToken(const QString &username);
    void revokeToken(const QString &token);
    void revokeAllTokens();
    std::optional<QString> userForRequest(const Request &request) const; // by bearer token

    // The request log, for assertions.
    const QList<RecordedRequest> &requests() const { return m_log; }
    QList<RecordedRequest> requestsTo(const QString &path) const;
    void clearRequests() { m_log.clear(); }
    // How many answers one after another the logged request at `index` waited for: 1 when no
    // logged request had been answered before it came, else one more than the deepest of those
    // that had. With every answer delayed alike, that is the chain an action made its user wait.
    int depthOf(qsizetype index) const;

    // Seeded data, loaded from the seed file; routes read and change it.
    Json &data() { return m_data; }
    const Json &data() const { return m_data; }
    void loadSeed(const QByteArray &seedJson);

    // Chat websockets: frames received, per chat id.
    QList<QWebSocket *> chatSockets(const QString &chatId) const;
    void sendChatFrame(const QString &chatId, const QByteArray &frame);
    const QList<std::pair<QString, QByteArray>> &chatFramesReceived() const { return m_chatFrames; }
    // The chat protocol behind the sockets, installed by the chat routes: each text frame with
    // the socket it came on.
    using ChatFrameHandler = std::function<void(const QString &chatId, QWebSocket *socket, const QByteArray &frame)>;
    void setChatFrameHandler(ChatFrameHandler handler) { m_chatFrameHandler = std::move(handler); }
    // Closes every server side socket of a chat, as a dropped connection does.
    void dropChatSockets(const QString &chatId);
    // A drop in the middle of a send, once: the next frame of that "message_type" on the chat
    // ends the socket it came on, before the back end takes it (the frame is lost) or after
    // (stored and sent to the others, but the sender's echo is lost).
    enum class ChatDropMoment { beforeHandling, afterHandling };
    void dropChatSocketOnNextFrame(const QString &chatId, const QString &messageType, ChatDropMoment moment);

signals:
    void requestHandled(const QString &method, const QString &path, int status);
    void chatFrameReceived(const QString &chatId, const QByteArray &frame);
    void chatSocketOpened(const QString &chatId);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    struct Route {
        QByteArray method;
        QRegularExpression regex;
        QStringList names;
        Handler handler;
        bool secured;
    };
    Response dispatch(Request &request);
    void writeResponse(QTcpSocket *socket, const Response &response);
    // Writes the answer of the logged request `serial` and notes when.
    void writeAnswer(QTcpSocket *socket, const Response &response, quint64 serial);
    void onNewWebSocket();
    void installBuiltInRoutes();

    std::vector<Route> m_routes;
    std::vector<Override> m_overrides;
    QHash<QString, QString> m_tokens; // access token -> username
    QList<RecordedRequest> m_log;
    Json m_data;
    quint16 m_port = 0;
    int m_heldPort = -1; // the socket holding the port while down
    QMultiHash<QString, QPointer<QWebSocket>> m_chatSockets;
    QList<std::pair<QString, QByteArray>> m_chatFrames;
    ChatFrameHandler m_chatFrameHandler;
    struct ChatDropTrap {
        QString chatId;
        QString messageType;
        ChatDropMoment moment;
    };
    std::optional<ChatDropTrap> m_chatDropTrap;
    struct HeldAnswer {
        QPointer<QTcpSocket> socket;
        Response response;
        quint64 serial = 0;
    };
    QList<HeldAnswer> m_held;
    quint64 m_events = 0;
    int m_tokenCounter = 0;
    bool m_ownerOnly = false;
    QMultiHash<QString, QString> m_resetTokens; // login -> reset token
};

// Standard reason phrases, in the back end's spelling ("BAD REQUEST", ...).
QByteArray reasonPhrase(int status);

// A stored text message as the seed holds one, for tests and benchmarks that add history.
Json storedTextMessage(const std::string &id, const std::string &chatId, const std::string &sentBy,
                       const std::string &text, qint64 createdAtMs);

} // namespace testbackend
