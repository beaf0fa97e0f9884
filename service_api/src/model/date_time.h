// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <compare>

// An instant with microsecond precision and a UTC-or-local flag (QDateTime stops
// at milliseconds). Equal only when the instant and the flag are equal.
class DateTime {
public:
    DateTime() = default; // the epoch, UTC
    static DateTime fromMicrosecondsSinceEpoch(qint64 us, bool isUtc);
    static DateTime fromQDateTime(const QDateTime &value); // UTC flag from its time spec
    static DateTime currentUtc();
    // ISO-8601 date or date-time: "2024-05-01", "2024-05-01T10:00:00.123456Z",
    // "2024-05-01 10:00+02:00"; a zoned text gives a UTC value, a zoneless one a
    // local value. Impossible dates (30 February) throw FormatError.
    static DateTime parse(QStringView text);

    qint64 microsecondsSinceEpoch() const { return m_us; }
    bool isUtc() const { return m_utc; }
    DateTime toUtc() const { return fromMicrosecondsSinceEpoch(m_us, true); }
    DateTime toLocal() const { return fromMicrosecondsSinceEpoch(m_us, false); }
    QDateTime toQDateTime() const; // milliseconds only

    // "2024-05-01T10:00:00.000Z" ("Z" only for UTC, microseconds only when non-zero).
    QString toIso8601() const;
    // The JSON text; throws EncodeError for a local value, which must never reach the wire.
    QString toJsonText() const;

    friend bool operator==(const DateTime &, const DateTime &) = default;
    // Orders by instant only.
    std::strong_ordering compareInstant(const DateTime &other) const { return m_us <=> other.m_us; }
    // (m ^ (m >> 30)) & 0x3FFFFFFF over the microseconds since the epoch.
    quint32 hashCode() const { return quint32((m_us ^ (m_us >> 30)) & 0x3FFFFFFF); }
    friend size_t qHash(const DateTime &d, size_t seed = 0) noexcept { return d.hashCode() ^ seed; }

private:
    qint64 m_us = 0;
    bool m_utc = true;
};

namespace rec {
// Fields of an ISO-8601 text, shared by DateTime and Date.
struct IsoFields {
    int year = 0, month = 1, day = 1, hour = 0, minute = 0, second = 0, micro = 0;
    bool zoned = false;
    int offsetMinutes = 0;
};
IsoFields parseIso(QStringView text); // throws FormatError
bool isRealDate(int year, int month, int day);
qint64 daysFromCivil(int year, int month, int day);
void civilFromDays(qint64 days, int &year, int &month, int &day);
} // namespace rec
