// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QAudioOutput;
class QMediaPlayer;

// Plays one voice message. `source` is a local file (a recording being sent) or a back-end
// address, which is downloaded first into the user's cache (VoiceMediaCache). The waveform
// is computed once from the decoded file (VoiceWaveformCache); until then, or when the file
// cannot be decoded, the bars are flat. Only one voice message plays at a time in the
// process: starting one pauses the other. Failures end in the `Failed` status, never more.
class VoicePlayer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(int durationMs READ durationMs WRITE setDurationMs NOTIFY durationChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
    Q_PROPERTY(int totalMs READ totalMs NOTIFY durationChanged)
    Q_PROPERTY(int positionMs READ positionMs NOTIFY positionChanged)
    Q_PROPERTY(qreal progress READ progress NOTIFY positionChanged)
    Q_PROPERTY(QString timeText READ timeText NOTIFY positionChanged)
    Q_PROPERTY(QList<qreal> waveform READ waveform NOTIFY waveformChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY statusChanged)
public:
    enum class Status { Idle, Loading, Ready, Failed };
    Q_ENUM(Status)

    explicit VoicePlayer(QObject *parent = nullptr);
    ~VoicePlayer() override;

    QString source() const { return m_source; }
    void setSource(const QString &source);
    // The duration the message announces; the decoded one wins once known.
    int durationMs() const { return m_givenMs; }
    void setDurationMs(int ms);

    Status status() const { return m_status; }
    bool playing() const { return m_playing; }
    int totalMs() const;
    int positionMs() const { return int(m_positionMs); }
    qreal progress() const;
    QString timeText() const;
    QList<qreal> waveform() const { return m_waveform; }
    QString errorText() const;
    // The local file being played; empty until known.
    QString localFile() const { return m_file; }

    Q_INVOKABLE void toggle();
    Q_INVOKABLE void play();
    Q_INVOKABLE void pause();

    // The local file a source names, or empty for a web address.
    static QString localPathOf(const QString &source);

signals:
    void sourceChanged();
    void durationChanged();
    void statusChanged();
    void playingChanged();
    void positionChanged();
    void waveformChanged();
    // Played to the end.
    void finished();

private:
    void load();
    void useFile(const QString &file);
    void setStatus(Status status);
    void setPlaying(bool playing);
    void setPosition(qint64 ms);
    void fail(const QString &logText);
    void releasePlayer();
    void onWaveformReady(const QString &file);
    void onFetched(const QUrl &url, const QString &file);

    QString m_source;
    QUrl m_remote;
    QString m_file;
    int m_givenMs = 0;
    qint64 m_decodedMs = 0;
    qint64 m_playerMs = 0;
    qint64 m_positionMs = 0;
    Status m_status = Status::Idle;
    bool m_playing = false;
    bool m_playWhenReady = false;
    QList<qreal> m_waveform;
    std::unique_ptr<QMediaPlayer> m_player;
    std::unique_ptr<QAudioOutput> m_output;
};
