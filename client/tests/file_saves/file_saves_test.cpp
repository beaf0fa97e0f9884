// SPDX-License-Identifier: MIT
// Every file the client writes is replaced whole or not at all: a save that breaks at its first
// byte, in its middle, at the flush or at the commit leaves the earlier file as it was, reports
// the failure and says so once.
#include "api_routes.h"
#include "await_task.h"
#include "failing_file_sink.h"
#include "memory_key_provider.h"
#include "test_backend.h"

#include "apps/client/chat/media/voice_media_cache.h"
#include "apps/client/profile/data/receipt_store.h"
#include "components/auth_image_provider.h"
#include "components/picture_cache.h"
#include "core/helpers/receipt_files.h"
#include "services/logger/logger.h"
#include "services/storage/secure_storage.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QQuickImageProvider>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Puts five file writers through four injected faults each, then checks the disk, the log and what
// the caller sees. The data function crosses writers with faults, and one test body switches on
// the writer, each row in a temporary folder of its own. A fault holds for the block of its
// FileFaultScope, so healthy saves come before that block and checks or retries after it. Log
// lines gather in m_lines through a sink that init() installs and cleanup() removes. A second test
// needs no fault: a plain file blocks the store's folder.
enum class Writer { secureStore, paymentReceipt, profileReceipt, voiceCache, pictureCache };

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

// Everything in the folder, temporary files included.
QStringList filesIn(const QString &folder)
{
    // Without Hidden and System, entryList() skips such files, and a leftover temporary file with
    // a dot name would go unnoticed. A folder that does not exist gives an empty list as well.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// Two fills give contents of equal length, 9 + 102400 = 102409 bytes, that differ right after the
// header, so a comparison tells which save is on disk. A fault at byte 40 falls inside the fill.
QByteArray pdf(char fill)
{
    return "%PDF-1.4\n" + QByteArray(100 * 1024, fill);
}

QByteArray png()
{
    // A QImage made from a size alone holds uninitialised pixels, hence the fill before encoding.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
}

// Counts lines, not occurrences: a line that holds the text twice still counts once.
int linesWith(const QList<QByteArray> &lines, const QByteArray &text)
{
    return int(std::count_if(lines.begin(), lines.end(), [&text](const QByteArray &l) { return l.contains(text); }));
}

} // namespace

// QTest keeps column values by metatype, which addColumn and QFETCH rely on. The macro specialises
// a Qt template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Writer)
Q_DECLARE_METATYPE(FileFault)

class FileSavesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void aBrokenSaveKeepsTheEarlierFile_data();
    void aBrokenSaveKeepsTheEarlierFile();
    void storeWithAnUncreatableFolderKeepsTheSessionInMemory();

private:
    QList<QByteArray> m_lines;
};

void FileSavesTest::init()
{
    // QTest calls init() before each data row, so the "exactly one line" checks count the lines of
    // one row.
    m_lines.clear();
    logging::setSink([this](const QByteArray &line) { m_lines << line; });
}

void FileSavesTest::cleanup()
{
    // Runs after a failed row too, so no sink factory is carried into the next one.
    WholeFileWriter::setSinkFactory({});
    // The installed sink captures this and must not outlast the test object.
    logging::resetSink();
}

void FileSavesTest::aBrokenSaveKeepsTheEarlierFile_data()
{
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<FileFault>("fault");
    const QList<std::pair<const char *, Writer>> writers{{"secure store", Writer::secureStore},
                                                         {"payment receipt", Writer::paymentReceipt},
                                                         {"profile receipt", Writer::profileReceipt},
                                                         {"voice cache", Writer::voiceCache},
                                                         {"picture cache", Writer::pictureCache}};
    // "middle": every new content here is longer than 40 bytes.
    const QList<std::pair<const char *, FileFault>> faults{{"byte 0", {FileFault::atByte, 0}},
                                                           {"middle", {FileFault::atByte, 40}},
                                                           {"flush", {FileFault::flush, 0}},
                                                           {"commit", {FileFault::commit, 0}}};
    // Five writers by four faults make 20 rows, with names such as "voice cache, flush".
    for (const auto &[writerName, writer] : writers) {
        for (const auto &[faultName, fault] : faults)
            QTest::addRow("%s, %s", writerName, faultName) << writer << fault;
    }
}

void FileSavesTest::aBrokenSaveKeepsTheEarlierFile()
{
    QFETCH(Writer, writer);
    QFETCH(FileFault, fault);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    switch (writer) {
    case Writer::secureStore: {
        const QString path = dir.filePath(QStringLiteral("data/secure_store.bin"));
        // Shared with nextRun below, which needs the same keys to read what this store wrote.
        const auto keys = std::make_shared<MemoryKeyProvider>();
        SecureStorage storage(keys, path);
        awaitTask(storage.writeKey(QStringLiteral("language"), QStringLiteral("fr_FR")));
        // Taken after a healthy write and before the fault: the state that the file must still
        // have at the end.
        const QByteArray before = fileBytes(path);
        {
            FileFaultScope broken(fault);
            // The session goes on in memory: nothing is thrown at the sign-in.
            awaitTask(storage.writeKey(QStringLiteral("token"), QStringLiteral("new-session-token")));
            // A second failing write, then a failing delete: three failures in all, against the
            // single log line expected below.
            awaitTask(storage.writeKey(QStringLiteral("token"), QStringLiteral("refreshed-session-token")));
            awaitTask(storage.deleteKey(QStringLiteral("language")));
        }
        QCOMPARE(fileBytes(path), before);
        QCOMPARE(filesIn(dir.filePath(QStringLiteral("data"))), QStringList{QStringLiteral("secure_store.bin")});
        QVERIFY(storage.isUnwritable());
        QCOMPARE(awaitTask(storage.readKey(QStringLiteral("token"))),
                 std::optional<QString>(QStringLiteral("refreshed-session-token")));
        // The delete took effect in memory although the file still holds the key, as nextRun
        // shows.
        QVERIFY(!awaitTask(storage.containsKey(QStringLiteral("language"))));
        QCOMPARE(linesWith(m_lines, "The secure store cannot be written"), 1);
        // What the file held is still there for the next run.
        SecureStorage nextRun(keys, path);
        QCOMPARE(awaitTask(nextRun.readKey(QStringLiteral("language"))),
                 std::optional<QString>(QStringLiteral("fr_FR")));
        QVERIFY(!awaitTask(nextRun.containsKey(QStringLiteral("token"))));
        break;
    }
    // Both receipt writers are held to the same file name, exception type and log text, so one
    // body serves them and only the save call differs.
    case Writer::paymentReceipt:
    case Writer::profileReceipt: {
        const bool payment = writer == Writer::paymentReceipt;
        ReceiptStore::setDocumentsFolder(dir.path());
        auto save = [&](const QByteArray &bytes) {
            if (payment)
                ReceiptFiles::save(dir.path(), QStringLiteral("t-1"), bytes);
            else
                ReceiptStore::save(QStringLiteral("t-1"), bytes);
        };
        save(pdf('a'));
        const QString path = dir.filePath(QStringLiteral("receipt_t-1.pdf"));
        {
            FileFaultScope broken(fault);
            QVERIFY_THROWS_EXCEPTION(ReceiptFiles::WriteError, save(pdf('b')));
        }
        // Reset before the comparisons, because a failing QCOMPARE returns at once and would leave
        // this static setting on a deleted temporary folder.
        ReceiptStore::setDocumentsFolder(QString());
        QCOMPARE(fileBytes(path), pdf('a'));
        QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("receipt_t-1.pdf")});
        QCOMPARE(linesWith(m_lines, "The receipt could not be saved"), 1);
        break;
    }
    case Writer::voiceCache: {
        std::unique_ptr<testbackend::TestBackend> backend = testbackend::startSeededBackend();
        QVERIFY(backend);
        const QByteArray voice(64 * 1024, 'v');
        backend->addRoute("GET", QStringLiteral("/voice-saves/{file_id}"), [voice](const testbackend::Request &) {
            return testbackend::Response::raw(voice, "audio/wav");
        });
        VoiceMediaCache cache({backend->baseUrl() + QLatin1Char('/'), [] { return QStringLiteral("t"); },
                               QStringLiteral("user-1"), dir.path()});
        const QUrl url(backend->baseUrl() + QStringLiteral("/voice-saves/f1"));
        // The spy has to exist before fetch(), or it could miss the signal.
        QSignalSpy fetched(&cache, &VoiceMediaCache::fetched);
        {
            FileFaultScope broken(fault);
            cache.fetch(url);
            // The wait belongs inside the block: the download is asynchronous, and leaving earlier
            // would lift the fault before the file is written.
            QVERIFY(fetched.wait(10000));
        }
        // A failed download: nothing to play, and no cut file that would play later.
        QCOMPARE(fetched.last().at(1).toString(), QString());
        QVERIFY(cache.cachedFile(url).isEmpty());
        QVERIFY(filesIn(cache.currentFolder()).isEmpty());
        QCOMPARE(linesWith(m_lines, "A voice message could not be kept in the cache"), 1);
        // The same address again without the fault: the earlier failure must not be remembered.
        // The log count is taken before this second attempt.
        cache.fetch(url);
        QVERIFY(fetched.wait(10000));
        // The spy still holds the failed attempt's signal, so last() picks the new one, whose
        // second argument is the cached file's path.
        QCOMPARE(fileBytes(fetched.last().at(1).toString()), voice);
        break;
    }
    case Writer::pictureCache: {
        std::unique_ptr<testbackend::TestBackend> backend = testbackend::startSeededBackend();
        QVERIFY(backend);
        const QByteArray picture = png();
        backend->addRoute("GET", QStringLiteral("/picture-saves/{name}"), [picture](const testbackend::Request &) {
            return testbackend::Response::raw(picture, "image/png");
        });
        AuthImageProvider provider(
            backend->baseUrl(), [] { return QStringLiteral("t"); }, dir.path(),
            [] { return QStringLiteral("user-1"); });
        const QString folder = PictureCache::folderFor(dir.path(), QStringLiteral("user-1"));
        {
            FileFaultScope broken(fault);
            // The caller owns the response; with no QML engine here to delete it, the unique_ptr
            // does.
            std::unique_ptr<QQuickImageResponse> response(
                provider.requestImageResponse(QStringLiteral("/picture-saves/a.png"), QSize()));
            QSignalSpy finished(response.get(), &QQuickImageResponse::finished);
            // Waits within the fault's block, so that the answer arrives while writes still break.
            QVERIFY(finished.wait(10000));
            // Shown from memory all the same.
            QCOMPARE(response->errorString(), QString());
        }
        const QUrl url = provider.urlFor(QStringLiteral("/picture-saves/a.png"));
        QVERIFY(!QFile::exists(provider.cacheFileFor(url)));
        QVERIFY(filesIn(folder).isEmpty());
        QCOMPARE(linesWith(m_lines, "A picture could not be kept in the cache"), 1);
        break;
    }
    }
}

// A data folder that cannot be made (here a file stands where it should be, which stops root
// too): the store knows before the first write, keeps the sign-in in memory and says so once.
void FileSavesTest::storeWithAnUncreatableFolderKeepsTheSessionInMemory()
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("data")));
    // Opening for writing creates the empty file that occupies the name "data", so "data/app"
    // cannot be made.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SecureStorage storage(std::make_shared<MemoryKeyProvider>(), dir.filePath(QStringLiteral("data/app/store.bin")));
    // The read comes first on purpose: isUnwritable() must already be true before any write is
    // tried.
    QVERIFY(!awaitTask(storage.readKey(QStringLiteral("token"))));
    QVERIFY(storage.isUnwritable());
    awaitTask(storage.writeKey(QStringLiteral("token"), QStringLiteral("kept-for-this-run")));
    awaitTask(storage.writeKey(QStringLiteral("other"), QStringLiteral("x")));
    QCOMPARE(awaitTask(storage.readKey(QStringLiteral("token"))),
             std::optional<QString>(QStringLiteral("kept-for-this-run")));
    // Two writes followed the failed set-up, yet one line is expected.
    QCOMPARE(linesWith(m_lines, "The secure store cannot be written"), 1);
    QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("data")});
}

// Creates the application object that the event loop behind QSignalSpy::wait() needs.
QTEST_MAIN(FileSavesTest)
#include "file_saves_test.moc"
