// SPDX-License-Identifier: MIT
#include "mission_delete_model.h"

#include "apps/client/mission/application/mission_form_rules.h"
#include "apps/client/mission/application/mission_store_set.h"
#include "core/result/result_host.h"

#include <QPointer>

namespace {

// Deletes a mission in two steps: requestDelete() only asks the view to confirm, and
// confirmDelete() starts a coroutine that waits for the actions store. The m_deleting flag closes
// both steps until the answer is in. That answer is an optional text: no value means success, a
// value is the failure and selects the failure dialog. This helper keeps the running task in its
// own frame, so confirmDelete() can return at once.
QCoro::Task<> deleteModelDetached(QCoro::Task<> task)
{
    co_await std::move(task);
}

} // namespace

MissionDeleteModel::MissionDeleteModel(QObject *parent)
    : QObject(parent), m_actions(this, ScopedStore<MissionActionsStore>::Follow{}),
      m_open(this, ScopedStore<OpenMissionStore>::Follow{})
{
}

MissionDeleteModel::MissionDeleteModel(const MissionStoreSet &stores, QObject *parent)
    : QObject(parent), m_actions(this, {}, stores.actions), m_open(this, {}, stores.open)
{
}

void MissionDeleteModel::setMissionId(const QString &id)
{
    if (m_missionId == id)
        return;
    m_missionId = id;
    emit missionIdChanged();
}

void MissionDeleteModel::setDeleting(bool on)
{
    if (m_deleting == on)
        return;
    m_deleting = on;
    emit deletingChanged();
}

void MissionDeleteModel::requestDelete()
{
    const bool open = m_open && m_open->hasOpenMission() && m_open->openMissionId() == m_missionId;
    if (open && !m_deleting)
        emit confirmDeleteRequested();
}

void MissionDeleteModel::confirmDelete()
{
    MissionActionsStore *holder = m_actions.get();
    if (!holder || m_deleting || m_missionId.isEmpty())
        return;
    // Set before the coroutine starts, so a second confirmation returns at the check above.
    setDeleting(true);
    // The lambda captures nothing: its parameters are copied into the coroutine's frame, while
    // captures would be gone once confirmDelete() returns.
    auto run
        = [](QPointer<MissionDeleteModel> self, QPointer<MissionActionsStore> holder, QString id) -> QCoro::Task<> {
        QCoro::Task<std::optional<QString>> remove = holder->deleteMission(std::move(id));
        const std::optional<QString> failure = co_await std::move(remove);
        // The model may be destroyed during the wait; the deletion has then run, but no dialog is
        // shown from here.
        if (!self)
            co_return;
        // Cleared before deleteFinished, so that its handlers already read deleting as false.
        self->setDeleting(false);
        emit self->deleteFinished();
        self->finished(failure ? MissionFormRules::deleteFailedDialog(*failure).toMap()
                               : MissionFormRules::deleteSucceededDialog().toMap(),
                       failure.has_value());
    };
    deleteModelDetached(run(this, holder, m_missionId));
}

void MissionDeleteModel::finished(const QVariantMap &dialog, bool failed)
{
    ResultDialog shown = ResultDialog::fromMap(dialog);
    // The kind shown by the host follows the result, whatever fromMap() took from the map.
    shown.kind = failed ? ResultDialog::Kind::Failure : ResultDialog::Kind::Success;
    ResultHost::instance()->show(shown);
    emit dialogRequested(dialog);
}
