// SPDX-License-Identifier: MIT
#include "storage_service.h"

#include "storage_codec.h"

// Builds the typed reads and writes on the raw virtual operations. A typed read goes through
// readDecoded() and readIfContained(), so containsKey() comes before readKey() and the text then
// goes to StorageCodec; getStringList() skips the first step. Setters encode first and hand the
// text to writeKey(). An absent key gives nullopt.
QCoro::Task<std::optional<QString>> StorageService::readIfContained(QString key)
{
    // Plain statements around each co_await: GCC 12 mishandles them inside conditions.
    const bool present = co_await containsKey(key);
    if (!present)
        co_return std::nullopt;
    // The key may go between the two awaits; the result is then what readKey() gives for it.
    std::optional<QString> text = co_await readKey(key);
    co_return text;
}

// The decoder runs only for a present text, and what it throws reaches whoever awaits the task.
template<typename T>
QCoro::Task<std::optional<T>> StorageService::readDecoded(QString key, T (*decode)(const QString &))
{
    const std::optional<QString> text = co_await readIfContained(key);
    if (!text)
        co_return std::nullopt;
    co_return decode(*text);
}

// Enough only where deleteKey() itself removes the value for good; a store with a weaker
// deleteKey() has to override this, as SecureStorage does.
QCoro::Task<StorageService::Erasure> StorageService::eraseKey(QString key)
{
    co_await deleteKey(key);
    co_return Erasure::complete;
}

QCoro::Task<std::optional<bool>> StorageService::getBool(QString key)
{
    // Not a coroutine itself: it hands on the task of readDecoded(), which owns the moved key.
    return readDecoded<bool>(std::move(key), &StorageCodec::decodeBool);
}

QCoro::Task<> StorageService::setBool(QString key, bool value)
{
    // The task is made in a statement of its own, so the encoded temporary does not live across
    // the co_await.
    QCoro::Task<> writing = writeKey(key, StorageCodec::encodeBool(value));
    co_await std::move(writing);
}

QCoro::Task<std::optional<qint64>> StorageService::getInt(QString key)
{
    return readDecoded<qint64>(std::move(key), &StorageCodec::decodeInt);
}

QCoro::Task<> StorageService::setInt(QString key, qint64 value)
{
    QCoro::Task<> writing = writeKey(key, StorageCodec::encodeInt(value));
    co_await std::move(writing);
}

QCoro::Task<std::optional<double>> StorageService::getDouble(QString key)
{
    return readDecoded<double>(std::move(key), &StorageCodec::decodeDouble);
}

QCoro::Task<> StorageService::setDouble(QString key, double value)
{
    QCoro::Task<> writing = writeKey(key, StorageCodec::encodeDouble(value));
    co_await std::move(writing);
}

QCoro::Task<std::optional<QString>> StorageService::getString(QString key)
{
    std::optional<QString> text = co_await readIfContained(key);
    co_return text;
}

QCoro::Task<> StorageService::setString(QString key, QString value)
{
    co_await writeKey(key, value);
}

QCoro::Task<std::optional<QStringList>> StorageService::getStringList(QString key)
{
    // Relies on readKey() alone to report an absent key.
    const std::optional<QString> text = co_await readKey(key);
    if (!text)
        co_return std::nullopt;
    co_return StorageCodec::decodeStringList(*text);
}

QCoro::Task<> StorageService::setStringList(QString key, QStringList list)
{
    QCoro::Task<> writing = writeKey(key, StorageCodec::encodeStringList(list));
    co_await std::move(writing);
}
