// SPDX-License-Identifier: MIT
#include "public_site.h"

#include "services/config/environment.h"

#include <QDesktopServices>

// Builds page addresses from the configured site, or from a built-in one when the environment is
// not initialized or the setting is empty, and opens web addresses.
QUrl PublicSite::url()
{
    if (Environment::isInitialized()) {
        const QString configured = Environment::value(QStringLiteral("publicSiteUrl")).value_or(QString());
        if (!configured.isEmpty())
            return QUrl(configured);
    }
    return QUrl(QStringLiteral("https://www.tasklora.com"));
}

QUrl PublicSite::page(const QString &path)
{
    // The query goes first: in a setting ending "/?a=1" the slash is only then last and can be
    // chopped.
    QString base = url().toString(QUrl::RemoveQuery | QUrl::RemoveFragment);
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return QUrl(base + path);
}

void PublicSite::open(const QUrl &url)
{
    if (url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")))
        QDesktopServices::openUrl(url);
}
