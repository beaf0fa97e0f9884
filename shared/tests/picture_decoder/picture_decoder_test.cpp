// SPDX-License-Identifier: MIT
// Pictures from outside are decoded in the decoder processes: hostile pictures through the real
// provider in a window cost the client nothing and the decoder no more than its limit; a decoder
// that crashes, hangs or passes a limit costs one picture and comes back; honest pictures come
// out with the same pixels as the in-process decode.
#include "components/auth_image_provider.h"
#include "components/picture_decode.h"
#include "components/picture_decoder_pool.h"
#include "components/rounded_picture.h"
#include "hostile_pictures.h"

#include "test_backend.h"

#include <QColorSpace>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickTextureFactory>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using testbackend::Request;
using testbackend::Response;
using testbackend::TestBackend;

namespace {

// Kilobytes of a /proc status line ("VmHWM:", "VmRSS:") of `pid` (0: this process).
qint64 statusKb(qint64 pid, const QByteArray &key)
{
    QFile status(pid ? QStringLiteral("/proc/%1/status").arg(pid) : QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Starts this process's peak afresh at what it holds now.
void resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

QString testHookProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/tasklora-picture-decoder-test-hooks");
}

QByteArray honestPng(QSize size = QSize(40, 30))
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(QColor(30, 120, 200, 180));
    return hostile::encoded(image, "png");
}

// Sets the shared pool for one test function and puts it back after.
class PoolSettings {
public:
    explicit PoolSettings(PictureDecoderPool::Settings settings) : m_before(PictureDecoderPool::shared().settings())
    {
        PictureDecoderPool::shared().setSettings(std::move(settings));
    }
    ~PoolSettings() { PictureDecoderPool::shared().setSettings(m_before); }
    void set(PictureDecoderPool::Settings settings) { PictureDecoderPool::shared().setSettings(std::move(settings)); }

private:
    PictureDecoderPool::Settings m_before;
};

} // namespace

class PictureDecoderTest : public QObject {
    Q_OBJECT

    struct Shown {
        bool ready = false;
        QSize size;
    };

    // `path` of the back end shown by an Image of `view` in a window, through the provider.
    Shown showInWindow(QQmlEngine &engine, QQuickWindow &window, const QString &path, QSize view)
    {
        QQmlComponent component(&engine);
        component.setData(QByteArrayLiteral("import QtQuick\nImage { asynchronous: true; cache: false }"), QUrl());
        std::unique_ptr<QQuickItem> image(qobject_cast<QQuickItem *>(component.create()));
        if (!image)
            return {};
        image->setParentItem(window.contentItem());
        image->setSize(QSizeF(view));
        image->setProperty("sourceSize", view);
        image->setProperty("source", QStringLiteral("image://tasklora-auth/") + QUrl::toPercentEncoding(path));
        // Image.Loading is 2.
        if (!QTest::qWaitFor([&] { return image->property("status").toInt() != 2; }, 20000))
            return {};
        Shown out;
        out.ready = image->property("status").toInt() == 1;
        out.size = image->property("implicitWidth").isValid()
            ? QSize(image->property("implicitWidth").toInt(), image->property("implicitHeight").toInt())
            : QSize();
        return out;
    }

private slots:
    void hostilePicturesCostTheClientNothing_data();
    void hostilePicturesCostTheClientNothing();
    void aFailingDecoderCostsOnePicture_data();
    void aFailingDecoderCostsOnePicture();
    void honestPicturesKeepTheirPixels_data();
    void honestPicturesKeepTheirPixels();
    void processesStartOnFirstUseAndAreReused();
};

void PictureDecoderTest::hostilePicturesCostTheClientNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QSize>("view");
    QTest::addColumn<bool>("shown");
    const QSize avatar(48, 48), chat(460, 460);
    // clang-format off
    QTest::newRow("progressive JPEG claiming 16000x16000, avatar") << hostile::progressiveJpegClaiming({16000, 16000}) << "jpeg" << avatar << false;
    QTest::newRow("progressive JPEG claiming 32000x32000, chat") << hostile::progressiveJpegClaiming({32000, 32000}) << "jpeg" << chat << false;
    QTest::newRow("baseline JPEG, one-component first scan") << hostile::oneComponentFirstScanJpegClaiming({16000, 16000}) << "jpeg" << chat << false;
    QTest::newRow("GIF: 1x63200 screen, 632x63200 frame") << hostile::gifOf({632, 63200}, {1, 63200}) << "gif" << QSize(128, 128) << false;
    QTest::newRow("GIF: 6000x6000 screen, 1x1 frame") << hostile::gifOf({1, 1}, {6000, 6000}) << "gif" << chat << true;
    QTest::newRow("PNG bomb, 6000x6000 of one grey") << hostile::pngBomb({6000, 6000}) << "png" << chat << true;
    QTest::newRow("PNG claiming past the cap") << hostile::claimedPng({50000, 50000}) << "png" << avatar << false;
    QTest::newRow("BMP run-length bomb, 6000x6000") << hostile::bmpBomb({6000, 6000}) << "bmp" << chat << true;
    QTest::newRow("BMP run-length, past the cap") << hostile::bmpBomb({20000, 20000}) << "bmp" << chat << false;
    QTest::newRow("WebP bomb, 4000x4000 of one colour") << hostile::webpBomb({4000, 4000}) << "webp" << avatar << true;
    // clang-format on
}

// Each refused or shown within its view; the client's own peak grows by less than 40 MB over
// what it held before (the pictures themselves are a few kilobytes; a 6000x6000 picture decoded
// here would be 36 to 144 MB), and the decoder's stays within its limit.
void PictureDecoderTest::hostilePicturesCostTheClientNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, type);
    QFETCH(QSize, view);
    QFETCH(bool, shown);
    QVERIFY(!bytes.isEmpty());
    TestBackend backend;
    QVERIFY(backend.start());
    backend.addRoute("GET", QStringLiteral("/hostile/{name}"),
                     [bytes, type](const Request &) { return Response::raw(bytes, "image/" + type.toLatin1()); });
    QQmlEngine engine;
    AuthImageProvider::install(
        &engine, backend.baseUrl(), [] { return QStringLiteral("t"); }, QString());
    QQuickWindow window;
    window.resize(600, 600);
    window.show();
    // The decoder already runs: its start is not the picture's cost.
    QVERIFY(!AuthImageProvider::decodePicture(honestPng(), {}).isNull());

    resetPeak();
    const qint64 before = statusKb(0, "VmRSS:");
    const Shown result = showInWindow(engine, window, QStringLiteral("/hostile/a"), view);
    const qint64 peak = statusKb(0, "VmHWM:");
    qInfo("client: peak %lld kB over %lld kB before", peak - before, before);
    QCOMPARE(result.ready, shown);
    if (shown)
        QVERIFY2(result.size.width() <= view.width() || result.size.height() <= view.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(result.size.width()).arg(result.size.height())));
    QVERIFY2(peak - before < 40 * 1024, qPrintable(QStringLiteral("%1 kB").arg(peak - before)));
    for (const qint64 pid : PictureDecoderPool::shared().runningProcesses()) {
        const qint64 decoderPeak = statusKb(pid, "VmHWM:");
        qInfo("decoder %lld: peak %lld kB", pid, decoderPeak);
        QVERIFY(decoderPeak < 700 * 1024);
    }
    // The next honest picture is decoded as ever.
    QCOMPARE(AuthImageProvider::decodePicture(honestPng(), {}).size(), QSize(40, 30));
}

void PictureDecoderTest::aFailingDecoderCostsOnePicture_data()
{
    QTest::addColumn<int>("hook");
    QTest::newRow("crashes") << 1;
    QTest::newRow("hangs past the time-out") << 2;
    QTest::newRow("spins past its CPU limit") << 3;
    QTest::newRow("allocates past its memory limit") << 4;
}

// The picture it was given is refused, the next one shows, from a fresh process.
void PictureDecoderTest::aFailingDecoderCostsOnePicture()
{
    QFETCH(int, hook);
    PictureDecoderPool::Settings failing;
    failing.program = testHookProgram();
    failing.testHook = hook;
    failing.cpuSeconds = 1;
    // A hang is caught by the client's time-out, short here; the others by the system, well
    // within a generous one.
    failing.timeout = hook == 2 ? std::chrono::milliseconds(300) : std::chrono::milliseconds(20000);
    PoolSettings settings(failing);
    PictureDecoderPool &pool = PictureDecoderPool::shared();
    QVERIFY(QFile::exists(failing.program));

    TestBackend backend;
    QVERIFY(backend.start());
    const QByteArray png = honestPng();
    backend.addRoute("GET", QStringLiteral("/media/{name}"),
                     [png](const Request &) { return Response::raw(png, "image/png"); });
    AuthImageProvider provider(
        backend.baseUrl(), [] { return QStringLiteral("t"); }, QString());
    const auto load = [&provider](const QString &path) {
        std::unique_ptr<QQuickImageResponse> response(provider.requestImageResponse(path, QSize()));
        QSignalSpy finished(response.get(), &QQuickImageResponse::finished);
        if (!finished.wait(30000))
            return QStringLiteral("timed out");
        return response->errorString();
    };

    const int started = pool.startedCount();
    QVERIFY(!load(QStringLiteral("/media/a.png")).isEmpty());
    // Its process is gone, not left running.
    QTRY_VERIFY(pool.runningProcesses().isEmpty());

    failing.testHook = 0;
    settings.set(failing);
    const QString next = load(QStringLiteral("/media/b.png"));
    QVERIFY2(next.isEmpty(), qPrintable(next));
    QCOMPARE(pool.startedCount(), started + 2);
    QCOMPARE(pool.runningProcesses().size(), 1);
}

void PictureDecoderTest::honestPicturesKeepTheirPixels_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("requested");
    QImage photo(640, 427, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    QImage translucent = photo.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < translucent.height(); y += 3)
        for (int x = 0; x < translucent.width(); ++x)
            translucent.setPixel(x, y, qRgba(x % 256, 10, 200, y % 256));
    const QImage palette = photo.convertToFormat(QImage::Format_Indexed8);
    // Qt writes no GIF: the client's own animation as if it came from outside, its first frame shown.
    QByteArray animated;
    {
        QFile gif(QFINDTESTDATA("../../../client/assets/content/images/logout.gif"));
        if (gif.open(QIODevice::ReadOnly))
            animated = gif.readAll();
    }
    const QSize own, avatar(48, 48), card(460, 260);
    // clang-format off
    for (const QSize view : {own, avatar, card}) {
        const QString at = view.isValid() ? QStringLiteral(" in %1x%2").arg(view.width()).arg(view.height()) : QStringLiteral(" at its own size");
        QTest::newRow(qPrintable("PNG" + at)) << hostile::encoded(translucent, "png") << view;
        QTest::newRow(qPrintable("PNG with a palette" + at)) << hostile::encoded(palette, "png") << view;
        QTest::newRow(qPrintable("JPEG" + at)) << hostile::encoded(photo, "jpeg") << view;
        QTest::newRow(qPrintable("progressive JPEG" + at)) << hostile::encoded(photo, "jpeg", true) << view;
        QTest::newRow(qPrintable("WebP" + at)) << hostile::encoded(photo, "webp") << view;
        QTest::newRow(qPrintable("BMP" + at)) << hostile::encoded(photo, "bmp") << view;
        QTest::newRow(qPrintable("animated GIF" + at)) << animated << view;
    }
    // clang-format on
}

// The same pixels, format and colour table as the decode in the client's own process had, and
// the same rounded avatar cut from them.
void PictureDecoderTest::honestPicturesKeepTheirPixels()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, requested);
    PictureDecode::Request request;
    request.requested = requested;
    const QImage inProcess = PictureDecode::decode(bytes, request);
    const QImage throughDecoder = AuthImageProvider::decodePicture(bytes, requested);
    QVERIFY(!inProcess.isNull());
    QCOMPARE(throughDecoder.format(), inProcess.format());
    QCOMPARE(throughDecoder.size(), inProcess.size());
    QCOMPARE(throughDecoder.colorTable(), inProcess.colorTable());
    QCOMPARE(throughDecoder.colorSpace(), inProcess.colorSpace());
    QVERIFY(throughDecoder == inProcess);
    if (requested.isValid()) {
        const RoundedPicture::Shape circle{500, false};
        QVERIFY(RoundedPicture::cut(throughDecoder, requested, circle)
                == RoundedPicture::cut(inProcess, requested, circle));
    }
}

// No process before the first picture; then at most two, kept for the pictures that follow.
void PictureDecoderTest::processesStartOnFirstUseAndAreReused()
{
    PictureDecoderPool pool;
    QCOMPARE(pool.startedCount(), 0);
    QVERIFY(pool.runningProcesses().isEmpty());
    const QByteArray png = honestPng();
    for (int i = 0; i < 20; ++i)
        QCOMPARE(pool.cover(png, {}).size(), QSize(40, 30));
    QCOMPARE(pool.startedCount(), 1);
    QCOMPARE(pool.runningProcesses().size(), 1);
    // Refused by the rules on its header: no decoder is asked.
    QVERIFY(pool.cover(hostile::claimedPng({50000, 50000}), {}).isNull());
    QCOMPARE(pool.startedCount(), 1);
    pool.stop();
    QVERIFY(pool.cover(png, {}).isNull());
}

QTEST_MAIN(PictureDecoderTest)
#include "picture_decoder_test.moc"
