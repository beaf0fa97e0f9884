// SPDX-License-Identifier: MIT
#include "voice_recorder.h"

#include "running_thread_guard.h"
#include "voice_audio_devices.h"

#include "core/links/voice_links.h"

#include <QAudioInput>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaRecorder>
#include <QTemporaryDir>
#include <QUrl>

#include <vector>

namespace {

// The recorder settings voice messages are sent with.
constexpr int kSampleRate = 44100;
constexpr int kBitRate = 128000;
// A take that has given no sound after this long is followed by a new one.
constexpr int kRetryMs = 1000;
// Muted takes tried before a capture that never gives sound is given up.
constexpr int kRescueTakes = 8;

void removeRecording(const QMediaRecorder *recorder, const QString &file)
{
    QFile::remove(file);
    if (recorder->actualLocation().isLocalFile())
        QFile::remove(recorder->actualLocation().toLocalFile());
}

} // namespace

// One microphone input and the takes recorded from it, each on a capture session of its own.
//
// Qt 6.4's FFmpeg audio input sizes its buffers from the device format, which its own thread
// reads, times the frame size, which the encoder's thread sets when a take starts. When the
// encoder's thread comes first the size is 0: the input thread then loops forever on the first
// sound, posting empty buffers to the encoder; deleting the input waits for that thread, and
// stopping the take deletes the encoder while those buffers are being delivered to it. Only
// the next take sets the size again. So a take without sound is followed by a new one and the
// earlier ones are stopped only once the input has given sound, and the input is deleted only
// then; a capture handed back before that records muted takes until it has.
class VoiceCapture : public QObject {
public:
    VoiceCapture(const QAudioDevice &device, const QMediaFormat &format)
        : m_input(new QAudioInput(device)), m_format(format)
    {
        m_rescueWindow.setSingleShot(true);
        m_rescueWindow.setInterval(kRetryMs);
        connect(&m_rescueWindow, &QTimer::timeout, this, [this] {
            m_rescuing = false;
            settle();
        });
    }

    ~VoiceCapture() override
    {
        for (const Take &take : m_takes)
            delete take.recorder;
        delete m_input;
        for (const Take &take : m_takes)
            delete take.session;
    }

    // A new take into `file`, not started yet; the input leaves the previous take's session.
    QMediaRecorder *addTake(const QString &file, bool discard = false)
    {
        auto *session = new QMediaCaptureSession;
        auto *recorder = new QMediaRecorder;
        session->setAudioInput(m_input);
        session->setRecorder(recorder);
        recorder->setMediaFormat(m_format);
        recorder->setAudioSampleRate(kSampleRate);
        recorder->setAudioBitRate(kBitRate);
        recorder->setEncodingMode(QMediaRecorder::ConstantBitRateEncoding);
        recorder->setOutputLocation(QUrl::fromLocalFile(file));
        connect(recorder, &QMediaRecorder::durationChanged, this, [this](qint64 ms) {
            if (ms <= 0 || m_proven)
                return;
            m_proven = true;
            m_rescueWindow.stop();
            settle();
        });
        connect(recorder, &QMediaRecorder::recorderStateChanged, this, &VoiceCapture::settle);
        m_takes.push_back({session, recorder, file, discard});
        return recorder;
    }

    // Stops what still runs once that is safe, throws away the files of takes not stopped by
    // the caller and deletes itself.
    void retire()
    {
        m_retiring = true;
        for (Take &take : m_takes)
            take.discard = take.discard || take.recorder->recorderState() != QMediaRecorder::StoppedState;
        if (!m_proven)
            m_input->setMuted(true);
        // Not inside the signal of a take.
        QMetaObject::invokeMethod(this, &VoiceCapture::settle, Qt::QueuedConnection);
    }

private:
    struct Take {
        QMediaCaptureSession *session;
        QMediaRecorder *recorder;
        QString file;
        bool discard;
        bool removed = false;
    };

    void settle()
    {
        if (m_done)
            return;
        if (m_proven) {
            // Earlier takes, or all of them once handed back, end now.
            const std::size_t keep = m_retiring ? m_takes.size() : m_takes.size() - 1;
            for (std::size_t i = 0; i < keep; ++i) {
                Take &take = m_takes[i];
                if (take.recorder->recorderState() == QMediaRecorder::StoppedState)
                    continue;
                take.discard = true;
                take.recorder->stop();
            }
        }
        bool stopped = true;
        for (Take &take : m_takes) {
            if (take.recorder->recorderState() != QMediaRecorder::StoppedState) {
                stopped = false;
            } else if (take.discard && !take.removed) {
                take.removed = true;
                removeRecording(take.recorder, take.file);
            }
        }
        if (!m_retiring)
            return;
        if (!m_proven) {
            rescue();
        } else if (stopped) {
            m_done = true;
            deleteLater();
        }
    }

    void rescue()
    {
        if (m_rescuing)
            return;
        if (m_rescues == kRescueTakes) {
            // Deleting an input that may loop would freeze the caller: it is left to the process.
            VoiceLinks::logLine(VoiceLinks::LogLevel::Warning, QStringLiteral("Voice input gave no sound; left open"));
            m_done = true;
            m_takes.clear();
            m_input = nullptr;
            deleteLater();
            return;
        }
        const QString suffix = QFileInfo(m_takes.front().file).suffix();
        const QString file = VoiceRecorder::recordingFolder()
            + QStringLiteral("/check-%1-%2").arg(quintptr(this), 0, 16).arg(m_rescues)
            + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
        ++m_rescues;
        m_rescuing = true;
        addTake(file, true)->record();
        m_rescueWindow.start();
    }

    QAudioInput *m_input;
    QMediaFormat m_format;
    std::vector<Take> m_takes;
    QTimer m_rescueWindow;
    int m_rescues = 0;
    bool m_proven = false; // the input has given sound: its buffers are sized
    bool m_retiring = false;
    bool m_rescuing = false;
    bool m_done = false;
};

VoiceRecorder::VoiceRecorder(QObject *parent) : QObject(parent), m_devices(new QMediaDevices(this))
{
    RunningThreadGuard::install();
    m_tick.setInterval(200);
    connect(&m_tick, &QTimer::timeout, this, &VoiceRecorder::elapsedChanged);
    m_retry.setSingleShot(true);
    m_retry.setInterval(kRetryMs);
    connect(&m_retry, &QTimer::timeout, this, [this] {
        if (!m_recorder || m_started || m_stopping)
            return;
        VoiceLinks::logLine(VoiceLinks::LogLevel::Warning, QStringLiteral("Voice recording gave no sound; new take"));
        newTake();
    });
    m_startWatch.setSingleShot(true);
    m_startWatch.setInterval(8000);
    connect(&m_startWatch, &QTimer::timeout, this, [this] {
        if (!m_recorder || m_started)
            return;
        VoiceLinks::logLine(VoiceLinks::LogLevel::Error, QStringLiteral("Voice recording did not start"));
        m_broken = true;
        m_cancelled = true;
        finishStopped();
        fail(qtTrId("voice_Recording_Failed"));
    });
    connect(m_devices, &QMediaDevices::audioInputsChanged, this, [this] {
        m_broken = false;
        emit availableChanged();
        // A shown failure says what holds now: nothing once one can record.
        if (!m_failure.isEmpty())
            setFailure(available() ? QString() : message());
    });
}

VoiceRecorder::~VoiceRecorder()
{
    if (m_recorder) {
        m_cancelled = true;
        if (m_started)
            m_recorder->stop();
    }
    teardown();
    if (m_cancelled && !m_file.isEmpty())
        QFile::remove(m_file);
}

QString VoiceRecorder::recordingFolder()
{
    // QTemporaryDir makes the folder readable by its owner only.
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/tasklora-voice-XXXXXX"));
    return folder.isValid() ? folder.path() : QString();
}

QString VoiceRecorder::formatDuration(qint64 ms)
{
    const qint64 seconds = qMax<qint64>(0, ms) / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

bool VoiceRecorder::available() const
{
    return !m_broken && !VoiceAudioDevices::inputs().isEmpty() && VoiceAudioDevices::recordingFormat().has_value();
}

QString VoiceRecorder::message() const
{
    if (VoiceAudioDevices::inputs().isEmpty())
        return qtTrId("voice_No_Microphone");
    if (!VoiceAudioDevices::recordingFormat())
        return qtTrId("voice_Recording_Unavailable");
    if (m_broken)
        return qtTrId("voice_Recording_Failed");
    return {};
}

int VoiceRecorder::elapsedMs() const
{
    return m_recording && m_clock.isValid() ? int(m_clock.elapsed()) : 0;
}

QString VoiceRecorder::elapsedText() const
{
    return formatDuration(elapsedMs());
}

bool VoiceRecorder::start()
{
    if (m_recorder)
        return false; // one recording at a time
    const std::optional<QAudioDevice> device = VoiceAudioDevices::preferredInput();
    if (!device) {
        fail(qtTrId("voice_No_Microphone"));
        return false;
    }
    const std::optional<VoiceAudioDevices::RecordingFormat> format = VoiceAudioDevices::recordingFormat();
    if (!format) {
        fail(qtTrId("voice_Recording_Unavailable"));
        return false;
    }
    const QString folder = recordingFolder();
    if (folder.isEmpty()) {
        fail(qtTrId("voice_Recording_Failed"));
        return false;
    }
    if (!format->aac)
        VoiceLinks::logLine(VoiceLinks::LogLevel::Warning,
                            QStringLiteral("AAC recording is not offered; recording in the default format"));
    m_fileStem = folder + QStringLiteral("/voice-") + QString::number(QDateTime::currentMSecsSinceEpoch());
    m_suffix = format->suffix;
    m_takes = 0;
    m_started = m_stopping = m_cancelled = false;
    m_durationMs = 0;
    m_capture = new VoiceCapture(*device, format->format);
    newTake();
    m_startWatch.start();
    return true;
}

void VoiceRecorder::newTake()
{
    // Earlier takes may still be writing their files: each take has a name of its own.
    m_file = m_fileStem + (m_takes > 0 ? QStringLiteral("-%1").arg(m_takes) : QString())
        + (m_suffix.isEmpty() ? QString() : QLatin1Char('.') + m_suffix);
    ++m_takes;
    if (m_recorder)
        m_recorder->disconnect(this);
    m_recorder = m_capture->addTake(m_file);
    connect(m_recorder, &QMediaRecorder::recorderStateChanged, this, &VoiceRecorder::onStateChanged);
    connect(m_recorder, &QMediaRecorder::durationChanged, this, &VoiceRecorder::onDuration);
    connect(m_recorder, &QMediaRecorder::errorOccurred, this,
            [this](QMediaRecorder::Error, const QString &text) { onError(text); });
    m_retry.start();
    m_recorder->record();
}

void VoiceRecorder::stop()
{
    if (!m_recorder || m_stopping)
        return;
    m_stopping = true;
    m_retry.stop();
    if (!m_started) {
        // Nothing was recorded, and no take may be stopped before the input gave sound.
        m_cancelled = true;
        finishStopped();
        return;
    }
    if (m_clock.isValid())
        m_durationMs = m_clock.elapsed();
    if (m_recorder->recorderState() == QMediaRecorder::StoppedState)
        finishStopped();
    else
        m_recorder->stop();
}

void VoiceRecorder::cancel()
{
    m_cancelled = true;
    stop();
}

void VoiceRecorder::onStateChanged()
{
    if (m_recorder && m_started && m_recorder->recorderState() == QMediaRecorder::StoppedState)
        finishStopped();
}

void VoiceRecorder::onDuration(qint64 ms)
{
    if (ms > 0 && !m_started && !m_stopping)
        begin();
}

void VoiceRecorder::onError(const QString &text)
{
    VoiceLinks::logLine(VoiceLinks::LogLevel::Error, QStringLiteral("Voice recording failed: ") + text);
    m_broken = true;
    const bool wasRecording = m_recording;
    const bool started = m_started;
    m_cancelled = true;
    if (m_started && m_recorder->recorderState() != QMediaRecorder::StoppedState)
        m_recorder->stop();
    else
        finishStopped();
    if (wasRecording || !started)
        fail(qtTrId("voice_Recording_Failed"));
}

void VoiceRecorder::begin()
{
    m_started = true;
    m_startWatch.stop();
    m_retry.stop();
    m_recording = true;
    m_clock.start();
    m_tick.start();
    setFailure({});
    emit recordingChanged();
    emit elapsedChanged();
}

void VoiceRecorder::finishStopped()
{
    if (!m_recorder)
        return;
    m_startWatch.stop();
    m_retry.stop();
    const QString location
        = m_recorder->actualLocation().isLocalFile() ? m_recorder->actualLocation().toLocalFile() : m_file;
    const bool cancelled = m_cancelled;
    // What the file holds: a starved process gets the microphone's backlog after the clock
    // stopped, so the clock alone can say far less than what plays.
    const qint64 encoded = m_recorder->duration();
    const qint64 duration = encoded > 0 ? encoded : m_durationMs;
    teardown();
    const bool wasRecording = m_recording;
    m_recording = false;
    m_tick.stop();
    if (wasRecording) {
        emit recordingChanged();
        emit elapsedChanged();
    }
    if (cancelled) {
        QFile::remove(location);
        if (location != m_file)
            QFile::remove(m_file);
        return;
    }
    if (QFileInfo(location).size() <= 0) {
        m_broken = true;
        fail(qtTrId("voice_Recording_Failed"));
        return;
    }
    setFailure({});
    emit recorded(location, int(duration));
}

void VoiceRecorder::teardown()
{
    m_retry.stop();
    if (m_recorder)
        m_recorder->disconnect(this);
    m_recorder = nullptr;
    // The capture goes once that cannot wait on its input, and not inside a take's signal.
    if (m_capture)
        std::exchange(m_capture, nullptr)->retire();
}

void VoiceRecorder::setFailure(const QString &failure)
{
    if (failure == m_failure)
        return;
    m_failure = failure;
    emit failureChanged();
}

void VoiceRecorder::fail(const QString &message)
{
    setFailure(message);
    emit availableChanged();
    emit failed(message);
}
