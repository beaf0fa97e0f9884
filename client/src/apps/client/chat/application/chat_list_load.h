// SPDX-License-Identifier: MIT
#pragma once

#include "chat_lifecycle_engine.h"

#include "model/chat.h"
#include "model/mission.h"
#include "model/mission_link.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class VxServiceClientService;

// One load of the chat lists: the user's chats and the chats reached only through their own
// requests, with their missions, links and unread counts, resolved into the three lists. It
// reads only what it is handed and changes nothing: its provider shows the result, lists and
// counts together.
namespace ChatListLoad {

// What a load reads of missions; production goes through the service facade.
struct MissionAccess {
    std::function<QCoro::Task<Mission>(QString missionId)> missionById;
    std::function<QCoro::Task<QList<MissionLink>>(QString missionId)> missionLinks;
};

struct Inputs {
    std::shared_ptr<VxServiceClientService> backend;
    MissionAccess missions;
    QString userId; // empty: signed out, no counts asked
    // Chats whose unread count the caller keeps up to date already: not asked again.
    std::function<bool(const QString &chatId)> countKnown;
};

struct Loaded {
    ResolvedChatLists lists;
    // How many chats the back end's page held.
    qsizetype pageSize = 0;
    // The ids of the chats whose unread counts were asked, as the back end named them, with
    // their counts in the same order; no counts signed out.
    QStringList countedIds;
    QList<qint64> counts;
    // The listed chats' records, by id.
    QHash<QString, Chat> records;
};

// Asked after every answer: false stops the load, which then asks nothing more and gives none.
// The first failure of the chat list or of the user's requests is thrown.
QCoro::Task<std::optional<Loaded>> load(Inputs inputs, std::function<bool()> wanted);

} // namespace ChatListLoad
