// SPDX-License-Identifier: MIT
#include "backend_repository.h"
#include "services/config/app_config.h"
#include "services/failures/failure_mapping.h"
#include "services/locator/locator.h"
#include "services/logger/logger.h"

#include <QHostAddress>
#include <QUrl>

// Sets up the back-end client and supplies the steps the request templates share: reading a list's
// total and refining a failure. A failed call is mapped first, then goes through offlineFailure,
// whose result, if there is one, is thrown instead of the mapped failure.
BackendRepository::BackendRepository()
{
    m_backendClient.httpClient().setBaseUrl(Locator::instance().call<AppConfig>().backendServiceEndpoint());
    AppConfig::applyHttpLimits(m_backendClient.httpClient());
}

BackendRepository::~BackendRepository() = default;

bool BackendRepository::isLookedUp(const QString &server)
{
    // The "//" makes QUrl read the text as host and port: "box:8080" gives "box", "[::1]:80" gives
    // "::1". Without it, "box" would be taken for a scheme.
    const QString host = QUrl(QStringLiteral("//") + server).host();
    if (!QHostAddress(host).isNull())
        return false;
    return host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0
        && !host.endsWith(QLatin1String(".localhost"), Qt::CaseInsensitive);
}

QCoro::Task<std::optional<ConnectionFailure>>
BackendRepository::offlineFailure(std::exception_ptr failure, std::shared_ptr<ConnectivityService> connectivity)
{
    QString server;
    try {
        std::rethrow_exception(failure);
    } catch (const ConnectionFailure &e) {
        // Any other reason or exception leaves `server` empty, so the network is not asked about.
        if (e.reason() == ConnectionFailure::Reason::Unreachable)
            server = e.server();
    } catch (...) {
    }
    if (server.isEmpty() || !connectivity || !isLookedUp(server))
        co_return std::nullopt;
    QCoro::Task<bool> asking = connectivity->isConnectedToNetwork();
    const bool connected = co_await std::move(asking);
    if (connected)
        co_return std::nullopt;
    co_return ConnectionFailure(ConnectionFailure::Reason::Offline, server);
}

qint64 BackendRepository::totalCount(const HttpHeaders &headers, qint64 itemCount)
{
    const std::optional<QString> value = headers.value(QStringLiteral("X-Total-Count"));
    if (!value)
        return itemCount;
    // Repeated headers arrive joined by commas: the first value counts.
    const QString first = value->section(QLatin1Char(','), 0, 0).trimmed();
    bool ok = false;
    // "25, 30" reads as 25; an empty or non-numeric first value throws, which requestList turns
    // into a failure.
    const qint64 total = first.toLongLong(&ok, 10);
    if (!ok)
        throw std::invalid_argument("X-Total-Count is not a whole number");
    return total;
}
