// SPDX-License-Identifier: MIT
// Chat media components at a realistic bubble width: voice messages (paused, playing, failed),
// the recorder (idle, recording, unavailable) and a link preview card, in English and Arabic.
#include "apps/client/media/voice_audio_devices.h"
#include "core/translations/translation_catalog.h"
#include "private_sound_server.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtEndian>
#include <QtQml/qqmlextensionplugin.h>

#include "wav_file.h"
#include <cmath>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

namespace {

QByteArray speechLikeWav(int ms)
{
    const int rate = 16000;
    const int frames = rate * ms / 1000;
    QByteArray data(frames * 2, Qt::Uninitialized);
    for (int i = 0; i < frames; ++i) {
        const double t = double(i) / rate;
        const double syllables = std::pow(std::abs(std::sin(t * 5.3) * std::sin(t * 1.7 + 0.4)), 1.5);
        qToLittleEndian(qint16(24000 * syllables * std::sin(t * 2 * M_PI * 180)), data.data() + 2 * i);
    }
    return wavFile(data, rate);
}

QByteArray picturePng()
{
    QImage image(1200, 630, QImage::Format_RGB32);
    QLinearGradient g(0, 0, 1200, 630);
    g.setColorAt(0, QColor("#00B8D4"));
    g.setColorAt(1, QColor("#128C7E"));
    QPainter p(&image);
    p.fillRect(image.rect(), g);
    p.setPen(Qt::white);
    QFont f;
    f.setPixelSize(110);
    f.setBold(true);
    p.setFont(f);
    p.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Plombier Oran"));
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A page with Open Graph tags and its picture.
class GallerySite : public QObject {
public:
    GallerySite()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = m_server.nextPendingConnection()) {
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
                connect(s, &QTcpSocket::readyRead, s, [s] {
                    const QByteArray head = s->readAll();
                    const bool picture = head.startsWith("GET /p.png");
                    const QByteArray body = picture
                        ? picturePng()
                        : QByteArray(
                            "<html><head><meta property=\"og:title\" content=\"Plomberie &amp; chauffage &#8211; "
                            "Oran centre\"><meta property=\"og:description\" content=\"Interventions rapides 7j/7, "
                            "devis gratuit. Fuites, chauffe-eau, sanitaires et plus.\"><meta property=\"og:image\" "
                            "content=\"/p.png\"></head><body></body></html>");
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: " + QByteArray(picture ? "image/png" : "text/html")
                             + "\r\nContent-Length: " + QByteArray::number(body.size())
                             + "\r\nConnection: close\r\n\r\n" + body);
                    s->disconnectFromHost();
                });
            }
        });
        m_server.listen(QHostAddress::LocalHost, 0);
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/plombier").arg(m_server.serverPort()); }

private:
    QTcpServer m_server;
};

const char *kScene = R"QML(
import QtQuick
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Chat
import Tasklora.Media

Rectangle {
    id: scene
    color: "#EFEAE2"
    width: sceneWidth
    height: column.height + 32
    LayoutMirroring.enabled: rtl
    LayoutMirroring.childrenInherit: true
    property alias playing: playing
    property alias recording: recording

    Column {
        id: column
        x: 16; y: 16
        width: scene.width - 32
        spacing: 14

        component Bubble: Rectangle {
            property bool incoming
            default property alias content: inner.data
            anchors.left: incoming ? parent.left : undefined
            anchors.right: incoming ? undefined : parent.right
            width: Math.min(column.width * 0.8, 360)
            height: inner.height + 16
            color: incoming ? "white" : "#D0FECF"
            radius: 12
            Column { id: inner; x: 8; y: 8; width: parent.width - 16; spacing: 6 }
        }
        Text { text: caption + " — voice (incoming paused, own playing, own failed)"; font.pixelSize: 12; color: "#667085" }
        Bubble { incoming: true; VoiceMessageView { width: parent.width; incoming: true; source: voiceFile; durationMs: 7000 } }
        Bubble { incoming: false; VoiceMessageView { id: playing; width: parent.width; incoming: false; source: voiceFile } }
        Bubble { incoming: false; VoiceMessageView { width: parent.width; incoming: false; source: "/nonexistent/voice.m4a" } }
        Text { text: "link preview"; font.pixelSize: 12; color: "#667085" }
        Bubble {
            incoming: true
            Text { width: parent.width; wrapMode: Text.Wrap; font.pixelSize: 16; color: "#DE000000"; text: linkText }
            LinkPreviewCard { width: parent.width; incoming: true; text: linkText }
        }
        Bubble {
            incoming: false
            Text { width: parent.width; wrapMode: Text.Wrap; font.pixelSize: 16; color: "#DE000000"; text: linkText }
            LinkPreviewCard { width: parent.width; incoming: false; text: linkText }
        }
        Text { text: "recorder: idle, recording, unavailable"; font.pixelSize: 12; color: "#667085" }
        Rectangle {
            width: parent.width; height: 56; radius: 28; color: "white"
            Text { x: 20; anchors.verticalCenter: parent.verticalCenter; text: qsTrId("generic_Type_Message_Here"); color: "#9EA8BD"; font.pixelSize: 14 }
            VoiceRecordButton { anchors.right: parent.right; anchors.rightMargin: 8; anchors.verticalCenter: parent.verticalCenter }
        }
        Rectangle {
            width: parent.width; height: 56; radius: 28; color: "white"
            VoiceRecordButton { id: recording; anchors.right: parent.right; anchors.rightMargin: 8; anchors.verticalCenter: parent.verticalCenter }
        }
    }
}
)QML";

const char *kUnavailable = R"QML(
import QtQuick
import Tasklora.Core
import Tasklora.Chat
import Tasklora.Media
Rectangle {
    width: sceneWidth; height: 88; color: "#EFEAE2"
    LayoutMirroring.enabled: rtl
    LayoutMirroring.childrenInherit: true
    Rectangle {
        x: 16; y: 16; width: parent.width - 32; height: 56; radius: 28; color: "white"
        VoiceRecordButton { anchors.right: parent.right; anchors.rightMargin: 8; anchors.verticalCenter: parent.verticalCenter }
    }
}
)QML";

bool grab(QQuickView &view, const QString &path)
{
    const QImage image = view.grabWindow();
    return !image.isNull() && image.save(path);
}

void waitMs(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char **argv)
{
    // The media back end the client itself runs on.
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    PrivateSoundServer sound;
    QGuiApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("chat_media_gallery");
    QDir().mkpath(out);
    const QString voiceFile = out + QStringLiteral("/sample.wav");
    {
        QFile f(voiceFile);
        f.open(QIODevice::WriteOnly);
        f.write(speechLikeWav(7000));
    }
    GallerySite site;
    TranslationCatalog catalog;
    struct Case {
        const char *locale;
        const char *name;
        bool rtl;
        const char *caption;
        QString linkText;
    };
    const QList<Case> cases = {
        {"en_US", "en", false, "English", QStringLiteral("Here is the plumber I told you about: ") + site.url()},
        {"ar_SA", "ar", true, "العربية", QStringLiteral("هذا هو السبّاك الذي حدّثتك عنه: ") + site.url()},
    };
    int failures = 0;
    for (const Case &c : cases) {
        catalog.setActiveLocale(QString::fromLatin1(c.locale));
        for (const int width : {400, 800}) {
            QQuickView view;
            view.engine()->addImportPath(QStringLiteral("qrc:/"));
            view.rootContext()->setContextProperty(QStringLiteral("sceneWidth"), width);
            view.rootContext()->setContextProperty(QStringLiteral("rtl"), c.rtl);
            view.rootContext()->setContextProperty(QStringLiteral("caption"), QString::fromUtf8(c.caption));
            view.rootContext()->setContextProperty(QStringLiteral("voiceFile"), voiceFile);
            view.rootContext()->setContextProperty(QStringLiteral("linkText"), c.linkText);
            view.setResizeMode(QQuickView::SizeViewToRootObject);
            QQmlComponent component(view.engine());
            component.setData(kScene, QUrl(QStringLiteral("qrc:/chat_media_gallery.qml")));
            QObject *root = component.create(view.rootContext());
            if (!root) {
                std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
                return 1;
            }
            view.setContent(QUrl(), &component, root);
            view.show();
            waitMs(1500); // the page, its picture and the waveforms come in meanwhile
            QObject *playing = root->property("playing").value<QObject *>();
            QObject *player = nullptr;
            for (QObject *child : playing->children())
                if (QString::fromLatin1(child->metaObject()->className()).startsWith(QLatin1String("VoicePlayer")))
                    player = child;
            if (player)
                QMetaObject::invokeMethod(player, "play");
            QObject *recording = root->property("recording").value<QObject *>();
            for (QObject *child : recording->children())
                if (QString::fromLatin1(child->metaObject()->className()).startsWith(QLatin1String("VoiceRecorder")))
                    QMetaObject::invokeMethod(child, "start");
            waitMs(4000);
            const QString file = QStringLiteral("%1/media_%2_%3.png").arg(out, QLatin1String(c.name)).arg(width);
            failures += grab(view, file) ? 0 : 1;
            std::printf("%s\n", qPrintable(file));
            if (player)
                QMetaObject::invokeMethod(player, "pause");
            for (QObject *child : recording->children())
                if (QString::fromLatin1(child->metaObject()->className()).startsWith(QLatin1String("VoiceRecorder")))
                    QMetaObject::invokeMethod(child, "cancel");
            waitMs(300);
        }
        // No microphone at all.
        VoiceAudioDevices::setInputsSource([] { return QList<QAudioDevice>{}; });
        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/"));
        view.rootContext()->setContextProperty(QStringLiteral("sceneWidth"), 400);
        view.rootContext()->setContextProperty(QStringLiteral("rtl"), c.rtl);
        QQmlComponent component(view.engine());
        component.setData(kUnavailable, QUrl(QStringLiteral("qrc:/chat_media_unavailable.qml")));
        QObject *root = component.create(view.rootContext());
        view.setContent(QUrl(), &component, root);
        view.setResizeMode(QQuickView::SizeViewToRootObject);
        view.show();
        waitMs(400);
        const QString file = QStringLiteral("%1/recorder_unavailable_%2.png").arg(out, QLatin1String(c.name));
        failures += grab(view, file) ? 0 : 1;
        std::printf("%s\n", qPrintable(file));
        VoiceAudioDevices::setInputsSource({});
    }
    return failures == 0 ? 0 : 1;
}
