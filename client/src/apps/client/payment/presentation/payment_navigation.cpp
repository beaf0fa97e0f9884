// SPDX-License-Identifier: MIT
#include "payment_navigation.h"

#include "core/router/default_router.h"

namespace {

// Moves between routes by name, through a replaceable hook or else the router. The hook is a
// single static shared by the whole process and looked up at each call, so setting an empty
// function brings the router back.
PaymentNavigation::Navigate &paymentNavigateHook()
{
    static PaymentNavigation::Navigate hook;
    return hook;
}

} // namespace

void PaymentNavigation::setNavigate(Navigate navigate)
{
    paymentNavigateHook() = std::move(navigate);
}

void PaymentNavigation::go(const QString &routeName, const QVariantMap &query)
{
    // Calling an empty std::function would throw, hence the test first.
    if (paymentNavigateHook())
        paymentNavigateHook()(Verb::Go, routeName, query);
    else
        DefaultRouter::routerProvider().goNamed(routeName, {}, query);
}

void PaymentNavigation::push(const QString &routeName, const QVariantMap &query)
{
    if (paymentNavigateHook())
        paymentNavigateHook()(Verb::Push, routeName, query);
    else
        DefaultRouter::routerProvider().pushNamed(routeName, {}, query);
}
