// SPDX-License-Identifier: MIT
// The open mission and my-missions stores over loopback against the seeded test back end: the open mission, the
// accepted workers, the my-missions pages, and answers that arrive too late or for a user
// who has left.
#include "../mission_support/current_mission_stores.h"
#include "../mission_support/mission_fixture.h"
#include "app/scope_root.h"

#include "apps/client/mission/application/chat_action_link.h"
#include "core/missions/mission_failure.h"
#include "core/scope/user_scope.h"
#include "model/record_json.h"

#include <QAbstractItemModelTester>
#include <QtTest>

using missiontest::idsOf;
using missiontest::MissionFixture;
using testbackend::Json;
using testbackend::Response;

namespace {

// No chat id becomes a JSON null, while an empty QString becomes an empty string; the tables below
// treat the two as separate cases. The default mission id is the one missionAccepting uses, so a
// link belongs to that mission unless a row names another.
MissionLink link(const QString &id, const QString &requestor, const std::optional<QString> &chatId,
                 const std::string &missionId = "m-x")
{
    Json json{{"id", id.toStdString()},
              {"requestor_user", Json{{"id", requestor.toStdString()}, {"login", "u" + requestor.toStdString()}}},
              {"mission_id", missionId},
              {"chat_id", chatId ? Json(chatId->toStdString()) : Json()},
              {"link_status", "accepted"},
              {"link_request_datetime", "2024-05-06T15:00:00.000Z"},
              {"mission_price", nullptr}};
    return MissionLink::fromJson(json);
}

// Without an id the accepted user is null, which stands for a mission that has not been given to
// anyone. The other fields are there only to make the record parse.
Mission missionAccepting(const std::optional<QString> &acceptedId)
{
    Json json{{"id", "m-x"},
              {"title", "T"},
              {"geolocation", Json{{"latitude", "1"}, {"longitude", "2"}}},
              {"description", "D"},
              {"proposal_user", Json{{"id", "1"}, {"login", "amina"}}},
              {"accepted_user", acceptedId ? Json{{"id", acceptedId->toStdString()}, {"login", "w"}} : Json()},
              {"category", "Plumbing"},
              {"address", "A"},
              {"created_date", "2024-05-01T10:00:00.000Z"},
              {"updated_date", "2024-05-01T10:00:00.000Z"},
              {"mission_status", "in_progress"},
              {"chat_id", nullptr}};
    return Mission::fromJson(json);
}

using ChatMap = QMap<QString, std::optional<QString>>;

} // namespace

// Tests that need the back end build their own fixture, so a changed record, a delay or a prepared
// failure is set up only where it is used. The two table-driven tests call free functions on
// hand-made records and need no fixture.
class MissionStoresTest : public QObject {
    Q_OBJECT

private slots:
    void getMissionOpensTheMissionWithItsRequests()
    {
        MissionFixture f;
        f.signIn(QStringLiteral("yacine"));
        // Cleared after the sign-in, so that only the requests made by opening the mission are
        // counted.
        f.backend->clearRequests();
        QSignalSpy changed(f.open.get(), &StateStoreBase::stateChanged);

        const std::optional<Mission> mission = awaitTask(f.open->getMission(QStringLiteral("m-2")));
        QVERIFY(mission);
        QCOMPARE(mission->id(), QStringLiteral("m-2"));
        QStringList asked = f.requestPaths();
        // The requests go out together and may arrive in any order, so the list is sorted before
        // it is compared.
        asked.sort();
        QCOMPARE(asked,
                 (QStringList{QStringLiteral("GET /mission/m-2"),
                              QStringLiteral("GET /mission/m-2/has-relation-in-progress"),
                              QStringLiteral("GET /mission/mission_link/list")}));
        const auto links = f.backend->requestsTo(QStringLiteral("/mission/mission_link/list"));
        // The links are asked for as one page of 500, counted from index 0; opening a mission does
        // not go through further pages.
        QCOMPARE(links.first().request.queryValue(QStringLiteral("pageIndex")), QStringLiteral("0"));
        QCOMPARE(links.first().request.queryValue(QStringLiteral("pageSize")), QStringLiteral("500"));

        // Opening a mission also fills the draft store, which is where the edit form takes its
        // title, description and category from.
        const MissionDraftState &form = f.draft->state();
        QCOMPARE(form.title, QStringLiteral("Assemble a wardrobe"));
        QCOMPARE(form.description, QStringLiteral("Flat-pack wardrobe, two doors."));
        QCOMPARE(*form.category, CategoryEnum(CategoryEnum::carpentryFurnitureAssembly));
        const OpenMissionState &s = f.open->state();
        QCOMPARE(s.mission->id(), QStringLiteral("m-2"));
        QCOMPARE(*s.statusMission, MissionStatus(MissionStatus::inProgress));
        QVERIFY(s.media.isEmpty());
        QCOMPARE(s.missionRequestLinks->size(), 1);
        QCOMPARE(s.missionRequestLinks->first().id(), QStringLiteral("l-2"));
        // The single link l-2 belongs to worker 2, who is accepted on this mission, so its chat
        // c-1 is mapped to that worker.
        QCOMPARE(s.acceptedTaskloristPerChat, (ChatMap{{QStringLiteral("c-1"), QStringLiteral("2")}}));
        QCOMPARE(s.hasLinkInProgressMissionPoster->id(), QStringLiteral("l-2"));
        QVERIFY(!s.isLoading);
        // A lower bound is used because the exact number of signals depends on how the answers are
        // grouped into state changes.
        QVERIFY(changed.size() >= 3); // loading, mission, link in progress, done
        QVERIFY(f.open->hasOpenMission());
        QCOMPARE(f.open->openMissionId(), QStringLiteral("m-2"));
    }

    // The form and the requests beside it open the mission together: it is asked once, and its
    // three requests, which need nothing but its id, all go before the first answer comes.
    void twoViewsOpeningAMissionAskOnceAndTogether()
    {
        MissionFixture f;
        f.signIn(QStringLiteral("yacine"));
        f.backend->clearRequests();
        // The pattern is anchored at the end, so only the mission's own answer is held. Without
        // the "$" it would also match the has-relation-in-progress request.
        f.backend->holdNext("GET", QStringLiteral("^/mission/m-2$"));

        // Neither task is awaited yet. The second call has to find the first load still running,
        // which the held answer guarantees.
        QCoro::Task<std::optional<Mission>> form = f.open->joinMission(QStringLiteral("m-2"));
        QCoro::Task<std::optional<Mission>> requests = f.open->joinMission(QStringLiteral("m-2"));
        // Waiting here runs the event loop until three requests have come in while the mission is
        // still unanswered. If the links were asked for only after the mission, the count would
        // stay below three and this would time out.
        QTRY_COMPARE(f.backend->requests().size(), 3);
        QStringList asked = f.requestPaths();
        asked.sort();
        QCOMPARE(asked,
                 (QStringList{QStringLiteral("GET /mission/m-2"),
                              QStringLiteral("GET /mission/m-2/has-relation-in-progress"),
                              QStringLiteral("GET /mission/mission_link/list")}));
        QVERIFY(f.open->state().isLoading);
        // Exactly one answer was being held.
        QCOMPARE(f.backend->releaseHeld(), 1);
        // A QCoro task can only be moved, not copied, so it is handed over to awaitTask. Both
        // callers get the mission from the one load.
        QCOMPARE(awaitTask(std::move(form))->id(), QStringLiteral("m-2"));
        QCOMPARE(awaitTask(std::move(requests))->id(), QStringLiteral("m-2"));
        QCOMPARE(f.backend->requests().size(), 3);
        QCOMPARE(f.open->state().hasLinkInProgressMissionPoster->id(), QStringLiteral("l-2"));
        QVERIFY(!f.open->state().isLoading);

        // Opened again once loaded: asked again.
        QCOMPARE(awaitTask(f.open->joinMission(QStringLiteral("m-2")))->id(), QStringLiteral("m-2"));
        // Three more requests make six: only a load still running is joined, and a finished one is
        // not reused as a cache.
        QCOMPARE(f.backend->requests().size(), 6);
    }

    void mediaListsTheAttachmentsAndIsEmptyWithoutFiles()
    {
        MissionFixture f;
        f.signIn(QStringLiteral("amina"));
        QVERIFY(awaitTask(f.open->getMission(QStringLiteral("m-1"))));
        // This picture also sets up the next step: if m-3 did not replace the media, "f-tap" would
        // still be there.
        QCOMPARE(f.open->state().media, QList<QString>{QStringLiteral("f-tap")});

        // A mission answered without any "files" key.
        testbackend::routes::findById(f.backend->data()["missions"], QStringLiteral("m-3"))->erase("files");
        // The mission has to open even though the key is missing, and the media must become empty
        // and not keep the previous mission's.
        QVERIFY(awaitTask(f.open->getMission(QStringLiteral("m-3"))));
        QVERIFY(f.open->state().media.isEmpty());
    }

    void failedLinksLeaveTheOpenMissionAsItWas()
    {
        MissionFixture f;
        f.signIn(QStringLiteral("amina"));
        QVERIFY(awaitTask(f.open->getMission(QStringLiteral("m-1"))));
        // Taken while m-1 is open, so the checks below show that a failed open neither closes it
        // nor leaves parts of m-3 behind.
        const MissionFixture::Snapshot before = f.snapshot();

        // The mission itself is answered here and only its links fail. The open still counts as
        // failed, so nothing may be stored before both answers are in.
        f.backend->failNext("GET", QStringLiteral("^/mission/mission_link/list$"),
                            Response::error(500, QStringLiteral("SERVER"), QStringLiteral("Down")));
        QVERIFY(!awaitTask(f.open->getMission(QStringLiteral("m-3"))));
        QVERIFY(f.snapshot() == before);
        QVERIFY(!f.open->state().isLoading);

        // Now the mission's own answer fails, with the same result: no mission is returned and m-1
        // stays as it was.
        f.backend->failNext("GET", QStringLiteral("^/mission/m-3$"),
                            Response::error(404, QStringLiteral("NOT_FOUND"), QStringLiteral("Mission not found")));
        QVERIFY(!awaitTask(f.open->getMission(QStringLiteral("m-3"))));
        QVERIFY(f.snapshot() == before);
    }

    void aFailedLinkCheckStillOpensTheMission()
    {
        MissionFixture f;
        f.signIn(QStringLiteral("demo"));
        // Demo's pending request on m-6 is its link in progress with that poster.
        QVERIFY(awaitTask(f.open->getMission(QStringLiteral("m-6"))));
        QCOMPARE(f.open->state().hasLinkInProgressMissionPoster->id(), QStringLiteral("l-8"));

        // Demo has no link on m-3: the back end answers 404, and the link is forgotten.
        const std::optional<Mission> opened = awaitTask(f.open->getMission(QStringLiteral("m-3")));
        // Unlike a failed list of links, a failed link check does not stop the mission from
        // opening. It must clear the link, or l-8 from the previous mission would seem to apply to
        // this one's poster.
        QVERIFY(opened);
        QCOMPARE(f.open->state().mission->id(), QStringLiteral("m-3"));
        QVERIFY(!f.open->state().hasLinkInProgressMissionPoster);
        QVERIFY(!f.open->state().isLoading);
    }

    void acceptedWorkersPerChat_data()
    {
        QTest::addColumn<std::optional<QString>>("accepted");
        QTest::addColumn<QList<MissionLink>>("links");
        QTest::addColumn<ChatMap>("current");
        QTest::addColumn<ChatMap>("expected");

        const ChatMap other{{QStringLiteral("c-other"), QStringLiteral("7")}};
        // clang-format off
        QTest::newRow("no links: unchanged, even with an accepted worker")
            << std::optional<QString>(QStringLiteral("2")) << QList<MissionLink>{}
            << ChatMap{{QStringLiteral("c-1"), QStringLiteral("5")}}
            << ChatMap{{QStringLiteral("c-1"), QStringLiteral("5")}};
        // The links name c-1 and c-2, so these chats belong to the mission and are rebuilt: c-1
        // goes and c-2 is added for the accepted worker 2. No link names c-other, which belongs
        // elsewhere and stays.
        QTest::newRow("accepted worker's chat replaces the mission's chats")
            << std::optional<QString>(QStringLiteral("2"))
            << QList<MissionLink>{link(QStringLiteral("l-1"), QStringLiteral("3"), QStringLiteral("c-1")),
                                  link(QStringLiteral("l-2"), QStringLiteral("2"), QStringLiteral("c-2"))}
            << ChatMap{{QStringLiteral("c-1"), QStringLiteral("3")}, {QStringLiteral("c-other"), QStringLiteral("7")}}
            << ChatMap{{QStringLiteral("c-2"), QStringLiteral("2")}, {QStringLiteral("c-other"), QStringLiteral("7")}};
        // Only the worker's first link counts. Its chat is empty, so nothing is added, although
        // l-2 names c-2 for the same worker. The mission's old entries c-2 and c-3 are still
        // removed, which leaves an empty map.
        QTest::newRow("first link of the worker has an empty chat: none added")
            << std::optional<QString>(QStringLiteral("2"))
            << QList<MissionLink>{link(QStringLiteral("l-1"), QStringLiteral("2"), QString()),
                                  link(QStringLiteral("l-2"), QStringLiteral("2"), QStringLiteral("c-2")),
                                  link(QStringLiteral("l-3"), QStringLiteral("3"), QStringLiteral("c-3"))}
            << ChatMap{{QStringLiteral("c-2"), QStringLiteral("2")}, {QStringLiteral("c-3"), QStringLiteral("3")}}
            << ChatMap{};
        // The link without a chat removes nothing; c-1 goes because l-1 names it, and c-other
        // stays.
        QTest::newRow("no accepted worker: the mission's chats removed")
            << std::optional<QString>()
            << QList<MissionLink>{link(QStringLiteral("l-1"), QStringLiteral("3"), QStringLiteral("c-1")),
                                  link(QStringLiteral("l-2"), QStringLiteral("2"), std::nullopt)}
            << ChatMap{{QStringLiteral("c-1"), QStringLiteral("3")}, {QStringLiteral("c-other"), QStringLiteral("7")}}
            << other;
        // clang-format on
    }

    void acceptedWorkersPerChat()
    {
        QFETCH(std::optional<QString>, accepted);
        QFETCH(QList<MissionLink>, links);
        QFETCH(ChatMap, current);
        QFETCH(ChatMap, expected);
        // The function returns the new map from its three inputs, so the rule is checked without
        // loading anything.
        QCOMPARE(openmissionload::acceptedWorkerPerChat(missionAccepting(accepted), links, current), expected);
    }

    // A chat-side action acts on the chat's request link, or on the worker's own request kept
    // beside the mission when that is this mission's and names no other chat; never on another.
    void theLinkAChatActionActsOn_data()
    {
        QTest::addColumn<QList<MissionLink>>("links");
        QTest::addColumn<std::optional<MissionLink>>("kept");
        QTest::addColumn<bool>("missionOpen");
        QTest::addColumn<QString>("expected"); // the link's id; empty: none

        // The test below always asks for chat c-2, which the second of these links carries.
        const QList<MissionLink> links{link(QStringLiteral("l-1"), QStringLiteral("3"), QStringLiteral("c-1")),
                                       link(QStringLiteral("l-2"), QStringLiteral("2"), QStringLiteral("c-2"))};
        // The id "l-own" differs from every id in the list, so the expected id tells which of the
        // two sources was chosen.
        const auto kept = [](const std::optional<QString> &chatId, const std::string &missionId = "m-x") {
            return std::optional<MissionLink>(link(QStringLiteral("l-own"), QStringLiteral("5"), chatId, missionId));
        };
        // clang-format off
        QTest::newRow("the chat's request link") << links << kept(std::nullopt) << true << "l-2";
        // The list holds only the link of c-1, so the kept request is used. Having no chat yet, it
        // does not contradict c-2.
        QTest::newRow("none of the chat: the kept request without a chat")
            << QList<MissionLink>{links.first()} << kept(std::nullopt) << true << "l-own";
        QTest::newRow("the kept request of this chat") << QList<MissionLink>{} << kept(QStringLiteral("c-2")) << true
                                                       << "l-own";
        // The kept request belongs to the right mission but names c-9, so acting on it from c-2
        // would hit another conversation's request.
        QTest::newRow("the kept request names another chat") << QList<MissionLink>{} << kept(QStringLiteral("c-9"))
                                                             << true << "";
        // Having no chat is not enough: this request is for m-y while m-x is open.
        QTest::newRow("the kept request is another mission's") << QList<MissionLink>{} << kept(std::nullopt, "m-y")
                                                               << true << "";
        // Without an open mission there is nothing to compare the kept request's mission with, so
        // it is not used.
        QTest::newRow("no open mission") << QList<MissionLink>{} << kept(std::nullopt) << false << "";
        // clang-format on
    }

    void theLinkAChatActionActsOn()
    {
        QFETCH(QList<MissionLink>, links);
        QFETCH(std::optional<MissionLink>, kept);
        QFETCH(bool, missionOpen);
        QFETCH(QString, expected);
        OpenMissionState open;
        if (missionOpen)
            open.mission = missionAccepting(std::nullopt);
        open.missionRequestLinks = links;
        open.hasLinkMission = kept;
        const std::optional<MissionLink> acted = chatActionLink(open, QStringLiteral("c-2"));
        // A missing link is compared as empty text; a null QString equals an empty one, which is
        // how the table writes "none".
        QCOMPARE(acted ? acted->id() : QString(), expected);
    }

    void closingTheMission()
    {
        MissionFixture f;
        f.signIn(QStringLiteral("yacine"));
        QVERIFY(awaitTask(f.open->getMission(QStringLiteral("m-2"))));
        f.open->requestSent(f.open->state().missionRequestLinks->first());

        f.open->clearChatMissionContext();
        const OpenMissionState &s = f.open->state();
        QVERIFY(!s.mission && !s.statusMission && !s.hasLinkMission && !s.missionRequestLinks);
        QVERIFY(s.media.isEmpty());
        // Closing clears the open mission but leaves the draft's texts and category as they are,
        // so code that needs an empty form has to reset the draft itself.
        QCOMPARE(f.draft->state().title, QStringLiteral("Assemble a wardrobe"));
        QCOMPARE(*f.draft->state().category, CategoryEnum(CategoryEnum::carpentryFurnitureAssembly));
        // The chat-to-worker map also outlives the close, since it gathers entries from more than
        // one mission.
        QCOMPARE(s.acceptedTaskloristPerChat.size(), 1);
        QVERIFY(s.hasLinkInProgressMissionPoster); // outlives the open mission

        // The mission is opened again because the call above has closed it; the second way of
        // closing needs something to close.
        QVERIFY(awaitTask(f.open->getMission(QStringLiteral("m-2"))));
        f.open->editFormClosed();
        QVERIFY(!f.open->state().mission && !f.open->state().missionRequestLinks);
    }

    void aLateMissionAnswerIsDropped()
    {
        MissionFixture f;
        f.signIn(QStringLiteral("amina"));
        // The first mission's answer is held back by 400 ms, so it is sure to come after the
        // answer for m-3.
        f.backend->delay("GET", QStringLiteral("^/mission/m-1$"), 400);

        QCoro::Task<std::optional<Mission>> first = f.open->getMission(QStringLiteral("m-1"));
        QCoro::Task<std::optional<Mission>> second = f.open->getMission(QStringLiteral("m-3"));
        // The later call is awaited first, which lets m-3 finish while m-1 is still on its way.
        QCOMPARE(awaitTask(std::move(second))->id(), QStringLiteral("m-3"));
        QVERIFY(!f.open->state().isLoading);
        // The first answer arrives after the second and changes nothing.
        QVERIFY(!awaitTask(std::move(first)));
        QCOMPARE(f.open->state().mission->id(), QStringLiteral("m-3"));
        // The draft is checked too, because a late answer could otherwise put m-1's texts into the
        // form of m-3, where saving would write them to the wrong mission.
        QCOMPARE(f.draft->state().title, QStringLiteral("Paint a bedroom"));
        QVERIFY(!f.open->state().isLoading);
    }

    void myMissionsPageByPage()
    {
        MissionFixture f;
        // Attached before the first page loads, so the model's signals are checked through every
        // later insert and reset; a breach fails this test.
        QAbstractItemModelTester tester(f.mine->myMissionsModel(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        f.signIn(QStringLiteral("demo"));
        awaitTask(f.mine->getMyMissions(0, 10));
        const MyMissionsState &s = f.mine->state();
        // The user has 11 missions, so the first page of 10 is full and the total, not the page's
        // length, shows that one is left.
        QCOMPARE(s.myMissionList.size(), 10);
        QCOMPARE(s.myMissionList.first()->id, QStringLiteral("m-4"));
        QCOMPARE(s.missionListTotalCount, qint64(11));
        QCOMPARE(s.missionListpageSize, qint64(10));
        QVERIFY(!s.allDataLoaded && !s.isListLoading);
        QCOMPARE(f.mine->myMissionsModel()->count(), 10);
        // The list is copied here because the next page changes the store's own.
        const QList<DisplayPinPtr> firstPage = s.myMissionList;

        awaitTask(f.mine->getMyMissions(1, 10));
        QCOMPARE(f.mine->state().myMissionList.size(), 11);
        // The elements are shared pointers, so this checks that the second page is appended behind
        // the same objects and does not rebuild the first ten.
        QCOMPARE(f.mine->state().myMissionList.mid(0, 10), firstPage);
        QCOMPARE(f.mine->state().missionListIndex, qint64(1));
        // 10 and 1 make 11, which equals the total, so the list is complete.
        QVERIFY(f.mine->state().allDataLoaded);

        // Everything is loaded: a later page asks nothing, page 0 asks again.
        f.backend->clearRequests();
        awaitTask(f.mine->getMyMissions(1, 10));
        QVERIFY(f.backend->requests().isEmpty());
        // Page 0 starts the list over: it is asked for even when all is loaded, and it replaces
        // the 11 entries with the first 10.
        awaitTask(f.mine->getMyMissions(0, 10));
        QCOMPARE(f.backend->requests().size(), 1);
        QCOMPARE(f.mine->state().myMissionList.size(), 10);
    }

    void myMissionsByTitle()
    {
        MissionFixture f;
        f.signIn(QStringLiteral("demo"));
        // The search text is kept in the store and sent with the next page request; getMyMissions
        // takes no text of its own.
        f.mine->searched(QStringLiteral("paint"));
        awaitTask(f.mine->getMyMissions(0, 100));
        QCOMPARE(idsOf(f.mine->state().myMissionList), QStringList{QStringLiteral("m-19")});
        QCOMPARE(f.backend->requestsTo(QStringLiteral("/mission/my_missions/list"))
                     .last()
                     .request.queryValue(QStringLiteral("title")),
                 QStringLiteral("paint"));

        f.mine->searched(QStringLiteral("no such mission"));
        awaitTask(f.mine->getMyMissions(0, 100));
        // The earlier hit m-19 must be gone: an empty page 0 replaces the list as a full one does.
        QVERIFY(f.mine->state().myMissionList.isEmpty());
        QCOMPARE(f.mine->state().missionListTotalCount, qint64(0));
        // With a total of 0 the empty list is complete, so scrolling does not ask for more pages.
        QVERIFY(f.mine->state().allDataLoaded);
    }

    void aFailedPageThrowsItsText()
    {
        MissionFixture f;
        f.signIn(QStringLiteral("demo"));
        awaitTask(f.mine->getMyMissions(0, 5));
        const QList<DisplayPinPtr> loaded = f.mine->state().myMissionList;
        f.backend->failNext("GET", QStringLiteral("^/mission/my_missions/list$"),
                            Response::error(500, QStringLiteral("SERVER"), QStringLiteral("Listing is down")));
        // A failed page comes out as an exception, unlike getMission, which returns no mission.
        // Callers of getMyMissions therefore have to catch it; the text is the back end's own
        // message.
        try {
            awaitTask(f.mine->getMyMissions(1, 5));
            QFAIL("no failure");
        } catch (const MissionOperationError &e) {
            QCOMPARE(e.text(), QStringLiteral("Listing is down"));
        }
        // The loading flag must be reset on the way out through the exception as well, or the list
        // would seem to load for good.
        QVERIFY(!f.mine->state().isListLoading);
        QCOMPARE(f.mine->state().myMissionList, loaded);
        // If this were set, the next page would be skipped without a request, and the failed page
        // could not be tried again.
        QVERIFY(!f.mine->state().allDataLoaded);
    }

    // Each user's stores live in their scope: the next user starts from the first state with
    // only the map's filters and search area carried over, and the previous user's answers,
    // arriving after the change, land nowhere.
    void anotherUserGetsStoresOfTheirOwnAndLateAnswersLandNowhere()
    {
        MissionFixture f;
        f.signIn(QStringLiteral("demo"));
        // The members turn null once the stores are destroyed, so this set can be held past the
        // sign-out without keeping the stores alive.
        const MissionStoreSet demos = currentMissionStores();
        QPointer<HomePinsStore> demoMap = ScopeRoot::current<HomePinsStore>();
        QVERIFY(demos.open && demos.mine && demos.draft && demoMap);
        QVERIFY(awaitTask(demos.open->getMission(QStringLiteral("m-2"))));
        awaitTask(demos.mine->getMyMissions(0, 10));
        demos.draft->textsSent(QStringLiteral("A draft"), {});
        // The filter and the radius are changed before the user changes, so that what is carried
        // over can be told from the first values.
        demoMap->selectPinType(AllPinTypeEnum::store);
        demoMap->setSearchRadius(Decimal::fromInt(3000));
        // A copy, because the store it comes from is gone by the time of the last comparison.
        const HomePinsState mapBefore = demoMap->state();
        QVERIFY(demos.open->state().mission && !demos.mine->state().myMissionList.isEmpty());

        f.backend->clearRequests();
        // One pattern delays both the list and the mission m-4, so their answers are still
        // outstanding when the user changes.
        f.backend->delay("GET", QStringLiteral("^/mission/(my_missions/list|m-4)$"), 300);
        QCoro::Task<> page = demos.mine->getMyMissions(0, 10);
        QCoro::Task<std::optional<Mission>> open = demos.open->getMission(QStringLiteral("m-4"));
        // The page, and the mission with its links and link check.
        QTRY_COMPARE(f.backend->requests().size(), 4);

        // At this point both loads have reached the back end: one request for the page and three
        // for the mission. Signing out earlier would test requests that were never sent, not
        // answers that come late.
        f.signOut();
        f.signIn(QStringLiteral("amina"));
        const MissionStoreSet aminas = currentMissionStores();
        const QPointer<HomePinsStore> aminaMap = ScopeRoot::current<HomePinsStore>();
        QVERIFY(aminas.open && aminas.open != demos.open && aminaMap && aminaMap != demoMap);
        // Run once right after the sign-in and once after the late answers. A failed QVERIFY
        // leaves only the lambda, but the test is still marked as failed.
        const auto startsOver = [&] {
            const OpenMissionState &s = aminas.open->state();
            QVERIFY(!s.mission && !s.missionRequestLinks && s.acceptedTaskloristPerChat.isEmpty());
            QVERIFY(!s.hasLinkInProgressMissionPoster && aminas.draft->state().title.isEmpty());
            QVERIFY(aminas.mine->state().myMissionList.isEmpty() && !s.isLoading
                    && !aminas.mine->state().isListLoading);
            // Filter and radius are the exception to starting over; they are compared with the
            // copy taken from the previous user's map.
            QCOMPARE(aminaMap->state().typeSelected, mapBefore.typeSelected);
            QCOMPARE(aminaMap->state().searchRadius, mapBefore.searchRadius);
        };
        startsOver();
        // Both tasks must still come to an end: the page returns without throwing, and the mission
        // comes back empty. A task that never resumed would leave its caller waiting.
        awaitTask(std::move(page));
        QVERIFY(!awaitTask(std::move(open)));
        // The stores may be deleted only after the pending work has let go of them, so this waits
        // for the pointers to turn null and does not check once.
        QTRY_VERIFY(!demos.open && !demos.mine && !demos.draft && !demoMap);
        // The second run is the real check on late answers: nothing of demo's page or mission may
        // have reached amina's stores.
        startsOver();
    }
};

// The stores and the loopback back end need an event loop but no windows, so a QCoreApplication is
// enough.
QTEST_GUILESS_MAIN(MissionStoresTest)
#include "mission_stores_test.moc"
