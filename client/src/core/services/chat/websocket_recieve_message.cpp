// SPDX-License-Identifier: MIT
#include "websocket_recieve_message.h"

#include "wire_tape.h"

#include <QHash>

#include <cmath>
#include <limits>

namespace {

using Json = WireJson;

// Names the offending key in the error. It is [[noreturn]], so readers such as frameIntegerOf and
// frameDateTime may end on a call to it without returning a value.
[[noreturn]] void frameFail(const std::string &key, const char *what)
{
    throw FrameDecodeError("frame key \"" + key + "\": " + what);
}

// A frame is read from a parsed tree or, faster, from a tape; these two give the readers below
// the same view of a value, so that both follow one set of rules. A member lookup gives the last
// member with the key, as the tree keeps it; absent when there is none.
class FrameTreeValue {
public:
    // Borrows the node: the tree must outlive this value and all values that member() takes from
    // it. A null pointer stands for a missing member.
    explicit FrameTreeValue(const Json *value = nullptr) : m_value(value) {}

    // Ask this first: the other readers dereference m_value unchecked.
    bool absent() const { return !m_value; }
    bool isNull() const { return m_value->is_null(); }
    bool isString() const { return m_value->is_string(); }
    bool isObject() const { return m_value->is_object(); }
    // is_number_integer() is also true for unsigned numbers, so they are taken out here; otherwise
    // one number would answer to both isSigned() and isUnsigned().
    bool isSigned() const { return m_value->is_number_integer() && !m_value->is_number_unsigned(); }
    bool isUnsigned() const { return m_value->is_number_unsigned(); }
    bool isFloat() const { return m_value->is_number_float(); }
    qint64 signedValue() const { return m_value->get<qint64>(); }
    quint64 unsignedValue() const { return m_value->get<quint64>(); }
    double floatValue() const { return m_value->get<double>(); }
    QString text() const { return QString::fromStdString(m_value->get_ref<const std::string &>()); }
    Json json() const { return *m_value; }

    FrameTreeValue member(const char *key) const
    {
        const auto it = m_value->find(key);
        return it == m_value->end() ? FrameTreeValue() : FrameTreeValue(&*it);
    }

private:
    const Json *m_value;
};

// The same interface over a tape; an empty optional plays the part of the null pointer in
// FrameTreeValue, with the same duty to ask absent() first.
class FrameTapeValue {
public:
    FrameTapeValue() = default;
    explicit FrameTapeValue(const rec::WireView &value) : m_value(value) {}

    bool absent() const { return !m_value; }
    bool isNull() const { return m_value->is_null(); }
    bool isString() const { return m_value->is_string(); }
    bool isObject() const { return m_value->is_object(); }
    bool isSigned() const { return m_value->kind() == WireTape::Signed; }
    bool isUnsigned() const { return m_value->kind() == WireTape::Unsigned; }
    bool isFloat() const { return m_value->kind() == WireTape::Float; }
    qint64 signedValue() const { return m_value->integer(); }
    quint64 unsignedValue() const { return m_value->unsignedInteger(); }
    double floatValue() const { return m_value->floating(); }
    QString text() const
    {
        const std::string_view s = m_value->string();
        // The length is passed along because a string_view promises no terminating zero.
        return QString::fromUtf8(s.data(), qsizetype(s.size()));
    }
    Json json() const { return m_value->toWireJson(); }

    FrameTapeValue member(const char *key) const
    {
        const std::string_view wanted(key);
        FrameTapeValue found;
        // Goes through all members without stopping at a match, so a later duplicate overwrites an
        // earlier one: {"id":"a","id":"b"} gives "b". Stopping early would make the tape and the
        // tree disagree on such a frame.
        m_value->forEachMember([&](std::string_view k, const rec::WireView &v) {
            if (k == wanted)
                found = FrameTapeValue(v);
        });
        return found;
    }

private:
    std::optional<rec::WireView> m_value;
};

// Missing, null and non-text values all fail alike; an empty text passes.
template<class V> QString frameText(const V &json, const char *key)
{
    const V value = json.member(key);
    if (value.absent() || !value.isString())
        frameFail(key, "required text");
    return value.text();
}

// Takes the value rather than its parent, so that frameDecode can hand over the message_type it
// has already looked up.
template<class V> std::optional<QString> frameOptionalTextOf(const V &value, const char *key)
{
    if (value.absent() || value.isNull())
        return std::nullopt;
    if (!value.isString())
        frameFail(key, "text expected");
    return value.text();
}

template<class V> std::optional<QString> frameOptionalText(const V &json, const char *key)
{
    return frameOptionalTextOf(json.member(key), key);
}

// Any JSON number, truncated toward zero; a text holding digits is refused.
template<class V> qint64 frameIntegerOf(const V &value, const char *key)
{
    if (value.isUnsigned()) {
        // Past the signed range it would wrap to a negative duration.
        if (value.unsignedValue() > quint64(std::numeric_limits<qint64>::max()))
            frameFail(key, "integer out of range");
        return qint64(value.unsignedValue());
    }
    if (value.isSigned())
        return value.signedValue();
    if (value.isFloat()) {
        const double d = value.floatValue();
        // 9.2e18 lies just under 2^63 (about 9.223e18), so the cast below stays within qint64. NaN
        // and infinity are refused first, since they have no integer value.
        if (!std::isfinite(d) || std::fabs(d) >= 9.2e18)
            frameFail(key, "integer out of range");
        // 3.9 gives 3 and -3.9 gives -3.
        return qint64(std::trunc(d));
    }
    // Texts, booleans, arrays and objects end here; null does not, as both callers deal with it
    // beforehand.
    frameFail(key, "number expected");
}

template<class V> qint64 frameInteger(const V &json, const char *key)
{
    const V value = json.member(key);
    if (value.absent() || value.isNull())
        frameFail(key, "required number");
    return frameIntegerOf(value, key);
}

// Only a missing or null member counts as no value; one of the wrong type still fails the frame.
template<class V> std::optional<qint64> frameOptionalInteger(const V &json, const char *key)
{
    const V value = json.member(key);
    if (value.absent() || value.isNull())
        return std::nullopt;
    return frameIntegerOf(value, key);
}

template<class V> DateTime frameDateTime(const V &json, const char *key)
{
    // Read outside the try, so that a missing text is reported as "required text" and not as a bad
    // date.
    const QString value = frameText(json, key);
    try {
        return DateTime::parse(value);
    } catch (const std::exception &) {
        frameFail(key, "ISO-8601 date-time expected");
    }
}

// Shared by frames that carry a reply and by WebsocketReplayMessage::fromJson. The five texts are
// required and only the duration may be missing, so one bad field in a quoted reply fails the
// whole frame. The error names the inner key alone, such as "id".
template<class V> WebsocketReplayMessage frameReplyOf(const V &json)
{
    if (!json.isObject())
        frameFail("reply_message", "object expected");
    WebsocketReplayMessage r;
    r.id = frameText(json, "id");
    r.message = frameText(json, "message");
    r.messageType = frameText(json, "message_type");
    r.replyTo = frameText(json, "replyTo");
    r.replyBy = frameText(json, "replyBy");
    r.voiceMessageDuration = frameOptionalInteger(json, "voice_message_duration");
    return r;
}

template<class V> std::optional<WebsocketReplayMessage> frameReply(const V &json, const char *key)
{
    const V value = json.member(key);
    if (value.absent() || value.isNull())
        return std::nullopt;
    return frameReplyOf(value);
}

// Turns either view into a message: message_type picks the alternative, the matching branch reads
// its keys, and the first bad key throws, so no half-filled message gets out. Both fromJson and
// fromFrame end here, which keeps their rules the same. Keys that a branch does not ask for are
// ignored.
template<class V> WebsocketRecieveMessage frameDecode(const V &json)
{
    using Kind = WebsocketRecieveMessage::Kind;
    if (!json.isObject())
        throw FrameDecodeError("frame is not a JSON object");
    const V typeValue = json.member("message_type");
    // A message_type that is missing or not a text leaves type empty, which matches no named
    // branch and so takes the ping path at the end.
    const bool typed = !typeValue.absent() && typeValue.isString();
    const QString type = typed ? typeValue.text() : QString();

    // Only a starting value: each branch below either replaces it or throws.
    Kind kind = WebsocketRecievePingMessage{};
    if (type == u"text") {
        WebsocketRecieveTextMessage m;
        m.id = frameText(json, "id");
        m.chatId = frameText(json, "chat_id");
        m.sentBy = frameText(json, "sentBy");
        m.createdAt = frameDateTime(json, "createdAt");
        m.message = frameText(json, "message");
        m.replyMessage = frameReply(json, "reply_message");
        kind = std::move(m);
    } else if (type == u"image" || type == u"voice") {
        // Image and voice frames share all these fields, so both are read into an image message
        // first. Unlike in a text frame, message may be missing or null here.
        WebsocketRecieveImageMessage m;
        m.id = frameText(json, "id");
        m.chatId = frameText(json, "chat_id");
        m.sentBy = frameText(json, "sentBy");
        m.message = frameOptionalText(json, "message");
        m.replyRessage = frameReply(json, "reply_message");
        m.createdAt = frameDateTime(json, "createdAt");
        m.fileId = frameText(json, "file_id");
        if (type == u"image") {
            kind = std::move(m);
        } else {
            // Filled by position, so the order must follow the fields of
            // WebsocketRecieveVoiceMessage; several neighbours are texts, and swapping two of them
            // would still compile. The duration is required: a voice frame without it, or with
            // null, fails.
            kind = WebsocketRecieveVoiceMessage{
                m.id,           m.chatId,    m.sentBy, m.message,
                m.replyRessage, m.createdAt, m.fileId, frameInteger(json, "voice_message_duration")};
        }
    } else if (type == u"read") {
        // Braces evaluate from left to right, so when several keys are bad the error names the
        // first one listed.
        kind = WebsocketRecieveReadMessage{frameText(json, "chat_id"), frameText(json, "message_id"),
                                           frameText(json, "sender_id")};
    } else if (type == u"react") {
        kind = WebsocketRecieveReactMessage{frameText(json, "chat_id"), frameText(json, "message_id"),
                                            frameText(json, "reaction"), frameText(json, "sender_id")};
    } else if (type == u"unknown") {
        WebsocketUnknownMessage m;
        const V raw = json.member("raw");
        // A missing or null raw is accepted and leaves m.raw as constructed; any other value that
        // is not an object fails.
        if (!raw.absent() && !raw.isNull()) {
            if (!raw.isObject())
                frameFail("raw", "object expected");
            // json() returns a tree by value, so the message keeps its own copy after the parsed
            // frame is gone.
            m.raw = raw.json();
        }
        kind = std::move(m);
    } else {
        // Takes "ping" and every text not matched above. A type of "foo" with a chat_id thus
        // decodes as a ping whose kind text stays "foo"; without a chat_id it fails.
        kind = WebsocketRecievePingMessage{frameText(json, "chat_id")};
    }
    // The kind text: text, absent or null; a number fails even for a ping.
    return WebsocketRecieveMessage(std::move(kind),
                                   typed ? std::optional(type) : frameOptionalTextOf(typeValue, "message_type"));
}

// An absent value is written as null instead of leaving the key out; the optional readers above
// take null as absent, so the value survives a round trip.
Json frameTextOrNull(const std::optional<QString> &value)
{
    return value ? Json(value->toStdString()) : Json(nullptr);
}

Json frameReplyOrNull(const std::optional<WebsocketReplayMessage> &value)
{
    return value ? value->toJson() : Json(nullptr);
}

// The text form's pieces.
QString frameShown(const QString &v)
{
    return v;
}
QString frameShown(qint64 v)
{
    return QString::number(v);
}
QString frameShown(const DateTime &v)
{
    return v.toIso8601();
}
QString frameShown(const WebsocketReplayMessage &v)
{
    return v.toString();
}
// Must stay below the plain overloads: they sit in an unnamed namespace, where argument-dependent
// lookup does not find them, so the call inside sees only those declared before it. The same holds
// for FrameTextForm::add.
template<typename T> QString frameShown(const std::optional<T> &v)
{
    return v ? frameShown(*v) : QStringLiteral("null");
}

// Builds the text by chaining: the constructor opens the bracket, add() appends one named value,
// done() closes it. A ping for chat c1 comes out as "WebsocketRecieveMessage.ping(chatId: c1)".
struct FrameTextForm {
    QString out;
    bool first = true;
    explicit FrameTextForm(const QString &head) : out(head + QLatin1Char('(')) {}
    template<typename T> FrameTextForm &add(const char *name, const T &value)
    {
        if (!first)
            out += QStringLiteral(", ");
        first = false;
        out += QLatin1String(name) + QStringLiteral(": ") + frameShown(value);
        return *this;
    }
    QString done() { return out + QLatin1Char(')'); }
};

// The seed already holds the hash of the message's other fields, so the result covers the whole
// message. A message without a reply still mixes in a fixed number.
size_t frameHashOfReply(const std::optional<WebsocketReplayMessage> &r, size_t seed)
{
    if (!r)
        return qHash(2011, seed);
    // has_value() keeps a missing duration apart from a real one of -1.
    return qHashMulti(seed, r->id, r->message, r->messageType, r->replyTo, r->replyBy,
                      r->voiceMessageDuration.value_or(-1), r->voiceMessageDuration.has_value());
}

} // namespace

QString enumText(WebSocketRecieveMessageType type)
{
    // Indexed by the enum's numeric value, so the names must keep the enum's order. That is not
    // the order of the variant's alternatives, which the tables in the constructor and in
    // messageType() follow.
    static const char *names[] = {"text", "image", "voice", "read", "ping", "react"};
    return QStringLiteral("WebSocketRecieveMessageType.") + QLatin1String(names[int(type)]);
}

WebsocketReplayMessage WebsocketReplayMessage::fromJson(const WireJson &json)
{
    // The view borrows json only for this call; the texts are copied out into the result.
    return frameReplyOf(FrameTreeValue(&json));
}

WireJson WebsocketReplayMessage::toJson() const
{
    Json out = Json::object();
    // The keys are the wire names that frameReplyOf reads, not the field names, and their spelling
    // is mixed: message_type but replyTo. Both sides must change together.
    out["id"] = id.toStdString();
    out["message"] = message.toStdString();
    out["message_type"] = messageType.toStdString();
    out["replyTo"] = replyTo.toStdString();
    out["replyBy"] = replyBy.toStdString();
    out["voice_message_duration"] = voiceMessageDuration ? Json(*voiceMessageDuration) : Json(nullptr);
    return out;
}

QString WebsocketReplayMessage::toString() const
{
    return FrameTextForm(QStringLiteral("WebsocketReplayMessage"))
        .add("id", id)
        .add("message", message)
        .add("messageType", messageType)
        .add("replyTo", replyTo)
        .add("replyBy", replyBy)
        .add("voiceMessageDuration", voiceMessageDuration)
        .done();
}

// The kind text is kept beside the variant because the variant cannot hold a type that fell
// through to ping. Without a given text, the alternative's default name is used, so a frame with
// no message_type reads as "ping".
WebsocketRecieveMessage::WebsocketRecieveMessage(Kind kind, std::optional<QString> kindText) : m_kind(std::move(kind))
{
    // In the order of the variant's alternatives. Looked up through m_kind, because the parameter
    // kind has already been moved from.
    static const char *defaults[] = {"text", "image", "voice", "read", "react", "unknown", "ping"};
    m_kindText = kindText ? *kindText : QLatin1String(defaults[m_kind.index()]);
}

WebsocketRecieveMessage WebsocketRecieveMessage::fromJson(const WireJson &json)
{
    return frameDecode(FrameTreeValue(&json));
}

WebsocketRecieveMessage WebsocketRecieveMessage::fromFrame(const QByteArray &frame)
{
    // Read straight from a tape when it takes the text; what it declines goes through the tree,
    // whose parser words the failure.
    WireTape tape;
    // The view covers the frame's own bytes, which outlive the tape here. Once the tape has
    // accepted the text, a bad key throws straight from frameDecode; the tree is not tried as a
    // second chance.
    if (tape.parse(std::string_view(frame.constData(), size_t(frame.size())), kWireJsonFrameMaxBytes))
        return frameDecode(FrameTapeValue(rec::WireView::root(tape)));
    WireJson json;
    try {
        json = parseWireJson(frame, kWireJsonFrameMaxBytes);
    } catch (const std::exception &e) {
        // Rethrown as FrameDecodeError so that callers meet the same type for broken JSON as for a
        // bad key.
        throw FrameDecodeError(std::string("frame is not JSON: ") + e.what());
    }
    // Reached when the tape declined a text that the tree parser accepts. It stands outside the
    // try, so a key error is not reworded as "not JSON".
    return fromJson(json);
}

WireJson WebsocketRecieveMessage::toJson() const
{
    Json out = Json::object();
    const std::string kindText = m_kindText.toStdString();
    // The branches are chosen at compile time for each alternative, and the last else is the ping.
    // A new alternative without a branch of its own would be treated as a ping, here and in
    // toString() and qHash().
    std::visit(
        [&](const auto &m) {
            using T = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<T, WebsocketRecieveTextMessage>) {
                out["id"] = m.id.toStdString();
                out["chat_id"] = m.chatId.toStdString();
                out["sentBy"] = m.sentBy.toStdString();
                out["createdAt"] = m.createdAt.toIso8601().toStdString();
                out["message"] = m.message.toStdString();
                out["reply_message"] = frameReplyOrNull(m.replyMessage);
            } else if constexpr (std::is_same_v<
                                     T,
                                     WebsocketRecieveImageMessage> || std::is_same_v<T, WebsocketRecieveVoiceMessage>) {
                out["id"] = m.id.toStdString();
                out["chat_id"] = m.chatId.toStdString();
                out["sentBy"] = m.sentBy.toStdString();
                out["message"] = frameTextOrNull(m.message);
                out["reply_message"] = frameReplyOrNull(m.replyRessage);
                out["createdAt"] = m.createdAt.toIso8601().toStdString();
                out["file_id"] = m.fileId.toStdString();
                // The one key that sets a voice frame apart from an image frame.
                if constexpr (std::is_same_v<T, WebsocketRecieveVoiceMessage>)
                    out["voice_message_duration"] = m.voiceMessageDuration;
            } else if constexpr (std::is_same_v<T, WebsocketRecieveReadMessage>) {
                out["chat_id"] = m.chatId.toStdString();
                out["message_id"] = m.messageId.toStdString();
                // The sender goes out as sender_id for read and react frames but as sentBy for
                // text, image and voice, matching what frameDecode looks for in each.
                out["sender_id"] = m.sentBy.toStdString();
            } else if constexpr (std::is_same_v<T, WebsocketRecieveReactMessage>) {
                out["chat_id"] = m.chatId.toStdString();
                out["message_id"] = m.messageId.toStdString();
                out["reaction"] = m.reaction.toStdString();
                out["sender_id"] = m.sentBy.toStdString();
            } else if constexpr (std::is_same_v<T, WebsocketUnknownMessage>) {
                out["raw"] = m.raw;
            } else {
                out["chat_id"] = m.chatId.toStdString();
            }
        },
        m_kind);
    // Written from the stored kind text, not from the alternative: a frame that came in as "foo"
    // and was decoded as a ping goes out as "foo" again.
    out["message_type"] = kindText;
    return out;
}

QString WebsocketRecieveMessage::toString() const
{
    // The heading follows the alternative and not the kind text, so a "foo" frame is shown as a
    // ping. The names inside are those of the C++ fields, not the wire keys.
    return std::visit(
        [](const auto &m) -> QString {
            using T = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<T, WebsocketRecieveTextMessage>) {
                return FrameTextForm(QStringLiteral("WebsocketRecieveMessage.text"))
                    .add("id", m.id)
                    .add("chatId", m.chatId)
                    .add("sentBy", m.sentBy)
                    .add("createdAt", m.createdAt)
                    .add("message", m.message)
                    .add("replyMessage", m.replyMessage)
                    .done();
            } else if constexpr (std::is_same_v<
                                     T,
                                     WebsocketRecieveImageMessage> || std::is_same_v<T, WebsocketRecieveVoiceMessage>) {
                // Must be constexpr, as the if constexpr below depends on it.
                constexpr bool voice = std::is_same_v<T, WebsocketRecieveVoiceMessage>;
                FrameTextForm form(voice ? QStringLiteral("WebsocketRecieveMessage.voice")
                                         : QStringLiteral("WebsocketRecieveMessage.image"));
                form.add("id", m.id)
                    .add("chatId", m.chatId)
                    .add("sentBy", m.sentBy)
                    .add("message", m.message)
                    .add("replyRessage", m.replyRessage)
                    .add("createdAt", m.createdAt)
                    .add("fileId", m.fileId);
                if constexpr (voice)
                    form.add("voiceMessageDuration", m.voiceMessageDuration);
                return form.done();
            } else if constexpr (std::is_same_v<T, WebsocketRecieveReadMessage>) {
                return FrameTextForm(QStringLiteral("WebsocketRecieveMessage.read"))
                    .add("chatId", m.chatId)
                    .add("messageId", m.messageId)
                    .add("sentBy", m.sentBy)
                    .done();
            } else if constexpr (std::is_same_v<T, WebsocketRecieveReactMessage>) {
                return FrameTextForm(QStringLiteral("WebsocketRecieveMessage.react"))
                    .add("chatId", m.chatId)
                    .add("messageId", m.messageId)
                    .add("reaction", m.reaction)
                    .add("sentBy", m.sentBy)
                    .done();
            } else if constexpr (std::is_same_v<T, WebsocketUnknownMessage>) {
                // The tree is dumped to JSON text first, since frameShown has no overload for it.
                return FrameTextForm(QStringLiteral("WebsocketRecieveMessage.unknown"))
                    .add("raw", QString::fromUtf8(dumpWireJson(m.raw)))
                    .done();
            } else {
                return FrameTextForm(QStringLiteral("WebsocketRecieveMessage.ping")).add("chatId", m.chatId).done();
            }
        },
        m_kind);
}

WebSocketRecieveMessageType WebsocketRecieveMessage::messageType() const
{
    using T = WebSocketRecieveMessageType;
    // Seven alternatives map onto six enum values: unknown, the sixth, is reported as ping, so a
    // caller that must tell the two apart has to look at the variant. A new alternative needs an
    // entry here and in the constructor's table, at its own position, or index() would pick the
    // wrong entry or run past the end.
    static const T types[] = {T::text, T::image, T::voice, T::read, T::react, T::ping, T::ping};
    return types[m_kind.index()];
}

size_t qHash(const WebsocketRecieveMessage &message, size_t seed) noexcept
{
    // Mixing in the index first separates alternatives that hold the same texts. The kind text is
    // left out, so a "foo" frame and a "ping" frame for the same chat hash alike, which a hash may
    // do.
    seed = qHash(int(message.m_kind.index()), seed);
    return std::visit(
        [seed](const auto &m) -> size_t {
            using T = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<T, WebsocketRecieveTextMessage>) {
                // The inner hash of the plain fields becomes the seed for the reply's hash.
                return frameHashOfReply(m.replyMessage,
                                        qHashMulti(seed, m.id, m.chatId, m.sentBy, m.createdAt.hashCode(), m.message));
            } else if constexpr (std::is_same_v<T, WebsocketRecieveImageMessage>) {
                // has_value() tells a missing message from an empty one, which value_or() alone
                // would make equal.
                return frameHashOfReply(m.replyRessage,
                                        qHashMulti(seed, m.id, m.chatId, m.sentBy, m.message.value_or(QString()),
                                                   m.message.has_value(), m.createdAt.hashCode(), m.fileId));
            } else if constexpr (std::is_same_v<T, WebsocketRecieveVoiceMessage>) {
                return frameHashOfReply(m.replyRessage,
                                        qHashMulti(seed, m.id, m.chatId, m.sentBy, m.message.value_or(QString()),
                                                   m.message.has_value(), m.createdAt.hashCode(), m.fileId,
                                                   m.voiceMessageDuration));
            } else if constexpr (std::is_same_v<T, WebsocketRecieveReadMessage>) {
                return qHashMulti(seed, m.chatId, m.messageId, m.sentBy);
            } else if constexpr (std::is_same_v<T, WebsocketRecieveReactMessage>) {
                return qHashMulti(seed, m.chatId, m.messageId, m.reaction, m.sentBy);
            } else if constexpr (std::is_same_v<T, WebsocketUnknownMessage>) {
                // The raw tree is hashed through its dumped JSON text.
                return qHash(QByteArray(dumpWireJson(m.raw)), seed);
            } else {
                return qHashMulti(seed, m.chatId);
            }
        },
        message.m_kind);
}
