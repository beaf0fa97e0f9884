// SPDX-License-Identifier: MIT
#include "payment_browser.h"

#include "payment_links.h"

#include "core/router/default_router.h"
#include "services/config/environment.h"
#include "services/logger/logger.h"

#include <QPointer>
#include <QTimer>

namespace {

// Keeps the state of the in-app payment view and decides which addresses it may load. After open()
// accepts an address, the view asks acceptsNavigation() about its moves; a main-frame move to one
// of the client's result paths is refused, and one event-loop turn later the browser closes, emits
// returned() and routes the location. The routing handler is one static shared by all instances,
// with the router as fallback.
PaymentBrowser::ReturnHandler &paymentReturnHandler()
{
    static PaymentBrowser::ReturnHandler handler;
    return handler;
}

} // namespace

void PaymentBrowser::setReturnHandler(ReturnHandler handler)
{
    paymentReturnHandler() = std::move(handler);
}

PaymentBrowser::PaymentBrowser(QObject *parent) : QObject(parent) {}

QUrl PaymentBrowser::clientUrl() const
{
    // An address that was set wins over the configured one. With neither, the result is an empty
    // URL, which matches no origin, so no return would be recognised.
    if (!m_clientUrl.isEmpty() || !Environment::isInitialized())
        return m_clientUrl;
    return QUrl(Environment::value(QStringLiteral("clientUrl")).value_or(QString()));
}

void PaymentBrowser::setClientUrl(const QUrl &url)
{
    if (m_clientUrl == url)
        return;
    m_clientUrl = url;
    emit changed();
}

bool PaymentBrowser::open(const QUrl &url)
{
    // A refused address changes nothing: a page that is already open stays as it was.
    if (!PaymentLinks::isOpenablePayUrl(url))
        return false;
    m_url = url;
    m_active = true;
    m_returning = false;
    emit changed();
    return true;
}

void PaymentBrowser::close()
{
    // Reset before the early exit, so the flag is cleared even when nothing is open.
    m_returning = false;
    if (!m_active)
        return;
    m_active = false;
    m_url.clear();
    emit changed();
}

bool PaymentBrowser::acceptsNavigation(const QUrl &url, bool mainFrame)
{
    // Once a return is caught, further loads are refused, so a second redirect cannot queue a
    // second routing.
    if (!m_active || m_returning)
        return false;
    // Tested before the general rule below, which would let the client's own https address load
    // inside the view.
    if (PaymentLinks::isClientOrigin(url, clientUrl())) {
        const auto location = PaymentLinks::returnLocation(url, clientUrl());
        if (!mainFrame || !location)
            return false;
        tasklora::Logger::debug(QStringLiteral("Payment return: ")
                                + url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment).toString());
        // Closed after the view's own callback: closing removes the view, and routing may
        // remove the page that holds it.
        m_returning = true;
        // The location is captured by value because the local is gone when the timer fires; with
        // this object as context, the call is dropped if the browser is destroyed first.
        QTimer::singleShot(0, this, [this, location = *location] {
            close();
            emit returned(location);
            if (paymentReturnHandler())
                paymentReturnHandler()(location);
            else
                DefaultRouter::routerProvider().go(location);
        });
        return false;
    }
    // Such addresses have no host and would fail the check below; embedded frames may use them,
    // the main frame may not.
    if (url.scheme() == QLatin1String("about"))
        return !mainFrame;
    return PaymentLinks::isOpenablePayUrl(url);
}
