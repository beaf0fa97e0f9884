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

QCoro::Task<> editFormDetached(QCoro::Task<> task)
{
    co_await std::move(task);
}

const QString editTitleKey = QStringLiteral("editMission.title");
const QString editDescriptionKey = QStringLiteral("editMission.description");
const QString editTabKey = QStringLiteral("editMission.tab");

} // namespace

UpdateMissionFormModel::UpdateMissionFormModel(QObject *parent) : MissionFormModelBase(parent) {}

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

QString UpdateMissionFormModel::headerTitle() const
{
    return MissionFormRules::editMode(m_viewOnly, m_requestsOnly).headerTitle;
}

bool UpdateMissionFormModel::showSave() const
{
    return MissionFormRules::editMode(m_viewOnly, m_requestsOnly).showSave;
}

bool UpdateMissionFormModel::fieldsReadOnly() const
{
    return MissionFormRules::editMode(m_viewOnly, m_requestsOnly).fieldsReadOnly;
}

bool UpdateMissionFormModel::showAddTile() const
{
    // The sheet always edits.
    return mobile() || MissionFormRules::editMode(m_viewOnly, m_requestsOnly).showAddTile;
}

bool UpdateMissionFormModel::showStoredDelete() const
{
    return mobile() || MissionFormRules::editMode(m_viewOnly, m_requestsOnly).showStoredDelete;
}

bool UpdateMissionFormModel::showPlace() const
{
    return mobile() || MissionFormRules::editMode(m_viewOnly, m_requestsOnly).showPlace;
}

bool UpdateMissionFormModel::showRequests() const
{
    return MissionFormRules::editMode(m_viewOnly, m_requestsOnly).mode == MissionFormRules::EditMode::RequestsOnly;
}

void UpdateMissionFormModel::setSelectedTab(int tab)
{
    if (m_tab == tab || tab < 0 || tab > 1)
        return;
    m_tab = tab;
    if (m_page)
        m_page->keep(editTabKey, tab);
    emit selectedTabChanged();
    emit stateChanged();
}

bool UpdateMissionFormModel::isThisMissionOpen() const
{
    OpenMissionStore *open = stores().open;
    return open && open->hasOpenMission() && open->openMissionId() == m_missionId;
}

bool UpdateMissionFormModel::loading() const
{
    OpenMissionStore *open = stores().open;
    return open && open->isLoading();
}

bool UpdateMissionFormModel::hasMission() const
{
    return isThisMissionOpen();
}

bool UpdateMissionFormModel::saveEnabled() const
{
    MissionDraftStore *holder = draft();
    MyMissionsStore *mine = stores().mine;
    if (!holder || m_saving || holder->isUpdating() || (mine && mine->isListLoading()) || !isThisMissionOpen())
        return false;
    return !mobile() || m_tab == 1;
}

QStringList UpdateMissionFormModel::storedPhotos() const
{
    return isThisMissionOpen() ? stores().open->mediaIds() : QStringList();
}

QString UpdateMissionFormModel::address() const
{
    return isThisMissionOpen() ? stores().open->state().mission->address() : QString();
}

double UpdateMissionFormModel::latitude() const
{
    return isThisMissionOpen() ? stores().open->state().mission->geolocation().latitude().toDouble() : 0;
}

double UpdateMissionFormModel::longitude() const
{
    return isThisMissionOpen() ? stores().open->state().mission->geolocation().longitude().toDouble() : 0;
}

QString UpdateMissionFormModel::tileServer() const
{
    const auto config = Locator::instance().find<ClientAppConfig>();
    return config ? config->tileServer() : QString();
}

QString UpdateMissionFormModel::storedPicturePath(const QString &fileId) const
{
    return missionpanel::missionAttachmentPath(m_missionId, fileId);
}

QStringList UpdateMissionFormModel::storedPicturePaths() const
{
    QStringList paths;
    for (const QString &fileId : storedPhotos())
        paths << storedPicturePath(fileId);
    return paths;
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
    emit selectedTabChanged();
}

void UpdateMissionFormModel::fillFromOpenMission(bool typed)
{
    MissionDraftStore *holder = draft();
    if (!holder || !isThisMissionOpen())
        return;
    m_fillPending = false;
    const Mission &mission = *stores().open->state().mission;
    QString title = mission.title();
    QString description = mission.description();
    // The read-only panel shows the mission as it is stored.
    if (m_page && !fieldsReadOnly()) {
        if (!typed) {
            m_page->keep(editTitleKey, {});
            m_page->keep(editDescriptionKey, {});
        }
        const QVariant typedTitle = m_page->kept(editTitleKey);
        const QVariant typedDescription = m_page->kept(editDescriptionKey);
        if (typedTitle.isValid())
            title = typedTitle.toString();
        if (typedDescription.isValid())
            description = typedDescription.toString();
    }
    holder->editFormFilled(title, description);
    emit fieldsFilled(title, description);
}

void UpdateMissionFormModel::start()
{
    m_started = true;
    MissionDraftStore *holder = draft();
    const QPointer<OpenMissionStore> open = stores().open;
    if (!holder || !open)
        return;
    if (m_storeConnections.isEmpty()) {
        m_storeConnections << connect(holder, &StateStoreBase::stateChanged, this,
                                      &UpdateMissionFormModel::onHolderChanged)
                           << connect(open, &StateStoreBase::stateChanged, this,
                                      &UpdateMissionFormModel::onHolderChanged);
        if (MyMissionsStore *mine = stores().mine)
            m_storeConnections << connect(mine, &StateStoreBase::stateChanged, this,
                                          &UpdateMissionFormModel::onHolderChanged);
    }
    m_lastMedia = isThisMissionOpen() ? open->mediaIds() : QStringList();
    if (m_missionId.isEmpty())
        return;
    // Open, unless a reload of the missions list has emptied its photos meanwhile: then it is
    // read again, as the photos can only come from the back end.
    const bool photosWiped = isThisMissionOpen() && open->mediaIds().isEmpty()
        && !open->state().mission->files().value_or(QList<MediaStorableFile>()).isEmpty();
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
    auto run = [](QPointer<UpdateMissionFormModel> self, QPointer<OpenMissionStore> open, QString id) -> QCoro::Task<> {
        QCoro::Task<std::optional<Mission>> load = open->joinMission(id);
        co_await std::move(load);
        // Filled already when the store opened it: a second fill would undo what was typed since.
        if (!self || !open || !self->isThisMissionOpen() || !self->m_fillPending)
            co_return;
        self->fillFromOpenMission();
    };
    editFormDetached(run(this, open, m_missionId));
}

void UpdateMissionFormModel::storesReplaced()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_storeConnections))
        disconnect(connection);
    m_storeConnections.clear();
    m_lastMedia.clear();
    m_fillPending = false;
    emit stateChanged();
    // A form already shown reads its mission in the new scope.
    if (m_started)
        start();
}

void UpdateMissionFormModel::onHolderChanged()
{
    MissionDraftStore *holder = draft();
    OpenMissionStore *open = stores().open;
    MyMissionsStore *mine = stores().mine;
    if (holder && isThisMissionOpen()) {
        if (m_fillPending)
            fillFromOpenMission();
        // A list load empties the media as it starts (several may overlap).
        if (mine && mine->isListLoading() && open->mediaIds().isEmpty() && !m_lastMedia.isEmpty()) {
            QStringList kept;
            for (const QString &fileId : m_lastMedia) {
                if (!m_deletedNow.contains(fileId) && !holder->deletedMediaIdList().contains(fileId))
                    kept << fileId;
            }
            m_lastMedia = kept;
            if (!kept.isEmpty()) {
                open->editFormKeptStoredFiles(kept);
                return;
            }
        }
        m_lastMedia = open->mediaIds();
    } else if (holder) {
        m_lastMedia.clear();
    }
    emit stateChanged();
}

void UpdateMissionFormModel::titleEdited(const QString &text)
{
    MissionDraftStore *holder = draft();
    if (holder && holder->title() != text)
        holder->titleEdited(text);
    if (m_page && !fieldsReadOnly())
        m_page->keep(editTitleKey, text);
}

void UpdateMissionFormModel::descriptionEdited(const QString &text)
{
    MissionDraftStore *holder = draft();
    if (holder && holder->description() != text)
        holder->descriptionEdited(text);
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
    if (!holder || !isThisMissionOpen() || !showStoredDelete())
        return;
    if (!mobile()) {
        holder->deleteExistingMedia(fileId);
        return;
    }
    m_deletedNow << fileId;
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

void UpdateMissionFormModel::setDeleting(bool on)
{
    if (m_deleting == on)
        return;
    m_deleting = on;
    emit stateChanged();
}

void UpdateMissionFormModel::save()
{
    MissionDraftStore *holder = draft();
    // A second press while a save runs does nothing.
    if (!holder || m_saving || holder->isUpdating())
        return;
    if (!isThisMissionOpen()) {
        requestDialog(MissionFormRules::updateFailedDialog(qtTrId("Failure_Something_went_wrong")).toMap());
        return;
    }
    setSaving(true);
    auto run = [](QPointer<UpdateMissionFormModel> self, QPointer<MissionDraftStore> holder,
                  Mission mission) -> QCoro::Task<> {
        QCoro::Task<std::optional<QString>> send = holder->updateMission(std::move(mission));
        const std::optional<QString> failure = co_await std::move(send);
        if (!self)
            co_return;
        self->setSaving(false);
        if (failure) {
            self->requestDialog(MissionFormRules::updateFailedDialog(*failure).toMap());
            co_return;
        }
        self->fillFromOpenMission(false);
        self->requestDialog(MissionFormRules::updateSucceededDialog(self->mobile()).toMap());
    };
    editFormDetached(run(this, holder, *stores().open->state().mission));
}

void UpdateMissionFormModel::requestDelete()
{
    if (isThisMissionOpen() && !m_deleting)
        emit confirmDeleteRequested();
}

void UpdateMissionFormModel::confirmDelete()
{
    MissionActionsStore *holder = stores().actions;
    if (!holder || m_deleting || m_missionId.isEmpty())
        return;
    setDeleting(true);
    auto run
        = [](QPointer<UpdateMissionFormModel> self, QPointer<MissionActionsStore> holder, QString id) -> QCoro::Task<> {
        QCoro::Task<std::optional<QString>> remove = holder->deleteMission(std::move(id));
        const std::optional<QString> failure = co_await std::move(remove);
        if (!self)
            co_return;
        self->setDeleting(false);
        emit self->deleteFinished();
        self->requestDialog(failure ? MissionFormRules::deleteFailedDialog(*failure).toMap()
                                    : MissionFormRules::deleteSucceededDialog().toMap());
    };
    editFormDetached(run(this, holder, m_missionId));
}

QString UpdateMissionFormModel::shareLink(const QString &clientUrl, const QString &missionId)
{
    return missionpanel::missionShareLink(clientUrl, missionId);
}

QString UpdateMissionFormModel::share()
{
    if (m_missionId.isEmpty())
        return {};
    const auto config = Locator::instance().find<ClientAppConfig>();
    const QString link = shareLink(config ? config->clientUrl() : ClientAppConfig::defaultClientUrl(), m_missionId);
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(link);
    requestDialog(MissionFormRules::linkCopiedDialog().toMap());
    return link;
}

void UpdateMissionFormModel::close()
{
    if (OpenMissionStore *open = stores().open) {
        open->editFormClosed();
    }
    if (MissionDraftStore *holder = draft()) {
        holder->editFormClosed();
    }
    emit navigateRequested(QStringLiteral("myMissions"));
}
