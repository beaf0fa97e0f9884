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
    explicit SessionEndedHook(QObject *parent = nullptr);
    ~SessionEndedHook() override;

    // The logout: awaits `close`; its error is logged, never passed on.
    QCoro::Task<> endSession(std::function<QCoro::Task<>()> close);
};
