// SPDX-License-Identifier: MIT
#pragma once

#include "http/api_response.h"
#include "http/http_client.h"
#include "http/http_exception.h"
#include "http/request_options.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class SerializerRegistry;

// One endpoint request, built step by step and then sent. Everything that can fail
// before sending (writing the body) is kept and thrown by the send, so a failure always
// arrives through the task and nothing goes out.
class ApiCall {
public:
    // `pathTemplate` is relative to the client's base address, e.g. "/mission/{mission_id}".
    ApiCall(HttpClient &client, const SerializerRegistry &serializers, QByteArray method, QString pathTemplate);

    // Marks the request for the token interceptor ("OAuth2PasswordBearer").
    ApiCall &secured();
    // Substitutes "{name}" with the value, percent-encoded as one path segment. An empty
    // value, "." or ".." fails the call (kind "unknown") before anything is sent.
    ApiCall &pathParameter(const QString &name, const QString &value);
    // A header without a value is not sent.
    ApiCall &header(const QString &name, std::optional<QString> value);
    // The caller's extra headers; they win on a clash with the endpoint's own.
    ApiCall &extraHeaders(const HttpHeaders &headers);
    // Keys go on the wire in the order they are added.
    ApiCall &query(const QString &key, QueryValue value);
    // `write` produces the JSON body; its exception fails the call before sending.
    ApiCall &jsonBody(const std::function<WireJson()> &write);
    ApiCall &formBody(FormFields fields);
    // Each file becomes its own part named `field`.
    ApiCall &multipartBody(const QString &field, const QList<MultipartFile> &files);
    // The answer is kept as raw bytes, never decoded.
    ApiCall &bytesResponse();

    const RequestOptions &options() const { return m_options; }
    const SerializerRegistry &serializers() const { return *m_serializers; }

    // Sends the request and hands back the client's answer unchanged.
    static QCoro::Task<HttpResponse> send(ApiCall call);

    // Sends the request and decodes the answer's body into T (see ApiDecoder).
    template<typename T> static QCoro::Task<ApiResponse<T>> fetch(ApiCall call);

private:
    HttpClient *m_client;
    const SerializerRegistry *m_serializers;
    RequestOptions m_options;
    HttpHeaders m_extraHeaders;
    // What failed while building (the body, a path parameter); thrown by the send.
    std::optional<QString> m_buildError;
    std::optional<QString> m_buildErrorTrace;
};

// The kind "unknown" transport error for an answer that cannot be read as the declared result.
[[noreturn]] void throwUndecodable(const HttpResponse &response, const std::exception &error);

// Turns a body into the declared result. Records and lists of records go through the
// registry; the other results are checked for their JSON kind.
template<typename T> struct ApiDecoder;

template<typename T> QCoro::Task<ApiResponse<T>> ApiCall::fetch(ApiCall call)
{
    const SerializerRegistry &serializers = *call.m_serializers;
    if constexpr (requires { ApiDecoder<T>::readsTape; })
        call.m_options.readAsTape = ApiDecoder<T>::readsTape;
    HttpResponse response = co_await send(std::move(call));
    ApiResponse<T> out;
    try {
        out.data = ApiDecoder<T>::decode(serializers, response);
    } catch (const std::exception &e) {
        throwUndecodable(response, e);
    }
    out.response = std::move(response);
    co_return out;
}
