// SPDX-License-Identifier: MIT
// Wire JSON and the value types: integers, decimals, dates and times.
#include "tst_record_runtime.h"

#include "model/common.h"

#include <QCoreApplication>
#include <QTest>

#include <ctime>

namespace {

// Checks how JSON text and the value types for decimals, dates and times are read, compared,
// hashed and written. Most checks are table-driven: a _data slot fills typed columns, and the slot
// of the same name fetches them by name and runs once per row. Input goes through the standard
// serializers or straight to the parse functions, and the result is compared with an exact written
// form or an exact exception type. The local-time rows depend on main setting the time zone before
// any test runs.
template<class T> QByteArray roundTrip(const char *text)
{
    return dump(standardSerializers().serialize(standardSerializers().deserialize<T>(js(text))));
}

} // namespace

void TestRecordRuntime::wireJson()
{
    QCOMPARE(js("42").get<int>(), 42);
    QCOMPARE(js("\"x\"").get<std::string>(), "x");
    // The last duplicate wins.
    QCOMPARE(dump(js(R"({"a":1,"b":2,"a":3})")), QByteArray(R"({"a":3,"b":2})"));
    // The bytes 0xFF and 0xFE cannot occur in UTF-8, so the parser must refuse the text rather
    // than pass broken text on.
    QVERIFY_THROWS_EXCEPTION(std::exception, js("\"\xff\xfe\""));
    // 1 and 1.0 stay apart.
    QCOMPARE(dump(js("[1,1.0]")), QByteArray("[1,1.0]"));
}

// The rows sit on both sides of the signed 64-bit limits. Where ok is false the value column is
// only a filler, written as qint64(0) because the streamed type must match the column type.
void TestRecordRuntime::integers_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint64>("value");
    // clang-format off
    QTest::newRow("max") << QByteArray("9223372036854775807") << true << std::numeric_limits<qint64>::max();
    QTest::newRow("min") << QByteArray("-9223372036854775808") << true << std::numeric_limits<qint64>::min();
    // This is 2^63, one more than the largest qint64. It has to be refused, not wrapped to a
    // negative number.
    QTest::newRow("above max") << QByteArray("9223372036854775808") << false << qint64(0);
    QTest::newRow("far above") << QByteArray("99999999999999999999999") << false << qint64(0);
    // The value is whole, but the text is a fraction in JSON. The parser keeps 1 and 1.0 apart, so
    // the integer reader can tell them apart and refuse this one.
    QTest::newRow("fraction") << QByteArray("1.0") << false << qint64(0);
    QTest::newRow("exponent") << QByteArray("1e3") << false << qint64(0);
    QTest::newRow("string") << QByteArray("\"1\"") << false << qint64(0);
    // clang-format on
}

void TestRecordRuntime::integers()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, ok);
    QFETCH(qint64, value);
    // The text is parsed inside the checked expression, and the exception type has to be
    // DecodeError in the failing rows.
    if (ok)
        QCOMPARE(standardSerializers().deserialize<qint64>(parseWireJson(json)), value);
    else
        QVERIFY_THROWS_EXCEPTION(DecodeError, standardSerializers().deserialize<qint64>(parseWireJson(json)));
}

// The plain column holds the normal form: no exponent, no plus sign, no needless zeros at either
// end. The literals can be streamed bare because Qt Test turns them into QString for a QString
// column.
void TestRecordRuntime::decimalParse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("plain"); // empty: refused
    // clang-format off
    QTest::newRow("trailing zero") << "12.50" << "12.5";
    // The exponent moves the point three places to the right: 1.2 becomes 1200, with zeros filled
    // in.
    QTest::newRow("exponent") << "1.2e3" << "1200";
    QTest::newRow("capital exponent") << "1E-2" << "0.01";
    QTest::newRow("small") << "0.05" << "0.05";
    QTest::newRow("negative") << "-3" << "-3";
    QTest::newRow("plus") << "+1.5" << "1.5";
    QTest::newRow("hundred") << "100" << "100";
    // Zero has one form. Both the sign and the two decimal places are dropped, so -0.00 is written
    // as 0.
    QTest::newRow("negative zero") << "-0.00" << "0";
    QTest::newRow("leading zeros") << "007.10" << "7.1";
    QTest::newRow("comma") << "1,5" << "";
    QTest::newRow("leading blank") << " 1.5" << "";
    QTest::newRow("trailing blank") << "1.5 " << "";
    QTest::newRow("empty") << "" << "";
    // A digit is required on both sides of a point, so this row and the next are refused although
    // many number parsers take them.
    QTest::newRow("bare point") << ".5" << "";
    QTest::newRow("point no digits") << "5." << "";
    QTest::newRow("exponent no digits") << "1e" << "";
    // Written out, this number would need a billion digits, so it must be refused by its exponent
    // and not expanded first.
    QTest::newRow("huge exponent") << "1e999999999" << "";
    QTest::newRow("exponent above bound") << "1e10001" << "";
    // Only what can be written back in plain notation and read again.
    QTest::newRow("1e999: 1,000 digits") << "1e999" << QString(u'1') + QString(999, u'0');
    QTest::newRow("1e1000: 1,001 digits") << "1e1000" << "";
    // The result has 998 zeros and a 1 after the point, which makes 999 decimal places. The next
    // row needs 1,000 and is refused.
    QTest::newRow("1e-999") << "1e-999" << QStringLiteral("0.") + QString(998, u'0') + u'1';
    QTest::newRow("1e-1000") << "1e-1000" << "";
    // The exponent alone passes in the 1e999 row, but here the digits count too: 125 followed by
    // 998 zeros is 1,001 digits.
    QTest::newRow("12.5e999") << "12.5e999" << "";
    QTest::newRow("letters") << "abc" << "";
    // clang-format on
}

void TestRecordRuntime::decimalParse()
{
    QFETCH(QString, text);
    QFETCH(QString, plain);
    // An empty plain column marks a refused text. Both entry points must agree on it: parse throws
    // and tryParse gives back nothing.
    if (plain.isEmpty()) {
        QVERIFY_THROWS_EXCEPTION(FormatError, Decimal::parse(text));
        QVERIFY(!Decimal::tryParse(text));
    } else {
        QCOMPARE(Decimal::parse(text).toString(), plain);
        // Reading the plain form again must give an equal value, so writing loses nothing.
        QCOMPARE(Decimal::parse(plain), Decimal::parse(text));
    }
}

void TestRecordRuntime::decimalValue()
{
    QCOMPARE(Decimal::parse(u"1.5"), Decimal::parse(u"1.50"));
    // Equal values need equal hashes, or a hash container would treat 1.5 and 1.500 as two keys.
    QCOMPARE(qHash(Decimal::parse(u"1.5")), qHash(Decimal::parse(u"1.500")));
    QVERIFY(Decimal::parse(u"1.5") != Decimal::parse(u"-1.5"));
    // The double nearest to 0.1 is not exactly 0.1. The expected text is the short decimal that
    // reads back as the same double, not its long binary expansion.
    QCOMPARE(Decimal::fromDouble(0.1).toString(), QStringLiteral("0.1"));
    QCOMPARE(Decimal::fromDouble(36.78287).toString(), QStringLiteral("36.78287"));
    // A large double is written out in full, a 1 with 21 zeros, and not in exponent form.
    QCOMPARE(Decimal::fromDouble(1e21).toString(), QStringLiteral("1000000000000000000000"));
    QCOMPARE(Decimal::parse(u"-2.25").toDouble(), -2.25);
    QCOMPARE(Decimal::fromInt(-42).toString(), QStringLiteral("-42"));
    // Infinity has no decimal digits, so the conversion throws instead of returning some value.
    QVERIFY_THROWS_EXCEPTION(FormatError, Decimal::fromDouble(std::numeric_limits<double>::infinity()));
}

// Two results are checked for the same input: rounded drops trailing zeros, while toFixed keeps
// exactly the requested number of places.
void TestRecordRuntime::decimalRounding_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("rounded");
    QTest::addColumn<QString>("fixed");
    // clang-format off
    QTest::newRow("half up") << "2.345" << 2 << "2.35" << "2.35";
    // A half moves away from zero on both sides: 2.345 gives 2.35 and -2.345 gives -2.35, not
    // -2.34.
    QTest::newRow("negative half") << "-2.345" << 2 << "-2.35" << "-2.35";
    // The carry runs through all the nines and adds a digit in front: 9.995 becomes 10.00.
    QTest::newRow("carry") << "9.995" << 2 << "10" << "10.00";
    QTest::newRow("pad") << "12.5" << 2 << "12.5" << "12.50";
    QTest::newRow("to zero") << "0.004" << 2 << "0" << "0.00";
    // With zero places the half still counts, and the result has a digit that the input did not
    // have: 0.5 becomes 1.
    QTest::newRow("to unit") << "0.5" << 0 << "1" << "1";
    // The first non-zero digit is the fourth decimal, well past the single place kept, so nothing
    // remains to round up.
    QTest::newRow("below first digit") << "0.0004" << 1 << "0" << "0.0";
    // clang-format on
}

void TestRecordRuntime::decimalRounding()
{
    QFETCH(QString, value);
    QFETCH(int, places);
    QFETCH(QString, rounded);
    QFETCH(QString, fixed);
    QCOMPARE(Decimal::parse(value).rounded(places).toString(), rounded);
    QCOMPARE(Decimal::parse(value).toFixed(places), fixed);
}

// A decimal may arrive as a JSON number or as text, but it is written as text in its normal form,
// so 12.5 and "12.50" both go out as "12.5".
void TestRecordRuntime::decimalJson_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QByteArray>("written");
    // clang-format off
    QTest::newRow("number") << QByteArray("12.5") << QByteArray("\"12.5\"");
    QTest::newRow("text") << QByteArray("\"12.50\"") << QByteArray("\"12.5\"");
    QTest::newRow("integer number") << QByteArray("1200") << QByteArray("\"1200\"");
    QTest::newRow("exponent text") << QByteArray("\"1.2e3\"") << QByteArray("\"1200\"");
    QTest::newRow("small number") << QByteArray("0.05") << QByteArray("\"0.05\"");
    QTest::newRow("minus three") << QByteArray("-3") << QByteArray("\"-3\"");
    // clang-format on
}

void TestRecordRuntime::decimalJson()
{
    QFETCH(QByteArray, json);
    QFETCH(QByteArray, written);
    QCOMPARE(roundTrip<Decimal>(json.constData()), written);
}

void TestRecordRuntime::date()
{
    // The year is written without padding, while month and day have two digits.
    QCOMPARE(Date(999, 3, 7).toString(), QStringLiteral("999-03-07"));
    QCOMPARE(Date(2024, 1, 5).toString(), QStringLiteral("2024-01-05"));
    QCOMPARE(dump(standardSerializers().serialize(Date(999, 3, 7))), QByteArray("\"999-03-07\""));
    QVERIFY(Date(2024, 3, 9).compareTo(Date(2024, 3, 10)) < 0);
    // The year decides before month and day: 9 March 2024 is later than 31 December 2023 although
    // its month and day are smaller.
    QVERIFY(Date(2024, 3, 9).compareTo(Date(2023, 12, 31)) > 0);
    QCOMPARE(Date(2024, 3, 9).compareTo(Date(2024, 3, 9)), 0);
    QCOMPARE(qHash(Date(2024, 3, 9)), qHash(Date(2024, 3, 9)));
    QCOMPARE(Date::parse(u"2024-05-01"), Date(2024, 5, 1));
    // A zoned text is taken in UTC before its day.
    QCOMPARE(Date::parse(u"2024-05-01T23:30:00-02:00"), Date(2024, 5, 2));
    // Without a zone there is no shift to UTC, so 23:30 stays on the same day.
    QCOMPARE(Date::parse(u"2024-05-01T23:30:00"), Date(2024, 5, 1));
    QVERIFY_THROWS_EXCEPTION(FormatError, Date::parse(u"2024-02-30"));
    QVERIFY_THROWS_EXCEPTION(FormatError, Date(2023, 2, 29).toDateTime());
    // The input is a JSON number, not text, so it fails as a DecodeError. Text that is not a real
    // date gives a FormatError instead.
    QVERIFY_THROWS_EXCEPTION(DecodeError, standardSerializers().deserialize<Date>(js("20240501")));
    // Local midnight (the test runs in CET-1).
    QCOMPARE(Date(2024, 2, 29).toDateTime().toUtc().toIso8601(), QStringLiteral("2024-02-28T23:00:00.000Z"));
    QVERIFY(!Date(2024, 2, 29).toDateTime().isUtc());
}

void TestRecordRuntime::dateText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("year"); // 0: refused
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    // clang-format off
    QTest::newRow("four digits") << "2024-05-01" << 2024 << 5 << 1;
    QTest::newRow("three digits, as written") << "999-03-07" << 999 << 3 << 7;
    QTest::newRow("padded") << "0999-03-07" << 999 << 3 << 7;
    QTest::newRow("two digits") << "42-12-31" << 42 << 12 << 31;
    QTest::newRow("one digit") << "1-01-01" << 1 << 1 << 1;
    // 23:30 at two hours behind UTC is 01:30 the next day in UTC, so the day read is the 8th.
    QTest::newRow("short year, zoned") << "999-03-07T23:30:00-02:00" << 999 << 3 << 8;
    // 996 divides by 4 and not by 100, so it is a leap year. 999 in the next row is not, and the
    // same day is refused.
    QTest::newRow("short year, leap day") << "996-02-29" << 996 << 2 << 29;
    QTest::newRow("short year, no leap day") << "999-02-29" << 0 << 0 << 0;
    QTest::newRow("year 0") << "0-01-01" << 0 << 0 << 0;
    QTest::newRow("five digits") << "12345-01-01" << 0 << 0 << 0;
    QTest::newRow("no year") << "-03-07" << 0 << 0 << 0;
    QTest::newRow("one-digit month") << "999-3-07" << 0 << 0 << 0;
    // clang-format on
}

void TestRecordRuntime::dateText()
{
    QFETCH(QString, text);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    // The string becomes a JSON text value directly. It is not parsed as JSON, so the rows carry
    // no quotes.
    const WireJson j = text.toStdString();
    if (year == 0) {
        QVERIFY_THROWS_EXCEPTION(FormatError, standardSerializers().deserialize<Date>(j));
        return;
    }
    const Date read = standardSerializers().deserialize<Date>(j);
    QCOMPARE(read, Date(year, month, day));
    // What the client writes, it reads back.
    QCOMPARE(standardSerializers().deserialize<Date>(standardSerializers().serialize(read)), read);
}

// Whatever the zone of the input, the expected text is in UTC and ends in Z. Three fraction digits
// are written, or six when there are microseconds below the millisecond.
void TestRecordRuntime::dateTimeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written"); // empty: refused
    // clang-format off
    QTest::newRow("zulu") << "2024-05-01T10:00:00Z" << "2024-05-01T10:00:00.000Z";
    QTest::newRow("millis") << "2024-05-01T10:00:00.120Z" << "2024-05-01T10:00:00.120Z";
    QTest::newRow("micros") << "2024-05-01T10:00:00.123456Z" << "2024-05-01T10:00:00.123456Z";
    // Digits past the microsecond are cut, not rounded: .1234569 gives .123456 and not .123457.
    QTest::newRow("nanos cut") << "2024-05-01T10:00:00.1234569Z" << "2024-05-01T10:00:00.123456Z";
    QTest::newRow("offset") << "2024-05-01T10:00:00+02:30" << "2024-05-01T07:30:00.000Z";
    QTest::newRow("space") << "2024-05-01 10:00Z" << "2024-05-01T10:00:00.000Z";
    // A time without a zone is local. In the fixed zone one hour ahead of UTC, 10:00 is 09:00 UTC.
    QTest::newRow("local") << "2024-05-01T10:00:00" << "2024-05-01T09:00:00.000Z";
    // A bare date means local midnight, which is 23:00 UTC on the day before.
    QTest::newRow("date only") << "2024-05-01" << "2024-04-30T23:00:00.000Z";
    QTest::newRow("before epoch") << "1969-12-31T23:59:59.999999Z" << "1969-12-31T23:59:59.999999Z";
    QTest::newRow("small year") << "0987-01-02T00:00:00Z" << "0987-01-02T00:00:00.000Z";
    QTest::newRow("first year") << "0001-01-01T00:00:00Z" << "0001-01-01T00:00:00.000Z";
    // The year is padded to four digits on writing, unlike in Date, which writes 999 as it is.
    QTest::newRow("three-digit year") << "999-03-07T10:00:00Z" << "0999-03-07T10:00:00.000Z";
    QTest::newRow("one-digit year") << "5-01-02T00:00:00Z" << "0005-01-02T00:00:00.000Z";
    QTest::newRow("last year") << "9999-12-31T23:59:59.999999Z" << "9999-12-31T23:59:59.999999Z";
    // Years 1 to 9999 are accepted, as the rows above show. This row and the next three fall
    // outside that range and must be refused, not wrapped or clamped.
    QTest::newRow("year 0") << "0000-01-02T00:00:00Z" << "";
    QTest::newRow("big year") << "+012345-01-02T00:00:00Z" << "";
    QTest::newRow("year that overflows") << "+999999-12-31T23:59:59Z" << "";
    QTest::newRow("negative year") << "-000001-01-01T00:00:00Z" << "";
    QTest::newRow("impossible") << "2024-02-30T10:00:00Z" << "";
    QTest::newRow("hour 25") << "2024-02-01T25:00:00Z" << "";
    QTest::newRow("junk") << "yesterday" << "";
    QTest::newRow("trailing") << "2024-05-01T10:00:00Zx" << "";
    // clang-format on
}

void TestRecordRuntime::dateTimeText()
{
    QFETCH(QString, text);
    QFETCH(QString, written);
    const WireJson j = text.toStdString();
    if (written.isEmpty()) {
        QVERIFY_THROWS_EXCEPTION(FormatError, standardSerializers().deserialize<DateTime>(j));
        return;
    }
    const DateTime value = standardSerializers().deserialize<DateTime>(j);
    // Text with an offset, or with no zone at all, must also end up as a UTC value, since a local
    // one could not be written in the next step.
    QVERIFY(value.isUtc());
    QCOMPARE(QString::fromStdString(standardSerializers().serialize(value).get<std::string>()), written);
}

void TestRecordRuntime::dateTimeValue()
{
    const DateTime utc = DateTime::parse(u"2024-05-01T10:00:00Z");
    // Both values name the same instant, but being local or UTC is part of equality, so they
    // differ.
    QVERIFY(utc != utc.toLocal());
    QCOMPARE(utc.toLocal().toUtc(), utc);
    QCOMPARE(utc.toLocal().toIso8601(), QStringLiteral("2024-05-01T11:00:00.000"));
    // A local value is refused on writing. Callers have to convert it with toUtc first.
    QVERIFY_THROWS_EXCEPTION(EncodeError, standardSerializers().serialize(utc.toLocal()));
    // One microsecond before the epoch has to borrow from the second: it is .999999 of 23:59:59
    // the day before, not a negative fraction.
    QCOMPARE(DateTime::fromMicrosecondsSinceEpoch(-1, true).toIso8601(), QStringLiteral("1969-12-31T23:59:59.999999Z"));
    QCOMPARE(DateTime::fromQDateTime(utc.toQDateTime()), utc);
}

int main(int argc, char *argv[])
{
    // The local-time rows expect one fixed zone (CET, no summer time), whatever the machine's.
    qputenv("TZ", "CET-1");
    // Makes the C library read TZ again, before any local time is converted. In this notation the
    // sign is reversed: CET-1 is one hour ahead of UTC.
    tzset();
    QCoreApplication app(argc, argv);
    TestRecordRuntime test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "moc_tst_record_runtime.cpp"
