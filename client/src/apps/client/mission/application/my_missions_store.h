// SPDX-License-Identifier: MIT
#pragma once

#include "core/missions/display_pin_list_model.h"
#include "helpers/latest_request.h"
#include "helpers/state_store.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

class OpenMissionStore;
class VxServiceClientService;

// The loaded pages of the signed-in user's own missions and their title filter.
struct MyMissionsState {
    QList<DisplayPinPtr> myMissionList;
    // The last page loaded, its size, and how many missions the back end holds.
    qint64 missionListIndex = 0;
    qint64 missionListpageSize = 0;
    qint64 missionListTotalCount = 0;
    // myMissionList holds every mission.
    bool allDataLoaded = false;
    QString query;
    bool isListLoading = false;

    friend bool operator==(const MyMissionsState &, const MyMissionsState &) = default;
};

// The user's missions, in a signed-in scope. Only the latest page load publishes.
class MyMissionsStore : public StateStore<MyMissionsState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built with the user's scope")

public:
    struct Dependencies {
        std::shared_ptr<VxServiceClientService> backend;
        // Its stored files are forgotten when a page load starts; may be null.
        QPointer<OpenMissionStore> open;
    };

    // The size of the first page a view loads, and of a reload before any page was loaded.
    static constexpr qint64 firstPageSize = 10;

    explicit MyMissionsStore(Dependencies dependencies, QObject *parent = nullptr);
    ~MyMissionsStore() override;

    // Page 0 replaces the list, later pages append; a later page is refused (no request)
    // while a page loads or once everything is loaded. Throws MissionOperationError.
    QCoro::Task<> getMyMissions(qint64 pageIndex, qint64 pageSize);
    // The user searched her missions for this text: the next loads ask for it.
    void searched(const QString &query);
    // Page 0 again after a change; its failure is logged, never thrown.
    QCoro::Task<> reloadLogged(const char *after);
    void startReload(const char *after);

    DisplayPinListModel *myMissionsModel() { return &m_myMissionsModel; }
    bool isListLoading() const { return state().isListLoading; }

private:
    Dependencies m_deps;
    DisplayPinListModel m_myMissionsModel;
    LatestRequest m_loads;
};
