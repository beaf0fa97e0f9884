// SPDX-License-Identifier: MIT
#include "secure_storage.h"

#include "aes_gcm.h"
#include "encrypted_file_store.h"
#include "storage_exception.h"

#include "services/logger/logger.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThreadPool>

namespace {

// Keeps text values in an encrypted file and, where that fails, in one of two maps in memory. Each
// key operation calls createStore() first; what it asks next depends on the maps. m_memory,
// created when there is no key service, answers in place of the file. m_unsaved, created when a
// write fails, lies over the file: its entries win and other keys are still read from the file.
// The catch blocks pass an error to fallBackToMemory() or keepUnsaved(), and one that neither
// takes is logged and thrown on. Nothing here resets either map, so a switch lasts as long as the
// object.
const QString kReadPrefix = QStringLiteral("Secure Storage Exception while reading Key : ");
const QString kWritePrefix = QStringLiteral("Secure Storage Exception while writing Key : ");
const QString kContainsPrefix = QStringLiteral("Secure Storage Exception while getting Key : ");
const QString kDeletePrefix = QStringLiteral("Secure Storage Exception while deleting Key : ");

// Gets the key but not the value, so a stored secret does not reach the log by this way. Most
// callers rethrow right after; eraseKey() also logs here and then goes on to its next means.
void logFailure(const QString &prefix, const QString &key, const StorageException &error)
{
    tasklora::Logger::error(SecureStorage::failureText(prefix, key, error));
}

} // namespace

SecureStorage::SecureStorage() = default;

// Touches neither file nor key service; createStore() does so at the first operation. An empty
// path stands for the default file, a null provider for the platform's own.
SecureStorage::SecureStorage(std::shared_ptr<MasterKeyProvider> keys, QString filePath)
    : m_keys(std::move(keys)), m_filePath(std::move(filePath))
{
}

SecureStorage::~SecureStorage() = default;

// Gives four lines: "<prefix><key> ", then the message, the details and the stack trace, each
// indented by six blanks. Absent details print as "null".
QString SecureStorage::failureText(const QString &prefix, const QString &key, const StorageException &error)
{
    // There is no platform stack trace to show.
    const QString indent = QStringLiteral("\n      ");
    return prefix + key + QLatin1Char(' ') + indent + error.message() + indent + QStringLiteral("Details: ")
        + error.details().value_or(QStringLiteral("null")) + indent + QStringLiteral("Stack Trace : null");
}

QString SecureStorage::filePath() const
{
    return m_store ? m_store->filePath() : QString();
}

namespace {

// Both readKeyAhead() and createStore() take the name from here, so that the early read and the
// store ask for the same key.
QString keyServiceName(const QString &appName)
{
    return appName.isEmpty() ? QStringLiteral("tasklora") : appName;
}

} // namespace

// Nothing waits for the pool's task and no result comes back to the caller.
void SecureStorage::prepareCipherAhead()
{
    QThreadPool::globalInstance()->start([] { AesGcm::prepare(); });
}

// Works out the same name and folder as createStore() does for a default-made store. The
// application name must therefore be set before this call and stay unchanged until the store is
// made.
void SecureStorage::readKeyAhead()
{
    MasterKeyProvider::readAhead(keyServiceName(QCoreApplication::applicationName()),
                                 QFileInfo(EncryptedFileStore::defaultFilePath()).absolutePath());
}

// Only the first call has an effect: application name, path and key provider are settled then, and
// later changes to the name are not seen.
void SecureStorage::createStore()
{
    if (m_store)
        return;
    m_appName = QCoreApplication::applicationName();
    const QString path = m_filePath.isEmpty() ? EncryptedFileStore::defaultFilePath() : m_filePath;
    // A copy, so that the move into the store leaves an injected m_keys in place.
    std::shared_ptr<MasterKeyProvider> keys = m_keys;
    if (!keys)
        keys = MasterKeyProvider::platformDefault(keyServiceName(m_appName), QFileInfo(path).absolutePath());
    m_store = std::make_shared<EncryptedFileStore>(path, std::move(keys));
    // A folder that cannot be written is known before the first sign-in tries to keep a token.
    QFileInfo folder(QFileInfo(path).absolutePath());
    // The folder itself may not exist yet, so the nearest existing ancestor is tested. For
    // /tmp/a/b with only /tmp present the climb goes /tmp/a/b, /tmp/a, /tmp. The last condition
    // ends it where a path is its own parent.
    while (!folder.exists() && !folder.isRoot() && folder.absoluteFilePath() != folder.absolutePath())
        folder = QFileInfo(folder.absolutePath());
    // An ancestor that is a plain file counts as unwritable too. Nothing is thrown: the error only
    // serves to set m_unsaved, and reads still go to the file.
    if (!folder.isDir() || !folder.isWritable())
        keepUnsaved(StorageException::writeFailed(QStringLiteral("The secure store folder is read-only")));
}

// The result tells a catch block whether the error is dealt with (go on with the map) or must be
// logged and rethrown.
bool SecureStorage::keepUnsaved(const StorageException &error)
{
    if (!error.isWriteFailure())
        return false;
    // Two writes may be waiting on the file and both fail; a second emplace() would drop the
    // change kept for the first.
    if (!m_unsaved) {
        m_unsaved.emplace();
        tasklora::Logger::error(QStringLiteral("The secure store cannot be written: changes are kept in memory for "
                                               "this run. ")
                                + error.message());
    }
    return true;
}

// The map starts empty and is asked before the file, so what the file holds is out of sight from
// here on. The guard below keeps a second failure from emptying it.
bool SecureStorage::fallBackToMemory(const StorageException &error)
{
    if (!error.isNoKeyService())
        return false;
    if (!m_memory) {
        m_memory.emplace();
        tasklora::Logger::warning(QStringLiteral("No key service is available: the session is kept in memory for this "
                                                 "run and nothing is written"));
    }
    return true;
}

QCoro::Task<> SecureStorage::initStorage()
{
    createStore();
    co_return;
}

// When the first read finds no key service, the call gives "absent" and does not throw. A write
// failure gets no such treatment here and is thrown on.
QCoro::Task<std::optional<QString>> SecureStorage::readKey(QString key)
{
    createStore();
    if (m_memory)
        co_return m_memory->contains(key) ? std::optional<QString>(m_memory->value(key)) : std::nullopt;
    // An entry without a value is a removal and must end the search here; reading on would bring
    // back the file's old value.
    if (m_unsaved && m_unsaved->contains(key))
        co_return m_unsaved->value(key);
    // A local owner: the store outlives this call even if the service goes meanwhile.
    std::shared_ptr<EncryptedFileStore> store = m_store;
    std::optional<QString> value;
    try {
        value = co_await store->read(key);
    } catch (const StorageException &e) {
        if (!fallBackToMemory(e)) {
            logFailure(kReadPrefix, key, e);
            throw;
        }
    }
    co_return value;
}

QCoro::Task<> SecureStorage::writeKey(QString key, QString value)
{
    createStore();
    std::shared_ptr<EncryptedFileStore> store = m_store;
    // Once either map exists the file is not tried again, even if the disk has room later.
    if (!m_memory && !m_unsaved) {
        try {
            co_await store->write(key, value);
            co_return;
        } catch (const StorageException &e) {
            if (!keepUnsaved(e) && !fallBackToMemory(e)) {
                logFailure(kWritePrefix, key, e);
                throw;
            }
        }
    }
    // At least one map exists here: it was there before, or the helper that accepted the error has
    // just made it. That is what makes the dereference below valid.
    if (m_memory)
        m_memory->insert(key, value);
    else
        m_unsaved->insert(key, value);
}

QCoro::Task<bool> SecureStorage::containsKey(QString key)
{
    createStore();
    if (m_memory)
        co_return m_memory->contains(key);
    // An entry without a value is a removed key, so it reports false although the file may still
    // hold it.
    if (m_unsaved && m_unsaved->contains(key))
        co_return m_unsaved->value(key).has_value();
    std::shared_ptr<EncryptedFileStore> store = m_store;
    bool present = false;
    try {
        present = co_await store->contains(key);
    } catch (const StorageException &e) {
        if (!fallBackToMemory(e)) {
            logFailure(kContainsPrefix, key, e);
            throw;
        }
    }
    co_return present;
}

QCoro::Task<> SecureStorage::deleteKey(QString key)
{
    createStore();
    std::shared_ptr<EncryptedFileStore> store = m_store;
    if (!m_memory && !m_unsaved) {
        try {
            co_await store->remove(key);
            co_return;
        } catch (const StorageException &e) {
            if (!keepUnsaved(e) && !fallBackToMemory(e)) {
                logFailure(kDeletePrefix, key, e);
                throw;
            }
        }
    }
    // In memory the entry can just go. Over the file the removal has to be recorded, or the old
    // value would show through again.
    if (m_memory)
        m_memory->remove(key);
    else
        m_unsaved->insert(key, std::nullopt);
}

// Tries up to three means in turn: the normal removal, an overwrite inside the existing file, and
// a new master key, which costs all the other values too. It throws only when the value can still
// be read from the disk afterwards, or when the first error is of another kind.
QCoro::Task<StorageService::Erasure> SecureStorage::eraseKey(QString key)
{
    createStore();
    std::shared_ptr<EncryptedFileStore> store = m_store;
    // A store known to be unwritable does not try the file whole again (as deleteKey does not).
    bool replaced = false;
    if (!m_memory && !m_unsaved) {
        try {
            co_await store->remove(key);
            replaced = true;
        } catch (const StorageException &e) {
            if (!keepUnsaved(e) && !fallBackToMemory(e)) {
                logFailure(kDeletePrefix, key, e);
                throw;
            }
        }
    }
    // Without a key service nothing of this run reached the file.
    if (m_memory) {
        m_memory->remove(key);
        co_return Erasure::complete;
    }
    if (replaced)
        co_return Erasure::complete;
    bool othersDropped = false;
    // co_await may not stand in a catch handler, so the error is carried out of it and handled
    // below.
    std::optional<StorageException> unchanged;
    try {
        othersDropped = co_await store->removeInPlace(key);
    } catch (const StorageException &e) {
        logFailure(kDeletePrefix, key, e);
        unchanged = e;
    }
    if (unchanged) {
        // Not a byte of the file can change (a read-only mount), but the key service still
        // takes a new key: the value stays on the disk yet never opens again, nor does anything
        // else the file holds.
        bool replaced = false;
        try {
            co_await store->replaceKey();
            replaced = true;
        } catch (const StorageException &e) {
            logFailure(kDeletePrefix, key, e);
        }
        // The caller gets the overwrite's error; that of the key change is only in the log.
        if (!replaced)
            throw *unchanged;
        othersDropped = true;
    }
    // m_unsaved is set by now, as both the memory case and a completed removal have returned. The
    // entry makes later reads answer "absent" without asking the file.
    m_unsaved->insert(key, std::nullopt);
    // Changes to other keys that live only in m_unsaved end with the run, so they count as lost
    // even if the file kept its own values.
    const bool unsaved = co_await unsavedBesides(key);
    co_return othersDropped || unsaved ? Erasure::othersLost : Erasure::complete;
}

bool SecureStorage::valuesLost() const
{
    return m_store && m_store->valuesLost();
}

// Needs m_unsaved to be set.
QCoro::Task<bool> SecureStorage::unsavedBesides(QString key)
{
    std::shared_ptr<EncryptedFileStore> store = m_store;
    // A copy, because another operation may change the map while this one waits for a read, which
    // would upset the iteration.
    const QMap<QString, std::optional<QString>> unsaved = *m_unsaved;
    for (auto it = unsaved.begin(); it != unsaved.end(); ++it) {
        if (it.key() == key)
            continue;
        std::optional<QString> onDisk;
        try {
            QCoro::Task<std::optional<QString>> reading = store->read(it.key());
            onDisk = co_await std::move(reading);
        } catch (const StorageException &) {
            // What cannot be read back cannot be shown to be kept, so it counts as a difference.
            co_return true;
        }
        // Compares optionals: a kept removal equals a key the file does not have, and "1" kept
        // over "0" on the disk is a difference.
        if (onDisk != it.value())
            co_return true;
    }
    co_return false;
}
