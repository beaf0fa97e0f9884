// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QVariant>

#include <optional>
#include <string>
#include <type_traits>

// Any value written to a log line, through its text form; a missing value reads "null".
class LogValue {
public:
    LogValue(const QString &text) : m_text(text) {}
    // A null pointer is caught first, because fromUtf8() would turn it into an empty text that
    // could not be told from "".
    LogValue(const char *text) : m_text(text ? QString::fromUtf8(text) : QStringLiteral("null")) {}
    LogValue(const std::string &text) : m_text(QString::fromStdString(text)) {}
    LogValue(std::nullptr_t) : m_text(QStringLiteral("null")) {}
    LogValue(bool value) : m_text(value ? QStringLiteral("true") : QStringLiteral("false")) {}
    // Leaves bool to the constructor above, so true is not written as 1. A char is written as its
    // code: 'A' gives "65".
    template<typename N, std::enable_if_t<std::is_arithmetic_v<N> && !std::is_same_v<N, bool>, int> = 0>
    LogValue(N value) : m_text(QString::number(value))
    {
    }
    LogValue(const QVariant &value) : m_text(value.isNull() ? QStringLiteral("null") : value.toString()) {}
    // Wraps the inner value in a LogValue again, so an optional holding true reads "true".
    template<typename T>
    LogValue(const std::optional<T> &value) : m_text(value ? LogValue(*value).text() : QStringLiteral("null"))
    {
    }

    const QString &text() const { return m_text; }

private:
    QString m_text;
};
