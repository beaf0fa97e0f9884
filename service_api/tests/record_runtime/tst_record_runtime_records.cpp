// SPDX-License-Identifier: MIT
// Records: JSON, decode failures, builders, equality, enumerations, reading from text and the registry.
#include "tst_record_runtime.h"

#include "model/chat.h"
#include "model/common.h"
#include "model/geolocation.h"
#include "model/mission.h"

#include <QTest>

#include <typeinfo>

namespace {

// The written value, or the failure's exact type and text.
template<class F> QByteArray outcome(F &&read)
{
    // The callback runs inside the try, so a failure in parsing, decoding or writing becomes
    // comparable text. typeid on the caught reference gives the actual exception class, not
    // std::exception. Its spelling depends on the platform, which does no harm because two
    // outcomes of the same run are compared.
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
    // Parsing is part of the callback, so malformed JSON shows up as an outcome too and can be
    // compared with what decode reports for the same text.
    const QByteArray fromTree = outcome([&] { return reg.deserialize<T>(parseWireJson(text)); });
    const QByteArray fromText = outcome([&] { return reg.decode<T>(text); });
    // A failed check leaves just this helper, not the calling slot, which goes on with its next
    // type. The type name in the message tells which of them disagreed.
    QVERIFY2(fromText == fromTree,
             (rec::Codec<T>::typeName() + ": " + fromText.toStdString() + " <> " + fromTree.toStdString()).c_str());
}

// Builds nested JSON lists: depth 2 with inner 1 gives [[1]]. With an empty inner text the
// innermost list is empty, and the depth is still the number of brackets.
QByteArray nested(int depth, const QByteArray &inner)
{
    return QByteArray(depth, '[') + inner + QByteArray(depth, ']');
}

} // namespace

// The rows give a registered type name, an input and the exact bytes written back. Since bytes are
// compared, the order of the keys and the choice between null and a left-out key both count.
void TestRecordRuntime::recordJson_data()
{
    QTest::addColumn<QByteArray>("wireName");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("written");
    // clang-format off
    QTest::newRow("limited user nulls written") << QByteArray("LimitedUser") << QByteArray(R"({"id":"u1","login":"ann"})")
                                                << QByteArray(R"({"id":"u1","login":"ann","public_name":null,"photo_id":null})");
    // The input starts with photo_id and holds a key the record does not know. The output follows
    // the record's own field order and drops that key.
    QTest::newRow("key order from table, unknown keys dropped")
        << QByteArray("LimitedUser") << QByteArray(R"({"photo_id":"p","$":"x","login":"ann","public_name":"Ann","id":"u1"})")
        << QByteArray(R"({"id":"u1","login":"ann","public_name":"Ann","photo_id":"p"})");
    QTest::newRow("null reads as absent") << QByteArray("LimitedUser") << QByteArray(R"({"id":"u1","login":"ann","public_name":null})")
                                          << QByteArray(R"({"id":"u1","login":"ann","public_name":null,"photo_id":null})");
    // A missing message takes its default on reading. The next row shows that an explicit null
    // does the same.
    QTest::newRow("standard message default") << QByteArray("StandardMessage") << QByteArray("{}")
                                              << QByteArray(R"({"message":"ACTION_DONE_SUCCESSFULLY"})");
    QTest::newRow("standard message null") << QByteArray("StandardMessage") << QByteArray(R"({"message":null})")
                                           << QByteArray(R"({"message":"ACTION_DONE_SUCCESSFULLY"})");
    QTest::newRow("standard message given") << QByteArray("StandardMessage") << QByteArray(R"({"message":"OK"})")
                                            << QByteArray(R"({"message":"OK"})");
    // A format the enumeration does not know does not fail the record. It becomes the fallback
    // constant, and the original text is not kept: writing the record back sends the fallback's
    // wire text.
    QTest::newRow("file unknown format") << QByteArray("MediaStorableFile")
                                         << QByteArray(R"({"file_name":"a.png","file_id":"f1","format":"image"})")
                                         << QByteArray(R"({"file_name":"a.png","file_id":"f1","format":"unknown_default_open_api","content_type":null})");
    // A number in place of the text is also taken as unknown, so one odd field does not cost the
    // whole record.
    QTest::newRow("file integer format") << QByteArray("MediaStorableFile")
                                         << QByteArray(R"({"file_name":"a","file_id":"f1","format":3,"content_type":"image/png"})")
                                         << QByteArray(R"({"file_name":"a","file_id":"f1","format":"unknown_default_open_api","content_type":"image/png"})");
    QTest::newRow("file constant name as wire") << QByteArray("MediaStorableFile")
                                                << QByteArray(R"({"file_name":"a","file_id":"f1","format":"photo"})")
                                                << QByteArray(R"({"file_name":"a","file_id":"f1","format":"photo","content_type":null})");
    // The rating arrives as a number and leaves as text, and the date gains its three fraction
    // digits.
    QTest::newRow("feedback number rating")
        << QByteArray("FeedbackUser")
        << QByteArray(R"({"id":"r1","rating":4.5,"review":"ok","created_date":"2024-05-01T10:00:00Z","rating_by_id":"u2"})")
        << QByteArray(R"({"id":"r1","rating":"4.5","review":"ok","created_date":"2024-05-01T10:00:00.000Z","rating_by_id":"u2"})");
    QTest::newRow("feedback text rating")
        << QByteArray("FeedbackUser")
        << QByteArray(R"({"id":"r1","rating":"4.50","review":"ok","created_date":"2024-05-01T10:00:00.5Z","rating_by_id":"u2"})")
        << QByteArray(R"({"id":"r1","rating":"4.5","review":"ok","created_date":"2024-05-01T10:00:00.500Z","rating_by_id":"u2"})");
    // A missing distance is left out here, whereas LimitedUser writes null for its absent fields.
    // The coordinates may be number or text, and 3.068790 loses its last zero.
    QTest::newRow("geolocation without distance") << QByteArray("Geolocation") << QByteArray(R"({"latitude":36.78287,"longitude":"3.068790"})")
                                                  << QByteArray(R"({"latitude":"36.78287","longitude":"3.06879"})");
    // Distance comes first in the input and last in the output, because the record's field order
    // decides.
    QTest::newRow("geolocation distance") << QByteArray("Geolocation")
                                          << QByteArray(R"({"distance":"12.0","latitude":"1","longitude":"2"})")
                                          << QByteArray(R"({"latitude":"1","longitude":"2","distance":"12"})");
    // An explicit null for archived gives the default false, while the missing user is written as
    // null.
    QTest::newRow("participant defaults") << QByteArray("ChatParticipant") << QByteArray(R"({"id":"p1","archived":null})")
                                          << QByteArray(R"({"id":"p1","user":null,"archived":false})");
    QTest::newRow("participant nested")
        << QByteArray("ChatParticipant") << QByteArray(R"({"id":"p1","user":{"id":"u1","login":"ann"},"archived":true})")
        << QByteArray(R"({"id":"p1","user":{"id":"u1","login":"ann","public_name":null,"photo_id":null},"archived":true})");
    // The input spells Conditioning with one n in the middle, but the wire value has two, as the
    // next row shows. Matching is exact, so this becomes the fallback.
    QTest::newRow("enum fallback") << QByteArray("CategoryEnum") << QByteArray(R"("Air_Conditioning_Heating")")
                                   << QByteArray(R"("unknown_default_open_api")");
    QTest::newRow("enum wire") << QByteArray("CategoryEnum") << QByteArray(R"("Air_Conditionning_Heating")")
                               << QByteArray(R"("Air_Conditionning_Heating")");
    // Reading also accepts the constant's name, here inProgress, but writing uses the wire value
    // in_progress.
    QTest::newRow("enum name as wire") << QByteArray("MissionStatus") << QByteArray(R"("inProgress")")
                                       << QByteArray(R"("in_progress")");
    // A number is not taken as a position in the list of constants. It gives the fallback.
    QTest::newRow("enum number") << QByteArray("MissionStatus") << QByteArray("1") << QByteArray(R"("unknown_default_open_api")");
    // The fallback has a wire text of its own that reads back to itself, so a record once written
    // with it stays stable.
    QTest::newRow("enum fallback wire") << QByteArray("PreferedLanguageItem") << QByteArray(R"("unknown_default_open_api")")
                                        << QByteArray(R"("unknown_default_open_api")");
    // clang-format on
}

void TestRecordRuntime::recordJson()
{
    QFETCH(QByteArray, wireName);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, written);
    const auto &reg = standardSerializers();
    // The type is picked by name at run time and the value comes back in a std::any. The same name
    // has to be used for writing, since it decides which type the std::any is expected to hold.
    const std::any value = reg.deserialize(wireName.toStdString(), parseWireJson(input));
    QCOMPARE(dump(reg.serialize(wireName.toStdString(), value)), written);
    // Written form reads back to an equal value.
    QCOMPARE(
        dump(reg.serialize(wireName.toStdString(), reg.deserialize(wireName.toStdString(), parseWireJson(written)))),
        written);
}

// The mentions column is a fragment that must occur in the message, so the rest of the wording may
// change without breaking a row.
void TestRecordRuntime::decodeFailures_data()
{
    QTest::addColumn<QByteArray>("wireName");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("mentions");
    // clang-format off
    QTest::newRow("missing login") << QByteArray("LimitedUser") << QByteArray(R"({"id":"u1"})") << "'login'";
    // Null in a required field counts as missing: the message names the field just as it does when
    // the key is absent.
    QTest::newRow("null login") << QByteArray("LimitedUser") << QByteArray(R"({"id":"u1","login":null})") << "'login'";
    // Both id and login are missing, and the one named is id, which comes first in the record.
    QTest::newRow("empty object") << QByteArray("LimitedUser") << QByteArray("{}") << "'id'";
    // A number is not converted to text. The message says which kind was expected.
    QTest::newRow("number under text") << QByteArray("LimitedUser") << QByteArray(R"({"id":1,"login":"a"})") << "string";
    QTest::newRow("not an object") << QByteArray("LimitedUser") << QByteArray(R"(["u1"])") << "object";
    QTest::newRow("missing latitude") << QByteArray("Geolocation") << QByteArray(R"({"longitude":"1"})") << "'latitude'";
    // The message names the inner record, while the exception's type is still the outer
    // ChatParticipant, which the test compares with wireName.
    QTest::newRow("nested user fails")
        << QByteArray("ChatParticipant") << QByteArray(R"({"id":"p1","user":{"id":"u1"}})") << "'LimitedUser' failed";
    // The text "false" is not read as a boolean, although null in the same field would give the
    // default.
    QTest::newRow("bool as string") << QByteArray("ChatParticipant") << QByteArray(R"({"id":"p1","archived":"false"})") << "boolean";
    // clang-format on
}

void TestRecordRuntime::decodeFailures()
{
    QFETCH(QByteArray, wireName);
    QFETCH(QByteArray, input);
    QFETCH(QString, mentions);
    try {
        standardSerializers().deserialize(wireName.toStdString(), parseWireJson(input));
        // Reached when nothing was thrown, which would mean the bad input was accepted.
        QFAIL("decoded");
    } catch (const DecodeError &e) {
        // The type must be the record asked for, also when the cause lies in a nested one.
        QCOMPARE(QByteArray(e.type().c_str()), wireName);
        QVERIFY2(QString::fromUtf8(e.what()).contains(mentions), e.what());
    }
}

// Text of the right JSON kind but with bad content fails as a FormatError. It comes out of the
// record reader with that type and is not turned into a DecodeError, so callers have to expect
// both.
void TestRecordRuntime::formatErrorsPassThrough()
{
    QVERIFY_THROWS_EXCEPTION(FormatError, Geolocation::fromJson(js(R"({"latitude":"1,5","longitude":"1"})")));
    QVERIFY_THROWS_EXCEPTION(FormatError, Geolocation::fromJson(js(R"({"latitude":" 1.5","longitude":"1"})")));
}

void TestRecordRuntime::builderLifecycle()
{
    LimitedUserBuilder b;
    b.setId(QStringLiteral("u1")).setLogin(QStringLiteral("ann"));
    const LimitedUser first = b.build();
    // Building again without a change hands back the same object, not an equal copy.
    QVERIFY(b.build().isSameObject(first));
    // The builder has already given out a record. Setting a field now must not reach into it, so
    // the next build makes a new object and first keeps its absent public name.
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
    // The distance was not set, and it is not required: the build succeeds and the key is left out
    // of the JSON.
    QCOMPARE(dump(g.toJson()), QByteArray(R"({"latitude":"36.78287","longitude":"3.06879"})"));
    // A callback that sets nothing leaves the required latitude and longitude empty, so the
    // constructor throws and no half-filled record exists.
    QVERIFY_THROWS_EXCEPTION(MissingFieldError, Geolocation([](GeolocationBuilder &) {}));

    // A missing field can be completed and built again.
    LimitedUserBuilder partial;
    partial.setId(QStringLiteral("u1"));
    try {
        // The id is set but login is not. The exception has to name both the record and the field,
        // so that a caller can tell what to complete.
        partial.build();
        QFAIL("built");
    } catch (const MissingFieldError &e) {
        QCOMPARE(e.record(), "LimitedUser");
        QCOMPARE(e.field(), "login");
    }
    // The failed build did not spoil the builder: the id set earlier is still there, and login is
    // all it needs.
    partial.setLogin(QStringLiteral("ann"));
    // These are two objects from two builders, compared by their field values.
    QCOMPARE(partial.build(), first);

    // A missing StandardMessage message is left out.
    QCOMPARE(dump(StandardMessage([](StandardMessageBuilder &m) { m.setMessage(std::nullopt); }).toJson()),
             QByteArray("{}"));
}

void TestRecordRuntime::nestedBuilders()
{
    // Nested-field errors come before missing plain fields.
    ChatParticipantBuilder p;
    // user() gives access to the nested builder that p holds, so what is set through it counts
    // when p is built.
    p.user().setId(QStringLiteral("u1"));
    try {
        // Two things are missing here: the participant's own id and the user's login. The nested
        // error is the one expected.
        p.build();
        QFAIL("built");
    } catch (const NestedFieldError &e) {
        QCOMPARE(e.record(), "ChatParticipant");
        QCOMPARE(e.field(), "user");
        // The record and field of the exception point at the outer place, and the inner cause, the
        // missing login, is found in the message.
        QVERIFY(QByteArray(e.what()).contains("login"));
    }
    p.user().setLogin(QStringLiteral("ann"));
    // The user is complete now, so the build gets past it and reports the participant's own
    // missing id.
    QVERIFY_THROWS_EXCEPTION(MissingFieldError, p.build());
    p.setId(QStringLiteral("p1"));
    const ChatParticipant built = p.build();
    QCOMPARE(built.user()->login(), QStringLiteral("ann"));
    // archived was not set, so the built record holds its default, false.
    QCOMPARE(built.archived(), true == false);

    // Changing the nested builder after build changes only the next record.
    p.user().setLogin(QStringLiteral("bob"));
    // The nested builder is still tied to p after a build. The next build picks up bob, while the
    // record built before keeps ann.
    QCOMPARE(p.build().user()->login(), QStringLiteral("bob"));
    QCOMPARE(built.user()->login(), QStringLiteral("ann"));

    // A nested record read from JSON replaces whatever the builder held.
    const ChatParticipant decoded = ChatParticipant::fromJson(js(R"({"id":"p1","user":{"id":"u9","login":"zed"}})"));
    QVERIFY(!decoded.user()->publicName());
    QCOMPARE(decoded.user()->id(), QStringLiteral("u9"));
}

void TestRecordRuntime::equalityAndHash()
{
    // Builds a position that differs in latitude alone. The inner callback refers to lat by
    // reference, which is fine as long as it runs during construction.
    const auto make = [](const char *lat) {
        return Geolocation([&](GeolocationBuilder &g) {
            g.setLatitude(Decimal::parse(std::string_view(lat))).setLongitude(Decimal::fromInt(3));
        });
    };
    // Record equality and hash follow those of the fields: 1.5 and 1.50 are the same decimal, so
    // the records match and hash alike.
    QCOMPARE(make("1.5"), make("1.50"));
    QCOMPARE(qHash(make("1.5")), qHash(make("1.50")));
    QVERIFY(make("1.5") != make("1.6"));

    // Fills the required fields with fixed values, so the date is the one thing that can make two
    // of these records differ.
    const auto feedback = [](DateTime when) {
        return FeedbackUser([&](FeedbackUserBuilder &f) {
            f.setId(QStringLiteral("r")).setRating(Decimal::fromInt(4)).setReview(QStringLiteral("x"));
            f.setCreatedDate(when).setRatingById(QStringLiteral("u"));
        });
    };
    const DateTime utc = DateTime::parse(u"2024-05-01T10:00:00Z");
    QCOMPARE(feedback(utc), feedback(utc));
    // The instant is the same, but one date is local and the other UTC, and that difference
    // carries through to the records.
    QVERIFY(feedback(utc) != feedback(utc.toLocal()));
    // A record may hold a local date, since the builder does not refuse it. The failure comes when
    // the record is written, so the date should be converted with toUtc before that.
    QVERIFY_THROWS_EXCEPTION(EncodeError, feedback(utc.toLocal()).toJson());

    // Records of other types never compare: not even a conversion exists.
    static_assert(!std::equality_comparable_with<LimitedUser, ChatParticipant>);
}

void TestRecordRuntime::textForm()
{
    const ChatParticipant p
        = ChatParticipant::fromJson(js(R"({"id":"p1","user":{"id":"u1","login":"ann"},"archived":false})"));
    // Fields are written one per line with a comma after the last one too, and a nested record is
    // indented two spaces further than its parent.
    QCOMPARE(p.toString(),
             QStringLiteral("ChatParticipant {\n  id=p1,\n  user=LimitedUser {\n    id=u1,\n    login=ann,\n  },\n "
                            " archived=false,\n}"));
    // Absent fields are left out; a second call gives the same text.
    const LimitedUser u = LimitedUser::fromJson(js(R"({"id":"u1","login":"ann"})"));
    // The public name and the photo id are absent and do not appear here, although the JSON form
    // of the same record writes them as null.
    QCOMPARE(u.toString(), QStringLiteral("LimitedUser {\n  id=u1,\n  login=ann,\n}"));
    QCOMPARE(u.toString(), u.toString());
    const Geolocation g = Geolocation::fromJson(js(R"({"latitude":"1.50","longitude":2})"));
    // Decimals appear in their normal form, so the text 1.50 shows as 1.5 and the number 2 as 2.
    QCOMPARE(g.toString(), QStringLiteral("Geolocation {\n  latitude=1.5,\n  longitude=2,\n}"));
}

void TestRecordRuntime::enumerations()
{
    // The count includes the fallback constant, which is the last in the list. Adding a constant
    // means changing this number.
    QCOMPARE(CategoryEnum::values().size(), 17);
    QCOMPARE(CategoryEnum::values().first(), CategoryEnum::plumbing);
    QCOMPARE(CategoryEnum::values().last(), CategoryEnum::unknownDefaultOpenApi);
    QCOMPARE(PreferedLanguageItem::values().size(), 7);
    QCOMPARE(CategoryEnum(CategoryEnum::airConditionningHeating).name(), QStringLiteral("airConditionningHeating"));
    // name gives the constant's name in code and wireValue the text sent to the server. The two
    // can differ in more than case, as here.
    QCOMPARE(CategoryEnum(CategoryEnum::transportDelivery).wireValue(), QStringLiteral("Transport_Delivery"));
    QCOMPARE(MissionStatus::valueOf(u"inProgress"), MissionStatus::inProgress);
    // valueOf looks up constant names alone, so the wire text in_progress is unknown to it and
    // gives the fallback. Reading from JSON is the way to turn a wire value into a constant.
    QCOMPARE(MissionStatus::valueOf(u"in_progress"), MissionStatus::unknownDefaultOpenApi);
    QCOMPARE(FileFormat::fromJson(js("\"pdf\"")), FileFormat::pdf);
    QCOMPARE(PreferedLanguageItem::fromJson(js("\"de\"")), PreferedLanguageItem::unknownDefaultOpenApi);
    QCOMPARE(PreferedLanguageItem::fromJson(js("\"dz\"")), PreferedLanguageItem::dz);
    // A boolean is not text, yet it gives the fallback instead of an exception.
    QCOMPARE(PreferedLanguageItem::fromJson(js("true")), PreferedLanguageItem::unknownDefaultOpenApi);
}

// The fast column tells whether WireTape takes the text. A false value covers both malformed JSON
// and valid JSON beyond the tape's limits, such as 65 levels or a number too large for a double.
void TestRecordRuntime::decodeFromText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("fast"); // taken without the tree
    // One full record that mixes the cases: decimals as number and as text, null and missing
    // fields, a date with an offset, nested records, and a filled and an empty list.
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
    // Month 13 is still well-formed JSON, so the tape takes it. The failure comes later, when the
    // date is read, and must match the one from the tree.
    QTest::newRow("mission, bad date") << QByteArray(mission).replace("2024-05-01T10", "2024-13-01T10") << true;
    // Removes the login of the user inside the request link, so the failure lies two records below
    // the mission.
    QTest::newRow("mission, nested user short") << QByteArray(mission).replace(R"(,"login":"bo")", "") << true;
    // The unknown field holds a list and an object, so skipping it means stepping over a whole
    // nested value.
    QTest::newRow("user") << QByteArray(R"({"id":"u1","login":"ann","public_name":"Ann","photo_id":null,"extra":{"a":[1,{}]}})") << true;
    QTest::newRow("escapes") << QByteArray("{\"id\":\"\\u00e9\\n\\\"\\\\\\/\\b\\f\\r\\t\",\"login\":\"\\ud83d\\ude00x\"}") << true;
    // Holds characters of two, four and three bytes, written raw and not as escapes.
    QTest::newRow("raw UTF-8") << QByteArray("{\"id\":\"\xc3\xa9\",\"login\":\"\xf0\x9f\x98\x80\xe2\x82\xac\"}") << true;
    // The escape yields a real NUL inside the id, so text must be handled by length. A reader that
    // stops at NUL would return just a.
    QTest::newRow("escaped NUL") << QByteArray(R"({"id":"a\u0000b","login":"x"})") << true;
    QTest::newRow("duplicate key, last wins") << QByteArray(R"({"id":"a","login":"x","id":"b"})") << true;
    // The first id has the wrong kind, but the later one replaces it. A reader that checks fields
    // as they come must not fail on the value that is dropped.
    QTest::newRow("duplicate key, bad first") << QByteArray(R"({"id":1,"login":"x","id":"b"})") << true;
    // The last value wins even when it is null, so the earlier a does not count and the required
    // id is missing.
    QTest::newRow("duplicate key, null last") << QByteArray(R"({"id":"a","login":"x","id":null})") << true;
    QTest::newRow("map duplicates") << QByteArray(R"({"a":"1","b":"2","a":"3"})") << true;
    // The same rule for a map: the number under the first a is replaced by "3", so it must not
    // fail the read.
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
    // This is 2^63, too large for a signed 64-bit integer but within the unsigned range. The tape
    // takes it, and reading it as qint64 must still be refused.
    QTest::newRow("above int max") << QByteArray("9223372036854775808") << true;
    // This is 2^64, one past the unsigned range, and the next row is one below the signed minimum.
    // The tape leaves both to the tree.
    QTest::newRow("above unsigned max") << QByteArray("18446744073709551616") << false;
    QTest::newRow("below int min") << QByteArray("-9223372036854775809") << false;
    QTest::newRow("fraction") << QByteArray("12.50") << true;
    QTest::newRow("exponent") << QByteArray("-1.25E+3") << true;
    QTest::newRow("double rounding") << QByteArray("0.30000000000000004") << true;
    // The largest double is about 1.8e308, so this number has no finite value.
    QTest::newRow("double overflow") << QByteArray("1e400") << false;
    // 64 levels is the deepest nesting the tape takes. One more, in the next row, is refused.
    QTest::newRow("64 deep") << nested(64, "1") << true;
    QTest::newRow("65 deep") << nested(65, "1") << false;
    // The object itself is one level and the list adds 64, which makes 65. Depth counts inside
    // unknown fields too, although their content is dropped.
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
    // JSON requires control characters below 0x20 to be escaped, so a raw one inside a text is an
    // error.
    QTest::newRow("control character") << QByteArray("\"a\x01\"") << false;
    QTest::newRow("ill-formed UTF-8") << QByteArray("\"\xff\xfe\"") << false;
    // These two bytes encode a slash in a longer form than needed, which UTF-8 forbids.
    QTest::newRow("overlong UTF-8") << QByteArray("\"\xc0\xaf\"") << false;
    // The three bytes spell U+D800, a surrogate half, which is not a character and may not be
    // encoded in UTF-8.
    QTest::newRow("encoded surrogate") << QByteArray("\"\xed\xa0\x80\"") << false;
    QTest::newRow("cut UTF-8") << QByteArray("\"\xe2\x82\"") << false;
    // The bytes give U+110000, one past the last code point.
    QTest::newRow("above U+10FFFF") << QByteArray("\"\xf4\x90\x80\x80\"") << false;
    QTest::newRow("lone high surrogate") << QByteArray(R"("\ud800")") << false;
    QTest::newRow("lone low surrogate") << QByteArray(R"("\udc00")") << false;
    QTest::newRow("high then letter") << QByteArray(R"("\ud800\u0041")") << false;
    QTest::newRow("unknown escape") << QByteArray(R"("\x")") << false;
    QTest::newRow("bad hex") << QByteArray(R"("\u12g4")") << false;
    QTest::newRow("unclosed text") << QByteArray("\"abc") << false;
    // clang-format on
}

void TestRecordRuntime::decodeFromText()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, fast);
    WireTape tape;
    // The size is passed along so that the whole array is read, whatever bytes it holds. A false
    // result is not yet an error of the input: decode still has to answer as the tree does.
    const bool taken = tape.parse(std::string_view(text.constData(), size_t(text.size())));
    QCOMPARE(taken, fast);
    // What the tape takes reads as the tree does.
    if (taken)
        QCOMPARE(dump(rec::WireView::root(tape).toWireJson()), dump(parseWireJson(text)));
    // Each text is read as all the types below, whatever it was written for. Where a type does not
    // fit, the failure itself is compared, so a row for a list also tests how records and numbers
    // refuse it.
    sameFromTextAsFromTree<Mission>(text);
    sameFromTextAsFromTree<LimitedUser>(text);
    // The optional type lets the null row succeed here, while a plain record refuses it.
    sameFromTextAsFromTree<std::optional<ChatParticipant>>(text);
    sameFromTextAsFromTree<QList<std::optional<QString>>>(text);
    sameFromTextAsFromTree<TextMap>(text);
    sameFromTextAsFromTree<qint64>(text);
    sameFromTextAsFromTree<Decimal>(text);
    sameFromTextAsFromTree<TextOrInt>(text);
    sameFromTextAsFromTree<MissionStatus>(text);
}

void TestRecordRuntime::decodeFromTextSizeCap()
{
    const QByteArray text = R"({"id":"u1","login":"ann"})";
    // The cap counts bytes and includes the limit itself: the text has 25 bytes and passes with a
    // cap of 25. With 24 it is refused, and with an exception of its own type.
    QCOMPARE(standardSerializers().decode<LimitedUser>(text, size_t(text.size())).login(), QStringLiteral("ann"));
    QVERIFY_THROWS_EXCEPTION(WireJsonLimitError,
                             standardSerializers().decode<LimitedUser>(text, size_t(text.size() - 1)));
}

void TestRecordRuntime::registry()
{
    const auto &reg = standardSerializers();
    QVERIFY(reg.contains("LimitedUser"));
    QVERIFY(reg.contains("CategoryEnum"));
    // Value types are registered by name beside records and enumerations.
    QVERIFY(reg.contains("Decimal"));
    QVERIFY(reg.contains("DateTime"));
    QVERIFY(!reg.contains("Nothing"));
    // An empty list is a valid result and needs no element to be read.
    QVERIFY(reg.deserialize<QList<LimitedUser>>(js("[]")).isEmpty());
    const auto users = reg.deserialize<QList<LimitedUser>>(js(R"([{"id":"a","login":"x"},{"id":"b","login":"y"}])"));
    QCOMPARE(users.size(), 2);
    QCOMPARE(users[1].id(), QStringLiteral("b"));
    // A null element of a list of records fails the read.
    try {
        reg.deserialize<QList<LimitedUser>>(js(R"([{"id":"a","login":"x"},null])"));
        QFAIL("decoded");
    } catch (const DecodeError &e) {
        // The type reported is that of the whole list, not of the element that was null.
        QCOMPARE(e.type(), "List<LimitedUser>");
    }
    // A plain record cannot stand for null, so this fails, while the optional in the next line
    // turns the same null into an empty value.
    QVERIFY_THROWS_EXCEPTION(DecodeError, reg.deserialize<LimitedUser>(js("null")));
    QVERIFY(!reg.deserialize<std::optional<LimitedUser>>(js("null")));
    // Lists of nullable texts keep their nulls.
    QCOMPARE(dump(reg.serialize(reg.deserialize<QList<std::optional<QString>>>(js(R"(["a",null])")))),
             QByteArray(R"(["a",null])"));
}
