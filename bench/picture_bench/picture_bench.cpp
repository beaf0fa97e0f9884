// SPDX-License-Identifier: MIT
// Back-end pictures that are small on the wire and huge once decoded: eight PNGs of 5000 x 5000
// (about 100 KB each) loaded at once through the authenticated picture provider from the loopback
// back end, as eight picture views with no size of their own (or, with --shown N, views of N x N
// pixels). Prints the longest time the window's thread did not run its event loop (a 5 ms timer's
// largest gap), the time until all eight answered, how many were shown and the resident memory
// while they are held.
// Then decode-and-show per picture through the decoder process beside the same decode in this
// process, interleaved in the same run, for avatars (a 400 x 400 JPEG cut round at 48 px) and
// chat pictures (a 1600 x 1200 JPEG at 460 px), with their ratio; and the window thread's longest
// stall while twenty chat pictures decode through the provider (a frame's budget: 16 ms).
//   QT_QPA_PLATFORM=offscreen build/bin/bench/picture_bench [--count 8] [--side 5000] [--shown 0]
//                                                            [--rounds 20]
#include "../bench_support.h"
#include "components/auth_image_provider.h"
#include "components/picture_decode.h"
#include "components/picture_decoder_pool.h"
#include "components/rounded_picture.h"
#include "test_backend.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QQuickTextureFactory>
#include <QTimer>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

QByteArray benchJpeg(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x ^ y) % 256));
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    image.save(&out, "JPEG", 85);
    return bytes;
}

double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Median milliseconds a picture of `bytes` takes to decode and cut for a view of `view`, in this
// process and through the decoder process, the two interleaved.
void compareDecodes(const char *what, const QByteArray &bytes, QSize view, bool round, int rounds)
{
    const RoundedPicture::Shape circle{500, false};
    const auto show = [&](const QImage &image) { return round ? RoundedPicture::cut(image, view, circle) : image; };
    PictureDecode::Request request;
    request.requested = view;
    std::vector<double> here, there;
    QElapsedTimer clock;
    for (int i = 0; i < rounds; ++i) {
        clock.start();
        const QImage a = show(PictureDecode::decode(bytes, request));
        here.push_back(clock.nsecsElapsed() / 1e6);
        clock.start();
        const QImage b = show(AuthImageProvider::decodePicture(bytes, view));
        there.push_back(clock.nsecsElapsed() / 1e6);
        if (a != b || a.isNull())
            std::printf("%s: the two decodes differ\n", what);
    }
    const double inProcess = medianOf(here), process = medianOf(there);
    std::printf("%s (%d rounds, median): in this process %.2f ms, through the decoder %.2f ms, ratio %.2f\n", what,
                rounds, inProcess, process, inProcess > 0 ? process / inProcess : 0);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QCommandLineParser options;
    options.addHelpOption();
    options.addOption({QStringLiteral("count"), QStringLiteral("Pictures loaded at once."), QStringLiteral("n"),
                       QStringLiteral("8")});
    options.addOption({QStringLiteral("side"), QStringLiteral("Width and height of each picture."),
                       QStringLiteral("px"), QStringLiteral("5000")});
    options.addOption({QStringLiteral("shown"), QStringLiteral("Side of the views (0: the picture's own size)."),
                       QStringLiteral("px"), QStringLiteral("0")});
    options.addOption({QStringLiteral("rounds"), QStringLiteral("Pictures of each kind decoded to compare."),
                       QStringLiteral("n"), QStringLiteral("20")});
    options.process(app);
    const int rounds = std::max(1, options.value(QStringLiteral("rounds")).toInt());
    const int count = options.value(QStringLiteral("count")).toInt();
    const int side = options.value(QStringLiteral("side")).toInt();
    const int shown = options.value(QStringLiteral("shown")).toInt();

    QImage picture(side, side, QImage::Format_RGB32);
    picture.fill(QColor(0x12, 0x8C, 0x7E));
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    picture.save(&out, "PNG", 9);
    picture = QImage();

    testbackend::TestBackend backend;
    if (!backend.start())
        return 1;
    backend.addRoute("GET", QStringLiteral("/media/{name}"),
                     [png](const testbackend::Request &) { return testbackend::Response::raw(png, "image/png"); });
    AuthImageProvider provider(
        backend.baseUrl(), [] { return QStringLiteral("t"); }, QString());
    const double before = bench::residentMiB();

    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longestGap = 0;
    QTimer tick;
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longestGap = qMax(longestGap, now - last);
        last = now;
    });
    clock.start();
    tick.start();

    std::vector<std::unique_ptr<QQuickImageResponse>> responses;
    std::vector<std::unique_ptr<QQuickTextureFactory>> held;
    int answered = 0;
    int pictures = 0;
    for (int i = 0; i < count; ++i) {
        responses.emplace_back(provider.requestImageResponse(QStringLiteral("/media/p%1.png").arg(i),
                                                             shown > 0 ? QSize(shown, shown) : QSize()));
        QObject::connect(responses.back().get(), &QQuickImageResponse::finished, [&, r = responses.back().get()] {
            ++answered;
            if (r->errorString().isEmpty()) {
                held.emplace_back(r->textureFactory());
                if (held.back() && !held.back()->image().isNull())
                    ++pictures;
            }
            if (answered == count)
                app.quit();
        });
    }
    app.exec();
    const qint64 total = clock.elapsed();
    std::printf("pictures %d x %dx%d PNG of %lld bytes, views %s\n", count, side, side, qlonglong(png.size()),
                shown > 0 ? qPrintable(QStringLiteral("%1x%1").arg(shown)) : "of the picture's size");
    std::printf("longest event-loop stall: %lld ms\n", qlonglong(longestGap));
    std::printf("all answered after: %lld ms; shown: %d of %d\n", qlonglong(total), pictures, count);
    std::printf("resident memory held: %.0f MiB (%.0f MiB before loading)\n", bench::residentMiB(), before);
    if (pictures != count)
        return 1;

    // The processes are running by now: their start is not a picture's cost.
    const QByteArray avatar = benchJpeg(QSize(400, 400));
    const QByteArray chat = benchJpeg(QSize(1600, 1200));
    compareDecodes("avatar, 400x400 JPEG cut round at 48 px", avatar, QSize(48, 48), true, rounds);
    compareDecodes("chat picture, 1600x1200 JPEG at 460 px", chat, QSize(460, 460), false, rounds);

    // Twenty chat pictures at once through the provider: the window thread's longest stall.
    backend.addRoute("GET", QStringLiteral("/chat/{name}"),
                     [chat](const testbackend::Request &) { return testbackend::Response::raw(chat, "image/jpeg"); });
    std::vector<std::unique_ptr<QQuickImageResponse>> chatResponses;
    int chatAnswered = 0, chatShown = 0;
    longestGap = 0;
    last = clock.elapsed();
    const qint64 chatStart = clock.elapsed();
    for (int i = 0; i < 20; ++i) {
        chatResponses.emplace_back(
            provider.requestImageResponse(QStringLiteral("/chat/c%1.jpg").arg(i), QSize(460, 460)));
        QObject::connect(chatResponses.back().get(), &QQuickImageResponse::finished,
                         [&, r = chatResponses.back().get()] {
                             chatShown += r->errorString().isEmpty() ? 1 : 0;
                             if (++chatAnswered == 20)
                                 app.quit();
                         });
    }
    app.exec();
    std::printf("twenty chat pictures through the decoders: all answered after %lld ms, shown %d; longest "
                "event-loop stall %lld ms (a frame's budget: 16 ms)\n",
                qlonglong(clock.elapsed() - chatStart), chatShown, qlonglong(longestGap));
    std::printf("decoder processes started: %d\n", PictureDecoderPool::shared().startedCount());
    return chatShown == 20 ? 0 : 1;
}
