// SPDX-License-Identifier: MIT
#pragma once

#include "model/chat.h"
#include "model/mission.h"
#include "model/mission_link.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class VxServiceClientService;

// The single requests of a chat-list load, one each; started at once by their callers and
// awaited together. Failures give none (a count: zero, logged).
namespace ChatListFetch {

QCoro::Task<std::optional<Mission>> mission(std::function<QCoro::Task<Mission>(QString)> missionById,
                                            QString missionId);
QCoro::Task<std::optional<QList<MissionLink>>>
missionLinks(std::function<QCoro::Task<QList<MissionLink>>(QString)> fetchLinks, QString missionId);
QCoro::Task<std::optional<Chat>> chat(std::shared_ptr<VxServiceClientService> backend, QString chatId);
QCoro::Task<qint64> unreadCount(std::shared_ptr<VxServiceClientService> backend, QString chatId);

} // namespace ChatListFetch
