// SPDX-License-Identifier: MIT
// Shared by the HTTP tests: running a task to its end from a test, capturing log lines, and
// a small authentication service that refreshes its tokens against the test back end.
#pragma once

// First: moc reads these headers in this order and trips over <concepts> otherwise.
#include "services/http/bs_auth_service.h"

#include "auth/oauth_interceptor.h"
#include "http/http_client.h"
#include "services/config/app_config.h"
#include "services/logger/logger.h"

#include "../../../service_api/tests/support/task_outcome.h"

#include <QCoro/QCoroTask>
#include <QTest>

#include <exception>
#include <memory>
#include <optional>

// The configuration of a client talking to the test back end at `endpoint`.
class TestAppConfig : public AppConfig {
public:
    explicit TestAppConfig(QString endpoint) : m_endpoint(std::move(endpoint)) {}
    QString appName() const override { return QStringLiteral("tasklora-client"); }
    logging::Level defaultLogLevel() const override { return logging::Level::Debug; }
    QString backendServiceEndpoint() const override { return m_endpoint; }

private:
    QString m_endpoint;
};

// Log lines with their colour codes removed.
class LogCapture {
public:
    LogCapture()
    {
        logging::setSink([this](const QByteArray &line) { raw << line; });
    }
    ~LogCapture() { logging::resetSink(); }
    QStringList lines() const
    {
        QStringList out;
        for (QByteArray line : raw) {
            if (line.startsWith('\x1b'))
                line = line.mid(line.indexOf('m') + 1);
            if (line.endsWith("\x1b[0m"))
                line.chop(4);
            out << QString::fromUtf8(line);
        }
        return out;
    }
    QList<QByteArray> raw;
};

// Keeps the token pair the way the session does: refreshing goes through its own client
// without interceptors; a refused refresh closes the session; the shared bearer token gets
// every new access token, and the empty text on close.
class BackendAuthService : public BSAuthService {
public:
    BackendAuthService(const QString &baseUrl, std::shared_ptr<BearerToken> bearer = {}) : m_bearer(std::move(bearer))
    {
        m_identity.setBaseUrl(baseUrl);
    }

    void setTokens(const QString &access, const QString &refresh)
    {
        m_access = access;
        m_refresh = refresh;
        if (m_bearer)
            m_bearer->set(access);
    }

    QString accessToken() const override { return m_access; }

    QCoro::Task<bool> refreshSession() override
    {
        const RefreshResult result = co_await renewSession();
        co_return result == RefreshResult::renewed;
    }

    // A refusal (an answer outside 2xx below 500) closes the session; no answer, a time-out
    // or a 5xx keeps it.
    QCoro::Task<RefreshResult> renewSession() override
    {
        ++refreshCount;
        if (m_refresh.isEmpty())
            co_return RefreshResult::refused;
        std::optional<HttpResponse> answer;
        std::optional<HttpException> failure;
        WireJson body = WireJson::object();
        body["refresh_token"] = m_refresh.toStdString();
        try {
            answer = co_await m_identity.post(QStringLiteral("/test/token/refresh"), std::move(body));
        } catch (const HttpException &e) {
            failure = e;
        }
        if (failure && (!failure->response() || failure->response()->statusCode.value_or(500) >= 500))
            co_return RefreshResult::unavailable;
        if (!answer || !answer->data) {
            co_await closeSession();
            co_return RefreshResult::refused;
        }
        setTokens(QString::fromStdString((*answer->data)["access_token"].get<std::string>()),
                  QString::fromStdString((*answer->data)["refresh_token"].get<std::string>()));
        co_return RefreshResult::renewed;
    }

    quint64 sessionEpoch() const override { return epoch; }
    HttpClient &identity() { return m_identity; }

    QCoro::Task<> closeSession() override
    {
        ++closeCount;
        ++epoch;
        m_access.clear();
        m_refresh.clear();
        if (m_bearer)
            m_bearer->set(QString());
        co_return;
    }

    int refreshCount = 0;
    int closeCount = 0;
    quint64 epoch = 1;

private:
    HttpClient m_identity;
    std::shared_ptr<BearerToken> m_bearer;
    QString m_access;
    QString m_refresh;
};
