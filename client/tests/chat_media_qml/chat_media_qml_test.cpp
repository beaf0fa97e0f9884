// SPDX-License-Identifier: MIT
// The three chat media components load from the client's QML module offscreen, without
// warnings, and behave at their edges: a text without a link takes no room, a recorder
// without a microphone is unavailable and says why when pressed, a voice message over a
// local file is ready with its duration.
#include "apps/client/media/voice_audio_devices.h"
#include "apps/client/media/voice_player.h"

#include "../chat_media_voice/wav_file.h"
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Builds one QML scene holding a link card, a voice message and a record button, then checks each
// through its properties and child objects. An empty microphone list and a silent WAV file are set
// up before the scene is created, so its objects start from known conditions. Warnings from the Qt
// message handler and from the QML engine gather in one shared list. That list must still be empty
// once the scene is gone.
Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

namespace {

QStringList g_warnings;

void collectWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // The sound system's own complaint on a machine without one is not the component's.
    if (message.startsWith(QLatin1String("PulseAudioService")))
        return;
    // Warnings, criticals and fatals count; debug and info messages are dropped.
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_warnings << message;
}

// Two zero bytes per sample at 8000 Hz: 1200 ms gives 9600 samples, so 19200 bytes. The product
// rate * ms is an int and overflows above 268435 ms.
QByteArray silentWav(int ms)
{
    const int rate = 8000;
    const QByteArray data(rate * ms / 1000 * 2, '\0');
    return wavFile(data, rate);
}

} // namespace

class ChatMediaQmlTest : public QObject {
    Q_OBJECT
private slots:
    void componentsLoadAndBehave()
    {
        VoiceAudioDevices::setInputsSource([] { return QList<QAudioDevice>{}; });
        QTemporaryDir dir;
        const QString wav = dir.filePath(QStringLiteral("v.wav"));
        QFile file(wav);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(silentWav(1200));
        file.close();

        // Installed before the engine exists. The inner block destroys the scene, then the engine,
        // while the handler is still active, so warnings during teardown count too.
        const auto previous = qInstallMessageHandler(collectWarnings);
        {
            QQmlEngine engine;
            engine.addImportPath(QStringLiteral("qrc:/"));
            // A warning may reach the list both here and through the handler; only emptiness is
            // checked, so duplicates do no harm.
            connect(&engine, &QQmlEngine::warnings, this, [](const QList<QQmlError> &errors) {
                for (const QQmlError &e : errors)
                    g_warnings << e.toString();
            });
            QQmlComponent component(&engine);
            component.setData(R"QML(
import QtQuick
import Tasklora.Core
import Tasklora.Chat
import Tasklora.Media
Column {
    width: 300
    property alias card: card
    property alias voice: voice
    property alias record: record
    LinkPreviewCard { id: card; width: 280; incoming: true; text: "no link here, only javascript:alert(1)" }
    VoiceMessageView { id: voice; incoming: false; durationMs: 10 }
    VoiceRecordButton { id: record }
}
)QML",
                              QUrl(QStringLiteral("qrc:/chat_media_probe.qml")));
            QVERIFY2(component.isReady(), qPrintable(component.errorString()));
            std::unique_ptr<QObject> root(component.create());
            QVERIFY2(root, qPrintable(component.errorString()));
            auto *card = root->property("card").value<QQuickItem *>();
            auto *voice = root->property("voice").value<QQuickItem *>();
            auto *record = root->property("record").value<QQuickItem *>();
            QVERIFY(card && voice && record);

            // The javascript: text must not be taken for a link.
            QVERIFY(!card->isVisible());
            QCOMPARE(card->implicitHeight(), 0.0);

            QVERIFY(voice->implicitWidth() > 0 && voice->implicitHeight() > 0);
            voice->setProperty("source", wav);
            auto *player = voice->findChild<VoicePlayer *>();
            QVERIFY(player);
            QCOMPARE(player->status(), VoicePlayer::Status::Ready);
            // The length arrives asynchronously, hence the wait. The file's 1200 ms must win over
            // the 10 ms declared in the scene, and it shows as 0:01 because part seconds are cut.
            QTRY_COMPARE_WITH_TIMEOUT(player->totalMs(), 1200, 10000);
            QCOMPARE(player->timeText(), QStringLiteral("0:01"));

            QVERIFY(record->implicitWidth() > 0 && record->implicitHeight() > 0);
            QSignalSpy failed(record, SIGNAL(failed(QString)));
            QObject *recorder = nullptr;
            // Matched by prefix because the QML engine can append a suffix to the class name of an
            // object declared in QML.
            for (QObject *child : record->children())
                if (QString::fromLatin1(child->metaObject()->className()).startsWith(QLatin1String("VoiceRecorder")))
                    recorder = child;
            QVERIFY(recorder);
            QVERIFY(!recorder->property("available").toBool());
            // A direct call on the same thread, so the failure is already counted on the next
            // line.
            QMetaObject::invokeMethod(recorder, "start");
            QCOMPARE(failed.count(), 1);
            QCOMPARE(failed.first().first().toString(), qtTrId("voice_No_Microphone"));
        }
        qInstallMessageHandler(previous);
        VoiceAudioDevices::setInputsSource({});
        QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(ChatMediaQmlTest)
#include "chat_media_qml_test.moc"
