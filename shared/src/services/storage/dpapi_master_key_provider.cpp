// SPDX-License-Identifier: MIT
#ifdef _WIN32

#include "dpapi_master_key_provider.h"

#include "storage_exception.h"

#include "helpers/whole_file_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dpapi.h>
#include <windows.h>

// CryptProtectData lives in crypt32 (MinGW builds name it on the link line).
#ifdef _MSC_VER
#pragma comment(lib, "crypt32")
#endif

namespace {

// Mixed into the protection so that other programs of the same user cannot simply unwrap it.
const char kEntropy[] = "com.vexworks.tasklora.secure_store";

// The blob borrows the array's buffer instead of copying it, so the array must stay alive and
// unchanged until the call that uses the blob returns. That is why callers hold the entropy in a
// named local. The const_cast is needed because pbData is not const, even for input.
DATA_BLOB blobOf(const QByteArray &data)
{
    DATA_BLOB blob;
    blob.cbData = DWORD(data.size());
    blob.pbData = reinterpret_cast<BYTE *>(const_cast<char *>(data.constData()));
    return blob;
}

QString lastError()
{
    // Windows keeps one last-error code per thread, so this must run before another system call
    // can overwrite it.
    return QStringLiteral("Windows error %1").arg(GetLastError());
}

} // namespace

DpapiMasterKeyProvider::DpapiMasterKeyProvider(QString keyFilePath) : m_keyFilePath(std::move(keyFilePath)) {}

QCoro::Task<std::optional<QByteArray>> DpapiMasterKeyProvider::loadKey()
{
    QFile file(m_keyFilePath);
    // Only a missing file means "no key yet". EncryptedFileStore moves its data file aside on that
    // answer, so other failures must throw.
    if (!file.exists())
        co_return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        throw StorageException(QStringLiteral("Cannot read the protected master key"), file.errorString());
    const QByteArray protectedKey = file.readAll();
    DATA_BLOB in = blobOf(protectedKey);
    // Must be the same bytes saveKey used, or DPAPI refuses to unprotect.
    const QByteArray entropyBytes(kEntropy);
    DATA_BLOB entropy = blobOf(entropyBytes);
    DATA_BLOB out{};
    if (!CryptUnprotectData(&in, nullptr, &entropy, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
        throw StorageException(QStringLiteral("The operating system refused to unprotect the master key"), lastError());
    // Copies the key out, because the buffer DPAPI allocated is wiped and freed next.
    QByteArray key(reinterpret_cast<const char *>(out.pbData), int(out.cbData));
    SecureZeroMemory(out.pbData, out.cbData);
    LocalFree(out.pbData);
    co_return key;
}

QCoro::Task<> DpapiMasterKeyProvider::saveKey(QByteArray key)
{
    DATA_BLOB in = blobOf(key);
    const QByteArray entropyBytes(kEntropy);
    DATA_BLOB entropy = blobOf(entropyBytes);
    DATA_BLOB out{};
    if (!CryptProtectData(&in, L"Tasklora secure store", &entropy, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
        throw StorageException(QStringLiteral("The operating system refused to protect the master key"), lastError());
    const QByteArray protectedKey(reinterpret_cast<const char *>(out.pbData), int(out.cbData));
    LocalFree(out.pbData);

    // The first key is saved before EncryptedFileStore::saveMap creates the store's folder.
    QDir().mkpath(QFileInfo(m_keyFilePath).absolutePath());
    const WholeFileWriter::Result written = WholeFileWriter::write(m_keyFilePath, protectedKey);
    if (!written)
        throw StorageException::writeFailed(QStringLiteral("Cannot write the protected master key"),
                                            WholeFileWriter::stepName(written.failedAt) + QStringLiteral(": ")
                                                + written.error);
    // Nothing is awaited here; this statement is what makes the function a coroutine.
    co_return;
}

#endif
