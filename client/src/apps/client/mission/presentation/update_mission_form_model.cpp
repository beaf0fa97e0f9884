// SPDX-License-Identifier: MIT
#include "update_mission_form_model.h"

#include "apps/client/mission/application/mission_form_rules.h"
#include "core/config/client_app_config.h"
#include "mission_panel_rules.h"
#include "services/locator/locator.h"
#include "services/logger/logger.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

// Holds the task in a coroutine of its own until it ends, so the caller goes on at the task's
// first suspension.
QCoro::Task<> editFormDetached(QCoro::Task<> task)
{
    co_await std::move(task);
}

// Keys under which the route page keeps the form's state. An invalid value under a key means that
// the user typed or chose nothing there.
const QString editTitleKey = QStringLiteral("editMission.title");
const QString editDescriptionKey = QStringLiteral("editMission.description");
const QString editTabKey = QStringLiteral("editMission.tab");

} // namespace

UpdateMissionFormModel::UpdateMissionFormModel(QObject *parent) : MissionFormModelBase(parent) {}

UpdateMissionFormModel::UpdateMissionFormModel(const MissionStoreSet &stores, QObject *parent)
    : MissionFormModelBase(stores, parent)
{
}

// Only names the mission; start() loads it. stateChanged goes out too, because the photos, the
// address and the save button all depend on whether the open mission has this id.
void UpdateMissionFormModel::setMissionId(const QString &id)
{
    if (m_missionId == id)
        return;
    m_missionId = id;
    emit missionIdChanged();
    emit stateChanged();
}

void UpdateMissionFormModel::setViewOnly(bool on)
{
    if (m_viewOnly == on)
        return;
    m_viewOnly = on;
    emit modeChanged();
}

void UpdateMissionFormModel::setRequestsOnly(bool on)
{
    if (m_requestsOnly == on)
        return;
    m_requestsOnly = on;
    emit modeChanged();
}

// Worked out anew on each call from the two flags and the layout, so there is no stored mode to
// keep in step.
MissionFormRules::EditModeInfo UpdateMissionFormModel::mode() const
{
    return MissionFormRules::editMode(m_viewOnly, m_requestsOnly, mobile());
}

void UpdateMissionFormModel::setSelectedTab(int tab)
{
    if (m_tab == tab || tab < 0 || tab > 1)
        return;
    m_tab = tab;
    if (m_page)
        m_page->keep(editTabKey, tab);
    emit selectedTabChanged();
    // On the sheet the save button depends on the tab, so its state has to be read again.
    emit stateChanged();
}

// The guard for the whole form: the store holds one open mission, which may be another one or
// none. Code here reads `state().mission` only after this returned true.
bool UpdateMissionFormModel::isThisMissionOpen() const
{
    const OpenMissionStore *open = openMission();
    return open && open->hasOpenMission() && open->openMissionId() == m_missionId;
}

// True while the store loads, whichever mission it is loading.
bool UpdateMissionFormModel::loading() const
{
    const OpenMissionStore *open = openMission();
    return open && open->isLoading();
}

bool UpdateMissionFormModel::hasMission() const
{
    return isThisMissionOpen();
}

bool UpdateMissionFormModel::saveEnabled() const
{
    MissionDraftStore *holder = draft();
    const MyMissionsStore *mine = myMissions();
    // Saving waits for a running save or update and for the missions list, and needs this mission
    // to be open.
    if (!holder || m_saving || holder->isUpdating() || (mine && mine->isListLoading()) || !isThisMissionOpen())
        return false;
    // The panel ignores the tab; the sheet saves only from its details, so tab 0 gives false and
    // tab 1 true.
    return !mobile() || m_tab == 1;
}

QStringList UpdateMissionFormModel::storedPhotos() const
{
    return isThisMissionOpen() ? openMission()->mediaIds() : QStringList();
}

QString UpdateMissionFormModel::address() const
{
    return isThisMissionOpen() ? openMission()->state().mission->address() : QString();
}

double UpdateMissionFormModel::latitude() const
{
    // 0 also stands for "not open", so a view should ask hasMission before it uses the place.
    return isThisMissionOpen() ? openMission()->state().mission->geolocation().latitude().toDouble() : 0;
}

double UpdateMissionFormModel::longitude() const
{
    return isThisMissionOpen() ? openMission()->state().mission->geolocation().longitude().toDouble() : 0;
}

QString UpdateMissionFormModel::tileServer() const
{
    const auto config = Locator::instance().find<ClientAppConfig>();
    return config ? config->tileServer() : QString();
}

QString UpdateMissionFormModel::storedPicturePath(const QString &fileId) const
{
    return EditFormStoredPhotos::path(m_missionId, fileId);
}

QStringList UpdateMissionFormModel::storedPicturePaths() const
{
    return EditFormStoredPhotos::paths(m_missionId, storedPhotos());
}

void UpdateMissionFormModel::setRoutePage(RoutePage *page)
{
    if (m_page == page)
        return;
    m_page = page;
    emit routePageChanged();
    // The sheet built again opens on the tab it showed.
    if (page && page->kept(editTabKey).isValid())
        setSelectedTab(page->kept(editTabKey).toInt());
}

void UpdateMissionFormModel::setFirstTab(int tab)
{
    if (m_firstTab == tab || tab < 0 || tab > 1)
        return;
    m_firstTab = tab;
    // Not kept: the page remembers only what the user chose.
    if (!(m_page && m_page->kept(editTabKey).isValid()) && m_tab != tab) {
        m_tab = tab;
        emit stateChanged();
    }
    // Sent even when the shown tab stays, since firstTab shares this signal.
    emit selectedTabChanged();
}

// Puts title and description into the form, from the mission or from what the page kept of the
// user's typing. Does nothing unless this mission is open, so a late call cannot fill in another
// mission's texts.
void UpdateMissionFormModel::fillFromOpenMission(bool typed)
{
    if (!draft() || !isThisMissionOpen())
        return;
    // Cleared before the signal, so that neither the end of the load nor a store change fills the
    // fields a second time.
    m_fillPending = false;
    const Mission &mission = *openMission()->state().mission;
    QString title = mission.title();
    QString description = mission.description();
    // The read-only panel shows the mission as it is stored.
    if (m_page && !fieldsReadOnly()) {
        // After a save the kept texts are dropped, so that the stored ones show and a later
        // rebuild does not bring back old typing.
        if (!typed) {
            m_page->keep(editTitleKey, {});
            m_page->keep(editDescriptionKey, {});
        }
        const QVariant typedTitle = m_page->kept(editTitleKey);
        const QVariant typedDescription = m_page->kept(editDescriptionKey);
        // Validity is tested and not emptiness: a title the user cleared is kept as an empty
        // string and must stay empty.
        if (typedTitle.isValid())
            title = typedTitle.toString();
        if (typedDescription.isValid())
            description = typedDescription.toString();
    }
    // The save sends these members, so they must match what the fields are told to show.
    m_title = title;
    m_description = description;
    emit fieldsFilled(title, description);
}

void UpdateMissionFormModel::start()
{
    // Set before the stores are checked: a form started without them still starts again from
    // storesReplaced().
    m_started = true;
    MissionDraftStore *holder = draft();
    const QPointer<OpenMissionStore> open = openMission();
    if (!holder || !open)
        return;
    // The photos shown now are what later changes of the store are compared with in
    // onHolderChanged().
    m_storedPhotos.shown(isThisMissionOpen() ? open->mediaIds() : QStringList());
    if (m_missionId.isEmpty())
        return;
    // Open, unless a reload of the missions list has emptied its photos meanwhile: then it is
    // read again, as the photos can only come from the back end.
    const bool photosWiped = isThisMissionOpen() && open->mediaIds().isEmpty()
        && !open->state().mission->files().value_or(QList<MediaStorableFile>()).isEmpty();
    // With the mission open and its photos present nothing is fetched; the fields are filled at
    // once.
    if (isThisMissionOpen() && !photosWiped) {
        fillFromOpenMission();
        return;
    }
    // The photos are read anew and all show again: a mark left from before (another mission's,
    // or a panel left without saving) must never reach this mission's save.
    if (!holder->deletedMediaIdList().isEmpty())
        holder->editFormReloaded();
    // Filled once the mission is open, by this load or by another one made meanwhile (the
    // requests beside the form load it too, and only the latest load opens it).
    m_fillPending = true;
    // Everything the coroutine needs comes in as parameters, which live in its frame; captures
    // would end with this function. The pointers are guarded, as form and store can both go during
    // the load.
    auto run = [](QPointer<UpdateMissionFormModel> self, QPointer<OpenMissionStore> open, QString id) -> QCoro::Task<> {
        QCoro::Task<std::optional<Mission>> load = open->joinMission(id);
        // When this load ends without opening the mission, m_fillPending stays set and
        // onHolderChanged() fills the fields once the mission does open.
        co_await std::move(load);
        // Filled already when the store opened it: a second fill would undo what was typed since.
        if (!self || !open || !self->isThisMissionOpen() || !self->m_fillPending)
            co_return;
        self->fillFromOpenMission();
    };
    editFormDetached(run(this, open, m_missionId));
}

void UpdateMissionFormModel::storeChanged()
{
    // Before its first start the form shows nothing of the stores.
    if (m_started && draft() && openMission())
        onHolderChanged();
}

void UpdateMissionFormModel::storesReplaced()
{
    // The old stores' photos and pending fill are forgotten first; otherwise the new stores'
    // photos would be compared with those of the former scope.
    m_storedPhotos.shown({});
    m_fillPending = false;
    emit stateChanged();
    // A form already shown reads its mission in the new scope.
    if (m_started)
        start();
}

void UpdateMissionFormModel::onHolderChanged()
{
    MissionDraftStore *holder = draft();
    OpenMissionStore *open = openMission();
    const MyMissionsStore *mine = myMissions();
    if (holder && isThisMissionOpen()) {
        // A load made elsewhere has opened the mission this form was waiting for.
        if (m_fillPending)
            fillFromOpenMission();
        // Compares the store's photos with those last shown, taking into account a list reload and
        // the photos marked for deletion. A value means that photos have to be put back.
        const std::optional<QStringList> putBack
            = m_storedPhotos.follow(open->mediaIds(), mine && mine->isListLoading(), holder->deletedMediaIdList());
        if (putBack) {
            // The photos go back to the store and this pass ends without stateChanged.
            open->editFormKeptStoredFiles(*putBack);
            return;
        }
    } else if (holder) {
        // With another mission open, or none, there are no photos to hold on to; keeping the
        // former ones would mix two missions.
        m_storedPhotos.shown({});
    }
    emit stateChanged();
}

void UpdateMissionFormModel::titleEdited(const QString &text)
{
    // No signal is sent, as the field already shows the text. The page keeps it only when the
    // fields can be edited, the same condition under which fillFromOpenMission() reads it back.
    m_title = text;
    if (m_page && !fieldsReadOnly())
        m_page->keep(editTitleKey, text);
}

void UpdateMissionFormModel::descriptionEdited(const QString &text)
{
    m_description = text;
    if (m_page && !fieldsReadOnly())
        m_page->keep(editDescriptionKey, text);
}

void UpdateMissionFormModel::categoryChosen(const QString &wireValue)
{
    MissionDraftStore *holder = draft();
    if (!holder || wireValue.isEmpty() || fieldsReadOnly())
        return;
    holder->categoryChosen(wireValue);
}

void UpdateMissionFormModel::removeStoredPhoto(const QString &fileId)
{
    MissionDraftStore *holder = draft();
    // The mode is checked here as well as in the view: where the delete button is not shown, the
    // call does nothing.
    if (!holder || !isThisMissionOpen() || !showStoredDelete())
        return;
    if (!mobile()) {
        // The panel only marks the photo; the mark takes effect with the next save.
        holder->deleteExistingMedia(fileId);
        return;
    }
    // Noted before the request starts, so that a store change arriving meanwhile finds the
    // deletion already recorded in onHolderChanged().
    m_storedPhotos.deletedNow(fileId);
    auto run = [](QPointer<MissionDraftStore> holder, QString file, QString mission) -> QCoro::Task<> {
        QCoro::Task<> remove = holder->deleteMissionAttachmentInstant(std::move(file), std::move(mission));
        co_await std::move(remove);
    };
    editFormDetached(run(holder, fileId, m_missionId));
}

void UpdateMissionFormModel::setSaving(bool on)
{
    if (m_saving == on)
        return;
    m_saving = on;
    emit stateChanged();
}

void UpdateMissionFormModel::save()
{
    MissionDraftStore *holder = draft();
    // A second press while a save runs does nothing.
    if (!holder || m_saving || holder->isUpdating())
        return;
    if (!isThisMissionOpen()) {
        // Nothing is sent without the open mission; the user gets the failure dialog instead.
        requestDialog(MissionFormRules::updateFailedDialog(qtTrId("Failure_Something_went_wrong")).toMap());
        return;
    }
    // Set before the coroutine starts, so a second press is refused from the first moment on.
    setSaving(true);
    // The texts reach the holder before updateMission() is called; they are not part of the
    // mission passed to it.
    holder->textsSent(m_title, m_description);
    auto run = [](QPointer<UpdateMissionFormModel> self, QPointer<MissionDraftStore> holder,
                  Mission mission) -> QCoro::Task<> {
        // The coroutine has its own copy of the mission, so the open one may change or close
        // during the save.
        QCoro::Task<std::optional<QString>> send = holder->updateMission(std::move(mission));
        const std::optional<QString> failure = co_await std::move(send);
        if (!self)
            co_return;
        // Released on failure as well as on success, before the dialog, so the user can try again.
        self->setSaving(false);
        if (failure) {
            // The fields and the page's kept texts are left alone, so nothing typed is lost.
            self->requestDialog(MissionFormRules::updateFailedDialog(*failure).toMap());
            co_return;
        }
        // `false` makes the saved mission's texts replace the typed ones.
        self->fillFromOpenMission(false);
        self->requestDialog(MissionFormRules::updateSucceededDialog(self->mobile()).toMap());
    };
    editFormDetached(run(this, holder, *openMission()->state().mission));
}

QString UpdateMissionFormModel::share()
{
    // Without an id there is no link: the clipboard stays as it is and no dialog is shown.
    if (m_missionId.isEmpty())
        return {};
    const auto config = Locator::instance().find<ClientAppConfig>();
    const QString link = missionpanel::missionShareLink(
        config ? config->clientUrl() : ClientAppConfig::defaultClientUrl(), m_missionId);
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(link);
    requestDialog(MissionFormRules::linkCopiedDialog().toMap());
    return link;
}

void UpdateMissionFormModel::close()
{
    // Each store is checked on its own, so a missing one does not keep the other from being
    // cleared, and the form leaves for the list in either case.
    if (OpenMissionStore *open = openMission()) {
        open->editFormClosed();
    }
    if (MissionDraftStore *holder = draft()) {
        holder->editFormClosed();
    }
    emit navigateRequested(QStringLiteral("myMissions"));
}
