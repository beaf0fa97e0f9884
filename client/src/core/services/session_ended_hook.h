// SPDX-License-Identifier: MIT
#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class AuthStateSource;

// The one place where the end of a session is handled: a logout, a refused token refresh and a
// refused reload of the current user all end here. The registered closers run, awaited one
// after another. The signed-in user's stores need none: they live in the user's scope, which
// goes with the user. Registrations die with their owner; a null owner lives as long as the
// hook.
class SessionEndedHook : public QObject {
    Q_OBJECT
public:
    using Closer = std::function<QCoro::Task<>()>;
    using UserId = std::function<QString()>;

    explicit SessionEndedHook(QObject *parent = nullptr);
    ~SessionEndedHook() override;

    void addCloser(QObject *owner, Closer closer);

    // Runs the steps by itself when the source's user goes from someone to no one, so that a
    // session ended by the HTTP layer or the session is cleaned up like a logout.
    void watch(AuthStateSource *source, UserId currentUserId);

    // The logout: awaits `close` (its error is logged, never passed on), then runs the steps
    // whatever `close` did. The source's change during `close` does not run them a second time.
    QCoro::Task<> endSession(std::function<QCoro::Task<>()> close);

    // Every closer. The first error ends the run with that error.
    QCoro::Task<> run();

signals:
    // After each run of the steps, also one that failed.
    void sessionEnded();

private:
    template<typename F> struct Entry {
        QPointer<QObject> owner;
        bool owned = false;
        F fn;
        bool alive() const { return !owned || owner; }
    };

    void onSourceChanged();
    QCoro::Task<> runInBackground();

    QList<Entry<Closer>> m_closers;
    UserId m_userId;
    QString m_lastUserId;
    int m_ending = 0;
    std::vector<QCoro::Task<>> m_background;
};
