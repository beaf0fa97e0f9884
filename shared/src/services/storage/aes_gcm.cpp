// SPDX-License-Identifier: MIT
#include "aes_gcm.h"

#include "storage_exception.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace {

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherCtx newContext()
{
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx)
        throw StorageException(QStringLiteral("Cannot create the cipher context"));
    return ctx;
}

const unsigned char *bytes(const QByteArray &a)
{
    return reinterpret_cast<const unsigned char *>(a.constData());
}

unsigned char *bytes(QByteArray &a)
{
    // data() detaches a shared array first, so writes through this pointer do not reach other
    // copies.
    return reinterpret_cast<unsigned char *>(a.data());
}

} // namespace

QByteArray AesGcm::randomBytes(int count)
{
    QByteArray out(count, Qt::Uninitialized);
    // RAND_bytes reports success only with 1; anything else throws, so the uninitialised buffer is
    // not returned.
    if (RAND_bytes(bytes(out), count) != 1)
        throw StorageException(QStringLiteral("The random generator failed"));
    return out;
}

// The result is nonce, ciphertext and tag in one array; GCM keeps the length, so the 7 bytes of
// "prepare" become NonceSize + 7 + TagSize. Each call draws a fresh nonce because GCM must not use
// one twice under the same key.
QByteArray AesGcm::seal(const QByteArray &key, const QByteArray &plain, const QByteArray &aad)
{
    if (key.size() != KeySize)
        throw StorageException(QStringLiteral("The master key has the wrong size"));
    const QByteArray nonce = randomBytes(NonceSize);
    CipherCtx ctx = newContext();
    QByteArray out(NonceSize + plain.size() + TagSize, Qt::Uninitialized);
    std::copy(nonce.begin(), nonce.end(), out.begin());
    unsigned char *cipher = bytes(out) + NonceSize;
    int len = 0;
    int total = 0;
    // The cipher comes first, then the nonce length, and only then key and nonce, since OpenSSL
    // reads the nonce by the length set. The null output marks aad as authenticated but not
    // encrypted.
    bool ok = EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
        && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, NonceSize, nullptr) == 1
        && EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, bytes(key), bytes(nonce)) == 1
        && (aad.isEmpty() || EVP_EncryptUpdate(ctx.get(), nullptr, &len, bytes(aad), int(aad.size())) == 1);
    if (ok && !plain.isEmpty()) {
        ok = EVP_EncryptUpdate(ctx.get(), cipher, &len, bytes(plain), int(plain.size())) == 1;
        total = len;
    }
    ok = ok && EVP_EncryptFinal_ex(ctx.get(), cipher + total, &len) == 1;
    total += len;
    // The tag exists only after the final step; it goes right behind the ciphertext.
    ok = ok && total == plain.size()
        && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, TagSize, cipher + total) == 1;
    if (!ok)
        throw StorageException(QStringLiteral("Encryption failed"));
    return out;
}

void AesGcm::prepare()
{
    try {
        const QByteArray key(KeySize, '\0');
        (void)open(key, seal(key, QByteArrayLiteral("prepare"), {}), {});
    } catch (const StorageException &) {
        // The first real use reports it.
    }
}

// None stands for a wrong key size, input that is too short, or a tag that does not match, as with
// another key or aad; a cipher context that cannot be created throws instead. Sealed empty text
// gives an empty array, not none.
std::optional<QByteArray> AesGcm::open(const QByteArray &key, const QByteArray &sealed, const QByteArray &aad)
{
    if (key.size() != KeySize || sealed.size() < NonceSize + TagSize)
        return std::nullopt;
    const int cipherSize = int(sealed.size()) - NonceSize - TagSize;
    const unsigned char *nonce = bytes(sealed);
    const unsigned char *cipher = nonce + NonceSize;
    QByteArray tag = sealed.right(TagSize);
    CipherCtx ctx = newContext();
    QByteArray plain(cipherSize, Qt::Uninitialized);
    int len = 0;
    int total = 0;
    bool ok = EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
        && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, NonceSize, nullptr) == 1
        && EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, bytes(key), nonce) == 1
        && (aad.isEmpty() || EVP_DecryptUpdate(ctx.get(), nullptr, &len, bytes(aad), int(aad.size())) == 1);
    if (ok && cipherSize > 0) {
        ok = EVP_DecryptUpdate(ctx.get(), bytes(plain), &len, cipher, cipherSize) == 1;
        total = len;
    }
    // Setting the tag must come before the final step, which compares it with the one computed
    // over aad and ciphertext.
    ok = ok
        && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, TagSize, bytes(tag)) == 1
        // Only the final step checks the tag: nothing is handed out before it passes.
        && EVP_DecryptFinal_ex(ctx.get(), bytes(plain) + total, &len) == 1;
    if (!ok)
        return std::nullopt;
    plain.resize(total + len);
    return plain;
}
