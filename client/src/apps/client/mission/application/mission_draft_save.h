// SPDX-License-Identifier: MIT
#pragma once

#include "mission_draft_state.h"

#include "model/mission.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QSet>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

class VxServiceClientService;

// One save of a mission form (create, update): the form as its store had it when the save was
// asked for goes in; what was sent and how it ended comes out. It reads only what it is handed
// and changes nothing: the draft store applies the result and reloads what a save calls for.
namespace MissionDraftSave {

// The form, made once by its store when a save starts.
struct Form {
    QString title;
    QString description;
    std::optional<CategoryEnum> category;
    // The place picked for a new mission, and the address a new mission is sent with.
    std::optional<Geolocation> place;
    QString address;
    // The new photos, and the stored attachments marked for deletion.
    QList<UploadPart> photos;
    QList<QString> deletions;
};

// The form as the draft stands: a place without an address goes with its coordinate text.
Form formOf(const MissionDraftState &state);
// "lat, lon" with exactly 6 decimals, whatever the locale ("1.500000, -0.250000").
QString coordinateText(double latitude, double longitude);

struct Inputs {
    std::shared_ptr<VxServiceClientService> backend;
    // Who posts a new mission; empty signed out.
    QString userId;
    Form form;
};

struct Creation {
    // The created mission; none when it was not created.
    std::optional<Mission> mission;
    // Why it was not created (no signed-in user, no category or place, a refused request).
    std::exception_ptr failure;
    // Created, but its photos were not uploaded.
    std::exception_ptr photosFailure;
};

enum class AddOutcome {
    // A submission runs, or one failed less than the store's block ago: nothing was sent.
    Refused,
    // Created with all its photos.
    Created,
    // Created, but its photos could not be uploaded: `notice` says so.
    CreatedWithoutPhotos,
};
struct AddResult {
    AddOutcome outcome = AddOutcome::Refused;
    std::optional<Mission> mission;
    std::optional<QString> notice;
    bool created() const { return outcome != AddOutcome::Refused; }
};
// What a creation tells the form: once the back end has created the mission it is a success,
// whatever became of its photos (logged, and told in `notice`).
AddResult addResultOf(const Creation &created);

// Creates the mission, then uploads its photos. Asked once the mission exists: false uploads
// nothing more.
QCoro::Task<Creation> create(Inputs inputs, std::function<bool()> wanted);

struct Update {
    // The mission as the back end holds it with this form; none when the form was not put.
    std::optional<Mission> saved;
    // The form put (mission id and fields), for a retry to skip.
    QString formPut;
    // What went through of the attachments: the photos uploaded, the attachments deleted.
    QList<UploadPart> uploaded;
    QSet<QString> deleted;
    // The first failure, of the form or of an attachment.
    std::exception_ptr failure;
};

// Puts the form's title, description and category (place and address stay the mission's),
// unless `formPut` says this form is on the back end already, then sends the new photos and
// the marked deletions at once. Asked once the form is put: false sends nothing more.
QCoro::Task<Update> update(Inputs inputs, Mission mission, std::optional<QString> formPut,
                           std::function<bool()> wanted);

} // namespace MissionDraftSave
