// SPDX-License-Identifier: MIT
#pragma once

#include "chat_lifecycle_engine.h"
#include "chat_list_load.h"
#include "chat_list_sockets.h"
#include "chat_list_state.h"
#include "chat_selection.h"
#include "chat_unread_counts.h"
#include "core/links/chat_conversation_links.h"
#include "core/links/chat_unread_source.h"
#include "core/services/chat/chat_timers.h"
#include "helpers/latest_request.h"
#include "helpers/state_store.h"

#include "model/chat.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class VxServiceClientService;
class ChatSocketService;
class WebsocketRecieveMessage;

// The chat-list state of the signed-in user: both lists (resolved into requests, the user's
// missions and the archive), the selection, one unread count per chat and one socket
// registration per listed chat, registered again (backing off) whenever its socket ends. Lives
// in the user's scope, which deletes it: an answer that comes after that finds nothing to change.
class ChatProvider : public StateStore<ChatListState, ChatUnreadSource>,
                     public ChatThreadPhases,
                     private ChatSelection::Lists {
    Q_OBJECT
public:
    // What a load reads of missions; production goes through the service facade.
    using MissionAccess = ChatListLoad::MissionAccess;
    // The selected chat's mission as the open mission of the mission state; unset: nothing.
    struct MissionContext {
        std::function<QCoro::Task<>(QString missionId)> load;
        std::function<void()> clear;
    };
    struct Dependencies {
        std::shared_ptr<VxServiceClientService> backend;
        QPointer<ChatSocketService> sockets;
        QString userId; // the scope's user
        MissionAccess missions;
        MissionContext missionContext;
        std::shared_ptr<ChatTimers> timers; // none: Qt timers
        std::function<double()> random; // the back-off's jitter in [0, 1); none: the system's
        // Ends once an open conversation of the chat has shown what its running load brought;
        // none: at once.
        std::function<QCoro::Task<>(QString chatId)> conversationLoaded;
    };

    using State = ChatListState;

    explicit ChatProvider(Dependencies dependencies, QObject *parent = nullptr);
    ~ChatProvider() override;

    QCoro::Task<> initializeChatData(std::optional<QString> initialChatId);
    QCoro::Task<> loadChats() override;
    QCoro::Task<> selectChat(QString chatId, ChatOrigin origin);
    void toggleSection(ChatOrigin origin);
    void toggleShowArchivedChats();
    QCoro::Task<> refreshUnreadCounts();
    // Back to the initial state: no chat listened to, no running answer applied.
    void resetState();

    // The signed-in user these lists belong to.
    const QString &userId() const { return m_deps.userId; }

    // ChatUnreadSource
    int totalUnreadCount() const override { return state().totalUnreadCount; }
    void refreshUnreadCount() override;
    // ChatThreadPhases
    std::optional<ChatLifecyclePhase> phaseOf(const QString &chatId) const override;

    // A chat's record for its conversation: the one on its way for the selection, or the one the
    // selection has just brought and no conversation has taken yet; otherwise the answer of a
    // request for it, shared with whoever asks while it is on its way.
    QCoro::Task<Chat> conversationRecord(QString chatId);

    // Applies one socket frame of the given chat to the counts.
    void handleSocketEvent(const QString &chatId, const WebsocketRecieveMessage &record);
    QString canonicalChatId(const QString &chatId) const override;
    // The badge text: "" for none, "99+" above 99.
    static QString badgeText(int count);

private:
    static Dependencies withTimers(Dependencies dependencies);
    ChatListSockets *makeListeners();
    ChatSelection::Links selectionLinks() const;
    // Shows a finished load: the lists and their counts together.
    void showLoaded(const ChatListLoad::Loaded &loaded);
    QCoro::Task<> loadUnreadCounts(QStringList ids, LatestRequest::Ticket ticket);
    // Counts above zero, added up under each id's canonical id.
    QHash<QString, int> countsByCanonicalId(const QStringList &ids, const QList<qint64> &counts) const;
    // A chat's count from the server, after its socket came back.
    QCoro::Task<> recount(QString chatId);
    // One load of the lists.
    QCoro::Task<> runLoad();
    void setUnreadCounts(QHash<QString, int> counts);
    void updateUnreadCount(const QString &chatId, int count);

    // What the selection reads and changes.
    const ChatListState &lists() const override { return state(); }
    ChatSummaryPtr findSummary(const QString &chatId) const override;
    std::optional<Chat> listedRecord(const QString &chatId) const override;
    bool listsShown() const override { return m_listsShown; }
    void showNoSelection() override;
    void showSelection(const QString &chatId, std::optional<ChatOrigin> origin, std::optional<Chat> standIn) override;
    void showOrigin(std::optional<ChatOrigin> origin) override;
    void showRecord(const Chat &chat) override;
    void showRecordFailure(FailureStatus failure) override;
    void clearUnreadCount(const QString &chatId) override { updateUnreadCount(chatId, 0); }

    Dependencies m_deps;
    // Loads, selections and counts run side by side; resetState drops them all.
    LatestRequest m_requests;
    // The registrations on the listed chats' sockets; a child.
    ChatListSockets *m_listeners = nullptr;
    ChatUnreadCounts m_counts;
    ChatSelection m_selection;
    // The total last announced by totalUnreadCountChanged, which follows every change of it.
    int m_announcedTotal = 0;
    QHash<QString, QString> m_chatIdAliases;
    QStringList m_chatIds;
    // The listed chats' records, shown at once when one is selected while its own is asked.
    QHash<QString, Chat> m_listedRecords;
    bool m_listsShown = false;
};
