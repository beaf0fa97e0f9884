// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

// Where the 256-bit master key of the encrypted store is kept: a key service of the operating
// system. Both operations throw StorageException when that service cannot be reached.
class MasterKeyProvider {
public:
    virtual ~MasterKeyProvider() = default;

    // The stored key, or none when no key was stored yet.
    virtual QCoro::Task<std::optional<QByteArray>> loadKey() = 0;
    virtual QCoro::Task<> saveKey(QByteArray key) = 0;

    // The key service of this platform: DPAPI on Windows, the Secret Service elsewhere.
    static std::shared_ptr<MasterKeyProvider> platformDefault(const QString &serviceName,
                                                              const QString &storeDirectory);
    // Begins reading the key platformDefault's provider will load first, where that takes long.
    static void readAhead(const QString &serviceName, const QString &storeDirectory);
    // Whether asking this platform's key service starts nothing else. The Secret Service is
    // reached over D-Bus: without a session bus named in `sessionBusAddress`, the first call has
    // D-Bus look for a way to start one (a fork of the whole process, twice).
    static bool asksWithoutLaunching(const QByteArray &sessionBusAddress);
};
