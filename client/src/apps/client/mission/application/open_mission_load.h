// SPDX-License-Identifier: MIT
#pragma once

#include "model/mission.h"
#include "model/mission_link.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QMap>

#include <memory>
#include <optional>

class VxServiceClientService;

// What the open mission's store asks the back end, and what it makes of a loaded mission. Each
// ask takes its arguments by value, owns nothing and answers none where the back end did not
// answer: the store decides what a failure means for its state.
namespace openmissionload {

// The open mission's request links: the first page of this size.
inline constexpr qint64 missionLinksPageSize = 500;

QCoro::Task<std::optional<Mission>> askMission(std::shared_ptr<VxServiceClientService> backend, QString missionId);
QCoro::Task<std::optional<QList<MissionLink>>> askLinks(std::shared_ptr<VxServiceClientService> backend,
                                                        QString missionId);

// The signed-in worker's link in progress with the mission's poster: none when she has none;
// `failed` when the back end could not say.
struct LinkCheck {
    std::optional<MissionLink> link;
    bool failed = false;
};
QCoro::Task<LinkCheck> askLinkInProgress(std::shared_ptr<VxServiceClientService> backend, QString missionId);

// Chat id -> accepted worker: `current` without this mission's chats, plus the chat of the
// accepted worker's first link when it has one.
QMap<QString, std::optional<QString>> acceptedWorkerPerChat(const Mission &mission, const QList<MissionLink> &links,
                                                            const QMap<QString, std::optional<QString>> &current);

// The ids of the mission's stored attachments, in its order.
QList<QString> storedFileIdsOf(const Mission &mission);

} // namespace openmissionload
