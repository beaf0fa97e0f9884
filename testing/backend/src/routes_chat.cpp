// SPDX-License-Identifier: MIT
// "/chat/" (REST side) and "/notifications/".
#include "routes_common.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QVariant>
#include <QWebSocket>

namespace testbackend {

using namespace routes;

namespace {

// The chat of the path, only for one of its participants.
Json *ownChat(TestBackend &b, const Request &r, Response &refusal)
{
    // The pointer leads into the stored data, not a copy, so the upload route can append to the
    // chat through it. When it is null, `refusal` holds the answer to send: 404 for an unknown
    // chat, 403 for one the user takes no part in.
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

// A chat as the back end answers it: each participant's user as that user's record is now (a
// public name changed since the chat began shows the new one).
Json chatAsNow(TestBackend &b, Json chat)
{
    // `chat` came in by value, so the fresh names go into the answer and the stored record keeps
    // its old ones. A participant whose user is not an object, or is no longer found by id, stays
    // as it was.
    for (Json &p : chat["participants"]) {
        if (!p["user"].is_object())
            continue;
        if (const Json *user = findById(b.data()["users"], qstr(p["user"]["id"])))
            p["user"] = limitedUser(*user);
    }
    return chat;
}

// The bytes of chat files uploaded to each back end, by file id.
QHash<QString, QByteArray> &chatFileBytes(TestBackend &backend)
{
    // Keyed by address so that two back ends in one process keep their uploads apart. Use the
    // returned reference at once: adding another back end's entry can move the inner tables.
    static QHash<const TestBackend *, QHash<QString, QByteArray>> all;
    return all[&backend];
}

// A seeded chat picture: a landscape in the colours of its file id.
QByteArray chatPicturePng(const QString &fileId)
{
    QImage image(480, 360, QImage::Format_RGB32);
    // The same id gives the same hue within a run, so a picture fetched twice looks the same. The
    // remainder keeps the hue in 0 to 359, the range fromHsv takes; the shifted hues below wrap
    // likewise, e.g. 340 + 40 gives 20.
    const int hue = int(qHash(fileId) % 360);
    QLinearGradient sky(0, 0, 0, 360);
    sky.setColorAt(0, QColor::fromHsv(hue, 60, 250));
    sky.setColorAt(1, QColor::fromHsv((hue + 40) % 360, 120, 200));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(image.rect(), sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 236, 160));
    painter.drawEllipse(QPointF(360, 90), 40, 40);
    painter.setBrush(QColor::fromHsv((hue + 120) % 360, 110, 140));
    painter.drawPolygon(QPolygonF{{0, 360}, {0, 250}, {140, 170}, {270, 260}, {380, 200}, {480, 260}, {480, 360}});
    // The painter has to let go of the image before its pixels are read for the PNG.
    painter.end();
    return routes::pngBytes(image);
}

const char *flag(bool value)
{
    // The back end writes Python booleans; readers lower-case them.
    return value ? "True" : "False";
}

// Handlers whose path names a chat start with ownChat and send back its refusal when it finds
// none. They capture the back end by reference, so it must outlive its routes.
void installChat(TestBackend &b)
{
    b.addRoute(
        "GET", QStringLiteral("/chat/list"),
        [&b](const Request &r) {
            const Json me = currentUser(b, r)["id"];
            Json out = Json::array();
            for (const Json &chat : b.data()["chats"]) {
                for (const Json &p : chat["participants"]) {
                    if (p["user"].is_object() && p["user"]["id"] == me) {
                        out.push_back(chatAsNow(b, chat));
                        // One match is enough; going on would list the chat twice if the user
                        // stood twice among the participants.
                        break;
                    }
                }
            }
            return Response::json(out);
        },
        true);
    b.addRoute(
        "GET", QStringLiteral("/chat/chats/{chat_id}/unread/count"),
        [&b](const Request &r) {
            Response refusal;
            const Json *chat = ownChat(b, r, refusal);
            if (!chat)
                return refusal;
            // Indexing data that is not const adds a null entry for a chat without one, hence the
            // is_object test below and the matching one in storeAndBroadcast.
            const Json &unread = b.data()["unread"][str(qstr((*chat)["id"]))];
            const std::string me = str(currentUserId(b, r));
            // A chat that nobody has written in yet has no entry.
            const int count = unread.is_object() ? unread.value(me, 0) : 0;
            return Response::json(Json{{"chat_id", (*chat)["id"]}, {"unread_count", count}});
        },
        true);
    b.addRoute(
        "GET", QStringLiteral("/chat/{chat_id}/message/list"),
        [&b](const Request &r) {
            Response refusal;
            const Json *chat = ownChat(b, r, refusal);
            if (!chat)
                return refusal;
            // The chat's messages are gathered first because the window counts positions within
            // this chat, not within the list that mixes the chats.
            Json all = Json::array(); // oldest first
            for (const Json &m : b.data()["messages"]) {
                if (m["chat_id"] == (*chat)["id"])
                    all.push_back(m);
            }
            // A missing or unreadable pageSize converts to 0 and is raised to 1, so the window
            // still moves by at least one message.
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
            // When both anchors are sent, the "after" one wins. An anchor that is not in this chat
            // is a 404, not an empty page.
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
            // The total counts the whole chat, not the page. The two flags tell the reader when to
            // stop asking in a direction: [30, 50) of 50 answers newer "True" and older "False",
            // and an empty chat answers "True" to both.
            return Response::json(out)
                .withHeader("X-Total-Count", QByteArray::number(n))
                .withHeader("X-Chat-Newer-Reached", flag(to >= n))
                .withHeader("X-Chat-Older-Reached", flag(from <= 0));
        },
        true);
    b.addRoute(
        "POST", QStringLiteral("/chat/{chat_id}/file"),
        [&b](const Request &r) {
            Response refusal;
            Json *chat = ownChat(b, r, refusal);
            if (!chat)
                return refusal;
            const QList<Part> parts = multipartParts(r);
            // Checked before an identifier is drawn, so a refused upload leaves neither a media
            // entry nor stored bytes behind.
            if (parts.size() != 1 || parts[0].name != QLatin1String("file"))
                return badRequest(QStringLiteral("One file expected"));
            // The upload goes to two places: the id into the chat's record, the bytes into
            // chatFileBytes. The client gets the bare id as a JSON string and names it as
            // "file_id" in a later image or voice frame.
            const std::string fileId = newId(b, "file");
            (*chat)["media"].push_back(fileId);
            chatFileBytes(b).insert(qstr(Json(fileId)), parts[0].bytes);
            return Response::json(Json(fileId));
        },
        true);
    // A message's file as it was uploaded; a seeded picture is drawn.
    b.addRoute(
        "GET", QStringLiteral("/chat/{chat_id}/message/{message_id}/file/{file_id}"),
        [&b](const Request &r) {
            Response refusal;
            const Json *chat = ownChat(b, r, refusal);
            if (!chat)
                return refusal;
            const QString fileId = r.params.value(QStringLiteral("file_id"));
            const Json *m = findById(b.data()["messages"], r.params.value(QStringLiteral("message_id")));
            // The path must agree with the data in three ways: the message exists, it belongs to
            // this chat, and it carries this very file. An uploaded file that no message names yet
            // is therefore a 404.
            if (!m || (*m)["chat_id"] != (*chat)["id"] || qstr(m->value("file_id", Json())) != fileId)
                return notFound(QStringLiteral("File"));
            // Uploaded bytes come first; the drawn picture is for image messages whose file has no
            // bytes here. Another kind of message without bytes, such as voice, falls through to
            // the 404.
            if (chatFileBytes(b).contains(fileId))
                return Response::raw(chatFileBytes(b).value(fileId), "application/octet-stream");
            if ((*m)["message_type"] == "image")
                return Response::raw(chatPicturePng(fileId), "image/png");
            return notFound(QStringLiteral("File"));
        },
        true);
    b.addRoute(
        "POST", QStringLiteral("/chat/{chat_id}/read-receipt"),
        [&b](const Request &r) {
            Response refusal;
            const Json *chat = ownChat(b, r, refusal);
            if (!chat)
                return refusal;
            // Indexing creates the chat's and the user's entries when they are missing, so a
            // receipt for a chat without messages works too.
            b.data()["unread"][str(qstr((*chat)["id"]))][str(currentUserId(b, r))] = 0;
            Response done;
            done.status = 204;
            return done;
        },
        true);
    b.addRoute(
        "GET", QStringLiteral("/chat/{chat_id}"),
        [&b](const Request &r) {
            Response refusal;
            const Json *chat = ownChat(b, r, refusal);
            return chat ? Response::json(chatAsNow(b, *chat)) : refusal;
        },
        true);
}

// The chat socket's protocol: the first frame authenticates the socket with an access token;
// afterwards text, image and voice frames become stored messages broadcast to every socket of
// the chat (the sender's own included), read and react frames are broadcast as well. The
// sender is always the authenticated user, whatever the frame claims.
void sendToChat(TestBackend &b, const QString &chatId, const Json &frame)
{
    b.sendChatFrame(chatId, QByteArray::fromStdString(frame.dump()));
}

Json *messageById(TestBackend &b, const QString &chatId, const Json &id)
{
    // qstr would turn a number or null into text as well; here just a JSON string may name a
    // message. An id from another chat counts as unknown, which keeps replies, reads and reactions
    // within the socket's own chat.
    if (!id.is_string())
        return nullptr;
    Json *m = findById(b.data()["messages"], qstr(id));
    return m && (*m)["chat_id"] == str(chatId) ? m : nullptr;
}

// Turns one frame into a stored message, raises the unread counts and then broadcasts. The checks
// that can drop the frame come before the first write to the message list, so a dropped frame
// leaves no half-made message.
void storeAndBroadcast(TestBackend &b, const QString &chatId, const std::string &userId, const Json &in)
{
    const std::string type = in.value("message_type", std::string());
    Json *chat = findById(b.data()["chats"], chatId);
    if (!chat)
        return;
    Json reply = nullptr;
    // The quoted message is copied into the reply now, because `answered` points into the message
    // list and the push_back below may move its elements. An unknown id is no error: the message
    // is stored with a null reply.
    if (const Json *answered = messageById(b, chatId, in.value("reply_to_id", Json()))) {
        reply = Json{{"id", (*answered)["id"]},
                     {"message", (*answered)["message"]},
                     {"message_type", (*answered)["message_type"]},
                     {"replyTo", (*answered)["id"]},
                     {"replyBy", userId},
                     {"voice_message_duration", (*answered).value("voice_message_duration", Json(10))}};
    }
    // Drawn before the checks below, so a dropped frame still uses up a number and message ids can
    // have gaps.
    const std::string id = newId(b, "msg");
    const std::string createdAt = now();
    const bool media = type == "image" || type == "voice";
    // Past this point a media frame is known to have a "file_id", which the read from the const
    // `in` below relies on: indexing a const object needs the key to exist.
    if (media && !in.value("file_id", Json()).is_string())
        return;
    // A media message has an empty text whatever the frame says. A text frame without a string
    // "message" is dropped.
    const Json text = media ? Json("") : in.value("message", Json());
    if (!text.is_string())
        return;
    Json stored = Json::object();
    stored["id"] = id;
    stored["message_type"] = type;
    stored["reply_message"] = reply;
    stored["chat_id"] = str(chatId);
    stored["sentBy"] = userId;
    stored["message"] = text;
    stored["reaction"] = nullptr;
    stored["createdAt"] = createdAt;
    stored["file_id"] = media ? in["file_id"] : Json(nullptr);
    stored["voice_message_duration"] = type == "voice" ? in.value("voice_message_duration", Json(10)) : Json(10);
    b.data()["messages"].push_back(stored);
    (*chat)["last_message_time"] = createdAt;
    // Everyone but the sender gets one more unread message: a participant with no count yet goes
    // to 1, the next message makes it 2. The entry may still be null, from a count asked for
    // earlier, and becomes an object first.
    Json &unread = b.data()["unread"][str(chatId)];
    if (!unread.is_object())
        unread = Json::object();
    for (const Json &p : (*chat)["participants"]) {
        if (p["user"].is_object() && p["user"]["id"] != userId) {
            const std::string other = p["user"]["id"].get<std::string>();
            unread[other] = unread.value(other, 0) + 1;
        }
    }
    // The broadcast is not the stored record: it has no "reaction", and it carries "file_id" just
    // for media and the duration just for voice, while the record has these keys for every type.
    Json frame = Json::object();
    frame["id"] = id;
    frame["chat_id"] = str(chatId);
    frame["sentBy"] = userId;
    if (media) {
        frame["message"] = "";
        frame["reply_message"] = reply;
        frame["createdAt"] = createdAt;
        frame["file_id"] = stored["file_id"];
        if (type == "voice")
            frame["voice_message_duration"] = stored["voice_message_duration"];
    } else {
        frame["createdAt"] = createdAt;
        frame["message"] = text;
        frame["reply_message"] = reply;
    }
    frame["message_type"] = type;
    sendToChat(b, chatId, frame);
}

void onChatFrame(TestBackend &b, const QString &chatId, QWebSocket *socket, const QByteArray &bytes)
{
    // With exceptions switched off, text that is not JSON parses to a discarded value, which is
    // not an object, so broken frames are ignored and the socket stays open.
    const Json in = Json::parse(bytes.toStdString(), nullptr, false);
    if (!in.is_object())
        return;
    if (in.value("type", Json()) == "authenticate") {
        // The token is wrapped in a made-up request so that the socket goes through the same
        // userForRequest check as the REST routes.
        Request probe;
        probe.headers.append(
            {"Authorization", "Bearer " + QByteArray::fromStdString(in.value("token", std::string()))});
        const auto login = b.userForRequest(probe);
        const Json *user = login ? findBy(b.data()["users"], "login", *login) : nullptr;
        const Json *chat = findById(b.data()["chats"], chatId);
        bool member = false;
        if (user && chat) {
            for (const Json &p : (*chat)["participants"])
                member = member || (p["user"].is_object() && p["user"]["id"] == (*user)["id"]);
        }
        // A token without a user, an unknown chat and a user outside the chat end alike: the
        // socket is closed with a policy violation.
        if (!member) {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("Not authenticated"));
            return;
        }
        // The id is kept on the socket itself; later frames take their sender from this property.
        // Until it is set, the property reads as empty text and frames are dropped.
        socket->setProperty("chatUserId", qstr((*user)["id"]));
        return;
    }
    const QString user = socket->property("chatUserId").toString();
    if (user.isEmpty())
        return; // nothing counts before the socket is authenticated
    const std::string me = str(user);
    const std::string type = in.value("message_type", std::string());
    if (type == "text" || type == "image" || type == "voice") {
        storeAndBroadcast(b, chatId, me, in);
    } else if (type == "read") {
        // Besides checking the chat, this makes sure "message_id" is present before it is read
        // from the const `in` below.
        if (!messageById(b, chatId, in.value("message_id", Json())))
            return;
        // The whole count goes to 0, whichever message of the chat the frame names.
        b.data()["unread"][str(chatId)][me] = 0;
        sendToChat(b, chatId,
                   Json{{"chat_id", str(chatId)},
                        {"message_id", in["message_id"]},
                        {"sender_id", me},
                        {"message_type", "read"}});
    } else if (type == "react") {
        Json *m = messageById(b, chatId, in.value("message_id", Json()));
        const Json reaction = in.value("reaction", Json());
        if (!m || !reaction.is_string())
            return;
        // A new message has a null reaction, replaced here by two parallel lists: reactions[i]
        // belongs to reactedUserIds[i]. Both must change together or reactions end up with the
        // wrong users.
        Json &r = (*m)["reaction"];
        if (!r.is_object())
            r = Json{{"reactions", Json::array()}, {"reactedUserIds", Json::array()}};
        bool replaced = false;
        // A user has one reaction a message: a second one overwrites the first in its place, and
        // the lists grow just for a user not yet in them.
        for (size_t i = 0; i < r["reactedUserIds"].size(); ++i) {
            if (r["reactedUserIds"][i] == me) {
                r["reactions"][i] = reaction;
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            r["reactedUserIds"].push_back(me);
            r["reactions"].push_back(reaction);
        }
        sendToChat(b, chatId,
                   Json{{"chat_id", str(chatId)},
                        {"message_id", in["message_id"]},
                        {"reaction", reaction},
                        {"sender_id", me},
                        {"message_type", "react"}});
    }
}

// Gives copies in stored order, good for reading; a change to a notification has to go through the
// stored list, as markRead does.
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
    // Without usable paging values the answer is the first 100 notifications.
    b.addRoute(
        "GET", QStringLiteral("/notifications/"),
        [&b](const Request &r) { return page(myNotifications(b, r), r, 0, 100); }, true);
    b.addRoute(
        "GET", QStringLiteral("/notifications/count"),
        [&b](const Request &r) {
            qint64 unread = 0;
            for (const Json &n : myNotifications(b, r))
                unread += n["is_read"] == false;
            return Response::json(Json(unread));
        },
        true);
    // Shared by the two PATCH routes; `all` skips the id list. Ids that are unknown or belong to
    // someone else are passed over, and the answer is the same even if nothing changed.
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
    // The lambda is captured by copy because the local `markRead` is gone once this function
    // returns, long before a request arrives.
    b.addRoute(
        "PATCH", QStringLiteral("/notifications/read"), [markRead](const Request &r) { return markRead(r, false); },
        true);
    b.addRoute(
        "PATCH", QStringLiteral("/notifications/read_all"), [markRead](const Request &r) { return markRead(r, true); },
        true);
    // Builds the handler for both routes. Registering is removing the token and then adding it, so
    // a token has one entry, and registering it again moves it to the current user and platform.
    auto device = [&b](bool add) {
        return [&b, add](const Request &r) {
            auto body = r.jsonBody();
            // Indexing the body adds a null for a missing key, which then fails the string test,
            // so missing and wrongly typed values both get the 400.
            if (!body || !body->is_object() || !(*body)["token"].is_string() || !(*body)["platform"].is_string())
                return badRequest(QStringLiteral("Invalid token"));
            Json &devices = b.data()["devices"];
            for (auto it = devices.begin(); it != devices.end(); ++it) {
                if ((*it)["token"] == (*body)["token"]) {
                    // Erasing invalidates the iterator, so the loop must end here.
                    devices.erase(it);
                    break;
                }
            }
            if (add)
                devices.push_back(Json{{"token", (*body)["token"]},
                                       {"platform", (*body)["platform"]},
                                       {"user_id", currentUser(b, r)["id"]}});
            return message();
        };
    };
    b.addRoute("POST", QStringLiteral("/notifications/register"), device(true), true);
    b.addRoute("POST", QStringLiteral("/notifications/unregister"), device(false), true);
}

} // namespace

// Sets up both ways into the chats: the REST routes and the handler for socket frames. They work
// on the same data, so a message sent over a socket shows up in the REST message list.
void installChatRoutes(TestBackend &backend)
{
    installChat(backend);
    installNotifications(backend);
    backend.setChatFrameHandler([&backend](const QString &chatId, QWebSocket *socket, const QByteArray &frame) {
        onChatFrame(backend, chatId, socket, frame);
    });
}

} // namespace testbackend
