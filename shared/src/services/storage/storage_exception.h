// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>
#include <stdexcept>

// An error of the platform store (no key service, unreadable or tampered file, failed write).
// The session tells these apart from other errors, so it has its own type.
class StorageException : public std::runtime_error {
public:
    explicit StorageException(const QString &message, std::optional<QString> details = std::nullopt)
        : std::runtime_error(message.toStdString()), m_message(message), m_details(std::move(details))
    {
    }

    // The machine has no key service at all (as opposed to one that refused or did not answer).
    static StorageException noKeyService(std::optional<QString> details = std::nullopt)
    {
        StorageException e(QStringLiteral("No key service is available to protect the secure store"),
                           std::move(details));
        e.m_noKeyService = true;
        return e;
    }

    // The file could not be written (full disk, read-only folder); reads may still work.
    static StorageException writeFailed(const QString &message, std::optional<QString> details = std::nullopt)
    {
        StorageException e(message, std::move(details));
        e.m_writeFailed = true;
        return e;
    }

    const QString &message() const { return m_message; }
    const std::optional<QString> &details() const { return m_details; }
    bool isNoKeyService() const { return m_noKeyService; }
    bool isWriteFailure() const { return m_writeFailed; }

private:
    QString m_message;
    std::optional<QString> m_details;
    bool m_noKeyService = false;
    bool m_writeFailed = false;
};

// A stored text that does not decode as the asked type (an integer that does not parse, ...).
class StorageFormatException : public std::runtime_error {
public:
    explicit StorageFormatException(const QString &message) : std::runtime_error(message.toStdString()) {}
};
