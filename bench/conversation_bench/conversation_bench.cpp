// SPDX-License-Identifier: MIT
// Memory and paging of a long conversation: a chat of 10,000 messages on the loopback back end,
// shown by the conversation widget offscreen, paged in from the newest to the oldest by scrolling
// to the top, then scrolled from one end to the other. Prints the resident memory after the first
// page, after all pages and after the scroll, and the number of row items alive. Each page is
// timed on the client's side only: from the moment the back end hands its answer over (it runs in
// this process, and finding a page among 10,000 messages is its cost, not the client's) to the
// list having laid out the new rows (reading the answer, decoding, merging, the model's change and
// the list's layout). The medians of the pages taken with about 3,000 messages held and of the
// last pages are compared: a page should cost the same however long the history.
//   QT_QPA_PLATFORM=offscreen build/bin/bench/conversation_bench [messages]
#include "../bench_support.h"
#include "conversation_fixture.h"

#include "apps/client/chat/conversation/conversation_message_model.h"
#include "components/auth_image_provider.h"
#include "core/config/app_assets.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

namespace {

void pump(int rounds = 3)
{
    for (int i = 0; i < rounds; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Row items the list holds (visible, cached and pooled).
int rowItems(QQuickItem *list)
{
    auto *content = list->property("contentItem").value<QQuickItem *>();
    return content ? int(content->childItems().size()) : -1;
}

struct PageTime {
    int held; // rows before the page
    double ms;
};

// The median time of the pages taken with `from` to `to` rows held; -1 without any.
double medianMs(const std::vector<PageTime> &pages, int from, int to, int *n)
{
    std::vector<double> ms;
    for (const PageTime &p : pages) {
        if (p.held >= from && p.held <= to)
            ms.push_back(p.ms);
    }
    *n = int(ms.size());
    if (ms.empty())
        return -1;
    std::sort(ms.begin(), ms.end());
    return ms.size() % 2 ? ms[ms.size() / 2] : (ms[ms.size() / 2 - 1] + ms[ms.size() / 2]) / 2;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Memory and paging time of a long conversation."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("messages"), QStringLiteral("Messages in the chat (10000)"));
    parser.process(app);
    bool ok = true;
    const int total = parser.positionalArguments().isEmpty() ? 10000 : parser.positionalArguments()[0].toInt(&ok);
    if (!ok || total < 10) {
        std::fprintf(stderr, "conversation_bench: the message count must be a number of at least 10\n");
        return 2;
    }
    AppAssets::setFolder(QStringLiteral(TASKLORA_SOURCE_DIR "/client/assets"));
    conversationtest::ConversationFixture f;

    // The long chat between amina and yacine, one message a minute, some with a reply or reactions.
    testbackend::Json chat;
    for (const auto &c : f.backend->data()["chats"]) {
        if (c["id"] == "c-1")
            chat = c;
    }
    chat["id"] = "c-long";
    f.backend->data()["chats"].push_back(chat);
    auto &messages = f.backend->data()["messages"];
    const qint64 start = QDateTime(QDate(2025, 1, 1), QTime(8, 0), Qt::UTC).toMSecsSinceEpoch();
    for (int i = 0; i < total; ++i) {
        const std::string id = "long-" + std::to_string(i);
        testbackend::Json m = testbackend::storedTextMessage(id, "c-long", i % 3 ? "1" : "2",
                                                             "Message " + std::to_string(i)
                                                                 + " about the wardrobe, the doors and the screws",
                                                             start + qint64(i) * 60000);
        if (i % 17 == 5)
            m["reply_message"] = {{"id", "long-" + std::to_string(i - 1)},
                                  {"message", "Earlier words"},
                                  {"message_type", "text"},
                                  {"replyTo", "long-" + std::to_string(i - 1)},
                                  {"replyBy", "2"},
                                  {"voice_message_duration", 10}};
        if (i % 11 == 3)
            m["reaction"] = {{"reactions", {"👍"}}, {"reactedUserIds", {"2"}}};
        messages.push_back(m);
    }

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.addImportPath(QStringLiteral(TASKLORA_QML_DIR));
    const std::shared_ptr<AuthService> auth = f.auth;
    AuthImageProvider::install(
        &engine, f.backend->baseUrl(), [auth] { return auth->accessToken(); }, QString());
    QQuickWindow window;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Tasklora.Chat\nChatMessagesWidget { chatId: \"c-long\" }\n",
                      QUrl(QStringLiteral("qrc:/bench/Widget.qml")));
    std::unique_ptr<QQuickItem> widget(qobject_cast<QQuickItem *>(component.create()));
    if (!widget) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    widget->setParentItem(window.contentItem());
    window.resize(800, 800);
    widget->setSize(QSizeF(800, 800));
    window.show();
    const double before = bench::residentMiB();

    auto *list = widget->property("listView").value<QQuickItem *>();
    QObject *vm = widget->property("viewModel").value<QObject *>();
    auto count = [&] { return list->property("count").toInt(); };
    QElapsedTimer clock;
    clock.start();
    if (!QTest::qWaitFor([&] { return count() >= 10; }, 20000)) {
        std::fprintf(stderr, "first page did not arrive\n");
        return 1;
    }
    pump(10);
    const double firstPage = bench::residentMiB();
    std::printf("messages in chat:        %d\n", total);
    std::printf("before the first page:   %.1f MiB\n", before);
    std::printf("after the first page:    %.1f MiB (%d rows, %d row items)\n", firstPage, count(), rowItems(list));

    // Page in everything by going to the top again and again.
    int pages = 1;
    std::vector<PageTime> pageTimes;
    // The clock starts when the back end hands a page of this chat over and stops once the list
    // has taken and laid out its rows, measured as it happens rather than when the wait below
    // looks again.
    QElapsedTimer answerClock;
    int pageHeld = -1;
    const QString pagePath = QStringLiteral("/chat/c-long/message/list");
    QObject::connect(f.backend.get(), &testbackend::TestBackend::requestHandled, &app,
                     [&](const QString &, const QString &path, int) {
                         if (path == pagePath && pageHeld >= 0)
                             answerClock.start();
                     });
    // The model says it has the page's rows at the end of its change; the list lays them out
    // when asked (or when the window next polishes, whichever comes first).
    auto *model = vm->property("messages").value<ConversationMessageModel *>();
    QObject::connect(
        model, &ConversationMessageModel::countChanged, &app,
        [&] {
            if (!answerClock.isValid() || pageHeld < 0 || count() <= pageHeld)
                return;
            list->ensurePolished();
            pageTimes.push_back({pageHeld, double(answerClock.nsecsElapsed()) / 1e6});
            answerClock.invalidate();
        },
        Qt::QueuedConnection);
    while (!vm->property("olderReached").toBool()) {
        const int had = count();
        const size_t timed = pageTimes.size();
        pageHeld = had;
        answerClock.invalidate();
        list->setProperty("followEnd", false); // as if the user had scrolled up
        QMetaObject::invokeMethod(list, "positionViewAtBeginning");
        QMetaObject::invokeMethod(list, "checkEnds");
        // Until the page's rows are timed, or the end was reached with nothing more. A page the
        // list asked for by itself (while the rows above were being kept in place it was still
        // near the top) may have been answered before the clock was set: its rows count as the
        // page, untimed, since the list refuses a second request while one runs and, once the
        // rows are in, no longer stands near its top.
        if (!QTest::qWaitFor(
                [&] {
                    return pageTimes.size() > timed || (count() > had && !answerClock.isValid())
                        || (count() == had && vm->property("olderReached").toBool());
                },
                10000)) {
            std::fprintf(stderr, "paging stopped at %d rows\n", had);
            return 1;
        }
        ++pages;
    }
    pump(10);
    const qint64 pagingMs = clock.elapsed();
    const double allPages = bench::residentMiB();
    std::printf("after all pages:         %.1f MiB (%d rows, %d pages, %lld ms, %d row items)\n", allPages, count(),
                pages, pagingMs, rowItems(list));
    // Pages taken around 3,000 held against the last ones (about the whole history held).
    int nearThree = 0, nearAll = 0;
    const double threeMs = medianMs(pageTimes, 2800, 3200, &nearThree);
    const double allMs = medianMs(pageTimes, total - 410, total, &nearAll);
    if (threeMs > 0 && allMs > 0 && total >= 3600) {
        std::printf("page at ~3000 held:      %.2f ms (median of %d pages)\n", threeMs, nearThree);
        std::printf("page at ~%d held:     %.2f ms (median of %d pages)\n", total, allMs, nearAll);
        std::printf("page cost ratio %d / 3000 held: %.3f\n", total, allMs / threeMs);
    }

    // From the top to the bottom, a screen at a time, drawing every step.
    clock.restart();
    QMetaObject::invokeMethod(list, "positionViewAtBeginning");
    pump();
    int steps = 0;
    int maxItems = 0;
    while (!list->property("atYEnd").toBool() && steps < 100000) {
        list->setProperty("contentY", list->property("contentY").toReal() + list->height());
        pump(1);
        window.grabWindow(); // a frame is drawn for every screen
        maxItems = std::max(maxItems, rowItems(list));
        ++steps;
    }
    pump(10);
    const double scrolled = bench::residentMiB();
    std::printf("after scrolling:         %.1f MiB (%d screens, %lld ms, at most %d row items)\n", scrolled, steps,
                qint64(clock.elapsed()), maxItems);
    std::printf("growth first page -> all pages: %.1f MiB; all pages -> scrolled: %.1f MiB\n", allPages - firstPage,
                scrolled - allPages);
    widget.reset();
    return 0;
}
