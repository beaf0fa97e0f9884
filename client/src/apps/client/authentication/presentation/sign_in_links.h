// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The terms row's links: the terms-of-use and privacy-policy pages of the public site, opened
// in the system's browser.
class SignInLinks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // "terms" or "privacy" to the page's address; anything else to nothing.
    static QUrl pageUrl(const QString &link);

    // The row's sentence as styled text: the translated parts escaped, the two links marked.
    Q_INVOKABLE static QString termsSentence(const QString &agree, const QString &terms, const QString &andWord,
                                             const QString &privacy);
    // Opens the page when the system can; otherwise nothing happens.
    Q_INVOKABLE static void open(const QString &link);
};
