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

    const QString &message() const { return m_message; }
    const std::optional<QString> &details() const { return m_details; }

private:
    QString m_message;
    std::optional<QString> m_details;
};

// A stored text that does not decode as the asked type (an integer that does not parse, ...).
class StorageFormatException : public std::runtime_error {
public:
    explicit StorageFormatException(const QString &message) : std::runtime_error(message.toStdString()) {}
};
