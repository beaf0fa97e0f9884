// SPDX-License-Identifier: MIT
#pragma once

#include "geo_point.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

class QNetworkAccessManager;

// The place search against the geocoding service: its address, its request and the reading of
// its answer.
class PlaceSearch {
public:
    enum class Outcome { Found, NotFound, HttpError, DecodeError };
    struct Result {
        Outcome outcome = Outcome::DecodeError;
        GeoPoint position;
        int status = 0;
        QString errorText;
    };

    // "{base}/search?q=<text, every reserved character percent-encoded>&format=json&limit=1".
    static QUrl searchUrl(const QString &baseUrl, const QString &text);
    // Status 200 with a JSON array: its first element's "lat" and "lon" texts. An empty
    // array is NotFound; another status HttpError; anything unreadable (also a position
    // outside -90..90 / -180..180) DecodeError.
    static Result parseAnswer(int status, const QByteArray &body);
    // Asks `baseUrl` for `text` (with `userAgent` unless it is empty), within the transfer
    // time-out and size cap; a cut or unanswered request is a DecodeError with its text.
    static QCoro::Task<Result> fetch(QNetworkAccessManager &nam, QString baseUrl, QString text, QByteArray userAgent);
    // Texts of the mobile map's dialogs.
    static QString notFoundMessage(const QString &text);
    static QString httpErrorMessage(int status);
};
