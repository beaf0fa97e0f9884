// SPDX-License-Identifier: MIT
#include "backend_image_url.h"

#include "http/origin.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace {

// The path part (before any query or fragment) names a file under the back end and nothing
// else: no scheme, no second authority ("//host", "\\host"), no "." or ".." segment and no
// control character, also once percent-decoded (as many times as a server might).
bool isPlainRelativePath(const QString &path)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    QString decoded = path;
    for (int round = 0;; ++round) {
        if (decoded.isEmpty() || decoded.contains(QLatin1Char('\\')) || decoded.startsWith(QLatin1String("//"))
            || scheme.match(decoded).hasMatch())
            return false;
        for (const QChar c : std::as_const(decoded))
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                return false;
        for (const QStringView segment : QStringView(decoded).split(QLatin1Char('/')))
            if (segment == QLatin1String(".") || segment == QLatin1String(".."))
                return false;
        const QString next = QUrl::fromPercentEncoding(decoded.toUtf8());
        if (next == decoded)
            return true;
        if (round == 3)
            return false;
        decoded = next;
    }
}

} // namespace

QUrl BackendImageUrl::join(const QString &base, const QString &path)
{
    QString rest = path;
    // The back end's own full address of a file (chat pictures carry one): the path after it.
    if (!base.isEmpty() && rest.startsWith(base)
        && (base.endsWith(QLatin1Char('/')) || rest.mid(base.size(), 1) == QLatin1String("/")))
        rest = rest.mid(base.size());
    const qsizetype pathEnd = rest.indexOf(QRegularExpression(QStringLiteral("[?#]")));
    if (!isPlainRelativePath(pathEnd < 0 ? rest : rest.left(pathEnd)))
        return {};
    QUrl url(base, QUrl::StrictMode);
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
