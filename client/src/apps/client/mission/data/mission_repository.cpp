// SPDX-License-Identifier: MIT
#include "mission_repository.h"

#include "core/services/facade/vx_service_client_service.h"
#include "services/locator/locator.h"
#include "services/logger/logger.h"

// Each call resolves the facade anew and names its task before waiting on it (GCC 12 may
// destroy the argument temporaries of a co_await expression twice).

namespace {

std::shared_ptr<VxServiceClientService> missionRepositoryFacade()
{
    return Locator::instance().get<VxServiceClientService>();
}

} // namespace

QCoro::Task<Mission> MissionRepositoryImpl::missionById(QString missionId)
{
    const auto facade = missionRepositoryFacade();
    QCoro::Task<Mission> call = facade->missionByIdMissionIdGet(std::move(missionId));
    co_return co_await std::move(call);
}

QCoro::Task<PageList<MissionLink>> MissionRepositoryImpl::listMissionLinks(QString missionId, qint64, qint64 pageSize)
{
    const auto facade = missionRepositoryFacade();
    QCoro::Task<PageList<MissionLink>> call = facade->listMissionLinks(std::move(missionId), pageSize);
    co_return co_await std::move(call);
}

QCoro::Task<MissionLink> MissionRepositoryImpl::linkInProgressWithPoster(QString missionId)
{
    const auto facade = missionRepositoryFacade();
    QCoro::Task<MissionLink> call = facade->linkInProgressWithPoster(std::move(missionId));
    co_return co_await std::move(call);
}

QCoro::Task<PageList<Mission>> MissionRepositoryImpl::listMyMissions(QString title, qint64 pageIndex, qint64 pageSize)
{
    const auto facade = missionRepositoryFacade();
    QCoro::Task<PageList<Mission>> call = facade->listMyMissions(std::move(title), pageIndex, pageSize);
    co_return co_await std::move(call);
}

QCoro::Task<PageList<Mission>> MissionRepositoryImpl::listMission(QList<CategoryEnum> categories, qint64, qint64,
                                                                  std::optional<SearchCenter> searchCenter)
{
    const auto facade = missionRepositoryFacade();
    QCoro::Task<PageList<Mission>> call = facade->listMissions(std::move(categories), std::move(searchCenter));
    co_return co_await std::move(call);
}

QCoro::Task<PageList<MissionBase>> MissionRepositoryImpl::listPublicMission(QList<CategoryEnum> categories, qint64,
                                                                            qint64,
                                                                            std::optional<SearchCenter> searchCenter)
{
    const auto facade = missionRepositoryFacade();
    QCoro::Task<PageList<MissionBase>> call
        = facade->listPublicMissions(std::move(categories), std::move(searchCenter));
    co_return co_await std::move(call);
}

QCoro::Task<PageList<Pin>> MissionRepositoryImpl::listPins(qint64, qint64, QList<PinTypeEnum> pinTypes,
                                                           std::optional<SearchCenter> searchCenter)
{
    const auto facade = missionRepositoryFacade();
    QCoro::Task<PageList<Pin>> call = facade->listPins(std::move(pinTypes), std::move(searchCenter));
    co_return co_await std::move(call);
}

QString MissionRepositoryImpl::addMissionLogLine(const AddMissionParams &p)
{
    const auto quoted = [](const QString &text) { return QLatin1Char('"') + text + QLatin1Char('"'); };
    return QStringLiteral("addMission request params: title=") + quoted(p.title) + QStringLiteral(", description=")
        + quoted(p.description) + QStringLiteral(", address=") + quoted(p.address) + QStringLiteral(", category=")
        + p.category.name() + QStringLiteral(", latitude=") + p.latitude.toString() + QStringLiteral(", longitude=")
        + p.longitude.toString() + QStringLiteral(", proposalUserId=") + p.proposalUserId
        + QStringLiteral(" (API body also sets missionStatus=published via MissionCreate)");
}

QCoro::Task<Mission> MissionRepositoryImpl::addMission(AddMissionParams params)
{
    tasklora::Logger::debug(addMissionLogLine(params));
    const auto facade = missionRepositoryFacade();
    QCoro::Task<Mission> call = facade->addMission(params.address, params.category, params.description, params.latitude,
                                                   params.longitude, params.title);
    co_return co_await std::move(call);
}

QCoro::Task<Mission> MissionRepositoryImpl::updateMission(QString missionId, MissionUpdate missionUpdate)
{
    const auto facade = missionRepositoryFacade();
    QCoro::Task<Mission> call = facade->updateMission(std::move(missionId), std::move(missionUpdate));
    co_return co_await std::move(call);
}

QCoro::Task<> MissionRepositoryImpl::deleteMission(QString missionId)
{
    const auto facade = missionRepositoryFacade();
    QCoro::Task<DeletedItem> call = facade->missionByIdMissionIdDelete(std::move(missionId));
    co_await std::move(call);
}

QCoro::Task<Mission> MissionRepositoryImpl::completeMission(QString missionId)
{
    const auto facade = missionRepositoryFacade();
    QCoro::Task<Mission> call = facade->completeMission(std::move(missionId));
    co_return co_await std::move(call);
}

QCoro::Task<Mission> MissionRepositoryImpl::uploadMissionAttachment(QList<MultipartFile> files, QString missionId)
{
    const auto facade = missionRepositoryFacade();
    QCoro::Task<Mission> call = facade->uploadMissionAttachment(std::move(files), std::move(missionId));
    co_return co_await std::move(call);
}

QCoro::Task<Mission> MissionRepositoryImpl::deleteMissionAttachment(QString fileId, QString missionId)
{
    const auto facade = missionRepositoryFacade();
    QCoro::Task<Mission> call = facade->deleteMissionAttachment(std::move(fileId), std::move(missionId));
    co_return co_await std::move(call);
}

QCoro::Task<MissionLink> MissionRepositoryImpl::requestLinkMission(QString introductionMessage, QString missionId,
                                                                   std::optional<Decimal> price)
{
    const auto facade = missionRepositoryFacade();
    QCoro::Task<MissionLink> call
        = facade->askLinkMission(std::move(introductionMessage), std::move(missionId), std::move(price));
    co_return co_await std::move(call);
}

QCoro::Task<MissionLink> MissionRepositoryImpl::acceptMissionLink(QString linkId)
{
    const auto facade = missionRepositoryFacade();
    QCoro::Task<MissionLink> call = facade->acceptMissionLink(std::move(linkId));
    co_return co_await std::move(call);
}

QCoro::Task<AcceptTasklorist> MissionRepositoryImpl::acceptTasklorist(QString missionLinkId)
{
    const auto facade = missionRepositoryFacade();
    QCoro::Task<AcceptTasklorist> call = facade->acceptTasklorist(std::move(missionLinkId));
    co_return co_await std::move(call);
}

QCoro::Task<AcceptTasklorist> MissionRepositoryImpl::dropTasklorist(QString missionLinkId)
{
    const auto facade = missionRepositoryFacade();
    QCoro::Task<AcceptTasklorist> call = facade->dropTasklorist(std::move(missionLinkId));
    co_return co_await std::move(call);
}

QCoro::Task<AcceptTasklorist> MissionRepositoryImpl::dropMission(QString missionId)
{
    const auto facade = missionRepositoryFacade();
    QCoro::Task<AcceptTasklorist> call = facade->dropMission(std::move(missionId));
    co_return co_await std::move(call);
}

QCoro::Task<UserRatingsListResponse> MissionRepositoryImpl::isUserRated(QString userId)
{
    const auto facade = missionRepositoryFacade();
    QCoro::Task<UserRatingsListResponse> call = facade->isUserRated(std::move(userId));
    co_return co_await std::move(call);
}

QCoro::Task<MissionRating> MissionRepositoryImpl::rateUesrMission(QString missionId, RatingCreateSchema rating,
                                                                  QString ratedUserId)
{
    const auto facade = missionRepositoryFacade();
    QCoro::Task<MissionRating> call
        = facade->rateUesrMission(std::move(missionId), std::move(rating), std::move(ratedUserId));
    co_return co_await std::move(call);
}
