// SPDX-License-Identifier: MIT
#include "master_key_provider.h"

#ifdef _WIN32
#include "dpapi_master_key_provider.h"
#else
#include "keychain_master_key_provider.h"
#endif

// Picks the key provider at compile time: a DPAPI-protected file in the store's directory on
// Windows, a key service entry under the service name elsewhere. Reading ahead does work only in
// the second case.
std::shared_ptr<MasterKeyProvider> MasterKeyProvider::platformDefault(const QString &serviceName,
                                                                      const QString &storeDirectory)
{
#ifdef _WIN32
    Q_UNUSED(serviceName);
    return std::make_shared<DpapiMasterKeyProvider>(storeDirectory + QStringLiteral("/master_key.bin"));
#else
    Q_UNUSED(storeDirectory);
    return std::make_shared<KeychainMasterKeyProvider>(serviceName);
#endif
}

void MasterKeyProvider::readAhead(const QString &serviceName, const QString &storeDirectory)
{
    Q_UNUSED(storeDirectory);
#ifdef _WIN32
    // A small file and one call into DPAPI: nothing to gain.
    Q_UNUSED(serviceName);
#else
    // Leaves the entry name at its default, as platformDefault does, so that loadKey finds this
    // read under the same id.
    KeychainMasterKeyProvider::readAhead(serviceName);
#endif
}

bool MasterKeyProvider::asksWithoutLaunching(const QByteArray &sessionBusAddress)
{
#if defined(_WIN32) || defined(__APPLE__)
    Q_UNUSED(sessionBusAddress);
    return true;
#else
    // An address of blanks only counts as none.
    return !sessionBusAddress.trimmed().isEmpty();
#endif
}
