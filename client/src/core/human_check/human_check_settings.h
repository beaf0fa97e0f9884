// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QUrl>

// Where the challenge comes from and how it is drawn (the service's render parameters).
struct HumanCheckSettings {
    QString siteKey;
    // The page's base address: the service accepts tokens only for pages of the client's site.
    QUrl baseUrl;
    QUrl scriptUrl = defaultScriptUrl();

    // The user's language as a BCP 47 tag, given to the web view as its language: the
    // challenge's "auto" language follows the browser's. Empty: the engine's own.
    QString pageLanguage;

    QString action; // empty: none
    QString size = QStringLiteral("normal");
    QString theme = QStringLiteral("light");
    QString language = QStringLiteral("auto");
    QString retry = QStringLiteral("auto");
    int retryIntervalMs = 8000;
    QString refreshExpired = QStringLiteral("auto");
    QString refreshTimeout = QStringLiteral("auto");

    static QUrl defaultScriptUrl()
    {
        return QUrl(QStringLiteral("https://challenges.cloudflare.com/turnstile/v0/api.js"));
    }

    bool operator==(const HumanCheckSettings &) const = default;
};
