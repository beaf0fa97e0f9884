// SPDX-License-Identifier: MIT
#pragma once

#ifdef _WIN32

#include "master_key_provider.h"

#include <QString>

// Keeps the master key in a file protected by the Windows Data Protection API (per user).
class DpapiMasterKeyProvider : public MasterKeyProvider {
public:
    explicit DpapiMasterKeyProvider(QString keyFilePath);

    QCoro::Task<std::optional<QByteArray>> loadKey() override;
    QCoro::Task<> saveKey(QByteArray key) override;

private:
    QString m_keyFilePath;
};

#endif
