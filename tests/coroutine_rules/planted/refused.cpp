// SPDX-License-Identifier: MIT
// Each line marked "refused" breaks a coroutine rule of scripts/check-co-await.py.
#include <QCoro/QCoroTask>

// Each awaited call here builds an argument in place; the accepted calls in passes.cpp pass names,
// member accesses, literals or std::move.
QCoro::Task<int> Store::inlineArguments()
{
    co_await store->setInt(key, ordinal(value)); // refused
    co_await save(QString("x")); // refused
    co_await save({1, 2}); // refused
    co_await first().then(a + b); // refused
    co_return 1;
}

// The accepted form awaits into a named local first, then tests that local.
QCoro::Task<int> Store::conditions()
{
    if (co_await containsKey(key)) // refused
        co_return 1;
    if (const auto saved = co_await std::move(reading)) // refused
        co_return *saved;
    while (!(co_await more())) // refused
        ;
    for (const Item &item : co_await std::move(listing)) // refused
        use(item);
    const int a = flag ? co_await std::move(x) : 0; // refused
    const int b = co_await std::move(y) ? 1 : 2; // refused
    co_return a + b;
}

// copyOfMember in passes.cpp is accepted because it returns an explicit QByteArray copy.
QCoro::Task<QByteArray> Store::members()
{
    if (m_ready)
        co_return m_key; // refused
    co_return this->key; // refused
}

QCoro::Task<> Store::waits()
{
    co_await qCoro(this, &Store::finished); // refused
}

void Store::lambdas()
{
    m_load = [facade](QString id) -> QCoro::Task<Mission> { // refused
        co_return co_await facade->mission(std::move(id));
    };
    // Captures live in the closure, here a temporary gone after this statement, while a parameter
    // is copied into the coroutine's own frame.
    keep([self = QPointer(this)]() -> QCoro::Task<> { // refused
        co_await self->reload();
    }());
    m_all = [&]() -> QCoro::Task<> { // refused
        for (const QString &id : ids)
            co_await fetch(id);
    };
    m_outer = [this] {
        // Only the inner lambda is a coroutine, so its capture counts and the outer one's does
        // not.
        return [value = m_value](int x) -> QCoro::Task<int> { co_return value + x; }; // refused
    };
}

// Store::forward also takes references but passes, having no co_await or co_return.
QCoro::Task<int> Store::byReference(const QString &key) // refused
{
    QCoro::Task<int> reading = read(key);
    co_return co_await std::move(reading);
}

void Store::lambdaByReference()
{
    // Capturing nothing is not enough: the reference parameter alone gets this refused.
    m_read = [](const QString &key, int) -> QCoro::Task<int> { // refused
        co_return key.size();
    };
}
