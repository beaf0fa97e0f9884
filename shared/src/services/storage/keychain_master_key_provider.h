// SPDX-License-Identifier: MIT
#pragma once

#include "master_key_provider.h"

#include <QString>

#include <chrono>

// Keeps the master key in the user's key service through qtkeychain (the Secret Service on
// Linux). Never falls back to a plain file: without a key service every call fails. The
// time limit keeps a key service that never answers from stalling the store for good.
class KeychainMasterKeyProvider : public MasterKeyProvider {
public:
    explicit KeychainMasterKeyProvider(QString serviceName, QString entryName = QStringLiteral("master_key"),
                                       std::chrono::milliseconds timeout = std::chrono::seconds(30));

    QCoro::Task<std::optional<QByteArray>> loadKey() override;
    QCoro::Task<> saveKey(QByteArray key) override;

private:
    QString m_serviceName;
    QString m_entryName;
    std::chrono::milliseconds m_timeout;
};
