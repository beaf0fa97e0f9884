// SPDX-License-Identifier: MIT
// Voice messages and link previews as the running client wires them: the process-wide voice
// cache reads the configured back end and the signed-in session, downloads with that user's
// bearer into their cache folder, and the folder is gone after sign-out; the link previews
// of one user are their own and go with them.
#include "../chat_view_support/chat_client.h"
#include "api_routes.h"
#include "app/register_dependencies.h"
#include "app/scope_root.h"
#include "apps/client/chat/media/link_preview_loader.h"
#include "apps/client/chat/media/link_preview_service.h"
#include "apps/client/chat/media/voice_media_cache.h"
#include "apps/client/media/voice_player.h"
#include "await_task.h"
#include "components/picture_cache.h"
#include "core/scope/user_scope.h"
#include "core/services/auth/auth_service.h"
#include "memory_storage.h"
#include "services/config/environment.h"
#include "services/locator/locator.h"
#include "services/locator/message_host_key.h"
#include "services/storage/storage_service.h"
#include "test_backend.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

class ChatMediaWiringTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testbackend::TestBackend> backend;
    QObject root;

private slots:
    void initTestCase()
    {
        // The per-user cache lives under the test's own folders.
        QStandardPaths::setTestModeEnabled(true);
        backend = testbackend::startSeededBackend();
        QVERIFY(backend);
        conversationtest::registerChatClient(*backend, &root);
    }

    void cleanupTestCase()
    {
        Locator::instance().reset();
        backend.reset();
    }

    void voiceDownloadFollowsTheSession()
    {
        const QByteArray audio("RIFF-not-really-audio");
        backend->addRoute(
            "GET", QStringLiteral("/voice-test/m-voice/file/{file_id}"),
            [audio](const testbackend::Request &) { return testbackend::Response::raw(audio, "audio/mp4"); }, true);
        const auto auth = Locator::instance().get<AuthService>();
        awaitTask(
            auth->login(AuthModel{QStringLiteral("amina"), QStringLiteral("Amina2024pass"), QStringLiteral("passed")}));
        QCOMPARE(auth->currentUser()->id(), QStringLiteral("1"));

        const QString address = backend->baseUrl() + QStringLiteral("/voice-test/m-voice/file/f-9");
        VoicePlayer player;
        player.setSource(address);
        QTRY_VERIFY_WITH_TIMEOUT(player.status() != VoicePlayer::Status::Loading, 10000);
        QCOMPARE(player.status(), VoicePlayer::Status::Ready);
        const auto sent = backend->requestsTo(QStringLiteral("/voice-test/m-voice/file/f-9"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().request.header("Authorization"), "Bearer " + auth->accessToken().toUtf8());
        const QString folder = PictureCache::folderFor(PictureCache::defaultRoot(), QStringLiteral("1"));
        QVERIFY(player.localFile().startsWith(folder + QLatin1Char('/')));
        QVERIFY(QFileInfo::exists(player.localFile()));

        awaitTask(auth->closeSession());
        QVERIFY(!QFileInfo::exists(folder));
        // Nobody signed in: nothing is downloaded or kept.
        VoicePlayer signedOut;
        signedOut.setSource(backend->baseUrl() + QStringLiteral("/voice-test/m-voice/file/f-10"));
        QTRY_COMPARE_WITH_TIMEOUT(signedOut.status(), VoicePlayer::Status::Failed, 10000);
        QCOMPARE(backend->requestsTo(QStringLiteral("/voice-test/m-voice/file/f-10")).size(), 0);
    }

    // Each user's previews are their own: the service goes with the user's scope, and the cards
    // of a signed-out window show none.
    void previewsAreForgottenForTheNextUser()
    {
        const auto auth = Locator::instance().get<AuthService>();
        awaitTask(auth->login(
            AuthModel{QStringLiteral("yacine"), QStringLiteral("Yacine2024pass"), QStringLiteral("passed")}));
        QPointer<LinkPreviewService> service = ScopeRoot::current<LinkPreviewService>();
        QVERIFY(service);
        const QUrl page(backend->baseUrl() + QStringLiteral("/no-such-page"));
        QSignalSpy finished(service.data(), &LinkPreviewService::finished);
        service->request(page);
        QVERIFY(finished.wait(10000));
        QCOMPARE(service->lookup(page).status, LinkPreviewService::Status::Failed);

        awaitTask(
            auth->login(AuthModel{QStringLiteral("amina"), QStringLiteral("Amina2024pass"), QStringLiteral("passed")}));
        QPointer<LinkPreviewService> aminas = ScopeRoot::current<LinkPreviewService>();
        QVERIFY(aminas && aminas != service);
        QCOMPARE(aminas->lookup(page).status, LinkPreviewService::Status::Unknown);
        QTRY_VERIFY(!service);

        awaitTask(auth->closeSession());
        QVERIFY(!ScopeRoot::current<LinkPreviewService>());
        LinkPreviewLoader card;
        card.setText(page.toString());
        QVERIFY(!card.ready());
    }
};

QTEST_MAIN(ChatMediaWiringTest)
#include "chat_media_wiring_test.moc"
