// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The addresses the payment pages deal with: the card processor's page, the return to the
// client's own address, and the public site's terms pages.
class PaymentLinks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // The payment page is opened only over https; plain http only on this machine (the test
    // back end's stub processor).
    static bool isOpenablePayUrl(const QUrl &url);
    static bool isLoopback(const QUrl &url);
    // Same scheme, host and port as the client's address.
    static bool isClientOrigin(const QUrl &url, const QUrl &clientUrl);
    // The in-app location ("/payment/success?orderId=…") of a return to the client's address:
    // only its "/payment/success" and "/payment/failure" paths; none for any other address.
    static std::optional<QString> returnLocation(const QUrl &url, const QUrl &clientUrl);

    // The public site's pages: "terms" (terms of use and payment) and "privacy".
    static QUrl pageUrl(const QString &link);
    // Opens the page in the system's browser, outside the client.
    Q_INVOKABLE static void open(const QString &link);
};
