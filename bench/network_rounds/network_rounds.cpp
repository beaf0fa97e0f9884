// SPDX-License-Identifier: MIT
// The client's actions over a network: the whole client (ClientApplication) against the test back
// end behind a relay on loopback that holds every chunk N ms each way (a new connection's first
// bytes one round trip more, for its handshake), with real clicks. Per action: the time from the
// click (or the start) to the first frame that shows its result, the requests sent meanwhile, and
// how many of them waited one after another (the longest chain in the relay's log, where a request
// follows one whose answer had come before it was sent; "+ H" counts the new connections' handshakes
// on that chain). "with TLS" adds one round trip per handshake on the chain: TLS is not relayed.
//
// Each round is a process of its own (a cold start); the figures are medians over the rounds.
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench/network_rounds [--one-way 75] [--rounds 5]
//       [--against OTHER/bin/bench/network_rounds] [--verbose]
#include "../conversation_shown.h"
#include "api_routes.h"
#include "app/client_application.h"
#include "app/onboarding/onboarding_notifier.h"
#include "await_task.h"
#include "core/app/home_map_drawn_watch.h"
#include "core/router/default_router.h"
#include "core/router/router_state.h"
#include "core/services/auth/auth_service.h"
#include "delay_relay.h"
#include "routes_human_check.h"
#include "services/locator/locator.h"
#include "test_backend.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMap>
#include <QProcess>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include <unistd.h>

// Runs in two roles. The parent starts one child process per round with --child, reads the
// tab-separated "R" lines it prints and shows medians per action; the child plays a fixed sequence
// of actions in one client and prints one such line for each. In the child an action arms a
// predicate with watch(), notes the time, clicks, and calls finish(), which waits for the frame
// and then works out the figures from the relay's log. The actions share that client and build on
// the page the one before left open, so their order matters. The first error is kept in m_error,
// and later actions return at once.
Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

namespace {

// Visible items below `root` (through visible parents only) whose QML type is `type`.
QList<QQuickItem *> visibleOfType(QQuickItem *root, const char *type)
{
    QList<QQuickItem *> found;
    // A std::function rather than auto, because the lambda calls itself through the captured name.
    // An invisible child is skipped with its whole subtree, and a parent is listed before its
    // descendants.
    const std::function<void(QQuickItem *)> look = [&](QQuickItem *item) {
        for (QQuickItem *child : item->childItems()) {
            if (!child->isVisible())
                continue;
            // The engine's class names for QML types can carry a generated suffix after the type
            // name, so only the start is compared. A type whose name merely begins with `type`
            // matches too.
            if (QByteArray(child->metaObject()->className()).startsWith(type))
                found << child;
            look(child);
        }
    };
    look(root);
    return found;
}

// `local` is in the item's own coordinates and is mapped to the window's, rounded to whole pixels.
// True means the click was sent, not that something reacted to it.
bool clickAt(QQuickItem *item, QPointF local)
{
    if (!item || !item->window())
        return false;
    QTest::mouseClick(item->window(), Qt::LeftButton, {}, item->mapToScene(local).toPoint());
    return true;
}

// The plain fields cover the time up to the drawn frame, the settled ones the time until traffic
// ended; -1 is a time not measured. The two settledChain fields are filled only by runRound(): in
// the child, finish() holds those values in a second Figure.
struct Figure {
    QString action;
    double drawnMs = -1;
    int requests = 0;
    int chainRequests = 0;
    int chainHandshakes = 0;
    double settledMs = -1;
    int settledRequests = 0;
    int settledChainRequests = 0;
    int settledChainHandshakes = 0;
};

// The longest chain of requests sent in [from, to]: each waited for the answer of the one before.
void chain(const std::vector<relay::LoggedRequest> &log, double from, double to, Figure &f, bool verbose)
{
    std::vector<relay::LoggedRequest> in;
    for (const auto &r : log) {
        if (r.sentMs >= from && r.sentMs <= to)
            in.push_back(r);
    }
    // The loop below looks for predecessors only at lower indexes, so the requests must be in the
    // order they were sent; the log is not assumed to be.
    std::sort(in.begin(), in.end(), [](const auto &a, const auto &b) { return a.sentMs < b.sentMs; });
    f.requests = int(in.size());
    struct Best {
        int requests = 0;
        int handshakes = 0;
        int total() const { return requests + handshakes; }
    };
    std::vector<Best> best(in.size());
    Best top;
    // best[j] is the longest chain that ends with request j. Say A is sent at 0 and answered at
    // 150 after a handshake, B runs from 10 to 160, and C is sent at 155. C can follow A but not
    // B, so its chain is 2 requests + 1 handshake, although three requests were sent.
    for (size_t j = 0; j < in.size(); ++j) {
        Best before;
        for (size_t i = 0; i < j; ++i) {
            // An unanswered request can end a chain but is never a link before another. Requests
            // and handshakes weigh the same, one round trip each, and of equal totals the earliest
            // found stays.
            if (in[i].answeredMs >= 0 && in[i].answeredMs <= in[j].sentMs && best[i].total() > before.total())
                before = best[i];
        }
        best[j] = {before.requests + 1, before.handshakes + (in[j].waitedForHandshake ? 1 : 0)};
        if (best[j].total() > top.total())
            top = best[j];
    }
    f.chainRequests = top.requests;
    f.chainHandshakes = top.handshakes;
    if (verbose) {
        for (const auto &r : in) {
            // Times are relative to `from`, and -1.0 stands for no answer. This goes to stderr
            // because stdout carries the lines the parent parses.
            std::fprintf(stderr, "  %-16s c%-2d %+8.1f %+8.1f %s%s %s%s%s %s\n", qPrintable(f.action), r.connection,
                         r.sentMs - from, r.answeredMs < 0 ? -1.0 : r.answeredMs - from, r.method.constData(),
                         r.waitedForHandshake ? " [handshake]" : "", r.path.constData(), r.query.isEmpty() ? "" : "?",
                         r.query.constData(), r.websocket ? "(ws)" : "");
        }
    }
}

// One round in a child process. run() fixes the order of the actions; m_drawn and m_drawnAt link
// the frame handler to the action being timed.
class RoundSession {
public:
    RoundSession(int oneWayMs, bool verbose) : m_oneWay(oneWayMs), m_verbose(verbose) {}

    int run()
    {
        if (!m_client.prepare({QStringLiteral("network-rounds"),
                               {QStringLiteral("tileServer=%1"), QStringLiteral("geocodingServer=%1"),
                                QStringLiteral("cloudFlareSiteKey=test-key"),
                                QStringLiteral("humanCheckScriptUrl=%1/human-check/api.js")},
                               [this](const QString &backend) {
                                   // The relay can be built only here, once the test back end's
                                   // port is known. The address returned is the relay's, or empty
                                   // when the relay has no port.
                                   m_relay
                                       = std::make_unique<relay::DelayRelay>(quint16(QUrl(backend).port()), m_oneWay);
                                   return m_relay->port() ? QStringLiteral("http://127.0.0.1:%1").arg(m_relay->port())
                                                          : QString();
                               }}))
            return fail(m_client.error());
        testbackend::installHumanCheckRoutes(m_client.backend());

        startSignedIn();
        if (!m_error.isEmpty())
            return fail(m_error);
        // These calls need no check between them: each returns at once when m_error is set, so the
        // first failure is the one reported after the client has stopped.
        openMyMissions();
        openMissionCard();
        openMyRequests();
        openChatByLink();
        openMessages();
        clickChat();
        signIn();
        m_client.stop();
        return m_error.isEmpty() ? 0 : fail(m_error);
    }

private:
    int fail(const QString &why)
    {
        std::fprintf(stderr, "network_rounds: %s\n", qPrintable(why));
        return 1;
    }

    QQuickView &view() { return *m_client.view(); }
    static RouterState *router() { return DefaultRouter::routerProvider().state(); }

    // Frames are watched from here on: the first whose swap finds `drawn` true ends the action.
    void watch(std::function<bool()> drawn)
    {
        // Call this before the click, since frames are swapped whenever events are processed, even
        // while a chip is still being looked for. Resetting m_drawnAt is what lets the next
        // matching frame be recorded.
        m_drawn = std::move(drawn);
        m_drawnAt = -1;
    }

    void onFrame()
    {
        // Once a time is recorded the predicate is not run again, so later frames cannot move it.
        // With m_drawn empty, between actions, frames are ignored.
        if (m_drawn && m_drawnAt < 0 && m_drawn())
            m_drawnAt = relay::nowMs();
    }

    // No request for a while and every one answered.
    void waitQuiet(int quietMs = 700, int maxMs = 10000)
    {
        // The call itself counts as activity, so even with an old or empty log it lasts longer
        // than quietMs, unless maxMs ends it first. Running out of time is not an error here.
        const double start = relay::nowMs();
        bench::waitFor(
            [&] {
                const auto log = m_relay->log();
                double last = start;
                // The log is a fresh copy at each poll, as the relay's thread keeps adding to it.
                // With 75 ms each way, a request holds the wait up for at most 4 * 75 + 1000 =
                // 1300 ms without an answer; an unanswered websocket does not hold it up at all.
                for (const auto &r : log) {
                    // A request left unanswered this long was given up (a picture no longer shown).
                    if (r.answeredMs < 0 && !r.websocket && relay::nowMs() - r.sentMs < 4.0 * m_oneWay + 1000)
                        return false;
                    last = std::max({last, r.sentMs, r.answeredMs});
                }
                return relay::nowMs() - last > quietMs;
            },
            maxMs);
    }

    // Waits for the frame, then for quiet, and prints the action's figures.
    void finish(const QString &action, double t0, const std::function<bool()> &settled = {})
    {
        Figure f;
        f.action = action;
        // An action that is not drawn within 20 s prints no line and sets m_error, which ends the
        // round's remaining actions.
        if (!bench::waitFor([&] { return m_drawnAt >= 0; }, 20000)) {
            m_error = action + QStringLiteral(": not drawn");
            m_drawn = nullptr;
            return;
        }
        m_drawn = nullptr;
        f.drawnMs = m_drawnAt - t0;
        // The result is not checked: if the page does not settle in time, the action is still
        // measured with what the log holds by then.
        if (settled)
            bench::waitFor(settled, 15000);
        waitQuiet();
        const auto log = m_relay->log();
        // Both calls read the same log, taken after the quiet wait so that late answers are in it.
        // The first counts requests sent up to the drawn frame, the second all those sent since
        // t0. Only the second is verbose, so each request is listed once.
        chain(log, t0, m_drawnAt, f, false);
        Figure all = f;
        chain(log, t0, relay::nowMs(), all, m_verbose);
        // The settled time ends at the last request or answer, not at the present, which keeps the
        // quiet wait out of the figure. Starting from the drawn frame means it is never shorter
        // than the drawn time.
        double last = m_drawnAt;
        for (const auto &r : log) {
            if (r.sentMs >= t0)
                last = std::max(last, std::max(r.answeredMs, r.sentMs));
        }
        f.settledMs = last - t0;
        f.settledRequests = all.requests;
        // runRound() reads these ten fields by position, so the order must change in both places
        // together. A program given with --against has to print the same layout as well.
        std::printf("R\t%s\t%.1f\t%d\t%d\t%d\t%.1f\t%d\t%d\t%d\n", qPrintable(action), f.drawnMs, f.requests,
                    f.chainRequests, f.chainHandshakes, f.settledMs, f.settledRequests, all.chainRequests,
                    all.chainHandshakes);
        std::fflush(stdout);
    }

    QQuickItem *navChip(const QString &routeName)
    {
        // Each chip's destination is a row of the bar's list model, read through its roles.
        for (QQuickItem *chip : visibleOfType(view().contentItem(), "TopNavChip")) {
            const QObject *row = chip->property("model").value<QObject *>();
            if (row && row->property("routeName").toString() == routeName)
                return chip;
        }
        return nullptr;
    }

    bool clickNav(const QString &routeName)
    {
        QQuickItem *chip = nullptr;
        // The assignment inside the predicate keeps the chip found by the last poll, which is then
        // clicked without a second search.
        bench::waitFor([&] { return (chip = navChip(routeName)) != nullptr; }, 10000);
        if (!chip) {
            m_error = QStringLiteral("no navigation chip for ") + routeName;
            return false;
        }
        return e2e::clickItem(chip);
    }

    void startSignedIn()
    {
        e2e::StartOptions options;
        options.alsoSeen = {OnboardingNotifier::chatKey, OnboardingNotifier::chatButtonAcceptKey,
                            OnboardingNotifier::chatButtonDropKey};
        double t0 = 0;
        // The hook sets t0 and connects the frame signal before the client starts, so the first
        // frames are seen too. The connection serves the whole round; later actions only replace
        // the predicate.
        options.beforeStart = [&](QQuickView *shown) {
            QObject::connect(shown, &QQuickWindow::frameSwapped, shown, [this] { onFrame(); });
            watch([this] { return HomeMapDrawnWatch::showsPins(view().contentItem()); });
            t0 = relay::nowMs();
        };
        if (!m_client.startSignedIn(QStringLiteral("amina"), options)) {
            m_error = m_client.error();
            return;
        }
        finish(QStringLiteral("start"), t0);
    }

    void openMyMissions()
    {
        if (!m_error.isEmpty())
            return;
        // A card with an empty title does not count as a result; at least one visible card must
        // have its text.
        watch([this] {
            const auto cards = visibleOfType(view().contentItem(), "MyMissionCard");
            return std::any_of(cards.begin(), cards.end(),
                               [](QQuickItem *c) { return !c->property("title").toString().isEmpty(); });
        });
        // Taken before clickNav(), so any wait for the chip to appear is part of the figure.
        const double t0 = relay::nowMs();
        if (clickNav(QStringLiteral("myMissions")))
            finish(QStringLiteral("my-taskloras"), t0);
    }

    void openMissionCard()
    {
        if (!m_error.isEmpty())
            return;
        // Relies on openMyMissions() having left its page open. The title is read before the
        // click, to be compared with the details form's field afterwards.
        const auto cards = visibleOfType(view().contentItem(), "MyMissionCard");
        if (cards.isEmpty()) {
            m_error = QStringLiteral("no mission card");
            return;
        }
        QQuickItem *card = cards.first();
        const QString title = card->property("title").toString();
        watch([this, title] {
            QQuickItem *field = m_client.item(QStringLiteral("updateMissionTitle"));
            return field && field->property("text").toString() == title;
        });
        const double t0 = relay::nowMs();
        // For a card of 400 by 200 this hits the point (120, 60), not the centre.
        clickAt(card, QPointF(card->width() * 0.3, card->height() * 0.3));
        finish(QStringLiteral("mission-details"), t0);
    }

    void openMyRequests()
    {
        if (!m_error.isEmpty())
            return;
        watch([this] { return m_client.item(QStringLiteral("requestCard")) != nullptr; });
        const double t0 = relay::nowMs();
        if (clickNav(QStringLiteral("myRequests")))
            finish(QStringLiteral("my-requests"), t0);
    }

    void openChatByLink()
    {
        if (!m_error.isEmpty())
            return;
        if (!clickNav(QStringLiteral("home")))
            return;
        // Lets the home page finish its own requests first. Whatever is sent after t0 is counted
        // for the action, so late home traffic would show up as the chat's.
        waitQuiet();
        const QString chatId = QStringLiteral("c-1");
        watch([this, chatId] { return bench::conversationShowsRows(m_client, chatId); });
        const double t0 = relay::nowMs();
        DefaultRouter::routerProvider().go(QStringLiteral("/chatView?chatId=") + chatId);
        // Rows can be on screen while the conversation is still refreshing, so the figure waits
        // for both flags to clear. waitQuiet() sees only the relay's traffic, not work pending in
        // the client.
        finish(QStringLiteral("chat-by-link"), t0, [this] {
            ConversationViewModel *vm = bench::shownConversation(m_client);
            return vm && !vm->loading() && !vm->refreshing();
        });
    }

    void openMessages()
    {
        if (!m_error.isEmpty())
            return;
        if (!clickNav(QStringLiteral("home")))
            return;
        waitQuiet();
        // Its list drawn: chat tiles, or the groups that hold them.
        watch([this] {
            bool shown = false;
            bench::walkItems(view().contentItem(), [&](QQuickItem *item) {
                const QString name = item->objectName();
                if (item->isVisible()
                    && (name.startsWith(QLatin1String("chatTile_")) || name.startsWith(QLatin1String("chatRow_"))))
                    shown = true;
            });
            return shown;
        });
        const double t0 = relay::nowMs();
        if (clickNav(QStringLiteral("chatView")))
            finish(QStringLiteral("messages-page"), t0);
    }

    void clickChat()
    {
        if (!m_error.isEmpty())
            return;
        const QString shown
            = bench::shownConversation(m_client) ? bench::shownConversation(m_client)->chatId() : QString();
        // The other chat is archived: the archive shows, and closed groups open, until its tile shows.
        QStringList tiles = bench::visibleChatTiles(view().contentItem());
        // The chat already open is left out, as the click has to bring up another conversation for
        // the predicate to time anything.
        tiles.removeAll(shown);
        if (tiles.isEmpty()) {
            if (QQuickItem *page = m_client.item(QStringLiteral("chatPage")))
                QMetaObject::invokeMethod(page->property("model").value<QObject *>(), "toggleArchived");
        }
        for (int attempt = 0; attempt < 12 && tiles.isEmpty(); ++attempt) {
            // A predicate that stays false makes this a plain 300 ms pause in which the client can
            // redraw.
            bench::waitFor([] { return false; }, 300);
            tiles = bench::visibleChatTiles(view().contentItem());
            tiles.removeAll(shown);
            if (!tiles.isEmpty())
                break;
            QList<QQuickItem *> closed;
            bench::walkItems(view().contentItem(), [&](QQuickItem *item) {
                if (item->objectName().startsWith(QLatin1String("chatRow_")) && item->isVisible())
                    closed << item;
            });
            // The remainder takes the rows in turn: with three of them, attempts 0 to 4 click rows
            // 0, 1, 2, 0, 1. The list is built anew on each pass because a click can change which
            // rows are visible.
            if (!closed.isEmpty())
                e2e::clickItem(closed[attempt % closed.size()]);
        }
        if (tiles.isEmpty()) {
            m_error = QStringLiteral("no other chat tile shown");
            return;
        }
        waitQuiet();
        const QString chatId = tiles.first();
        // Looked up by name only after the wait, since the list may have rebuilt its items
        // meanwhile; the id stays valid.
        QQuickItem *tile = m_client.item(QStringLiteral("chatTile_") + chatId);
        watch([this, chatId] { return bench::conversationShowsRows(m_client, chatId); });
        const double t0 = relay::nowMs();
        e2e::clickItem(tile);
        finish(QStringLiteral("click-chat"), t0, [this] {
            ConversationViewModel *vm = bench::shownConversation(m_client);
            return vm && !vm->loading() && !vm->refreshing();
        });
    }

    // The click gives the field the focus, as the keys are sent to the window and not to the item.
    // A missing field is skipped without an error, and the text must be Latin-1.
    void typeInto(const QString &name, const QString &text)
    {
        QQuickItem *item = m_client.item(name);
        if (!item)
            return;
        e2e::clickItem(item);
        for (const QChar c : text)
            QTest::keyClick(&view(), c.toLatin1());
    }

    void signIn()
    {
        if (!m_error.isEmpty())
            return;
        // The session has to be closed before the login page is opened, because the client has
        // been signed in since the start of the round.
        awaitTask(Locator::instance().get<AuthService>()->closeSession());
        DefaultRouter::routerProvider().go(QStringLiteral("/login"));
        if (!bench::waitFor([this] { return m_client.item(QStringLiteral("signInButton")) != nullptr; }, 15000)) {
            m_error = QStringLiteral("no sign-in page");
            return;
        }
        typeInto(QStringLiteral("usernameField"), QStringLiteral("amina"));
        typeInto(QStringLiteral("passwordField"), testbackend::seededPassword(QStringLiteral("amina")));
        e2e::clickItem(m_client.item(QStringLiteral("termsBox")));
        if (!bench::waitFor(
                [this] {
                    QQuickItem *button = m_client.item(QStringLiteral("signInButton"));
                    return button && button->isEnabled();
                },
                60000)) {
            m_error = QStringLiteral("the sign-in button stayed disabled");
            return;
        }
        // The login page's own requests end here, so the figure covers the sign-in alone and not
        // the page or its challenge.
        waitQuiet();
        const double t0 = relay::nowMs();
        // The pins of this sign-in, not the ones a map kept from before.
        watch([this, t0] {
            if (!HomeMapDrawnWatch::showsPins(view().contentItem()) || router()->path() != QLatin1String("/home"))
                return false;
            // The log is copied only once the pins are visible and the path is /home, which spares
            // most frames the copy. The pin list must have been requested after t0 and its answer
            // begun.
            const auto log = m_relay->log();
            return std::any_of(log.begin(), log.end(), [t0](const relay::LoggedRequest &r) {
                return r.sentMs >= t0 && r.path == "/pin/list" && r.answeredMs >= 0;
            });
        });
        e2e::clickItem(m_client.item(QStringLiteral("signInButton")));
        finish(QStringLiteral("sign-in"), t0);
    }

    int m_oneWay;
    bool m_verbose;
    e2e::ClientHarness m_client;
    // Null until prepare() has called back with the port, so waitQuiet() and finish() may be used
    // only after that.
    std::unique_ptr<relay::DelayRelay> m_relay;
    std::function<bool()> m_drawn;
    double m_drawnAt = -1;
    QString m_error;
};

// QMap sorts its keys by name; `order` keeps the actions as they first appeared, which is the
// order they are printed in.
struct Rows {
    QMap<QString, std::vector<Figure>> byAction;
    QStringList order;
};

// Takes a copy because it sorts. {3, 1, 2} gives 2, {1, 2, 3, 4} gives 2.5, and an empty list
// gives -1.
double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

bool runRound(const QString &program, int oneWay, bool verbose, Rows &rows)
{
    QProcess child;
    // In verbose mode the child's stderr goes straight to the terminal, so there is nothing left
    // to read for the failure message below.
    child.setProcessChannelMode(verbose ? QProcess::ForwardedErrorChannel : QProcess::SeparateChannels);
    QStringList args{QStringLiteral("--child"), QStringLiteral("--one-way"), QString::number(oneWay)};
    if (verbose)
        args << QStringLiteral("--verbose");
    child.start(program, args);
    if (!child.waitForFinished(240000)) {
        child.kill();
        child.waitForFinished();
        std::fprintf(stderr, "network_rounds: a round did not end\n");
        return false;
    }
    const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> c = line.split('\t');
        // Lines without the "R" mark or with too few fields are passed over, so other output on
        // stdout does no harm.
        if (c.size() < 10 || c[0] != "R")
            continue;
        Figure f;
        f.action = QString::fromUtf8(c[1]);
        f.drawnMs = c[2].toDouble();
        f.requests = c[3].toInt();
        f.chainRequests = c[4].toInt();
        f.chainHandshakes = c[5].toInt();
        f.settledMs = c[6].toDouble();
        f.settledRequests = c[7].toInt();
        f.settledChainRequests = c[8].toInt();
        f.settledChainHandshakes = c[9].toInt();
        if (!rows.order.contains(f.action))
            rows.order << f.action;
        rows.byAction[f.action].push_back(f);
    }
    // Checked after the lines are read, so a failed round may already have added figures to
    // `rows`. The caller then exits without printing them.
    if (child.exitCode() != 0) {
        std::fprintf(stderr, "network_rounds: a round failed: %s\n", child.readAllStandardError().constData());
        return false;
    }
    return true;
}

void print(const QString &title, const Rows &rows, int oneWay)
{
    const double rtt = 2.0 * oneWay;
    std::printf("\n%s — %d ms round trips (%d ms each way), medians of %d rounds\n", qPrintable(title), 2 * oneWay,
                oneWay, rows.byAction.isEmpty() ? 0 : int(rows.byAction.first().size()));
    std::printf("%-16s %9s %9s %9s %9s %10s %9s %9s\n", "action", "drawn", "with TLS", "settled", "requests",
                "to settled", "chain", "settled");
    for (const QString &action : rows.order) {
        const auto &v = rows.byAction[action];
        std::vector<double> drawn, tls, settled, req, sreq;
        QMap<QString, int> chains, settledChains;
        for (const Figure &f : v) {
            drawn.push_back(f.drawnMs);
            // With 75 ms each way a round trip is 150 ms, so a frame drawn at 620 ms with 2
            // handshakes on its chain becomes 920 ms. It is added per round, before the median,
            // because rounds can differ in handshakes.
            tls.push_back(f.drawnMs + rtt * f.chainHandshakes);
            settled.push_back(f.settledMs);
            req.push_back(f.requests);
            sreq.push_back(f.settledRequests);
            ++chains[QStringLiteral("%1 + %2").arg(f.chainRequests).arg(f.chainHandshakes)];
            ++settledChains[QStringLiteral("%1 + %2").arg(f.settledChainRequests).arg(f.settledChainHandshakes)];
        }
        // The chain most rounds had.
        const QString chain = std::max_element(chains.begin(), chains.end()).key();
        const QString settledChain = std::max_element(settledChains.begin(), settledChains.end()).key();
        std::printf("%-16s %7.0f ms %6.0f ms %6.0f ms %9.0f %10.0f %9s %9s\n", qPrintable(action), median(drawn),
                    median(tls), median(settled), median(req), median(sreq), qPrintable(chain),
                    qPrintable(settledChain));
    }
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    // Qt reads these variables while it starts up, so they are set before the application object
    // exists. A platform chosen by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Frames are drawn on this thread, so what a frame showed can be read when it is done.
    qputenv("QSG_RENDER_LOOP", "basic");
    // The sign-in page's challenge is a web view (served by the test back end on loopback), whose
    // sandbox cannot start as root.
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Qt WebEngine requires this call before the application object is constructed.
    QtWebEngineQuick::initialize();
    QApplication app(argc, argv); // the tray menu is a widget
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("The client's actions through a relay that holds each chunk N ms each way."));
    parser.addHelpOption();
    QCommandLineOption oneWayOption(QStringLiteral("one-way"), QStringLiteral("Milliseconds each way (40, 75)"),
                                    QStringLiteral("ms"), QStringLiteral("75"));
    QCommandLineOption roundsOption(QStringLiteral("rounds"), QStringLiteral("Rounds, each a process of its own"),
                                    QStringLiteral("n"), QStringLiteral("5"));
    QCommandLineOption againstOption(QStringLiteral("against"),
                                     QStringLiteral("Another tree's network_rounds, run in turn with this one"),
                                     QStringLiteral("program"));
    QCommandLineOption verboseOption(QStringLiteral("verbose"), QStringLiteral("Each request with its timing"));
    QCommandLineOption childOption(QStringLiteral("child"), QStringLiteral("One round in this process"));
    parser.addOptions({oneWayOption, roundsOption, againstOption, verboseOption, childOption});
    parser.process(app);
    // Text that is not a number becomes 0, which means no delay here and a single round for
    // --rounds below.
    const int oneWay = std::max(0, parser.value(oneWayOption).toInt());
    const bool verbose = parser.isSet(verboseOption);
    // Must come before the loop: a child that went on to it would start children of its own.
    if (parser.isSet(childOption)) {
        RoundSession session(oneWay, verbose);
        return session.run();
    }
    const int rounds = std::max(1, parser.value(roundsOption).toInt());
    const QString self = QCoreApplication::applicationFilePath();
    const QString other = parser.value(againstOption);
    Rows mine, theirs;
    for (int round = 0; round < rounds; ++round) {
        // The order turns each round.
        const bool otherFirst = !other.isEmpty() && round % 2 == 1;
        if (otherFirst && !runRound(other, oneWay, verbose, theirs))
            return 1;
        if (!runRound(self, oneWay, verbose, mine))
            return 1;
        if (!other.isEmpty() && !otherFirst && !runRound(other, oneWay, verbose, theirs))
            return 1;
        std::fprintf(stderr, "round %d done\n", round + 1);
    }
    print(QStringLiteral("this tree"), mine, oneWay);
    if (!other.isEmpty())
        print(other, theirs, oneWay);
    return 0;
}
