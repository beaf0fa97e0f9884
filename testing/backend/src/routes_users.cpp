// SPDX-License-Identifier: MIT
// "/users/", "/password/" and "/token/".
#include "routes_common.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QUuid>

namespace testbackend {

using namespace routes;

namespace {

// The refresh token is a key in the back end's data with the login as its value; "/token/refresh"
// finds the user by it and erases it before it calls this again for the next pair.
Json tokenPair(TestBackend &backend, const QString &login)
{
    const std::string refresh = newId(backend, "refresh");
    backend.data()["refresh_tokens"][refresh] = str(login);
    return Json{{"access_token", str(backend.issueToken(login))}, {"refresh_token", refresh}, {"token_type", "bearer"}};
}

// Copies a fixed list of members, so that others in the stored record, such as "password", stay
// out of the answer. A new member of the user shows here once its key is added to the list.
Json currentUserRecord(TestBackend &backend, const Json &user)
{
    static const char *const keys[] = {"id",
                                       "login",
                                       "full_name",
                                       "email",
                                       "mobile_number",
                                       "photo_id",
                                       "account_type",
                                       "account_status",
                                       "profile",
                                       "created_at",
                                       "last_login",
                                       "account_verification",
                                       "public_name",
                                       "prefered_language",
                                       "work_gallery",
                                       "rating",
                                       "free_coins",
                                       "paid_coins",
                                       "photo_file",
                                       "permissions",
                                       "bio",
                                       "full_address",
                                       "birthday"};
    Json out = Json::object();
    for (const char *key : keys) {
        // A member the user lacks is left out rather than sent as null.
        if (user.contains(key))
            out[key] = user[key];
    }
    int asWorker = 0, asPoster = 0;
    // The two counts are worked out afresh from the missions on each call. A comparison adds 0 or
    // 1, so a done mission counts for its poster and, separately, for its worker.
    for (const Json &m : backend.data()["missions"]) {
        if (m["mission_status"] != "done")
            continue;
        asPoster += m["proposal_user"]["id"] == user["id"];
        // "accepted_user" need not be an object; the test before && keeps the lookup of "id" from
        // throwing on null.
        asWorker += m["accepted_user"].is_object() && m["accepted_user"]["id"] == user["id"];
    }
    out["completed_as_tasklorist"] = asWorker;
    out["completed_as_poster"] = asPoster;
    out["feedback"] = user.value("feedback", Json::array());
    return out;
}

// The uploaded bytes by back end and file id, so that the download routes can serve them back.
QHash<QString, QByteArray> &uploadedBytes(TestBackend &backend)
{
    // Kept by the back end's address, so that two back ends in one process do not share files. Use
    // the returned reference at once: the first call for another back end inserts into the outer
    // hash, which may move the inner ones.
    static QHash<const TestBackend *, QHash<QString, QByteArray>> all;
    return all[&backend];
}

// A stored profile photo: a head-and-shoulders figure on a colour of the photo id.
QByteArray photoPng(const QString &photoId)
{
    QImage image(128, 128, QImage::Format_ARGB32);
    // The remainder keeps the hue within 0 to 359: a hash of 725 gives hue 5. The same id gives
    // the same colour for the whole run.
    image.fill(QColor::fromHsv(int(qHash(photoId) % 360), 90, 210));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 220));
    // The head reaches from y 26 to 74. The shoulders are centred at y 124 with a half-height of
    // 40, so they start at 84 and the lower edge of the image at 128 cuts them off.
    painter.drawEllipse(QPointF(64, 50), 24, 24);
    painter.drawEllipse(QPointF(64, 124), 46, 40);
    // The painter must let go of the image before it is encoded.
    painter.end();
    return routes::pngBytes(image);
}

// A seeded work-gallery picture: a piece of work (a board and its legs) on a colour of the
// file id, so that a gallery shows real pictures before anything was uploaded.
QByteArray galleryPng(const QString &fileId)
{
    QImage image(240, 180, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(int(qHash(fileId) % 360), 60, 225));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(120, 78, 40));
    // The board covers x 40 to 200 and y 60 to 78. Both legs start at its lower edge, are 12 wide
    // and stand 12 in from its ends: 52 - 40 on the left, 200 - 188 on the right.
    painter.drawRoundedRect(QRectF(40, 60, 160, 18), 4, 4);
    painter.drawRect(QRectF(52, 78, 12, 70));
    painter.drawRect(QRectF(176, 78, 12, 70));
    painter.end();
    return routes::pngBytes(image);
}

// Splits an upload in two: the bytes go to uploadedBytes() and the returned record, which the
// caller puts into the user, describes them. The new id ties both together, and the download
// routes look the bytes up by it.
Json storedFile(TestBackend &backend, const Part &part)
{
    const std::string id = newId(backend, "file");
    uploadedBytes(backend).insert(QString::fromStdString(id), part.bytes);
    // "pdf" anywhere in the type comes first, then a type that starts with "video": "video/mp4"
    // gives "video". Everything else, a missing type included, is a "photo".
    const bool pdf = part.contentType.contains(QLatin1String("pdf"));
    const bool video = part.contentType.startsWith(QLatin1String("video"));
    return Json{{"file_name", str(part.fileName)},
                {"file_id", id},
                {"format",
                 pdf         ? "pdf"
                     : video ? "video"
                             : "photo"},
                {"content_type", part.contentType.isEmpty() ? Json() : Json(str(part.contentType))}};
}

// A route on the user named in the path, run only when it is the signed-in one; the handler
// gets that user's record.
template<typename Handler> auto onOwnUser(TestBackend &backend, Handler handler)
{
    // The handler is copied into the route, while the back end is held by reference and must live
    // as long as the route does.
    return [&backend, handler](const Request &r) -> Response {
        // This points into the stored data, so what a handler changes in the record is kept
        // without a further step.
        Json *user = findById(backend.data()["users"], r.params.value(QStringLiteral("user_id")));
        if (!user)
            return notFound(QStringLiteral("User"));
        // Reached with a known user in the path, so an unknown id answers 404 and another user's
        // id 403. The routes built on this are registered as secured: currentUser() has a valid
        // token to go by.
        if ((*user)["id"] != currentUser(backend, r)["id"])
            return forbidden();
        return handler(r, *user);
    };
}

void installUsers(TestBackend &b)
{
    // Not wrapped in onOwnUser(): every signed-in user may look up another.
    b.addRoute(
        "GET", QStringLiteral("/users/{id}"),
        [&b](const Request &r) {
            const Json *user = findById(b.data()["users"], r.params.value(QStringLiteral("id")));
            return user ? Response::json(userRecord(*user)) : notFound(QStringLiteral("User"));
        },
        true);

    b.addRoute("PUT", QStringLiteral("/users/{user_id}/user"),
               onOwnUser(b,
                         [](const Request &r, Json &user) {
                             auto body = r.jsonBody();
                             if (!body || !body->is_object())
                                 return badRequest(QStringLiteral("Invalid body"));
                             // A null member leaves the stored value as it is.
                             for (const auto &[key, value] : body->items()) {
                                 // A key that the record does not have yet is added.
                                 if (!value.is_null())
                                     user[key] = value;
                             }
                             return Response::json(userRecord(user));
                         }),
               true);

    b.addRoute("POST", QStringLiteral("/users/upload_user_photo/{user_id}/photo"),
               onOwnUser(b,
                         [&b](const Request &r, Json &user) {
                             const QList<Part> parts = multipartParts(r);
                             // Checked before storedFile(), so that a refused request leaves no
                             // bytes behind. No file and two files are both refused.
                             if (parts.size() != 1 || parts[0].name != QLatin1String("file"))
                                 return badRequest(QStringLiteral("One file expected"));
                             const Json file = storedFile(b, parts[0]);
                             // The id and the file record are set together: the download route
                             // compares with "photo_id", and the delete route clears both.
                             user["photo_id"] = file["file_id"];
                             user["photo_file"] = file;
                             return Response::json(userRecord(user));
                         }),
               true);

    b.addRoute("DELETE", QStringLiteral("/users/delete_photo/{user_id}/{photo_id}"),
               onOwnUser(b,
                         [](const Request &r, Json &user) {
                             // Just the current photo can be deleted; the id of one that was
                             // replaced earlier answers 404.
                             if (qstr(user["photo_id"]) != r.params.value(QStringLiteral("photo_id")))
                                 return notFound(QStringLiteral("Photo"));
                             // The id stays as a null member, whereas the file record goes
                             // altogether, so currentUserRecord() sends "photo_id" as null and no
                             // "photo_file".
                             user["photo_id"] = nullptr;
                             user.erase("photo_file");
                             return Response::json(userRecord(user));
                         }),
               true);

    b.addRoute("POST", QStringLiteral("/users/upload_user_photo/{user_id}/work-gallery"),
               onOwnUser(b,
                         [&b](const Request &r, Json &user) {
                             // The client sends the gallery with every profile save, also without a file.
                             const QList<Part> parts = multipartParts(r);
                             // A missing or null gallery becomes an empty array first, so that
                             // push_back() has an array to add to and a request without files
                             // leaves one as well.
                             if (!user["work_gallery"].is_array())
                                 user["work_gallery"] = Json::array();
                             for (const Part &part : parts) {
                                 if (part.name != QLatin1String("files"))
                                     return badRequest(QStringLiteral("Unexpected field"));
                                 user["work_gallery"].push_back(storedFile(b, part));
                             }
                             return Response::json(userRecord(user));
                         }),
               true);

    b.addRoute("DELETE", QStringLiteral("/users/delete_work_gallery_photo/{user_id}/work-gallery/{file_id}"),
               onOwnUser(b,
                         [](const Request &r, Json &user) {
                             Json &gallery = user["work_gallery"];
                             const QString fileId = r.params.value(QStringLiteral("file_id"));
                             // The array test is part of the loop condition: a user without a
                             // gallery gets no turn and falls through to the 404 below.
                             for (auto it = gallery.begin(); gallery.is_array() && it != gallery.end(); ++it) {
                                 if (qstr((*it)["file_id"]) == fileId) {
                                     // Erasing makes the iterator invalid, so the handler returns
                                     // at once instead of going on with the loop.
                                     gallery.erase(it);
                                     return message(QStringLiteral("File deleted"));
                                 }
                             }
                             return notFound(QStringLiteral("File"));
                         }),
               true);

    // The user in the path is the reported one, not the caller, hence no onOwnUser() here.
    b.addRoute(
        "PUT", QStringLiteral("/users/report-abuse-user/{user_id}"),
        [&b](const Request &r) {
            const QString userId = r.params.value(QStringLiteral("user_id"));
            if (!findById(b.data()["users"], userId))
                return notFound(QStringLiteral("User"));
            auto body = r.jsonBody();
            // When "reason" is missing, the lookup adds it as null, which is_string() then refuses
            // like a value of another type.
            if (!body || !body->is_object() || !(*body)["reason"].is_string())
                return badRequest(QStringLiteral("Invalid body"));
            // The reporter comes from the request's token and not from the body. A missing
            // description is stored as null.
            Json report{{"id", newId(b, "report")},
                        {"reason", (*body)["reason"]},
                        {"description", body->value("description", Json())},
                        {"reported_user_id", str(userId)},
                        {"reporter_user_id", str(currentUserId(b, r))},
                        {"created_at", now()}};
            b.data()["reports"].push_back(report);
            return Response::json(report);
        },
        true);
}

void installPassword(TestBackend &b)
{
    // Open, since whoever forgot the password has no access token to show. What
    // allowPasswordReset() stores here is what "/password/confirm_reset_password" takes.
    b.addRoute("PUT", QStringLiteral("/password/forgot_password"), [&b](const Request &r) {
        auto body = r.jsonBody();
        if (!body || !body->is_object() || !(*body)["email"].is_string())
            return badRequest(QStringLiteral("Invalid body"));
        // The token goes by e-mail, which this back end does not send; it only makes the reset
        // possible for the one who would read it.
        if (const Json *user = findBy(b.data()["users"], "email", qstr((*body)["email"])))
            b.allowPasswordReset(qstr((*user)["login"]), QUuid::createUuid().toString(QUuid::WithoutBraces));
        // Same answer whether or not the address is known.
        return message(QStringLiteral("RESET_LINK_SENT"));
    });

    b.addRoute("PUT", QStringLiteral("/password/confirm_reset_password"), [&b](const Request &r) {
        auto body = r.jsonBody();
        // The reset token is looked at last, after the body and the user, so a request that fails
        // on these does not use it up.
        if (!body || !body->is_object() || !(*body)["login"].is_string() || !(*body)["password"].is_string())
            return badRequest(QStringLiteral("Invalid body"));
        const QString login = qstr((*body)["login"]);
        Json *user = findBy(b.data()["users"], "login", login);
        if (!user)
            return notFound(QStringLiteral("User"));
        // Only with the token of that user's reset e-mail, once.
        if (!(*body)["token"].is_string() || !b.takePasswordReset(login, qstr((*body)["token"])))
            return badRequest(QStringLiteral("Invalid or expired reset token"));
        (*user)["password"] = (*body)["password"];
        return message(QStringLiteral("PASSWORD_RESET"));
    });
}

void installToken(TestBackend &b)
{
    b.addRoute("POST", QStringLiteral("/token/login_member"), [&b](const Request &r) {
        QString username, password, grant;
        // Fields with other names are ignored, and the last of a repeated field counts.
        for (const auto &[k, v] : formFields(r)) {
            if (k == QLatin1String("username"))
                username = v;
            else if (k == QLatin1String("password"))
                password = v;
            else if (k == QLatin1String("grant_type"))
                grant = v;
        }
        const Json *user = findBy(b.data()["users"], "login", username);
        // The user is tested before the password is read through the pointer. All three failures
        // give the same answer, which does not tell whether the login exists.
        if (grant != QLatin1String("password") || !user || qstr((*user)["password"]) != password)
            return Response::error(401, QStringLiteral("UNAUTHORIZED"),
                                   QStringLiteral("Incorrect username or password"));
        return Response::json(tokenPair(b, username));
    });

    // These refresh tokens live in the back end's data, apart from those that TestSupportRoutes
    // keeps for "/test/token/refresh".
    b.addRoute("POST", QStringLiteral("/token/refresh"), [&b](const Request &r) {
        auto body = r.jsonBody();
        const QString refresh = body && body->is_object() ? qstr(body->value("refresh_token", Json())) : QString();
        Json &known = b.data()["refresh_tokens"];
        // The lookup above leaves "refresh_tokens" null when nobody has signed in yet, hence the
        // object test before contains().
        if (refresh.isEmpty() || !known.is_object() || !known.contains(str(refresh)))
            return Response::error(401, QStringLiteral("UNAUTHORIZED"), QStringLiteral("Invalid refresh token"));
        // Read before the erase, which removes the login along with the token. A second request
        // with the same token then gets 401.
        const QString login = qstr(known[str(refresh)]);
        known.erase(str(refresh));
        return Response::json(tokenPair(b, login));
    });

    b.addRoute(
        "GET", QStringLiteral("/token/current_user"),
        [&b](const Request &r) { return Response::json(currentUserRecord(b, currentUser(b, r))); }, true);
}

} // namespace

// A stored picture of a user, as uploaded.
void installUserFiles(TestBackend &b)
{
    // The bytes are stored without their content type, so every upload goes out as plain octets.
    auto serve = [&b](const QString &fileId) {
        const QHash<QString, QByteArray> &bytes = uploadedBytes(b);
        if (!bytes.contains(fileId))
            return notFound(QStringLiteral("File"));
        return Response::raw(bytes.value(fileId), "application/octet-stream");
    };
    // An uploaded photo as it was sent; a seeded user's current photo is drawn.
    b.addRoute(
        "GET", QStringLiteral("/users/{user_id}/photo/{photo_id}/download"),
        [&b, serve](const Request &r) {
            const QString photoId = r.params.value(QStringLiteral("photo_id"));
            // Uploads are found by file id alone; the user in the path matters just for the drawn
            // pictures below.
            if (uploadedBytes(b).contains(photoId))
                return serve(photoId);
            const Json *user = findById(b.data()["users"], r.params.value(QStringLiteral("user_id")));
            // A photo is drawn for the user's current id alone, so that a made-up id answers 404
            // instead of a picture.
            if (!user || qstr(user->value("photo_id", Json())) != photoId)
                return notFound(QStringLiteral("Photo"));
            return Response::raw(photoPng(photoId), "image/png");
        },
        true);
    // An uploaded gallery picture as it was sent; one of a seeded user's gallery is drawn.
    b.addRoute(
        "GET", QStringLiteral("/users/{user_id}/work-gallery/{file_id}/download"),
        [&b, serve](const Request &r) {
            const QString fileId = r.params.value(QStringLiteral("file_id"));
            if (uploadedBytes(b).contains(fileId))
                return serve(fileId);
            const Json *user = findById(b.data()["users"], r.params.value(QStringLiteral("user_id")));
            // An unknown user counts as one with an empty gallery, so both end in the same 404.
            const Json gallery = user ? user->value("work_gallery", Json::array()) : Json::array();
            for (const Json &file : gallery)
                if (file.is_object() && qstr(file.value("file_id", Json())) == fileId)
                    return Response::raw(galleryPng(fileId), "image/png");
            return notFound(QStringLiteral("File"));
        },
        true);
}

void installUserRoutes(TestBackend &backend)
{
    // dispatch() takes the first match in the order of registration: a route added later is not
    // reached for a path that an earlier pattern of the same method fits too.
    installUserFiles(backend);
    installUsers(backend);
    installPassword(backend);
    installToken(backend);
}

} // namespace testbackend
