// SPDX-License-Identifier: MIT
#include "mission_requests_model.h"

#include "core/missions/mission_failure.h"
#include "mission_store_set.h"
#include "my_missions_rules.h"

#include "core/scope/user_scope.h"
#include "services/localization/locale_format.h"

// Both stores follow the scope, but only m_open carries callbacks: changes in the holder reach
// openChanged, a new scope reaches storesReplaced. The rebuild at the end lists what the holder
// already has, since no change need follow to announce it.
MissionRequestsModel::MissionRequestsModel(QObject *parent)
    : QAbstractListModel(parent), m_actions(this, ScopedStore<MissionActionsStore>::Follow{}),
      m_open(this, {.changed = [this] { openChanged(); }, .replaced = [this] { storesReplaced(); }})
{
    rebuild();
}

MissionRequestsModel::MissionRequestsModel(const MissionStoreSet &stores, QObject *parent)
    : QAbstractListModel(parent), m_actions(this, {}, stores.actions),
      m_open(this, {.changed = [this] { openChanged(); }}, stores.open)
{
    rebuild();
}

void MissionRequestsModel::openChanged()
{
    // Rows are renewed before the signal, so a listener that reacts to loadingChanged already
    // reads the new list.
    rebuild();
    emit loadingChanged();
}

void MissionRequestsModel::storesReplaced()
{
    // The gone scope's holder is no longer heard from: its deletion follows soon after.
    ++m_scopeTurn;
    // Makes the tickets of running loads stale, so an answer from the gone scope cannot set
    // m_loadFailed for the new one.
    m_loads.drop();
    m_loadFailed = false;
    // The run that set this flag returns early once m_scopeTurn has moved on and never clears it.
    // Left set, it would make run ignore each later accept and reject.
    if (m_actionRunning) {
        m_actionRunning = false;
        emit actionRunningChanged();
    }
    // rebuild is silent when the rows stay equal, so countChanged is emitted below in any case:
    // missionLoading and loadFailed share that signal and may have changed.
    rebuild();
    emit loadingChanged();
    emit countChanged();
    // The route's mission, read in the new scope.
    if (m_open && !m_missionId.isEmpty())
        load(m_missionId);
}

void MissionRequestsModel::setMobile(bool mobile)
{
    if (m_mobile == mobile)
        return;
    m_mobile = mobile;
    rebuild();
}

bool MissionRequestsModel::isLoading() const
{
    return m_open && m_open->state().isLoading;
}

bool MissionRequestsModel::routeMissionOpen() const
{
    if (!m_open)
        return false;
    // With route mission "A" and "B" open this is false, so neither the rows nor the title of "B"
    // are shown under the route of "A".
    const auto &open = m_open->state().mission;
    // Without a route mission (a host that names none) the open one is listed.
    return m_missionId.isEmpty() ? open.has_value() : (open && open->id() == m_missionId);
}

bool MissionRequestsModel::loadFailed() const
{
    // Another load of the holder may still bring the mission: wait for it.
    return m_loadFailed && !routeMissionOpen() && !isLoading();
}

void MissionRequestsModel::rebuild()
{
    // The new rows are built apart from m_rows so that the two can be compared before the view is
    // touched.
    QList<Row> rows;
    // Another mission's requests (the one opened before, or left by a failed load) never show.
    if (routeMissionOpen() && m_open->state().missionRequestLinks) {
        for (const MissionLink &link : *m_open->state().missionRequestLinks) {
            const QString status = link.linkStatus().wireValue();
            if (!mymissions::requestListed(status))
                continue;
            Row row;
            row.linkId = link.id();
            row.requesterId = link.requestorUser().id();
            row.login = link.requestorUser().login();
            // The path is made only when there is a photo: requester "u7" with photo "p3" gives
            // "users/u7/photo/p3/download". Otherwise photoPath stays empty.
            if (const auto &photo = link.requestorUser().photoId())
                row.photoPath = QStringLiteral("users/") + row.requesterId + QStringLiteral("/photo/") + *photo
                    + QStringLiteral("/download");
            row.dateText = mymissions::formatRequestDate(link.linkRequestDatetime().toQDateTime());
            if (link.missionPrice())
                row.priceText = localeformat::amount(link.missionPrice()->toString());
            row.introduction = link.introductionMessage().value_or(QString());
            row.status = status;
            row.chatId = link.chatId().value_or(QString());
            row.missionId = link.missionId();
            rows << row;
        }
    }
    const QString title = routeMissionOpen() ? m_open->state().mission->title() : QString();
    // Settled before the row comparison, which may return early: a mission can get a new title
    // while its requests stay the same.
    if (title != m_missionTitle) {
        m_missionTitle = title;
        emit missionTitleChanged();
    }
    // The holder changes for many reasons: rows made anew under the pointer lose its click.
    if (rows == m_rows)
        return;
    // The whole list is reset, with no per-row signals, so views drop their delegates and indexes.
    // m_rows may change only between the begin and end calls.
    beginResetModel();
    m_rows = rows;
    endResetModel();
    emit countChanged();
}

int MissionRequestsModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant MissionRequestsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &r = m_rows.at(index.row());
    switch (role) {
    case LinkIdRole:
        return r.linkId;
    case RequesterIdRole:
        return r.requesterId;
    case RequesterLoginRole:
        return r.login;
    case PhotoPathRole:
        return r.photoPath;
    case DateTextRole:
        return r.dateText;
    case PriceTextRole:
        return r.priceText;
    case IntroductionRole:
        return r.introduction;
    case StatusRole:
        return r.status;
    case ChatIdRole:
        return r.chatId;
    case MissionIdRole:
        return r.missionId;
    case ButtonsRole:
        return mymissions::requestButtonKeys(r.status, m_mobile);
    case AcceptedRole:
        // Derived from the buttons the status offers, not from the status text, so this role
        // agrees with requestButtons.
        return mymissions::requestButtons(r.status) == mymissions::RequestButtons::OpenChatAndDelete;
    default:
        return {};
    }
}

QHash<int, QByteArray> MissionRequestsModel::roleNames() const
{
    // QML delegates bind to these names, so renaming one here breaks them without a compile error.
    return {{LinkIdRole, "linkId"},
            {RequesterIdRole, "requesterId"},
            {RequesterLoginRole, "requesterLogin"},
            {PhotoPathRole, "photoPath"},
            {DateTextRole, "dateText"},
            {PriceTextRole, "priceText"},
            {IntroductionRole, "introduction"},
            {StatusRole, "linkStatus"},
            {ChatIdRole, "chatId"},
            {MissionIdRole, "missionId"},
            {ButtonsRole, "buttons"},
            {AcceptedRole, "accepted"}};
}

void MissionRequestsModel::open(const QString &missionId)
{
    // Only a different id needs a rebuild here; opening the same one again keeps its rows and just
    // reads the mission anew.
    const bool changed = missionId != m_missionId;
    m_missionId = missionId;
    m_loadFailed = false;
    if (changed)
        rebuild();
    if (!m_open || missionId.isEmpty())
        return;
    // Shown from the holder at once when it is open, and read again behind it: the workers
    // send, withdraw and resend requests on the server.
    load(missionId);
}

void MissionRequestsModel::retry()
{
    // Does nothing once the route's mission is open, even if an earlier load of it failed.
    if (!m_open || m_missionId.isEmpty() || routeMissionOpen())
        return;
    // Clearing the failure turns loadFailed off and missionLoading on, so the panel goes from the
    // error back to the spinner.
    m_loadFailed = false;
    emit countChanged();
    load(m_missionId);
}

// The id is taken by value because the coroutine outlives the call: a reference to m_missionId
// would show a later route after the wait.
QCoro::Task<> MissionRequestsModel::load(QString missionId)
{
    QPointer<MissionRequestsModel> self(this);
    QPointer<OpenMissionStore> provider = m_open.get();
    const LatestRequest::Ticket ticket = m_loads.start();
    emit countChanged();
    try {
        QCoro::Task<std::optional<Mission>> reopening = provider->reopenMission(missionId);
        co_await std::move(reopening);
    } catch (...) {
        // getMission reports a failure by leaving the open mission as it was.
    }
    // The model may be deleted during the wait, so self is tested before any member is read. After
    // open("A") and then open("B"), the late answer for "A" holds an old ticket and must not mark
    // "B" as failed.
    if (!self || !self->m_loads.isCurrent(ticket) || missionId != self->m_missionId)
        co_return;
    // Success is judged by the result, not by the absence of an exception, since a failed load may
    // end quietly with another mission still open.
    self->m_loadFailed = !self->routeMissionOpen();
    emit self->countChanged();
}

void MissionRequestsModel::accept(const QString &linkId)
{
    // The returned task is not awaited: run works on by itself and reports through signals.
    run(true, linkId);
}

void MissionRequestsModel::reject(const QString &linkId)
{
    run(false, linkId);
}

QCoro::Task<> MissionRequestsModel::run(bool accepting, QString linkId)
{
    QPointer<MissionRequestsModel> self(this);
    QPointer<MissionActionsStore> provider = m_actions.get();
    const quint64 turn = m_scopeTurn;
    // Tested before the flag is set, so a refused call leaves the running action's flag alone and
    // emits nothing.
    if (!provider || m_actionRunning)
        co_return;
    m_actionRunning = true;
    emit actionRunningChanged();
    std::optional<QString> failure;
    try {
        if (accepting)
            failure = co_await provider->acceptMissionLink(linkId);
        else
            failure = co_await provider->rejectLink(linkId);
    } catch (...) {
        // An exception becomes a failure text like a returned one, so the code below still clears
        // the flag and reports.
        failure = missionfailure::textOf(std::current_exception());
    }
    if (!self || self->m_scopeTurn != turn)
        co_return;
    // Cleared before the outcome is announced, so a handler of actionFinished can start the next
    // accept or reject at once.
    self->m_actionRunning = false;
    emit self->actionRunningChanged();
    // Success means that failure holds no value; an empty text inside it would still count as
    // failed. A failure is told twice, first here and then by the signal of its own kind.
    emit self->actionFinished(accepting, !failure, failure.value_or(QString()));
    if (!failure)
        co_return;
    if (accepting)
        emit self->acceptFailed(*failure);
    else
        emit self->rejectFailed(*failure);
}
