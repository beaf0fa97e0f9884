// SPDX-License-Identifier: MIT
#pragma once

#include "services/failures/failure_status.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class AuthService;

// The signed-in user whose stores are not in the scope yet: the session holds a token but the
// user has not loaded (the server could not be asked). A page whose stores come with that user
// says so in place of an empty list: loading, or why the user could not be loaded, with Retry.
// When the user loads, the scope brings the stores and the page's ScopedStore shows them.
class PendingUser : public QObject {
    Q_OBJECT
public:
    // `changed` runs after every change of the session.
    explicit PendingUser(QObject *owner, std::function<void()> changed = {});

    // Signed in and the user not loaded.
    bool waiting() const;
    // Waiting, and a load of the user runs (or none has failed yet).
    bool loading() const;
    // Why the user could not be loaded; none while loading or not waiting.
    std::optional<FailureStatus> failure() const;
    // Asks for the user again.
    void retry();

private:
    QPointer<AuthService> m_auth;
    std::function<void()> m_changed;
    bool m_retrying = false;
};
