// SPDX-License-Identifier: MIT
// The whole client keeps the back end's pictures in a folder of the signed-in user: a picture
// seen once is read from disk when it is shown again, in the same run and in the next, and the
// folder goes when the user signs out. Counted at the test back end.
#include "await_task.h"
#include "client_harness.h"
#include "components/auth_image_provider.h"
#include "components/picture_cache.h"
#include "core/router/default_router.h"
#include "core/services/auth/auth_service.h"
#include "services/locator/locator.h"
#include "test_backend.h"

#include <QApplication>
#include <QDir>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

namespace {

const QString kPhoto = QStringLiteral("/users/1/photo/f-amina-photo/download");

} // namespace

class PictureCacheE2eTest : public QObject {
    Q_OBJECT

    e2e::ClientHarness m_client;

    int photoFetches() const { return int(m_client.backend().requestsTo(kPhoto).size()); }
    static QString folder() { return PictureCache::folderFor(PictureCache::defaultRoot(), QStringLiteral("1")); }

    // The signed-in avatar's picture, drawn.
    bool avatarShown() const
    {
        QQuickItem *photo = nullptr;
        const std::function<void(QQuickItem *)> look = [&](QQuickItem *item) {
            for (QQuickItem *child : item->childItems()) {
                if (!photo && child->objectName() == QLatin1String("avatarPhoto")
                    && !child->property("path").toString().isEmpty())
                    photo = child;
                look(child);
            }
        };
        look(m_client.view()->contentItem());
        return photo && photo->property("status").toInt() == 1 /* Image.Ready */;
    }

    // The picture asked for again through the client's own provider, at a size no view has
    // shown (so that no copy in memory answers): true when it was decoded.
    bool askedAgain(const QSize &size)
    {
        auto *provider = dynamic_cast<QQuickAsyncImageProvider *>(
            m_client.view()->engine()->imageProvider(QLatin1String(AuthImageProvider::providerId)));
        if (!provider)
            return false;
        std::unique_ptr<QQuickImageResponse> response(
            provider->requestImageResponse(QStringLiteral("users/1/photo/f-amina-photo/download"), size));
        QSignalSpy finished(response.get(), &QQuickImageResponse::finished);
        if (!finished.wait(10000))
            return false;
        std::unique_ptr<QQuickTextureFactory> texture(response->textureFactory());
        return response->errorString().isEmpty() && texture && !texture->image().isNull();
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_client.prepare({QStringLiteral("picture-cache-e2e"), {}}), qPrintable(m_client.error()));
        m_client.backend().data()["users"][0]["photo_id"] = "f-amina-photo";
    }

    void aPictureSeenOnceComesFromDisk()
    {
        QVERIFY2(m_client.startSignedIn(QStringLiteral("amina")), qPrintable(m_client.error()));
        QTRY_VERIFY_WITH_TIMEOUT(avatarShown(), 15000);
        const int fetched = photoFetches();
        QVERIFY(fetched >= 1);
        QTRY_COMPARE_WITH_TIMEOUT(QDir(folder()).entryList(QDir::Files).size(), 1, 5000);

        // Shown again in this run.
        QVERIFY(askedAgain(QSize(17, 17)));
        QCOMPARE(photoFetches(), fetched);

        // And in the next run, by the same user.
        m_client.stop();
        QVERIFY2(m_client.startSignedIn(QStringLiteral("amina")), qPrintable(m_client.error()));
        QTRY_VERIFY_WITH_TIMEOUT(avatarShown(), 15000);
        QVERIFY(askedAgain(QSize(19, 19)));
        QCOMPARE(photoFetches(), fetched);
    }

    void signingOutEmptiesTheUsersFolder()
    {
        QVERIFY(QDir(folder()).exists());
        awaitTask(Locator::instance().get<AuthService>()->closeSession());
        QVERIFY(!QDir(folder()).exists());
    }

    void cleanupTestCase() { m_client.stop(); }
};

int main(int argc, char **argv)
{
    QtWebEngineQuick::initialize();
    QApplication app(argc, argv); // the tray menu is a widget
    PictureCacheE2eTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "picture_cache_e2e_test.moc"
