// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace CoinPurchase {

// Where "buy_more_coins" leads, from the wallet and from the not-enough-coins dialog: the
// payment feature's page.
inline QString route()
{
    return QStringLiteral("payment");
}

} // namespace CoinPurchase
