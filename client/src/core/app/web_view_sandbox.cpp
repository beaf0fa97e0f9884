// SPDX-License-Identifier: MIT
#include "web_view_sandbox.h"

#include "services/logger/logger.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QtGui/private/qopenglcontext_p.h>

#include <utility>

#ifndef _WIN32
#include <unistd.h>
#endif

WebViewSandbox::Decision WebViewSandbox::decide(bool root, const QByteArray &disableSandbox)
{
    // Chromium reads any non-empty value as "off".
    if (!disableSandbox.isEmpty())
        return Decision::sandboxTurnedOff;
    return root ? Decision::refusedAsRoot : Decision::sandboxed;
}

WebViewSandbox::Decision WebViewSandbox::current()
{
#ifndef _WIN32
    const bool root = geteuid() == 0;
#else
    const bool root = false;
#endif
    const Decision decision = decide(root, qgetenv("QTWEBENGINE_DISABLE_SANDBOX"));
    static bool told = false;
    if (!std::exchange(told, true)) {
        if (decision == Decision::sandboxTurnedOff)
            tasklora::Logger::warning(QStringLiteral("WEB ENGINE SANDBOX IS OFF: QTWEBENGINE_DISABLE_SANDBOX is set in "
                                                     "the environment; web pages run without Chromium's sandbox"));
        else if (decision == Decision::refusedAsRoot)
            tasklora::Logger::warning(
                QStringLiteral("Web views stay closed: the client runs as root, where the web engine's sandbox "
                               "cannot start"));
    }
    return decision;
}

bool WebViewSandbox::prepareWebView()
{
    if (!webViewsAllowed())
        return false;
    prepareGraphics();
    return true;
}

void WebViewSandbox::prepareGraphics()
{
    if (!qt_gl_global_share_context()) {
        // Kept for the whole run, as the one the application object makes would be: the web
        // engine's contexts share with it until the process ends.
        auto *context = new QOpenGLContext;
        context->setFormat(QSurfaceFormat::defaultFormat());
        if (!context->create())
            tasklora::Logger::warning(QStringLiteral("No OpenGL context for the web views; they draw without one"));
        qt_gl_set_global_share_context(context);
    }
}

QString WebViewSandbox::refusal() const
{
    return qtTrId("web_View_Refused_As_Root");
}
