// SPDX-License-Identifier: MIT
// The message model and view model over a real conversation holder: rows changed in place,
// sends, read marks, undelivered messages and the locked chat.
#include "chat_conversation_view_test.h"
#include "app/scope_root.h"

#include "apps/client/chat/application/chat_conversations.h"
#include "apps/client/chat/conversation/conversation_view_model.h"
#include "core/scope/user_scope.h"

#include "wire_json.h"

#include <QAbstractItemModelTester>
#include <QDateTime>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The frames the back end received on a chat that contain `part`.
int framesWith(const testbackend::TestBackend &backend, const QByteArray &part)
{
    int n = 0;
    for (const auto &[chat, frame] : backend.chatFramesReceived())
        n += frame.contains(part);
    return n;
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

// Conversation "c-9" of user "1", which no back end answers.
std::shared_ptr<ChatMessageProvider> offlineConversation()
{
    ChatMessageProvider::Dependencies deps;
    deps.userId = QStringLiteral("1");
    deps.backendWeb = [] { return QStringLiteral("http://b/"); };
    return std::make_shared<ChatMessageProvider>(QStringLiteral("c-9"), deps);
}

} // namespace

// The model over the signed-in user's real holder, under the model tester.
void ChatConversationViewTest::modelFollowsTheConversationInPlace()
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
    QCOMPARE(vm.holder(), ScopeRoot::current<ChatConversations>()->find(QStringLiteral("c-1")).get());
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
    QCOMPARE(model->data(model->index(10), ConversationMessageModel::DayLabelRole).toString(), QStringLiteral("Today"));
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

void ChatConversationViewTest::sendsRepliesAndReadMarks()
{
    ConversationFixture f;
    ConversationViewModel vm(ConversationViewModel::Dependencies::fromLocator(), nullptr);
    ConversationMessageModel *model = vm.messages();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    vm.setChatId(QStringLiteral("c-1"));
    QTRY_COMPARE_WITH_TIMEOUT(model->count(), 10, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(f.backend->chatSockets(QStringLiteral("c-1")).size(), 1, 10000);
    QTRY_VERIFY(!f.backend->chatSockets(QStringLiteral("c-1")).first()->property("chatUserId").toString().isEmpty());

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
    QTRY_VERIFY_WITH_TIMEOUT(model->count() == 11
                                 && !model->data(model->index(10), ConversationMessageModel::IsPendingRole).toBool(),
                             10000);
    QCOMPARE(model->data(model->index(10), ConversationMessageModel::ReplyIdRole).toString(), QStringLiteral("msg-12"));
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
        model->data(model->index(model->rowOf("msg-12")), ConversationMessageModel::ReactionsRole).toList().size() == 1,
        10000);
    QVERIFY(model->data(model->index(model->rowOf("msg-12")), ConversationMessageModel::ReactionsRole)
                .toList()
                .first()
                .toMap()
                .value("mine")
                .toBool());
}

void ChatConversationViewTest::blockedChatIsLocked()
{
    ConversationFixture f;
    for (auto &chat : f.backend->data()["chats"]) {
        if (chat["id"] == "c-1")
            chat["is_blocked"] = true;
    }
    ConversationViewModel vm(ConversationViewModel::Dependencies::fromLocator(), nullptr);
    QAbstractItemModelTester tester(vm.messages(), QAbstractItemModelTester::FailureReportingMode::QtTest);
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
    QCOMPARE(framesWith(*f.backend, R"("message_type":"text")") + framesWith(*f.backend, R"("message_type":"react")"),
             0);
}

// Every undelivered own message carries its mark and can be sent again.
void ChatConversationViewTest::undeliveredMessagesCanBeSentAgain()
{
    ConversationFixture f;
    ConversationViewModel vm(ConversationViewModel::Dependencies::fromLocator(), nullptr);
    ConversationMessageModel *model = vm.messages();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    vm.setChatId(QStringLiteral("c-1"));
    QTRY_COMPARE_WITH_TIMEOUT(model->count(), 10, 10000);
    const QPointer<ChatSocketService> sockets = ScopeRoot::current<ChatSocketService>();
    QTRY_VERIFY_WITH_TIMEOUT(sockets->hasSocket(QStringLiteral("c-1")), 10000);
    // Dropped once the back end holds it: the client's channel exists from the moment it dials.
    QTRY_VERIFY_WITH_TIMEOUT(!f.backend->chatSockets(QStringLiteral("c-1")).isEmpty(), 10000);
    f.backend->dropChatSockets(QStringLiteral("c-1"));
    QTRY_VERIFY_WITH_TIMEOUT(!sockets->hasSocket(QStringLiteral("c-1")), 10000);
    QVERIFY(vm.send(QStringLiteral("First try")));
    QVERIFY(vm.send(QStringLiteral("Second try")));
    const int first = rowWithText(*model, QStringLiteral("First try"));
    const int second = rowWithText(*model, QStringLiteral("Second try"));
    QVERIFY(first >= 0 && second > first);
    const int rows = model->count();
    for (const int row : {first, second}) {
        const QModelIndex at = model->index(row);
        QCOMPARE(model->data(at, ConversationMessageModel::StatusRole).toString(), QStringLiteral("undelivered"));
        QVERIFY(model->data(at, ConversationMessageModel::ShowStatusRole).toBool());
        QVERIFY(model->data(at, ConversationMessageModel::CanResendRole).toBool());
    }
    // Delivered messages have nothing to send again.
    QVERIFY(!vm.resend(model->rowOf(QStringLiteral("msg-11"))));
    QVERIFY(!model->data(model->index(model->rowOf(QStringLiteral("msg-12"))), ConversationMessageModel::ShowStatusRole)
                 .toBool());

    // Sent again while still offline: the row gives way to a new one, undelivered as well.
    QVERIFY(vm.resend(first));
    QCOMPARE(
        model
            ->data(model->index(rowWithText(*model, QStringLiteral("First try"))), ConversationMessageModel::StatusRole)
            .toString(),
        QStringLiteral("undelivered"));
    QCOMPARE(model->count(), rows);

    // Once the chat is reachable again both go by themselves, once each.
    QTRY_VERIFY_WITH_TIMEOUT(sockets->hasSocket(QStringLiteral("c-1")), 15000);
    const auto delivered = [&](const QString &text) {
        return model->data(model->index(rowWithText(*model, text)), ConversationMessageModel::StatusRole).toString()
            == QStringLiteral("delivered");
    };
    QTRY_VERIFY_WITH_TIMEOUT(delivered(QStringLiteral("First try")) && delivered(QStringLiteral("Second try")), 15000);
    QCOMPARE(framesWith(*f.backend, R"("First try")"), 1);
    QCOMPARE(framesWith(*f.backend, R"("Second try")"), 1);
}

// Frames and sends reach the rows as the rows they add; whatever the order in which they
// arrive, the rows are those of the whole list built again, and the list is never reset.
void ChatConversationViewTest::rowChangesMatchTheWholeList()
{
    const auto holder = offlineConversation();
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
        {"m5", "2", "2024-05-04T10:00:00Z"}, {"m6", "1", "2024-05-04T11:00:00Z"}, {"m1", "2", "2024-05-02T10:00:00Z"},
        {"m2", "2", "2024-05-02T10:00:00Z"}, {"m0", "1", "2024-05-01T09:00:00Z"}, {"m3", "1", "2024-05-03T10:00:00Z"},
        {"m4", "2", "2024-05-04T10:00:00Z"}, {"m2", "2", "2024-05-02T10:00:00Z"}, {"m7", "1", "2024-05-04T12:00:00Z"},
        {"m8", "2", "2024-05-04T12:00:00Z"},
    };
    ConversationMessageModel whole;
    QAbstractItemModelTester wholeTester(&whole, QAbstractItemModelTester::FailureReportingMode::QtTest);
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
    awaitTask(
        holder->sendMessage(QStringLiteral("c-9"), ChatViewMessageKind::text, QStringLiteral("hello"), std::nullopt));
    whole.update(holder->state().messages, {},
                 ConversationMessageModel::Me{QStringLiteral("1"), QStringLiteral("amina"), {}});
    QCOMPARE(rowsOf(*model), rowsOf(whole));
    QVERIFY(model->data(model->index(9), ConversationMessageModel::CanResendRole).toBool());
}

// "Me" is the user of the current scope, followed: the next scope's user owns other rows, and
// a reload of the scope's user reaches the own rows.
void ChatConversationViewTest::meIsTheScopesUser()
{
    const auto holder = offlineConversation();
    ConversationViewModel::Dependencies vmDeps;
    vmDeps.acquire = [holder](const QString &) { return holder; };
    vmDeps.followsScope = true;
    const auto userOf = [](const char *id, const char *login) {
        return CurrentUser::fromJson(WireJson::parse(
            QStringLiteral(R"({"id":"%1","login":"%2","full_name":null,"email":null,"mobile_number":null,
            "photo_id":null,"account_type":"member","account_status":"active","profile":"member",
            "created_at":"2024-01-11T09:00:00.000Z","last_login":null,"account_verification":true,
            "public_name":null,"prefered_language":"fr","work_gallery":[],"rating":null,"free_coins":1,
            "paid_coins":0})")
                .arg(QLatin1String(id), QLatin1String(login))
                .toStdString()));
    };
    const auto noScopeAfterwards = qScopeGuard([] { ScopeHolder::instance().replace(nullptr); });
    auto *aminas = new UserScope(userOf("1", "amina"));
    ScopeHolder::instance().replace(aminas);
    ConversationViewModel vm(vmDeps, nullptr);
    QAbstractItemModelTester tester(vm.messages(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    vm.setChatId(QStringLiteral("c-9"));
    for (const char *by : {"1", "2"}) {
        holder->handleFrame(WebsocketRecieveMessage::fromFrame(
            QStringLiteral(R"({"message_type":"text","chat_id":"c-9","id":"m%1","sentBy":"%1",)"
                           R"("createdAt":"2024-05-04T10:0%1:00Z","message":"words"})")
                .arg(QLatin1String(by))
                .toUtf8()));
    }
    ConversationMessageModel *model = vm.messages();
    QCOMPARE(model->count(), 2);
    const auto own = [model](int row) { return model->data(model->index(row), ConversationMessageModel::IsOwnRole); };
    const auto name = [model](int row) {
        return model->data(model->index(row), ConversationMessageModel::AuthorNameRole).toString();
    };
    QVERIFY(own(0).toBool() && !own(1).toBool());
    QCOMPARE(name(0), QStringLiteral("amina"));

    aminas->reloadUser(userOf("1", "amina_b"));
    QCOMPARE(name(0), QStringLiteral("amina_b"));

    ScopeHolder::instance().replace(new UserScope(userOf("2", "yacine")));
    QVERIFY(!own(0).toBool() && own(1).toBool());
    QCOMPARE(name(1), QStringLiteral("yacine"));
}

void ChatConversationViewTest::viewGoneBeforeStartStartsNothing()
{
    ConversationFixture f;
    {
        ConversationViewModel vm(ConversationViewModel::Dependencies::fromLocator(), nullptr);
        QAbstractItemModelTester messagesTester(vm.messages(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        vm.setChatId(QStringLiteral("c-1"));
    }
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QVERIFY(!ScopeRoot::current<ChatConversations>()->find(QStringLiteral("c-1")));
    QCOMPARE(f.backend->requestsTo(QStringLiteral("/chat/c-1")).size(), 0);
}

// Opening a chat again shows what the last opening held before anything is asked for; the
// latest page then joins it in place when it reaches the held rows, and replaces them when more
// than a page came meanwhile (a gap could lie between them).
void ChatConversationViewTest::aChatOpenedAgainShowsItsHeldRowsAtOnce()
{
    ConversationFixture f;
    ConversationViewModel vm(ConversationViewModel::Dependencies::fromLocator(), nullptr);
    ConversationMessageModel *model = vm.messages();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    vm.setChatId(QStringLiteral("c-1"));
    QTRY_COMPARE_WITH_TIMEOUT(model->count(), 10, 10000);
    vm.loadOlder();
    QTRY_VERIFY_WITH_TIMEOUT(model->count() == 16 && !vm.refreshing(), 10000);
    QVERIFY(vm.olderReached());

    int written = 0;
    auto write = [&](int n) {
        for (int i = 0; i < n; ++i, ++written)
            f.backend->data()["messages"].push_back(testbackend::storedTextMessage(
                "later-" + std::to_string(written), "c-1", "2", "Later " + std::to_string(written),
                QDateTime(QDate(2025, 2, 1), QTime(9, written), Qt::UTC).toMSecsSinceEpoch()));
    };
    auto idAt = [&](int row) { return model->data(model->index(row), ConversationMessageModel::IdRole).toString(); };

    // Away, one new message: back, the held rows show at once, then the new one below them.
    vm.setChatId(QStringLiteral("c-2"));
    QTRY_VERIFY_WITH_TIMEOUT(!ScopeRoot::current<ChatConversations>()->find(QStringLiteral("c-1")), 10000);
    write(1);
    const qsizetype pagesBefore = f.backend->requestsTo(QStringLiteral("/chat/c-1/message/list")).size();
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    vm.setChatId(QStringLiteral("c-1"));
    QCOMPARE(model->count(), 16);
    QCOMPARE(idAt(0), QStringLiteral("msg-c1-1"));
    QCOMPARE(idAt(15), QStringLiteral("msg-12"));
    resets.clear();
    QTRY_VERIFY_WITH_TIMEOUT(!vm.loading() && model->count() == 17, 10000);
    QCOMPARE(f.backend->requestsTo(QStringLiteral("/chat/c-1/message/list")).size(), pagesBefore + 1);
    QCOMPARE(idAt(0), QStringLiteral("msg-c1-1"));
    QCOMPARE(idAt(16), QStringLiteral("later-0"));
    QCOMPARE(resets.count(), 0);
    QCOMPARE(removed.count(), 0);
    QVERIFY(vm.olderReached()); // the held rows reach the first message

    // Away while more than a page came: the latest page alone, older ones paged in again.
    vm.setChatId(QStringLiteral("c-2"));
    QTRY_VERIFY_WITH_TIMEOUT(!ScopeRoot::current<ChatConversations>()->find(QStringLiteral("c-1")), 10000);
    write(11);
    vm.setChatId(QStringLiteral("c-1"));
    QCOMPARE(model->count(), 17);
    QTRY_VERIFY_WITH_TIMEOUT(!vm.loading() && model->count() == 10, 10000);
    QCOMPARE(idAt(0), QStringLiteral("later-2"));
    QCOMPARE(idAt(9), QStringLiteral("later-11"));
    QVERIFY(!vm.olderReached());
}

QTEST_MAIN(ChatConversationViewTest)
#include "moc_chat_conversation_view_test.cpp"
