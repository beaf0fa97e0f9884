// SPDX-License-Identifier: MIT
// Voice messages: recording with and without a microphone, the waveform, playing a local
// file to the end (one player at a time), and the authenticated download into the user's
// cache over loopback.
#include "api_routes.h"
#include "app/client_voice_links.h"
#include "apps/client/chat/media/voice_media_cache.h"
#include "apps/client/media/running_thread_guard.h"
#include "apps/client/media/voice_audio_devices.h"
#include "apps/client/media/voice_player.h"
#include "apps/client/media/voice_recorder.h"
#include "apps/client/media/voice_waveform.h"
#include "components/picture_cache.h"
#include "core/scope/user_scope.h"
#include "private_sound_server.h"
#include "test_backend.h"

#include <QAudioBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include "wav_file.h"
#include <cmath>

#ifdef Q_OS_LINUX
#include <QAudioFormat>
#include <QMutex>
#include <QPointer>
#include <QThread>

#include <atomic>
#include <cstring>
#include <dlfcn.h>
#include <utility>

// This executable exports the Qt functions below, so the FFmpeg plug-in calls them first:
// they can hold back the plug-in's audio input thread until its encoder has asked for the
// buffer size, the order that leaves Qt 6.4's input thread looping on its first sound.
namespace lateInput {

QMutex mutex;
bool armed = false;
QThread *held = nullptr;
QThread::Priority heldPriority = QThread::InheritPriority;
std::atomic<QThread *> thread = nullptr;
std::atomic<bool> wrote = false; // the input thread has handed sound to the plug-in
QPointer<QThread> watched; // gone once the input has been deleted

bool fromPlugin(void *address)
{
    Dl_info info{};
    return dladdr(address, &info) && info.dli_fname && std::strstr(info.dli_fname, "ffmpegmediaplugin");
}

template<typename F> F next(const char *symbol)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, symbol));
}

void startNow(QThread *thread, QThread::Priority priority)
{
    static const auto start = next<void (*)(QThread *, QThread::Priority)>("_ZN7QThread5startENS_8PriorityE");
    start(thread, priority);
}

void arm()
{
    QMutexLocker locker(&mutex);
    armed = true;
    held = nullptr;
    thread = nullptr;
    wrote = false;
    watched = nullptr;
}

// A thread still held (a test that failed early) starts, and no further one is held.
void disarm()
{
    QMutexLocker locker(&mutex);
    armed = false;
    if (QThread *thread = std::exchange(held, nullptr))
        startNow(thread, heldPriority);
}

} // namespace lateInput

void QThread::start(Priority priority)
{
    {
        QMutexLocker locker(&lateInput::mutex);
        // The input thread is a plain unnamed QThread; the encoder's threads have names.
        if (lateInput::armed && lateInput::fromPlugin(__builtin_return_address(0))
            && metaObject() == &QThread::staticMetaObject && objectName().isEmpty()) {
            lateInput::armed = false;
            lateInput::held = this;
            lateInput::heldPriority = priority;
            lateInput::thread = this;
            lateInput::watched = this;
            return;
        }
    }
    lateInput::startNow(this, priority);
}

qint32 QAudioFormat::bytesForFrames(qint32 frameCount) const
{
    static const auto bytesForFrames
        = lateInput::next<qint32 (*)(const QAudioFormat *, qint32)>("_ZNK12QAudioFormat14bytesForFramesEi");
    const qint32 bytes = bytesForFrames(this, frameCount);
    if (lateInput::fromPlugin(__builtin_return_address(0))) {
        QMutexLocker locker(&lateInput::mutex);
        if (QThread *held = std::exchange(lateInput::held, nullptr))
            lateInput::startNow(held, lateInput::heldPriority);
    }
    return bytes;
}

qint64 QIODevice::write(const QByteArray &data)
{
    static const auto write
        = lateInput::next<qint64 (*)(QIODevice *, const QByteArray &)>("_ZN9QIODevice5writeERK10QByteArray");
    if (QThread::currentThread() == lateInput::thread.load())
        lateInput::wrote = true;
    return write(this, data);
}
#endif

namespace {

// A mono 16-bit WAV: a tone whose loudness rises and falls, so its waveform is not flat.
QByteArray toneWav(int ms, int rate = 16000)
{
    const int frames = rate * ms / 1000;
    QByteArray data(frames * 2, Qt::Uninitialized);
    for (int i = 0; i < frames; ++i) {
        const double envelope = std::sin(M_PI * i / frames);
        qToLittleEndian(qint16(20000 * envelope * std::sin(i * 0.2)), data.data() + 2 * i);
    }
    return wavFile(data, rate);
}

QString writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

} // namespace

class ChatMediaVoiceTest : public QObject {
    Q_OBJECT
private slots:
    // The player reaches the user's cache through the client, as in the running client.
    void initTestCase() { ClientVoiceLinks::ensureInstalled(); }

    void cleanup()
    {
        VoiceAudioDevices::setInputsSource({});
        VoiceAudioDevices::setOutputsSource({});
        ScopeHolder::instance().replace(nullptr);
    }

    void waveformBars_data()
    {
        QTest::addColumn<QList<float>>("levels");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<qreal>>("bars");
        const qreal f = VoiceWaveform::kFloor;
        // clang-format off
        QTest::newRow("empty: flat") << QList<float>{} << 3 << QList<qreal>{f, f, f};
        QTest::newRow("silence: flat") << QList<float>{0, 0, 0, 0} << 2 << QList<qreal>{f, f};
        QTest::newRow("loudest of each share") << QList<float>{0.1f, 0.5f, 0.25f, 0.2f} << 2 << QList<qreal>{1.0, 0.5};
        QTest::newRow("fewer levels than bars") << QList<float>{0.5f, 1.0f} << 4 << QList<qreal>{0.5, 0.5, 1.0, 1.0};
        QTest::newRow("quiet kept above the floor") << QList<float>{0.001f, 1.0f} << 2 << QList<qreal>{f, 1.0};
        QTest::newRow("no bars") << QList<float>{1.0f} << 0 << QList<qreal>{};
        // clang-format on
    }
    void waveformBars()
    {
        QFETCH(QList<float>, levels);
        QFETCH(int, count);
        QFETCH(QList<qreal>, bars);
        const QList<qreal> got = VoiceWaveform::bars(levels, count);
        QCOMPARE(got.size(), bars.size());
        for (qsizetype i = 0; i < got.size(); ++i)
            QVERIFY2(qAbs(got[i] - bars[i]) < 1e-6, qPrintable(QStringLiteral("bar %1: %2").arg(i).arg(got[i])));
    }

    void durationText_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("zero") << qint64(0) << "0:00";
        QTest::newRow("under a second") << qint64(999) << "0:00";
        QTest::newRow("seconds") << qint64(7500) << "0:07";
        QTest::newRow("minutes") << qint64(125000) << "2:05";
        QTest::newRow("negative") << qint64(-5) << "0:00";
        // clang-format on
    }
    void durationText()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(VoiceRecorder::formatDuration(ms), text);
    }

    // No microphone: unavailable, and pressing says why.
    void recorderWithoutMicrophone()
    {
        VoiceAudioDevices::setInputsSource([] { return QList<QAudioDevice>{}; });
        VoiceRecorder recorder;
        QSignalSpy failed(&recorder, &VoiceRecorder::failed);
        QSignalSpy recorded(&recorder, &VoiceRecorder::recorded);
        QVERIFY(!recorder.available());
        QCOMPARE(recorder.message(), qtTrId("voice_No_Microphone"));
        QVERIFY(!recorder.start());
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.first().first().toString(), qtTrId("voice_No_Microphone"));
        QVERIFY(!recorder.recording());
        QCOMPARE(recorded.count(), 0);
    }

    // The failure said last follows the microphones: it goes once one appears, and once a
    // recording runs.
    void failureFollowsTheMicrophones()
    {
        if (VoiceAudioDevices::inputs().isEmpty())
            QSKIP("No sound server: install pulseaudio to record in the tests");
        const auto none = [] { return QList<QAudioDevice>{}; };
        VoiceAudioDevices::setInputsSource(none);
        VoiceRecorder recorder;
        QSignalSpy failureChanged(&recorder, &VoiceRecorder::failureChanged);
        QVERIFY(!recorder.start());
        QCOMPARE(recorder.failure(), qtTrId("voice_No_Microphone"));
        // The system reports a new microphone.
        VoiceAudioDevices::setInputsSource({});
        emit recorder.findChild<QMediaDevices *>()->audioInputsChanged();
        QVERIFY(recorder.available());
        QCOMPARE(recorder.failure(), QString());
        QCOMPARE(failureChanged.count(), 2);

        // Plugged in with no report: the recording that runs clears it.
        VoiceAudioDevices::setInputsSource(none);
        QVERIFY(!recorder.start());
        QCOMPARE(recorder.failure(), qtTrId("voice_No_Microphone"));
        VoiceAudioDevices::setInputsSource({});
        QVERIFY(recorder.start());
        QTRY_VERIFY_WITH_TIMEOUT(recorder.recording(), 10000);
        QCOMPARE(recorder.failure(), QString());
        recorder.cancel();
        QTRY_VERIFY_WITH_TIMEOUT(!recorder.recording(), 10000);
    }

    // With the private server's microphone: an AAC .m4a file in the owner-only folder,
    // which decodes to a waveform and plays to the end.
    void recordsDecodesAndPlays()
    {
        if (VoiceAudioDevices::inputs().isEmpty() || VoiceAudioDevices::outputs().isEmpty())
            QSKIP("No sound server: install pulseaudio to record and play in the tests");
        QVERIFY(VoiceAudioDevices::recordingFormat().has_value());
        QVERIFY(VoiceAudioDevices::recordingFormat()->aac);
        VoiceRecorder recorder;
        QVERIFY(recorder.available());
        QCOMPARE(recorder.message(), QString());
        QSignalSpy recorded(&recorder, &VoiceRecorder::recorded);
        QSignalSpy failed(&recorder, &VoiceRecorder::failed);
        QVERIFY(recorder.start());
        QTRY_VERIFY_WITH_TIMEOUT(recorder.recording(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(recorder.elapsedMs() >= 600, 10000);
        recorder.stop();
        QVERIFY(recorded.wait(10000));
        QCOMPARE(failed.count(), 0);
        const QString path = recorded.first().at(0).toString();
        // The sound server starts the microphone's stream a little after the recorder.
        QVERIFY2(recorded.first().at(1).toInt() >= 400, qPrintable(recorded.first().at(1).toString()));
        QVERIFY(!recorder.recording());

        const QFileInfo file(path);
        QCOMPARE(file.absolutePath(), VoiceRecorder::recordingFolder());
        QCOMPARE(file.suffix(), QStringLiteral("m4a"));
        QCOMPARE(QFileInfo(file.absolutePath()).permissions()
                     & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther | QFile::ExeGroup
                        | QFile::ExeOther),
                 QFile::Permissions());
        QFile bytes(path);
        QVERIFY(bytes.open(QIODevice::ReadOnly));
        QCOMPARE(bytes.read(8).mid(4), QByteArray("ftyp"));

        VoicePlayer player;
        QSignalSpy waveform(&player, &VoicePlayer::waveformChanged);
        QSignalSpy finished(&player, &VoicePlayer::finished);
        player.setSource(path);
        QCOMPARE(player.status(), VoicePlayer::Status::Ready);
        // The length told with the file is the one that plays, also when a busy machine hands
        // over the microphone's backlog after the stop.
        QTRY_VERIFY_WITH_TIMEOUT(player.totalMs() > 0, 10000);
        QVERIFY2(
            qAbs(player.totalMs() - recorded.first().at(1).toInt()) <= 100,
            qPrintable(QStringLiteral("%1 played, %2 told").arg(player.totalMs()).arg(recorded.first().at(1).toInt())));
        QCOMPARE(player.waveform().size(), VoiceWaveform::kBars);
        player.play();
        QVERIFY(player.playing());
        QVERIFY(finished.wait(15000));
        QVERIFY(!player.playing());
        QCOMPARE(player.positionMs(), 0);
        QCOMPARE(player.status(), VoicePlayer::Status::Ready);
    }

    // A cancelled recording leaves no file and says nothing.
    // A thread that asks for its own deletion from inside its run(), as Qt's recorder ends each
    // recording, is deleted once it has returned: deleted while it still ran, Qt would abort.
    void aThreadIsNotDeletedWhileItRuns()
    {
        RunningThreadGuard::install();
        struct SelfDeleting final : QThread {
            QSemaphore asked;
            QSemaphore *release = nullptr;
            void run() override
            {
                deleteLater();
                asked.release();
                release->acquire();
            }
        };
        QSemaphore release;
        auto *thread = new SelfDeleting;
        thread->release = &release;
        const QPointer<QThread> alive(thread);
        thread->start();
        thread->asked.acquire();
        // The deletion it asked for is due while it still runs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(alive);
        QVERIFY(alive->isRunning());
        release.release();
        QTRY_VERIFY_WITH_TIMEOUT(alive.isNull(), 10000);
    }

    void cancelledRecordingLeavesNothing()
    {
        if (VoiceAudioDevices::inputs().isEmpty())
            QSKIP("No sound server: install pulseaudio to record in the tests");
        VoiceRecorder recorder;
        QSignalSpy recorded(&recorder, &VoiceRecorder::recorded);
        QSignalSpy recording(&recorder, &VoiceRecorder::recordingChanged);
        const QStringList before = QDir(VoiceRecorder::recordingFolder()).entryList(QDir::Files);
        QVERIFY(recorder.start());
        QTRY_VERIFY_WITH_TIMEOUT(recorder.recording(), 10000);
        recorder.cancel();
        QTRY_VERIFY_WITH_TIMEOUT(!recorder.recording(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(QDir(VoiceRecorder::recordingFolder()).entryList(QDir::Files), before, 10000);
        QCOMPARE(recorded.count(), 0);
    }

    // An input thread that starts after its encoder asked for the buffer size loops on the
    // first sound: the recorder still records, and the input is deleted without waiting on
    // that loop, whether the take ends well or is cancelled before any sound.
    void recordsWhenTheInputStartsLate_data()
    {
        QTest::addColumn<bool>("cancelBeforeSound");
        QTest::newRow("stopped after sound") << false;
        QTest::newRow("cancelled before sound") << true;
    }
    void recordsWhenTheInputStartsLate()
    {
#ifndef Q_OS_LINUX
        QSKIP("The input thread is held back through Linux symbol lookup");
#else
        if (VoiceAudioDevices::inputs().isEmpty())
            QSKIP("No sound server: install pulseaudio to record in the tests");
        QFETCH(bool, cancelBeforeSound);
        const QStringList before = QDir(VoiceRecorder::recordingFolder()).entryList(QDir::Files);
        lateInput::arm();
        const auto disarm = qScopeGuard(&lateInput::disarm);
        auto recorder = std::make_unique<VoiceRecorder>();
        QSignalSpy recorded(recorder.get(), &VoiceRecorder::recorded);
        QVERIFY(recorder->start());
        QVERIFY(lateInput::watched);
        if (cancelBeforeSound) {
            QTRY_VERIFY_WITH_TIMEOUT(lateInput::wrote, 10000);
            QVERIFY(!recorder->recording());
            recorder->cancel();
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(recorder->recording(), 10000);
            QTRY_VERIFY_WITH_TIMEOUT(recorder->elapsedMs() >= 300, 10000);
            recorder->stop();
            QVERIFY(recorded.wait(10000));
            VoicePlayer player;
            player.setSource(recorded.first().at(0).toString());
            QTRY_VERIFY_WITH_TIMEOUT(player.totalMs() > 0, 10000);
            QFile::remove(recorded.first().at(0).toString());
        }
        recorder.reset();
        QTRY_VERIFY_WITH_TIMEOUT(lateInput::watched.isNull(), 20000);
        QCOMPARE(QDir(VoiceRecorder::recordingFolder()).entryList(QDir::Files), before);
        if (cancelBeforeSound)
            QCOMPARE(recorded.count(), 0);
#endif
    }

    // A local file plays to the end; a second player pauses the first.
    void localFilePlaysAndOnlyOnePlays()
    {
        if (VoiceAudioDevices::outputs().isEmpty())
            QSKIP("No sound server: install pulseaudio to play in the tests");
        QTemporaryDir dir;
        const QString shortFile = writeFile(dir.filePath(QStringLiteral("short.wav")), toneWav(400));
        const QString longFile = writeFile(dir.filePath(QStringLiteral("long.wav")), toneWav(4000));
        VoicePlayer first, second;
        first.setSource(QUrl::fromLocalFile(longFile).toString());
        second.setSource(shortFile);
        QCOMPARE(first.status(), VoicePlayer::Status::Ready);
        QCOMPARE(second.status(), VoicePlayer::Status::Ready);
        QTRY_COMPARE_WITH_TIMEOUT(second.totalMs(), 400, 10000);
        // The tone swells and fades: the middle bars are the tall ones.
        const QList<qreal> bars = second.waveform();
        QCOMPARE(bars.size(), VoiceWaveform::kBars);
        QVERIFY(bars[20] > 0.9);
        QVERIFY(bars[0] < 0.3 && bars[39] < 0.3);

        QSignalSpy finished(&second, &VoicePlayer::finished);
        first.play();
        QVERIFY(first.playing());
        second.play();
        QVERIFY(!first.playing());
        QVERIFY(second.playing());
        QVERIFY(finished.wait(10000));
        QVERIFY(!second.playing());
        QVERIFY(!first.playing());
    }

    void playbackFailuresEndInAnErrorState()
    {
        QTemporaryDir dir;
        // No output device: nothing is asked of the media back end.
        VoiceAudioDevices::setOutputsSource([] { return QList<QAudioDevice>{}; });
        VoicePlayer noOutput;
        noOutput.setSource(writeFile(dir.filePath(QStringLiteral("a.wav")), toneWav(300)));
        noOutput.play();
        QCOMPARE(noOutput.status(), VoicePlayer::Status::Failed);
        QVERIFY(!noOutput.playing());
        QCOMPARE(noOutput.errorText(), qtTrId("voice_Playback_Failed"));

        VoicePlayer missing;
        missing.setSource(dir.filePath(QStringLiteral("missing.m4a")));
        QCOMPARE(missing.status(), VoicePlayer::Status::Failed);

        // A file that is no audio: the media back end never says so, the stalled decode is
        // given up, the bars stay flat and the next files are still decoded.
        VoiceWaveformCache::instance()->setStallTimeoutMs(300);
        QSignalSpy ready(VoiceWaveformCache::instance(), &VoiceWaveformCache::ready);
        std::vector<std::unique_ptr<VoicePlayer>> garbage;
        for (const QString &name :
             {QStringLiteral("junk1.m4a"), QStringLiteral("junk2.m4a"), QStringLiteral("junk3.m4a")}) {
            garbage.push_back(std::make_unique<VoicePlayer>());
            garbage.back()->setSource(writeFile(dir.filePath(name), QByteArray(4096, 'x')));
        }
        VoicePlayer good;
        good.setSource(writeFile(dir.filePath(QStringLiteral("good.wav")), toneWav(300)));
        QTRY_COMPARE_WITH_TIMEOUT(good.totalMs(), 300, 10000);
        for (const auto &player : garbage) {
            QCOMPARE(player->status(), VoicePlayer::Status::Ready);
            QTRY_VERIFY_WITH_TIMEOUT(
                std::any_of(ready.cbegin(), ready.cend(),
                            [&player](const QList<QVariant> &args) { return args.first() == player->localFile(); }),
                10000);
            QCOMPARE(player->waveform(), VoiceWaveform::placeholder());
        }
        VoiceWaveformCache::instance()->setStallTimeoutMs(5000);
    }

    // A back-end address: downloaded with the bearer in the header (never in the address)
    // into the signed-in user's folder, then played from there; another user downloads anew.
    void backendVoiceIsDownloadedWithTheBearer()
    {
        std::unique_ptr<testbackend::TestBackend> backend = testbackend::startSeededBackend();
        QVERIFY(backend);
        const QByteArray wav = toneWav(300);
        backend->addRoute(
            "GET", QStringLiteral("/voice-test/{file_id}"),
            [wav](const testbackend::Request &) { return testbackend::Response::raw(wav, "audio/wav"); }, true);
        QTemporaryDir root;
        QString token = backend->issueToken(QStringLiteral("amine"));
        // A user's scope with its cache, as the client builds it.
        const auto signIn = [&](const QString &user) {
            auto *scope = new UserScope(user);
            scope->add(new VoiceMediaCache(
                {backend->baseUrl() + QLatin1Char('/'), [&token] { return token; }, user, root.path()}));
            ScopeHolder::instance().replace(scope);
        };
        QString user = QStringLiteral("user-1");
        signIn(user);
        const QString address = backend->baseUrl() + QStringLiteral("/voice-test/f1");

        VoicePlayer player;
        player.setSource(address);
        QCOMPARE(player.status(), VoicePlayer::Status::Loading);
        QTRY_COMPARE_WITH_TIMEOUT(player.status(), VoicePlayer::Status::Ready, 10000);
        const QList<testbackend::RecordedRequest> sent = backend->requestsTo(QStringLiteral("/voice-test/f1"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().status, 200);
        QCOMPARE(sent.first().request.header("Authorization"), "Bearer " + token.toUtf8());
        QVERIFY(sent.first().request.rawQuery.isEmpty());
        const QString folder = PictureCache::folderFor(root.path(), user) + QStringLiteral("/voice");
        QCOMPARE(QFileInfo(player.localFile()).absolutePath(), folder);
        QFile stored(player.localFile());
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QCOMPARE(stored.readAll(), wav);
        QTRY_COMPARE_WITH_TIMEOUT(player.totalMs(), 300, 10000);

        // Cached: a second view of the same message asks nothing.
        VoicePlayer again;
        again.setSource(address);
        QCOMPARE(again.status(), VoicePlayer::Status::Ready);
        QCOMPARE(backend->requestsTo(QStringLiteral("/voice-test/f1")).size(), 1);

        // Another user has a folder of their own.
        user = QStringLiteral("user-2");
        signIn(user);
        VoicePlayer other;
        other.setSource(address);
        QTRY_COMPARE_WITH_TIMEOUT(other.status(), VoicePlayer::Status::Ready, 10000);
        QCOMPARE(backend->requestsTo(QStringLiteral("/voice-test/f1")).size(), 2);
        QCOMPARE(QFileInfo(other.localFile()).absolutePath(),
                 PictureCache::folderFor(root.path(), user) + QStringLiteral("/voice"));

        // Sign-out empties the user's folder.
        PictureCache::clear(root.path(), QStringLiteral("user-1"));
        QVERIFY(!QFile::exists(player.localFile()));

        // A refused token ends in the error state.
        token = QStringLiteral("not-a-token");
        VoicePlayer refused;
        refused.setSource(backend->baseUrl() + QStringLiteral("/voice-test/f2"));
        QTRY_COMPARE_WITH_TIMEOUT(refused.status(), VoicePlayer::Status::Failed, 10000);
    }

    // Another host never gets the bearer.
    void foreignHostGetsNoBearer()
    {
        std::unique_ptr<testbackend::TestBackend> own = testbackend::startSeededBackend();
        std::unique_ptr<testbackend::TestBackend> foreign = testbackend::startSeededBackend();
        QVERIFY(own && foreign);
        foreign->addRoute("GET", QStringLiteral("/voice-test/{file_id}"), [](const testbackend::Request &) {
            return testbackend::Response::raw(toneWav(200), "audio/wav");
        });
        QTemporaryDir root;
        auto *scope = new UserScope(QStringLiteral("u"));
        scope->add(new VoiceMediaCache({own->baseUrl() + QLatin1Char('/'), [] { return QStringLiteral("secret"); },
                                        QStringLiteral("u"), root.path()}));
        ScopeHolder::instance().replace(scope);
        VoicePlayer player;
        player.setSource(foreign->baseUrl() + QStringLiteral("/voice-test/x"));
        QTRY_COMPARE_WITH_TIMEOUT(player.status(), VoicePlayer::Status::Ready, 10000);
        const QList<testbackend::RecordedRequest> sent = foreign->requestsTo(QStringLiteral("/voice-test/x"));
        QCOMPARE(sent.size(), 1);
        QVERIFY(!sent.first().request.hasHeader("Authorization"));
    }
};

int main(int argc, char **argv)
{
    // Before the application object: Qt Multimedia looks for the sound server once.
    PrivateSoundServer server;
    QGuiApplication app(argc, argv);
    ChatMediaVoiceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "chat_media_voice_test.moc"
