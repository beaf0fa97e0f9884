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
// no failure) and runs the load again on retryRequested.
class LoadWatch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ loading WRITE setLoading NOTIFY changed)
    Q_PROPERTY(QString error READ error WRITE setError NOTIFY changed)
    Q_PROPERTY(bool stalled READ stalled NOTIFY changed)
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

    bool m_loading = false;
    bool m_stalled = false;
    QString m_error;
    std::optional<FailureStatus> m_failure;
    QTimer m_stallTimer;
};
