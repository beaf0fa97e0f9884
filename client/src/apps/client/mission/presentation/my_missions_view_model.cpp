// SPDX-License-Identifier: MIT
#include "my_missions_view_model.h"

#include "core/missions/mission_failure.h"
#include "my_missions_rules.h"

#include "core/helpers/server_recovery.h"

#include <QDebug>

// Drives the missions list for QML: properties are worked out from the scoped stores when read,
// and changed tells bindings to read them again. start, retry, search and scrolled lead to
// loadPage, which asks the list store for a page and keeps a failure of page 0 in m_loadError.
// When the list store is replaced, storesReplaced binds the rows to the new list and loads it if
// start has already run. Without a list store, m_user supplies the loading state and the failure.
// Marking done and deleting run as coroutines that answer by signals.
MyMissionsViewModel::MyMissionsViewModel(QObject *parent)
    : QObject(parent), m_actions(this, {.changed = [this] { storesChanged(); }, .replaced = {}, .find = {}}),
      m_open(this, {.changed = [this] { storesChanged(); }, .replaced = {}, .find = {}}),
      m_mine(this, {.changed = [this] { storesChanged(); }, .replaced = [this] { storesReplaced(); }, .find = {}}),
      m_rows(new MyMissionRowsModel(this)), m_user(this, [this] { emit changed(); }), m_searchText(searchText())
{
    m_rows->setPins(m_mine ? m_mine->myMissionsModel() : nullptr);
}

// The initial m_searchText is read through m_mine, so it must stay declared after it. No replaced
// handler is given, so m_mine does not lead to storesReplaced here.
MyMissionsViewModel::MyMissionsViewModel(const MissionStoreSet &stores, QObject *parent)
    : QObject(parent), m_actions(this, {.changed = [this] { storesChanged(); }}, stores.actions),
      m_open(this, {.changed = [this] { storesChanged(); }}, stores.open),
      m_mine(this, {.changed = [this] { storesChanged(); }}, stores.mine), m_rows(new MyMissionRowsModel(this)),
      m_user(this, [this] { emit changed(); }), m_searchText(searchText())
{
    m_rows->setPins(m_mine ? m_mine->myMissionsModel() : nullptr);
}

QString MyMissionsViewModel::searchText() const
{
    return m_mine ? m_mine->state().query : QString();
}

void MyMissionsViewModel::storesChanged()
{
    announceSearchText();
    emit changed();
}

void MyMissionsViewModel::announceSearchText()
{
    if (searchText() != m_searchText) {
        // Stored before the signal, so a handler that leads back here finds no difference and the
        // announcement does not repeat.
        m_searchText = searchText();
        emit searchTextChanged();
    }
}

void MyMissionsViewModel::storesReplaced()
{
    // The rows move to the new list and the former user's error is dropped before any signal, so
    // that bindings reading again do not mix two users.
    m_rows->setPins(m_mine ? m_mine->myMissionsModel() : nullptr);
    m_loadError.reset();
    announceSearchText();
    emit changed();
    // A page already shown loads the new user's list.
    if (m_started && m_mine)
        loadFirstPage();
}

std::optional<FailureStatus> MyMissionsViewModel::failure() const
{
    // With a list store the failure is that of its first page; without one it is the reason the
    // user could not be loaded.
    return m_mine ? m_loadError : m_user.failure();
}

QString MyMissionsViewModel::loadError() const
{
    const std::optional<FailureStatus> shown = failure();
    return shown ? shown->text() : QString();
}

bool MyMissionsViewModel::loadAwaitsServer() const
{
    const std::optional<FailureStatus> shown = failure();
    return shown && ServerRecovery::awaitsServer(*shown);
}

void MyMissionsViewModel::loadFirstPage()
{
    loadPage(0, 100);
}

MyMissionRowsModel *MyMissionsViewModel::missions() const
{
    // Null rather than an empty model, so views can tell a missing list from a list without
    // missions.
    return m_mine ? m_rows : nullptr;
}

bool MyMissionsViewModel::isListLoading() const
{
    return m_mine && m_mine->state().isListLoading;
}

bool MyMissionsViewModel::isLoading() const
{
    return m_open && m_open->state().isLoading;
}

bool MyMissionsViewModel::emptyView() const
{
    // After a failed first page, having no rows does not mean having no missions, so the error is
    // shown instead.
    if (!m_mine || m_loadError)
        return false;
    const MyMissionsState &s = m_mine->state();
    return mymissions::showEmptyView(s.query, s.missionListIndex, s.isListLoading, int(s.myMissionList.size()));
}

bool MyMissionsViewModel::centralLoader() const
{
    if (!m_mine)
        return m_user.loading();
    // Only while no card is shown; once there are cards, footerLoader takes over.
    return m_mine->state().isListLoading && m_mine->state().myMissionList.isEmpty();
}

bool MyMissionsViewModel::footerLoader() const
{
    if (!m_mine)
        return false;
    const MyMissionsState &s = m_mine->state();
    return mymissions::showFooterLoader(s.isListLoading, int(s.myMissionList.size()), s.missionListTotalCount);
}

void MyMissionsViewModel::start()
{
    if (m_started)
        return;
    // Set even when there is no list store yet. loadPage then returns at once, and storesReplaced
    // sees the flag and loads when the store arrives.
    m_started = true;
    loadFirstPage();
}

void MyMissionsViewModel::retry()
{
    if (!m_mine) {
        // The list comes with the user.
        m_user.retry();
        return;
    }
    // A user that could not be loaded comes back with the list.
    if (m_user.failure())
        m_user.retry();
    // Keeps the page size the list already uses; 100 is for a state that has none.
    const qint64 size = m_mine ? m_mine->state().missionListpageSize : 0;
    loadPage(0, size > 0 ? size : 100);
}

void MyMissionsViewModel::search(const QString &text)
{
    if (!m_mine)
        return;
    // Must come before the load: getMyMissions takes only an index and a size, so the store has to
    // hold the new filter by then.
    m_mine->searched(text);
    // The holder counts its list loads, so only the answer to the latest text is applied.
    const qint64 size = m_mine->state().missionListpageSize;
    loadPage(0, size > 0 ? size : 10);
}

void MyMissionsViewModel::scrolled(double distanceToEnd)
{
    if (!m_mine)
        return;
    const MyMissionsState &s = m_mine->state();
    if (!mymissions::shouldLoadNextPage(distanceToEnd, s.isListLoading, int(s.myMissionList.size()),
                                        s.missionListTotalCount))
        return;
    // The next page keeps the current size: after page 0 of 100 it asks for page 1 of 100. Another
    // size would shift the page borders and repeat or skip missions.
    const qint64 size = s.missionListpageSize > 0 ? s.missionListpageSize : 10;
    loadPage(s.missionListIndex + 1, size);
}

QCoro::Task<> MyMissionsViewModel::loadPage(qint64 pageIndex, qint64 pageSize)
{
    // The page or the store may be gone when the awaited load ends, so both are held weakly. The
    // local also keeps this load on the store it began with if the scope changes meanwhile.
    QPointer<MyMissionsStore> provider = m_mine.get();
    QPointer<MyMissionsViewModel> self(this);
    if (!provider)
        co_return;
    std::optional<FailureStatus> failure;
    try {
        co_await provider->getMyMissions(pageIndex, pageSize);
    } catch (...) {
        // The list keeps what it had; a failed first page is shown with a retry.
        failure = missionfailure::statusOf(std::current_exception());
        qDebug().noquote() << QStringLiteral("My missions load failed: ") + failure->text();
    }
    // self is tested first, because the members read after it belong to this object. A failed
    // later page leaves m_loadError alone, a page 0 that succeeds clears it, and an unchanged
    // result emits nothing.
    if (!self || pageIndex != 0 || failure == m_loadError)
        co_return;
    m_loadError = failure;
    emit changed();
}

void MyMissionsViewModel::markDone(const QString &missionId)
{
    runMarkDone(missionId);
}

// Takes the id by value: the coroutine goes on after markDone has returned, when a reference could
// dangle.
QCoro::Task<> MyMissionsViewModel::runMarkDone(QString missionId)
{
    QPointer<MyMissionsViewModel> self(this);
    QPointer<MissionActionsStore> provider = m_actions.get();
    if (!provider)
        co_return;
    std::optional<QString> failure;
    try {
        // A refusal comes back as text and other failures as exceptions; both end in the same
        // variable and so in one completeFailed.
        failure = co_await provider->completeMission(missionId);
    } catch (...) {
        failure = missionfailure::textOf(std::current_exception());
    }
    if (!self)
        co_return;
    if (failure)
        emit self->completeFailed(*failure);
    else
        emit self->rateRequested(missionId);
}

void MyMissionsViewModel::deleteMission(const QString &missionId, bool mobile)
{
    runDelete(missionId, mobile);
}

QCoro::Task<> MyMissionsViewModel::runDelete(QString missionId, bool mobile)
{
    QPointer<MyMissionsViewModel> self(this);
    QPointer<MissionActionsStore> provider = m_actions.get();
    // Taken before the deletion, so the reload goes to the list the mission was deleted from, and
    // is skipped if that store has ended.
    QPointer<MyMissionsStore> mine = m_mine.get();
    if (!provider)
        co_return;
    std::optional<QString> failure;
    try {
        failure = co_await provider->deleteMission(missionId);
    } catch (...) {
        failure = missionfailure::textOf(std::current_exception());
    }
    if (!self)
        co_return;
    if (failure) {
        emit self->deleteFailed(*failure);
        co_return;
    }
    if (mobile && mine) {
        // The mission is already deleted at this point, so a failed reload is swallowed and
        // deleted is still emitted.
        try {
            co_await mine->getMyMissions(0, MyMissionsStore::firstPageSize);
        } catch (...) {
        }
        // The second wait needs its own check, since the page may have closed during the reload.
        if (!self)
            co_return;
    }
    emit self->deleted();
}
