// SPDX-License-Identifier: MIT
#include "failure.h"
#include "failure_text.h"
#include "http/http_response.h"

namespace {

// Each key of the error body may be missing or null; otherwise it must have its own JSON type.
void checkErrorBody(const WireJson &body)
{
    // The member pointer selects the type test for each key. Keys other than the four below are
    // not looked at, and the element types inside "values" are not checked.
    auto check = [&body](const char *key, bool (WireJson::*isType)() const noexcept) {
        const auto it = body.find(key);
        if (it != body.end() && !it->is_null() && !((*it).*isType)())
            throw MalformedErrorBody(std::string("error body: unexpected type of \"") + key + '"');
    };
    check("type", &WireJson::is_string);
    check("message", &WireJson::is_string);
    check("values", &WireJson::is_array);
    check("raw_message", &WireJson::is_string);
}

// Numbers and booleans do not count as empty, not even 0 or false, so fromErrorData refuses such a
// body as malformed instead of giving it the default text.
bool isEmptyJson(const WireJson &value)
{
    return value.is_null() || ((value.is_object() || value.is_array()) && value.empty())
        || (value.is_string() && value.get_ref<const std::string &>().empty());
}

bool presentNotNull(const WireJson &object, const char *key)
{
    const auto it = object.find(key);
    return it != object.end() && !it->is_null();
}

// The value must already be known to be a string; get throws a JSON type error for other types.
// Callers run checkErrorBody or is_string first.
QString jsonText(const WireJson &value)
{
    return QString::fromStdString(value.get<std::string>());
}

} // namespace

Failure::~Failure() = default;

const char *Failure::what() const noexcept
{
    // The pointer refers to bytes held by this object, so it is valid only as long as the failure
    // lives and its text is not set again.
    return m_what.isEmpty() ? "Failure" : m_what.constData();
}

ServerFailure::ServerFailure(FailureMessage failureMessage, std::optional<int> code)
    : Failure(code), m_failureMessage(std::move(failureMessage))
{
    // The text is read from the member because the parameter has been moved from. Both values go
    // into one arg call, so a "%1" inside a message is not substituted. Code 404 without a message
    // gives "ServerFailure(404): null".
    setWhat(QStringLiteral("ServerFailure(%1): %2")
                .arg(code ? QString::number(*code) : QStringLiteral("null"),
                     m_failureMessage.message.value_or(QStringLiteral("null"))));
}

ServerFailure ServerFailure::fromErrorData(const HttpResponse &response)
{
    return fromErrorData(response.statusCode, response.statusMessage, response.data);
}

ServerFailure ServerFailure::fromErrorData(std::optional<int> statusCode, const std::optional<QString> &statusText,
                                           const std::optional<WireJson> &body)
{
    FailureMessage fm;
    // This status text bypasses the checks on the body: the value of each key is collected,
    // whatever its type, and the keys are dropped. A body {"email": "taken"} gives the message
    // "BAD REQUEST" and the single value "taken".
    if (statusText && *statusText == QLatin1String("BAD REQUEST")) {
        fm.message = QStringLiteral("BAD REQUEST");
        if (body && body->is_object()) {
            for (const auto &item : body->items())
                fm.values.push_back(item.value());
        }
        return ServerFailure(std::move(fm), statusCode);
    }
    // An empty object, array or string is treated like no body and reaches the default text below.
    // Otherwise a body with no "message" leaves the message unset, and the text functions supply
    // the default later.
    if (body && !isEmptyJson(*body)) {
        if (!body->is_object())
            throw MalformedErrorBody("error body is not an object");
        checkErrorBody(*body);
        if (presentNotNull(*body, "message"))
            fm.message = jsonText(body->at("message"));
        if (presentNotNull(*body, "values"))
            fm.values = body->at("values").get<std::vector<WireJson>>();
        return ServerFailure(std::move(fm), statusCode);
    }
    fm.message = somethingWentWrongText();
    return ServerFailure(std::move(fm), statusCode);
}

WireJson ServerFailure::_tryDecode(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    try {
        return parseWireJson(bytes);
    } catch (const std::exception &) {
        // Wrapping plain text as a JSON string lets fromErrorInfo handle it in the same branch as
        // a quoted JSON string: Not found gives the same message with or without JSON quotes.
        return WireJson(bytes.toStdString());
    }
}

ServerFailure ServerFailure::fromErrorInfo(const QString &text, std::optional<int> code)
{
    FailureMessage fm;
    if (text.isEmpty()) {
        fm.message = somethingWentWrongText();
        return ServerFailure(std::move(fm), code);
    }
    const WireJson decoded = _tryDecode(text);
    if (decoded.is_string()) {
        fm.message = jsonText(decoded);
        return ServerFailure(std::move(fm), code);
    }
    if (!decoded.is_object())
        throw MalformedErrorBody("error text is neither a text nor an object");
    // All four keys are checked before one is chosen, so a wrong type under a later key throws
    // even when an earlier key would decide.
    checkErrorBody(decoded);
    // Only the first key that carries something decides.
    for (const char *key : {"type", "message", "values", "raw_message"}) {
        const auto it = decoded.find(key);
        // Null and empty strings are passed over, but an empty "values" array still decides. When
        // "type" or "raw_message" decides, both fields stay unset: {"type": "a", "message": "b"}
        // gives a failure without a message.
        if (it == decoded.end() || it->is_null() || (it->is_string() && it->get_ref<const std::string &>().empty()))
            continue;
        if (std::string_view(key) == "message")
            fm.message = jsonText(*it);
        else if (std::string_view(key) == "values")
            fm.values = it->get<std::vector<WireJson>>();
        return ServerFailure(std::move(fm), code);
    }
    fm.message = somethingWentWrongText();
    return ServerFailure(std::move(fm), code);
}

// The base is built with an unset message, so what() reads "ServerFailure(504): null". The reason
// and server are available only through their accessors.
ConnectionFailure::ConnectionFailure(Reason reason, QString server)
    : ServerFailure(FailureMessage{}, 504), m_reason(reason), m_server(std::move(server))
{
}

AuthFailure::AuthFailure(QString message, std::optional<int> code) : Failure(code), m_message(std::move(message))
{
    // The member is read here because the parameter was moved into it.
    setWhat(QStringLiteral("AuthFailure: ") + m_message);
}

PlatformFailure::PlatformFailure(QString message, std::optional<int> code)
    : Failure(code), m_message(std::move(message))
{
    setWhat(QStringLiteral("PlatformFailure: ") + m_message);
}

UnknownFailure::UnknownFailure() : Failure(std::nullopt)
{
    setWhat(QStringLiteral("UnknownFailure"));
}
