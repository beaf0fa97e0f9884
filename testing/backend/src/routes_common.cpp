// SPDX-License-Identifier: MIT
#include "routes_common.h"

#include <QBuffer>
#include <QDateTime>
#include <QRegularExpression>

#include <array>
#include <cmath>

namespace testbackend::routes {

std::string str(const QString &text)
{
    return text.toStdString();
}

// Text form used for comparing ids: a string comes without quotes, null becomes an empty text, and
// anything else its JSON form, so the number 7 and the string "7" compare equal.
QString qstr(const Json &value)
{
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    if (value.is_null())
        return QString();
    return QString::fromStdString(value.dump());
}

// The first match wins. The pointer leads into `array`, so it can be written through but must not
// be kept across an insertion or removal there.
Json *findBy(Json &array, const char *key, const QString &id)
{
    if (!array.is_array())
        return nullptr;
    for (Json &item : array) {
        if (item.contains(key) && qstr(item[key]) == id)
            return &item;
    }
    return nullptr;
}

// Takes out the first match and returns at once, since erasing invalidates the iterator. False
// means that nothing had this id.
bool removeById(Json &array, const QString &id)
{
    for (auto it = array.begin(); it != array.end(); ++it) {
        if (qstr((*it)["id"]) == id) {
            array.erase(it);
            return true;
        }
    }
    return false;
}

Response notFound(const QString &what)
{
    return Response::error(404, QStringLiteral("NOT_FOUND"), what + QStringLiteral(" not found"));
}

Response badRequest(const QString &message)
{
    return Response::error(400, QStringLiteral("BAD_REQUEST"), message);
}

Response forbidden()
{
    return Response::error(403, QStringLiteral("FORBIDDEN"), QStringLiteral("Not allowed"));
}

Response message(const QString &text)
{
    return Response::json(Json{{"message", str(text)}});
}

// A reference into the stored users, so changes made through it last. When no user fits, callers
// get a shared empty object instead, whose "id" reads as null.
Json &currentUser(TestBackend &backend, const Request &request)
{
    const QString login = backend.userForRequest(request).value_or(QString());
    Json *user = findBy(backend.data()["users"], "login", login);
    static Json none = Json::object();
    return user ? *user : none;
}

QString currentUserId(TestBackend &backend, const Request &request)
{
    return qstr(currentUser(backend, request)["id"]);
}

// Missing fields are answered as null, so the four keys are present whatever the record holds.
Json limitedUser(const Json &user)
{
    return Json{{"id", user.value("id", Json())},
                {"login", user.value("login", Json())},
                {"public_name", user.value("public_name", Json())},
                {"photo_id", user.value("photo_id", Json())}};
}

Json without(Json value, std::initializer_list<const char *> keys)
{
    for (const char *key : keys)
        value.erase(key);
    return value;
}

// Missing, unreadable or out-of-range values fall back to the defaults. Index 2 with size 10 gives
// items 20 to 29; a page past the end is an empty array, still with the full total in the header.
Response page(const Json &items, const Request &request, int defaultIndex, int defaultSize)
{
    bool okIndex = false, okSize = false;
    int index = request.queryValue(QStringLiteral("pageIndex")).toInt(&okIndex);
    int size = request.queryValue(QStringLiteral("pageSize")).toInt(&okSize);
    if (!okIndex || index < 0)
        index = defaultIndex;
    if (!okSize || size <= 0)
        size = defaultSize;
    Json out = Json::array();
    // Widened before multiplying, so that a large index times a large size does not overflow int
    // where qsizetype is 64 bits.
    const qsizetype first = qsizetype(index) * size;
    for (qsizetype i = first; i < qsizetype(items.size()) && i < first + size; ++i)
        out.push_back(items[size_t(i)]);
    return Response::json(out).withHeader("X-Total-Count", QByteArray::number(qsizetype(items.size())));
}

namespace {

// The CRC-32 that PNG chunks carry, one table lookup a byte. The table is built on the first call
// and kept; the inversions at start and end are part of the checksum, and readers reject chunks
// without them.
quint32 crc32(const QByteArray &bytes)
{
    static const auto table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 c = 0xffffffffu;
    for (const char b : bytes)
        c = table[(c ^ quint8(b)) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

// PNG stores its integers with the highest byte first whatever the machine's order: 480 becomes 00
// 00 01 e0.
void appendBigEndian(QByteArray &out, quint32 value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(char((value >> shift) & 0xff));
}

} // namespace

QByteArray pngBytes(const QImage &image)
{
    // Written here: Qt's writer asks every image-format plug-in installed before its own PNG
    // writer, which would load them all into the process of an end-to-end test and hide which
    // ones the client itself loads.
    const bool alpha = image.hasAlphaChannel();
    // These two formats lay out the bytes in memory as R, G, B and perhaps A, the order PNG wants,
    // so rows can be copied as they are.
    const QImage pixels = image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    const int rowBytes = pixels.width() * (alpha ? 4 : 3);
    QByteArray rows;
    rows.reserve((rowBytes + 1) * pixels.height());
    for (int y = 0; y < pixels.height(); ++y) {
        rows.append('\0'); // no filter
        // Just rowBytes are copied because QImage pads its lines to four bytes: an RGB row 5
        // pixels wide has 15 bytes of picture in a line of 16.
        rows.append(reinterpret_cast<const char *>(pixels.constScanLine(y)), rowBytes);
    }
    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    const auto chunk = [&out](const char *type, const QByteArray &data) {
        // The checksum covers the type and the data, but the length in front counts the data
        // alone.
        const QByteArray body = QByteArray(type, 4) + data;
        appendBigEndian(out, quint32(data.size()));
        out += body;
        appendBigEndian(out, crc32(body));
    };
    QByteArray header;
    appendBigEndian(header, quint32(pixels.width()));
    appendBigEndian(header, quint32(pixels.height()));
    header.append(char(8)); // bits a sample
    header.append(char(alpha ? 6 : 2)); // RGBA or RGB
    header.append(QByteArray(3, '\0')); // deflate, adaptive filters, not interlaced
    chunk("IHDR", header);
    chunk("IDAT", qCompress(rows).mid(4)); // a zlib stream after Qt's four-byte length
    chunk("IEND", {});
    return out;
}

std::string now()
{
    return str(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ")));
}

// One counter serves every prefix, so numbers do not repeat between kinds: with no counter stored,
// the first message is "msg-100" and a file after it "file-101".
std::string newId(TestBackend &backend, const char *prefix)
{
    Json &counter = backend.data()["next_id"];
    const qint64 next = counter.is_number_integer() ? counter.get<qint64>() + 1 : 100;
    counter = next;
    return std::string(prefix) + "-" + std::to_string(next);
}

bool withinSearch(const Json &geolocation, const Request &request)
{
    bool okLat = false, okLng = false, okRadius = false;
    const double lat = request.queryValue(QStringLiteral("latitude")).toDouble(&okLat);
    const double lng = request.queryValue(QStringLiteral("longitude")).toDouble(&okLng);
    const double radius = request.queryValue(QStringLiteral("radius")).toDouble(&okRadius);
    // One missing or unreadable value of the three switches the filter off.
    if (!okLat || !okLng || !okRadius)
        return true;
    const double toRad = M_PI / 180.0;
    const double lat2 = qstr(geolocation.value("latitude", Json())).toDouble() * toRad;
    const double lng2 = qstr(geolocation.value("longitude", Json())).toDouble() * toRad;
    const double dLat = lat2 - lat * toRad;
    const double dLng = lng2 - lng * toRad;
    // Haversine formula for the distance on a sphere of radius 6371000 m. One degree of latitude
    // comes to about 111195 m, so a radius of 111000 leaves such a place out and 112000 lets it
    // in.
    const double a = std::sin(dLat / 2) * std::sin(dLat / 2)
        + std::cos(lat * toRad) * std::cos(lat2) * std::sin(dLng / 2) * std::sin(dLng / 2);
    return 2 * 6371000.0 * std::asin(std::sqrt(a)) <= radius;
}

// Walks from delimiter to delimiter. Without a boundary in the Content-Type the list is empty; a
// part with no delimiter after it is dropped and the earlier ones are kept.
QList<Part> multipartParts(const Request &request)
{
    QList<Part> parts;
    static const QRegularExpression boundaryRx(QStringLiteral("boundary=\"?([^\";]+)\"?"));
    const auto m = boundaryRx.match(QString::fromLatin1(request.header("Content-Type")));
    if (!m.hasMatch())
        return parts;
    const QByteArray delimiter = "--" + m.captured(1).toLatin1();
    qsizetype pos = request.body.indexOf(delimiter);
    static const QRegularExpression nameRx(QStringLiteral("name=\"((?:[^\"\\\\]|\\\\.)*)\""));
    static const QRegularExpression fileRx(QStringLiteral("filename=\"((?:[^\"\\\\]|\\\\.)*)\""));
    static const QRegularExpression typeRx(QStringLiteral("(?im)^content-type:\\s*([^\\r\\n]+)"));
    while (pos >= 0) {
        const qsizetype start = pos + delimiter.size();
        if (request.body.mid(start, 2) == "--")
            break;
        // The line break before a delimiter belongs to the delimiter, not to the part, so file
        // bytes come out without an extra CR LF.
        const qsizetype next = request.body.indexOf("\r\n" + delimiter, start);
        if (next < 0)
            break;
        const QByteArray chunk = request.body.mid(start + 2, next - start - 2);
        const qsizetype split = chunk.indexOf("\r\n\r\n");
        const QString head = QString::fromUtf8(chunk.left(split));
        Part part;
        part.name = nameRx.match(head).captured(1);
        part.fileName = fileRx.match(head).captured(1);
        part.contentType = typeRx.match(head).captured(1).trimmed();
        part.bytes = split < 0 ? QByteArray() : chunk.mid(split + 4);
        parts << part;
        // Skips that line break, so `pos` is again at the start of a delimiter, as the loop
        // expects.
        pos = next + 2;
    }
    return parts;
}

QList<std::pair<QString, QString>> formFields(const Request &request)
{
    QList<std::pair<QString, QString>> out;
    for (const QByteArray &pair : request.body.split('&')) {
        if (pair.isEmpty())
            continue;
        const qsizetype eq = pair.indexOf('=');
        QByteArray k = eq < 0 ? pair : pair.left(eq);
        QByteArray v = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        // Plus signs must become spaces before the percent decoding, or an encoded plus would be
        // lost as well: "a%2Bb+c" gives "a+b c".
        k.replace('+', ' ');
        v.replace('+', ' ');
        out.append({QString::fromUtf8(QByteArray::fromPercentEncoding(k)),
                    QString::fromUtf8(QByteArray::fromPercentEncoding(v))});
    }
    return out;
}

} // namespace testbackend::routes
