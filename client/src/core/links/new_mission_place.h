// SPDX-License-Identifier: MIT
#pragma once

#include <QCoro/QCoroTask>

// What the home map does to the add-mission form before it opens it: the place of a fresh
// position fix. The missions feature provides it; registered in the locator under this type.
class NewMissionPlace {
public:
    virtual ~NewMissionPlace() = default;
    // Never fails; nothing happens while nobody is signed in.
    virtual QCoro::Task<> setPlace(double latitude, double longitude) = 0;
};
