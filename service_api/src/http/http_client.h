// SPDX-License-Identifier: MIT
#pragma once

#include "http_exception.h"
#include "http_response.h"
#include "interceptor.h"
#include "request_options.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class QNetworkAccessManager;

// The HTTP client of one owner: one QNetworkAccessManager, a base address and a chain of
// interceptors. No time-outs. An answer with a status outside 200 to 299 is thrown as an
// HttpException of kind badResponse carrying the answer.
class HttpClient : public QObject {
Q_OBJECT
public:
    explicit HttpClient(QObject *parent = nullptr);
    ~HttpClient() override;

    const QString &baseUrl() const { return m_baseUrl; }
    void setBaseUrl(const QString &baseUrl) { m_baseUrl = baseUrl; }

    const std::vector<std::shared_ptr<Interceptor>> &interceptors() const { return m_interceptors; }
    void addInterceptor(std::shared_ptr<Interceptor> interceptor);

    // The whole road: request hooks in order, the send, then the response hooks or the
    // error hooks in order. An empty base address in the options is taken from the client.
    // Throws HttpException only.
    QCoro::Task<HttpResponse> request(RequestOptions options);

    // Shorthands over request().
    QCoro::Task<HttpResponse> get(const QString &path, QueryParameters query = {}, HttpHeaders headers = {});
    QCoro::Task<HttpResponse> post(const QString &path, RequestBody body, HttpHeaders headers = {});

private:
    QCoro::Task<HttpResponse> send(RequestOptions &options);

    QNetworkAccessManager *m_nam;
    QString m_baseUrl;
    std::vector<std::shared_ptr<Interceptor>> m_interceptors;
};
