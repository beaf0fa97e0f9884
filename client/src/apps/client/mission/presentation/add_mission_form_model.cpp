// SPDX-License-Identifier: MIT
#include "add_mission_form_model.h"

#include "apps/client/mission/application/mission_form_rules.h"
#include "core/missions/mission_failure.h"
#include "core/router/route_page.h"
#include "helpers/exception_text.h"
#include "mission_form_position.h"

#include <QDebug>
#include <QTimer>

namespace {

// Drives the add-mission form: it prefills or picks a place, checks and posts the mission, then
// shows the outcome and leaves. The draft store holds the category and the place, while the typed
// texts stay in the form until submit hands them over. Slow steps run as detached coroutines that
// hold the form and the store through QPointer and test these after a wait, since either may be
// gone by then. Picking a place spans several calls: selectLocation opens the dialog, placeChosen
// stores the point, and searchDialogClosed ends the selection unless a point is still being
// stored.
QCoro::Task<> addFormDetached(QCoro::Task<> task)
{
    // The task parameter lives in this frame, so the inner coroutine keeps its owner until it
    // ends. Callers drop the outer task, so no one receives an exception from it: work that wants
    // to report a failure must catch it itself.
    co_await std::move(task);
}

QStringList acceptedCategoryWires()
{
    return MissionFormLogic().acceptedCategories();
}

// setTitle and setDescription write to the route page under these keys and setRoutePage reads them
// back, so both sides must use the same ones.
const QString addTitleKey = QStringLiteral("addMission.title");
const QString addDescriptionKey = QStringLiteral("addMission.description");

} // namespace

AddMissionFormModel::AddMissionFormModel(QObject *parent) : MissionFormModelBase(parent) {}

AddMissionFormModel::AddMissionFormModel(const MissionStoreSet &stores, QObject *parent)
    : MissionFormModelBase(stores, parent)
{
}

QString AddMissionFormModel::address() const
{
    const MissionDraftStore *holder = draft();
    return holder ? holder->address() : QString();
}

bool AddMissionFormModel::loading() const
{
    // The spinner follows the open-mission store, not the draft; without such a store the form
    // counts as idle.
    const OpenMissionStore *open = openMission();
    return open && open->isLoading();
}

void AddMissionFormModel::setReturnRoute(const QString &route)
{
    if (m_returnRoute == route)
        return;
    m_returnRoute = route;
    emit returnRouteChanged();
}

void AddMissionFormModel::setPositionServices(LocationService *location, std::shared_ptr<StorageService> storage)
{
    // A separate flag is needed because null is a valid setting: after this call a null location
    // stays null and does not fall back to the default service.
    m_servicesSet = true;
    m_location = location;
    m_storage = std::move(storage);
}

LocationService *AddMissionFormModel::location() const
{
    return m_servicesSet ? m_location : missionformposition::defaultLocationService();
}

std::shared_ptr<StorageService> AddMissionFormModel::storage() const
{
    return m_servicesSet ? m_storage : missionformposition::defaultStorage();
}

void AddMissionFormModel::setSelecting(bool selecting)
{
    if (m_selecting == selecting)
        return;
    m_selecting = selecting;
    emit isSelectingLocationChanged();
}

void AddMissionFormModel::start()
{
    MissionDraftStore *holder = draft();
    // The rule gets "not mobile" and the current address, so it can refuse the prefill on the
    // sheet or when an address is already there.
    if (!holder || !MissionFormRules::shouldPrefill(!mobile(), holder->address()))
        return;
    // The lambda captures nothing and takes all it needs as parameters. Parameters are stored in
    // the coroutine frame, whereas captures would die with the lambda object when start returns,
    // while the coroutine may still be waiting.
    auto run = [](QPointer<AddMissionFormModel> self, QPointer<MissionDraftStore> holder, LocationService *location,
                  std::shared_ptr<StorageService> storage) -> QCoro::Task<> {
        try {
            QCoro::Task<std::optional<GeoPoint>> find
                = missionformposition::currentPositionIfGranted(location, std::move(storage), true);
            const std::optional<GeoPoint> position = co_await std::move(find);
            // A place picked while the fix was awaited wins over the prefill.
            if (!self || !holder || !position || holder->hasPlace() || !holder->address().isEmpty())
                co_return;
            QCoro::Task<> set = holder->updateLocationFromCoordinates(position->latitude, position->longitude);
            co_await std::move(set);
        } catch (...) {
            qDebug().noquote() << QStringLiteral("Auto location prefill error: ")
                    + exceptionText(std::current_exception());
        }
    };
    addFormDetached(run(this, holder, location(), storage()));
}

bool AddMissionFormModel::submit()
{
    MissionDraftStore *holder = draft();
    if (!holder)
        return false;
    const MissionFormRules::SubmitChecks checks = MissionFormRules::validateMissionInputs(
        m_title, holder->categoryWire(), acceptedCategoryWires(), holder->hasPlace());
    // All three are overwritten on every attempt, so a message from an earlier try disappears once
    // its field passes.
    m_titleError = checks.titleError;
    m_categoryError = checks.categoryError;
    m_locationError = checks.locationError;
    emit errorsChanged();
    // Runs even when a check failed, and must come before addMission, which takes no arguments and
    // so depends on what the holder has. A title typed as "  Paint fence " is handed over as
    // "Paint fence", while the form keeps the spaces.
    holder->textsSent(m_title.trimmed(), m_description.trimmed());
    if (!checks.ok())
        return false;

    // The draft store reloads the user's missions after a post: the form asks for no list.
    auto run = [](QPointer<AddMissionFormModel> self, QPointer<MissionDraftStore> holder) -> QCoro::Task<> {
        // Declared outside the try block because it is read after it.
        MissionDraftStore::AddMissionResult result;
        try {
            // QCoro tasks start at once, so this line runs inside submit, where holder was just
            // found to be non-null. After the await it has to be tested again.
            QCoro::Task<MissionDraftStore::AddMissionResult> add = holder->addMission();
            result = co_await std::move(add);
        } catch (const MissionOperationError &e) {
            if (self)
                self->requestDialog(MissionFormRules::addFailedDialog(e.text()).toMap());
            co_return;
        }
        // Refused (one runs, or one failed less than 2 s ago): nothing to show.
        if (!self || !holder || !result.created())
            co_return;
        // A missing notice becomes an empty string, which afterSuccess takes as full success; any
        // other text leads to the dialog for a mission added without its photos.
        self->afterSuccess(result.notice.value_or(QString()));
    };
    addFormDetached(run(this, holder));
    // True means that the checks passed and the add was started. Its result arrives later, through
    // a dialog.
    return true;
}

void AddMissionFormModel::afterSuccess(const QString &notice)
{
    requestDialog(
        (notice.isEmpty() ? MissionFormRules::addSucceededDialog() : MissionFormRules::addedWithoutPhotosDialog(notice))
            .toMap());
    // The timer goes with the form: a form closed meanwhile resets nothing and goes nowhere.
    // Both layouts start the next mission empty: no photos or place of this one.
    QTimer::singleShot(m_leaveDelayMs, this, [this] {
        // The draft is looked up again when the timer fires, as the stores may have been replaced
        // during the delay.
        if (MissionDraftStore *holder = draft())
            holder->resetAddForm();
        emit navigateRequested(m_returnRoute);
    });
}

void AddMissionFormModel::cancel()
{
    // The same reset and navigation as after a success, but at once and without a dialog.
    if (MissionDraftStore *holder = draft())
        holder->resetAddForm();
    emit navigateRequested(m_returnRoute);
}

void AddMissionFormModel::categoryChosen(const QString &wireValue)
{
    MissionDraftStore *holder = draft();
    // An empty value is ignored, so the category chosen before stays.
    if (wireValue.isEmpty() || !holder)
        return;
    holder->categoryChosen(wireValue);
    // Only this field's message goes; errors on the title or place remain until they are dealt
    // with.
    if (!m_categoryError.isEmpty()) {
        m_categoryError.clear();
        emit errorsChanged();
    }
}

RoutePage *AddMissionFormModel::routePage() const
{
    return m_page.data();
}

void AddMissionFormModel::setRoutePage(RoutePage *page)
{
    if (m_page == page)
        return;
    // Set before the texts are restored, so that setTitle and setDescription below already write
    // to the new page.
    m_page = page;
    emit routePageChanged();
    // A form built again on the same page (the other layout, a new language) goes on with
    // what was typed; a page opened anew keeps nothing and leaves the texts as they are.
    if (!page)
        return;
    // An invalid QVariant means that nothing was kept. A kept empty string is valid and does clear
    // the field, so the test must not be for emptiness.
    const QVariant title = page->kept(addTitleKey);
    const QVariant description = page->kept(addDescriptionKey);
    if (title.isValid())
        setTitle(title.toString());
    if (description.isValid())
        setDescription(description.toString());
}

void AddMissionFormModel::setTitle(const QString &title)
{
    // Stops here for an unchanged text, which also ends the round trip when a bound field writes
    // back the value it was just given.
    if (m_title == title)
        return;
    m_title = title;
    if (m_page)
        m_page->keep(addTitleKey, title);
    emit textsChanged();
}

void AddMissionFormModel::setDescription(const QString &description)
{
    if (m_description == description)
        return;
    m_description = description;
    if (m_page)
        m_page->keep(addDescriptionKey, description);
    emit textsChanged();
}

void AddMissionFormModel::selectLocation()
{
    MissionDraftStore *holder = draft();
    if (m_selecting || !holder)
        return;
    // Must precede the coroutine, which starts at once and may fail before it ever suspends: set
    // afterwards, the flag would undo the setSelecting(false) of the catch block and block later
    // taps.
    setSelecting(true);
    auto run = [](QPointer<AddMissionFormModel> self, QPointer<MissionDraftStore> holder, LocationService *location,
                  std::shared_ptr<StorageService> storage) -> QCoro::Task<> {
        std::optional<GeoPoint> start;
        // A place already picked is the starting point, and the device is not asked for its
        // position.
        if (holder->hasPlace()) {
            start = GeoPoint{holder->placeLatitude(), holder->placeLongitude()};
        } else {
            try {
                QCoro::Task<std::optional<GeoPoint>> find
                    = missionformposition::currentPositionIfGranted(location, std::move(storage), true);
                start = co_await std::move(find);
            } catch (...) {
                // No dialog and no message: the tap simply did nothing.
                if (self)
                    self->setSelecting(false);
                co_return;
            }
        }
        if (!self)
            co_return;
        // The first argument says whether the numbers count: a start of 52.5, 13.4 gives (true,
        // 52.5, 13.4), no start gives (false, 0, 0). Selecting stays on while the dialog is open.
        emit self->openSearchDialog(start.has_value(), start ? start->latitude : 0, start ? start->longitude : 0);
    };
    addFormDetached(run(this, holder, location(), storage()));
}

void AddMissionFormModel::placeChosen(double latitude, double longitude)
{
    MissionDraftStore *holder = draft();
    if (!holder)
        return;
    // Set before any waiting, so that a searchDialogClosed arriving meanwhile leaves the selection
    // on. The dialog must therefore report the chosen point before it reports that it closed.
    m_placePending = true;
    auto run = [](QPointer<AddMissionFormModel> self, QPointer<MissionDraftStore> holder, double lat,
                  double lon) -> QCoro::Task<> {
        QCoro::Task<> set = holder->updateLocationFromCoordinates(lat, lon);
        co_await std::move(set);
        if (!self)
            co_return;
        // From here this coroutine ends the selection itself, since the dialog's closing may
        // already have come and been passed over.
        self->m_placePending = false;
        if (!self->m_locationError.isEmpty()) {
            self->m_locationError.clear();
            emit self->errorsChanged();
        }
        self->setSelecting(false);
    };
    addFormDetached(run(this, holder, latitude, longitude));
}

void AddMissionFormModel::searchDialogClosed()
{
    // After "Save" the selection lasts until the address is set.
    if (!m_placePending)
        setSelecting(false);
}
