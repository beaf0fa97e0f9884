// SPDX-License-Identifier: MIT
#include "mission_repository.h"

#include "core/services/facade/vx_service_client_service.h"
#include "services/locator/locator.h"
#include "services/logger/logger.h"

// Each call resolves the facade anew and names its task before waiting on it (GCC 12 may
// destroy the argument temporaries of a co_await expression twice).

namespace {

// Passes each mission operation on to the VxServiceClientService found through the locator and
// gives its task back to the caller. Most methods are thin: they move their arguments into
// forwardToMissionFacade, which fetches the facade, starts the facade method and awaits it. The
// repository keeps no state between calls, so what a running call needs lives in that helper's
// coroutine frame. addMission also writes a debug line first, and deleteMission awaits the answer
// itself in order to drop it. An exception from the facade comes out where the caller awaits the
// returned task.
std::shared_ptr<VxServiceClientService> missionRepositoryFacade()
{
    return Locator::instance().get<VxServiceClientService>();
}

// One facade call; the facade is held until its answer.
template<typename R, typename... Params, typename... Args>
QCoro::Task<R> forwardToMissionFacade(QCoro::Task<R> (VxServiceClientService::*method)(Params...), Args... args)
{
    // This local lives in the coroutine frame, so the shared_ptr keeps the service alive across
    // the suspension below, even if the locator lets go of it meanwhile. Awaiting on a temporary
    // facade pointer would lose that guarantee.
    const auto facade = missionRepositoryFacade();
    // shared_ptr has no ->* operator, hence get(). Args are taken by value, so they sit in this
    // frame and can be moved into the call. A call through a member pointer uses no default
    // arguments: the callers must supply one argument for each of Params, in the same order.
    QCoro::Task<R> call = (facade.get()->*method)(std::move(args)...);
    co_return co_await std::move(call);
}

} // namespace

QCoro::Task<Mission> MissionRepositoryImpl::missionById(QString missionId)
{
    // This method is no coroutine itself: the id is moved into the helper's frame before it
    // returns, so nothing refers to the parameter once it is gone.
    return forwardToMissionFacade(&VxServiceClientService::missionByIdMissionIdGet, std::move(missionId));
}

QCoro::Task<PageList<MissionLink>> MissionRepositoryImpl::listMissionLinks(QString missionId, qint64, qint64 pageSize)
{
    // The unnamed second parameter is the page index, which is not forwarded. A caller asking for
    // index 3 with size 20 passes on only the 20.
    return forwardToMissionFacade(&VxServiceClientService::listMissionLinks, std::move(missionId), pageSize);
}

QCoro::Task<MissionLink> MissionRepositoryImpl::linkInProgressWithPoster(QString missionId)
{
    return forwardToMissionFacade(&VxServiceClientService::linkInProgressWithPoster, std::move(missionId));
}

QCoro::Task<PageList<Mission>> MissionRepositoryImpl::listMyMissions(QString title, qint64 pageIndex, qint64 pageSize)
{
    // Unlike the other listings here, this one forwards both the index and the size. They have the
    // same type, so swapping them would still compile.
    return forwardToMissionFacade(&VxServiceClientService::listMyMissions, std::move(title), pageIndex, pageSize);
}

QCoro::Task<PageList<Mission>> MissionRepositoryImpl::listMission(QList<CategoryEnum> categories, qint64, qint64,
                                                                  std::optional<SearchCenter> searchCenter)
{
    // The two unnamed numbers are the index and the size; only the filters go on. An empty
    // searchCenter is forwarded as an empty optional, not replaced by a default.
    return forwardToMissionFacade(&VxServiceClientService::listMissions, std::move(categories),
                                  std::move(searchCenter));
}

QCoro::Task<PageList<MissionBase>> MissionRepositoryImpl::listPublicMission(QList<CategoryEnum> categories, qint64,
                                                                            qint64,
                                                                            std::optional<SearchCenter> searchCenter)
{
    // Takes the same filters as listMission but calls another facade method, whose items are
    // MissionBase instead of Mission.
    return forwardToMissionFacade(&VxServiceClientService::listPublicMissions, std::move(categories),
                                  std::move(searchCenter));
}

QCoro::Task<PageList<Pin>> MissionRepositoryImpl::listPins(qint64, qint64, QList<PinTypeEnum> pinTypes,
                                                           std::optional<SearchCenter> searchCenter)
{
    return forwardToMissionFacade(&VxServiceClientService::listPins, std::move(pinTypes), std::move(searchCenter));
}

QString MissionRepositoryImpl::addMissionLogLine(const AddMissionParams &p)
{
    // What the user wrote and where the mission is stay out of the log.
    return QStringLiteral("addMission request: category=") + p.category.name() + QStringLiteral(", proposalUserId=")
        + p.proposalUserId;
}

QCoro::Task<Mission> MissionRepositoryImpl::addMission(AddMissionParams params)
{
    // Must come before the forward, so that the request is logged even when the call then fails.
    tasklora::Logger::debug(addMissionLogLine(params));
    // The fields are copied into the helper's frame, because params dies when this method returns.
    // Address, description and title are all QString, so the compiler would not notice if they
    // changed places. proposalUserId is left out on purpose: the facade method does not take it.
    return forwardToMissionFacade(&VxServiceClientService::addMission, params.address, params.category,
                                  params.description, params.latitude, params.longitude, params.title);
}

QCoro::Task<Mission> MissionRepositoryImpl::updateMission(QString missionId, MissionUpdate missionUpdate)
{
    return forwardToMissionFacade(&VxServiceClientService::updateMission, std::move(missionId),
                                  std::move(missionUpdate));
}

QCoro::Task<> MissionRepositoryImpl::deleteMission(QString missionId)
{
    // The facade answers with a DeletedItem while the interface promises a task without a value,
    // so the helper's task cannot simply be returned as in the other methods.
    QCoro::Task<DeletedItem> call
        = forwardToMissionFacade(&VxServiceClientService::missionByIdMissionIdDelete, std::move(missionId));
    // Awaiting still matters although the value is dropped: the caller's task ends only after the
    // answer, and a failure is thrown from here to the caller.
    co_await std::move(call);
}

QCoro::Task<Mission> MissionRepositoryImpl::completeMission(QString missionId)
{
    return forwardToMissionFacade(&VxServiceClientService::completeMission, std::move(missionId));
}

QCoro::Task<Mission> MissionRepositoryImpl::uploadMissionAttachment(QList<MultipartFile> files, QString missionId)
{
    return forwardToMissionFacade(&VxServiceClientService::uploadMissionAttachment, std::move(files),
                                  std::move(missionId));
}

QCoro::Task<Mission> MissionRepositoryImpl::deleteMissionAttachment(QString fileId, QString missionId)
{
    // The file id comes first and the mission id second. Both are QString, so a swap would compile
    // and send the wrong ids.
    return forwardToMissionFacade(&VxServiceClientService::deleteMissionAttachment, std::move(fileId),
                                  std::move(missionId));
}

QCoro::Task<MissionLink> MissionRepositoryImpl::requestLinkMission(QString introductionMessage, QString missionId,
                                                                   std::optional<Decimal> price)
{
    // An unset price is passed on as an empty optional, which differs from a price of zero.
    return forwardToMissionFacade(&VxServiceClientService::askLinkMission, std::move(introductionMessage),
                                  std::move(missionId), std::move(price));
}

QCoro::Task<MissionLink> MissionRepositoryImpl::acceptMissionLink(QString linkId)
{
    return forwardToMissionFacade(&VxServiceClientService::acceptMissionLink, std::move(linkId));
}

QCoro::Task<AcceptTasklorist> MissionRepositoryImpl::acceptTasklorist(QString missionLinkId)
{
    return forwardToMissionFacade(&VxServiceClientService::acceptTasklorist, std::move(missionLinkId));
}

QCoro::Task<AcceptTasklorist> MissionRepositoryImpl::dropTasklorist(QString missionLinkId)
{
    return forwardToMissionFacade(&VxServiceClientService::dropTasklorist, std::move(missionLinkId));
}

QCoro::Task<AcceptTasklorist> MissionRepositoryImpl::dropMission(QString missionId)
{
    // Takes a mission id, whereas acceptTasklorist and dropTasklorist take the id of a mission
    // link. All are plain strings, so only the caller can keep them apart.
    return forwardToMissionFacade(&VxServiceClientService::dropMission, std::move(missionId));
}

QCoro::Task<UserRatingsListResponse> MissionRepositoryImpl::isUserRated(QString userId)
{
    return forwardToMissionFacade(&VxServiceClientService::isUserRated, std::move(userId));
}

QCoro::Task<MissionRating> MissionRepositoryImpl::rateUesrMission(QString missionId, RatingCreateSchema rating,
                                                                  QString ratedUserId)
{
    // The rating stands between the two ids; the first id is the mission, the last the user being
    // rated.
    return forwardToMissionFacade(&VxServiceClientService::rateUesrMission, std::move(missionId), std::move(rating),
                                  std::move(ratedUserId));
}
