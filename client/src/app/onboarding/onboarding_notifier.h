// SPDX-License-Identifier: MIT
#pragma once

#include "onboarding_state.h"
#include "onboarding_tours.h"
#include "tour_controller.h"

#include "helpers/state_store.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSet>

#include <functional>
#include <memory>

class StorageService;
class TourStep;

// The guided tours' flags, read once from secure storage and written when a tour is finished
// or skipped, and the one tour being shown. The desktop and tablet frames call
// handleRouteChange() after every change of location.
class OnboardingNotifier : public StateStore<OnboardingState> {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool tourActive READ tourActive NOTIFY activeTourChanged)
public:
    // Storage keys of the flags.
    static inline const QString globalKey = QStringLiteral("onboarding_done");
    static inline const QString postLoginKey = QStringLiteral("post_login_done");
    static inline const QString afterLoginKey = QStringLiteral("after_login_done");
    static inline const QString chatKey = QStringLiteral("chat_done");
    static inline const QString chatButtonAcceptKey = QStringLiteral("chat_button_accept_done");
    static inline const QString chatButtonDropKey = QStringLiteral("chat_button_drop_done");

    struct Dependencies {
        std::shared_ptr<StorageService> storage;
    };

    // Starts reading the flags at once.
    explicit OnboardingNotifier(Dependencies dependencies, QObject *parent = nullptr);
    ~OnboardingNotifier() override;

    // The process-wide holder: the one the composition root built and installed for the run.
    // Asked for before that (a QML engine of its own, in a test), one without storage, whose
    // loading stays on.
    static void install(OnboardingNotifier *notifier);
    static bool isInstalled();
    static OnboardingNotifier &onboardingProvider();
    static OnboardingNotifier *create(QQmlEngine *, QJSEngine *);

    bool isLoading() const { return state().isLoading; }
    bool tourActive() const { return m_activeTour != nullptr; }
    TourController *activeTour() const { return m_activeTour; }

    // Each start refuses (false) while a tour is active, and the chat and button tours also
    // once done. The controller runs over `context`'s window with the given steps.
    bool startMapWithNavBar(QQuickItem *context, const QList<TourStep *> &steps);
    bool startPostLogin(QQuickItem *context, const QList<TourStep *> &steps);
    bool startAfterLogin(QQuickItem *context, const QList<TourStep *> &steps);
    bool startAfterLoginInChat(QQuickItem *context, const QList<TourStep *> &steps);
    bool startTourChat(QQuickItem *context, const QList<TourStep *> &steps);
    bool acceptButtonChat(QQuickItem *context, const QList<TourStep *> &steps);
    bool dropButtonChat(QQuickItem *context, const QList<TourStep *> &steps);
    // The start operation of a tour.
    bool start(OnboardingTours::Tour tour, QQuickItem *context, const QList<TourStep *> &steps);

    // Completion operations: store the flag(s), set them, forget the active tour.
    QCoro::Task<> completeGlobal();
    QCoro::Task<> completePostLogin();
    QCoro::Task<> completeAfterLogin();
    QCoro::Task<> completeAfterLoginInChat();
    QCoro::Task<> completeTourChat();
    QCoro::Task<> completeButtonAcceptChat();
    QCoro::Task<> completeButtonDropChat();

    // The frames' route-change handler: with the flags as they are now, and after the next
    // drawn frame of `context`'s window, starts the tour that is due at `path` (the location's
    // path without its query) by the desktop or the tablet rules. Nothing while loading: the
    // frame calls it again when loadFinished() is emitted.
    Q_INVOKABLE void handleRouteChange(bool tablet, const QString &path, QQuickItem *context);
    // The handler's decision itself, at once.
    void decide(OnboardingTours::Frame frame, const QString &path, const OnboardingState &seen, bool signedIn,
                QQuickItem *context);

signals:
    void activeTourChanged();
    // The flags were read (also when the read failed and loading stays on).
    void loadFinished();

private:
    QCoro::Task<> load();
    using Completion = QCoro::Task<> (OnboardingNotifier::*)();
    bool startTour(OnboardingTours::Tour tour, QQuickItem *context, const QList<TourStep *> &steps,
                   Completion completion);
    QCoro::Task<> complete(QList<QString> keys, QList<bool OnboardingState::*> flags);
    void forgetTour();
    void afterNextFrame(QQuickItem *context, std::function<void()> then);

    Dependencies m_deps;
    QPointer<TourController> m_activeTour;
    // Tours that ended without any step left on screen; not offered again in this run.
    QSet<int> m_endedUnseen;
    QList<QMetaObject::Connection> m_frameWaits;
};
