// SPDX-License-Identifier: MIT
#include "pins_api.h"
#include "api_decoder.h"
#include "api_util/query_encoding.h"

using api_util::encodeCollectionQueryParameter;
using api_util::encodeQueryParameter;

// Builds the map search and the lookup of one pin, both secured. The search assembles its call
// step by step because three of its parameters are optional, while the lookup needs only the id in
// its route.
QCoro::Task<ApiResponse<QList<Pin>>>
PinsApi::pinsPinListGet(const QList<PinTypeEnum> &pinType, const std::optional<Decimal> &latitude,
                        const std::optional<Decimal> &longitude, const std::optional<Decimal> &radius,
                        SearchMode searchMode, qint64 pageIndex, qint64 pageSize) const
{
    const SerializerRegistry &s = serializers();
    ApiCall c = call("GET", "/pin/list").secured();
    c.query(QStringLiteral("search_mode"), encodeQueryParameter(s, searchMode));
    // The test leaves the key out when there is no value. Passing the optional itself to
    // encodeQueryParameter would instead yield an empty text under that key. Each of the three
    // values is tested alone, so a latitude without a longitude is still sent.
    if (latitude)
        c.query(QStringLiteral("latitude"), encodeQueryParameter(s, *latitude));
    if (longitude)
        c.query(QStringLiteral("longitude"), encodeQueryParameter(s, *longitude));
    if (radius)
        c.query(QStringLiteral("radius"), encodeQueryParameter(s, *radius));
    // Several pin types become several texts for one key, in list order, each being the wire value
    // the registry gives the enumeration.
    c.query(QStringLiteral("pin_type"), encodeCollectionQueryParameter(s, pinType))
        .query(QStringLiteral("pageIndex"), encodeQueryParameter(s, pageIndex))
        .query(QStringLiteral("pageSize"), encodeQueryParameter(s, pageSize));
    // The call is moved into fetch, so `c` must not be used after this line.
    return ApiCall::fetch<QList<Pin>>(std::move(c));
}

QCoro::Task<ApiResponse<Pin>> PinsApi::pinPinPinIdGet(const QString &pinId) const
{
    return ApiCall::fetch<Pin>(call("GET", "/pin/{pin_id}").secured().pathParameter(QStringLiteral("pin_id"), pinId));
}
