// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The terms row's links: the product's public web site (the setting "publicSiteUrl") with the
// terms-of-use and privacy-policy paths, opened in the system's browser.
class SignInLinks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    static QUrl siteUrl();
    // `path` on the site, whatever query, fragment or trailing slash the setting has.
    static QUrl sitePage(const QString &path);
    // "terms" or "privacy" to the page's address; anything else to nothing.
    static QUrl pageUrl(const QString &link);
    // Opens a web address in the system's browser; nothing else is handed over.
    static void openWebPage(const QUrl &url);

    // The row's sentence as styled text: the translated parts escaped, the two links marked.
    Q_INVOKABLE static QString termsSentence(const QString &agree, const QString &terms, const QString &andWord,
                                             const QString &privacy);
    // Opens the page when the system can; otherwise nothing happens.
    Q_INVOKABLE static void open(const QString &link);
};
