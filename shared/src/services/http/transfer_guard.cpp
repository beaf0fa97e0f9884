// SPDX-License-Identifier: MIT
#include "transfer_guard.h"

#include "services/config/app_config.h"

#include <QNetworkReply>
#include <QTimer>

namespace TransferGuard {

// Cuts a reply that runs too long or grows too large; both handlers and the caller share one state
// that tells why.
std::chrono::milliseconds timeout()
{
    return AppConfig::httpTransferTimeout();
}

std::shared_ptr<const Cut> guard(QNetworkReply *reply, std::chrono::milliseconds timeout, qint64 maxBytes)
{
    auto cut = std::make_shared<Cut>();
    auto *timer = new QTimer(reply);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, reply, [reply, cut] {
        if (reply->isFinished())
            return;
        // Set before abort(), which emits finished() at once: a handler of that signal can already
        // read the reason.
        cut->timedOut = true;
        reply->abort();
    });
    timer->start(timeout);
    QObject::connect(reply, &QNetworkReply::finished, timer, &QTimer::stop);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [reply, cut, maxBytes](qint64 received, qint64 total) {
                         // An unknown total comes as -1 and passes, so the received count bounds
                         // such a body. After a cut, the first reason stands.
                         if (cut->any() || (received <= maxBytes && total <= maxBytes))
                             return;
                         cut->tooLarge = true;
                         reply->abort();
                     });
    return cut;
}

} // namespace TransferGuard
