// SPDX-License-Identifier: MIT
#include "environment.h"

#include <QFile>

namespace {

// Parses KEY=VALUE text into one process-wide table and answers lookups from it. The table sits in
// a function-local optional, so "not loaded" stays distinct from "loaded without entries", a state
// that loadFromText can produce. Loading replaces the whole table, while overlay writes over
// single keys and therefore needs a load first. Lookups, the key list and overlay throw
// NotInitializedError while the optional is unset.
std::optional<QHash<QString, QString>> &store()
{
    static std::optional<QHash<QString, QString>> values;
    return values;
}

QString unquote(QString value)
{
    // The length check keeps a lone quote from matching itself as both ends. A quoted value
    // returns before the comment search, so "a #b" in quotes keeps all of its text, while a bare a
    // #b gives a.
    if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\''))
        && value.back() == value.front())
        return value.mid(1, value.size() - 2);
    // An unquoted value ends at a " #" comment.
    const qsizetype comment = value.indexOf(QLatin1String(" #"));
    if (comment >= 0)
        value.truncate(comment);
    return value.trimmed();
}

} // namespace

QHash<QString, QString> Environment::parse(const QString &text)
{
    QHash<QString, QString> out;
    for (QString line : text.split(QLatin1Char('\n'))) {
        // Trimming also removes the carriage return that Windows line endings leave after the
        // split.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1String("export ")))
            line = line.mid(7).trimmed();
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // This skips a line without an equals sign and one with nothing before it.
        if (eq <= 0)
            continue;
        // Only the first equals sign separates, so A=b=c stores b=c under A. A repeated key keeps
        // its last value.
        out.insert(line.left(eq).trimmed(), unquote(line.mid(eq + 1).trimmed()));
    }
    return out;
}

void Environment::load(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EnvironmentFileError("environment file missing: " + fileName.toStdString());
    const QHash<QString, QString> values = parse(QString::fromUtf8(file.readAll()));
    // The check comes before the store is assigned, so a failed load leaves the earlier entries in
    // place.
    if (values.isEmpty())
        throw EnvironmentFileError("environment file empty: " + fileName.toStdString());
    store() = values;
}

bool Environment::overlay(const QString &fileName)
{
    if (!store())
        throw NotInitializedError();
    QFile file(fileName);
    if (!file.exists())
        return false;
    if (!file.open(QIODevice::ReadOnly))
        throw EnvironmentFileError("settings file unreadable: " + fileName.toStdString());
    const QHash<QString, QString> values = parse(QString::fromUtf8(file.readAll()));
    // Keys that the second file does not name keep their loaded values; an empty file changes
    // nothing and still returns true.
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        store()->insert(it.key(), it.value());
    return true;
}

QStringList Environment::keys()
{
    if (!store())
        throw NotInitializedError();
    return store()->keys();
}

void Environment::loadFromText(const QString &text)
{
    store() = parse(text);
}

void Environment::reset()
{
    store().reset();
}

bool Environment::isInitialized()
{
    return store().has_value();
}

std::optional<QString> Environment::value(const QString &key)
{
    if (!store())
        throw NotInitializedError();
    const auto it = store()->constFind(key);
    if (it == store()->constEnd())
        return std::nullopt;
    return *it;
}
