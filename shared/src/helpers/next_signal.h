// SPDX-License-Identifier: MIT
#pragma once

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QFuture>
#include <QObject>
#include <QPromise>

#include <memory>

// Awaits the next emission of `signal` from `sender`, whose arguments are not kept. Use this, not
// QCoro's qCoro(sender, &Sender::signal), for a sender that outlives the wait and emits again:
// QCoro queues a call that holds its awaiter by address, so a second emission before the first
// call arrives reaches an awaiter that is gone, or the next wait built at the same place in the
// coroutine's frame. Here an emission only finishes a promise the connection shares, and the
// waiter resumes later from the event loop, as with QCoro.
// A sender destroyed first never resumes the waiter: it would go on in an object that is gone.
template<class Sender, class Signal> QCoro::Task<> nextSignal(Sender *sender, Signal signal)
{
    if (!sender)
        co_return;
    const auto emitted = std::make_shared<QPromise<void>>();
    emitted->start();
    QFuture<void> done = emitted->future();
    QObject receiver; // ends the connection with the wait
    QObject::connect(sender, signal, &receiver, [emitted] {
        if (!emitted->future().isFinished())
            emitted->finish();
    });
    co_await done;
}
