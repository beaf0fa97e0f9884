// SPDX-License-Identifier: MIT
#include "vx_service_client_service.h"
#include "facade_answers.h"

#include "auth/oauth_interceptor.h"
#include "model/push.h"
#include "model/report.h"
#include "model/serializer_registry.h"
#include "services/locator/locator.h"
#include "services/logger/logger.h"
#include "services/push/notification_service.h"

#include <stdexcept>

using namespace facade_answers;

namespace {

// Shown in place of the push token: the log says a token exists, never what it is.
const QString kMaskedToken = QStringLiteral("***");

// Matches the key exactly and case-sensitively, so "spamming" gives spamming while "Spamming", an
// empty key or a key added later gives other. No key is rejected, and a new reason therefore needs
// its own branch here, or reports that use it are filed as other without any error.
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

// Joins two cases into one: a service that gives no token and a service that gives an empty one
// both come out as nullopt. registerDevice and unregisterDevice can then test the optional alone
// and never send an empty token.
QCoro::Task<std::optional<QString>> pushToken()
{
    // The shared_ptr lives in the coroutine frame, which keeps the service alive while the token
    // is awaited. It is dereferenced without a test, so a NotificationService must be in the
    // Locator before either device call is made.
    const std::shared_ptr<NotificationService> service = Locator::instance().get<NotificationService>();
    std::optional<QString> token = co_await service->getRegisterationToken();
    if (token && token->isEmpty())
        token.reset();
    co_return token;
}

// The platform is fixed to windows, and registering and unregistering build the same body from the
// same token. The lambda captures `token` by reference, which holds only while the builder
// function runs inside the RegisterTokenRequest constructor.
RegisterTokenRequest registerTokenRequest(const QString &token)
{
    return RegisterTokenRequest(
        [&](RegisterTokenRequestBuilder &b) { b.setToken(token).setPlatform(NotificationTargetPlatform::windows); });
}

} // namespace

// Builds the API in the body because it takes its HTTP client from backendClient(), which belongs
// to the already constructed base. The interceptor shares ownership of `bearer` and sees it as
// const: the token is set elsewhere, through another pointer to the same object. The other
// operations dereference m_vxServicesApi without a test, so it must stay set for the object's
// whole life.
VxServiceClientService::VxServiceClientService(std::shared_ptr<const BearerToken> bearer)
{
    // After the refresh hook that the base constructor put on the client.
    m_vxServicesApi = std::make_unique<VxServicesApi>(
        backendClient().httpClient(), standardSerializers(),
        std::vector<std::shared_ptr<Interceptor>>{std::make_shared<OAuthInterceptor>(std::move(bearer))});
}

VxServiceClientService::~VxServiceClientService() = default;

// Example: "True, false" is cut at the comma to "True", trimmed and lowered to "true", and gives
// true. An empty value or "1" matches neither word and throws, whereas a header that is not there
// at all gives false.
bool VxServiceClientService::chatFlag(const HttpHeaders &headers, const QString &name)
{
    // The optional keeps an absent header apart from an empty one; only the absent one counts as
    // false.
    const std::optional<QString> value = headers.value(name);
    if (!value)
        return false;
    // Repeated headers arrive joined by commas: the first value counts.
    const QString first = value->section(QLatin1Char(','), 0, 0).trimmed().toLower();
    if (first == QLatin1String("true"))
        return true;
    if (first == QLatin1String("false"))
        return false;
    // answerWithChatFlags calls this within the list wrapper, so the exception comes out of
    // requestChatList as a list failure. The message carries the header's name, which tells the
    // two flags apart.
    throw std::invalid_argument(name.toStdString() + " is not a boolean");
}

// --- Session support --------------------------------------------------------------

QCoro::Task<std::optional<CurrentUser>> VxServiceClientService::currentUser()
{
    // Awaits the API directly instead of going through request(), which is why errors are not
    // turned into the facade's usual failures. An answer without data becomes nullopt, so the
    // caller must handle both an exception and an empty result.
    const AuthenticationApi api = m_vxServicesApi->getAuthenticationApi();
    // The task gets a name before it is awaited, for the GCC 12 reason given at requestChatList.
    // Keep this form in the other coroutines too when a call takes arguments.
    QCoro::Task<ApiResponse<CurrentUser>> call = api.currentUserTokenCurrentUserGet();
    ApiResponse<CurrentUser> answer = co_await std::move(call);
    std::optional<CurrentUser> user = answer.data;
    co_return user;
}

QCoro::Task<> VxServiceClientService::registerDevice()
{
    // The coroutine can suspend here and then reads m_vxServicesApi through `this`, so the service
    // object must outlive the returned task. The same holds for unregisterDevice.
    const std::optional<QString> token = co_await pushToken();
    if (!token) {
        tasklora::Logger::info(QStringLiteral("FBM Token : no token no registation"));
        co_return;
    }
    // Written before the call goes out, so this line shows that a token was found, not that the
    // back end accepted it. unregisterDevice logs after its call instead.
    tasklora::Logger::info(QStringLiteral("FBM Token : ") + kMaskedToken);
    const NotificationsApi api = m_vxServicesApi->getNotificationsApi();
    const RegisterTokenRequest body = registerTokenRequest(*token);
    QCoro::Task<ApiResponse<StandardMessage>> call = api.tokenNotificationsRegisterPost(body);
    // The answer is awaited but its content is discarded; an exception from the call passes on to
    // the caller.
    co_await std::move(call);
}

QCoro::Task<> VxServiceClientService::unregisterDevice()
{
    // Asks for the token afresh instead of remembering the one that registerDevice sent. If the
    // service hands out a different token by now, that newer token is the one unregistered.
    const std::optional<QString> token = co_await pushToken();
    if (!token) {
        tasklora::Logger::info(QStringLiteral("FBM Token : no token no registation"));
        co_return;
    }
    const NotificationsApi api = m_vxServicesApi->getNotificationsApi();
    const RegisterTokenRequest body = registerTokenRequest(*token);
    QCoro::Task<ApiResponse<StandardMessage>> call = api.tokenNotificationsUnregisterPost(body);
    co_await std::move(call);
    // Reached only when the awaited call did not throw.
    tasklora::Logger::info(QStringLiteral("FBM Token unregsitred : ") + kMaskedToken);
}

// --- Users and password -----------------------------------------------------------

QCoro::Task<std::optional<User>> VxServiceClientService::userById(QString userId)
{
    const UsersApi api = m_vxServicesApi->getUsersApi();
    // This method is no coroutine: its parameters and locals end as soon as it returns the task.
    // The lambda therefore holds copies of them, and most operations below follow this pattern.
    // Capturing by reference would leave the pending call with dangling references.
    return request([api, userId] { return api.userByIdUsersIdGet(userId); });
}

QCoro::Task<User> VxServiceClientService::updateUser(QString userId, UserUpdate userUpdate)
{
    const UsersApi api = m_vxServicesApi->getUsersApi();
    // request() yields an optional record, and requireBody() turns it into a plain one. A missing
    // body is thus a failure here, while userById passes it on as nullopt.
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
    // The API wants the user's id first, the reverse of this method's own parameter order. Both
    // are QString, so a mix-up would compile and address the wrong path.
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
    // A failed upload throws here, so the reload never starts. The reload must come after this
    // await, or it could read the gallery as it was before the new files.
    const User uploaded = co_await std::move(upload);
    Q_UNUSED(uploaded);
    // A failure from here on reaches the caller although the files have already been uploaded, so
    // an error does not prove that nothing was stored. The result is nullopt when the reload
    // brings no body.
    QCoro::Task<std::optional<User>> reload = userById(userId);
    std::optional<User> user = co_await std::move(reload);
    co_return user;
}

QCoro::Task<> VxServiceClientService::deleteUserWorkGalleryPhoto(QString fileId, QString userId)
{
    const UsersApi api = m_vxServicesApi->getUsersApi();
    // dropBody() reduces the task to one without a value: the caller learns only whether the call
    // succeeded. The ids are swapped for the API, as in deleteUserPhoto.
    return dropBody(request([api, fileId, userId] {
        return api.userWorkGalleryPhotoUsersDeleteWorkGalleryPhotoUserIdWorkGalleryFileIdDelete(userId, fileId);
    }));
}

QCoro::Task<> VxServiceClientService::reportUser(std::optional<QString> comment, QString reasonKey, QString userId)
{
    const UsersApi api = m_vxServicesApi->getUsersApi();
    // The record is finished before the request starts, so the builder may capture by reference
    // while the request lambda takes a copy of the result.
    const UserReportCreate report([&](UserReportCreateBuilder &b) {
        b.setReason(reportReason(reasonKey));
        // Tests presence, not content: an empty comment that is present is still set as the
        // description.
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
        // Here the API method takes the captcha token as its own argument, whereas resetPassword
        // and registerOrder must put it into a header themselves.
        return api.passwordPasswordForgotPasswordPut(forgotPassword, captchaToken);
    }));
}

QCoro::Task<StandardMessage> VxServiceClientService::resetPassword(ResetUserPassword resetUserPassword,
                                                                   std::optional<QString> captchaToken)
{
    const PasswordApi api = m_vxServicesApi->getPasswordApi();
    // The optional goes in as it is: whether a captcha token is needed is not checked here.
    const HttpHeaders headers{{QStringLiteral("X-Turnstile-Token"), captchaToken}};
    return requireBody(request([api, resetUserPassword, headers] {
        return api.resetPasswordPasswordConfirmResetPasswordPut(resetUserPassword, headers);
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
    // requestChatList needs the response headers as well as the page, which is why this does not
    // use requestList as listChats does.
    return requestChatList([api, afterMessageId, beforeMessageId, chatId] {
        // Asks for 10 messages, with the page size before the trailing 0. Both message ids are
        // optional and are passed on unchecked, even when both or neither are given.
        // messagePageSize is static, so the lambda needs no capture of `this`.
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
    // A missing body fails instead of counting as zero unread messages. unreadNotificationCount
    // differs: it returns nullopt in that case.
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
    // Here 0 comes before the page size, the reverse of listMessages. Only this one page of up to
    // 100 is requested.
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
    // The ids are sent as given; an empty list still makes a request.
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
    // Worked out before the request, so the lambda carries the finished latitude, longitude and
    // radius and not the optional centre. A missing centre is left to mapQuery() to handle.
    const MapQuery q = mapQuery(searchCenter);
    return requestList([api, q, pinTypes] {
        // One request for up to 1000 pins in map mode; no further page is fetched, so a caller who
        // needs more has to narrow the area or the types.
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
    // Index and size go through without a range check, so the caller must supply sensible values.
    return requestList(
        [api, pageIndex, pageSize] { return api.paymentHistoryPaymentMyPaymentsGet(pageIndex, pageSize); });
}

QCoro::Task<QByteArray> VxServiceClientService::getReceiptPayment(QString transactionId)
{
    const PaymentApi api = m_vxServicesApi->getPaymentApi();
    // The body is raw bytes here, not a decoded record, yet requireBody() still applies: a receipt
    // answer without a body is a failure.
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
