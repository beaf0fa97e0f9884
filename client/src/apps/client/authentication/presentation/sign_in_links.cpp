// SPDX-License-Identifier: MIT
#include "sign_in_links.h"

#include "core/helpers/public_site.h"

// Maps a link name to a page of the public site and hands it over for opening; the match is
// case-sensitive, so "Terms" gives an empty QUrl.
QUrl SignInLinks::pageUrl(const QString &link)
{
    if (link == QLatin1String("terms"))
        return PublicSite::page(QStringLiteral("/term-of-use/"));
    if (link == QLatin1String("privacy"))
        return PublicSite::page(QStringLiteral("/privacy-policy/"));
    return {};
}

void SignInLinks::open(const QString &link)
{
    PublicSite::open(pageUrl(link));
}
