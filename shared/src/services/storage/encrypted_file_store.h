// SPDX-License-Identifier: MIT
#pragma once

#include "master_key_provider.h"

#include <QCoro/QCoroTask>
#include <QMap>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

// The storage engine: the whole key-value map of one user in one file, sealed with
// AES-256-GCM under a master key that the operating system keeps. Every operation reads the
// file afresh, so several store objects on one file see the same data; writes replace the
// file atomically. All failures are StorageException; nothing is ever written in clear.
class EncryptedFileStore : public QObject {
    Q_OBJECT
public:
    EncryptedFileStore(QString filePath, std::shared_ptr<MasterKeyProvider> keys, QObject *parent = nullptr);

    const QString &filePath() const { return m_filePath; }

    QCoro::Task<std::optional<QString>> read(QString key);
    QCoro::Task<bool> contains(QString key);
    QCoro::Task<> write(QString key, QString value);
    QCoro::Task<> remove(QString key);
    // For when remove() cannot write (a full disk, a read-only folder): the file without `key`
    // is written over the old one where it lies, which needs neither free space (it is shorter)
    // nor a writable folder; should that fail too, the file is emptied, and as a last resort
    // deleted. True when other values were lost with it. Throws StorageException when `key`
    // stays in the file.
    QCoro::Task<bool> removeInPlace(QString key);
    // For when not even removeInPlace() can change the file (a read-only mount): a new master
    // key replaces the old one in the key service, so that nothing the file holds opens again,
    // all other values with it. Throws StorageException when the key service refuses.
    QCoro::Task<> replaceKey();
    // True once this object found the file unreadable (damaged, or its key lost) and started
    // empty: every value the file held is lost.
    bool valuesLost() const { return m_valuesLost; }

    // The file name under the per-user application data folder.
    static QString defaultFilePath();

Q_SIGNALS:
    void keyAttemptFinished();

private:
    // The master key; empty when none exists yet and `create` is false.
    QCoro::Task<QByteArray> masterKey(bool create);
    QCoro::Task<QByteArray> loadOrCreateKey(bool create);
    QMap<QString, QString> loadMap(const QByteArray &key);
    void saveMap(const QByteArray &key, const QMap<QString, QString> &map);
    // `sized`: the form whose length is written first, for rewrites in place.
    QByteArray sealMap(const QByteArray &key, const QMap<QString, QString> &map, bool sized = false) const;
    // Renames the file beside itself with a time stamp (owner-only); returns the new name, or
    // an empty one when the folder does not allow it: the file is then left unread.
    QString moveAside();

    QString m_filePath;
    std::shared_ptr<MasterKeyProvider> m_keys;
    QByteArray m_key;
    bool m_keyAttempt = false;
    bool m_valuesLost = false;
    // The file holds nothing this object can read and could not be moved aside.
    bool m_fileUnreadable = false;
};
