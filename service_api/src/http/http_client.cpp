// SPDX-License-Identifier: MIT
#include "http_client.h"
#include "helpers/stack_trace.h"
#include "origin.h"
#include "wire_tape.h"

#include <QCoro/QCoroNetworkReply>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslConfiguration>

namespace {

// Runs a request through the interceptor chain and over Qt's network classes, as coroutines. get()
// and post() fill in options for request(), which runs the request hooks, awaits send(), and then
// hands the answer to the response hooks or the failure to the error hooks. send() builds the Qt
// request, bounds the size of the reply and turns transport failures, bad statuses and undecodable
// bodies into HttpException. The client may be destroyed while a coroutine is suspended, so both
// hold a QPointer to it and test that before they use the client again.
HttpException clientClosed(const RequestOptions &options)
{
    return HttpException(HttpErrorKind::cancel, options, std::nullopt, QStringLiteral("The HTTP client was closed"));
}

// Fixed texts only: Qt's own error strings may quote the address with its query.
QString describe(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("Connection refused");
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("Connection closed by the server");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("Host not found");
    case QNetworkReply::TimeoutError:
        return QStringLiteral("Connection timed out");
    // Qt aborts a reply whose transfer time-out expires, and the abort shows up under this code.
    // The size limit's abort gives the same code, but send() tests its own flag before it asks for
    // a description.
    case QNetworkReply::OperationCanceledError:
        return QStringLiteral("Connection timed out");
    case QNetworkReply::InsecureRedirectError:
        return QStringLiteral("Redirect to another address refused");
    case QNetworkReply::TooManyRedirectsError:
        return QStringLiteral("Too many redirects");
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("Secure connection failed");
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::UnknownNetworkError:
        return QStringLiteral("Network unreachable");
    default:
        return QStringLiteral("Connection error");
    }
}

// Used only when no HTTP status arrived. Redirect errors do not come here: send() gives them
// connectionError itself.
HttpErrorKind kindOf(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        return HttpErrorKind::connectionTimeout;
    case QNetworkReply::SslHandshakeFailedError:
        return HttpErrorKind::badCertificate;
    default:
        return HttpErrorKind::connectionError;
    }
}

QString errorName(QNetworkReply::NetworkError error)
{
    // Gives the enum key, such as "HostNotFoundError"; a value without a key becomes a null
    // string.
    return QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(int(error)));
}

bool isJsonType(const std::optional<QString> &contentType)
{
    // A substring test, so "application/problem+json; charset=utf-8" counts as JSON; a missing
    // header does not.
    return contentType && contentType->contains(QLatin1String("json"), Qt::CaseInsensitive);
}

HttpException wrapped(const std::exception &e, const RequestOptions &options)
{
    // The trace is taken here, after the stack has unwound to the handler, so it shows where the
    // exception was caught, not where it was thrown.
    return HttpException(HttpErrorKind::unknown, options, std::nullopt, std::nullopt, QString::fromUtf8(e.what()),
                         currentStackTrace());
}

} // namespace

// The manager is a child of the client and is destroyed with it, along with the replies it still
// owns.
HttpClient::HttpClient(QObject *parent) : QObject(parent), m_nam(new QNetworkAccessManager(this)) {}

HttpClient::~HttpClient() = default;

void HttpClient::preconnect()
{
    preconnect(networkAccessManager(), QUrl(m_baseUrl));
}

void HttpClient::preconnect(QNetworkAccessManager *network, const QUrl &base, int count)
{
    if (!network || !base.isValid() || base.host().isEmpty())
        return;
    for (int i = 0; i < count; ++i) {
        if (base.scheme() == QLatin1String("https")) {
            QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
            // The requests speak HTTP/1.1 only: a connection that agreed on HTTP/2 would not serve them.
            tls.setAllowedNextProtocols({QSslConfiguration::NextProtocolHttp1_1});
            network->connectToHostEncrypted(base.host(), quint16(base.port(443)), tls);
        } else if (base.scheme() == QLatin1String("http")) {
            // What connectToHost() sends, with the attribute the requests carry: Qt keeps a
            // connection made for HTTP/2 apart from the HTTP/1.1 requests.
            QUrl target;
            target.setScheme(QStringLiteral("preconnect-http"));
            target.setHost(base.host());
            target.setPort(base.port(80));
            QNetworkRequest request(target);
            request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
            QNetworkReply *reply = network->get(request);
            // Nobody awaits this reply, so it deletes itself when it finishes, whether the
            // connection succeeded or not.
            QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
        }
    }
}

void HttpClient::setNetworkAccessManager(QNetworkAccessManager *network)
{
    // Held in a QPointer, which turns null when the manager is destroyed; networkAccessManager()
    // then falls back to the client's own.
    m_shared = network;
}

QNetworkAccessManager *HttpClient::networkAccessManager() const
{
    return m_shared ? m_shared.data() : m_nam;
}

void HttpClient::addInterceptor(std::shared_ptr<Interceptor> interceptor)
{
    // Affects later calls only, since a running request() works on its own copy of the chain.
    m_interceptors.push_back(std::move(interceptor));
}

// The parameters are taken by value because the coroutine can outlive the caller's expression;
// references to temporaries would dangle after the first suspension.
QCoro::Task<HttpResponse> HttpClient::get(QString path, QueryParameters query, HttpHeaders headers)
{
    RequestOptions options;
    options.path = std::move(path);
    options.queryParameters = std::move(query);
    options.headers = std::move(headers);
    co_return co_await request(std::move(options));
}

QCoro::Task<HttpResponse> HttpClient::post(QString path, RequestBody body, HttpHeaders headers)
{
    RequestOptions options;
    options.method = "POST";
    options.path = std::move(path);
    options.body = std::move(body);
    options.headers = std::move(headers);
    co_return co_await request(std::move(options));
}

QCoro::Task<HttpResponse> HttpClient::request(RequestOptions options)
{
    if (options.baseUrl.isEmpty())
        options.baseUrl = m_baseUrl;
    // The chain is fixed for this call; the shared pointers keep the hooks alive.
    const std::vector<std::shared_ptr<Interceptor>> chain = m_interceptors;
    QPointer<HttpClient> self(this);

    // A hook that throws ends the call at once: neither the later hooks nor the error hooks see
    // it. A std::exception of another type is first wrapped as kind unknown.
    for (const auto &interceptor : chain) {
        std::optional<InterceptorFlow> flow;
        std::optional<HttpException> hookError;
        try {
            flow = co_await interceptor->onRequest(options);
        } catch (const HttpException &e) {
            hookError = e;
        } catch (const std::exception &e) {
            hookError = wrapped(e, options);
        }
        if (hookError)
            throw *hookError;
        // Resolving here answers the caller with nothing sent, and the response hooks do not run
        // either.
        if (flow->action == InterceptorFlow::Action::Resolve)
            co_return std::move(*flow->response);
        if (flow->action == InterceptorFlow::Action::Reject)
            throw std::move(*flow->error);
    }
    // A hook may have suspended long enough for the client to be destroyed, and send() needs its
    // members.
    if (!self)
        throw clientClosed(options);

    std::optional<HttpResponse> response;
    std::optional<HttpException> failure;
    try {
        response = co_await send(options);
    } catch (const HttpException &e) {
        // co_await is not allowed inside a catch handler, so the failure is stored and the error
        // hooks run further down.
        failure = e;
    }

    if (response) {
        // Response hooks run in the same order as the request hooks, not in reverse. A rejection
        // here goes straight to the caller, past the error hooks.
        for (const auto &interceptor : chain) {
            const InterceptorFlow flow = co_await interceptor->onResponse(*response);
            if (flow.action == InterceptorFlow::Action::Resolve)
                co_return std::move(*flow.response);
            if (flow.action == InterceptorFlow::Action::Reject)
                throw std::move(*flow.error);
        }
        co_return std::move(*response);
    }

    HttpException error = std::move(*failure);
    for (const auto &interceptor : chain) {
        std::optional<InterceptorFlow> flow;
        std::optional<HttpException> hookError;
        try {
            // Calls handleError() rather than onError(), because that is where a queued
            // interceptor waits its turn. All hooks receive the same error object, so a change
            // made by one is seen by the next and by the final throw.
            flow = co_await interceptor->handleError(error);
        } catch (const HttpException &e) {
            hookError = e;
        } catch (const std::exception &e) {
            hookError = wrapped(e, error.requestOptions());
        }
        if (hookError)
            throw *hookError;
        if (flow->action == InterceptorFlow::Action::Resolve)
            co_return std::move(*flow->response);
        if (flow->action == InterceptorFlow::Action::Reject)
            throw std::move(*flow->error);
    }
    throw error;
}

// The options are a reference into request()'s coroutine frame, which outlives this await. The
// encoded body and any header removed here therefore show in the options copied into the answer or
// the exception.
QCoro::Task<HttpResponse> HttpClient::send(RequestOptions &options)
{
    try {
        options.encodeBody();
    } catch (const std::exception &e) {
        // Nothing is sent when the body cannot be written.
        throw wrapped(e, options);
    }

    // The origin check needs the final address and must come before the headers are copied into
    // the Qt request. With a base on https port 443, a target on port 8443 of the same host is
    // another origin and loses the header.
    const QUrl target = options.uri();
    // A token never leaves the back end's origin, whoever put it on the request.
    if (!m_baseUrl.isEmpty() && !Origin::same(target, QUrl(m_baseUrl)))
        options.headers.remove(QStringLiteral("Authorization"));

    QNetworkRequest request(target);
    // HTTP/1.1 only: the back end's status texts ("BAD REQUEST") are part of the contract.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // Another origin would receive the headers and the body (a password, a token).
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    // In milliseconds, and counted from the last data transferred, so a slow but steady download
    // may take longer in total.
    request.setTransferTimeout(int(m_transferTimeout.count()));
    for (const auto &[name, value] : options.headers.entries()) {
        if (value)
            request.setRawHeader(name.toUtf8(), value->toUtf8());
    }

    QNetworkAccessManager *network = networkAccessManager();
    // The optional separates "no body" from "empty body": an empty one still takes the overload
    // with data.
    QNetworkReply *reply = options.encodedBody
        ? network->sendCustomRequest(request, options.method, *options.encodedBody)
        : network->sendCustomRequest(request, options.method);
    // The reply belongs to its manager, and a shared manager can go while this client lives on, so
    // the reply and the client are watched separately.
    QPointer<QNetworkReply> guard(reply);
    QPointer<HttpClient> self(this);
    const qint64 limit = options.responseType == ResponseType::Bytes ? m_maxRawBytes : m_maxJsonBytes;
    // Shared with the lambda, because the connection lives as long as the reply and may outlast
    // this coroutine frame.
    auto tooLarge = std::make_shared<bool>(false);
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply, limit, tooLarge](qint64 received, qint64 total) {
        // The total is -1 while the length is unknown and then never exceeds the limit. With a
        // limit of 64 MiB, a declared length of 100 MiB stops the transfer at the first signal,
        // before the body is read.
        if (!*tooLarge && (received > limit || total > limit)) {
            *tooLarge = true;
            // abort() emits finished, which resumes the await below; the flag is set first so that
            // it is already true by then.
            reply->abort();
        }
    });
    co_await reply;
    if (!self || !guard)
        throw clientClosed(options);
    // Deletion waits for the event loop, and no await follows, so the reply can still be read to
    // the end of this function.
    reply->deleteLater();
    // The flag must be tested before the error code, or the abort would be reported as a time-out.
    // The second test measures what is actually buffered, whatever the progress signals said.
    if (*tooLarge || reply->bytesAvailable() > limit)
        throw HttpException(HttpErrorKind::unknown, options, std::nullopt, QStringLiteral("The answer is too large"));
    // Tested before the status, because a refused redirect can still carry its 3xx code and would
    // otherwise pass for a bad response.
    if (reply->error() == QNetworkReply::InsecureRedirectError
        || reply->error() == QNetworkReply::TooManyRedirectsError) {
        const auto error = reply->error();
        throw HttpException(HttpErrorKind::connectionError, options, std::nullopt, describe(error), errorName(error))
            .withNetworkError(error);
    }

    // The status, not reply->error(), decides whether an answer came: Qt also sets an error for a
    // 404, which has to become badResponse with its body.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        const auto error = reply->error();
        throw HttpException(kindOf(error), options, std::nullopt, describe(error), errorName(error))
            .withNetworkError(error);
    }

    HttpResponse response;
    response.requestOptions = options;
    response.statusCode = status.toInt();
    const QString reason
        = QString::fromUtf8(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray());
    if (!reason.isEmpty())
        response.statusMessage = reason;
    for (const auto &[name, value] : reply->rawHeaderPairs())
        response.headers.set(QString::fromLatin1(name), QString::fromUtf8(value));
    response.bytes = reply->readAll();
    response.isRedirect = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).isValid();

    const bool success = *response.statusCode >= 200 && *response.statusCode <= 299;
    // Decoding only records its failures, and the order of the throws below ranks them. Excessive
    // depth wins over the status, and a bad status wins over invalid JSON, so a 502 with an HTML
    // page is a badResponse whose data is that page as text.
    bool undecodable = false;
    bool tooDeep = false;
    bool readAsTape = false;
    if (options.responseType == ResponseType::Json && options.readAsTape && success && !response.bytes.isEmpty()) {
        // What the tape declines (not JSON, too deep) takes the tree's way below, with its failures.
        auto tape = std::make_shared<WireTape>();
        if (tape->parse(response.bytes, std::size_t(limit))) {
            readAsTape = true;
            // A null document still sets readAsTape, so it is not parsed again as a tree, but it
            // leaves both tape and data unset.
            if (!rec::WireView::root(*tape).is_null())
                response.tape = std::move(tape);
        }
    }
    if (options.responseType == ResponseType::Json && !readAsTape && !response.bytes.isEmpty()) {
        try {
            // The size was bounded while reading; the parser bounds the depth.
            response.data = parseWireJson(response.bytes, std::size_t(limit));
            // A JSON null is no result, as an empty body is.
            if (response.data->is_null())
                response.data.reset();
        } catch (const WireJson::exception &) {
            // A text that is not JSON is handed on as a text, unless it claims to be JSON.
            undecodable = isJsonType(response.headers.value(QStringLiteral("Content-Type")));
            // A plain-text body OK becomes the JSON string "OK", so callers and error hooks find
            // it in data like any other value.
            response.data = WireJson(response.bytes.toStdString());
        } catch (const WireJsonLimitError &) {
            tooDeep = true;
        }
    }
    if (tooDeep)
        throw HttpException(HttpErrorKind::unknown, options, std::nullopt,
                            QStringLiteral("The answer is nested too deeply"));
    if (!success) {
        // Built before the throw, which moves the response, status code included, into the
        // exception.
        const QString description = QStringLiteral("Request failed with status code %1").arg(*response.statusCode);
        throw HttpException(HttpErrorKind::badResponse, options, std::move(response), description);
    }
    if (undecodable) {
        response.data.reset();
        throw HttpException(HttpErrorKind::unknown, options, std::move(response), std::nullopt,
                            QStringLiteral("The answer is not valid JSON"));
    }
    co_return response;
}
