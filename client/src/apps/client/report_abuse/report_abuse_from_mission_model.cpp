// SPDX-License-Identifier: MIT
#include "report_abuse_from_mission_model.h"

#include "apps/client/community/community_navigation.h"
#include "apps/client/community/open_mission_source.h"
#include "apps/client/other_user_profile/other_user_profile_provider.h"
#include "core/scope/user_scope.h"

// Tracks the reported user's profile and the open mission, and works out where a tap beside the
// report leads. Setting the user id acquires a shared profile provider, and readProfile follows
// its state to decide which profile id counts as shown. besideTarget combines that id with the
// open mission's id into a location, and tapBeside goes there. Both the mission source and the
// profile registry may be absent, and each use checks for that.
ReportAbuseFromMissionModel::ReportAbuseFromMissionModel(QObject *parent)
    : ReportAbuseFromMissionModel(OpenMissionSource::instance(), parent)
{
}

ReportAbuseFromMissionModel::ReportAbuseFromMissionModel(OpenMissionSource *missions, QObject *parent)
    : QObject(parent), m_missions(missions), m_profiles(ScopeHolder::current<OtherUserProfiles>())
{
    if (m_missions)
        connect(m_missions.data(), &OpenMissionSource::stateChanged, this, &ReportAbuseFromMissionModel::changed);
}

ReportAbuseFromMissionModel::~ReportAbuseFromMissionModel() = default;

void ReportAbuseFromMissionModel::setReportedUserId(const QString &id)
{
    // Setting the same id again does nothing, which avoids releasing and reacquiring the provider
    // and sending needless signals.
    if (id == m_reportedUserId)
        return;
    m_reportedUserId = id;
    if (m_profile) {
        // The old provider is disconnected first, so its later changes cannot reach this model.
        // The release must also come before m_profile is replaced, since it takes the user id from
        // it.
        disconnect(m_profile.data(), nullptr, this, nullptr);
        if (m_profiles)
            m_profiles->release(m_profile->userId(), this);
    }
    // Shared with the profile drawn underneath, which reads the same user.
    m_profile = id.isEmpty() || !m_profiles ? nullptr : m_profiles->acquire(id, this);
    if (m_profile)
        connect(m_profile.data(), &OtherUserProfileProvider::stateChanged, this,
                &ReportAbuseFromMissionModel::readProfile);
    // Cleared before reading, because readProfile keeps the current id while a provider is
    // loading; the previous user's id would otherwise stay in place during the new user's load.
    m_profileUserId.clear();
    readProfile();
    emit reportedUserIdChanged();
    emit changed();
}

void ReportAbuseFromMissionModel::readProfile()
{
    // A loaded user supplies the id, and no provider, or one that is idle without a user, clears
    // it. While loading without a user, the old id is kept and no signal is sent.
    QString next = m_profileUserId;
    if (!m_profile)
        next.clear();
    else if (const std::optional<User> &user = m_profile->state().otherUser)
        next = user->id();
    else if (!m_profile->state().isLoading)
        next.clear();
    // Otherwise a reload runs: the underlay stays rather than blinking out and in.
    if (next == m_profileUserId)
        return;
    m_profileUserId = next;
    emit changed();
}

QString ReportAbuseFromMissionModel::missionId() const
{
    if (!m_missions)
        return {};
    const std::optional<Mission> mission = m_missions->openMission();
    // With no mission open the id is empty, and besideTarget passes it on like that.
    return mission ? mission->id() : QString();
}

QString ReportAbuseFromMissionModel::besideTarget() const
{
    if (!underlayShown())
        return {};
    return CommunityNavigation::profileLocation(false, profileUserId(), missionId());
}

bool ReportAbuseFromMissionModel::tapBeside()
{
    const QString target = besideTarget();
    // An empty target means no underlay is shown; returning false tells the caller that no
    // navigation took place.
    if (target.isEmpty())
        return false;
    CommunityNavigation::goTo(target);
    return true;
}
