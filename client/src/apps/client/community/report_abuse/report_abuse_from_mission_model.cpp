// SPDX-License-Identifier: MIT
#include "report_abuse_from_mission_model.h"

#include "core/links/community_routes.h"
#include "core/links/open_mission_source.h"
#include "core/links/viewed_users.h"
#include "core/scope/user_scope.h"
#include "services/locator/locator.h"

// Finds out which profile and mission lie under the report form, and leads there on a tap beside
// it. Setting the reported user acquires that user's shared holder and releases the previous one;
// readProfile() then follows the holder and keeps the loaded record's id. The mission id is read
// afresh from the mission source on each call. The underlay and the tap target exist only while
// both ids are known.
ReportAbuseFromMissionModel::ReportAbuseFromMissionModel(QObject *parent)
    : ReportAbuseFromMissionModel(OpenMissionSource::instance(), parent)
{
}

ReportAbuseFromMissionModel::ReportAbuseFromMissionModel(OpenMissionSource *missions, QObject *parent)
    : QObject(parent), m_missions(missions), m_profiles(this,
                                                        {.changed = {},
                                                         .replaced =
                                                             [this] {
                                                                 // The gone scope took the holder.
                                                                 const QString id = m_reportedUserId;
                                                                 // Emptied first, since setReportedUserId() returns
                                                                 // early for an unchanged id and would not acquire a
                                                                 // holder from the new scope.
                                                                 m_reportedUserId.clear();
                                                                 setReportedUserId(id);
                                                             },
                                                         .find = {}})
{
    if (m_missions)
        connect(m_missions.data(), &OpenMissionSource::stateChanged, this, &ReportAbuseFromMissionModel::changed);
}

ReportAbuseFromMissionModel::~ReportAbuseFromMissionModel() = default;

void ReportAbuseFromMissionModel::setReportedUserId(const QString &id)
{
    if (id == m_reportedUserId)
        return;
    m_reportedUserId = id;
    if (m_profile) {
        // Disconnected before the release, because other views may keep the shared holder alive
        // and its changes no longer concern this model.
        disconnect(m_profile.data(), nullptr, this, nullptr);
        if (m_profiles)
            m_profiles->release(m_profile->userId(), this);
    }
    // Shared with the profile drawn underneath, which reads the same user.
    m_profile = id.isEmpty() || !m_profiles ? nullptr : m_profiles->acquire(id, this);
    if (m_profile)
        connect(m_profile.data(), &ViewedUser::stateChanged, this, &ReportAbuseFromMissionModel::readProfile);
    // Emptied before reading, because readProfile() keeps the current id while a load runs and
    // would go on showing the previous user.
    m_profileUserId.clear();
    // Read at once: a holder shared with another view may already have its record and need not
    // signal again.
    readProfile();
    emit reportedUserIdChanged();
    emit changed();
}

void ReportAbuseFromMissionModel::readProfile()
{
    // Starts from the current id, so a case that sets nothing keeps it. With "7" shown, a reload
    // without a record stays at "7"; if it ends without one, the id is cleared.
    QString next = m_profileUserId;
    if (!m_profile)
        next.clear();
    else if (const std::optional<User> &user = m_profile->userRecord())
        next = user->id();
    else if (!m_profile->isLoading())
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
    return mission ? mission->id() : QString();
}

QString ReportAbuseFromMissionModel::besideTarget() const
{
    if (!underlayShown())
        return {};
    const auto routes = Locator::instance().find<CommunityRoutes>();
    // Without registered routes there is no target, and the tap then does nothing.
    return routes ? routes->profileLocation(false, profileUserId(), missionId()) : QString();
}

bool ReportAbuseFromMissionModel::tapBeside()
{
    const QString target = besideTarget();
    if (target.isEmpty())
        return false;
    // A target that is not empty means besideTarget() has just found the routes, so they are
    // fetched here without another check.
    Locator::instance().get<CommunityRoutes>()->goTo(target);
    return true;
}
