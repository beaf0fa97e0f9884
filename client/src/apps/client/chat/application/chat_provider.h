// SPDX-License-Identifier: MIT
#pragma once

#include "chat_lifecycle_engine.h"
#include "chat_list_load.h"
#include "chat_list_sockets.h"
#include "core/links/chat_conversation_links.h"
#include "core/links/chat_unread_source.h"
#include "core/services/chat/chat_timers.h"
#include "core/services/chat/reconnect_backoff.h"

#include "model/chat.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class ChatRepository;
class ChatSocketService;
class WebsocketRecieveMessage;

// The chat-list state of the signed-in user: both lists (resolved into requests, the user's
// missions and the archive), the selection, one unread count per chat and one socket
// registration per listed chat, registered again (backing off) whenever its socket ends. Lives
// in the user's scope: an answer that comes after the scope is gone finds nothing to change.
class ChatProvider : public ChatUnreadSource, public ChatThreadPhases {
    Q_OBJECT
public:
    // What a load reads of missions; production goes through the service facade.
    struct MissionAccess {
        std::function<QCoro::Task<Mission>(QString missionId)> missionById;
        std::function<QCoro::Task<QList<MissionLink>>(QString missionId)> missionLinks;
    };
    // The selected chat's mission as the open mission of the mission state; unset: nothing.
    struct MissionContext {
        std::function<QCoro::Task<>(QString missionId)> load;
        std::function<void()> clear;
    };
    struct Dependencies {
        std::shared_ptr<ChatRepository> repository;
        QPointer<ChatSocketService> sockets;
        QString userId; // the scope's user
        MissionAccess missions;
        MissionContext missionContext;
        std::shared_ptr<ChatTimers> timers; // none: Qt timers
        std::function<double()> random; // the back-off's jitter in [0, 1); none: the system's
    };

    struct State {
        QList<ChatSummaryPtr> chats;
        QList<ChatSummaryPtr> archivedChats;
        bool showArchivedChats = false;
        bool isListLoading = false;
        bool isListRefreshing = false;
        bool canLoadMoreChats = true;
        int chatPageIndex = 0;
        int chatPageSize = 20;
        QSet<int> expandedSections{int(ChatOrigin::requests), int(ChatOrigin::myMissions)}; // ChatOrigin values
        QString currentChatId;
        std::optional<ChatOrigin> currentChatOrigin;
        std::optional<Chat> currentChat;
        QString errorMessage;
        QHash<QString, int> unreadCounts; // only counts above zero
        int totalUnreadCount = 0;
    };

    explicit ChatProvider(Dependencies dependencies, QObject *parent = nullptr);
    ~ChatProvider() override;

    const State &state() const { return m_state; }

    QCoro::Task<> initializeChatData(std::optional<QString> initialChatId);
    QCoro::Task<> loadChats();
    QCoro::Task<> selectChat(QString chatId, ChatOrigin origin);
    void toggleSection(ChatOrigin origin);
    void toggleShowArchivedChats();
    QCoro::Task<> refreshUnreadCounts();
    void resetState();
    void dispose();

    // The signed-in user these lists belong to.
    const QString &userId() const { return m_deps.userId; }

    // ChatUnreadSource
    int totalUnreadCount() const override { return m_state.totalUnreadCount; }
    void refreshUnreadCount() override;
    // ChatThreadPhases
    std::optional<ChatLifecyclePhase> phaseOf(const QString &chatId) const override;

    // Applies one socket frame of the given chat to the counts.
    void handleSocketEvent(const QString &chatId, const WebsocketRecieveMessage &record);
    QString canonicalChatId(const QString &chatId) const;
    // The badge text: "" for none, "99+" above 99.
    static QString badgeText(int count);

signals:
    void stateChanged();

private:
    friend class ChatListLoad;

    QCoro::Task<> loadUnreadCounts(QStringList ids, quint64 generation);
    // Counts above zero, added up under each id's canonical id.
    QHash<QString, int> countsByCanonicalId(const QStringList &ids, const QList<qint64> &counts) const;
    // A chat's count from the server, after its socket came back.
    QCoro::Task<> recount(QString chatId);
    QCoro::Task<> getChatById(QString chatId, quint64 generation);
    void clearMissionContext();
    void setUnreadCounts(QHash<QString, int> counts);
    // A message written at `at` in the chat: its summary's last-message time and activity.
    void touchLastMessage(const QString &chatId, const DateTime &at);
    void updateUnreadCount(const QString &chatId, int count);
    void publish(State state);
    bool stillWanted(const QPointer<ChatProvider> &self, quint64 generation) const;
    ChatSummaryPtr findSummary(const QString &chatId) const;

    Dependencies m_deps;
    State m_state;
    bool m_disposed = false;
    // Bumped by resetState and dispose: earlier answers are dropped.
    quint64 m_generation = 0;
    // The registrations on the listed chats' sockets; a child.
    ChatListSockets *m_listeners = nullptr;
    ChatListLoad m_load{*this};
    QHash<QString, QString> m_chatIdAliases;
    // Messages counted from each chat's socket; a recount that saw one arrive asks again.
    QHash<QString, quint64> m_countedFrames;
    QStringList m_chatIds;
};
