// SPDX-License-Identifier: MIT
#pragma once

#include "open_mission_load.h"

#include "helpers/latest_request.h"
#include "helpers/next_signal.h"
#include "helpers/state_store.h"
#include "model/mission.h"
#include "model/mission_link.h"

#include <QCoro/QCoroTask>
#include <QMap>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class VxServiceClientService;

// The one open mission of a signed-in user: the mission with its requests, the user's own
// request on it, the chats' accepted workers, and whether an operation on missions runs.
struct OpenMissionState {
    std::optional<Mission> mission;
    std::optional<MissionStatus> statusMission;
    // The requests of the open mission.
    std::optional<QList<MissionLink>> missionRequestLinks;
    // The worker's request on the open mission.
    std::optional<MissionLink> hasLinkMission;
    // The worker's link in progress with its poster.
    std::optional<MissionLink> hasLinkInProgressMissionPoster;
    // Chat id -> accepted worker's id.
    QMap<QString, std::optional<QString>> acceptedTaskloristPerChat;
    // File ids of the open mission's attachments, as the edit form shows them.
    QList<QString> media;
    // A load, a save or an action on missions runs.
    bool isLoading = false;

    friend bool operator==(const OpenMissionState &, const OpenMissionState &) = default;
};

// The open mission's store, in a signed-in scope. A load that a later one, a close or the
// store's end made unwanted is dropped.
class OpenMissionStore : public StateStore<OpenMissionState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built with the user's scope")
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(QString openMissionId READ openMissionId NOTIFY stateChanged)

public:
    struct Dependencies {
        std::shared_ptr<VxServiceClientService> backend;
    };

    explicit OpenMissionStore(Dependencies dependencies, QObject *parent = nullptr);
    ~OpenMissionStore() override;

    // Loads the mission, its request links and the user's link in progress with its poster,
    // and makes it the open mission. None when the mission or its links could not be loaded
    // (the state is then as before, isLoading cleared) or when the answer is unwanted.
    QCoro::Task<std::optional<Mission>> getMission(QString missionId);
    // getMission for a view that opens the mission: while a load of the same mission runs, its
    // answer instead of a second one (two views of one page open it together).
    QCoro::Task<std::optional<Mission>> joinMission(QString missionId);
    // joinMission for a view that opens again: when the mission is already the open one and no
    // load of it runs, it is read again behind what is shown. Its record, requests, accepted
    // workers and the user's link in progress replace the held ones in place, with no loading
    // state and no missionLoaded (the forms keep what was typed); a failure keeps what is shown.
    // Dropped by a load or a close started meanwhile, by a later reload, or once another
    // mission (or none) is open.
    QCoro::Task<std::optional<Mission>> reopenMission(QString missionId);
    // The signed-in worker's link in progress with the mission's poster; forgotten on failure.
    QCoro::Task<> checkHasLinkInProgressWithPoster(QString missionId);
    // Closes the open mission for the chat and the logout; keeps the accepted workers.
    void clearChatMissionContext();
    // The mission panel was closed, or a mobile panel opened (it loads its mission afresh): no
    // open mission, requests, stored files or sent request; a load still running goes on.
    void panelClosed();
    void mobilePanelOpened();
    // The edit form was closed: no open mission, requests or stored files.
    void editFormClosed();
    // The edit form of the open mission still shows these stored files after a list load
    // emptied them.
    void editFormKeptStoredFiles(QList<QString> fileIds);
    // A load of the user's missions started: the stored files are read anew.
    void myMissionsLoadStarted();

    // What other stores of missions report. An action on missions started, and it ended:
    // the store says it is loading meanwhile. An end clears that even while another runs.
    void actionStarted();
    void actionEnded();
    // The signed-in worker sent her request on the open mission.
    void requestSent(MissionLink link);
    // The poster accepted the chat's worker: the open mission is in progress and that worker
    // the chat's accepted one, no other chat of its requests keeps one; the action ended.
    // The mission as it is now, none when none is open.
    std::optional<Mission> workerAccepted(const QString &chatId, const QString &workerId);
    // The chat's worker was dropped, or the worker dropped the mission: the open mission is
    // published again, and the chat's accepted worker forgotten only in the first case; the
    // action ended. The mission as it is now, none when none is open.
    std::optional<Mission> workerDropped(const QString &chatId);
    std::optional<Mission> missionDropped();
    // A stored attachment was deleted or marked for deletion: the mission shows it no more.
    void attachmentRemoved(const QString &fileId);
    // The add form was reset for a new mission: no open mission, requests or stored files; a
    // load still running goes on.
    void addFormReset();
    // The edit form saved this mission, read anew: it is the open one with its stored files,
    // and the save ended.
    void missionSaved(const Mission &mission);
    // The open mission closed: no mission, its requests and stored files gone, and a load
    // still running dropped. Announced by closed().
    Q_INVOKABLE void closeOpenMission();

    bool isLoading() const { return state().isLoading; }
    bool hasOpenMission() const { return state().mission.has_value(); }
    QString openMissionId() const { return state().mission ? state().mission->id() : QString(); }
    QStringList mediaIds() const { return state().media; }

    // Started and run to its end.
    Q_INVOKABLE void openMission(const QString &missionId);

signals:
    // A load made this mission the open one (the edit form takes its fields).
    void missionLoaded(const Mission &mission);
    // closeOpenMission ran (the edit form drops its marked deletions).
    void closed();

private:
    // The running load, for the opens that join it.
    struct SharedLoad {
        QString missionId;
        LatestRequest::Ticket ticket;
        OneShotWait done;
        std::optional<Mission> result;
    };
    void applyLinkCheck(const openmissionload::LinkCheck &checked, LatestRequest::Ticket own);
    std::optional<Mission> publishedAgain(const std::optional<QString> &chatWithoutWorker);
    void forgetPanelMission();

    Dependencies m_deps;
    LatestRequest m_missionLoads;
    LatestRequest m_linkChecks;
    LatestRequest m_reopens;
    std::shared_ptr<SharedLoad> m_sharedLoad;
};
