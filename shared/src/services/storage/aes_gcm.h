// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

#include <optional>

// AES-256-GCM over whole buffers (OpenSSL 3 EVP).
// A sealed buffer is nonce (12 bytes) + cipher text + tag (16 bytes).
class AesGcm {
public:
    static constexpr int KeySize = 32;
    static constexpr int NonceSize = 12;
    static constexpr int TagSize = 16;

    // Cryptographically random bytes; throws StorageException when the generator fails.
    static QByteArray randomBytes(int count);

    // Encrypts with a fresh random nonce; `aad` is authenticated but not encrypted.
    static QByteArray seal(const QByteArray &key, const QByteArray &plain, const QByteArray &aad);

    // Loads what the first seal or open would load (OpenSSL's configuration, the cipher's
    // implementation, the random generator's seed): milliseconds, so that a thread that does not
    // draw can take them. Never throws.
    static void prepare();

    // The plain text, or none when the buffer was altered, truncated or sealed with another key.
    static std::optional<QByteArray> open(const QByteArray &key, const QByteArray &sealed, const QByteArray &aad);
};
