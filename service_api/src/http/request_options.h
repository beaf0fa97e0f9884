// SPDX-License-Identifier: MIT
#pragma once

#include "http_headers.h"
#include "wire_json.h"

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <optional>
#include <type_traits>
#include <variant>

enum class ResponseType {
    Json, // the body decoded as JSON (a text that is not JSON arrives as a JSON string)
    Bytes, // the body as received
};

// One query value: a scalar written once, or a list whose key repeats per element.
class QueryValue {
public:
    QueryValue(const QString &text) : m_values{text} {}
    QueryValue(const char *text) : m_values{QString::fromUtf8(text)} {}
    QueryValue(bool value) : m_values{value ? QStringLiteral("true") : QStringLiteral("false")} {}
    template<typename N, std::enable_if_t<std::is_integral_v<N> && !std::is_same_v<N, bool>, int> = 0>
    QueryValue(N value) : m_values{QString::number(value)}
    {
    }
    QueryValue(double value) : m_values{QString::number(value, 'g', QLocale::FloatingPointShortest)} {}
    QueryValue(const QStringList &values) : m_values(values), m_list(true) {}

    const QStringList &values() const { return m_values; }
    bool isList() const { return m_list; }
    bool operator==(const QueryValue &) const = default;

private:
    QStringList m_values;
    bool m_list = false;
};

// Keys in the order written on the wire.
using QueryParameters = QList<std::pair<QString, QueryValue>>;

using FormFields = QList<std::pair<QString, QString>>;

struct MultipartFile {
    QString fileName;
    QString contentType; // empty: "application/octet-stream"
    QByteArray bytes;
};

struct MultipartForm {
    // Field name and a text or a file; a list of files is several fields of one name.
    QList<std::pair<QString, std::variant<QString, MultipartFile>>> fields;
};

// A JSON value, a form, a multipart form, raw bytes, or nothing.
using RequestBody = std::variant<std::monostate, WireJson, FormFields, MultipartForm, QByteArray>;

// Everything about one request. The interceptors see and may change it; once sent, the
// encoded body is kept so that a retry resends exactly the same bytes.
struct RequestOptions {
    QByteArray method = "GET";
    QString baseUrl;
    QString path;
    QueryParameters queryParameters;
    HttpHeaders headers;
    // Per-request values for the interceptors; never sent.
    QVariantMap extra;
    QString contentType;
    ResponseType responseType = ResponseType::Json;
    // A successful JSON answer is read into HttpResponse::tape instead of `data` (for
    // record decoders, which read it without building a tree).
    bool readAsTape = false;
    RequestBody body;
    std::optional<QByteArray> encodedBody;

    // Base and path joined as texts, then the query, every value percent-encoded.
    QUrl uri() const;
    // Writes the body to bytes once and fixes the content-type header (with the
    // multipart boundary). Throws std::exception when the body cannot be written.
    void encodeBody();
};

// The security marker that secured endpoints put under "secure" in the extra map.
QVariantList oauth2SecureMarker(const QString &schemeName = QStringLiteral("OAuth2PasswordBearer"));
