// SPDX-License-Identifier: MIT
#include "await_task.h"
#include "memory_key_provider.h"

#include "services/locator/default_dependencies.h"
#include "services/locator/message_host_key.h"
#include "services/logger/logger.h"
#include "services/storage/encrypted_file_store.h"
#include "services/storage/keychain_master_key_provider.h"
#include "services/storage/secure_storage.h"
#include "services/storage/storage_codec.h"
#include "services/storage/storage_exception.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// Takes the task as an rvalue, so a task held in a variable has to be passed with std::move, as
// concurrentFirstWritesShareOneKey does. For a write T is void and nothing comes back. An
// exception from the coroutine has to come out of this call, because the tests for failing reads
// catch it around await.
template<typename T> T await(QCoro::Task<T> &&task)
{
    return awaitTask(std::move(task));
}

// A file that cannot be opened gives the same empty array as a file with no bytes. A test that
// asserts something is absent from the bytes must first check that they are not empty, or a
// missing file would pass.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Runs a SecureStorage on a temporary folder with a key provider held in memory. A test calls the
// storage coroutines, waits for each result, and then checks what came back, the file at m_path,
// the lines caught from the logger or the provider's counters. Where a restart or a changed key
// service is played, a second SecureStorage opens the same path, with a provider that has the key,
// lacks it or refuses it. Since init and cleanup run around every test function and every data
// row, no row sees the values or files of another.
class StorageSecureTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void typedValuesAreStoredAsText_data();
    void typedValuesAreStoredAsText();
    void storedTextDecodes_data();
    void storedTextDecodes();
    void doubleText_data();
    void doubleText();
    void undecodableTextFailsTheTypedRead_data();
    void undecodableTextFailsTheTypedRead();
    void absentKeysAndDeletion();

    void valueSurvivesANewStoreObject();
    void fileHoldsNoClearText();
    void theSameValueAgainWritesNothing();
    void unreadableFileIsMovedAsideAndTheStoreStartsEmpty_data();
    void unreadableFileIsMovedAsideAndTheStoreStartsEmpty();
    void refusingKeyServiceLeavesTheFileAlone();
    void noKeyServiceKeepsValuesInMemoryAndWritesNothing();
    void lostKeyWithExistingFileStartsOver_data();
    void lostKeyWithExistingFileStartsOver();
    void concurrentFirstWritesShareOneKey();
    void keychainWithoutSessionBusFailsFast();
    void keyServiceIsAskedAheadOnlyOnANamedBus_data();
    void keyServiceIsAskedAheadOnlyOnANamedBus();

    void defaultsAreRegisteredOnce();

private:
    // Shared with the store, so a test can switch the provider's behaviour (available, slow) or
    // read its counters (saves, loads) while the store is using it.
    std::shared_ptr<MemoryKeyProvider> m_keys;
    std::unique_ptr<QTemporaryDir> m_dir;
    // Lies in a subfolder, "user", which init does not create: the store makes it with its first
    // file, and fileHoldsNoClearText checks the rights it gets.
    QString m_path;
    // Log lines since init or the last clear(). Tests count them, so one extra line from the store
    // fails them.
    QList<QByteArray> m_lines;
    // Held by pointer so that a test can end the store before its end and open the same file with
    // another one.
    std::unique_ptr<SecureStorage> m_storage;
};

void StorageSecureTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Only the path is worked out here. Neither the folder nor the file exists until a store
    // writes, which the tests for "nothing written" depend on.
    m_path = m_dir->filePath(QStringLiteral("user/secure_store.bin"));
    m_keys = std::make_shared<MemoryKeyProvider>();
    m_storage = std::make_unique<SecureStorage>(m_keys, m_path);
    m_lines.clear();
    // The sink captures this and appends to m_lines, so it must be taken away again before the
    // fixture goes; cleanup does that.
    logging::setSink([this](const QByteArray &line) { m_lines << line; });
}

void StorageSecureTest::cleanup()
{
    // The order matters: the sink goes first, so that nothing logged later reaches m_lines, and
    // the store goes before the folder that holds its file.
    logging::resetSink();
    m_storage.reset();
    m_dir.reset();
}

// Each row gives a typed value and the exact text expected under its key. The kind column picks
// the setter and getter pair, and a kind that is not named in the test's branches is handled as a
// list.
void StorageSecureTest::typedValuesAreStoredAsText_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("stored");
    // clang-format off
    QTest::newRow("flag true") << "bool" << QVariant(true) << "true";
    QTest::newRow("flag false") << "bool" << QVariant(false) << "false";
    QTest::newRow("integer") << "int" << QVariant(qint64(2)) << "2";
    // This is -(2^53 + 1), which a double cannot hold: it would become -9007199254740992. The row
    // passes only if integers stay 64-bit integers all the way.
    QTest::newRow("negative integer") << "int" << QVariant(qint64(-9007199254740993)) << "-9007199254740993";
    // A whole real keeps its ".0", so its text differs from that of the integer 11.
    QTest::newRow("whole real") << "double" << QVariant(11.0) << "11.0";
    QTest::newRow("real") << "double" << QVariant(48.8566) << "48.8566";
    QTest::newRow("text") << "string" << QVariant(QStringLiteral("{\"a\":1}")) << "{\"a\":1}";
    // A list is stored as compact JSON: the quote inside an element is escaped, "é" stays as it
    // is, and "12" stays a quoted string and does not become a number.
    QTest::newRow("list") << "list" << QVariant(QStringList{"12", "b\"c", "é"}) << "[\"12\",\"b\\\"c\",\"é\"]";
    QTest::newRow("empty list") << "list" << QVariant(QStringList{}) << "[]";
    // clang-format on
}

void StorageSecureTest::typedValuesAreStoredAsText()
{
    QFETCH(QString, kind);
    QFETCH(QVariant, value);
    QFETCH(QString, stored);
    const QString key = QStringLiteral("k");
    if (kind == "bool") {
        await(m_storage->setBool(key, value.toBool()));
        QCOMPARE(await(m_storage->getBool(key)), std::optional<bool>(value.toBool()));
    } else if (kind == "int") {
        await(m_storage->setInt(key, value.toLongLong()));
        QCOMPARE(await(m_storage->getInt(key)), std::optional<qint64>(value.toLongLong()));
    } else if (kind == "double") {
        await(m_storage->setDouble(key, value.toDouble()));
        QCOMPARE(await(m_storage->getDouble(key)), std::optional<double>(value.toDouble()));
    } else if (kind == "string") {
        await(m_storage->setString(key, value.toString()));
        QCOMPARE(await(m_storage->getString(key)), std::optional<QString>(value.toString()));
    } else {
        await(m_storage->setStringList(key, value.toStringList()));
        QCOMPARE(await(m_storage->getStringList(key)), std::optional<QStringList>(value.toStringList()));
    }
    // readKey returns the raw text of the same key that the typed setter wrote. The round trip
    // above would also pass with another encoding; this line fixes the format itself.
    QCOMPARE(await(m_storage->readKey(key)), std::optional<QString>(stored));
}

// Texts that the typed setters would not write themselves but the getters must still accept.
void StorageSecureTest::storedTextDecodes_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QVariant>("expected");
    // clang-format off
    QTest::newRow("TRUE") << "TRUE" << "bool" << QVariant(true);
    // A flag that is not understood reads as false and does not throw, unlike integers, reals and
    // lists, which fail with StorageFormatException.
    QTest::newRow("yes") << "yes" << "bool" << QVariant(false);
    QTest::newRow("empty flag") << "" << "bool" << QVariant(false);
    QTest::newRow("int 11") << "11" << "int" << QVariant(qint64(11));
    // The encoder would write "11.0", but the decoder also takes the form without a fraction.
    QTest::newRow("real without fraction") << "11" << "double" << QVariant(11.0);
    QTest::newRow("real with exponent") << "1.5e-7" << "double" << QVariant(1.5e-7);
    // Elements that are not strings become their JSON text, so null turns into the string "null"
    // and is not dropped: five elements in, five out.
    QTest::newRow("list of numbers") << "[1, 2.5, true, null, \"x\"]" << "list"
                                     << QVariant(QStringList{"1", "2.5", "true", "null", "x"});
    // clang-format on
}

void StorageSecureTest::storedTextDecodes()
{
    QFETCH(QString, stored);
    QFETCH(QString, kind);
    QFETCH(QVariant, expected);
    // Written with writeKey so that the text reaches the store as it stands, without passing a
    // typed encoder.
    await(m_storage->writeKey(QStringLiteral("k"), stored));
    if (kind == "bool")
        QCOMPARE(await(m_storage->getBool(QStringLiteral("k"))), std::optional<bool>(expected.toBool()));
    else if (kind == "int")
        QCOMPARE(await(m_storage->getInt(QStringLiteral("k"))), std::optional<qint64>(expected.toLongLong()));
    else if (kind == "double")
        QCOMPARE(await(m_storage->getDouble(QStringLiteral("k"))), std::optional<double>(expected.toDouble()));
    else
        QCOMPARE(await(m_storage->getStringList(QStringLiteral("k"))),
                 std::optional<QStringList>(expected.toStringList()));
}

void StorageSecureTest::doubleText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("zero") << 0.0 << "0.0";
    QTest::newRow("negative zero") << -0.0 << "-0.0";
    QTest::newRow("whole") << 11.0 << "11.0";
    QTest::newRow("negative") << -3.25 << "-3.25";
    QTest::newRow("tenth") << 0.1 << "0.1";
    // The sum is not the double nearest to 0.3, and it takes 17 significant digits to tell them
    // apart. Rounded to fewer digits, the text would read back as another number.
    QTest::newRow("sum of tenths") << 0.1 + 0.2 << "0.30000000000000004";
    QTest::newRow("zoom") << 13.5 << "13.5";
    // This row and the next mark where plain notation ends for small numbers: 0.000001 is still
    // written out, 1.5e-7 gets an exponent.
    QTest::newRow("small plain") << 0.000001 << "0.000001";
    QTest::newRow("small exponent") << 1.5e-7 << "1.5e-7";
    // The same limit for large numbers: 1e20 is written out in full with ".0", while 1e21 switches
    // to "1e+21".
    QTest::newRow("large plain") << 1e20 << "100000000000000000000.0";
    QTest::newRow("large exponent") << 1e21 << "1e+21";
    QTest::newRow("max") << std::numeric_limits<double>::max() << "1.7976931348623157e+308";
    // Infinity has this one spelling in both directions; the text "inf" is refused, as
    // undecodableTextFailsTheTypedRead shows.
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "Infinity";
    // clang-format on
}

void StorageSecureTest::doubleText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(StorageCodec::encodeDouble(value), text);
    const double back = StorageCodec::decodeDouble(text);
    QCOMPARE(back, value);
    // 0.0 and -0.0 compare as equal, so the line above cannot see a lost minus sign. The sign bit
    // is compared by itself for the "negative zero" row.
    QCOMPARE(std::signbit(back), std::signbit(value));
}

void StorageSecureTest::undecodableTextFailsTheTypedRead_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("kind");
    // clang-format off
    QTest::newRow("int abc") << "abc" << "int";
    // A real is not cut down to an integer: "1.5" fails and does not read as 1.
    QTest::newRow("int real") << "1.5" << "int";
    QTest::newRow("int empty") << "" << "int";
    QTest::newRow("real abc") << "abc" << "double";
    QTest::newRow("real inf spelling") << "inf" << "double";
    // Valid JSON, but an object and not an array, so parsing without an error is not enough for a
    // list.
    QTest::newRow("list object") << "{\"a\":1}" << "list";
    QTest::newRow("list broken") << "[\"a\"" << "list";
    // A parser that calls itself for each level without a limit could run out of stack here and
    // end the process. The input must fail as an ordinary format error.
    QTest::newRow("list nested 100,000 deep") << QString(100000, u'[') + QString(100000, u']') << "list";
    // clang-format on
}

void StorageSecureTest::undecodableTextFailsTheTypedRead()
{
    QFETCH(QString, stored);
    QFETCH(QString, kind);
    await(m_storage->writeKey(QStringLiteral("k"), stored));
    // Drops whatever the write may have logged, so that the check at the end speaks of the read
    // alone.
    m_lines.clear();
    if (kind == "int")
        QVERIFY_THROWS_EXCEPTION(StorageFormatException, await(m_storage->getInt(QStringLiteral("k"))));
    else if (kind == "double")
        QVERIFY_THROWS_EXCEPTION(StorageFormatException, await(m_storage->getDouble(QStringLiteral("k"))));
    else
        QVERIFY_THROWS_EXCEPTION(StorageFormatException, await(m_storage->getStringList(QStringLiteral("k"))));
    // Decoding errors are not platform errors: no log line.
    QVERIFY(m_lines.isEmpty());
}

void StorageSecureTest::absentKeysAndDeletion()
{
    const QString key = QStringLiteral("intro_video_seen");
    // A missing key gives nullopt from every typed getter, not false, 0 or an empty list, so a
    // caller can tell "not set" from a stored value.
    QCOMPARE(await(m_storage->getBool(key)), std::nullopt);
    QCOMPARE(await(m_storage->getInt(key)), std::nullopt);
    QCOMPARE(await(m_storage->getDouble(key)), std::nullopt);
    QCOMPARE(await(m_storage->getString(key)), std::nullopt);
    QCOMPARE(await(m_storage->getStringList(key)), std::nullopt);
    QVERIFY(!await(m_storage->containsKey(key)));
    // Reads create neither a key nor a file.
    QCOMPARE(m_keys->saves, 0);
    // The folder is new and nothing has been written yet, so a file here could only come from one
    // of the reads above.
    QVERIFY(!QFile::exists(m_path));

    await(m_storage->setBool(key, true));
    await(m_storage->setString(QStringLiteral("other"), QStringLiteral("x")));
    QVERIFY(await(m_storage->containsKey(key)));
    await(m_storage->deleteKey(key));
    QVERIFY(!await(m_storage->containsKey(key)));
    QCOMPARE(await(m_storage->readKey(key)), std::nullopt);
    // The second key shows that deleteKey takes out one entry and keeps the rest of the store.
    QCOMPARE(await(m_storage->readKey(QStringLiteral("other"))), std::optional<QString>(QStringLiteral("x")));
    // Deleting an absent key is not an error.
    await(m_storage->deleteKey(key));
    // Covers the whole test: reading before any file exists, deleting, and deleting again are all
    // ordinary cases that log nothing.
    QVERIFY(m_lines.isEmpty());
}

void StorageSecureTest::valueSurvivesANewStoreObject()
{
    const QString token = QStringLiteral(R"({"access_token":"a","refresh_token":"r","token_type":"bearer"})");
    await(m_storage->writeKey(QStringLiteral("UserToken"), token));
    await(m_storage->setDouble(QStringLiteral("map_zoom"), 13.0));
    QCOMPARE(m_storage->filePath(), m_path);
    m_storage.reset();

    // Another process: a new store object, the key coming back from the key service.
    auto keys = std::make_shared<MemoryKeyProvider>();
    // The key is all that is handed over. The token and the zoom can reach the new store only
    // through the file.
    keys->key = m_keys->key;
    SecureStorage again(keys, m_path);
    QCOMPARE(await(again.readKey(QStringLiteral("UserToken"))), std::optional<QString>(token));
    QCOMPARE(await(again.getDouble(QStringLiteral("map_zoom"))), std::optional<double>(13.0));
    // The key found in the service must be used as it is. A new key saved in its place would leave
    // the existing file unreadable.
    QCOMPARE(keys->saves, 0);
}

// What a start writes again (the restored session, settings kept at every start) costs no file
// written and synced: the sealed bytes, whose nonce is new at every write, stay as they were.
void StorageSecureTest::theSameValueAgainWritesNothing()
{
    await(m_storage->writeKey(QStringLiteral("UserToken"), QStringLiteral("t1")));
    await(m_storage->setInt(QStringLiteral("location_permission"), 2));
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    // Both values equal what is stored, so neither call may touch the file.
    await(m_storage->writeKey(QStringLiteral("UserToken"), QStringLiteral("t1")));
    await(m_storage->setInt(QStringLiteral("location_permission"), 2));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    file.close();
    await(m_storage->setInt(QStringLiteral("location_permission"), 3));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The counterpart of the comparison above: a changed value, 3 instead of 2, does reach the
    // file, so the equal bytes were not due to writes that go nowhere.
    QVERIFY(file.readAll() != before);
}

void StorageSecureTest::fileHoldsNoClearText()
{
    await(m_storage->writeKey(QStringLiteral("UserToken"), QStringLiteral("secret-access-token")));
    await(m_storage->writeKey(QStringLiteral("UserToken"), QStringLiteral("secret-access-token")));
    const QByteArray bytes = fileBytes(m_path);
    // fileBytes returns nothing when the file cannot be opened, and the two checks below would
    // then pass without having looked at anything.
    QVERIFY(!bytes.isEmpty());
    QVERIFY(!bytes.contains("secret-access-token"));
    // The names of the keys are sealed along with their values.
    QVERIFY(!bytes.contains("UserToken"));
    QCOMPARE(QFile::permissions(m_path) & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
             QFileDevice::Permissions());
    // Owner only: the file 0600 and its folder 0700.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // Only the group and other bits are masked out and compared, because Qt also reports the
    // owner's and the current user's bits, which are expected to be set.
    QCOMPARE(QFile::permissions(QFileInfo(m_path).absolutePath()) & others, QFileDevice::Permissions());
    QCOMPARE(QFile::permissions(m_path) & (others | QFileDevice::ExeOwner), QFileDevice::Permissions());

    // A fresh nonce per write: the same content, written again, never gives the same bytes.
    await(m_storage->writeKey(QStringLiteral("UserToken"), QStringLiteral("another-token")));
    // The other token in between is needed: writing the value already stored writes nothing, and
    // the bytes would stay the same. Going away and back gives the same content through two real
    // writes.
    await(m_storage->writeKey(QStringLiteral("UserToken"), QStringLiteral("secret-access-token")));
    QVERIFY(fileBytes(m_path) != bytes);
}

// "flip:N" flips one bit in byte N, counted from the end when N is negative. "truncate" keeps the
// first 20 bytes. "other-key" leaves the file whole and changes the key instead.
void StorageSecureTest::unreadableFileIsMovedAsideAndTheStoreStartsEmpty_data()
{
    QTest::addColumn<QString>("damage");
    // clang-format off
    QTest::newRow("a flipped bit at the start") << "flip:0";
    QTest::newRow("a flipped bit in the tag") << "flip:10";
    QTest::newRow("a flipped bit at the end") << "flip:-1";
    QTest::newRow("truncated") << "truncate";
    QTest::newRow("another key") << "other-key";
    // clang-format on
}

void StorageSecureTest::unreadableFileIsMovedAsideAndTheStoreStartsEmpty()
{
    QFETCH(QString, damage);
    await(m_storage->writeKey(QStringLiteral("UserToken"), QStringLiteral("value")));
    const QByteArray bytes = fileBytes(m_path);
    QByteArray altered = bytes;
    if (damage.startsWith(QLatin1String("flip:"))) {
        // Skips the five characters of "flip:". For "flip:-1" and a file of 100 bytes, at becomes
        // -1 + 100 = 99, the last byte.
        int at = damage.mid(5).toInt();
        if (at < 0)
            at += int(bytes.size());
        // XOR with 1 changes the byte whatever its value, so the damage is certain.
        altered[at] = char(altered[at] ^ 0x01);
    } else if (damage == QLatin1String("truncate")) {
        altered = bytes.left(20);
    }
    if (altered != bytes) {
        // The inner scope closes the file, and so flushes it, before the store below reads it. The
        // "other-key" row skips this, since its bytes are unchanged.
        QFile f(m_path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(altered);
    }
    std::shared_ptr<MemoryKeyProvider> keys = m_keys;
    if (damage == QLatin1String("other-key")) {
        keys = std::make_shared<MemoryKeyProvider>();
        // The service does have a key, just not the one that sealed the file. This differs from
        // lostKeyWithExistingFileStartsOver, where it has none.
        keys->key = QByteArray(32, 'k');
    }
    // A new store, whose first read has to load the altered file; m_storage has already worked
    // with the intact one.
    SecureStorage storage(keys, m_path);
    m_lines.clear();
    // Never decoded: the user starts again with an empty store.
    QCOMPARE(await(storage.readKey(QStringLiteral("UserToken"))), std::nullopt);
    QCOMPARE(m_lines.size(), 1);
    QVERIFY(m_lines[0].contains("[ERROR] The secure store file could not be read; it was moved aside and the store "
                                "starts empty"));
    QVERIFY(!QFile::exists(m_path));
    // The part of the name after "unreadable-" is not fixed, so the file is found by pattern, and
    // exactly one must match.
    const QStringList aside
        = QDir(QFileInfo(m_path).absolutePath()).entryList({QStringLiteral("secure_store.bin.unreadable-*")});
    QCOMPARE(aside.size(), 1);
    const QString asidePath = QFileInfo(m_path).absolutePath() + QLatin1Char('/') + aside.first();
    // The file set aside holds the damaged bytes exactly: it is moved, not repaired or sealed
    // again.
    QCOMPARE(fileBytes(asidePath), altered);
    // Takes away the read and write bits of the owner, which Qt reports both as Owner and as User.
    // Any bit left over fails, so the file set aside may have at most 0600.
    QCOMPARE(QFile::permissions(asidePath)
                 & ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser),
             QFileDevice::Permissions());
    // And signing in again works.
    await(storage.writeKey(QStringLiteral("UserToken"), QStringLiteral("new")));
    QCOMPARE(await(storage.readKey(QStringLiteral("UserToken"))), std::optional<QString>(QStringLiteral("new")));
}

void StorageSecureTest::refusingKeyServiceLeavesTheFileAlone()
{
    await(m_storage->writeKey(QStringLiteral("UserToken"), QStringLiteral("value")));
    const QByteArray before = fileBytes(m_path);
    auto keys = std::make_shared<MemoryKeyProvider>();
    // The right key is there, so the refusal is the one thing that stands between the store and
    // its file.
    keys->key = m_keys->key;
    keys->refused = true;
    SecureStorage refused(keys, m_path);
    QVERIFY_THROWS_EXCEPTION(StorageException, await(refused.readKey(QStringLiteral("UserToken"))));
    QVERIFY_THROWS_EXCEPTION(StorageException,
                             await(refused.writeKey(QStringLiteral("UserToken"), QStringLiteral("x"))));
    QVERIFY_THROWS_EXCEPTION(StorageException, await(refused.deleteKey(QStringLiteral("UserToken"))));
    // A refusal says nothing about whether the key still exists, so the file must be neither moved
    // aside nor written over; it may open again at a later start.
    QCOMPARE(fileBytes(m_path), before);
    // Refused and unavailable are separate cases: a refusal throws at each operation, while a
    // missing service makes the store go on in memory.
    QVERIFY(!refused.isMemoryOnly());
}

void StorageSecureTest::noKeyServiceKeepsValuesInMemoryAndWritesNothing()
{
    // Set after init has built the store and still in time, because the store asks for its key at
    // the first operation and not in its constructor.
    m_keys->available = false;
    // Signing in still works for this run.
    await(m_storage->writeKey(QStringLiteral("UserToken"), QStringLiteral("secret")));
    QVERIFY(m_storage->isMemoryOnly());
    QCOMPARE(await(m_storage->readKey(QStringLiteral("UserToken"))), std::optional<QString>(QStringLiteral("secret")));
    QVERIFY(await(m_storage->containsKey(QStringLiteral("UserToken"))));
    await(m_storage->deleteKey(QStringLiteral("UserToken")));
    QVERIFY(!await(m_storage->containsKey(QStringLiteral("UserToken"))));
    // The five operations above share one line: the store reports the missing service once, not at
    // each call.
    QCOMPARE(m_lines.size(), 1);
    QVERIFY(m_lines[0].contains("No key service is available: the session is kept in memory for this run and nothing "
                                "is written"));
    QVERIFY(!QFile::exists(m_path));
    // Lists hidden entries and folders too, so a left-over temporary file or an empty "user"
    // folder would also fail the test.
    QVERIFY(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());

    // An existing file is not touched either.
    m_keys->available = true;
    // A store of its own writes the file here, since m_storage has already gone over to memory for
    // its run.
    SecureStorage withFile(m_keys, m_path);
    await(withFile.writeKey(QStringLiteral("UserToken"), QStringLiteral("kept")));
    const QByteArray before = fileBytes(m_path);
    m_keys->available = false;
    m_keys->key.reset();
    SecureStorage without(m_keys, m_path);
    // The file holds "kept", but without a key service it is neither read nor moved aside, and the
    // value counts as absent.
    QCOMPARE(await(without.readKey(QStringLiteral("UserToken"))), std::nullopt);
    await(without.writeKey(QStringLiteral("UserToken"), QStringLiteral("run only")));
    QCOMPARE(fileBytes(m_path), before);
}

// Either kind of first operation can be the one that loads the file, so both must lead to the same
// recovery.
void StorageSecureTest::lostKeyWithExistingFileStartsOver_data()
{
    QTest::addColumn<bool>("readFirst");
    QTest::newRow("first a read") << true;
    QTest::newRow("first a write") << false;
}

// The key service answers that it has no key while the file is there: the file is kept aside
// and the store starts empty, so that the user can sign in again.
void StorageSecureTest::lostKeyWithExistingFileStartsOver()
{
    QFETCH(bool, readFirst);
    await(m_storage->writeKey(QStringLiteral("UserToken"), QStringLiteral("value")));
    const QByteArray before = fileBytes(m_path);
    auto keys = std::make_shared<MemoryKeyProvider>(); // the key service lost the key
    SecureStorage lost(keys, m_path);
    m_lines.clear();
    // A read finds nothing and a write succeeds; neither throws, although the old content cannot
    // be opened any more.
    if (readFirst)
        QCOMPARE(await(lost.readKey(QStringLiteral("UserToken"))), std::nullopt);
    else
        await(lost.writeKey(QStringLiteral("Other"), QStringLiteral("x")));
    QCOMPARE(m_lines.size(), 1);
    QVERIFY(m_lines[0].contains("moved aside and the store starts empty"));
    const QStringList aside
        = QDir(QFileInfo(m_path).absolutePath()).entryList({QStringLiteral("secure_store.bin.unreadable-*")});
    QCOMPARE(aside.size(), 1);
    QCOMPARE(fileBytes(QFileInfo(m_path).absolutePath() + QLatin1Char('/') + aside.first()), before);

    await(lost.writeKey(QStringLiteral("UserToken"), QStringLiteral("new")));
    // One row has made two writes by now and the other one. Both end with a single saved key, so
    // the new key is made once and then kept.
    QCOMPARE(keys->saves, 1);
    // Opens the new file with the saved key, which shows that the key in the service is the one
    // that sealed it.
    SecureStorage again(keys, m_path);
    QCOMPARE(await(again.readKey(QStringLiteral("UserToken"))), std::optional<QString>(QStringLiteral("new")));
}

void StorageSecureTest::concurrentFirstWritesShareOneKey()
{
    // Three writes start before the key exists; only one key may be made.
    m_keys->slow = true;
    // A QCoro task runs as soon as it is called, up to its first suspension. With the slow
    // provider all three writes are therefore under way before the first await below.
    QCoro::Task<> a = m_storage->writeKey(QStringLiteral("a"), QStringLiteral("1"));
    QCoro::Task<> b = m_storage->setBool(QStringLiteral("b"), true);
    QCoro::Task<> c = m_storage->setInt(QStringLiteral("c"), 3);
    await(std::move(a));
    await(std::move(b));
    await(std::move(c));
    // If each write made its own key, the last one saved would replace the others, and a file
    // sealed with an earlier key could not be opened again.
    QCOMPARE(m_keys->saves, 1);
    QCOMPARE(m_keys->loads, 1);
    // All three values must be there: writes that overlap may not overwrite each other's entries.
    QCOMPARE(await(m_storage->readKey(QStringLiteral("a"))), std::optional<QString>(QStringLiteral("1")));
    QCOMPARE(await(m_storage->getBool(QStringLiteral("b"))), std::optional<bool>(true));
    QCOMPARE(await(m_storage->getInt(QStringLiteral("c"))), std::optional<qint64>(3));
}

void StorageSecureTest::keychainWithoutSessionBusFailsFast()
{
    // The headless case: no session bus, so no Secret Service.
    const QByteArray saved = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    // Points at a socket that does not exist in the temporary folder, so a connection fails even
    // on a machine with a session bus running.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + m_dir->filePath(QStringLiteral("no-bus")).toUtf8());
    auto keys = std::make_shared<KeychainMasterKeyProvider>(QStringLiteral("tasklora-storage-test"),
                                                            QStringLiteral("master_key"), std::chrono::seconds(10));
    SecureStorage storage(keys, m_path);
    // No key service: kept in memory for the run, nothing written.
    await(storage.writeKey(QStringLiteral("UserToken"), QStringLiteral("secret")));
    // Put back before the checks, because a failing QVERIFY returns at once and would leave the
    // changed address to the tests that follow.
    qputenv("DBUS_SESSION_BUS_ADDRESS", saved);
    QVERIFY(storage.isMemoryOnly());
    QVERIFY(!QFile::exists(m_path));
}

void StorageSecureTest::keyServiceIsAskedAheadOnlyOnANamedBus_data()
{
    // Without a bus named, D-Bus forks the process to look for one to launch: the client's start
    // asks the key service only after its first frame then.
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<bool>("withoutLaunching");
    QTest::newRow("no bus named") << QByteArray() << false;
    // An address of blanks counts as no address, so testing for an empty value alone would not do.
    QTest::newRow("blank") << QByteArray(" ") << false;
    QTest::newRow("a session bus") << QByteArray("unix:path=/run/user/1000/bus") << true;
}

void StorageSecureTest::keyServiceIsAskedAheadOnlyOnANamedBus()
{
    QFETCH(QByteArray, address);
    QFETCH(bool, withoutLaunching);
    // The address comes in as an argument, so the rule is tested without changing the environment
    // or needing a bus.
    QCOMPARE(MasterKeyProvider::asksWithoutLaunching(address), withoutLaunching);
}

void StorageSecureTest::defaultsAreRegisteredOnce()
{
    Locator locator;
    await(registerDefautDependencies(locator));
    QVERIFY(locator.isRegistered<StorageService>());
    QVERIFY(locator.isRegistered<MessageHostKey>());
    const auto storage = locator.get<StorageService>();
    const auto key = locator.get<MessageHostKey>();
    // Callers ask for the StorageService interface; the cast pins down that the registered
    // implementation is the encrypted store.
    QVERIFY(dynamic_cast<SecureStorage *>(storage.get()));
    // Registering the key holder gives it no context yet.
    QVERIFY(!key->currentContext());
    // A second call must keep the objects already registered. Replacing them would leave those who
    // hold the first ones working on other instances than later callers of get().
    await(registerDefautDependencies(locator));
    QCOMPARE(locator.get<StorageService>(), storage);
    QCOMPARE(locator.get<MessageHostKey>(), key);
}

// Starts a QCoreApplication without a GUI, so the tests run without a display but still have the
// application object that waiting on coroutines needs.
QTEST_GUILESS_MAIN(StorageSecureTest)
#include "storage_secure_test.moc"
