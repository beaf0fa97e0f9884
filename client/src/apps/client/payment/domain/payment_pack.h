// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>

// One coin pack on sale; its name is a translation key.
struct PaymentPack {
    QString id; // product identifier sent with the order
    int price = 0; // DZD
    int coins = 0;
    QString titleKey;

    bool operator==(const PaymentPack &) const = default;

    // The product marked as best value on the desktop purchase page.
    static inline const QString popularId = QStringLiteral("P120");

    // The packs of a purchase page, in the order shown.
    static QList<PaymentPack> packs()
    {
        return {
            {QStringLiteral("P50"), 500, 50, QStringLiteral("pack_Starter")},
            {QStringLiteral("P120"), 1000, 120, QStringLiteral("pack_Popular")},
            {QStringLiteral("P250"), 2000, 250, QStringLiteral("pack_Pro")},
        };
    }
};
