// SPDX-License-Identifier: MIT
#pragma once

#include "core/links/mission_links.h"
#include "helpers/state_store.h"
#include "model/mission.h"
#include "model/mission_link.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class AuthService;
class MyMissionsStore;
class OpenMissionStore;
class VxServiceClientService;

// The rating form and the single flight of a worker's request.
struct MissionActionsState {
    // Stars (0 to 5) and review of the rating form.
    qint64 rate = 0;
    std::optional<QString> review;
    // A request for the open mission is being sent.
    bool isLoadingSendRequest = false;

    friend bool operator==(const MissionActionsState &, const MissionActionsState &) = default;
};

// What a signed-in user does to the open mission and its requests: delete, complete, rate,
// accept and reject requests, send and withdraw her own, and the chat-side actions. While one
// runs the open mission's store says it is loading; what changed is read anew from there.
//
// Operations return none on success, else the text to show (the shared message rule).
// Operations whose back-end call went through report success even when a reload after it
// fails (the reload failure is logged), so that a retry never repeats the change.
class MissionActionsStore : public StateStore<MissionActionsState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built with the user's scope")
    Q_PROPERTY(int rate READ rate WRITE starsChosen NOTIFY stateChanged)

public:
    struct Dependencies {
        std::shared_ptr<VxServiceClientService> backend;
        // Reloaded after a request spends coins; may be null.
        std::shared_ptr<AuthService> auth;
        QPointer<OpenMissionStore> open;
        QPointer<MyMissionsStore> myMissions;
        // Reloads of the chat lists after a link changed, and of the user's ratings after a
        // rating; the home map's pin of a mission after a chat-side action.
        missionlinks::Reload chatListsReload;
        missionlinks::Reload ratingsReload;
        missionlinks::MapMissionChange mapMissionChange;
        // The worker's requests list, read again once she sent or removed a request.
        missionlinks::Reload requestsReload;
    };

    explicit MissionActionsStore(Dependencies dependencies, QObject *parent = nullptr);
    ~MissionActionsStore() override;

    QCoro::Task<std::optional<QString>> deleteMission(QString missionId);
    QCoro::Task<std::optional<QString>> completeMission(QString missionId);
    // Rates the open mission's accepted worker with `rate` and `review`.
    QCoro::Task<std::optional<QString>> rateUserMission();
    QCoro::Task<std::optional<QString>> acceptMissionLink(QString linkId);
    QCoro::Task<std::optional<QString>> rejectLink(QString linkId);
    QCoro::Task<std::optional<QString>> removeRequest(QString missionId);
    // Sends the worker's request for the open mission. A second call while one is being sent
    // sends nothing and returns none: coins are never spent twice.
    QCoro::Task<std::optional<QString>> requestLinkMission(QString introductionMessage, std::optional<Decimal> price);
    // The rating of the open mission's worker: its form opened afresh (no stars), stars chosen,
    // its review written (empty: none), and the rating posted (no stars again).
    void ratingFormOpened();
    void starsChosen(int stars);
    void reviewWritten(const QString &review);
    void ratingPosted();

    // Chat-side actions, for the conversation with this chat id.
    QCoro::Task<std::optional<QString>> acceptChatTasklorair(QString chatId);
    QCoro::Task<std::optional<QString>> dropChatTasklorair(QString chatId);
    QCoro::Task<std::optional<QString>> dropChatMission(QString chatId);

    void setChatListsReload(missionlinks::Reload reload);

    bool isLoadingSendRequest() const { return state().isLoadingSendRequest; }
    int rate() const { return int(state().rate); }
    QString reviewText() const { return state().review.value_or(QString()); }

private:
    enum class OperationFlag { isLoading, isLoadingSendRequest };
    void begin(OperationFlag flag = OperationFlag::isLoading);
    // The end of an operation: clears its flag when the store lives; the text of the
    // failure, or none.
    static std::optional<QString> endOperation(const QPointer<MissionActionsStore> &self, std::exception_ptr failure,
                                               OperationFlag flag = OperationFlag::isLoading);
    std::optional<Mission> openMission() const;
    QCoro::Task<> reloadOpenMission(QString missionId);
    QCoro::Task<> reloadChatLists();
    // Started, not awaited: the sheet's answer does not wait for the list.
    void startRequestsReload();
    // A call on a request of the open mission, then the mission read anew and, when asked, the
    // chat lists; `call` starts the back-end call.
    enum class ChatListsAfter { keep, reload };
    template<typename Call> QCoro::Task<std::optional<QString>> callThenReloadMission(Call call, ChatListsAfter chats);
    // A worker or a mission dropped from a chat: `call` takes the chat's link; the mission is
    // published again; `failureLog`, when not empty, heads the logged failure.
    enum class AcceptedAfterDrop { keep, forget };
    template<typename Call>
    QCoro::Task<std::optional<QString>> dropFromChat(QString chatId, Call call, QString failureLog,
                                                     AcceptedAfterDrop accepted);

    Dependencies m_deps;
};
