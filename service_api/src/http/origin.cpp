// SPDX-License-Identifier: MIT
#include "origin.h"

#include <QHostAddress>
#include <QHostInfo>

#include <algorithm>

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
    // The loopback names of an ordinary hosts file (Debian's and Red Hat's), and this machine's
    // own name.
    QStringList names{QStringLiteral("localhost.localdomain"), QStringLiteral("ip6-localhost"),
                      QStringLiteral("ip6-loopback"), QStringLiteral("localhost6"),
                      QStringLiteral("localhost6.localdomain6")};
    const QString own = QHostInfo::localHostName();
    if (!own.isEmpty()) {
        names << own;
        if (const QString domain = QHostInfo::localDomainName(); !domain.isEmpty())
            names << own + QLatin1Char('.') + domain;
    }
    if (names.contains(host, Qt::CaseInsensitive))
        return true;
    const QHostAddress address(host);
    if (address.isNull())
        return false;
    // A connection to the unspecified address reaches this machine's own listeners.
    bool v4 = false;
    quint32 ip4 = address.toIPv4Address(&v4);
    // The IPv4-compatible form, "::127.0.0.1": the last 32 bits after 96 zero bits.
    if (!v4 && address.protocol() == QAbstractSocket::IPv6Protocol) {
        const Q_IPV6ADDR bytes = address.toIPv6Address();
        v4 = std::all_of(bytes.c, bytes.c + 12, [](quint8 b) { return b == 0; });
        ip4 = quint32(bytes[12]) << 24 | quint32(bytes[13]) << 16 | quint32(bytes[14]) << 8 | quint32(bytes[15]);
    }
    return address.isLoopback() || (v4 && (ip4 == 0 || ip4 >> 24 == 127))
        || address == QHostAddress(QHostAddress::AnyIPv6);
}
