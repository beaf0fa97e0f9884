// SPDX-License-Identifier: MIT
#include "voice_player.h"

#include "voice_audio_devices.h"
#include "voice_recorder.h"
#include "voice_waveform.h"

#include "core/links/voice_links.h"

#include <QAudioOutput>
#include <QDir>
#include <QFileInfo>
#include <QMediaPlayer>

namespace {

// The one voice message playing in the process.
QPointer<VoicePlayer> &playingVoice()
{
    // A QPointer turns null when its player is destroyed, so no stale address remains here.
    static QPointer<VoicePlayer> current;
    return current;
}

} // namespace

VoicePlayer::VoicePlayer(QObject *parent) : QObject(parent), m_waveform(VoiceWaveform::placeholder())
{
    // The cache is shared, so this signal also arrives for files of other players;
    // onWaveformReady() filters by file name.
    connect(VoiceWaveformCache::instance(), &VoiceWaveformCache::ready, this, &VoicePlayer::onWaveformReady);
}

VoicePlayer::~VoicePlayer()
{
    releasePlayer();
}

QString VoicePlayer::localPathOf(const QString &source)
{
    if (source.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return QUrl(source).toLocalFile();
    if (source.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        || source.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return {};
    // A relative path also gives an empty result: "voice/a.m4a" is then tried as a URL by load()
    // and fails there for want of a host.
    return QDir::isAbsolutePath(source) ? QDir::cleanPath(source) : QString();
}

void VoicePlayer::setSource(const QString &source)
{
    if (source == m_source)
        return;
    releasePlayer();
    m_source = source;
    // Forgetting the old address makes onFetched() drop a download still under way for the
    // previous source.
    m_remote = QUrl();
    m_file.clear();
    m_decodedMs = m_playerMs = 0;
    m_playWhenReady = false;
    m_waveform = VoiceWaveform::placeholder();
    setPosition(0);
    emit sourceChanged();
    emit waveformChanged();
    emit durationChanged();
    load();
}

void VoicePlayer::setDurationMs(int ms)
{
    if (ms == m_givenMs)
        return;
    m_givenMs = ms;
    emit durationChanged();
    // progress and timeText depend on the total length but notify through positionChanged, so a
    // new length has to emit both signals.
    emit positionChanged();
}

void VoicePlayer::load()
{
    if (m_source.isEmpty())
        return setStatus(Status::Idle);
    const QString local = localPathOf(m_source);
    if (!local.isEmpty())
        return useFile(local);
    const QUrl url(m_source, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return fail(QStringLiteral("Voice message address is not usable"));
    m_remote = url;
    // The signed-in user's cache, held by the client; signed out there is nowhere to keep the file.
    VoiceLinks *links = VoiceLinks::current();
    const std::optional<QString> cached = links ? links->cachedVoiceFile(url) : std::nullopt;
    // Three answers are possible: no value means there is nowhere to cache the file, an empty
    // string means it is not cached yet, and a path means it can be used at once.
    if (!cached)
        return fail(QStringLiteral("Voice message could not be downloaded"));
    if (!cached->isEmpty())
        return useFile(*cached);
    // The status must be Loading before the fetch begins, because onFetched() ignores an answer
    // that finds another status.
    setStatus(Status::Loading);
    const bool fetching
        = links->fetchVoiceFile(url, this, [this](const QUrl &got, const QString &file) { onFetched(got, file); });
    if (!fetching)
        fail(QStringLiteral("Voice message could not be downloaded"));
}

void VoicePlayer::onFetched(const QUrl &url, const QString &file)
{
    // Drops answers for a source replaced meanwhile, and those that come after loading has already
    // ended.
    if (url != m_remote || m_status != Status::Loading)
        return;
    if (file.isEmpty())
        return fail(QStringLiteral("Voice message could not be downloaded"));
    useFile(file);
}

void VoicePlayer::useFile(const QString &file)
{
    if (!QFileInfo(file).isFile())
        return fail(QStringLiteral("Voice message file is missing"));
    m_file = file;
    // Ready must be set before the deferred play() below, which would otherwise see Loading and
    // merely set the flag again.
    setStatus(Status::Ready);
    VoiceWaveformCache *waveforms = VoiceWaveformCache::instance();
    const QList<qreal> bars = waveforms->lookup(file);
    // A known length without bars also counts as a finished result, so the file is not requested
    // again. Otherwise the answer comes later through the cache's ready signal.
    if (!bars.isEmpty() || waveforms->durationOf(file) > 0)
        onWaveformReady(file);
    else
        waveforms->request(file);
    if (m_playWhenReady) {
        m_playWhenReady = false;
        play();
    }
}

void VoicePlayer::onWaveformReady(const QString &file)
{
    if (file != m_file)
        return;
    const QList<qreal> bars = VoiceWaveformCache::instance()->lookup(file);
    m_waveform = bars.isEmpty() ? VoiceWaveform::placeholder() : bars;
    m_decodedMs = VoiceWaveformCache::instance()->durationOf(file);
    emit waveformChanged();
    emit durationChanged();
    emit positionChanged();
}

// The media player's length wins over the decoded one, and that over the announced one. With 5000
// announced and 4870 decoded the result is 4870, until the player reports, say, 4900. The player's
// value is kept after the player is released.
int VoicePlayer::totalMs() const
{
    if (m_playerMs > 0)
        return int(m_playerMs);
    if (m_decodedMs > 0)
        return int(m_decodedMs);
    return qMax(0, m_givenMs);
}

qreal VoicePlayer::progress() const
{
    const int total = totalMs();
    // An unknown length gives 0 instead of a division by zero. The position can pass an announced
    // length that is too short: 5100 of 5000 is held at 1.0.
    return total > 0 ? qBound(0.0, qreal(m_positionMs) / total, 1.0) : 0.0;
}

QString VoicePlayer::timeText() const
{
    // While a message is under way its position counts; otherwise its length.
    return VoiceRecorder::formatDuration(m_playing || m_positionMs > 0 ? m_positionMs : totalMs());
}

QString VoicePlayer::errorText() const
{
    return m_status == Status::Failed ? qtTrId("voice_Playback_Failed") : QString();
}

void VoicePlayer::toggle()
{
    if (m_playing)
        pause();
    else
        play();
}

void VoicePlayer::play()
{
    switch (m_status) {
    case Status::Idle:
        return;
    case Status::Loading:
        // useFile() picks this up and starts playback once the download is there.
        m_playWhenReady = true;
        return;
    case Status::Failed:
        // Another try: the network or the device may be back.
        m_playWhenReady = true;
        // The flag is set before this call because a local or cached file reaches useFile() within
        // it. If loading fails again, fail() clears the flag.
        load();
        return;
    case Status::Ready:
        break;
    }
    // A paused message keeps its player and resumes on it; a new one is built on first play and
    // after releasePlayer().
    if (!m_player) {
        // Without an output device the media back end must not be asked to play.
        const std::optional<QAudioDevice> device = VoiceAudioDevices::preferredOutput();
        if (!device)
            return fail(QStringLiteral("No audio output device for voice messages"));
        m_player = std::make_unique<QMediaPlayer>();
        m_output = std::make_unique<QAudioOutput>(*device);
        m_player->setAudioOutput(m_output.get());
        connect(m_player.get(), &QMediaPlayer::positionChanged, this, [this](qint64 ms) {
            // Positions reported while not playing are ignored, so they cannot overwrite the
            // position kept for resuming.
            if (m_playing)
                setPosition(ms);
        });
        connect(m_player.get(), &QMediaPlayer::durationChanged, this, [this](qint64 ms) {
            m_playerMs = ms;
            emit durationChanged();
            emit positionChanged();
        });
        connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::EndOfMedia) {
                setPlaying(false);
                setPosition(0);
                // Nothing holds decoders or the device between two plays.
                releasePlayer();
                // Emitted after the release: a listener may call play() or setSource() at once,
                // and a later release would tear down the player it had just started.
                emit finished();
            } else if (status == QMediaPlayer::InvalidMedia) {
                fail(QStringLiteral("Voice message cannot be decoded"));
            }
        });
        connect(m_player.get(), &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString &text) {
            fail(QStringLiteral("Voice playback failed: ") + text);
        });
        // Set after the connections are made, so that no signal from loading the file is missed.
        m_player->setSource(QUrl::fromLocalFile(m_file));
        // A new player can start mid-message: fail() drops the old one but keeps the position, so
        // another try goes on from there.
        if (m_positionMs > 0)
            m_player->setPosition(m_positionMs);
    }
    // The other message is paused, not released, so it keeps its player and position.
    if (playingVoice() && playingVoice() != this)
        playingVoice()->pause();
    playingVoice() = this;
    // Comes before play() because the position handler discards updates while m_playing is false.
    setPlaying(true);
    m_player->play();
}

void VoicePlayer::pause()
{
    if (m_player)
        m_player->pause();
    setPlaying(false);
}

void VoicePlayer::releasePlayer()
{
    if (playingVoice() == this)
        playingVoice() = nullptr;
    if (!m_player)
        return;
    // Disconnecting first keeps the signals caused by stop() from changing the stored position and
    // length or re-entering this object.
    m_player->disconnect(this);
    m_player->stop();
    // Possibly inside one of the player's own signals.
    m_player.release()->deleteLater();
    // Queued after the player, so the output still exists when the player is deleted. Both unique
    // pointers are already null, which lets play() build a new pair.
    m_output.release()->deleteLater();
    if (m_playing)
        setPlaying(false);
}

// The text goes to the log alone; the interface shows errorText(). The status changes last, so
// listeners to statusChanged find playback stopped and the player released.
void VoicePlayer::fail(const QString &logText)
{
    VoiceLinks::logLine(VoiceLinks::LogLevel::Warning, logText);
    m_playWhenReady = false;
    releasePlayer();
    setPlaying(false);
    setStatus(Status::Failed);
}

void VoicePlayer::setStatus(Status status)
{
    if (status == m_status)
        return;
    m_status = status;
    emit statusChanged();
}

void VoicePlayer::setPlaying(bool playing)
{
    if (playing == m_playing)
        return;
    m_playing = playing;
    emit playingChanged();
    // timeText switches between position and length with m_playing: at position 0 of 65000 ms it
    // reads 1:05 when stopped and 0:00 when playing.
    emit positionChanged();
}

void VoicePlayer::setPosition(qint64 ms)
{
    if (ms == m_positionMs)
        return;
    m_positionMs = ms;
    emit positionChanged();
}
