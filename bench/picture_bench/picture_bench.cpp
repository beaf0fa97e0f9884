// SPDX-License-Identifier: MIT
// Back-end pictures that are small on the wire and huge once decoded: eight PNGs of 5000 x 5000
// (about 100 KB each) loaded at once through the authenticated picture provider from the loopback
// back end, as eight picture views with no size of their own (or, with --shown N, views of N x N
// pixels). Prints the longest time the window's thread did not run its event loop (a 5 ms timer's
// largest gap), the time until all eight answered, how many were shown and the resident memory
// while they are held.
//   QT_QPA_PLATFORM=offscreen build/bin/bench/picture_bench [--count 8] [--side 5000] [--shown 0]
#include "../bench_support.h"
#include "components/auth_image_provider.h"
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

#include <cstdio>
#include <memory>
#include <vector>

namespace {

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
    options.process(app);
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
    return pictures == count ? 0 : 1;
}
