// SPDX-License-Identifier: MIT
#include "my_missions_view_model.h"

#include "core/missions/mission_failure.h"
#include "my_missions_rules.h"

#include "core/helpers/server_recovery.h"
#include "core/scope/user_scope.h"

#include <QDebug>

MyMissionsViewModel::MyMissionsViewModel(QObject *parent)
    : QObject(parent), m_stores(MissionStoreSet::current()),
      m_scope(this, {.changed = {}, .replaced = [this] { storesReplaced(); }, .find = {}}),
      m_user(this, [this] { emit changed(); }), m_searchText(searchText())
{
    watchStores();
}

QString MyMissionsViewModel::searchText() const
{
    return m_stores.mine ? m_stores.mine->state().query : QString();
}

MyMissionsViewModel::MyMissionsViewModel(const MissionStoreSet &stores, QObject *parent)
    : QObject(parent), m_stores(stores), m_scope(this, {}, nullptr), m_user(this, [this] { emit changed(); }),
      m_searchText(searchText())
{
    watchStores();
}

void MyMissionsViewModel::watchStores()
{
    m_stores.connectChanged(this, [this] {
        announceSearchText();
        emit changed();
    });
}

void MyMissionsViewModel::announceSearchText()
{
    if (searchText() != m_searchText) {
        m_searchText = searchText();
        emit searchTextChanged();
    }
}

void MyMissionsViewModel::storesReplaced()
{
    // The gone scope's stores took their connections with them.
    m_stores = MissionStoreSet::current();
    watchStores();
    m_loadError.reset();
    announceSearchText();
    emit changed();
    // A page already shown loads the new user's list.
    if (m_started && m_stores.mine)
        loadFirstPage();
}

std::optional<FailureStatus> MyMissionsViewModel::failure() const
{
    return m_stores.mine ? m_loadError : m_user.failure();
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

DisplayPinListModel *MyMissionsViewModel::missions() const
{
    return m_stores.mine ? m_stores.mine->myMissionsModel() : nullptr;
}

bool MyMissionsViewModel::isListLoading() const
{
    return m_stores.mine && m_stores.mine->state().isListLoading;
}

bool MyMissionsViewModel::isLoading() const
{
    return m_stores.open && m_stores.open->state().isLoading;
}

bool MyMissionsViewModel::emptyView() const
{
    if (!m_stores.mine || m_loadError)
        return false;
    const MyMissionsState &s = m_stores.mine->state();
    return mymissions::showEmptyView(s.query, s.missionListIndex, s.isListLoading, int(s.myMissionList.size()));
}

bool MyMissionsViewModel::centralLoader() const
{
    if (!m_stores.mine)
        return m_user.loading();
    return m_stores.mine->state().isListLoading && m_stores.mine->state().myMissionList.isEmpty();
}

bool MyMissionsViewModel::footerLoader() const
{
    if (!m_stores.mine)
        return false;
    const MyMissionsState &s = m_stores.mine->state();
    return mymissions::showFooterLoader(s.isListLoading, int(s.myMissionList.size()), s.missionListTotalCount);
}

void MyMissionsViewModel::start()
{
    if (m_started)
        return;
    m_started = true;
    loadFirstPage();
}

void MyMissionsViewModel::retry()
{
    if (!m_stores.mine) {
        // The list comes with the user.
        m_user.retry();
        return;
    }
    // A user that could not be loaded comes back with the list.
    if (m_user.failure())
        m_user.retry();
    const qint64 size = m_stores.mine ? m_stores.mine->state().missionListpageSize : 0;
    loadPage(0, size > 0 ? size : 100);
}

void MyMissionsViewModel::search(const QString &text)
{
    if (!m_stores.mine)
        return;
    m_stores.mine->searched(text);
    // The holder counts its list loads, so only the answer to the latest text is applied.
    const qint64 size = m_stores.mine->state().missionListpageSize;
    loadPage(0, size > 0 ? size : 10);
}

void MyMissionsViewModel::scrolled(double distanceToEnd)
{
    if (!m_stores.mine)
        return;
    const MyMissionsState &s = m_stores.mine->state();
    if (!mymissions::shouldLoadNextPage(distanceToEnd, s.isListLoading, int(s.myMissionList.size()),
                                        s.missionListTotalCount))
        return;
    const qint64 size = s.missionListpageSize > 0 ? s.missionListpageSize : 10;
    loadPage(s.missionListIndex + 1, size);
}

QCoro::Task<> MyMissionsViewModel::loadPage(qint64 pageIndex, qint64 pageSize)
{
    QPointer<MyMissionsStore> provider = m_stores.mine;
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
    if (!self || pageIndex != 0 || failure == m_loadError)
        co_return;
    m_loadError = failure;
    emit changed();
}

void MyMissionsViewModel::markDone(const QString &missionId)
{
    runMarkDone(missionId);
}

QCoro::Task<> MyMissionsViewModel::runMarkDone(QString missionId)
{
    QPointer<MyMissionsViewModel> self(this);
    QPointer<MissionActionsStore> provider = m_stores.actions;
    if (!provider)
        co_return;
    std::optional<QString> failure;
    try {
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
    QPointer<MissionActionsStore> provider = m_stores.actions;
    QPointer<MyMissionsStore> mine = m_stores.mine;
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
        try {
            co_await mine->getMyMissions(0, MyMissionsStore::firstPageSize);
        } catch (...) {
        }
        if (!self)
            co_return;
    }
    emit self->deleted();
}

Tone MyMissionsViewModel::statusTone(const QString &statusWire)
{
    return mymissions::statusTone(statusWire);
}

QString MyMissionsViewModel::statusLabel(const QString &statusWire)
{
    return qtTrId(mymissions::statusLabelKey(statusWire).toUtf8().constData());
}

QString MyMissionsViewModel::categoryLabel(const QString &categoryWire)
{
    return qtTrId(mymissions::categoryLabelKey(categoryWire).toUtf8().constData());
}

QString MyMissionsViewModel::categoryImage(const QString &categoryWire)
{
    return mymissions::categoryImage(categoryWire);
}

QString MyMissionsViewModel::formatDate(const QString &isoDateTime)
{
    return mymissions::formatCreatedDate(isoDateTime);
}

QString MyMissionsViewModel::idText(const QString &missionId)
{
    return mymissions::idText(missionId);
}

bool MyMissionsViewModel::chipTappable(const QString &statusWire)
{
    return mymissions::chipTappable(statusWire);
}

QStringList MyMissionsViewModel::menuEntries(const QString &statusWire)
{
    return mymissions::menuEntries(statusWire);
}

QStringList MyMissionsViewModel::swipeActions(const QString &statusWire)
{
    return mymissions::swipeActions(statusWire);
}

double MyMissionsViewModel::swipeExtent(const QString &statusWire)
{
    return mymissions::swipeExtent(statusWire);
}
