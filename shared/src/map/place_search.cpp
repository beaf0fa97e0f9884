// SPDX-License-Identifier: MIT
#include "place_search.h"

#include "services/config/app_config.h"
#include "services/http/transfer_guard.h"
#include "web_mercator.h"

#include "wire_json.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <qcoro/qcoronetworkreply.h>

QUrl PlaceSearch::searchUrl(const QString &baseUrl, const QString &text)
{
    QString base = baseUrl;
    // A base with one or several slashes at its end still gives a single slash before "search".
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    // Encode the value ourselves: QUrlQuery would leave "&", "+" and "#" ambiguous.
    const QByteArray url = base.toUtf8() + "/search?q=" + QUrl::toPercentEncoding(text) + "&format=json&limit=1";
    // The bytes are already encoded, so they are parsed as they stand: the text "a&b c" is in them
    // as "a%26b%20c". In strict mode a malformed address gives an invalid URL instead of a
    // repaired one.
    return QUrl::fromEncoded(url, QUrl::StrictMode);
}

// Lets no decoding error out: exceptions from the parser and from the checks below both become a
// DecodeError that carries their message.
PlaceSearch::Result PlaceSearch::parseAnswer(int status, const QByteArray &body)
{
    Result r;
    r.status = status;
    // Only 200 counts as success. A 204, for instance, is reported as HttpError too, and the body
    // is not looked at.
    if (status != 200) {
        r.outcome = Outcome::HttpError;
        r.errorText = httpErrorMessage(status);
        return r;
    }
    try {
        const WireJson json = parseWireJson(body);
        if (!json.is_array())
            throw std::runtime_error("the answer is not a JSON array");
        if (json.empty()) {
            r.outcome = Outcome::NotFound;
            return r;
        }
        const auto &first = json.at(0);
        const std::string lat = first.at("lat").get<std::string>();
        const std::string lon = first.at("lon").get<std::string>();
        bool okLat = false, okLon = false;
        const double latitude = QString::fromStdString(lat).trimmed().toDouble(&okLat);
        const double longitude = QString::fromStdString(lon).trimmed().toDouble(&okLon);
        if (!okLat || !okLon)
            throw std::runtime_error("\"lat\" or \"lon\" is not a number");
        // A text can be a proper number and still no place on the map, such as a latitude of 95.
        if (!WebMercator::isValid(latitude, longitude))
            throw std::runtime_error("the position is out of range");
        r.outcome = Outcome::Found;
        r.position = {latitude, longitude};
    } catch (const std::exception &e) {
        r.outcome = Outcome::DecodeError;
        r.errorText = QString::fromUtf8(e.what());
    }
    return r;
}

// `nam` is held by reference across the wait, so it must stay alive until the reply has finished.
QCoro::Task<PlaceSearch::Result> PlaceSearch::fetch(QNetworkAccessManager &nam, QString baseUrl, QString text,
                                                    QByteArray userAgent)
{
    QNetworkRequest request(searchUrl(baseUrl, text));
    if (!userAgent.isEmpty())
        request.setRawHeader("User-Agent", userAgent);
    QNetworkReply *reply = nam.get(request);
    // Set up before the wait so that both limits apply to the whole transfer. The returned record
    // tells afterwards which of them ended it.
    const auto cut = TransferGuard::guard(reply, TransferGuard::timeout(), qint64(kWireJsonMaxBytes));
    co_await qCoro(reply).waitForFinished();
    // The deletion happens later, from the event loop, so the reply can still be read below.
    reply->deleteLater();
    const QVariant statusAttr = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    Result result;
    // Tested before the status, because a reply cut off midway may already carry a 200 and part of
    // a body.
    if (cut->any()) {
        result.outcome = Outcome::DecodeError;
        result.errorText
            = cut->timedOut ? QStringLiteral("The search timed out") : QStringLiteral("The answer is too large");
    } else if (!statusAttr.isValid()) {
        // Without a status no HTTP answer arrived, as when the connection is refused, so the
        // network error text is used.
        result.outcome = Outcome::DecodeError;
        result.errorText = reply->errorString();
    } else {
        result = parseAnswer(statusAttr.toInt(), reply->readAll());
    }
    co_return result;
}

QString PlaceSearch::notFoundMessage(const QString &text)
{
    return QStringLiteral("No results for \"%1\"").arg(text);
}

QString PlaceSearch::httpErrorMessage(int status)
{
    return QStringLiteral("Search failed (%1)").arg(status);
}
