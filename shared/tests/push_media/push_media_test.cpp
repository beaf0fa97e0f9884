// SPDX-License-Identifier: MIT
#include "../../../service_api/tests/support/task_outcome.h"
#include "services/logger/logger.h"
#include "services/media/media.h"
#include "services/push/firebase_mobile_notification_service.h"

#include <QCoro/QCoroTask>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <exception>
#include <optional>

namespace {

// Gives the awaited initialize() a bool result, so that runToEnd has a value to hand back. An
// exception from initialize() leaves at the co_await, before true is returned. The service is held
// by reference and must outlive the task.
QCoro::Task<bool> initialized(NotificationService &service)
{
    co_await service.initialize();
    co_return true;
}

} // namespace

class PushMediaTest : public QObject {
    Q_OBJECT
private slots:
    void noTokenAndOneInfoLinePerRun();
    void mediaParts_data();
    void mediaParts();
    void unreadableFileFails();
};

void PushMediaTest::noTokenAndOneInfoLinePerRun()
{
    QList<QByteArray> lines;
    // Set before the service is constructed, so that a line logged by its constructor is counted
    // too.
    logging::setSink([&](const QByteArray &line) { lines << line; });
    FirebaseMobileNotificationService service;
    QSignalSpy foreground(&service, &NotificationService::onForegroundNotification);
    QSignalSpy opened(&service, &NotificationService::onBackgroundNotificationOpenedApp);

    // Two token requests and the initialize() after them may together log just one line.
    for (int i = 1; i <= 2; ++i) {
        auto token = runToEnd(service.getRegisterationToken());
        QVERIFY(!token.error);
        // Two optionals are nested here: the outer one is the task's result and must be set, the
        // inner one is the token and must be empty.
        QVERIFY(!token.value->has_value());
    }
    // Initializing never fails.
    auto init = runToEnd(initialized(service));
    QVERIFY(!init.error);
    logging::resetSink();
    // An absent optional service: one information line for the run, no error, no stack trace.
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().contains("[INFO] "));
    QVERIFY(lines.first().contains("No push-messaging client is available"));
    QCOMPARE(foreground.count(), 0);
    QCOMPARE(opened.count(), 0);
}

void PushMediaTest::mediaParts_data()
{
    QTest::addColumn<int>("type");
    // An empty content type marks a kind for which toMultipartFile() must fail.
    QTest::addColumn<QString>("contentType");
    // clang-format off
    QTest::newRow("image") << int(MediaType::image) << QStringLiteral("image/png");
    QTest::newRow("voice") << int(MediaType::audio) << QStringLiteral("video/mp4");
    QTest::newRow("video") << int(MediaType::video) << QStringLiteral("video/mp4");
    QTest::newRow("other kind") << int(MediaType::file) << QString();
    // clang-format on
}

void PushMediaTest::mediaParts()
{
    QFETCH(int, type);
    QFETCH(QString, contentType);
    QTemporaryDir dir;
    // The name is the same in every row, so the expected type follows the MediaType and not the
    // extension: the image row gives image/png for a .m4a file.
    const QString path = dir.filePath(QStringLiteral("note.m4a"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("voice-bytes");
    // Closing flushes the buffered bytes, so the load below finds the whole content.
    f.close();

    auto media = runToEnd(Media::getMediaByUrl(path, MediaType(type)));
    QVERIFY(!media.error);
    QVERIFY(media.value->file().name().isEmpty());
    QVERIFY(media.value->file().path().isEmpty());
    auto part = runToEnd(media.value->toMultipartFile());
    if (contentType.isEmpty()) {
        QVERIFY(part.error);
        // A failed task has no part to compare.
        return;
    }
    QVERIFY(!part.error);
    QCOMPARE(part.value->fileName, QStringLiteral("filename"));
    QCOMPARE(part.value->contentType, contentType);
    QCOMPARE(part.value->bytes, QByteArray("voice-bytes"));
}

void PushMediaTest::unreadableFileFails()
{
    auto media = runToEnd(Media::getMediaByUrl(QStringLiteral("/nonexistent/file.png"), MediaType::image));
    QVERIFY(media.error);
    // Building the Media directly skips the load that failed above, so here the missing file has
    // to surface in toMultipartFile() itself.
    auto part = runToEnd(
        Media(MediaFile::fromPath(QStringLiteral("/nonexistent/file.png")), MediaType::image).toMultipartFile());
    QVERIFY(part.error);
}

QTEST_GUILESS_MAIN(PushMediaTest)
#include "push_media_test.moc"
