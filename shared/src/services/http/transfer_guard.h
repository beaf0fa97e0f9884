// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

#include <chrono>
#include <memory>

class QNetworkReply;

// The time-out and size cap of the transfers that do not go through the REST client (pictures,
// voice clips, tiles, geocoding and place search). The time-out is the REST client's own
// setting ("httpTimeoutSeconds"), so one setting bounds every transfer.
namespace TransferGuard {

inline constexpr qint64 kMaxPictureBytes = 10 * 1024 * 1024;
inline constexpr qint64 kMaxTileBytes = 1 * 1024 * 1024;

// The configured time-out of a whole transfer.
std::chrono::milliseconds timeout();

// Why a guarded transfer was cut; both false while it runs or when it ended by itself.
struct Cut {
    bool timedOut = false;
    bool tooLarge = false;
    bool any() const { return timedOut || tooLarge; }
};

// Aborts `reply` once the whole transfer has taken `timeout`, or as soon as its announced or
// received body passes `maxBytes`; the answer is then never read. The returned state says
// which happened. The timer belongs to the reply and goes with it.
std::shared_ptr<const Cut> guard(QNetworkReply *reply, std::chrono::milliseconds timeout, qint64 maxBytes);

} // namespace TransferGuard
