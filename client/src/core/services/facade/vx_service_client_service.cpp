// SPDX-License-Identifier: MIT
#include "vx_service_client_service.h"

#include "model/push.h"
#include "model/report.h"
#include "model/serializer_registry.h"
#include "helpers/stack_trace.h"
#include "services/locator/locator.h"
#include "services/logger/logger.h"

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
template<typename T>
QCoro::Task<T> requireBody(QCoro::Task<std::optional<T>> task)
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
template<typename T>
QCoro::Task<> dropBody(QCoro::Task<T> task)
{
    T dropped = co_await std::move(task);
    Q_UNUSED(dropped);
}

QCoro::Task<std::optional<QString>> pushToken()
{
    // Until the push service is registered: this platform never has a token.
    co_return std::nullopt;
}

[[maybe_unused]] RegisterTokenRequest registerTokenRequest(const QString &token)
{
    return RegisterTokenRequest([&](RegisterTokenRequestBuilder &b) {
        b.setToken(token).setPlatform(NotificationTargetPlatform::windows);
    });
}

// The centre's three query values; all none without a centre.
struct MapQuery {
    std::optional<Decimal> latitude;
    std::optional<Decimal> longitude;
    std::optional<Decimal> radius;
};

[[maybe_unused]] MapQuery mapQuery(const std::optional<SearchCenter> &center)
{
    if (!center)
        return {};
    return {center->geolocation.latitude(), center->geolocation.longitude(), center->searchRadius};
}

[[noreturn, maybe_unused]] void throwBadResponse(const HttpResponse &response, const QString &message)
{
    throw HttpException(HttpErrorKind::badResponse, response.requestOptions, response, message);
}

} // namespace

VxServiceClientService::VxServiceClientService()
    : m_oauth(std::make_shared<OAuthInterceptor>())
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
    // SENDREGISTER
}

QCoro::Task<> VxServiceClientService::unregisterDevice()
{
    const std::optional<QString> token = co_await pushToken();
    if (!token) {
        tasklora::Logger::info(QStringLiteral("FBM Token : no token no registation"));
        co_return;
    }
    // SENDUNREGISTER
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
    return request(
        [api, file, userId] { return api.userPhotoUsersUploadUserPhotoUserIdPhotoPost(userId, file); });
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

QCoro::Task<> VxServiceClientService::reportUser(QString comment, QString reasonKey, QString userId)
{
    const UsersApi api = m_vxServicesApi->getUsersApi();
    const UserReportCreate report([&](UserReportCreateBuilder &b) {
        b.setReason(reportReason(reasonKey)).setDescription(comment);
    });
    return dropBody(request([api, report, userId] { return api.abuseUserUsersReportAbuseUserUserIdPut(userId, report); }));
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
