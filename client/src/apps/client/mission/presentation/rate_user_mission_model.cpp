// SPDX-License-Identifier: MIT
#include "rate_user_mission_model.h"

#include "core/missions/mission_failure.h"
#include "my_missions_rules.h"

#include "core/result/result_host.h"

namespace {

QCoro::Task<> rateFormDetached(QCoro::Task<> task)
{
    co_await std::move(task);
}

QCoro::Task<> reopenRatedMission(QPointer<OpenMissionStore> open, QString missionId)
{
    if (!open)
        co_return;
    QCoro::Task<std::optional<Mission>> reopening = open->reopenMission(std::move(missionId));
    co_await std::move(reopening);
}

} // namespace

// A form shown across a sign-in reads the new user's stores.
RateUserMissionModel::RateUserMissionModel(QObject *parent)
    : QObject(parent), m_actions(this, {.changed = [this] { emit changed(); }, .replaced = {}, .find = {}}),
      m_open(this, [this] { emit changed(); })
{
}

RateUserMissionModel::RateUserMissionModel(const MissionStoreSet &stores, QObject *parent)
    : QObject(parent), m_actions(this, {.changed = [this] { emit changed(); }}, stores.actions),
      m_open(this, {.changed = [this] { emit changed(); }}, stores.open)
{
}

void RateUserMissionModel::setMissionId(const QString &id)
{
    if (m_missionId == id)
        return;
    m_missionId = id;
    emit missionIdChanged();
}

int RateUserMissionModel::rate() const
{
    return m_actions ? m_actions->rate() : 0;
}

void RateUserMissionModel::setReview(const QString &review)
{
    if (m_review == review)
        return;
    m_review = review;
    emit reviewChanged();
}

void RateUserMissionModel::open(bool resetStars)
{
    if (!m_open || !m_actions)
        return;
    const auto &open = m_open->state().mission;
    // The held mission is enough to start with only when it names its worker: one chosen in the
    // chat since it was loaded is not on the held copy yet. It is read again behind it all the
    // same: the worker may have dropped the mission since.
    if (open && open->id() == m_missionId && open->acceptedUser()) {
        rateFormDetached(reopenRatedMission(m_open.get(), m_missionId));
        return;
    }
    m_open->openMission(m_missionId);
    if (resetStars)
        m_actions->ratingFormOpened();
}

void RateUserMissionModel::chooseStars(int stars)
{
    if (!m_actions)
        return;
    m_actions->starsChosen(qBound(1, stars, 5));
    if (m_requiredShown) {
        m_requiredShown = false;
        emit changed();
    }
}

void RateUserMissionModel::post()
{
    runPost();
}

QCoro::Task<> RateUserMissionModel::runPost()
{
    QPointer<RateUserMissionModel> self(this);
    QPointer<MissionActionsStore> provider = m_actions.get();
    if (!provider || !m_open)
        co_return;
    const auto &open = m_open->state().mission;
    const bool sameMission = open && open->id() == m_missionId;
    const bool hasWorker = sameMission && open->acceptedUser().has_value();
    switch (mymissions::ratingPost(provider->state().rate, hasWorker, m_sending)) {
    case mymissions::RatingPost::Busy:
        co_return;
    case mymissions::RatingPost::NeedStars:
        m_requiredShown = true;
        emit changed();
        co_return;
    case mymissions::RatingPost::NoAcceptedWorker:
        // Nothing would be sent: never shown as a success.
        showRateFailed(qtTrId("Failure_Something_went_wrong"));
        co_return;
    case mymissions::RatingPost::Send:
        break;
    }
    provider->reviewWritten(m_review.trimmed());
    m_sending = true;
    emit changed();
    std::optional<QString> failure;
    try {
        failure = co_await provider->rateUserMission();
    } catch (...) {
        failure = missionfailure::textOf(std::current_exception());
    }
    if (!self)
        co_return;
    m_sending = false;
    emit changed();
    if (failure) {
        showRateFailed(*failure);
        co_return;
    }
    if (provider)
        provider->ratingPosted();
    m_review.clear();
    emit reviewChanged();
    // The window's host: the page goes back to the list right away and the dialog stays.
    ResultHost::instance()->show(ResultDialog::success(QStringLiteral("content/images/happy_zarki.png"),
                                                       qtTrId("rate_successfully"),
                                                       qtTrId("mission_updated_successfully"), 2000));
    emit rated();
}

void RateUserMissionModel::showRateFailed(const QString &message)
{
    ResultHost::instance()->show(ResultDialog::failure(QStringLiteral("content/images/oops.png"), qtTrId("rate_user"),
                                                       qtTrId("failed_to_rate_user") + QStringLiteral(": ") + message,
                                                       4000));
    emit rateFailed(message);
}
