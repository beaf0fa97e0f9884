// SPDX-License-Identifier: MIT
// "/mission/": missions, photos, requests, the chosen worker and ratings.
#include "routes_common.h"

#include <QImage>
#include <QPainter>

namespace testbackend {

using namespace routes;

namespace {

// Hands out the stored array itself, not a copy, so a push, an erase or a field change made
// through it is what the next request sees. A pointer or reference to an element must not be kept
// across a push or erase on the same array, because the elements move in memory.
Json &missions(TestBackend &b)
{
    return b.data()["missions"];
}
// One link is one user's request to work on one mission. It names the mission by "mission_id" and
// holds its own copy of the requestor.
Json &links(TestBackend &b)
{
    return b.data()["mission_links"];
}

// The map searches: categories (when any) and the search centre (when given).
Json searchMissions(TestBackend &b, const Request &r)
{
    // The category may be given several times. A mission passes when it has one of the values, and
    // without the parameter the category doesn't restrict the search.
    const QStringList categories = r.queryValues(QStringLiteral("category"));
    Json out = Json::array();
    for (const Json &m : missions(b)) {
        if ((categories.isEmpty() || categories.contains(qstr(m["category"]))) && withinSearch(m["geolocation"], r))
            out.push_back(m);
    }
    // The matches are copies, so a caller may trim or reshape them without touching the stored
    // missions.
    return out;
}

// The short answer shared by the routes that choose, release or cancel. A null requestorId leaves
// "requestor_user_id" out altogether instead of sending it as null.
Json acceptTasklorist(const Json &mission, const Json &requestorId)
{
    Json out{{"mission_id", mission["id"]}, {"mission_status", mission["mission_status"]}};
    if (!requestorId.is_null())
        out["requestor_user_id"] = requestorId;
    return out;
}

// Only title, geolocation, description, category and address come from the body. The rest is set
// here, so a client can't choose the id, the poster or the first status. The body must have passed
// validMissionBody. A null "accepted_user" means that no worker has been chosen yet.
Json newMission(TestBackend &b, const Request &r, const Json &body)
{
    return Json{{"id", newId(b, "m")},
                {"title", body["title"]},
                {"geolocation", body["geolocation"]},
                {"description", body["description"]},
                {"proposal_user", limitedUser(currentUser(b, r))},
                {"accepted_user", nullptr},
                {"category", body["category"]},
                {"address", body["address"]},
                {"created_date", now()},
                {"updated_date", now()},
                {"mission_status", "published"},
                {"chat_id", nullptr},
                {"files", Json::array()},
                {"is_archived", false}};
}

// Used by both create and update, so an update has to send the full set of editable fields, not
// just the changed ones.
bool validMissionBody(const std::optional<Json> &body)
{
    // The type is tested before any key is looked up, because indexing a JSON array or string by
    // name throws.
    if (!body || !body->is_object())
        return false;
    for (const char *key : {"title", "description", "address", "category"}) {
        if (!(*body)[key].is_string())
            return false;
    }
    return (*body)["geolocation"].is_object();
}

// The mission named in the path, only for its poster.
Json *ownMission(TestBackend &b, const Request &r, Response &refusal)
{
    // On success the result points into the stored array, so callers edit the mission in place. On
    // null, refusal holds the answer to send, and each caller has to test for null before it goes
    // on.
    Json *m = findById(missions(b), r.params.value(QStringLiteral("mission_id")));
    if (!m)
        refusal = notFound(QStringLiteral("Mission"));
    else if ((*m)["proposal_user"]["id"] != currentUser(b, r)["id"]) {
        // The mission exists but belongs to someone else, so the answer differs from that for an
        // unknown id. The pointer is cleared as well, since callers look only at that.
        refusal = forbidden();
        m = nullptr;
    }
    return m;
}

// The handlers hold the backend by reference and fetch the arrays anew on each request, so they
// work on the current data and not on its state at installation.
void installMissionCrud(TestBackend &b)
{
    b.addRoute(
        "GET", QStringLiteral("/mission/list"),
        [&b](const Request &r) { return page(searchMissions(b, r), r, 0, 1000); }, true);
    // Registered without the final true that the other mission routes pass, and the handler never
    // asks for the current user.
    b.addRoute("GET", QStringLiteral("/mission/list/public"), [&b](const Request &r) {
        Json out = Json::array();
        // Signed-out visitors only ever see published missions.
        for (const Json &m : searchMissions(b, r)) {
            // The status is tested here because searchMissions looks only at category and place.
            // The copy is cut down to id, title and position, which keeps the poster, the address
            // and the files out of the public answer.
            if (m["mission_status"] == "published")
                out.push_back(Json{{"id", m["id"]}, {"title", m["title"]}, {"geolocation", m["geolocation"]}});
        }
        return page(out, r, 0, 1000);
    });
    b.addRoute(
        "GET", QStringLiteral("/mission/my_missions/list"),
        [&b](const Request &r) {
            const QString me = currentUserId(b, r);
            // An empty text is contained in every title, so a search without a title, or with
            // blanks only, lists all missions of the user. " Plumb " is trimmed to "Plumb" and
            // finds "Fix plumbing".
            const QString title = r.queryValue(QStringLiteral("title")).trimmed();
            Json out = Json::array();
            for (const Json &m : missions(b)) {
                if (qstr(m["proposal_user"]["id"]) == me && qstr(m["title"]).contains(title, Qt::CaseInsensitive))
                    out.push_back(m);
            }
            return page(out, r, 0, 10);
        },
        true);
    b.addRoute(
        "POST", QStringLiteral("/mission/create"),
        [&b](const Request &r) {
            auto body = r.jsonBody();
            if (!validMissionBody(body))
                return badRequest(QStringLiteral("Invalid mission"));
            missions(b).push_back(newMission(b, r, *body));
            // Answers with the element just stored, so the client learns the generated id and
            // dates.
            return Response::json(missions(b).back());
        },
        true);
    b.addRoute(
        "PUT", QStringLiteral("/mission/update/{mission_id}"),
        [&b](const Request &r) {
            Response refusal;
            // Ownership is settled before the body is read, so a stranger gets the refusal even
            // when the body is invalid too.
            Json *m = ownMission(b, r, refusal);
            if (!m)
                return refusal;
            auto body = r.jsonBody();
            if (!validMissionBody(body))
                return badRequest(QStringLiteral("Invalid mission"));
            // Copies a fixed list of keys. Other keys in the body are ignored, so an update can't
            // change the status, the poster, the chosen worker or the files.
            for (const char *key : {"title", "description", "geolocation", "address", "category"})
                (*m)[key] = (*body)[key];
            (*m)["updated_date"] = now();
            return Response::json(*m);
        },
        true);
    b.addRoute(
        "PUT", QStringLiteral("/mission/complete/{mission_id}"),
        [&b](const Request &r) {
            Response refusal;
            // Only the poster can complete a mission. The accepted worker gets the refusal from
            // ownMission.
            Json *m = ownMission(b, r, refusal);
            if (!m)
                return refusal;
            (*m)["mission_status"] = "done";
            return Response::json(*m);
        },
        true);
    b.addRoute(
        "PUT", QStringLiteral("/mission/drop-mission/{mission_id}"),
        [&b](const Request &r) {
            // The accepted worker gives the mission up: it is open to requests again.
            Json *taken = findById(missions(b), r.params.value(QStringLiteral("mission_id")));
            // One path serves two callers, and the worker's case is tried first. The is_object
            // test has to come before the id comparison: "accepted_user" is null until a worker is
            // chosen, and indexing a null value by key would turn it into an object in the stored
            // mission.
            if (taken && (*taken)["accepted_user"].is_object()
                && (*taken)["accepted_user"]["id"] == currentUser(b, r)["id"]) {
                (*taken)["accepted_user"] = nullptr;
                (*taken)["mission_status"] = "published";
                // A null requestor leaves just the mission's id and its new status in the answer.
                return Response::json(acceptTasklorist(*taken, nullptr));
            }
            // Everyone else ends up here. The poster cancels the mission, while other users are
            // refused by ownMission. So "drop" gives "published" for the worker but "cancelled"
            // for the poster.
            Response refusal;
            Json *m = ownMission(b, r, refusal);
            if (!m)
                return refusal;
            (*m)["mission_status"] = "cancelled";
            return Response::json(acceptTasklorist(*m, nullptr));
        },
        true);
    b.addRoute(
        "POST", QStringLiteral("/mission/upload_attachemnt/{mission_id}/photos"),
        [&b](const Request &r) {
            Response refusal;
            Json *m = ownMission(b, r, refusal);
            if (!m)
                return refusal;
            const QList<Part> parts = multipartParts(r);
            // A request that yields no parts is answered as a bad request and leaves the mission
            // as it was.
            if (parts.isEmpty())
                return badRequest(QStringLiteral("No files"));
            // Only the name and content type of a part are kept, not its bytes. The download route
            // later draws a picture from the "file_id" made here, so that id is what ties the
            // upload to its image.
            for (const Part &part : parts) {
                if (part.name != QLatin1String("files"))
                    return badRequest(QStringLiteral("Unexpected field"));
                (*m)["files"].push_back(Json{{"file_name", str(part.fileName)},
                                             {"file_id", newId(b, "file")},
                                             {"format", "photo"},
                                             {"content_type", str(part.contentType)}});
            }
            return Response::json(*m);
        },
        true);
    b.addRoute(
        "DELETE", QStringLiteral("/mission/delete_attachment/{mission_id}/{file_id}"),
        [&b](const Request &r) {
            Response refusal;
            Json *m = ownMission(b, r, refusal);
            if (!m)
                return refusal;
            // A reference, so that the erase below changes the stored mission and not a copy of
            // its file list.
            Json &files = (*m)["files"];
            const QString fileId = r.params.value(QStringLiteral("file_id"));
            for (auto it = files.begin(); it != files.end(); ++it) {
                if (qstr((*it)["file_id"]) == fileId) {
                    // Erasing invalidates the loop's iterator, so the handler has to return here
                    // instead of going on with the loop.
                    files.erase(it);
                    return Response::json(*m);
                }
            }
            return notFound(QStringLiteral("File"));
        },
        true);
}

void installLinks(TestBackend &b)
{
    b.addRoute(
        "GET", QStringLiteral("/mission/mission_link/list"),
        [&b](const Request &r) {
            const QString missionId = r.queryValue(QStringLiteral("mission_id"));
            Json out = Json::array();
            for (const Json &l : links(b)) {
                // Compared as text, because the id from the query is a string while the stored one
                // is a JSON value.
                if (qstr(l["mission_id"]) == missionId)
                    out.push_back(l);
            }
            return page(out, r, 0, 10);
        },
        true);
    b.addRoute(
        "GET", QStringLiteral("/mission/requests/by-user"),
        [&b](const Request &r) {
            const Json me = currentUser(b, r)["id"];
            Json out = Json::array();
            for (const Json &l : links(b)) {
                if (l["requestor_user"]["id"] == me)
                    out.push_back(l);
            }
            // This list isn't cut into pages. The body is the plain array and the number of links
            // goes into the header: three links give "X-Total-Count: 3".
            return Response::json(out).withHeader("X-Total-Count", QByteArray::number(qsizetype(out.size())));
        },
        true);
    b.addRoute(
        "PUT", QStringLiteral("/mission/accept_link/{link_id}"),
        [&b](const Request &r) {
            // Points into the stored links, so the status and the chat id set below stay with the
            // link.
            Json *l = findById(links(b), r.params.value(QStringLiteral("link_id")));
            if (!l)
                return notFound(QStringLiteral("Mission link"));
            (*l)["link_status"] = "accepted";
            // A new link has a null "chat_id". Accepting the same link again finds the id already
            // set and doesn't open a second conversation.
            if ((*l)["chat_id"].is_null()) {
                // Accepting a request opens the conversation between the two.
                const std::string chatId = newId(b, "c");
                (*l)["chat_id"] = chatId;
                // The caller becomes the creator and first participant, the requestor the second.
                // The link and the chat share chatId, which is how one leads to the other. The
                // push goes to the chats array, not to the links, so l still points to its link
                // afterwards.
                b.data()["chats"].push_back(Json{
                    {"id", chatId},
                    {"title", nullptr},
                    {"created_date", now()},
                    {"created_by", currentUser(b, r)["id"]},
                    {"is_blocked", false},
                    {"blocked_by", nullptr},
                    {"blocked_at", nullptr},
                    {"participants",
                     Json::array(
                         {Json{{"id", newId(b, "cp")}, {"user", limitedUser(currentUser(b, r))}, {"archived", false}},
                          Json{{"id", newId(b, "cp")}, {"user", (*l)["requestor_user"]}, {"archived", false}}})},
                    {"media", Json::array()},
                    {"last_mission_id", (*l)["mission_id"]},
                    {"is_archived", false}});
            }
            return Response::json(*l);
        },
        true);
    b.addRoute(
        "PUT", QStringLiteral("/mission/reject_link/{link_id}"),
        [&b](const Request &r) {
            // A rejected link stays stored. "by-user" still lists it, but
            // "has-relation-in-progress" skips it.
            Json *l = findById(links(b), r.params.value(QStringLiteral("link_id")));
            if (!l)
                return notFound(QStringLiteral("Mission link"));
            (*l)["link_status"] = "rejected";
            return Response::json(*l);
        },
        true);
    // The path names the mission, not the link. The link is found by mission and signed-in
    // requestor together, so a user can withdraw only their own request.
    b.addRoute(
        "PUT", QStringLiteral("/mission/drop_mission_link/{mission_id}"),
        [&b](const Request &r) {
            const Json me = currentUser(b, r)["id"];
            const QString missionId = r.params.value(QStringLiteral("mission_id"));
            Json &all = links(b);
            for (auto it = all.begin(); it != all.end(); ++it) {
                if (qstr((*it)["mission_id"]) == missionId && (*it)["requestor_user"]["id"] == me) {
                    // Returns straight after the erase, since the iterator is no longer valid. One
                    // call removes one link.
                    all.erase(it);
                    return Response::json(Json{{"message", "Mission link deleted"}});
                }
            }
            return notFound(QStringLiteral("Mission link"));
        },
        true);
    // Builds the handlers for choosing and for releasing a worker, which differ only in the flag.
    // The inner lambda copies accept, because the parameter is gone once chooseWorker has
    // returned, long before a request arrives.
    auto chooseWorker = [&b](bool accept) {
        return [&b, accept](const Request &r) {
            Json *l = findById(links(b), r.params.value(QStringLiteral("mission_link_id")));
            // The link leads to its mission. An unknown link and a link whose mission no longer
            // exists both leave m null and get the same answer.
            Json *m = l ? findById(missions(b), qstr((*l)["mission_id"])) : nullptr;
            if (!m)
                return notFound(QStringLiteral("Mission link"));
            (*m)["accepted_user"] = accept ? (*l)["requestor_user"] : Json();
            (*m)["mission_status"] = accept ? "in_progress" : "published";
            // Accepting stores the requestor as "accepted_user", whose id drop-mission later
            // compares with the caller. Releasing writes null and "published". The link's own
            // status isn't touched in either case.
            return Response::json(acceptTasklorist(*m, (*l)["requestor_user"]["id"]));
        };
    };
    b.addRoute("PUT", QStringLiteral("/mission/accept-tasklorist/{mission_link_id}"), chooseWorker(true), true);
    b.addRoute("PUT", QStringLiteral("/mission/drop-tasklorist/{mission_link_id}"), chooseWorker(false), true);
}

void installRatings(TestBackend &b)
{
    // Collects the ratings a user has received. The rated user's id is taken out of each copy, as
    // the caller already knows whom it asked about.
    auto ratingsOf = [&b](const QString &userId) {
        Json out = Json::array();
        for (const Json &rating : b.data()["ratings"]) {
            if (qstr(rating["rated_user_id"]) == userId)
                out.push_back(without(rating, {"rated_user_id"}));
        }
        return out;
    };
    // The average is a string with two decimals: 5, 4 and 4 sum to 13, and 13 / 3 gives "4.33".
    // Without ratings it is null, which also avoids dividing by zero.
    auto average = [](const Json &items) {
        double sum = 0;
        for (const Json &i : items)
            sum += i["rating"].get<double>();
        return items.empty() ? Json() : Json(str(QString::number(sum / double(items.size()), 'f', 2)));
    };
    // The two helpers are copied into the handlers, since the local variables end when
    // installRatings returns.
    b.addRoute(
        "PUT", QStringLiteral("/mission/rate-user/{user_id}"),
        [&b, ratingsOf, average](const Request &r) {
            const QString userId = r.params.value(QStringLiteral("user_id"));
            auto body = r.jsonBody();
            // Both the rated user and the mission from the query must exist. Either one missing
            // gives the same answer.
            if (!findById(b.data()["users"], userId)
                || !findById(missions(b), r.queryValue(QStringLiteral("mission_id"))))
                return notFound(QStringLiteral("Mission"));
            // Whole numbers only: 4.5 and "5" are refused. A missing rating is refused too, as
            // looking it up yields null.
            if (!body || !body->is_object() || !(*body)["rating"].is_number_integer())
                return badRequest(QStringLiteral("Invalid rating"));
            const Json &me = currentUser(b, r);
            b.data()["ratings"].push_back(Json{{"rated_user_id", str(userId)},
                                               {"id", newId(b, "r")},
                                               {"rating", (*body)["rating"]},
                                               {"created_at", now()},
                                               {"rating_by_id", me["id"]},
                                               {"reviewer_name", me["full_name"]},
                                               {"review", body->value("review", Json(""))}});
            // Read after the push, so the average and the count in the answer include the rating
            // just given.
            const Json items = ratingsOf(userId);
            return Response::json(
                Json{{"user_id", str(userId)}, {"rating", average(items)}, {"rating_count", items.size()}});
        },
        true);
    b.addRoute(
        "GET", QStringLiteral("/mission/user/{user_id}/ratings"),
        [ratingsOf, average](const Request &r) {
            const Json items = ratingsOf(r.params.value(QStringLiteral("user_id")));
            Json out{{"items", items}, {"total", items.size()}};
            // With no ratings the "average_rating" key is left out, not sent as null.
            if (!items.empty())
                out["average_rating"] = average(items);
            return Response::json(out);
        },
        true);
}

// After the fixed paths: "{mission_id}" would also match "list" or "create".
void installMissionById(TestBackend &b)
{
    b.addRoute(
        "GET", QStringLiteral("/mission/{mission_id}/has-relation-in-progress"),
        [&b](const Request &r) {
            const Json me = currentUser(b, r)["id"];
            const QString missionId = r.params.value(QStringLiteral("mission_id"));
            // Gives the user's first link to the mission that is pending or accepted. Rejected
            // links are passed over, so someone turned down before counts as having no relation.
            for (const Json &l : links(b)) {
                if (qstr(l["mission_id"]) == missionId && l["requestor_user"]["id"] == me
                    && l["link_status"] != "rejected")
                    return Response::json(l);
            }
            return notFound(QStringLiteral("Mission link"));
        },
        true);
    b.addRoute(
        "PUT", QStringLiteral("/mission/{mission_id}/request_link_mission/"),
        [&b](const Request &r) {
            const Json *m = findById(missions(b), r.params.value(QStringLiteral("mission_id")));
            if (!m)
                return notFound(QStringLiteral("Mission"));
            auto body = r.jsonBody();
            // A missing message yields null and is refused just like one of the wrong type. The
            // price is optional and is stored as null when absent.
            if (!body || !body->is_object() || !(*body)["introduction_message"].is_string())
                return badRequest(QStringLiteral("Invalid request"));
            // The null "chat_id" matters later: accept_link opens a conversation only while it is
            // null.
            links(b).push_back(Json{{"id", newId(b, "l")},
                                    {"requestor_user", limitedUser(currentUser(b, r))},
                                    {"mission_id", (*m)["id"]},
                                    {"chat_id", nullptr},
                                    {"link_status", "pending"},
                                    {"link_request_datetime", now()},
                                    {"mission_price", body->value("mission_price", Json())},
                                    {"files", Json::array()},
                                    {"introduction_message", (*body)["introduction_message"]}});
            return Response::json(links(b).back());
        },
        true);
    b.addRoute(
        "GET", QStringLiteral("/mission/{mission_id}"),
        [&b](const Request &r) {
            const Json *m = findById(missions(b), r.params.value(QStringLiteral("mission_id")));
            // Unlike the changing routes, this one doesn't ask who posted the mission.
            return m ? Response::json(*m) : notFound(QStringLiteral("Mission"));
        },
        true);
    b.addRoute(
        "DELETE", QStringLiteral("/mission/{mission_id}"),
        [&b](const Request &r) {
            Response refusal;
            // Called only for its check of existence and ownership. The pointer isn't kept, since
            // the removal that follows would invalidate it.
            if (!ownMission(b, r, refusal))
                return refusal;
            removeById(missions(b), r.params.value(QStringLiteral("mission_id")));
            return Response::json(Json{{"message", "Mission deleted"}});
        },
        true);
}

// A stored picture: a PNG whose colour follows the file id, so that each one looks different.
QByteArray attachmentPicture(const QString &fileId)
{
    QImage image(480, 320, QImage::Format_RGB32);
    // The hue lies between 0 and 359, and the same id gives the same colour on each download. The
    // background is a pale tone of it, the pen a darker one.
    const int hue = int(qHash(fileId) % 360);
    image.fill(QColor::fromHsv(hue, 90, 230));
    QPainter painter(&image);
    painter.setPen(QPen(QColor::fromHsv(hue, 160, 140), 10));
    // The circle sits in the middle of the 480 by 320 picture, and the line crosses it from lower
    // left to upper right with a margin of 40.
    painter.drawEllipse(QPoint(240, 160), 90, 90);
    painter.drawLine(40, 280, 440, 40);
    // Painting has to end before the image is encoded, while the painter is still bound to it.
    painter.end();
    return routes::pngBytes(image);
}

// The pictures of missions and pins, for the signed-in user.
void installAttachmentDownloads(TestBackend &b)
{
    // Registers one route for each kind, for example "/pin/{id}/attachement/{file_id}/download".
    // Only %1 is replaced here, while the names in braces are left for the router.
    for (const char *kind : {"mission", "pin"}) {
        const bool isMission = QLatin1String(kind) == QLatin1String("mission");
        b.addRoute(
            "GET", QStringLiteral("/%1/{id}/attachement/{file_id}/download").arg(QLatin1String(kind)),
            [&b, isMission](const Request &r) {
                // Both branches of the choice are references to stored arrays, so nothing is
                // copied and owner stays valid. A branch returning a temporary would leave it
                // dangling.
                const Json *owner
                    = findById(isMission ? missions(b) : b.data()["pins"], r.params.value(QStringLiteral("id")));
                const QString fileId = r.params.value(QStringLiteral("file_id"));
                if (!owner)
                    return notFound(isMission ? QStringLiteral("Mission") : QStringLiteral("Pin"));
                // An owner without a "files" key counts as having none. The picture is drawn only
                // when the id is listed there, so an invented or deleted file id gets "File" not
                // found.
                for (const Json &file : owner->value("files", Json::array()))
                    if (qstr(file["file_id"]) == fileId)
                        return Response::raw(attachmentPicture(fileId), "image/png");
                return notFound(QStringLiteral("File"));
            },
            true);
    }
}

} // namespace

void installMissionRoutes(TestBackend &backend)
{
    installAttachmentDownloads(backend);
    installMissionCrud(backend);
    installLinks(backend);
    installRatings(backend);
    // Has to stay the last call. Placed earlier, GET "/mission/list" would be looked up as a
    // mission with the id "list" and answered as not found.
    installMissionById(backend);
}

} // namespace testbackend
