// SPDX-License-Identifier: MIT
// The facade's mission operations over loopback, and the rating call's answer check.
#include "../facade_support/facade_fixture.h"

#include <QtTest>

using namespace facadetest;
using testbackend::Json;
using testbackend::Response;

namespace {

// The radius comes first, then the point. The numbers are parsed from text so that the query can
// repeat them digit for digit: radius=5000, latitude=36.78 and longitude=3.06.
SearchCenter algiers()
{
    return SearchCenter{Decimal::parse("5000"), Geolocation([](GeolocationBuilder &b) {
                            b.setLatitude(Decimal::parse("36.78")).setLongitude(Decimal::parse("3.06"));
                        })};
}

// The user is part of each case: yacine asks for links and drops them, while amina accepts or
// rejects them and edits missions. Where a call has no useful result, its lambda returns a fixed
// "done" and the row rests on the request it sent.
const QMap<QString, Row> &rows()
{
    // Keys must stay unique, so variants of one operation carry a suffix such as "without a
    // price". Bodies are compared as text, which makes the order of the JSON fields part of the
    // expectation.
    static const QMap<QString, Row> table = {
        {QStringLiteral("missionByIdMissionIdGet"),
         {QStringLiteral("amina"),
          [](VxServiceClientService &s) { return awaitTask(s.missionByIdMissionIdGet(QStringLiteral("m-3"))).title(); },
          {QStringLiteral("GET /mission/m-3")},
          {},
          {QStringLiteral("Authorization: <bearer>")},
          QStringLiteral("Paint a bedroom")}},
        {QStringLiteral("missionByIdMissionIdDelete"),
         {QStringLiteral("demo"),
          [](VxServiceClientService &s) {
              // The delete gives back nothing to compare, so the method and path are what count
              // here.
              awaitTask(s.missionByIdMissionIdDelete(QStringLiteral("m-4")));
              return QStringLiteral("done");
          },
          {QStringLiteral("DELETE /mission/m-4")},
          {},
          {QStringLiteral("Authorization: <bearer>")},
          QStringLiteral("done")}},
        {QStringLiteral("listMissions around a centre"),
         {QStringLiteral("yacine"),
          [](VxServiceClientService &s) {
              // Each category adds its own category parameter, in the order given and under its
              // wire name, such as Carpentry_Furniture_Assembly. The centre is written as
              // latitude, longitude, then radius, although SearchCenter holds the radius first.
              return idsOf(awaitTask(
                  s.listMissions({CategoryEnum::plumbing, CategoryEnum::carpentryFurnitureAssembly}, algiers())));
          },
          {QStringLiteral(
              "GET /mission/list?search_mode=map&latitude=36.78&longitude=3.06&radius=5000&category=Plumbing"
              "&category=Carpentry_Furniture_Assembly&pageIndex=0&pageSize=1000")},
          {},
          {QStringLiteral("Authorization: <bearer>")},
          QStringLiteral("total=2 [m-1,m-2]")}},
        {QStringLiteral("listMissions without a centre"),
         {QStringLiteral("yacine"),
          [](VxServiceClientService &s) {
              // Without a centre the latitude, longitude and radius all disappear from the query,
              // while search_mode=map stays.
              awaitTask(s.listMissions({CategoryEnum::moving}, std::nullopt));
              return QStringLiteral("done");
          },
          {QStringLiteral("GET /mission/list?search_mode=map&category=Moving&pageIndex=0&pageSize=1000")},
          {},
          {},
          QStringLiteral("done")}},
        {QStringLiteral("listPublicMissions"),
         {QStringLiteral("amina"),
          [](VxServiceClientService &s) {
              // An empty category list adds no category parameter at all, rather than an empty
              // one.
              awaitTask(s.listPublicMissions({}, algiers()));
              return QStringLiteral("done");
          },
          {QStringLiteral("GET /mission/list/public?search_mode=map&latitude=36.78&longitude=3.06&radius=5000"
                          "&pageIndex=0&pageSize=1000")},
          {},
          {},
          QStringLiteral("done")}},
        {QStringLiteral("listMyMissions"),
         {QStringLiteral("amina"),
          [](VxServiceClientService &s) { return idsOf(awaitTask(s.listMyMissions(QString(), 0, 20))); },
          {QStringLiteral("GET /mission/my_missions/list?title=&pageIndex=0&pageSize=20")},
          {},
          {QStringLiteral("Authorization: <bearer>")},
          QStringLiteral("total=2 [m-1,m-2]")}},
        {QStringLiteral("listMissionLinks"),
         {QStringLiteral("amina"),
          [](VxServiceClientService &s) { return idsOf(awaitTask(s.listMissionLinks(QStringLiteral("m-1"), 500))); },
          {QStringLiteral("GET /mission/mission_link/list?mission_id=m-1&pageIndex=0&pageSize=500")},
          {},
          {},
          QStringLiteral("total=2 [l-1,l-4]")}},
        {QStringLiteral("listMissionRequestsByUser"),
         {QStringLiteral("yacine"),
          [](VxServiceClientService &s) { return idsOf(awaitTask(s.listMissionRequestsByUser())); },
          {QStringLiteral("GET /mission/requests/by-user")},
          {},
          {},
          QStringLiteral("total=2 [l-1,l-2]")}},
        {QStringLiteral("linkInProgressWithPoster"),
         {QStringLiteral("yacine"),
          [](VxServiceClientService &s) { return awaitTask(s.linkInProgressWithPoster(QStringLiteral("m-2"))).id(); },
          {QStringLiteral("GET /mission/m-2/has-relation-in-progress")},
          {},
          {},
          QStringLiteral("l-2")}},
        {QStringLiteral("addMission"),
         {QStringLiteral("amina"),
          [](VxServiceClientService &s) {
              // The arguments run address, category, description, latitude, longitude, title,
              // which isn't the order of the JSON body. Several are plain strings, so a swap would
              // compile; the distinct values here would reveal it. Coordinates travel as quoted
              // strings, "36.7" and not 36.7.
              return awaitTask(s.addMission(QStringLiteral("Rue Didouche"), CategoryEnum::cleaning,
                                            QStringLiteral("Windows"), Decimal::parse("36.7"), Decimal::parse("3.05"),
                                            QStringLiteral("Clean windows")))
                  .title();
          },
          {QStringLiteral("POST /mission/create")},
          QStringLiteral(R"({"title":"Clean windows","description":"Windows","geolocation":{"latitude":"36.7",)"
                         R"("longitude":"3.05"},"address":"Rue Didouche","category":"Cleaning"})"),
          {QStringLiteral("Authorization: <bearer>")},
          QStringLiteral("Clean windows")}},
        {QStringLiteral("updateMission"),
         {QStringLiteral("amina"),
          [](VxServiceClientService &s) {
              // The update is filled in through its builder inside the lambda and is const
              // afterwards, so all fields have to be set here.
              const MissionUpdate update([](MissionUpdateBuilder &b) {
                  b.setTitle(QStringLiteral("Fix the tap"))
                      .setDescription(QStringLiteral("d"))
                      .setAddress(QStringLiteral("a"))
                      .setCategory(CategoryEnum::plumbing);
                  // geolocation() gives access to the nested builder, so the point is filled in
                  // place. It needs its own statement because the chain above works on the outer
                  // builder.
                  b.geolocation().setLatitude(Decimal::parse("36.1")).setLongitude(Decimal::parse("3.1"));
              });
              // The returned title equals the one sent, which shows that the answer carries the
              // updated mission.
              return awaitTask(s.updateMission(QStringLiteral("m-1"), update)).title();
          },
          {QStringLiteral("PUT /mission/update/m-1")},
          QStringLiteral(
              R"({"title":"Fix the tap","description":"d","geolocation":{"latitude":"36.1","longitude":"3.1"},)"
              R"("address":"a","category":"Plumbing"})"),
          {},
          QStringLiteral("Fix the tap")}},
        {QStringLiteral("completeMission"),
         {QStringLiteral("amina"),
          [](VxServiceClientService &s) {
              // Here "done" is the name of the mission's status after completion, not the fixed
              // text that other rows return.
              return awaitTask(s.completeMission(QStringLiteral("m-2"))).missionStatus().name();
          },
          {QStringLiteral("PUT /mission/complete/m-2")},
          {},
          {},
          QStringLiteral("done")}},
        {QStringLiteral("uploadMissionAttachment"),
         {QStringLiteral("amina"),
          [](VxServiceClientService &s) {
              // Both files go in one request as repeated "files" parts, each keeping its own name,
              // a and b.
              const Mission m = awaitTask(s.uploadMissionAttachment(
                  {pngFile(QStringLiteral("a")), pngFile(QStringLiteral("b"))}, QStringLiteral("m-1")));
              // The count covers the whole mission, not just this upload: one file already there
              // plus the two sent makes 3. A mission without a file list counts as 0 instead of
              // being dereferenced.
              return QString::number(m.files() ? m.files()->size() : 0);
          },
          {QStringLiteral("POST /mission/upload_attachemnt/m-1/photos")},
          QStringLiteral("files=a;image/png;3 files=b;image/png;3"),
          {},
          QStringLiteral("3")}},
        {QStringLiteral("deleteMissionAttachment"),
         {QStringLiteral("amina"),
          [](VxServiceClientService &s) {
              // The file id is the first argument and the mission id the second, but the path puts
              // the mission first: m-1/f-tap. Removing that file leaves 0, so m-1 starts this row
              // with a single file.
              const Mission m = awaitTask(s.deleteMissionAttachment(QStringLiteral("f-tap"), QStringLiteral("m-1")));
              return QString::number(m.files() ? m.files()->size() : 0);
          },
          {QStringLiteral("DELETE /mission/delete_attachment/m-1/f-tap")},
          {},
          {},
          QStringLiteral("0")}},
        {QStringLiteral("askLinkMission"),
         {QStringLiteral("yacine"),
          [](VxServiceClientService &s) {
              // The mission id goes into the path, and the message and price into the body. The
              // price is sent as the string "1200", like the coordinates.
              return awaitTask(s.askLinkMission(QStringLiteral("I can"), QStringLiteral("m-4"), Decimal::parse("1200")))
                  .missionId();
          },
          {QStringLiteral("PUT /mission/m-4/request_link_mission/")},
          QStringLiteral(R"({"introduction_message":"I can","mission_price":"1200"})"),
          {},
          QStringLiteral("m-4")}},
        {QStringLiteral("askLinkMission without a price"),
         {QStringLiteral("yacine"),
          [](VxServiceClientService &s) {
              // A missing price is still sent, as an explicit null, so the body has the same two
              // fields with or without it.
              return awaitTask(s.askLinkMission(QStringLiteral("Hi"), QStringLiteral("m-4"), std::nullopt)).missionId();
          },
          {QStringLiteral("PUT /mission/m-4/request_link_mission/")},
          QStringLiteral(R"({"introduction_message":"Hi","mission_price":null})"),
          {},
          QStringLiteral("m-4")}},
        {QStringLiteral("acceptMissionLink"),
         {QStringLiteral("amina"),
          [](VxServiceClientService &s) {
              return awaitTask(s.acceptMissionLink(QStringLiteral("l-1"))).linkStatus().name();
          },
          {QStringLiteral("PUT /mission/accept_link/l-1")},
          {},
          {},
          QStringLiteral("accepted")}},
        {QStringLiteral("rejectMissionLink"),
         {QStringLiteral("amina"),
          [](VxServiceClientService &s) {
              // This is the same link that the acceptMissionLink row accepts. Each row needs l-1
              // in its starting state, so neither may rely on the other having run.
              return awaitTask(s.rejectMissionLink(QStringLiteral("l-1"))).linkStatus().name();
          },
          {QStringLiteral("PUT /mission/reject_link/l-1")},
          {},
          {},
          QStringLiteral("rejected")}},
        {QStringLiteral("dropMissionLink"),
         {QStringLiteral("yacine"),
          [](VxServiceClientService &s) {
              // This call takes a mission id, whereas accepting and rejecting take a link id.
              awaitTask(s.dropMissionLink(QStringLiteral("m-1")));
              return QStringLiteral("done");
          },
          {QStringLiteral("PUT /mission/drop_mission_link/m-1")},
          {},
          {},
          QStringLiteral("done")}},
        {QStringLiteral("acceptTasklorist"),
         {QStringLiteral("amina"),
          [](VxServiceClientService &s) {
              // The requestor is optional. An absent one becomes an empty string and fails against
              // "2".
              return awaitTask(s.acceptTasklorist(QStringLiteral("l-1"))).requestorUserId().value_or(QString());
          },
          {QStringLiteral("PUT /mission/accept-tasklorist/l-1")},
          {},
          {},
          QStringLiteral("2")}},
        {QStringLiteral("dropTasklorist"),
         {QStringLiteral("amina"),
          [](VxServiceClientService &s) { return awaitTask(s.dropTasklorist(QStringLiteral("l-2"))).missionId(); },
          {QStringLiteral("PUT /mission/drop-tasklorist/l-2")},
          {},
          {},
          QStringLiteral("m-2")}},
        {QStringLiteral("dropMission"),
         {QStringLiteral("amina"),
          [](VxServiceClientService &s) { return awaitTask(s.dropMission(QStringLiteral("m-2"))).missionId(); },
          {QStringLiteral("PUT /mission/drop-mission/m-2")},
          {},
          {},
          QStringLiteral("m-2")}},
        {QStringLiteral("isUserRated"),
         {QStringLiteral("yacine"),
          [](VxServiceClientService &s) {
              return QString::number(awaitTask(s.isUserRated(QStringLiteral("1"))).total());
          },
          {QStringLiteral("GET /mission/user/1/ratings")},
          {},
          {},
          QStringLiteral("2")}},
        {QStringLiteral("rateUesrMission"),
         {QStringLiteral("amina"),
          [](VxServiceClientService &s) {
              const RatingCreateSchema rating(
                  [](RatingCreateSchemaBuilder &b) { b.setRating(5).setReview(QStringLiteral("Great")); });
              // The mission comes first and the rated user last, yet the user is in the path and
              // the mission in the query. The ids 3 and m-5 differ, so a mix-up would show in the
              // request line.
              return awaitTask(s.rateUesrMission(QStringLiteral("m-5"), rating, QStringLiteral("3"))).userId();
          },
          {QStringLiteral("PUT /mission/rate-user/3?mission_id=m-5")},
          QStringLiteral(R"({"rating":5,"review":"Great"})"),
          {QStringLiteral("Authorization: <bearer>")},
          QStringLiteral("3")}},
    };
    return table;
}

// No review is set, so this also covers building a rating from its score alone. The tests that use
// it plant their own replies, so the score has no effect on what they check.
RatingCreateSchema fourStars()
{
    return RatingCreateSchema([](RatingCreateSchemaBuilder &b) { b.setRating(4); });
}

} // namespace

// Besides the table, this class looks closely at rating a user, because that call writes its
// answer to the log and treats an empty success as a failure. Those tests plant the reply and
// capture the log around the call.
class FacadeMissionsTest : public QObject {
    Q_OBJECT
private slots:
    void operations_data();
    void operations();
    void rateAnswerWithBodyIsLogged();
    void rateAnswerWithoutBody_data();
    void rateAnswerWithoutBody();
};

void FacadeMissionsTest::operations_data()
{
    addOperationRows(rows());
}

void FacadeMissionsTest::operations()
{
    checkOperationRow(rows());
}

void FacadeMissionsTest::rateAnswerWithBodyIsLogged()
{
    Fixture f(QStringLiteral("amina"));
    // The pattern has no end anchor, so it matches whatever user id follows. In the reply the
    // rating is a string and the count a number.
    f.backend->failNext("PUT", QStringLiteral("^/mission/rate-user/"),
                        Response::json(Json{{"user_id", "2"}, {"rating", "4.5"}, {"rating_count", 2}}));
    LogCapture log;
    auto rated = runToEnd(f.facade->rateUesrMission(QStringLiteral("m-2"), fourStars(), QStringLiteral("2")));
    QVERIFY(rated.value);
    QCOMPARE(rated.value->ratingCount(), 2);
    // Other code may log during the call too, so only the lines of this operation are kept before
    // counting.
    const QStringList lines = log.lines().filter(QStringLiteral("rateUesrMission: "));
    // One answer must give one line. The check also protects lines[0] below, since QCOMPARE leaves
    // the test on a mismatch.
    QCOMPARE(lines.size(), 1);
    // The expected text stops at the type name, so the fields printed after MissionRating can
    // change without breaking the test. The full line is shown on failure.
    QVERIFY2(
        lines[0].contains(QStringLiteral("rateUesrMission: missionId=m-2 userId=2 statusCode=200 data=MissionRating")),
        qPrintable(lines[0]));
}

void FacadeMissionsTest::rateAnswerWithoutBody_data()
{
    // The status serves twice, as the code of the planted reply and as the code expected in the
    // failure. The status text is likewise both sent and expected.
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("statusText");
    // clang-format off
    QTest::newRow("200 empty") << 200 << "OK";
    QTest::newRow("204") << 204 << "NO CONTENT";
    // clang-format on
}

// A 2xx without a body is a bad response: logged, then mapped by the request wrapper.
void FacadeMissionsTest::rateAnswerWithoutBody()
{
    QFETCH(int, status);
    QFETCH(QString, statusText);
    Fixture f(QStringLiteral("amina"));
    // The body is empty while the content type still says JSON, so the missing body is what sets
    // this reply apart from a good one.
    f.backend->failNext("PUT", QStringLiteral("^/mission/rate-user/"),
                        Response::raw({}, "application/json", status).withReason(statusText.toLatin1()));
    LogCapture log;
    auto rated = runToEnd(f.facade->rateUesrMission(QStringLiteral("m-2"), fourStars(), QStringLiteral("2")));
    // Although the status is 200 or 204, the caller gets a ServerFailure and no rating.
    const auto failure = rated.errorAs<ServerFailure>();
    QVERIFY(failure);
    QCOMPARE(failure->code(), std::optional<int>(status));
    // With no body to supply a message, the reason phrase of the reply is used: "OK" or "NO
    // CONTENT".
    QCOMPARE(failure->failureMessage().message, std::optional<QString>(statusText));
    // Two separate lines are looked for, so the log is joined and searched as a whole. Their order
    // isn't checked.
    const QString lines = log.lines().join(QLatin1Char('\n'));
    // The answer is logged even when it is unusable, with its real status and data=null in place
    // of the rating.
    QVERIFY2(
        lines.contains(QStringLiteral("rateUesrMission: missionId=m-2 userId=2 statusCode=%1 data=null").arg(status)),
        qPrintable(lines));
    // The second entry names the failing request by method and path, without the user id.
    QVERIFY2(lines.contains(QStringLiteral("PUT /mission/rate-user: response body is null")), qPrintable(lines));
}

QTEST_GUILESS_MAIN(FacadeMissionsTest)
#include "facade_missions_test.moc"
