// SPDX-License-Identifier: MIT
#pragma once

#include "core/links/mission_links.h"
#include "helpers/latest_request.h"
#include "helpers/state_store.h"
#include "mission_draft_save.h"
#include "mission_draft_state.h"
#include "model/mission.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class MyMissionsStore;
class OpenMissionStore;
class VxServiceClientService;

// The mission forms' store, in a signed-in scope: editing the draft and saving it (create,
// update). The edit form starts from the open mission: a load of it fills the fields. A save
// sends the form as it stands when asked for (MissionDraftSave) and applies what went through;
// while it runs the open mission's store says it is loading.
class MissionDraftStore : public StateStore<MissionDraftState> {
    Q_OBJECT

public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    struct Dependencies {
        std::shared_ptr<VxServiceClientService> backend;
        // Who posts a new mission: the scope's user; empty signed out.
        QString userId;
        QPointer<OpenMissionStore> open;
        // Reloaded after a save.
        QPointer<MyMissionsStore> myMissions;
        // The address look-up of updateLocationFromCoordinates; none: the coordinate text.
        missionlinks::ReverseGeocoder reverseGeocoder;
    };

    explicit MissionDraftStore(Dependencies dependencies, QObject *parent = nullptr);
    ~MissionDraftStore() override;

    // A form is sent with these texts: the one way its title and description reach the store
    // (the form keeps them as typed until then). No checks.
    void textsSent(const QString &title, const QString &description);
    // What the user picked in a form, no checks: a wire value ("" or an unknown one: none).
    void categoryChosen(const QString &wireValue);
    void setPhotosUploads(std::optional<QList<UploadPart>> uploads);
    // The edit form reads its mission's photos anew: marks for deletion left from before go.
    void editFormReloaded();
    // The edit form was closed: no new photos, nor marks for deletion.
    void editFormClosed();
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

    using AddMissionOutcome = MissionDraftSave::AddOutcome;
    using AddMissionResult = MissionDraftSave::AddResult;
    static constexpr std::chrono::milliseconds submitBlock{2000};
    // Both saves send the form as it stands when they are called, its photos and deletion
    // marks included.
    // Single-flight: creates the mission from the form, then uploads its photos, then starts
    // the reload of the user's missions (the only one a post needs: callers ask for none). Once created, the draft's
    // photos, place and address are cleared here, whether or not a form still shows: the next form starts without them.
    // Once the back end has created the mission the result is a success. A failure before that throws
    // MissionOperationError with the text and refuses new calls for submitBlock.
    QCoro::Task<AddMissionResult> addMission();
    // Sends the form's title, description and category (place and address stay the
    // mission's), then the new photos and the marked deletions at once, then reloads. What
    // succeeded is not sent again by a retry: the photos and deletions leave the pending
    // lists, and the same form already applied to the same mission is not put again. A call
    // while a save runs is ignored: it sends nothing and returns none.
    QCoro::Task<std::optional<QString>> updateMission(Mission mission);
    bool isUpdating() const { return m_isUpdating; }

    // The time source of the submit block (steady clock by default).
    void setClock(Clock clock);
    void setReverseGeocoder(missionlinks::ReverseGeocoder geocoder);

    // What the forms' view models show.
    QString title() const { return state().title; }
    QString description() const { return state().description; }
    QString categoryWire() const;
    QString address() const { return state().address; }
    bool hasPlace() const { return state().geolocationExpand.has_value(); }
    double placeLatitude() const;
    double placeLongitude() const;
    QStringList deletedMediaIdList() const { return state().deletedMediaIds; }
    int photoCount() const { return int(state().photoThumbnails.size()); }

    // A "data:" URL of the local photo at this position, for an Image; "" outside the list.
    QString photoThumbnailSource(int index) const;

private:
    void setCategory(std::optional<CategoryEnum> category);
    void setDeletedMediaIds(QList<QString> fileIds);
    void fillFromMission(const Mission &mission);
    // A posted mission's own parts gone: local photos, place and address; the texts and the
    // category stay.
    void clearNewMissionParts();
    // After a save: the sent photos and the deleted attachments leave the pending lists.
    void forgetSaved(const QList<UploadPart> &sent, const QSet<QString> &deleted);
    std::chrono::steady_clock::time_point now() const;
    void startReloadMyMissions(const char *after);

    Dependencies m_deps;
    LatestRequest m_addressLookups;
    // addMission's single flight and its block after a failure.
    bool m_isSubmitting = false;
    std::optional<std::chrono::steady_clock::time_point> m_submitBlockedUntil;
    Clock m_clock;
    // updateMission's single flight, and the form it last put (mission id and fields) while
    // the rest of that save is still to succeed.
    bool m_isUpdating = false;
    std::optional<QString> m_appliedUpdate;
};
