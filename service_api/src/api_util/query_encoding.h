// SPDX-License-Identifier: MIT
// The two query-value encoders of the endpoints. Include in the endpoint sources only.
#pragma once

#include "http/request_options.h"
#include "model/decimal.h"
#include "model/serializer_registry.h"
#include "wire_json.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace api_util {

// A written JSON scalar as the text that goes into the query.
QString queryText(const WireJson &json);

// One scalar parameter: texts and decimals unchanged, anything else through the registry
// (an integer stays an integer, an enumeration becomes its wire value).
template<typename T> QueryValue encodeQueryParameter(const SerializerRegistry &serializers, const T &value)
{
    if constexpr (std::is_same_v<T, QString>)
        return QueryValue(value);
    else if constexpr (std::is_same_v<T, Decimal>)
        return QueryValue(value.toString());
    else
        return QueryValue(queryText(serializers.serialize(value)));
}

template<typename T>
QueryValue encodeQueryParameter(const SerializerRegistry &serializers, const std::optional<T> &value)
{
    if (!value)
        return QueryValue(QString());
    return encodeQueryParameter(serializers, *value);
}

// One list parameter: one value per element, in order; the key repeats on the wire.
template<typename T>
QueryValue encodeCollectionQueryParameter(const SerializerRegistry &serializers, const QList<T> &values)
{
    const WireJson json = serializers.serialize(values);
    if (!json.is_array())
        throw std::invalid_argument("Invalid value passed to encodeCollectionQueryParameter");
    QStringList texts;
    for (const WireJson &element : json)
        texts << queryText(element);
    return QueryValue(texts);
}

} // namespace api_util
