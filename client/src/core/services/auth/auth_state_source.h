// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

// The part of the authentication service the router and the chat watch: whether a user is
// signed in, and a notification on every change of the session (sign-in, sign-out, end, reload).
class AuthStateSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool isConnected() const = 0;

signals:
    void authStateChanged();
};
