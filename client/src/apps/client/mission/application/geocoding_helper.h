// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <optional>

class QNetworkAccessManager;

struct GeocodedPoint {
    double latitude = 0;
    double longitude = 0;
};

// Place search and reverse geocoding against a Nominatim-style server. Requests
// carry only the User-Agent: the geocoding server is not ours, so no bearer ever goes there.
class GeocodingHelper {
public:
    // The one User-Agent of every geocoding request.
    static QString userAgent();
    static void setUserAgent(const QString &value);

    // Shortest text that reads back as the same double; a whole number keeps ".0" and tiny
    // magnitudes use an exponent ("1e-7").
    static QString shortestNumber(double value);
    static QUrl reverseUrl(const QString &baseUrl, double latitude, double longitude);
    static QUrl searchUrl(const QString &baseUrl, const QString &text);
    // house number, road, city|town|village, postcode, country joined by ", ", else
    // "display_name"; nothing on any other status or an unreadable body.
    static std::optional<QString> parseReverse(int status, const QByteArray &body);
    // First element's "lat"/"lon" of a 200 list; nothing otherwise (also out of range).
    static std::optional<GeocodedPoint> parseSearch(int status, const QByteArray &body);

    // Against the server at `baseUrl` (the configured geocoding server).
    static QCoro::Task<std::optional<QString>> reverseGeocode(QString baseUrl, double latitude, double longitude);
    static QCoro::Task<std::optional<GeocodedPoint>> search(QString baseUrl, QString text);

private:
    static QNetworkAccessManager *network();
};
