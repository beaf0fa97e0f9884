// SPDX-License-Identifier: MIT
// The intro-video page plays the project's video asset: the indicator gives way to the
// picture once the video is ready, and a missing video leaves the indicator.
#include "core/config/app_assets.h"
#include "memory_storage.h"
#include "services/locator/locator.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Loads the page's QML from the resources into a real QQuickView once per data row, then waits for
// its ready or failed property and checks that the other is still false. The asset folder is
// global state, so each row sets it before building the view and cleanup resets it.
Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

class IntroVideoPageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Locator::instance().registerSingleton<StorageService>(std::make_shared<MemoryStorage>()); }
    // Runs after each row, even a failed one, so no row inherits another's folder.
    void cleanup() { AppAssets::setFolder({}); }

    void variantAndPlayback_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("ready");
        // With TASKLORA_SOURCE_DIR unset this becomes "/client/assets".
        const QString assets = qEnvironmentVariable("TASKLORA_SOURCE_DIR") + QStringLiteral("/client/assets");
        // clang-format off
        QTest::newRow("desktop") << 900 << assets << true;
        QTest::newRow("mobile") << 400 << assets << true;
        QTest::newRow("missing video") << 900 << QStringLiteral("/nonexistent") << false;
        // clang-format on
    }
    void variantAndPlayback()
    {
        QFETCH(int, width);
        QFETCH(QString, folder);
        QFETCH(bool, ready);
        AppAssets::setFolder(folder);
        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/"));
        // The root follows the view's size, so the row's 900 or 400 becomes the width it lays out
        // for.
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(width, 600);
        view.setSource(QUrl(QStringLiteral("qrc:/Tasklora/IntroVideo/qml/introVideo/IntroVideoPage.qml")));
        QVERIFY2(view.status() == QQuickView::Ready,
                 qPrintable(view.errors().isEmpty() ? QString() : view.errors().first().toString()));
        view.show();
        // The root is only a wrapper; the page itself is in its "item" property, null if nothing
        // was loaded.
        QQuickItem *page = view.rootObject()->property("item").value<QQuickItem *>();
        QVERIFY(page);
        // QML type names can carry a generated suffix, hence contains() and not equality.
        QCOMPARE(QString::fromLatin1(page->metaObject()->className()).contains(QLatin1String("IntroVideo")), true);
        if (ready) {
            // Polls while running the event loop, so loading can progress, and ends early once
            // true.
            QTRY_VERIFY_WITH_TIMEOUT(page->property("ready").toBool(), 20000);
            QVERIFY(!page->property("failed").toBool());
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(page->property("failed").toBool(), 20000);
            QVERIFY(!page->property("ready").toBool());
        }
    }
};

QTEST_MAIN(IntroVideoPageTest)
#include "intro_video_page_test.moc"
