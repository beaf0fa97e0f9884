// SPDX-License-Identifier: MIT
#include "api/api_call.h"
#include "api_test_fixture.h"
#include "http/http_exception.h"
#include "wire_json.h"

#include <QObject>
#include <QTest>

#include <functional>
#include <vector>

using testbackend::RecordedRequest;

namespace {

MultipartFile png(const QString &name)
{
    return MultipartFile{name, QStringLiteral("image/png"), QByteArray("\x89PNG\r\n\x1a\n-fake-", 14)};
}

// Built outside the coroutines: GCC 12 cannot keep an initializer list across a co_await.
HttpHeaders turnstile(const QString &token)
{
    return HttpHeaders{{QStringLiteral("X-Turnstile-Token"), token}};
}

QList<MultipartFile> twoPngs()
{
    return {png(QStringLiteral("a.png")), png(QStringLiteral("b.png"))};
}

QList<CategoryEnum> plumbingAndElectrical()
{
    return {CategoryEnum::plumbing, CategoryEnum::electrical};
}

Geolocation geolocation(const char *lat, const char *lng)
{
    GeolocationBuilder b;
    b.setLatitude(Decimal::parse(std::string_view(lat))).setLongitude(Decimal::parse(std::string_view(lng)));
    return b.build();
}

template<typename T, typename F> QString ids(const QList<T> &items, F id)
{
    QStringList out;
    for (const T &item : items)
        out << id(item);
    return out.join(QLatin1Char(','));
}

QString missionIds(const QList<Mission> &items)
{
    return ids(items, [](const Mission &m) { return m.id(); });
}

QString linkIds(const QList<MissionLink> &items)
{
    return ids(items, [](const MissionLink &l) { return l.id(); });
}

QList<qint64> notificationOneAndTwo()
{
    return {1, 2};
}

RegisterTokenRequest pushToken()
{
    return RegisterTokenRequest([](RegisterTokenRequestBuilder &b) {
        b.setToken(QStringLiteral("push-1")).setPlatform(NotificationTargetPlatform::windows);
    });
}

QList<PinTypeEnum> publicAndHistoric()
{
    return {PinTypeEnum::public_, PinTypeEnum::historic};
}

OrderRequest pack10()
{
    return OrderRequest([](OrderRequestBuilder &b) {
        b.setProduct(QStringLiteral("pack_10"))
            .setMode(PaymentMode::webMode)
            .setBaseUrl(QStringLiteral("https://client.example"));
    });
}

// One operation: what it must send and a short text of what it decoded.
struct OperationCase {
    const char *name;
    QByteArray method;
    QByteArray rawPath;
    QByteArray rawQuery;
    QList<std::pair<QByteArray, QByteArray>> headers; // must be present with these values
    QByteArray contentType; // prefix; empty: no Content-Type at all
    bool secured;
    std::function<QCoro::Task<QString>(ApiFixture &)> run;
    QString expected;
    QString login = QStringLiteral("amina");
    QByteArray body = {}; // exact body, when given
};

using Task = QCoro::Task<QString>;
const QByteArray kJson = "application/json";

Task op1(ApiFixture &f)
{
    const HttpHeaders headers = turnstile(QStringLiteral("tt-1"));
    auto r = co_await f.identity.getAuthenticationApi().forAccessTokenMemberTokenLoginMemberPost(
        QStringLiteral("demo"), QStringLiteral("DemoPass123"), headers);
    co_return r.data->tokenType() + QLatin1Char(' ') + QString::number(*r.response.statusCode);
}

Task op2(ApiFixture &f)
{
    const RefreshTokenRequest body([&](RefreshTokenRequestBuilder &b) { b.setRefreshToken(f.refreshToken); });
    auto r = co_await f.identity.getAuthenticationApi().tokenRefreshPost(body);
    co_return r.data->tokenType() + (r.data->accessToken() != f.accessToken ? " new" : " same");
}

Task op3(ApiFixture &f)
{
    auto r = co_await f.facade.getAuthenticationApi().currentUserTokenCurrentUserGet();
    co_return r.data->login() + QLatin1Char(' ') + QString::number(r.data->freeCoins());
}

Task op4(ApiFixture &f)
{
    const ForgotPassword body([](ForgotPasswordBuilder &b) { b.setEmail(QStringLiteral("amina@example.com")); });
    auto r = co_await f.facade.getPasswordApi().passwordPasswordForgotPasswordPut(body, QStringLiteral("tt-2"));
    co_return *r.data->message();
}

Task op5(ApiFixture &f)
{
    const ResetUserPassword body([](ResetUserPasswordBuilder &b) {
        b.setLogin(QStringLiteral("yacine"))
            .setPassword(QStringLiteral("N3w-pass"))
            .setToken(QStringLiteral("reset-7"));
    });
    const HttpHeaders headers = turnstile(QStringLiteral("tt-3"));
    auto r = co_await f.facade.getPasswordApi().resetPasswordPasswordConfirmResetPasswordPut(body, headers);
    co_return *r.data->message();
}

Task op6(ApiFixture &f)
{
    auto r = co_await f.facade.getUsersApi().userByIdUsersIdGet(QStringLiteral("2"));
    co_return r.data->login() + QLatin1Char(' ') + QString::number(r.data->workGallery()->size());
}

Task op7(ApiFixture &f)
{
    const UserUpdate body([](UserUpdateBuilder &b) { b.setBio(QStringLiteral("Tiles and taps")); });
    auto r = co_await f.facade.getUsersApi().userUsersUserIdUserPut(QStringLiteral("1"), body);
    co_return *r.data->bio();
}

Task op8(ApiFixture &f)
{
    auto r = co_await f.facade.getUsersApi().userPhotoUsersUploadUserPhotoUserIdPhotoPost(
        QStringLiteral("1"), png(QStringLiteral("filename")));
    co_return r.data->photoFile()->fileName() + QLatin1Char(' ')
        + r.data->photoFile()->contentType().value_or(QString());
}

Task op9(ApiFixture &f)
{
    auto r = co_await f.facade.getUsersApi().userPhotoUsersDeletePhotoUserIdPhotoIdDelete(
        QStringLiteral("3"), QStringLiteral("f-demo-photo"));
    co_return r.data->photoId() ? QStringLiteral("kept") : QStringLiteral("removed");
}

Task op10(ApiFixture &f)
{
    const QList<MultipartFile> files = twoPngs();
    auto r = co_await f.facade.getUsersApi().userWorkGalleryPhotosUsersUploadUserPhotoUserIdWorkGalleryPost(
        QStringLiteral("1"), files);
    co_return QString::number(r.data->workGallery()->size());
}

Task op11(ApiFixture &f)
{
    auto r
        = co_await f.facade.getUsersApi().userWorkGalleryPhotoUsersDeleteWorkGalleryPhotoUserIdWorkGalleryFileIdDelete(
            QStringLiteral("2"), QStringLiteral("f-gal-1"));
    co_return QString::fromStdString(r.data->dump());
}

Task op12(ApiFixture &f)
{
    const UserReportCreate body([](UserReportCreateBuilder &b) {
        b.setReason(UserReportReason::spamming).setDescription(QStringLiteral("Ads"));
    });
    auto r = co_await f.facade.getUsersApi().abuseUserUsersReportAbuseUserUserIdPut(QStringLiteral("2"), body);
    co_return QString::fromStdString((*r.data)["reason"].get<std::string>());
}

Task op13(ApiFixture &f)
{
    const auto categories = plumbingAndElectrical();
    auto r = co_await f.facade.getMissionsApi().missionsMissionListGet(
        categories, Decimal::parse(std::string_view("36.78287")), Decimal::parse(std::string_view("3.06879")),
        Decimal::fromInt(5000));
    co_return missionIds(*r.data) + QLatin1Char(' ') + *r.response.headers.value(QStringLiteral("X-Total-Count"));
}

Task op14(ApiFixture &f)
{
    auto r = co_await f.facade.getMissionsApi().publicMissionListPublicGet({});
    co_return QString::number(r.data->size()) + QLatin1Char(' ') + r.data->first().geolocation().latitude().toString();
}

Task op15(ApiFixture &f)
{
    auto r = co_await f.facade.getMissionsApi().myMissionsMissionMyMissionsListGet(QString(), 0, 10);
    co_return missionIds(*r.data);
}

Task op16(ApiFixture &f)
{
    auto r = co_await f.facade.getMissionsApi().missionByIdMissionMissionIdGet(QStringLiteral("m-3"));
    co_return r.data->title() + QLatin1Char(' ') + QString::number(r.data->files()->size());
}

Task op17(ApiFixture &f)
{
    auto r = co_await f.facade.getMissionsApi().missionByIdMissionMissionIdDelete(QStringLiteral("m-1"));
    co_return r.data->message();
}

Task op18(ApiFixture &f)
{
    const MissionCreate body([](MissionCreateBuilder &b) {
        b.setTitle(QStringLiteral("Hang shelves"))
            .setDescription(QStringLiteral("Three shelves"))
            .setGeolocation(geolocation("36.78", "3.06"))
            .setAddress(QStringLiteral("Algiers"))
            .setCategory(CategoryEnum::handyman);
    });
    auto r = co_await f.facade.getMissionsApi().missionMissionCreatePost(body);
    co_return r.data->title() + QLatin1Char(' ') + r.data->proposalUser().login() + QLatin1Char(' ')
        + r.data->category().name();
}

Task op19(ApiFixture &f)
{
    const MissionUpdate body([](MissionUpdateBuilder &b) {
        b.setTitle(QStringLiteral("Fix the tap"))
            .setDescription(QStringLiteral("Drips"))
            .setGeolocation(geolocation("36.7840", "3.0600"))
            .setAddress(QStringLiteral("Algiers"))
            .setCategory(CategoryEnum::plumbing);
    });
    auto r = co_await f.facade.getMissionsApi().missionMissionUpdateMissionIdPut(QStringLiteral("m-1"), body);
    co_return r.data->title();
}

Task op20(ApiFixture &f)
{
    auto r = co_await f.facade.getMissionsApi().missionMissionCompleteMissionIdPut(QStringLiteral("m-2"));
    co_return r.data->missionStatus().name();
}

Task op21(ApiFixture &f)
{
    auto r = co_await f.facade.getMissionsApi().missionMissionDropMissionMissionIdPut(QStringLiteral("m-1"));
    co_return r.data->missionId() + QLatin1Char(' ') + r.data->missionStatus().name();
}

Task op22(ApiFixture &f)
{
    const QList<MultipartFile> files = twoPngs();
    auto r = co_await f.facade.getMissionsApi().missionAttachementMissionUploadAttachemntMissionIdPhotosPost(
        QStringLiteral("m-2"), files);
    co_return QString::number(r.data->files()->size());
}

Task op23(ApiFixture &f)
{
    auto r = co_await f.facade.getMissionsApi().missionAttachmentMissionDeleteAttachmentMissionIdFileIdDelete(
        QStringLiteral("m-1"), QStringLiteral("f-tap"));
    co_return QString::number(r.data->files()->size());
}

Task op24(ApiFixture &f)
{
    auto r = co_await f.facade.getMissionsApi().missionLinksMissionMissionLinkListGet(QStringLiteral("m-1"), 10);
    co_return linkIds(*r.data);
}

Task op25(ApiFixture &f)
{
    auto r = co_await f.facade.getMissionsApi().requestByUserMissionRequestsByUserGet();
    co_return linkIds(*r.data);
}

Task op26(ApiFixture &f)
{
    auto r = co_await f.facade.getMissionsApi().userRelationMissionMissionIdHasRelationInProgressGet(
        QStringLiteral("m-1"));
    co_return r.data->id() + QLatin1Char(' ') + r.data->missionPrice()->toString();
}

Task op27(ApiFixture &f)
{
    const MissionRequest body([](MissionRequestBuilder &b) {
        b.setIntroductionMessage(QStringLiteral("I have a van")).setMissionPrice(Decimal::fromInt(1200));
    });
    auto r = co_await f.facade.getMissionsApi().linkMissionMissionMissionIdRequestLinkMissionPut(QStringLiteral("m-4"),
                                                                                                 body);
    co_return r.data->linkStatus().name() + QLatin1Char(' ') + r.data->missionPrice()->toString();
}

Task op28(ApiFixture &f)
{
    auto r = co_await f.facade.getMissionsApi().linkMissionAcceptLinkLinkIdPut(QStringLiteral("l-1"));
    co_return r.data->linkStatus().name() + (r.data->chatId() ? " chat" : " no chat");
}

Task op29(ApiFixture &f)
{
    auto r = co_await f.facade.getMissionsApi().linkMissionRejectLinkLinkIdPut(QStringLiteral("l-1"));
    co_return r.data->linkStatus().name();
}

Task op30(ApiFixture &f)
{
    auto r = co_await f.facade.getMissionsApi().missionLinkMissionDropMissionLinkMissionIdPut(QStringLiteral("m-1"));
    co_return r.data->message();
}

Task op31(ApiFixture &f)
{
    auto r
        = co_await f.facade.getMissionsApi().taskloristMissionAcceptTaskloristMissionLinkIdPut(QStringLiteral("l-1"));
    co_return r.data->missionStatus().name() + QLatin1Char(' ') + r.data->requestorUserId().value_or(QString());
}

Task op32(ApiFixture &f)
{
    auto r = co_await f.facade.getMissionsApi().taskloristMissionDropTaskloristMissionLinkIdPut(QStringLiteral("l-2"));
    co_return r.data->missionStatus().name();
}

Task op33(ApiFixture &f)
{
    const RatingCreateSchema body(
        [](RatingCreateSchemaBuilder &b) { b.setRating(5).setReview(QStringLiteral("Great")); });
    auto r = co_await f.facade.getMissionsApi().userMissionRateUserUserIdPut(QStringLiteral("2"), QStringLiteral("m-2"),
                                                                             body);
    co_return r.data->userId() + QLatin1Char(' ') + r.data->rating().toString() + QLatin1Char(' ')
        + QString::number(r.data->ratingCount());
}

Task op34(ApiFixture &f)
{
    auto r = co_await f.facade.getMissionsApi().userRatingsMissionUserUserIdRatingsGet(QStringLiteral("1"));
    co_return QString::number(r.data->total()) + QLatin1Char(' ') + r.data->averageRating()->toString();
}

Task op35(ApiFixture &f)
{
    auto r = co_await f.facade.getChatApi().myChatsChatListGet();
    co_return ids(*r.data, [](const Chat &c) { return c.id(); });
}

Task op36(ApiFixture &f)
{
    auto r = co_await f.facade.getChatApi().chatChatChatIdGet(QStringLiteral("c-1"));
    co_return *r.data->title() + QLatin1Char(' ') + QString::number(r.data->participants()->size());
}

Task op37(ApiFixture &f)
{
    auto r = co_await f.facade.getChatApi().messagesChatChatIdMessageListGet(QStringLiteral("c-1"));
    const HttpHeaders &h = r.response.headers;
    co_return r.data->first().id() + QLatin1Char(' ') + QString::number(r.data->size()) + QLatin1Char(' ')
        + *h.value(QStringLiteral("x-total-count")) + QLatin1Char(' ')
        + *h.value(QStringLiteral("X-Chat-Newer-Reached")) + QLatin1Char(' ')
        + *h.value(QStringLiteral("X-Chat-Older-Reached"));
}

Task op38(ApiFixture &f)
{
    auto r = co_await f.facade.getChatApi().unreadByChatIdChatChatsChatIdUnreadCountGet(QStringLiteral("c-1"));
    co_return r.data->chatId() + QLatin1Char(' ') + QString::number(r.data->unreadCount());
}

Task op39(ApiFixture &f)
{
    auto r = co_await f.facade.getChatApi().messageFileChatChatIdFilePost(QStringLiteral("c-1"),
                                                                          png(QStringLiteral("filename")));
    co_return r.data->section(QLatin1Char('-'), 0, 0);
}

Task op40(ApiFixture &f)
{
    auto r = co_await f.facade.getChatApi().readChatChatIdReadReceiptPost(QStringLiteral("c-1"));
    co_return QString::number(*r.response.statusCode) + (r.response.bytes.isEmpty() ? " empty" : " body");
}

Task op41(ApiFixture &f)
{
    auto r = co_await f.facade.getNotificationsApi().userNotificationsNotificationsGet();
    co_return ids(*r.data, [](const Notification &n) { return QString::number(n.id()); });
}

Task op42(ApiFixture &f)
{
    auto r = co_await f.facade.getNotificationsApi().unreadNotificationCountNotificationsCountGet();
    co_return QString::number(*r.data);
}

Task op43(ApiFixture &f)
{
    const auto ids = notificationOneAndTwo();
    auto r = co_await f.facade.getNotificationsApi().notificationAsReadNotificationsReadPatch(ids);
    auto count = co_await f.facade.getNotificationsApi().unreadNotificationCountNotificationsCountGet();
    co_return *r.data->message() + QLatin1Char(' ') + QString::number(*count.data);
}

Task op44(ApiFixture &f)
{
    auto r = co_await f.facade.getNotificationsApi().notificationAsReadAllNotificationsReadAllPatch();
    co_return *r.data->message();
}

Task op45(ApiFixture &f)
{
    auto r = co_await f.facade.getNotificationsApi().tokenNotificationsRegisterPost(pushToken());
    co_return *r.data->message() + QLatin1Char(' ') + QString::number(f.backend->data()["devices"].size());
}

Task op46(ApiFixture &f)
{
    auto r = co_await f.facade.getNotificationsApi().tokenNotificationsUnregisterPost(pushToken());
    co_return *r.data->message();
}

Task op47(ApiFixture &f)
{
    const HttpHeaders headers = turnstile(QStringLiteral("tt-4"));
    auto r = co_await f.facade.getPaymentApi().orderPaymentRegisterOrderPost(pack10(), headers);
    co_return r.data->providerName() + QLatin1Char(' ') + r.data->orderStatus().name();
}

Task op48(ApiFixture &f)
{
    f.backend->data()["orders"].push_back({{"order_id", "order-1"},
                                           {"provider_order_id", "satim-1"},
                                           {"product", "pack_50"},
                                           {"user_id", "1"},
                                           {"status", "created"}});
    auto r = co_await f.facade.getPaymentApi().orderPaymentConfirmOrderPost(QStringLiteral("order-1"));
    co_return r.data->orderStatus().name() + QLatin1Char(' ') + r.data->amount().toString() + QLatin1Char(' ')
        + QString::number(f.backend->data()["users"][0]["paid_coins"].get<qint64>());
}

Task op49(ApiFixture &f)
{
    auto r = co_await f.facade.getPaymentApi().paymentHistoryPaymentMyPaymentsGet(0, 10);
    co_return ids(*r.data, [](const MyPaymentHistory &p) { return p.transactionId(); });
}

Task op50(ApiFixture &f)
{
    auto r
        = co_await f.facade.getPaymentApi().paymentReceiptPaymentPaymentTransactionIdReceiptGet(QStringLiteral("t-1"));
    co_return QString::fromLatin1(r.data->left(8)) + (r.data->endsWith("%%EOF\n") ? " complete" : " cut");
}

Task op51(ApiFixture &f)
{
    const ReceiptEmailRequest body(
        [](ReceiptEmailRequestBuilder &b) { b.setEmail(QStringLiteral("amina@example.com")); });
    auto r = co_await f.facade.getPaymentApi().paymentReceiptEmailPaymentPaymentTransactionIdSendReceiptPost(
        QStringLiteral("t-1"), body);
    co_return (r.data->success() ? QStringLiteral("sent: ") : QStringLiteral("failed: ")) + r.data->message();
}

Task op52(ApiFixture &f)
{
    const auto types = publicAndHistoric();
    auto r = co_await f.facade.getPinsApi().pinsPinListGet(types);
    co_return ids(*r.data, [](const Pin &p) { return p.id(); });
}

Task op53(ApiFixture &f)
{
    auto r = co_await f.facade.getPinsApi().pinPinPinIdGet(QStringLiteral("p-3"));
    co_return r.data->title() + QLatin1Char(' ') + r.data->pinType().name();
}

std::vector<OperationCase> operationCases()
{
    std::vector<OperationCase> c;
    // Authentication: sign-in and refresh go out on the identity entry object.
    c.push_back({"login",
                 "POST",
                 "/token/login_member",
                 "",
                 {{"X-Turnstile-Token", "tt-1"}},
                 "application/x-www-form-urlencoded",
                 false,
                 op1,
                 "bearer 200",
                 QStringLiteral("amina"),
                 "grant_type=password&username=demo&password=DemoPass123&client_id=&client_secret="});
    c.push_back({"refresh", "POST", "/token/refresh", "", {}, kJson, false, op2, "bearer new"});
    c.push_back({"currentUser", "GET", "/token/current_user", "", {}, "", true, op3, "amina 10"});
    // Password: unsecured, also on the signed-in facade.
    c.push_back({"forgotPassword",
                 "PUT",
                 "/password/forgot_password",
                 "",
                 {{"X-Turnstile-Token", "tt-2"}},
                 kJson,
                 false,
                 op4,
                 "RESET_LINK_SENT",
                 QStringLiteral("amina"),
                 R"({"email":"amina@example.com"})"});
    c.push_back({"resetPassword",
                 "PUT",
                 "/password/confirm_reset_password",
                 "",
                 {{"X-Turnstile-Token", "tt-3"}},
                 kJson,
                 false,
                 op5,
                 "PASSWORD_RESET"});
    // Users.
    c.push_back({"userById", "GET", "/users/2", "", {{"user-language", "en"}}, "", true, op6, "yacine 2"});
    c.push_back({"updateUser",
                 "PUT",
                 "/users/1/user",
                 "",
                 {},
                 kJson,
                 true,
                 op7,
                 "Tiles and taps",
                 QStringLiteral("amina"),
                 R"({"full_name":null,"public_name":null,"bio":"Tiles and taps","birthday":null})"});
    c.push_back({"uploadPhoto",
                 "POST",
                 "/users/upload_user_photo/1/photo",
                 "",
                 {},
                 "multipart/form-data; boundary=",
                 true,
                 op8,
                 "filename image/png"});
    c.push_back({"deletePhoto",
                 "DELETE",
                 "/users/delete_photo/3/f-demo-photo",
                 "",
                 {},
                 "",
                 true,
                 op9,
                 "removed",
                 QStringLiteral("demo")});
    c.push_back({"uploadWorkGallery",
                 "POST",
                 "/users/upload_user_photo/1/work-gallery",
                 "",
                 {},
                 "multipart/form-data; boundary=",
                 true,
                 op10,
                 "2"});
    c.push_back({"deleteWorkGalleryPhoto",
                 "DELETE",
                 "/users/delete_work_gallery_photo/2/work-gallery/f-gal-1",
                 "",
                 {},
                 "",
                 true,
                 op11,
                 R"({"message":"File deleted"})",
                 QStringLiteral("yacine")});
    c.push_back({"reportAbuse",
                 "PUT",
                 "/users/report-abuse-user/2",
                 "",
                 {},
                 kJson,
                 true,
                 op12,
                 "spamming",
                 QStringLiteral("amina"),
                 R"({"reason":"spamming","description":"Ads"})"});

    // Missions.
    c.push_back({"missionList",
                 "GET",
                 "/mission/list",
                 "search_mode=map&latitude=36.78287&longitude=3.06879&radius=5000&category=Plumbing&category="
                 "Electrical&pageIndex=0&pageSize=1000",
                 {},
                 "",
                 true,
                 op13,
                 "m-1,m-5 2"});
    c.push_back({"publicMissionList",
                 "GET",
                 "/mission/list/public",
                 "search_mode=map&pageIndex=0&pageSize=1000",
                 {},
                 "",
                 true,
                 op14,
                 "18 36.784"});
    c.push_back({"myMissions",
                 "GET",
                 "/mission/my_missions/list",
                 "title=&pageIndex=0&pageSize=10",
                 {},
                 "",
                 true,
                 op15,
                 "m-1,m-2"});
    c.push_back({"missionById", "GET", "/mission/m-3", "", {}, "", true, op16, "Paint a bedroom 2"});
    c.push_back({"deleteMission", "DELETE", "/mission/m-1", "", {}, "", true, op17, "Mission deleted"});
    c.push_back(
        {"createMission",
         "POST",
         "/mission/create",
         "",
         {},
         kJson,
         true,
         op18,
         "Hang shelves amina handyman",
         QStringLiteral("amina"),
         R"({"title":"Hang shelves","description":"Three shelves","geolocation":{"latitude":"36.78","longitude":"3.06"},"address":"Algiers","category":"Handyman"})"});
    c.push_back({"updateMission", "PUT", "/mission/update/m-1", "", {}, kJson, true, op19, "Fix the tap"});
    c.push_back({"completeMission", "PUT", "/mission/complete/m-2", "", {}, "", true, op20, "done"});
    c.push_back({"dropMission", "PUT", "/mission/drop-mission/m-1", "", {}, "", true, op21, "m-1 cancelled"});
    c.push_back({"uploadMissionPhotos",
                 "POST",
                 "/mission/upload_attachemnt/m-2/photos",
                 "",
                 {},
                 "multipart/form-data; boundary=",
                 true,
                 op22,
                 "2"});
    c.push_back({"deleteMissionPhoto", "DELETE", "/mission/delete_attachment/m-1/f-tap", "", {}, "", true, op23, "0"});
    c.push_back({"missionLinks",
                 "GET",
                 "/mission/mission_link/list",
                 "mission_id=m-1&pageIndex=0&pageSize=10",
                 {},
                 "",
                 true,
                 op24,
                 "l-1,l-4"});
    c.push_back({"requestsByUser",
                 "GET",
                 "/mission/requests/by-user",
                 "",
                 {},
                 "",
                 true,
                 op25,
                 "l-1,l-2",
                 QStringLiteral("yacine")});
    c.push_back({"relationInProgress",
                 "GET",
                 "/mission/m-1/has-relation-in-progress",
                 "",
                 {},
                 "",
                 true,
                 op26,
                 "l-1 1500",
                 QStringLiteral("yacine")});
    c.push_back({"requestLink",
                 "PUT",
                 "/mission/m-4/request_link_mission/",
                 "",
                 {},
                 kJson,
                 true,
                 op27,
                 "pending 1200",
                 QStringLiteral("amina"),
                 R"({"introduction_message":"I have a van","mission_price":"1200"})"});
    c.push_back({"acceptLink", "PUT", "/mission/accept_link/l-1", "", {}, "", true, op28, "accepted chat"});
    c.push_back({"rejectLink", "PUT", "/mission/reject_link/l-1", "", {}, "", true, op29, "rejected"});
    c.push_back({"dropMissionLink",
                 "PUT",
                 "/mission/drop_mission_link/m-1",
                 "",
                 {},
                 "",
                 true,
                 op30,
                 "Mission link deleted",
                 QStringLiteral("yacine")});
    c.push_back({"acceptTasklorist", "PUT", "/mission/accept-tasklorist/l-1", "", {}, "", true, op31, "inProgress 2"});
    c.push_back({"dropTasklorist", "PUT", "/mission/drop-tasklorist/l-2", "", {}, "", true, op32, "published"});
    c.push_back({"rateUser",
                 "PUT",
                 "/mission/rate-user/2",
                 "mission_id=m-2",
                 {},
                 kJson,
                 true,
                 op33,
                 "2 5 1",
                 QStringLiteral("amina"),
                 R"({"rating":5,"review":"Great"})"});
    c.push_back({"userRatings", "GET", "/mission/user/1/ratings", "", {}, "", true, op34, "2 4.5"});

    // Chat.
    c.push_back({"chatList", "GET", "/chat/list", "", {}, "", true, op35, "c-1,c-2"});
    c.push_back({"chatById", "GET", "/chat/c-1", "", {}, "", true, op36, "Assemble a wardrobe 2"});
    c.push_back({"chatMessages",
                 "GET",
                 "/chat/c-1/message/list",
                 "pageSize=10&pageIndex=0",
                 {},
                 "",
                 true,
                 op37,
                 "msg-3 10 16 True False"});
    c.push_back({"chatUnread", "GET", "/chat/chats/c-1/unread/count", "", {}, "", true, op38, "c-1 2"});
    c.push_back({"chatFile", "POST", "/chat/c-1/file", "", {}, "multipart/form-data; boundary=", true, op39, "file"});
    c.push_back({"readReceipt", "POST", "/chat/c-1/read-receipt", "", {}, "", true, op40, "204 empty"});
    // Notifications.
    c.push_back({"notifications", "GET", "/notifications/", "pageIndex=0&pageSize=100", {}, "", true, op41, "1,2,3"});
    c.push_back({"notificationCount", "GET", "/notifications/count", "", {}, "", true, op42, "2"});
    c.push_back({"notificationsRead",
                 "PATCH",
                 "/notifications/read",
                 "notification_ids=1&notification_ids=2",
                 {},
                 "",
                 true,
                 op43,
                 "ACTION_DONE_SUCCESSFULLY 0"});
    c.push_back({"notificationsReadAll",
                 "PATCH",
                 "/notifications/read_all",
                 "",
                 {{"user-language", "en"}},
                 "",
                 true,
                 op44,
                 "ACTION_DONE_SUCCESSFULLY"});
    c.push_back({"registerDevice",
                 "POST",
                 "/notifications/register",
                 "",
                 {},
                 kJson,
                 true,
                 op45,
                 "ACTION_DONE_SUCCESSFULLY 1",
                 QStringLiteral("amina"),
                 R"({"token":"push-1","platform":"windows"})"});
    c.push_back({"unregisterDevice",
                 "POST",
                 "/notifications/unregister",
                 "",
                 {},
                 kJson,
                 true,
                 op46,
                 "ACTION_DONE_SUCCESSFULLY",
                 QStringLiteral("amina"),
                 R"({"token":"push-1","platform":"windows"})"});

    // Payment.
    c.push_back({"registerOrder",
                 "POST",
                 "/payment/register_order",
                 "",
                 {{"X-Turnstile-Token", "tt-4"}},
                 kJson,
                 true,
                 op47,
                 "SATIM created",
                 QStringLiteral("amina"),
                 R"({"product":"pack_10","mode":"web_mode","baseUrl":"https://client.example"})"});
    c.push_back(
        {"confirmOrder", "POST", "/payment/confirm_order", "order_id=order-1", {}, "", true, op48, "success 2000 75"});
    c.push_back(
        {"paymentHistory", "GET", "/payment/my-payments", "pageIndex=0&pageSize=10", {}, "", true, op49, "t-1,t-2"});
    c.push_back({"receipt", "GET", "/payment/payment/t-1/receipt", "", {}, "", true, op50, "%PDF-1.4 complete"});
    c.push_back({"sendReceipt",
                 "POST",
                 "/payment/payment/t-1/send-receipt",
                 "",
                 {},
                 kJson,
                 true,
                 op51,
                 "sent: Receipt sent to amina@example.com",
                 QStringLiteral("amina"),
                 R"({"email":"amina@example.com"})"});
    // Pins.
    c.push_back({"pinList",
                 "GET",
                 "/pin/list",
                 "search_mode=map&pin_type=Public&pin_type=Historic&pageIndex=0&pageSize=1000",
                 {},
                 "",
                 true,
                 op52,
                 "p-1,p-2,p-5,p-7,p-8,p-11"});
    c.push_back({"pinById", "GET", "/pin/p-3", "", {}, "", true, op53, "Book fair event"});
    return c;
}

const QHash<QString, QString> kPasswords{{QStringLiteral("amina"), QStringLiteral("Amina2024pass")},
                                         {QStringLiteral("yacine"), QStringLiteral("Yacine2024pass")},
                                         {QStringLiteral("demo"), QStringLiteral("DemoPass123")}};

QByteArray headerOf(const RecordedRequest &r, const QByteArray &name)
{
    return r.request.header(name);
}

} // namespace

class ApiEndpointsTest : public QObject {
    Q_OBJECT
private slots:
    void everyOperation_data();
    void everyOperation();
    void loginWithoutTurnstileSendsNoHeader();
    void pathParameterStaysOneSegment_data();
    void pathParameterStaysOneSegment();
    void undecodableAnswerFailsAsUnknown();
    void absentBodyGivesAbsentData();
    void recordAnswersReadWithoutTree();
    void largePagesAreReadUpToTheRestCap();
    void unwritableBodySendsNothing();
    void secureCallsReadTheSharedToken();
    void chatPagingAnchors_data();
    void chatPagingAnchors();
    void countMustBeABareInteger();
    void emptyIdListSendsNoPair();
    void receiptIsRawBytesWhateverItsType();
    void pinSearchWithoutCentreOrType();
    void orderWithoutTurnstileStillCarriesBearer();
};

void ApiEndpointsTest::everyOperation_data()
{
    QTest::addColumn<int>("index");
    const auto cases = operationCases();
    for (int i = 0; i < int(cases.size()); ++i)
        QTest::newRow(cases[size_t(i)].name) << i;
}

void ApiEndpointsTest::everyOperation()
{
    QFETCH(int, index);
    const OperationCase c = operationCases()[size_t(index)];
    ApiFixture f;
    QVERIFY(f.backend);
    QVERIFY(f.signIn(c.login, kPasswords.value(c.login)));

    auto out = runToEnd(c.run(f));
    if (out.error) {
        try {
            std::rethrow_exception(out.error);
        } catch (const std::exception &e) {
            QFAIL(e.what());
        }
    }
    QCOMPARE(*out.value, c.expected);

    const auto &log = f.backend->requests();
    QVERIFY(!log.isEmpty());
    const RecordedRequest &r = log.first();
    QCOMPARE(r.request.method, c.method);
    QCOMPARE(r.request.rawPath, c.rawPath);
    QCOMPARE(r.request.rawQuery, c.rawQuery);
    QVERIFY2(r.status >= 200 && r.status < 300, QByteArray::number(r.status).constData());
    for (const auto &[name, value] : c.headers) {
        QVERIFY2(r.request.hasHeader(name), name.constData());
        QCOMPARE(headerOf(r, name), value);
    }
    auto expects = [&](const QByteArray &name) {
        return std::any_of(c.headers.begin(), c.headers.end(), [&](const auto &h) { return h.first == name; });
    };
    QCOMPARE(r.request.hasHeader("user-language"), expects("user-language"));
    QCOMPARE(r.request.hasHeader("X-Turnstile-Token"), expects("X-Turnstile-Token"));
    QCOMPARE(r.request.hasHeader("Authorization"), c.secured);
    if (c.secured)
        QCOMPARE(headerOf(r, "Authorization"), "Bearer " + f.accessToken.toUtf8());
    if (c.contentType.isEmpty())
        QVERIFY2(!r.request.hasHeader("Content-Type"), headerOf(r, "Content-Type").constData());
    else
        QVERIFY2(headerOf(r, "Content-Type").startsWith(c.contentType), headerOf(r, "Content-Type").constData());
    if (!c.body.isEmpty())
        QCOMPARE(r.request.body, c.body);
}

void ApiEndpointsTest::loginWithoutTurnstileSendsNoHeader()
{
    ApiFixture f;
    auto out = runToEnd(
        f.identity.getAuthenticationApi().forAccessTokenMemberTokenLoginMemberPost(QStringLiteral("amina"), QString()));
    // An empty password still goes out as a field; the sign-in is refused.
    const auto error = out.errorAs<HttpException>();
    QVERIFY(error);
    QCOMPARE(error->kind(), HttpErrorKind::badResponse);
    QCOMPARE(*error->response()->statusCode, 401);
    const RecordedRequest &r = f.backend->requests().first();
    QVERIFY(!r.request.hasHeader("X-Turnstile-Token"));
    QVERIFY(!r.request.hasHeader("Authorization"));
    QCOMPARE(r.request.body, "grant_type=password&username=amina&password=&client_id=&client_secret=");
}

void ApiEndpointsTest::pathParameterStaysOneSegment_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QByteArray>("rawPath");
    // clang-format off
    QTest::newRow("slash") << QStringLiteral("2/../../token/current_user") << QByteArray("/users/2%2F..%2F..%2Ftoken%2Fcurrent_user");
    QTest::newRow("query and fragment") << QStringLiteral("2?x=1#y") << QByteArray("/users/2%3Fx%3D1%23y");
    // The URL layer resolves dot-segments even when encoded, and an empty id drops the
    // segment: these are refused before sending.
    QTest::newRow("dot dot") << QStringLiteral("..") << QByteArray();
    QTest::newRow("dot") << QStringLiteral(".") << QByteArray();
    QTest::newRow("empty") << QString() << QByteArray();
    QTest::newRow("plus and space") << QStringLiteral("a+b c") << QByteArray("/users/a%2Bb%20c");
    // clang-format on
}

void ApiEndpointsTest::pathParameterStaysOneSegment()
{
    QFETCH(QString, id);
    QFETCH(QByteArray, rawPath);
    ApiFixture f;
    QVERIFY(f.signIn(QStringLiteral("amina"), QStringLiteral("Amina2024pass")));
    auto out = runToEnd(f.facade.getUsersApi().userByIdUsersIdGet(id));
    if (rawPath.isEmpty()) {
        const auto error = out.errorAs<HttpException>();
        QVERIFY(error);
        QCOMPARE(error->kind(), HttpErrorKind::unknown);
        QVERIFY(!error->response());
        QCOMPARE(f.backend->requests().size(), 0);
        return;
    }
    // No such user (or no such route): the id never reached another path.
    const auto error = out.errorAs<HttpException>();
    QVERIFY(error);
    QCOMPARE(*error->response()->statusCode, 404);
    QCOMPARE(f.backend->requests().size(), 1);
    QCOMPARE(f.backend->requests().first().request.rawPath, rawPath);
}

void ApiEndpointsTest::undecodableAnswerFailsAsUnknown()
{
    ApiFixture f;
    QVERIFY(f.signIn(QStringLiteral("amina"), QStringLiteral("Amina2024pass")));
    // Right shape, required key missing.
    f.backend->failNext("GET", QStringLiteral("^/users/2$"), testbackend::Response::json({{"id", "2"}}));
    auto out = runToEnd(f.facade.getUsersApi().userByIdUsersIdGet(QStringLiteral("2")));
    const auto error = out.errorAs<HttpException>();
    QVERIFY(error);
    QCOMPARE(error->kind(), HttpErrorKind::unknown);
    QVERIFY(error->response());
    QCOMPARE(*error->response()->statusCode, 200);
    QVERIFY(!error->message());
    QVERIFY(error->error());
    QCOMPARE(error->requestOptions().path, QStringLiteral("/users/2"));
    // The failure carries the body as a tree, for the failure mapping.
    QVERIFY(error->response()->data);
    QCOMPARE(dumpWireJson(*error->response()->data), QByteArray(R"({"id":"2"})"));
}

void ApiEndpointsTest::recordAnswersReadWithoutTree()
{
    ApiFixture f;
    QVERIFY(f.signIn(QStringLiteral("amina"), QStringLiteral("Amina2024pass")));
    const QString path = QStringLiteral("^/users/2$");
    const auto fetch = [&](const QByteArray &body) {
        f.backend->failNext("GET", path, testbackend::Response::raw(body, "application/json"));
        return runToEnd(f.facade.getUsersApi().userByIdUsersIdGet(QStringLiteral("2")));
    };

    const auto user = runToEnd(f.facade.getUsersApi().userByIdUsersIdGet(QStringLiteral("2")));
    QVERIFY(user.value);
    QVERIFY(user.value->data);
    QCOMPARE(user.value->data->id(), QStringLiteral("2"));
    QVERIFY(user.value->response.tape);
    QVERIFY(!user.value->response.data);

    QVERIFY(!fetch("null").value->data);

    // What the fast reading declines fails as before.
    const auto broken = fetch("{\"id\":").errorAs<HttpException>();
    QVERIFY(broken);
    QCOMPARE(broken->error(), QStringLiteral("The answer is not valid JSON"));
    const auto deep = fetch(QByteArray(65, '[') + QByteArray(65, ']')).errorAs<HttpException>();
    QVERIFY(deep);
    QCOMPARE(deep->message(), QStringLiteral("The answer is nested too deeply"));
}

// REST answers have their own, larger cap than other JSON (a page of 10,000 missions is about
// 10.6 MB); the HTTP client reads up to the same size, and an answer past it fails as an
// HttpException, never as an exception of the parser.
void ApiEndpointsTest::largePagesAreReadUpToTheRestCap()
{
    ApiFixture f;
    QVERIFY(f.signIn(QStringLiteral("amina"), QStringLiteral("Amina2024pass")));
    const auto one = runToEnd(f.facade.getMissionsApi().missionByIdMissionMissionIdGet(QStringLiteral("m-3")));
    QVERIFY(one.value && one.value->data);
    WireJson mission = standardSerializers().serialize(*one.value->data);
    mission["description"] = std::string(300, 'd');
    const int missions = 10000;
    QByteArray page("[");
    for (int i = 0; i < missions; ++i) {
        mission["id"] = "m-big-" + std::to_string(i);
        if (i > 0)
            page += ',';
        page += dumpWireJson(mission);
    }
    page += ']';
    QVERIFY(page.size() > qsizetype(kWireJsonMaxBytes));
    const QString path = QStringLiteral("^/mission/my_missions/list$");
    f.backend->failNext("GET", path, testbackend::Response::raw(page, "application/json"));
    const auto out = runToEnd(f.facade.getMissionsApi().myMissionsMissionMyMissionsListGet(QString(), 0, missions));
    QVERIFY(out.value && out.value->data);
    QCOMPARE(out.value->data->size(), missions);
    QCOMPARE(out.value->data->last().id(), QStringLiteral("m-big-%1").arg(missions - 1));

    const QByteArray tooLarge = '"' + QByteArray(qsizetype(kWireJsonRestMaxBytes) - 1, 'x') + '"';
    f.backend->failNext("GET", path, testbackend::Response::raw(tooLarge, "application/json"));
    const auto refused = runToEnd(f.facade.getMissionsApi().myMissionsMissionMyMissionsListGet(QString(), 0, missions))
                             .errorAs<HttpException>();
    QVERIFY(refused);
    QCOMPARE(refused->kind(), HttpErrorKind::unknown);
    QCOMPARE(refused->message(), QStringLiteral("The answer is too large"));
}

void ApiEndpointsTest::absentBodyGivesAbsentData()
{
    ApiFixture f;
    QVERIFY(f.signIn(QStringLiteral("amina"), QStringLiteral("Amina2024pass")));
    f.backend->failNext("GET", QStringLiteral("^/users/2$"), testbackend::Response::raw({}, "application/json"));
    auto out = runToEnd(f.facade.getUsersApi().userByIdUsersIdGet(QStringLiteral("2")));
    QVERIFY(out.value);
    QVERIFY(!out.value->data);
    QCOMPARE(*out.value->response.statusCode, 200);
}

void ApiEndpointsTest::unwritableBodySendsNothing()
{
    ApiFixture f;
    QVERIFY(f.signIn(QStringLiteral("amina"), QStringLiteral("Amina2024pass")));
    ApiCall call(f.facadeClient, standardSerializers(), "PUT", QStringLiteral("/mission/rate-user/{user_id}"));
    call.secured()
        .pathParameter(QStringLiteral("user_id"), QStringLiteral("2"))
        .query(QStringLiteral("mission_id"), QStringLiteral("m-1"))
        .jsonBody([]() -> WireJson { throw std::runtime_error("cannot write a local date-time"); });
    auto out = runToEnd(ApiCall::send(call));
    const auto error = out.errorAs<HttpException>();
    QVERIFY(error);
    QCOMPARE(error->kind(), HttpErrorKind::unknown);
    QVERIFY(!error->response());
    QVERIFY(!error->message());
    QCOMPARE(*error->error(), QStringLiteral("cannot write a local date-time"));
    QCOMPARE(error->requestOptions().baseUrl, f.backend->baseUrl());
    QCOMPARE(error->requestOptions().path, QStringLiteral("/mission/rate-user/2"));
    QCOMPARE(error->requestOptions().queryParameters.size(), 1);
    QCOMPARE(f.backend->requests().size(), 0);
}

void ApiEndpointsTest::secureCallsReadTheSharedToken()
{
    ApiFixture f;
    const auto sentAuthorization = [&f]() -> std::optional<QByteArray> {
        f.backend->clearRequests();
        runToEnd(f.facade.getAuthenticationApi().currentUserTokenCurrentUserGet());
        const RecordedRequest &r = f.backend->requests().first();
        return r.request.hasHeader("Authorization") ? std::optional(headerOf(r, "Authorization").trimmed())
                                                    : std::nullopt;
    };
    // Never set: no header at all.
    QCOMPARE(sentAuthorization(), std::optional<QByteArray>());
    f.bearer->set(QStringLiteral("first"));
    f.bearer->set(QStringLiteral("second"));
    QCOMPARE(sentAuthorization(), std::optional<QByteArray>("Bearer second"));
    // Signed out: the empty token still goes out (the server trims the blank after "Bearer").
    f.bearer->set(QString());
    QCOMPARE(sentAuthorization(), std::optional<QByteArray>("Bearer"));
    // The identity entry object has no token interceptor.
    QVERIFY(f.identityClient.interceptors().empty());
    QCOMPARE(f.facadeClient.interceptors().size(), size_t(1));
    // Group objects are new each time but share the one client.
    QCOMPARE(&f.facade.getUsersApi().httpClient(), &f.facade.getPasswordApi().httpClient());
}

void ApiEndpointsTest::chatPagingAnchors_data()
{
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QByteArray>("rawQuery");
    QTest::addColumn<QString>("page");
    // clang-format off
    QTest::newRow("older") << QString() << QStringLiteral("msg-3")
                           << QByteArray("before_message_id=msg-3&pageSize=10&pageIndex=0") << QStringLiteral("msg-c1-1..msg-2 False True");
    QTest::newRow("newer") << QStringLiteral("msg-1") << QString()
                           << QByteArray("after_message_id=msg-1&pageSize=10&pageIndex=0") << QStringLiteral("msg-2..msg-11 False False");
    QTest::newRow("both, after first") << QStringLiteral("msg-1") << QStringLiteral("msg-12")
                                       << QByteArray("after_message_id=msg-1&before_message_id=msg-12&pageSize=10&pageIndex=0")
                                       << QStringLiteral("msg-2..msg-11 False False");
    // clang-format on
}

void ApiEndpointsTest::chatPagingAnchors()
{
    QFETCH(QString, after);
    QFETCH(QString, before);
    QFETCH(QByteArray, rawQuery);
    QFETCH(QString, page);
    ApiFixture f;
    QVERIFY(f.signIn(QStringLiteral("yacine"), QStringLiteral("Yacine2024pass")));
    auto out = runToEnd(f.facade.getChatApi().messagesChatChatIdMessageListGet(
        QStringLiteral("c-1"), after.isEmpty() ? std::nullopt : std::optional(after),
        before.isEmpty() ? std::nullopt : std::optional(before)));
    QVERIFY(out.value);
    const auto &list = *out.value->data;
    const HttpHeaders &h = out.value->response.headers;
    // Header names match in any case; the flags' case is the back end's.
    const QString got = list.first().id() + QStringLiteral("..") + list.last().id() + QLatin1Char(' ')
        + *h.value(QStringLiteral("x-chat-newer-reached")) + QLatin1Char(' ')
        + *h.value(QStringLiteral("X-CHAT-OLDER-REACHED"));
    QCOMPARE(got, page);
    QCOMPARE(f.backend->requests().first().request.rawQuery, rawQuery);
}

void ApiEndpointsTest::countMustBeABareInteger()
{
    ApiFixture f;
    QVERIFY(f.signIn(QStringLiteral("amina"), QStringLiteral("Amina2024pass")));
    f.backend->failNext("GET", QStringLiteral("^/notifications/count$"), testbackend::Response::json("3"));
    auto out = runToEnd(f.facade.getNotificationsApi().unreadNotificationCountNotificationsCountGet());
    const auto error = out.errorAs<HttpException>();
    QVERIFY(error);
    QCOMPARE(error->kind(), HttpErrorKind::unknown);
    QCOMPARE(error->response()->bytes, QByteArray("\"3\""));
}

void ApiEndpointsTest::emptyIdListSendsNoPair()
{
    ApiFixture f;
    QVERIFY(f.signIn(QStringLiteral("amina"), QStringLiteral("Amina2024pass")));
    auto out = runToEnd(f.facade.getNotificationsApi().notificationAsReadNotificationsReadPatch({}));
    QVERIFY(out.value);
    QCOMPARE(f.backend->requests().first().request.rawQuery, QByteArray());
    QCOMPARE(f.backend->requests().first().request.method, QByteArray("PATCH"));
}

void ApiEndpointsTest::receiptIsRawBytesWhateverItsType()
{
    ApiFixture f;
    QVERIFY(f.signIn(QStringLiteral("amina"), QStringLiteral("Amina2024pass")));
    const QByteArray body("{\"not\": \"decoded\"}");
    f.backend->failNext("GET", QStringLiteral("/receipt$"), testbackend::Response::raw(body, "application/json"));
    auto out
        = runToEnd(f.facade.getPaymentApi().paymentReceiptPaymentPaymentTransactionIdReceiptGet(QStringLiteral("t-1")));
    QVERIFY(out.value);
    QCOMPARE(*out.value->data, body);
}

void ApiEndpointsTest::pinSearchWithoutCentreOrType()
{
    ApiFixture f;
    QVERIFY(f.signIn(QStringLiteral("amina"), QStringLiteral("Amina2024pass")));
    auto out = runToEnd(f.facade.getPinsApi().pinsPinListGet({}));
    QVERIFY(out.value);
    QCOMPARE(out.value->data->size(), 12);
    QCOMPARE(f.backend->requests().first().request.rawQuery, QByteArray("search_mode=map&pageIndex=0&pageSize=1000"));
    // With a centre: plain decimal texts, in order, before the types.
    auto near = runToEnd(f.facade.getPinsApi().pinsPinListGet({}, Decimal::parse(std::string_view("36.78287")),
                                                              Decimal::parse(std::string_view("3.06879")),
                                                              Decimal::fromInt(2000)));
    QVERIFY(near.value);
    QCOMPARE(near.value->data->size(), 3);
    QCOMPARE(f.backend->requests().last().request.rawQuery,
             QByteArray("search_mode=map&latitude=36.78287&longitude=3.06879&radius=2000&pageIndex=0&pageSize=1000"));
}

void ApiEndpointsTest::orderWithoutTurnstileStillCarriesBearer()
{
    ApiFixture f;
    QVERIFY(f.signIn(QStringLiteral("amina"), QStringLiteral("Amina2024pass")));
    auto out = runToEnd(f.facade.getPaymentApi().orderPaymentRegisterOrderPost(pack10()));
    QVERIFY(out.value);
    const auto &r = f.backend->requests().first().request;
    QVERIFY(!r.hasHeader("X-Turnstile-Token"));
    QCOMPARE(r.header("Authorization"), "Bearer " + f.accessToken.toUtf8());
}

QTEST_GUILESS_MAIN(ApiEndpointsTest)
#include "api_endpoints_test.moc"
