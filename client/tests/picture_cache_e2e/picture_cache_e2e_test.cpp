// SPDX-License-Identifier: MIT
// The whole client keeps the back end's pictures in a folder of the signed-in user: a picture
// seen once is read from disk when it is shown again, in the same run and in the next, and the
// folder goes however the session ends. Counted at the test back end.
#include "await_task.h"
#include "client_harness.h"
#include "components/auth_image_provider.h"
#include "components/picture_cache.h"
#include "components/picture_decoder_pool.h"
#include "core/router/default_router.h"
#include "core/services/auth/auth_service.h"
#include "core/services/session_ended_hook.h"
#include "services/locator/locator.h"
#include "services/session/session.h"
#include "services/storage/storage_service.h"
#include "test_backend.h"

#include <QApplication>
#include <QDir>
#include <QFile>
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

    // Amina signed in, with her folder holding a picture and a voice message: the client started
    // once for the run (a start of its own follows the process's first authentication service),
    // then signed in as the sign-in page does.
    QString signedInWithHerFolderFilled()
    {
        if (!m_client.app() && !m_client.startSignedIn(QStringLiteral("amina")))
            return m_client.error();
        const std::shared_ptr<AuthService> auth = Locator::instance().get<AuthService>();
        if (!auth->isConnected() && !m_client.signIn(QStringLiteral("amina")))
            return m_client.error();
        // A stored session that names its user starts before the user answers.
        const bool known = QTest::qWaitFor([&auth] { return auth->currentUser().has_value(); }, 10000);
        if (!known || auth->currentUser()->id() != QLatin1String("1"))
            return QStringLiteral("not signed in as amina");
        QDir().mkpath(folder());
        for (const QString &name : {QStringLiteral("picture"), QStringLiteral("voice-message.ogg")}) {
            QFile file(QDir(folder()).filePath(name));
            if (!file.open(QIODevice::WriteOnly) || file.write("kept") != 4)
                return QStringLiteral("could not fill the folder");
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_client.prepare({QStringLiteral("picture-cache-e2e"), {}}), qPrintable(m_client.error()));
        m_client.backend().data()["users"][0]["photo_id"] = "f-amina-photo";
    }

    // However a session ends, its user's folder goes with it, and the voice messages kept there.
    void endingTheSessionEmptiesTheUsersFolder_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("sign-out from the profile") << "profile";
        QTest::newRow("refused refresh") << "refresh";
        QTest::newRow("the session-ended hook") << "hook";
        QTest::newRow("a stored session refused at start") << "start";
    }
    void endingTheSessionEmptiesTheUsersFolder()
    {
        QFETCH(QString, way);
        QCOMPARE(signedInWithHerFolderFilled(), QString());
        const std::shared_ptr<AuthService> auth = Locator::instance().get<AuthService>();

        if (way == QLatin1String("profile")) {
            DefaultRouter::routerProvider().go(QStringLiteral("/profile"));
            QTRY_VERIFY_WITH_TIMEOUT(m_client.item(QStringLiteral("profileLogoutButton")), 15000);
            QVERIFY(m_client.click(QStringLiteral("profileLogoutButton")));
            QTRY_VERIFY_WITH_TIMEOUT(m_client.item(QStringLiteral("confirmLogoutButton")), 5000);
            QVERIFY(m_client.click(QStringLiteral("confirmLogoutButton")));
        } else if (way == QLatin1String("refresh")) {
            // The access token expires and the refresh token is refused: "session expired".
            m_client.backend().revokeAllTokens();
            m_client.backend().data()["refresh_tokens"] = testbackend::Json::object();
            awaitTask(auth->reloadCurrentUser());
            QVERIFY(auth->sessionExpired());
        } else if (way == QLatin1String("hook")) {
            const std::shared_ptr<SessionEndedHook> hook = Locator::instance().get<SessionEndedHook>();
            awaitTask(hook->endSession([auth] { return auth->closeSession(); }, []() -> QCoro::Task<> { co_return; }));
        } else {
            m_client.stop();
            e2e::StartOptions refused;
            refused.beforeStart = [](QQuickView *) {
                const AuthenticationToken token{QStringLiteral("tok-gone"), QStringLiteral("refresh-gone"),
                                                QStringLiteral("bearer")};
                awaitTask(Locator::instance().get<StorageService>()->writeKey(Session::storageKey(),
                                                                              QString::fromUtf8(token.toJson())));
            };
            QVERIFY2(m_client.start(refused), qPrintable(m_client.error()));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!Locator::instance().get<AuthService>()->isConnected(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!QDir(folder()).exists(), 10000);
    }

    // The shared manager carries every user's calls for the whole run: a cookie the back end or
    // a proxy in front of it sets goes out with no later call, the next user's sign-in above all.
    void aCookieDoesNotOutliveTheSession()
    {
        QCOMPARE(signedInWithHerFolderFilled(), QString());
        const std::shared_ptr<AuthService> auth = Locator::instance().get<AuthService>();
        m_client.backend().addAnswerHeader("GET", QStringLiteral("^/token/current_user$"), "Set-Cookie",
                                           "sticky=amina; Path=/");
        awaitTask(auth->reloadCurrentUser());
        m_client.backend().clearOverrides();
        awaitTask(auth->closeSession());

        const qsizetype signedOut = m_client.backend().requests().size();
        QVERIFY2(m_client.signIn(QStringLiteral("yacine")), qPrintable(m_client.error()));
        awaitTask(auth->reloadCurrentUser());
        const QList<testbackend::RecordedRequest> &log = m_client.backend().requests();
        QVERIFY(log.size() > signedOut + 1);
        for (qsizetype i = signedOut; i < log.size(); ++i)
            QVERIFY2(!log[i].request.hasHeader("Cookie"), qPrintable(log[i].request.path));
        awaitTask(auth->closeSession());
    }

    void aPictureSeenOnceComesFromDisk()
    {
        m_client.stop();
        QVERIFY2(m_client.startSignedIn(QStringLiteral("amina")), qPrintable(m_client.error()));
        QTRY_VERIFY_WITH_TIMEOUT(avatarShown(), 15000);
        const int fetched = photoFetches();
        QVERIFY(fetched >= 1);
        QTRY_VERIFY_WITH_TIMEOUT(QDir(folder()).entryList(QDir::Files).size() >= 1, 5000);

        // Shown again in this run, read from disk and decoded in a decoder process.
        const int decoders = PictureDecoderPool::shared().startedCount();
        QVERIFY(decoders >= 1);
        QVERIFY(askedAgain(QSize(17, 17)));
        QCOMPARE(photoFetches(), fetched);
        QVERIFY(!PictureDecoderPool::shared().runningProcesses().isEmpty());
        QVERIFY(PictureDecoderPool::shared().startedCount() <= PictureDecoderPool::maxProcesses);

        // And in the next run, by the same user.
        m_client.stop();
        QVERIFY2(m_client.startSignedIn(QStringLiteral("amina")), qPrintable(m_client.error()));
        QTRY_VERIFY_WITH_TIMEOUT(avatarShown(), 15000);
        QVERIFY(askedAgain(QSize(19, 19)));
        QCOMPARE(photoFetches(), fetched);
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
