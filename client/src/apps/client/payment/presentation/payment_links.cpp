// SPDX-License-Identifier: MIT
#include "payment_links.h"

#include "core/helpers/public_site.h"

#include <QHostAddress>

namespace {

// Judges the web addresses of the payment flow and names the public terms pages, without keeping
// any state. PaymentBrowser uses isOpenablePayUrl() to decide what may load, and isClientOrigin()
// with returnLocation() to turn the processor's redirect into an in-app location. Link names go
// through pageUrl() to the public site's helper.
int paymentPortOf(const QUrl &url)
{
    // An address without a port gets its scheme's default, so https with an explicit 443 and https
    // with none compare as equal; other schemes give -1.
    return url.port(url.scheme() == QLatin1String("https") ? 443 : url.scheme() == QLatin1String("http") ? 80 : -1);
}

} // namespace

bool PaymentLinks::isLoopback(const QUrl &url)
{
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    // Host names are not looked up: a name other than "localhost" gives a null address and is no
    // loopback.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool PaymentLinks::isOpenablePayUrl(const QUrl &url)
{
    // A user name or password in the address is enough to refuse it, even over https.
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    return url.scheme() == QLatin1String("http") && isLoopback(url);
}

bool PaymentLinks::isClientOrigin(const QUrl &url, const QUrl &clientUrl)
{
    // An empty client address is invalid, so nothing matches while none is configured.
    if (!url.isValid() || !clientUrl.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))
        return false;
    return url.scheme() == clientUrl.scheme() && url.host().compare(clientUrl.host(), Qt::CaseInsensitive) == 0
        && paymentPortOf(url) == paymentPortOf(clientUrl);
}

std::optional<QString> PaymentLinks::returnLocation(const QUrl &url, const QUrl &clientUrl)
{
    if (!isClientOrigin(url, clientUrl))
        return std::nullopt;
    // Only the processor's two returns: a page it sends elsewhere in the app is no return.
    QString location = url.path(QUrl::FullyEncoded);
    // Compared exactly and in encoded form: "/payment/success/" with a trailing slash is no
    // return.
    if (location != QLatin1String("/payment/success") && location != QLatin1String("/payment/failure"))
        return std::nullopt;
    // The query stays encoded, so a "%26" inside a value is not taken for a separator. The
    // fragment is dropped.
    if (url.hasQuery())
        location += QLatin1Char('?') + url.query(QUrl::FullyEncoded);
    return location;
}

QUrl PaymentLinks::pageUrl(const QString &link)
{
    if (link == QLatin1String("terms"))
        return PublicSite::page(QStringLiteral("/en/conditions-dutilisation-et-de-paiement/"));
    if (link == QLatin1String("privacy"))
        return PublicSite::page(QStringLiteral("/en/privacy/"));
    // An unknown name gives an empty URL, which open() passes on as it is.
    return {};
}

void PaymentLinks::open(const QString &link)
{
    PublicSite::open(pageUrl(link));
}
