// SPDX-License-Identifier: MIT
#include "vx_service_client_service.h"

#include "helpers/stack_trace.h"
#include "model/push.h"
#include "model/report.h"
#include "model/serializer_registry.h"
#include "services/locator/locator.h"
#include "services/logger/logger.h"
#include "services/push/notification_service.h"

#include <stdexcept>

namespace {

// Shown in place of the push token: the log says a token exists, never what it is.
const QString kMaskedToken = QStringLiteral("***");

UserReportReason reportReason(const QString &key)
{
    if (key == QLatin1String("bad_profile_information"))
        return UserReportReason::badProfileInformation;
    if (key == QLatin1String("spamming"))
        return UserReportReason::spamming;
    if (key == QLatin1String("inappropriate_messaging"))
        return UserReportReason::inappropriateMessaging;
    return UserReportReason::other;
}

// Facade operations hand the wrapper's task on instead of awaiting a call built inside a
// co_await expression: GCC 12 may destroy such argument temporaries twice.

// The body the operation requires; an answer without one fails like the wrapper's own check.
template<typename T> QCoro::Task<T> requireBody(QCoro::Task<std::optional<T>> task)
{
    std::optional<T> value = co_await std::move(task);
    if (!value) {
        vexworks::Logger::error(QStringLiteral("answer without a body"), currentStackTrace());
        throw UnknownFailure();
    }
    T result = std::move(*value);
    co_return result;
}

// Waits for the call and drops its answer.
template<typename T> QCoro::Task<> dropBody(QCoro::Task<T> task)
{
    T dropped = co_await std::move(task);
    Q_UNUSED(dropped);
}

QCoro::Task<std::optional<QString>> pushToken()
{
    const std::shared_ptr<NotificationService> service = Locator::instance().get<NotificationService>();
    std::optional<QString> token = co_await service->getRegisterationToken();
    if (token && token->isEmpty())
        token.reset();
    co_return token;
}

RegisterTokenRequest registerTokenRequest(const QString &token)
{
    return RegisterTokenRequest(
        [&](RegisterTokenRequestBuilder &b) { b.setToken(token).setPlatform(NotificationTargetPlatform::windows); });
}

// The centre's three query values; all none without a centre.
struct MapQuery {
    std::optional<Decimal> latitude;
    std::optional<Decimal> longitude;
    std::optional<Decimal> radius;
};

MapQuery mapQuery(const std::optional<SearchCenter> &center)
{
    if (!center)
        return {};
    return {center->geolocation.latitude(), center->geolocation.longitude(), center->searchRadius};
}

[[noreturn]] void throwBadResponse(const HttpResponse &response, const QString &message)
{
    throw HttpException(HttpErrorKind::badResponse, response.requestOptions, response, message);
}

} // namespace

VxServiceClientService::VxServiceClientService() : m_oauth(std::make_shared<OAuthInterceptor>())
{
    // After the refresh hook that the base constructor put on the client.
    m_vxServicesApi = std::make_unique<VxServicesApi>(backendClient().httpClient(), standardSerializers(),
                                                      std::vector<std::shared_ptr<Interceptor>>{m_oauth});
}

VxServiceClientService::~VxServiceClientService() = default;

void VxServiceClientService::updateOAuthToken(const QString &accessToken)
{
    m_vxServicesApi->setOAuthToken(accessToken);
}

bool VxServiceClientService::chatFlag(const HttpHeaders &headers, const QString &name)
{
    const std::optional<QString> value = headers.value(name);
    if (!value)
        return false;
    // Repeated headers arrive joined by commas: the first value counts.
    const QString first = value->section(QLatin1Char(','), 0, 0).trimmed().toLower();
    if (first == QLatin1String("true"))
        return true;
    if (first == QLatin1String("false"))
        return false;
    throw std::invalid_argument(name.toStdString() + " is not a boolean");
}

// --- Session support --------------------------------------------------------------

QCoro::Task<std::optional<CurrentUser>> VxServiceClientService::currentUser()
{
    const AuthenticationApi api = m_vxServicesApi->getAuthenticationApi();
    QCoro::Task<ApiResponse<CurrentUser>> call = api.currentUserTokenCurrentUserGet();
    ApiResponse<CurrentUser> answer = co_await std::move(call);
    std::optional<CurrentUser> user = answer.data;
    co_return user;
}

QCoro::Task<> VxServiceClientService::registerDevice()
{
    const std::optional<QString> token = co_await pushToken();
    if (!token) {
        tasklora::Logger::info(QStringLiteral("FBM Token : no token no registation"));
        co_return;
    }
    tasklora::Logger::info(QStringLiteral("FBM Token : ") + kMaskedToken);
    const NotificationsApi api = m_vxServicesApi->getNotificationsApi();
    const RegisterTokenRequest body = registerTokenRequest(*token);
    QCoro::Task<ApiResponse<StandardMessage>> call = api.tokenNotificationsRegisterPost(body);
    co_await std::move(call);
}

QCoro::Task<> VxServiceClientService::unregisterDevice()
{
    const std::optional<QString> token = co_await pushToken();
    if (!token) {
        tasklora::Logger::info(QStringLiteral("FBM Token : no token no registation"));
        co_return;
    }
    const NotificationsApi api = m_vxServicesApi->getNotificationsApi();
    const RegisterTokenRequest body = registerTokenRequest(*token);
    QCoro::Task<ApiResponse<StandardMessage>> call = api.tokenNotificationsUnregisterPost(body);
    co_await std::move(call);
    tasklora::Logger::info(QStringLiteral("FBM Token unregsitred : ") + kMaskedToken);
}

// --- Users and password -----------------------------------------------------------

QCoro::Task<std::optional<User>> VxServiceClientService::userById(QString userId)
{
    const UsersApi api = m_vxServicesApi->getUsersApi();
    return request([api, userId] { return api.userByIdUsersIdGet(userId); });
}

QCoro::Task<User> VxServiceClientService::updateUser(QString userId, UserUpdate userUpdate)
{
    const UsersApi api = m_vxServicesApi->getUsersApi();
    return requireBody(request([api, userId, userUpdate] { return api.userUsersUserIdUserPut(userId, userUpdate); }));
}

QCoro::Task<std::optional<User>> VxServiceClientService::uploadUserPicture(MultipartFile file, QString userId)
{
    const UsersApi api = m_vxServicesApi->getUsersApi();
    return request([api, file, userId] { return api.userPhotoUsersUploadUserPhotoUserIdPhotoPost(userId, file); });
}

QCoro::Task<std::optional<User>> VxServiceClientService::deleteUserPhoto(QString photoId, QString userId)
{
    const UsersApi api = m_vxServicesApi->getUsersApi();
    return request(
        [api, photoId, userId] { return api.userPhotoUsersDeletePhotoUserIdPhotoIdDelete(userId, photoId); });
}

QCoro::Task<std::optional<User>> VxServiceClientService::uploadUserWorkGallery(QList<MultipartFile> files,
                                                                               QString userId)
{
    const UsersApi api = m_vxServicesApi->getUsersApi();
    // The upload's own answer must be there, but the caller gets the user as reloaded.
    QCoro::Task<User> upload = requireBody(request([api, files, userId] {
        return api.userWorkGalleryPhotosUsersUploadUserPhotoUserIdWorkGalleryPost(userId, files);
    }));
    const User uploaded = co_await std::move(upload);
    Q_UNUSED(uploaded);
    QCoro::Task<std::optional<User>> reload = userById(userId);
    std::optional<User> user = co_await std::move(reload);
    co_return user;
}

QCoro::Task<> VxServiceClientService::deleteUserWorkGalleryPhoto(QString fileId, QString userId)
{
    const UsersApi api = m_vxServicesApi->getUsersApi();
    return dropBody(request([api, fileId, userId] {
        return api.userWorkGalleryPhotoUsersDeleteWorkGalleryPhotoUserIdWorkGalleryFileIdDelete(userId, fileId);
    }));
}

QCoro::Task<> VxServiceClientService::reportUser(std::optional<QString> comment, QString reasonKey, QString userId)
{
    const UsersApi api = m_vxServicesApi->getUsersApi();
    const UserReportCreate report([&](UserReportCreateBuilder &b) {
        b.setReason(reportReason(reasonKey));
        if (comment)
            b.setDescription(*comment);
    });
    return dropBody(
        request([api, report, userId] { return api.abuseUserUsersReportAbuseUserUserIdPut(userId, report); }));
}

QCoro::Task<StandardMessage> VxServiceClientService::forgetPasword(ForgotPassword forgotPassword,
                                                                   std::optional<QString> captchaToken)
{
    const PasswordApi api = m_vxServicesApi->getPasswordApi();
    return requireBody(request([api, forgotPassword, captchaToken] {
        return api.passwordPasswordForgotPasswordPut(forgotPassword, captchaToken);
    }));
}

QCoro::Task<StandardMessage> VxServiceClientService::resetPassword(ResetUserPassword resetUserPassword,
                                                                   std::optional<QString> captchaToken)
{
    const PasswordApi api = m_vxServicesApi->getPasswordApi();
    const HttpHeaders headers{{QStringLiteral("X-Turnstile-Token"), captchaToken}};
    return requireBody(request([api, resetUserPassword, headers] {
        return api.resetPasswordPasswordConfirmResetPasswordPut(resetUserPassword, headers);
    }));
}

// --- Missions ---------------------------------------------------------------------

QCoro::Task<Mission> VxServiceClientService::missionByIdMissionIdGet(QString missionId)
{
    const MissionsApi api = m_vxServicesApi->getMissionsApi();
    return requireBody(request([api, missionId] { return api.missionByIdMissionMissionIdGet(missionId); }));
}

QCoro::Task<DeletedItem> VxServiceClientService::missionByIdMissionIdDelete(QString missionId)
{
    const MissionsApi api = m_vxServicesApi->getMissionsApi();
    return requireBody(request([api, missionId] { return api.missionByIdMissionMissionIdDelete(missionId); }));
}

QCoro::Task<PageList<Mission>> VxServiceClientService::listMissions(QList<CategoryEnum> categories,
                                                                    std::optional<SearchCenter> searchCenter)
{
    const MissionsApi api = m_vxServicesApi->getMissionsApi();
    const MapQuery q = mapQuery(searchCenter);
    return requestList([api, q, categories] {
        return api.missionsMissionListGet(categories, q.latitude, q.longitude, q.radius, SearchMode::map, 0,
                                          mapPageSize);
    });
}

QCoro::Task<PageList<MissionBase>> VxServiceClientService::listPublicMissions(QList<CategoryEnum> categories,
                                                                              std::optional<SearchCenter> searchCenter)
{
    const MissionsApi api = m_vxServicesApi->getMissionsApi();
    const MapQuery q = mapQuery(searchCenter);
    return requestList([api, q, categories] {
        return api.publicMissionListPublicGet(categories, q.latitude, q.longitude, q.radius, SearchMode::map, 0,
                                              mapPageSize);
    });
}

QCoro::Task<PageList<Mission>> VxServiceClientService::listMyMissions(QString title, qint64 pageIndex, qint64 pageSize)
{
    const MissionsApi api = m_vxServicesApi->getMissionsApi();
    return requestList([api, title, pageIndex, pageSize] {
        return api.myMissionsMissionMyMissionsListGet(title, pageIndex, pageSize);
    });
}

QCoro::Task<PageList<MissionLink>> VxServiceClientService::listMissionLinks(QString missionId, qint64 pageSize)
{
    const MissionsApi api = m_vxServicesApi->getMissionsApi();
    return requestList(
        [api, missionId, pageSize] { return api.missionLinksMissionMissionLinkListGet(missionId, pageSize, 0); });
}

QCoro::Task<PageList<MissionLink>> VxServiceClientService::listMissionRequestsByUser()
{
    const MissionsApi api = m_vxServicesApi->getMissionsApi();
    return requestList([api] { return api.requestByUserMissionRequestsByUserGet(); });
}

QCoro::Task<MissionLink> VxServiceClientService::linkInProgressWithPoster(QString missionId)
{
    const MissionsApi api = m_vxServicesApi->getMissionsApi();
    return requireBody(
        request([api, missionId] { return api.userRelationMissionMissionIdHasRelationInProgressGet(missionId); }));
}

QCoro::Task<Mission> VxServiceClientService::addMission(QString address, CategoryEnum category, QString description,
                                                        Decimal latitude, Decimal longitude, QString title)
{
    const MissionsApi api = m_vxServicesApi->getMissionsApi();
    const MissionCreate body([&](MissionCreateBuilder &b) {
        b.setTitle(title).setDescription(description).setAddress(address).setCategory(category);
        b.geolocation().setLatitude(latitude).setLongitude(longitude);
    });
    return requireBody(request([api, body] { return api.missionMissionCreatePost(body); }));
}

QCoro::Task<Mission> VxServiceClientService::updateMission(QString missionId, MissionUpdate missionUpdate)
{
    const MissionsApi api = m_vxServicesApi->getMissionsApi();
    return requireBody(request(
        [api, missionId, missionUpdate] { return api.missionMissionUpdateMissionIdPut(missionId, missionUpdate); }));
}

QCoro::Task<Mission> VxServiceClientService::completeMission(QString missionId)
{
    const MissionsApi api = m_vxServicesApi->getMissionsApi();
    return requireBody(request([api, missionId] { return api.missionMissionCompleteMissionIdPut(missionId); }));
}

QCoro::Task<Mission> VxServiceClientService::uploadMissionAttachment(QList<MultipartFile> files, QString missionId)
{
    const MissionsApi api = m_vxServicesApi->getMissionsApi();
    return requireBody(request([api, files, missionId] {
        return api.missionAttachementMissionUploadAttachemntMissionIdPhotosPost(missionId, files);
    }));
}

QCoro::Task<Mission> VxServiceClientService::deleteMissionAttachment(QString fileId, QString missionId)
{
    const MissionsApi api = m_vxServicesApi->getMissionsApi();
    return requireBody(request([api, fileId, missionId] {
        return api.missionAttachmentMissionDeleteAttachmentMissionIdFileIdDelete(missionId, fileId);
    }));
}

QCoro::Task<MissionLink> VxServiceClientService::askLinkMission(QString introductionMessage, QString missionId,
                                                                std::optional<Decimal> price)
{
    const MissionsApi api = m_vxServicesApi->getMissionsApi();
    const MissionRequest body(
        [&](MissionRequestBuilder &b) { b.setIntroductionMessage(introductionMessage).setMissionPrice(price); });
    return requireBody(request(
        [api, missionId, body] { return api.linkMissionMissionMissionIdRequestLinkMissionPut(missionId, body); }));
}

QCoro::Task<MissionLink> VxServiceClientService::acceptMissionLink(QString linkId)
{
    const MissionsApi api = m_vxServicesApi->getMissionsApi();
    return requireBody(request([api, linkId] { return api.linkMissionAcceptLinkLinkIdPut(linkId); }));
}

QCoro::Task<MissionLink> VxServiceClientService::rejectMissionLink(QString linkId)
{
    const MissionsApi api = m_vxServicesApi->getMissionsApi();
    return requireBody(request([api, linkId] { return api.linkMissionRejectLinkLinkIdPut(linkId); }));
}

QCoro::Task<DeletedItem> VxServiceClientService::dropMissionLink(QString missionId)
{
    const MissionsApi api = m_vxServicesApi->getMissionsApi();
    return requireBody(
        request([api, missionId] { return api.missionLinkMissionDropMissionLinkMissionIdPut(missionId); }));
}

QCoro::Task<AcceptTasklorist> VxServiceClientService::acceptTasklorist(QString missionLinkId)
{
    const MissionsApi api = m_vxServicesApi->getMissionsApi();
    return requireBody(
        request([api, missionLinkId] { return api.taskloristMissionAcceptTaskloristMissionLinkIdPut(missionLinkId); }));
}

QCoro::Task<AcceptTasklorist> VxServiceClientService::dropTasklorist(QString missionLinkId)
{
    const MissionsApi api = m_vxServicesApi->getMissionsApi();
    return requireBody(
        request([api, missionLinkId] { return api.taskloristMissionDropTaskloristMissionLinkIdPut(missionLinkId); }));
}

QCoro::Task<AcceptTasklorist> VxServiceClientService::dropMission(QString missionId)
{
    const MissionsApi api = m_vxServicesApi->getMissionsApi();
    return requireBody(request([api, missionId] { return api.missionMissionDropMissionMissionIdPut(missionId); }));
}

QCoro::Task<UserRatingsListResponse> VxServiceClientService::isUserRated(QString userId)
{
    const MissionsApi api = m_vxServicesApi->getMissionsApi();
    return requireBody(request([api, userId] { return api.userRatingsMissionUserUserIdRatingsGet(userId); }));
}

QCoro::Task<MissionRating> VxServiceClientService::rateUesrMission(QString missionId, RatingCreateSchema rating,
                                                                   QString userId)
{
    const MissionsApi api = m_vxServicesApi->getMissionsApi();
    return requireBody(request([api, missionId, rating, userId]() -> QCoro::Task<ApiResponse<MissionRating>> {
        // The wrapper keeps this lambda, and so its copies, alive until the task ends.
        QCoro::Task<ApiResponse<MissionRating>> call = api.userMissionRateUserUserIdPut(userId, missionId, rating);
        ApiResponse<MissionRating> answer = co_await std::move(call);
        const std::optional<int> status = answer.response.statusCode;
        tasklora::Logger::info(QStringLiteral("rateUesrMission: missionId=") + missionId + QStringLiteral(" userId=")
                               + userId + QStringLiteral(" statusCode=") + LogValue(status).text()
                               + QStringLiteral(" data=")
                               + (answer.data ? answer.data->toString() : QStringLiteral("null")));
        if (status && *status >= 200 && *status <= 299) {
            if (!answer.data)
                throwBadResponse(answer.response, QStringLiteral("PUT /mission/rate-user: response body is null"));
            co_return answer;
        }
        throwBadResponse(answer.response,
                         QStringLiteral("PUT /mission/rate-user expected 2xx, got ") + LogValue(status).text());
    }));
}

// --- Chat -------------------------------------------------------------------------

QCoro::Task<Chat> VxServiceClientService::chatById(QString chatId)
{
    const ChatApi api = m_vxServicesApi->getChatApi();
    return requireBody(request([api, chatId] { return api.chatChatChatIdGet(chatId); }));
}

QCoro::Task<PageList<Chat>> VxServiceClientService::listChats()
{
    const ChatApi api = m_vxServicesApi->getChatApi();
    return requestList([api] { return api.myChatsChatListGet(); });
}

QCoro::Task<ChatMessagePageList<ChatMessageOutput>>
VxServiceClientService::listMessages(std::optional<QString> afterMessageId, std::optional<QString> beforeMessageId,
                                     QString chatId)
{
    const ChatApi api = m_vxServicesApi->getChatApi();
    return requestChatList([api, afterMessageId, beforeMessageId, chatId] {
        return api.messagesChatChatIdMessageListGet(chatId, afterMessageId, beforeMessageId, messagePageSize, 0);
    });
}

QCoro::Task<> VxServiceClientService::markChatAsRead(QString chatId)
{
    const ChatApi api = m_vxServicesApi->getChatApi();
    // The receipt's answer is never decoded: any 2xx completes it.
    return dropBody(request([api, chatId] { return api.readChatChatIdReadReceiptPost(chatId); }));
}

QCoro::Task<qint64> VxServiceClientService::getUnreadCountByChatId(QString chatId)
{
    const ChatApi api = m_vxServicesApi->getChatApi();
    QCoro::Task<UnreadMessagesCount> call
        = requireBody(request([api, chatId] { return api.unreadByChatIdChatChatsChatIdUnreadCountGet(chatId); }));
    const UnreadMessagesCount count = co_await std::move(call);
    co_return qint64(count.unreadCount());
}

QCoro::Task<QString> VxServiceClientService::sendMessageFile(QString chatId, MultipartFile file)
{
    const ChatApi api = m_vxServicesApi->getChatApi();
    return requireBody(request([api, chatId, file] { return api.messageFileChatChatIdFilePost(chatId, file); }));
}

// --- Notifications ----------------------------------------------------------------

QCoro::Task<PageList<Notification>> VxServiceClientService::getUsertNotifications()
{
    const NotificationsApi api = m_vxServicesApi->getNotificationsApi();
    return requestList([api] { return api.userNotificationsNotificationsGet(0, notificationPageSize); });
}

QCoro::Task<std::optional<qint64>> VxServiceClientService::unreadNotificationCount()
{
    const NotificationsApi api = m_vxServicesApi->getNotificationsApi();
    return request([api] { return api.unreadNotificationCountNotificationsCountGet(); });
}

QCoro::Task<StandardMessage> VxServiceClientService::notificationAsRead(QList<qint64> notificationIds)
{
    const NotificationsApi api = m_vxServicesApi->getNotificationsApi();
    return requireBody(
        request([api, notificationIds] { return api.notificationAsReadNotificationsReadPatch(notificationIds); }));
}

QCoro::Task<StandardMessage> VxServiceClientService::notificationReadAll()
{
    const NotificationsApi api = m_vxServicesApi->getNotificationsApi();
    return requireBody(request([api] { return api.notificationAsReadAllNotificationsReadAllPatch(); }));
}

// --- Pins -------------------------------------------------------------------------

QCoro::Task<PageList<Pin>> VxServiceClientService::listPins(QList<PinTypeEnum> pinTypes,
                                                            std::optional<SearchCenter> searchCenter)
{
    const PinsApi api = m_vxServicesApi->getPinsApi();
    const MapQuery q = mapQuery(searchCenter);
    return requestList([api, q, pinTypes] {
        return api.pinsPinListGet(pinTypes, q.latitude, q.longitude, q.radius, SearchMode::map, 0, mapPageSize);
    });
}

QCoro::Task<Pin> VxServiceClientService::getPinById(QString pinId)
{
    const PinsApi api = m_vxServicesApi->getPinsApi();
    return requireBody(request([api, pinId] { return api.pinPinPinIdGet(pinId); }));
}

// --- Payment ----------------------------------------------------------------------

QCoro::Task<OrderRegistration> VxServiceClientService::registerOrder(OrderRequest orderRequest,
                                                                     std::optional<QString> captchaToken)
{
    const PaymentApi api = m_vxServicesApi->getPaymentApi();
    const HttpHeaders headers{{QStringLiteral("X-Turnstile-Token"), captchaToken}};
    return requireBody(
        request([api, orderRequest, headers] { return api.orderPaymentRegisterOrderPost(orderRequest, headers); }));
}

QCoro::Task<OrderValidation> VxServiceClientService::confirmOrder(QString orderId)
{
    const PaymentApi api = m_vxServicesApi->getPaymentApi();
    return requireBody(request([api, orderId] { return api.orderPaymentConfirmOrderPost(orderId); }));
}

QCoro::Task<PageList<MyPaymentHistory>> VxServiceClientService::paymentHistoryUser(qint64 pageIndex, qint64 pageSize)
{
    const PaymentApi api = m_vxServicesApi->getPaymentApi();
    return requestList(
        [api, pageIndex, pageSize] { return api.paymentHistoryPaymentMyPaymentsGet(pageIndex, pageSize); });
}

QCoro::Task<QByteArray> VxServiceClientService::getReceiptPayment(QString transactionId)
{
    const PaymentApi api = m_vxServicesApi->getPaymentApi();
    return requireBody(request(
        [api, transactionId] { return api.paymentReceiptPaymentPaymentTransactionIdReceiptGet(transactionId); }));
}

QCoro::Task<ReceiptEmail> VxServiceClientService::sendReceiptPayment(ReceiptEmailRequest receiptEmailRequest,
                                                                     QString transactionId)
{
    const PaymentApi api = m_vxServicesApi->getPaymentApi();
    return requireBody(request([api, receiptEmailRequest, transactionId] {
        return api.paymentReceiptEmailPaymentPaymentTransactionIdSendReceiptPost(transactionId, receiptEmailRequest);
    }));
}
