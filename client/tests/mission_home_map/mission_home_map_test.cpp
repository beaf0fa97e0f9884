// SPDX-License-Identifier: MIT
// The home map's pins store: what a load asks the back end for each choice of
// types, the signed-in and signed-out lists, de-duplication, failures, late answers, and the
// type and category filters.
#include "../mission_support/mission_fixture.h"
#include "app/scope_root.h"

#include "core/missions/mission_failure.h"
#include "core/scope/user_scope.h"
#include "services/failures/failure_text.h"

#include <QAbstractItemModelTester>
#include <QtTest>

using missiontest::idsOf;
using missiontest::MissionFixture;
using testbackend::Json;
using testbackend::Response;

namespace {

// The middle of Algiers; within 2 km of it the seed holds missions of every poster and status.
const GeoPoint kCentre{36.7753606, 3.0601882};
// In metres: 2000 is the 2 km named above. The request carries it as the plain text "2000".
const Decimal kRadius = Decimal::fromInt(2000);

// The failure's text, if any.
QCoro::Task<std::optional<QString>> load(MissionFixture &f, Decimal radius = kRadius, bool joinRunning = false)
{
    // A QCoro task runs as soon as it is called, up to its first suspension, so calling load
    // already starts the store's load. The tests count on this when they keep the task, wait for
    // its requests to arrive and await it later.
    QCoro::Task<std::optional<FailureStatus>> loading = f.pins->loadHomeMap(kCentre, radius, joinRunning);
    const std::optional<FailureStatus> failure = co_await std::move(loading);
    // An empty optional means there is nothing to tell the user. That covers a finished load and
    // also one whose answer came too late and was dropped, so the tests check the lists as well as
    // this result.
    co_return failure ? std::optional<QString>(failure->text()) : std::nullopt;
}

// Gives a braced list its element type. The parentheses of the call also keep the list's commas
// from being read as separate macro arguments inside QCOMPARE.
QList<AllPinTypeEnum> types(std::initializer_list<AllPinTypeEnum> list)
{
    return QList<AllPinTypeEnum>(list);
}

} // namespace

// Each test function builds its own MissionFixture, so choices of types, lists and sign-ins do not
// carry over and the tests need no order among themselves. Signed in as demo with the 2 km radius,
// the seed gives 5 missions and 4 pins, the numbers many of the checks build on.
class MissionHomeMapTest : public QObject {
    Q_OBJECT

private slots:
    // A home page made again while its first load runs (a change of language rebuilds the view)
    // asks for the same area once: both get the one answer. Other filters ask for themselves.
    void theSameLoadWhileOneRunsAsksOnce()
    {
        MissionFixture f;
        f.signIn(QStringLiteral("demo"));
        f.backend->clearRequests();
        // Holding the mission answer keeps the first load running until releaseHeld, so the second
        // call is certain to find it unfinished. Without the hold the first could end early and
        // there would be nothing to join.
        f.backend->holdNext("GET", QStringLiteral("^/mission/list$"));

        QCoro::Task<std::optional<QString>> first = load(f, kRadius, true);
        QCoro::Task<std::optional<QString>> again = load(f, kRadius, true);
        // One load sends two requests, one for missions and one for pins. Two loads that did not
        // join would make 4.
        QTRY_COMPARE(f.backend->requests().size(), 2);
        QCOMPARE(f.backend->releaseHeld(), 1);
        QCOMPARE(awaitTask(std::move(first)), std::nullopt);
        QCOMPARE(awaitTask(std::move(again)), std::nullopt);
        // Counted again after both tasks have ended, because QTRY_COMPARE passes at the first
        // moment the number fits and would miss a request sent later.
        QCOMPARE(f.backend->requests().size(), 2);
        QCOMPARE(idsOf(f.pins->state().allMissionList).size(), 5);

        // Once it has ended, or for another radius, a load asks again; a reload never joins.
        QCOMPARE(awaitTask(load(f, kRadius, true)), std::nullopt);
        QCOMPARE(awaitTask(load(f, Decimal::fromInt(3000), true)), std::nullopt);
        // Two requests from the joined pair, two from the load after it ended and two from the one
        // with radius 3000: 2 + 2 + 2 = 6.
        QCOMPARE(f.backend->requests().size(), 6);
        f.backend->holdNext("GET", QStringLiteral("^/mission/list$"));
        // Nothing is running here, so this load asks for itself although it may join: 6 + 2 = 8.
        // The reload below leaves joinRunning at false and adds two more, which makes the 10.
        QCoro::Task<std::optional<QString>> running = load(f, kRadius, true);
        QCoro::Task<std::optional<QString>> reload = load(f);
        QTRY_COMPARE(f.backend->requests().size(), 10);
        QCOMPARE(f.backend->releaseHeld(), 1);
        QCOMPARE(awaitTask(std::move(reload)), std::nullopt);
        QCOMPARE(awaitTask(std::move(running)), std::nullopt);
    }

    // Runs one full load as demo and follows it through: the two lists in the state, the markers
    // made from them, the fields each pin carries, and the query parameters sent for both lists.
    void signedInLoadShowsOthersPublishedMissionsThenPins()
    {
        MissionFixture f;
        // Attached before the load, so the tester sees the changes the load makes to the model and
        // reports a broken model rule as a failure of this test.
        QAbstractItemModelTester tester(f.pins->markers(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        f.signIn(QStringLiteral("demo"));
        // Forgets what was recorded up to here, so the count of 2 further down belongs to the load
        // alone.
        f.backend->clearRequests();
        QCOMPARE(awaitTask(load(f)), std::nullopt);

        const HomePinsState &s = f.pins->state();
        // Published only, and none of demo's own (m-19 is demo's, m-2 is in progress).
        QCOMPARE(idsOf(s.allMissionList),
                 (QStringList{QStringLiteral("m-1"), QStringLiteral("m-6"), QStringLiteral("m-7"),
                              QStringLiteral("m-10"), QStringLiteral("m-11")}));
        QCOMPARE(
            idsOf(s.otherPinsList),
            (QStringList{QStringLiteral("p-2"), QStringLiteral("p-4"), QStringLiteral("p-6"), QStringLiteral("p-8")}));
        // Missions come first, then the other pins: 5 + 4 = 9 entries. The marker keys below
        // follow the same order.
        QCOMPARE(s.allPinsList, s.allMissionList + s.otherPinsList);
        // The map's markers in the same order: the missions pulse, the pins are still.
        QCOMPARE(
            f.pins->markers()->keys(),
            (QStringList{QStringLiteral("mission:m-1"), QStringLiteral("mission:m-6"), QStringLiteral("mission:m-7"),
                         QStringLiteral("mission:m-10"), QStringLiteral("mission:m-11"), QStringLiteral("pin:p-2"),
                         QStringLiteral("pin:p-4"), QStringLiteral("pin:p-6"), QStringLiteral("pin:p-8")}));
        for (const MapMarker &marker : f.pins->markers()->markers())
            QCOMPARE(marker.animated, marker.key.startsWith(QLatin1String("mission:")));
        QCOMPARE(*s.searchCentre, kCentre);
        QCOMPARE(*s.searchRadius, kRadius);
        for (const DisplayPinPtr &pin : s.allMissionList) {
            QCOMPARE(pin->myPinType, MyPinType::mission);
            QVERIFY(pin->proposalUser && pin->description && pin->files);
        }
        // Index 2 is p-6 in the order checked above; it is the pin that has a date and one file.
        const DisplayPinPtr festival = s.otherPinsList.at(2);
        QCOMPARE(festival->pinType, PinTypeEnum(PinTypeEnum::event));
        QCOMPARE(festival->pinDate->toString(), QStringLiteral("2026-12-20"));
        QCOMPARE(festival->files->size(), 1);

        // Both lists in one go, each with the centre as the shortest decimal texts.
        QCOMPARE(f.backend->requests().size(), 2);
        for (const QString &path : {QStringLiteral("/mission/list"), QStringLiteral("/pin/list")}) {
            const auto sent = f.backend->requestsTo(path);
            QCOMPARE(sent.size(), 1);
            // Refers into the local list sent, which lives to the end of this loop pass.
            const testbackend::Request &r = sent.first().request;
            QCOMPARE(r.queryValue(QStringLiteral("latitude")), QStringLiteral("36.7753606"));
            QCOMPARE(r.queryValue(QStringLiteral("longitude")), QStringLiteral("3.0601882"));
            QCOMPARE(r.queryValue(QStringLiteral("radius")), QStringLiteral("2000"));
            QCOMPARE(r.queryValue(QStringLiteral("pageIndex")), QStringLiteral("0"));
            QCOMPARE(r.queryValue(QStringLiteral("pageSize")), QStringLiteral("1000"));
        }
        // 16 of the 17 values of CategoryEnum: the fallback unknownDefaultOpenApi is not among the
        // categories selected at the start, so it is not sent.
        QCOMPARE(f.backend->requestsTo(QStringLiteral("/mission/list"))
                     .first()
                     .request.queryValues(QStringLiteral("category"))
                     .size(),
                 16);
        // Five types are selected at the start, but mission is not a kind of pin, so four remain
        // for this request.
        QCOMPARE(
            f.backend->requestsTo(QStringLiteral("/pin/list")).first().request.queryValues(QStringLiteral("pin_type")),
            (QStringList{QStringLiteral("Public"), QStringLiteral("Historic"), QStringLiteral("Event"),
                         QStringLiteral("Store")}));
    }

    // Without a sign-in the missions come from the public list, which has less to show: no poster
    // and no files, and the category reads as other for each of them. The pins come from the same
    // path as before.
    void signedOutLoadShowsPublicSummaries()
    {
        MissionFixture f;
        f.backend->clearRequests();
        QCOMPARE(awaitTask(load(f)), std::nullopt);
        QCOMPARE(f.requestPaths(),
                 (QStringList{QStringLiteral("GET /mission/list/public"), QStringLiteral("GET /pin/list")}));
        const HomePinsState &s = f.pins->state();
        // Nobody is signed in, so nobody's missions are dropped.
        QCOMPARE(idsOf(s.allMissionList),
                 (QStringList{QStringLiteral("m-1"), QStringLiteral("m-6"), QStringLiteral("m-7"),
                              QStringLiteral("m-10"), QStringLiteral("m-11"), QStringLiteral("m-19")}));
        for (const DisplayPinPtr &pin : s.allMissionList) {
            QCOMPARE(pin->missionStatus, MissionStatus(MissionStatus::published));
            QCOMPARE(pin->category, CategoryEnum(CategoryEnum::other));
            QCOMPARE(pin->myPinType, MyPinType::mission);
            QVERIFY(!pin->proposalUser && !pin->files);
        }
        // The pins are summaries too: p-6, which has a date and a file for a signed-in user, has
        // neither here.
        for (const DisplayPinPtr &pin : s.otherPinsList)
            QVERIFY(!pin->description && !pin->files && !pin->pinDate);
    }

    // Each row gives the chosen types, the requests they must lead to, and the number of missions
    // and of other pins left in the state afterwards.
    void whatEachChoiceOfTypesLoads_data()
    {
        QTest::addColumn<QList<AllPinTypeEnum>>("selected");
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<int>("missions");
        QTest::addColumn<int>("pins");
        // clang-format off
        QTest::newRow("missions only") << types({AllPinTypeEnum::mission})
                                       << QStringList{QStringLiteral("GET /mission/list")} << 5 << 0;
        // Two entries are enough for both lists to be asked, even when both are mission. No pin
        // kind is left to send, and the pin list then comes back unfiltered with its 4 pins.
        QTest::newRow("missions twice: both, no pin kind")
            << types({AllPinTypeEnum::mission, AllPinTypeEnum::mission})
            << QStringList{QStringLiteral("GET /mission/list"), QStringLiteral("GET /pin/list")} << 5 << 4;
        QTest::newRow("other pins only") << types({AllPinTypeEnum::store, AllPinTypeEnum::public_})
                                         << QStringList{QStringLiteral("GET /pin/list")} << 0 << 2;
        // With nothing chosen the load sends no request, yet it still empties the lists filled by
        // the load before it.
        QTest::newRow("nothing") << types({}) << QStringList{} << 0 << 0;
        // clang-format on
    }

    void whatEachChoiceOfTypesLoads()
    {
        QFETCH(QList<AllPinTypeEnum>, selected);
        QFETCH(QStringList, paths);
        QFETCH(int, missions);
        QFETCH(int, pins);
        MissionFixture f;
        f.signIn(QStringLiteral("demo"));
        QCOMPARE(awaitTask(load(f)), std::nullopt); // everything first, so emptied lists show
        f.pins->pinTypesChosen(selected);
        f.backend->clearRequests();
        QCOMPARE(awaitTask(load(f)), std::nullopt);
        QCOMPARE(f.requestPaths(), paths);
        QCOMPARE(f.pins->state().allMissionList.size(), missions);
        QCOMPARE(f.pins->state().otherPinsList.size(), pins);
        QCOMPARE(f.pins->state().allPinsList.size(), missions + pins);
        // Only the row with store and public has kinds to check here. The other rows either do not
        // ask for pins or send no kind, so the loop body does not run for them.
        for (const auto &recorded : f.backend->requestsTo(QStringLiteral("/pin/list"))) {
            for (const QString &kind : recorded.request.queryValues(QStringLiteral("pin_type")))
                QVERIFY(kind == QLatin1String("Store") || kind == QLatin1String("Public"));
        }
    }

    // The two lists are published together or not at all: the mission request is not made to fail
    // here, but its result must not reach the state without the pins.
    void oneFailedListDiscardsBoth()
    {
        MissionFixture f;
        f.signIn(QStringLiteral("demo"));
        QCOMPARE(awaitTask(load(f)), std::nullopt);
        // A copy, so that the comparisons below are with the lists from before the failed load and
        // not with the store's present state.
        const HomePinsState before = f.pins->state();

        f.backend->failNext("GET", QStringLiteral("^/pin/list$"),
                            Response::error(500, QStringLiteral("SERVER"), QStringLiteral("Pins are down")));
        QCOMPARE(awaitTask(load(f, Decimal::fromInt(10000))), std::optional<QString>(QStringLiteral("Pins are down")));
        QCOMPARE(f.pins->state().allMissionList, before.allMissionList);
        QCOMPARE(f.pins->state().allPinsList, before.allPinsList);
        // The loading flag is read from f.open, not from the pins store. It has to be down after a
        // failure as well as after a success.
        QVERIFY(!f.open->state().isLoading);
    }

    // getMissions throws a MissionOperationError that carries the text to show, while loadHomeMap
    // hands its failure back as a value. A caller of the loaders therefore needs a try block.
    void loadersThrowTheirText()
    {
        MissionFixture f;
        f.signIn(QStringLiteral("amina"));
        f.backend->failNext("GET", QStringLiteral("^/mission/list$"),
                            Response::error(500, QStringLiteral("SERVER"), QStringLiteral("Missions are down")));
        try {
            awaitTask(f.pins->getMissions());
            // QFAIL leaves the test function, so this line is reached only when the call did not
            // throw.
            QFAIL("no failure");
        } catch (const MissionOperationError &e) {
            QCOMPARE(e.text(), QStringLiteral("Missions are down"));
        }
        // A place without a radius cannot make a search centre.
        const Geolocation place(
            [](GeolocationBuilder &b) { b.setLatitude(Decimal::parse("36.7")).setLongitude(Decimal::parse("3.0")); });
        try {
            awaitTask(f.pins->getMissions(place, std::nullopt));
            QFAIL("no failure");
        } catch (const MissionOperationError &e) {
            // No back end message exists for this case, so the text is the general one.
            QCOMPARE(e.text(), somethingWentWrongText());
        }
        QVERIFY(!f.open->state().isLoading);
    }

    // The loader called without a place searches without latitude and radius. It still leaves out
    // the signed-in user's own missions and those not published, so these rules do not depend on
    // the map load.
    void missionsWithoutAPlaceSendNoCentre()
    {
        MissionFixture f;
        f.signIn(QStringLiteral("amina"));
        f.backend->clearRequests();
        const QList<DisplayPinPtr> all = awaitTask(f.pins->getMissions());
        const testbackend::Request &r = f.backend->requests().first().request;
        QVERIFY(r.queryValue(QStringLiteral("latitude")).isEmpty() && r.queryValue(QStringLiteral("radius")).isEmpty());
        for (const DisplayPinPtr &pin : all) {
            QVERIFY(pin->proposalUser->id() != QLatin1String("1"));
            QCOMPARE(pin->missionStatus, MissionStatus(MissionStatus::published));
        }
        // m-19 belongs to demo, so it is hidden from demo's map but must be in amina's list.
        QVERIFY(idsOf(all).contains(QStringLiteral("m-19")));
        QVERIFY(f.pins->state().allPinsList.isEmpty()); // loaders publish nothing
    }

    void duplicatesKeepTheirFirstPlaceWithTheLastData()
    {
        MissionFixture f;
        f.signIn(QStringLiteral("demo"));
        Json &pins = f.backend->data()["pins"];
        // A copy of the entry, taken before push_back: growing the array may move its storage, and
        // a pointer into it would then no longer be valid.
        Json again = *testbackend::routes::findById(pins, QStringLiteral("p-4"));
        again["title"] = "Hardware store (moved)";
        pins.push_back(again);
        const Geolocation place([](GeolocationBuilder &b) {
            b.setLatitude(Decimal::parse("36.7753606")).setLongitude(Decimal::parse("3.0601882"));
        });
        // The back end now holds p-4 twice, the changed one at the end. The result keeps p-4 in
        // second place, where it was first met, but with the title of the last one.
        const QList<DisplayPinPtr> out = awaitTask(f.pins->getPins(place, kRadius));
        QCOMPARE(
            idsOf(out),
            (QStringList{QStringLiteral("p-2"), QStringLiteral("p-4"), QStringLiteral("p-6"), QStringLiteral("p-8")}));
        QCOMPARE(out.at(1)->title, QStringLiteral("Hardware store (moved)"));
    }

    // Starts a slow load for 10 km, then a quick one for 2 km. The load started last wins,
    // whatever order the answers come in.
    void aLateLoadIsDropped()
    {
        MissionFixture f;
        f.signIn(QStringLiteral("demo"));
        f.backend->clearRequests();
        f.backend->delay("GET", QStringLiteral("^/(mission|pin)/list$"), 400);
        QCoro::Task<std::optional<QString>> first = load(f, Decimal::fromInt(10000));
        // Both requests must have reached the back end before the delay is taken away; otherwise
        // the first load could get quick answers and would no longer be the late one.
        QTRY_COMPARE(f.backend->requests().size(), 2);
        f.backend->clearOverrides();

        QCOMPARE(awaitTask(load(f)), std::nullopt);
        const QList<DisplayPinPtr> latest = f.pins->state().allPinsList;
        QCOMPARE(latest.size(), 9);
        // The overtaken load ends without a failure, so its caller has no error to show. The next
        // line checks that its 10 km lists did not replace the 9 entries.
        QCOMPARE(awaitTask(std::move(first)), std::nullopt);
        QCOMPARE(f.pins->state().allPinsList, latest);
    }

    // Each scope hands its map the user whose own missions it hides: demo's, then amina's.
    void eachUsersMapHidesThatUsersOwnMissions()
    {
        MissionFixture f;
        f.signIn(QStringLiteral("demo"));
        // The store belongs to the scope of the signed-in user, so it is looked up again after
        // each sign-in. QPointer turns null when the store is destroyed, which also keeps the
        // comparison with the next store right should that one get the same address.
        const QPointer<HomePinsStore> demos = ScopeRoot::current<HomePinsStore>();
        QVERIFY(demos);
        QCOMPARE(awaitTask(demos->loadHomeMap(kCentre, kRadius)), std::nullopt);
        QStringList shown = idsOf(demos->state().allMissionList);
        QVERIFY(shown.contains(QStringLiteral("m-1")) && !shown.contains(QStringLiteral("m-19")));

        f.signOut();
        f.signIn(QStringLiteral("amina"));
        const QPointer<HomePinsStore> aminas = ScopeRoot::current<HomePinsStore>();
        QVERIFY(aminas && aminas != demos);
        QCOMPARE(awaitTask(aminas->loadHomeMap(kCentre, kRadius)), std::nullopt);
        shown = idsOf(aminas->state().allMissionList);
        QVERIFY(!shown.contains(QStringLiteral("m-1")) && shown.contains(QStringLiteral("m-19")));
    }

    // The map of the signed-out scope is another store's: the last user's lists and a load
    // that answers after the sign-out never reach it.
    void aSignedOutUserNeverSeesTheLastUsersMap()
    {
        MissionFixture f;
        f.signIn(QStringLiteral("demo"));
        QPointer<HomePinsStore> demos = ScopeRoot::current<HomePinsStore>();
        QVERIFY(demos);
        QCOMPARE(awaitTask(demos->loadHomeMap(kCentre, kRadius)), std::nullopt);
        QVERIFY(!demos->state().allPinsList.isEmpty());
        f.backend->clearRequests();
        f.backend->delay("GET", QStringLiteral("^/(mission|pin)/list$"), 300);
        QCoro::Task<std::optional<FailureStatus>> pending = demos->loadHomeMap(kCentre, kRadius);
        // Waits until both requests are under way, so the sign-out happens in the middle of the
        // load.
        QTRY_COMPARE(f.backend->requests().size(), 2);

        f.signOut();
        const QPointer<HomePinsStore> signedOut = ScopeRoot::current<HomePinsStore>();
        QVERIFY(signedOut && signedOut != demos);
        QVERIFY(signedOut->state().allPinsList.isEmpty());
        // Awaiting the old load lets its delayed answers arrive. It must still end, and without a
        // failure, although its user has signed out.
        QCOMPARE(awaitTask(std::move(pending)), std::nullopt);
        QVERIFY(!demos);
        // The same check as before the wait, now that the late answers have had their chance to
        // reach the wrong store.
        QVERIFY(signedOut->state().allPinsList.isEmpty());
        QVERIFY(signedOut->state().allMissionList.isEmpty());
    }

    void typeFilter()
    {
        MissionFixture f;
        HomePinsStore &p = *f.pins;
        // The first call takes historic out and the second adds it at the end, so the list keeps
        // the order of choosing and not the order of the enum.
        p.selectPinType(AllPinTypeEnum::historic);
        p.selectPinType(AllPinTypeEnum::historic);
        QCOMPARE(p.state().typeSelected,
                 types({AllPinTypeEnum::mission, AllPinTypeEnum::public_, AllPinTypeEnum::event, AllPinTypeEnum::store,
                        AllPinTypeEnum::historic}));
        p.pinTypesChosen(types({AllPinTypeEnum::mission, AllPinTypeEnum::mission}));
        // pinTypesChosen keeps a repeated type as given; it is syncFilters that reduces public,
        // public to a single public below.
        QCOMPARE(p.state().typeSelected.size(), 2);

        p.pinTypesChosen(types({AllPinTypeEnum::public_, AllPinTypeEnum::public_}));
        p.syncFilters();
        QCOMPARE(p.state().typeSelected, types({AllPinTypeEnum::public_}));
        // Categories apply to missions only, so with mission not among the types none stay
        // selected.
        QVERIFY(p.state().categoriesSelected.isEmpty());

        // From QML, by name.
        p.togglePinType(QStringLiteral("store"));
        // A name that matches no type is ignored: the choice stays at public and store.
        p.togglePinType(QStringLiteral("no such type"));
        QCOMPARE(p.typeSelectedNames(), (QStringList{QStringLiteral("public"), QStringLiteral("store")}));
        // Replaces the whole choice, unlike togglePinType, which changes one entry: public and
        // store are gone afterwards.
        p.applyPinTypes({QStringLiteral("mission"), QStringLiteral("event")});
        QCOMPARE(p.state().typeSelected, types({AllPinTypeEnum::mission, AllPinTypeEnum::event}));
    }

    void categoryFilter()
    {
        MissionFixture f;
        HomePinsStore &p = *f.pins;
        // Starts from 16 selected categories, so taking one out leaves 15. Choosing it again by
        // name puts it last.
        p.selectCategory(CategoryEnum::plumbing);
        QVERIFY(!p.state().categoriesSelected.contains(CategoryEnum::plumbing));
        QCOMPARE(p.state().categoriesSelected.size(), 15);
        p.toggleCategory(QStringLiteral("Plumbing"));
        QCOMPARE(p.state().categoriesSelected.last(), CategoryEnum(CategoryEnum::plumbing));

        // With missions shown, no category means all of them, the fallback included.
        p.clearAllSelections();
        QVERIFY(p.state().categoriesSelected.isEmpty());
        // Clearing empties the categories but leaves the map with its five types, so missions are
        // still shown when syncFilters runs next.
        QCOMPARE(p.state().typeSelected.size(), 5);
        p.syncFilters();
        QCOMPARE(p.state().categoriesSelected, CategoryEnum::values());
        // One more than the 16 selected at the start, because the fallback value is now included.
        QCOMPARE(p.state().categoriesSelected.size(), 17);
        QCOMPARE(p.state().categoriesSelected.last(), CategoryEnum(CategoryEnum::unknownDefaultOpenApi));

        p.pinTypesChosen(types({AllPinTypeEnum::mission}));
        p.clearAllSelections();
        p.selectCategory(CategoryEnum::moving);
        p.selectCategory(CategoryEnum::cleaning);
        // With at least one category chosen, syncFilters leaves the choice and its order as they
        // are; it fills in the full list only when the choice is empty.
        p.syncFilters();
        QCOMPARE(p.categoriesSelectedNames(), (QStringList{QStringLiteral("Moving"), QStringLiteral("Cleaning")}));
    }

    // setData puts both lists into the state without a request. Listeners get one change for the
    // two lists together and the marker model resets once, so nobody is told of missions without
    // their pins.
    void setDataPublishesMissionsFirst()
    {
        MissionFixture f;
        QAbstractItemModelTester tester(f.pins->markers(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        const auto make = [](const QString &id) {
            return std::make_shared<const DisplayPin>(
                Geolocation([](GeolocationBuilder &b) { b.setLatitude(Decimal()).setLongitude(Decimal()); }), id, id);
        };
        const QList<DisplayPinPtr> missions{make(QStringLiteral("m1")), make(QStringLiteral("m2")),
                                            make(QStringLiteral("m3"))};
        const QList<DisplayPinPtr> pins{make(QStringLiteral("p1")), make(QStringLiteral("p2"))};
        QSignalSpy changed(f.pins.get(), &StateStoreBase::stateChanged);
        QSignalSpy reset(f.pins->markers(), &QAbstractItemModel::modelReset);
        f.pins->setData(missions, pins);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(reset.size(), 1);
        QCOMPARE(idsOf(f.pins->state().allPinsList),
                 (QStringList{QStringLiteral("m1"), QStringLiteral("m2"), QStringLiteral("m3"), QStringLiteral("p1"),
                              QStringLiteral("p2")}));
        // The prefix comes from the pin itself and not from the list it was passed in: these were
        // built without being marked as missions, so m1 gets pin:m1, where a loaded mission gets a
        // key such as mission:m-1.
        QCOMPARE(f.pins->markers()->keys(),
                 (QStringList{QStringLiteral("pin:m1"), QStringLiteral("pin:m2"), QStringLiteral("pin:m3"),
                              QStringLiteral("pin:p1"), QStringLiteral("pin:p2")}));

        // A change elsewhere, or of the filters, leaves the markers alone.
        f.mine->searched(QStringLiteral("x"));
        // Choosing a type changes the filter only; the markers change when new lists are
        // published, so the reset count stays at 1.
        f.pins->selectPinType(AllPinTypeEnum::event);
        QCOMPARE(reset.size(), 1);
    }
};

// Creates a QCoreApplication without a graphical interface. The tests need its event loop to wait
// for answers, but no window or display.
QTEST_GUILESS_MAIN(MissionHomeMapTest)
#include "mission_home_map_test.moc"
