// SPDX-License-Identifier: MIT
#pragma once

#include "chat_message_page_list.h"
#include "search_center.h"

#include "api/vx_services_api.h"
#include "auth/bearer_token.h"
#include "http/request_options.h"
#include "model/chat.h"
#include "model/common.h"
#include "model/geolocation.h"
#include "model/mission.h"
#include "model/mission_link.h"
#include "model/notification.h"
#include "model/payment.h"
#include "model/pin.h"
#include "model/token.h"
#include "model/user.h"
#include "models/page_list.h"
#include "services/http/backend_repository.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

// The one facade over the back end's REST interface: each operation runs one endpoint
// call inside a request wrapper, so callers get a record, a page or a Failure. Every feature's
// stores call it directly; the scope builder hands it to them.
class VxServiceClientService : public BackendRepository {
public:
    // Needs AppConfig and BSAuthService in the Locator (see BackendRepository). Secured calls
    // carry `bearer` ("Authorization: Bearer <token>") once it has been set.
    explicit VxServiceClientService(std::shared_ptr<const BearerToken> bearer);
    ~VxServiceClientService() override;

    VxServicesApi &vxServicesApi() { return *m_vxServicesApi; }

    // Session support. Transport errors reach the caller unchanged (no wrapper).
    QCoro::Task<std::optional<CurrentUser>> currentUser();
    // Both ask the Locator's NotificationService for the push token and send nothing without one.
    QCoro::Task<> registerDevice();
    QCoro::Task<> unregisterDevice();

    // Missions, their links and requests, ratings.
    QCoro::Task<Mission> missionByIdMissionIdGet(QString missionId);
    QCoro::Task<DeletedItem> missionByIdMissionIdDelete(QString missionId);
    QCoro::Task<PageList<Mission>> listMissions(QList<CategoryEnum> categories,
                                                std::optional<SearchCenter> searchCenter);
    QCoro::Task<PageList<MissionBase>> listPublicMissions(QList<CategoryEnum> categories,
                                                          std::optional<SearchCenter> searchCenter);
    QCoro::Task<PageList<Mission>> listMyMissions(QString title, qint64 pageIndex, qint64 pageSize);
    QCoro::Task<PageList<MissionLink>> listMissionLinks(QString missionId, qint64 pageSize);
    QCoro::Task<PageList<MissionLink>> listMissionRequestsByUser();
    QCoro::Task<MissionLink> linkInProgressWithPoster(QString missionId);
    QCoro::Task<Mission> addMission(QString address, CategoryEnum category, QString description, Decimal latitude,
                                    Decimal longitude, QString title);
    QCoro::Task<Mission> updateMission(QString missionId, MissionUpdate missionUpdate);
    QCoro::Task<Mission> completeMission(QString missionId);
    QCoro::Task<Mission> uploadMissionAttachment(QList<MultipartFile> files, QString missionId);
    QCoro::Task<Mission> deleteMissionAttachment(QString fileId, QString missionId);
    QCoro::Task<MissionLink> askLinkMission(QString introductionMessage, QString missionId,
                                            std::optional<Decimal> price);
    QCoro::Task<MissionLink> acceptMissionLink(QString linkId);
    QCoro::Task<MissionLink> rejectMissionLink(QString linkId);
    QCoro::Task<DeletedItem> dropMissionLink(QString missionId);
    QCoro::Task<AcceptTasklorist> acceptTasklorist(QString missionLinkId);
    QCoro::Task<AcceptTasklorist> dropTasklorist(QString missionLinkId);
    QCoro::Task<AcceptTasklorist> dropMission(QString missionId);
    QCoro::Task<UserRatingsListResponse> isUserRated(QString userId);
    QCoro::Task<MissionRating> rateUesrMission(QString missionId, RatingCreateSchema rating, QString userId);

    // Pins.
    QCoro::Task<PageList<Pin>> listPins(QList<PinTypeEnum> pinTypes, std::optional<SearchCenter> searchCenter);
    QCoro::Task<Pin> getPinById(QString pinId);

    // Users and password.
    QCoro::Task<std::optional<User>> userById(QString userId);
    QCoro::Task<User> updateUser(QString userId, UserUpdate userUpdate);
    QCoro::Task<std::optional<User>> uploadUserPicture(MultipartFile file, QString userId);
    QCoro::Task<std::optional<User>> deleteUserPhoto(QString photoId, QString userId);
    // The user as reloaded after the upload.
    QCoro::Task<std::optional<User>> uploadUserWorkGallery(QList<MultipartFile> files, QString userId);
    QCoro::Task<> deleteUserWorkGalleryPhoto(QString fileId, QString userId);
    // `reasonKey`: "bad_profile_information", "spamming", "inappropriate_messaging"; anything else is "other".
    // Without a comment the body carries the reason only.
    QCoro::Task<> reportUser(std::optional<QString> comment, QString reasonKey, QString userId);
    QCoro::Task<StandardMessage> forgetPasword(ForgotPassword forgotPassword, std::optional<QString> captchaToken);
    QCoro::Task<StandardMessage> resetPassword(ResetUserPassword resetUserPassword,
                                               std::optional<QString> captchaToken);

    // Chat.
    QCoro::Task<Chat> chatById(QString chatId);
    QCoro::Task<PageList<Chat>> listChats();
    QCoro::Task<ChatMessagePageList<ChatMessageOutput>>
    listMessages(std::optional<QString> afterMessageId, std::optional<QString> beforeMessageId, QString chatId);
    QCoro::Task<> markChatAsRead(QString chatId);
    QCoro::Task<qint64> getUnreadCountByChatId(QString chatId);
    // The stored file's id.
    QCoro::Task<QString> sendMessageFile(QString chatId, MultipartFile file);

    // Notifications.
    QCoro::Task<PageList<Notification>> getUsertNotifications();
    // None when the back end answers without a body.
    QCoro::Task<std::optional<qint64>> unreadNotificationCount();
    QCoro::Task<StandardMessage> notificationAsRead(QList<qint64> notificationIds);
    QCoro::Task<StandardMessage> notificationReadAll();

    // Payment.
    QCoro::Task<OrderRegistration> registerOrder(OrderRequest orderRequest, std::optional<QString> captchaToken);
    QCoro::Task<OrderValidation> confirmOrder(QString orderId);
    QCoro::Task<PageList<MyPaymentHistory>> paymentHistoryUser(qint64 pageIndex, qint64 pageSize);
    // The receipt document as sent.
    QCoro::Task<QByteArray> getReceiptPayment(QString transactionId);
    QCoro::Task<ReceiptEmail> sendReceiptPayment(ReceiptEmailRequest receiptEmailRequest, QString transactionId);

    // A page of a list answer plus the two chat flags "X-Chat-Newer-Reached" and
    // "X-Chat-Older-Reached"; failures as requestList's.
    template<typename Call>
    QCoro::Task<ChatMessagePageList<typename backend_detail::CallData<Call>::value_type>> requestChatList(Call call);

    // A chat flag header: "true"/"false" in any case, false when absent; anything else
    // throws std::invalid_argument.
    static bool chatFlag(const HttpHeaders &headers, const QString &name);

    static constexpr qint64 mapPageSize = 1000;
    static constexpr qint64 messagePageSize = 10;
    static constexpr qint64 notificationPageSize = 100;

private:
    // The answer of `call`, with the two chat flags read into `flags`.
    template<typename Call>
    static QCoro::Task<backend_detail::CallResponse<Call>>
    answerWithChatFlags(Call call, std::shared_ptr<std::pair<bool, bool>> flags)
    {
        QCoro::Task<backend_detail::CallResponse<Call>> asking = call();
        backend_detail::CallResponse<Call> answer = co_await std::move(asking);
        flags->first = chatFlag(answer.response.headers, QStringLiteral("X-Chat-Newer-Reached"));
        flags->second = chatFlag(answer.response.headers, QStringLiteral("X-Chat-Older-Reached"));
        co_return answer;
    }

    std::unique_ptr<VxServicesApi> m_vxServicesApi;
};

template<typename Call>
QCoro::Task<ChatMessagePageList<typename backend_detail::CallData<Call>::value_type>>
VxServiceClientService::requestChatList(Call call)
{
    using Item = typename backend_detail::CallData<Call>::value_type;
    // The flags are read inside the list wrapper, so that an unreadable header fails
    // like an unreadable total.
    auto flags = std::make_shared<std::pair<bool, bool>>(false, false);
    auto withFlags = [call = std::move(call), flags] { return answerWithChatFlags(call, flags); };
    // A named task: GCC 12 may destroy argument temporaries of a co_await expression twice.
    QCoro::Task<PageList<Item>> list = requestList(std::move(withFlags));
    PageList<Item> page = co_await std::move(list);
    ChatMessagePageList<Item> result;
    result.total = page.total;
    result.newerReached = flags->first;
    result.olderReached = flags->second;
    result.items = std::move(page.items);
    co_return result;
}
