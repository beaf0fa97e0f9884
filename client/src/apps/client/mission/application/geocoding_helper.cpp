// SPDX-License-Identifier: MIT
#include "geocoding_helper.h"

#include "map/place_search.h"

#include <QCoreApplication>
#include <QCoroNetworkReply>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrlQuery>

#include <charconv>
#include <cmath>

namespace {

QString &geocodingUserAgent()
{
    static QString value = QStringLiteral("TaskloraClient/1.0");
    return value;
}

QString &geocodingServerUrl()
{
    static QString value = QStringLiteral("https://nominatim.openstreetmap.org");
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

void GeocodingHelper::setUserAgent(const QString &value)
{
    if (!value.isEmpty())
        geocodingUserAgent() = value;
}

void GeocodingHelper::setServer(const QString &baseUrl)
{
    if (!baseUrl.isEmpty())
        geocodingServerUrl() = baseUrl;
}

QString GeocodingHelper::server()
{
    return geocodingServerUrl();
}

QString GeocodingHelper::shortestNumber(double value)
{
    if (!std::isfinite(value))
        return QString::number(value);
    char buffer[64];
    const double magnitude = std::fabs(value);
    const bool exponent = value != 0 && (magnitude < 1e-6 || magnitude >= 1e21);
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
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject root = doc.object();
    const QJsonValue address = root.value(QStringLiteral("address"));
    if (!address.isUndefined() && !address.isNull()) {
        if (!address.isObject())
            return std::nullopt;
        const QJsonObject a = address.toObject();
        QStringList parts;
        bool bad = false;
        const auto take = [&](const QString &key) {
            const QJsonValue v = a.value(key);
            if (v.isUndefined() || v.isNull())
                return false;
            if (!v.isString()) {
                bad = true;
                return true;
            }
            parts << v.toString();
            return true;
        };
        take(QStringLiteral("house_number"));
        take(QStringLiteral("road"));
        if (!take(QStringLiteral("city")) && !take(QStringLiteral("town")))
            take(QStringLiteral("village"));
        take(QStringLiteral("postcode"));
        take(QStringLiteral("country"));
        if (bad)
            return std::nullopt;
        if (!parts.isEmpty())
            return parts.join(QStringLiteral(", "));
    }
    const QJsonValue display = root.value(QStringLiteral("display_name"));
    if (display.isString())
        return display.toString();
    return std::nullopt;
}

std::optional<GeocodedPoint> GeocodingHelper::parseSearch(int status, const QByteArray &body)
{
    const PlaceSearch::Result result = PlaceSearch::parseAnswer(status, body);
    if (result.outcome != PlaceSearch::Outcome::Found) {
        if (result.outcome == PlaceSearch::Outcome::DecodeError)
            qDebug().noquote() << "Search error: " + result.errorText;
        return std::nullopt;
    }
    return GeocodedPoint{result.position.latitude, result.position.longitude};
}

QNetworkAccessManager *GeocodingHelper::network()
{
    static QPointer<QNetworkAccessManager> nam;
    if (!nam)
        nam = new QNetworkAccessManager(QCoreApplication::instance());
    return nam;
}

QCoro::Task<std::optional<QString>> GeocodingHelper::reverseGeocode(double latitude, double longitude)
{
    QNetworkReply *reply = network()->get(geocodingRequest(reverseUrl(server(), latitude, longitude)));
    co_await qCoro(reply).waitForFinished();
    reply->deleteLater();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        co_return std::nullopt;
    co_return parseReverse(status.toInt(), reply->readAll());
}

QCoro::Task<std::optional<GeocodedPoint>> GeocodingHelper::search(QString text)
{
    if (text.isEmpty())
        co_return std::nullopt;
    QNetworkReply *reply = network()->get(geocodingRequest(searchUrl(server(), text)));
    co_await qCoro(reply).waitForFinished();
    reply->deleteLater();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        qDebug().noquote() << "Search error: " + reply->errorString();
        co_return std::nullopt;
    }
    co_return parseSearch(status.toInt(), reply->readAll());
}
