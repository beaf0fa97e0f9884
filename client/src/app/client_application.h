// SPDX-License-Identifier: MIT
#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <optional>

class QQuickView;
class AppInitializer;
class HomeMapDrawnWatch;
class SingleInstance;
class SplashScreen;
class StartQmlPreload;
class TranslationCatalog;
class WindowController;

// The client's start: single instance, configuration, services, the start-up
// sequencer and the view tree, in that order.
class ClientApplication : public QObject {
    Q_OBJECT
public:
    ClientApplication(QQuickView *view, QString assetsPath, QStringList arguments, QObject *parent = nullptr);
    ~ClientApplication() override;

    enum class StartResult { Running, AlreadyRunning, Failed };
    // Synchronous part of the start; the rest continues on the event loop.
    StartResult start();
    QString errorString() const { return m_error; }

    // The path of an asset below the application's asset folder.
    QString assetPath(const QString &relative) const;

private:
    void begin();
    QCoro::Task<> run();
    void showSplash();
    void showApplication();

    QPointer<QQuickView> m_view;
    QPointer<SplashScreen> m_splash;
    QString m_assetsPath;
    QStringList m_arguments;
    QString m_error;
    std::unique_ptr<SingleInstance> m_singleInstance;
    std::unique_ptr<TranslationCatalog> m_catalog;
    std::unique_ptr<WindowController> m_window;
    std::unique_ptr<AppInitializer> m_initializer;
    std::unique_ptr<HomeMapDrawnWatch> m_homeMapDrawn;
    std::unique_ptr<StartQmlPreload> m_startQml;
    std::optional<QCoro::Task<>> m_running;
    std::optional<QCoro::Task<>> m_introVideo;
    bool m_viewShown = false;
    bool m_keyReadAhead = false;
    bool m_onSignIn = false;
};
