// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>

// One coin pack on sale. The title is shown as it is, in every language.
struct PaymentPack {
    QString id; // product identifier sent with the order
    int price = 0; // DZD
    int coins = 0;
    QString title;

    bool operator==(const PaymentPack &) const = default;

    // The product marked as best value on the desktop purchase page.
    static inline const QString popularId = QStringLiteral("P120");

    // The packs of a purchase page, in the order shown.
    static QList<PaymentPack> packs()
    {
        return {
            {QStringLiteral("P50"), 500, 50, QStringLiteral("Starter Pack")},
            {QStringLiteral("P120"), 1000, 120, QStringLiteral("Popular Pack")},
            {QStringLiteral("P250"), 2000, 250, QStringLiteral("Pro Pack")},
        };
    }
};
