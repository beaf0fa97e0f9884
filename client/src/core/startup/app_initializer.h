// SPDX-License-Identifier: MIT
#pragma once

#include <QCoro/QCoroTask>
#include <QObject>

#include <functional>
#include <vector>

// Runs the start-up steps side by side and completes once, when each step has
// reported itself ready (a failed step counts as ready; failures are logged).
class AppInitializer : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool value READ value NOTIFY notified)
public:
    struct Steps {
        std::function<void()> initLogger; // names the application log channel
        std::function<QCoro::Task<>()> initLocalization; // translations
        std::function<QCoro::Task<>()> initializeUser; // stored session, then the current user
        std::function<QCoro::Task<>()> initAppInfo; // package information
        std::function<void()> startDeepLinks;
        std::function<void()> subscribeNotifications; // client mode only; may be empty
    };

    explicit AppInitializer(Steps steps, QObject *parent = nullptr);

    // Completes once, when all five flags are true.
    QCoro::Task<> initialize();

    bool value() const;
    bool userReady() const { return m_userReady; }
    bool localizationReady() const { return m_localizationReady; }
    bool appInfoReady() const { return m_appInfoReady; }
    bool externalAuthReady() const { return m_externalAuthReady; }
    bool appLinksReady() const { return m_appLinksReady; }

signals:
    void notified();
    void completed();

private:
    QCoro::Task<> runStep(std::function<QCoro::Task<>()> step, bool AppInitializer::*flag, bool logFailure);
    void setReady(bool AppInitializer::*flag);

    Steps m_steps;
    bool m_userReady = false;
    bool m_localizationReady = false;
    bool m_appInfoReady = false;
    bool m_externalAuthReady = false;
    bool m_appLinksReady = false;
    bool m_completed = false;
    bool m_listening = false;
    std::vector<QCoro::Task<>> m_running;
};
