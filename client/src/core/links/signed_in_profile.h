// SPDX-License-Identifier: MIT
#pragma once

#include "helpers/state_store.h"

#include <QCoro/QCoroTask>

// The signed-in user's profile as the sign-in starts it: the profile feature's form store in
// the user's scope.
class SignedInProfile : public StateStoreBase {
    Q_OBJECT
public:
    using StateStoreBase::StateStoreBase;

    // Loads the profile with its gallery and ratings; logs its own errors.
    virtual QCoro::Task<> load() = 0;
};
