// SPDX-License-Identifier: MIT
#include "voice_recorder.h"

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

namespace {

// The recorder settings voice messages are sent with.
constexpr int kSampleRate = 44100;
constexpr int kBitRate = 128000;

} // namespace

VoiceRecorder::VoiceRecorder(QObject *parent) : QObject(parent), m_devices(new QMediaDevices(this))
{
    // The tick only announces that the elapsed time moved; the value comes from m_clock. At 200 ms
    // the seconds shown lag by about a fifth of a second at most.
    m_tick.setInterval(200);
    connect(&m_tick, &QTimer::timeout, this, &VoiceRecorder::elapsedChanged);
    m_startWatch.setSingleShot(true);
    m_startWatch.setInterval(8000);
    connect(&m_startWatch, &QTimer::timeout, this, [this] {
        if (!m_recorder || m_started)
            return;
        VoiceLinks::logLine(VoiceLinks::LogLevel::Error, QStringLiteral("Voice recording did not start"));
        m_broken = true;
        // Marks the attempt as cancelled before stopping, so that finishStopped deletes whatever
        // was written instead of reporting a recording.
        m_cancelled = true;
        m_recorder->stop();
        // Covers a recorder that never left the stopped state and so reports no change. If stop
        // has already led to finishStopped, m_recorder is null and this call returns at once.
        finishStopped();
        fail(qtTrId("voice_Recording_Failed"));
    });
    connect(m_devices, &QMediaDevices::audioInputsChanged, this, [this] {
        // A changed set of inputs gives recording another chance after an earlier failure.
        m_broken = false;
        emit availableChanged();
        // A shown failure says what holds now: nothing once one can record.
        if (!m_failure.isEmpty())
            setFailure(available() ? QString() : message());
    });
}

VoiceRecorder::~VoiceRecorder()
{
    if (m_recorder && m_recording) {
        m_cancelled = true;
        m_recorder->stop();
    }
    teardown();
    // teardown cuts the recorder's signals, so a stop that completes later no longer reaches
    // finishStopped; the unfinished file is removed here instead.
    if (m_cancelled && !m_file.isEmpty())
        QFile::remove(m_file);
}

// One folder serves the whole process: it is made on the first call and removed with its contents
// when the static object is destroyed at exit. Returns "" if it could not be made, which start
// reports as a failure.
QString VoiceRecorder::recordingFolder()
{
    // QTemporaryDir makes the folder readable by its owner only.
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/tasklora-voice-XXXXXX"));
    return folder.isValid() ? folder.path() : QString();
}

// Whole seconds, rounded down, with minutes that never roll into hours: 65999 gives "1:05",
// 3600000 gives "60:00", and a negative value gives "0:00".
QString VoiceRecorder::formatDuration(qint64 ms)
{
    const qint64 seconds = qMax<qint64>(0, ms) / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

bool VoiceRecorder::available() const
{
    return !m_broken && !VoiceAudioDevices::inputs().isEmpty() && VoiceAudioDevices::recordingFormat().has_value();
}

// Tests the same three conditions as available, so the text is empty exactly when recording is
// available. A missing microphone is named first, then a missing format, then an earlier failure.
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

// Returning true means only that recording was requested; onStateChanged announces when it really
// runs, and m_startWatch limits the wait. Each return of false after the first check has gone
// through fail.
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
    // The time in milliseconds keeps the names of successive recordings apart in the shared
    // folder.
    m_file = folder + QStringLiteral("/voice-") + QString::number(QDateTime::currentMSecsSinceEpoch())
        + (format->suffix.isEmpty() ? QString() : QLatin1Char('.') + format->suffix);
    m_started = m_stopping = m_cancelled = false;
    m_durationMs = 0;

    m_session = std::make_unique<QMediaCaptureSession>();
    m_input = std::make_unique<QAudioInput>(*device);
    m_recorder = std::make_unique<QMediaRecorder>();
    m_session->setAudioInput(m_input.get());
    m_session->setRecorder(m_recorder.get());
    m_recorder->setMediaFormat(format->format);
    m_recorder->setAudioSampleRate(kSampleRate);
    m_recorder->setAudioBitRate(kBitRate);
    m_recorder->setEncodingMode(QMediaRecorder::ConstantBitRateEncoding);
    m_recorder->setOutputLocation(QUrl::fromLocalFile(m_file));
    // Connected before record is called, so that a state change or an error raised during that
    // call is not missed.
    connect(m_recorder.get(), &QMediaRecorder::recorderStateChanged, this, &VoiceRecorder::onStateChanged);
    connect(m_recorder.get(), &QMediaRecorder::errorOccurred, this, [this](QMediaRecorder::Error, const QString &text) {
        VoiceLinks::logLine(VoiceLinks::LogLevel::Error, QStringLiteral("Voice recording failed: ") + text);
        m_broken = true;
        // Read before stopping, since stop can run finishStopped within the call and that clears
        // m_recording.
        const bool wasRecording = m_recording;
        m_cancelled = true;
        if (m_recorder && m_recorder->recorderState() != QMediaRecorder::StoppedState)
            m_recorder->stop();
        else
            finishStopped();
        if (wasRecording || !m_started)
            fail(qtTrId("voice_Recording_Failed"));
    });
    m_recorder->record();
    m_startWatch.start();
    return true;
}

void VoiceRecorder::stop()
{
    if (!m_recorder || m_stopping)
        return;
    m_stopping = true;
    // Measured before the recorder is told to stop, so the time it takes to finish the file is not
    // counted. finishStopped uses this value only when the recorder reports no duration.
    if (m_recording && m_clock.isValid())
        m_durationMs = m_clock.elapsed();
    if (m_recorder->recorderState() == QMediaRecorder::StoppedState)
        finishStopped();
    else
        m_recorder->stop();
}

void VoiceRecorder::cancel()
{
    // The flag must come before stop, which may reach finishStopped within the call. It also works
    // when a stop is already pending: stop then returns early, but finishStopped still sees the
    // flag and discards the file.
    m_cancelled = true;
    stop();
}

void VoiceRecorder::onStateChanged()
{
    if (!m_recorder)
        return;
    if (m_recorder->recorderState() == QMediaRecorder::RecordingState && !m_started) {
        m_started = true;
        m_startWatch.stop();
        m_recording = true;
        // The clock starts with the first recording state, not in start, so the time spent opening
        // the device does not count.
        m_clock.start();
        m_tick.start();
        setFailure({});
        emit recordingChanged();
        emit elapsedChanged();
        if (m_stopping)
            m_recorder->stop();
        return;
    }
    if (m_recorder->recorderState() == QMediaRecorder::StoppedState)
        finishStopped();
}

// Ends every recording, whether sent, cancelled or failed. Several paths may call it for the same
// stop; the first releases m_recorder and later calls return at the check.
void VoiceRecorder::finishStopped()
{
    if (!m_recorder)
        return;
    m_startWatch.stop();
    const QString location
        = m_recorder->actualLocation().isLocalFile() ? m_recorder->actualLocation().toLocalFile() : m_file;
    const bool cancelled = m_cancelled;
    // What the file holds: a starved process gets the microphone's backlog after the clock
    // stopped, so the clock alone can say far less than what plays.
    const qint64 encoded = m_recorder->duration();
    // With 5200 ms encoded and 1400 ms on the clock the result is 5200; with 0 encoded it is 1400.
    const qint64 duration = encoded > 0 ? encoded : m_durationMs;
    // Deleting the recorder inside its own signal is not safe: later.
    teardown();
    const bool wasRecording = m_recording;
    // Cleared before the signals, so that their listeners already read an elapsed time of 0.
    m_recording = false;
    m_tick.stop();
    if (wasRecording) {
        emit recordingChanged();
        emit elapsedChanged();
    }
    if (cancelled) {
        QFile::remove(location);
        // The recorder may have written to another place than the one requested, so both paths are
        // cleared.
        if (location != m_file)
            QFile::remove(m_file);
        return;
    }
    // A missing file also has size 0 here, so it fails just as an empty one does.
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
    // Nothing the recorder emits from here until its deletion reaches this object.
    if (m_recorder)
        m_recorder->disconnect(this);
    // The session and its parts go together once the current signal has returned.
    auto *recorder = m_recorder.release();
    auto *input = m_input.release();
    auto *session = m_session.release();
    if (recorder || input || session) {
        // The release above empties the members at once, so start can begin a new recording while
        // the old parts wait. A common parent lets a single deleteLater destroy all of them in the
        // event loop.
        QObject *holder = new QObject;
        if (recorder)
            recorder->setParent(holder);
        if (input)
            input->setParent(holder);
        if (session)
            session->setParent(holder);
        holder->deleteLater();
    }
}

void VoiceRecorder::setFailure(const QString &failure)
{
    if (failure == m_failure)
        return;
    m_failure = failure;
    emit failureChanged();
}

// failed is emitted on every call, even when the text repeats and failureChanged stays silent.
// availableChanged goes out as well because callers may just have set m_broken.
void VoiceRecorder::fail(const QString &message)
{
    setFailure(message);
    emit availableChanged();
    emit failed(message);
}
