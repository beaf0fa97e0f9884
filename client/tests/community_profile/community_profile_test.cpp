// SPDX-License-Identifier: MIT
// Another user's profile against the test back end: the holder (fetch, failures, rating),
// the family of holders, the popup's size, the rating card rule and the view model the
// popup and the mobile page read.
#include "../community_support/community_fixture.h"

#include "apps/client/community/other_user_profile/other_user_profile_model.h"
#include "apps/client/community/other_user_profile/other_user_profile_provider.h"
#include "apps/client/community/other_user_profile/user_review_list_model.h"
#include "core/links/open_mission_source.h"
#include "core/translations/translation_catalog.h"

#include <QAbstractItemModelTester>
#include <QtTest>

using namespace communitytest;

namespace {

// Looked up at each call instead of being kept, so a test gets the service registered at that
// moment. Both callers build their Fixture first.
std::shared_ptr<VxServiceClientService> backend()
{
    return Locator::instance().get<VxServiceClientService>();
}

// Only the id and the status vary. The poster is always user 3, which the title test relies on.
// Both values go into one arg call, so a placeholder inside the first value would not be replaced
// by the second.
Mission missionWith(const QString &id, const QString &status)
{
    return Mission::fromJson(
        WireJson::parse(QStringLiteral(R"({"id":"%1","title":"t","geolocation":{"latitude":"1","longitude":"2"},
        "description":"d","proposal_user":{"id":"3","login":"demo"},"category":"Moving","address":"a",
        "created_date":"2024-05-01T10:00:00.000Z","updated_date":"2024-05-01T10:00:00.000Z","mission_status":"%2",
        "files":[],"is_archived":false})")
                            .arg(id, status)
                            .toStdString()));
}

} // namespace

// The first four tests call static rules with plain values and need no back end. The others build
// a Fixture and go through the layers from the bottom up: one holder, the family that shares
// holders between views, then the model that takes its holder from that family.
class CommunityProfileTest : public QObject {
    Q_OBJECT

private slots:
    void popupSizeIsClamped_data()
    {
        QTest::addColumn<QSizeF>("window");
        QTest::addColumn<QSizeF>("popup");
        // clang-format off
        QTest::newRow("small") << QSizeF(1000, 600) << QSizeF(800, 600);
        QTest::newRow("middle") << QSizeF(1600, 1000) << QSizeF(960, 850);
        QTest::newRow("large") << QSizeF(2560, 1440) << QSizeF(1200, 900);
        // clang-format on
    }
    void popupSizeIsClamped()
    {
        QFETCH(QSizeF, window);
        QFETCH(QSizeF, popup);
        QCOMPARE(OtherUserProfileModel::popupSize(window.width(), window.height()), popup);
    }

    void ratingCardRule_data()
    {
        // Every row that hides the card differs from the first row in a single condition, so a
        // failing row points to the condition that was lost.
        QTest::addColumn<bool>("alreadyRated");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QString>("openId");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("shown");
        // clang-format off
        QTest::newRow("done, own mission") << false << true << "m-5"
                                           << "done" << true;
        QTest::newRow("already rated") << true << true << "m-5"
                                       << "done" << false;
        QTest::newRow("ratings not loaded") << false << false << "m-5"
                                            << "done" << false;
        QTest::newRow("in progress") << false << true << "m-5"
                                     << "in_progress" << false;
        QTest::newRow("another mission") << false << true << "m-2"
                                         << "done" << false;
        QTest::newRow("no open mission") << false << true << ""
                                         << "done" << false;
        // clang-format on
    }
    void ratingCardRule()
    {
        QFETCH(bool, alreadyRated);
        QFETCH(bool, loaded);
        QFETCH(QString, openId);
        QFETCH(QString, status);
        QFETCH(bool, shown);
        // An empty id stands for having no open mission at all, which is a different case from an
        // open mission with another id.
        const std::optional<Mission> open
            = openId.isEmpty() ? std::nullopt : std::optional<Mission>(missionWith(openId, status));
        QCOMPARE(OtherUserProfileModel::ratingCardRule(alreadyRated, loaded, open, QStringLiteral("m-5")), shown);
    }

    // The narrow page names whom it shows: the poster of the profile's mission, or a requester.
    void titleNamesPosterOrRequester()
    {
        // The profile's mission is fixed to m-5, so the cases vary only the open mission and the
        // user shown.
        const auto key = [](const std::optional<Mission> &open, const char *user) {
            return OtherUserProfileModel::titleKeyFor(open, QStringLiteral("m-5"), QString::fromLatin1(user));
        };
        const QString poster = QStringLiteral("mission_Poster_Information");
        const QString requester = QStringLiteral("mission_Requester_Information");
        // User 3 posted m-5 according to missionWith, so the poster title applies. User 9 did not,
        // so the next case gives the requester title.
        QCOMPARE(key(missionWith(QStringLiteral("m-5"), QStringLiteral("done")), "3"), poster);
        QCOMPARE(key(missionWith(QStringLiteral("m-5"), QStringLiteral("published")), "9"), requester);
        // Without the profile's mission at hand nothing says otherwise.
        QCOMPARE(key(missionWith(QStringLiteral("m-2"), QStringLiteral("done")), "9"), poster);
        QCOMPARE(key(std::nullopt, "9"), poster);
    }

    void starsAreClamped()
    {
        // The count stays within 0 to 5 whatever the rating: 7 gives 5, -2 gives 0, and 3 is kept.
        QCOMPARE(UserReviewListModel::filledStars(7), 5);
        QCOMPARE(UserReviewListModel::filledStars(-2), 0);
        QCOMPARE(UserReviewListModel::filledStars(3), 3);
    }

    void fetchLoadsOrRecordsTheFailure()
    {
        Fixture f;
        OtherUserProfileProvider holder(backend(), QStringLiteral("2"));
        // The constructor starts the first fetch itself, so the holder is loading before any
        // method has been called.
        QVERIFY(holder.state().isLoading);
        QTRY_VERIFY(!holder.state().isLoading);
        QCOMPARE(holder.state().otherUser->login(), QStringLiteral("yacine"));

        // No record in the answer: no user, no error.
        f.backend->failNext("GET", QStringLiteral("^/users/2$"), testbackend::Response::raw("", "application/json"));
        // The replaced answer is a success with an empty body, so it is not treated as a failure.
        // It still removes the user loaded before: yacine must not stay on show.
        awaitTask(holder.fetchUserProfile(QStringLiteral("2")));
        QVERIFY(!holder.state().otherUser);
        QVERIFY(holder.state().errorMessage.isEmpty());

        // A server failure with a message shows it.
        f.backend->failNext(
            "GET", QStringLiteral("^/users/2$"),
            testbackend::Response::error(404, QStringLiteral("error"), QStringLiteral("User not found")));
        LogCapture log;
        awaitTask(holder.fetchUserProfile(QStringLiteral("2")));
        QVERIFY(!holder.state().otherUser);
        QCOMPARE(holder.state().errorMessage, QStringLiteral("User not found"));
        // The log line carries the id of the user whose fetch failed.
        QCOMPARE(log.lines().filter(QStringLiteral("Error fetching other user profile: 2")).size(), 1);
    }

    void rateSendsTheStateAndReportsFailures()
    {
        Fixture f(QStringLiteral("amina"));
        OtherUserProfileProvider holder(backend(), QStringLiteral("3"));
        QTRY_VERIFY(!holder.state().isLoading);
        // The stars and the review are stored in the holder's state, and rateUser takes only the
        // two ids. Both therefore have to be set before the call.
        holder.starsChosen(4);
        holder.reviewWritten(QString());
        f.backend->clearRequests();
        // No value means success; a failure comes back as the text to show.
        QCOMPARE(awaitTask(holder.rateUser(QStringLiteral("m-5"), QStringLiteral("3"))), std::nullopt);
        const testbackend::Request &sent = f.backend->requests().first().request;
        QCOMPARE(sent.path, QStringLiteral("/mission/rate-user/3"));
        QCOMPARE(sent.queryValue(QStringLiteral("mission_id")), QStringLiteral("m-5"));
        // The body is compared as text, so an extra field would fail the test. The null review
        // goes out as an empty string and is not left out.
        QCOMPARE(QString::fromStdString(sent.jsonBody()->dump()), QStringLiteral(R"({"rating":4,"review":""})"));
        QVERIFY(!holder.state().isLoading);

        // A server failure without a message gives the translated default, never its key.
        TranslationCatalog catalog;
        // Without an active locale qtTrId returns the id itself. The check after this one makes
        // sure that a real translation exists, since the comparison further down would otherwise
        // accept the bare key.
        QVERIFY(catalog.setActiveLocale(QStringLiteral("fr_FR")));
        QVERIFY(qtTrId("Failure_Something_went_wrong") != QLatin1String("Failure_Something_went_wrong"));
        f.backend->failNext("PUT", QStringLiteral("^/mission/rate-user/"),
                            testbackend::Response::raw("{}", "application/json", 500));
        QCOMPARE(awaitTask(holder.rateUser(QStringLiteral("m-5"), QStringLiteral("3"))),
                 std::optional<QString>(qtTrId("Failure_Something_went_wrong")));
        // The failure is reported through the return value alone and leaves the state's error text
        // empty, unlike a failed fetch.
        QVERIFY(holder.state().errorMessage.isEmpty());
    }

    // Views of one user share a holder, which goes with the last of them.
    void familySharesAndDropsHolders()
    {
        Fixture f;
        QPointer<OtherUserProfiles> profiles = Fixture::current<OtherUserProfiles>();
        // Plain objects are enough to act as views, because the family only needs an object whose
        // lifetime it can follow.
        auto popup = std::make_unique<QObject>();
        auto page = std::make_unique<QObject>();
        QPointer<OtherUserProfileProvider> first = profiles->acquire(QStringLiteral("2"), popup.get());
        QCOMPARE(profiles->acquire(QStringLiteral("2"), page.get()), first.data());
        QCOMPARE(profiles->existing(QStringLiteral("2")), first.data());
        QTRY_VERIFY(first->state().otherUser.has_value());
        first->starsChosen(3);
        // The popup gives the holder back explicitly, but the page still uses it, so it has to
        // stay.
        profiles->release(QStringLiteral("2"), popup.get());
        QVERIFY(first);
        // Destroying a view counts as releasing it. The holder is gone as soon as the last view
        // is, which is why the next check does not retry.
        page.reset();
        QVERIFY(!first);
        QVERIFY(!profiles->existing(QStringLiteral("2")));
        // A new holder starts from nothing: the 3 stars chosen in the earlier one read as 0, and
        // the user is being loaded again.
        QPointer<OtherUserProfileProvider> again = profiles->acquire(QStringLiteral("2"), popup.get());
        QCOMPARE(again->state().rate, 0);
        QVERIFY(again->state().isLoading);
    }

    // Another signed-in user gets holders of their own: the first one's go with their scope,
    // and a record that arrives for them lands nowhere; a page shown across the change follows
    // the new scope and reads the user through its holder.
    void anotherUserStartsOverAndLateAnswersAreDropped()
    {
        Fixture f;
        OtherUserProfileModel demos;
        QAbstractItemModelTester reviewsTester(demos.reviews(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Set before the user id, because setting the id starts the fetch. The record is then
        // still on its way when the signed-in user changes.
        f.backend->delay("GET", QStringLiteral("^/users/2$"), 300);
        demos.setUserId(QStringLiteral("2"));
        QPointer<OtherUserProfiles> demoProfiles = Fixture::current<OtherUserProfiles>();
        QPointer<OtherUserProfileProvider> demoHolder = demoProfiles->existing(QStringLiteral("2"));
        QVERIFY(demoHolder);
        QVERIFY(demos.loading());

        f.signIn(QStringLiteral("amina"));
        // The scope may go a little later, so this check retries. Once the family is gone its
        // holder must be gone too, without further waiting.
        QTRY_VERIFY(!demoProfiles);
        QVERIFY(!demoHolder);
        QPointer<OtherUserProfiles> aminas = Fixture::current<OtherUserProfiles>();
        QVERIFY(aminas != demoProfiles);
        // The page shown across the change reads the user through the new scope's holder.
        QPointer<OtherUserProfileProvider> aminasHolder = aminas->existing(QStringLiteral("2"));
        // No other view has asked for user 2 in the new scope yet, so this holder can only come
        // from the first model, which moved over by itself.
        QVERIFY(aminasHolder);
        f.backend->clearOverrides();
        OtherUserProfileModel aminasView;
        QAbstractItemModelTester aminasTester(aminasView.reviews(),
                                              QAbstractItemModelTester::FailureReportingMode::QtTest);
        aminasView.setUserId(QStringLiteral("2"));
        // The second model joins the holder already in use and does not replace it.
        QCOMPARE(aminas->existing(QStringLiteral("2")), aminasHolder.data());
        QTRY_VERIFY(aminasView.userFound());
        // The first model finds the user as well, although its own first request was cut off by
        // the user change.
        QTRY_VERIFY(demos.userFound());
        QVERIFY(!demos.loading());
    }

    // Amina worked on demo's finished mission m-5 and has not rated demo: the card shows; she
    // posts without stars, then with stars and a blank review.
    void modelShowsTheRatingCardAndPosts()
    {
        Fixture f(QStringLiteral("amina"));
        OtherUserProfileModel model;
        QAbstractItemModelTester tester(model.reviews(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The model asks this function who is signed in. It returns amina's id, so her own rating
        // can be told from those of others.
        model.setSignedInUserReader([] { return QStringLiteral("1"); });
        model.setUserId(QStringLiteral("3"));
        model.setMissionId(QStringLiteral("m-5"));
        model.load();
        QTRY_VERIFY(model.ratingsLoaded());
        QVERIFY(model.userFound());
        QCOMPARE(model.displayName(), QStringLiteral("Demo User"));
        QCOMPARE(model.photoPath(), QStringLiteral("users/3/photo/f-demo-photo/download"));
        QCOMPARE(model.about(), QStringLiteral("Trying things out"));
        QVERIFY(model.verified());
        QVERIFY(model.ratingCardVisible());
        QCOMPARE(model.reviews()->rowCount(), 1);

        f.backend->clearRequests();
        // Without stars the post is refused before anything is sent. The result is a translation
        // key, and ratingRequired stays on until a rate is chosen.
        QCOMPARE(awaitTask(model.postAsync(QStringLiteral("great"))),
                 std::optional<QString>(QStringLiteral("rating_Required")));
        QVERIFY(model.ratingRequired());
        QVERIFY(f.backend->requests().isEmpty());
        model.chooseRate(5);
        QVERIFY(!model.ratingRequired());

        QSignalSpy done(&model, &OtherUserProfileModel::ratingDone);
        // A review of blanks only is sent as an empty string, as the body below shows.
        QCOMPARE(awaitTask(model.postAsync(QStringLiteral("   "))), std::nullopt);
        QCOMPARE(done.size(), 1);
        QVERIFY(done.first().at(0).toBool());
        QCOMPARE(done.first().at(3).toString(), QStringLiteral("qrc:/content/images/happy_zarki.png"));
        QCOMPARE(QString::fromStdString(f.backend->requests().first().request.jsonBody()->dump()),
                 QStringLiteral(R"({"rating":5,"review":""})"));
    }

    // Demo rated amina before (for any mission): no card; two reviews listed.
    void modelHidesTheCardOnceRated()
    {
        Fixture f(QStringLiteral("demo"));
        OtherUserProfileModel model;
        QAbstractItemModelTester tester(model.reviews(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setSignedInUserReader([] { return QStringLiteral("3"); });
        model.setUserId(QStringLiteral("1"));
        model.setMissionId(QStringLiteral("m-5"));
        model.load();
        // The card is also hidden while the ratings are not loaded. Waiting here makes sure that
        // the next check sees it hidden because demo has already rated.
        QTRY_VERIFY(model.ratingsLoaded());
        QVERIFY(!model.ratingCardVisible());
        QCOMPARE(model.totalReviews(), 2);
        // Positions count from 1, so the review at row 1 has position 2.
        QCOMPARE(model.reviews()->data(model.reviews()->index(1), UserReviewListModel::PositionRole).toInt(), 2);
        QCOMPARE(model.reviews()->data(model.reviews()->index(0), UserReviewListModel::StarsRole).toInt(), 5);
        // Each review names its author, not "User 1".
        QCOMPARE(model.reviews()->data(model.reviews()->index(0), UserReviewListModel::ReviewerRole).toString(),
                 QStringLiteral("Demo User"));
        QCOMPARE(model.reviews()->data(model.reviews()->index(1), UserReviewListModel::ReviewerRole).toString(),
                 QStringLiteral("Yacine Haddad"));
        QVERIFY(!model.reportDisabled());
        QVERIFY(model.galleryPaths().isEmpty());
    }

    // The desktop popup shows at most 8 gallery items, the mobile page all of them.
    void galleryLimit()
    {
        // Yacine is signed in to add to his own gallery, and demo then looks at it. The 7 uploads
        // join 2 seeded items, which makes 9, one more than the popup shows.
        Fixture f(QStringLiteral("yacine"));
        QList<MultipartFile> files;
        for (int i = 0; i < 7; ++i)
            files << MultipartFile{QStringLiteral("g%1.png").arg(i), QStringLiteral("image/png"), QByteArray(3, 'x')};
        awaitTask(f.facade->uploadUserWorkGallery(files, QStringLiteral("2")));
        f.signIn(QStringLiteral("demo"));

        for (const bool mobile : {false, true}) {
            OtherUserProfileModel model;
            // Each round uses a new model, and the mode is set before the user id, so the limit is
            // in place when the gallery arrives.
            model.setMobile(mobile);
            model.setUserId(QStringLiteral("2"));
            QTRY_VERIFY(model.userFound());
            QCOMPARE(model.galleryPaths().size(), mobile ? 9 : 8);
            // The first path is a seeded item in both modes, so the popup's limit cuts from the
            // end of the list.
            QCOMPARE(model.galleryPaths().first(), QStringLiteral("users/2/work-gallery/f-gal-1/download"));
        }
    }
};

// These tests work on holders and models without any window, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(CommunityProfileTest)
#include "community_profile_test.moc"
