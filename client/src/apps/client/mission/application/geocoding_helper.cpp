// SPDX-License-Identifier: MIT
#include "geocoding_helper.h"

#include "helpers/application_end.h"
#include "map/place_search.h"
#include "services/config/app_config.h"
#include "services/http/transfer_guard.h"
#include "wire_json.h"

#include <QCoreApplication>
#include <QCoroNetworkReply>
#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrlQuery>

#include <charconv>
#include <cmath>

namespace {

// Asks a geocoding server for the address at a position or for the position of a place. Both
// requests take the same path: build the URL, send it with the shared User-Agent through one
// network manager, wait under a time and size limit, then hand status and body to a parser that
// needs no network. A failed transfer or unusable answer ends as an empty result, without a reason
// for the caller. The User-Agent is shared by the whole process, so a change applies from the next
// request on.
QString &geocodingUserAgent()
{
    static QString value = QStringLiteral("TaskloraClient/1.0");
    return value;
}

QNetworkRequest geocodingRequest(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setRawHeader("User-Agent", GeocodingHelper::userAgent().toUtf8());
    return request;
}

} // namespace

QString GeocodingHelper::userAgent()
{
    return geocodingUserAgent();
}

// An empty value is ignored and the previous one stays in use.
void GeocodingHelper::setUserAgent(const QString &value)
{
    if (!value.isEmpty())
        geocodingUserAgent() = value;
}

QString GeocodingHelper::shortestNumber(double value)
{
    if (!std::isfinite(value))
        return QString::number(value);
    char buffer[64];
    const double magnitude = std::fabs(value);
    // Outside this range fixed notation would need long runs of zeros; inside it the longest text
    // fits the 64-byte buffer. Zero is below the lower limit but has to read "0.0", so it is
    // excluded.
    const bool exponent = value != 0 && (magnitude < 1e-6 || magnitude >= 1e21);
    // Without a precision, to_chars writes the fewest digits that read back as the same double. It
    // also ignores the locale, so the decimal sign stays a point.
    const auto res = std::to_chars(buffer, buffer + sizeof buffer, value,
                                   exponent ? std::chars_format::scientific : std::chars_format::fixed);
    QString text = QString::fromLatin1(buffer, int(res.ptr - buffer));
    if (exponent) {
        // "1e-07" -> "1e-7", "1e+21" stays signed.
        const qsizetype e = text.indexOf(QLatin1Char('e'));
        QString mantissa = text.left(e);
        QString exp = text.mid(e + 1);
        QString sign;
        if (exp.startsWith(QLatin1Char('-')) || exp.startsWith(QLatin1Char('+'))) {
            sign = exp.left(1);
            exp = exp.mid(1);
        }
        // The exponent comes with at least two digits; the last one stays even if it is a zero.
        while (exp.size() > 1 && exp.startsWith(QLatin1Char('0')))
            exp.remove(0, 1);
        return mantissa + QLatin1Char('e') + sign + exp;
    }
    if (!text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text;
}

QUrl GeocodingHelper::reverseUrl(const QString &baseUrl, double latitude, double longitude)
{
    QString base = baseUrl;
    // Otherwise a base ending in "/" would give "//reverse".
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    QUrl url(base + QStringLiteral("/reverse"));
    url.setQuery(QStringLiteral("lat=%1&lon=%2&format=json&addressdetails=1")
                     .arg(shortestNumber(latitude), shortestNumber(longitude)));
    return url;
}

QUrl GeocodingHelper::searchUrl(const QString &baseUrl, const QString &text)
{
    return PlaceSearch::searchUrl(baseUrl, text);
}

std::optional<QString> GeocodingHelper::parseReverse(int status, const QByteArray &body)
{
    if (status != 200)
        return std::nullopt;
    WireJson root;
    try {
        root = parseWireJson(body);
    } catch (const std::exception &) {
        return std::nullopt;
    }
    if (!root.is_object())
        return std::nullopt;
    // A missing or null address falls through to `display_name`, as does one without a known
    // field; an address of another type rejects the whole answer.
    const auto address = root.find("address");
    if (address != root.end() && !address->is_null()) {
        if (!address->is_object())
            return std::nullopt;
        QStringList parts;
        bool bad = false;
        // Returns whether the key was there, which ends the city, town, village chain at the first
        // hit. A value that is not text also counts as there but sets `bad`, and the answer is
        // then rejected without trying `display_name`.
        const auto take = [&](const char *key) {
            const auto v = address->find(key);
            if (v == address->end() || v->is_null())
                return false;
            if (!v->is_string()) {
                bad = true;
                return true;
            }
            parts << QString::fromStdString(v->get<std::string>());
            return true;
        };
        take("house_number");
        take("road");
        if (!take("city") && !take("town"))
            take("village");
        take("postcode");
        take("country");
        if (bad)
            return std::nullopt;
        // House number "5", road "High Street" and town "Ashford" give "5, High Street, Ashford".
        if (!parts.isEmpty())
            return parts.join(QStringLiteral(", "));
    }
    const auto display = root.find("display_name");
    if (display != root.end() && display->is_string())
        return QString::fromStdString(display->get<std::string>());
    return std::nullopt;
}

std::optional<GeocodedPoint> GeocodingHelper::parseSearch(int status, const QByteArray &body)
{
    const PlaceSearch::Result result = PlaceSearch::parseAnswer(status, body);
    if (result.outcome != PlaceSearch::Outcome::Found) {
        // Not the parser's text: it may quote the answer, and so a place.
        if (result.outcome == PlaceSearch::Outcome::DecodeError)
            qDebug().noquote() << "Search error: the answer cannot be read";
        return std::nullopt;
    }
    return GeocodedPoint{result.position.latitude, result.position.longitude};
}

QNetworkAccessManager *GeocodingHelper::network()
{
    // Goes null once the manager is deleted, so a later call makes a new one instead of using a
    // dead object.
    static QPointer<QNetworkAccessManager> nam;
    // Not a child of the application object: its thread would outlive that object's events.
    if (!nam)
        nam = ApplicationEnd::owned(new QNetworkAccessManager);
    return nam;
}

QCoro::Task<std::optional<QString>> GeocodingHelper::reverseGeocode(QString baseUrl, double latitude, double longitude)
{
    QNetworkReply *reply = network()->get(geocodingRequest(reverseUrl(baseUrl, latitude, longitude)));
    const auto cut = TransferGuard::guard(reply, TransferGuard::timeout(), qint64(kWireJsonMaxBytes));
    co_await qCoro(reply).waitForFinished();
    // Deletion waits for the event loop, so the status and body can still be read below.
    reply->deleteLater();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A reply cut short may hold part of a body, and one without a status got no HTTP answer.
    // Other statuses are left to parseReverse().
    if (cut->any() || !status.isValid())
        co_return std::nullopt;
    co_return parseReverse(status.toInt(), reply->readAll());
}

QCoro::Task<std::optional<GeocodedPoint>> GeocodingHelper::search(QString baseUrl, QString text)
{
    if (text.isEmpty())
        co_return std::nullopt;
    QNetworkReply *reply = network()->get(geocodingRequest(searchUrl(baseUrl, text)));
    const auto cut = TransferGuard::guard(reply, TransferGuard::timeout(), qint64(kWireJsonMaxBytes));
    co_await qCoro(reply).waitForFinished();
    reply->deleteLater();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Checked before the status, since a reply cut for its size may already carry a valid one.
    if (cut->any()) {
        qDebug().noquote() << (cut->timedOut ? "Search error: timed out" : "Search error: answer too large");
        co_return std::nullopt;
    }
    if (!status.isValid()) {
        // Not the network's text: it quotes the address, which carries the searched place.
        qDebug().noquote() << QStringLiteral("Search error: network error %1").arg(int(reply->error()));
        co_return std::nullopt;
    }
    co_return parseSearch(status.toInt(), reply->readAll());
}
