// SPDX-License-Identifier: MIT
#include "notifications_api.h"
#include "api_decoder.h"
#include "api_util/query_encoding.h"

using api_util::encodeCollectionQueryParameter;
using api_util::encodeQueryParameter;

// Builds the requests on notifications and push tokens. Each method chains the route, the secured
// mark and any parameters onto a call, then gives it to ApiCall::fetch, whose template argument is
// the type the ApiResponse carries. The methods contain no co_await, so they are plain functions:
// values are encoded as soon as the method is called, and an encoding exception leaves the call
// itself, not the returned task.
QCoro::Task<ApiResponse<QList<Notification>>> NotificationsApi::userNotificationsNotificationsGet(qint64 pageIndex,
                                                                                                  qint64 pageSize) const
{
    const SerializerRegistry &s = serializers();
    return ApiCall::fetch<QList<Notification>>(
        call("GET", "/notifications/")
            .secured()
            .query(QStringLiteral("pageIndex"), encodeQueryParameter(s, pageIndex))
            .query(QStringLiteral("pageSize"), encodeQueryParameter(s, pageSize)));
}

QCoro::Task<ApiResponse<qint64>> NotificationsApi::unreadNotificationCountNotificationsCountGet() const
{
    return ApiCall::fetch<qint64>(call("GET", "/notifications/count").secured());
}

QCoro::Task<ApiResponse<StandardMessage>>
NotificationsApi::notificationAsReadNotificationsReadPatch(const QList<qint64> &notificationIds) const
{
    const SerializerRegistry &s = serializers();
    // The id list becomes one text per element: {3, 8} gives "3" and "8" under the same key, in
    // list order. An empty list gives a value with no texts, and the request is still built.
    return ApiCall::fetch<StandardMessage>(
        call("PATCH", "/notifications/read")
            .secured()
            .query(QStringLiteral("notification_ids"), encodeCollectionQueryParameter(s, notificationIds)));
}

QCoro::Task<ApiResponse<StandardMessage>> NotificationsApi::notificationAsReadAllNotificationsReadAllPatch() const
{
    return ApiCall::fetch<StandardMessage>(call("PATCH", "/notifications/read_all")
                                               .secured()
                                               .header(QStringLiteral("user-language"), QStringLiteral("en")));
}

QCoro::Task<ApiResponse<StandardMessage>>
NotificationsApi::tokenNotificationsRegisterPost(const RegisterTokenRequest &registerTokenRequest) const
{
    const SerializerRegistry &s = serializers();
    // The lambda refers to the caller's request object and does not copy it, so that object must
    // stay alive until the body has been serialized.
    return ApiCall::fetch<StandardMessage>(
        call("POST", "/notifications/register").secured().jsonBody([&] { return s.serialize(registerTokenRequest); }));
}

QCoro::Task<ApiResponse<StandardMessage>>
NotificationsApi::tokenNotificationsUnregisterPost(const RegisterTokenRequest &registerTokenRequest) const
{
    const SerializerRegistry &s = serializers();
    // Takes the same request type as registration, so the route alone tells the two operations
    // apart.
    return ApiCall::fetch<StandardMessage>(call("POST", "/notifications/unregister").secured().jsonBody([&] {
        return s.serialize(registerTokenRequest);
    }));
}
