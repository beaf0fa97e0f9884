// SPDX-License-Identifier: MIT
// The conversation view's rules (day labels, system cards, the locked test, reactions) as
// tables, and its message model and view model over a real conversation holder against the
// seeded back end: pages and live frames become fine-grained row changes, never a reset.
#include "conversation_fixture.h"

#include "apps/client/chat/application/chat_conversations.h"
#include "apps/client/chat/application/chat_provider.h"
#include "apps/client/chat/conversation/conversation_rules.h"
#include "apps/client/chat/conversation/conversation_view_model.h"
#include "core/scope/user_scope.h"

#include <QAbstractItemModelTester>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

using conversationtest::ConversationFixture;

namespace {

ChatSummaryPtr summary(const QString &chatId, ChatLifecyclePhase phase)
{
    auto s = std::make_shared<ChatSummary>();
    s->chatId = chatId;
    s->phase = phase;
    return s;
}

// The frames the back end received on a chat that contain `part`.
int framesWith(const testbackend::TestBackend &backend, const QByteArray &part)
{
    int n = 0;
    for (const auto &[chat, frame] : backend.chatFramesReceived())
        n += frame.contains(part);
    return n;
}

// Accepts a request as the user of `token`, through the back end's own route; the new chat's id.
QString acceptRequest(const testbackend::TestBackend &backend, const QString &token, const QString &linkId)
{
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(backend.baseUrl() + QStringLiteral("/mission/accept_link/") + linkId));
    request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    QNetworkReply *reply = network.put(request, QByteArray());
    QSignalSpy done(reply, &QNetworkReply::finished);
    if (!done.wait(10000))
        return {};
    const auto body = nlohmann::ordered_json::parse(reply->readAll().toStdString(), nullptr, false);
    reply->deleteLater();
    return body.is_object() && body["chat_id"].is_string() ? QString::fromStdString(body["chat_id"].get<std::string>())
                                                           : QString();
}

// The row of a message with this text, or -1.
int rowWithText(const ConversationMessageModel &model, const QString &text)
{
    for (int row = 0; row < model.count(); ++row) {
        if (model.data(model.index(row), ConversationMessageModel::TextRole).toString() == text)
            return row;
    }
    return -1;
}

// Every role of every row, to compare two models.
QList<QVariantList> rowsOf(const ConversationMessageModel &model)
{
    QList<QVariantList> rows;
    for (int row = 0; row < model.count(); ++row) {
        QVariantList values;
        for (int role = ConversationMessageModel::IdRole; role <= ConversationMessageModel::CanResendRole; ++role)
            values << model.data(model.index(row), role);
        rows << values;
    }
    return rows;
}

} // namespace

class ChatConversationViewTest : public QObject {
    Q_OBJECT

private slots:
    void dayLabel_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("label");
        // clang-format off
        QTest::newRow("today") << "2026-03-15" << QDate(2026, 3, 15) << "Today";
        QTest::newRow("yesterday") << "2026-03-14" << QDate(2026, 3, 15) << "Yesterday";
        QTest::newRow("last day of the previous month") << "2026-02-28" << QDate(2026, 3, 1) << "Yesterday";
        QTest::newRow("leap day") << "2024-02-29" << QDate(2024, 3, 1) << "Yesterday";
        QTest::newRow("31 December seen on 1 January") << "2026-12-31" << QDate(2027, 1, 1) << "Yesterday";
        QTest::newRow("two days ago") << "2026-03-13" << QDate(2026, 3, 15) << "13 March 2026";
        QTest::newRow("same day a year ago") << "2025-03-15" << QDate(2026, 3, 15) << "15 March 2025";
        QTest::newRow("tomorrow") << "2026-03-16" << QDate(2026, 3, 15) << "16 March 2026";
        QTest::newRow("date-time") << "2026-03-14T23:30:00" << QDate(2026, 3, 15) << "Yesterday";
        QTest::newRow("not a date") << "soon" << QDate(2026, 3, 15) << "";
        QTest::newRow("impossible date") << "2026-02-30" << QDate(2026, 3, 15) << "";
        QTest::newRow("empty") << "" << QDate(2026, 3, 15) << "";
        // clang-format on
    }
    void dayLabel()
    {
        QFETCH(QString, day);
        QFETCH(QDate, today);
        QFETCH(QString, label);
        QCOMPARE(ConversationRules::dayLabel(day, today, QLocale(QStringLiteral("en_US"))), label);
    }

    void dayLabelFollowsTheLocale()
    {
        const QString ar = ConversationRules::dayLabel(QStringLiteral("2026-03-13"), QDate(2026, 3, 15),
                                                       QLocale(QStringLiteral("ar_SA")));
        QVERIFY(!ar.isEmpty() && !ar.contains(QLatin1String("March")));
        // "Today" and "Yesterday" stay as they are.
        QCOMPARE(ConversationRules::dayLabel(QStringLiteral("2026-03-15"), QDate(2026, 3, 15),
                                             QLocale(QStringLiteral("fr_FR"))),
                 QStringLiteral("Today"));
    }

    void customMessages_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ownPicture");
        QTest::addColumn<bool>("pendingImage");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("body");
        const QString ok = QStringLiteral("Proposal accepted");
        const QString no = QStringLiteral("Proposal rejected");
        // clang-format off
        QTest::newRow("own pending picture") << "__image__/tmp/pic 1.png" << "/tmp/pic 1.png" << true << "/tmp/pic 1.png" << false << "" << "";
        QTest::newRow("server text naming a file") << "__image__/etc/passwd" << "" << false << "" << false << no << no;
        QTest::newRow("accepted") << R"({"kind":"proposalAccepted","message":"See you at ten"})" << "" << false << "" << true << ok << "See you at ten";
        QTest::newRow("accepted, message trimmed") << R"({"kind":"proposalAccepted","message":"  Done \n"})" << "" << false << "" << true << ok << "Done";
        QTest::newRow("accepted, blank message") << R"({"kind":"proposalAccepted","message":"   "})" << "" << false << "" << true << ok << ok;
        QTest::newRow("accepted, no message") << R"({"kind":"proposalAccepted"})" << "" << false << "" << true << ok << ok;
        QTest::newRow("rejected") << R"({"kind":"proposalRejected","message":"Sorry"})" << "" << false << "" << false << no << "Sorry";
        QTest::newRow("other kind") << R"({"kind":"missionDone","message":"Done"})" << "" << false << "" << false << no << "Done";
        QTest::newRow("no kind") << R"({"message":"Hello"})" << "" << false << "" << false << no << "Hello";
        QTest::newRow("not JSON") << "plain words" << "" << false << "" << false << no << no;
        QTest::newRow("JSON array") << "[1,2]" << "" << false << "" << false << no << no;
        QTest::newRow("nested 100,000 deep") << QString(100000, u'[') + QString(100000, u']') << "" << false << "" << false << no << no;
        // clang-format on
    }
    void customMessages()
    {
        QFETCH(QString, text);
        QFETCH(QString, ownPicture);
        QFETCH(bool, pendingImage);
        QFETCH(QString, path);
        QFETCH(bool, accepted);
        QFETCH(QString, title);
        QFETCH(QString, body);
        const ConversationRules::CustomContent c = ConversationRules::decodeCustom(text, ownPicture);
        QCOMPARE(c.pendingImage, pendingImage);
        QCOMPARE(c.localPath, path);
        if (!pendingImage) {
            QCOMPARE(c.status == ChatStatusType::proposalAccepted, accepted);
            QCOMPARE(c.title, title);
            QCOMPARE(c.body, body);
        }
    }

    void voiceDurations_data()
    {
        QTest::addColumn<std::optional<qint64>>("seconds");
        QTest::addColumn<qint64>("ms");
        const qint64 day = 24 * 60 * 60;
        // clang-format off
        QTest::newRow("none") << std::optional<qint64>() << qint64(0);
        QTest::newRow("12 s") << std::optional<qint64>(12) << qint64(12000);
        QTest::newRow("negative") << std::optional<qint64>(-5) << qint64(0);
        QTest::newRow("a day") << std::optional<qint64>(day) << day * 1000;
        QTest::newRow("past a day") << std::optional<qint64>(day + 1) << day * 1000;
        QTest::newRow("largest") << std::optional<qint64>(std::numeric_limits<qint64>::max()) << day * 1000;
        QTest::newRow("smallest") << std::optional<qint64>(std::numeric_limits<qint64>::min()) << qint64(0);
        // clang-format on
    }
    void voiceDurations()
    {
        QFETCH(std::optional<qint64>, seconds);
        QFETCH(qint64, ms);
        QCOMPARE(ConversationRules::voiceDurationMs(seconds), ms);
    }

    void lockedThread_data()
    {
        using P = ChatLifecyclePhase;
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<QList<ChatSummaryPtr>>("chats");
        QTest::addColumn<QList<ChatSummaryPtr>>("archived");
        QTest::addColumn<bool>("locked");
        const QString c = QStringLiteral("c-1");
        const QString other = QStringLiteral("c-9");
        // clang-format off
        QTest::newRow("active") << false << QList{summary(c, P::request)} << QList<ChatSummaryPtr>{} << false;
        QTest::newRow("blocked though active") << true << QList{summary(c, P::request)} << QList<ChatSummaryPtr>{} << true;
        QTest::newRow("archived in the chats") << false << QList{summary(c, P::archived)} << QList<ChatSummaryPtr>{} << true;
        QTest::newRow("archive list only") << false << QList{summary(other, P::request)} << QList{summary(c, P::archived)} << true;
        QTest::newRow("the chats decide first") << false << QList{summary(c, P::request)} << QList{summary(c, P::archived)} << false;
        QTest::newRow("first summary decides") << false << QList{summary(c, P::archived), summary(c, P::request)} << QList<ChatSummaryPtr>{} << true;
        QTest::newRow("in neither list") << false << QList{summary(other, P::archived)} << QList{summary(other, P::archived)} << false;
        QTest::newRow("blocked, in neither list") << true << QList<ChatSummaryPtr>{} << QList<ChatSummaryPtr>{} << true;
        // clang-format on
    }
    void lockedThread()
    {
        QFETCH(bool, blocked);
        QFETCH(QList<ChatSummaryPtr>, chats);
        QFETCH(QList<ChatSummaryPtr>, archived);
        QFETCH(bool, locked);
        QCOMPARE(ConversationRules::threadLocked(blocked, QStringLiteral("c-1"), chats, archived), locked);
    }

    void smallRules()
    {
        using G = ConversationRules::ReactionGroup;
        const QStringList emoji{"👍", "❤️", "👍", "", "😂"};
        const QStringList users{"2", "1", "3", "4", "1"};
        QCOMPARE(ConversationRules::groupReactions(emoji, users, QStringLiteral("1")),
                 (QList<G>{{"👍", 2, false}, {"❤️", 1, true}, {"😂", 1, true}}));
        QCOMPARE(ConversationRules::groupReactions(emoji, users.mid(0, 1), QString()).size(), 3);

        QCOMPARE(ConversationViewModel::replyTarget(QString()), std::nullopt);
        QCOMPARE(ConversationViewModel::replyTarget(QStringLiteral("msg-2")), std::optional<QString>("msg-2"));
        QCOMPARE(ConversationViewModel::localPath(QStringLiteral("file:///tmp/a%20b.png")),
                 QStringLiteral("/tmp/a b.png"));
        QCOMPARE(ConversationViewModel::localPath(QStringLiteral("/tmp/a.png")), QStringLiteral("/tmp/a.png"));

        QVERIFY(ConversationRules::hasLink(QStringLiteral("see https://example.org/x")));
        QVERIFY(ConversationRules::hasLink(QStringLiteral("HTTP://A.B")));
        QVERIFY(!ConversationRules::hasLink(QStringLiteral("ftp://example.org or https:// alone")));

        QList<ChatViewMessage> list(3);
        list[0].sentBy = "1";
        list[1].sentBy = "2";
        list[2].sentBy = "2";
        QCOMPARE(ConversationRules::statusRow(list, QStringLiteral("1")), 0);
        QCOMPARE(ConversationRules::statusRow(list, QStringLiteral("3")), -1);
        QCOMPARE(ConversationRules::statusRow(list, QString()), -1);
    }

    // The model over the signed-in user's real holder, under the model tester.
    void modelFollowsTheConversationInPlace()
    {
        ConversationFixture f;
        ConversationViewModel vm(ConversationViewModel::Dependencies::fromLocator(), nullptr);
        ConversationMessageModel *model = vm.messages();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(model, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);

        vm.setChatId(QStringLiteral("c-1"));
        QVERIFY(vm.holder());
        // The holder is the open conversations' one, started once by the view.
        QCOMPARE(vm.holder(), ScopeHolder::current<ChatConversations>()->find(QStringLiteral("c-1")).get());
        QTRY_COMPARE_WITH_TIMEOUT(model->count(), 10, 10000);
        QCOMPARE(f.backend->requestsTo(QStringLiteral("/chat/c-1/message/list")).size(), 1);
        QVERIFY(!vm.empty() && !vm.loading() && !vm.locked());
        const int resetsAfterLoad = int(resets.count());
        QCOMPARE(model->data(model->index(9), ConversationMessageModel::IdRole).toString(), QStringLiteral("msg-12"));
        QCOMPARE(model->data(model->index(9), ConversationMessageModel::AuthorNameRole).toString(),
                 QStringLiteral("yacine"));
        QCOMPARE(model->data(model->index(9), ConversationMessageModel::IsOwnRole).toBool(), false);
        QCOMPARE(model->data(model->index(8), ConversationMessageModel::IsOwnRole).toBool(), true);
        QCOMPARE(model->data(model->index(8), ConversationMessageModel::AuthorNameRole).toString(),
                 QStringLiteral("amina"));
        // Status marks under the last outgoing message only; one day section.
        for (int row = 0; row < 10; ++row) {
            QCOMPARE(model->data(model->index(row), ConversationMessageModel::ShowStatusRole).toBool(), row == 8);
            QCOMPARE(model->data(model->index(row), ConversationMessageModel::ShowDaySeparatorRole).toBool(), row == 0);
        }
        QCOMPARE(model->data(model->index(0), ConversationMessageModel::DayKeyRole).toString(),
                 QDateTime(QDate(2024, 5, 3), QTime(10, 2), Qt::UTC).toLocalTime().date().toString(Qt::ISODate));

        // A live message from the other side: one row at the end, no reset.
        QVERIFY(f.openOther(QStringLiteral("c-1")));
        inserted.clear();
        changed.clear();
        QVERIFY(f.otherSends(QStringLiteral("c-1"), QStringLiteral("Are you there?")));
        QTRY_COMPARE_WITH_TIMEOUT(model->count(), 11, 10000);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.first().at(1).toInt(), 10);
        QCOMPARE(inserted.first().at(2).toInt(), 10);
        QCOMPARE(model->data(model->index(10), ConversationMessageModel::TextRole).toString(),
                 QStringLiteral("Are you there?"));
        // Written today: a new day section.
        QVERIFY(model->data(model->index(10), ConversationMessageModel::ShowDaySeparatorRole).toBool());
        QCOMPARE(model->data(model->index(10), ConversationMessageModel::DayLabelRole).toString(),
                 QStringLiteral("Today"));
        QCOMPARE(resets.count(), resetsAfterLoad);

        // Older messages arrive at the top.
        inserted.clear();
        vm.loadOlder();
        vm.loadOlder(); // refused while the first page request runs
        QTRY_COMPARE_WITH_TIMEOUT(model->count(), 17, 10000);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.first().at(1).toInt(), 0);
        QCOMPARE(inserted.first().at(2).toInt(), 5);
        QCOMPARE(model->data(model->index(0), ConversationMessageModel::IdRole).toString(), QStringLiteral("msg-c1-1"));
        QCOMPARE(model->data(model->index(6), ConversationMessageModel::IdRole).toString(), QStringLiteral("msg-3"));
        QCOMPARE(f.backend->requestsTo(QStringLiteral("/chat/c-1/message/list")).size(), 2);
        // The first day starts at the new first row; the old first row is no longer a day's first.
        QVERIFY(model->data(model->index(0), ConversationMessageModel::ShowDaySeparatorRole).toBool());
        QVERIFY(!model->data(model->index(1), ConversationMessageModel::ShowDaySeparatorRole).toBool());
        QVERIFY(!model->data(model->index(6), ConversationMessageModel::ShowDaySeparatorRole).toBool());
        // The seeded system message, picture and reply.
        QCOMPARE(model->data(model->index(0), ConversationMessageModel::CustomTypeRole).toString(),
                 QStringLiteral("status"));
        QVERIFY(model->data(model->index(0), ConversationMessageModel::CardAcceptedRole).toBool());
        QCOMPARE(model->data(model->index(0), ConversationMessageModel::CardTitleRole).toString(),
                 QStringLiteral("Proposal accepted"));
        QCOMPARE(model->data(model->index(2), ConversationMessageModel::KindRole).toString(), QStringLiteral("image"));
        QCOMPARE(model->data(model->index(2), ConversationMessageModel::MediaUrlRole).toString(),
                 f.backend->baseUrl() + QStringLiteral("/chat/c-1/message/msg-c1-3/file/f-chat-wardrobe"));
        QCOMPARE(model->data(model->index(3), ConversationMessageModel::ReplyAuthorNameRole).toString(),
                 QStringLiteral("amina"));
        QTRY_VERIFY(!vm.refreshing());
        QVERIFY(vm.olderReached());

        // A reaction changes exactly its row.
        changed.clear();
        QVERIFY(f.otherReacts(QStringLiteral("c-1"), QStringLiteral("msg-5"), QStringLiteral("👍")));
        const int row = model->rowOf(QStringLiteral("msg-5"));
        QTRY_VERIFY_WITH_TIMEOUT(model->data(model->index(row), ConversationMessageModel::HasReactionsRole).toBool(),
                                 10000);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).value<QModelIndex>().row(), row);
        QCOMPARE(changed.first().at(1).value<QModelIndex>().row(), row);
        const QVariantList groups = model->data(model->index(row), ConversationMessageModel::ReactionsRole).toList();
        QCOMPARE(groups.size(), 1);
        QCOMPARE(groups.first().toMap().value("emoji").toString(), QStringLiteral("👍"));
        QCOMPARE(model->reactionDetails(row).first().toMap().value("name").toString(), QStringLiteral("yacine"));
        QCOMPARE(resets.count(), resetsAfterLoad);
        QCOMPARE(removed.count(), 0);
    }

    void sendsRepliesAndReadMarks()
    {
        ConversationFixture f;
        ConversationViewModel vm(ConversationViewModel::Dependencies::fromLocator(), nullptr);
        ConversationMessageModel *model = vm.messages();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        vm.setChatId(QStringLiteral("c-1"));
        QTRY_COMPARE_WITH_TIMEOUT(model->count(), 10, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(f.backend->chatSockets(QStringLiteral("c-1")).size(), 1, 10000);
        QTRY_VERIFY(
            !f.backend->chatSockets(QStringLiteral("c-1")).first()->property("chatUserId").toString().isEmpty());

        // Read marks: once per incoming message, never for one's own.
        vm.rowShown(9); // msg-12, yacine's
        vm.rowShown(9);
        vm.rowShown(8); // amina's own
        QTRY_COMPARE_WITH_TIMEOUT(framesWith(*f.backend, R"("message_type":"read")"), 1, 10000);
        QCOMPARE(framesWith(*f.backend, R"("message_id":"msg-12")"), 1);

        // A reply goes with the answered id; the bar empties after sending.
        QSignalSpy replies(&vm, &ConversationViewModel::replyChanged);
        vm.startReply(9);
        QCOMPARE(vm.replyId(), QStringLiteral("msg-12"));
        QCOMPARE(vm.replyAuthorName(), QStringLiteral("yacine"));
        QCOMPARE(vm.replyText(), QStringLiteral("Message 12 about the wardrobe"));
        QVERIFY(!vm.send(QStringLiteral("   ")));
        QVERIFY(vm.send(QStringLiteral("Yes, at ten")));
        QCOMPARE(vm.replyId(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(framesWith(*f.backend, R"("reply_to_id":"msg-12")"), 1, 10000);
        // The pending row shows at once, then the server's message replaces it.
        QTRY_VERIFY_WITH_TIMEOUT(
            model->count() == 11 && !model->data(model->index(10), ConversationMessageModel::IsPendingRole).toBool(),
            10000);
        QCOMPARE(model->data(model->index(10), ConversationMessageModel::ReplyIdRole).toString(),
                 QStringLiteral("msg-12"));
        QCOMPARE(model->data(model->index(10), ConversationMessageModel::ReplyAuthorNameRole).toString(),
                 QStringLiteral("yacine"));
        QVERIFY(model->data(model->index(10), ConversationMessageModel::ShowStatusRole).toBool());
        QVERIFY(!model->data(model->index(8), ConversationMessageModel::ShowStatusRole).toBool());

        // Without a reply target the frame says null; a cancelled reply is no reply.
        vm.startReply(9);
        vm.cancelReply();
        QVERIFY(vm.send(QStringLiteral("No reply here")));
        QTRY_COMPARE_WITH_TIMEOUT(framesWith(*f.backend, R"("No reply here")"), 1, 10000);
        QCOMPARE(framesWith(*f.backend, R"("reply_to_id":null)"), 1);

        // A picture shows from disk at once, while it is uploaded.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("picked.png"));
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QVERIFY(picture.save(path));
        const int before = model->count();
        QVERIFY(vm.sendImage(QUrl::fromLocalFile(path).toString()));
        QCOMPARE(model->count(), before + 1);
        const QModelIndex placeholder = model->index(model->count() - 1);
        QCOMPARE(model->data(placeholder, ConversationMessageModel::CustomTypeRole).toString(),
                 QStringLiteral("pendingImage"));
        QCOMPARE(model->data(placeholder, ConversationMessageModel::LocalImagePathRole).toString(),
                 QUrl::fromLocalFile(path).toString());
        QVERIFY(model->data(placeholder, ConversationMessageModel::IsPendingRole).toBool());
        // The server's picture replaces it.
        QTRY_VERIFY_WITH_TIMEOUT(
            model->data(model->index(model->count() - 1), ConversationMessageModel::KindRole).toString()
                == QStringLiteral("image"),
            10000);
        QCOMPARE(model->count(), before + 1);

        // A reaction goes out for the row's message.
        vm.react(9, QStringLiteral("❤️"));
        QTRY_COMPARE_WITH_TIMEOUT(framesWith(*f.backend, R"("message_type":"react")"), 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(
            model->data(model->index(model->rowOf("msg-12")), ConversationMessageModel::ReactionsRole).toList().size()
                == 1,
            10000);
        QVERIFY(model->data(model->index(model->rowOf("msg-12")), ConversationMessageModel::ReactionsRole)
                    .toList()
                    .first()
                    .toMap()
                    .value("mine")
                    .toBool());
    }

    void blockedChatIsLocked()
    {
        ConversationFixture f;
        for (auto &chat : f.backend->data()["chats"]) {
            if (chat["id"] == "c-1")
                chat["is_blocked"] = true;
        }
        ConversationViewModel vm(ConversationViewModel::Dependencies::fromLocator(), nullptr);
        QSignalSpy locked(&vm, &ConversationViewModel::lockedChanged);
        vm.setChatId(QStringLiteral("c-1"));
        QTRY_COMPARE_WITH_TIMEOUT(vm.messages()->count(), 10, 10000);
        QVERIFY(vm.locked());
        QCOMPARE(locked.count(), 1);
        vm.startReply(9);
        QCOMPARE(vm.replyId(), QString());
        QVERIFY(!vm.send(QStringLiteral("Hello")));
        vm.react(9, QStringLiteral("👍"));
        QCOMPARE(vm.messages()->count(), 10);
        QCOMPARE(framesWith(*f.backend, R"("message_type":"text")")
                     + framesWith(*f.backend, R"("message_type":"react")"),
                 0);
    }

    // Who wrote a bubble, as the list draws it: its side (own) and the name above it.
    void senderOfEachBubble_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("situation");
        QTest::addColumn<bool>("own");
        QTest::addColumn<QString>("name");
        // clang-format off
        QTest::newRow("own, from history") << "amina" << "history:msg-11" << true << "amina";
        QTest::newRow("other, from history") << "amina" << "history:msg-12" << false << "yacine";
        QTest::newRow("own, live") << "amina" << "live:own" << true << "amina";
        QTest::newRow("other, live") << "amina" << "live:other" << false << "yacine";
        QTest::newRow("other, after a chat switch") << "amina" << "switch:demo" << false << "demo";
        QTest::newRow("own, after a chat switch") << "amina" << "switch:amina" << true << "amina";
        QTest::newRow("first message of a new chat, the poster's view") << "amina" << "new:own" << true << "amina";
        QTest::newRow("first message of a new chat, the worker's view") << "yacine" << "new:other" << false << "amina";
        // clang-format on
    }
    void senderOfEachBubble()
    {
        QFETCH(QString, login);
        QFETCH(QString, situation);
        QFETCH(bool, own);
        QFETCH(QString, name);
        const QString other = login == QLatin1String("amina") ? QStringLiteral("yacine") : QStringLiteral("amina");
        ConversationFixture f(login, other);
        auto vm = std::make_unique<ConversationViewModel>(ConversationViewModel::Dependencies::fromLocator(), nullptr);
        ConversationMessageModel *model = vm->messages();
        int row = -1;
        const auto [kind, detail] = std::pair(situation.section(':', 0, 0), situation.section(':', 1));
        if (kind == QLatin1String("history") || kind == QLatin1String("live")) {
            vm->setChatId(QStringLiteral("c-1"));
            QTRY_COMPARE_WITH_TIMEOUT(model->count(), 10, 10000);
            if (kind == QLatin1String("history")) {
                row = model->rowOf(detail);
            } else {
                QTRY_COMPARE_WITH_TIMEOUT(f.backend->chatSockets(QStringLiteral("c-1")).size(), 1, 10000);
                const QString text = QStringLiteral("Live words");
                if (detail == QLatin1String("own")) {
                    QVERIFY(vm->send(text));
                } else {
                    QVERIFY(f.openOther(QStringLiteral("c-1")));
                    QVERIFY(f.otherSends(QStringLiteral("c-1"), text));
                }
                QTRY_VERIFY_WITH_TIMEOUT(model->count() == 11 && !model->messageAt(10)->isPending(), 10000);
                row = rowWithText(*model, text);
            }
        } else if (kind == QLatin1String("switch")) {
            vm->setChatId(QStringLiteral("c-1"));
            QTRY_COMPARE_WITH_TIMEOUT(model->count(), 10, 10000);
            vm->setChatId(QStringLiteral("c-2"));
            QTRY_VERIFY_WITH_TIMEOUT(model->count() > 0 && !vm->loading(), 10000);
            for (int r = 0; r < model->count() && row < 0; ++r) {
                const QString author
                    = model->data(model->index(r), ConversationMessageModel::AuthorNameRole).toString();
                if (author == detail)
                    row = r;
            }
        } else {
            // yacine's request on amina's mission m-1 is accepted: a new chat with no message.
            const QString aminaToken = login == QLatin1String("amina") ? f.backend->issueToken(login) : f.otherToken;
            const QString chatId = acceptRequest(*f.backend, aminaToken, QStringLiteral("l-1"));
            QVERIFY(!chatId.isEmpty());
            // The chat is selected from the lists, so that its mission is the open one.
            const QPointer<ChatProvider> chats = ScopeHolder::current<ChatProvider>();
            awaitTask(chats->initializeChatData(chatId));
            QTRY_VERIFY_WITH_TIMEOUT(chats->state().currentChat.has_value(), 10000);
            vm->setChatId(chatId);
            QTRY_VERIFY_WITH_TIMEOUT(!vm->loading() && vm->holder()->state().currentChat, 10000);
            QTRY_COMPARE_WITH_TIMEOUT(f.backend->chatSockets(chatId).size(), 1, 10000);
            const QString text = QStringLiteral("Hello Yacine, when can you come?");
            if (detail == QLatin1String("own")) {
                QVERIFY(vm->send(text));
            } else {
                QVERIFY(f.openOther(chatId));
                QVERIFY(f.otherSends(chatId, text));
            }
            QTRY_VERIFY_WITH_TIMEOUT(model->count() == 1 && !model->messageAt(0)->isPending(), 10000);
            QCOMPARE(model->data(model->index(0), ConversationMessageModel::IsOwnRole).toBool(), own);
            // Opened again: the same bubble, now from the history.
            vm = std::make_unique<ConversationViewModel>(ConversationViewModel::Dependencies::fromLocator(), nullptr);
            model = vm->messages();
            f.otherSockets.reset();
            QTRY_VERIFY_WITH_TIMEOUT(!ScopeHolder::current<ChatConversations>()->find(chatId), 10000);
            vm->setChatId(chatId);
            QTRY_COMPARE_WITH_TIMEOUT(model->count(), 1, 10000);
            row = 0;
        }
        QVERIFY(row >= 0);
        QCOMPARE(model->data(model->index(row), ConversationMessageModel::IsOwnRole).toBool(), own);
        QCOMPARE(model->data(model->index(row), ConversationMessageModel::AuthorNameRole).toString(), name);
        // Only incoming runs carry the name above them.
        if (own)
            QVERIFY(!model->data(model->index(row), ConversationMessageModel::ShowAuthorNameRole).toBool());
    }

    // A conversation that cannot be loaded says so and offers a retry, not "no messages yet".
    void aFailedLoadShowsItsErrorAndRetries()
    {
        ConversationFixture f;
        f.backend->failNext("GET", QStringLiteral("^/chat/c-1/message/list"),
                            testbackend::Response::error(500, QStringLiteral("Internal Server Error"),
                                                         QStringLiteral("Storage is down")));
        ConversationViewModel vm(ConversationViewModel::Dependencies::fromLocator(), nullptr);
        vm.setChatId(QStringLiteral("c-1"));
        QTRY_VERIFY_WITH_TIMEOUT(vm.loadFailed(), 10000);
        QVERIFY(vm.empty());
        QVERIFY(!vm.errorMessage().isEmpty());
        vm.retry();
        QTRY_COMPARE_WITH_TIMEOUT(vm.messages()->count(), 10, 10000);
        QVERIFY(!vm.loadFailed());
        QVERIFY(vm.errorMessage().isEmpty());
        vm.retry(); // nothing to retry
        QCOMPARE(f.backend->requestsTo(QStringLiteral("/chat/c-1/message/list")).size(), 2);
    }

    // Every undelivered own message carries its mark and can be sent again.
    void undeliveredMessagesCanBeSentAgain()
    {
        ConversationFixture f;
        ConversationViewModel vm(ConversationViewModel::Dependencies::fromLocator(), nullptr);
        ConversationMessageModel *model = vm.messages();
        vm.setChatId(QStringLiteral("c-1"));
        QTRY_COMPARE_WITH_TIMEOUT(model->count(), 10, 10000);
        const QPointer<ChatSocketService> sockets = ScopeHolder::current<ChatSocketService>();
        QTRY_VERIFY_WITH_TIMEOUT(sockets->hasSocket(QStringLiteral("c-1")), 10000);
        f.backend->dropChatSockets(QStringLiteral("c-1"));
        QTRY_VERIFY_WITH_TIMEOUT(!sockets->hasSocket(QStringLiteral("c-1")), 10000);
        QVERIFY(vm.send(QStringLiteral("First try")));
        QVERIFY(vm.send(QStringLiteral("Second try")));
        const int first = rowWithText(*model, QStringLiteral("First try"));
        const int second = rowWithText(*model, QStringLiteral("Second try"));
        QVERIFY(first >= 0 && second > first);
        for (const int row : {first, second}) {
            const QModelIndex at = model->index(row);
            QCOMPARE(model->data(at, ConversationMessageModel::StatusRole).toString(), QStringLiteral("undelivered"));
            QVERIFY(model->data(at, ConversationMessageModel::ShowStatusRole).toBool());
            QVERIFY(model->data(at, ConversationMessageModel::CanResendRole).toBool());
        }
        // Delivered messages have nothing to send again.
        QVERIFY(!vm.resend(model->rowOf(QStringLiteral("msg-11"))));
        QVERIFY(
            !model->data(model->index(model->rowOf(QStringLiteral("msg-12"))), ConversationMessageModel::ShowStatusRole)
                 .toBool());

        // Once the chat is reachable again the first one goes, and only that one.
        QTRY_VERIFY_WITH_TIMEOUT(sockets->hasSocket(QStringLiteral("c-1")), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(
            !f.backend->chatSockets(QStringLiteral("c-1")).isEmpty()
                && !f.backend->chatSockets(QStringLiteral("c-1")).first()->property("chatUserId").toString().isEmpty(),
            10000);
        QVERIFY(vm.resend(rowWithText(*model, QStringLiteral("First try"))));
        QTRY_COMPARE_WITH_TIMEOUT(framesWith(*f.backend, R"("First try")"), 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(model->data(model->index(rowWithText(*model, QStringLiteral("First try"))),
                                             ConversationMessageModel::StatusRole)
                                         .toString()
                                     == QStringLiteral("delivered"),
                                 10000);
        QCOMPARE(framesWith(*f.backend, R"("Second try")"), 0);
        QCOMPARE(model
                     ->data(model->index(rowWithText(*model, QStringLiteral("Second try"))),
                            ConversationMessageModel::StatusRole)
                     .toString(),
                 QStringLiteral("undelivered"));
    }

    // A stored message whose text looks like a placeholder is never drawn from a local file.
    void serverTextsNeverNameLocalFiles()
    {
        ConversationFixture f;
        for (auto &m : f.backend->data()["messages"]) {
            if (m["id"] == "msg-12") {
                m["message_type"] = "system";
                m["message"] = "__image__/etc/hostname";
            }
            if (m["id"] == "msg-11")
                m["message"] = "__image__/etc/hostname";
        }
        ConversationViewModel vm(ConversationViewModel::Dependencies::fromLocator(), nullptr);
        ConversationMessageModel *model = vm.messages();
        vm.setChatId(QStringLiteral("c-1"));
        QTRY_COMPARE_WITH_TIMEOUT(model->count(), 10, 10000);
        for (const char *id : {"msg-11", "msg-12"}) {
            const QModelIndex at = model->index(model->rowOf(QLatin1String(id)));
            QCOMPARE(model->data(at, ConversationMessageModel::LocalImagePathRole).toString(), QString());
            QVERIFY(model->data(at, ConversationMessageModel::CustomTypeRole).toString()
                    != QStringLiteral("pendingImage"));
        }
        QCOMPARE(model->data(model->index(model->rowOf("msg-12")), ConversationMessageModel::CustomTypeRole).toString(),
                 QStringLiteral("status"));
    }

    // Frames and sends reach the rows as the rows they add; whatever the order in which they
    // arrive, the rows are those of the whole list built again, and the list is never reset.
    void rowChangesMatchTheWholeList()
    {
        ChatMessageProvider::Dependencies deps;
        deps.session.userId = [] { return QStringLiteral("1"); };
        deps.backendWeb = [] { return QStringLiteral("http://b/"); };
        const auto holder = std::make_shared<ChatMessageProvider>(QStringLiteral("c-9"), deps);
        ConversationViewModel::Dependencies vmDeps;
        vmDeps.acquire = [holder](const QString &) { return holder; };
        vmDeps.me = [] { return ConversationMessageModel::Me{QStringLiteral("1"), QStringLiteral("amina"), {}}; };
        ConversationViewModel vm(vmDeps, nullptr);
        ConversationMessageModel *model = vm.messages();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        vm.setChatId(QStringLiteral("c-9"));
        QSignalSpy resets(model, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);

        auto text = [](const QString &id, const char *by, const char *when) {
            const QString json = QStringLiteral("{\"message_type\":\"text\",\"chat_id\":\"c-9\",\"id\":\"%1\","
                                                "\"sentBy\":\"%2\",\"createdAt\":\"%3\",\"message\":\"words %1\"}")
                                     .arg(id, QLatin1String(by), QLatin1String(when));
            return WebsocketRecieveMessage::fromFrame(json.toUtf8());
        };
        struct Step {
            const char *id;
            const char *by;
            const char *when;
        };
        // Newest first, then older ones in front, ties, a message between two days, a repeated
        // frame, and own messages older and newer than the one showing the marks.
        const QList<Step> steps{
            {"m5", "2", "2024-05-04T10:00:00Z"}, {"m6", "1", "2024-05-04T11:00:00Z"},
            {"m1", "2", "2024-05-02T10:00:00Z"}, {"m2", "2", "2024-05-02T10:00:00Z"},
            {"m0", "1", "2024-05-01T09:00:00Z"}, {"m3", "1", "2024-05-03T10:00:00Z"},
            {"m4", "2", "2024-05-04T10:00:00Z"}, {"m2", "2", "2024-05-02T10:00:00Z"},
            {"m7", "1", "2024-05-04T12:00:00Z"}, {"m8", "2", "2024-05-04T12:00:00Z"},
        };
        ConversationMessageModel whole;
        for (const Step &step : steps) {
            holder->handleFrame(text(QString::fromLatin1(step.id), step.by, step.when));
            whole.update(holder->state().messages, {},
                         ConversationMessageModel::Me{QStringLiteral("1"), QStringLiteral("amina"), {}});
            QCOMPARE(rowsOf(*model), rowsOf(whole));
        }
        QCOMPARE(model->count(), 9);
        QCOMPARE(model->data(model->index(0), ConversationMessageModel::IdRole).toString(), QStringLiteral("m0"));
        QCOMPARE(model->data(model->index(2), ConversationMessageModel::IdRole).toString(), QStringLiteral("m2"));
        QCOMPARE(model->rowOf(QStringLiteral("m7")), 7);
        QVERIFY(model->data(model->index(7), ConversationMessageModel::ShowStatusRole).toBool());
        QCOMPARE(resets.count(), 0);
        QCOMPARE(inserted.count(), 9);

        // Read marks and a reaction change rows in place.
        const QSignalSpy::size_type insertions = inserted.count();
        holder->handleFrame(WebsocketRecieveMessage::fromFrame(
            R"({"message_type":"read","chat_id":"c-9","message_id":"m4","sender_id":"1"})"));
        holder->handleFrame(WebsocketRecieveMessage::fromFrame(
            R"({"message_type":"react","chat_id":"c-9","message_id":"m1","reaction":"x","sender_id":"2"})"));
        whole.update(holder->state().messages, {},
                     ConversationMessageModel::Me{QStringLiteral("1"), QStringLiteral("amina"), {}});
        QCOMPARE(rowsOf(*model), rowsOf(whole));
        QCOMPARE(model->data(model->index(1), ConversationMessageModel::StatusRole).toString(), QStringLiteral("read"));
        QVERIFY(model->data(model->index(1), ConversationMessageModel::HasReactionsRole).toBool());
        QCOMPARE(inserted.count(), insertions);
        QCOMPARE(resets.count(), 0);

        // A send that does not get out is shown undelivered; the rows still match.
        awaitTask(holder->sendMessage(QStringLiteral("c-9"), ChatViewMessageKind::text, QStringLiteral("hello"),
                                      std::nullopt));
        whole.update(holder->state().messages, {},
                     ConversationMessageModel::Me{QStringLiteral("1"), QStringLiteral("amina"), {}});
        QCOMPARE(rowsOf(*model), rowsOf(whole));
        QVERIFY(model->data(model->index(9), ConversationMessageModel::CanResendRole).toBool());
    }

    void viewGoneBeforeStartStartsNothing()
    {
        ConversationFixture f;
        {
            ConversationViewModel vm(ConversationViewModel::Dependencies::fromLocator(), nullptr);
            vm.setChatId(QStringLiteral("c-1"));
        }
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY(!ScopeHolder::current<ChatConversations>()->find(QStringLiteral("c-1")));
        QCOMPARE(f.backend->requestsTo(QStringLiteral("/chat/c-1")).size(), 0);
    }
};

QTEST_MAIN(ChatConversationViewTest)
#include "chat_conversation_view_test.moc"
