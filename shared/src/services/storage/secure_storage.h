// SPDX-License-Identifier: MIT
#pragma once

#include "master_key_provider.h"
#include "storage_service.h"

#include <QMap>

#include <memory>
#include <optional>

class EncryptedFileStore;
class StorageException;

// The client's one persistent store: an encrypted per-user file whose master key the
// operating system keeps. Platform errors of the raw operations are logged on the
// application logger and thrown on unchanged. On a machine without any key service the values
// live in memory for the run (nothing is written, the file is left alone), so that signing in
// still works.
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
    QCoro::Task<Erasure> eraseKey(QString key) override;

    // Begin, off the window's thread, what the first operation of the store the default
    // constructor makes would wait for: the cipher's loading, and the master key's read from the
    // key service. For the start, before the store is made.
    static void prepareCipherAhead();
    static void readKeyAhead();

    // The file in use; empty before initStorage().
    QString filePath() const;
    // No key service: values are kept in memory for this run only.
    bool isMemoryOnly() const { return m_memory.has_value(); }
    bool isUnwritable() const override { return m_unsaved.has_value(); }
    bool valuesLost() const override;

    // The line the raw operations log for a platform error.
    static QString failureText(const QString &prefix, const QString &key, const StorageException &error);

private:
    void createStore();
    // True when `error` means there is no key service; switches to memory (logged once).
    bool fallBackToMemory(const StorageException &error);
    // True when `error` is a failed write; later changes stay in memory (logged once).
    bool keepUnsaved(const StorageException &error);
    // True when a change kept in memory, other than to `key`, differs from the file.
    QCoro::Task<bool> unsavedBesides(QString key);

    std::shared_ptr<MasterKeyProvider> m_keys;
    QString m_filePath;
    QString m_appName;
    std::shared_ptr<EncryptedFileStore> m_store;
    std::optional<QMap<QString, QString>> m_memory;
    // Once the file cannot be written: changes made since, over what the file still holds (an
    // empty value is a removed key).
    std::optional<QMap<QString, std::optional<QString>>> m_unsaved;
};
