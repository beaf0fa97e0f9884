// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

// The one object the challenge page sees over the web channel: it can report a token, an
// error or an expiry, that the challenge's script loaded or could not load, and listen for a
// refresh. Nothing else of the client is exposed to it.
class HumanCheckBridge : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

public slots:
    void reportToken(const QString &token) { emit tokenReported(token); }
    void reportError(const QString &code) { emit errorReported(code); }
    void reportExpired() { emit expiryReported(); }
    void reportScriptLoaded() { emit scriptLoaded(); }
    void reportScriptFailed() { emit scriptFailed(); }

signals:
    // To the page: discard the current challenge and start a new one.
    void refreshRequested();

    // To the controller.
    void tokenReported(const QString &token);
    void errorReported(const QString &code);
    void expiryReported();
    void scriptLoaded();
    void scriptFailed();
};
