// SPDX-License-Identifier: MIT
// Opening a chat: the whole client (ClientApplication) against the test back end, signed in as
// amina on the desktop chat page opened on her first chat; real clicks on two chat tiles in turn,
// each timed from the click to the first frame that shows the clicked chat's messages. A chat's
// first opening and its openings again are reported apart (median and maximum).
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench/chat_open_bench [--rounds N] [--messages N]
#include "../conversation_shown.h"
#include "app/onboarding/onboarding_notifier.h"
#include "core/router/default_router.h"
#include "test_backend.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickView>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <vector>

Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

namespace {

struct Figures {
    double median = 0;
    double max = 0;
};

Figures figures(std::vector<double> v)
{
    if (v.empty())
        return {};
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return {n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2, v.back()};
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Frames are drawn on this thread, so what a frame showed can be read when it is done.
    qputenv("QSG_RENDER_LOOP", "basic");
    QApplication app(argc, argv); // the tray menu is a widget
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Click on a chat tile until its messages are drawn."));
    parser.addHelpOption();
    QCommandLineOption roundsOption(QStringLiteral("rounds"), QStringLiteral("Clicks on each of the two chats"),
                                    QStringLiteral("n"), QStringLiteral("10"));
    QCommandLineOption messagesOption(QStringLiteral("messages"),
                                      QStringLiteral("Messages added to the first chat (its history)"),
                                      QStringLiteral("n"), QStringLiteral("200"));
    parser.addOption(roundsOption);
    parser.addOption(messagesOption);
    parser.process(app);
    const int rounds = std::max(1, parser.value(roundsOption).toInt());
    const int extra = std::max(0, parser.value(messagesOption).toInt());

    e2e::ClientHarness client;
    if (!client.prepare({QStringLiteral("chat-open-bench"), e2e::backendMapSettings()})) {
        std::fprintf(stderr, "chat_open_bench: %s\n", qPrintable(client.error()));
        return 1;
    }
    // A longer history for c-1, older than its seeded messages.
    auto &messages = client.backend().data()["messages"];
    const qint64 start = QDateTime(QDate(2024, 4, 1), QTime(8, 0), Qt::UTC).toMSecsSinceEpoch();
    for (int i = 0; i < extra; ++i) {
        messages.push_back(testbackend::storedTextMessage(
            "bench-" + std::to_string(i), "c-1", i % 3 ? "1" : "2",
            "Message " + std::to_string(i) + " about the wardrobe and its doors", start + qint64(i) * 60000));
    }
    // The chat's own guided tours would take the first click that lands outside their card.
    e2e::StartOptions options;
    options.alsoSeen
        = {OnboardingNotifier::chatKey, OnboardingNotifier::chatButtonAcceptKey, OnboardingNotifier::chatButtonDropKey};
    if (!client.startSignedIn(QStringLiteral("amina"), options)) {
        std::fprintf(stderr, "chat_open_bench: %s\n", qPrintable(client.error()));
        return 1;
    }
    QQuickView &view = *client.view();
    // The page opened on the first chat, as a link opens it; the clicks then go back and forth.
    DefaultRouter::routerProvider().go(QStringLiteral("/chatView?chatId=c-1"));
    if (!bench::waitFor([&] { return client.item(QStringLiteral("chatSidebarList")); }, 15000)) {
        std::fprintf(stderr, "chat_open_bench: no chat list\n");
        return 1;
    }
    // The archive shows too (the seeded user's second chat is archived); then every group is
    // opened until two tiles show.
    if (QQuickItem *page = client.item(QStringLiteral("chatPage")))
        QMetaObject::invokeMethod(page->property("model").value<QObject *>(), "toggleArchived");
    QStringList tiles;
    for (int attempt = 0; attempt < 12 && tiles.size() < 2; ++attempt) {
        bench::waitFor([] { return false; }, 300);
        tiles = bench::visibleChatTiles(view.rootObject());
        if (tiles.size() >= 2)
            break;
        QList<QQuickItem *> closed;
        bench::walkItems(view.rootObject(), [&](QQuickItem *item) {
            if (item->objectName().startsWith(QLatin1String("chatRow_")) && item->isVisible())
                closed << item;
        });
        // A click opens a closed group or closes an open one: go round until both show.
        if (!closed.isEmpty())
            e2e::clickItem(closed[attempt % closed.size()]);
    }
    if (tiles.size() < 2) {
        std::fprintf(stderr, "chat_open_bench: fewer than two chat tiles shown\n");
        return 1;
    }
    tiles = tiles.mid(0, 2);
    // The shown chat last: a click on it would open nothing.
    if (tiles.first() == QLatin1String("c-1"))
        std::swap(tiles[0], tiles[1]);

    std::vector<double> first, again;
    QStringList opened{QStringLiteral("c-1")};
    bool drawn = false;
    QString target;
    QElapsedTimer clock;
    double drawnMs = 0;
    QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] {
        if (!drawn && !target.isEmpty() && bench::conversationShowsRows(client, target)) {
            drawn = true;
            drawnMs = double(clock.nsecsElapsed()) / 1e6;
        }
    });
    for (int round = 0; round < rounds; ++round) {
        for (const QString &chatId : tiles) {
            QQuickItem *tile = client.item(QStringLiteral("chatTile_") + chatId);
            if (!tile) {
                std::fprintf(stderr, "chat_open_bench: the tile of %s went\n", qPrintable(chatId));
                return 1;
            }
            target = chatId;
            drawn = false;
            clock.start();
            if (!e2e::clickItem(tile)) {
                std::fprintf(stderr, "chat_open_bench: the tile of %s cannot be clicked\n", qPrintable(chatId));
                return 1;
            }
            if (!bench::waitFor([&] { return drawn; }, 15000)) {
                ConversationViewModel *vm = bench::shownConversation(client);
                std::fprintf(stderr, "chat_open_bench: %s was not drawn (showing %s, %d rows, shown now: %d)\n",
                             qPrintable(chatId), vm ? qPrintable(vm->chatId()) : "nothing",
                             vm ? vm->messages()->count() : -1, int(bench::conversationShowsRows(client, chatId)));
                return 1;
            }
            (opened.contains(chatId) ? again : first).push_back(drawnMs);
            opened << chatId;
            std::printf("%-6s round %2d: %7.1f ms\n", qPrintable(chatId), round, drawnMs);
            target.clear();
            // Everything the opening started has ended before the next click.
            ConversationViewModel *vm = bench::shownConversation(client);
            bench::waitFor([&] { return vm && !vm->loading() && !vm->refreshing(); }, 15000);
            bench::waitFor([] { return false; }, 200);
        }
    }
    const Figures f = figures(first);
    const Figures a = figures(again);
    std::printf("first opening:   median %.1f ms, max %.1f ms (%zu clicks)\n", f.median, f.max, first.size());
    std::printf("opening again:   median %.1f ms, max %.1f ms (%zu clicks)\n", a.median, a.max, again.size());
    std::vector<double> all = first;
    all.insert(all.end(), again.begin(), again.end());
    const Figures t = figures(all);
    std::printf("all openings:    median %.1f ms, max %.1f ms\n", t.median, t.max);
    client.stop();
    return 0;
}
