// SPDX-License-Identifier: MIT
#pragma once

#include "onboarding_state.h"
#include "tour_enums.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class TourStep;

// The guided tours of the desktop and tablet frames: their steps, and which tour is due after
// a change of location. Everything here is a pure function of its arguments.
namespace OnboardingTours {

enum class Frame { Desktop, Tablet };

enum class Tour { MapWithNavBar, PostLogin, AfterLogin, AfterLoginInChat, Chat, AcceptButton, DropButton };

// One step as data; texts are translation keys, translated when the tour starts.
struct StepSpec {
    QString target;
    QString title;
    QString description;
    TooltipPosition::Value position = TooltipPosition::Auto;
    QString buttonLabel; // empty: the kit's default
    bool isLast = false;
    int durationMs = 0; // before a step that is not the last moves on by itself
    bool showProgress = true;
    bool showBackButton = true;
    // Targets the card must leave visible, where they are on screen.
    QStringList keepClear;

    bool operator==(const StepSpec &) const = default;
};

// The map part of the map-and-navigation tour: present only while the home map has
// registered its elements.
QList<StepSpec> mapTourSteps(Frame frame, bool homeMapRegistered);
QList<StepSpec> navbarSteps(Frame frame);
QList<StepSpec> loginTourSteps(Frame frame);
QList<StepSpec> postLoginSteps(Frame frame);
QList<StepSpec> postLoginWithChatSteps(Frame frame);
QList<StepSpec> chatSteps(Frame frame);
QList<StepSpec> chatAcceptButtonsSteps(Frame frame);
QList<StepSpec> chatDropButtonsSteps(Frame frame);
// The steps a tour is started with.
QList<StepSpec> stepsOf(Tour tour, Frame frame, bool homeMapRegistered);

// Kit steps for the specs, texts translated now, parented to `parent`.
QList<TourStep *> buildSteps(const QList<StepSpec> &specs, QObject *parent);
// The steps whose target is at this moment shown, in their order.
QList<StepSpec> visibleSteps(const QList<StepSpec> &specs);

// What the route-change handler sees when it decides.
struct Situation {
    QString path; // of the current location, without the query
    OnboardingState state;
    bool signedIn = false;
    bool mapTourVisible = false; // a step of the map-and-navigation tour is on screen
    bool acceptButtonVisible = false;
    bool dropButtonVisible = false;
};

// The desktop frame's choice: at most one tour. `missingAppBar` is set when the
// map-and-navigation tour is due but none of its targets is on screen.
struct DesktopChoice {
    std::optional<Tour> tour;
    bool missingAppBar = false;
    bool operator==(const DesktopChoice &) const = default;
};
DesktopChoice chooseDesktop(const Situation &s);

// The tablet frame's starts, in order (a start refuses while a tour is active, so a later
// one only runs when an earlier one refused).
QList<Tour> chooseTablet(const Situation &s);

// The console line of the desktop frame when the app bar is not in the view tree yet.
QString missingAppBarLine();

} // namespace OnboardingTours
