// SPDX-License-Identifier: MIT
#pragma once

#include "display_pin_list_model.h"
#include "helpers/latest_request.h"
#include "helpers/state_store.h"
#include "mission_state.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class AuthService;
class MissionRepository;
class RequestRepository;

// The state holder of the missions feature for one user's scope (or the signed-out one): the
// user's missions, the one open mission (panel, edit screen, requests, rating, chat), the home
// map's lists and filters. It publishes one immutable MissionState, replaced whole and
// announced by stateChanged().
//
// Every operation builds the next state from the current one after its last wait, so changes
// made meanwhile survive. After every wait an operation also checks that the holder is still
// alive and that its answer is still the latest one of its kind (the open mission, the home
// map, the my-missions list): a late answer is dropped. Another user gets another holder, with
// the map's filters, centre and radius carried over by the scope builder.
//
// Failures become texts by the shared message rule (missionfailure::textOf). Loaders throw a
// MissionOperationError carrying the text; getMission and checkHasLinkInProgressWithPoster
// swallow failures; the mission and request operations return none or the text to show.
// Operations whose back-end call went through report success even when a reload after it
// fails (the reload failure is logged), so that a retry never repeats the change.
class MissionProvider : public StateStore<MissionState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built with the user's scope")

    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    // The open mission.
    Q_PROPERTY(QString openMissionId READ openMissionId NOTIFY stateChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY stateChanged)
    // The mission form: category wire value ("" for none), the picked place's address, the
    // number of new local photos and the rating's stars.
    Q_PROPERTY(QString category READ categoryWire WRITE setCategoryWire NOTIFY stateChanged)
    Q_PROPERTY(QString address READ address NOTIFY stateChanged)
    Q_PROPERTY(int photoCount READ photoCount NOTIFY stateChanged)
    Q_PROPERTY(int rate READ rate WRITE setRate NOTIFY stateChanged)
    // The home map: what it draws, and its filters as names ("mission", "public", …) and
    // category wire values ("Plumbing", …).
    Q_PROPERTY(DisplayPinListModel *allPins READ allPinsModel CONSTANT)
    Q_PROPERTY(QStringList typeSelected READ typeSelectedNames NOTIFY stateChanged)

public:
    // Size of the map listings' one page, and of the open mission's request links.
    static constexpr qint64 mapPageSize = 1000;
    static constexpr qint64 missionLinksPageSize = 500;

    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    using ReverseGeocoder = std::function<QCoro::Task<std::optional<QString>>(double latitude, double longitude)>;
    using Reload = std::function<QCoro::Task<>()>;

    // What the home map keeps when the user changes: its filters and its last search area.
    struct MapView {
        QList<AllPinTypeEnum> typeSelected = pintypes::allPinTypes();
        QList<CategoryEnum> categoriesSelected = MissionState::defaultCategories();
        std::optional<GeoPoint> searchCentre;
        std::optional<Decimal> searchRadius;
    };

    struct Dependencies {
        std::shared_ptr<MissionRepository> missions;
        std::shared_ptr<RequestRepository> requests;
        // Who is signed in (which map listing, whose missions to hide, who posts); reloaded
        // after a request spends coins. May be null: nobody is signed in.
        std::shared_ptr<AuthService> auth;
        // The address look-up of updateLocationFromCoordinates; none: the coordinate text.
        ReverseGeocoder reverseGeocoder;
        // Reload of the chat lists after a link changed, and of the signed-in user's ratings
        // after a rating. They must not throw.
        Reload chatListsReload;
        Reload ratingsReload;
        MapView map;
    };

    explicit MissionProvider(Dependencies dependencies, QObject *parent = nullptr);
    ~MissionProvider() override;

    MapView mapView() const;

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

    // --- The mission form (add and edit screens) ----------------------------------------------
    // Setters: one replacement each, no checks.
    void setTitle(const QString &title);
    void setDescription(const QString &description);
    void setCategory(std::optional<CategoryEnum> category);
    void setMedia(QList<QString> media);
    void setPhotosUploads(std::optional<QList<UploadPart>> uploads);
    void setPhotoThumbnails(QList<QByteArray> thumbnails);
    void setDeletedMediaIds(QList<QString> fileIds);
    // Reads the picked files (local paths or file URLs) off the UI thread, all at once, and adds
    // them in one replacement, in the given order. Nothing is added when one cannot be read:
    // throws MissionOperationError with the text to show.
    QCoro::Task<> addPhotosFromXFiles(QStringList files);
    QCoro::Task<> addPhotoFromXFile(QString file);
    // Remove a new local photo: thumbnail and upload part at the same position.
    void removePhoto(qint64 index);
    void removeLocalUpload(qint64 index);
    // Edit form, deferred: marks a stored attachment for deletion by the next updateMission.
    void deleteExistingMedia(const QString &fileId);
    // Edit form, immediate: deletes it now; a failure is logged and the attachment stays.
    QCoro::Task<> deleteMissionAttachmentInstant(QString fileId, QString missionId);
    // Sets the place at once, then its address from the reverse geocoder, or the coordinate
    // text when the geocoder has none or fails. Never fails.
    QCoro::Task<> updateLocationFromCoordinates(double latitude, double longitude);
    // What the add form does on cancel and after success: no open mission, no media, no local
    // photos, no place, no address.
    void resetAddForm();
    // The open mission closed: no mission, its requests and stored files gone, and a load
    // still running dropped. Lists, filters and the add form's draft stay.
    Q_INVOKABLE void closeOpenMission();

    // "lat, lon" with exactly 6 decimals, whatever the locale ("1.500000, -0.250000").
    static QString coordinateText(double latitude, double longitude);

    // --- Creating and updating ---------------------------------------------------------------
    enum class AddMissionOutcome {
        // A submission runs, or one failed less than submitBlock ago: nothing was sent.
        Refused,
        // Created with all its photos.
        Created,
        // Created, but its photos could not be uploaded: `notice` says so.
        CreatedWithoutPhotos,
    };
    struct AddMissionResult {
        AddMissionOutcome outcome = AddMissionOutcome::Refused;
        std::optional<Mission> mission;
        std::optional<QString> notice;
        bool created() const { return outcome != AddMissionOutcome::Refused; }
    };
    static constexpr std::chrono::milliseconds submitBlock{2000};
    // Single-flight: creates the mission from the form, then uploads its photos, then starts
    // the reload of the user's missions. Once the back end has created the mission the result
    // is a success. A failure before that throws MissionOperationError with the text and
    // refuses new calls for submitBlock.
    QCoro::Task<AddMissionResult> addMission();
    // Sends the form's title, description and category (place and address stay the
    // mission's), then the new photos and the marked deletions at once, then reloads. What
    // succeeded is not sent again by a retry: the photos and deletions leave the pending
    // lists, and the same form already applied to the same mission is not put again. A call
    // while a save runs is ignored: it sends nothing and returns none.
    QCoro::Task<std::optional<QString>> updateMission(Mission mission);
    bool isUpdating() const { return m_isUpdating; }

    // --- Mission and request operations -------------------------------------------------------
    // None on success, else the text to show.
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
    void setRate(int rate);
    void setReview(std::optional<QString> review);

    // --- Chat-side actions, for the conversation with this chat id ---------------------------
    QCoro::Task<std::optional<QString>> acceptChatTasklorair(QString chatId);
    QCoro::Task<std::optional<QString>> dropChatTasklorair(QString chatId);
    QCoro::Task<std::optional<QString>> dropChatMission(QString chatId);

    // --- Seams ---------------------------------------------------------------------------------
    // The time source of the submit block (steady clock by default).
    void setClock(Clock clock);
    void setReverseGeocoder(ReverseGeocoder geocoder);
    void setChatListsReload(Reload reload);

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
    bool isLoading() const { return state().isLoading; }
    bool isLoadingSendRequest() const { return state().isLoadingSendRequest; }
    bool isListLoading() const { return state().isListLoading; }
    bool allDataLoaded() const { return state().allDataLoaded; }
    bool hasOpenMission() const { return state().mission.has_value(); }
    QString openMissionId() const { return state().mission ? state().mission->id() : QString(); }
    QString title() const { return state().title; }
    QString description() const { return state().description; }
    QString query() const { return state().query; }
    qint64 missionListTotalCount() const { return state().missionListTotalCount; }
    DisplayPinListModel *myMissionsModel() { return &m_myMissionsModel; }
    DisplayPinListModel *allPinsModel() { return &m_allPinsModel; }
    QStringList typeSelectedNames() const;
    QStringList categoriesSelectedNames() const;
    QString categoryWire() const;
    void setCategoryWire(const QString &wireValue);
    QString address() const { return state().address; }
    bool hasPlace() const { return state().geolocationExpand.has_value(); }
    double placeLatitude() const;
    double placeLongitude() const;
    QStringList mediaIds() const { return state().media; }
    QStringList deletedMediaIdList() const { return state().deletedMediaIds; }
    int photoCount() const { return int(state().photoThumbnails.size()); }
    int rate() const { return int(state().rate); }
    QString reviewText() const { return state().review.value_or(QString()); }
    void setReviewText(const QString &review);

    // Started from QML and run to their end; failures arrive as the signals below.
    Q_INVOKABLE void requestHomeMapLoad(double latitude, double longitude, double radiusMetres);
    Q_INVOKABLE void openMission(const QString &missionId);
    Q_INVOKABLE void closeMission();
    Q_INVOKABLE void loadMyMissions(int pageIndex, int pageSize = 10);
    Q_INVOKABLE void togglePinType(const QString &name);
    Q_INVOKABLE void toggleCategory(const QString &wireValue);
    Q_INVOKABLE void applyPinTypes(const QStringList &names);
    Q_INVOKABLE bool isPinTypeSelected(const QString &name) const;
    Q_INVOKABLE bool isCategorySelected(const QString &wireValue) const;

    // The form, from QML. Files are local paths or file URLs.
    Q_INVOKABLE void startAddPhoto(const QString &file);
    Q_INVOKABLE void markMediaDeleted(const QString &fileId) { deleteExistingMedia(fileId); }
    Q_INVOKABLE void startLocationFromCoordinates(double latitude, double longitude);
    // A "data:" URL of the local photo at this position, for an Image; "" outside the list.
    Q_INVOKABLE QString photoThumbnailSource(int index) const;

    // Saving and the operations, from QML; their outcome arrives as the signals below, with
    // the operation's C++ name ("updateMission", "deleteMission", "acceptChatTasklorair", …).
    Q_INVOKABLE void startAddMission();
    Q_INVOKABLE void startUpdateMission();
    Q_INVOKABLE void startRateUserMission();
    Q_INVOKABLE void startAcceptMissionLink(const QString &linkId);
    Q_INVOKABLE void startAcceptChatTasklorair(const QString &chatId);

signals:
    void homeMapLoadFailed(const QString &message);
    void myMissionsLoadFailed(const QString &message);
    void photosAdded();
    void photosAddFailed(const QString &message);
    // `notice` is "" when everything went through, else the text about what did not.
    void missionAdded(const QString &missionId, const QString &notice);
    void missionAddRefused();
    void missionAddFailed(const QString &message);
    void operationSucceeded(const QString &operation);
    void operationFailed(const QString &operation, const QString &message);

protected:
    // Taken at the start of an operation; valid() after a wait tells whether the answer may
    // still be applied: the holder lives and, for a kind of its own, no later operation of
    // that kind has started (nor was it dropped).
    struct Ticket {
        QPointer<MissionProvider> self;
        const LatestRequest *kind = nullptr;
        LatestRequest::Ticket latest;
        bool valid() const { return self && (!kind || kind->isCurrent(latest)); }
        // The holder lives, whatever started since.
        bool alive() const { return !self.isNull(); }
    };
    Ticket ticket() { return Ticket{this, nullptr, {}}; }
    Ticket ticket(LatestRequest &kind) { return Ticket{this, &kind, kind.start()}; }

    std::shared_ptr<MissionRepository> missionRepository() const { return m_deps.missions; }
    std::shared_ptr<RequestRepository> requestRepository() const { return m_deps.requests; }
    // Both tokens are held; and the signed-in user's id, none when nobody is signed in.
    bool isSignedIn() const;
    std::optional<QString> signedInUserId() const;

private:
    QCoro::Task<> checkLinkInProgress(QString missionId, Ticket guard);
    // Appends photos read from files, in one replacement.
    void appendPhotos(const QList<UploadPart> &parts);
    std::optional<MissionLink> findChatMissionLink(const QString &chatId) const;
    // The link that a chat-side action acts on, or the text of its refusal.
    std::optional<MissionLink> chatActionLink(const QString &chatId) const;
    QCoro::Task<> reloadChatLists();
    // Reload of the user's missions after a change; its failure is logged, never thrown.
    QCoro::Task<> reloadMyMissionsLogged(const char *after);
    void startReloadMyMissions(const char *after);
    enum class OperationFlag { isLoading, isLoadingSendRequest };
    // The end of an operation: clears its flag when the answer is still wanted; the text of
    // the failure, or none.
    static std::optional<QString> endOperation(const Ticket &guard, std::exception_ptr failure,
                                               OperationFlag flag = OperationFlag::isLoading);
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
    // Runs an operation started from QML and reports it by operationSucceeded/Failed.
    void report(const QString &operation, QCoro::Task<std::optional<QString>> task);

    Dependencies m_deps;
    DisplayPinListModel m_myMissionsModel;
    DisplayPinListModel m_allPinsModel;

    LatestRequest m_missionLoads;
    LatestRequest m_linkChecks;
    LatestRequest m_myMissionsLoads;
    LatestRequest m_homeMapLoads;

    // addMission's single flight and its block after a failure.
    bool m_isSubmitting = false;
    // updateMission's single flight, and the form it last put (mission id and fields) while
    // the rest of that save is still to succeed.
    bool m_isUpdating = false;
    std::optional<QString> m_appliedUpdate;
    std::optional<std::chrono::steady_clock::time_point> m_submitBlockedUntil;
    Clock m_clock;
    LatestRequest m_addressLookups;
};
