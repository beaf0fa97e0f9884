// SPDX-License-Identifier: MIT
// Shows locations of the running client, signed in as a seeded user, and writes what it shows.
#include "apps/client/router/default_router.h"
#include "client_harness.h"

#include <QApplication>
#include <QQuickView>
#include <QtQml/qqmlextensionplugin.h>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

int main(int argc, char **argv)
{
    QtWebEngineQuick::initialize();
    QApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: screen_gallery <out-dir> <login> <location>...\n");
        return 2;
    }
    e2e::ShotFolder out(argc, argv, QString());
    const QString login = QString::fromLocal8Bit(argv[2]);
    QStringList locations;
    for (int i = 3; i < argc; ++i)
        locations << QString::fromLocal8Bit(argv[i]);

    e2e::ClientHarness client;
    QStringList settings = e2e::backendMapSettings();
    settings.prepend(QStringLiteral("cloudFlareSiteKey=test-key"));
    if (!client.prepare({QStringLiteral("screen-gallery"), settings}) || !client.start()) {
        std::fprintf(stderr, "%s\n", qPrintable(client.error()));
        return 1;
    }
    if (!client.signIn(login))
        std::fprintf(stderr, "%s\n", qPrintable(client.error()));
    QQuickView &view = *client.view();

    for (const auto &[tag, locale] : QList<std::pair<QString, QString>>{
             {QStringLiteral("en"), QStringLiteral("en_US")}, {QStringLiteral("ar"), QStringLiteral("ar_SA")}}) {
        client.switchLanguage(locale);
        for (int width : {1280, 800, 400}) {
            view.resize(width, width == 400 ? 820 : 800);
            for (const QString &location : locations) {
                DefaultRouter::routerProvider().go(location);
                QString name = location;
                name.replace(QLatin1Char('/'), QLatin1Char('_'));
                out.shoot(view, tag + QLatin1Char('_') + QString::number(width) + name, 1500);
            }
        }
    }
    std::fflush(stdout);
    return 0;
}
