// SPDX-License-Identifier: MIT
#include "request_options.h"
#include "url_encoding.h"

#include <QRandomGenerator>

namespace {

// Turns a request description into the address and the body bytes that go on the wire. uri() can
// be called repeatedly and changes nothing, while encodeBody() picks an encoder by the alternative
// held in body, stores the result in encodedBody and sets the Content-Type header to match. Once
// encodedBody is filled, further calls return at once, so body and contentType must be final
// before the first one.
QString joinBaseAndPath(const QString &base, const QString &path)
{
    // Joined as texts: resolving would drop a base path such as "/v1".
    if (base.endsWith(QLatin1Char('/')) && path.startsWith(QLatin1Char('/')))
        return base + path.mid(1);
    return base + path;
}

// Keys and values are escaped, so "&" and "=" inside them cannot pass for separators: ("a b",
// "c&d") becomes "a%20b=c%26d".
QByteArray formBytes(const FormFields &fields)
{
    QByteArray out;
    for (const auto &[k, v] : fields) {
        if (!out.isEmpty())
            out += '&';
        out += QUrl::toPercentEncoding(k) + '=' + QUrl::toPercentEncoding(v);
    }
    return out;
}

QByteArray quoted(const QString &text)
{
    // Quotes and line breaks would end the header value early.
    QByteArray out = text.toUtf8();
    // The backslash goes first; later it would double the backslashes that escape the quotes.
    out.replace('\\', "\\\\").replace('"', "\\\"").replace('\r', "%0D").replace('\n', "%0A");
    return '"' + out + '"';
}

QByteArray newBoundary()
{
    // Every byte is filled below before it is read. Hex turns the 16 bytes into 32 characters that
    // need no quoting in the header.
    QByteArray random(16, Qt::Uninitialized);
    for (char &c : random)
        c = char(QRandomGenerator::global()->bounded(256));
    return "tasklora-boundary-" + random.toHex();
}

QByteArray multipartBytes(const MultipartForm &form, const QByteArray &boundary)
{
    QByteArray out;
    for (const auto &[name, value] : form.fields) {
        out += "--" + boundary + "\r\n";
        out += "Content-Disposition: form-data; name=" + quoted(name);
        if (const auto *file = std::get_if<MultipartFile>(&value)) {
            out += "; filename=" + quoted(file->fileName) + "\r\n";
            out += "Content-Type: "
                + (file->contentType.isEmpty() ? QByteArray("application/octet-stream") : file->contentType.toUtf8())
                + "\r\n\r\n";
            out += file->bytes;
        } else {
            // The first line break ends the disposition line, the second is the blank line that
            // ends the part's headers.
            out += "\r\n\r\n" + std::get<QString>(value).toUtf8();
        }
        // This line break belongs to the next boundary line, not to the content of the part.
        out += "\r\n";
    }
    // The closing "--" marks the end; a form without fields consists of this line alone.
    out += "--" + boundary + "--\r\n";
    return out;
}

} // namespace

QUrl RequestOptions::uri() const
{
    QString url = joinBaseAndPath(baseUrl, path);
    QStringList pairs;
    for (const auto &[key, value] : queryParameters) {
        const QString k = encodeQueryComponent(key);
        // The list "a", "b" under key "k" gives "k=a&k=b"; an empty list writes nothing, not even
        // its key.
        for (const QString &v : value.values())
            pairs << k + QLatin1Char('=') + encodeQueryComponent(v);
    }
    // The base or the path may already carry a query, which is then continued with "&".
    if (!pairs.isEmpty())
        url += (url.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?')) + pairs.join(QLatin1Char('&'));
    // The text is already encoded, so it is read as such; "%26" must not become "%2526".
    return QUrl::fromEncoded(url.toUtf8(), QUrl::TolerantMode);
}

void RequestOptions::encodeBody()
{
    // Encoding a multipart form again would draw a new boundary and so change the bytes.
    if (encodedBody)
        return;
    QString type = contentType;
    if (const auto *json = std::get_if<WireJson>(&body)) {
        const std::string text = json->dump();
        encodedBody = QByteArray(text.data(), qsizetype(text.size()));
        if (type.isEmpty())
            type = QStringLiteral("application/json");
    } else if (const auto *form = std::get_if<FormFields>(&body)) {
        encodedBody = formBytes(*form);
        if (type.isEmpty())
            type = QStringLiteral("application/x-www-form-urlencoded");
    } else if (const auto *multipart = std::get_if<MultipartForm>(&body)) {
        const QByteArray boundary = newBoundary();
        encodedBody = multipartBytes(*multipart, boundary);
        // Replaces even a type set by the caller, because the header must name the boundary used
        // in the bytes.
        type = QStringLiteral("multipart/form-data; boundary=") + QString::fromLatin1(boundary);
    } else if (const auto *raw = std::get_if<QByteArray>(&body)) {
        // Raw bytes get no default type: without contentType the headers stay as they are.
        encodedBody = *raw;
    } else {
        // Without a body, encodedBody stays unset and contentType is not written to the headers.
        return;
    }
    if (!type.isEmpty())
        headers.set(QStringLiteral("Content-Type"), type);
}

QVariantList oauth2SecureMarker(const QString &schemeName)
{
    return QVariantList{
        QVariantMap{{QStringLiteral("type"), QStringLiteral("oauth2")}, {QStringLiteral("name"), schemeName}}};
}
