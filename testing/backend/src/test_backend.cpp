// SPDX-License-Identifier: MIT
#include "test_backend.h"
#include "tile_renderer.h"

#include <QDateTime>
#include <QFile>
#include <QHostAddress>
#include <QHttpServerRequest>
#include <QMetaEnum>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>
#include <QWebSocket>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#ifdef Q_OS_LINUX
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace testbackend {

// Used by writeResponse() when a response brings no reason of its own. A status that is not listed
// gets the text "Status", so the status line still has one.
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 400:
        return "BAD REQUEST";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 409:
        return "Conflict";
    case 422:
        return "Unprocessable Entity";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

// Gives the first of several headers with this name. An absent header and an empty one both come
// back empty; hasHeader() tells them apart.
QByteArray Request::header(const QByteArray &name) const
{
    for (const auto &[k, v] : headers) {
        if (k.compare(name, Qt::CaseInsensitive) == 0)
            return v;
    }
    return {};
}

bool Request::hasHeader(const QByteArray &name) const
{
    for (const auto &[k, v] : headers) {
        if (k.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Keys are compared with their case, and the first match wins. A missing key gives the same empty
// text as "key=".
QString Request::queryValue(const QString &key) const
{
    for (const auto &[k, v] : query) {
        if (k == key)
            return v;
    }
    return {};
}

// Keeps the order of the request: "a=1&b=2&a=3" gives "1" and "3" for "a".
QStringList Request::queryValues(const QString &key) const
{
    QStringList out;
    for (const auto &[k, v] : query) {
        if (k == key)
            out << v;
    }
    return out;
}

std::optional<Json> Request::jsonBody() const
{
    try {
        // The parser throws on malformed text and on an empty body; both become an empty optional,
        // which handlers answer with 400. A body of "null" does parse, so callers also test for an
        // object.
        return Json::parse(body.constData(), body.constData() + body.size());
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

Response Response::json(const Json &value, int status)
{
    Response r;
    r.status = status;
    r.headers.append(std::pair<QByteArray, QByteArray>("Content-Type", "application/json"));
    // dump() throws on text that is not valid UTF-8, so the strings in `value` must be UTF-8.
    const std::string text = value.dump();
    r.body = QByteArray(text.data(), qsizetype(text.size()));
    return r;
}

Response Response::raw(const QByteArray &body, const QByteArray &contentType, int status)
{
    Response r;
    r.status = status;
    r.headers.append(std::pair<QByteArray, QByteArray>("Content-Type", contentType));
    r.body = body;
    return r;
}

// Errors share one body of four members, so that a client can read them all alike. Without a raw
// message of its own, "raw_message" repeats the message.
Response Response::error(int status, const QString &type, const QString &message, const Json &values,
                         const QString &rawMessage)
{
    Json body = Json::object();
    body["type"] = type.toStdString();
    body["message"] = message.toStdString();
    body["values"] = values;
    body["raw_message"] = (rawMessage.isEmpty() ? message : rawMessage).toStdString();
    return json(body, status);
}

Response &Response::withHeader(const QByteArray &name, const QByteArray &value)
{
    // Adds without replacing: a name that is already there is sent twice. Returning the response
    // itself lets calls be chained, as the tile route does.
    headers.append(std::pair<QByteArray, QByteArray>(name, value));
    return *this;
}

Response &Response::withReason(const QByteArray &text)
{
    reason = text;
    return *this;
}

TestBackend::TestBackend(QObject *parent) : QAbstractHttpServer(parent)
{
    connect(this, &QAbstractHttpServer::newWebSocketConnection, this, &TestBackend::onNewWebSocket);
    // Registered before any other route, so the built-in ones win where a later pattern fits the
    // same method and path.
    installBuiltInRoutes();
}

TestBackend::~TestBackend()
{
#ifdef Q_OS_LINUX
    // This is a plain descriptor that no Qt object owns, so it has to be closed by hand.
    if (m_heldPort >= 0)
        ::close(m_heldPort);
#endif
}

quint16 TestBackend::start(quint16 port)
{
    // With port 0 the system picks a free one. The port kept is the one really in use, from which
    // baseUrl() is built, or 0 when listening failed.
    m_port = listen(QHostAddress::LocalHost, port);
    return m_port;
}

void TestBackend::stopListening()
{
    // Closing ends the listening, not the connections already made. The server objects stay, so
    // that resumeListening() can open the first one again.
    for (QTcpServer *server : servers())
        server->close();
#ifdef Q_OS_LINUX
    // Nothing to do when the port is already held or when the back end was never started.
    if (m_heldPort >= 0 || m_port == 0)
        return;
    // Bound but not listening: a connection is refused, and the port, free for anyone once the
    // server closed, is not handed to another test's back end (which then answered 404s here).
    const int held = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Without SO_REUSEADDR the bind could fail while connections just closed on this port are
    // still in their waiting state.
    const int one = 1;
    ::setsockopt(held, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(m_port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // When no socket could be made, `held` is negative and both branches are skipped. The
    // descriptor is kept in m_heldPort just after a successful bind.
    if (held >= 0 && ::bind(held, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0) {
        m_heldPort = held;
    } else if (held >= 0) {
        qWarning("test back end: port %u could not be held while down", unsigned(m_port));
        ::close(held);
    }
#endif
}

bool TestBackend::resumeListening()
{
#ifdef Q_OS_LINUX
    // The holding socket has to go first, as it occupies the very port that is to be listened on.
    if (m_heldPort >= 0) {
        ::close(m_heldPort);
        m_heldPort = -1;
    }
#endif
    // The same port as before, so URLs that a client already holds work again. False when the back
    // end was never started or the port cannot be had.
    const QList<QTcpServer *> all = servers();
    return !all.isEmpty() && all.first()->listen(QHostAddress::LocalHost, m_port);
}

QString TestBackend::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

QString TestBackend::wsBaseUrl() const
{
    return QStringLiteral("ws://127.0.0.1:%1").arg(m_port);
}

void TestBackend::addRoute(const QByteArray &method, const QString &pattern, Handler handler, bool secured)
{
    // "{name}" matches one path segment.
    static const QRegularExpression param(QStringLiteral("\\{([A-Za-z_][A-Za-z0-9_]*)\\}"));
    // The pattern becomes an expression piece by piece: "/users/{id}/user" gives
    // "^/users/([^/]+)/user$" with the one name "id". Text between the parameters is escaped, so
    // that a dot there stands for itself.
    QString rx;
    QStringList names;
    qsizetype last = 0;
    auto it = param.globalMatch(pattern);
    while (it.hasNext()) {
        const auto m = it.next();
        rx += QRegularExpression::escape(pattern.mid(last, m.capturedStart() - last));
        rx += QStringLiteral("([^/]+)");
        // Names are collected in the order of their groups, on which dispatch() relies when it
        // fills the parameters.
        names << m.captured(1);
        last = m.capturedEnd();
    }
    rx += QRegularExpression::escape(pattern.mid(last));
    // The anchors make the pattern cover the whole path: "/users/{id}" does not fit
    // "/users/7/user".
    m_routes.push_back(Route{method, QRegularExpression(QLatin1Char('^') + rx + QLatin1Char('$')), names,
                             std::move(handler), secured});
}

// The expression is not anchored, unlike a route's: "/users" fits every path that contains it. An
// empty method fits all methods. After `times` answers the override is gone.
void TestBackend::failNext(const QByteArray &method, const QString &pathRegex, const Response &answer, int times)
{
    m_overrides.push_back(Override{method, QRegularExpression(pathRegex), answer, 0, times});
}

void TestBackend::failAlways(const QByteArray &method, const QString &pathRegex, const Response &answer)
{
    // handleRequest() counts down positive numbers alone, so -1 stays until clearOverrides().
    m_overrides.push_back(Override{method, QRegularExpression(pathRegex), answer, 0, -1});
}

void TestBackend::delay(const QByteArray &method, const QString &pathRegex, int ms)
{
    // There is no answer in this override, so the route still runs at once; what waits is the
    // sending.
    m_overrides.push_back(Override{method, QRegularExpression(pathRegex), std::nullopt, ms, -1});
}

void TestBackend::addAnswerHeader(const QByteArray &method, const QString &pathRegex, const QByteArray &name,
                                  const QByteArray &value)
{
    // Neither an answer nor a delay: the headers are added to whatever the route or another
    // override answers.
    Override header{method, QRegularExpression(pathRegex), std::nullopt, 0, -1};
    header.headers.append({name, value});
    m_overrides.push_back(header);
}

// The request is handled and logged on arrival; its answer waits in m_held until releaseHeld().
void TestBackend::holdNext(const QByteArray &method, const QString &pathRegex, int times)
{
    m_overrides.push_back(Override{method, QRegularExpression(pathRegex), std::nullopt, 0, times, true});
}

int TestBackend::releaseHeld()
{
    // The list is emptied before anything is written, so that the loop runs over a list nobody
    // else changes. The count returned includes answers whose connection has closed meanwhile.
    const auto held = std::exchange(m_held, {});
    for (const HeldAnswer &h : held)
        writeAnswer(h.socket, h.response, h.serial);
    return int(held.size());
}

void TestBackend::clearOverrides()
{
    // Answers already held are not touched; they still wait for releaseHeld().
    m_overrides.clear();
}

QString TestBackend::issueToken(const QString &username)
{
    // The counter keeps tokens apart within this back end, and the random end keeps them apart
    // between back ends that both start counting at 1.
    const QString token
        = QStringLiteral("tok-%1-%2").arg(++m_tokenCounter).arg(QUuid::createUuid().toString(QUuid::Id128).left(12));
    m_tokens.insert(token, username);
    return token;
}

void TestBackend::revokeToken(const QString &token)
{
    m_tokens.remove(token);
}

void TestBackend::revokeAllTokens()
{
    m_tokens.clear();
}

std::optional<QString> TestBackend::userForRequest(const Request &request) const
{
    const QByteArray auth = request.header("Authorization");
    if (!auth.startsWith("Bearer "))
        return std::nullopt;
    // Seven is the length of "Bearer " with its space. No header, another scheme and a token
    // unknown or revoked all give an empty optional.
    const auto it = m_tokens.constFind(QString::fromUtf8(auth.mid(7)));
    if (it == m_tokens.constEnd())
        return std::nullopt;
    return *it;
}

QList<RecordedRequest> TestBackend::requestsTo(const QString &path) const
{
    // Compares the decoded path without its query, and exactly, not as an expression. The copies
    // are in order of arrival.
    QList<RecordedRequest> out;
    for (const auto &r : m_log) {
        if (r.request.path == path)
            out << r;
    }
    return out;
}

void TestBackend::loadSeed(const QByteArray &seedJson)
{
    // Replaces all the data, including what routes have stored in it since. Malformed JSON throws
    // before the assignment, so the old data then stays.
    m_data = Json::parse(seedJson.constData(), seedJson.constData() + seedJson.size());
}

Response TestBackend::dispatch(Request &request)
{
    // The first route that fits method and path wins, in the order of addRoute().
    for (const Route &route : m_routes) {
        if (route.method != request.method)
            continue;
        const auto m = route.regex.match(request.path);
        if (!m.hasMatch())
            continue;
        // Group 0 is the whole match, so the first name belongs to group 1.
        for (qsizetype i = 0; i < route.names.size(); ++i)
            request.params.insert(route.names[i], m.captured(int(i) + 1));
        // Checked once the route is known and before its handler runs, so that handlers of secured
        // routes can count on a valid token. An unknown path answers 404 even without one.
        if (route.secured && !userForRequest(request))
            return Response::error(401, QStringLiteral("UNAUTHORIZED"), QStringLiteral("Not authenticated"));
        return route.handler(request);
    }
    // No route took the request. A second pass without the method tells a known path asked with
    // the wrong method, 405, from an unknown one, 404.
    bool pathKnown = false;
    for (const Route &route : m_routes)
        pathKnown = pathKnown || route.regex.match(request.path).hasMatch();
    if (pathKnown)
        return Response::error(405, QStringLiteral("METHOD_NOT_ALLOWED"), QStringLiteral("Method Not Allowed"));
    return Response::error(404, QStringLiteral("NOT_FOUND"), QStringLiteral("Not Found"));
}

namespace {

#ifdef Q_OS_LINUX
// How the kernel's socket tables print one end of a connection: the address as 32-bit words of
// its bytes in network order, each as this machine reads it, in hex; then the port.
QByteArray printedEnd(const QByteArray &bytes, quint16 port)
{
    QByteArray text;
    for (qsizetype at = 0; at + 4 <= bytes.size(); at += 4) {
        quint32 word = 0;
        // Copied as it lies in memory, without swapping bytes, because the kernel prints the words
        // in the machine's own order too.
        std::memcpy(&word, bytes.constData() + at, sizeof word);
        text += QByteArray::number(word, 16).rightJustified(8, '0');
    }
    return (text + ':' + QByteArray::number(port, 16).rightJustified(4, '0')).toUpper();
}

// The bytes of `address` as the IPv4 table holds it (empty when it is no IPv4 address) and as
// the IPv6 one does, where an IPv4 end of a dual-stack socket shows in the mapped form.
QByteArray v4Bytes(const QHostAddress &address)
{
    bool v4 = false;
    const quint32 ip4 = address.toIPv4Address(&v4);
    if (!v4)
        return {};
    QByteArray bytes(4, '\0');
    qToBigEndian(ip4, bytes.data());
    return bytes;
}

QByteArray v6Bytes(const QHostAddress &address)
{
    const QByteArray v4 = v4Bytes(address);
    // The mapped form is ten zero bytes, two of 0xff and the four IPv4 bytes, 16 in all.
    if (!v4.isEmpty())
        return QByteArray(10, '\0') + QByteArray(2, '\xff') + v4;
    const Q_IPV6ADDR v6 = address.toIPv6Address();
    return QByteArray(reinterpret_cast<const char *>(v6.c), 16);
}
#endif

// Whether the process at the other end of a loopback connection runs as this user: its socket's
// owner in the kernel's tables of TCP sockets, where the peer's end is the local one. The peer's
// socket may be an IPv6 one reaching our IPv4 port through a mapped address: it is listed in the
// IPv6 table. False when it cannot be told.
bool peerIsThisUser(const QHostAddress &peerAddress, quint16 peerPort, const QHostAddress &localAddress,
                    quint16 localPort)
{
#ifdef Q_OS_LINUX
    const struct {
        QString path;
        QByteArray peer;
        QByteArray local;
    } tables[] = {
        {QStringLiteral("/proc/net/tcp"), v4Bytes(peerAddress), v4Bytes(localAddress)},
        {QStringLiteral("/proc/net/tcp6"), v6Bytes(peerAddress), v6Bytes(localAddress)},
    };
    for (const auto &t : tables) {
        // A true IPv6 address has no IPv4 form, so the first table is passed over for it.
        if (t.peer.isEmpty() || t.local.isEmpty())
            continue;
        const QByteArray from = printedEnd(t.peer, peerPort);
        const QByteArray to = printedEnd(t.local, localPort);
        QFile table(t.path);
        if (!table.open(QIODevice::ReadOnly))
            continue;
        table.readLine(); // the column names
        while (!table.atEnd()) {
            // simplified() reduces the padding between columns to single spaces; otherwise the
            // split would give empty fields and shift the numbers.
            const QList<QByteArray> fields = table.readLine().simplified().split(' ');
            // Field 1 is the local end of the listed socket and field 2 the remote one. The peer
            // must be the local end: the other way round the line would be our own socket, which
            // is owned by this user in any case.
            if (fields.size() < 8 || fields[1].toUpper() != from || fields[2].toUpper() != to)
                continue;
            bool ok = false;
            // Field 7 is the owner's user id. The first line that fits decides.
            const uint uid = fields[7].toUInt(&ok);
            return ok && uid == ::getuid();
        }
    }
#else
    Q_UNUSED(peerAddress);
    Q_UNUSED(peerPort);
    Q_UNUSED(localAddress);
    Q_UNUSED(localPort);
#endif
    // Reached when no line fits and, on systems other than Linux, for every peer, so that
    // m_ownerOnly then refuses all connections.
    return false;
}

} // namespace

void TestBackend::allowPasswordReset(const QString &login, const QString &token)
{
    m_resetTokens.insert(login, token);
}

bool TestBackend::takePasswordReset(const QString &login, const QString &token)
{
    // Checks and uses up the token in one step: remove() takes out the pair of login and token,
    // and a second try finds nothing.
    return !token.isEmpty() && m_resetTokens.remove(login, token) > 0;
}

bool TestBackend::handleRequest(const QHttpServerRequest &httpRequest, QTcpSocket *socket)
{
    // Comes before everything else, so a refused request reaches no route, uses up no override and
    // is not in the log.
    if (m_ownerOnly
        && !peerIsThisUser(socket->peerAddress(), socket->peerPort(), socket->localAddress(), socket->localPort())) {
        writeResponse(socket,
                      Response::error(403, QStringLiteral("FORBIDDEN"),
                                      QStringLiteral("This back end serves its own user only")));
        // The socket closes after the pending bytes are written, so the 403 still arrives.
        socket->disconnectFromHost();
        return true;
    }
    // An upgrade that we accept without answering is handed to the websocket
    // server; the path is checked once the socket exists.
    if (httpRequest.value("upgrade").compare("websocket", Qt::CaseInsensitive) == 0)
        return true;
    Request request;
    // Qt's enum keys read "Get" or "Post"; in capitals they equal the names given to addRoute()
    // and the overrides.
    request.method
        = QByteArray(QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(httpRequest.method()))).toUpper();
    const QUrl url = httpRequest.url();
    // Routes and overrides match the decoded path, so "/a%20b" is compared as "/a b". The raw
    // forms are kept for callers that check the encoding itself.
    request.path = url.path(QUrl::FullyDecoded);
    request.rawPath = url.path(QUrl::FullyEncoded).toUtf8();
    request.rawQuery = url.query(QUrl::FullyEncoded).toUtf8();
    // Split the raw query ourselves: "+" is a literal plus here, as our client sends it.
    for (const QByteArray &pair : request.rawQuery.split('&')) {
        if (pair.isEmpty())
            continue;
        // Split before decoding, so an encoded "&" or "=" stays inside its value. The first "="
        // divides: "a=b=c" gives the value "b=c", and "a" alone an empty one.
        const qsizetype eq = pair.indexOf('=');
        const QByteArray k = eq < 0 ? pair : pair.left(eq);
        const QByteArray v = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        request.query.append({QString::fromUtf8(QByteArray::fromPercentEncoding(k)),
                              QString::fromUtf8(QByteArray::fromPercentEncoding(v))});
    }
    for (const auto &[k, v] : httpRequest.headers())
        request.headers.append({k, v});
    request.body = httpRequest.body();

    std::optional<Response> answer;
    int delayMs = 0;
    bool held = false;
    QList<std::pair<QByteArray, QByteArray>> headers;
    // Every override that fits is looked at, since they add up: one may bring headers, another a
    // delay and a third the answer. The loop head has no increment because erase() already gives
    // the next position.
    for (auto it = m_overrides.begin(); it != m_overrides.end();) {
        if ((!it->method.isEmpty() && it->method != request.method) || !it->path.match(request.path).hasMatch()) {
            ++it;
            continue;
        }
        headers += it->headers;
        if (it->hold) {
            // One request uses up one hold. A second one that fits keeps its count for the next
            // request.
            if (held) {
                ++it;
                continue;
            }
            held = true;
            // With two times, the first request takes the count to 1 and the second to 0, which
            // removes the override. A negative count is left alone.
            if (it->remaining > 0 && --it->remaining == 0)
                it = m_overrides.erase(it);
            else
                ++it;
            continue;
        }
        // The longest delay counts, not the sum: 100 and 300 ms wait 300 ms.
        delayMs = std::max(delayMs, it->delayMs);
        // The first answer wins and later ones keep their counts: failNext() with 503 and then
        // with 500 answers the first request with 503 and the second with 500.
        if (it->answer && !answer) {
            answer = it->answer;
            if (it->remaining > 0 && --it->remaining == 0) {
                it = m_overrides.erase(it);
                continue;
            }
        }
        ++it;
    }
    // An override's answer takes the place of the route, whose handler then does not run and
    // changes no data. Otherwise the handler runs now, even if its answer is sent later.
    Response response = answer ? *answer : dispatch(request);
    response.headers += headers;
    // Arrivals and answers draw from one counter, so that depthOf() can compare their order
    // without a clock.
    const quint64 serial = ++m_events;
    // Logged before the answer goes out; `answered` stays empty until writeAnswer() fills it in.
    m_log.append(RecordedRequest{request, response.status, serial, std::nullopt});
    emit requestHandled(QString::fromLatin1(request.method), request.path, response.status);

    // Holding outranks a delay: a request with both waits for releaseHeld() alone.
    if (held) {
        m_held.append({QPointer<QTcpSocket>(socket), response, serial});
    } else if (delayMs > 0) {
        // The guard turns null if the socket is deleted while the timer runs. With `this` as the
        // timer's context, nothing fires after the back end is gone.
        QPointer<QTcpSocket> guard(socket);
        QTimer::singleShot(delayMs, this, [this, guard, response, serial] { writeAnswer(guard, response, serial); });
    } else {
        writeAnswer(socket, response, serial);
    }
    return true;
}

void TestBackend::writeAnswer(QTcpSocket *socket, const Response &response, quint64 serial)
{
    // A connection the client has closed meanwhile gets nothing; the request counts as answered.
    if (socket)
        writeResponse(socket, response);
    const quint64 at = ++m_events;
    // Searched from the newest entry, as the one being answered is mostly among the last. The
    // serial number belongs to a single entry.
    for (auto it = m_log.rbegin(); it != m_log.rend(); ++it) {
        if (it->arrived == serial) {
            it->answered = at;
            break;
        }
    }
}

// Gives the length of the longest chain of requests ending at this one in which each came after
// the answer to the one before. If B comes after A's answer, and C does too but before B's answer,
// the depths are 1, 2 and 2. An index outside the log gives 0.
int TestBackend::depthOf(qsizetype index) const
{
    if (index < 0 || index >= m_log.size())
        return 0;
    // The log is in arrival order: every request answered before one came, came earlier.
    QList<int> depths;
    depths.reserve(index + 1);
    for (qsizetype j = 0; j <= index; ++j) {
        int deepest = 0;
        for (qsizetype i = 0; i < j; ++i) {
            // A request still unanswered cannot have led to another one, so it is passed over.
            if (m_log[i].answered && *m_log[i].answered < m_log[j].arrived)
                deepest = std::max(deepest, depths[i]);
        }
        depths << deepest + 1;
    }
    return depths[index];
}

void TestBackend::missingHandler(const QHttpServerRequest &, QTcpSocket *socket)
{
    writeResponse(socket, Response::error(404, QStringLiteral("NOT_FOUND"), QStringLiteral("Not Found")));
}

void TestBackend::writeResponse(QTcpSocket *socket, const Response &response)
{
    // Written by hand so that the status text is exactly ours ("BAD REQUEST").
    QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + ' '
        + (response.reason.isEmpty() ? reasonPhrase(response.status) : response.reason) + "\r\n";
    for (const auto &[k, v] : response.headers)
        out += k + ": " + v + "\r\n";
    // The length is worked out here from the bytes of the body, so responses must not bring this
    // header themselves. The connection stays open, and the client finds the end of the body by
    // it.
    out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n\r\n";
    out += response.body;
    socket->write(out);
}

QList<QWebSocket *> TestBackend::chatSockets(const QString &chatId) const
{
    QList<QWebSocket *> out;
    // A socket that was deleted after its disconnection leaves a null entry behind, which is
    // passed over here.
    for (const auto &s : m_chatSockets.values(chatId)) {
        if (s)
            out << s.data();
    }
    return out;
}

void TestBackend::sendChatFrame(const QString &chatId, const QByteArray &frame)
{
    // Goes to every open socket of the chat, the sender's included.
    for (QWebSocket *s : chatSockets(chatId))
        s->sendTextMessage(QString::fromUtf8(frame));
}

void TestBackend::dropChatSockets(const QString &chatId)
{
    // The loop runs over a copy, so entries can be removed from m_chatSockets meanwhile. abort()
    // cuts the connection without a closing handshake, as a lost network would.
    for (QWebSocket *s : chatSockets(chatId)) {
        m_chatSockets.remove(chatId, s);
        s->abort();
        s->deleteLater();
    }
}

void TestBackend::dropChatSocketOnNextFrame(const QString &chatId, const QString &messageType, ChatDropMoment moment)
{
    // There is one trap at a time: a second call replaces the first, even for another chat.
    m_chatDropTrap = ChatDropTrap{chatId, messageType, moment};
}

void TestBackend::onNewWebSocket()
{
    static const QRegularExpression chatPath(QStringLiteral("^/chat/ws/chats/([^/]+)$"));
    while (hasPendingWebSocketConnections()) {
        QWebSocket *socket = nextPendingWebSocketConnection().release();
        // After release() nobody owns the socket, so the back end becomes its parent and deletes
        // it at the latest with itself.
        socket->setParent(this);
        const auto m = chatPath.match(socket->requestUrl().path());
        if (m_ownerOnly
            && !peerIsThisUser(socket->peerAddress(), socket->peerPort(), socket->localAddress(),
                               socket->localPort())) {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("Forbidden"));
            socket->deleteLater();
            continue;
        }
        if (!m.hasMatch()) {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("Not Found"));
            socket->deleteLater();
            continue;
        }
        const QString chatId = m.captured(1);
        // Listed before chatSocketOpened() is emitted, so that a listener can send a frame to this
        // chat at once.
        m_chatSockets.insert(chatId, socket);
        connect(socket, &QWebSocket::textMessageReceived, this, [this, chatId, socket](const QString &text) {
            const QByteArray frame = text.toUtf8();
            std::optional<ChatDropMoment> drop;
            const auto kindOf = [](const QByteArray &bytes) {
                // Exceptions are turned off: a frame that is no JSON gives a discarded value,
                // which is not an object and so has no kind.
                const Json json = Json::parse(bytes.toStdString(), nullptr, false);
                const Json kind = json.is_object() ? json.value("message_type", Json()) : Json();
                return kind.is_string() ? QString::fromStdString(kind.get<std::string>()) : QString();
            };
            if (m_chatDropTrap && m_chatDropTrap->chatId == chatId && kindOf(frame) == m_chatDropTrap->messageType) {
                // The trap is disarmed as it springs, so the client can connect again and send the
                // same kind of message undisturbed.
                drop = std::exchange(m_chatDropTrap, std::nullopt)->moment;
                // Out of the chat's sockets at once: a broadcast of this frame misses it.
                m_chatSockets.remove(chatId, socket);
                // The frame counts as lost on its way: it is neither logged nor handled, and the
                // client has to send it again.
                if (*drop == ChatDropMoment::beforeHandling) {
                    socket->abort();
                    socket->deleteLater();
                    return;
                }
            }
            m_chatFrames.append({chatId, frame});
            emit chatFrameReceived(chatId, frame);
            if (m_chatFrameHandler)
                m_chatFrameHandler(chatId, socket, frame);
            // By now the frame is logged and the handler has run, so its effects stay although the
            // sender loses the connection.
            if (drop) {
                socket->abort();
                socket->deleteLater();
            }
        });
        // Deleting the socket also clears the guarded pointers to it in m_chatSockets.
        connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
        emit chatSocketOpened(chatId);
    }
}

void TestBackend::installBuiltInRoutes()
{
    // Raster tiles for the map.
    addRoute("GET", QStringLiteral("/tile/{z}/{x}/{y}"), [](const Request &r) {
        // A parameter covers a whole path segment, so the ending is still attached: "5.png" has to
        // become "5" before it is read as a number.
        QString y = r.params.value(QStringLiteral("y"));
        if (!y.endsWith(QLatin1String(".png")))
            return Response::error(404, QStringLiteral("NOT_FOUND"), QStringLiteral("Not Found"));
        y.chop(4);
        bool okz = false, okx = false, oky = false;
        const int z = r.params.value(QStringLiteral("z")).toInt(&okz);
        const int x = r.params.value(QStringLiteral("x")).toInt(&okx);
        const int yy = y.toInt(&oky);
        // A zoom level has 2 to the power of z tiles each way: at z 2, x and y run from 0 to 3.
        // The range of z is tested first, which keeps the shifts within an int.
        if (!okz || !okx || !oky || z < 0 || z > 22 || x < 0 || yy < 0 || x >= (1 << z) || yy >= (1 << z))
            return Response::error(404, QStringLiteral("NOT_FOUND"), QStringLiteral("Not Found"));
        return Response::raw(renderTile(z, x, yy), "image/png").withHeader("Cache-Control", "max-age=86400");
    });

    // Geocoding in the shape of a Nominatim answer, over the seeded places.
    addRoute("GET", QStringLiteral("/search"), [this](const Request &r) {
        const QString q = r.queryValue(QStringLiteral("q")).trimmed();
        bool okLimit = false;
        int limit = r.queryValue(QStringLiteral("limit")).toInt(&okLimit);
        // A limit that is missing, not a number, zero or negative becomes 10.
        if (!okLimit || limit <= 0)
            limit = 10;
        Json out = Json::array();
        // A blank search gives an empty list; otherwise contains() would find the empty text in
        // every name.
        if (!q.isEmpty() && m_data.contains("places")) {
            for (const auto &place : m_data["places"]) {
                const QString name = QString::fromStdString(place.value("display_name", std::string()));
                if (name.contains(q, Qt::CaseInsensitive) && int(out.size()) < limit)
                    out.push_back(place);
            }
        }
        return Response::json(out);
    });
    addRoute("GET", QStringLiteral("/reverse"), [this](const Request &r) {
        bool okLat = false, okLon = false;
        const double lat = r.queryValue(QStringLiteral("lat")).toDouble(&okLat);
        const double lon = r.queryValue(QStringLiteral("lon")).toDouble(&okLon);
        if (!okLat || !okLon)
            return Response::json(Json{{"error", "Unable to geocode"}});
        const Json *best = nullptr;
        double bestD = std::numeric_limits<double>::max();
        if (m_data.contains("places")) {
            for (const auto &place : m_data["places"]) {
                // The places hold their coordinates as text, as Nominatim sends them, hence the
                // conversion.
                const double plat = std::stod(place.value("lat", std::string("0")));
                const double plon = std::stod(place.value("lon", std::string("0")));
                // A plain distance in degrees, without regard to longitudes drawing together
                // towards the poles; it serves to pick the nearest place.
                const double d = std::hypot(plat - lat, plon - lon);
                if (d < bestD) {
                    bestD = d;
                    best = &place;
                }
            }
        }
        // More than one degree away counts as nothing found. From a place at 50, 10 the point
        // 50.6, 10.6 is about 0.85 away and finds it; 51, 10.5 is about 1.12 away and does not.
        if (!best || bestD > 1.0)
            return Response::json(Json{{"error", "Unable to geocode"}});
        return Response::json(*best);
    });
}

Json storedTextMessage(const std::string &id, const std::string &chatId, const std::string &sentBy,
                       const std::string &text, qint64 createdAtMs)
{
    // Members without a value are sent as null, not left out. The time is written in UTC with
    // milliseconds: 0 gives "1970-01-01T00:00:00.000Z".
    return {
        {"id", id},
        {"message_type", "text"},
        {"reply_message", nullptr},
        {"chat_id", chatId},
        {"sentBy", sentBy},
        {"message", text},
        {"reaction", nullptr},
        {"createdAt", QDateTime::fromMSecsSinceEpoch(createdAtMs, Qt::UTC).toString(Qt::ISODateWithMs).toStdString()},
        {"file_id", nullptr},
        {"voice_message_duration", 10}};
}

} // namespace testbackend
