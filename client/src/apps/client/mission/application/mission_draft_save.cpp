// SPDX-License-Identifier: MIT
#include "mission_draft_save.h"

#include "core/missions/mission_failure.h"
#include "core/services/facade/vx_service_client_service.h"
#include "services/logger/logger.h"

#include <QStringList>

#include <stdexcept>

namespace MissionDraftSave {

Form formOf(const MissionDraftState &s)
{
    Form form{
        .title = s.title,
        .description = s.description,
        .category = s.category,
        .place = s.geolocationExpand,
        .address = s.address,
        .photos = s.photosUploads.value_or(QList<UploadPart>()),
        .deletions = s.deletedMediaIds,
    };
    if (form.address.isEmpty() && form.place)
        form.address = coordinateText(form.place->latitude().toDouble(), form.place->longitude().toDouble());
    return form;
}

QString coordinateText(double latitude, double longitude)
{
    // asprintf formats in the C locale: a point, never a comma, whatever the user's locale.
    return QString::asprintf("%.6f, %.6f", latitude, longitude);
}

AddResult addResultOf(const Creation &created)
{
    AddResult result;
    if (!created.mission)
        return result;
    result.mission = created.mission;
    result.outcome = AddOutcome::Created;
    if (created.photosFailure) {
        tasklora::Logger::error(QStringLiteral("Mission created, its photos not uploaded: ")
                                + missionfailure::textOf(created.photosFailure));
        result.outcome = AddOutcome::CreatedWithoutPhotos;
        result.notice = qtTrId("mission_Photos_Not_Uploaded");
    }
    return result;
}

QCoro::Task<Creation> create(Inputs inputs, std::function<bool()> wanted)
{
    const std::shared_ptr<VxServiceClientService> backend = inputs.backend;
    const Form &form = inputs.form;
    Creation created;
    try {
        if (inputs.userId.isEmpty())
            throw std::runtime_error("no signed-in user");
        if (!form.category || !form.place)
            throw std::runtime_error("mission form without category or place");
        // What the user wrote and where the mission is stay out of the log.
        tasklora::Logger::debug(QStringLiteral("addMission request: category=") + form.category->name()
                                + QStringLiteral(", proposalUserId=") + inputs.userId);
        QCoro::Task<Mission> send = backend->addMission(form.address, *form.category, form.description,
                                                        form.place->latitude(), form.place->longitude(), form.title);
        created.mission = co_await std::move(send);
    } catch (...) {
        created.failure = std::current_exception();
        co_return created;
    }
    if (form.photos.isEmpty() || !wanted())
        co_return created;
    QCoro::Task<missiondraft::AttachmentsSent> upload
        = missiondraft::sendAttachments(backend, form.photos, {}, created.mission->id());
    const missiondraft::AttachmentsSent sent = co_await std::move(upload);
    created.photosFailure = sent.failure;
    co_return created;
}

QCoro::Task<Update> update(Inputs inputs, Mission mission, std::optional<QString> formPut, std::function<bool()> wanted)
{
    const std::shared_ptr<VxServiceClientService> backend = inputs.backend;
    const Form &form = inputs.form;
    Update updated;
    try {
        if (!form.category)
            throw std::runtime_error("mission form without category");
        const QString formKey
            = QStringList{mission.id(), form.title, form.description, form.category->wireValue()}.join(QChar(0x1f));
        if (formPut == formKey) {
            // A retry after a failed upload or deletion: this form is already on the back end.
            updated.saved = mission;
        } else {
            // Place and address are fixed once the mission exists.
            const MissionUpdate request([&](MissionUpdateBuilder &b) {
                b.setTitle(form.title)
                    .setDescription(form.description)
                    .setAddress(mission.address())
                    .setCategory(*form.category)
                    .setGeolocation(Geolocation([&](GeolocationBuilder &g) {
                        g.setLatitude(mission.geolocation().latitude()).setLongitude(mission.geolocation().longitude());
                    }));
            });
            QCoro::Task<Mission> send = backend->updateMission(mission.id(), request);
            updated.saved = co_await std::move(send);
        }
        updated.formPut = formKey;
    } catch (...) {
        updated.failure = std::current_exception();
        co_return updated;
    }
    if (!wanted())
        co_return updated;

    // The new photos and the marked deletions go together; each is awaited on its own so that
    // what succeeded is known even when something else failed. An attachment marked twice is
    // deleted once: the second request could only fail.
    QList<QString> deletions;
    for (const QString &fileId : form.deletions) {
        if (!deletions.contains(fileId))
            deletions << fileId;
    }
    QCoro::Task<missiondraft::AttachmentsSent> send
        = missiondraft::sendAttachments(backend, form.photos, deletions, updated.saved->id());
    const missiondraft::AttachmentsSent sent = co_await std::move(send);
    if (sent.uploaded)
        updated.uploaded = form.photos;
    updated.deleted = sent.deleted;
    updated.failure = sent.failure;
    co_return updated;
}

} // namespace MissionDraftSave
