// SPDX-License-Identifier: MIT
#pragma once

#include "helpers/state_store.h"

#include <QString>

// Whom the signed-in user has reported from this computer, as the profile page asks it. The
// report feature's holder in the user's scope answers; stateChanged follows its list.
class ReportedUsersLookup : public StateStoreBase {
    Q_OBJECT
public:
    using StateStoreBase::StateStoreBase;

    virtual bool hasReported(const QString &userId) const = 0;
};
