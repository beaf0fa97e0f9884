// SPDX-License-Identifier: MIT
// The view models of the add and edit forms over loopback against the seeded test back end:
// the place prefill and picking, the photo picking with its dialogs, the submission, deferred
// versus instant photo deletion, and the edit save's single flight and retries.
#include "../mission_support/mission_fixture.h"

#include "apps/client/mission/application/mission_form_rules.h"
#include "apps/client/mission/presentation/add_mission_form_model.h"
#include "apps/client/mission/presentation/mission_delete_model.h"
#include "apps/client/mission/presentation/mission_panel_rules.h"
#include "apps/client/mission/presentation/update_mission_form_model.h"
#include "core/result/result_host.h"
#include "map/location_service.h"

#include <QBuffer>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using missiontest::MissionFixture;
using testbackend::Response;

namespace {

// The platform's location as a test sets it.
class FakeLocation : public LocationService {
public:
    bool enabled = false;
    LocationPermission permission = LocationPermission::Denied;
    GeoPoint position{10.5, 20.25};
    int fixes = 0;
    QCoro::Task<bool> isLocationServiceEnabled() override { co_return enabled; }
    QCoro::Task<LocationPermission> checkPermission() override { co_return permission; }
    QCoro::Task<LocationPermission> requestPermission() override { co_return permission; }
    QCoro::Task<GeoPoint> currentPosition(std::chrono::milliseconds) override
    {
        ++fixes;
        co_return position;
    }
    void startUpdates() override {}
    void stopUpdates() override {}
};

// A real picture: uploads are decoded and written anew.
const QByteArray kPngBytes = [] {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}();

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(bytes);
    return path;
}

QString kindOf(const QSignalSpy &spy, int i)
{
    return spy.at(i).at(0).toMap().value(QStringLiteral("kind")).toString();
}

Response serverDown()
{
    return Response::error(500, QStringLiteral("SERVER"), QStringLiteral("Down"));
}

QString plumbing()
{
    return CategoryEnum(CategoryEnum::plumbing).wireValue();
}

} // namespace

class MissionFormModelsTest : public QObject {
    Q_OBJECT
private slots:
    void prefillOnOpening_data();
    void prefillOnOpening();
    void pickingAPlaceOpensOneDialogAndClearsTheMessage();
    void pickingPhotosAndItsDialogs();
    void submitMarksEverythingThenAddsAndLeaves();
    void aPostWhosePhotosFailedSaysSoInItsHeading();
    void panelDefersAndSheetDeletesStoredPhotosAtOnce();
    void editSaveIsSingleFlightAndRetriesOnlyWhatFailed();
    void sheetTabsDeleteAndShare();
};

void MissionFormModelsTest::prefillOnOpening_data()
{
    QTest::addColumn<bool>("serviceOn");
    QTest::addColumn<bool>("granted");
    QTest::addColumn<QStringList>("stored"); // center_lat, center_lng ("" for absent)
    QTest::addColumn<bool>("mobile");
    QTest::addColumn<QString>("address"); // "" for no place
    // clang-format off
    QTest::newRow("service off, stored centre") << false << true << QStringList{"36.75", "3.05"} << false << "36.750000, 3.050000";
    QTest::newRow("denied, no centre") << true << false << QStringList{"", ""} << false << "";
    QTest::newRow("only center_lat") << false << false << QStringList{"36.75", ""} << false << "";
    QTest::newRow("granted: the device, not the store") << true << true << QStringList{"36.75", "3.05"} << false << "10.500000, 20.250000";
    QTest::newRow("the sheet never prefills") << true << true << QStringList{"36.75", "3.05"} << true << "";
    // clang-format on
}

void MissionFormModelsTest::prefillOnOpening()
{
    QFETCH(bool, serviceOn);
    QFETCH(bool, granted);
    QFETCH(QStringList, stored);
    QFETCH(bool, mobile);
    QFETCH(QString, address);
    MissionFixture fx;
    fx.signIn(QStringLiteral("amina"));
    FakeLocation location;
    location.enabled = serviceOn;
    location.permission = granted ? LocationPermission::WhileInUse : LocationPermission::Denied;
    if (!stored.at(0).isEmpty())
        awaitTask(fx.store->setDouble(QStringLiteral("center_lat"), stored.at(0).toDouble()));
    if (!stored.at(1).isEmpty())
        awaitTask(fx.store->setDouble(QStringLiteral("center_lng"), stored.at(1).toDouble()));

    AddMissionFormModel form(fx.stores());
    form.setPositionServices(&location, fx.store);
    form.setMobile(mobile);
    form.start();
    if (address.isEmpty()) {
        // The fakes answer at once, so the opening has run to its end; what it posted runs now.
        QCoreApplication::sendPostedEvents();
        QVERIFY(!fx.draft->hasPlace());
    } else {
        QTRY_COMPARE(fx.draft->address(), address);
    }

    // A form opened while the holder has a place keeps it and asks nothing.
    location.fixes = 0;
    awaitTask(fx.draft->updateLocationFromCoordinates(1, 2));
    AddMissionFormModel again(fx.stores());
    again.setPositionServices(&location, fx.store);
    again.start();
    QCoreApplication::processEvents();
    QCOMPARE(location.fixes, 0);
    QCOMPARE(fx.draft->placeLatitude(), 1.0);
}

void MissionFormModelsTest::pickingAPlaceOpensOneDialogAndClearsTheMessage()
{
    MissionFixture fx;
    fx.signIn(QStringLiteral("amina"));
    FakeLocation location; // off, nothing stored: the dialog opens at its own default place
    AddMissionFormModel form(fx.stores());
    form.setPositionServices(&location, fx.store);
    QSignalSpy opened(&form, &AddMissionFormModel::openSearchDialog);

    form.setTitle(QStringLiteral("Fix sink"));
    form.setDescription(QString());
    QVERIFY(!form.submit());
    QCOMPARE(form.locationError(), QStringLiteral("select_location"));

    // Two quick taps: one dialog.
    form.selectLocation();
    form.selectLocation();
    QTRY_COMPARE(opened.size(), 1);
    QCOMPARE(opened.at(0).at(0).toBool(), false);
    QVERIFY(form.isSelectingLocation());

    // Closed without a point: nothing changes, a new tap works again.
    form.searchDialogClosed();
    QVERIFY(!form.isSelectingLocation());
    QVERIFY(!fx.draft->hasPlace());

    // "Save": the place is set, the message goes, the guard lasts until the address is there.
    form.selectLocation();
    QTRY_COMPARE(opened.size(), 2);
    form.placeChosen(36.5, 3.25);
    form.searchDialogClosed();
    QTRY_VERIFY(!form.isSelectingLocation());
    QCOMPARE(form.locationError(), QString());
    QCOMPARE(fx.draft->address(), QStringLiteral("36.500000, 3.250000"));

    // The next dialog starts at the place already chosen.
    form.selectLocation();
    QTRY_COMPARE(opened.size(), 3);
    QCOMPARE(opened.at(2).at(0).toBool(), true);
    QCOMPARE(opened.at(2).at(1).toDouble(), 36.5);
}

void MissionFormModelsTest::pickingPhotosAndItsDialogs()
{
    MissionFixture fx;
    fx.signIn(QStringLiteral("amina"));
    QTemporaryDir dir;
    const QString png = writeFile(dir, QStringLiteral("kitchen tap.png"), kPngBytes);
    const QString png2 = writeFile(dir, QStringLiteral("sink.png"), kPngBytes);
    const QString txt = writeFile(dir, QStringLiteral("notes.txt"), "hello");
    AddMissionFormModel form(fx.stores());
    QSignalSpy dialogs(&form, &MissionFormModelBase::dialogRequested);

    // An image and a text file: the invalid-file dialog first, the image once it has closed.
    form.photosPicked({QUrl::fromLocalFile(png), QUrl::fromLocalFile(txt)});
    QCOMPARE(dialogs.size(), 1);
    QCOMPARE(kindOf(dialogs, 0), QStringLiteral("invalidFile"));
    QCOMPARE(dialogs.at(0).at(0).toMap().value(QStringLiteral("closeDelay")).toInt(), 1000);
    QCoreApplication::processEvents();
    QCOMPARE(fx.draft->photoCount(), 0);
    form.dialogClosed(QStringLiteral("invalidFile"));
    QTRY_COMPARE(fx.draft->photoCount(), 1);
    // The upload is written anew under a neutral name: no local file name leaves the machine.
    QVERIFY(fx.draft->state().photosUploads->first()->fileName.startsWith(QLatin1String("photo.")));

    // Only text: the dialog, and nothing added after it.
    form.photosPicked({QUrl::fromLocalFile(txt)});
    QCOMPARE(kindOf(dialogs, 1), QStringLiteral("invalidFile"));
    form.dialogClosed(QStringLiteral("invalidFile"));
    QCoreApplication::processEvents();
    QCOMPARE(fx.draft->photoCount(), 1);

    // An image that cannot be read: the picking-error dialog, nothing of that picking added.
    form.photosPicked({QUrl::fromLocalFile(png2), QUrl::fromLocalFile(dir.filePath(QStringLiteral("gone.png")))});
    QTRY_COMPARE(dialogs.size(), 3);
    QCOMPARE(kindOf(dialogs, 2), QStringLiteral("pickingError"));
    QCOMPARE(dialogs.at(2).at(0).toMap().value(QStringLiteral("closeDelay")).toInt(), 2000);
    QCOMPARE(fx.draft->photoCount(), 1);

    // Two images at once, in their order; the gallery pages through the local photos.
    form.photosPicked({QUrl::fromLocalFile(png2), QUrl::fromLocalFile(png)});
    QTRY_COMPARE(fx.draft->photoCount(), 3);
    QCOMPARE(form.galleryPictures().size(), 3);
    QVERIFY(form.galleryPictures().at(2).startsWith(QStringLiteral("data:image/")));
    QCOMPARE(form.galleryIndexOfLocal(2), 2);
    form.removeLocalPhoto(0);
    QCOMPARE(fx.draft->photoCount(), 2);

    // The sheet adds one after another; what came before a failure stays.
    AddMissionFormModel sheet(fx.stores());
    sheet.setMobile(true);
    QSignalSpy sheetDialogs(&sheet, &MissionFormModelBase::dialogRequested);
    sheet.photosPicked({QUrl::fromLocalFile(png), QUrl::fromLocalFile(dir.filePath(QStringLiteral("gone.png")))});
    QTRY_COMPARE(sheetDialogs.size(), 1);
    QCOMPARE(kindOf(sheetDialogs, 0), QStringLiteral("pickingError"));
    QCOMPARE(fx.draft->photoCount(), 3);
}

void MissionFormModelsTest::submitMarksEverythingThenAddsAndLeaves()
{
    MissionFixture fx;
    fx.signIn(QStringLiteral("amina"));
    FakeLocation location;
    AddMissionFormModel form(fx.stores());
    form.setPositionServices(&location, fx.store);
    form.setLeaveDelay(0);
    form.setReturnRoute(QStringLiteral("myMissions"));
    QSignalSpy dialogs(&form, &MissionFormModelBase::dialogRequested);
    QSignalSpy navigated(&form, &MissionFormModelBase::navigateRequested);
    fx.backend->clearRequests();

    // Everything missing is marked at once and nothing is sent; the texts are still written.
    form.setTitle(QStringLiteral("   "));
    form.setDescription(QStringLiteral("  desc "));
    QVERIFY(!form.submit());
    QCOMPARE(form.titleError(), QStringLiteral("required_field"));
    QCOMPARE(form.categoryError(), QStringLiteral("required_field"));
    QCOMPARE(form.locationError(), QStringLiteral("select_location"));
    QCOMPARE(fx.draft->description(), QStringLiteral("desc"));
    form.categoryChosen(plumbing());
    QCOMPARE(form.categoryError(), QString());
    QCOMPARE(form.titleError(), QStringLiteral("required_field"));
    QVERIFY(fx.backend->requestsTo(QStringLiteral("/mission/create")).isEmpty());

    // Complete: two photos and a picked place; the mission is created with its photos, the
    // success dialog shows, then the desktop form resets the holder and leaves.
    QTemporaryDir dir;
    form.photosPicked({QUrl::fromLocalFile(writeFile(dir, QStringLiteral("a.png"), kPngBytes)),
                       QUrl::fromLocalFile(writeFile(dir, QStringLiteral("b.png"), kPngBytes))});
    QTRY_COMPARE(fx.draft->photoCount(), 2);
    form.placeChosen(36.7538, 3.0588);
    QTRY_VERIFY(!fx.draft->address().isEmpty());
    const qsizetype before = fx.backend->data()["missions"].size();
    form.setTitle(QStringLiteral(" Fix the sink\n"));
    form.setDescription(QStringLiteral("Under the counter "));
    QVERIFY(form.submit());
    QTRY_COMPARE(navigated.size(), 1);
    QCOMPARE(navigated.at(0).at(0).toString(), QStringLiteral("myMissions"));
    QCOMPARE(kindOf(dialogs, dialogs.size() - 1), QStringLiteral("addSucceeded"));
    QCOMPARE(qsizetype(fx.backend->data()["missions"].size()), before + 1);
    const auto &created = fx.backend->data()["missions"].back();
    QCOMPARE(QString::fromStdString(created["title"].get<std::string>()), QStringLiteral("Fix the sink"));
    QCOMPARE(QString::fromStdString(created["description"].get<std::string>()), QStringLiteral("Under the counter"));
    QCOMPARE(created["files"].size(), size_t(2));
    QVERIFY(!fx.draft->hasPlace());
    QCOMPARE(fx.draft->photoCount(), 0);
    QCOMPARE(fx.draft->categoryWire(), plumbing());
    // The user's missions are reloaded once for the post, by the store that posted.
    QTRY_VERIFY(!fx.mine->isListLoading());
    const auto reloads = fx.backend->requestsTo(QStringLiteral("/mission/my_missions/list"));
    QCOMPARE(reloads.size(), 1);
    // The list was never shown: the reload asks for a first page, not for a page of nothing.
    QCOMPARE(reloads.first().request.queryValue(QStringLiteral("pageSize")), QStringLiteral("10"));

    // A refused add: the error dialog with the failure's text, nothing reset.
    form.placeChosen(1, 2);
    QTRY_VERIFY(!fx.draft->address().isEmpty());
    fx.backend->failNext("POST", QStringLiteral("^/mission/create"), serverDown());
    form.setTitle(QStringLiteral("Again"));
    form.setDescription(QString());
    QVERIFY(form.submit());
    QTRY_COMPARE(kindOf(dialogs, dialogs.size() - 1), QStringLiteral("addFailed"));
    QVERIFY(dialogs.last()
                .at(0)
                .toMap()
                .value(QStringLiteral("message"))
                .toString()
                .endsWith(QStringLiteral(": Exception: Down")));
    QVERIFY(fx.draft->hasPlace());
    QCOMPARE(navigated.size(), 1);
}

// Posted, its photos refused by the server: the dialog's heading says that the mission was added
// without them (no success heading above a body saying the photos were lost), and the form
// leaves as after any post.
void MissionFormModelsTest::aPostWhosePhotosFailedSaysSoInItsHeading()
{
    MissionFixture fx;
    fx.signIn(QStringLiteral("amina"));
    FakeLocation location;
    AddMissionFormModel form(fx.stores());
    form.setPositionServices(&location, fx.store);
    form.setLeaveDelay(0);
    form.setReturnRoute(QStringLiteral("myMissions"));
    QSignalSpy dialogs(&form, &MissionFormModelBase::dialogRequested);
    QSignalSpy navigated(&form, &MissionFormModelBase::navigateRequested);
    form.categoryChosen(plumbing());
    QTemporaryDir dir;
    form.photosPicked({QUrl::fromLocalFile(writeFile(dir, QStringLiteral("a.png"), kPngBytes))});
    QTRY_COMPARE(fx.draft->photoCount(), 1);
    form.placeChosen(36.7538, 3.0588);
    QTRY_VERIFY(!fx.draft->address().isEmpty());
    const qsizetype before = fx.backend->data()["missions"].size();
    fx.backend->failNext("POST", QStringLiteral("^/mission/upload_attachemnt/"), serverDown());
    form.setTitle(QStringLiteral("Fix the sink"));
    form.setDescription(QString());
    QVERIFY(form.submit());
    QTRY_COMPARE(navigated.size(), 1);
    QCOMPARE(qsizetype(fx.backend->data()["missions"].size()), before + 1);
    const QVariantMap dialog = dialogs.last().at(0).toMap();
    QCOMPARE(dialog.value(QStringLiteral("kind")).toString(), QStringLiteral("addedWithoutPhotos"));
    QCOMPARE(dialog.value(QStringLiteral("title")).toString(), qtTrId("mission_added_without_photos"));
    QCOMPARE(dialog.value(QStringLiteral("message")).toString(), qtTrId("mission_Photos_Not_Uploaded"));
    QVERIFY(dialog.value(QStringLiteral("title")).toString() != qtTrId("mission_added_successfully"));
    // The window's dialog is neither a success nor a failure.
    QCOMPARE(ResultHost::instance()->kindName(), QStringLiteral("info"));
    QCOMPARE(ResultHost::instance()->title(), qtTrId("mission_added_without_photos"));
}

void MissionFormModelsTest::panelDefersAndSheetDeletesStoredPhotosAtOnce()
{
    MissionFixture fx;
    fx.signIn(QStringLiteral("yacine"));
    UpdateMissionFormModel panel(fx.stores());
    panel.setMissionId(QStringLiteral("m-3"));
    QSignalSpy filled(&panel, &UpdateMissionFormModel::fieldsFilled);
    panel.start();
    QTRY_COMPARE(filled.size(), 1);
    QCOMPARE(filled.at(0).at(0).toString(), QStringLiteral("Paint a bedroom"));
    QCOMPARE(panel.storedPhotos(), (QStringList{QStringLiteral("f-room"), QStringLiteral("f-plan")}));
    QCOMPARE(panel.galleryPictures().first(), QStringLiteral("mission/m-3/attachement/f-room/download"));

    // The list beneath reloads (it empties the holder's media): the form keeps its photos, and a
    // form opened after such a wipe reads the mission again.
    awaitTask(fx.mine->getMyMissions(0, 10));
    QCOMPARE(panel.storedPhotos().size(), 2);
    fx.open->myMissionsLoadStarted();
    UpdateMissionFormModel reopened(fx.stores());
    reopened.setMissionId(QStringLiteral("m-3"));
    reopened.start();
    QTRY_COMPARE(reopened.storedPhotos().size(), 2);
    // A form opened on the open mission before the list beneath reloads keeps the photos too.
    UpdateMissionFormModel again(fx.stores());
    again.setMissionId(QStringLiteral("m-3"));
    again.start();
    awaitTask(fx.mine->getMyMissions(0, 10));
    QCOMPARE(again.storedPhotos().size(), 2);
    // Two list loads overlapping: each empties the media as it starts.
    QCoro::Task<> firstLoad = fx.mine->getMyMissions(0, 10);
    QCoro::Task<> secondLoad = fx.mine->getMyMissions(0, 10);
    QCOMPARE(again.storedPhotos().size(), 2);
    awaitTask(std::move(firstLoad));
    awaitTask(std::move(secondLoad));
    QVERIFY(!fx.mine->isListLoading());
    QCOMPARE(again.storedPhotos().size(), 2);
    fx.backend->clearRequests();

    // Panel: gone from the row at once, deleted only by the save.
    panel.removeStoredPhoto(QStringLiteral("f-plan"));
    QCOMPARE(panel.storedPhotos(), QStringList{QStringLiteral("f-room")});
    QCoreApplication::processEvents();
    QVERIFY(fx.backend->requestsTo(QStringLiteral("/mission/delete_attachment/m-3/f-plan")).isEmpty());

    // Closing without saving drops the mark; the photo stays on the back end.
    QSignalSpy navigated(&panel, &MissionFormModelBase::navigateRequested);
    panel.close();
    QCOMPARE(navigated.at(0).at(0).toString(), QStringLiteral("myMissions"));
    QVERIFY(fx.draft->state().deletedMediaIds.isEmpty());
    QVERIFY(!fx.open->hasOpenMission());

    // Sheet: deleted on the back end at once.
    UpdateMissionFormModel sheet(fx.stores());
    sheet.setMobile(true);
    sheet.setMissionId(QStringLiteral("m-3"));
    QSignalSpy sheetFilled(&sheet, &UpdateMissionFormModel::fieldsFilled);
    sheet.start();
    QTRY_COMPARE(sheetFilled.size(), 1);
    QCOMPARE(sheet.storedPhotos().size(), 2);
    fx.backend->clearRequests();
    sheet.removeStoredPhoto(QStringLiteral("f-room"));
    QTRY_COMPARE(sheet.storedPhotos(), QStringList{QStringLiteral("f-plan")});
    QCOMPARE(fx.backend->requestsTo(QStringLiteral("/mission/delete_attachment/m-3/f-room")).size(), 1);
}

void MissionFormModelsTest::editSaveIsSingleFlightAndRetriesOnlyWhatFailed()
{
    MissionFixture fx;
    fx.signIn(QStringLiteral("yacine"));
    UpdateMissionFormModel panel(fx.stores());
    panel.setMissionId(QStringLiteral("m-3"));
    QSignalSpy filled(&panel, &UpdateMissionFormModel::fieldsFilled);
    QSignalSpy dialogs(&panel, &MissionFormModelBase::dialogRequested);
    panel.start();
    QTRY_COMPARE(filled.size(), 1);
    panel.titleEdited(QStringLiteral("Paint two bedrooms"));
    QTemporaryDir dir;
    panel.photosPicked({QUrl::fromLocalFile(writeFile(dir, QStringLiteral("wall.png"), kPngBytes))});
    QTRY_COMPARE(fx.draft->photoCount(), 1);
    panel.removeStoredPhoto(QStringLiteral("f-plan"));
    fx.backend->clearRequests();

    // The deletion fails; a second press meanwhile sends nothing more.
    fx.backend->failNext("DELETE", QStringLiteral("^/mission/delete_attachment/"), serverDown());
    panel.save();
    QVERIFY(panel.saving());
    QVERIFY(!panel.saveEnabled());
    panel.save();
    QTRY_COMPARE(dialogs.size(), 1);
    QCOMPARE(kindOf(dialogs, 0), QStringLiteral("updateFailed"));
    QCOMPARE(dialogs.at(0).at(0).toMap().value(QStringLiteral("message")).toString(),
             qtTrId("failed_to_update_tasklora") + QStringLiteral(": Down"));
    QCOMPARE(fx.backend->requestsTo(QStringLiteral("/mission/update/m-3")).size(), 1);
    QCOMPARE(fx.backend->requestsTo(QStringLiteral("/mission/upload_attachemnt/m-3/photos")).size(), 1);
    QVERIFY(!panel.saving());

    // The retry sends only the deletion: the form and the photo went through already.
    fx.backend->clearRequests();
    panel.save();
    QTRY_COMPARE(dialogs.size(), 2);
    QCOMPARE(kindOf(dialogs, 1), QStringLiteral("updateSucceeded"));
    QVERIFY(fx.backend->requestsTo(QStringLiteral("/mission/update/m-3")).isEmpty());
    QVERIFY(fx.backend->requestsTo(QStringLiteral("/mission/upload_attachemnt/m-3/photos")).isEmpty());
    QCOMPARE(fx.backend->requestsTo(QStringLiteral("/mission/delete_attachment/m-3/f-plan")).size(), 1);
    QCOMPARE(panel.storedPhotos().size(), 2); // f-room and the new photo
    QCOMPARE(fx.draft->photoCount(), 0);
    QCOMPARE(filled.last().at(0).toString(), QStringLiteral("Paint two bedrooms"));

    // A changed form after a success is put again.
    fx.backend->clearRequests();
    panel.descriptionEdited(QStringLiteral("Two coats"));
    panel.save();
    QTRY_COMPARE(dialogs.size(), 3);
    QCOMPARE(fx.backend->requestsTo(QStringLiteral("/mission/update/m-3")).size(), 1);
}

void MissionFormModelsTest::sheetTabsDeleteAndShare()
{
    MissionFixture fx;
    fx.signIn(QStringLiteral("yacine"));
    UpdateMissionFormModel sheet(fx.stores());
    sheet.setMobile(true);
    sheet.setMissionId(QStringLiteral("m-3"));
    QSignalSpy filled(&sheet, &UpdateMissionFormModel::fieldsFilled);
    sheet.start();
    QTRY_COMPARE(filled.size(), 1);

    // Save only from the details tab; the sheet always edits and shows the place.
    QCOMPARE(sheet.selectedTab(), 0);
    QVERIFY(!sheet.saveEnabled());
    sheet.setSelectedTab(1);
    QVERIFY(sheet.saveEnabled());
    QVERIFY(sheet.showPlace() && sheet.showAddTile() && sheet.showStoredDelete());

    QCOMPARE(missionpanel::missionShareLink(QStringLiteral("https://c.test"), QStringLiteral("abc")),
             QStringLiteral("https://c.test/home/viewMission/abc"));

    // Delete asks first, only for the open mission; a refusal keeps the mission, a success
    // deletes it.
    MissionDeleteModel remover(fx.stores());
    QSignalSpy confirm(&remover, &MissionDeleteModel::confirmDeleteRequested);
    QSignalSpy finished(&remover, &MissionDeleteModel::deleteFinished);
    QSignalSpy deleteDialogs(&remover, &MissionDeleteModel::dialogRequested);
    remover.setMissionId(QStringLiteral("m-2"));
    remover.requestDelete();
    QCOMPARE(confirm.size(), 0);
    remover.setMissionId(QStringLiteral("m-3"));
    remover.requestDelete();
    QCOMPARE(confirm.size(), 1);
    fx.backend->failNext("DELETE", QStringLiteral("^/mission/m-3$"), serverDown());
    remover.confirmDelete();
    QVERIFY(remover.deleting());
    QTRY_COMPARE(finished.size(), 1);
    QVERIFY(!remover.deleting());
    QCOMPARE(kindOf(deleteDialogs, deleteDialogs.size() - 1), QStringLiteral("deleteFailed"));
    QCOMPARE(deleteDialogs.last().at(0).toMap().value(QStringLiteral("message")).toString(),
             QStringLiteral("Failed to delete the mission : Down"));
    QCOMPARE(ResultHost::instance()->kindName(), QStringLiteral("failure"));
    remover.confirmDelete();
    QTRY_COMPARE(finished.size(), 2);
    QCOMPARE(kindOf(deleteDialogs, deleteDialogs.size() - 1), QStringLiteral("deleteSucceeded"));
    int deletes = 0;
    for (const auto &r : fx.backend->requestsTo(QStringLiteral("/mission/m-3")))
        deletes += r.request.method == "DELETE" ? 1 : 0;
    QCOMPARE(deletes, 2);
}

QTEST_MAIN(MissionFormModelsTest)
#include "mission_form_models_test.moc"
