// SPDX-License-Identifier: MIT
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class QMediaDevices;
class QMediaRecorder;
class VoiceCapture;

// Records one voice message at a time from the preferred microphone into a private folder
// of this process (owner-only): AAC, 44,100 Hz, 128,000 bit/s in an .m4a file, or the media
// back end's own format where it cannot encode AAC. Without a microphone, without any audio
// encoder or after a recording error it is unavailable and says why in `message`. It counts
// as recording once the first sound has been encoded.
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
    // Ends the recording; `recorded` follows once the file is complete. Before the first
    // sound there is nothing to keep: the same as cancel().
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
    void newTake();
    void onStateChanged();
    void onDuration(qint64 ms);
    void onError(const QString &text);
    void begin();
    void finishStopped();
    void teardown();
    void setFailure(const QString &failure);

    QMediaDevices *m_devices = nullptr;
    VoiceCapture *m_capture = nullptr; // deletes itself once handed back
    QMediaRecorder *m_recorder = nullptr; // the capture's current take
    QElapsedTimer m_clock;
    QTimer m_tick;
    QTimer m_startWatch; // a back end that never starts recording is a failure too
    QTimer m_retry; // a take without sound is followed by a new one
    QString m_fileStem; // folder and name without the take number and suffix
    QString m_suffix;
    QString m_file; // of the current take
    int m_takes = 0;
    QString m_failure;
    qint64 m_durationMs = 0;
    bool m_recording = false;
    bool m_started = false;
    bool m_stopping = false;
    bool m_cancelled = false;
    bool m_broken = false; // the last recording failed; cleared when the devices change
};
