// SPDX-License-Identifier: MIT
// The decoders of ApiCall::fetch. Include in the endpoint sources only: it pulls in the
// full JSON library through the registry.
#pragma once

#include "api_call.h"
#include "model/serializer_registry.h"
#include "wire_json.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <stdexcept>
#include <variant>

// Records and lists of records; absent when the answer has no body. They read a successful
// answer without a JSON tree.
template<typename T> struct ApiDecoder {
    static constexpr bool readsTape = true;
    static std::optional<T> decode(const SerializerRegistry &serializers, const HttpResponse &response)
    {
        if (response.tape)
            return serializers.deserialize<T>(rec::WireView::root(*response.tape));
        if (!response.data)
            return std::nullopt;
        return serializers.deserialize<T>(*response.data);
    }
};

// Any JSON value, kept uninterpreted.
template<> struct ApiDecoder<WireJson> {
    static std::optional<WireJson> decode(const SerializerRegistry &, const HttpResponse &response)
    {
        return response.data;
    }
};

// A bare integer: the body must already be one.
template<> struct ApiDecoder<qint64> {
    static std::optional<qint64> decode(const SerializerRegistry &, const HttpResponse &response)
    {
        if (!response.data)
            return std::nullopt;
        if (!response.data->is_number_integer())
            throw std::runtime_error("The answer is not an integer");
        if (response.data->is_number_unsigned() && response.data->get<quint64>() > quint64(INT64_MAX))
            throw std::runtime_error("The answer is out of range");
        return response.data->get<qint64>();
    }
};

// A text: the body must already be one.
template<> struct ApiDecoder<QString> {
    static std::optional<QString> decode(const SerializerRegistry &, const HttpResponse &response)
    {
        if (!response.data)
            return std::nullopt;
        if (!response.data->is_string())
            throw std::runtime_error("The answer is not a text");
        return QString::fromStdString(response.data->get<std::string>());
    }
};

// Nothing: the answer is not looked at; the client's response is handed back as it came.
template<> struct ApiDecoder<std::monostate> {
    static std::optional<std::monostate> decode(const SerializerRegistry &, const HttpResponse &)
    {
        return std::nullopt;
    }
};

// Raw bytes, whatever the content type.
template<> struct ApiDecoder<QByteArray> {
    static std::optional<QByteArray> decode(const SerializerRegistry &, const HttpResponse &response)
    {
        if (response.requestOptions.responseType != ResponseType::Bytes)
            throw std::runtime_error("The answer was not asked for as bytes");
        return response.bytes;
    }
};
