// SPDX-License-Identifier: MIT
#include "sign_in_links.h"

#include "core/helpers/public_site.h"

QUrl SignInLinks::pageUrl(const QString &link)
{
    if (link == QLatin1String("terms"))
        return PublicSite::page(QStringLiteral("/term-of-use/"));
    if (link == QLatin1String("privacy"))
        return PublicSite::page(QStringLiteral("/privacy-policy/"));
    return {};
}

QString SignInLinks::termsSentence(const QString &agree, const QString &terms, const QString &andWord,
                                   const QString &privacy)
{
    return QStringLiteral("%1 <a href=\"terms\">%2</a> %3 <a href=\"privacy\">%4</a>.")
        .arg(agree.toHtmlEscaped(), terms.toHtmlEscaped(), andWord.toHtmlEscaped(), privacy.toHtmlEscaped());
}

void SignInLinks::open(const QString &link)
{
    PublicSite::open(pageUrl(link));
}
