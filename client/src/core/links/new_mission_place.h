// SPDX-License-Identifier: MIT
#pragma once

#include <QCoro/QCoroTask>

// What the home map does to the add-mission form it opened: the place of a fresh position fix,
// which arrives after the form is shown. The missions feature provides it; registered in the
// locator under this type.
class NewMissionPlace {
public:
    virtual ~NewMissionPlace() = default;
    // Never fails; nothing happens while nobody is signed in, nor when the form has a place
    // by then (one the user picked while the fix was awaited wins).
    virtual QCoro::Task<> setPlace(double latitude, double longitude) = 0;
};
