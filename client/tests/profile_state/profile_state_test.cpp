// SPDX-License-Identifier: MIT
// The profile stores of the signed-in user's scope over loopback against the seeded test back
// end: filling from the session, saving, photos and gallery, ratings, history and receipts, the
// end of a session, and another user's scope.
#include "../facade_support/client_services.h"
#include "await_task.h"
#include "memory_storage.h"

#include "api_routes.h"
#include "app/register_dependencies.h"
#include "apps/client/authentication/application/login_notifier.h"
#include "apps/client/profile/application/profile_form_store.h"
#include "apps/client/profile/application/profile_gallery_store.h"
#include "apps/client/profile/application/profile_ratings_store.h"
#include "apps/client/profile/application/session_logout.h"
#include "apps/client/profile/application/wallet_store.h"
#include "apps/client/profile/data/profile_ratings.h"
#include "apps/client/profile/data/profile_repository.h"
#include "apps/client/profile/data/receipt_store.h"
#include "apps/client/profile/presentation/payment_history_model.h"
#include "apps/client/profile/presentation/profile_account_model.h"
#include "apps/client/profile/presentation/profile_form_model.h"
#include "apps/client/profile/presentation/profile_wallet_model.h"
#include "apps/client/root/root_sources.h"
#include "components/validation.h"
#include "core/config/client_app_config.h"
#include "core/helpers/upload_image.h"
#include "core/links/current_user_source.h"
#include "core/scope/user_scope.h"
#include "core/services/auth/auth_service.h"
#include "core/services/auth/identity_client_service.h"
#include "core/services/facade/vx_service_client_service.h"
#include "core/services/session_ended_hook.h"
#include "routes_common.h"
#include "services/config/environment.h"
#include "services/failures/failure_text.h"
#include "services/locator/locator.h"
#include "services/locator/message_host_key.h"
#include "test_backend.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using testbackend::Json;
using testbackend::Response;
using testbackend::TestBackend;

namespace {

QCoro::Task<bool> completes(QCoro::Task<> task)
{
    co_await std::move(task);
    co_return true;
}

QString jsonBodyOf(const testbackend::RecordedRequest &recorded)
{
    const auto json = recorded.request.jsonBody();
    return json ? QString::fromStdString(json->dump()) : QString();
}

} // namespace

class ProfileStateTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestBackend> backend;
    std::shared_ptr<MemoryStorage> store;
    std::shared_ptr<AuthService> auth;
    std::shared_ptr<MessageHostKey> hostKey;
    QObject root;

    // The current scope's stores; null while signed out.
    static ProfileFormStore *form() { return ScopeHolder::current<ProfileFormStore>(); }
    static ProfileGalleryStore *gallery() { return ScopeHolder::current<ProfileGalleryStore>(); }
    static ProfileRatingsStore *ratings() { return ScopeHolder::current<ProfileRatingsStore>(); }
    static WalletStore *wallet() { return ScopeHolder::current<WalletStore>(); }

    // The client's registrations over the test back end, without the platform services.
    void wire()
    {
        Environment::loadFromText(QStringLiteral("backendWeb=") + backend->baseUrl());
        auth = facadetest::registerClientServices(
            {.store = store, .hostKey = hostKey, .pushToken = std::nullopt, .sessionHolders = true});
    }

    // Signs in without filling the profile.
    void signInOnly(const QString &user, const QString &password)
    {
        QCOMPARE(awaitTask(auth->login(AuthModel{user, password, QStringLiteral("passed")})), AppView::client);
        QVERIFY(form() && gallery() && ratings() && wallet());
    }

    void signIn(const QString &user, const QString &password)
    {
        signInOnly(user, password);
        awaitTask(completes(form()->load()));
    }

    void signInAmina() { signIn(QStringLiteral("amina"), QStringLiteral("Amina2024pass")); }
    void signInYacine() { signIn(QStringLiteral("yacine"), QStringLiteral("Yacine2024pass")); }

private slots:
    void initTestCase()
    {
        hostKey = std::make_shared<MessageHostKey>();
        hostKey->setCurrentContext(&root);
    }

    void init()
    {
        backend = testbackend::startSeededBackend();
        QVERIFY(backend);
        store = std::make_shared<MemoryStorage>();
        wire();
    }

    void cleanup()
    {
        Validation::setClock({});
        ReceiptStore::setDocumentsFolder(QString());
        Locator::instance().reset();
        auth.reset();
        backend.reset();
    }

    void formatsPhoneNumbers_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        // clang-format off
        QTest::newRow("ten digits") << "0555123456"
                                    << "05 55123456";
        QTest::newRow("ten digits typed in groups") << "05 55 12 34 56"
                                                    << "05 55123456";
        QTest::newRow("two characters") << " 0 5"
                                        << "05";
        QTest::newRow("eleven digits kept as stored") << "055 51234567"
                                                      << "055 51234567";
        QTest::newRow("international") << "+213550000001"
                                       << "+213550000001";
        QTest::newRow("empty") << ""
                               << "";
        // clang-format on
    }
    void formatsPhoneNumbers()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QCOMPARE(ProfileFormStore::formatPhoneNumber(stored), shown);
    }

    void formatsAndParsesBirthdays()
    {
        QCOMPARE(ProfileFormStore::formatBirthdayDate(Date(1990, 3, 9)), QStringLiteral("09/03/1990"));
        QCOMPARE(ProfileFormStore::formatBirthdayDate(std::nullopt), QString());
        QCOMPARE(ProfileFormStore::parseBirthdayString(QStringLiteral("09/03/1990")),
                 std::optional<Date>(Date(1990, 3, 9)));
        for (const char *bad : {"9/3/1990", "09-03-1990", "09/03/90", "", "09/03/1990 "})
            QVERIFY2(!ProfileFormStore::parseBirthdayString(QString::fromLatin1(bad)), bad);
    }

    // The tolerant reader: each row is a body and the expected reading or error.
    void readsRatingsTolerantly_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        const QByteArray item = R"({"id":"r1","rating":4,"created_at":"2024-05-06T08:00:00Z","rating_by_id":"u2")";
        // clang-format off
        QTest::newRow("empty, no total") << QByteArray(R"({"items":[]})") << "0 items total=0 avg=0";
        QTest::newRow("total as text") << QByteArray(R"({"items":[],"total":"7"})") << "0 items total=7 avg=0";
        QTest::newRow("total rounded") << QByteArray(R"({"items":[],"total":3.6})") << "0 items total=4 avg=0";
        QTest::newRow("unreadable total") << QByteArray("{\"items\":[" + item + "}],\"total\":\"many\"}")
                                          << "1 items total=1 avg=0 first=4 '' Anonymous";
        QTest::newRow("average as text") << QByteArray(R"({"items":[],"average_rating":"4.50"})")
                                         << "0 items total=0 avg=4.5";
        QTest::newRow("average unreadable")
            << QByteArray(R"({"items":[],"average_rating":"x"})") << "0 items total=0 avg=0";
        QTest::newRow("average as flag") << QByteArray(R"({"items":[],"average_rating":true})")
                                         << "0 items total=0 avg=0";
        QTest::newRow("rating rounded half away")
            << QByteArray(R"({"items":[{"id":"r1","rating":4.5,"created_at":"2024-05-06","rating_by_id":"u2"}]})")
            << "1 items total=1 avg=0 first=5 '' Anonymous";
        QTest::newRow("rating text with fraction")
            << QByteArray(R"({"items":[{"id":"r1","rating":"4.5","created_at":"2024-05-06","rating_by_id":"u2"}]})")
            << "error: Rating item missing int \"rating\"";
        QTest::newRow("blank reviewer") << QByteArray("{\"items\":[" + item
                                                      + ",\"reviewer_name\":\"   \",\"review\":\"ok\"}]}")
                                        << "1 items total=1 avg=0 first=4 'ok' Anonymous";
        QTest::newRow("reviewer trimmed") << QByteArray("{\"items\":[" + item + ",\"reviewer_name\":\" Ann \"}]}")
                                          << "1 items total=1 avg=0 first=4 '' Ann";
        QTest::newRow("bad date") << QByteArray(
            R"({"items":[{"id":"r1","rating":4,"created_at":"soon","rating_by_id":"u2"}]})")
                                  << "error: Invalid created_at: soon";
        QTest::newRow("missing id") << QByteArray(
            R"({"items":[{"rating":4,"created_at":"2024-05-06","rating_by_id":"u"}]})")
                                    << "error: Rating item missing string \"id\"";
        QTest::newRow("missing rater") << QByteArray(R"({"items":[{"id":"r","rating":4,"created_at":"2024-05-06"}]})")
                                       << "error: Rating item missing string \"rating_by_id\"";
        QTest::newRow("item is a text") << QByteArray(R"({"items":["r1"]})")
                                        << "error: Each rating item must be an object, got string";
        QTest::newRow("body is an array")
            << QByteArray("[]") << "error: Ratings response must be a JSON object, got array";
        QTest::newRow("items missing") << QByteArray("{}")
                                       << "error: Ratings response \"items\" must be a list, got null";
        // clang-format on
    }
    void readsRatingsTolerantly()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        QString got;
        try {
            const WireJson json = parseWireJson(body);
            const ProfileRatingsResponse r = ProfileRatingsResponseParser::parse(&json);
            got = QStringLiteral("%1 items total=%2 avg=%3").arg(r.items.size()).arg(r.total).arg(r.averageRating);
            if (!r.items.isEmpty())
                got += QStringLiteral(" first=%1 '%2' %3")
                           .arg(r.items.first().rating)
                           .arg(r.items.first().review, r.items.first().displayReviewerNameOrAnonymous());
        } catch (const RatingsFormatError &e) {
            got = QStringLiteral("error: ") + QString::fromStdString(e.what());
        }
        QCOMPARE(got, expected);
        QVERIFY_THROWS_EXCEPTION(RatingsFormatError, ProfileRatingsResponseParser::parse(nullptr));
    }

    void fillsFromTheSessionAndLoadsRatings()
    {
        signInAmina();
        const ProfileFormState &s = form()->state();
        QVERIFY(s.currentUser);
        QCOMPARE(s.fullName, QStringLiteral("Amina Benali"));
        QCOMPARE(s.publicName, QStringLiteral("Amina B."));
        QCOMPARE(s.phoneNumber, QStringLiteral("+213550000001"));
        QCOMPARE(s.bio, std::optional<QString>(QStringLiteral("Handy with tools")));
        QVERIFY(!s.isLoading);
        QCOMPARE(wallet()->state().freeCoins, 10);
        QCOMPARE(wallet()->state().paidCoins, 25);
        QVERIFY(gallery()->state().media.isEmpty());
        const ProfileRatingsState &r = ratings()->state();
        QCOMPARE(r.reviews.size(), 2);
        QCOMPARE(r.totalReviews, 2);
        QCOMPARE(r.averageRating, 4.5);
        QCOMPARE(r.reviews.first().displayReviewerNameOrAnonymous(), QStringLiteral("Demo User"));
    }

    void galleryIdsFollowTheUser()
    {
        signInYacine();
        QCOMPARE(gallery()->state().media, (QStringList{QStringLiteral("f-gal-1"), QStringLiteral("f-gal-2")}));
    }

    // Signed out there is no profile to fill, and nothing is asked of the back end.
    void signedOutHasNoProfile()
    {
        QVERIFY(!form() && !gallery() && !ratings() && !wallet());
        backend->clearRequests();
        ProfileFormModel formModel;
        formModel.open();
        ProfileWalletModel walletModel;
        walletModel.startGetPaymentHistoryUser();
        QCOMPARE(walletModel.freeCoins(), 0);
        QVERIFY(backend->requests().isEmpty());
    }

    // The real sign-in hook of the sign-in form fills the new user's profile.
    void signInFillsTheProfile()
    {
        LoginNotifier notifier;
        notifier.setUsername(QStringLiteral("amina"));
        notifier.setPassword(QStringLiteral("Amina2024pass"));
        notifier.setValidationToken(QStringLiteral("passed"));
        QCOMPARE(awaitTask(notifier.login()), AppView::client);
        QVERIFY(form());
        QTRY_COMPARE_WITH_TIMEOUT(form()->state().fullName, QStringLiteral("Amina Benali"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(ratings()->state().totalReviews, 2, 10000);
    }

    void saveSendsTheUpdateThenTheGalleryThenReloads()
    {
        signInAmina();
        Validation::setClock([] { return QDate(2025, 6, 1); });
        backend->clearRequests();
        QVERIFY(awaitTask(form()->updateUserDetails(QStringLiteral("  "), QStringLiteral("01/06/2007"), QString(),
                                                    QString(), QStringLiteral("05 55 12 34 56"), QString())));
        QStringList lines;
        for (const auto &r : backend->requests())
            lines << QString::fromLatin1(r.request.method) + QLatin1Char(' ') + r.request.path;
        QCOMPARE(lines,
                 (QStringList{QStringLiteral("PUT /users/1/user"),
                              QStringLiteral("POST /users/upload_user_photo/1/work-gallery"),
                              QStringLiteral("GET /users/1"), QStringLiteral("GET /token/current_user")}));
        // Empty texts are not sent (null keeps the stored value), the public name is.
        QCOMPARE(jsonBodyOf(backend->requests().first()),
                 QStringLiteral(R"({"full_name":null,"public_name":"","bio":null,"birthday":"2007-06-01",)"
                                R"("prefered_language":"fr","mobile_number":"0555123456"})"));
        const auto uploaded = backend->requests().at(1).request;
        QVERIFY(uploaded.header("Content-Type").startsWith("multipart/form-data"));
        QVERIFY(testbackend::routes::multipartParts(uploaded).isEmpty());
        const ProfileFormState &s = form()->state();
        QCOMPARE(s.fullName, QStringLiteral("Amina Benali"));
        QCOMPARE(s.bio, std::optional<QString>(QStringLiteral("Handy with tools")));
        QCOMPARE(s.phoneNumber, QStringLiteral("05 55123456"));
        QCOMPARE(s.birthday, QStringLiteral("01/06/2007"));
        QCOMPARE(s.publicName, QString());
        QVERIFY(!s.isLoading);
    }

    void saveRefusesBadBirthdays_data()
    {
        QTest::addColumn<QString>("birthday");
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("18 tomorrow") << "02/06/2007"
                                     << "You must be at least 18 years old.";
        QTest::newRow("one-digit day") << "1/06/2000"
                                       << "Invalid birthday format. Use DD/MM/YYYY";
        QTest::newRow("dashes") << "01-06-2000"
                                << "Invalid birthday format. Use DD/MM/YYYY";
        QTest::newRow("impossible day") << "31/02/2000"
                                        << "Invalid birthday format. Use DD/MM/YYYY";
        // clang-format on
    }
    void saveRefusesBadBirthdays()
    {
        QFETCH(QString, birthday);
        QFETCH(QString, message);
        signInAmina();
        Validation::setClock([] { return QDate(2025, 6, 1); });
        backend->clearRequests();
        QVERIFY(!awaitTask(form()->updateUserDetails(QString(), birthday, QString(), QString(), QString(), QString())));
        QCOMPARE(form()->state().errorMessage, message);
        QVERIFY(!form()->state().isLoading);
        QVERIFY(backend->requests().isEmpty());
    }

    // Before the profile is filled there is nothing to save or to change the photo of.
    void unfilledProfileRefusesChanges()
    {
        signInOnly(QStringLiteral("amina"), QStringLiteral("Amina2024pass"));
        backend->clearRequests();
        QVERIFY(
            !awaitTask(form()->updateUserDetails(QString(), QString(), QString(), QString(), QString(), QString())));
        QCOMPARE(form()->state().errorMessage, QStringLiteral("User not authenticated"));
        QCOMPARE(awaitTask(form()->updatePhoto(MultipartFile{QStringLiteral("me.png"), {}, "x"})),
                 std::optional<QString>(QStringLiteral("User not authenticated")));
        QVERIFY(backend->requests().isEmpty());
    }

    // Pending pictures go with the save; one picked while the save runs stays pending.
    void saveUploadsPendingPicturesAndKeepsLaterOnes()
    {
        signInAmina();
        gallery()->addPhoto(QByteArray(10, 'a'), QStringLiteral("a.jpg"));
        gallery()->addPhoto(QByteArray(12, 'b'), QStringLiteral("b.jpg"));
        backend->delay("POST", QStringLiteral("/work-gallery$"), 300);
        QCoro::Task<bool> saving = form()->updateUserDetails(QString(), QString(), QString(), QString(), QString(),
                                                             QStringLiteral("Amina B."));
        // Picked while the upload is on its way.
        QTRY_VERIFY(!backend->requestsTo(QStringLiteral("/users/upload_user_photo/1/work-gallery")).isEmpty());
        gallery()->addPhoto(QByteArray(5, 'c'), QStringLiteral("c.jpg"));
        QVERIFY(awaitTask(std::move(saving)));
        const auto uploads = backend->requestsTo(QStringLiteral("/users/upload_user_photo/1/work-gallery"));
        QCOMPARE(uploads.size(), 1);
        const auto parts = testbackend::routes::multipartParts(uploads.first().request);
        QCOMPARE(parts.size(), 2);
        QCOMPARE(parts.at(0).name, QStringLiteral("files"));
        QCOMPARE(parts.at(0).fileName, QStringLiteral("a.jpg"));
        QCOMPARE(parts.at(0).contentType, QStringLiteral("image/jpeg"));
        const ProfileGalleryState &g = gallery()->state();
        QCOMPARE(g.media.size(), 2);
        QVERIFY(g.photosUploads);
        QCOMPARE(g.photosUploads->size(), 1);
        QCOMPARE(g.photosUploads->first().fileName, QStringLiteral("c.jpg"));
        QCOMPARE(g.photoThumbnails, QList<QByteArray>{QByteArray(5, 'c')});
    }

    void failedSaveKeepsPendingPictures()
    {
        signInAmina();
        gallery()->addPhoto(QByteArray(10, 'a'), QStringLiteral("a.jpg"));
        backend->failNext("POST", QStringLiteral("work-gallery"),
                          Response::error(500, QStringLiteral("INTERNAL SERVER ERROR"), QStringLiteral("disk full")));
        QVERIFY(
            !awaitTask(form()->updateUserDetails(QString(), QString(), QString(), QString(), QString(), QString())));
        QVERIFY(!form()->state().errorMessage.isEmpty());
        QCOMPARE(gallery()->state().photosUploads->size(), 1);
        QVERIFY(!form()->state().isLoading);
    }

    void localUploadsAddAndRemove()
    {
        signInAmina();
        QTemporaryDir dir;
        QImage shelf(5, 4, QImage::Format_RGB32);
        shelf.fill(Qt::darkYellow);
        shelf.setText(QStringLiteral("Comment"), QStringLiteral("taken at home"));
        QVERIFY(shelf.save(dir.filePath(QStringLiteral("shelf.png")), "png"));
        const PickedFile picked = PickedFile::fromPath(dir.filePath(QStringLiteral("shelf.png")));
        awaitTask(completes(gallery()->addPhotosFromXFiles({picked, picked})));
        QCOMPARE(gallery()->state().photosUploads->size(), 2);
        // Written anew: a neutral name, the content's type, no text chunk.
        const PendingUpload &first = gallery()->state().photosUploads->first();
        QCOMPARE(first.fileName, QStringLiteral("photo.jpg"));
        QCOMPARE(first.contentType, QStringLiteral("image/jpeg"));
        QVERIFY(!first.bytes.contains("taken at home"));
        QCOMPARE(gallery()->state().photoThumbnails.first(), first.bytes);
        gallery()->removeLocalUpload(2);
        gallery()->removeLocalUpload(-1);
        QCOMPARE(gallery()->state().photoThumbnails.size(), 2);
        gallery()->removeLocalUpload(0);
        QCOMPARE(gallery()->state().photoThumbnails.size(), 1);
        QCOMPARE(gallery()->state().photosUploads->size(), 1);
        // What is not a picture is refused, whatever its name.
        QFile text(dir.filePath(QStringLiteral("notes.png")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("png!");
        text.close();
        QVERIFY_THROWS_EXCEPTION(UploadImage::Error,
                                 awaitTask(gallery()->addPhotoFromXFile(PickedFile::fromPath(text.fileName()))));
        QCOMPARE(gallery()->state().photosUploads->size(), 1);
    }

    void photoChangeAndRemoval()
    {
        signInAmina();
        ProfileAccountModel account;
        backend->clearRequests();
        QCOMPARE(awaitTask(form()->deleteProfilePicture()),
                 std::optional<QString>(QStringLiteral("No profile picture to delete")));
        QVERIFY(backend->requests().isEmpty());
        QVERIFY(!account.isLoadingPhotoProfil());

        auto *bars = RootSources::currentUser();
        QVERIFY(bars);
        QCOMPARE(bars->currentUser()->freeCoins + bars->currentUser()->paidCoins, 35);
        QVERIFY(!bars->currentUser()->photoId);
        QSignalSpy barsChanged(bars, &AuthStateSource::authStateChanged);
        QVERIFY(!awaitTask(form()->updatePhoto(MultipartFile{QStringLiteral("me.png"), {}, "x"})));
        QVERIFY(account.hasPhoto());
        QVERIFY(!barsChanged.isEmpty());
        QCOMPARE(bars->currentUser()->photoId, form()->state().currentUser->photoId());
        QVERIFY(account.photoPath().startsWith(QStringLiteral("users/1/photo/")));
        QVERIFY(!account.isLoadingPhotoProfil());
        QVERIFY(!awaitTask(form()->deleteProfilePicture()));
        QVERIFY(!account.hasPhoto());

        // From a file: only a picture, written anew under a neutral name, goes up.
        QTemporaryDir dir;
        QImage me(6, 6, QImage::Format_RGB32);
        me.fill(Qt::red);
        me.setText(QStringLiteral("Comment"), QStringLiteral("home address"));
        const QString picture = dir.filePath(QStringLiteral("amina-at-home.png"));
        QVERIFY(me.save(picture, "png"));
        QSignalSpy changed(&account, &ProfileAccountModel::photoChangeFinished);
        backend->clearRequests();
        account.startUpdatePhotoFromFile(QUrl::fromLocalFile(picture).toString());
        QVERIFY(changed.wait(10000));
        QCOMPARE(changed.last().first().toString(), QString());
        const auto sent = backend->requestsTo(QStringLiteral("/users/upload_user_photo/1/photo"));
        QCOMPARE(sent.size(), 1);
        QVERIFY(!sent.first().request.body.contains("amina-at-home"));
        QVERIFY(!sent.first().request.body.contains("home address"));
        QVERIFY(sent.first().request.body.contains("photo.jpg"));

        QFile text(dir.filePath(QStringLiteral("notes.jpg")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("just words");
        text.close();
        backend->clearRequests();
        account.startUpdatePhotoFromFile(text.fileName());
        QVERIFY(changed.wait(10000));
        QVERIFY(!changed.last().first().toString().isEmpty());
        QVERIFY(backend->requests().isEmpty());
    }

    // Once per id at a time; a failed removal keeps the picture and shows its text on the form.
    void galleryRemovalRunsOncePerId()
    {
        signInYacine();
        ProfileFormModel formModel;
        QSignalSpy errors(&formModel, &ProfileFormModel::errorShown);
        backend->delay("DELETE", QStringLiteral("work-gallery"), 100);
        backend->clearRequests();
        QCoro::Task<> first = gallery()->deleteExistingMedia(QStringLiteral("f-gal-1"));
        QCOMPARE(gallery()->state().deletingMediaIds, QStringList{QStringLiteral("f-gal-1")});
        awaitTask(completes(gallery()->deleteExistingMedia(QStringLiteral("f-gal-1"))));
        awaitTask(completes(std::move(first)));
        QCOMPARE(backend->requests().size(), 1);
        QCOMPARE(gallery()->state().media, QStringList{QStringLiteral("f-gal-2")});
        QVERIFY(gallery()->state().deletingMediaIds.isEmpty());
        QVERIFY(errors.isEmpty());

        backend->failNext("DELETE", QStringLiteral("work-gallery"),
                          Response::error(500, QStringLiteral("INTERNAL SERVER ERROR"), QStringLiteral("down")));
        awaitTask(completes(gallery()->deleteExistingMedia(QStringLiteral("f-gal-2"))));
        QCOMPARE(gallery()->state().media, QStringList{QStringLiteral("f-gal-2")});
        QVERIFY(gallery()->state().deletingMediaIds.isEmpty());
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.last().at(0).toString(), QStringLiteral("down"));
    }

    void ratingsFailureEmptiesTheReviews()
    {
        signInAmina();
        QCOMPARE(ratings()->state().reviews.size(), 2);
        backend->failNext("GET", QStringLiteral("/ratings$"),
                          Response::error(500, QStringLiteral("INTERNAL SERVER ERROR"), QStringLiteral("down")));
        awaitTask(completes(ratings()->load()));
        QVERIFY(ratings()->state().reviews.isEmpty());
        QCOMPARE(ratings()->state().totalReviews, 0);
        QCOMPARE(ratings()->state().reviewsErrorMessage, somethingWentWrongText());
        QVERIFY(!ratings()->state().isLoadingReviews);
        QCOMPARE(ProfileRepositoryImpl::ratingsPath(QStringLiteral("a/b")),
                 QStringLiteral("/mission/user/a%2Fb/ratings"));
    }

    void historyPages()
    {
        signInAmina();
        ProfileWalletModel view;
        awaitTask(completes(wallet()->loadHistory()));
        auto sent = backend->requestsTo(QStringLiteral("/payment/my-payments"));
        QCOMPARE(sent.last().request.queryValue(QStringLiteral("pageIndex")), QStringLiteral("0"));
        QCOMPARE(sent.last().request.queryValue(QStringLiteral("pageSize")), QStringLiteral("10"));
        QCOMPARE(wallet()->state().transactionList.size(), 2);
        QCOMPARE(wallet()->state().transactionListTotalCount, 2);
        QCOMPARE(view.transactions()->count(), 2);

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
        QCOMPARE(wallet()->state().transactionList.first().transactionId(), kept);
        QCOMPARE(wallet()->state().transactionListIndex, 1);
        QVERIFY(!wallet()->state().transactionListLoading);
    }

    void receiptsAreSavedInsideTheDocumentsFolder()
    {
        QTemporaryDir documents;
        ReceiptStore::setDocumentsFolder(documents.path());
        signInAmina();
        ProfileWalletModel view;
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
        QVERIFY(!ReceiptStore::save(QStringLiteral("t-2"), QByteArray()));
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("%PDF-1.4 again"));

        view.startDownloadReceipt(QStringLiteral("t-3")); // another user's
        QVERIFY(finished.wait(10000));
        QVERIFY(!finished.last().at(0).toBool());
    }

    // Logout: the session is closed first, then the sockets, then every holder resets, in
    // registration order; a store that cannot delete the token does not stop it.
    void logoutClosesTheSessionThenEndsItForEveryHolder_data()
    {
        QTest::addColumn<bool>("storeFails");
        // clang-format off
        QTest::newRow("store works") << false;
        QTest::newRow("store cannot delete") << true;
        // clang-format on
    }
    void logoutClosesTheSessionThenEndsItForEveryHolder()
    {
        QFETCH(bool, storeFails);
        signInAmina();
        QPointer<ProfileFormStore> aminas = form();
        QStringList steps;
        QObject chat, mission;
        auto hook = Locator::instance().get<SessionEndedHook>();
        hook->addCloser(&chat, [&]() -> QCoro::Task<> {
            steps << QStringLiteral("sockets closed, user present=%1")
                         .arg(auth->currentUser() ? QStringLiteral("yes") : QStringLiteral("no"));
            co_return;
        });
        hook->addReset(&chat, [&] { steps << QStringLiteral("chat"); });
        hook->addReset(&mission, [&] { steps << QStringLiteral("mission"); });
        store->failDeletes = storeFails;
        QSignalSpy ended(hook.get(), &SessionEndedHook::sessionEnded);
        awaitTask(completes(logOutOfSession()));
        if (!storeFails)
            QCOMPARE(steps.first(), QStringLiteral("sockets closed, user present=no"));
        QCOMPARE(steps.mid(1), (QStringList{QStringLiteral("chat"), QStringLiteral("mission")}));
        QCOMPARE(ended.size(), 1);
        QVERIFY(!form());
        QTRY_VERIFY(!aminas);
    }

    // A refused refresh ends the session for every holder as a logout does.
    void refusedRefreshEndsTheSessionForEveryHolder()
    {
        signInAmina();
        int closed = 0, reset = 0;
        QObject chat;
        auto hook = Locator::instance().get<SessionEndedHook>();
        hook->addCloser(&chat, [&]() -> QCoro::Task<> {
            ++closed;
            co_return;
        });
        hook->addReset(&chat, [&] { ++reset; });
        QSignalSpy ended(hook.get(), &SessionEndedHook::sessionEnded);
        backend->revokeAllTokens();
        backend->data()["refresh_tokens"] = Json::object();
        awaitTask(completes(wallet()->loadHistory()));
        QTRY_COMPARE(ended.size(), 1);
        QCOMPARE(closed, 1);
        QCOMPARE(reset, 1);
        QVERIFY(!auth->currentUser());
        QVERIFY(!form() && !wallet());
    }

    // A holder that dies leaves the hook; the others still run.
    void registrationsEndWithTheirOwner()
    {
        SessionEndedHook hook;
        int runs = 0;
        {
            QObject gone;
            hook.addReset(&gone, [&] { runs += 100; });
        }
        hook.addReset(nullptr, [&] { ++runs; });
        awaitTask(completes(hook.run()));
        QCOMPARE(runs, 1);
    }

    // The form fills once a user is there, keeps what is being typed, and takes a new user's
    // values into the other fields.
    void formKeepsWhatIsTyped()
    {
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
        QCOMPARE(desktop.checkBeforeSave(), QString());
        QCOMPARE(mobile.checkBeforeSave(), QString());
        // A changed number is checked.
        desktop.setPhone(QStringLiteral("+2135"));
        QCOMPARE(desktop.checkBeforeSave(), qtTrId("generic_phone_length_invalid"));
        desktop.setPhone(QStringLiteral("+213550000001"));

        desktop.setEditing(QStringLiteral("fullName"), true);
        desktop.setFullName(QStringLiteral("Typed"));
        awaitTask(completes(auth->closeSession()));
        signInYacine();
        QCOMPARE(desktop.fullName(), QStringLiteral("Typed"));
        QCOMPARE(desktop.publicName(), QStringLiteral("Yacine H."));
        QCOMPARE(mobile.fullName(), QStringLiteral("Yacine Haddad"));

        // A refused save shows its message once as the "Error" dialog and in the save result.
        QSignalSpy saved(&mobile, &ProfileFormModel::saveFinished);
        mobile.setBirthday(QStringLiteral("01/01/2015"));
        mobile.save();
        QTRY_COMPARE(saved.size(), 1);
        QCOMPARE(saved.last().at(0).toBool(), false);
        QCOMPARE(saved.last().at(1).toString(), QStringLiteral("You must be at least 18 years old."));
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.last().at(0).toString(), QStringLiteral("You must be at least 18 years old."));
    }

    // Another user gets stores of their own: the first user's go with their scope, and answers
    // to that user's requests that arrive later land nowhere.
    void anotherUserStartsOverAndLateAnswersAreDropped()
    {
        signInAmina();
        QPointer<ProfileGalleryStore> aminasGallery = gallery();
        QPointer<WalletStore> aminasWallet = wallet();
        QPointer<ProfileRatingsStore> aminasRatings = ratings();
        aminasGallery->addPhoto("x", QStringLiteral("x.jpg"));
        ProfileWalletModel view; // outlives the sign-in, as the bars do
        auto *bars = RootSources::currentUser();

        // A reload of the same user keeps the stores, and the coins follow it.
        QVERIFY(awaitTask(auth->reloadCurrentUser()));
        QCOMPARE(wallet(), aminasWallet.data());

        backend->delay("GET", QStringLiteral("my-payments"), 400);
        backend->delay("GET", QStringLiteral("/ratings$"), 400);
        QCoro::Task<> lateHistory = aminasWallet->loadHistory();
        QCoro::Task<> lateRatings = aminasRatings->load();
        signIn(QStringLiteral("yacine"), QStringLiteral("Yacine2024pass"));
        QVERIFY(wallet() != aminasWallet.data());
        QVERIFY(!gallery()->state().photosUploads);
        QCOMPARE(form()->state().fullName, QStringLiteral("Yacine Haddad"));
        QTRY_VERIFY(!aminasWallet && !aminasGallery && !aminasRatings);
        const ProfileRatingsState yacinesRatings = ratings()->state();
        awaitTask(completes(std::move(lateHistory)));
        awaitTask(completes(std::move(lateRatings)));
        QVERIFY(wallet()->state().transactionList.isEmpty());
        QCOMPARE(ratings()->state(), yacinesRatings);
        QCOMPARE(view.freeCoins(), wallet()->state().freeCoins);
        QCOMPARE(view.transactions()->count(), 0);
        QCOMPARE(bars->currentUser()->id, form()->state().currentUser->id());
        QVERIFY(bars->currentUser()->id != QStringLiteral("1"));
    }
};

QTEST_GUILESS_MAIN(ProfileStateTest)
#include "profile_state_test.moc"
