// SPDX-License-Identifier: MIT
#include "voice_waveform.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <cmath>

namespace {

// Turns audio files into bar pictures and durations for voice messages. Requested paths wait in a
// queue; startNext() gives up to two of them a decoder, a stall timer and a level meter, and the
// decoded buffers flow into the meter as loudness windows. When a decoder ends, fails or stalls,
// finish() reduces the windows to bars, stores them under the file's key, announces the path and
// starts the next job. The result is stored before the announcement, so a listener can look it up
// at once.
constexpr int kMaxWindows = 4000;
constexpr int kWaveformCacheSize = 200;
constexpr int kParallelDecodes = 2;

// Scales one raw sample to about -1..1, so that clips in different formats can be compared;
// `index` counts samples across all channels, not frames.
template<typename T> float sampleAt(const QAudioBuffer &buffer, qsizetype index);

template<> float sampleAt<qint16>(const QAudioBuffer &buffer, qsizetype index)
{
    return buffer.constData<qint16>()[index] / 32768.0f;
}
template<> float sampleAt<qint32>(const QAudioBuffer &buffer, qsizetype index)
{
    return float(buffer.constData<qint32>()[index] / 2147483648.0);
}
template<> float sampleAt<float>(const QAudioBuffer &buffer, qsizetype index)
{
    return buffer.constData<float>()[index];
}
template<> float sampleAt<quint8>(const QAudioBuffer &buffer, qsizetype index)
{
    // Unsigned 8-bit audio has its silence at 128: 128 gives 0, 0 gives -1 and 192 gives 0.5.
    return (int(buffer.constData<quint8>()[index]) - 128) / 128.0f;
}

} // namespace

void VoiceLevelMeter::add(const QAudioBuffer &buffer)
{
    const QAudioFormat format = buffer.format();
    const int channels = qMax(1, format.channelCount());
    // The first buffer sets the rate and window length for the whole clip: 44,100 Hz gives windows
    // of 441 frames, or 10 ms.
    if (m_sampleRate == 0) {
        m_sampleRate = qMax(1, format.sampleRate());
        m_windowFrames = qMax(1, m_sampleRate / 100);
    }
    const qsizetype frames = buffer.frameCount();
    for (qsizetype f = 0; f < frames; ++f) {
        float sample = 0;
        const qsizetype index = f * channels; // the first channel is enough for a picture
        switch (format.sampleFormat()) {
        case QAudioFormat::Int16:
            sample = sampleAt<qint16>(buffer, index);
            break;
        case QAudioFormat::Int32:
            sample = sampleAt<qint32>(buffer, index);
            break;
        case QAudioFormat::Float:
            sample = sampleAt<float>(buffer, index);
            break;
        case QAudioFormat::UInt8:
            sample = sampleAt<quint8>(buffer, index);
            break;
        default:
            // Leaves before the frames are counted, so a clip in another format ends without
            // levels and finish() stores an empty result.
            return;
        }
        m_sum += double(sample) * sample;
        if (++m_inWindow >= m_windowFrames)
            closeWindow();
    }
    m_frames += frames;
}

void VoiceLevelMeter::closeWindow()
{
    m_levels.append(float(std::sqrt(m_sum / qMax(1, m_inWindow))));
    m_sum = 0;
    m_inWindow = 0;
    // With 10 ms windows this is first reached after 40 s: 4000 windows become 2000 of 20 ms, and
    // the limit is next met at 80 s.
    if (m_levels.size() >= kMaxWindows) {
        // A long clip: halve the resolution instead of growing without end.
        QList<float> merged;
        merged.reserve(m_levels.size() / 2 + 1);
        // Keeping the louder of each pair lets a short peak survive the merge.
        for (qsizetype i = 0; i + 1 < m_levels.size(); i += 2)
            merged.append(qMax(m_levels[i], m_levels[i + 1]));
        m_levels = merged;
        m_windowFrames *= 2;
    }
}

qint64 VoiceLevelMeter::durationMs() const
{
    return m_sampleRate > 0 ? m_frames * 1000 / m_sampleRate : 0;
}

namespace VoiceWaveform {

QList<qreal> placeholder(int count)
{
    return QList<qreal>(qMax(0, count), kFloor);
}

QList<qreal> bars(const QList<float> &levels, int count)
{
    if (count <= 0)
        return {};
    if (levels.isEmpty())
        return placeholder(count);
    float loudest = 0;
    for (const float level : levels)
        loudest = qMax(loudest, level);
    // Near silence would otherwise be scaled up to full height, and total silence would divide by
    // zero.
    if (loudest <= 1e-4f)
        return placeholder(count);
    QList<qreal> out;
    out.reserve(count);
    const qsizetype n = levels.size();
    for (int i = 0; i < count; ++i) {
        // With 100 levels and 40 bars, bar 0 takes levels 0 and 1, and bar 1 takes levels 2 to 4.
        // With fewer levels than bars, the minimum of one level makes neighbours share: of 10
        // levels, bars 0 to 3 show level 0.
        const qsizetype from = qsizetype(i) * n / count;
        const qsizetype to = qMax(from + 1, qsizetype(i + 1) * n / count);
        float peak = 0;
        for (qsizetype j = from; j < to && j < n; ++j)
            peak = qMax(peak, levels[j]);
        out.append(qBound(kFloor, qreal(peak / loudest), 1.0));
    }
    return out;
}

} // namespace VoiceWaveform

struct VoiceWaveformCache::Job {
    QString path;
    // Taken when decoding starts: if the file changes meanwhile, the result stays under the old
    // key and a later request decodes the new content.
    QString key;
    std::unique_ptr<QAudioDecoder> decoder;
    QTimer stall;
    VoiceLevelMeter meter;
    bool done = false;
};

VoiceWaveformCache::VoiceWaveformCache(QObject *parent) : QObject(parent) {}

VoiceWaveformCache::~VoiceWaveformCache()
{
    for (Job *job : std::as_const(m_running)) {
        // Cut off first, so that a decoder being destroyed cannot call finish() on a
        // half-destroyed cache.
        if (job->decoder)
            job->decoder->disconnect(this);
        delete job;
    }
}

VoiceWaveformCache *VoiceWaveformCache::instance()
{
    static QPointer<VoiceWaveformCache> shared;
    // Not a child of the application object: its decoders' threads would outlive its events.
    // Deleted at that object's first step at its end instead (this library has no ApplicationEnd).
    if (!shared) {
        // The pointer clears itself on deletion, so a later call makes a new cache and registers
        // its deletion again.
        shared = new VoiceWaveformCache;
        qAddPostRoutine([] { delete shared.data(); });
    }
    return shared;
}

QString VoiceWaveformCache::keyOf(const QString &filePath) const
{
    const QFileInfo info(filePath);
    return info.absoluteFilePath() + QLatin1Char('|') + QString::number(info.size()) + QLatin1Char('|')
        + QString::number(info.lastModified().toMSecsSinceEpoch());
}

QList<qreal> VoiceWaveformCache::lookup(const QString &filePath) const
{
    return m_results.value(keyOf(filePath)).bars;
}

qint64 VoiceWaveformCache::durationOf(const QString &filePath) const
{
    return m_results.value(keyOf(filePath)).durationMs;
}

void VoiceWaveformCache::request(const QString &filePath)
{
    if (filePath.isEmpty() || m_results.contains(keyOf(filePath)) || m_queue.contains(filePath))
        return;
    for (const Job *job : std::as_const(m_running))
        if (job->path == filePath)
            return;
    m_queue.append(filePath);
    startNext();
}

void VoiceWaveformCache::startNext()
{
    while (m_running.size() < kParallelDecodes && !m_queue.isEmpty()) {
        auto *job = new Job;
        job->path = m_queue.takeFirst();
        job->key = keyOf(job->path);
        job->decoder = std::make_unique<QAudioDecoder>();
        m_running.append(job);
        QAudioDecoder *decoder = job->decoder.get();
        job->stall.setSingleShot(true);
        job->stall.setInterval(m_stallMs);
        connect(&job->stall, &QTimer::timeout, this, [this, job] {
            job->decoder->stop();
            finish(job, false);
        });
        connect(decoder, &QAudioDecoder::bufferReady, this, [job] {
            // Restarted with each delivery: the limit bounds the gap between buffers, not the
            // whole decode.
            job->stall.start();
            while (job->decoder->bufferAvailable())
                job->meter.add(job->decoder->read());
        });
        connect(decoder, &QAudioDecoder::finished, this, [this, job] { finish(job, true); });
        connect(decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), this,
                [this, job](QAudioDecoder::Error) { finish(job, false); });
        decoder->setSource(QUrl::fromLocalFile(job->path));
        decoder->start();
        // Covers a decoder that stays silent from the beginning. If start() has already reported
        // an error, the job still exists here, because finish() defers its deletion.
        job->stall.start();
    }
}

void VoiceWaveformCache::finish(Job *job, bool ok)
{
    if (job->done)
        return;
    job->done = true;
    job->stall.stop();
    job->decoder->disconnect(this);
    Result result;
    if (ok && !job->meter.levels().isEmpty()) {
        result.bars = VoiceWaveform::bars(job->meter.levels());
        result.durationMs = job->meter.durationMs();
    }
    // A failed file is remembered too, so that it is not decoded again and again.
    m_results.insert(job->key, result);
    // Moves the key to the end. Listed twice, its older entry would make the trimming below remove
    // the fresh result.
    m_recent.removeOne(job->key);
    m_recent.append(job->key);
    while (m_recent.size() > kWaveformCacheSize)
        m_results.remove(m_recent.takeFirst());
    const QString path = job->path;
    // Frees the slot before `ready`, whose listeners may call request() and so startNext().
    m_running.removeOne(job);
    // The decoder or the timer is inside its own signal: let it return first.
    QTimer::singleShot(0, this, [job] { delete job; });
    emit ready(path);
    startNext();
}
