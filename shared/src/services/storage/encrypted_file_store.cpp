// SPDX-License-Identifier: MIT
#include "encrypted_file_store.h"

#include "aes_gcm.h"
#include "storage_exception.h"

#include "helpers/next_signal.h"
#include "helpers/whole_file_writer.h"
#include "services/logger/logger.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace {

// Format tag and version; authenticated with the content so that neither can be swapped.
const QByteArray kHeader("TLSS\x01", 5);
// The form written over an old file in place: the sealed part's length follows the tag, so that
// a rewrite cut short before its end is cut (new bytes followed by old ones) still opens. Files
// replaced whole keep the first form.
const QByteArray kSizedHeader("TLSS\x02", 5);
constexpr int kSizeBytes = 4;

constexpr QFileDevice::Permissions kFileMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kFolderMode
    = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

} // namespace

QString EncryptedFileStore::moveAside()
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    QString target = m_filePath + QStringLiteral(".unreadable-") + stamp;
    for (int n = 1; QFileInfo::exists(target); ++n)
        target = m_filePath + QStringLiteral(".unreadable-") + stamp + QLatin1Char('-') + QString::number(n);
    m_valuesLost = true;
    if (!WholeFileWriter::move(m_filePath, target)) {
        // A read-only folder: the file stays where it is, unread, until a write replaces it.
        m_fileUnreadable = true;
        tasklora::Logger::error(QStringLiteral("The secure store file could not be read nor moved aside; the store "
                                               "starts empty"));
        return {};
    }
    QFile::setPermissions(target, kFileMode);
    // One fixed line: nothing of the file's content or of the key.
    tasklora::Logger::error(QStringLiteral("The secure store file could not be read; it was moved aside and the "
                                           "store starts empty"));
    return target;
}

EncryptedFileStore::EncryptedFileStore(QString filePath, std::shared_ptr<MasterKeyProvider> keys, QObject *parent)
    : QObject(parent), m_filePath(std::move(filePath)), m_keys(std::move(keys))
{
}

QString EncryptedFileStore::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/secure_store.bin");
}

QCoro::Task<std::optional<QString>> EncryptedFileStore::read(QString key)
{
    const QByteArray master = co_await masterKey(false);
    const QMap<QString, QString> map = loadMap(master);
    const auto it = map.constFind(key);
    if (it == map.constEnd())
        co_return std::nullopt;
    co_return *it;
}

QCoro::Task<bool> EncryptedFileStore::contains(QString key)
{
    const QByteArray master = co_await masterKey(false);
    co_return loadMap(master).contains(key);
}

QCoro::Task<> EncryptedFileStore::write(QString key, QString value)
{
    const QByteArray master = co_await masterKey(true);
    // No wait between reading and replacing the file: writes of this process never interleave.
    QMap<QString, QString> map = loadMap(master);
    // The same value again (settings written at every start, the restored session): no file to
    // write and sync while the window waits.
    const auto held = map.constFind(key);
    if (held != map.constEnd() && *held == value)
        co_return;
    map.insert(key, value);
    saveMap(master, map);
}

QCoro::Task<> EncryptedFileStore::remove(QString key)
{
    const QByteArray master = co_await masterKey(false);
    QMap<QString, QString> map = loadMap(master);
    if (map.remove(key) > 0)
        saveMap(master, map);
}

QCoro::Task<bool> EncryptedFileStore::removeInPlace(QString key)
{
    const QByteArray master = co_await masterKey(false);
    QMap<QString, QString> map = loadMap(master);
    if (map.remove(key) == 0)
        co_return false;
    // A shorter sealed map (the removed value is longer than the length the sized form adds):
    // written over the old bytes, it needs no block the file does not hold.
    const WholeFileWriter::Result rewritten = WholeFileWriter::overwrite(m_filePath, sealMap(master, map, true));
    if (rewritten)
        co_return false;
    tasklora::Logger::error(QStringLiteral("The secure store file could not be rewritten in place (")
                            + WholeFileWriter::stepName(rewritten.failedAt)
                            + QStringLiteral("); it is emptied so that the removed value cannot come back"));
    // Cutting a file to nothing needs no space either; a half-rewritten file no longer opens.
    if (WholeFileWriter::overwrite(m_filePath, QByteArray()) || WholeFileWriter::remove(m_filePath))
        co_return !map.isEmpty();
    throw StorageException(QStringLiteral("Cannot remove a value from the secure store file"), m_filePath);
}

QCoro::Task<> EncryptedFileStore::replaceKey()
{
    // After any first load under way, so that it cannot put the old key back.
    co_await masterKey(false);
    const QByteArray fresh = AesGcm::randomBytes(AesGcm::KeySize);
    std::shared_ptr<MasterKeyProvider> keys = m_keys;
    co_await keys->saveKey(fresh);
    m_key = fresh;
    // Sealed under the old key: nothing in it opens any more, and it is not moved aside now.
    if (QFileInfo::exists(m_filePath))
        m_fileUnreadable = true;
    tasklora::Logger::error(QStringLiteral("The secure store file could not be changed; its master key was replaced "
                                           "so that what it holds cannot be read again"));
}

QCoro::Task<QByteArray> EncryptedFileStore::masterKey(bool create)
{
    // One attempt at a time: two first writes must not each create their own key.
    while (m_keyAttempt) {
        QCoro::Task<> attempt = nextSignal(this, &EncryptedFileStore::keyAttemptFinished);
        co_await std::move(attempt);
    }
    // A copy: GCC 12 moves from a member named in co_return.
    if (!m_key.isEmpty())
        co_return QByteArray(m_key);

    m_keyAttempt = true;
    QByteArray key;
    try {
        key = co_await loadOrCreateKey(create);
    } catch (...) {
        m_keyAttempt = false;
        Q_EMIT keyAttemptFinished();
        throw;
    }
    m_key = key;
    m_keyAttempt = false;
    Q_EMIT keyAttemptFinished();
    co_return key;
}

QCoro::Task<QByteArray> EncryptedFileStore::loadOrCreateKey(bool create)
{
    std::shared_ptr<MasterKeyProvider> keys = m_keys;
    std::optional<QByteArray> stored = co_await keys->loadKey();
    if (stored) {
        if (stored->size() != AesGcm::KeySize)
            throw StorageException(QStringLiteral("The master key of the secure store is malformed"));
        co_return *stored;
    }
    // The key service answered that it has no key (a time-out or a refusal throws above): the
    // file can never be opened again, so it is kept aside like a damaged one rather than
    // locking the user out for good.
    if (QFileInfo::exists(m_filePath))
        moveAside();
    if (!create)
        co_return QByteArray();
    const QByteArray fresh = AesGcm::randomBytes(AesGcm::KeySize);
    co_await keys->saveKey(fresh);
    co_return fresh;
}

QMap<QString, QString> EncryptedFileStore::loadMap(const QByteArray &key)
{
    QFile file(m_filePath);
    if (!file.exists())
        return {};
    if (m_fileUnreadable)
        return {};
    if (key.isEmpty())
        throw StorageException(QStringLiteral("The master key of the secure store is missing"), m_filePath);
    if (!file.open(QIODevice::ReadOnly))
        throw StorageException(QStringLiteral("Cannot read the secure store file"), file.errorString());
    const QByteArray content = file.readAll();
    file.close();
    // What a sign-out on a full disk leaves when nothing else could remove its token.
    if (content.isEmpty())
        return {};
    // With the key at hand, a file that does not open is lost for good: it is kept aside, never
    // decoded, and the user starts again with an empty store.
    std::optional<QByteArray> plain;
    if (content.startsWith(kHeader)) {
        plain = AesGcm::open(key, content.mid(kHeader.size()), kHeader);
    } else if (content.startsWith(kSizedHeader) && content.size() >= kSizedHeader.size() + kSizeBytes) {
        // Whatever follows the sealed part is what an in-place rewrite did not get to cut.
        const QByteArray head = content.left(kSizedHeader.size() + kSizeBytes);
        quint32 size = 0;
        for (int i = kSizedHeader.size(); i < head.size(); ++i)
            size = size << 8 | quint8(head[i]);
        if (size <= quint32(content.size() - head.size()))
            plain = AesGcm::open(key, content.mid(head.size(), qsizetype(size)), head);
    }
    QJsonParseError error{};
    QJsonDocument doc;
    if (plain)
        doc = QJsonDocument::fromJson(*plain, &error);
    if (!plain || error.error != QJsonParseError::NoError || !doc.isObject()) {
        moveAside();
        return {};
    }
    QMap<QString, QString> map;
    const QJsonObject object = doc.object();
    for (auto it = object.begin(); it != object.end(); ++it)
        map.insert(it.key(), it.value().toString());
    return map;
}

QByteArray EncryptedFileStore::sealMap(const QByteArray &key, const QMap<QString, QString> &map, bool sized) const
{
    QJsonObject object;
    for (auto it = map.begin(); it != map.end(); ++it)
        object.insert(it.key(), it.value());
    const QByteArray plain = QJsonDocument(object).toJson(QJsonDocument::Compact);
    if (!sized)
        return kHeader + AesGcm::seal(key, plain, kHeader);
    const quint32 size = quint32(AesGcm::NonceSize + plain.size() + AesGcm::TagSize);
    QByteArray head = kSizedHeader;
    for (int shift = 24; shift >= 0; shift -= 8)
        head.append(char((size >> shift) & 0xFF));
    return head + AesGcm::seal(key, plain, head);
}

void EncryptedFileStore::saveMap(const QByteArray &key, const QMap<QString, QString> &map)
{
    const QByteArray sealed = sealMap(key, map);

    const QString dir = QFileInfo(m_filePath).absolutePath();
    if (!QDir().mkpath(dir))
        throw StorageException::writeFailed(QStringLiteral("Cannot create the secure store folder"), dir);
    // Only the owner may list the folder and read the file; a write that cannot ensure it fails.
    if (!QFile::setPermissions(dir, kFolderMode))
        throw StorageException::writeFailed(QStringLiteral("Cannot restrict the secure store folder"), dir);
    const WholeFileWriter::Result written = WholeFileWriter::write(m_filePath, sealed, kFileMode);
    if (!written) {
        if (written.failedAt == WholeFileWriter::Step::permissions)
            throw StorageException::writeFailed(QStringLiteral("Cannot restrict the secure store file"), m_filePath);
        throw StorageException::writeFailed(QStringLiteral("Cannot write the secure store file"),
                                            WholeFileWriter::stepName(written.failedAt) + QStringLiteral(": ")
                                                + written.error);
    }
    // The unreadable file, if any, is replaced.
    m_fileUnreadable = false;
    if ((QFile::permissions(m_filePath) & ~(kFileMode | QFileDevice::ReadUser | QFileDevice::WriteUser)) != 0)
        throw StorageException(QStringLiteral("Cannot restrict the secure store file"), m_filePath);
}
