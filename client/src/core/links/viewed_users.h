// SPDX-License-Identifier: MIT
#pragma once

#include "helpers/state_store.h"
#include "model/user.h"

#include <QObject>
#include <QString>

#include <optional>

// One viewed user's record as the pages beside the profile read it; stateChanged follows it.
class ViewedUser : public StateStoreBase {
    Q_OBJECT
public:
    using StateStoreBase::StateStoreBase;

    virtual const QString &userId() const = 0;
    // None until it has arrived, or after a failed load.
    virtual const std::optional<User> &userRecord() const = 0;
    virtual bool isLoading() const = 0;
};

// The signed-in user's holders of the users they view, one per user, shared by the views
// showing that user at the same time; the profile feature's store in the user's scope.
class ViewedUsers : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The holder of `userId` that every view reading it now shares, or a fresh one; `viewer`
    // holds it until release() or its own destruction.
    virtual ViewedUser *acquire(const QString &userId, QObject *viewer) = 0;
    virtual void release(const QString &userId, QObject *viewer) = 0;
};
