// SPDX-License-Identifier: MIT
#include "api_call.h"
#include "helpers/stack_trace.h"
#include "http/url_encoding.h"
#include "wire_tape.h"

namespace {

// Key in the request's extra map under which the constructor stores an empty list and secured()
// stores the marker; the two must share it so that the marker replaces the empty list.
const QString kSecure = QStringLiteral("secure");

} // namespace

// The client and registry are held as pointers and not owned, so both must outlive the call and
// the task it is sent in.
ApiCall::ApiCall(HttpClient &client, const SerializerRegistry &serializers, QByteArray method, QString pathTemplate)
    : m_client(&client), m_serializers(&serializers)
{
    m_options.method = std::move(method);
    m_options.path = std::move(pathTemplate);
    // Unsecured until marked: the token interceptor finds no scheme in an empty list.
    m_options.extra.insert(kSecure, QVariantList{});
}

ApiCall &ApiCall::secured()
{
    m_options.extra.insert(kSecure, oauth2SecureMarker());
    return *this;
}

// A bad value does not stop the chain: it is recorded, building goes on, and send() throws it
// later.
ApiCall &ApiCall::pathParameter(const QString &name, const QString &value)
{
    // Percent-encoding cannot keep these in their segment: an empty value drops the segment
    // and the URL layer resolves "." and ".." (even encoded) against the path.
    if (value.isEmpty() || value == QLatin1String(".") || value == QLatin1String("..")) {
        // The first bad parameter is the one reported; later ones leave its message and trace
        // alone.
        if (!m_buildError) {
            m_buildError = QStringLiteral("Invalid value for the path parameter ") + name;
            m_buildErrorTrace = currentStackTrace();
        }
    }
    // Replaces every occurrence of the placeholder, braces included: with name "chat_id" and value
    // "42", "/chat/{chat_id}/file" becomes "/chat/42/file". A name absent from the template
    // changes nothing.
    m_options.path.replace(QLatin1Char('{') + name + QLatin1Char('}'), encodePathSegment(value));
    return *this;
}

ApiCall &ApiCall::header(const QString &name, std::optional<QString> value)
{
    m_options.headers.set(name, std::move(value));
    return *this;
}

ApiCall &ApiCall::extraHeaders(const HttpHeaders &headers)
{
    // Kept apart from the endpoint's own headers until send() merges them, so the caller's win
    // whatever the order of the building steps.
    m_extraHeaders.merge(headers);
    return *this;
}

ApiCall &ApiCall::query(const QString &key, QueryValue value)
{
    m_options.queryParameters.append({key, std::move(value)});
    return *this;
}

// Runs `write` at once, before returning, so a lambda may capture the endpoint's arguments by
// reference.
ApiCall &ApiCall::jsonBody(const std::function<WireJson()> &write)
{
    m_options.contentType = QStringLiteral("application/json");
    try {
        m_options.body = write();
    } catch (const std::exception &e) {
        // Replaces a path parameter's error recorded earlier, so the body's failure is then the
        // one reported.
        m_buildError = QString::fromUtf8(e.what());
        m_buildErrorTrace = currentStackTrace();
    }
    return *this;
}

ApiCall &ApiCall::formBody(FormFields fields)
{
    m_options.contentType = QStringLiteral("application/x-www-form-urlencoded");
    m_options.body = std::move(fields);
    return *this;
}

ApiCall &ApiCall::multipartBody(const QString &field, const QList<MultipartFile> &files)
{
    m_options.contentType = QStringLiteral("multipart/form-data");
    MultipartForm form;
    // Two files give two parts with the same field name; an empty list leaves a form without
    // parts.
    for (const MultipartFile &file : files)
        form.fields.append({field, file});
    m_options.body = std::move(form);
    return *this;
}

ApiCall &ApiCall::bytesResponse()
{
    m_options.responseType = ResponseType::Bytes;
    return *this;
}

// Takes the call by value so that the coroutine frame owns it while the request is suspended.
QCoro::Task<HttpResponse> ApiCall::send(ApiCall call)
{
    call.m_options.headers.merge(call.m_extraHeaders);
    if (call.m_buildError) {
        // The client's request() is not reached on this path, so the base address is filled in
        // here for the exception's options.
        RequestOptions options = call.m_options;
        options.baseUrl = call.m_client->baseUrl();
        throw HttpException(HttpErrorKind::unknown, std::move(options), std::nullopt, std::nullopt, call.m_buildError,
                            call.m_buildErrorTrace);
    }
    co_return co_await call.m_client->request(std::move(call.m_options));
}

void throwUndecodable(const HttpResponse &response, const std::exception &error)
{
    // Works on a copy because the caller's response is const and the tree may have to be added.
    HttpResponse carried = response;
    // Whoever reads the failure reads the body as a tree, as for any other answer.
    if (carried.tape && !carried.data)
        carried.data = rec::WireView::root(*carried.tape).toWireJson();
    // Copied out first, since the same throw expression moves `carried` away.
    const RequestOptions options = carried.requestOptions;
    throw HttpException(HttpErrorKind::unknown, options, std::move(carried), std::nullopt,
                        QString::fromUtf8(error.what()), currentStackTrace());
}
