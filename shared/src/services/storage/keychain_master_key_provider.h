// SPDX-License-Identifier: MIT
#pragma once

#include "master_key_provider.h"

#include <QString>

#include <chrono>

// Keeps the master key in the user's key service through qtkeychain (the Secret Service on
// Linux). Never falls back to a plain file: without a key service every call fails. The
// time limit keeps a key service that never answers from stalling the store for good.
//
// The jobs run on a thread of their own, never on the caller's: loading the key service's
// libraries, its bus round trips and its key exchange take milliseconds that would otherwise
// hold the window.
class KeychainMasterKeyProvider : public MasterKeyProvider {
public:
    explicit KeychainMasterKeyProvider(QString serviceName, QString entryName = QStringLiteral("master_key"),
                                       std::chrono::milliseconds timeout = std::chrono::seconds(30));

    QCoro::Task<std::optional<QByteArray>> loadKey() override;
    QCoro::Task<> saveKey(QByteArray key) override;

    // Starts reading the key now, so that the first loadKey of a provider for the same entry
    // finds it read or under way. Unused when a key was saved meanwhile. Window's thread only.
    static void readAhead(const QString &serviceName, const QString &entryName = QStringLiteral("master_key"));

private:
    QString m_serviceName;
    QString m_entryName;
    std::chrono::milliseconds m_timeout;
};
