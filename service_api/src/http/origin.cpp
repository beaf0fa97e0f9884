// SPDX-License-Identifier: MIT
#include "origin.h"

#include <QFile>
#include <QHostAddress>
#include <QHostInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Loopback, in any of its forms, or the unspecified address: a connection to the latter reaches
// this machine's own listeners.
bool addressReachesThisMachine(const QHostAddress &address)
{
    if (address.isNull())
        return false;
    bool v4 = false;
    quint32 ip4 = address.toIPv4Address(&v4);
    // The IPv4-compatible form, "::127.0.0.1": the last 32 bits after 96 zero bits.
    if (!v4 && address.protocol() == QAbstractSocket::IPv6Protocol) {
        const Q_IPV6ADDR bytes = address.toIPv6Address();
        v4 = std::all_of(bytes.c, bytes.c + 12, [](quint8 b) { return b == 0; });
        // Joins the last four bytes, highest first: 127, 0, 0, 1 becomes 0x7F000001. "::1" also
        // has 96 zero bits and gives 1, which the tests on ip4 do not match; isLoopback()
        // recognises it below.
        ip4 = quint32(bytes[12]) << 24 | quint32(bytes[13]) << 16 | quint32(bytes[14]) << 8 | quint32(bytes[15]);
    }
    // The shift keeps the first byte, so the whole 127.x.x.x block counts, not just 127.0.0.1.
    return address.isLoopback() || (v4 && (ip4 == 0 || ip4 >> 24 == 127))
        || address == QHostAddress(QHostAddress::AnyIPv6);
}

// Whether a line of `hostsFile` ("address name alias ... # comment") gives `host` an address
// of this machine. Read on each call: a fixed list of names always trails what a machine's
// hosts file adds.
bool hostsFileNamesThisMachine(const QString &hostsFile, const QString &host)
{
    QFile file(hostsFile);
    // A hosts file that cannot be opened names no host.
    if (hostsFile.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    while (!file.atEnd()) {
        QString line = QString::fromUtf8(file.readLine());
        if (const qsizetype comment = line.indexOf(QLatin1Char('#')); comment >= 0)
            line.truncate(comment);
        const QStringList fields = line.split(blanks, Qt::SkipEmptyParts);
        // Blank and comment-only lines have fewer than two fields. A first field that is not an
        // address parses to a null one, which is refused as well.
        if (fields.size() < 2 || !addressReachesThisMachine(QHostAddress(fields.first())))
            continue;
        for (qsizetype i = 1; i < fields.size(); ++i) {
            QString name = fields.at(i);
            // The caller has already taken the final dot off its host, so it must go here too for
            // the names to match.
            if (name.endsWith(QLatin1Char('.')))
                name.chop(1);
            if (name.compare(host, Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    return false;
}

} // namespace

int Origin::effectivePort(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    int fallback = -1;
    if (scheme == QLatin1String("https") || scheme == QLatin1String("wss"))
        fallback = 443;
    else if (scheme == QLatin1String("http") || scheme == QLatin1String("ws"))
        fallback = 80;
    // An explicit port wins over the fallback. https gives 443 with or without ":443", while
    // another scheme without a port gives -1.
    return url.port(fallback);
}

bool Origin::same(const QUrl &a, const QUrl &b)
{
    // Without this test, two addresses that both lack a host could compare as equal.
    if (!a.isValid() || !b.isValid() || a.host().isEmpty() || b.host().isEmpty())
        return false;
    // The scheme counts as well as the port: http and ws both default to 80 but are different
    // origins.
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
        && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && effectivePort(a) == effectivePort(b);
}

bool Origin::isLoopback(const QUrl &url)
{
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    // Only parses a literal address and looks nothing up, so any other host name gives a null
    // address and false.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool Origin::isPlain(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("ws");
}

QString Origin::systemHostsFile()
{
#ifdef Q_OS_WIN
    return qEnvironmentVariable("SystemRoot", QStringLiteral("C:\\Windows"))
        + QStringLiteral("\\System32\\drivers\\etc\\hosts");
#else
    return QStringLiteral("/etc/hosts");
#endif
}

bool Origin::namesThisMachine(const QUrl &url, const QString &hostsFile)
{
    // The tests go from cheap to costly; the hosts file is read only when nothing before it has
    // decided.
    if (isLoopback(url))
        return true;
    QString host = url.host();
    // "localhost." with its root dot is the same name, but isLoopback() compares the host as
    // written.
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
        // A machine "box" in the domain "lan" is matched both as "box" and as "box.lan".
        names << own;
        if (const QString domain = QHostInfo::localDomainName(); !domain.isEmpty())
            names << own + QLatin1Char('.') + domain;
    }
    if (names.contains(host, Qt::CaseInsensitive))
        return true;
    // A literal address is settled by its value alone, without the hosts file.
    const QHostAddress address(host);
    if (!address.isNull())
        return addressReachesThisMachine(address);
    // No DNS query is made: a name that only DNS maps to this machine gives false.
    return !host.isEmpty() && hostsFileNamesThisMachine(hostsFile, host);
}
