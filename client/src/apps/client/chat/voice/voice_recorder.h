// SPDX-License-Identifier: MIT
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QAudioInput;
class QMediaCaptureSession;
class QMediaDevices;
class QMediaRecorder;

// Records one voice message at a time from the preferred microphone into a private folder
// of this process (owner-only): AAC, 44,100 Hz, 128,000 bit/s in an .m4a file, or the media
// back end's own format where it cannot encode AAC. Without a microphone, without any audio
// encoder or after a recording error it is unavailable and says why in `message`.
class VoiceRecorder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    Q_PROPERTY(bool recording READ recording NOTIFY recordingChanged)
    Q_PROPERTY(int elapsedMs READ elapsedMs NOTIFY elapsedChanged)
    Q_PROPERTY(QString elapsedText READ elapsedText NOTIFY elapsedChanged)
    Q_PROPERTY(QString message READ message NOTIFY availableChanged)
    // The last failure while it still holds: gone once a recording starts or ends well, or
    // once the microphones change so that one can record.
    Q_PROPERTY(QString failure READ failure NOTIFY failureChanged)
public:
    explicit VoiceRecorder(QObject *parent = nullptr);
    ~VoiceRecorder() override;

    bool available() const;
    bool recording() const { return m_recording; }
    int elapsedMs() const;
    QString elapsedText() const;
    QString message() const;
    QString failure() const { return m_failure; }

    // Starts recording; false (with `failed`) when it cannot.
    Q_INVOKABLE bool start();
    // Ends the recording; `recorded` follows once the file is complete.
    Q_INVOKABLE void stop();
    // Ends the recording and throws it away.
    Q_INVOKABLE void cancel();

    // The owner-only folder recordings are written to; removed when the process ends.
    static QString recordingFolder();
    // "m:ss".
    static QString formatDuration(qint64 ms);

signals:
    void recorded(const QString &filePath, int durationMs);
    void failed(const QString &message);
    void availableChanged();
    void recordingChanged();
    void elapsedChanged();
    void failureChanged();

private:
    void fail(const QString &message);
    void onStateChanged();
    void finishStopped();
    void teardown();
    void setFailure(const QString &failure);

    QMediaDevices *m_devices = nullptr;
    std::unique_ptr<QMediaCaptureSession> m_session;
    std::unique_ptr<QAudioInput> m_input;
    std::unique_ptr<QMediaRecorder> m_recorder;
    QElapsedTimer m_clock;
    QTimer m_tick;
    QTimer m_startWatch; // a back end that never starts recording is a failure too
    QString m_file;
    QString m_failure;
    qint64 m_durationMs = 0;
    bool m_recording = false;
    bool m_started = false;
    bool m_stopping = false;
    bool m_cancelled = false;
    bool m_broken = false; // the last recording failed; cleared when the devices change
};
