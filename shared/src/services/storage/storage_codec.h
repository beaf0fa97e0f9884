// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// The text forms of the typed values in the store. The decoders throw StorageFormatException.
class StorageCodec {
public:
    // "true" / "false"; reading is true only for "true" in any letter case.
    static QString encodeBool(bool value);
    static bool decodeBool(const QString &text);

    // Base 10.
    static QString encodeInt(qint64 value);
    static qint64 decodeInt(const QString &text);

    // The shortest text that reads back to the same real, always with a fractional part
    // in plain notation (11 -> "11.0"); exponents from 1e21 and below 1e-6 ("1e+21", "1.5e-7").
    static QString encodeDouble(double value);
    static double decodeDouble(const QString &text);

    // A compact JSON array of strings; reading turns every element into its text form.
    static QString encodeStringList(const QStringList &list);
    static QStringList decodeStringList(const QString &text);
};
