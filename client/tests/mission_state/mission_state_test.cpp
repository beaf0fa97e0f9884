// SPDX-License-Identifier: MIT
// The mission and map state records (first values, copy, equality) and the display pins built from
// missions, summaries and pins.
#include "apps/client/home/map/home_pins_store.h"
#include "apps/client/mission/application/mission_store_set.h"
#include "core/config/value_constants.h"
#include "core/missions/display_pin.h"
#include "model/record_json.h"

#include <QtTest>

namespace {

Mission missionFromJson(const char *json)
{
    return Mission::fromJson(WireJson::parse(json));
}

// There is no "files" key, and the accepted user and the chat are null, so the record covers
// optional values that the back end leaves out.
const char *const kMission = R"({"id":"m-9","title":"Fix a tap","geolocation":{"latitude":"36.78","longitude":"3.06"},
    "description":"Drips","proposal_user":{"id":"1","login":"amina","public_name":"Amina B.","photo_id":null},
    "accepted_user":null,"category":"Plumbing","address":"Algiers","created_date":"2024-05-01T10:00:00.000Z",
    "updated_date":"2024-05-01T10:00:00.000Z","mission_status":"in_progress","chat_id":null})";

// "defore_date" and "pin_date" hold different days on purpose, so that a test can tell which of
// them a display pin takes.
const char *const kPin
    = R"({"id":"p-9","title":"Fair","description":"Books","proposal_user":{"id":"2","login":"yacine"},
    "validator_user":null,"pin_type":"Event","geolocation":{"latitude":"36.7","longitude":"3.1"},
    "pin_status":"published","defore_date":"2026-12-20","pin_date":"2026-12-18","created_date":"2024-04-01T08:00:00.000Z"})";

// Each call allocates a new object. Two pins made from the same id and title are therefore equal
// in content but differ as pointers, which the equality and uniqueById tests depend on.
DisplayPinPtr pin(const QString &id, const QString &title)
{
    return std::make_shared<const DisplayPin>(Geolocation([](GeolocationBuilder &b) {
                                                  b.setLatitude(Decimal::fromInt(1)).setLongitude(Decimal::fromInt(2));
                                              }),
                                              id, title);
}

} // namespace

class MissionStateTest : public QObject {
    Q_OBJECT

private slots:
    void firstStateHoldsTheFirstValues()
    {
        const HomePinsState map;
        QCOMPARE(map.typeSelected,
                 (QList<AllPinTypeEnum>{AllPinTypeEnum::mission, AllPinTypeEnum::public_, AllPinTypeEnum::historic,
                                        AllPinTypeEnum::event, AllPinTypeEnum::store}));
        QCOMPARE(map.categoriesSelected, ValueConstants::categoryMission());
        // The count fixes the size of the default filter, so a new category has to be added here
        // knowingly. The fallback for unknown values must not be among them, as it is nothing a
        // user could select.
        QCOMPARE(map.categoriesSelected.size(), 16);
        QVERIFY(!map.categoriesSelected.contains(CategoryEnum::unknownDefaultOpenApi));
        QVERIFY(!map.searchCentre);
        const OpenMissionState open;
        QVERIFY(!open.mission && !open.missionRequestLinks && !open.isLoading);
        QVERIFY(!MissionDraftState().photosUploads);
        QCOMPARE(MissionActionsState().rate, qint64(0));
        QVERIFY(!MissionActionsState().isLoadingSendRequest);
        QVERIFY(!MyMissionsState().isListLoading && !MyMissionsState().allDataLoaded);
    }

    void copyKeepsAndSharesWhatItDoesNotReplace()
    {
        OpenMissionState open;
        open.mission = missionFromJson(kMission);
        const OpenMissionState same = open;
        QCOMPARE(same, open);
        // Equal content would not be enough here: copying a state must share the mission record
        // and not duplicate it.
        QVERIFY(same.mission->isSameObject(*open.mission));
        OpenMissionState closed = open;
        // Only the copy is reset, so the shared record has to survive in the original.
        closed.mission.reset();
        QVERIFY(open.mission); // the copied record is unchanged
        QVERIFY(closed != open);

        HomePinsState map;
        map.allPinsList = {pin(QStringLiteral("a"), QStringLiteral("A"))};
        const HomePinsState copy = map;
        // The same data address shows that the two lists share one buffer. constData is used
        // because data() on a non-const list would detach it and spoil the comparison.
        QVERIFY(copy.allPinsList.constData() == map.allPinsList.constData());
    }

    void equalityIsDeepExceptForPinsAndUploads()
    {
        OpenMissionState a;
        OpenMissionState b;
        a.media = {QStringLiteral("f-1"), QStringLiteral("f-2")};
        // The list is put together from two parts so that it shares no buffer with the first one,
        // which makes the comparison look at the elements.
        b.media = QList<QString>{QStringLiteral("f-1")} + QList<QString>{QStringLiteral("f-2")};
        QCOMPARE(a, b);

        // The map compares regardless of the order its entries were put in.
        a.acceptedTaskloristPerChat.insert(QStringLiteral("c-2"), QStringLiteral("2"));
        // A chat with no accepted worker is an entry of its own, with an empty value; it is not
        // the same as a missing chat.
        a.acceptedTaskloristPerChat.insert(QStringLiteral("c-1"), std::nullopt);
        b.acceptedTaskloristPerChat.insert(QStringLiteral("c-1"), std::nullopt);
        b.acceptedTaskloristPerChat.insert(QStringLiteral("c-2"), QStringLiteral("2"));
        QCOMPARE(a, b);

        // Display pins with identical fields are still different pins.
        HomePinsState x;
        HomePinsState y;
        x.allPinsList = {pin(QStringLiteral("p"), QStringLiteral("P"))};
        y.allPinsList = {pin(QStringLiteral("p"), QStringLiteral("P"))};
        // Pins are compared by pointer: the same id and title in two objects still make the states
        // differ. Sharing the list below makes them equal again.
        QVERIFY(x != y);
        y.allPinsList = x.allPinsList;
        QCOMPARE(x, y);

        MissionDraftState c;
        MissionDraftState d;
        c.photoThumbnails = {QByteArray("abc")};
        // The bytes are built another way, so thumbnails are compared by content, unlike the
        // uploads below.
        d.photoThumbnails = {QByteArray("ab") + 'c'};
        QCOMPARE(c, d);
        const UploadPart part = std::make_shared<const MultipartFile>(
            MultipartFile{QStringLiteral("a.png"), QStringLiteral("image/png"), QByteArray("x")});
        c.photosUploads = QList<UploadPart>{part};
        // The copied file has the same name, type and bytes, but it is another object, so the
        // drafts differ. Two separate lists holding the same pointer are equal again.
        d.photosUploads = QList<UploadPart>{std::make_shared<const MultipartFile>(*part)};
        QVERIFY(c != d);
        d.photosUploads = QList<UploadPart>{part};
        QCOMPARE(c, d);
    }

    void pinTypeNames()
    {
        // The trailing underscore only keeps the enumerator clear of the C++ keyword; the text
        // form drops it.
        QCOMPARE(pintypes::text(AllPinTypeEnum::public_), QStringLiteral("AllPinTypeEnum.public"));
        QCOMPARE(pintypes::text(MyPinType::mission), QStringLiteral("MyPinType.mission"));
        QCOMPARE(pintypes::fromName(u"historic"), std::optional<AllPinTypeEnum>(AllPinTypeEnum::historic));
        // Names are matched with their case, so "Historic" finds nothing.
        QVERIFY(!pintypes::fromName(u"Historic"));
        // A mission is no kind of pin and so has no wire value; callers have to check the optional
        // before using it.
        QVERIFY(!pintypes::pinKind(AllPinTypeEnum::mission));
        QCOMPARE(pintypes::pinKind(AllPinTypeEnum::store)->wireValue(), QStringLiteral("Store"));
        QCOMPARE(pintypes::pinKind(AllPinTypeEnum::public_)->wireValue(), QStringLiteral("Public"));
    }

    void displayPinsFromMissions()
    {
        // The files are cleared explicitly, so the test does not depend on what parsing makes of a
        // missing key.
        const Mission mission = missionFromJson(kMission).rebuild([](MissionBuilder &b) { b.setFiles(std::nullopt); });
        QVERIFY(!mission.files());
        const DisplayPinPtr listed = DisplayPin::fromMission(mission);
        QCOMPARE(listed->id, QStringLiteral("m-9"));
        QCOMPARE(*listed->description, QStringLiteral("Drips"));
        QCOMPARE(*listed->address, QStringLiteral("Algiers"));
        QCOMPARE(listed->proposalUser->id(), QStringLiteral("1"));
        QCOMPARE(listed->missionStatus, MissionStatus(MissionStatus::inProgress));
        QCOMPARE(listed->category, CategoryEnum(CategoryEnum::plumbing));
        QVERIFY(listed->files && listed->files->isEmpty()); // empty, not none
        // A mission in a list is marked "other", and only the map's conversion, checked two lines
        // below, marks it "mission". The two factories are therefore not interchangeable.
        QCOMPARE(listed->myPinType, MyPinType::other);
        // Missions have no pin type, so the field holds the fallback value and says nothing about
        // the mission.
        QCOMPARE(listed->pinType, PinTypeEnum(PinTypeEnum::unknownDefaultOpenApi));
        QCOMPARE(DisplayPin::fromMapMission(mission)->myPinType, MyPinType::mission);

        const MissionBase summary = MissionBase::fromJson(
            WireJson::parse(R"({"id":"m-1","title":"T","geolocation":{"latitude":"1","longitude":"2"}})"));
        const DisplayPinPtr pub = DisplayPin::fromMissionBase(summary);
        QCOMPARE(pub->myPinType, MyPinType::mission);
        // The summary carries neither status nor category; "published" and "other" are filled in,
        // while the fields checked below stay empty.
        QCOMPARE(pub->missionStatus, MissionStatus(MissionStatus::published));
        QCOMPARE(pub->category, CategoryEnum(CategoryEnum::other));
        QVERIFY(!pub->description && !pub->proposalUser && !pub->files);
    }

    void displayPinsFromPins()
    {
        const Pin source = Pin::fromJson(WireJson::parse(kPin));
        const DisplayPinPtr signedIn = DisplayPin::fromPin(source);
        QCOMPARE(signedIn->pinType, PinTypeEnum(PinTypeEnum::event));
        // The date shown is the 20th from "defore_date", not the 18th from "pin_date".
        QCOMPARE(signedIn->pinDate->toString(), QStringLiteral("2026-12-20")); // the "defore_date"
        QCOMPARE(*signedIn->description, QStringLiteral("Books"));
        QCOMPARE(signedIn->proposalUser->id(), QStringLiteral("2"));
        QVERIFY(signedIn->files && signedIn->files->isEmpty());
        QCOMPARE(signedIn->missionStatus, MissionStatus(MissionStatus::published));
        QCOMPARE(signedIn->myPinType, MyPinType::other);

        const DisplayPinPtr signedOut = DisplayPin::fromPublicPin(source);
        QCOMPARE(signedOut->pinType, PinTypeEnum(PinTypeEnum::event));
        // The source is the same pin with a description, a date and a user. The public form leaves
        // these out, and its files are missing, not an empty list as in the signed-in form.
        QVERIFY(!signedOut->files && !signedOut->description && !signedOut->pinDate && !signedOut->proposalUser);
    }

    void uniqueByIdKeepsFirstPlaceAndLastData()
    {
        // "a" comes at positions 0, 2 and 4. The result keeps its first place but takes the last
        // object, so the order is a, b, c with A3, B and C. The checks compare pointers, so the
        // objects must be passed through and not rebuilt.
        const QList<DisplayPinPtr> in{
            pin(QStringLiteral("a"), QStringLiteral("A1")), pin(QStringLiteral("b"), QStringLiteral("B")),
            pin(QStringLiteral("a"), QStringLiteral("A2")), pin(QStringLiteral("c"), QStringLiteral("C")),
            pin(QStringLiteral("a"), QStringLiteral("A3"))};
        const QList<DisplayPinPtr> out = DisplayPin::uniqueById(in);
        QCOMPARE(out.size(), 3);
        QCOMPARE(out[0], in[4]);
        QCOMPARE(out[1], in[1]);
        QCOMPARE(out[2], in[3]);
    }
};

QTEST_GUILESS_MAIN(MissionStateTest)
#include "mission_state_test.moc"
