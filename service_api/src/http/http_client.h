// SPDX-License-Identifier: MIT
#pragma once

#include "http_exception.h"
#include "http_response.h"
#include "interceptor.h"
#include "request_options.h"
#include "wire_json_limits.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <chrono>
#include <memory>
#include <vector>

class QNetworkAccessManager;

// The HTTP client of one owner: one QNetworkAccessManager, a base address and a chain of
// interceptors. An answer with a status outside 200 to 299 is thrown as an HttpException of
// kind badResponse carrying the answer. Redirects are followed only within the origin of the
// request; "Authorization" only ever goes to the origin of the base address. Every transfer
// has a time-out and every answer a size limit.
class HttpClient : public QObject {
    Q_OBJECT
public:
    explicit HttpClient(QObject *parent = nullptr);
    ~HttpClient() override;

    const QString &baseUrl() const { return m_baseUrl; }
    void setBaseUrl(const QString &baseUrl) { m_baseUrl = baseUrl; }

    // No data for this long fails the request with a connectionTimeout (default 30 s).
    std::chrono::milliseconds transferTimeout() const { return m_transferTimeout; }
    void setTransferTimeout(std::chrono::milliseconds timeout) { m_transferTimeout = timeout; }
    // Answers larger than this fail with kind unknown (defaults: JSON 64 MiB, bytes 32 MiB).
    qint64 maxJsonBytes() const { return m_maxJsonBytes; }
    qint64 maxRawBytes() const { return m_maxRawBytes; }
    void setMaxAnswerBytes(qint64 json, qint64 raw)
    {
        m_maxJsonBytes = json;
        m_maxRawBytes = raw;
    }

    static constexpr std::chrono::milliseconds kDefaultTransferTimeout{30000};
    static constexpr qint64 kDefaultMaxJsonBytes = qint64(kWireJsonRestMaxBytes);
    static constexpr qint64 kDefaultMaxRawBytes = 32 * 1024 * 1024;

    const std::vector<std::shared_ptr<Interceptor>> &interceptors() const { return m_interceptors; }
    void addInterceptor(std::shared_ptr<Interceptor> interceptor);

    // The whole road: request hooks in order, the send, then the response hooks or the
    // error hooks in order. An empty base address in the options is taken from the client.
    // Throws HttpException only.
    QCoro::Task<HttpResponse> request(RequestOptions options);

    // Opens a connection to the base address's host (with its TLS handshake for https) ahead of
    // the first request, which then finds it ready. Nothing happens without a base address.
    void preconnect();
    // Opens `count` connections to `base`'s host through `network`, ahead of requests sent
    // side by side: each would otherwise open its own and wait for its handshake.
    static void preconnect(QNetworkAccessManager *network, const QUrl &base, int count = 1);

    // The requests go through `network` (not owned), shared with the other clients of the same
    // origin so that they reuse its open connections; its own manager again when it goes.
    void setNetworkAccessManager(QNetworkAccessManager *network);
    QNetworkAccessManager *networkAccessManager() const;

    // Shorthands over request().
    QCoro::Task<HttpResponse> get(QString path, QueryParameters query = {}, HttpHeaders headers = {});
    QCoro::Task<HttpResponse> post(QString path, RequestBody body, HttpHeaders headers = {});

private:
    QCoro::Task<HttpResponse> send(RequestOptions &options);

    QNetworkAccessManager *m_nam;
    QPointer<QNetworkAccessManager> m_shared;
    QString m_baseUrl;
    std::chrono::milliseconds m_transferTimeout = kDefaultTransferTimeout;
    qint64 m_maxJsonBytes = kDefaultMaxJsonBytes;
    qint64 m_maxRawBytes = kDefaultMaxRawBytes;
    std::vector<std::shared_ptr<Interceptor>> m_interceptors;
};
