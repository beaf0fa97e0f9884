// SPDX-License-Identifier: MIT
#pragma once

#include "services/storage/master_key_provider.h"
#include "services/storage/storage_exception.h"

#include <QCoro/QCoroTimer>

// Test key source: keeps the key in memory; `available = false` acts like a machine
// without any key service, `refused = true` like one that refuses to answer; `slow = true`
// answers from the event loop like a real service.
class MemoryKeyProvider : public MasterKeyProvider {
public:
    std::optional<QByteArray> key;
    bool available = true;
    bool refused = false;
    int loads = 0;
    int saves = 0;
    bool slow = false;

    QCoro::Task<std::optional<QByteArray>> loadKey() override
    {
        ++loads;
        if (slow)
            co_await QCoro::sleepFor(std::chrono::milliseconds(5));
        if (!available)
            throw StorageException::noKeyService(QStringLiteral("test: key service switched off"));
        if (refused)
            throw StorageException(QStringLiteral("The key service refused to give the master key"),
                                   QStringLiteral("test: refused"));
        // A copy: GCC 12 moves from a member named in co_return.
        co_return std::optional<QByteArray>(key);
    }

    QCoro::Task<> saveKey(QByteArray newKey) override
    {
        ++saves;
        if (slow)
            co_await QCoro::sleepFor(std::chrono::milliseconds(5));
        if (!available || refused)
            throw StorageException(QStringLiteral("The key service refused to keep the master key"));
        key = newKey;
        co_return;
    }
};
