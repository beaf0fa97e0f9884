// SPDX-License-Identifier: MIT
#pragma once

#include "display_pin_list_model.h"
#include "mission_state.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class MissionRepository;
class RequestRepository;
class QJSEngine;
class QQmlEngine;

// The one state holder of the missions feature: the user's missions, the one open mission
// (panel, edit screen, requests, rating, chat), the home map's lists and filters. It
// publishes one immutable MissionState, replaced whole and announced by stateChanged().
//
// Every operation builds the next state from the current one after its last wait, so changes
// made meanwhile survive. After every wait an operation also checks that the holder is still
// alive, that the signed-in user is the same, and that its answer is still the latest one of
// its kind (the open mission, the home map, the my-missions list): a late answer is dropped.
// When the signed-in user changes the holder starts over from the first state, keeping only
// the home map's filters, centre and radius.
//
// Failures become texts by the shared message rule (missionfailure::textOf). Loaders throw a
// MissionOperationError carrying the text; getMission and checkHasLinkInProgressWithPoster
// swallow failures; the mission and request operations (added beside these) return the text.
class MissionProvider : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool isLoadingSendRequest READ isLoadingSendRequest NOTIFY stateChanged)
    Q_PROPERTY(bool isListLoading READ isListLoading NOTIFY stateChanged)
    Q_PROPERTY(bool allDataLoaded READ allDataLoaded NOTIFY stateChanged)
    // The open mission.
    Q_PROPERTY(bool hasOpenMission READ hasOpenMission NOTIFY stateChanged)
    Q_PROPERTY(QString openMissionId READ openMissionId NOTIFY stateChanged)
    Q_PROPERTY(QString title READ title NOTIFY stateChanged)
    Q_PROPERTY(QString description READ description NOTIFY stateChanged)
    // The my-missions list.
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY stateChanged)
    Q_PROPERTY(qint64 missionListTotalCount READ missionListTotalCount NOTIFY stateChanged)
    Q_PROPERTY(DisplayPinListModel *myMissions READ myMissionsModel CONSTANT)
    // The home map: what it draws, and its filters as names ("mission", "public", …) and
    // category wire values ("Plumbing", …).
    Q_PROPERTY(DisplayPinListModel *allPins READ allPinsModel CONSTANT)
    Q_PROPERTY(QStringList typeSelected READ typeSelectedNames NOTIFY stateChanged)
    Q_PROPERTY(QStringList categoriesSelected READ categoriesSelectedNames NOTIFY stateChanged)

public:
    // Size of the map listings' one page, and of the open mission's request links.
    static constexpr qint64 mapPageSize = 1000;
    static constexpr qint64 missionLinksPageSize = 500;

    MissionProvider(std::shared_ptr<MissionRepository> missions, std::shared_ptr<RequestRepository> requests,
                    QObject *parent = nullptr);
    ~MissionProvider() override;

    // The process-wide holder, created on first use with the locator's repositories and
    // never destroyed. QML gets this same instance.
    static MissionProvider &missionProvider();
    static MissionProvider *create(QQmlEngine *, QJSEngine *);

    const MissionState &state() const { return m_state; }

    // --- The open mission -------------------------------------------------------------
    // Loads the mission, its request links (first 500) and the user's link in progress with
    // its poster, and makes it the open mission. None when the mission or its links could
    // not be loaded (the state is then as before, isLoading cleared) or when a later call,
    // a user change or the holder's end made the answer unwanted.
    QCoro::Task<std::optional<Mission>> getMission(QString missionId);
    // The signed-in worker's link in progress with the mission's poster; forgotten on failure.
    QCoro::Task<> checkHasLinkInProgressWithPoster(QString missionId);
    // Closes the open mission for the chat and the logout; keeps title, category and the
    // accepted workers.
    void clearChatMissionContext();
    // Setters: one replacement each. setMission also drops the request links.
    void setMission(std::optional<Mission> mission);
    void setHasLinkMission(std::optional<MissionLink> link);
    void setQuery(const QString &query);

    // Chat id -> accepted worker: `current` without this mission's chats, plus the chat of
    // the accepted worker's first link when it has one.
    static QMap<QString, std::optional<QString>>
    buildAcceptedTaskloristPerChatFromMission(const Mission &mission, const QList<MissionLink> &links,
                                              const QMap<QString, std::optional<QString>> &current);
    static DisplayPinPtr DisplayPinFromMission(const Mission &mission);

    // --- The user's missions --------------------------------------------------------------
    // Page 0 replaces the list, later pages append; a later page is refused (no request)
    // while a page loads or once everything is loaded. Throws MissionOperationError.
    QCoro::Task<> getMyMissions(qint64 pageIndex, qint64 pageSize);

    // --- The home map --------------------------------------------------------------------
    // One load as the map does it: remembers centre and radius, loads what typeSelected asks
    // for (missions, other pins, both at once, or nothing) and publishes it with setData.
    // When one of two parallel loads fails, neither is published. None on success (or when
    // the answer was dropped for a later load), else the text to show.
    QCoro::Task<std::optional<QString>> loadHomeMap(GeoPoint centre, Decimal radius);
    // The loaders; they change no state on success. Throw MissionOperationError.
    QCoro::Task<QList<DisplayPinPtr>> getPins(Geolocation place, Decimal radius);
    QCoro::Task<QList<DisplayPinPtr>> getMissions(std::optional<Geolocation> geolocation = std::nullopt,
                                                  std::optional<Decimal> searchRadius = std::nullopt);
    // allMissionList, otherPinsList, and allPinsList = missions then pins.
    void setData(QList<DisplayPinPtr> missions, QList<DisplayPinPtr> otherPins);
    // Filters: toggles, a whole list, the clean-up before a load, clearing the categories.
    void selectPinType(AllPinTypeEnum type);
    void setPinTypes(QList<AllPinTypeEnum> types);
    void syncFilters();
    void selectCategory(CategoryEnum category);
    void clearAllSelections();
    void setSearchCentre(std::optional<GeoPoint> centre);
    void setSearchRadius(std::optional<Decimal> radius);

    // --- For QML ----------------------------------------------------------------------------
    bool isLoading() const { return m_state.isLoading; }
    bool isLoadingSendRequest() const { return m_state.isLoadingSendRequest; }
    bool isListLoading() const { return m_state.isListLoading; }
    bool allDataLoaded() const { return m_state.allDataLoaded; }
    bool hasOpenMission() const { return m_state.mission.has_value(); }
    QString openMissionId() const { return m_state.mission ? m_state.mission->id() : QString(); }
    QString title() const { return m_state.title; }
    QString description() const { return m_state.description; }
    QString query() const { return m_state.query; }
    qint64 missionListTotalCount() const { return m_state.missionListTotalCount; }
    DisplayPinListModel *myMissionsModel() { return &m_myMissionsModel; }
    DisplayPinListModel *allPinsModel() { return &m_allPinsModel; }
    QStringList typeSelectedNames() const;
    QStringList categoriesSelectedNames() const;

    // Started from QML and run to their end; failures arrive as the signals below.
    Q_INVOKABLE void requestHomeMapLoad(double latitude, double longitude, double radiusMetres);
    Q_INVOKABLE void openMission(const QString &missionId);
    Q_INVOKABLE void closeMission();
    Q_INVOKABLE void loadMyMissions(int pageIndex, int pageSize = 10);
    Q_INVOKABLE void togglePinType(const QString &name);
    Q_INVOKABLE void toggleCategory(const QString &wireValue);
    Q_INVOKABLE void applyPinTypes(const QStringList &names);
    Q_INVOKABLE void syncFilterSelection() { syncFilters(); }
    Q_INVOKABLE void clearCategorySelection() { clearAllSelections(); }
    Q_INVOKABLE bool isPinTypeSelected(const QString &name) const;
    Q_INVOKABLE bool isCategorySelected(const QString &wireValue) const;

signals:
    void stateChanged();
    void homeMapLoadFailed(const QString &message);
    void myMissionsLoadFailed(const QString &message);

protected:
    // One replacement of the state: `change` is applied to a copy of the current state.
    template<typename Change> void update(Change &&change)
    {
        replaceState(m_state.copyWith(std::forward<Change>(change)));
    }
    void replaceState(MissionState next);

    // Taken at the start of an operation; valid() after a wait tells whether the answer may
    // still be applied: the holder lives, the user is the same and, for a counted kind, no
    // later operation of that kind has started.
    struct Ticket {
        QPointer<MissionProvider> self;
        quint64 userEpoch = 0;
        const quint64 *counter = nullptr;
        quint64 generation = 0;
        bool valid() const;
        // The holder lives and the user is the same, whatever started since.
        bool sameUser() const;
    };
    Ticket ticket(); // alive and same user only
    Ticket ticket(quint64 &counter); // and the latest of its kind

    std::shared_ptr<MissionRepository> missionRepository() const { return m_missions; }
    std::shared_ptr<RequestRepository> requestRepository() const { return m_requests; }
    // "1:<user id>" while signed in, "0:" otherwise.
    static QString currentUserKey();

private:
    void onAuthStateChanged();
    QCoro::Task<> checkLinkInProgress(QString missionId, Ticket guard);

    std::shared_ptr<MissionRepository> m_missions;
    std::shared_ptr<RequestRepository> m_requests;
    MissionState m_state;
    DisplayPinListModel m_myMissionsModel;
    DisplayPinListModel m_allPinsModel;

    QString m_userKey;
    quint64 m_userEpoch = 0;
    quint64 m_missionGeneration = 0;
    quint64 m_linkCheckGeneration = 0;
    quint64 m_myMissionsGeneration = 0;
    quint64 m_homeMapGeneration = 0;
};
