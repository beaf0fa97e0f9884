// SPDX-License-Identifier: MIT
#include "chat_from_mission_model.h"

#include "apps/client/mission/application/open_mission_store.h"
#include "core/scope/user_scope.h"
#include "mission_panel_rules.h"
#include "services/locator/locator.h"

// Finds which request of the open mission carries a given chat, and derives the header texts, the
// requester's photo path and the close route from it. Nothing is cached: the getters read the
// followed store's state at each call, so a store change and a new chat id both end in changed(),
// which makes the view read again. The requester's login and photo go through link() and
// linkOfChat(); the title and the close route need only the open mission.
ChatFromMissionModel::ChatFromMissionModel(QObject *parent)
    : QObject(parent), m_provider(this, [this] { emit changed(); })
{
}

ChatFromMissionModel::ChatFromMissionModel(OpenMissionStore *provider, QObject *parent)
    : QObject(parent), m_provider(this, {.changed = [this] { emit changed(); }}, provider)
{
}

void ChatFromMissionModel::setChatId(const QString &id)
{
    if (id == m_chatId)
        return;
    m_chatId = id;
    emit chatIdChanged();
    // The requester is looked up by chat id, so the properties bound to changed() are stale as
    // well.
    emit changed();
}

void ChatFromMissionModel::setBackRoute(const QString &route)
{
    if (route == m_backRoute)
        return;
    m_backRoute = route;
    emit backRouteChanged();
}

std::optional<MissionLink> ChatFromMissionModel::linkOfChat(const OpenMissionState &state, const QString &chatId)
{
    // An unset chat id must match nothing, not a link whose own chat id is empty.
    if (chatId.isEmpty())
        return std::nullopt;
    if (state.missionRequestLinks)
        for (const MissionLink &link : *state.missionRequestLinks)
            if (link.chatId() == chatId)
                return link;
    // Reached when the request list is absent or has no such chat.
    if (state.mission) {
        const std::optional<MissionLink> own = state.mission->currentUserRequestLink();
        if (own && own->chatId() == chatId)
            return own;
    }
    return std::nullopt;
}

std::optional<MissionLink> ChatFromMissionModel::link() const
{
    return m_provider ? linkOfChat(m_provider->state(), m_chatId) : std::nullopt;
}

bool ChatFromMissionModel::hasMission() const
{
    return m_provider && m_provider->state().mission.has_value();
}

QString ChatFromMissionModel::missionTitle() const
{
    return hasMission() ? m_provider->state().mission->title() : QString();
}

QString ChatFromMissionModel::requesterLogin() const
{
    const std::optional<MissionLink> found = link();
    return found ? found->requestorUser().login() : QString();
}

QString ChatFromMissionModel::requesterPhotoPath() const
{
    const std::optional<MissionLink> found = link();
    if (!found)
        return {};
    const LimitedUser requester = found->requestorUser();
    // The photo id may be absent or present but empty; both mean no picture.
    if (!requester.photoId() || requester.photoId()->isEmpty())
        return {};
    return missionpanel::userPhotoPath(requester.id(), *requester.photoId());
}

QVariantMap ChatFromMissionModel::closeRoute() const
{
    // Both keys are present even without a mission; idMission is then an empty string.
    return QVariantMap{
        {QStringLiteral("name"), m_backRoute},
        {QStringLiteral("parameters"),
         QVariantMap{{QStringLiteral("idMission"), hasMission() ? m_provider->state().mission->id() : QString()}}},
    };
}
