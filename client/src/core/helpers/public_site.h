// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QUrl>

// The product's public web site (the setting "publicSiteUrl"), whose pages the sign-in and
// payment forms link to.
class PublicSite {
public:
    static QUrl url();
    // `path` on the site, whatever query, fragment or trailing slash the setting has.
    static QUrl page(const QString &path);
    // Opens a web address in the system's browser; nothing else is handed over.
    static void open(const QUrl &url);
};
