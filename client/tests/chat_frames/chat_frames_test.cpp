// SPDX-License-Identifier: MIT
// The chat frames: decoding by "message_type", the exact keys and key order written back, the
// sent frames, equality and the text forms.
#include "core/services/chat/websocket_recieve_message.h"
#include "core/services/chat/websocket_send_message.h"
#include "wire_tape.h"

#include <QtTest>

namespace {

// Gives the bytes that the written-back checks compare. On bytes, key order, number form and
// explicit nulls all count.
QByteArray dumped(const WireJson &json)
{
    return dumpWireJson(json);
}

// Starts from raw frame bytes, unlike fromJson, which the tree comparison below calls on an
// already parsed value. The string literals passed in later tests convert to QByteArray
// implicitly.
WebsocketRecieveMessage decode(const QByteArray &frame)
{
    return WebsocketRecieveMessage::fromFrame(frame);
}

// A decoding's outcome as text: the error, or the record written back with its kind and kind text.
template<typename Decode> QByteArray outcome(Decode &&decode)
{
    // The callable runs inside the try, so whatever it throws while decoding is seen here. Only
    // FrameDecodeError becomes text; an exception of another type escapes and fails the test
    // instead of passing as an ordinary refusal.
    try {
        const WebsocketRecieveMessage record = decode();
        // The kind index and the kind text are spelled out because record equality ignores the
        // kind text. Two outcomes that match as text therefore agree on more than operator== would
        // check.
        return "record " + QByteArray::number(record.kind().index()) + ' ' + record.kindText().toUtf8() + ' '
            + dumped(record.toJson());
    } catch (const FrameDecodeError &e) {
        // The error's wording is part of the outcome, so two decodings that both refuse a frame
        // must also refuse it with the same message.
        return QByteArray("error ") + e.what();
    }
}

} // namespace

// Qt Test runs a slot named with the suffix _data first to fill a table, then runs its namesake
// once per row. The column names and types declared there must match the QFETCH calls, or the row
// fails at run time. The slots share no state, so each can be run alone by name.
class ChatFramesTest : public QObject {
    Q_OBJECT

private slots:
    // Each row holds the incoming frame, the expected messageType() and the exact bytes toJson()
    // must dump to. The inputs put message_type first and the outputs put it last, so a decoder
    // that merely echoed its input would fail.
    void decodesEveryKindAndWritesItBack_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("written");
        using T = WebSocketRecieveMessageType;
        // clang-format off
        QTest::newRow("text with reply")
            << QByteArray(R"({"message_type":"text","chat_id":"c-1","id":"m1","sentBy":"2","createdAt":"2024-05-03T10:00:00.000Z","message":"hi","reply_message":{"id":"m0","message":"yo","message_type":"text","replyTo":"m0","replyBy":"2","voice_message_duration":3.7},"extra":1})")
            << int(T::text)
            << QByteArray(R"({"id":"m1","chat_id":"c-1","sentBy":"2","createdAt":"2024-05-03T10:00:00.000Z","message":"hi","reply_message":{"id":"m0","message":"yo","message_type":"text","replyTo":"m0","replyBy":"2","voice_message_duration":3},"message_type":"text"})");
        // An image may come without a message, while a null message in a text frame is refused
        // further down. The reply_message key is missing from the input and is written back as an
        // explicit null.
        QTest::newRow("image without message")
            << QByteArray(R"({"message_type":"image","id":"m2","chat_id":"c-1","sentBy":"1","message":null,"createdAt":"2024-05-03T10:00:00.000Z","file_id":"f-1"})")
            << int(T::image)
            << QByteArray(R"({"id":"m2","chat_id":"c-1","sentBy":"1","message":null,"reply_message":null,"createdAt":"2024-05-03T10:00:00.000Z","file_id":"f-1","message_type":"image"})");
        // The fraction is dropped, not rounded: 12.9 is written back as 12, and the reply in the
        // first row goes from 3.7 to 3.
        QTest::newRow("voice duration truncated")
            << QByteArray(R"({"message_type":"voice","id":"m3","chat_id":"c-1","sentBy":"1","createdAt":"2024-05-03T10:00:00.000Z","file_id":"f-2","voice_message_duration":12.9})")
            << int(T::voice)
            << QByteArray(R"({"id":"m3","chat_id":"c-1","sentBy":"1","message":null,"reply_message":null,"createdAt":"2024-05-03T10:00:00.000Z","file_id":"f-2","voice_message_duration":12,"message_type":"voice"})");
        // Both sender keys are present with different values, so the row shows which one is read:
        // "2" from sender_id is kept and "9" from sentBy is dropped.
        QTest::newRow("read takes sender_id")
            << QByteArray(R"({"message_type":"read","chat_id":"c-1","message_id":"m1","sender_id":"2","sentBy":"9"})")
            << int(T::read)
            << QByteArray(R"({"chat_id":"c-1","message_id":"m1","sender_id":"2","message_type":"read"})");
        QTest::newRow("react")
            << QByteArray(R"({"message_type":"react","chat_id":"c-1","message_id":"m1","reaction":"👍","sender_id":"2"})")
            << int(T::react)
            << QByteArray(R"({"chat_id":"c-1","message_id":"m1","reaction":"👍","sender_id":"2","message_type":"react"})");
        // An unknown frame reports the type ping, yet "unknown" is still written back as its kind.
        // A missing raw becomes an empty object.
        QTest::newRow("unknown answers ping")
            << QByteArray(R"({"message_type":"unknown"})")
            << int(T::ping)
            << QByteArray(R"({"raw":{},"message_type":"unknown"})");
        // Kinds are matched with their case: "TEXT" is not text, so none of the text fields are
        // required. The frame needs only its chat_id, and the original spelling is written back.
        QTest::newRow("capitalised kind is a ping keeping its text")
            << QByteArray(R"({"message_type":"TEXT","chat_id":"c-1"})")
            << int(T::ping)
            << QByteArray(R"({"chat_id":"c-1","message_type":"TEXT"})");
        QTest::newRow("no kind is a ping")
            << QByteArray(R"({"chat_id":"c-1"})")
            << int(T::ping)
            << QByteArray(R"({"chat_id":"c-1","message_type":"ping"})");
        // clang-format on
    }

    void decodesEveryKindAndWritesItBack()
    {
        QFETCH(QByteArray, frame);
        QFETCH(int, type);
        QFETCH(QByteArray, written);
        const WebsocketRecieveMessage record = decode(frame);
        QCOMPARE(int(record.messageType()), type);
        // This byte comparison is the one that checks the kind text, as in the "TEXT" row. The
        // record comparison after it would pass with a different kind text.
        QCOMPARE(dumped(record.toJson()), written);
        // What was written reads back as the same record.
        QCOMPARE(WebsocketRecieveMessage::fromFrame(written), record);
    }

    // A frame the tape takes is read from it; it must give what the tree gives, record or error.
    void tapeReadsFramesAsTheTreeDoes_data()
    {
        // The onTape column states whether WireTape::parse must accept the bytes. It says nothing
        // about the record: several rows marked true are valid JSON that decoding then refuses,
        // such as the bad date.
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<bool>("onTape");
        const QByteArray when = R"("createdAt":"2024-05-03T10:00:00.000Z")";
        // The text and voice prefixes are objects left open after createdAt. A row that uses one
        // must start with a comma if it adds fields, and must supply the closing brace.
        const QByteArray text = R"({"message_type":"text","id":"m1","chat_id":"c-1","sentBy":"2",)" + when;
        const QByteArray voice
            = R"({"message_type":"voice","id":"m3","chat_id":"c-1","sentBy":"1","file_id":"f",)" + when;
        // clang-format off
        QTest::newRow("text with reply") << text + R"(,"message":"hi","reply_message":{"id":"m0","message":"yo","message_type":"text","replyTo":"m0","replyBy":"2","voice_message_duration":3.7}})" << true;
        QTest::newRow("text with escapes") << text + ",\"message\":\"a\\\"b\\\\c\\n\\u00e9\\ud83d\\ude00 é\",\"reply_message\":null}" << true;
        QTest::newRow("image without message") << QByteArray(R"({"message_type":"image","id":"m2","chat_id":"c-1","sentBy":"1","message":null,"file_id":"f-1",)") + when + '}' << true;
        // A negative fraction tells truncation from rounding down: -12.9 gives -12 one way and -13
        // the other, so the two readers must use the same conversion.
        QTest::newRow("voice float duration") << voice + R"(,"voice_message_duration":-12.9})" << true;
        // This is 2^64-1, which fits an unsigned 64-bit integer but not a signed one. The tape
        // takes it, and the refusal comes when the duration is converted.
        QTest::newRow("voice unsigned duration") << voice + R"(,"voice_message_duration":18446744073709551615})" << true;
        // A finite double, but above the signed 64-bit maximum of about 9.22e18, so it is the
        // conversion to an integer that has to cope with it.
        QTest::newRow("voice duration out of range") << voice + R"(,"voice_message_duration":1e19})" << true;
        QTest::newRow("voice duration as text") << voice + R"(,"voice_message_duration":"12"})" << true;
        QTest::newRow("voice without duration") << voice + '}' << true;
        QTest::newRow("read") << QByteArray(R"({"message_type":"read","chat_id":"c-1","message_id":"m1","sender_id":"2"})") << true;
        QTest::newRow("react") << QByteArray(R"({"message_type":"react","chat_id":"c-1","message_id":"m1","reaction":"👍","sender_id":"2"})") << true;
        // The raw value holds the key "b" twice and nests numbers, text, null, a boolean and empty
        // containers, so the tape must rebuild duplicates and key order just as the tree does.
        QTest::newRow("unknown with raw") << QByteArray(R"({"message_type":"unknown","raw":{"b":1,"a":[1.5,-2,"x",null,true,{}],"b":{"c":2}}})") << true;
        QTest::newRow("unknown raw null") << QByteArray(R"({"message_type":"unknown","raw":null})") << true;
        QTest::newRow("unknown raw array") << QByteArray(R"({"message_type":"unknown","raw":[1]})") << true;
        QTest::newRow("ping keeps its kind text") << QByteArray(R"({"chat_id":"c-1","message_type":"Pong"})") << true;
        QTest::newRow("ping without kind") << QByteArray(R"({"chat_id":"c-1","message_type":null})") << true;
        // The kind changes from ping to read halfway through the frame. A reader that settled the
        // kind at the first message_type would look for the wrong fields.
        QTest::newRow("last duplicate kind wins") << QByteArray(R"({"message_type":"ping","chat_id":"c-1","message_type":"read","message_id":"m","sender_id":"2"})") << true;
        QTest::newRow("last duplicate field wins") << text + R"(,"message":"a","id":"m9","message":"b"})" << true;
        // The last value counts even when it has the wrong type. Falling back to the earlier "a"
        // would give a record where the tree gives something else.
        QTest::newRow("last duplicate of wrong type") << text + R"(,"message":"a","message":7})" << true;
        QTest::newRow("numeric kind") << QByteArray(R"({"message_type":5,"chat_id":"c-1"})") << true;
        // Two things are wrong at once, the numeric kind and the absent chat. As error texts are
        // compared, the order of the checks must be the same on both paths.
        QTest::newRow("numeric kind without chat") << QByteArray(R"({"message_type":5})") << true;
        QTest::newRow("numeric id") << text + R"(,"id":1,"message":"x"})" << true;
        QTest::newRow("reply as text") << text + R"(,"message":"x","reply_message":"m0"})" << true;
        QTest::newRow("reply missing a field") << text + R"(,"message":"x","reply_message":{"id":"m0"}})" << true;
        QTest::newRow("bad date") << QByteArray(R"({"message_type":"text","id":"m","chat_id":"c","sentBy":"1","createdAt":"yesterday","message":"x"})") << true;
        QTest::newRow("top-level array") << QByteArray(R"([{"chat_id":"c"}])") << true;
        QTest::newRow("top-level text") << QByteArray(R"("c")") << true;
        // Declined by the tape: the tree reads them its own way.
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF") + R"({"chat_id":"c-1"})" << false;
        // 1e400 lies beyond the largest double, about 1.8e308, whereas 1e19 above is still finite
        // and stays on the tape.
        QTest::newRow("duration past double") << voice + R"(,"voice_message_duration":1e400})" << false;
        // Twenty nines exceed 2^64-1, so the number fits neither a signed nor an unsigned 64-bit
        // integer.
        QTest::newRow("duration past 64 bits") << voice + R"(,"voice_message_duration":99999999999999999999})" << false;
        // The outer object and raw make two levels and the 63 arrays bring the depth to 65.
        QTest::newRow("nested 65 deep") << QByteArray(R"({"message_type":"unknown","raw":{"a":)") + QByteArray(63, '[') + QByteArray(63, ']') + "}}" << false;
        // The byte C3 opens a two-byte UTF-8 sequence, and 28, an opening parenthesis, cannot
        // continue it.
        QTest::newRow("invalid UTF-8") << QByteArray("{\"chat_id\":\"c-\xC3\x28\"}") << false;
        QTest::newRow("not json") << QByteArray("hello") << false;
        // clang-format on
    }

    void tapeReadsFramesAsTheTreeDoes()
    {
        QFETCH(QByteArray, frame);
        QFETCH(bool, onTape);
        WireTape tape;
        // Pins down which reader the row exercises. Without this check, a tape that declined too
        // much would go unnoticed, since the outcomes below would still agree.
        QCOMPARE(tape.parse(frame), onTape);
        // The expected outcome is built by hand through the tree: parse the bytes, then decode the
        // value. Only the parse sits in the inner try, so errors from fromJson keep their own
        // wording.
        const QByteArray fromTree = outcome([&] {
            WireJson json;
            try {
                json = parseWireJson(frame);
            } catch (const std::exception &e) {
                // The prefix is part of the expected error text. It has to be the same as the one
                // fromFrame produces, or the "not json" row differs.
                throw FrameDecodeError(std::string("frame is not JSON: ") + e.what());
            }
            return WebsocketRecieveMessage::fromJson(json);
        });
        QCOMPARE(outcome([&] { return decode(frame); }), fromTree);
    }

    void refusesBrokenFrames_data()
    {
        QTest::addColumn<QByteArray>("frame");
        // clang-format off
        QTest::newRow("not json") << QByteArray("hello");
        QTest::newRow("array") << QByteArray(R"([{"chat_id":"c"}])");
        // With a chat_id alone the frame would be a ping; with neither key there is nothing to
        // decode.
        QTest::newRow("neither kind nor chat") << QByteArray(R"({})");
        QTest::newRow("numeric kind") << QByteArray(R"({"message_type":5,"chat_id":"c"})");
        QTest::newRow("text message null") << QByteArray(R"({"message_type":"text","id":"m","chat_id":"c","sentBy":"1","createdAt":"2024-05-03T10:00:00Z","message":null})");
        QTest::newRow("text reply as text") << QByteArray(R"({"message_type":"text","id":"m","chat_id":"c","sentBy":"1","createdAt":"2024-05-03T10:00:00Z","message":"x","reply_message":"m0"})");
        QTest::newRow("bad date") << QByteArray(R"({"message_type":"text","id":"m","chat_id":"c","sentBy":"1","createdAt":"yesterday","message":"x"})");
        QTest::newRow("voice duration as text") << QByteArray(R"({"message_type":"voice","id":"m","chat_id":"c","sentBy":"1","createdAt":"2024-05-03T10:00:00Z","file_id":"f","voice_message_duration":"12"})");
        QTest::newRow("voice duration past 64 bits") << QByteArray(R"({"message_type":"voice","id":"m","chat_id":"c","sentBy":"1","createdAt":"2024-05-03T10:00:00Z","file_id":"f","voice_message_duration":18446744073709551615})");
        QTest::newRow("image without file") << QByteArray(R"({"message_type":"image","id":"m","chat_id":"c","sentBy":"1","createdAt":"2024-05-03T10:00:00Z"})");
        QTest::newRow("raw not object") << QByteArray(R"({"message_type":"unknown","raw":[1]})");
        // Nesting is bounded before anything walks the value (200 KB crashed the client).
        QTest::newRow("nested 100,000 deep") << QByteArray(R"({"message_type":"unknown","raw":)") + QByteArray(100000, '[') + QByteArray(100000, ']') + '}';
        // One level past the limit: two objects and 63 arrays make 65. The same shape with 62
        // arrays is accepted in nestingUpToTheBoundDecodes.
        QTest::newRow("nested 65 deep") << QByteArray(R"({"message_type":"unknown","raw":{"a":)") + QByteArray(63, '[') + QByteArray(63, ']') + "}}";
        // One frame is at most what the socket takes (1 MiB), whatever a REST answer may be.
        QTest::newRow("past 1 MiB") << QByteArray(R"({"message_type":"unknown","raw":{"a":")") + QByteArray(1024 * 1024, 'x') + "\"}}";
        // clang-format on
    }

    void refusesBrokenFrames()
    {
        QFETCH(QByteArray, frame);
        // Passes only if a FrameDecodeError is thrown; returning a record or throwing another type
        // fails the row.
        QVERIFY_THROWS_EXCEPTION(FrameDecodeError, decode(frame));
    }

    void nestingUpToTheBoundDecodes()
    {
        // The accepting side of the limit: two objects and 62 arrays make 64 levels. Calling
        // toString() also prints the nested value, so writing it is covered as well as reading it.
        const QByteArray frame
            = QByteArray(R"({"message_type":"unknown","raw":{"a":)") + QByteArray(62, '[') + QByteArray(62, ']') + "}}";
        QVERIFY(!decode(frame).toString().isEmpty());
        // One million bytes of filler plus a few dozen around it stay below 1,048,576, so the size
        // limit must not refuse this frame.
        const QByteArray large
            = QByteArray(R"({"message_type":"unknown","raw":{"a":")") + QByteArray(1000 * 1000, 'x') + "\"}}";
        QVERIFY(!decode(large).toString().isEmpty());
    }

    void kindTextTakesNoPartInEquality()
    {
        // Both records hold the same raw value; only the kind text differs, "unknown" against
        // "other".
        const auto a = decode(R"({"message_type":"unknown","raw":{"a":1}})");
        const WebsocketRecieveMessage b(WebsocketUnknownMessage{WireJson::parse(R"({"a":1})")},
                                        QStringLiteral("other"));
        QCOMPARE(a, b);
        // Equal records must have equal hashes, or a QHash or QSet would miss one when looking up
        // the other. Taking the kind text into the hash alone would break that.
        QCOMPARE(qHash(a), qHash(b));
        QVERIFY(!(a == decode(R"({"message_type":"unknown","raw":{"a":2}})")));
        const auto ping = decode(R"({"chat_id":"c-1","message_type":"Pong"})");
        QCOMPARE(ping, decode(R"({"chat_id":"c-1"})"));
        QCOMPARE(ping.kindText(), QStringLiteral("Pong"));
    }

    void textForms()
    {
        // The text form names the field sentBy although the frame's key is sender_id.
        QCOMPARE(decode(R"({"message_type":"read","chat_id":"c","message_id":"m","sender_id":"2"})").toString(),
                 QStringLiteral("WebsocketRecieveMessage.read(chatId: c, messageId: m, sentBy: 2)"));
        QCOMPARE(decode(R"({"message_type":"unknown","raw":{"k":"v"}})").toString(),
                 QStringLiteral(R"(WebsocketRecieveMessage.unknown(raw: {"k":"v"}))"));
        // The comparison stops just before the date's value, so this test does not fix how a date
        // is printed.
        QVERIFY(
            decode(
                R"({"message_type":"text","id":"m1","chat_id":"c","sentBy":"1","createdAt":"2024-05-03T10:00:00Z","message":"x","reply_message":{"id":"r","message":"y","message_type":"text","replyTo":"r","replyBy":"1"}})")
                .toString()
                .startsWith(QStringLiteral("WebsocketRecieveMessage.text(id: m1, chatId: c, sentBy: 1, createdAt: ")));
        // The spelling replayToId is part of the expected text, and an absent reply is printed as
        // null.
        QCOMPARE(WebsocketSendMessage(WebsocketSendTextMessage{"c", "hi", "1", std::nullopt}).toString(),
                 QStringLiteral("WebsocketSendMessage.text(chatId: c, message: hi, senderId: 1, replayToId: null)"));
    }

    // The row number is an index into the list built in the test below, so inserting or reordering
    // frames there means renumbering here. The key order differs by kind: read writes sender_id
    // before message_id, react writes it after. An absent reply is written as null, not left out.
    void sentFramesWriteTheirKeysInOrder_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QByteArray>("written");
        // clang-format off
        QTest::newRow("text without reply") << 0 << QByteArray(R"({"chat_id":"c","message":"hi","sender_id":"1","reply_to_id":null,"message_type":"text"})");
        QTest::newRow("text with reply") << 1 << QByteArray(R"({"chat_id":"c","message":"hi","sender_id":"1","reply_to_id":"m0","message_type":"text"})");
        QTest::newRow("image") << 2 << QByteArray(R"({"chat_id":"c","file_id":"f","sender_id":"1","reply_to_id":null,"message_type":"image"})");
        QTest::newRow("voice") << 3 << QByteArray(R"({"chat_id":"c","file_id":"f","sender_id":"1","voice_message_duration":10,"reply_to_id":null,"message_type":"voice"})");
        QTest::newRow("read") << 4 << QByteArray(R"({"chat_id":"c","sender_id":"1","message_id":"m","message_type":"read"})");
        QTest::newRow("react") << 5 << QByteArray(R"({"chat_id":"c","message_id":"m","reaction":"❤","sender_id":"1","message_type":"react"})");
        QTest::newRow("authenticate") << 6 << QByteArray(R"({"type":"authenticate","token":"tok"})");
        // clang-format on
    }

    void sentFramesWriteTheirKeysInOrder()
    {
        QFETCH(int, row);
        QFETCH(QByteArray, written);
        // The members are filled by position, and nearly all are strings, so a swap would compile.
        // Distinct values such as "c", "1" and "m" make it show up in the dumped bytes.
        const QList<WebsocketSendMessage> frames{
            WebsocketSendTextMessage{"c", "hi", "1", std::nullopt},
            WebsocketSendTextMessage{"c", "hi", "1", QStringLiteral("m0")},
            WebsocketSendImageMessage{"c", "f", "1", std::nullopt},
            WebsocketSendVoiceMessage{"c", "f", "1", 10, std::nullopt},
            WebsocketSendReadMessage{"c", "1", "m"},
            WebsocketSendReactMessage{"c", "m", QStringLiteral("❤"), "1"},
        };
        // Row 6 is one past the six frames and selects the authentication frame, which is built by
        // a free function and names its kind under "type" instead of "message_type".
        const WireJson json = row < frames.size() ? frames[row].toJson() : authenticateFrame(QStringLiteral("tok"));
        QCOMPARE(dumped(json), written);
    }
};

// Runs under a QCoreApplication, so no display is needed. The moc file is included after it
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(ChatFramesTest)
#include "chat_frames_test.moc"
