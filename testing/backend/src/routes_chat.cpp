// SPDX-License-Identifier: MIT
// "/chat/" (REST side) and "/notifications/".
#include "routes_common.h"

namespace testbackend {

using namespace routes;

namespace {

// The chat of the path, only for one of its participants.
Json *ownChat(TestBackend &b, const Request &r, Response &refusal)
{
    Json *chat = findById(b.data()["chats"], r.params.value(QStringLiteral("chat_id")));
    if (!chat) {
        refusal = notFound(QStringLiteral("Chat"));
        return nullptr;
    }
    const Json me = currentUser(b, r)["id"];
    for (const Json &p : (*chat)["participants"]) {
        if (p["user"].is_object() && p["user"]["id"] == me)
            return chat;
    }
    refusal = forbidden();
    return nullptr;
}

const char *flag(bool value)
{
    // The back end writes Python booleans; readers lower-case them.
    return value ? "True" : "False";
}

void installChat(TestBackend &b)
{
    b.addRoute("GET", QStringLiteral("/chat/list"), [&b](const Request &r) {
        const Json me = currentUser(b, r)["id"];
        Json out = Json::array();
        for (const Json &chat : b.data()["chats"]) {
            for (const Json &p : chat["participants"]) {
                if (p["user"].is_object() && p["user"]["id"] == me) {
                    out.push_back(chat);
                    break;
                }
            }
        }
        return Response::json(out);
    }, true);
    b.addRoute("GET", QStringLiteral("/chat/chats/{chat_id}/unread/count"), [&b](const Request &r) {
        Response refusal;
        const Json *chat = ownChat(b, r, refusal);
        if (!chat)
            return refusal;
        const Json &unread = b.data()["unread"][str(qstr((*chat)["id"]))];
        const std::string me = str(currentUserId(b, r));
        return Response::json(Json{{"chat_id", (*chat)["id"]}, {"unread_count", unread.value(me, 0)}});
    }, true);
    b.addRoute("GET", QStringLiteral("/chat/{chat_id}/message/list"), [&b](const Request &r) {
        Response refusal;
        const Json *chat = ownChat(b, r, refusal);
        if (!chat)
            return refusal;
        Json all = Json::array(); // oldest first
        for (const Json &m : b.data()["messages"]) {
            if (m["chat_id"] == (*chat)["id"])
                all.push_back(m);
        }
        const int size = qMax(1, r.queryValue(QStringLiteral("pageSize")).toInt());
        const long n = long(all.size());
        auto indexOf = [&](const QString &id) {
            for (long i = 0; i < n; ++i) {
                if (qstr(all[size_t(i)]["id"]) == id)
                    return i;
            }
            return -1L;
        };
        // The window [from, to): after an anchor, before one, or the newest page.
        long from = qMax(0L, n - size), to = n;
        const QString after = r.queryValue(QStringLiteral("after_message_id"));
        const QString before = r.queryValue(QStringLiteral("before_message_id"));
        if (!after.isEmpty()) {
            const long i = indexOf(after);
            if (i < 0)
                return notFound(QStringLiteral("Message"));
            from = i + 1;
            to = qMin(n, from + size);
        } else if (!before.isEmpty()) {
            const long i = indexOf(before);
            if (i < 0)
                return notFound(QStringLiteral("Message"));
            to = i;
            from = qMax(0L, to - size);
        }
        Json out = Json::array();
        for (long i = from; i < to; ++i)
            out.push_back(all[size_t(i)]);
        return Response::json(out)
            .withHeader("X-Total-Count", QByteArray::number(n))
            .withHeader("X-Chat-Newer-Reached", flag(to >= n))
            .withHeader("X-Chat-Older-Reached", flag(from <= 0));
    }, true);
    b.addRoute("POST", QStringLiteral("/chat/{chat_id}/file"), [&b](const Request &r) {
        Response refusal;
        Json *chat = ownChat(b, r, refusal);
        if (!chat)
            return refusal;
        const QList<Part> parts = multipartParts(r);
        if (parts.size() != 1 || parts[0].name != QLatin1String("file"))
            return badRequest(QStringLiteral("One file expected"));
        const std::string fileId = newId(b, "file");
        (*chat)["media"].push_back(fileId);
        return Response::json(Json(fileId));
    }, true);
    b.addRoute("POST", QStringLiteral("/chat/{chat_id}/read-receipt"), [&b](const Request &r) {
        Response refusal;
        const Json *chat = ownChat(b, r, refusal);
        if (!chat)
            return refusal;
        b.data()["unread"][str(qstr((*chat)["id"]))][str(currentUserId(b, r))] = 0;
        Response done;
        done.status = 204;
        return done;
    }, true);
    b.addRoute("GET", QStringLiteral("/chat/{chat_id}"), [&b](const Request &r) {
        Response refusal;
        const Json *chat = ownChat(b, r, refusal);
        return chat ? Response::json(*chat) : refusal;
    }, true);
}

Json myNotifications(TestBackend &b, const Request &r)
{
    const Json me = currentUser(b, r)["id"];
    Json out = Json::array();
    for (const Json &n : b.data()["notifications"]) {
        if (n["user_id"] == me)
            out.push_back(n);
    }
    return out;
}

void installNotifications(TestBackend &b)
{
    b.addRoute("GET", QStringLiteral("/notifications/"), [&b](const Request &r) {
        return page(myNotifications(b, r), r, 0, 100);
    }, true);
    b.addRoute("GET", QStringLiteral("/notifications/count"), [&b](const Request &r) {
        qint64 unread = 0;
        for (const Json &n : myNotifications(b, r))
            unread += n["is_read"] == false;
        return Response::json(Json(unread));
    }, true);
    auto markRead = [&b](const Request &r, bool all) {
        const Json me = currentUser(b, r)["id"];
        const QStringList ids = r.queryValues(QStringLiteral("notification_ids"));
        for (Json &n : b.data()["notifications"]) {
            if (n["user_id"] == me && (all || ids.contains(qstr(n["id"])))) {
                n["is_read"] = true;
                n["updated_at"] = now();
            }
        }
        return message();
    };
    b.addRoute("PATCH", QStringLiteral("/notifications/read"), [markRead](const Request &r) { return markRead(r, false); }, true);
    b.addRoute("PATCH", QStringLiteral("/notifications/read_all"), [markRead](const Request &r) { return markRead(r, true); }, true);
    auto device = [&b](bool add) {
        return [&b, add](const Request &r) {
            const auto body = r.jsonBody();
            if (!body || !body->is_object() || !(*body)["token"].is_string() || !(*body)["platform"].is_string())
                return badRequest(QStringLiteral("Invalid token"));
            Json &devices = b.data()["devices"];
            for (auto it = devices.begin(); it != devices.end(); ++it) {
                if ((*it)["token"] == (*body)["token"]) {
                    devices.erase(it);
                    break;
                }
            }
            if (add)
                devices.push_back(Json{{"token", (*body)["token"]}, {"platform", (*body)["platform"]}, {"user_id", currentUser(b, r)["id"]}});
            return message();
        };
    };
    b.addRoute("POST", QStringLiteral("/notifications/register"), device(true), true);
    b.addRoute("POST", QStringLiteral("/notifications/unregister"), device(false), true);
}

} // namespace

void installChatRoutes(TestBackend &backend)
{
    installChat(backend);
    installNotifications(backend);
}

} // namespace testbackend
