// SPDX-License-Identifier: MIT
#include "profile_repository.h"

#include "core/services/facade/vx_service_client_service.h"
#include "http/http_client.h"
#include "http/http_exception.h"
#include "http/url_encoding.h"
#include "services/locator/locator.h"

namespace {

// Serves the profile's remote reads and writes by forwarding them to the VxServiceClientService
// facade. Each method looks the facade up in the locator when it is called and holds the
// shared_ptr in its own frame until the awaited call is done. Nothing is caught here, so failures
// reach the caller. Ratings are the exception in form: they are requested directly through the
// facade's HTTP client and read by ProfileRatingsResponseParser.
std::shared_ptr<VxServiceClientService> profileFacade()
{
    return Locator::instance().get<VxServiceClientService>();
}

} // namespace

// Builds the same path as profileRatingsPath(), so a change of the endpoint has to be made in
// both.
QString ProfileRepositoryImpl::ratingsPath(const QString &userId)
{
    return QStringLiteral("/mission/user/") + encodePathSegment(userId) + QStringLiteral("/ratings");
}

// Follows the same steps as fetchProfileRatings(), but finds the backend through the locator
// instead of receiving it.
QCoro::Task<ProfileRatingsResponse> ProfileRepositoryImpl::getRatingsByUser(QString userId)
{
    const std::shared_ptr<VxServiceClientService> facade = profileFacade();
    RequestOptions options;
    options.method = "GET";
    options.path = ratingsPath(userId);
    options.extra.insert(QStringLiteral("secure"), oauth2SecureMarker());
    // The reference is valid only while the facade lives, which the local shared_ptr above ensures
    // during the await.
    HttpClient &client = facade->vxServicesApi().httpClient();
    QCoro::Task<HttpResponse> request = client.request(options);
    const HttpResponse response = co_await std::move(request);
    // No status is read as 0 and is refused along with everything outside 200 to 299, before the
    // body is looked at.
    const int status = response.statusCode.value_or(0);
    if (status < 200 || status > 299) {
        throw HttpException(HttpErrorKind::badResponse, response.requestOptions, response,
                            QStringLiteral("GET ") + options.path + QStringLiteral(" expected 2xx, got ")
                                + (response.statusCode ? QString::number(status) : QStringLiteral("null")));
    }
    // A missing body goes in as a null pointer, which the parser answers with a RatingsFormatError
    // and not with an empty list.
    co_return ProfileRatingsResponseParser::parse(response.data ? &*response.data : nullptr);
}

QCoro::Task<PageList<MyPaymentHistory>> ProfileRepositoryImpl::paymentHistoryUser(qint64 pageIndex, qint64 pageSize)
{
    const std::shared_ptr<VxServiceClientService> facade = profileFacade();
    QCoro::Task<PageList<MyPaymentHistory>> task = facade->paymentHistoryUser(pageIndex, pageSize);
    PageList<MyPaymentHistory> page = co_await std::move(task);
    co_return page;
}

QCoro::Task<std::optional<User>> ProfileRepositoryImpl::updateMember(QString userId, UserUpdate update)
{
    const std::shared_ptr<VxServiceClientService> facade = profileFacade();
    // Both arguments are moved into the call and must not be read after this line.
    QCoro::Task<User> task = facade->updateUser(std::move(userId), std::move(update));
    User user = co_await std::move(task);
    // The facade returns a plain User, so the optional is always filled here; a failed update
    // arrives as an exception, not as none.
    co_return std::optional<User>(std::move(user));
}

QCoro::Task<> ProfileRepositoryImpl::uploadWorkGalleryPhoto(QList<MultipartFile> files, QString userId)
{
    const std::shared_ptr<VxServiceClientService> facade = profileFacade();
    QCoro::Task<std::optional<User>> task = facade->uploadUserWorkGallery(std::move(files), std::move(userId));
    // The returned user is dropped, but the call is still awaited so that the caller resumes after
    // the upload and sees its failure.
    const std::optional<User> reloaded = co_await std::move(task);
    Q_UNUSED(reloaded);
}

QCoro::Task<std::optional<User>> ProfileRepositoryImpl::uploadUserPicture(MultipartFile file, QString userId)
{
    const std::shared_ptr<VxServiceClientService> facade = profileFacade();
    QCoro::Task<std::optional<User>> task = facade->uploadUserPicture(std::move(file), std::move(userId));
    // None is passed on unchanged, so the caller has to handle a finished upload that brings no
    // user.
    std::optional<User> user = co_await std::move(task);
    co_return user;
}

QCoro::Task<std::optional<User>> ProfileRepositoryImpl::deleteUserPhoto(QString photoId, QString userId)
{
    const std::shared_ptr<VxServiceClientService> facade = profileFacade();
    QCoro::Task<std::optional<User>> task = facade->deleteUserPhoto(std::move(photoId), std::move(userId));
    std::optional<User> user = co_await std::move(task);
    co_return user;
}

// Gives back no user, unlike deleteUserPhoto(), so the caller learns only that the call ended or
// threw.
QCoro::Task<> ProfileRepositoryImpl::deleteWorkGalleryPhoto(QString fileId, QString userId)
{
    const std::shared_ptr<VxServiceClientService> facade = profileFacade();
    QCoro::Task<> task = facade->deleteUserWorkGalleryPhoto(std::move(fileId), std::move(userId));
    co_await std::move(task);
}

QCoro::Task<std::optional<User>> ProfileRepositoryImpl::getUserById(QString userId)
{
    const std::shared_ptr<VxServiceClientService> facade = profileFacade();
    QCoro::Task<std::optional<User>> task = facade->userById(std::move(userId));
    // None and an exception are different outcomes here, and both reach the caller as the facade
    // gave them.
    std::optional<User> user = co_await std::move(task);
    co_return user;
}
