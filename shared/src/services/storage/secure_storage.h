// SPDX-License-Identifier: MIT
#pragma once

#include "master_key_provider.h"
#include "storage_service.h"

#include <memory>

class EncryptedFileStore;
class StorageException;

// The client's one persistent store: an encrypted per-user file whose master key the
// operating system keeps. Platform errors of the raw operations are logged on the
// application logger and thrown on unchanged.
class SecureStorage : public StorageService {
public:
    // The platform's key service and the per-user file, both chosen at initStorage().
    SecureStorage();
    // Tests: an injected key source and, when given, another file.
    explicit SecureStorage(std::shared_ptr<MasterKeyProvider> keys, QString filePath = {});
    ~SecureStorage() override;

    QCoro::Task<> initStorage() override;
    QCoro::Task<std::optional<QString>> readKey(QString key) override;
    QCoro::Task<> writeKey(QString key, QString value) override;
    QCoro::Task<bool> containsKey(QString key) override;
    QCoro::Task<> deleteKey(QString key) override;

    // The file in use; empty before initStorage().
    QString filePath() const;

    // The line the raw operations log for a platform error.
    static QString failureText(const QString &prefix, const QString &key, const StorageException &error);

private:
    void createStore();

    std::shared_ptr<MasterKeyProvider> m_keys;
    QString m_filePath;
    QString m_appName;
    std::shared_ptr<EncryptedFileStore> m_store;
};
