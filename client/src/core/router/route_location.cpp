// SPDX-License-Identifier: MIT
#include "route_location.h"

#include <QUrl>

// Splits location texts into path and query, and joins them again with the matching encoding.
// Parsing decodes the query keys and values but leaves the path as written, so its segments still
// need decodeSegment(). Segments and query components have separate encoders, because "/" must be
// escaped inside a segment but may stay in a query. The remaining helpers normalise slashes and
// decide whether a location belongs to this client.
RouteLocation RouteLocation::parse(const QString &location)
{
    RouteLocation result;
    QString rest = location;
    const qsizetype hash = rest.indexOf(QLatin1Char('#'));
    if (hash >= 0)
        rest.truncate(hash);
    // Searched after the fragment is cut, so a "?" behind "#" starts no query: "/a#b?c=1" has the
    // path "/a" and no parameters.
    const qsizetype question = rest.indexOf(QLatin1Char('?'));
    if (question < 0) {
        result.m_path = rest;
        return result;
    }
    result.m_path = rest.left(question);
    result.m_query = rest.mid(question + 1);
    const auto pairs = result.m_query.split(QLatin1Char('&'), Qt::SkipEmptyParts);
    for (const QString &pair : pairs) {
        // Only the first "=" separates: "a=b=c" gives key "a" with value "b=c", and a bare "a"
        // gives a null value.
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        const QString key = decodeQueryComponent(eq < 0 ? pair : pair.left(eq));
        const QString value = eq < 0 ? QString() : decodeQueryComponent(pair.mid(eq + 1));
        result.m_queryParameters.insert(key, value); // the last of repeated keys wins
    }
    return result;
}

QString RouteLocation::build(const QString &path, const QList<std::pair<QString, QString>> &query)
{
    QString result = path;
    QChar separator = QLatin1Char('?');
    for (const auto &[key, value] : query) {
        result += separator + encodeQueryComponent(key) + QLatin1Char('=') + encodeQueryComponent(value);
        separator = QLatin1Char('&');
    }
    return result;
}

std::optional<QString> RouteLocation::queryParameter(const QString &key) const
{
    const auto it = m_queryParameters.constFind(key);
    if (it == m_queryParameters.constEnd())
        return std::nullopt;
    return *it;
}

QString RouteLocation::encodeSegment(const QString &value)
{
    // Dots are unreserved, so percent-encoding would leave these two values as they are; they have
    // to be spelled out by hand.
    if (value == QLatin1String("."))
        return QStringLiteral("%2E");
    if (value == QLatin1String(".."))
        return QStringLiteral("%2E%2E");
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString RouteLocation::decodeSegment(const QString &segment)
{
    return QUrl::fromPercentEncoding(segment.toUtf8());
}

QString RouteLocation::encodeQueryComponent(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value, QByteArrayLiteral("/")));
}

QString RouteLocation::decodeQueryComponent(const QString &value)
{
    QByteArray bytes = value.toUtf8();
    // Must come before the percent-decoding: "a+b%2Bc" becomes "a b+c", while the other order
    // would turn the encoded plus into a space as well.
    bytes.replace('+', ' ');
    return QUrl::fromPercentEncoding(bytes);
}

QString RouteLocation::collapseSlashes(const QString &path)
{
    QString result;
    result.reserve(path.size());
    for (const QChar c : path) {
        if (c == QLatin1Char('/') && result.endsWith(QLatin1Char('/')))
            continue;
        result += c;
    }
    return result;
}

QString RouteLocation::canonicalPath(const QString &path)
{
    QString result = collapseSlashes(path);
    // The size check keeps the root "/". Since runs are already collapsed, one chop is enough:
    // "/a//" becomes "/a/" and then "/a".
    if (result.size() > 1 && result.endsWith(QLatin1Char('/')))
        result.chop(1);
    return result;
}

bool RouteLocation::isInApp(const QString &location)
{
    return location.startsWith(QLatin1Char('/')) && !location.startsWith(QLatin1String("//"))
        && !location.startsWith(QLatin1String("/\\"));
}

QString RouteLocation::pathForLog(const QString &location)
{
    return parse(location).path();
}

std::optional<QString> RouteLocation::returnLocation(const RouteParams &query, const QString &key)
{
    const QString value = query.value(key);
    if (value.isEmpty() || !isInApp(value))
        return std::nullopt;
    return value;
}
