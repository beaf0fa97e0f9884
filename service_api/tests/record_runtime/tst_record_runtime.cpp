// SPDX-License-Identifier: MIT
// Value types, wire JSON, the record runtime and the registry, on the small shared records.
#include "model/chat.h"
#include "model/common.h"
#include "model/geolocation.h"
#include "model/mission.h"
#include "model/serializer_registry.h"
#include "wire_tape.h"

#include <QTest>

#include <typeinfo>

namespace {

WireJson js(const char *text)
{
    return parseWireJson(std::string_view(text));
}

QByteArray dump(const WireJson &j)
{
    return dumpWireJson(j);
}

template<class T> QByteArray roundTrip(const char *text)
{
    return dump(standardSerializers().serialize(standardSerializers().deserialize<T>(js(text))));
}

// The written value, or the failure's exact type and text.
template<class F> QByteArray outcome(F &&read)
{
    try {
        return dump(standardSerializers().serialize(read()));
    } catch (const std::exception &e) {
        return QByteArray(typeid(e).name()) + ": " + e.what();
    }
}

// Reading straight from the text agrees with reading a parsed tree, in value and in failure.
template<class T> void sameFromTextAsFromTree(const QByteArray &text)
{
    const auto &reg = standardSerializers();
    const QByteArray fromTree = outcome([&] { return reg.deserialize<T>(parseWireJson(text)); });
    const QByteArray fromText = outcome([&] { return reg.decode<T>(text); });
    QVERIFY2(fromText == fromTree,
             (rec::Codec<T>::typeName() + ": " + fromText.toStdString() + " <> " + fromTree.toStdString()).c_str());
}

QByteArray nested(int depth, const QByteArray &inner)
{
    return QByteArray(depth, '[') + inner + QByteArray(depth, ']');
}

} // namespace

class TestRecordRuntime : public QObject {
    Q_OBJECT

private slots:
    void wireJson()
    {
        QCOMPARE(js("42").get<int>(), 42);
        QCOMPARE(js("\"x\"").get<std::string>(), "x");
        // The last duplicate wins.
        QCOMPARE(dump(js(R"({"a":1,"b":2,"a":3})")), QByteArray(R"({"a":3,"b":2})"));
        QVERIFY_THROWS_EXCEPTION(std::exception, js("\"\xff\xfe\""));
        // 1 and 1.0 stay apart.
        QCOMPARE(dump(js("[1,1.0]")), QByteArray("[1,1.0]"));
    }

    void integers_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("value");
        // clang-format off
        QTest::newRow("max") << QByteArray("9223372036854775807") << true << std::numeric_limits<qint64>::max();
        QTest::newRow("min") << QByteArray("-9223372036854775808") << true << std::numeric_limits<qint64>::min();
        QTest::newRow("above max") << QByteArray("9223372036854775808") << false << qint64(0);
        QTest::newRow("far above") << QByteArray("99999999999999999999999") << false << qint64(0);
        QTest::newRow("fraction") << QByteArray("1.0") << false << qint64(0);
        QTest::newRow("exponent") << QByteArray("1e3") << false << qint64(0);
        QTest::newRow("string") << QByteArray("\"1\"") << false << qint64(0);
        // clang-format on
    }
    void integers()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, ok);
        QFETCH(qint64, value);
        if (ok)
            QCOMPARE(standardSerializers().deserialize<qint64>(parseWireJson(json)), value);
        else
            QVERIFY_THROWS_EXCEPTION(DecodeError, standardSerializers().deserialize<qint64>(parseWireJson(json)));
    }

    void decimalParse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plain"); // empty: refused
        // clang-format off
        QTest::newRow("trailing zero") << "12.50" << "12.5";
        QTest::newRow("exponent") << "1.2e3" << "1200";
        QTest::newRow("capital exponent") << "1E-2" << "0.01";
        QTest::newRow("small") << "0.05" << "0.05";
        QTest::newRow("negative") << "-3" << "-3";
        QTest::newRow("plus") << "+1.5" << "1.5";
        QTest::newRow("hundred") << "100" << "100";
        QTest::newRow("negative zero") << "-0.00" << "0";
        QTest::newRow("leading zeros") << "007.10" << "7.1";
        QTest::newRow("comma") << "1,5" << "";
        QTest::newRow("leading blank") << " 1.5" << "";
        QTest::newRow("trailing blank") << "1.5 " << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("bare point") << ".5" << "";
        QTest::newRow("point no digits") << "5." << "";
        QTest::newRow("exponent no digits") << "1e" << "";
        QTest::newRow("huge exponent") << "1e999999999" << "";
        QTest::newRow("exponent above bound") << "1e10001" << "";
        // Only what can be written back in plain notation and read again.
        QTest::newRow("1e999: 1,000 digits") << "1e999" << QString(u'1') + QString(999, u'0');
        QTest::newRow("1e1000: 1,001 digits") << "1e1000" << "";
        QTest::newRow("1e-999") << "1e-999" << QStringLiteral("0.") + QString(998, u'0') + u'1';
        QTest::newRow("1e-1000") << "1e-1000" << "";
        QTest::newRow("12.5e999") << "12.5e999" << "";
        QTest::newRow("letters") << "abc" << "";
        // clang-format on
    }
    void decimalParse()
    {
        QFETCH(QString, text);
        QFETCH(QString, plain);
        if (plain.isEmpty()) {
            QVERIFY_THROWS_EXCEPTION(FormatError, Decimal::parse(text));
            QVERIFY(!Decimal::tryParse(text));
        } else {
            QCOMPARE(Decimal::parse(text).toString(), plain);
            QCOMPARE(Decimal::parse(plain), Decimal::parse(text));
        }
    }

    void decimalValue()
    {
        QCOMPARE(Decimal::parse(u"1.5"), Decimal::parse(u"1.50"));
        QCOMPARE(qHash(Decimal::parse(u"1.5")), qHash(Decimal::parse(u"1.500")));
        QVERIFY(Decimal::parse(u"1.5") != Decimal::parse(u"-1.5"));
        QCOMPARE(Decimal::fromDouble(0.1).toString(), QStringLiteral("0.1"));
        QCOMPARE(Decimal::fromDouble(36.78287).toString(), QStringLiteral("36.78287"));
        QCOMPARE(Decimal::fromDouble(1e21).toString(), QStringLiteral("1000000000000000000000"));
        QCOMPARE(Decimal::parse(u"-2.25").toDouble(), -2.25);
        QCOMPARE(Decimal::fromInt(-42).toString(), QStringLiteral("-42"));
        QVERIFY_THROWS_EXCEPTION(FormatError, Decimal::fromDouble(std::numeric_limits<double>::infinity()));
    }

    void decimalRounding_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("places");
        QTest::addColumn<QString>("rounded");
        QTest::addColumn<QString>("fixed");
        // clang-format off
        QTest::newRow("half up") << "2.345" << 2 << "2.35" << "2.35";
        QTest::newRow("negative half") << "-2.345" << 2 << "-2.35" << "-2.35";
        QTest::newRow("carry") << "9.995" << 2 << "10" << "10.00";
        QTest::newRow("pad") << "12.5" << 2 << "12.5" << "12.50";
        QTest::newRow("to zero") << "0.004" << 2 << "0" << "0.00";
        QTest::newRow("to unit") << "0.5" << 0 << "1" << "1";
        QTest::newRow("below first digit") << "0.0004" << 1 << "0" << "0.0";
        // clang-format on
    }
    void decimalRounding()
    {
        QFETCH(QString, value);
        QFETCH(int, places);
        QFETCH(QString, rounded);
        QFETCH(QString, fixed);
        QCOMPARE(Decimal::parse(value).rounded(places).toString(), rounded);
        QCOMPARE(Decimal::parse(value).toFixed(places), fixed);
    }

    void decimalJson_data()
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
    void decimalJson()
    {
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, written);
        QCOMPARE(roundTrip<Decimal>(json.constData()), written);
    }

    void date()
    {
        QCOMPARE(Date(999, 3, 7).toString(), QStringLiteral("999-03-07"));
        QCOMPARE(Date(2024, 1, 5).toString(), QStringLiteral("2024-01-05"));
        QCOMPARE(dump(standardSerializers().serialize(Date(999, 3, 7))), QByteArray("\"999-03-07\""));
        QVERIFY(Date(2024, 3, 9).compareTo(Date(2024, 3, 10)) < 0);
        QVERIFY(Date(2024, 3, 9).compareTo(Date(2023, 12, 31)) > 0);
        QCOMPARE(Date(2024, 3, 9).compareTo(Date(2024, 3, 9)), 0);
        QCOMPARE(qHash(Date(2024, 3, 9)), qHash(Date(2024, 3, 9)));
        QCOMPARE(Date::parse(u"2024-05-01"), Date(2024, 5, 1));
        // A zoned text is taken in UTC before its day.
        QCOMPARE(Date::parse(u"2024-05-01T23:30:00-02:00"), Date(2024, 5, 2));
        QCOMPARE(Date::parse(u"2024-05-01T23:30:00"), Date(2024, 5, 1));
        QVERIFY_THROWS_EXCEPTION(FormatError, Date::parse(u"2024-02-30"));
        QVERIFY_THROWS_EXCEPTION(FormatError, Date(2023, 2, 29).toDateTime());
        QVERIFY_THROWS_EXCEPTION(DecodeError, standardSerializers().deserialize<Date>(js("20240501")));
        // Local midnight (TZ is CET-1 in this test).
        QCOMPARE(Date(2024, 2, 29).toDateTime().toUtc().toIso8601(), QStringLiteral("2024-02-28T23:00:00.000Z"));
        QVERIFY(!Date(2024, 2, 29).toDateTime().isUtc());
    }

    void dateTimeText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written"); // empty: refused
        // clang-format off
        QTest::newRow("zulu") << "2024-05-01T10:00:00Z" << "2024-05-01T10:00:00.000Z";
        QTest::newRow("millis") << "2024-05-01T10:00:00.120Z" << "2024-05-01T10:00:00.120Z";
        QTest::newRow("micros") << "2024-05-01T10:00:00.123456Z" << "2024-05-01T10:00:00.123456Z";
        QTest::newRow("nanos cut") << "2024-05-01T10:00:00.1234569Z" << "2024-05-01T10:00:00.123456Z";
        QTest::newRow("offset") << "2024-05-01T10:00:00+02:30" << "2024-05-01T07:30:00.000Z";
        QTest::newRow("space") << "2024-05-01 10:00Z" << "2024-05-01T10:00:00.000Z";
        QTest::newRow("local") << "2024-05-01T10:00:00" << "2024-05-01T09:00:00.000Z";
        QTest::newRow("date only") << "2024-05-01" << "2024-04-30T23:00:00.000Z";
        QTest::newRow("before epoch") << "1969-12-31T23:59:59.999999Z" << "1969-12-31T23:59:59.999999Z";
        QTest::newRow("small year") << "0987-01-02T00:00:00Z" << "0987-01-02T00:00:00.000Z";
        QTest::newRow("first year") << "0001-01-01T00:00:00Z" << "0001-01-01T00:00:00.000Z";
        QTest::newRow("last year") << "9999-12-31T23:59:59.999999Z" << "9999-12-31T23:59:59.999999Z";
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
    void dateTimeText()
    {
        QFETCH(QString, text);
        QFETCH(QString, written);
        const WireJson j = text.toStdString();
        if (written.isEmpty()) {
            QVERIFY_THROWS_EXCEPTION(FormatError, standardSerializers().deserialize<DateTime>(j));
            return;
        }
        const DateTime value = standardSerializers().deserialize<DateTime>(j);
        QVERIFY(value.isUtc());
        QCOMPARE(QString::fromStdString(standardSerializers().serialize(value).get<std::string>()), written);
    }

    void dateTimeValue()
    {
        const DateTime utc = DateTime::parse(u"2024-05-01T10:00:00Z");
        QVERIFY(utc != utc.toLocal());
        QCOMPARE(utc.toLocal().toUtc(), utc);
        QCOMPARE(utc.toLocal().toIso8601(), QStringLiteral("2024-05-01T11:00:00.000"));
        QVERIFY_THROWS_EXCEPTION(EncodeError, standardSerializers().serialize(utc.toLocal()));
        QCOMPARE(DateTime::fromMicrosecondsSinceEpoch(-1, true).toIso8601(),
                 QStringLiteral("1969-12-31T23:59:59.999999Z"));
        QCOMPARE(DateTime::fromQDateTime(utc.toQDateTime()), utc);
    }

    void recordJson_data()
    {
        QTest::addColumn<QByteArray>("wireName");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("written");
        // clang-format off
        QTest::newRow("limited user nulls written") << QByteArray("LimitedUser") << QByteArray(R"({"id":"u1","login":"ann"})")
                                                    << QByteArray(R"({"id":"u1","login":"ann","public_name":null,"photo_id":null})");
        QTest::newRow("key order from table, unknown keys dropped")
            << QByteArray("LimitedUser") << QByteArray(R"({"photo_id":"p","$":"x","login":"ann","public_name":"Ann","id":"u1"})")
            << QByteArray(R"({"id":"u1","login":"ann","public_name":"Ann","photo_id":"p"})");
        QTest::newRow("null reads as absent") << QByteArray("LimitedUser") << QByteArray(R"({"id":"u1","login":"ann","public_name":null})")
                                              << QByteArray(R"({"id":"u1","login":"ann","public_name":null,"photo_id":null})");
        QTest::newRow("standard message default") << QByteArray("StandardMessage") << QByteArray("{}")
                                                  << QByteArray(R"({"message":"ACTION_DONE_SUCCESSFULLY"})");
        QTest::newRow("standard message null") << QByteArray("StandardMessage") << QByteArray(R"({"message":null})")
                                               << QByteArray(R"({"message":"ACTION_DONE_SUCCESSFULLY"})");
        QTest::newRow("standard message given") << QByteArray("StandardMessage") << QByteArray(R"({"message":"OK"})")
                                                << QByteArray(R"({"message":"OK"})");
        QTest::newRow("file unknown format") << QByteArray("MediaStorableFile")
                                             << QByteArray(R"({"file_name":"a.png","file_id":"f1","format":"image"})")
                                             << QByteArray(R"({"file_name":"a.png","file_id":"f1","format":"unknown_default_open_api","content_type":null})");
        QTest::newRow("file integer format") << QByteArray("MediaStorableFile")
                                             << QByteArray(R"({"file_name":"a","file_id":"f1","format":3,"content_type":"image/png"})")
                                             << QByteArray(R"({"file_name":"a","file_id":"f1","format":"unknown_default_open_api","content_type":"image/png"})");
        QTest::newRow("file constant name as wire") << QByteArray("MediaStorableFile")
                                                    << QByteArray(R"({"file_name":"a","file_id":"f1","format":"photo"})")
                                                    << QByteArray(R"({"file_name":"a","file_id":"f1","format":"photo","content_type":null})");
        QTest::newRow("feedback number rating")
            << QByteArray("FeedbackUser")
            << QByteArray(R"({"id":"r1","rating":4.5,"review":"ok","created_date":"2024-05-01T10:00:00Z","rating_by_id":"u2"})")
            << QByteArray(R"({"id":"r1","rating":"4.5","review":"ok","created_date":"2024-05-01T10:00:00.000Z","rating_by_id":"u2"})");
        QTest::newRow("feedback text rating")
            << QByteArray("FeedbackUser")
            << QByteArray(R"({"id":"r1","rating":"4.50","review":"ok","created_date":"2024-05-01T10:00:00.5Z","rating_by_id":"u2"})")
            << QByteArray(R"({"id":"r1","rating":"4.5","review":"ok","created_date":"2024-05-01T10:00:00.500Z","rating_by_id":"u2"})");
        QTest::newRow("geolocation without distance") << QByteArray("Geolocation") << QByteArray(R"({"latitude":36.78287,"longitude":"3.068790"})")
                                                      << QByteArray(R"({"latitude":"36.78287","longitude":"3.06879"})");
        QTest::newRow("geolocation distance") << QByteArray("Geolocation")
                                              << QByteArray(R"({"distance":"12.0","latitude":"1","longitude":"2"})")
                                              << QByteArray(R"({"latitude":"1","longitude":"2","distance":"12"})");
        QTest::newRow("participant defaults") << QByteArray("ChatParticipant") << QByteArray(R"({"id":"p1","archived":null})")
                                              << QByteArray(R"({"id":"p1","user":null,"archived":false})");
        QTest::newRow("participant nested")
            << QByteArray("ChatParticipant") << QByteArray(R"({"id":"p1","user":{"id":"u1","login":"ann"},"archived":true})")
            << QByteArray(R"({"id":"p1","user":{"id":"u1","login":"ann","public_name":null,"photo_id":null},"archived":true})");
        QTest::newRow("enum fallback") << QByteArray("CategoryEnum") << QByteArray(R"("Air_Conditioning_Heating")")
                                       << QByteArray(R"("unknown_default_open_api")");
        QTest::newRow("enum wire") << QByteArray("CategoryEnum") << QByteArray(R"("Air_Conditionning_Heating")")
                                   << QByteArray(R"("Air_Conditionning_Heating")");
        QTest::newRow("enum name as wire") << QByteArray("MissionStatus") << QByteArray(R"("inProgress")")
                                           << QByteArray(R"("in_progress")");
        QTest::newRow("enum number") << QByteArray("MissionStatus") << QByteArray("1") << QByteArray(R"("unknown_default_open_api")");
        QTest::newRow("enum fallback wire") << QByteArray("PreferedLanguageItem") << QByteArray(R"("unknown_default_open_api")")
                                            << QByteArray(R"("unknown_default_open_api")");
        // clang-format on
    }
    void recordJson()
    {
        QFETCH(QByteArray, wireName);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, written);
        const auto &reg = standardSerializers();
        const std::any value = reg.deserialize(wireName.toStdString(), parseWireJson(input));
        QCOMPARE(dump(reg.serialize(wireName.toStdString(), value)), written);
        // Written form reads back to an equal value.
        QCOMPARE(dump(reg.serialize(wireName.toStdString(),
                                    reg.deserialize(wireName.toStdString(), parseWireJson(written)))),
                 written);
    }

    void decodeFailures_data()
    {
        QTest::addColumn<QByteArray>("wireName");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("mentions");
        // clang-format off
        QTest::newRow("missing login") << QByteArray("LimitedUser") << QByteArray(R"({"id":"u1"})") << "'login'";
        QTest::newRow("null login") << QByteArray("LimitedUser") << QByteArray(R"({"id":"u1","login":null})") << "'login'";
        QTest::newRow("empty object") << QByteArray("LimitedUser") << QByteArray("{}") << "'id'";
        QTest::newRow("number under text") << QByteArray("LimitedUser") << QByteArray(R"({"id":1,"login":"a"})") << "string";
        QTest::newRow("not an object") << QByteArray("LimitedUser") << QByteArray(R"(["u1"])") << "object";
        QTest::newRow("missing latitude") << QByteArray("Geolocation") << QByteArray(R"({"longitude":"1"})") << "'latitude'";
        QTest::newRow("nested user fails")
            << QByteArray("ChatParticipant") << QByteArray(R"({"id":"p1","user":{"id":"u1"}})") << "'LimitedUser' failed";
        QTest::newRow("bool as string") << QByteArray("ChatParticipant") << QByteArray(R"({"id":"p1","archived":"false"})") << "boolean";
        // clang-format on
    }
    void decodeFailures()
    {
        QFETCH(QByteArray, wireName);
        QFETCH(QByteArray, input);
        QFETCH(QString, mentions);
        try {
            standardSerializers().deserialize(wireName.toStdString(), parseWireJson(input));
            QFAIL("decoded");
        } catch (const DecodeError &e) {
            QCOMPARE(QByteArray(e.type().c_str()), wireName);
            QVERIFY2(QString::fromUtf8(e.what()).contains(mentions), e.what());
        }
    }

    void formatErrorsPassThrough()
    {
        QVERIFY_THROWS_EXCEPTION(FormatError, Geolocation::fromJson(js(R"({"latitude":"1,5","longitude":"1"})")));
        QVERIFY_THROWS_EXCEPTION(FormatError, Geolocation::fromJson(js(R"({"latitude":" 1.5","longitude":"1"})")));
    }

    void builderLifecycle()
    {
        LimitedUserBuilder b;
        b.setId(QStringLiteral("u1")).setLogin(QStringLiteral("ann"));
        const LimitedUser first = b.build();
        QVERIFY(b.build().isSameObject(first));
        b.setPublicName(QStringLiteral("Ann"));
        const LimitedUser second = b.build();
        QVERIFY(!first.publicName());
        QCOMPARE(second.publicName(), QStringLiteral("Ann"));
        QVERIFY(!second.isSameObject(first));

        // toBuilder copies nothing until touched; rebuild leaves the original alone.
        QVERIFY(first.toBuilder().build().isSameObject(first));
        const LimitedUser renamed = first.rebuild([](LimitedUserBuilder &u) { u.setLogin(QStringLiteral("bob")); });
        QCOMPARE(renamed.login(), QStringLiteral("bob"));
        QCOMPARE(first.login(), QStringLiteral("ann"));

        // The update constructor.
        const Geolocation g([](GeolocationBuilder &x) {
            x.setLatitude(Decimal::fromDouble(36.78287)).setLongitude(Decimal::fromDouble(3.06879));
        });
        QCOMPARE(dump(g.toJson()), QByteArray(R"({"latitude":"36.78287","longitude":"3.06879"})"));
        QVERIFY_THROWS_EXCEPTION(MissingFieldError, Geolocation([](GeolocationBuilder &) {}));

        // A missing field can be completed and built again.
        LimitedUserBuilder partial;
        partial.setId(QStringLiteral("u1"));
        try {
            partial.build();
            QFAIL("built");
        } catch (const MissingFieldError &e) {
            QCOMPARE(e.record(), "LimitedUser");
            QCOMPARE(e.field(), "login");
        }
        partial.setLogin(QStringLiteral("ann"));
        QCOMPARE(partial.build(), first);

        // A missing StandardMessage message is left out.
        QCOMPARE(dump(StandardMessage([](StandardMessageBuilder &m) { m.setMessage(std::nullopt); }).toJson()),
                 QByteArray("{}"));
    }

    void nestedBuilders()
    {
        // Nested-field errors come before missing plain fields.
        ChatParticipantBuilder p;
        p.user().setId(QStringLiteral("u1"));
        try {
            p.build();
            QFAIL("built");
        } catch (const NestedFieldError &e) {
            QCOMPARE(e.record(), "ChatParticipant");
            QCOMPARE(e.field(), "user");
            QVERIFY(QByteArray(e.what()).contains("login"));
        }
        p.user().setLogin(QStringLiteral("ann"));
        QVERIFY_THROWS_EXCEPTION(MissingFieldError, p.build());
        p.setId(QStringLiteral("p1"));
        const ChatParticipant built = p.build();
        QCOMPARE(built.user()->login(), QStringLiteral("ann"));
        QCOMPARE(built.archived(), true == false);

        // Changing the nested builder after build changes only the next record.
        p.user().setLogin(QStringLiteral("bob"));
        QCOMPARE(p.build().user()->login(), QStringLiteral("bob"));
        QCOMPARE(built.user()->login(), QStringLiteral("ann"));

        // A nested record read from JSON replaces whatever the builder held.
        const ChatParticipant decoded
            = ChatParticipant::fromJson(js(R"({"id":"p1","user":{"id":"u9","login":"zed"}})"));
        QVERIFY(!decoded.user()->publicName());
        QCOMPARE(decoded.user()->id(), QStringLiteral("u9"));
    }

    void equalityAndHash()
    {
        const auto make = [](const char *lat) {
            return Geolocation([&](GeolocationBuilder &g) {
                g.setLatitude(Decimal::parse(std::string_view(lat))).setLongitude(Decimal::fromInt(3));
            });
        };
        QCOMPARE(make("1.5"), make("1.50"));
        QCOMPARE(qHash(make("1.5")), qHash(make("1.50")));
        QVERIFY(make("1.5") != make("1.6"));

        const auto feedback = [](DateTime when) {
            return FeedbackUser([&](FeedbackUserBuilder &f) {
                f.setId(QStringLiteral("r")).setRating(Decimal::fromInt(4)).setReview(QStringLiteral("x"));
                f.setCreatedDate(when).setRatingById(QStringLiteral("u"));
            });
        };
        const DateTime utc = DateTime::parse(u"2024-05-01T10:00:00Z");
        QCOMPARE(feedback(utc), feedback(utc));
        QVERIFY(feedback(utc) != feedback(utc.toLocal()));
        QVERIFY_THROWS_EXCEPTION(EncodeError, feedback(utc.toLocal()).toJson());

        // Records of other types never compare: not even a conversion exists.
        static_assert(!std::equality_comparable_with<LimitedUser, ChatParticipant>);
    }

    void textForm()
    {
        const ChatParticipant p
            = ChatParticipant::fromJson(js(R"({"id":"p1","user":{"id":"u1","login":"ann"},"archived":false})"));
        QCOMPARE(p.toString(),
                 QStringLiteral("ChatParticipant {\n  id=p1,\n  user=LimitedUser {\n    id=u1,\n    login=ann,\n  },\n "
                                " archived=false,\n}"));
        // Absent fields are left out; a second call gives the same text.
        const LimitedUser u = LimitedUser::fromJson(js(R"({"id":"u1","login":"ann"})"));
        QCOMPARE(u.toString(), QStringLiteral("LimitedUser {\n  id=u1,\n  login=ann,\n}"));
        QCOMPARE(u.toString(), u.toString());
        const Geolocation g = Geolocation::fromJson(js(R"({"latitude":"1.50","longitude":2})"));
        QCOMPARE(g.toString(), QStringLiteral("Geolocation {\n  latitude=1.5,\n  longitude=2,\n}"));
    }

    void enumerations()
    {
        QCOMPARE(CategoryEnum::values().size(), 17);
        QCOMPARE(CategoryEnum::values().first(), CategoryEnum::plumbing);
        QCOMPARE(CategoryEnum::values().last(), CategoryEnum::unknownDefaultOpenApi);
        QCOMPARE(PreferedLanguageItem::values().size(), 7);
        QCOMPARE(CategoryEnum(CategoryEnum::airConditionningHeating).name(), QStringLiteral("airConditionningHeating"));
        QCOMPARE(CategoryEnum(CategoryEnum::transportDelivery).wireValue(), QStringLiteral("Transport_Delivery"));
        QCOMPARE(MissionStatus::valueOf(u"inProgress"), MissionStatus::inProgress);
        QCOMPARE(MissionStatus::valueOf(u"in_progress"), MissionStatus::unknownDefaultOpenApi);
        QCOMPARE(FileFormat::fromJson(js("\"pdf\"")), FileFormat::pdf);
        QCOMPARE(PreferedLanguageItem::fromJson(js("\"de\"")), PreferedLanguageItem::unknownDefaultOpenApi);
        QCOMPARE(PreferedLanguageItem::fromJson(js("\"dz\"")), PreferedLanguageItem::dz);
        QCOMPARE(PreferedLanguageItem::fromJson(js("true")), PreferedLanguageItem::unknownDefaultOpenApi);
    }

    void decodeFromText_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("fast"); // taken without the tree
        const QByteArray mission
            = R"({"id":"m1","title":"Sink","geolocation":{"latitude":"36.7","longitude":3.05,"distance":"12.50"},)"
              R"("description":"Leaks","proposal_user":{"id":"u1","login":"ann","public_name":null},"accepted_user":null,)"
              R"("category":"Plumbing","address":"Alger","created_date":"2024-05-01T10:00:00.123456Z",)"
              R"("updated_date":"2024-05-02T08:30:00+01:00","mission_status":"published","chat_id":null,)"
              R"("files":[{"file_name":"a.jpg","file_id":"f1","format":"photo"}],"is_archived":false,)"
              R"("current_user_request_link":{"id":"l1","requestor_user":{"id":"u2","login":"bo"},"mission_id":"m1",)"
              R"("link_status":"pending","link_request_datetime":"2024-05-01T11:00:00Z","mission_price":1500,"files":[]}})";
        // clang-format off
        QTest::newRow("mission") << mission << true;
        QTest::newRow("mission, bad date") << QByteArray(mission).replace("2024-05-01T10", "2024-13-01T10") << true;
        QTest::newRow("mission, nested user short") << QByteArray(mission).replace(R"(,"login":"bo")", "") << true;
        QTest::newRow("user") << QByteArray(R"({"id":"u1","login":"ann","public_name":"Ann","photo_id":null,"extra":{"a":[1,{}]}})") << true;
        QTest::newRow("escapes") << QByteArray("{\"id\":\"\\u00e9\\n\\\"\\\\\\/\\b\\f\\r\\t\",\"login\":\"\\ud83d\\ude00x\"}") << true;
        QTest::newRow("raw UTF-8") << QByteArray("{\"id\":\"\xc3\xa9\",\"login\":\"\xf0\x9f\x98\x80\xe2\x82\xac\"}") << true;
        QTest::newRow("escaped NUL") << QByteArray(R"({"id":"a\u0000b","login":"x"})") << true;
        QTest::newRow("duplicate key, last wins") << QByteArray(R"({"id":"a","login":"x","id":"b"})") << true;
        QTest::newRow("duplicate key, bad first") << QByteArray(R"({"id":1,"login":"x","id":"b"})") << true;
        QTest::newRow("duplicate key, null last") << QByteArray(R"({"id":"a","login":"x","id":null})") << true;
        QTest::newRow("map duplicates") << QByteArray(R"({"a":"1","b":"2","a":"3"})") << true;
        QTest::newRow("map duplicate, bad first") << QByteArray(R"({"a":1,"b":"2","a":"3"})") << true;
        QTest::newRow("wrong kind") << QByteArray(R"({"id":1,"login":"x"})") << true;
        QTest::newRow("list") << QByteArray(R"(["a",null,"b"])") << true;
        QTest::newRow("empty list") << QByteArray(" [ ] ") << true;
        QTest::newRow("empty object") << QByteArray("{ }") << true;
        QTest::newRow("null") << QByteArray("null") << true;
        QTest::newRow("true") << QByteArray("true") << true;
        QTest::newRow("text") << QByteArray(R"("published")") << true;
        QTest::newRow("zero") << QByteArray("0") << true;
        QTest::newRow("minus zero") << QByteArray("-0") << true;
        QTest::newRow("minus zero float") << QByteArray("-0.0") << true;
        QTest::newRow("int max") << QByteArray("9223372036854775807") << true;
        QTest::newRow("int min") << QByteArray("-9223372036854775808") << true;
        QTest::newRow("above int max") << QByteArray("9223372036854775808") << true;
        QTest::newRow("above unsigned max") << QByteArray("18446744073709551616") << false;
        QTest::newRow("below int min") << QByteArray("-9223372036854775809") << false;
        QTest::newRow("fraction") << QByteArray("12.50") << true;
        QTest::newRow("exponent") << QByteArray("-1.25E+3") << true;
        QTest::newRow("double rounding") << QByteArray("0.30000000000000004") << true;
        QTest::newRow("double overflow") << QByteArray("1e400") << false;
        QTest::newRow("64 deep") << nested(64, "1") << true;
        QTest::newRow("65 deep") << nested(65, "1") << false;
        QTest::newRow("65 deep in an unknown field") << QByteArray(R"({"id":"a","login":"x","deep":)") + nested(64, "") + "}" << false;
        QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf\"x\"") << false;
        QTest::newRow("empty") << QByteArray("") << false;
        QTest::newRow("blank") << QByteArray("  ") << false;
        QTest::newRow("open object") << QByteArray("{\"id\":\"a\"") << false;
        QTest::newRow("trailing comma") << QByteArray("[1,]") << false;
        QTest::newRow("trailing member comma") << QByteArray(R"({"a":"1",})") << false;
        QTest::newRow("missing colon") << QByteArray(R"({"a" "1"})") << false;
        QTest::newRow("key not text") << QByteArray(R"({1:"1"})") << false;
        QTest::newRow("leading zero") << QByteArray("01") << false;
        QTest::newRow("bare point") << QByteArray("1.") << false;
        QTest::newRow("leading point") << QByteArray(".5") << false;
        QTest::newRow("plus sign") << QByteArray("+1") << false;
        QTest::newRow("bare exponent") << QByteArray("1e") << false;
        QTest::newRow("short literal") << QByteArray("tru") << false;
        QTest::newRow("long literal") << QByteArray("nulll") << false;
        QTest::newRow("text after value") << QByteArray("[1] 2") << false;
        QTest::newRow("control character") << QByteArray("\"a\x01\"") << false;
        QTest::newRow("ill-formed UTF-8") << QByteArray("\"\xff\xfe\"") << false;
        QTest::newRow("overlong UTF-8") << QByteArray("\"\xc0\xaf\"") << false;
        QTest::newRow("encoded surrogate") << QByteArray("\"\xed\xa0\x80\"") << false;
        QTest::newRow("cut UTF-8") << QByteArray("\"\xe2\x82\"") << false;
        QTest::newRow("above U+10FFFF") << QByteArray("\"\xf4\x90\x80\x80\"") << false;
        QTest::newRow("lone high surrogate") << QByteArray(R"("\ud800")") << false;
        QTest::newRow("lone low surrogate") << QByteArray(R"("\udc00")") << false;
        QTest::newRow("high then letter") << QByteArray(R"("\ud800\u0041")") << false;
        QTest::newRow("unknown escape") << QByteArray(R"("\x")") << false;
        QTest::newRow("bad hex") << QByteArray(R"("\u12g4")") << false;
        QTest::newRow("unclosed text") << QByteArray("\"abc") << false;
        // clang-format on
    }
    void decodeFromText()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, fast);
        WireTape tape;
        const bool taken = tape.parse(std::string_view(text.constData(), size_t(text.size())));
        QCOMPARE(taken, fast);
        // What the tape takes reads as the tree does.
        if (taken)
            QCOMPARE(dump(rec::WireView::root(tape).toWireJson()), dump(parseWireJson(text)));
        sameFromTextAsFromTree<Mission>(text);
        sameFromTextAsFromTree<LimitedUser>(text);
        sameFromTextAsFromTree<std::optional<ChatParticipant>>(text);
        sameFromTextAsFromTree<QList<std::optional<QString>>>(text);
        sameFromTextAsFromTree<TextMap>(text);
        sameFromTextAsFromTree<qint64>(text);
        sameFromTextAsFromTree<Decimal>(text);
        sameFromTextAsFromTree<TextOrInt>(text);
        sameFromTextAsFromTree<MissionStatus>(text);
    }

    void decodeFromTextSizeCap()
    {
        const QByteArray text = R"({"id":"u1","login":"ann"})";
        QCOMPARE(standardSerializers().decode<LimitedUser>(text, size_t(text.size())).login(), QStringLiteral("ann"));
        QVERIFY_THROWS_EXCEPTION(WireJsonLimitError,
                                 standardSerializers().decode<LimitedUser>(text, size_t(text.size() - 1)));
    }

    void registry()
    {
        const auto &reg = standardSerializers();
        QVERIFY(reg.contains("LimitedUser"));
        QVERIFY(reg.contains("CategoryEnum"));
        QVERIFY(reg.contains("Decimal"));
        QVERIFY(reg.contains("DateTime"));
        QVERIFY(!reg.contains("Nothing"));
        QVERIFY(reg.deserialize<QList<LimitedUser>>(js("[]")).isEmpty());
        const auto users
            = reg.deserialize<QList<LimitedUser>>(js(R"([{"id":"a","login":"x"},{"id":"b","login":"y"}])"));
        QCOMPARE(users.size(), 2);
        QCOMPARE(users[1].id(), QStringLiteral("b"));
        // A null element of a list of records fails the read.
        try {
            reg.deserialize<QList<LimitedUser>>(js(R"([{"id":"a","login":"x"},null])"));
            QFAIL("decoded");
        } catch (const DecodeError &e) {
            QCOMPARE(e.type(), "List<LimitedUser>");
        }
        QVERIFY_THROWS_EXCEPTION(DecodeError, reg.deserialize<LimitedUser>(js("null")));
        QVERIFY(!reg.deserialize<std::optional<LimitedUser>>(js("null")));
        // Lists of nullable texts keep their nulls.
        QCOMPARE(dump(reg.serialize(reg.deserialize<QList<std::optional<QString>>>(js(R"(["a",null])")))),
                 QByteArray(R"(["a",null])"));
    }
};

QTEST_GUILESS_MAIN(TestRecordRuntime)
#include "tst_record_runtime.moc"
