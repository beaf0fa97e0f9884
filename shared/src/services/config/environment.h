// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

// Reading the environment before it was loaded.
class NotInitializedError : public std::logic_error {
public:
    NotInitializedError() : std::logic_error("NotInitializedError: the environment was not loaded") {}
};

// A missing or empty environment file.
class EnvironmentFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The process-wide KEY=VALUE store that start-up loads from "envs/.env".
class Environment {
public:
    // Throws EnvironmentFileError when the file is missing or holds no entry.
    static void load(const QString &fileName = QStringLiteral("envs/.env"));
    static void loadFromText(const QString &text);
    // The entries of an optional second file (the user's own settings) over the loaded ones.
    // False when there is no such file; throws EnvironmentFileError when it cannot be read, and
    // NotInitializedError before a load.
    static bool overlay(const QString &fileName);
    // Every key loaded, in no order. Throws NotInitializedError before a load.
    static QStringList keys();
    static bool isInitialized();
    // Back to "not loaded" (tests that read the state before a load).
    static void reset();
    // Throws NotInitializedError before a load.
    static std::optional<QString> value(const QString &key);

    // "KEY=VALUE" lines; "#" comments, blank lines, "export " and quotes are allowed.
    static QHash<QString, QString> parse(const QString &text);
};
