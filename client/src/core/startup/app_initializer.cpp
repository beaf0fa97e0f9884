// SPDX-License-Identifier: MIT
#include "app_initializer.h"

#include "helpers/next_signal.h"
#include "services/logger/logger.h"

#include <QPointer>

AppInitializer::AppInitializer(Steps steps, QObject *parent) : QObject(parent), m_steps(std::move(steps)) {}

bool AppInitializer::value() const
{
    return m_userReady && m_localizationReady && m_appInfoReady && m_externalAuthReady && m_appLinksReady;
}

void AppInitializer::setReady(bool AppInitializer::*flag)
{
    this->*flag = true;
    emit notified();
    // The completion listener exists only once every step has been started.
    if (m_listening && value() && !m_completed) {
        m_completed = true;
        emit completed();
    }
}

QCoro::Task<> AppInitializer::runStep(std::function<QCoro::Task<>()> step, bool AppInitializer::*flag, bool logFailure)
{
    QPointer<AppInitializer> self(this);
    try {
        if (step)
            co_await step();
    } catch (const std::exception &e) {
        // The package-information step's failures are not this sequencer's to report
        // in the original flow, but an escaping exception would end the process here.
        if (logFailure)
            tasklora::Logger::error(QString::fromUtf8(e.what()), QString::fromUtf8(typeid(e).name()));
        else
            tasklora::Logger::error(QString::fromUtf8(e.what()));
    } catch (...) {
        tasklora::Logger::error(QStringLiteral("Unknown start-up failure"));
    }
    if (self)
        self->setReady(flag);
}

QCoro::Task<> AppInitializer::initialize()
{
    QPointer<AppInitializer> self(this);
    if (m_steps.initLogger)
        m_steps.initLogger();

    m_running.push_back(runStep(m_steps.initLocalization, &AppInitializer::m_localizationReady, true));
    m_running.push_back(runStep(m_steps.initializeUser, &AppInitializer::m_userReady, true));
    m_running.push_back(runStep(m_steps.initAppInfo, &AppInitializer::m_appInfoReady, false));

    // No external sign-in provider needs preparing on the desktop.
    setReady(&AppInitializer::m_externalAuthReady);

    if (m_steps.startDeepLinks)
        m_steps.startDeepLinks();
    setReady(&AppInitializer::m_appLinksReady);

    if (m_steps.subscribeNotifications)
        m_steps.subscribeNotifications();

    m_listening = true;
    if (value()) {
        // Every step ended synchronously: complete now, once.
        if (!m_completed) {
            m_completed = true;
            emit completed();
        }
        co_return;
    }
    QCoro::Task<> completion = nextSignal(this, &AppInitializer::completed);
    co_await std::move(completion);
}
