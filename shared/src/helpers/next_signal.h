// SPDX-License-Identifier: MIT
#pragma once

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QFuture>
#include <QObject>
#include <QPromise>

#include <memory>

// A wait that its first end() finishes; later calls do nothing. Copies share the one wait, so a
// connection can hold one by value and outlive neither the wait nor anything it points to. The
// waiter, `co_await wait.ended()`, resumes later from the event loop, never inside end().
class OneShotWait {
public:
    OneShotWait() : m_promise(std::make_shared<QPromise<void>>()) { m_promise->start(); }

    // True for the call that ended the wait.
    bool end() const
    {
        if (m_promise->future().isFinished())
            return false;
        m_promise->finish();
        return true;
    }
    QFuture<void> ended() const { return m_promise->future(); }

private:
    std::shared_ptr<QPromise<void>> m_promise;
};

// Awaits the next emission of `signal` from `sender`, whose arguments are not kept. Use this, not
// QCoro's qCoro(sender, &Sender::signal), for a sender that outlives the wait and emits again:
// QCoro queues a call that holds its awaiter by address, so a second emission before the first
// call arrives reaches an awaiter that is gone, or the next wait built at the same place in the
// coroutine's frame. Here an emission only ends a wait the connection shares.
// A sender destroyed first never resumes the waiter: it would go on in an object that is gone.
template<class Sender, class Signal> QCoro::Task<> nextSignal(Sender *sender, Signal signal)
{
    if (!sender)
        co_return;
    const OneShotWait emitted;
    QObject receiver; // ends the connection with the wait
    QObject::connect(sender, signal, &receiver, [emitted] { emitted.end(); });
    QFuture<void> done = emitted.ended();
    co_await done;
}
