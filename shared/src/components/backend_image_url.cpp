// SPDX-License-Identifier: MIT
#include "backend_image_url.h"

#include "http/origin.h"

#include <QCryptographicHash>

QUrl BackendImageUrl::join(const QString &base, const QString &path)
{
    if (path.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        || path.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
        return QUrl(path, QUrl::StrictMode);
    }
    QUrl url(base, QUrl::StrictMode);
    QString rest = path;
    const qsizetype fragment = rest.indexOf(QLatin1Char('#'));
    if (fragment >= 0)
        rest.truncate(fragment);
    QString query;
    const qsizetype q = rest.indexOf(QLatin1Char('?'));
    if (q >= 0) {
        query = rest.mid(q + 1);
        rest.truncate(q);
    }
    QString joined = url.path(QUrl::FullyEncoded) + rest;
    // With an authority the path must be absolute; a leading "/" also keeps
    // "@host" from being read as user info.
    if (!joined.isEmpty() && !joined.startsWith(QLatin1Char('/')))
        joined.prepend(QLatin1Char('/'));
    url.setPath(joined, QUrl::TolerantMode);
    if (q >= 0)
        url.setQuery(query, QUrl::TolerantMode);
    url.setFragment(QString());
    return url;
}

bool BackendImageUrl::sameOrigin(const QUrl &a, const QUrl &b)
{
    return Origin::same(a, b);
}

QString BackendImageUrl::cacheKey(const QUrl &url)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(url.toEncoded(QUrl::FullyEncoded), QCryptographicHash::Sha256).toHex());
}
