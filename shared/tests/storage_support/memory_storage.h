// SPDX-License-Identifier: MIT
#pragma once

#include "services/storage/storage_exception.h"
#include "services/storage/storage_service.h"

#include <QMap>

// Test store: a plain map with switches that make raw operations fail like the platform store.
class MemoryStorage : public StorageService {
public:
    QMap<QString, QString> values;
    bool failReads = false;
    bool failWrites = false;
    bool failDeletes = false;
    // Deletes fail this many more times (then work), when failDeletes is off.
    int failDeletesTimes = 0;
    int deleteAttempts = 0;

    QCoro::Task<> initStorage() override { co_return; }

    QCoro::Task<std::optional<QString>> readKey(QString key) override
    {
        if (failReads)
            throw StorageException(QStringLiteral("test: read failed"));
        if (!values.contains(key))
            co_return std::nullopt;
        co_return values.value(key);
    }

    QCoro::Task<> writeKey(QString key, QString value) override
    {
        if (failWrites)
            throw StorageException(QStringLiteral("test: write failed"));
        values.insert(key, value);
        co_return;
    }

    QCoro::Task<bool> containsKey(QString key) override
    {
        if (failReads)
            throw StorageException(QStringLiteral("test: read failed"));
        co_return values.contains(key);
    }

    QCoro::Task<> deleteKey(QString key) override
    {
        ++deleteAttempts;
        if (failDeletes || failDeletesTimes-- > 0)
            throw StorageException(QStringLiteral("test: delete failed"));
        values.remove(key);
        co_return;
    }
};
