// SPDX-License-Identifier: MIT
#include "secure_storage.h"

#include "encrypted_file_store.h"
#include "storage_exception.h"

#include "services/logger/logger.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

const QString kReadPrefix = QStringLiteral("Secure Storage Exception while reading Key : ");
const QString kWritePrefix = QStringLiteral("Secure Storage Exception while writing Key : ");
const QString kContainsPrefix = QStringLiteral("Secure Storage Exception while getting Key : ");
const QString kDeletePrefix = QStringLiteral("Secure Storage Exception while deleting Key : ");

void logFailure(const QString &prefix, const QString &key, const StorageException &error)
{
    tasklora::Logger::error(SecureStorage::failureText(prefix, key, error));
}

} // namespace

SecureStorage::SecureStorage() = default;

SecureStorage::SecureStorage(std::shared_ptr<MasterKeyProvider> keys, QString filePath)
    : m_keys(std::move(keys)), m_filePath(std::move(filePath))
{
}

SecureStorage::~SecureStorage() = default;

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

void SecureStorage::createStore()
{
    if (m_store)
        return;
    m_appName = QCoreApplication::applicationName();
    const QString path = m_filePath.isEmpty() ? EncryptedFileStore::defaultFilePath() : m_filePath;
    std::shared_ptr<MasterKeyProvider> keys = m_keys;
    if (!keys) {
        const QString service = m_appName.isEmpty() ? QStringLiteral("tasklora") : m_appName;
        keys = MasterKeyProvider::platformDefault(service, QFileInfo(path).absolutePath());
    }
    m_store = std::make_shared<EncryptedFileStore>(path, std::move(keys));
}

QCoro::Task<> SecureStorage::initStorage()
{
    createStore();
    co_return;
}

QCoro::Task<std::optional<QString>> SecureStorage::readKey(QString key)
{
    createStore();
    // A local owner: the store outlives this call even if the service goes meanwhile.
    std::shared_ptr<EncryptedFileStore> store = m_store;
    try {
        std::optional<QString> value = co_await store->read(key);
        co_return value;
    } catch (const StorageException &e) {
        logFailure(kReadPrefix, key, e);
        throw;
    }
}

QCoro::Task<> SecureStorage::writeKey(QString key, QString value)
{
    createStore();
    std::shared_ptr<EncryptedFileStore> store = m_store;
    try {
        co_await store->write(key, value);
    } catch (const StorageException &e) {
        logFailure(kWritePrefix, key, e);
        throw;
    }
}

QCoro::Task<bool> SecureStorage::containsKey(QString key)
{
    createStore();
    std::shared_ptr<EncryptedFileStore> store = m_store;
    try {
        const bool present = co_await store->contains(key);
        co_return present;
    } catch (const StorageException &e) {
        logFailure(kContainsPrefix, key, e);
        throw;
    }
}

QCoro::Task<> SecureStorage::deleteKey(QString key)
{
    createStore();
    std::shared_ptr<EncryptedFileStore> store = m_store;
    try {
        co_await store->remove(key);
    } catch (const StorageException &e) {
        logFailure(kDeletePrefix, key, e);
        throw;
    }
}
