// SPDX-License-Identifier: MIT
// Shows every shared component on one of two pages and, with --out, saves a
// screenshot of the window and quits.
#include "components/auth_image_provider.h"

#include "routes_common.h"
#include "test_backend.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQmlContext>
#include <QQuickView>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)

namespace {
QByteArray samplePicture(const QColor &from, const QColor &to)
{
    QImage image(320, 200, QImage::Format_ARGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 320, 200);
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    p.fillRect(image.rect(), g);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawEllipse(QPointF(230, 70), 40, 40);
    p.end();
    return testbackend::routes::pngBytes(image);
}
} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("out"), QStringLiteral("Screenshot folder."), QStringLiteral("dir")});
    parser.addOption({QStringLiteral("page"), QStringLiteral("a or b."), QStringLiteral("page"), QStringLiteral("a")});
    parser.addOption({QStringLiteral("rtl"), QStringLiteral("Right-to-left (Arabic).")});
    parser.process(app);

    testbackend::TestBackend backend;
    backend.start();
    const QByteArray picture = samplePicture(QColor(0x00, 0xB8, 0xD4), QColor(0x1D, 0x5B, 0x79));
    backend.addRoute("GET", QStringLiteral("/media/{name}"), [picture](const testbackend::Request &) {
        return testbackend::Response::raw(picture, "image/png");
    });

    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/"));
    AuthImageProvider::install(
        view.engine(), backend.baseUrl(), [] { return QStringLiteral("gallery"); }, QString());
    const bool rtl = parser.isSet(QStringLiteral("rtl"));
    if (rtl)
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    view.setInitialProperties(
        {{QStringLiteral("rtl"), rtl}, {QStringLiteral("page"), parser.value(QStringLiteral("page"))}});
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(1360, 900);
    view.setSource(QUrl(QStringLiteral("qrc:/gallery/Gallery.qml")));
    if (view.status() != QQuickView::Ready)
        return 1;
    view.show();

    if (parser.isSet(QStringLiteral("out"))) {
        const QString dir = parser.value(QStringLiteral("out"));
        QDir().mkpath(dir);
        QTimer::singleShot(2500, &app, [&] {
            const QString file = QStringLiteral("%1/gallery-%2-%3.png")
                                     .arg(dir, parser.value(QStringLiteral("page")), rtl ? "ar" : "en");
            view.grabWindow().save(file);
            app.quit();
        });
    }
    return app.exec();
}
