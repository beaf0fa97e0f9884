// SPDX-License-Identifier: MIT
// Helpers shared by the REST routes of the back end's interface.
#pragma once

#include "test_backend.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <initializer_list>
#include <optional>
#include <string>

namespace testbackend {

// The route groups, registered by installApiRoutes.
void installMissionRoutes(TestBackend &backend);
void installUserRoutes(TestBackend &backend);
void installChatRoutes(TestBackend &backend);
void installPaymentRoutes(TestBackend &backend);

namespace routes {

std::string str(const QString &text);
QString qstr(const Json &value);

// The element of `array` whose `key` equals `id` (as text), or null.
Json *findBy(Json &array, const char *key, const QString &id);
inline Json *findById(Json &array, const QString &id)
{
    return findBy(array, "id", id);
}
bool removeById(Json &array, const QString &id);

// The back end's 404 body, e.g. "Mission not found".
Response notFound(const QString &what);
Response badRequest(const QString &message);
Response forbidden();
Response message(const QString &text = QStringLiteral("ACTION_DONE_SUCCESSFULLY"));

// The signed-in user's seed entry (secured routes only get here with a valid token).
Json &currentUser(TestBackend &backend, const Request &request);
QString currentUserId(TestBackend &backend, const Request &request);
// A user in the shape that nests in other records: id, login, public_name, photo_id.
Json limitedUser(const Json &user);
// A copy without the given keys (the seed keeps a few of its own beside the record's).
Json without(Json value, std::initializer_list<const char *> keys);
// The user record as answered: the password stays in the seed.
inline Json userRecord(const Json &user)
{
    return without(user, {"password"});
}

// The page of `items` asked for by "pageIndex"/"pageSize" (or the defaults), with
// the total in "X-Total-Count".
Response page(const Json &items, const Request &request, int defaultIndex, int defaultSize);

// The picture as PNG bytes, as the file routes answer it.
QByteArray pngBytes(const QImage &image);

// Date-time texts as the back end writes them: UTC, milliseconds, "Z".
std::string now();
// A fresh identifier with the given prefix.
std::string newId(TestBackend &backend, const char *prefix);

// Within `radius` metres of the request's "latitude"/"longitude"; true when the request has none.
bool withinSearch(const Json &geolocation, const Request &request);

struct Part {
    QString name;
    QString fileName;
    QString contentType;
    QByteArray bytes;
};
// The parts of a "multipart/form-data" body.
QList<Part> multipartParts(const Request &request);
// The fields of a form-encoded body.
QList<std::pair<QString, QString>> formFields(const Request &request);

} // namespace routes
} // namespace testbackend
