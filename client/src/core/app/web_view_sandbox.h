// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QOpenGLContext;

// Whether the web views (the human check, the card payment page) may open. The web engine's
// sandbox is never turned off by the client: as root Chromium refuses to start with it and ends
// the process, so the views stay closed there with a message while the rest of the client works.
// Only whoever starts the client can turn the sandbox off, by setting QTWEBENGINE_DISABLE_SANDBOX
// (the web view tests under xvfb do); that is logged as a warning when a view first asks.
class WebViewSandbox : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool webViewsAllowed READ webViewsAllowed CONSTANT)
    Q_PROPERTY(QString refusal READ refusal CONSTANT)
public:
    enum class Decision { sandboxed, sandboxTurnedOff, refusedAsRoot };

    explicit WebViewSandbox(QObject *parent = nullptr) : QObject(parent) {}

    // For a process that runs as root or not, and the value of QTWEBENGINE_DISABLE_SANDBOX
    // (null when unset).
    static Decision decide(bool root, const QByteArray &disableSandbox);
    // For this process; logs a turned-off sandbox once.
    static Decision current();

    bool webViewsAllowed() const { return current() != Decision::refusedAsRoot; }
    // Asked right before a web view is made: whether it may open, and if so the global shared
    // OpenGL context the web engine draws with (made here when the window draws in software).
    Q_INVOKABLE bool prepareWebView();
    // The shared OpenGL context alone, whether or not a view may open.
    static void prepareGraphics();
    // The same, with `create` making the context: one that fails is not installed.
    static void prepareGraphics(const std::function<bool(QOpenGLContext &)> &create);
    // What shows in place of a web view that may not open (translated).
    QString refusal() const;
};
