// SPDX-License-Identifier: MIT
// The mission stores' form, saving, mission and request operations and chat-side actions, over
// loopback against the seeded test back end, with an injected clock for the submit block.
#include "../mission_support/mission_fixture.h"

#include "core/helpers/upload_image.h"
#include "core/missions/mission_failure.h"
#include "services/logger/logger.h"

#include <QBuffer>
#include <QImageReader>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

using missiontest::idsOf;
using missiontest::MissionFixture;
using testbackend::Json;
using testbackend::Response;

namespace {

// QBuffer writes straight into out, so the result is a complete picture file held in memory,
// header included, ready for writeFile or for further editing.
QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return out;
}

// A new QImage has undefined pixels until it is filled. The sides differ, 4 by 3, so
// uploadsAreWrittenAnew can tell a kept size from a swapped one.
QImage filled(QImage::Format format, QColor colour)
{
    QImage image(4, 3, format);
    image.fill(colour);
    return image;
}

// A see-through PNG (written anew as PNG) and an opaque JPEG (written anew as JPEG).
const QByteArray &pngBytes()
{
    // Encoded once, on the first call, and shared by later callers. The alpha of 128 out of 255
    // makes the pixels half see-through.
    static const QByteArray bytes = encoded(filled(QImage::Format_ARGB32, QColor(0, 128, 0, 128)), "png");
    return bytes;
}
const QByteArray &jpegBytes()
{
    static const QByteArray bytes = encoded(filled(QImage::Format_RGB32, Qt::blue), "jpeg");
    return bytes;
}

// The file is closed and flushed when the local QFile goes out of scope, so the path handed back
// can be read at once. A file that cannot be opened ends the whole run, since no later check would
// mean anything.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(bytes);
    return path;
}

// Time that moves only when a test changes now. The function from clock() keeps a pointer to this
// object and reads now afresh at each call, so the object must stay alive and in place for as long
// as a store asks it for the time.
struct ManualClock {
    std::chrono::steady_clock::time_point now = std::chrono::steady_clock::time_point(std::chrono::hours(1));
    MissionDraftStore::Clock clock()
    {
        return [this] { return now; };
    }
};

// The text "Down" is what the tests look for afterwards, to tell the back end's own message from a
// text the client made up.
Response serverDown()
{
    return Response::error(500, QStringLiteral("SERVER"), QStringLiteral("Down"));
}

// Counts what the back end holds, not what a store shows, so a create that was refused or sent
// twice is seen for what it is.
qsizetype missionCount(MissionFixture &f)
{
    return qsizetype(f.backend->data()["missions"].size());
}

// A form ready to be sent: category, place, title and description.
void fillForm(MissionDraftStore &p)
{
    // No category, no place or no text would make the form incomplete. With no reverse geocoder
    // set, the coordinates 1.5 and -0.25 become the address "1.500000, -0.250000", which a later
    // test expects in the request. The look-up is awaited, so the address is in place when this
    // returns.
    p.textsSent(QStringLiteral("Hang three shelves"), QStringLiteral("Wall is concrete."));
    p.categoryChosen(CategoryEnum(CategoryEnum::carpentryFurnitureAssembly).wireValue());
    awaitTask(p.updateLocationFromCoordinates(1.5, -0.25));
}

} // namespace

// Tests that use the stores build their own MissionFixture, so no state passes from one slot to
// the next. Two ways of calling recur: awaitTask runs an operation to its end, while a task kept
// in a variable has already run up to its first wait, which lets a test act while the request is
// on its way.
class MissionOperationsTest : public QObject {
    Q_OBJECT

private slots:
    // --- Form and media ---------------------------------------------------------------------

    void photosAndThumbnailsStayInLockstep()
    {
        MissionFixture f;
        QTemporaryDir dir;
        const QString a = writeFile(dir, QStringLiteral("a.png"), pngBytes());
        const QString b = writeFile(dir, QStringLiteral("b.bin"), jpegBytes());
        const QString c = writeFile(dir, QStringLiteral("c.png"),
                                    encoded(filled(QImage::Format_ARGB32, QColor(255, 0, 0, 100)), "png"));
        QSignalSpy changed(f.draft.get(), &StateStoreBase::stateChanged);

        // An empty batch must not even announce a change, so the spy stays at zero and the count
        // after the next call belongs to that call alone.
        awaitTask(f.draft->addPhotosFromXFiles({}));
        QCOMPARE(changed.size(), 0);

        // The second entry is a file URL and the others are plain paths, so both spellings have to
        // be understood within one batch.
        awaitTask(f.draft->addPhotosFromXFiles({a, QUrl::fromLocalFile(b).toString(), c}));
        QCOMPARE(changed.size(), 1); // one replacement for the batch
        const MissionDraftState &s = f.draft->state();
        QCOMPARE(s.photoThumbnails.size(), 3);
        QCOMPARE(s.photosUploads->size(), 3);
        for (int i = 0; i < 3; ++i) // one buffer, shared by the thumbnail and the part
            QCOMPARE(s.photoThumbnails[i].constData(), s.photosUploads->at(i)->bytes.constData());
        // No local file name leaves the machine; the type is the content's, not the name's.
        QCOMPARE(s.photosUploads->at(0)->fileName, QStringLiteral("photo.png"));
        QCOMPARE(s.photosUploads->at(1)->fileName, QStringLiteral("photo.jpg"));
        QCOMPARE(s.photosUploads->at(0)->contentType, QStringLiteral("image/png"));
        QCOMPARE(s.photosUploads->at(1)->contentType, QStringLiteral("image/jpeg"));
        QVERIFY(f.draft->photoThumbnailSource(0).startsWith(QStringLiteral("data:image/png;base64,")));

        // Parts and thumbnails are taken before any removal, so the later comparisons run against
        // what was there at first.
        const UploadPart first = s.photosUploads->at(0);
        const UploadPart third = s.photosUploads->at(2);
        const QByteArray firstThumb = s.photoThumbnails[0];
        const QByteArray thirdThumb = s.photoThumbnails[2];
        // With three photos the valid positions are 0 to 2, so -1 and 3 lie just outside at either
        // end and must be ignored.
        f.draft->removePhoto(-1);
        f.draft->removePhoto(3);
        QCOMPARE(f.draft->state().photoThumbnails.size(), 3);
        // Taking the middle photo shows that both lists lose the same position and keep their
        // order: first and third are left in each.
        f.draft->removePhoto(1);
        QCOMPARE(*f.draft->state().photosUploads, (QList<UploadPart>{first, third}));
        QCOMPARE(f.draft->state().photoThumbnails, (QList<QByteArray>{firstThumb, thirdThumb}));

        // Thumbnails without parts: only the thumbnail goes.
        f.draft->setPhotosUploads(std::nullopt);
        // Two thumbnails are left here. Position 0 goes and the third picture's thumbnail stays,
        // while the parts remain unset instead of turning into an empty list.
        f.draft->removeLocalUpload(0);
        QCOMPARE(f.draft->state().photoThumbnails, QList<QByteArray>{thirdThumb});
        QVERIFY(!f.draft->state().photosUploads);

        // One photo at a time, as the mobile form adds them.
        awaitTask(f.draft->addPhotoFromXFile(a));
        // The parts begin again from nothing and reach one, while the thumbnail left over from
        // before makes two. The two lists may differ in length once the parts were cleared on
        // their own.
        QCOMPARE(f.draft->state().photosUploads->size(), 1);
        QCOMPARE(f.draft->state().photoThumbnails.size(), 2);
    }

    void anUnreadableFileAddsNothing()
    {
        MissionFixture f;
        QTemporaryDir dir;
        const QString good = writeFile(dir, QStringLiteral("good.png"), pngBytes());
        // Compared after each refused batch, so a photo added and not taken back would show.
        const MissionFixture::Snapshot before = f.snapshot();
        // The good picture comes first on purpose of the check: a store that added files as it
        // read them would already hold good.png when missing.png fails.
        QVERIFY_THROWS_EXCEPTION(MissionOperationError,
                                 awaitTask(f.draft->addPhotosFromXFiles({good, dir.filePath("missing.png")})));
        QVERIFY(f.snapshot() == before);

        // Whatever its name, what is not a picture is refused, and the batch with it.
        const QString text = writeFile(dir, QStringLiteral("notes.jpg"), "not a picture at all");
        QVERIFY_THROWS_EXCEPTION(MissionOperationError, awaitTask(f.draft->addPhotosFromXFiles({good, text})));
        QVERIFY(f.snapshot() == before);
    }

    void uploadsAreWrittenAnew_data()
    {
        // The refusal travels as a plain int so that -1 can mean accepted. The test takes any
        // value from 0 up as an UploadImage::Refusal and leaves the name unused in those rows.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("refusal"); // -1: accepted
        QTest::addColumn<QString>("name");
        // A JPEG with an EXIF block naming a place, a PNG with a text chunk naming the file.
        QByteArray exif = jpegBytes();
        // The length of 6 is given because the marker ends in two null bytes; without it the array
        // would stop at the first of them.
        const QByteArray app1 = QByteArray("Exif\0\0", 6) + "GPS 36.7538N 3.0588E secret-place";
        // The block goes in after the two bytes that open a JPEG. Its length counts its own two
        // bytes and is written high byte first: 6 bytes of marker and 33 of text make 39, plus 2
        // is 41, so the bytes are 0x00 and 0x29. The insert changes this copy only, not the shared
        // array behind jpegBytes().
        exif.insert(2, QByteArray("\xff\xe1") + char((app1.size() + 2) >> 8) + char((app1.size() + 2) & 0xff) + app1);
        QImage tagged = filled(QImage::Format_ARGB32, QColor(1, 2, 3, 40));
        // The text holds "secret-place", the same words as in the EXIF row, so one search in the
        // test serves both.
        tagged.setText(QStringLiteral("Comment"), QStringLiteral("C:/Users/amina/secret-place.png"));
        // clang-format off
        QTest::newRow("jpeg with exif") << exif << -1 << "photo.jpg";
        QTest::newRow("png with text") << encoded(tagged, "png") << -1 << "photo.png";
        QTest::newRow("text named as a picture") << QByteArray("secret-place, just words") << int(UploadImage::Refusal::notAnImage) << "";
        QTest::newRow("empty") << QByteArray() << int(UploadImage::Refusal::notAnImage) << "";
        // One byte over the limit, and not a picture either. Expecting tooLarge and not notAnImage
        // means the size is judged before the content.
        QTest::newRow("above 10 MiB") << QByteArray(UploadImage::maxBytes + 1, 'x') << int(UploadImage::Refusal::tooLarge) << "";
        // clang-format on
    }

    void uploadsAreWrittenAnew()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, refusal);
        QFETCH(QString, name);
        QTemporaryDir dir;
        // The same name serves every row, so a PNG also arrives as .jpg and the expected part name
        // can only come from the content.
        const QString path = writeFile(dir, QStringLiteral("secret-place.jpg"), bytes);
        if (refusal >= 0) {
            try {
                // Only UploadImage::Error is caught below, so an exception of another kind still
                // fails the row. A load that returns normally reaches QFAIL.
                awaitTask(UploadImage::load(path));
                QFAIL("refused pictures must throw");
            } catch (const UploadImage::Error &e) {
                QCOMPARE(int(e.why()), refusal);
            }
            return;
        }
        const MultipartFile part = awaitTask(UploadImage::load(path));
        QCOMPARE(part.fileName, name);
        // Searches the raw bytes that would be sent, so a leftover block is found even where an
        // image reader would skip it.
        QVERIFY(!part.bytes.contains("secret-place"));
        QVERIFY(!part.bytes.contains("Exif"));
        QImage back;
        QVERIFY(back.loadFromData(part.bytes));
        QCOMPARE(back.size(), QSize(4, 3));
        // Reading the picture back complements the raw search: it would also find text that was
        // stored compressed and so escaped a search for plain words.
        QVERIFY(back.text().isEmpty());
    }

    void deferredAndInstantDeletion()
    {
        MissionFixture f;
        f.signIn(QStringLiteral("yacine"));
        // Opening the mission fills the open store's media list from the back end; the deletions
        // below act on that list as well as on the draft.
        QVERIFY(awaitTask(f.open->getMission(QStringLiteral("m-3"))));
        QCOMPARE(f.open->state().media, (QList<QString>{QStringLiteral("f-room"), QStringLiteral("f-plan")}));
        f.backend->clearRequests();

        // Deferred: marked (twice stays twice), gone from the form, nothing sent.
        f.draft->deleteExistingMedia(QStringLiteral("f-plan"));
        f.draft->deleteExistingMedia(QStringLiteral("f-plan"));
        QCOMPARE(f.draft->state().deletedMediaIds,
                 (QList<QString>{QStringLiteral("f-plan"), QStringLiteral("f-plan")}));
        QCOMPARE(f.open->state().media, QList<QString>{QStringLiteral("f-room")});
        QVERIFY(f.requestPaths().isEmpty());

        // Instant, refused: nothing changes and nothing is thrown.
        f.backend->failNext("DELETE", QStringLiteral("^/mission/delete_attachment/"), serverDown());
        // The prepared failure is used up by one request, so the first instant deletion is refused
        // and the same call repeated further down gets through.
        const MissionFixture::Snapshot before = f.snapshot();
        awaitTask(f.draft->deleteMissionAttachmentInstant(QStringLiteral("f-room"), QStringLiteral("m-3")));
        QVERIFY(f.snapshot() == before);

        // Instant: sent at once, gone from both lists.
        awaitTask(f.draft->deleteMissionAttachmentInstant(QStringLiteral("f-room"), QStringLiteral("m-3")));
        QVERIFY(f.open->state().media.isEmpty());
        // Two requests in all: the refused attempt and the one that succeeded.
        QVERIFY(f.backend->requestsTo(QStringLiteral("/mission/delete_attachment/m-3/f-room")).size() == 2);
    }

    void placeAndAddressFromCoordinates()
    {
        MissionFixture f;
        // A locale whose decimal separator is a comma must not leak into the address.
        const QLocale previous;
        // With French as the default, formatting that follows the locale would give "1,500000",
        // and the comma between the two numbers would no longer be the only one.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));

        // No geocoder is set yet, so the address is the coordinates themselves with six decimals.
        awaitTask(f.draft->updateLocationFromCoordinates(1.5, -0.25));
        QCOMPARE(f.draft->state().address, QStringLiteral("1.500000, -0.250000"));
        // The place keeps the coordinates as decimals without the padding of the address text, so
        // 1.5 is compared as a number and not as "1.500000".
        QCOMPARE(f.draft->state().geolocationExpand->latitude(), Decimal::parse("1.5"));
        QCOMPARE(f.draft->state().geolocationExpand->longitude(), Decimal::parse("-0.25"));
        // Short fractions are padded with zeros: 3.0587 becomes 3.058700.
        QCOMPARE(MissionDraftSave::coordinateText(36.7, 3.0587), QStringLiteral("36.700000, 3.058700"));

        // The place is set before the look-up answers; the address when it does.
        bool asked = false;
        // The flag is captured by reference and proves that the look-up was really called, apart
        // from the address it returns.
        f.draft->setReverseGeocoder([&asked](double, double) -> QCoro::Task<std::optional<QString>> {
            asked = true;
            co_return QStringLiteral("12 Rue Didouche Mourad, Alger");
        });
        awaitTask(f.draft->updateLocationFromCoordinates(36.7, 3.05));
        QVERIFY(asked);
        QCOMPARE(f.draft->state().address, QStringLiteral("12 Rue Didouche Mourad, Alger"));

        f.draft->setReverseGeocoder([](double, double) -> QCoro::Task<std::optional<QString>> {
            // The co_return after the throw is never reached, but it makes the lambda a coroutine.
            // The exception is therefore carried by the task and appears when the store awaits it,
            // as a failed network look-up would, not at the call itself.
            throw std::runtime_error("offline");
            co_return std::nullopt;
        });
        // The failure does not reach the caller. The address becomes the new coordinates, so the
        // street found for the previous place is not left beside the new one.
        awaitTask(f.draft->updateLocationFromCoordinates(-33.5, 151.25));
        QCOMPARE(f.draft->state().address, QStringLiteral("-33.500000, 151.250000"));
        QLocale::setDefault(previous);
    }

    // --- Creating -----------------------------------------------------------------------------

    void addMissionIsSingleFlightAndBlockedForTwoSecondsAfterAFailure()
    {
        MissionFixture f;
        ManualClock clock;
        f.signIn(QStringLiteral("amina"));
        f.draft->setClock(clock.clock());
        fillForm(*f.draft);
        const qsizetype missions = missionCount(f);

        // The delay of 200 milliseconds keeps the create on its way long enough for the second
        // call to overlap it.
        f.backend->delay("POST", QStringLiteral("^/mission/create$"), 200);
        // Kept without awaiting: the call has already run up to its wait for the back end, which
        // is why the loading flag can be checked on the very next line.
        QCoro::Task<MissionDraftStore::AddMissionResult> first = f.draft->addMission();
        QVERIFY(f.open->state().isLoading);
        // A refused call is an ordinary result, not an exception, so a double tap needs no error
        // handling.
        const auto second = awaitTask(f.draft->addMission());
        QCOMPARE(second.outcome, MissionDraftStore::AddMissionOutcome::Refused);
        const auto done = awaitTask(std::move(first));
        QCOMPARE(done.outcome, MissionDraftStore::AddMissionOutcome::Created);
        // Two calls, one mission: the refused one left no trace on the back end.
        QCOMPARE(missionCount(f), missions + 1);
        QVERIFY(!f.open->state().isLoading);
        // Posted: the place goes with it, whether or not a form still shows.
        QVERIFY(!f.draft->hasPlace());
        QVERIFY(f.draft->address().isEmpty());
        // Removes the delay, so the creates that follow answer at once.
        f.backend->clearOverrides();
        // The finished create emptied the place, and a create without one fails, so the form has
        // to be filled again before the next part.
        fillForm(*f.draft);

        // A refused create blocks new calls for two seconds of the injected clock.
        f.backend->failNext("POST", QStringLiteral("^/mission/create$"), serverDown());
        try {
            awaitTask(f.draft->addMission());
            QFAIL("a refused create must throw");
        } catch (const MissionOperationError &e) {
            QCOMPARE(e.text(), QStringLiteral("Down"));
        }
        f.backend->clearRequests();
        // The clock stood still during the failure, so the elapsed time is exactly 1999
        // milliseconds here and exactly 2000 after the next step. The block holds below two
        // seconds and is over at two.
        clock.now += std::chrono::milliseconds(1999);
        QCOMPARE(awaitTask(f.draft->addMission()).outcome, MissionDraftStore::AddMissionOutcome::Refused);
        QVERIFY(f.backend->requestsTo(QStringLiteral("/mission/create")).isEmpty());
        clock.now += std::chrono::milliseconds(1);
        // The form was not filled again, so the failed create must have left it whole. The call
        // refused a millisecond earlier did not start the two seconds anew either.
        QCOMPARE(awaitTask(f.draft->addMission()).outcome, MissionDraftStore::AddMissionOutcome::Created);
        // The first and the last create count; the failed one and the refused ones add nothing.
        QCOMPARE(missionCount(f), missions + 2);
    }

    void addMissionSendsTheCoordinateAddressAndNeedsAPlace()
    {
        MissionFixture f;
        ManualClock clock;
        f.signIn(QStringLiteral("amina"));
        f.draft->setClock(clock.clock());
        fillForm(*f.draft);
        f.backend->clearRequests();
        QByteArrayList logged;
        // The sink writes into a local list held by reference, so it is taken out again straight
        // after the create, before that list can go out of scope.
        logging::setSink([&logged](const QByteArray &line) { logged << line; });
        awaitTask(f.draft->addMission());
        logging::resetSink();
        // The log has ids, not what the user wrote nor where.
        const QByteArray log = logged.join('\n');
        // Makes sure the create was logged at all; otherwise an empty log would pass the search
        // for private text below.
        QVERIFY(log.contains("addMission request: category="));
        for (const char *secret : {"Hang three shelves", "Wall is concrete", "1.5", "-0.25"})
            QVERIFY2(!log.contains(secret), secret);
        // Requests were cleared after signing in and filling the form, so the single create found
        // here comes from the call above.
        const auto create = f.backend->requestsTo(QStringLiteral("/mission/create"));
        QCOMPARE(create.size(), 1);
        QCOMPARE((*create.first().request.jsonBody())["address"].get<std::string>(), "1.500000, -0.250000");
        // No photos: no upload.
        for (const auto &sent : f.backend->requests())
            QVERIFY2(!sent.request.path.startsWith(QLatin1String("/mission/upload_attachemnt/")),
                     qPrintable(sent.request.path));

        // Without a place: the generic text, and blocked.
        f.draft->resetAddForm();
        // The missing place throws and also starts the block. The manual clock does not move in
        // between, so the second call is refused quietly instead of throwing again.
        QVERIFY_THROWS_EXCEPTION(MissionOperationError, awaitTask(f.draft->addMission()));
        QCOMPARE(awaitTask(f.draft->addMission()).outcome, MissionDraftStore::AddMissionOutcome::Refused);
    }

    void aFailedPhotoUploadAfterTheCreateIsAPartialSuccess()
    {
        MissionFixture f;
        ManualClock clock;
        f.signIn(QStringLiteral("amina"));
        f.draft->setClock(clock.clock());
        fillForm(*f.draft);
        QTemporaryDir dir;
        // Three photos wait with the form, so the create has to be followed by an upload, which is
        // the step made to fail.
        awaitTask(
            f.draft->addPhotosFromXFiles({writeFile(dir, "1.png", pngBytes()), writeFile(dir, "2.jpg", jpegBytes()),
                                          writeFile(dir, "3.png", pngBytes())}));
        const qsizetype missions = missionCount(f);
        f.backend->clearRequests();

        // Only the upload path matches, so the mission itself is created before anything goes
        // wrong.
        f.backend->failNext("POST", QStringLiteral("^/mission/upload_attachemnt/"), serverDown());
        const MissionDraftStore::AddMissionResult added = awaitTask(f.draft->addMission());
        // The result carries the mission although a step failed. The trouble is told as a notice
        // and not thrown, since an error would lead the user to create the same mission again.
        QVERIFY(added.created() && added.mission);
        QCOMPARE(added.notice, std::optional<QString>(qtTrId("mission_Photos_Not_Uploaded")));
        QCOMPARE(missionCount(f), missions + 1);
        // One upload request with the three parts; not blocked afterwards.
        QCOMPARE(f.backend
                     ->requestsTo(QStringLiteral("/mission/upload_attachemnt/") + added.mission->id()
                                  + QStringLiteral("/photos"))
                     .size(),
                 1);
        QVERIFY(!f.open->state().isLoading);
        // The photos that were not uploaded are not sent again with the next mission.
        QCOMPARE(f.draft->photoCount(), 0);
        // Both an unset list and an empty one mean that nothing is waiting to be sent.
        QVERIFY(!f.draft->state().photosUploads || f.draft->state().photosUploads->isEmpty());
        QVERIFY(!f.draft->hasPlace());
        fillForm(*f.draft);
        f.backend->clearRequests();
        // The clock has not moved since the failed upload, so this create succeeding shows that a
        // partial success starts no block.
        QCOMPARE(awaitTask(f.draft->addMission()).outcome, MissionDraftStore::AddMissionOutcome::Created);
        for (const auto &sent : f.backend->requests())
            QVERIFY2(!sent.request.path.startsWith(QLatin1String("/mission/upload_attachemnt/")),
                     qPrintable(sent.request.path));
    }

    void aFailedReloadAfterTheCreateIsStillASuccess()
    {
        MissionFixture f;
        f.signIn(QStringLiteral("amina"));
        fillForm(*f.draft);
        // Every reload of the list fails, however many are tried, so success cannot come from a
        // later attempt.
        f.backend->failAlways("GET", QStringLiteral("^/mission/my_missions/list$"), serverDown());
        QCOMPARE(awaitTask(f.draft->addMission()).outcome, MissionDraftStore::AddMissionOutcome::Created);
        // The reload may still be running when addMission has returned, so the check polls for it.
        // It also proves that the prepared failure was really met.
        QTRY_VERIFY(!f.backend->requestsTo(QStringLiteral("/mission/my_missions/list")).isEmpty());
    }

    // --- Updating ------------------------------------------------------------------------------

    void updateSendsTheFormThenPhotosAndDeletionsAndRepeatsOnlyWhatFailed()
    {
        MissionFixture f;
        f.signIn(QStringLiteral("yacine"));
        QVERIFY(awaitTask(f.open->getMission(QStringLiteral("m-3"))));
        // Only the title changes; the description is handed back as it stands.
        f.draft->textsSent(QStringLiteral("Paint two bedrooms"), f.draft->description());
        QTemporaryDir dir;
        awaitTask(
            f.draft->addPhotosFromXFiles({writeFile(dir, "1.png", pngBytes()), writeFile(dir, "2.jpg", jpegBytes())}));
        f.draft->deleteExistingMedia(QStringLiteral("f-plan"));
        f.backend->clearRequests();

        // The deletion fails: the text comes back, the uploaded photos leave the pending list,
        // the deletion stays pending.
        f.backend->failNext("DELETE", QStringLiteral("^/mission/delete_attachment/"), serverDown());
        // A copy taken before the save, so both the first attempt and the retry are given the same
        // mission whatever the store does to its own.
        const Mission open = *f.open->state().mission;
        // Unlike addMission, updateMission returns the error text instead of throwing, and an
        // empty optional stands for success.
        QCOMPARE(awaitTask(f.draft->updateMission(open)), std::optional<QString>(QStringLiteral("Down")));
        QVERIFY(f.draft->state().photosUploads->isEmpty());
        QVERIFY(f.draft->state().photoThumbnails.isEmpty());
        QCOMPARE(f.draft->state().deletedMediaIds, QList<QString>{QStringLiteral("f-plan")});
        QVERIFY(!f.open->state().isLoading);
        const auto update = f.backend->requestsTo(QStringLiteral("/mission/update/m-3"));
        QCOMPARE(update.size(), 1);
        const Json body = *update.first().request.jsonBody();
        QCOMPARE(body["title"].get<std::string>(), "Paint two bedrooms");
        // The place was not touched, so the address the mission already had is sent along
        // unchanged.
        QCOMPARE(body["address"], Json(open.address().toStdString()));

        // The retry sends the deletion again, not the photos.
        f.backend->clearRequests();
        // The pending lists are what the retry works from: the photos left theirs after the
        // upload, while f-plan is still marked.
        QCOMPARE(awaitTask(f.draft->updateMission(open)), std::nullopt);
        QVERIFY(f.backend->requestsTo(QStringLiteral("/mission/upload_attachemnt/m-3/photos")).isEmpty());
        QCOMPARE(f.backend->requestsTo(QStringLiteral("/mission/delete_attachment/m-3/f-plan")).size(), 1);
        QVERIFY(f.draft->state().deletedMediaIds.isEmpty());
        const OpenMissionState &s = f.open->state();
        QCOMPARE(s.media.size(), 3); // f-room and the two new photos
        QCOMPARE(s.media.first(), QStringLiteral("f-room"));
        QCOMPARE(s.mission->title(), QStringLiteral("Paint two bedrooms"));
        QVERIFY(!s.isLoading);
    }

    // A save whose store goes (its user signed out) while the mission is on its way sends
    // nothing more on that user's behalf: no photo, no deletion, no reload.
    void aSaveWhoseStoreGoesSendsNothingMore()
    {
        MissionFixture f;
        f.signIn(QStringLiteral("yacine"));
        QTemporaryDir dir;
        const auto addPhoto = [&] { awaitTask(f.draft->addPhotosFromXFiles({writeFile(dir, "1.png", pngBytes())})); };
        // Leaves out the create and the update themselves, so whatever remains is a photo, a
        // deletion or a reload that followed the mission.
        const auto sentAfterTheMission = [&] {
            QStringList paths;
            for (const QString &path : f.requestPaths()) {
                if (!path.startsWith(QLatin1String("POST /mission/create"))
                    && !path.startsWith(QLatin1String("PUT /mission/update/")))
                    paths << path;
            }
            return paths;
        };

        fillForm(*f.draft);
        addPhoto();
        f.backend->clearRequests();
        // A held answer comes only when the test releases it. Unlike a delay, this fixes the
        // order: the store is gone before the answer arrives, however slow the machine.
        f.backend->holdNext("POST", QStringLiteral("^/mission/create"));
        QCoro::Task<MissionDraftStore::AddMissionResult> add = f.draft->addMission();
        // Waits until the request has reached the back end; dropping the store earlier could stop
        // the save before it had sent the mission.
        QTRY_VERIFY(!f.backend->requestsTo(QStringLiteral("/mission/create")).isEmpty());
        // Destroys the store while its save is waiting. The task belongs to the test and goes on,
        // so the rest of the save has to manage without the store.
        f.draft.reset();
        // The count of one confirms that the create was still held when the store went.
        QCOMPARE(f.backend->releaseHeld(), 1);
        // Whatever the save still sent, it awaited before it ended.
        QVERIFY(awaitTask(std::move(add)).created());
        QCOMPARE(sentAfterTheMission(), QStringList());

        // The draft store was destroyed above, so the stores are built again for the same
        // signed-in user before the update is tried in the same way.
        f.buildUserStores(f.auth->currentUser()->id());
        QVERIFY(awaitTask(f.open->getMission(QStringLiteral("m-3"))));
        addPhoto();
        // With a photo and a deletion both pending, an update that carried on would show up as at
        // least one further request.
        f.draft->deleteExistingMedia(QStringLiteral("f-plan"));
        f.backend->clearRequests();
        f.backend->holdNext("PUT", QStringLiteral("^/mission/update/"));
        QCoro::Task<std::optional<QString>> update = f.draft->updateMission(*f.open->state().mission);
        QTRY_VERIFY(!f.backend->requestsTo(QStringLiteral("/mission/update/m-3")).isEmpty());
        f.draft.reset();
        QCOMPARE(f.backend->releaseHeld(), 1);
        // The mission itself was saved, so the result is a success even though the steps after it
        // were dropped.
        QCOMPARE(awaitTask(std::move(update)), std::nullopt);
        QCOMPARE(sentAfterTheMission(), QStringList());
    }

    // --- Mission and request operations -------------------------------------------------------

    void deleteIsASuccessWhenOnlyTheReloadFails()
    {
        MissionFixture f;
        f.signIn(QStringLiteral("yacine"));
        f.backend->failNext("GET", QStringLiteral("^/mission/my_missions/list$"), serverDown());
        // Here an empty optional means success and a text means failure, as for the other
        // operations in this store.
        QCOMPARE(awaitTask(f.actions->deleteMission(QStringLiteral("m-7"))), std::nullopt);
        // Looks in the back end's own data, so the success is checked against a mission that is
        // really gone.
        QVERIFY(!testbackend::routes::findById(f.backend->data()["missions"], QStringLiteral("m-7")));
        QVERIFY(!f.open->state().isLoading);

        // A refused delete is a failure with the back end's text.
        f.backend->failNext("DELETE", QStringLiteral("^/mission/m-8$"),
                            Response::error(403, QStringLiteral("FORBIDDEN"), QStringLiteral("Not yours")));
        QCOMPARE(awaitTask(f.actions->deleteMission(QStringLiteral("m-8"))),
                 std::optional<QString>(QStringLiteral("Not yours")));
    }

    void operationsThatNeedAnOpenMissionDoNothingWithoutOne()
    {
        MissionFixture f;
        f.signIn(QStringLiteral("amina"));
        // Signing in may send requests of its own; they are cleared so that the empty list at the
        // end speaks for the operations alone.
        f.backend->clearRequests();
        const MissionFixture::Snapshot before = f.snapshot();
        // No mission was opened, and doing nothing returns the same empty optional as success.
        // Only the absence of requests and the unchanged snapshot tell the two apart.
        QCOMPARE(awaitTask(f.actions->acceptMissionLink(QStringLiteral("l-1"))), std::nullopt);
        QCOMPARE(awaitTask(f.actions->rejectLink(QStringLiteral("l-1"))), std::nullopt);
        QCOMPARE(awaitTask(f.actions->removeRequest(QStringLiteral("m-1"))), std::nullopt);
        QCOMPARE(awaitTask(f.actions->rateUserMission()), std::nullopt);
        QCOMPARE(awaitTask(f.actions->requestLinkMission(QStringLiteral("Hi"), std::nullopt)), std::nullopt);
        QCOMPARE(awaitTask(f.actions->acceptChatTasklorair(QStringLiteral("c-1"))), std::nullopt);
        QVERIFY(f.requestPaths().isEmpty());
        QVERIFY(f.snapshot() == before);
    }

    void acceptingARequestReloadsTheMissionAndTheChats()
    {
        MissionFixture f;
        f.signIn(QStringLiteral("amina"));
        int chatReloads = 0;
        // Stands in for the chat lists and only counts, so the test sees that the reload was asked
        // for without needing the chat stores.
        f.actions->setChatListsReload([&chatReloads]() -> QCoro::Task<> {
            ++chatReloads;
            co_return;
        });
        QVERIFY(awaitTask(f.open->getMission(QStringLiteral("m-1"))));
        f.backend->clearRequests();
        QCOMPARE(awaitTask(f.actions->acceptMissionLink(QStringLiteral("l-1"))), std::nullopt);
        // The accept must come first: a mission fetched before it would still show the old state
        // of the request.
        QCOMPARE(f.requestPaths().first(), QStringLiteral("PUT /mission/accept_link/l-1"));
        QVERIFY(f.requestPaths().contains(QStringLiteral("GET /mission/m-1")));
        QCOMPARE(chatReloads, 1);
        QVERIFY(!f.open->state().isLoading);
    }

    void aRequestIsSentOnceAndKeptAsTheWorkersLink()
    {
        MissionFixture f;
        f.signIn(QStringLiteral("demo"));
        QVERIFY(awaitTask(f.open->getMission(QStringLiteral("m-3"))));
        f.backend->clearRequests();
        // The delay keeps the first request open while the second tap is made.
        f.backend->delay("PUT", QStringLiteral("request_link_mission"), 150);
        QCoro::Task<std::optional<QString>> first
            = f.actions->requestLinkMission(QStringLiteral("I can do it"), Decimal::parse("1200"));
        // Sending a request has a loading flag of its own, so the open mission's flag stays down
        // in the meantime.
        QVERIFY(f.actions->state().isLoadingSendRequest);
        QVERIFY(!f.open->state().isLoading);
        // A second tap while the first is on its way spends nothing.
        QCOMPARE(awaitTask(f.actions->requestLinkMission(QStringLiteral("I can do it"), std::nullopt)), std::nullopt);
        QCOMPARE(awaitTask(std::move(first)), std::nullopt);
        QCOMPARE(f.backend->requestsTo(QStringLiteral("/mission/m-3/request_link_mission/")).size(), 1);
        // Despite its name, hasLinkMission holds the link itself, and it must belong to the
        // mission that was open.
        QCOMPARE(f.open->state().hasLinkMission->missionId(), QStringLiteral("m-3"));
        QVERIFY(!f.actions->state().isLoadingSendRequest);
    }

    void aRequestThatWentThroughIsASuccessEvenWhenTheMissionWasClosedMeanwhile()
    {
        MissionFixture f;
        f.signIn(QStringLiteral("demo"));
        QVERIFY(awaitTask(f.open->getMission(QStringLiteral("m-3"))));
        f.backend->clearRequests();
        f.backend->delay("PUT", QStringLiteral("request_link_mission"), 150);
        QCoro::Task<std::optional<QString>> sending
            = f.actions->requestLinkMission(QStringLiteral("Hello"), std::nullopt);
        // Closes the mission while the request is on its way, so the answer finds no open mission
        // to attach the link to.
        f.open->panelClosed();
        // The coins are spent: reporting a failure would invite a second, paid request.
        QCOMPARE(awaitTask(std::move(sending)), std::nullopt);
        // The link is dropped instead of being stored beside no mission, while the sending flag
        // still has to come down.
        QVERIFY(!f.open->state().hasLinkMission);
        QVERIFY(!f.actions->state().isLoadingSendRequest);
        QCOMPARE(f.backend->requestsTo(QStringLiteral("/mission/m-3/request_link_mission/")).size(), 1);
        const Json body
            = *f.backend->requestsTo(QStringLiteral("/mission/m-3/request_link_mission/")).first().request.jsonBody();
        QVERIFY(body["mission_price"].is_null());
    }

    // --- Chat-side actions ----------------------------------------------------------------------

    void acceptAndDropTheWorkerOfAChat()
    {
        MissionFixture f;
        // The pointer leads into the back end's live data, so these changes are what its routes
        // will answer with. They must come before the mission is opened, or the store would hold
        // the old status.
        Json *m2 = testbackend::routes::findById(f.backend->data()["missions"], QStringLiteral("m-2"));
        (*m2)["mission_status"] = "published";
        (*m2)["accepted_user"] = nullptr;
        f.signIn(QStringLiteral("amina"));
        int chatReloads = 0;
        f.actions->setChatListsReload([&chatReloads]() -> QCoro::Task<> {
            ++chatReloads;
            co_return;
        });
        QVERIFY(awaitTask(f.open->getMission(QStringLiteral("m-2"))));
        // Puts the mission on the map first; without a pin there, its removal on acceptance could
        // not be seen.
        f.pins->setData({DisplayPin::fromMission(*f.open->state().mission)}, {});
        f.backend->clearRequests();

        QCOMPARE(awaitTask(f.actions->acceptChatTasklorair(QStringLiteral("c-1"))), std::nullopt);
        // The action is given the chat c-1 but the request names the link l-2, so the link has to
        // be found through the chat.
        QCOMPARE(f.requestPaths().first(), QStringLiteral("PUT /mission/accept-tasklorist/l-2"));
        // A copy of the state at this moment, taken again after the drop.
        OpenMissionState s = f.open->state();
        QCOMPARE(*s.statusMission, MissionStatus(MissionStatus::inProgress));
        QCOMPARE(s.mission->missionStatus(), MissionStatus(MissionStatus::inProgress));
        // Keyed by chat, with the accepted worker's user id as the value.
        QCOMPARE(s.acceptedTaskloristPerChat,
                 (QMap<QString, std::optional<QString>>{{QStringLiteral("c-1"), QStringLiteral("2")}}));
        // A mission in progress no longer takes workers, so its pin leaves the map.
        QVERIFY(f.pins->state().allMissionList.isEmpty());
        QVERIFY(!s.isLoading);
        // The chat reload may end after the accept has returned, so this polls for it.
        QTRY_COMPARE(chatReloads, 1);

        // Accepting again on a mission in progress sends nothing.
        f.backend->clearRequests();
        QCOMPARE(awaitTask(f.actions->acceptChatTasklorair(QStringLiteral("c-1"))), std::nullopt);
        QVERIFY(f.requestPaths().isEmpty());

        QCOMPARE(awaitTask(f.actions->dropChatTasklorair(QStringLiteral("c-1"))), std::nullopt);
        // The whole list is compared, so the drop may send this one request and no reload of the
        // mission.
        QCOMPARE(f.requestPaths(), QStringList{QStringLiteral("PUT /mission/drop-tasklorist/l-2")});
        s = f.open->state();
        QCOMPARE(*s.statusMission, MissionStatus(MissionStatus::published));
        QVERIFY(s.acceptedTaskloristPerChat.isEmpty());
        // The pin comes back with the new status, and since no other request was sent, it is made
        // from what the client already holds.
        QCOMPARE(idsOf(f.pins->state().allMissionList), QStringList{QStringLiteral("m-2")});
        QCOMPARE(f.pins->state().allMissionList.first()->missionStatus, MissionStatus(MissionStatus::published));
        // One reload for the accept and one for the drop; the repeated accept in between added
        // none.
        QCOMPARE(chatReloads, 2);
    }

    void anotherWorkersLinkIsNeverActedOn()
    {
        MissionFixture f;
        f.signIn(QStringLiteral("amina"));
        QVERIFY(awaitTask(f.open->getMission(QStringLiteral("m-1"))));
        f.backend->clearRequests();
        // Builds an accepted link with the made-up id l-x. A null chat pointer becomes a JSON
        // null, which stands for a link that has no conversation yet.
        const auto linkOf = [](const char *mission, const char *chat) {
            return MissionLink::fromJson(Json{{"id", "l-x"},
                                              {"requestor_user", Json{{"id", "7"}, {"login", "w"}}},
                                              {"mission_id", mission},
                                              {"chat_id", chat ? Json(chat) : Json()},
                                              {"link_status", "accepted"},
                                              {"link_request_datetime", "2024-05-06T15:00:00.000Z"},
                                              {"mission_price", nullptr}});
        };
        // Another mission's link, or another chat's: refused with a text, nothing sent.
        for (const MissionLink &link : {linkOf("m-9", nullptr), linkOf("m-1", "c-elsewhere")}) {
            // Makes the link the open store's own. With m-1 open and c-9 asked for, the first link
            // fails on its mission and the second on its chat, so each of the two checks is tested
            // alone.
            f.open->requestSent(link);
            QCOMPARE(awaitTask(f.actions->dropChatTasklorair(QStringLiteral("c-9"))),
                     std::optional<QString>(qtTrId("Failure_Something_went_wrong")));
            QCOMPARE(awaitTask(f.actions->dropChatMission(QStringLiteral("c-9"))),
                     std::optional<QString>(qtTrId("Failure_Something_went_wrong")));
        }
        QVERIFY(f.requestPaths().isEmpty());
        QVERIFY(!f.open->state().isLoading);

        // The open mission's link without a chat stands in for the conversation.
        f.open->requestSent(linkOf("m-1", nullptr));
        // The prepared failure answers with "Down" where a refusal on the client gives the general
        // text, so the message shows that this time the request was really sent.
        f.backend->failNext("PUT", QStringLiteral("^/mission/drop-tasklorist/l-x$"), serverDown());
        QCOMPARE(awaitTask(f.actions->dropChatTasklorair(QStringLiteral("c-9"))),
                 std::optional<QString>(QStringLiteral("Down")));
        QCOMPARE(f.requestPaths(), QStringList{QStringLiteral("PUT /mission/drop-tasklorist/l-x")});
        // The loading flag comes down after a failed drop too; left up, it would keep the mission
        // looking busy.
        QVERIFY(!f.open->state().isLoading);
    }
};

// Runs the slots under a QCoreApplication, so no display is needed; encoding and reading QImage
// work without one. The moc file is included below because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_GUILESS_MAIN(MissionOperationsTest)
#include "mission_operations_test.moc"
