// SPDX-License-Identifier: MIT
#include "connectivity_service.h"

#include <QNetworkInformation>

namespace {

// Answers from the check given at construction, or else from Qt's reachability report, whose
// backend is loaded on the first such question.
bool platformSaysConnected()
{
    // Loaded once for the process; without a backend there is no instance.
    static const bool loaded = QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    Q_UNUSED(loaded);
    const QNetworkInformation *info = QNetworkInformation::instance();
    if (!info)
        return true;
    // Local and Site reachability count as connected too, since a back end may sit on the local
    // network.
    return info->reachability() != QNetworkInformation::Reachability::Disconnected;
}

} // namespace

QCoro::Task<bool> ConnectivityService::isConnectedToNetwork()
{
    co_return m_check ? m_check() : platformSaysConnected();
}

std::shared_ptr<ConnectivityService> ConnectivityService::shared()
{
    static const auto service = std::make_shared<ConnectivityService>();
    return service;
}
