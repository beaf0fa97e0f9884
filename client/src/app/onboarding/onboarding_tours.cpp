// SPDX-License-Identifier: MIT
#include "onboarding_tours.h"

#include "core/links/tour_keys.h"
#include "tour_step.h"
#include "tour_target_registry.h"

#include <QCoreApplication>

namespace OnboardingTours {

namespace {

// An hour, 3,600,000 ms, so a desktop step in practice waits for the user, while a tablet step
// moves on after 60,000 ms.
constexpr int desktopStepMs = 3600 * 1000;
constexpr int tabletStepMs = 60 * 1000;
constexpr int tabletLoginStepMs = 5 * 1000;

// Both paths are compared for exact equality, so the choosers do not take "/chatView/" or a longer
// path for the chat page.
const QString loginPath = QStringLiteral("/login");
const QString chatPath = QStringLiteral("/chatView");

StepSpec step(const QString &target, const char *title, const char *description, TooltipPosition::Value position,
              const char *label, bool isLast)
{
    StepSpec s;
    s.target = target;
    s.title = QString::fromLatin1(title);
    s.description = QString::fromLatin1(description);
    s.position = position;
    s.buttonLabel = QString::fromLatin1(label);
    s.isLast = isLast;
    // The home map's search bar stays in sight whatever a card points at: below the app bar
    // it is where a card would otherwise land.
    s.keepClear = {TourKeys::homeSearchBar};
    return s;
}

// The frame's own settings over the desktop table: durations everywhere, and on the tablet
// no button labels.
QList<StepSpec> forFrame(QList<StepSpec> steps, Frame frame)
{
    // Overwrites every step, so exceptions such as the shorter tablet login time must be set after
    // this call. On the tablet a "next" label becomes empty, which buildSteps() passes on
    // untranslated to get the kit's default.
    for (StepSpec &s : steps) {
        s.durationMs = frame == Frame::Desktop ? desktopStepMs : tabletStepMs;
        if (frame == Frame::Tablet)
            s.buttonLabel.clear();
    }
    return steps;
}

QString appBarKey(Frame frame, const QString &desktop, const QString &tablet)
{
    return frame == Frame::Desktop ? desktop : tablet;
}

} // namespace

// None of these steps is the last: stepsOf() appends navbarSteps(), whose profile step closes the
// tour. Without a registered home map the tour consists of those four alone.
QList<StepSpec> mapTourSteps(Frame frame, bool homeMapRegistered)
{
    if (!homeMapRegistered)
        return {};
    using P = TooltipPosition::Value;
    return forFrame(
        {
            step(TourKeys::homeMap, "generic_Map", "explore_Taskloras_Nearby", P::Auto, "next", false),
            step(TourKeys::homeSearch, "generic_Search_Location", "type_Place_To_Find_Taskloras", P::Right, "next",
                 false),
            step(TourKeys::homeRadius, "generic_Search_Area", "adjust_Radius_For_Taskloras", P::Left, "next", false),
            step(TourKeys::homeMapControls, "generic_Map_Controls", "use_Map_Control_Buttons", P::Left, "next", false),
            step(TourKeys::homeAddMission, "Add_mission", "tap_To_Create_Tasklora", P::Left, "next", false),
        },
        frame);
}

QList<StepSpec> navbarSteps(Frame frame)
{
    using P = TooltipPosition::Value;
    return forFrame(
        {
            step(appBarKey(frame, TourKeys::appBarRequests, TourKeys::tabletAppBarRequests), "requests",
                 "generic_See_Requests_Here", P::Auto, "next", false),
            step(appBarKey(frame, TourKeys::appBarMissions, TourKeys::tabletAppBarMissions), "generic_Taskloras",
                 "manage_Your_Taskloras", P::Auto, "next", false),
            step(appBarKey(frame, TourKeys::appBarMessages, TourKeys::tabletAppBarMessages), "Messages",
                 "generic_Check_Messages", P::Auto, "next", false),
            step(appBarKey(frame, TourKeys::appBarProfile, TourKeys::tabletAppBarProfile), "generic_Profile",
                 "manage_Your_Profile", P::Auto, "done", true),
        },
        frame);
}

QList<StepSpec> loginTourSteps(Frame frame)
{
    QList<StepSpec> steps = forFrame(
        {
            step(TourKeys::loginButton, "sign_in_or_sign_up", "tap_To_Login_Or_Create_Account", TooltipPosition::Right,
                 "done", true),
        },
        frame);
    if (frame == Frame::Tablet) {
        // On the tablet the one step closes itself, which completes the tour.
        steps[0].isLast = false;
        // Replaces the 60,000 ms from forFrame() with 5,000. It takes effect only because isLast
        // was cleared, as a last step does not move on by itself.
        steps[0].durationMs = tabletLoginStepMs;
    }
    return steps;
}

// postLoginWithChatSteps() edits the entry at index 2 as the closing one, so this list must keep
// its three steps with the last in third place.
QList<StepSpec> postLoginSteps(Frame frame)
{
    using P = TooltipPosition::Value;
    return forFrame(
        {
            step(appBarKey(frame, TourKeys::appBarCoins, TourKeys::tabletAppBarCoins), "generic_Your_Coins",
                 "see_Total_Coins", P::Bottom, "next", false),
            step(appBarKey(frame, TourKeys::appBarNotifications, TourKeys::tabletAppBarNotifications),
                 "generic_Notifications", "check_Notifications_Here", P::Bottom, "next", false),
            step(appBarKey(frame, TourKeys::appBarProfileAfterLogin, TourKeys::tabletAppBarProfileAfterLogin),
                 "generic_Your_Profile", "view_And_Edit_Profile", P::Bottom, "done", true),
        },
        frame);
}

// Five steps: the three of postLoginSteps() and two for the chat. The third loses its closing
// role; it is relabelled only on the desktop, because forFrame() has emptied the label on the
// tablet and it must stay empty there.
QList<StepSpec> postLoginWithChatSteps(Frame frame)
{
    QList<StepSpec> steps = postLoginSteps(frame);
    steps[2].isLast = false;
    if (frame == Frame::Desktop)
        steps[2].buttonLabel = QStringLiteral("next");
    steps += forFrame(
        {
            step(TourKeys::chatRequests, "requests_Chat", "manage_Requests_Chat", TooltipPosition::Right, "next",
                 false),
            step(TourKeys::chatMissions, "taskloras_Chat", "taskloras_Section_Description", TooltipPosition::Right,
                 "done", true),
        },
        frame);
    return steps;
}

QList<StepSpec> chatSteps(Frame frame)
{
    return forFrame(
        {
            step(TourKeys::chatRequests, "requests_Chat", "manage_Requests_Chat", TooltipPosition::Right, "next",
                 false),
            step(TourKeys::chatMissions, "taskloras_Chat", "taskloras_Section_Description", TooltipPosition::Right,
                 "next", true),
        },
        frame);
}

// With a single step there is no progress to show and nothing to go back to. decide() also uses
// this table to learn whether the button is on screen.
QList<StepSpec> chatAcceptButtonsSteps(Frame frame)
{
    QList<StepSpec> steps = forFrame(
        {
            step(TourKeys::chatAcceptButton, "accept_request", "tap_To_Accept_Mission_Request", TooltipPosition::Right,
                 "done", true),
        },
        frame);
    steps[0].showProgress = false;
    steps[0].showBackButton = false;
    return steps;
}

QList<StepSpec> chatDropButtonsSteps(Frame frame)
{
    QList<StepSpec> steps = forFrame(
        {
            step(TourKeys::chatDropButton, "drop_tasklorist", "tap_To_Cancel_Tasklorist", TooltipPosition::Bottom,
                 "done", true),
        },
        frame);
    steps[0].showProgress = false;
    steps[0].showBackButton = false;
    return steps;
}

// The names do not line up: Tour::PostLogin takes loginTourSteps(), for the login page, and
// Tour::AfterLogin takes postLoginSteps(), for a signed-in user. MapWithNavBar has nine steps with
// the home map registered, five and four, and otherwise four.
QList<StepSpec> stepsOf(Tour tour, Frame frame, bool homeMapRegistered)
{
    switch (tour) {
    case Tour::MapWithNavBar:
        return mapTourSteps(frame, homeMapRegistered) + navbarSteps(frame);
    case Tour::PostLogin:
        return loginTourSteps(frame);
    case Tour::AfterLogin:
        return postLoginSteps(frame);
    case Tour::AfterLoginInChat:
        return postLoginWithChatSteps(frame);
    case Tour::Chat:
        return chatSteps(frame);
    case Tour::AcceptButton:
        return chatAcceptButtonsSteps(frame);
    case Tour::DropButton:
        return chatDropButtonsSteps(frame);
    }
    return {};
}

QList<TourStep *> buildSteps(const QList<StepSpec> &specs, QObject *parent)
{
    QList<TourStep *> steps;
    for (const StepSpec &spec : specs) {
        auto *s = new TourStep(parent);
        s->targetKey = spec.target;
        // qtTrId() returns the id itself when it finds no translation, so a missing entry shows on
        // the card as, for example, generic_Map.
        s->title = qtTrId(spec.title.toUtf8().constData());
        s->description = qtTrId(spec.description.toUtf8().constData());
        s->buttonLabel = spec.buttonLabel.isEmpty() ? QString() : qtTrId(spec.buttonLabel.toUtf8().constData());
        s->isLast = spec.isLast;
        s->duration = spec.durationMs;
        s->position = spec.position;
        s->showProgress = spec.showProgress;
        s->showBackButton = spec.showBackButton;
        s->keepClearKeys = spec.keepClear;
        // The kit's defaults are the tours' look: white card, fade and slide up,
        // rounded highlight with padding 8 and radius 12.
        steps << s;
    }
    return steps;
}

// The answer holds only for the moment of the call, so the route-change handler lets a frame be
// drawn before decide() asks.
QList<StepSpec> visibleSteps(const QList<StepSpec> &specs)
{
    QList<StepSpec> shown;
    for (const StepSpec &spec : specs) {
        if (TourTargetRegistry::instance()->sceneRect(spec.target))
            shown << spec;
    }
    return shown;
}

// The first matching rule wins, so the order is the priority. Until the global tour is done it
// holds back every other one, even on the login page; with none of its targets on screen, decide()
// only logs a line.
DesktopChoice chooseDesktop(const Situation &s)
{
    const OnboardingState &st = s.state;
    if (st.isLoading)
        return {};
    if (!st.isGlobalDone) {
        if (s.mapTourVisible)
            return {Tour::MapWithNavBar, false};
        return {std::nullopt, true};
    }
    if (s.path == loginPath && !st.isPostLoginDone)
        return {Tour::PostLogin, false};
    // Must come before the plain AfterLogin rule, which would match here too. Signed in at
    // /chatView with both flags unset gives AfterLoginInChat; with the after-login tour already
    // done, the Chat rule further down applies.
    if (s.signedIn && !st.isAfterLoginDone && s.path == chatPath && !st.isChatDone)
        return {Tour::AfterLoginInChat, false};
    if (s.signedIn && !st.isAfterLoginDone)
        return {Tour::AfterLogin, false};
    if (s.path == chatPath && !st.isChatDone)
        return {Tour::Chat, false};
    if (s.path != chatPath)
        return {};
    // Reached only on the chat page with the chat tour done. With both buttons visible and neither
    // tour done, AcceptButton is chosen and DropButton waits for a later route change.
    if (s.acceptButtonVisible && !st.isChatButtonAcceptDone)
        return {Tour::AcceptButton, false};
    if (s.dropButtonVisible && !st.isChatButtonDropDone)
        return {Tour::DropButton, false};
    return {};
}

// Unlike on the desktop, an unfinished global tour does not block the others, and mapTourVisible
// is not consulted. A map tour that ends with no target on screen is released by the stateChanged
// handler in startTour().
QList<Tour> chooseTablet(const Situation &s)
{
    const OnboardingState &st = s.state;
    if (st.isLoading)
        return {};
    if (s.path == loginPath && !st.isPostLoginDone)
        return {Tour::PostLogin};
    if (s.signedIn && !st.isAfterLoginDone && s.path == chatPath && !st.isChatDone)
        return {Tour::AfterLoginInChat};
    if (s.signedIn && !st.isAfterLoginDone)
        return {Tour::AfterLogin};
    // Signed out at /chatView with the global and chat flags unset, the list is MapWithNavBar,
    // Chat. decide() tries them in that order, so Chat runs only if the map tour does not start.
    QList<Tour> starts;
    if (!st.isGlobalDone)
        starts << Tour::MapWithNavBar;
    if (s.path == chatPath && !st.isChatDone)
        return starts << Tour::Chat;
    if (s.path != chatPath)
        return starts;
    if (s.acceptButtonVisible && !st.isChatButtonAcceptDone)
        starts << Tour::AcceptButton;
    else if (s.dropButtonVisible && !st.isChatButtonDropDone)
        starts << Tour::DropButton;
    return starts;
}

QString missingAppBarLine()
{
    return QStringLiteral(
        "La barre de navigation n'est pas encore dans l'arbre des vues : aucune visite guidée lancée");
}

} // namespace OnboardingTours
