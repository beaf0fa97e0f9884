// SPDX-License-Identifier: MIT
// The poster's missions list and the rating form over loopback against the seeded back end:
// loading and searching, marking done (refused or accepted) and rating the worker.
#include "../mission_support/acting_user.h"
#include "../mission_support/mission_fixture.h"
#include "app/scope_root.h"

#include "apps/client/mission/application/mission_route.h"
#include "apps/client/mission/presentation/add_mission_form_model.h"
#include "apps/client/mission/presentation/mission_requests_model.h"
#include "apps/client/mission/presentation/my_missions_view_model.h"
#include "apps/client/mission/presentation/rate_user_mission_model.h"
#include "apps/client/mission/presentation/update_mission_form_model.h"
#include "core/scope/user_scope.h"
#include "services/localization/locale_format.h"

#include <QAbstractItemModelTester>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest>

using missiontest::actAs;
using missiontest::idsOf;
using missiontest::MissionFixture;
using testbackend::Response;

// Most slots build their own MissionFixture, sign a seeded user in and drive a real view model
// against the loopback back end, so no slot relies on the data another one changed. Answers arrive
// through the event loop: what a call must do at once is checked with QVERIFY or QCOMPARE, what
// needs an answer with the QTRY forms. The back end's failNext, holdNext and delay shape a coming
// answer, so they have to be set before the call that sends the request.
class MyMissionsFlowTest : public QObject {
    Q_OBJECT

private slots:
    // Several routes share one QML page, so the test compares page URLs and not just names. It
    // needs no back end because the route table is static data. The missions list has to stay the
    // first route, as the test takes the root with first().
    void theMyMissionsTreeDrawsTheListPage()
    {
        const QUrl page(QStringLiteral("qrc:/Tasklora/Mission/qml/mission/mymissions/MyMissionRootPage.qml"));
        const Route &root = MissionRoute::routes().first();
        QCOMPARE(root.name, QStringLiteral("myMissions"));
        QCOMPARE(root.qml, page);
        QStringList drawn;
        // Collects the children drawn by the same page as the root. The check below asks only that
        // the three names are among them, so further children on this page do not break the test.
        for (const Route &child : root.children) {
            if (child.qml == page)
                drawn << child.name;
        }
        for (const char *name : {"viewMyMission", "missionLinks", "rateUserFromMission"})
            QVERIFY2(drawn.contains(QLatin1String(name)), name);
    }

    // Counts the list requests by their position in the back end's log: 0 is the load from
    // start(), 1 the search for "tap", 2 the search for "wardrobe". The later checks on at(1)
    // depend on that order, so an extra list request added before them would shift it.
    void thePosterSeesTheirMissionsAndSearchKeepsTheLatestAnswer()
    {
        MissionFixture f;
        f.signIn(QStringLiteral("amina"));
        MyMissionsViewModel list(f.stores());
        // Attached before start() so that the tester also watches the rows of the first load
        // arrive. It fails the running test when the model breaks the item model contract, for
        // instance with wrong insert or remove signals.
        QAbstractItemModelTester tester(list.missions(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        list.start();
        list.start(); // once per page state
        QTRY_VERIFY(!list.isListLoading() && list.missions()->count() > 0);
        QCOMPARE(idsOf(f.mine->state().myMissionList), QStringList({QStringLiteral("m-1"), QStringLiteral("m-2")}));
        QCOMPARE(f.mine->state().missionListpageSize, 100);
        // Two start() calls, one request: a page that calls start() again must not load the list
        // twice.
        QCOMPARE(f.backend->requestsTo(QStringLiteral("/mission/my_missions/list")).size(), 1);
        QVERIFY(!list.emptyView());

        // The first search's answer is held until the second one's is shown, then comes late:
        // only the latest search's answer stays. The first load is the one the search starts,
        // taken from the holder so that the test can wait for its end.
        f.backend->holdNext("GET", QStringLiteral("^/mission/my_missions/list$"));
        // Sets the search text directly on the holder; the load that goes with it is started by
        // hand on the next line. That gives the test a task to wait on, which a search through the
        // view model would not hand out.
        f.mine->searched(QStringLiteral("tap"));
        QCoro::Task<> late = f.mine->getMyMissions(0, f.mine->state().missionListpageSize);
        // Waits until the held request has reached the back end before the next search is made.
        // Otherwise the second search could take the hold meant for the first, and the answers
        // would come in the wrong order.
        QTRY_COMPARE(f.backend->requestsTo(QStringLiteral("/mission/my_missions/list")).size(), 2);
        list.search(QStringLiteral("wardrobe"));
        QTRY_COMPARE(f.backend->requestsTo(QStringLiteral("/mission/my_missions/list")).size(), 3);
        QTRY_VERIFY(!list.isListLoading());
        QCOMPARE(idsOf(f.mine->state().myMissionList), QStringList({QStringLiteral("m-2")}));
        // The list already shows m-2 while request 1 is still unanswered, so the end of loading
        // belongs to the second search and did not wait for the first.
        QVERIFY(!f.backend->requestsTo(QStringLiteral("/mission/my_missions/list")).at(1).answered);
        QCOMPARE(f.backend->releaseHeld(), 1);
        // Runs the outdated load to its end before the list is read again. Without this wait the
        // next comparison could pass simply because the late answer had not been handled yet.
        awaitTask(std::move(late));
        QVERIFY(f.backend->requestsTo(QStringLiteral("/mission/my_missions/list")).at(1).answered);
        QCOMPARE(idsOf(f.mine->state().myMissionList), QStringList({QStringLiteral("m-2")}));
        QVERIFY(!list.isListLoading());

        // A search without result is an empty list, not the empty view.
        list.search(QStringLiteral("no such mission"));
        QTRY_VERIFY(!list.isListLoading() && list.missions()->count() == 0);
        QVERIFY(!list.emptyView());
    }

    // Made before a sign-in, as the page makes it, the list follows each user's scope with the
    // same rows object, and each card carries its look and actions by the names the cards read.
    void theCardsFollowTheScopeWithTheirLookAndActions()
    {
        MissionFixture f;
        MyMissionsViewModel list;
        list.start();
        // Reads the rows as a card does, by role name and not by role number, so a renamed role
        // shows up here as a missing value. The cards are keyed by pinId; an id that is not listed
        // gives an empty map, which the loop below reports with that id.
        const auto cards = [&list] {
            QMap<QString, QVariantMap> byId;
            MyMissionRowsModel *rows = list.missions();
            const QHash<int, QByteArray> names = rows->roleNames();
            for (int row = 0; row < rows->rowCount(); ++row) {
                QVariantMap card;
                for (auto name = names.begin(); name != names.end(); ++name)
                    card.insert(QString::fromLatin1(name.value()), rows->index(row, 0).data(name.key()));
                byId.insert(card.value(QStringLiteral("pinId")).toString(), card);
            }
            return byId;
        };
        // One expected card. The login says in which round of the sign-in loop it is checked, and
        // the other fields are compared with the roles of the card whose pinId equals id.
        struct Expected {
            const char *login;
            const char *id;
            Tone tone;
            const char *labelKey;
            bool chipTappable;
            QStringList menu;
            QStringList swipe;
            double swipeExtent;
        };
        const QStringList deleteOnly{QStringLiteral("generic_delete")};
        // clang-format off
        const QList<Expected> expected{
            {"amina", "m-1", Tone::Primary, "MISSION_published", false, {}, deleteOnly, 0.40},
            {"amina", "m-2", Tone::Accent, "MISSION_inProgress", true, {QStringLiteral("Tasklora done")},
             {QStringLiteral("generic_Done"), QStringLiteral("generic_delete")}, 0.75},
            {"demo", "m-5", Tone::Success, "MISSION_done", false, {}, deleteOnly, 0.40},
        };
        // clang-format on
        QPointer<MyMissionRowsModel> rows;
        // Created in the first round, once there is a rows object to watch, and kept through the
        // second sign-in. The tester thereby also sees the rows of one user being replaced by
        // those of the next in the same model.
        std::optional<QAbstractItemModelTester> tester;
        for (const char *login : {"amina", "demo"}) {
            f.signIn(QString::fromLatin1(login));
            // The rows are tested for null first because the view model was built without stores.
            // The ten seconds replace the five that QTRY_VERIFY waits by default, since a whole
            // sign-in comes before the load.
            QTRY_VERIFY_WITH_TIMEOUT(list.missions() && !list.isListLoading() && list.missions()->count() > 0, 10000);
            // The first round has no earlier object to compare with. In the second, the rows
            // object has to be the one seen before, so that views bound to it keep working across
            // users.
            QVERIFY(!rows || rows == list.missions());
            rows = list.missions();
            if (!tester)
                tester.emplace(rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
            const QMap<QString, QVariantMap> shown = cards();
            for (const Expected &e : expected) {
                if (qstrcmp(e.login, login) != 0)
                    continue;
                const QVariantMap card = shown.value(QString::fromLatin1(e.id));
                QVERIFY2(!card.isEmpty(), e.id);
                QCOMPARE(card.value(QStringLiteral("statusTone")).toInt(), int(e.tone));
                QCOMPARE(card.value(QStringLiteral("statusLabelKey")).toString(), QString::fromLatin1(e.labelKey));
                QCOMPARE(card.value(QStringLiteral("chipTappable")).toBool(), e.chipTappable);
                QCOMPARE(card.value(QStringLiteral("menuEntries")).toStringList(), e.menu);
                QCOMPARE(card.value(QStringLiteral("swipeActions")).toStringList(), e.swipe);
                QCOMPARE(card.value(QStringLiteral("swipeExtent")).toDouble(), e.swipeExtent);
                QCOMPARE(card.value(QStringLiteral("idText")).toString(),
                         QStringLiteral("[ %1 ]").arg(QLatin1String(e.id)));
                QVERIFY(
                    card.value(QStringLiteral("categoryLabelKey")).toString().startsWith(QStringLiteral("category_")));
                QVERIFY(
                    card.value(QStringLiteral("categoryImage")).toString().startsWith(QStringLiteral("qrc:/content/")));
                // Checks the shape of the date, two digits, two digits, four digits, and not its
                // value, so the seeded dates can change freely.
                QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4}$"))
                            .match(card.value(QStringLiteral("createdDateText")).toString())
                            .hasMatch());
            }
            f.signOut();
        }
    }

    // The same mission is marked done twice. The prepared 409 is used up by the first attempt, so
    // the second reaches the real handler and is accepted, and each attempt has to raise exactly
    // one of the two signals.
    void markDoneOpensTheRatingOnlyWhenAccepted()
    {
        MissionFixture f;
        f.signIn(QStringLiteral("amina"));
        MyMissionsViewModel list(f.stores());
        QAbstractItemModelTester missionsTester(list.missions(),
                                                QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy rate(&list, &MyMissionsViewModel::rateRequested);
        QSignalSpy refused(&list, &MyMissionsViewModel::completeFailed);

        f.backend->failNext("PUT", QStringLiteral("^/mission/complete/m-2$"),
                            Response::error(409, QStringLiteral("CONFLICT"), QStringLiteral("Not finished")));
        list.markDone(QStringLiteral("m-2"));
        QTRY_COMPARE(refused.size(), 1);
        QCOMPARE(refused.first().at(0).toString(), QStringLiteral("Not finished"));
        // Read after the refusal has arrived, so a rating request sent along with it would already
        // be counted. The check on refused at the end does the same for the accepted attempt.
        QCOMPARE(rate.size(), 0);

        list.markDone(QStringLiteral("m-2"));
        QTRY_COMPARE(rate.size(), 1);
        QCOMPARE(rate.first().at(0).toString(), QStringLiteral("m-2"));
        QCOMPARE(refused.size(), 1);
    }

    void requestsAreListedByStatusAndAcceptedThroughTheHolder()
    {
        MissionFixture f;
        f.signIn(QStringLiteral("amina"));
        MissionRequestsModel requests(f.stores());
        QAbstractItemModelTester tester(&requests, QAbstractItemModelTester::FailureReportingMode::QtTest);
        requests.open(QStringLiteral("m-1"));
        QTRY_VERIFY(requests.count() > 0);
        const QModelIndex first = requests.index(0);
        // The link id is kept now because both accept calls below need it, and the second one
        // follows a refusal that must leave the request as it was.
        const QString linkId = first.data(MissionRequestsModel::LinkIdRole).toString();
        QCOMPARE(first.data(MissionRequestsModel::ButtonsRole).toStringList(),
                 QStringList({QStringLiteral("generic_reject"), QStringLiteral("accept_request")}));
        // Rejected requests are filtered out by the model, so no row may carry that status,
        // whatever the back end sends.
        for (int row = 0; row < requests.count(); ++row)
            QVERIFY(requests.index(row).data(MissionRequestsModel::StatusRole).toString() != QLatin1String("rejected"));
        QVERIFY(first.data(MissionRequestsModel::DateTextRole).toString().count(QLatin1Char('/')) == 2);
        // The proposed price in the client's one amount form (the card adds only its label).
        QCOMPARE(first.data(MissionRequestsModel::PriceTextRole).toString(),
                 localeformat::amount(QStringLiteral("1500")));

        // A change of the holder that leaves the rows as they are makes no row anew.
        QSignalSpy reset(&requests, &QAbstractItemModel::modelReset);
        // The signal is raised by hand while the state stays untouched. A model reset here would
        // rebuild the cards in the view for nothing, so the model has to compare its rows before
        // it resets.
        emit f.open->stateChanged();
        QCOMPARE(reset.size(), 0);

        QSignalSpy failed(&requests, &MissionRequestsModel::acceptFailed);
        f.backend->failNext("PUT", QStringLiteral("^/mission/accept_link/"),
                            Response::error(409, QStringLiteral("CONFLICT"), QStringLiteral("Taken")));
        requests.accept(linkId);
        QTRY_COMPARE(failed.size(), 1);
        QCOMPARE(failed.first().at(0).toString(), QStringLiteral("Taken"));

        requests.accept(linkId);
        QTRY_VERIFY(!requests.isLoading());
        QCOMPARE(requests.count(), 1); // the rejected request of this mission is never listed
        // After the accepted answer the same row changes its look: its buttons go from reject and
        // accept to chat and delete, which follows from the new link status.
        QTRY_VERIFY(requests.index(0).data(MissionRequestsModel::AcceptedRole).toBool());
        QCOMPARE(requests.index(0).data(MissionRequestsModel::ButtonsRole).toStringList(),
                 QStringList({QStringLiteral("open_chat"), QStringLiteral("delete_request")}));
    }

    // The requests panel and the mission forms built signed out follow the scope: the poster
    // who signs in gets her mission's requests and fields without a new page; at sign-out none
    // of hers stays, and the next sign-in's holders are the ones read.
    void aPageShownAcrossSignInsFollowsTheScope()
    {
        MissionFixture f;
        MissionRequestsModel requests;
        QAbstractItemModelTester tester(&requests, QAbstractItemModelTester::FailureReportingMode::QtTest);
        UpdateMissionFormModel edit;
        // This form is never started or given a mission. It is here to show that a form follows
        // the scope's draft store from its construction on.
        AddMissionFormModel add;
        edit.setMissionId(QStringLiteral("m-1"));
        edit.start();
        // Opened while nobody is signed in, so there is nothing to load yet. The model has to
        // remember the mission id and load it by itself at each sign-in, as open() is not called
        // again in the loop.
        requests.open(QStringLiteral("m-1"));
        // Compares addresses: both forms must hold the very draft store of the current scope, and
        // not one left from an earlier scope with equal contents.
        const auto readsTheScope = [&] {
            return edit.draft() == ScopeRoot::current<MissionDraftStore>()
                && add.draft() == ScopeRoot::current<MissionDraftStore>();
        };
        QVERIFY(readsTheScope());
        QSignalSpy addSwapped(&add, &MissionFormModelBase::draftChanged);

        // The second round repeats the whole check in a scope made after a sign-out, which shows
        // that the models bind anew each time and not just on the first change.
        for (int round = 0; round < 2; ++round) {
            // The count before the step is remembered because the test asks for at least one new
            // signal, not for an exact number of them.
            const qsizetype announced = addSwapped.size();
            f.signIn(QStringLiteral("amina"));
            // A QPointer turns null when its object is destroyed, which lets the end of the round
            // check that the old scope's store is really gone. A plain pointer would dangle there.
            const QPointer<OpenMissionStore> open = ScopeRoot::current<OpenMissionStore>();
            QVERIFY(open && readsTheScope());
            QVERIFY(addSwapped.size() > announced);
            QTRY_VERIFY_WITH_TIMEOUT(requests.count() > 0, 10000);
            QVERIFY(!requests.missionLoading() && !requests.loadFailed());
            QCOMPARE(requests.index(0).data(MissionRequestsModel::MissionIdRole).toString(), QStringLiteral("m-1"));
            QCOMPARE(requests.missionTitle(), open->state().mission->title());
            QTRY_VERIFY_WITH_TIMEOUT(edit.hasMission(), 10000);
            QCOMPARE(edit.address(), open->state().mission->address());

            const qsizetype announcedIn = addSwapped.size();
            f.signOut();
            QVERIFY(open != ScopeRoot::current<OpenMissionStore>());
            QVERIFY(readsTheScope());
            QVERIFY(addSwapped.size() > announcedIn);
            // These checks do not wait: the rows, the title and the form's mission have to be
            // empty by the time signOut() returns, so that no event can draw the former user's
            // data.
            QCOMPARE(requests.count(), 0);
            QVERIFY(requests.missionTitle().isEmpty());
            QVERIFY(!edit.hasMission());
            // The old store may outlive signOut() for a moment, so its end is waited for. A model
            // that still owned or shared it would keep it alive and let this wait run out.
            QTRY_VERIFY(!open);
            QTRY_VERIFY_WITH_TIMEOUT(!requests.isLoading(), 10000);
        }
    }

    // The list shows the route's mission only: a spinner while it loads, the error with a
    // retry after a failed load, never the requests of the mission opened before.
    void requestsShowOnlyTheRoutesMission()
    {
        MissionFixture f;
        f.signIn(QStringLiteral("amina"));
        MissionRequestsModel requests(f.stores());
        QAbstractItemModelTester tester(&requests, QAbstractItemModelTester::FailureReportingMode::QtTest);
        requests.open(QStringLiteral("m-1"));
        // Checked right after open(), before any event runs: the loading state has to be set by
        // the call itself, or the page would flash an empty list first.
        QVERIFY(requests.missionLoading());
        QTRY_VERIFY(requests.count() > 0);
        QVERIFY(!requests.missionLoading() && !requests.loadFailed());

        // The pattern ends right after the id, so the failure hits the load of mission m-2 and not
        // the requests whose paths merely begin the same way.
        f.backend->failNext("GET", QStringLiteral("^/mission/m-2$"),
                            Response::error(500, QStringLiteral("SERVER"), QStringLiteral("Down")));
        requests.open(QStringLiteral("m-2"));
        QCOMPARE(requests.count(), 0);
        QVERIFY(requests.missionLoading());
        QTRY_VERIFY(requests.loadFailed());
        // After the failed load the holder still has m-1 open. The panel therefore has to compare
        // the holder's mission with the one it was asked for; showing whatever is open would put
        // the requests of m-1 on the page of m-2.
        QCOMPARE(f.open->openMissionId(), QStringLiteral("m-1"));
        QCOMPARE(requests.count(), 0);
        QVERIFY(!requests.missionLoading());

        // retry() takes no id, so the model has to keep the one from the failed open(). The error
        // is cleared and the spinner returns at once, without waiting for the new answer.
        requests.retry();
        QVERIFY(requests.missionLoading() && !requests.loadFailed());
        QTRY_VERIFY(requests.count() > 0);
        QCOMPARE(f.open->openMissionId(), QStringLiteral("m-2"));
        for (int row = 0; row < requests.count(); ++row)
            QCOMPARE(requests.index(row).data(MissionRequestsModel::MissionIdRole).toString(), QStringLiteral("m-2"));
    }

    // The requests panel opened again, as the same panel or one built anew (another route, a
    // layout rebuilt), shows what the holder has at once and then the server's list: the worker
    // withdrew his accepted request and sent another meanwhile.
    void aPanelOpenedAgainShowsTheServersRequests_data()
    {
        QTest::addColumn<bool>("samePanel");
        QTest::newRow("the same panel") << true;
        QTest::newRow("a panel built anew") << false;
    }

    // Runs once for each row of the data function above. Both runs share every check, so a reused
    // panel and a new one must behave alike when opened.
    void aPanelOpenedAgainShowsTheServersRequests()
    {
        QFETCH(bool, samePanel);
        MissionFixture f;
        f.signIn(QStringLiteral("amina"));
        auto first = std::make_unique<MissionRequestsModel>(f.stores());
        first->open(QStringLiteral("m-2"));
        QTRY_COMPARE(first->count(), 1);
        QVERIFY(first->index(0).data(MissionRequestsModel::AcceptedRole).toBool());

        // The worker acts straight on the back end, past the poster's stores, which keep the
        // accepted link and are now out of date. He drops the old link before he sends a new
        // request.
        QVERIFY(actAs(*f.backend, QStringLiteral("yacine"), QStringLiteral("/mission/drop_mission_link/m-2"), "{}"));
        QVERIFY(actAs(*f.backend, QStringLiteral("yacine"), QStringLiteral("/mission/m-2/request_link_mission/"),
                      R"({"introduction_message":"Free again next week."})"));

        std::unique_ptr<MissionRequestsModel> second;
        if (!samePanel) {
            // The first panel is destroyed before the second is built, so the rows the second
            // shows at once can come only from the shared stores.
            first.reset();
            second = std::make_unique<MissionRequestsModel>(f.stores());
        }
        MissionRequestsModel &panel = samePanel ? *first : *second;
        QAbstractItemModelTester tester(&panel, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Empties the request log, so that the count of one below covers just what the reopened
        // panel asks for. The hold on the next line keeps that answer back while the old rows are
        // checked.
        f.backend->clearRequests();
        f.backend->holdNext("GET", QStringLiteral("^/mission/mission_link/list$"));
        panel.open(QStringLiteral("m-2"));
        // The held rows at once, no spinner, while the server is asked.
        QVERIFY(!panel.missionLoading() && !panel.loadFailed());
        QCOMPARE(panel.count(), 1);
        QVERIFY(panel.index(0).data(MissionRequestsModel::AcceptedRole).toBool());
        QTRY_COMPARE(f.backend->requestsTo(QStringLiteral("/mission/mission_link/list")).size(), 1);
        QVERIFY(!panel.missionLoading());
        QCOMPARE(f.backend->releaseHeld(), 1);
        // Waits for the replaced row: the new request is pending, so its accepted flag turns false
        // while the count stays at 1.
        QTRY_VERIFY(!panel.index(0).data(MissionRequestsModel::AcceptedRole).toBool());
        QCOMPARE(panel.count(), 1);
        QCOMPARE(panel.index(0).data(MissionRequestsModel::IntroductionRole).toString(),
                 QStringLiteral("Free again next week."));
        QCOMPARE(panel.index(0).data(MissionRequestsModel::ButtonsRole).toStringList(),
                 QStringList({QStringLiteral("generic_reject"), QStringLiteral("accept_request")}));
        QVERIFY(!panel.missionLoading() && !panel.loadFailed());
    }

    // Accept and reject run until their answer; a second one meanwhile is ignored.
    void anAnswerEndsTheWaitOfItsConfirmation()
    {
        MissionFixture f;
        f.signIn(QStringLiteral("amina"));
        MissionRequestsModel requests(f.stores());
        QAbstractItemModelTester tester(&requests, QAbstractItemModelTester::FailureReportingMode::QtTest);
        requests.open(QStringLiteral("m-1"));
        QTRY_VERIFY(requests.count() > 0);
        const QString linkId = requests.index(0).data(MissionRequestsModel::LinkIdRole).toString();
        QSignalSpy finished(&requests, &MissionRequestsModel::actionFinished);

        // The failure and the 200 ms delay act on the same request. The delay keeps the reject
        // running long enough for the accept below to be tried in the middle of it.
        f.backend->failNext("PUT", QStringLiteral("^/mission/reject_link/"),
                            Response::error(409, QStringLiteral("CONFLICT"), QStringLiteral("Taken")));
        f.backend->delay("PUT", QStringLiteral("^/mission/reject_link/"), 200);
        requests.reject(linkId);
        QVERIFY(requests.actionRunning());
        requests.accept(linkId); // ignored while the reject waits
        QTRY_COMPARE(finished.size(), 1);
        QVERIFY(!requests.actionRunning());
        // One signal ends both kinds of action. The refused reject gives false, false and the back
        // end's message; the successful accept further down gives true, true and an empty text.
        QCOMPARE(finished.first(), QVariantList({false, false, QStringLiteral("Taken")}));
        // The accept was dropped and not queued: even after the reject has ended, no accept
        // request is in the log.
        QVERIFY(f.backend->requestsTo(QStringLiteral("/mission/accept_link/") + linkId).isEmpty());

        f.backend->clearOverrides();
        requests.accept(linkId);
        QVERIFY(requests.actionRunning());
        QTRY_COMPARE(finished.size(), 2);
        QCOMPARE(finished.last(), QVariantList({true, true, QString()}));
        // The answer arrives with the reloaded links.
        QVERIFY(requests.index(0).data(MissionRequestsModel::AcceptedRole).toBool());
    }

    void ratingSendsOnlyForAnAcceptedWorkerAndKeepsWhatFailed()
    {
        MissionFixture f;
        f.signIn(QStringLiteral("amina"));
        RateUserMissionModel form(f.stores());
        QSignalSpy rated(&form, &RateUserMissionModel::rated);
        QSignalSpy failed(&form, &RateUserMissionModel::rateFailed);

        // A mission without accepted worker: nothing is sent, nothing shown as a success.
        form.setMissionId(QStringLiteral("m-1"));
        form.open(true);
        QTRY_COMPARE(f.open->openMissionId(), QStringLiteral("m-1"));
        // Stars are chosen so that a missing rating cannot be what stops this post; the missing
        // accepted worker is the one reason left.
        form.chooseStars(4);
        f.backend->clearRequests();
        form.post();
        QTRY_COMPARE(failed.size(), 1);
        QVERIFY(f.backend->requestsTo(QStringLiteral("/mission/rate-user/2")).isEmpty());
        QCOMPARE(rated.size(), 0);

        // No star: the required message, nothing sent; a star hides it.
        form.setMissionId(QStringLiteral("m-2"));
        form.open(true);
        QTRY_COMPARE(f.open->openMissionId(), QStringLiteral("m-2"));
        // The four stars given for m-1 are gone once the form is opened for m-2.
        QCOMPARE(form.rate(), 0);
        form.post();
        QVERIFY(form.ratingRequiredShown());
        form.chooseStars(5);
        QVERIFY(!form.ratingRequiredShown());

        // A refused rating keeps the stars and the review.
        form.setReview(QStringLiteral("  Quick and tidy  "));
        f.backend->failNext("PUT", QStringLiteral("^/mission/rate-user/"),
                            Response::error(500, QStringLiteral("SERVER"), QStringLiteral("Down")));
        form.post();
        QVERIFY(form.sending());
        form.post(); // ignored while sending
        // The count of 2 is made up of the post without accepted worker and this refused one. The
        // post without stars raised no rateFailed, as it is answered by the message in the form.
        QTRY_COMPARE(failed.size(), 2);
        QCOMPARE(failed.last().at(0).toString(), QStringLiteral("Down"));
        QCOMPARE(form.rate(), 5);
        // The review is kept as typed, with its outer spaces: trimming applies to what is sent and
        // not to the text in the form.
        QCOMPARE(form.review(), QStringLiteral("  Quick and tidy  "));
        QVERIFY(!form.sending());

        // Sent: the trimmed review goes out, the form resets.
        f.backend->clearRequests();
        form.post();
        QTRY_COMPARE(rated.size(), 1);
        const auto sent = f.backend->requestsTo(QStringLiteral("/mission/rate-user/2"));
        QCOMPARE(sent.size(), 1);
        // The quotation marks belong to the searched text, so the check fails if any space is left
        // around the review in the body.
        QVERIFY(sent.first().request.body.contains("\"Quick and tidy\""));
        QCOMPARE(form.rate(), 0);
        QVERIFY(form.review().isEmpty());
    }
};

// Supplies main() with an application object, whose event loop the network and the QTRY waits
// need. The moc file is included below because the Q_OBJECT class is declared in this source file
// and not in a header.
QTEST_MAIN(MyMissionsFlowTest)
#include "my_missions_flow_test.moc"
