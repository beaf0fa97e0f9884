// SPDX-License-Identifier: MIT
#include "onboarding_notifier.h"
#include <stdexcept>

#include "core/links/tour_keys.h"
#include "core/router/default_router.h"
#include "services/logger/logger.h"
#include "services/storage/storage_service.h"
#include "tour_controller.h"
#include "tour_step.h"
#include "tour_target_registry.h"

#include <QQuickWindow>
#include <QTimer>

using namespace OnboardingTours;

namespace {

// Set on a controller once it reported its end (finished or skipped).
const char *const reportedProperty = "tasklora_reported";

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// The run's holder; it lives as long as the process.
OnboardingNotifier *&installedOnboardingNotifier()
{
    static OnboardingNotifier *instance = nullptr;
    return instance;
}

} // namespace

// The loading state is set before load() runs, because a QCoro task starts at once and could
// finish before returning; the other order might overwrite flags already read. Until then
// handleRouteChange() returns early.
OnboardingNotifier::OnboardingNotifier(Dependencies dependencies, QObject *parent)
    : StateStore<OnboardingState>(parent), m_deps(std::move(dependencies))
{
    OnboardingState loading;
    loading.isLoading = true;
    setState(loading);
    load();
}

OnboardingNotifier::~OnboardingNotifier()
{
    for (const auto &c : m_frameWaits)
        disconnect(c);
}

void OnboardingNotifier::install(OnboardingNotifier *notifier)
{
    installedOnboardingNotifier() = notifier;
}

bool OnboardingNotifier::isInstalled()
{
    return installedOnboardingNotifier() != nullptr;
}

// `instance` refers to the slot itself, so the fallback made here stays installed and
// isInstalled() turns true. install() has to come first, or whoever took the fallback keeps using
// it.
OnboardingNotifier &OnboardingNotifier::onboardingProvider()
{
    OnboardingNotifier *&instance = installedOnboardingNotifier();
    if (!instance)
        instance = new OnboardingNotifier(Dependencies{});
    return *instance;
}

OnboardingNotifier *OnboardingNotifier::create(QQmlEngine *, QJSEngine *)
{
    OnboardingNotifier *n = &onboardingProvider();
    // A QML engine otherwise owns the singleton its factory returns and deletes it with itself,
    // while the slot still points at it and another engine may share it.
    QQmlEngine::setObjectOwnership(n, QQmlEngine::CppOwnership);
    return n;
}

QCoro::Task<> OnboardingNotifier::load()
{
    QPointer<OnboardingNotifier> self(this);
    // The order ties each key to its index in `values`: chatKey is fourth, so its answer is
    // values[3] and becomes isChatDone. A key added or moved here needs the same change in the
    // assignments below.
    const QList<QString> keys{globalKey, postLoginKey, afterLoginKey, chatKey, chatButtonAcceptKey, chatButtonDropKey};
    QList<bool> values;
    try {
        if (!m_deps.storage)
            throw std::runtime_error("no storage service");
        for (const QString &key : keys) {
            const std::optional<bool> value = co_await m_deps.storage->getBool(key);
            // The holder can be destroyed while a read is pending, so this is checked after each
            // await before a member is touched.
            if (!self)
                co_return;
            values << value.value_or(false);
        }
    } catch (const std::exception &) {
        // The storage has logged it; loading stays on, so no tour starts in this run.
        if (self)
            emit loadFinished();
        co_return;
    }
    // isLoading is false in a fresh state, so this setState() also ends the loading. It precedes
    // loadFinished() because the frames answer that signal with handleRouteChange(), which reads
    // the state.
    OnboardingState loaded;
    loaded.isGlobalDone = values[0];
    loaded.isPostLoginDone = values[1];
    loaded.isAfterLoginDone = values[2];
    loaded.isChatDone = values[3];
    loaded.isChatButtonAcceptDone = values[4];
    loaded.isChatButtonDropDone = values[5];
    setState(loaded);
    emit loadFinished();
}

// On true, the steps that had no parent belong to the controller and die with it. On false nothing
// was taken over, and the caller still has to dispose of them, as decide() does.
bool OnboardingNotifier::startTour(Tour tour, QQuickItem *context, const QList<TourStep *> &steps,
                                   Completion completion)
{
    if (m_activeTour)
        return false;
    auto *controller = new TourController(this);
    for (TourStep *step : steps) {
        if (step && !step->parent())
            step->setParent(controller);
    }
    controller->setSteps(steps);
    controller->setContext(context);
    controller->setStartDelay(300);
    controller->setOverlayColor(Qt::transparent);
    // Finishing and skipping both count as done.
    const auto done = [this, controller, completion] {
        // Marked before the completion runs, since that may still be waiting for storage when the
        // deferred check below comes; unmarked, the tour would pass for one that ended unseen.
        controller->setProperty(reportedProperty, true);
        (this->*completion)();
    };
    connect(controller, &TourController::completed, this, done);
    connect(controller, &TourController::skipped, this, done);
    // The kit passes over steps whose target is not on screen; when none is left it ends
    // without either signal. The tour is then not stored (it comes back in the next run),
    // and it no longer blocks the other tours.
    // It is not offered again in this run, so that a route change does not restart it.
    connect(controller, &TourController::stateChanged, this, [this, controller, tour] {
        if (controller->state() != TourController::Finished || m_activeTour != controller)
            return;
        // Put off to a later turn of the event loop, so that a completed or skipped signal sent
        // just after this state change can still set the mark. By then the controller may be gone
        // or another tour active, hence both checks.
        QTimer::singleShot(0, this, [this, tour, guard = QPointer<TourController>(controller)] {
            if (guard && m_activeTour == guard && !guard->property(reportedProperty).toBool()) {
                m_endedUnseen.insert(int(tour));
                forgetTour();
            }
        });
    });
    m_activeTour = controller;
    emit activeTourChanged();
    controller->start();
    return true;
}

// This start and the next three do not look at their own flag; the choosers do that before
// decide() calls them. A direct call after completion shows the tour again.
bool OnboardingNotifier::startMapWithNavBar(QQuickItem *context, const QList<TourStep *> &steps)
{
    return startTour(Tour::MapWithNavBar, context, steps, &OnboardingNotifier::completeGlobal);
}

bool OnboardingNotifier::startPostLogin(QQuickItem *context, const QList<TourStep *> &steps)
{
    return startTour(Tour::PostLogin, context, steps, &OnboardingNotifier::completePostLogin);
}

bool OnboardingNotifier::startAfterLogin(QQuickItem *context, const QList<TourStep *> &steps)
{
    return startTour(Tour::AfterLogin, context, steps, &OnboardingNotifier::completeAfterLogin);
}

bool OnboardingNotifier::startAfterLoginInChat(QQuickItem *context, const QList<TourStep *> &steps)
{
    return startTour(Tour::AfterLoginInChat, context, steps, &OnboardingNotifier::completeAfterLoginInChat);
}

bool OnboardingNotifier::startTourChat(QQuickItem *context, const QList<TourStep *> &steps)
{
    qInfo().noquote() << QStringLiteral("in chaart ") + boolText(tourActive()) + QStringLiteral(" && ")
            + boolText(state().isChatDone);
    // decide() works with the flags as they were at the route change, so the current one is
    // checked again: the tour may have been finished in between.
    if (state().isChatDone)
        return false;
    return startTour(Tour::Chat, context, steps, &OnboardingNotifier::completeTourChat);
}

bool OnboardingNotifier::acceptButtonChat(QQuickItem *context, const QList<TourStep *> &steps)
{
    if (state().isChatButtonAcceptDone)
        return false;
    return startTour(Tour::AcceptButton, context, steps, &OnboardingNotifier::completeButtonAcceptChat);
}

bool OnboardingNotifier::dropButtonChat(QQuickItem *context, const QList<TourStep *> &steps)
{
    if (state().isChatButtonDropDone)
        return false;
    return startTour(Tour::DropButton, context, steps, &OnboardingNotifier::completeButtonDropChat);
}

bool OnboardingNotifier::start(Tour tour, QQuickItem *context, const QList<TourStep *> &steps)
{
    switch (tour) {
    case Tour::MapWithNavBar:
        return startMapWithNavBar(context, steps);
    case Tour::PostLogin:
        return startPostLogin(context, steps);
    case Tour::AfterLogin:
        return startAfterLogin(context, steps);
    case Tour::AfterLoginInChat:
        return startAfterLoginInChat(context, steps);
    case Tour::Chat:
        return startTourChat(context, steps);
    case Tour::AcceptButton:
        return acceptButtonChat(context, steps);
    case Tour::DropButton:
        return dropButtonChat(context, steps);
    }
    return false;
}

QCoro::Task<> OnboardingNotifier::completeGlobal()
{
    return complete({globalKey}, {&OnboardingState::isGlobalDone});
}

QCoro::Task<> OnboardingNotifier::completePostLogin()
{
    return complete({postLoginKey}, {&OnboardingState::isPostLoginDone});
}

QCoro::Task<> OnboardingNotifier::completeAfterLogin()
{
    return complete({afterLoginKey}, {&OnboardingState::isAfterLoginDone});
}

// This tour covers the after-login and the chat targets, so it settles both flags. The two lists
// may differ in order, since complete() walks each one separately.
QCoro::Task<> OnboardingNotifier::completeAfterLoginInChat()
{
    return complete({afterLoginKey, chatKey}, {&OnboardingState::isChatDone, &OnboardingState::isAfterLoginDone});
}

QCoro::Task<> OnboardingNotifier::completeTourChat()
{
    return complete({chatKey}, {&OnboardingState::isChatDone});
}

QCoro::Task<> OnboardingNotifier::completeButtonAcceptChat()
{
    return complete({chatButtonAcceptKey}, {&OnboardingState::isChatButtonAcceptDone});
}

QCoro::Task<> OnboardingNotifier::completeButtonDropChat()
{
    return complete({chatButtonDropKey}, {&OnboardingState::isChatButtonDropDone});
}

// Storage first, memory second: no flag changes until each key is written. If the second of two
// keys fails, the first stays stored but both flags stay unset in this run. The lists are taken by
// value because the coroutine can outlive the caller's temporaries.
QCoro::Task<> OnboardingNotifier::complete(QList<QString> keys, QList<bool OnboardingState::*> flags)
{
    QPointer<OnboardingNotifier> self(this);
    try {
        if (!m_deps.storage)
            throw std::runtime_error("no storage service");
        for (const QString &key : keys) {
            co_await m_deps.storage->setBool(key, true);
            if (!self)
                co_return;
        }
    } catch (const std::exception &) {
        // Not stored: the flag stays unset and the tour stays the active one.
        co_return;
    }
    for (bool OnboardingState::*flag : flags)
        update([flag](OnboardingState &s) { s.*flag = true; });
    forgetTour();
}

void OnboardingNotifier::forgetTour()
{
    if (!m_activeTour)
        return;
    // The pointer is cleared before the signal, so listeners find tourActive() false and can start
    // another tour. deleteLater() is needed because this can run inside one of the controller's
    // own signals.
    TourController *done = m_activeTour;
    m_activeTour = nullptr;
    done->deleteLater();
    emit activeTourChanged();
}

// The choice depends on which targets are on screen, and right after a route change the new page
// may not be drawn yet. The flags are those of the call, the sign-in is read after the first wait,
// and nothing starts if `context` is destroyed meanwhile.
void OnboardingNotifier::handleRouteChange(bool tablet, const QString &path, QQuickItem *context)
{
    const OnboardingState seen = state();
    if (seen.isLoading)
        return;
    const Frame frame = tablet ? Frame::Tablet : Frame::Desktop;
    afterNextFrame(context, [this, frame, path, seen, guard = QPointer<QQuickItem>(context)] {
        if (!guard)
            return;
        const bool signedIn = DefaultRouter::routerProvider().signedIn();
        if (frame == Frame::Desktop && !seen.isGlobalDone) {
            // The map-and-navigation tour looks at the screen one frame later still.
            afterNextFrame(guard, [this, path, seen, signedIn, guard] {
                if (guard)
                    decide(Frame::Desktop, path, seen, signedIn, guard);
            });
            return;
        }
        decide(frame, path, seen, signedIn, guard);
    });
}

void OnboardingNotifier::afterNextFrame(QQuickItem *context, std::function<void()> then)
{
    QQuickWindow *window = context ? context->window() : nullptr;
    if (!window) {
        QTimer::singleShot(0, this, std::move(then));
        return;
    }
    // The handler disconnects itself after one frame, but its connection exists only once
    // connect() has returned; through the shared pointer it reaches the value filled in
    // afterwards.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(window, &QQuickWindow::frameSwapped, this, [connection, then = std::move(then)] {
        QObject::disconnect(*connection);
        then();
    });
    // An idle window draws nothing and would not emit frameSwapped, so a frame is requested.
    window->update();
}

void OnboardingNotifier::decide(Frame frame, const QString &path, const OnboardingState &seen, bool signedIn,
                                QQuickItem *context)
{
    const bool homeMapRegistered = TourTargetRegistry::instance()->item(TourKeys::homeMap) != nullptr;
    Situation s;
    s.path = path;
    s.state = seen;
    s.signedIn = signedIn;
    s.mapTourVisible = !visibleSteps(stepsOf(Tour::MapWithNavBar, frame, homeMapRegistered)).isEmpty();
    s.acceptButtonVisible = !visibleSteps(chatAcceptButtonsSteps(frame)).isEmpty();
    s.dropButtonVisible = !visibleSteps(chatDropButtonsSteps(frame)).isEmpty();

    QList<Tour> starts;
    if (frame == Frame::Desktop) {
        const DesktopChoice choice = chooseDesktop(s);
        if (choice.missingAppBar)
            qInfo().noquote() << missingAppBarLine();
        if (choice.tour)
            starts << *choice.tour;
    } else {
        starts = chooseTablet(s);
    }
    // On the tablet there can be several: of MapWithNavBar and Chat the first becomes the active
    // tour and startTour() refuses the second. If MapWithNavBar is in m_endedUnseen, it is passed
    // over and Chat gets its turn.
    for (Tour tour : starts) {
        if (m_endedUnseen.contains(int(tour)))
            continue;
        // Built without a parent, so the steps belong to this loop until startTour() gives them to
        // the controller; after a refusal they are deleted here.
        QList<TourStep *> steps = buildSteps(stepsOf(tour, frame, homeMapRegistered), nullptr);
        if (!start(tour, context, steps))
            qDeleteAll(steps);
    }
}
