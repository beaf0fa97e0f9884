// SPDX-License-Identifier: MIT
#pragma once

#include "services/failures/failure_status.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <optional>

// What a list or the map tells about its load, so that "loading" and "could not load" never
// look like "nothing here": loading at once, then the failure's text with Retry, or, when the
// answer stalls past the stall time-out, a text saying the server is slow (with Retry) while
// the load goes on. The owner feeds `loading` and the failure (from C++ a FailureStatus, whose
// text is made in the language shown; from QML `error`, a text its model makes when read; empty:
// no failure) and runs the load again on retryRequested. A failure that is the server's absence
// (cannot be reached, offline, timed out: from C++ by its kind, from QML `awaitsServer`) is
// retried by itself on the ServerRecovery clock, and at once when another load reaches the server.
class LoadWatch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ loading WRITE setLoading NOTIFY changed)
    Q_PROPERTY(QString error READ error WRITE setError NOTIFY changed)
    Q_PROPERTY(bool stalled READ stalled NOTIFY changed)
    // The failure given in `error` passes once the server answers again.
    Q_PROPERTY(bool awaitsServer READ awaitsServer WRITE setAwaitsServer NOTIFY changed)
    // A progress indicator: loading and not yet stalled.
    Q_PROPERTY(bool showLoading READ showLoading NOTIFY changed)
    // The message with Retry: failed, or stalled.
    Q_PROPERTY(bool showMessage READ showMessage NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)

public:
    explicit LoadWatch(QObject *parent = nullptr);
    ~LoadWatch() override;

    bool loading() const { return m_loading; }
    void setLoading(bool loading);
    QString error() const { return m_error; }
    void setError(const QString &error);
    bool stalled() const { return m_stalled; }
    bool awaitsServer() const;
    void setAwaitsServer(bool awaits);
    bool showLoading() const { return m_loading && !m_stalled; }
    bool showMessage() const { return m_stalled || (!m_loading && (m_failure || !m_error.isEmpty())); }
    QString message() const;

    const std::optional<FailureStatus> &failure() const { return m_failure; }
    void setFailure(const std::optional<FailureStatus> &failure);
    // A load starts (loading, no failure) and ends (not loading; none on success).
    void begin();
    void finish(const std::optional<FailureStatus> &failure = std::nullopt);

    // Forgets the stall and asks the owner to load again.
    Q_INVOKABLE void retry();

    // How long a load may go without an answer before the stall text shows. Setting it restarts
    // the waits under way with the new time-out, so a test can make a held load stall now.
    static std::chrono::milliseconds stallTimeout();
    static void setStallTimeout(std::chrono::milliseconds timeout);
    static constexpr std::chrono::milliseconds defaultStallTimeout{15000};

signals:
    void changed();
    void retryRequested();

private:
    void setStalled(bool stalled);
    // Holds a wait on the recovery clock while a failure that awaits the server shows.
    void followRecovery();
    // Tells the clock once the bindings have settled on a load that ended without a failure.
    void noteAnswer();

    bool m_loading = false;
    bool m_stalled = false;
    bool m_awaitsServer = false;
    bool m_holdsRecovery = false;
    bool m_answerNoted = false;
    QString m_error;
    std::optional<FailureStatus> m_failure;
    QTimer m_stallTimer;
};
