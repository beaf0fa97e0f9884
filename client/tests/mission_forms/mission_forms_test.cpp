// SPDX-License-Identifier: MIT
// Decisions of the mission forms, and the geocoding client over loopback.
#include "../mission_support/mission_fixture.h"
#include "app/scope_root.h"

#include "apps/client/mission/application/geocoding_helper.h"
#include "apps/client/mission/application/mission_form_rules.h"
#include "apps/client/mission/presentation/edit_form_stored_photos.h"
#include "apps/client/mission/presentation/search_map_dialog_model.h"
#include "core/missions/mission_failure.h"
#include "core/router/route_page.h"
#include "core/scope/user_scope.h"

#include <QCoroSignal>
#include <QTemporaryDir>
#include <QtTest>

using namespace MissionFormRules;
using missiontest::MissionFixture;

// Checks the rules behind the mission forms as plain calls with fixed inputs, then drives the
// geocoding helper, the draft holder and the search dialog against the fixture's local back end.
// Qt Test runs the private slots in the order declared here, and a slot ending in _data fills the
// table that the slot of the same name then reads row by row. Each network test builds its own
// MissionFixture, so recorded requests and planned failures belong to that test alone.
// Asynchronous work is either awaited to its end or polled with QTRY macros, which keep the event
// loop turning.
class MissionFormsTest : public QObject {
    Q_OBJECT
private slots:
    void titleFilter_data();
    void titleFilter();
    void validators();
    void positionSourceTable();
    void pickerFilter();
    void pickerMimeFromFiles();
    void editModes();
    void storedPhotosKeptAcrossListReloads_data();
    void storedPhotosKeptAcrossListReloads();
    void typedCoordinates();
    void numbersInShortestForm();
    void reverseUrlAndSearchUrl();
    void reverseAddressAssembly_data();
    void reverseAddressAssembly();
    void searchAnswerParse();
    void searchErrorsLogNoPlace();
    void geocodingOverLoopbackSendsNoBearer();
    void slowGeocodingGivesUp();
    void staleAddressLookupDropped();
    void submitBlockedTwoSecondsAfterFailure();
    void searchDialogFlow();
    void searchDialogKeptByItsPage();
    // Last: it builds the process-wide holder from this fixture.
    void wiredHolderGeocodesOverConfiguredServer();
};

void MissionFormsTest::titleFilter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // clang-format off
    QTest::newRow("latin and digits") << "Fix sink 42" << "Fix sink 42";
    QTest::newRow("hyphen, bang dropped") << "re-paint!" << "repaint";
    // The accented letter is lost although the Arabic letters of the next row stay, so the kept
    // set is neither plain ASCII nor every Unicode letter.
    QTest::newRow("accented latin dropped") << QString::fromUtf8("caf\u00e9") << "caf";
    QTest::newRow("arabic and arabic-indic digits kept") << QString::fromUtf8("\u0633\u0628\u0627\u0643\u0629 \u0661\u0662") << QString::fromUtf8("\u0633\u0628\u0627\u0643\u0629 \u0661\u0662");
    // Newline and tab both survive here; a title made only of such characters is caught later by
    // validateTitle.
    QTest::newRow("line breaks kept") << "a\nb\tc" << "a\nb\tc";
    // This emoji takes two UTF-16 units in a QString. Both halves must go, or a lone surrogate
    // would be left after "ok".
    QTest::newRow("emoji dropped") << QString::fromUtf8("ok\U0001F600") << "ok";
    // clang-format on
}

void MissionFormsTest::titleFilter()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QCOMPARE(filterTitle(typed), kept);
}

void MissionFormsTest::validators()
{
    const QStringList accepted{QStringLiteral("plumbing"), QStringLiteral("gardening")};
    // Text made only of blanks counts as missing. An empty return value means no error, as for " x
    // ", where one visible character is enough.
    QCOMPARE(validateTitle(QStringLiteral("   \n ")), QStringLiteral("required_field"));
    QCOMPARE(validateTitle(QStringLiteral(" x ")), QString());
    QCOMPARE(validateCategory(QString(), accepted), QStringLiteral("required_field"));
    // A category outside the accepted list gives the same message key as an empty one, so the form
    // asks for a choice in both cases.
    QCOMPARE(validateCategory(QStringLiteral("unknown"), accepted), QStringLiteral("required_field"));
    QCOMPARE(validateCategory(QStringLiteral("plumbing"), accepted), QString());

    // Everything missing is marked at once; the first message follows title, category, place.
    const SubmitChecks all = validateMissionInputs(QString(), QString(), accepted, false);
    QCOMPARE(all.titleError, QStringLiteral("required_field"));
    QCOMPARE(all.categoryError, QStringLiteral("required_field"));
    QCOMPARE(all.locationError, QStringLiteral("select_location"));
    QCOMPARE(all.first(), QStringLiteral("required_field"));
    const SubmitChecks onlyPlace
        = validateMissionInputs(QStringLiteral("t"), QStringLiteral("plumbing"), accepted, false);
    // Title and category pass here, so first() has to step over two empty errors to reach the one
    // for the place.
    QCOMPARE(onlyPlace.first(), QStringLiteral("select_location"));
    QVERIFY(validateMissionInputs(QStringLiteral("t"), QStringLiteral("plumbing"), accepted, true).ok());

    // The real accepted list excludes the fallback category.
    MissionFormLogic logic;
    // Checked first because an empty list would satisfy the next line without proving anything
    // about the fallback category.
    QVERIFY(!logic.acceptedCategories().isEmpty());
    QVERIFY(!logic.acceptedCategories().contains(QString()));
}

void MissionFormsTest::positionSourceTable()
{
    // The inputs are two flags, an optional latitude and longitude, and a last flag. Device wins
    // when the first two flags are both true, even without coordinates. Otherwise StoredCentre
    // needs both coordinates and the last flag, and anything less gives None: {false, false,
    // 36.75, nullopt, true} lacks its longitude and ends as None.
    struct Row {
        PositionInputs in;
        PositionSource expected;
    };
    // clang-format off
    const Row rows[] = {
        {{true, true, 36.75, 3.05, true}, PositionSource::Device},
        {{false, true, 36.75, 3.05, true}, PositionSource::StoredCentre},
        {{true, false, 36.75, 3.05, true}, PositionSource::StoredCentre},
        {{true, false, std::nullopt, std::nullopt, true}, PositionSource::None},
        {{false, false, 36.75, std::nullopt, true}, PositionSource::None},
        {{false, false, 36.75, 3.05, false}, PositionSource::None},
        {{true, true, std::nullopt, std::nullopt, false}, PositionSource::Device},
    };
    // clang-format on
    for (const Row &r : rows)
        QCOMPARE(int(positionSource(r.in)), int(r.expected));
    // Prefilling needs the flag set and the text still empty, so existing text such as "Algiers"
    // is never replaced.
    QVERIFY(shouldPrefill(true, QString()));
    QVERIFY(!shouldPrefill(true, QStringLiteral("Algiers")));
    QVERIFY(!shouldPrefill(false, QString()));
}

void MissionFormsTest::pickerFilter()
{
    // Paths and MIME types are parallel lists: the type at index 1, text/plain, decides about
    // b.txt. Kept paths stay in the order picked.
    const QStringList paths{QStringLiteral("a.png"), QStringLiteral("b.txt"), QStringLiteral("c.jpg")};
    PickDecision mixed = filterPickedFiles(
        paths, {QStringLiteral("image/png"), QStringLiteral("text/plain"), QStringLiteral("image/jpeg")});
    QCOMPARE(mixed.kept, (QStringList{QStringLiteral("a.png"), QStringLiteral("c.jpg")}));
    // One refused file is enough for the dialog, even though the two images beside it are still
    // added.
    QVERIFY(mixed.showInvalidDialog);
    PickDecision none = filterPickedFiles({QStringLiteral("b.txt")}, {QStringLiteral("text/plain")});
    QVERIFY(!none.addAny());
    QVERIFY(none.showInvalidDialog);
    PickDecision all = filterPickedFiles({QStringLiteral("a.png")}, {QStringLiteral("image/png")});
    QVERIFY(all.addAny());
    QVERIFY(!all.showInvalidDialog);
    // Picking nothing is not a mistake: no file is added and no dialog appears, unlike a pick
    // whose files were all refused.
    PickDecision empty = filterPickedFiles({}, {});
    QVERIFY(!empty.addAny() && !empty.showInvalidDialog);
    // Joined into one string so that the check does not depend on which filter entry holds an
    // extension.
    const QString filter = imageNameFilters().join(QLatin1Char(' '));
    for (const char *ext : {"jpg", "jpeg", "png", "bmp", "webp", "gif", "tif", "tiff", "apng"})
        QVERIFY2(filter.contains(QStringLiteral("*.") + QLatin1String(ext)), ext);
}

void MissionFormsTest::pickerMimeFromFiles()
{
    // The directory and the files in it are removed when this object goes out of scope.
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("photo.png"));
    // A real image is written so that the file's name and its content agree on the type, whichever
    // of them mimeTypeOf looks at.
    QImage(4, 4, QImage::Format_RGB32).save(png);
    const QString txt = dir.filePath(QStringLiteral("notes.txt"));
    QFile f(txt);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("hello");
    // Closing flushes the buffered text to disk before the type is read from the path.
    f.close();
    const auto d = MissionFormRules::filterPickedFiles(
        {png, txt}, {MissionFormRules::mimeTypeOf(png), MissionFormRules::mimeTypeOf(txt)});
    QCOMPARE(d.kept, QStringList{png});
    QVERIFY(d.showInvalidDialog);
}

void MissionFormsTest::editModes()
{
    // The first three fields are the arguments of editMode, the rest its expected answer.
    // requestsOnly decides the title over viewOnly, yet viewOnly still makes the fields read-only:
    // with both set, the title is "mission_requests" and readOnly is true. Saving is offered only
    // when neither of the two is set.
    struct Row {
        bool viewOnly, requestsOnly, mobile;
        const char *title;
        bool save, readOnly, addTile, place;
    };
    // clang-format off
    const Row rows[] = {
        {false, false, false, "update_tasklora",  true,  false, true,  false},
        {true,  false, false, "mission_details",  false, true,  false, true},
        {false, true,  false, "mission_requests", false, false, false, false},
        {true,  true,  false, "mission_requests", false, true,  false, false},
        // The sheet always edits its photos and shows the place.
        {false, false, true,  "update_tasklora",  true,  false, true,  true},
        {true,  false, true,  "mission_details",  false, true,  true,  true},
    };
    // clang-format on
    for (const Row &r : rows) {
        const EditModeInfo i = editMode(r.viewOnly, r.requestsOnly, r.mobile);
        QCOMPARE(i.headerTitle, QString::fromLatin1(r.title));
        QCOMPARE(i.showSave, r.save);
        QCOMPARE(i.fieldsReadOnly, r.readOnly);
        QCOMPARE(i.showAddTile, r.addTile);
        // Compared with the addTile column on purpose: adding photos and deleting stored ones are
        // allowed or withheld together.
        QCOMPARE(i.showStoredDelete, r.addTile);
        QCOMPARE(i.showPlace, r.place);
    }
}

// The form showed f-1 and f-2; then the open mission's photos change to `now`.
void MissionFormsTest::storedPhotosKeptAcrossListReloads_data()
{
    // An empty list during a load is taken for a passing gap, so the remembered photos are put
    // back, less those marked or deleted. An empty list without a load, or a list with content, is
    // a real change: nothing is put back and the new list becomes the remembered one.
    QTest::addColumn<QStringList>("now");
    QTest::addColumn<bool>("listLoading");
    QTest::addColumn<QStringList>("marked");
    QTest::addColumn<bool>("deletedOnSheet"); // f-1 deleted on the back end from the sheet
    QTest::addColumn<QStringList>("putBack"); // {} for none
    QTest::addColumn<QStringList>("shownAfter");
    const QStringList both{QStringLiteral("f-1"), QStringLiteral("f-2")};
    const QStringList second{QStringLiteral("f-2")};
    // clang-format off
    QTest::newRow("a list load empties them") << QStringList() << true << QStringList() << false << both << both;
    QTest::newRow("without the marked one") << QStringList() << true << QStringList{"f-1"} << false << second << second;
    QTest::newRow("without the one deleted") << QStringList() << true << QStringList() << true << second << second;
    // Both photos are marked, so nothing remains to put back although a load is running.
    QTest::newRow("all gone: nothing") << QStringList() << true << both << false << QStringList() << QStringList();
    QTest::newRow("emptied, no load") << QStringList() << false << QStringList() << false << QStringList() << QStringList();
    // The list still holds f-2 while loading, so it is believed: f-1 is forgotten, and a later
    // emptying brings back f-2 alone.
    QTest::newRow("changed during a load") << second << true << QStringList() << false << QStringList() << second;
    // clang-format on
}

void MissionFormsTest::storedPhotosKeptAcrossListReloads()
{
    QFETCH(QStringList, now);
    QFETCH(bool, listLoading);
    QFETCH(QStringList, marked);
    QFETCH(bool, deletedOnSheet);
    QFETCH(QStringList, putBack);
    QFETCH(QStringList, shownAfter);
    EditFormStoredPhotos photos;
    // Gives the starting state; the deletion and the follow calls below work on what was
    // remembered here.
    photos.shown({QStringLiteral("f-1"), QStringLiteral("f-2")});
    if (deletedOnSheet)
        photos.deletedNow(QStringLiteral("f-1"));
    // value_or folds "nothing to put back" into an empty list, which is how the table writes it.
    // The second call below passes no marks, so a photo marked in this call must already have left
    // the remembered list: with f-1 marked, both calls answer f-2.
    QCOMPARE(photos.follow(now, listLoading, marked).value_or(QStringList()), putBack);
    // What the form shows now is what a second emptying puts back.
    QCOMPARE(photos.follow({}, true, {}).value_or(QStringList()), shownAfter);
}

void MissionFormsTest::typedCoordinates()
{
    // A lone minus sign is what a field holds while a negative number is being typed, so it must
    // give no value rather than zero.
    QVERIFY(!parseTypedCoordinates(QStringLiteral("-"), QStringLiteral("3")));
    QVERIFY(!parseTypedCoordinates(QString(), QStringLiteral("3")));
    QVERIFY(!parseTypedCoordinates(QStringLiteral("91"), QStringLiteral("3")));
    QVERIFY(!parseTypedCoordinates(QStringLiteral("36"), QStringLiteral("-180.5")));
    // The limits themselves are valid: -90 and 180 pass, while 91 and -180.5 above are refused.
    const auto ok = parseTypedCoordinates(QStringLiteral("-90"), QStringLiteral("180"));
    QVERIFY(ok);
    QCOMPARE(ok->first, -90.0);
    // Always six decimals, padded with zeros: 36.7 becomes 36.700000. The dialog uses this form
    // for coordinates it writes itself.
    QCOMPARE(sixDecimals(36.7), QStringLiteral("36.700000"));
    QCOMPARE(sixDecimals(-3.0588), QStringLiteral("-3.058800"));
}

// Whole numbers keep a ".0", and the text has just enough digits to read back as the same double,
// which takes seventeen for 0.1 + 0.2. The switch to an exponent lies below 0.000001: that value
// is written out, while a tenth of it becomes "1e-7" with no zero before the 7. Large values such
// as 100000000 stay written out.
void MissionFormsTest::numbersInShortestForm()
{
    // clang-format off
    const std::pair<double, const char *> rows[] = {
        {3, "3.0"}, {36.7538, "36.7538"}, {-3.5, "-3.5"}, {0, "0.0"}, {0.0000001, "1e-7"},
        {0.000001, "0.000001"}, {100000000, "100000000.0"}, {0.1 + 0.2, "0.30000000000000004"},
    };
    // clang-format on
    for (const auto &[value, text] : rows)
        QCOMPARE(GeocodingHelper::shortestNumber(value), QString::fromLatin1(text));
}

void MissionFormsTest::reverseUrlAndSearchUrl()
{
    // The base address ends in a slash here and has none in the search below; both must give a
    // single slash before the path. The longitude 3 is sent as 3.0, the form shortestNumber gives.
    QCOMPARE(GeocodingHelper::reverseUrl(QStringLiteral("http://h:1/"), 36.7538, 3).toString(),
             QStringLiteral("http://h:1/reverse?lat=36.7538&lon=3.0&format=json&addressdetails=1"));
    // The text holds characters with a meaning of their own in a URL. Left unescaped, "&" would
    // end the q value and "#" would start a fragment, cutting off the format and limit parameters
    // that follow.
    const QUrl search = GeocodingHelper::searchUrl(QStringLiteral("http://h:1"), QStringLiteral("a b&c#d+e"));
    QCOMPARE(search.path(), QStringLiteral("/search"));
    QVERIFY(search.toString(QUrl::FullyEncoded).endsWith(QStringLiteral("&format=json&limit=1")));
    // Reading q back decoded has to return exactly what was typed, which shows that escaping lost
    // nothing.
    QCOMPARE(QUrlQuery(search).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded), QStringLiteral("a b&c#d+e"));
}

void MissionFormsTest::reverseAddressAssembly_data()
{
    // The address is joined with ", " from house number, road, one locality, postcode and country,
    // in that order. The locality is the city, else the town, else the village. The display name
    // is used only when none of these parts is present.
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("expected"); // "<none>" for no text
    // clang-format off
    QTest::newRow("full") << 200 << QByteArray(R"({"address":{"house_number":"5","road":"Rue A","city":"Algiers","town":"T","postcode":"16000","country":"Algeria"},"display_name":"D"})") << "5, Rue A, Algiers, 16000, Algeria";
    QTest::newRow("town when no city") << 200 << QByteArray(R"({"address":{"road":"R","town":"T","village":"V","country":"C"}})") << "R, T, C";
    QTest::newRow("village last") << 200 << QByteArray(R"({"address":{"village":"V"}})") << "V";
    // A part that is present but empty still counts, hence the leading separator in ", C"; only
    // missing or null parts are skipped.
    QTest::newRow("empty text kept") << 200 << QByteArray(R"({"address":{"road":"","country":"C"}})") << ", C";
    // "state" is not one of the parts used, so the address yields nothing and the display name
    // takes over.
    QTest::newRow("no parts, display") << 200 << QByteArray(R"({"address":{"state":"S"},"display_name":"D"})") << "D";
    QTest::newRow("no address, display") << 200 << QByteArray(R"({"display_name":"D"})") << "D";
    QTest::newRow("neither") << 200 << QByteArray(R"({"error":"Unable to geocode"})") << "<none>";
    // The body alone would give "D"; the status decides before the content is used.
    QTest::newRow("404") << 404 << QByteArray(R"({"display_name":"D"})") << "<none>";
    QTest::newRow("not json") << 200 << QByteArray("<html>") << "<none>";
    QTest::newRow("top-level list") << 200 << QByteArray("[]") << "<none>";
    // A member of the wrong type discards the whole answer, so the display name is not used as a
    // way out. The row after it does the same for a road given as a number.
    QTest::newRow("address not object") << 200 << QByteArray(R"({"address":"x","display_name":"D"})") << "<none>";
    QTest::newRow("member not text") << 200 << QByteArray(R"({"address":{"road":5}})") << "<none>";
    // Very deep nesting must end as no text; a reader that recursed without a limit could exhaust
    // the stack. The plus binds tighter than the stream operator, so both halves form one body.
    QTest::newRow("nested 100,000 deep") << 200 << QByteArray(100000, '[') + QByteArray(100000, ']') << "<none>";
    // A null city counts as absent and lets the town through, unlike the empty text above.
    QTest::newRow("null members skipped") << 200 << QByteArray(R"({"address":{"road":null,"city":null,"town":"T"}})") << "T";
    // clang-format on
}

void MissionFormsTest::reverseAddressAssembly()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, expected);
    const auto got = GeocodingHelper::parseReverse(status, body);
    // The marker keeps a missing result apart from an empty string, which value_or(QString())
    // would blur.
    QCOMPARE(got.value_or(QStringLiteral("<none>")), expected);
}

void MissionFormsTest::searchAnswerParse()
{
    // Both coordinates arrive as JSON strings. A latitude sent as a bare number is refused further
    // down, as are an empty list and a status of 500 with a good body.
    const auto found = GeocodingHelper::parseSearch(200, R"([{"lat":"36.5","lon":"3.25"}])");
    QVERIFY(found);
    QCOMPARE(found->latitude, 36.5);
    QCOMPARE(found->longitude, 3.25);
    QVERIFY(!GeocodingHelper::parseSearch(200, "[]"));
    QVERIFY(!GeocodingHelper::parseSearch(500, R"([{"lat":"1","lon":"2"}])"));
    QVERIFY(!GeocodingHelper::parseSearch(200, R"([{"lat":1,"lon":"2"}])"));
    QVERIFY(!GeocodingHelper::parseSearch(200, "nope"));
    QVERIFY(!GeocodingHelper::parseSearch(200, QByteArray(100000, '[') + QByteArray(100000, ']')));
}

// No answer within the configured time-out: no address, no point, and nothing waits on.
void MissionFormsTest::slowGeocodingGivesUp()
{
    MissionFixture fx;
    // Loaded after the fixture is built, because the back end's address is known only then, and
    // before the calls that rely on the one-second limit.
    Environment::loadFromText(QStringLiteral("APP_MODE=client\nhttpTimeoutSeconds=1\nbackendWeb=")
                              + fx.backend->baseUrl());
    // The back end holds its answers for 60 seconds against a limit of one, so an empty result can
    // only come from giving up, not from a reply.
    fx.backend->delay("GET", QStringLiteral("^/(reverse|search)$"), 60000);
    QVERIFY(!awaitTask(GeocodingHelper::reverseGeocode(fx.backend->baseUrl(), 36.7753606, 3.0601882)));
    QVERIFY(!awaitTask(GeocodingHelper::search(fx.backend->baseUrl(), QStringLiteral("Martyrs"))));
    // Both requests did reach the back end, which rules out calls that failed before sending
    // anything.
    QCOMPARE(fx.backend->requests().size(), 2);
}

// A failed search writes its kind, never the searched place nor the answer's words.
void MissionFormsTest::searchErrorsLogNoPlace()
{
    MissionFixture fx;
    // A Qt message handler is a plain function pointer, so the lambda cannot capture. It reaches
    // the local list through this static pointer instead.
    static QStringList *sink = nullptr;
    QStringList logged;
    sink = &logged;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &text) { sink->append(text); });
    const QString place = QStringLiteral("12 Rue Didouche Mourad");
    // The reply breaks off inside a string that repeats the searched place. It cannot be parsed,
    // and an error message quoting the body would give the place away in the log.
    fx.backend->failNext(
        "GET", QStringLiteral("^/search$"),
        testbackend::Response::raw(QByteArray(R"([{"display_name":"12 Rue Didouche Mourad)"), "application/json"));
    const auto unreadable = awaitTask(GeocodingHelper::search(fx.backend->baseUrl(), place));
    // No server at all.
    const auto unreachable = awaitTask(GeocodingHelper::search(QStringLiteral("http://127.0.0.1:1"), place));
    // Restored before the first check, because a failing check returns at once and would leave a
    // handler installed that writes to a list already destroyed.
    qInstallMessageHandler(previous);
    QVERIFY(!unreadable && !unreachable);
    // One line for the unreadable answer and one for the server that cannot be reached.
    QCOMPARE(logged.filter(QStringLiteral("Search error: ")).size(), 2);
    for (const QString &line : std::as_const(logged))
        QVERIFY2(!line.contains(QStringLiteral("Didouche")), qPrintable(line));
}

void MissionFormsTest::geocodingOverLoopbackSendsNoBearer()
{
    MissionFixture fx;
    // Signing in matters here: without a session there would be no token that could end up in the
    // geocoding requests.
    fx.signIn(QStringLiteral("amina"));
    // Drops the requests made by signing in, so the count and the positions below cover geocoding
    // only.
    fx.backend->clearRequests();

    const auto address = awaitTask(GeocodingHelper::reverseGeocode(fx.backend->baseUrl(), 36.7753606, 3.0601882));
    QCOMPARE(address.value_or(QString()), QStringLiteral("Algiers, Algeria"));
    const auto far = awaitTask(GeocodingHelper::reverseGeocode(fx.backend->baseUrl(), 0, 0));
    QVERIFY(!far);
    const auto point = awaitTask(GeocodingHelper::search(fx.backend->baseUrl(), QStringLiteral("Martyrs")));
    QVERIFY(point);
    QCOMPARE(point->latitude, 36.7856);
    // An empty search returns without contacting the server. That is why four calls leave three
    // recorded requests: two reverse look-ups and one search.
    QVERIFY(!awaitTask(GeocodingHelper::search(fx.backend->baseUrl(), QString())));

    const auto recorded = fx.backend->requests();
    QCOMPARE(recorded.size(), 3);
    for (const auto &r : recorded) {
        QVERIFY(!r.request.hasHeader("Authorization"));
        QCOMPARE(r.request.header("User-Agent"), GeocodingHelper::userAgent().toUtf8());
    }
    // The coordinates travel with all their digits, not rounded to the six decimals shown in the
    // form.
    QCOMPARE(recorded.at(0).request.rawQuery, QByteArray("lat=36.7753606&lon=3.0601882&format=json&addressdetails=1"));
}

void MissionFormsTest::staleAddressLookupDropped()
{
    MissionFixture fx;
    fx.signIn(QStringLiteral("amina"));
    // The first look-up answers after the second one: its address must not win.
    QList<std::function<void()>> release;
    // Each look-up stops at its own timer until the test calls its entry in release. The timer
    // lives in the coroutine's frame and the entry only refers to it, so an entry must be called
    // while its look-up is still waiting. The latitude then picks the answer: 36.0 gives "old
    // place", 1.0 gives "new place".
    fx.draft->setReverseGeocoder([&release](double lat, double) -> QCoro::Task<std::optional<QString>> {
        QTimer gate;
        gate.setSingleShot(true);
        release << [&gate] { gate.start(0); };
        co_await qCoro(&gate, &QTimer::timeout);
        co_return lat > 10 ? QStringLiteral("old place") : QStringLiteral("new place");
    });
    QCoro::Task<> first = fx.draft->updateLocationFromCoordinates(36.0, 3.0);
    QCoro::Task<> second = fx.draft->updateLocationFromCoordinates(1.0, 2.0);
    // Both look-ups must be waiting before either is let go; only then is index 0 the first call
    // and index 1 the second.
    QTRY_COMPARE(release.size(), 2);
    release.at(1)();
    QTRY_COMPARE(fx.draft->address(), QStringLiteral("new place"));
    release.at(0)();
    awaitTask(std::move(first)); // the stale look-up has answered
    awaitTask(std::move(second));
    // Checked again after both tasks have ended, since the late answer could have overwritten the
    // address only after the earlier check.
    QCOMPARE(fx.draft->address(), QStringLiteral("new place"));
    QCOMPARE(fx.draft->placeLatitude(), 1.0);
}

void MissionFormsTest::submitBlockedTwoSecondsAfterFailure()
{
    MissionFixture fx;
    fx.signIn(QStringLiteral("amina"));
    auto now = std::chrono::steady_clock::now();
    // The clock reads the local variable by reference, so adding to it moves the holder's time
    // without any real waiting.
    fx.draft->setClock([&now] { return now; });
    // A form missing its place is refused by the back end: the holder then blocks for 2 s.
    fx.draft->textsSent(QStringLiteral("Fix sink"), {});
    fx.draft->categoryChosen(QStringLiteral("plumbing"));
    fx.backend->clearRequests();
    bool threw = false;
    try {
        awaitTask(fx.draft->addMission());
    } catch (...) {
        threw = true;
    }
    QVERIFY(threw);
    // At 1999 ms the block still holds, and the holder reports Refused as a normal outcome instead
    // of throwing.
    now += std::chrono::milliseconds(1999);
    QCOMPARE(awaitTask(fx.draft->addMission()).outcome, MissionDraftStore::AddMissionOutcome::Refused);
    now += std::chrono::milliseconds(2);
    // 1999 + 2 = 2001 ms, so the block is over. The place is still missing, so the new attempt
    // fails with an exception; that, rather than Refused, shows that it was really made.
    QVERIFY_THROWS_EXCEPTION(MissionOperationError, awaitTask(fx.draft->addMission()));
}

void MissionFormsTest::searchDialogFlow()
{
    MissionFixture fx;
    SearchMapDialogModel dialog(fx.backend->baseUrl(), nullptr);
    QSignalSpy camera(&dialog, &SearchMapDialogModel::moveCamera);
    QSignalSpy written(&dialog, &SearchMapDialogModel::textsWritten);

    // With false as first argument the given position is ignored and the dialog starts at its
    // default centre, 36.7538 and 3.0588. The same numbers with true, further down, are used as
    // they are.
    dialog.open(false, 36.7, 3.05);
    QCOMPARE(dialog.latitudeText(), QStringLiteral("36.753800"));
    QCOMPARE(dialog.longitudeText(), QStringLiteral("3.058800"));
    QCOMPARE(dialog.addressLine(), QStringLiteral("Loading..."));
    // The third argument of moveCamera differs by cause: 14 on opening, 12 after a search, 15
    // after typed coordinates.
    QCOMPARE(camera.takeFirst().at(2).toDouble(), 14.0);
    QTRY_COMPARE(dialog.addressLine(), QStringLiteral("Maqam Echahid, El Madania, Algiers, Algeria"));
    QCOMPARE(dialog.result().value(QStringLiteral("lat")).toDouble(), 36.7538);

    dialog.open(true, 36.7, 3.05);
    QCOMPARE(dialog.latitudeText(), QStringLiteral("36.700000"));
    camera.clear();

    // The empty search must not move the camera; otherwise the count of exactly one after the real
    // search would not hold.
    dialog.searchLocation(QString());
    dialog.searchLocation(QStringLiteral("Martyrs"));
    QTRY_COMPARE(camera.size(), 1);
    QCOMPARE(camera.at(0).at(2).toDouble(), 12.0);
    QCOMPARE(dialog.latitudeText(), QStringLiteral("36.785600"));
    QTRY_COMPARE(dialog.addressLine(), QStringLiteral("Place des Martyrs, Casbah, Algiers, Algeria"));
    camera.clear();

    written.clear();
    // Neither a half-typed number nor a latitude of 95 may move the map.
    dialog.fieldsEdited(QStringLiteral("-"), QStringLiteral("3"));
    dialog.fieldsEdited(QStringLiteral("95"), QStringLiteral("3"));
    QCOMPARE(camera.size(), 0);
    dialog.fieldsEdited(QStringLiteral("36.7753606"), QStringLiteral("3.0601882"));
    QCOMPARE(camera.size(), 1);
    QCOMPARE(camera.at(0).at(2).toDouble(), 15.0);
    // Typed fields are not written back, so the text does not change under the user's cursor. The
    // latitude keeps its seven decimals; rewritten, it would read 36.775361.
    QCOMPARE(written.size(), 0);
    QCOMPARE(dialog.latitudeText(), QStringLiteral("36.7753606"));
    QTRY_COMPARE(dialog.addressLine(), QStringLiteral("Algiers, Algeria"));
    camera.clear();

    // A tap leaves the camera alone but does rewrite the fields with six decimals, while result()
    // returns the numbers themselves.
    dialog.mapTapped(10.5, -2.25);
    QCOMPARE(camera.size(), 0);
    QCOMPARE(dialog.longitudeText(), QStringLiteral("-2.250000"));
    QCOMPARE(dialog.result(), (QVariantMap{{QStringLiteral("lat"), 10.5}, {QStringLiteral("lon"), -2.25}}));
    // Far from every seeded place: the coordinates stand in for the address.
    QTRY_COMPARE(dialog.addressLine(), QStringLiteral("10.500000, -2.250000"));
}

// The dialog of a form built again on the same page opens where the user left it; once the
// user closed it, the page keeps nothing.
void MissionFormsTest::searchDialogKeptByItsPage()
{
    MissionFixture fx;
    RoutePage page(RouteLevel{.routeName = QStringLiteral("addMissionFromHome")});
    SearchMapDialogModel first(fx.backend->baseUrl(), nullptr);
    first.setRoutePage(&page);
    // The page holds no dialog state yet, so there is nothing to resume.
    QVERIFY(!first.resume());
    first.open(true, 36.7, 3.05);
    first.setQuery(QStringLiteral("Oran port"));
    first.mapTapped(10.5, -2.25);
    // Same point as the tap, but the latitude is now the shorter text "10.5". This lets the
    // resumed dialog prove that it restores the text as typed and not a reformatted number.
    first.fieldsEdited(QStringLiteral("10.5"), QStringLiteral("-2.250000"));
    QTRY_COMPARE(first.addressLine(), QStringLiteral("10.500000, -2.250000"));

    // A second model that shares only the page with the first, so whatever it restores must have
    // come through the page.
    SearchMapDialogModel again(fx.backend->baseUrl(), nullptr);
    QSignalSpy camera(&again, &SearchMapDialogModel::moveCamera);
    again.setRoutePage(&page);
    QVERIFY(again.resume());
    QCOMPARE(again.query(), QStringLiteral("Oran port"));
    QCOMPARE(again.latitudeText(), QStringLiteral("10.5"));
    QCOMPARE(again.longitudeText(), QStringLiteral("-2.250000"));
    QCOMPARE(again.result(), first.result());
    QCOMPARE(again.addressLine(), QStringLiteral("10.500000, -2.250000"));
    // Resuming moves the camera once, to the kept point, because the new map knows nothing of the
    // earlier position.
    QCOMPARE(camera.size(), 1);
    QCOMPARE(camera.at(0).at(0).toDouble(), 10.5);
    // Open already: nothing to resume.
    QVERIFY(!again.resume());

    // Closing clears what the page kept, so the next model on that page can neither resume nor
    // find the old search text.
    again.closed();
    SearchMapDialogModel afterClose(fx.backend->baseUrl(), nullptr);
    afterClose.setRoutePage(&page);
    QVERIFY(!afterClose.resume());
    // Opened anew, it starts with an empty search.
    afterClose.open(true, 36.7, 3.05);
    QCOMPARE(afterClose.query(), QString());
}

void MissionFormsTest::wiredHolderGeocodesOverConfiguredServer()
{
    MissionFixture fx;
    // Both addresses point at the local back end, so the geocoder set up by the application
    // itself, not one injected by the test, ends up there.
    Environment::loadFromText(QStringLiteral("APP_MODE=client\nbackendWeb=") + fx.backend->baseUrl()
                              + QStringLiteral("\ngeocodingServer=") + fx.backend->baseUrl());
    fx.signIn(QStringLiteral("amina"));
    fx.backend->clearRequests();
    // Uses the holder of the current scope instead of fx.draft, which exercises the real wiring
    // from configuration to request.
    awaitTask(ScopeRoot::current<MissionDraftStore>()->updateLocationFromCoordinates(36.7753606, 3.0601882));
    QTRY_COMPARE(ScopeRoot::current<MissionDraftStore>()->address(), QStringLiteral("Algiers, Algeria"));
    // Also guards the next lines: constLast() must not be called on an empty list, and a failed
    // check leaves the test here.
    QVERIFY(fx.backend->requests().size() >= 1);
    QCOMPARE(fx.backend->requests().constLast().request.path, QStringLiteral("/reverse"));
    QVERIFY(!fx.backend->requests().constLast().request.hasHeader("Authorization"));
}

// Supplies main() with the application object that timers and network calls need. As the class
// with Q_OBJECT is defined in a .cpp file, its generated moc code has to be included below it.
QTEST_MAIN(MissionFormsTest)
#include "mission_forms_test.moc"
