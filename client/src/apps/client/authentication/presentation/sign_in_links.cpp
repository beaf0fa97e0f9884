// SPDX-License-Identifier: MIT
#include "sign_in_links.h"

#include "services/config/environment.h"

#include <QDesktopServices>

QUrl SignInLinks::siteUrl()
{
    if (Environment::isInitialized()) {
        const QString configured = Environment::value(QStringLiteral("publicSiteUrl")).value_or(QString());
        if (!configured.isEmpty())
            return QUrl(configured);
    }
    return QUrl(QStringLiteral("https://www.tasklora.com"));
}

QUrl SignInLinks::sitePage(const QString &path)
{
    QString base = siteUrl().toString(QUrl::RemoveQuery | QUrl::RemoveFragment);
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return QUrl(base + path);
}

QUrl SignInLinks::pageUrl(const QString &link)
{
    if (link == QLatin1String("terms"))
        return sitePage(QStringLiteral("/term-of-use/"));
    if (link == QLatin1String("privacy"))
        return sitePage(QStringLiteral("/privacy-policy/"));
    return {};
}

QString SignInLinks::termsSentence(const QString &agree, const QString &terms, const QString &andWord,
                                   const QString &privacy)
{
    return QStringLiteral("%1 <a href=\"terms\">%2</a> %3 <a href=\"privacy\">%4</a>.")
        .arg(agree.toHtmlEscaped(), terms.toHtmlEscaped(), andWord.toHtmlEscaped(), privacy.toHtmlEscaped());
}

void SignInLinks::openWebPage(const QUrl &url)
{
    if (url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")))
        QDesktopServices::openUrl(url);
}

void SignInLinks::open(const QString &link)
{
    openWebPage(pageUrl(link));
}
