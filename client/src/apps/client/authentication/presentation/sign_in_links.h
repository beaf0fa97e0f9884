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

    // Opens the page when the system can; otherwise nothing happens.
    Q_INVOKABLE static void open(const QString &link);
};
