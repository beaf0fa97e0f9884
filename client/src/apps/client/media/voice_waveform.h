// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QAudioBuffer;
class QAudioDecoder;

// The loudness of a recording over time, measured in short windows while it is decoded.
class VoiceLevelMeter {
public:
    void add(const QAudioBuffer &buffer);
    const QList<float> &levels() const { return m_levels; }
    qint64 durationMs() const;

private:
    void closeWindow();

    QList<float> m_levels; // RMS of each window
    int m_windowFrames = 0; // frames per window (10 ms at first, doubled as the clip grows)
    int m_sampleRate = 0;
    qint64 m_frames = 0;
    double m_sum = 0;
    int m_inWindow = 0;
};

// Waveform bars for a voice message, each in (0, 1].
namespace VoiceWaveform {
constexpr int kBars = 40;
constexpr qreal kFloor = 0.08;
// `count` bars from the window levels: each bar the loudest window of its share, scaled to
// the loudest of all; a silent or empty clip gives flat bars at the floor.
QList<qreal> bars(const QList<float> &levels, int count = kBars);
// The flat bars shown until the real ones are known, or when decoding fails.
QList<qreal> placeholder(int count = kBars);
} // namespace VoiceWaveform

// Computes the bars of local audio files once, two files at a time, and keeps the last ones
// by file (path, size and modification time).
class VoiceWaveformCache : public QObject {
    Q_OBJECT
public:
    explicit VoiceWaveformCache(QObject *parent = nullptr);
    ~VoiceWaveformCache() override;
    static VoiceWaveformCache *instance();

    // The bars of `filePath` when known; empty otherwise.
    QList<qreal> lookup(const QString &filePath) const;
    // The decoded duration when known, else 0.
    qint64 durationOf(const QString &filePath) const;
    // Starts decoding unless known or on its way; `ready` follows (also on failure, with
    // empty bars).
    void request(const QString &filePath);
    // A decode that delivers nothing for this long has failed: the media back end does not
    // always report a file it cannot read.
    void setStallTimeoutMs(int ms) { m_stallMs = ms; }

signals:
    void ready(const QString &filePath);

private:
    struct Result {
        QList<qreal> bars;
        qint64 durationMs = 0;
    };
    struct Job;
    QString keyOf(const QString &filePath) const;
    void startNext();
    void finish(Job *job, bool ok);

    QHash<QString, Result> m_results; // by key
    QList<QString> m_recent; // keys, most recent last
    QList<QString> m_queue; // file paths
    QList<Job *> m_running;
    int m_stallMs = 5000;
};
