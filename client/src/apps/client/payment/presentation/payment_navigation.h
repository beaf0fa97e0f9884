// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QVariantMap>

#include <functional>

// How the result pages move between routes by name; the router unless a test says otherwise.
struct PaymentNavigation {
    enum class Verb { Go, Push };
    using Navigate = std::function<void(Verb verb, const QString &routeName, const QVariantMap &query)>;

    static void setNavigate(Navigate navigate);
    static void go(const QString &routeName, const QVariantMap &query = {});
    static void push(const QString &routeName, const QVariantMap &query = {});
};
