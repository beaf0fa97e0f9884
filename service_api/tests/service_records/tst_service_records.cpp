// SPDX-License-Identifier: MIT
// Every service record family: full fixtures re-encoded byte for byte, and each
// family's edge cases (null vs absent, defaults, odd keys, missing fields).
#include "model/admin.h"
#include "model/chat.h"
#include "model/coupon.h"
#include "model/mission.h"
#include "model/mission_link.h"
#include "model/notification.h"
#include "model/payment.h"
#include "model/pin.h"
#include "model/push.h"
#include "model/report.h"
#include "model/serializer_registry.h"
#include "model/token.h"
#include "model/translation.h"
#include "model/user.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Wraps the text in a string_view, so its length is found by scanning for the terminating NUL and
// a literal with an embedded NUL would be cut short. A parse failure is not caught here and would
// end the calling test.
WireJson js(const char *text)
{
    return parseWireJson(std::string_view(text));
}

// Decodes `input` as `wireName` and re-encodes it. Failure texts come back prefixed with "!".
QByteArray reencode(const QByteArray &wireName, const QByteArray &input)
{
    // The lookup goes by wire name in both directions, so the text passes through the registry's
    // type-erased route and not through a record's own fromJson. The same name must be used for
    // decoding and encoding, because it selects the type that is handled.
    const auto &reg = standardSerializers();
    try {
        return dumpWireJson(
            reg.serialize(wireName.toStdString(), reg.deserialize(wireName.toStdString(), parseWireJson(input))));
    } catch (const std::exception &e) {
        // No JSON text can start with "!", so the prefix cannot be confused with a successful
        // result. Parse errors and failures while writing also land here, as long as they derive
        // from std::exception.
        return QByteArray("!") + e.what();
    }
}

void addColumns()
{
    QTest::addColumn<QByteArray>("wireName");
    QTest::addColumn<QByteArray>("input");
    // The column names and types must match the QFETCH calls in checkRow, since Qt Test looks the
    // columns up by name at run time and the compiler cannot spot a mismatch.
    QTest::addColumn<QByteArray>("expected"); // written JSON, or "!" and a part of the error text
}

void row(const char *tag, const char *wireName, const char *input, const char *expected)
{
    // Each argument is copied into a QByteArray before the call returns. That lets callers pass
    // constData() of a temporary, such as user("").constData(), because the temporary lives until
    // the end of the calling statement.
    QTest::newRow(tag) << QByteArray(wireName) << QByteArray(input) << QByteArray(expected);
}

// Shared body of the table-driven tests. The QFETCH calls read the current row of whichever test
// slot is running. A failed check returns from this helper only, which is enough because the slots
// that call it do nothing afterwards.
void checkRow()
{
    QFETCH(QByteArray, wireName);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    const QByteArray actual = reencode(wireName, input);
    // For an error row only the part after "!" is looked for, so "!'freeCoins'" matches any
    // failure text that contains 'freeCoins' with its quotes. Other rows need the exact bytes,
    // including key order and the choice between null and an absent key. The actual text is the
    // failure message, so a row that unexpectedly succeeds shows its JSON.
    if (expected.startsWith('!'))
        QVERIFY2(actual.startsWith('!') && actual.contains(expected.mid(1)), actual.constData());
    else
        QCOMPARE(actual, expected);
}

// Deliberately lacks the closing brace, so it is not valid JSON by itself; user() appends the
// extra members and the brace.
const char *kUser
    = R"({"id":"u1","login":"ann","full_name":null,"email":null,"mobile_number":null,"photo_id":null,)"
      R"("account_type":"member","account_status":"active","profile":"p","created_at":"2024-05-01T10:00:00Z",)"
      R"("public_name":"Ann","last_login":null,"account_verification":true,"prefered_language":"fr",)"
      R"("free_coins":3,"paid_coins":4)";

// The extra text must be empty or begin with a comma, as it directly follows "paid_coins":4. For
// example, user("") ends in "paid_coins":4} and user(",\"a\":1") ends in "paid_coins":4,"a":1}.
QByteArray user(const char *extra)
{
    return QByteArray(kUser) + extra + "}";
}

} // namespace

// Checks the JSON behaviour of the service records at three levels. The fixtures test sends sample
// files through the serializer registry and back, the slots ending in "Records" do the same with
// small hand-written rows through checkRow, and the remaining slots use the C++ types directly:
// builders, masking, constants, equality and text form. Each slot named X_data fills the table
// that Qt Test then feeds row by row to slot X, so the two names must stay paired. The slots share
// no mutable state and can run in any order.
class TestServiceRecords : public QObject {
    Q_OBJECT

private slots:
    // Builds one row per record found in the fixture files. Each file holds a JSON object whose
    // keys are wire names and whose values are sample records, so one file can supply several rows
    // and a new fixture needs no code change.
    void fixtures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("wireName");
        QTest::addColumn<QByteArray>("json");
        // The directory comes from the environment, so the test has to be started with
        // RECORD_FIXTURES set. The file count below turns a wrong or empty directory into a
        // failure; without it the table would just be short or empty.
        const QDir dir(qEnvironmentVariable("RECORD_FIXTURES"));
        const QStringList files = dir.entryList({QStringLiteral("*.json")});
        QVERIFY(files.size() >= 15);
        for (const QString &name : files) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const WireJson all = parseWireJson(f.readAll());
            for (const auto &[record, value] : all.items()) {
                // File and key together make the tag, so the same wire name may appear in two
                // files and a failure still points to its source, for instance "user.json/User".
                const QByteArray tag = (name + u'/' + QString::fromStdString(record)).toUtf8();
                // The sample is dumped again after parsing, so indentation and line breaks in the
                // file do not matter. Key order, nulls and number forms do, since fixtures()
                // compares the bytes.
                QTest::newRow(tag.constData()) << name << QByteArray::fromStdString(record) << dumpWireJson(value);
            }
        }
    }
    void fixtures()
    {
        QFETCH(QByteArray, wireName);
        QFETCH(QByteArray, json);
        // The input is also the expected output, so a fixture must already be in written form:
        // dates with milliseconds, decimals as text without trailing zeros, defaults spelled out,
        // and no keys that the record ignores.
        QCOMPARE(reencode(wireName, json), json);
    }

    void registryIsComplete()
    {
        // The total is 92 + 27 + 3 = 122, so adding or removing a record or an enumeration means
        // changing the sum here. The size check must come first, because a failed QCOMPARE returns
        // and so keeps begin() + 119 below from running past the end of a shorter list.
        const auto &names = standardSerializers().wireNames();
        // 92 records, 27 enumerations, plus Decimal, Date and DateTime.
        QCOMPARE(names.size(), size_t(92 + 27 + 3));
        // 119 is 92 + 27, the records and enumerations together. They have to form one sorted run,
        // while the last three names are outside the check. The bound has to move along with the
        // sum above.
        QVERIFY(std::is_sorted(names.begin(), names.begin() + 119));
    }

    // Covers enumeration decoding and the user family. Several rows feed the same base text from
    // user() to different record types, which shows that each type picks its own keys, defaults
    // and output order.
    void userRecords_data()
    {
        addColumns();
        // The blank at the end belongs to the wire value and must survive the round trip. The next
        // two rows show the consequences: the trimmed text is unknown, while the constant name
        // notActive is accepted on input and written back with the blank.
        row("not_active with blank", "AccountStatusItem", R"("not_active ")", R"("not_active ")");
        row("not_active without blank", "AccountStatusItem", R"("not_active")", R"("unknown_default_open_api")");
        row("constant name", "AccountStatusItem", R"("notActive")", R"("not_active ")");
        // The wire value for this account type is "administrator", as used in the admin rows. A
        // text that matches no constant does not fail; it decodes to a placeholder that is written
        // as "unknown_default_open_api", so the original text is lost on re-encoding.
        row("admin is no account type", "AccountTypeItem", R"("admin")", R"("unknown_default_open_api")");
        // Absent fields come back in two ways: work_gallery and rating as null, permissions and
        // feedback as empty lists. The created_at value gains ".000", because date-times are
        // written with milliseconds even when the input has none.
        row("user defaults", "User", user("").constData(),
            R"({"id":"u1","login":"ann","full_name":null,"email":null,"mobile_number":null,"photo_id":null,"account_type":"member",)"
            R"("account_status":"active","profile":"p","created_at":"2024-05-01T10:00:00.000Z","public_name":"Ann","last_login":null,)"
            R"("account_verification":true,"prefered_language":"fr","work_gallery":null,"rating":null,"free_coins":3,"paid_coins":4,)"
            R"("permissions":[],"feedback":[]})");
        // external_provider is written only when it has a value; the previous row has no such key
        // in its output. The counter is no field of User and is ignored without an error. In the
        // permissions list an unknown entry becomes the placeholder and keeps its position, so the
        // list length stays at two.
        row("user keeps external provider, drops counters", "User",
            user(
                R"(,"external_provider":"google","completed_as_tasklorist":2,"permissions":["administrator","member"])")
                .constData(),
            R"({"id":"u1","login":"ann","full_name":null,"email":null,"mobile_number":null,"photo_id":null,"account_type":"member",)"
            R"("account_status":"active","profile":"p","created_at":"2024-05-01T10:00:00.000Z","public_name":"Ann","last_login":null,)"
            R"("account_verification":true,"prefered_language":"fr","work_gallery":null,"rating":null,"free_coins":3,"paid_coins":4,)"
            R"("permissions":["unknown_default_open_api","member"],"feedback":[],"external_provider":"google"})");
        // The same base input as for User, read as another type. Here external_provider is the key
        // that is dropped, both counters are written with default 0, and public_name comes after
        // account_verification instead of before last_login.
        row("current user order and counters", "CurrentUser", user(R"(,"external_provider":"google")").constData(),
            R"({"id":"u1","login":"ann","full_name":null,"email":null,"mobile_number":null,"photo_id":null,"account_type":"member",)"
            R"("account_status":"active","profile":"p","created_at":"2024-05-01T10:00:00.000Z","last_login":null,)"
            R"("account_verification":true,"public_name":"Ann","prefered_language":"fr","work_gallery":null,"rating":null,)"
            R"("free_coins":3,"paid_coins":4,"permissions":[],"completed_as_tasklorist":0,"completed_as_poster":0,"feedback":[]})");
        // A missing required field is reported by its property name, freeCoins, not by its JSON
        // key free_coins. Nullable fields such as full_name and public_name are missing too, yet
        // cause no error.
        row("user without coins", "User",
            R"({"id":"u1","login":"ann","account_type":"member","account_status":"active","profile":"p",)"
            R"("created_at":"2024-05-01T10:00:00Z","account_verification":true,"prefered_language":"fr","paid_coins":1})",
            "!'freeCoins'");
        // A failure inside a list element names the element's record type, so the reader can tell
        // the gallery entry from the surrounding User.
        row("gallery element without file id", "User",
            user(R"(,"work_gallery":[{"file_name":"a","format":"photo"}])").constData(), "!'MediaStorableFile' failed");
        // An empty object is a valid update. Four nullable fields are written as null even when
        // nothing was set, whereas prefered_language and mobile_number, which this record also
        // has, are left out until they get a value.
        row("empty user update", "UserUpdate", "{}",
            R"({"full_name":null,"public_name":null,"bio":null,"birthday":null})");
        row("stats without total", "UserMissionStats", R"({"done_as_tasklorist":1,"done_as_poster":2})",
            "!'totalDone'");
    }
    void userRecords() { checkRow(); }

    void tokenRecords_data()
    {
        addColumns();
        // expires_in is not kept by this record: it is accepted on input and missing from the
        // output.
        row("refresh reply", "Token",
            R"({"access_token":"a","refresh_token":"r","token_type":"bearer","expires_in":3600})",
            R"({"access_token":"a","refresh_token":"r","token_type":"bearer"})");
        row("token without type", "Token", R"({"access_token":"a","refresh_token":"r"})", "!'tokenType'");
        // For a required field an explicit null counts the same as an absent key, and the error
        // names the field in both cases.
        row("token with null", "Token", R"({"access_token":null,"refresh_token":"r","token_type":"t"})",
            "!'accessToken'");
        // Output order is fixed by the record and does not follow the input: token, password,
        // login goes in and login, password, token comes out.
        row("reset order", "ResetUserPassword", R"({"token":"t","password":"p","login":"l"})",
            R"({"login":"l","password":"p","token":"t"})");
    }
    void tokenRecords() { checkRow(); }

    void adminRecords_data()
    {
        addColumns();
        // Left without its closing brace, like kUser, so that the rows can append further members
        // before closing the object.
        const char *admin
            = R"({"id":"a1","login":"root","account_type":"administrator","account_status":"active","profile":"p",)"
              R"("created_at":"2024-05-01T10:00:00Z","account_verification":false)";
        // One expected text serves both admin rows, which pins the rule that an absent and a null
        // permissions list both become an empty list.
        const QByteArray adminWritten
            = R"({"id":"a1","login":"root","full_name":null,"email":null,"mobile_number":null,"photo_id":null,)"
              R"("account_type":"administrator","account_status":"active","profile":"p",)"
              R"("created_at":"2024-05-01T10:00:00.000Z","last_login":null,"account_verification":false,"permissions":[]})";
        // clang-format off
        QTest::newRow("admin defaults") << QByteArray("Admin") << QByteArray(admin).append('}') << adminWritten;
        QTest::newRow("admin null permissions") << QByteArray("Admin") << QByteArray(admin).append(R"(,"permissions":null})") << adminWritten;
        // clang-format on
        row("admin create null mobile", "AdminCreate", R"({"email":"e","full_name":"f","profile":"member"})",
            R"({"email":"e","full_name":"f","profile":"member","mobile_number":null})");
        // A missing required record is reported as a "nested field", in contrast to the "required
        // field" wording used for plain values. The row below has the record present but
        // incomplete, and there the failure is reported for the inner type, Admin.
        row("admin details without admin", "AdminDetails", R"({"password":"x"})", "!nested field 'admin'");
        row("admin details inner failure", "AdminDetails", R"({"admin":{"login":"x"},"password":"x"})",
            "!'Admin' failed");
        // Null permissions vanish from the output here, while Admin turns them into []. The two
        // types treat the same key differently, so a list default must not be carried over from
        // one to the other.
        row("profile null permissions", "Profile",
            R"({"id":1,"name":"n","account_type":"member","created_at":"2024-05-01T10:00:00Z","permissions":null})",
            R"({"id":1,"name":"n","account_type":"member","created_at":"2024-05-01T10:00:00.000Z"})");
        // All fields are optional and none is written as null, so an empty update stays an empty
        // object. Compare UserUpdate, which writes four nulls for the same input.
        row("profile update empty", "ProfileUpdate", "{}", "{}");
        row("permission group only name", "PermissionGroupResponse", R"({"name":"member"})",
            R"({"name":"member","permissions":[]})");
        row("permission group without name", "PermissionGroupResponse", R"({"permissions":[]})", "!'name'");
        row("upgrade", "AccountUpgradeUpdate", R"({"pro_upgrade_coins":5})", R"({"pro_upgrade_coins":5})");
    }
    void adminRecords() { checkRow(); }

    void translationRecords_data()
    {
        addColumns();
        // An element of loc is either text or an integer, and the JSON type decides which. "007"
        // therefore stays text with its leading zeros, and 0 stays a number.
        row("loc union", "ValidationError", R"({"loc":["body",0,"007"],"msg":"m","type":"t"})",
            R"({"loc":["body",0,"007"],"msg":"m","type":"t"})");
        row("loc missing", "ValidationError", R"({"msg":"m","type":"t"})", R"({"loc":[],"msg":"m","type":"t"})");
        // loc has a default, so absent and null both give an empty list. msg has none, and leaving
        // it out is an error in the row after this one.
        row("loc null", "ValidationError", R"({"loc":null,"msg":"m","type":"t"})",
            R"({"loc":[],"msg":"m","type":"t"})");
        row("msg missing", "ValidationError", R"({"loc":[],"type":"t"})", "!'msg'");
        // 1.5 is neither text nor an integer and must be refused, not rounded. The row checks that
        // the outermost record is named in the error although the bad value sits two lists deep.
        row("loc fraction", "HTTPValidationError", R"({"detail":[{"loc":[1.5],"msg":"m","type":"t"}]})",
            "!HTTPValidationError");
        // A boolean must not pass as the integer 1. Here and for an object the text speaks of an
        // unsupported value, whereas a null element gets its own message about a non-null value.
        row("loc true", "HTTPValidationError", R"({"detail":[{"loc":[true],"msg":"m","type":"t"}]})",
            "!unsupported value");
        row("loc null element", "HTTPValidationError", R"({"detail":[{"loc":[null],"msg":"m","type":"t"}]})",
            "!non-null");
        row("loc object", "HTTPValidationError", R"({"detail":[{"loc":[{}],"msg":"m","type":"t"}]})",
            "!unsupported value");
        row("no detail", "HTTPValidationError", "{}", "{}");
        // An empty list stays an empty list, while in the row above an absent one stays absent. So
        // this field remembers whether it was given, unlike loc, where both cases are written as
        // [].
        row("empty detail", "HTTPValidationError", R"({"detail":[]})", R"({"detail":[]})");
        row("translation values default", "TranslationResponse",
            R"({"id":1,"created_at":"2024-05-01T10:00:00Z","values":null})",
            R"({"id":1,"created_at":"2024-05-01T10:00:00.000Z","values":[]})");
        // Only id is required. The other fields are nullable and written as null, so the output
        // always shows the full set of keys. A null id still fails in the next row.
        row("business log nulls", "BusinessLog", R"({"id":3})",
            R"({"id":3,"action_type":null,"entity_type":null,"entity_id":null,"user_id":null,"user_full_name":null,"user_email":null,"login":null,"created_at":null})");
        row("business log null id", "BusinessLog", R"({"id":null})", "!'id'");
        row("dashboard missing", "DashboardStats",
            R"({"total_users":1,"active_users":1,"new_monthly_users":1,"verified_users":1,"published_missions":1,"in_progress_missions":1})",
            "!'doneMissions'");
        row("accept tasklorist action", "BusinessLogAction", R"("accept_tasklorist")", R"("accept_tasklorist")");
        // The input is the constant name and the output the wire value, so both spellings have to
        // keep the form shown here to go on matching.
        row("dectivate", "BusinessLogAction", R"("dectivateUser")", R"("dectivate_user")");
    }
    void translationRecords() { checkRow(); }

    // Besides defaults, the rows check the order of error reporting. The mission lacking both id
    // and geolocation must complain about geolocation: missing nested records are reported before
    // missing plain fields.
    void missionRecords_data()
    {
        addColumns();
        // Latitude comes as text and longitude as a number on purpose, since a decimal may be read
        // from either form. Both are written as text with trailing zeros removed, so "36.70"
        // becomes "36.7" and 3.05 becomes "3.05".
        const char *geo = R"("geolocation":{"latitude":"36.70","longitude":3.05})";
        const QByteArray mission = QByteArray(R"({"id":"m1","title":"Fix","description":"d",)") + geo
            + R"(,"proposal_user":{"id":"u1","login":"ann"},"category":"Plumbing","address":"a","created_date":"2024-05-01T10:00:00Z",)"
              R"("updated_date":"2024-05-01T10:00:00Z","mission_status":"published")";
        // The users are written in short form with public_name and photo_id as null. Mission has
        // several kinds of absence: accepted_user and chat_id are written as null, files as [],
        // and a geolocation without distance simply lacks that key.
        const QByteArray written
            = R"({"id":"m1","title":"Fix","geolocation":{"latitude":"36.7","longitude":"3.05"},"description":"d",)"
              R"("proposal_user":{"id":"u1","login":"ann","public_name":null,"photo_id":null},"accepted_user":null,)"
              R"("category":"Plumbing","address":"a","created_date":"2024-05-01T10:00:00.000Z",)"
              R"("updated_date":"2024-05-01T10:00:00.000Z","mission_status":"published","chat_id":null,"files":[]})";
        // clang-format off
        QTest::newRow("mission minimal") << QByteArray("Mission") << mission + "}" << written;
        // A null files list equals an absent one, and a null is_archived is left out of the
        // output, so the result is identical to that of the minimal mission.
        QTest::newRow("mission null files") << QByteArray("Mission") << mission + R"(,"files":null,"is_archived":null})" << written;
        // clang-format on
        row("mission without id and geolocation", "Mission",
            R"({"title":"t","description":"d","proposal_user":{"id":"u1","login":"ann"},"category":"Plumbing","address":"a",)"
            R"("created_date":"2024-05-01T10:00:00Z","updated_date":"2024-05-01T10:00:00Z","mission_status":"done"})",
            "!nested field 'geolocation'");
        // The base record needs far fewer fields than Mission. Its geolocation shows that whole
        // numbers are also written as text, 1 as "1", and that distance appears once it is given.
        row("mission base", "MissionBase",
            R"({"id":"m","title":"t","geolocation":{"latitude":1,"longitude":2,"distance":3}})",
            R"({"id":"m","title":"t","geolocation":{"latitude":"1","longitude":"2","distance":"3"}})");
        row("create without category", "MissionCreate",
            R"({"title":"t","description":"d","geolocation":{"latitude":1,"longitude":2},"address":"a"})",
            "!'category'");
        row("mapping update empty", "CategoryMappingUpdate", "{}", "{}");
        row("mapping without id", "CategoryMapping", R"({"max_files":3})", "!'id'");
        row("search mode", "SearchMode", R"("map")", R"("map")");
    }
    void missionRecords() { checkRow(); }

    void missionLinkRecords_data()
    {
        addColumns();
        // Only the required fields are given. chat_id and mission_price come back as null and
        // files as an empty list, so the reader of the output can rely on these keys being there.
        row("link minimal", "MissionLink",
            R"({"id":"l1","requestor_user":{"id":"u","login":"x"},"mission_id":"m","link_status":"pending","link_request_datetime":"2024-05-01T10:00:00Z"})",
            R"({"id":"l1","requestor_user":{"id":"u","login":"x","public_name":null,"photo_id":null},"mission_id":"m","chat_id":null,)"
            R"("link_status":"pending","link_request_datetime":"2024-05-01T10:00:00.000Z","mission_price":null,"files":[]})");
        row("link without requestor", "MissionLink",
            R"({"id":"l1","mission_id":"m","link_status":"pending","link_request_datetime":"2024-05-01T10:00:00Z"})",
            "!nested field 'requestorUser'");
        row("link without datetime", "MissionLink",
            R"({"id":"l1","requestor_user":{"id":"u","login":"x"},"mission_id":"m","link_status":"pending"})",
            "!'linkRequestDatetime'");
        row("link status unknown", "MissionLinkStatus", R"("waiting")", R"("unknown_default_open_api")");
        row("request without price", "MissionRequest", R"({"introduction_message":"hi"})",
            R"({"introduction_message":"hi","mission_price":null})");
        row("deleted item", "DeletedItem", R"({"message":"gone"})", R"({"message":"gone"})");
        row("deleted item empty", "DeletedItem", "{}", "!'message'");
        row("mission report message", "UserMissionReport", R"({"message":"gone"})", R"({"message":"gone"})");
        row("ratings only total", "UserRatingsListResponse", R"({"total":0})", R"({"items":[],"total":0})");
        row("requested null items", "MissionRequested", R"({"items":null,"total":0})", R"({"items":[],"total":0})");
        // In this record files is one object and not a list, although the key is plural. The
        // object's missing content_type is written as null.
        row("requested item one file", "MissionRequestedItemOutput",
            R"({"mission_id":"m","title":"t","category":"Moving","requester":{"id":"u","login":"x"},"status":"accepted",)"
            R"("request_date":"2024-05-01T10:00:00Z","files":{"file_name":"a","file_id":"f","format":"pdf"}})",
            R"({"mission_id":"m","title":"t","category":"Moving","requester":{"id":"u","login":"x","public_name":null,"photo_id":null},)"
            R"("status":"accepted","request_date":"2024-05-01T10:00:00.000Z","files":{"file_name":"a","file_id":"f","format":"pdf","content_type":null}})");
        // The optional part is left out rather than written as null, in contrast to mission_price
        // of MissionRequest a few rows above.
        row("rating without review", "RatingCreateSchema", R"({"rating":4})", R"({"rating":4})");
        row("accept tasklorist", "AcceptTasklorist", R"({"mission_id":"m","mission_status":"in_progress"})",
            R"({"mission_id":"m","mission_status":"in_progress"})");
        // The rating is a decimal and turns from the number 4.25 into the text "4.25", while
        // rating_count is an integer and stays a JSON number.
        row("mission rating decimal", "MissionRating", R"({"user_id":"u","rating":4.25,"rating_count":2})",
            R"({"user_id":"u","rating":"4.25","rating_count":2})");
    }
    void missionLinkRecords() { checkRow(); }

    void pinRecords_data()
    {
        addColumns();
        // Contains neither pin_status nor a closing brace. The rows append both, which lets them
        // vary the spelling of the status key.
        const char *pin
            = R"({"id":"p","title":"t","description":"d","pin_type":"Public","geolocation":{"latitude":1,"longitude":2})";
        // The common start of the expected texts, cut off after pin_status. What follows depends
        // on the row, because optional dates are written between or after the remaining fields.
        const QByteArray base
            = R"({"id":"p","title":"t","description":"d","proposal_user":null,"validator_user":null,"pin_type":"Public",)"
              R"("geolocation":{"latitude":"1","longitude":"2"},"pin_status":"punding_validation")";
        // clang-format off
        QTest::newRow("pin defaults") << QByteArray("Pin") << QByteArray(pin) + R"(,"pin_status":"punding_validation","pin_kind":null})"
                                      << base + R"(,"pin_kind":"","files":[]})";
        // before_date and defore_date are two separate fields and both must survive. They are also
        // written in different places: defore_date right after the status and before_date at the
        // very end.
        QTest::newRow("pin two dates") << QByteArray("Pin")
                                       << QByteArray(pin) + R"(,"before_date":"2024-05-02","pin_status":"punding_validation","defore_date":"2024-05-01"})"
                                       << base + R"(,"defore_date":"2024-05-01","pin_kind":"","files":[],"before_date":"2024-05-02"})";
        // Keys are matched with case. Pin reads pin_status, so the value under Pin_status is
        // ignored and the required field counts as missing. PinCreate and PinUpdate use the
        // capital spelling, and there the lower-case key is the one that fails.
        QTest::newRow("pin capital status key") << QByteArray("Pin") << QByteArray(pin) + R"(,"Pin_status":"draft"})"
                                                << QByteArray("!'pinStatus'");
        // clang-format on
        row("pin create lower status key", "PinCreate",
            R"({"title":"t","description":"d","geolocation":{"latitude":1,"longitude":2},"address":"a","pin_type":"Store","proposal_user_id":"u","pin_status":"draft"})",
            "!PinCreate: required field 'pinStatus'");
        // The update writes pin_kind as an empty string though the input has none. That is the
        // same default as in Pin, where even a null becomes "".
        row("pin update", "PinUpdate",
            R"({"title":"t","description":"d","geolocation":{"latitude":1,"longitude":2},"address":"a","pin_type":"Store","Pin_status":"draft"})",
            R"({"title":"t","description":"d","geolocation":{"latitude":"1","longitude":"2"},"address":"a","pin_type":"Store","Pin_status":"draft","pin_kind":""})");
        // The accepted wire value is "punding_validation", as in the rows above. Any other
        // spelling, including this one, becomes the placeholder.
        row("pending is no pin status", "PinStatus", R"("pending_validation")", R"("unknown_default_open_api")");
        // "public" matches the constant name and is written as the wire value "Public". "PUBLIC"
        // matches neither the name nor the value, so the lookup does not ignore case.
        row("public by name", "PinTypeEnum", R"("public")", R"("Public")");
        row("public in capitals", "PinTypeEnum", R"("PUBLIC")", R"("unknown_default_open_api")");
    }
    void pinRecords() { checkRow(); }

    void chatRecords_data()
    {
        addColumns();
        // Null lists become [] and a null is_archived becomes false. title, blocked_by and
        // blocked_at are nullable and come back as null.
        row("chat minimal", "Chat",
            R"({"id":"c","created_date":"2024-05-01T10:00:00Z","created_by":"u","is_blocked":false,"participants":null,"is_archived":null})",
            R"({"id":"c","title":null,"created_date":"2024-05-01T10:00:00.000Z","created_by":"u","is_blocked":false,"blocked_by":null,)"
            R"("blocked_at":null,"participants":[],"media":[],"is_archived":false})");
        // is_blocked is required and has no default, so null is an error, although the similar
        // is_archived accepts null and falls back to false.
        row("chat blocked null", "Chat",
            R"({"id":"c","created_date":"2024-05-01T10:00:00Z","created_by":"u","is_blocked":null})", "!'isBlocked'");
        // The keys of this record mix two styles, sentBy and createdAt beside chat_id, and are
        // matched exactly as spelled. An empty reaction object is filled with two empty lists, and
        // a missing voice_message_duration becomes 10.
        row("message defaults", "ChatMessageOutput",
            R"({"id":"m","message_type":"image","chat_id":"c","sentBy":"u","message":"hi","createdAt":"2024-05-01T10:00:00Z","reaction":{}})",
            R"({"id":"m","message_type":"image","reply_message":null,"chat_id":"c","sentBy":"u","message":"hi",)"
            R"("reaction":{"reactions":[],"reactedUserIds":[]},"createdAt":"2024-05-01T10:00:00.000Z","file_id":null,"voice_message_duration":10})");
        row("reply without replyBy", "ChatMessageInput",
            R"({"id":"m","message_type":"text","chat_id":"c","sentBy":"u","message":"hi","createdAt":"2024-05-01T10:00:00Z",)"
            R"("reply_message":{"id":"r","message":"x","replyTo":"a","message_type":"text"}})",
            "!'replyBy'");
        // The same key, voice_message_duration, is null here when absent, while ChatMessageOutput
        // fills in 10. The default belongs to the record, not to the key.
        row("replay null duration", "ReplayMessage",
            R"({"id":"r","message":"x","replyTo":"a","replyBy":"b","message_type":"system"})",
            R"({"id":"r","message":"x","replyTo":"a","replyBy":"b","message_type":"system","voice_message_duration":null})");
        row("unknown message type", "ChatMessageType", R"("video")", R"("unknown_default_open_api")");
        row("unread", "UnreadMessagesCount", R"({"chat_id":"c"})", "!'unreadCount'");
    }
    void chatRecords() { checkRow(); }

    void notificationRecords_data()
    {
        addColumns();
        row("notification nulls", "Notification",
            R"({"id":1,"user_id":"u","is_read":false,"created_at":"2024-05-01T10:00:00Z","updated_at":"2024-05-01T10:00:00Z","action_type":null,"action_value":null})",
            R"({"id":1,"user_id":"u","is_read":false,"created_at":"2024-05-01T10:00:00.000Z","updated_at":"2024-05-01T10:00:00.000Z","action_type":null,"action_value":null})");
        row("notification null is_read", "Notification",
            R"({"id":1,"user_id":"u","is_read":null,"created_at":"2024-05-01T10:00:00Z","updated_at":"2024-05-01T10:00:00Z"})",
            "!'isRead'");
        // The wire value that matches has "reequest", as the next row proves. Correcting the
        // spelling on the client side would turn these notifications into the placeholder.
        row("request spelled right", "NotificationActionTypeEnum", R"("mission_i_have_request_on_updated")",
            R"("unknown_default_open_api")");
        row("reequest", "NotificationActionTypeEnum", R"("mission_i_have_reequest_on_updated")",
            R"("mission_i_have_reequest_on_updated")");
        row("other case", "NotificationActionTypeEnum", R"("new_request_on_my_mission")",
            R"("unknown_default_open_api")");
        // The constant name newRequestOnMyMission is accepted and written as the wire value, which
        // starts with a capital N. The all-lower-case form in the row above matches neither
        // spelling.
        row("constant name", "NotificationActionTypeEnum", R"("newRequestOnMyMission")",
            R"("New_request_on_my_mission")");
        row("placeholders default", "NotificationActionType", R"({"action_type":"forgot_password"})",
            R"({"action_type":"forgot_password","allowed_placeholders":[]})");
        // An unknown placeholder does not fail the record or drop out of the list. It keeps its
        // slot as the fallback value, so a newer service value does not break decoding.
        row("placeholder unknown", "NotificationActionType",
            R"({"action_type":"forgot_password","allowed_placeholders":["login","nope"]})",
            R"({"action_type":"forgot_password","allowed_placeholders":["login","unknown_default_open_api"]})");
        // A null user is left out of the output, whereas Notification writes its null action_type.
        // When a user is given it must be complete, which the next row checks with a missing
        // login.
        row("log null user", "NotificationLog",
            R"({"id":1,"title":"t","message":"m","notification_type":"push","status":"delivred","created_at":"2024-05-01T10:00:00Z","user":null})",
            R"({"id":1,"title":"t","message":"m","notification_type":"push","status":"delivred","created_at":"2024-05-01T10:00:00.000Z"})");
        row("log user without login", "NotificationLog",
            R"({"id":1,"title":"t","message":"m","notification_type":"push","status":"sent","created_at":"2024-05-01T10:00:00Z","user":{"id":"u"}})",
            "!'login'");
        row("delivered", "NotificationStatusType", R"("delivered")", R"("unknown_default_open_api")");
    }
    void notificationRecords() { checkRow(); }

    void paymentRecords_data()
    {
        addColumns();
        row("order without base url", "OrderRequest", R"({"product":"P50","mode":"native_mode"})",
            R"({"product":"P50","mode":"native_mode"})");
        // The input does have a key spelled orderId, yet the error says 'orderId' is missing.
        // Errors name the property, and the JSON key this record reads is a different one.
        row("registration wrong key", "OrderRegistration",
            R"({"providerName":"n","providerOrderId":"p","orderId":"o","payUrl":"pay-url","order_status":"created"})",
            "!'orderId'");
        // The amount is a decimal, so the number 500 is written as "500". code_status 0 is an
        // ordinary value and must not be taken for a missing field, while errorcode stays the text
        // "0".
        row("validation minimal", "OrderValidation",
            R"({"order_id":"o","provider_id":"p","amount":500,"product_id":"P50","order_status":"success","code_status":0,"errorcode":"0"})",
            R"({"order_id":"o","provider_id":"p","amount":"500","product_id":"P50","order_status":"success","code_status":0,"errorcode":"0"})");
        row("validation without errorcode", "OrderValidation",
            R"({"order_id":"o","provider_id":"p","amount":"500","product_id":"P50","order_status":"success","code_status":0})",
            "!'errorcode'");
        // The accepted spelling has one l, as the next row confirms; the form with two decodes to
        // the placeholder without an error.
        row("cancelled is no payment status", "PaymentStatus", R"("cancelled")", R"("unknown_default_open_api")");
        row("canceled", "PaymentStatus", R"("canceled")", R"("canceled")");
        row("transcation", "Transcation",
            R"({"transaction_id":"t","amount":"1.50","transcation_date":"2024-05-01T10:00:00Z","plan":"p","coinsNbr":5})",
            R"({"transaction_id":"t","amount":"1.5","transcation_date":"2024-05-01T10:00:00.000Z","plan":"p","coinsNbr":5})");
    }
    void paymentRecords() { checkRow(); }

    void reportRecords_data()
    {
        addColumns();
        // reason is free text and comes back as it was sent, but report_status is an enumeration,
        // so the unlisted "closed" turns into the placeholder. A null processing_date is dropped
        // from the output.
        row("user report free reason", "UserReport",
            R"({"id":"r","reason":"rude","report_status":"closed","report_date":"2024-05-01T10:00:00Z","reporter_user":{"id":"a","login":"a"},)"
            R"("reported_user":{"id":"b","login":"b"},"processing_date":null})",
            R"({"id":"r","reason":"rude","report_status":"unknown_default_open_api","report_date":"2024-05-01T10:00:00.000Z",)"
            R"("reporter_user":{"id":"a","login":"a","public_name":null,"photo_id":null},"reported_user":{"id":"b","login":"b","public_name":null,"photo_id":null}})");
        row("user report without both users", "UserReport",
            R"({"id":"r","reason":"x","report_status":"submitted","report_date":"2024-05-01T10:00:00Z"})",
            "!nested field 'reporterUser'");
        // With both reporter_user and id missing, the nested record is reported first, as for
        // Mission. The row below supplies the reporter, and only then does the missing id surface.
        row("mission report without reporter and id", "MissionReport",
            R"({"report_date":"2024-05-01T10:00:00Z","mission_id":"m","report_status":"submitted"})",
            "!nested field 'reporterUser'");
        row("mission report without id", "MissionReport",
            R"({"report_date":"2024-05-01T10:00:00Z","mission_id":"m","report_status":"submitted","reporter_user":{"id":"a","login":"a"}})",
            "!MissionReport: required field 'id'");
        row("mission report create", "UserMissionReportCreate", R"({"reason":"spamming","report_description":"d"})",
            R"({"reason":"spamming","report_description":"d"})");
        row("user report create", "UserReportCreate", R"({"reason":"other"})", R"({"reason":"other"})");
    }
    void reportRecords() { checkRow(); }

    void couponAndPushRecords_data()
    {
        addColumns();
        // CouponUpdate has no coins field, so the value is ignored and an update cannot change it.
        // The other three fields pass through.
        row("create read as update", "CouponUpdate",
            R"({"code":"c","coins":5,"usage_limit":2,"expires_at":"2024-05-01T10:00:00Z"})",
            R"({"code":"c","usage_limit":2,"expires_at":"2024-05-01T10:00:00.000Z"})");
        // The expected part spells out the full wording, so it also pins the record name in front
        // and the property name newBalance in place of the JSON key.
        row("redeem missing balance", "CouponRedeem", R"({"coins_added":5,"message":"m"})",
            "!CouponRedeem: required field 'newBalance'");
        row("register", "RegisterTokenRequest", R"({"platform":"windows","token":"t"})",
            R"({"token":"t","platform":"windows"})");
        row("register unknown platform", "RegisterTokenRequest", R"({"token":"t","platform":"tizen"})",
            R"({"token":"t","platform":"unknown_default_open_api"})");
        row("send to user without data", "SendToUserRequest", R"({"user_id":"u","title":"t","body":"b"})",
            R"({"user_id":"u","title":"t","body":"b"})");
        // An empty map is kept as {}, while the row above omits the key altogether, so absent and
        // empty data remain different on the wire.
        row("send to user empty data", "SendToUserRequest", R"({"user_id":"u","title":"t","body":"b","data":{}})",
            R"({"user_id":"u","title":"t","body":"b","data":{}})");
        // The map keeps the order of its entries: z is written before a, as it came in. A sorted
        // container would break this row.
        row("send to topic", "SendToTopicRequest",
            R"({"topic":"New_request_on_my_mission","title":"t","body":"b","data":{"z":"1","a":"2"}})",
            R"({"topic":"New_request_on_my_mission","title":"t","body":"b","data":{"z":"1","a":"2"}})");
        // Map values must be text. The number 1 is refused and not converted to "1".
        row("data value not text", "SendToTopicRequest",
            R"({"topic":"forgot_password","title":"t","body":"b","data":{"a":1}})", "!string");
    }
    void couponAndPushRecords() { checkRow(); }

    // Starts from builders instead of JSON, so it checks the request texts produced from values
    // set in code. Each constructor takes a callback that fills a builder; the record is complete
    // once the constructor returns.
    void requestBodies()
    {
        // What the client itself builds.
        const UserUpdate update([](UserUpdateBuilder &u) { u.setPublicName(QString()); });
        // public_name was set to a null QString and is written as "", while the untouched
        // full_name is null. Whether the setter was called decides this, not whether the string is
        // null.
        QCOMPARE(dumpWireJson(update.toJson()),
                 QByteArray(R"({"full_name":null,"public_name":"","bio":null,"birthday":null})"));
        const UserUpdate full([](UserUpdateBuilder &u) {
            u.setFullName(QStringLiteral("Ann")).setPublicName(QStringLiteral("ann")).setBirthday(Date(1990, 2, 3));
            u.setPreferedLanguage(PreferedLanguageItem::dz).setMobileNumber(QStringLiteral("0555"));
        });
        // Setter order has no influence: mobile_number is written last because the record places
        // it there. bio was never set and stays null.
        QCOMPARE(
            dumpWireJson(full.toJson()),
            QByteArray(
                R"({"full_name":"Ann","public_name":"ann","bio":null,"birthday":"1990-02-03","prefered_language":"dz","mobile_number":"0555"})"));

        const OrderRequest order([](OrderRequestBuilder &o) {
            o.setProduct(QStringLiteral("P120"))
                .setMode(PaymentMode::nativeMode)
                .setBaseUrl(QStringLiteral("app-base"));
        });
        QCOMPARE(dumpWireJson(order.toJson()),
                 QByteArray(R"({"product":"P120","mode":"native_mode","baseUrl":"app-base"})"));

        const MissionRequest request([](MissionRequestBuilder &r) {
            r.setIntroductionMessage(QStringLiteral("hi")).setMissionPrice(Decimal::parse(u"1500.00"));
        });
        // The decimal was parsed from "1500.00" and is written as "1500", so trailing zeros are
        // also dropped when a value comes from client code.
        QCOMPARE(dumpWireJson(request.toJson()), QByteArray(R"({"introduction_message":"hi","mission_price":"1500"})"));

        const UserReportCreate report([](UserReportCreateBuilder &r) {
            r.setReason(UserReportReason::inappropriateMessaging).setDescription(QStringLiteral("d"));
        });
        // The key is description here, while UserMissionReportCreate uses report_description for
        // its text. The two are easy to mix up.
        QCOMPARE(dumpWireJson(report.toJson()),
                 QByteArray(R"({"reason":"inappropriate_messaging","description":"d"})"));

        const RegisterTokenRequest reg([](RegisterTokenRequestBuilder &r) {
            r.setToken(QStringLiteral("push-secret")).setPlatform(NotificationTargetPlatform::windows);
        });
        QCOMPARE(dumpWireJson(reg.toJson()), QByteArray(R"({"token":"push-secret","platform":"windows"})"));

        // Takes the nested builder, so the same code can fill the geolocation of two record types.
        // The caller passes m.geolocation(), which is edited in place. fromDouble must give the
        // short decimal form: 36.78287 is written as "36.78287", without binary rounding digits.
        const auto geo = [](GeolocationBuilder &g) {
            g.setLatitude(Decimal::fromDouble(36.78287)).setLongitude(Decimal::fromDouble(3.06879));
        };
        const MissionCreate create([&](MissionCreateBuilder &m) {
            m.setTitle(QStringLiteral("t")).setDescription(QStringLiteral("d")).setAddress(QStringLiteral("a"));
            m.setCategory(CategoryEnum::gasInstallationRepair);
            geo(m.geolocation());
        });
        const MissionUpdate same([&](MissionUpdateBuilder &m) {
            m.setTitle(QStringLiteral("t")).setDescription(QStringLiteral("d")).setAddress(QStringLiteral("a"));
            m.setCategory(CategoryEnum::gasInstallationRepair);
            geo(m.geolocation());
        });
        QCOMPARE(
            dumpWireJson(create.toJson()),
            QByteArray(
                R"({"title":"t","description":"d","geolocation":{"latitude":"36.78287","longitude":"3.06879"},"address":"a","category":"Gas_Installation_Repair"})"));
        // Both types give the same JSON for the same values. The static assertions that follow
        // make sure they still cannot be compared with each other, so a create request and an
        // update request are never mixed up through ==.
        QCOMPARE(dumpWireJson(create.toJson()), dumpWireJson(same.toJson()));
        static_assert(!std::equality_comparable_with<MissionCreate, MissionUpdate>);
        static_assert(!std::equality_comparable_with<ChatMessageInput, ChatMessageOutput>);

        try {
            // The callback sets nothing, so the constructor itself must throw. The required-field
            // check runs on construction and not only when JSON is decoded.
            ForgotPassword([](ForgotPasswordBuilder &) {});
            // Reached only if the construction above did not throw. Without it a missing check
            // would let the test pass.
            QFAIL("built");
        } catch (const MissingFieldError &e) {
            QCOMPARE(e.record(), "ForgotPassword");
            QCOMPARE(e.field(), "email");
        }
        const ReceiptEmailRequest receipt([](ReceiptEmailRequestBuilder &r) { r.setEmail(QStringLiteral("a@b")); });
        const ForgotPassword forgot([](ForgotPasswordBuilder &r) { r.setEmail(QStringLiteral("a@b")); });
        // Two separate types with a single email field give the same JSON. They are compared as
        // text, since that is the form that reaches the service.
        QCOMPARE(dumpWireJson(receipt.toJson()), dumpWireJson(forgot.toJson()));
    }

    // Checks that secret fields are hidden in toString(), the form likely to end up in logs, while
    // accessors and JSON still give the real value.
    void maskedSecrets()
    {
        const auto token = Token::fromJson(js(R"({"access_token":"AAA","refresh_token":"RRR","token_type":"bearer"})"));
        // tokenType is not secret and is printed in clear, so masking works per field and does not
        // blank out the whole record.
        QCOMPARE(token.toString(),
                 QStringLiteral("Token {\n  accessToken=***,\n  refreshToken=***,\n  tokenType=bearer,\n}"));
        QCOMPARE(token.accessToken(), QStringLiteral("AAA"));
        // Each secret field holds the same marker word, so one search over the text finds any that
        // is printed, including both secrets of ResetUserPassword and the password beside the
        // nested admin.
        const QString texts[] = {
            RefreshTokenRequest::fromJson(js(R"({"refresh_token":"SECRET"})")).toString(),
            ResetUserPassword::fromJson(js(R"({"login":"l","password":"SECRET","token":"SECRET"})")).toString(),
            ResetPassword::fromJson(js(R"({"current_password":"SECRET","password":"SECRET"})")).toString(),
            ResetAdminPassword::fromJson(js(R"({"generated_password":"SECRET"})")).toString(),
            MemberCreate::fromJson(js(R"({"login":"l","prefered_language":"en","password":"SECRET"})")).toString(),
            RegisterTokenRequest::fromJson(js(R"({"token":"SECRET","platform":"windows"})")).toString(),
            AdminDetails::fromJson(
                js(R"({"admin":{"id":"a","login":"l","account_type":"member","account_status":"active","profile":"p",)"
                   R"("created_at":"2024-05-01T10:00:00Z","account_verification":true},"password":"SECRET"})"))
                .toString(),
        };
        for (const QString &text : texts) {
            QVERIFY2(!text.contains(QStringLiteral("SECRET")), qPrintable(text));
            // The first check alone would also pass if the field were left out of the text. This
            // one requires it to be shown in masked form.
            QVERIFY(text.contains(QStringLiteral("=***,")));
        }
        // The JSON form still carries the value.
        QVERIFY(
            dumpWireJson(
                MemberCreate::fromJson(js(R"({"login":"l","prefered_language":"en","password":"SECRET"})")).toJson())
                .contains("SECRET"));
    }

    // Constants whose plain names are C++ keywords carry a trailing underscore, as does linux_,
    // since some compilers predefine linux as a macro. The underscore is confined to C++: name(),
    // valueOf() and the JSON text use the plain word.
    void keywordConstants()
    {
        QCOMPARE(PinTypeEnum(PinTypeEnum::public_).name(), QStringLiteral("public"));
        QCOMPARE(PinTypeEnum::valueOf(u"public"), PinTypeEnum::public_);
        QCOMPARE(BusinessLogAction(BusinessLogAction::delete_).name(), QStringLiteral("delete"));
        QCOMPARE(dumpWireJson(BusinessLogAction(BusinessLogAction::delete_).toJson()), QByteArray(R"("delete")"));
        QCOMPARE(NotificationTargetPlatform::fromJson(js(R"("linux")")), NotificationTargetPlatform::linux_);
        QCOMPARE(NotificationTargetPlatform(NotificationTargetPlatform::linux_).name(), QStringLiteral("linux"));
    }

    // Checks the value semantics of records: rebuilding, equality, hashing and the text form.
    void recordOperations()
    {
        const Mission mission = Mission::fromJson(js(
            R"({"id":"m1","title":"Fix","geolocation":{"latitude":"1","longitude":"2"},"description":"d","proposal_user":{"id":"u1","login":"ann"},)"
            R"("category":"Plumbing","address":"a","created_date":"2024-05-01T10:00:00Z","updated_date":"2024-05-01T10:00:00Z","mission_status":"published"})"));
        // rebuild starts from the existing values, so the callback sets only what changes. It
        // returns a new record, and the next checks confirm that the original still has its old
        // status.
        const Mission started
            = mission.rebuild([](MissionBuilder &b) { b.setMissionStatus(MissionStatus::inProgress); });
        QCOMPARE(started.missionStatus(), MissionStatus::inProgress);
        QCOMPARE(mission.missionStatus(), MissionStatus::published);
        QVERIFY(started != mission);
        // Changing the status back gives a record equal to the original, which proves that the
        // other fields came through both rebuilds untouched. The hash must then agree too, or the
        // two would count as different keys in a QHash.
        QCOMPARE(started.rebuild([](MissionBuilder &b) { b.setMissionStatus(MissionStatus::published); }), mission);
        QCOMPARE(qHash(started.rebuild([](MissionBuilder &b) { b.setMissionStatus(MissionStatus::published); })),
                 qHash(mission));
        // Reads as an implication: if both missions share one user object, the users must compare
        // equal. Sharing itself is not required, so the check also passes when rebuild makes a
        // copy.
        QVERIFY(started.proposalUser().isSameObject(mission.proposalUser()) == false
                || started.proposalUser() == mission.proposalUser());

        // Lists in another order make unequal records.
        const auto reaction = [](const char *json) { return Reaction::fromJson(js(json)); };
        // An absent list and an empty one give equal records, because the default is filled in
        // while decoding. Order counts, however: a, b and b, a differ in the next line.
        QCOMPARE(reaction(R"({"reactions":["a","b"]})"), reaction(R"({"reactions":["a","b"],"reactedUserIds":[]})"));
        QVERIFY(reaction(R"({"reactions":["a","b"]})") != reaction(R"({"reactions":["b","a"]})"));

        // Text form of a nested record inside a list.
        const Chat chat = Chat::fromJson(
            js(R"({"id":"c","created_date":"2024-05-01T10:00:00Z","created_by":"u","is_blocked":false,)"
               R"("participants":[{"id":"p1","user":{"id":"u1","login":"ann"}}]})"));
        // Fields without a value, such as title and blocked_by, are left out of the text, while
        // defaults such as archived=false are shown. Nested records are indented by two more
        // spaces per level, and list brackets stay on the line of their element.
        QCOMPARE(chat.toString(),
                 QStringLiteral(
                     "Chat {\n  id=c,\n  createdDate=2024-05-01T10:00:00.000Z,\n  createdBy=u,\n  isBlocked=false,\n"
                     "  participants=[ChatParticipant {\n    id=p1,\n    user=LimitedUser {\n      id=u1,\n"
                     "      login=ann,\n    },\n    archived=false,\n  }],\n  media=[],\n  isArchived=false,\n}"));

        // The union's text form and equality.
        const auto loc = [](const char *json) { return ValidationErrorLocInner::fromJson(js(json)); };
        // The number before the colon is the position of the chosen alternative: 0 for text, 1 for
        // an integer. The text "0" and the number 0 thus print differently and are unequal, though
        // both show the value 0.
        QCOMPARE(loc(R"("0")").toString(), QStringLiteral("ValidationErrorLocInner {\n  anyOf={0: 0},\n}"));
        QCOMPARE(loc("0").toString(), QStringLiteral("ValidationErrorLocInner {\n  anyOf={1: 0},\n}"));
        QVERIFY(loc(R"("0")") != loc("0"));
        // A union with no alternative chosen is not allowed and fails on construction, just like a
        // record that lacks a required field.
        QVERIFY_THROWS_EXCEPTION(MissingFieldError, ValidationErrorLocInner([](ValidationErrorLocInnerBuilder &) {}));
    }
};

// Runs the slots under a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestServiceRecords)
#include "tst_service_records.moc"
