// SPDX-License-Identifier: MIT
#include "origin.h"

#include <QHostAddress>

int Origin::effectivePort(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    int fallback = -1;
    if (scheme == QLatin1String("https") || scheme == QLatin1String("wss"))
        fallback = 443;
    else if (scheme == QLatin1String("http") || scheme == QLatin1String("ws"))
        fallback = 80;
    return url.port(fallback);
}

bool Origin::same(const QUrl &a, const QUrl &b)
{
    if (!a.isValid() || !b.isValid() || a.host().isEmpty() || b.host().isEmpty())
        return false;
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
        && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && effectivePort(a) == effectivePort(b);
}

bool Origin::isLoopback(const QUrl &url)
{
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool Origin::isPlain(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("ws");
}

bool Origin::namesThisMachine(const QUrl &url)
{
    if (isLoopback(url))
        return true;
    QString host = url.host();
    if (host.endsWith(QLatin1Char('.')))
        host.chop(1);
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0
        || host.endsWith(QLatin1String(".localhost"), Qt::CaseInsensitive))
        return true;
    const QHostAddress address(host);
    if (address.isNull())
        return false;
    // A connection to the unspecified address reaches this machine's own listeners.
    bool v4 = false;
    const quint32 ip4 = address.toIPv4Address(&v4);
    return address.isLoopback() || (v4 && ip4 == 0) || address == QHostAddress(QHostAddress::AnyIPv6);
}
