// SPDX-License-Identifier: MIT
// Filling from the session, the readers, ratings, history and receipts, the end of a session,
// the form's typing and another user's scope.
#include "profile_state_test.h"

#include "api_routes.h"
#include "app/root/app_bar_model.h"
#include "app/root/nav_rules.h"
#include "apps/client/authentication/presentation/sign_in_model.h"
#include "apps/client/profile/application/session_logout.h"
#include "apps/client/profile/data/profile_ratings.h"
#include "apps/client/profile/data/receipt_store.h"
#include "apps/client/profile/presentation/profile_form_model.h"
#include "apps/client/profile/presentation/profile_wallet_model.h"
#include "components/validation.h"
#include "core/services/chat/chat_socket_service.h"
#include "core/services/session_ended_hook.h"
#include "failing_file_sink.h"
#include "helpers/exception_text.h"
#include "routes_common.h"
#include "services/failures/failure_text.h"
#include "services/locator/locator.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

// Checks the signed-in user's profile stores against a seeded test back end: how they fill from
// the session, read ratings, history and receipts, and go when the session ends. Each test runs
// between a setup that starts a new back end and storage and a cleanup that puts the shared
// settings back. Tests act on the current user's stores, or on models that outlive them, and
// compare the state or the recorded requests. Where two loads overlap, the first answer is held or
// delayed and let go after the second step. The message key is made once for the whole run, before
// any test.
void ProfileStateTest::initTestCase()
{
    hostKey = std::make_shared<MessageHostKey>();
    hostKey->setCurrentContext(&root);
}

void ProfileStateTest::init()
{
    backend = testbackend::startSeededBackend();
    // A failed check here keeps the test function from running, so tests may use the back end
    // without asking.
    QVERIFY(backend);
    store = std::make_shared<MemoryStorage>();
    wire();
}

void ProfileStateTest::cleanup()
{
    // The clock, the receipts folder and the locator belong to the whole process, so they are put
    // back here. QtTest calls this after a failed test too, which keeps one test's settings out of
    // the next.
    Validation::setClock({});
    ReceiptStore::setDocumentsFolder(QString());
    // The locator lets go of the services first, then the test drops its own hold, and the back
    // end goes last so that it outlives its callers.
    Locator::instance().reset();
    auth.reset();
    backend.reset();
}

void ProfileStateTest::formatsPhoneNumbers_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::newRow("ten digits") << "0555123456"
                                << "05 55123456";
    // Blanks are dropped first, which leaves ten digits; then one blank is put after the second.
    QTest::newRow("ten digits typed in groups") << "05 55 12 34 56"
                                                << "05 55123456";
    // The blanks go here as well, although there is nothing to group: " 0 5" becomes "05".
    QTest::newRow("two characters") << " 0 5"
                                    << "05";
    // Without its blank this has eleven digits, so it is not grouped and comes back with the blank
    // where it was.
    QTest::newRow("eleven digits kept as stored") << "055 51234567"
                                                  << "055 51234567";
    QTest::newRow("international") << "+213550000001"
                                   << "+213550000001";
    QTest::newRow("empty") << ""
                           << "";
    // clang-format on
}

void ProfileStateTest::formatsPhoneNumbers()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QCOMPARE(ProfileFormStore::formatPhoneNumber(stored), shown);
}

void ProfileStateTest::formatsAndParsesBirthdays()
{
    QCOMPARE(ProfileFormStore::formatBirthdayDate(Date(1990, 3, 9)), QStringLiteral("09/03/1990"));
    // No birthday gives an empty text, not a placeholder date.
    QCOMPARE(ProfileFormStore::formatBirthdayDate(std::nullopt), QString());
    QCOMPARE(ProfileFormStore::parseBirthdayString(QStringLiteral("09/03/1990")),
             std::optional<Date>(Date(1990, 3, 9)));
    // The reader takes exactly two digits, two digits and four digits with slashes. One-digit
    // parts, dashes, a short year, an empty text and even a single blank at the end are refused,
    // since nothing is trimmed.
    for (const char *bad : {"9/3/1990", "09-03-1990", "09/03/90", "", "09/03/1990 "})
        QVERIFY2(!ProfileFormStore::parseBirthdayString(QString::fromLatin1(bad)), bad);
}

// The tolerant reader: each row is a body and the expected reading or error.
void ProfileStateTest::readsRatingsTolerantly_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("expected");
    // Left without its closing brace on purpose, so that a row can add more fields before it
    // closes the object.
    const QByteArray item = R"({"id":"r1","rating":4,"created_at":"2024-05-06T08:00:00Z","rating_by_id":"u2")";
    // clang-format off
    QTest::newRow("empty, no total") << QByteArray(R"({"items":[]})") << "0 items total=0 avg=0";
    // Numbers sent as text are read, so "7" counts as 7.
    QTest::newRow("total as text") << QByteArray(R"({"items":[],"total":"7"})") << "0 items total=7 avg=0";
    QTest::newRow("total rounded") << QByteArray(R"({"items":[],"total":3.6})") << "0 items total=4 avg=0";
    // A total that cannot be read falls back to the number of items, here 1. The rows without any
    // total follow the same rule.
    QTest::newRow("unreadable total") << QByteArray("{\"items\":[" + item + "}],\"total\":\"many\"}")
                                      << "1 items total=1 avg=0 first=4 '' Anonymous";
    QTest::newRow("average as text") << QByteArray(R"({"items":[],"average_rating":"4.50"})")
                                     << "0 items total=0 avg=4.5";
    // An unreadable average becomes 0 and not an error, because only the items themselves are read
    // strictly.
    QTest::newRow("average unreadable")
        << QByteArray(R"({"items":[],"average_rating":"x"})") << "0 items total=0 avg=0";
    QTest::newRow("average as flag") << QByteArray(R"({"items":[],"average_rating":true})")
                                     << "0 items total=0 avg=0";
    // A number with a fraction is rounded, 4.5 to 5, while the same value sent as text is an error
    // in the next row.
    QTest::newRow("rating rounded half away")
        << QByteArray(R"({"items":[{"id":"r1","rating":4.5,"created_at":"2024-05-06","rating_by_id":"u2"}]})")
        << "1 items total=1 avg=0 first=5 '' Anonymous";
    QTest::newRow("rating text with fraction")
        << QByteArray(R"({"items":[{"id":"r1","rating":"4.5","created_at":"2024-05-06","rating_by_id":"u2"}]})")
        << "error: Rating item missing int \"rating\"";
    // A name made of blanks counts as no name and is shown as Anonymous.
    QTest::newRow("blank reviewer") << QByteArray("{\"items\":[" + item
                                                  + ",\"reviewer_name\":\"   \",\"review\":\"ok\"}]}")
                                    << "1 items total=1 avg=0 first=4 'ok' Anonymous";
    QTest::newRow("reviewer trimmed") << QByteArray("{\"items\":[" + item + ",\"reviewer_name\":\" Ann \"}]}")
                                      << "1 items total=1 avg=0 first=4 '' Ann";
    // A date without a time is accepted in the rows above. What is no date at all fails the whole
    // answer, and the message quotes it.
    QTest::newRow("bad date") << QByteArray(
        R"({"items":[{"id":"r1","rating":4,"created_at":"soon","rating_by_id":"u2"}]})")
                              << "error: Invalid created_at: soon";
    QTest::newRow("missing id") << QByteArray(
        R"({"items":[{"rating":4,"created_at":"2024-05-06","rating_by_id":"u"}]})")
                                << "error: Rating item missing string \"id\"";
    QTest::newRow("missing rater") << QByteArray(R"({"items":[{"id":"r","rating":4,"created_at":"2024-05-06"}]})")
                                   << "error: Rating item missing string \"rating_by_id\"";
    // The message names the JSON kind that was found, which tells a wrong item from a wrong body.
    QTest::newRow("item is a text") << QByteArray(R"({"items":["r1"]})")
                                    << "error: Each rating item must be an object, got string";
    QTest::newRow("body is an array")
        << QByteArray("[]") << "error: Ratings response must be a JSON object, got array";
    // A list that is not there is reported as null, so an empty object is an error while an empty
    // list is not.
    QTest::newRow("items missing") << QByteArray("{}")
                                   << "error: Ratings response \"items\" must be a list, got null";
    // clang-format on
}

void ProfileStateTest::readsRatingsTolerantly()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, expected);
    QString got;
    // The reading and the error are both brought into one line of text, so a single column can
    // hold either outcome.
    try {
        const WireJson json = parseWireJson(body);
        const ProfileRatingsResponse r = ProfileRatingsResponseParser::parse(&json);
        // The average is printed in its shortest form, so 0.0 gives "0" and "4.50" gives "4.5".
        got = QStringLiteral("%1 items total=%2 avg=%3").arg(r.items.size()).arg(r.total).arg(r.averageRating);
        if (!r.items.isEmpty())
            got += QStringLiteral(" first=%1 '%2' %3")
                       .arg(r.items.first().rating)
                       .arg(r.items.first().review, r.items.first().displayReviewerNameOrAnonymous());
    } catch (const RatingsFormatError &e) {
        got = QStringLiteral("error: ") + QString::fromStdString(e.what());
    }
    QCOMPARE(got, expected);
    // No body at all is a format error like the others, so callers need only one handler.
    QVERIFY_THROWS_EXCEPTION(RatingsFormatError, ProfileRatingsResponseParser::parse(nullptr));
}

void ProfileStateTest::fillsFromTheSessionAndLoadsRatings()
{
    signInAmina();
    const ProfileFormState &s = form()->state();
    QVERIFY(s.currentUser);
    QCOMPARE(s.fullName, QStringLiteral("Amina Benali"));
    QCOMPARE(s.publicName, QStringLiteral("Amina B."));
    QCOMPARE(s.phoneNumber, QStringLiteral("+213550000001"));
    QCOMPARE(s.bio, std::optional<QString>(QStringLiteral("Handy with tools")));
    QVERIFY(!s.isLoading);
    // The store keeps free and paid coins apart; the app bar shows their sum, 35.
    QCOMPARE(wallet()->state().freeCoins, 10);
    QCOMPARE(wallet()->state().paidCoins, 25);
    QVERIFY(gallery()->state().media.isEmpty());
    const ProfileRatingsState &r = ratings()->state();
    QCOMPARE(r.reviews.size(), 2);
    QCOMPARE(r.totalReviews, 2);
    QCOMPARE(r.averageRating, 4.5);
    QCOMPARE(r.reviews.first().displayReviewerNameOrAnonymous(), QStringLiteral("Demo User"));
}

void ProfileStateTest::galleryIdsFollowTheUser()
{
    signInYacine();
    QCOMPARE(gallery()->state().media, (QStringList{QStringLiteral("f-gal-1"), QStringLiteral("f-gal-2")}));
}

// Signed out there is no profile to fill, and nothing is asked of the back end.
void ProfileStateTest::signedOutHasNoProfile()
{
    // The stores belong to a signed-in user, so without one each of these is null and the models
    // below have to do without them.
    QVERIFY(!form() && !gallery() && !ratings() && !wallet());
    backend->clearRequests();
    ProfileFormModel formModel;
    formModel.open();
    ProfileWalletModel walletModel;
    QAbstractItemModelTester transactionsTester(walletModel.transactions(),
                                                QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Without a wallet store this must do nothing: no request, and the coins read as 0.
    walletModel.startGetPaymentHistoryUser();
    QCOMPARE(walletModel.freeCoins(), 0);
    QVERIFY(backend->requests().isEmpty());
}

// The real sign-in hook of the sign-in form fills the new user's profile.
void ProfileStateTest::signInFillsTheProfile()
{
    // Uses the sign-in form's own dependencies, so the steps that follow a real sign-in run here
    // too.
    LoginNotifier notifier(SignInModel::storeDependencies());
    notifier.usernameTyped(QStringLiteral("amina"));
    notifier.passwordTyped(QStringLiteral("Amina2024pass"));
    notifier.humanCheckPassed(QStringLiteral("passed"));
    QCOMPARE(awaitTask(notifier.login()), AppView::client);
    QVERIFY(form());
    // The login returns before the profile is filled, so the name and then the ratings are waited
    // for.
    QTRY_COMPARE_WITH_TIMEOUT(form()->state().fullName, QStringLiteral("Amina Benali"), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(ratings()->state().totalReviews, 2, 10000);
}

void ProfileStateTest::ratingsFailureEmptiesTheReviews()
{
    signInAmina();
    QCOMPARE(ratings()->state().reviews.size(), 2);
    backend->failNext("GET", QStringLiteral("/ratings$"),
                      Response::error(500, QStringLiteral("INTERNAL SERVER ERROR"), QStringLiteral("down")));
    awaitTask(completes(ratings()->load()));
    // A failed load empties the list and the total instead of keeping the old ones, and shows the
    // general text, not the server's "down".
    QVERIFY(ratings()->state().reviews.isEmpty());
    QCOMPARE(ratings()->state().totalReviews, 0);
    QCOMPARE(ratings()->state().reviewsErrorMessage, somethingWentWrongText());
    QVERIFY(!ratings()->state().isLoadingReviews);
    // The slash inside an id is encoded, so the id stays one segment of the path.
    QCOMPARE(profileRatingsPath(QStringLiteral("a/b")), QStringLiteral("/mission/user/a%2Fb/ratings"));
}

void ProfileStateTest::theLastRatingsLoadStartedIsShown_data()
{
    QTest::addColumn<bool>("earlierFails");
    // When the earlier load fails, the later one succeeds, and the other way round, so a late
    // success is tested as well as a late failure.
    QTest::newRow("a failure answered after the Retry") << true;
    QTest::newRow("ratings answered after a failed reload") << false;
}

// A Retry and the reload after a rating can overlap: the answer of the earlier load, late at the
// back end, is dropped and the later load's answer stays, whichever of the two failed.
void ProfileStateTest::theLastRatingsLoadStartedIsShown()
{
    QFETCH(bool, earlierFails);
    signInAmina();
    QCOMPARE(ratings()->state().totalReviews, 2);
    const Response down = Response::error(500, QStringLiteral("INTERNAL SERVER ERROR"), QStringLiteral("down"));
    const QString path = profileRatingsPath(form()->state().currentUser->id());
    backend->clearRequests();
    // The next ratings answer is kept back until it is released further down.
    backend->holdNext("GET", QStringLiteral("/ratings$"));
    // A failure hits the next matching request. It is therefore set before the earlier load when
    // that one is to fail, and otherwise only after the back end has received that load.
    if (earlierFails)
        backend->failNext("GET", QStringLiteral("/ratings$"), down);
    QCoro::Task<> earlier = ratings()->load();
    // Waits until the earlier request has arrived; without this the later load could be the one
    // that is held.
    QTRY_COMPARE(backend->requestsTo(path).size(), 1);
    if (!earlierFails)
        backend->failNext("GET", QStringLiteral("/ratings$"), down);
    awaitTask(completes(ratings()->load()));
    // A copy, so that it can be compared with the state after the late answer.
    const ProfileRatingsState later = ratings()->state();
    // The later load brings both reviews when the earlier one fails, and none when it fails
    // itself.
    QCOMPARE(later.totalReviews, earlierFails ? 2 : 0);
    QCOMPARE(later.reviewsErrorMessage, earlierFails ? QString() : somethingWentWrongText());
    QVERIFY(!later.isLoadingReviews);

    // One released answer proves that the earlier load was still open when the later one ended.
    QCOMPARE(backend->releaseHeld(), 1);
    awaitTask(completes(std::move(earlier)));
    QCOMPARE(ratings()->state(), later);
}

void ProfileStateTest::historyPages()
{
    signInAmina();
    ProfileWalletModel view;
    QAbstractItemModelTester tester(view.transactions(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Without arguments the first page is asked for, ten entries long, as the query below shows.
    awaitTask(completes(wallet()->loadHistory()));
    auto sent = backend->requestsTo(QStringLiteral("/payment/my-payments"));
    QCOMPARE(sent.last().request.queryValue(QStringLiteral("pageIndex")), QStringLiteral("0"));
    QCOMPARE(sent.last().request.queryValue(QStringLiteral("pageSize")), QStringLiteral("10"));
    QCOMPARE(wallet()->state().transactionList.size(), 2);
    QCOMPARE(wallet()->state().transactionListTotalCount, 2);
    QCOMPARE(view.transactions()->count(), 2);

    // Page 1 with one entry a page is the second of the two payments. The total stays 2 because it
    // counts all pages.
    awaitTask(completes(wallet()->loadHistory(1, 1)));
    QCOMPARE(wallet()->state().transactionList.size(), 1);
    QCOMPARE(wallet()->state().transactionListIndex, 1);
    QCOMPARE(wallet()->state().transactionListpageSize, 1);
    QCOMPARE(wallet()->state().transactionListTotalCount, 2);
    QCOMPARE(view.transactions()->count(), 1);
    const QString kept = wallet()->state().transactionList.first().transactionId();

    backend->failNext("GET", QStringLiteral("my-payments"),
                      Response::error(500, QStringLiteral("INTERNAL SERVER ERROR"), QStringLiteral("down")));
    awaitTask(completes(wallet()->loadHistory(0, 6)));
    // Unlike the ratings, a failed page keeps what was shown: the same entry and index 1, although
    // page 0 was asked for.
    QCOMPARE(wallet()->state().transactionList.first().transactionId(), kept);
    QCOMPARE(wallet()->state().transactionListIndex, 1);
    QVERIFY(!wallet()->state().transactionListLoading);
}

// Two pages asked quickly: the first answer, late at the back end, never replaces the page
// asked last.
void ProfileStateTest::theLastHistoryPageAskedIsShown()
{
    signInAmina();
    backend->clearRequests();
    backend->holdNext("GET", QStringLiteral("/payment/my-payments"));
    QCoro::Task<> earlier = wallet()->loadHistory(0, 10);
    QTRY_COMPARE(backend->requestsTo(QStringLiteral("/payment/my-payments")).size(), 1);
    // Overtakes the held request and is answered first with one entry at index 1. The held answer
    // would bring both entries at index 0, so any trace of it would show in the last comparison.
    awaitTask(completes(wallet()->loadHistory(1, 1)));
    const WalletState later = wallet()->state();
    QCOMPARE(later.transactionListIndex, 1);
    QCOMPARE(later.transactionList.size(), 1);
    QVERIFY(!later.transactionListLoading);

    QCOMPARE(backend->releaseHeld(), 1);
    awaitTask(completes(std::move(earlier)));
    QCOMPARE(wallet()->state(), later);
}

void ProfileStateTest::receiptsAreSavedInsideTheDocumentsFolder()
{
    QTemporaryDir documents;
    ReceiptStore::setDocumentsFolder(documents.path());
    signInAmina();
    ProfileWalletModel view;
    QAbstractItemModelTester transactionsTester(view.transactions(),
                                                QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The signal carries whether it worked and then a text: the saved path at its end, or the
    // reason for the failure.
    QSignalSpy finished(&view, &ProfileWalletModel::receiptFinished);
    view.startDownloadReceipt(QStringLiteral("t-1"));
    QVERIFY(finished.wait(10000));
    QVERIFY(finished.last().at(0).toBool());
    const QString path = QDir(documents.path()).filePath(QStringLiteral("receipt_t-1.pdf"));
    QVERIFY2(finished.last().at(1).toString().endsWith(QDir::toNativeSeparators(path)),
             qPrintable(finished.last().at(1).toString()));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().startsWith("%PDF"));

    // A hostile id from the server can never leave the folder.
    for (const QString &id :
         {QStringLiteral("../../evil"), QStringLiteral("a/b"), QStringLiteral(".."), QStringLiteral("..\\x")}) {
        // The id becomes part of a file name, so separators and dots in it must not act as a path:
        // "../../evil" still has to give a file directly in the folder, with the usual start of
        // the name.
        const std::optional<QString> written = ReceiptStore::save(id, "%PDF-1.4 x");
        QVERIFY(written);
        QCOMPARE(QFileInfo(*written).absolutePath(), QDir(documents.path()).absolutePath());
        QVERIFY(QFileInfo(*written).fileName().startsWith(QStringLiteral("receipt_")));
    }
    // Twice: the same file, replaced.
    QCOMPARE(ReceiptStore::save(QStringLiteral("t-1"), "%PDF-1.4 again"),
             std::optional<QString>(QDir::toNativeSeparators(path)));
    // A body that is no PDF is a failure, and the saved receipt stays as it was.
    QVERIFY(!ReceiptStore::save(QStringLiteral("t-1"), "<html>error</html>"));
    // An empty body is refused as well, so no empty receipt is left behind.
    QVERIFY(!ReceiptStore::save(QStringLiteral("t-2"), QByteArray()));
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("%PDF-1.4 again"));

    // A save that breaks says so in its own words; the earlier file stays whole.
    {
        // The fault lasts only as long as this block. The download ends later, through the event
        // loop, so the wait for it has to be inside as well.
        FileFaultScope full({FileFault::atByte, 3});
        view.startDownloadReceipt(QStringLiteral("t-1"));
        QVERIFY(finished.wait(10000));
    }
    QVERIFY(!finished.last().at(0).toBool());
    QCOMPARE(finished.last().at(1).toString(), qtTrId("receipt_Save_Failed"));
    QFile stillKept(path);
    QVERIFY(stillKept.open(QIODevice::ReadOnly));
    // The same bytes as before the broken save: no cut-off receipt has taken their place.
    QCOMPARE(stillKept.readAll(), QByteArray("%PDF-1.4 again"));

    view.startDownloadReceipt(QStringLiteral("t-3")); // another user's
    QVERIFY(finished.wait(10000));
    QVERIFY(!finished.last().at(0).toBool());
}

// Logout: the session is closed and the user's scope goes with its stores; a store that cannot
// delete the token does not stop it.
void ProfileStateTest::logoutClosesTheSessionThenEndsItForEveryHolder_data()
{
    QTest::addColumn<bool>("storeFails");
    // clang-format off
    QTest::newRow("store works") << false;
    QTest::newRow("store cannot delete") << true;
    // clang-format on
}

void ProfileStateTest::logoutClosesTheSessionThenEndsItForEveryHolder()
{
    QFETCH(bool, storeFails);
    signInAmina();
    // Set to null by Qt when the store is destroyed, which lets the test see its end.
    QPointer<ProfileFormStore> aminas = form();
    // Set after the sign-in, so that it can only disturb the logout.
    store->failDeletes = storeFails;
    // Its failure is logged, never passed on.
    awaitTask(completes(logOutOfSession(ScopeRoot::current<ChatSocketService>())));
    // The user is gone from memory even when the token could not be deleted from storage.
    QVERIFY(!auth->currentUser());
    QVERIFY(!form());
    // The current scope has no form at once, while the old store itself may be destroyed a little
    // later, so this is waited for.
    QTRY_VERIFY(!aminas);
}

namespace {

// One step of a logout: counted, then failing with `why` unless it is empty.
QCoro::Task<> logoutStepForTest(int *runs, QString why)
{
    // Counted before the throw, so a step that fails counts as run.
    ++*runs;
    if (!why.isEmpty())
        throw std::runtime_error(why.toStdString());
    co_return;
}

// Waits for the task and gives the text of what it threw, or an empty text when it ended well, so
// the test needs only one comparison.
QCoro::Task<QString> failureTextOfLogout(QCoro::Task<> task)
{
    std::exception_ptr error;
    try {
        co_await std::move(task);
    } catch (...) {
        error = std::current_exception();
    }
    co_return error ? exceptionText(error) : QString();
}

} // namespace

// The end of a session: a session that cannot be closed is logged and the client ends it all
// the same; a failure of that end (closing the sockets) is the logout's own, which the profile
// page shows.
void ProfileStateTest::endingASessionPassesOnOnlyTheClientsFailure_data()
{
    QTest::addColumn<QString>("sessionFailure");
    QTest::addColumn<QString>("socketsFailure");
    // clang-format off
    QTest::newRow("both close") << "" << "";
    // Only the session breaks, so nothing may be passed on.
    QTest::newRow("the session fails") << "the keyring is gone" << "";
    QTest::newRow("the sockets fail") << "" << "a socket would not close";
    // With both broken, the sockets' text is the one passed on.
    QTest::newRow("both fail") << "the keyring is gone" << "a socket would not close";
    // clang-format on
}

void ProfileStateTest::endingASessionPassesOnOnlyTheClientsFailure()
{
    QFETCH(QString, sessionFailure);
    QFETCH(QString, socketsFailure);
    SessionEndedHook hook;
    int sessionRuns = 0;
    int socketRuns = 0;
    // The steps are handed over as functions, so each task is made only when the hook calls for
    // it, and the counters show how often that was.
    const QString passedOn = awaitTask(failureTextOfLogout(
        hook.endSession([&sessionRuns, sessionFailure] { return logoutStepForTest(&sessionRuns, sessionFailure); },
                        [&socketRuns, socketsFailure] { return logoutStepForTest(&socketRuns, socketsFailure); })));
    QCOMPARE(sessionRuns, 1);
    // The sockets are closed even when closing the session threw before.
    QCOMPARE(socketRuns, 1);
    // The sockets' text is the expected result in all four rows, whatever the session did.
    QCOMPARE(passedOn, socketsFailure);
}

// A refused refresh ends the session for every holder as a logout does.
void ProfileStateTest::refusedRefreshEndsTheSessionForEveryHolder()
{
    signInAmina();
    // The access token is no longer accepted, and with the list of refresh tokens emptied no new
    // one can be had.
    backend->revokeAllTokens();
    backend->data()["refresh_tokens"] = Json::object();
    // Any call that needs the token would do. This one is refused, the refresh fails, and that
    // ends the session.
    awaitTask(completes(wallet()->loadHistory()));
    QTRY_VERIFY(!auth->currentUser());
    QVERIFY(!form() && !wallet());
}

// The form fills once a user is there, keeps what is being typed, and takes a new user's
// values into the other fields.
void ProfileStateTest::formKeepsWhatIsTyped()
{
    // Both forms exist before anyone signs in, so they have to fill themselves when the user
    // arrives.
    ProfileFormModel desktop;
    ProfileFormModel mobile;
    mobile.setDesktop(false);
    QSignalSpy errors(&desktop, &ProfileFormModel::errorShown);
    signInAmina();
    QVERIFY(desktop.filledOnce());
    QCOMPARE(desktop.userName(), QStringLiteral("amina"));
    QCOMPARE(desktop.preferedLanguage(), QStringLiteral("fr"));
    // The stored number as it is; untouched, it never blocks a save.
    QCOMPARE(desktop.phone(), QStringLiteral("+213550000001"));
    QCOMPARE(mobile.phone(), QStringLiteral("+213550000001"));
    // An empty text means that nothing stands in the way of saving.
    QCOMPARE(desktop.checkBeforeSave(), QString());
    QCOMPARE(mobile.checkBeforeSave(), QString());
    // A changed number is checked.
    desktop.setPhone(QStringLiteral("+2135"));
    QCOMPARE(desktop.checkBeforeSave(), qtTrId("generic_phone_length_invalid"));
    desktop.setPhone(QStringLiteral("+213550000001"));

    // The mark covers this one field: the name typed next must survive the change of user, while
    // the fields around it are filled anew.
    desktop.setEditing(QStringLiteral("fullName"), true);
    desktop.setFullName(QStringLiteral("Typed"));
    // The session ends and another user signs in while both forms stay alive, as they would on a
    // page left open.
    awaitTask(completes(auth->closeSession()));
    signInYacine();
    QCOMPARE(desktop.fullName(), QStringLiteral("Typed"));
    QCOMPARE(desktop.publicName(), QStringLiteral("Yacine H."));
    // Nothing was being typed in this form, so it takes the new user's name.
    QCOMPARE(mobile.fullName(), QStringLiteral("Yacine Haddad"));

    // A refused save shows its message once as the "Error" dialog and in the save result.
    QSignalSpy saved(&mobile, &ProfileFormModel::saveFinished);
    // No clock is set in this test; this birthday belongs to a minor until the end of 2032.
    mobile.setBirthday(QStringLiteral("01/01/2015"));
    mobile.save();
    QTRY_COMPARE(saved.size(), 1);
    QCOMPARE(saved.last().at(0).toBool(), false);
    QCOMPARE(saved.last().at(1).toString(), QStringLiteral("You must be at least 18 years old."));
    // The save ran in the other form and this one still showed the message, since both read the
    // same store. A count of one also shows that nothing was reported earlier in the test.
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.last().at(0).toString(), QStringLiteral("You must be at least 18 years old."));
}

// Another user gets stores of their own: the first user's go with their scope, and answers
// to that user's requests that arrive later land nowhere.
void ProfileStateTest::anotherUserStartsOverAndLateAnswersAreDropped()
{
    signInAmina();
    // These turn null when Amina's stores are destroyed, and until then they allow calls on stores
    // that are no longer the current ones.
    QPointer<ProfileGalleryStore> aminasGallery = gallery();
    QPointer<WalletStore> aminasWallet = wallet();
    QPointer<ProfileRatingsStore> aminasRatings = ratings();
    // Left pending, to show that the next user does not inherit it.
    aminasGallery->addPhoto("x", QStringLiteral("x.jpg"));
    ProfileWalletModel view; // outlives the sign-in, as the bars do
    QAbstractItemModelTester tester(view.transactions(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    AppBarModel bars;
    QAbstractItemModelTester destinationsTester(bars.destinations(),
                                                QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester notificationsTester(bars.notifications(),
                                                 QAbstractItemModelTester::FailureReportingMode::QtTest);

    // A reload of the same user keeps the stores, and the coins follow it.
    QVERIFY(awaitTask(auth->reloadCurrentUser()));
    QCOMPARE(wallet(), aminasWallet.data());

    // Long enough for the answers to Amina's requests to come after the next user has signed in.
    backend->delay("GET", QStringLiteral("my-payments"), 400);
    backend->delay("GET", QStringLiteral("/ratings$"), 400);
    QCoro::Task<> lateHistory = aminasWallet->loadHistory();
    QCoro::Task<> lateRatings = aminasRatings->load();
    // Signs in over the open session, without a sign-out in between.
    signIn(QStringLiteral("yacine"), QStringLiteral("Yacine2024pass"));
    QVERIFY(wallet() != aminasWallet.data());
    QVERIFY(!gallery()->state().photosUploads);
    QCOMPARE(form()->state().fullName, QStringLiteral("Yacine Haddad"));
    // Amina's stores must really be destroyed even though two of their loads are still unanswered.
    QTRY_VERIFY(!aminasWallet && !aminasGallery && !aminasRatings);
    // Copied before the late answers arrive, to be compared with the state after them.
    const ProfileRatingsState yacinesRatings = ratings()->state();
    // A load whose store is gone must still come to an end, or whoever waits for it would hang.
    awaitTask(completes(std::move(lateHistory)));
    awaitTask(completes(std::move(lateRatings)));
    // Nobody asked for this user's history, so an entry here could only come from Amina's late
    // answer.
    QVERIFY(wallet()->state().transactionList.isEmpty());
    QCOMPARE(ratings()->state(), yacinesRatings);
    QCOMPARE(view.freeCoins(), wallet()->state().freeCoins);
    QCOMPARE(view.transactions()->count(), 0);
    // The bars show the next user's coins and photo.
    QCOMPARE(bars.coins(), wallet()->state().freeCoins + wallet()->state().paidCoins);
    // Makes sure the next comparison is not met by Amina's own picture path.
    QVERIFY(form()->state().currentUser->id() != QStringLiteral("1"));
    QCOMPARE(bars.avatarPath(),
             NavRules::avatarPhotoPath(form()->state().currentUser->id(), form()->state().currentUser->photoId()));
}

// Runs on a core application without a window system, which is enough because the models are used
// here without any view.
QTEST_GUILESS_MAIN(ProfileStateTest)
#include "moc_profile_state_test.cpp"
