// SPDX-License-Identifier: MIT
#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <optional>

// The persistent key-value store: text values under text keys, with typed operations on top
// of the four raw ones (encodings in StorageCodec). Raw operations throw StorageException for
// errors of the platform store; typed reads throw StorageFormatException for a text that does
// not decode. Callers keep the service alive while they await it (it lives in the locator).
class StorageService {
public:
    virtual ~StorageService() = default;

    // Makes sure the platform store exists; every operation calls it first.
    virtual QCoro::Task<> initStorage() = 0;

    virtual QCoro::Task<std::optional<QString>> readKey(QString key) = 0;
    virtual QCoro::Task<> writeKey(QString key, QString value) = 0;
    virtual QCoro::Task<bool> containsKey(QString key) = 0;
    // Removing an absent key is not an error.
    virtual QCoro::Task<> deleteKey(QString key) = 0;

    enum class Erasure {
        complete, // gone, and every other value is kept as before
        othersLost, // gone, but other values could not be kept (their changes, or all of them)
    };
    // Removes a value for good, also where the store cannot otherwise be written (a full disk, a
    // read-only folder): unlike deleteKey, whose removal may then last only for this run, the
    // value is gone from the disk, at the cost of the store's other values if need be. Throws
    // StorageException when the value stays on the disk.
    virtual QCoro::Task<Erasure> eraseKey(QString key);
    // True once the store found it cannot write its file (read-only folder, full disk): changes
    // are then kept in memory for this run and lost at exit.
    virtual bool isUnwritable() const { return false; }
    // True once the store found what it held unreadable this run (a damaged file, a lost key)
    // and started empty: every value it held before is gone.
    virtual bool valuesLost() const { return false; }

    QCoro::Task<std::optional<bool>> getBool(QString key);
    QCoro::Task<> setBool(QString key, bool value);
    QCoro::Task<std::optional<qint64>> getInt(QString key);
    QCoro::Task<> setInt(QString key, qint64 value);
    QCoro::Task<std::optional<double>> getDouble(QString key);
    QCoro::Task<> setDouble(QString key, double value);
    QCoro::Task<std::optional<QString>> getString(QString key);
    QCoro::Task<> setString(QString key, QString value);
    QCoro::Task<std::optional<QStringList>> getStringList(QString key);
    QCoro::Task<> setStringList(QString key, QStringList list);

private:
    // The stored text when the key is present: containsKey first, then readKey.
    QCoro::Task<std::optional<QString>> readIfContained(QString key);
    template<typename T> QCoro::Task<std::optional<T>> readDecoded(QString key, T (*decode)(const QString &));
};
