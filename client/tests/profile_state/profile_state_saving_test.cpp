// SPDX-License-Identifier: MIT
// Saving the profile, pending pictures, the photo and the gallery.
#include "profile_state_test.h"

#include "app/root/app_bar_model.h"
#include "app/root/nav_rules.h"
#include "apps/client/profile/presentation/profile_account_model.h"
#include "apps/client/profile/presentation/profile_form_model.h"
#include "components/validation.h"
#include "core/helpers/upload_image.h"
#include "routes_common.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Checks what saving the profile, the pending work pictures, the photo and removals send to the
// test back end, and what the stores hold afterwards. Most tests sign a user in, run a store's
// task to its end and compare the recorded requests and the state; the log is cleared after the
// sign-in wherever the whole log is compared. Delays and failures are set on the back end before
// the request they are meant for. This helper turns a recorded body into text for such
// comparisons, and gives an empty text when the body is not JSON.
QString jsonBodyOf(const testbackend::RecordedRequest &recorded)
{
    const auto json = recorded.request.jsonBody();
    // Callers compare this as exact text, so the order of the keys and the compact spacing count.
    return json ? QString::fromStdString(json->dump()) : QString();
}

} // namespace

// One save makes four requests in a fixed order. The gallery upload goes out even with no picture
// pending, and the two reads at the end bring the stored values back into the form.
void ProfileStateTest::saveSendsTheUpdateThenTheGalleryThenReloads()
{
    signInAmina();
    // With this day as today, someone born on 01/06/2007 turns 18 today, which is the latest
    // birthday still accepted.
    Validation::setClock([] { return QDate(2025, 6, 1); });
    backend->clearRequests();
    // The text of two blanks counts as empty. The phone loses its blanks, "05 55 12 34 56" to
    // "0555123456", and the birthday is turned round to 2007-06-01.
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
    // The second request is the gallery upload: a proper multipart body, but without a single
    // part.
    const auto uploaded = backend->requests().at(1).request;
    QVERIFY(uploaded.header("Content-Type").startsWith("multipart/form-data"));
    QVERIFY(testbackend::routes::multipartParts(uploaded).isEmpty());
    // The form now shows what the back end kept: the name and bio sent as null are unchanged, the
    // public name sent as an empty text is gone, and the phone is grouped again as two digits, a
    // blank and eight digits.
    const ProfileFormState &s = form()->state();
    QCOMPARE(s.fullName, QStringLiteral("Amina Benali"));
    QCOMPARE(s.bio, std::optional<QString>(QStringLiteral("Handy with tools")));
    QCOMPARE(s.phoneNumber, QStringLiteral("05 55123456"));
    QCOMPARE(s.birthday, QStringLiteral("01/06/2007"));
    QCOMPARE(s.publicName, QString());
    QVERIFY(!s.isLoading);
}

void ProfileStateTest::saveRefusesBadBirthdays_data()
{
    // The rows are read against a clock set to 1 June 2025. Born on 02/06/2007, the user turns 18
    // one day later and is refused, while 01/06/2007 passes in the test above.
    QTest::addColumn<QString>("birthday");
    QTest::addColumn<QString>("message");
    // clang-format off
    QTest::newRow("18 tomorrow") << "02/06/2007"
                                 << "You must be at least 18 years old.";
    // A real date, refused for its form alone: the day needs two digits.
    QTest::newRow("one-digit day") << "1/06/2000"
                                   << "Invalid birthday format. Use DD/MM/YYYY";
    QTest::newRow("dashes") << "01-06-2000"
                            << "Invalid birthday format. Use DD/MM/YYYY";
    // The form is right but February has no 31st, so the calendar is checked too, with the same
    // message.
    QTest::newRow("impossible day") << "31/02/2000"
                                    << "Invalid birthday format. Use DD/MM/YYYY";
    // clang-format on
}

void ProfileStateTest::saveRefusesBadBirthdays()
{
    QFETCH(QString, birthday);
    QFETCH(QString, message);
    signInAmina();
    Validation::setClock([] { return QDate(2025, 6, 1); });
    backend->clearRequests();
    // The birthday is checked before anything is sent: the log stays empty, and the form must not
    // be left loading.
    QVERIFY(!awaitTask(form()->updateUserDetails(QString(), birthday, QString(), QString(), QString(), QString())));
    QCOMPARE(form()->state().errorMessage, message);
    QVERIFY(!form()->state().isLoading);
    QVERIFY(backend->requests().isEmpty());
}

// Before the profile is filled there is nothing to save or to change the photo of.
void ProfileStateTest::unfilledProfileRefusesChanges()
{
    // Signs in without filling the profile, unlike the helper the other tests use.
    signInOnly(QStringLiteral("amina"), QStringLiteral("Amina2024pass"));
    backend->clearRequests();
    QVERIFY(!awaitTask(form()->updateUserDetails(QString(), QString(), QString(), QString(), QString(), QString())));
    QCOMPARE(form()->state().errorMessage, QStringLiteral("User not authenticated"));
    // The photo call returns its error as a text, and an empty optional means success. The save
    // returns false and leaves its message in the state.
    QCOMPARE(awaitTask(form()->updatePhoto(MultipartFile{QStringLiteral("me.png"), {}, "x"})),
             std::optional<QString>(QStringLiteral("User not authenticated")));
    QVERIFY(backend->requests().isEmpty());
}

// Pending pictures go with the save; one picked while the save runs stays pending.
void ProfileStateTest::saveUploadsPendingPicturesAndKeepsLaterOnes()
{
    signInAmina();
    gallery()->addPhoto(QByteArray(10, 'a'), QStringLiteral("a.jpg"));
    gallery()->addPhoto(QByteArray(12, 'b'), QStringLiteral("b.jpg"));
    // The 300 ms delay leaves time to pick a third picture while the upload is still unanswered.
    backend->delay("POST", QStringLiteral("/work-gallery$"), 300);
    // The task starts running with the call. It is kept and awaited later, so that the test can
    // act in between.
    QCoro::Task<bool> saving
        = form()->updateUserDetails(QString(), QString(), QString(), QString(), QString(), QStringLiteral("Amina B."));
    // Picked while the upload is on its way.
    QTRY_VERIFY(!backend->requestsTo(QStringLiteral("/users/upload_user_photo/1/work-gallery")).isEmpty());
    gallery()->addPhoto(QByteArray(5, 'c'), QStringLiteral("c.jpg"));
    QVERIFY(awaitTask(std::move(saving)));
    const auto uploads = backend->requestsTo(QStringLiteral("/users/upload_user_photo/1/work-gallery"));
    QCOMPARE(uploads.size(), 1);
    const auto parts = testbackend::routes::multipartParts(uploads.first().request);
    // Only the two pictures that were pending when the upload was built are in it.
    QCOMPARE(parts.size(), 2);
    QCOMPARE(parts.at(0).name, QStringLiteral("files"));
    QCOMPARE(parts.at(0).fileName, QStringLiteral("a.jpg"));
    QCOMPARE(parts.at(0).contentType, QStringLiteral("image/jpeg"));
    const ProfileGalleryState &g = gallery()->state();
    // Amina starts with an empty gallery, so these two are the uploaded ones.
    QCOMPARE(g.media.size(), 2);
    QVERIFY(g.photosUploads);
    // The save takes away only what it sent. Clearing the whole list would lose c.jpg, and the
    // thumbnails have to shrink in step with the uploads.
    QCOMPARE(g.photosUploads->size(), 1);
    QCOMPARE(g.photosUploads->first().fileName, QStringLiteral("c.jpg"));
    QCOMPARE(g.photoThumbnails, QList<QByteArray>{QByteArray(5, 'c')});
}

void ProfileStateTest::failedSaveKeepsPendingPictures()
{
    signInAmina();
    gallery()->addPhoto(QByteArray(10, 'a'), QStringLiteral("a.jpg"));
    // The profile update before it goes through and only the upload fails. The save as a whole
    // then counts as failed, and the picture stays pending for another try.
    backend->failNext("POST", QStringLiteral("work-gallery"),
                      Response::error(500, QStringLiteral("INTERNAL SERVER ERROR"), QStringLiteral("disk full")));
    QVERIFY(!awaitTask(form()->updateUserDetails(QString(), QString(), QString(), QString(), QString(), QString())));
    QVERIFY(!form()->state().errorMessage.isEmpty());
    QCOMPARE(gallery()->state().photosUploads->size(), 1);
    QVERIFY(!form()->state().isLoading);
}

void ProfileStateTest::localUploadsAddAndRemove()
{
    signInAmina();
    QTemporaryDir dir;
    QImage shelf(5, 4, QImage::Format_RGB32);
    shelf.fill(Qt::darkYellow);
    // This text is written into the PNG, so its absence from the pending bytes shows that the file
    // was not simply copied.
    shelf.setText(QStringLiteral("Comment"), QStringLiteral("taken at home"));
    QVERIFY(shelf.save(dir.filePath(QStringLiteral("shelf.png")), "png"));
    const PickedFile picked = PickedFile::fromPath(dir.filePath(QStringLiteral("shelf.png")));
    // The same file picked twice gives two entries; duplicates are not merged.
    awaitTask(completes(gallery()->addPhotosFromXFiles({picked, picked})));
    QCOMPARE(gallery()->state().photosUploads->size(), 2);
    // Written anew: a neutral name, the content's type, no text chunk.
    const PendingUpload &first = gallery()->state().photosUploads->first();
    QCOMPARE(first.fileName, QStringLiteral("photo.jpg"));
    QCOMPARE(first.contentType, QStringLiteral("image/jpeg"));
    QVERIFY(!first.bytes.contains("taken at home"));
    // The thumbnail is the very content that will be uploaded.
    QCOMPARE(gallery()->state().photoThumbnails.first(), first.bytes);
    // With two entries the valid positions are 0 and 1, so 2 and -1 are ignored. Position 0 then
    // takes the upload and its thumbnail away together.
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
    // The file holds four letters under a picture's name. The refusal comes as an exception, and
    // the pending list stays as it was.
    QVERIFY_THROWS_EXCEPTION(UploadImage::Error,
                             awaitTask(gallery()->addPhotoFromXFile(PickedFile::fromPath(text.fileName()))));
    QCOMPARE(gallery()->state().photosUploads->size(), 1);
}

void ProfileStateTest::photoChangeAndRemoval()
{
    signInAmina();
    ProfileAccountModel account;
    backend->clearRequests();
    // Without a photo the removal is refused with a text before any request is made.
    QCOMPARE(awaitTask(form()->deleteProfilePicture()),
             std::optional<QString>(QStringLiteral("No profile picture to delete")));
    QVERIFY(backend->requests().isEmpty());
    QVERIFY(!account.isLoadingPhotoProfil());

    AppBarModel bars;
    // The testers stay attached for the rest of the test and check each change the models
    // announce, so a wrong row signal fails the test.
    QAbstractItemModelTester destinationsTester(bars.destinations(),
                                                QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester notificationsTester(bars.notifications(),
                                                 QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Amina's 10 free and 25 paid coins, added up.
    QCOMPARE(bars.coins(), 35);
    QCOMPARE(bars.avatarPath(), QString()); // the default picture
    QSignalSpy barsChanged(&bars, &AppBarModel::changed);
    // Negated because the call returns an error text or nothing: no value means that the photo was
    // changed.
    QVERIFY(!awaitTask(form()->updatePhoto(MultipartFile{QStringLiteral("me.png"), {}, "x"})));
    QVERIFY(account.hasPhoto());
    QVERIFY(!barsChanged.isEmpty());
    QVERIFY(form()->state().currentUser->photoId());
    // The bar has to follow the new photo by itself; the path is built from the user's id and the
    // photo's id.
    QCOMPARE(bars.avatarPath(), NavRules::avatarPhotoPath(QStringLiteral("1"), form()->state().currentUser->photoId()));
    QVERIFY(account.photoPath().startsWith(QStringLiteral("users/1/photo/")));
    QVERIFY(!account.isLoadingPhotoProfil());
    QVERIFY(!awaitTask(form()->deleteProfilePicture()));
    QVERIFY(!account.hasPhoto());

    // From a file: only a picture, written anew under a neutral name, goes up.
    QTemporaryDir dir;
    QImage me(6, 6, QImage::Format_RGB32);
    me.fill(Qt::red);
    // Both this text and the file's name say something private, and neither may turn up in the
    // uploaded body.
    me.setText(QStringLiteral("Comment"), QStringLiteral("home address"));
    const QString picture = dir.filePath(QStringLiteral("amina-at-home.png"));
    QVERIFY(me.save(picture, "png"));
    QSignalSpy changed(&account, &ProfileAccountModel::photoChangeFinished);
    backend->clearRequests();
    // The picture is given as a file URL here and as a plain path further down; both forms are
    // taken.
    account.startUpdatePhotoFromFile(QUrl::fromLocalFile(picture).toString());
    QVERIFY(changed.wait(10000));
    // The signal carries the error text, which is empty on success.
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
    // A file refused at once still ends after the start has returned, never inside it: whoever
    // waits for the end after starting would otherwise wait for ever.
    const qsizetype before = changed.size();
    account.startUpdatePhotoFromFile(text.fileName());
    QCOMPARE(changed.size(), before);
    account.startUpdatePhotoFromFile(dir.filePath(QStringLiteral("absent.png")));
    QCOMPARE(changed.size(), before);
    // Each of the two refused files reports its end exactly once, and neither reaches the back
    // end.
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), before + 2, 10000);
    QVERIFY(!changed.last().first().toString().isEmpty());
    QVERIFY(backend->requests().isEmpty());
}

// Once per id at a time; a failed removal keeps the picture and shows its text on the form.
void ProfileStateTest::galleryRemovalRunsOncePerId()
{
    signInYacine();
    ProfileFormModel formModel;
    QSignalSpy errors(&formModel, &ProfileFormModel::errorShown);
    // The delay keeps the first removal running while the second one is asked for.
    backend->delay("DELETE", QStringLiteral("work-gallery"), 100);
    backend->clearRequests();
    // The call runs up to its first wait before it returns, so the id is already marked as being
    // deleted on the next line.
    QCoro::Task<> first = gallery()->deleteExistingMedia(QStringLiteral("f-gal-1"));
    QCOMPARE(gallery()->state().deletingMediaIds, QStringList{QStringLiteral("f-gal-1")});
    awaitTask(completes(gallery()->deleteExistingMedia(QStringLiteral("f-gal-1"))));
    awaitTask(completes(std::move(first)));
    // The second call for the same id ended without a request of its own.
    QCOMPARE(backend->requests().size(), 1);
    QCOMPARE(gallery()->state().media, QStringList{QStringLiteral("f-gal-2")});
    QVERIFY(gallery()->state().deletingMediaIds.isEmpty());
    QVERIFY(errors.isEmpty());

    backend->failNext("DELETE", QStringLiteral("work-gallery"),
                      Response::error(500, QStringLiteral("INTERNAL SERVER ERROR"), QStringLiteral("down")));
    awaitTask(completes(gallery()->deleteExistingMedia(QStringLiteral("f-gal-2"))));
    QCOMPARE(gallery()->state().media, QStringList{QStringLiteral("f-gal-2")});
    // The mark is taken off after a failure too; otherwise this picture could not be removed
    // again.
    QVERIFY(gallery()->state().deletingMediaIds.isEmpty());
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.last().at(0).toString(), QStringLiteral("down"));
}
