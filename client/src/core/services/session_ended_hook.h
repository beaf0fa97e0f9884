// SPDX-License-Identifier: MIT
#pragma once

#include <QCoro/QCoroTask>
#include <QObject>

#include <functional>

// The one place where a logout ends: the signed-in user's stores need nothing of it, as they
// live in the user's scope, which goes with the user.
class SessionEndedHook : public QObject {
    Q_OBJECT
public:
    using Step = std::function<QCoro::Task<>()>;

    explicit SessionEndedHook(QObject *parent = nullptr);
    ~SessionEndedHook() override;

    // The logout: awaits `closeSession`, whose error is logged and not passed on, then, whatever
    // it did, `endForTheClient` (closing the user's chat sockets), whose error ends the logout
    // with it, so that the page that asked can say so.
    QCoro::Task<> endSession(Step closeSession, Step endForTheClient);
};
