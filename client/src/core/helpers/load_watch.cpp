// SPDX-License-Identifier: MIT
#include "load_watch.h"

#include "server_recovery.h"

#include "services/localization/localization_service.h"

#include <QCoreApplication>
#include <QSet>

namespace {

// Follows one load and turns its state (running, stalled, failed) into a message and change
// signals. The setters ignore an unchanged value and otherwise emit changed, which also runs
// followRecovery, so each change decides again whether the watch waits on the shared recovery
// clock. A single-shot timer marks the load stalled if it has not ended in time. The time-out is
// shared by the watches, and a set of live ones lets a new value reach running timers.
std::chrono::milliseconds &configuredStallTimeout()
{
    static std::chrono::milliseconds timeout = LoadWatch::defaultStallTimeout;
    return timeout;
}

// The watches alive, so that a new time-out reaches the waits already running.
QSet<LoadWatch *> &liveLoadWatches()
{
    static QSet<LoadWatch *> watches;
    return watches;
}

} // namespace

LoadWatch::LoadWatch(QObject *parent) : QObject(parent)
{
    m_stallTimer.setSingleShot(true);
    connect(&m_stallTimer, &QTimer::timeout, this, [this] { setStalled(true); });
    // The texts are read again in the new language.
    connect(LocalizationService::instance(), &LocalizationService::localeChanged, this, &LoadWatch::changed);
    liveLoadWatches().insert(this);
    // The clock is shared, so a watch that holds no wait on it ignores the signal.
    connect(&ServerRecovery::instance(), &ServerRecovery::due, this, [this] {
        if (m_holdsRecovery)
            retry();
    });
    connect(this, &LoadWatch::changed, this, &LoadWatch::followRecovery);
}

LoadWatch::~LoadWatch()
{
    // setStallTimeout walks this set and would otherwise reach a destroyed watch.
    liveLoadWatches().remove(this);
    if (m_holdsRecovery)
        ServerRecovery::instance().release();
}

bool LoadWatch::awaitsServer() const
{
    return m_awaitsServer || (m_failure && ServerRecovery::awaitsServer(*m_failure));
}

void LoadWatch::setAwaitsServer(bool awaits)
{
    if (awaits == m_awaitsServer)
        return;
    m_awaitsServer = awaits;
    emit changed();
}

void LoadWatch::followRecovery()
{
    // A load under way holds nothing, so a retry drops the wait, and a new failure that awaits the
    // server takes it up again.
    const bool hold = !m_loading && (m_failure || !m_error.isEmpty()) && awaitsServer();
    ServerRecovery::instance().follow(m_holdsRecovery, hold);
}

void LoadWatch::noteAnswer()
{
    // Several calls before the queued check runs lead to one check.
    if (m_answerNoted)
        return;
    m_answerNoted = true;
    // Queued: a page's `loading` and `error` bindings may reach here one after the other.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_answerNoted = false;
            // Tested only now, because an error set just after loading ended means the server did
            // not give a good answer.
            if (!m_loading && !m_failure && m_error.isEmpty())
                ServerRecovery::instance().answered();
        },
        Qt::QueuedConnection);
}

std::chrono::milliseconds LoadWatch::stallTimeout()
{
    return configuredStallTimeout();
}

void LoadWatch::setStallTimeout(std::chrono::milliseconds timeout)
{
    configuredStallTimeout() = timeout;
    // A wait already running is measured again from now.
    for (LoadWatch *watch : std::as_const(liveLoadWatches())) {
        if (watch->m_stallTimer.isActive())
            watch->m_stallTimer.start(timeout);
    }
}

void LoadWatch::setLoading(bool loading)
{
    if (loading == m_loading)
        return;
    m_loading = loading;
    if (loading) {
        m_stallTimer.start(stallTimeout());
    } else {
        m_stallTimer.stop();
        // Set directly rather than through setStalled, so that the end of a stalled load emits
        // changed once.
        m_stalled = false;
        noteAnswer();
    }
    emit changed();
}

void LoadWatch::setError(const QString &error)
{
    if (error == m_error)
        return;
    m_error = error;
    emit changed();
}

void LoadWatch::setFailure(const std::optional<FailureStatus> &failure)
{
    if (failure == m_failure)
        return;
    m_failure = failure;
    emit changed();
}

void LoadWatch::begin()
{
    setError(QString());
    setFailure(std::nullopt);
    setLoading(true);
}

void LoadWatch::finish(const std::optional<FailureStatus> &failure)
{
    // The failure comes first: with loading ended before it, changed would briefly show a load
    // that succeeded with nothing.
    setFailure(failure);
    setLoading(false);
}

void LoadWatch::setStalled(bool stalled)
{
    if (stalled == m_stalled)
        return;
    m_stalled = stalled;
    emit changed();
}

QString LoadWatch::message() const
{
    // A stall hides a failure text still set while the load runs.
    if (m_stalled)
        return qtTrId("load_stalled");
    if (m_failure)
        return m_failure->text();
    return m_error;
}

void LoadWatch::retry()
{
    // A new wait: the stall clock starts again for the load the owner starts now.
    if (m_loading)
        m_stallTimer.start(stallTimeout());
    // Cleared before the signal, so the owner's handler already finds the watch without a stall.
    setStalled(false);
    emit retryRequested();
}
