// SPDX-License-Identifier: MIT
#include "web_view_sandbox.h"

#include "services/logger/logger.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QtGui/private/qopenglcontext_p.h>

#include <memory>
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
    prepareGraphics([](QOpenGLContext &context) { return context.create(); });
}

void WebViewSandbox::prepareGraphics(const std::function<bool(QOpenGLContext &)> &create)
{
    if (qt_gl_global_share_context())
        return;
    auto context = std::make_unique<QOpenGLContext>();
    context->setFormat(QSurfaceFormat::defaultFormat());
    if (!create(*context)) {
        // Nothing may share with a context that does not exist: without one the web engine
        // draws without OpenGL.
        tasklora::Logger::warning(QStringLiteral("No OpenGL context for the web views; they draw without one"));
        return;
    }
    // Kept for the whole run, as the one the application object makes would be: the web
    // engine's contexts share with it until the process ends.
    qt_gl_set_global_share_context(context.release());
}

QString WebViewSandbox::refusal() const
{
    return qtTrId("web_View_Refused_As_Root");
}
