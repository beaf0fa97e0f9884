// SPDX-License-Identifier: MIT
// Guided tours: the choice of the next due tour on the desktop and the tablet, the step
// lists, the flags in storage, and the one-tour-at-a-time rule with real tour controllers.
#include "app/onboarding/onboarding_notifier.h"
#include "app/onboarding/onboarding_tours.h"
#include "apps/client/introVideo/intro_video_provider.h"
#include "core/links/tour_keys.h"
#include "memory_storage.h"
#include "tour_controller.h"
#include "tour_step.h"
#include "tour_target_registry.h"
#include <QCoro/QCoroTimer>

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Checks the rules for onboarding tours in two layers. Table-driven tests feed compact strings
// through situation() into chooseDesktop() and chooseTablet() and compare short tour names, and
// stepLists() checks the step data those tours are built from. The later tests run a real
// OnboardingNotifier on an in-memory storage: it loads the flags, starts a TourController on a
// window, and the test drives that controller and then looks at the keys written. Tests with a
// notifier must wait for its load before starting a tour, and they share the TourTargetRegistry
// singleton, so targets have to be unregistered again. The last tests cover the stored flag of the
// intro video.
Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

using namespace OnboardingTours;

Q_DECLARE_METATYPE(OnboardingTours::Tour)

namespace {

// Writes in order, so that tests can check the order of the keys.
class RecordingStorage : public MemoryStorage {
public:
    // Keys in the order of the write calls, noted before the write is attempted. An empty list
    // therefore means that no write was tried, not just that none succeeded.
    QStringList writes;
    // Answers reads from the event loop, like the platform store.
    bool slow = false;
    // The key is taken by value because the coroutine may suspend before it uses it; a reference
    // could outlive the caller's string.
    QCoro::Task<std::optional<QString>> readKey(QString key) override
    {
        // The wait needs a running event loop, so a slow read can't finish inside the call that
        // started it. Tests rely on this to see the loading state, or to attach a signal spy
        // before the load ends.
        if (slow)
            co_await QCoro::sleepFor(std::chrono::milliseconds(1));
        co_return co_await MemoryStorage::readKey(key);
    }
    QCoro::Task<bool> containsKey(QString key) override
    {
        if (slow)
            co_await QCoro::sleepFor(std::chrono::milliseconds(1));
        co_return co_await MemoryStorage::containsKey(key);
    }
    QCoro::Task<> writeKey(QString key, QString value) override
    {
        // Recorded ahead of the base call, so a write that fails through failWrites is listed too.
        writes << key;
        co_await MemoryStorage::writeKey(key, value);
    }
};

// Flags from a compact text: letters of the flags that are done, "L" for loading.
// G global, P post-login, A after-login, C chat, a accept button, d drop button.
OnboardingState flags(const QString &done)
{
    OnboardingState s;
    // The match is case-sensitive, and upper and lower case mean different flags: "GACa" sets
    // global, after-login, chat and accept button, while post-login, drop button and loading stay
    // false.
    s.isGlobalDone = done.contains(QLatin1Char('G'));
    s.isPostLoginDone = done.contains(QLatin1Char('P'));
    s.isAfterLoginDone = done.contains(QLatin1Char('A'));
    s.isChatDone = done.contains(QLatin1Char('C'));
    s.isChatButtonAcceptDone = done.contains(QLatin1Char('a'));
    s.isChatButtonDropDone = done.contains(QLatin1Char('d'));
    s.isLoading = done.contains(QLatin1Char('L'));
    return s;
}

// Situation flags: "in" signed in, "map" map tour shown, "acc"/"drop" chat buttons shown.
Situation situation(const QString &path, const QString &done, const QString &seen)
{
    Situation s;
    s.path = path;
    s.state = flags(done);
    // These are plain substring searches, so no word may contain another. "in acc" gives signedIn
    // and acceptButtonVisible; a new word such as "link" would also switch signedIn on.
    s.signedIn = seen.contains(QLatin1String("in"));
    s.mapTourVisible = seen.contains(QLatin1String("map"));
    s.acceptButtonVisible = seen.contains(QLatin1String("acc"));
    s.dropButtonVisible = seen.contains(QLatin1String("drop"));
    return s;
}

// Turns a choice into the short word used in the expectation tables, with "-" for no tour. The
// switch has no default, which lets a compiler warn when a Tour value is added without a name
// here.
QString name(std::optional<Tour> tour)
{
    if (!tour)
        return QStringLiteral("-");
    switch (*tour) {
    case Tour::MapWithNavBar:
        return QStringLiteral("map");
    case Tour::PostLogin:
        return QStringLiteral("login");
    case Tour::AfterLogin:
        return QStringLiteral("after");
    case Tour::AfterLoginInChat:
        return QStringLiteral("afterChat");
    case Tour::Chat:
        return QStringLiteral("chat");
    case Tour::AcceptButton:
        return QStringLiteral("accept");
    case Tour::DropButton:
        return QStringLiteral("drop");
    }
    return {};
}

void pump(OnboardingNotifier &n)
{
    // On a timeout the macro does a bare return, so this helper has to stay void. That return
    // leaves only pump(); the failure is recorded, but the calling test runs on.
    QTRY_VERIFY(!n.isLoading());
}

// A shown window with one item standing for the tour targets `keys`, registered while it
// lives, so that a check failing half-way leaves no target behind for the next test.
struct TargetsOnScreen {
    // Declared before target, which takes the window's content item as its parent. Members are
    // destroyed in reverse order, so the item goes first and detaches itself; the other way round
    // the window would try to delete an item it doesn't own.
    QQuickWindow window;
    QQuickItem target;
    const QStringList keys;

    // An invalid `size` keeps the window's own.
    explicit TargetsOnScreen(const QStringList &targetKeys, const QSize &size = {})
        : target(window.contentItem()), keys(targetKeys)
    {
        if (size.isValid())
            window.resize(size);
        // A new QQuickItem is 0 by 0, so it gets a real area to stand for a visible target.
        target.setSize(QSizeF(100, 40));
        // All the keys point at the same item. What a test controls is which keys are registered,
        // and so which steps find a target, not where the targets lie.
        for (const QString &key : keys)
            TourTargetRegistry::instance()->registerItem(key, &target);
        window.show();
    }
    // The body runs before the members are destroyed, so the registry drops its pointer to target
    // while the item still exists.
    ~TargetsOnScreen()
    {
        for (const QString &key : keys)
            TourTargetRegistry::instance()->unregisterItem(key, &target);
    }
    QQuickItem *root() const { return window.contentItem(); }
};

} // namespace

class OnboardingToursTest : public QObject {
    Q_OBJECT
private slots:
    // The rows fix the order of precedence, so each one differs from a neighbour in as little as
    // possible. In the done column a letter means the tour is finished, so an empty text is a
    // first run with the flags loaded, which is not the same as "L".
    void desktopChoice_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("done");
        QTest::addColumn<QString>("seen");
        QTest::addColumn<QString>("tour");
        QTest::addColumn<bool>("missingAppBar");
        // clang-format off
        QTest::newRow("loading: nothing") << "/home" << "L" << "map" << "-" << false;
        QTest::newRow("first run on /home") << "/home" << "" << "map" << "map" << false;
        // The map tour is due but its targets are not visible. That gives no tour and sets
        // missingAppBar, the one row to expect it.
        QTest::newRow("first run, nothing on screen") << "/home" << "" << "" << "-" << true;
        // With the global flag missing, the map tour comes before the sign-in tour even on /login.
        // The tablet table expects the opposite for a first run there.
        QTest::newRow("first run on /login waits for the map tour") << "/login" << "" << "map" << "map" << false;
        QTest::newRow("/login") << "/login" << "G" << "" << "login" << false;
        QTest::newRow("/login done") << "/login" << "GP" << "" << "-" << false;
        // Both the after-login and the chat flag are open here, so the combined tour is due. In
        // the next row chat is already done, and only the plain after-login tour is left.
        QTest::newRow("signed in on /chatView") << "/chatView" << "G" << "in" << "afterChat" << false;
        QTest::newRow("signed in, chat done") << "/chatView" << "GC" << "in" << "after" << false;
        QTest::newRow("signed in elsewhere") << "/home" << "G" << "in" << "after" << false;
        // Being signed in doesn't matter on /login: the open post-login flag wins over the
        // after-login tour.
        QTest::newRow("signed in on /login") << "/login" << "G" << "in" << "login" << false;
        QTest::newRow("chat tour") << "/chatView" << "GA" << "in" << "chat" << false;
        // The after-login flag is open too, but that tour needs a signed-in user, so the choice
        // falls through to the chat tour.
        QTest::newRow("chat tour signed out") << "/chatView" << "G" << "" << "chat" << false;
        // Both buttons are visible and their flags open, yet nothing is due: the button tours
        // belong to /chatView.
        QTest::newRow("other page, all but buttons") << "/profile" << "GPAC" << "in acc drop" << "-" << false;
        QTest::newRow("accept button") << "/chatView" << "GAC" << "in acc drop" << "accept" << false;
        QTest::newRow("accept done, drop shown") << "/chatView" << "GACa" << "in acc drop" << "drop" << false;
        QTest::newRow("accept done, drop hidden") << "/chatView" << "GACa" << "in acc" << "-" << false;
        // The accept tour is still open but its button is hidden, so it doesn't hold back the drop
        // tour. With both buttons shown, accept goes first, as in the "accept button" row.
        QTest::newRow("drop only") << "/chatView" << "GAC" << "in drop" << "drop" << false;
        QTest::newRow("no buttons") << "/chatView" << "GAC" << "in" << "-" << false;
        QTest::newRow("everything done") << "/chatView" << "GPACad" << "in acc drop" << "-" << false;
        // clang-format on
    }
    void desktopChoice()
    {
        QFETCH(QString, path);
        QFETCH(QString, done);
        QFETCH(QString, seen);
        QFETCH(QString, tour);
        QFETCH(bool, missingAppBar);
        const DesktopChoice choice = chooseDesktop(situation(path, done, seen));
        QCOMPARE(name(choice.tour), tour);
        QCOMPARE(choice.missingAppBar, missingAppBar);
    }

    // The tablet choice is a list, written here as names joined by spaces in the order returned.
    // An empty text means no tour, where the desktop table uses "-".
    void tabletChoice_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("done");
        QTest::addColumn<QString>("seen");
        QTest::addColumn<QString>("tours");
        // clang-format off
        QTest::newRow("loading") << "/login" << "L" << "" << "";
        QTest::newRow("first run on /login: sign-in first") << "/login" << "" << "" << "login";
        // The global flag is open in this row and the next, but a signed-in user gets only the
        // after-login tour, without the map tour in the list.
        QTest::newRow("signed in on /chatView before the map tour") << "/chatView" << "" << "in" << "afterChat";
        QTest::newRow("signed in before the map tour") << "/home" << "" << "in" << "after";
        // The seen column lacks "map" and the tour is still chosen. The same input on the desktop
        // gives no tour and missingAppBar.
        QTest::newRow("map tour, not looking at the screen") << "/home" << "" << "" << "map";
        // With after-login done, the open map tour no longer stands alone: the list also carries
        // the chat tour, after it.
        QTest::newRow("map tour then chat") << "/chatView" << "A" << "in" << "map chat";
        QTest::newRow("chat") << "/chatView" << "GA" << "in" << "chat";
        QTest::newRow("map tour then accept") << "/chatView" << "AC" << "in acc" << "map accept";
        QTest::newRow("drop") << "/chatView" << "GACa" << "in acc drop" << "drop";
        QTest::newRow("elsewhere, all done") << "/profile" << "GPAC" << "in" << "";
        // clang-format on
    }
    void tabletChoice()
    {
        QFETCH(QString, path);
        QFETCH(QString, done);
        QFETCH(QString, seen);
        QFETCH(QString, tours);
        QStringList names;
        for (Tour t : chooseTablet(situation(path, done, seen)))
            names << name(t);
        // Joining keeps the order, so "chat map" would fail where "map chat" is expected.
        QCOMPARE(names.join(QLatin1Char(' ')), tours);
    }

    void stepLists()
    {
        // Desktop map-and-navigation tour: nine steps with the home map, four without.
        const QList<StepSpec> full = stepsOf(Tour::MapWithNavBar, Frame::Desktop, true);
        QCOMPARE(full.size(), 9);
        QCOMPARE(stepsOf(Tour::MapWithNavBar, Frame::Desktop, false).size(), 4);
        QCOMPARE(int(full[1].position), int(TooltipPosition::Right));
        QCOMPARE(full[1].title, QStringLiteral("generic_Search_Location"));
        // The two lengths differ by five (9 - 4), which are the home map's steps at 0 to 4. Index
        // 5 is thus the first step on the app bar, and the same index is used for the tablet
        // below.
        QCOMPARE(full[5].target, TourKeys::appBarRequests);
        QCOMPARE(full[8].buttonLabel, QStringLiteral("done"));
        QVERIFY(full[8].isLast);
        // Stops before index 8, the closing step, which has its own label and isLast. The 3600 *
        // 1000 ms make one hour, so on the desktop a step in practice waits for the user.
        for (int i = 0; i < 8; ++i) {
            QVERIFY(!full[i].isLast);
            QCOMPARE(full[i].durationMs, 3600 * 1000);
            QCOMPARE(full[i].buttonLabel, QStringLiteral("next"));
        }

        // The tablet: its own app bar, no labels, 60 s steps, a sign-in step closing after 5 s.
        const QList<StepSpec> tablet = stepsOf(Tour::MapWithNavBar, Frame::Tablet, true);
        QCOMPARE(tablet[5].target, TourKeys::tabletAppBarRequests);
        QCOMPARE(tablet[0].target, TourKeys::homeMap);
        for (const StepSpec &s : tablet) {
            QVERIFY(s.buttonLabel.isEmpty());
            QCOMPARE(s.durationMs, 60 * 1000);
        }
        const QList<StepSpec> tabletLogin = loginTourSteps(Frame::Tablet);
        QCOMPARE(tabletLogin.size(), 1);
        // The tablet's sign-in step is the only one in its list and still isn't marked last,
        // unlike the desktop's below.
        QVERIFY(!tabletLogin[0].isLast);
        QCOMPARE(tabletLogin[0].durationMs, 5000);
        QCOMPARE(tabletLogin[0].target, TourKeys::loginButton);
        QVERIFY(loginTourSteps(Frame::Desktop)[0].isLast);

        // The after-sign-in tour in the chat runs on to the chat sidebar.
        const QList<StepSpec> inChat = postLoginWithChatSteps(Frame::Desktop);
        QCOMPARE(inChat.size(), 5);
        // Index 2 is where the app-bar part ends. In the combined list it must lead on, so it says
        // "next" and isn't last; the chat sidebar follows at 3 and 4. The test of one tour at a
        // time relies on index 3.
        QVERIFY(!inChat[2].isLast);
        QCOMPARE(inChat[2].buttonLabel, QStringLiteral("next"));
        QCOMPARE(inChat[3].target, TourKeys::chatRequests);
        QVERIFY(inChat[4].isLast);
        QCOMPARE(postLoginSteps(Frame::Tablet)[0].target, TourKeys::tabletAppBarCoins);
        QCOMPARE(int(postLoginSteps(Frame::Desktop)[0].position), int(TooltipPosition::Bottom));

        // The chat tour's closing step still says "next".
        QCOMPARE(chatSteps(Frame::Desktop)[1].buttonLabel, QStringLiteral("next"));
        QVERIFY(chatSteps(Frame::Desktop)[1].isLast);

        // Button tours: no progress dots, no back button.
        const StepSpec accept = chatAcceptButtonsSteps(Frame::Desktop).first();
        const StepSpec drop = chatDropButtonsSteps(Frame::Desktop).first();
        QVERIFY(!accept.showProgress && !accept.showBackButton && accept.isLast);
        QCOMPARE(int(accept.position), int(TooltipPosition::Right));
        QCOMPARE(int(drop.position), int(TooltipPosition::Bottom));
        QCOMPARE(drop.target, TourKeys::chatDropButton);
    }

    void flagsLoadOnceAndCountTrueInAnyCase()
    {
        // The storage is filled and made slow before the notifier exists, because the notifier
        // starts loading without being asked.
        auto storage = std::make_shared<RecordingStorage>();
        storage->values.insert(OnboardingNotifier::globalKey, QStringLiteral("TRUE"));
        storage->values.insert(OnboardingNotifier::chatKey, QStringLiteral("true"));
        storage->values.insert(OnboardingNotifier::postLoginKey, QStringLiteral("yes"));
        storage->slow = true;
        OnboardingNotifier n({.storage = storage});
        QVERIFY(n.isLoading()); // at once, before any wait
        pump(n);
        OnboardingState expected;
        expected.isGlobalDone = true;
        expected.isChatDone = true;
        // Comparing the whole state also shows that "yes" doesn't count as done and that keys
        // absent from the storage leave their flags false.
        QCOMPARE(n.state(), expected);
    }

    void failedReadKeepsLoading()
    {
        auto storage = std::make_shared<RecordingStorage>();
        storage->failReads = true;
        // Holds the read back until the event loop runs, so that the spy below is connected before
        // loadFinished is emitted.
        storage->slow = true;
        OnboardingNotifier n({.storage = storage});
        QSignalSpy finished(&n, &OnboardingNotifier::loadFinished);
        // The signal also comes after a failed load, so it marks the end of the attempt;
        // isLoading() is what tells whether the flags are known.
        QTRY_COMPARE(finished.size(), 1);
        QVERIFY(n.isLoading());
        // No tour while loading.
        n.decide(Frame::Desktop, QStringLiteral("/login"), n.state(), false, nullptr);
        QVERIFY(!n.tourActive());
    }

    void oneTourAtATimeAndCompletionStoresFlags()
    {
        auto storage = std::make_shared<RecordingStorage>();
        OnboardingNotifier n({.storage = storage});
        pump(n);
        // Only the two sidebar targets are registered. The app-bar steps at the front of the
        // combined tour find nothing and are passed over.
        const TargetsOnScreen screen({TourKeys::chatRequests, TourKeys::chatMissions}, QSize(800, 600));

        auto steps = buildSteps(postLoginWithChatSteps(Frame::Desktop), nullptr);
        QVERIFY(n.startAfterLoginInChat(screen.root(), steps));
        QVERIFY(n.tourActive());
        // Every further start refuses while it runs.
        auto other = buildSteps(chatSteps(Frame::Desktop), nullptr);
        QVERIFY(!n.startTourChat(screen.root(), other));
        QVERIFY(!n.startPostLogin(screen.root(), other));
        // A refused start leaves the steps with the caller, so they are deleted here. The steps
        // given to the accepted start are not deleted by the test.
        qDeleteAll(other);

        // The app-bar steps are not on screen: the kit starts at the chat sidebar.
        TourController *tour = n.activeTour();
        QTRY_COMPARE(tour->state(), TourController::Showing);
        QCOMPARE(tour->currentIndex(), 3);
        // Skipping counts as completing: the tour's flags are stored just as if it had been walked
        // to the end.
        tour->skip();
        QTRY_VERIFY(!n.tourActive());
        // The combined tour closes two flags, after-login first and then chat. The comparison
        // covers the order and also rules out further writes.
        QCOMPARE(storage->writes, (QStringList{OnboardingNotifier::afterLoginKey, OnboardingNotifier::chatKey}));
        QVERIFY(n.state().isAfterLoginDone && n.state().isChatDone);

        // The chat tour is done now: it refuses even with no tour active.
        auto chat = buildSteps(chatSteps(Frame::Desktop), nullptr);
        QVERIFY(!n.startTourChat(screen.root(), chat));
        qDeleteAll(chat);
    }

    void failedWriteKeepsTheTourActive()
    {
        auto storage = std::make_shared<RecordingStorage>();
        OnboardingNotifier n({.storage = storage});
        pump(n);
        const TargetsOnScreen screen({TourKeys::loginButton});
        // Set after pump(), so the load has succeeded and only the storing at the end of the tour
        // fails.
        storage->failWrites = true;
        QVERIFY(n.startPostLogin(screen.root(), buildSteps(loginTourSteps(Frame::Desktop), nullptr)));
        QTRY_COMPARE(n.activeTour()->state(), TourController::Showing);
        // The desktop sign-in tour has a single step, so one next() finishes it and sets off the
        // write.
        n.activeTour()->next();
        QCoreApplication::processEvents();
        // The flag changes and the tour is released only once the write has succeeded. Until then
        // the tour still counts as active and blocks other starts.
        QVERIFY(n.tourActive());
        QVERIFY(!n.state().isPostLoginDone);
    }

    void tourWithNothingOnScreenEndsUnstoredAndIsNotRestarted()
    {
        auto storage = std::make_shared<RecordingStorage>();
        OnboardingNotifier n({.storage = storage});
        pump(n);
        QQuickWindow window;
        window.show();
        // Tablet on /home: the map tour starts without looking at the screen.
        n.decide(Frame::Tablet, QStringLiteral("/home"), n.state(), false, window.contentItem());
        // On the tablet decide() starts the tour within the call, so this can be checked without
        // waiting. It is also why the immediate check at the end of this test is enough.
        QVERIFY(n.tourActive());
        QTRY_VERIFY(!n.tourActive());
        QVERIFY(storage->writes.isEmpty());
        QVERIFY(!n.state().isGlobalDone);
        n.decide(Frame::Tablet, QStringLiteral("/home"), n.state(), false, window.contentItem());
        // Nothing was stored and the global flag is still open, so the map tour would be chosen
        // again from the same input. The refusal rests on what this notifier remembers in memory.
        QVERIFY(!n.tourActive());
    }

    // A signed-in user on the desktop: the map tour's last step (the signed-out login
    // picture) is never on screen. Once its other cards were shown the tour counts as done,
    // is stored, and the after-sign-in tour may run; it is not offered at every start.
    void tourEndingOnAnAbsentTargetAfterASeenStepIsStored()
    {
        auto storage = std::make_shared<RecordingStorage>();
        OnboardingNotifier n({.storage = storage});
        pump(n);
        const TargetsOnScreen screen({TourKeys::appBarRequests, TourKeys::appBarMissions, TourKeys::appBarMessages,
                                      TourKeys::appBarCoins, TourKeys::appBarNotifications,
                                      TourKeys::appBarProfileAfterLogin},
                                     QSize(800, 600));

        // Passing false leaves out the home map's steps, so four remain: three with a target
        // registered above and the profile step without one. The coin, notification and signed-in
        // profile targets serve the after-login tour further down.
        auto steps = buildSteps(mapTourSteps(Frame::Desktop, false) + navbarSteps(Frame::Desktop), nullptr);
        QVERIFY(n.startMapWithNavBar(screen.root(), steps));
        TourController *tour = n.activeTour();
        QTRY_COMPARE(tour->state(), TourController::Showing);
        tour->next();
        tour->next();
        tour->next(); // the profile step's target is absent: the tour ends
        QTRY_VERIFY(!n.tourActive());
        // One key only: ending on the absent target stores the map tour's flag and touches no
        // other.
        QCOMPARE(storage->writes, QStringList{OnboardingNotifier::globalKey});
        QVERIFY(n.state().isGlobalDone);

        // The global flag is now done, and signed in on /home the desktop choice is the
        // after-login tour, as in the "signed in elsewhere" row. Its first step points at the
        // coins, which tells it apart from the map tour.
        n.decide(Frame::Desktop, QStringLiteral("/home"), n.state(), true, screen.root());
        QTRY_VERIFY(n.tourActive());
        QCOMPARE(n.activeTour()->steps().first()->targetKey, TourKeys::appBarCoins);
        // Ends the tour while its targets are still registered; screen is declared after n and so
        // is destroyed before it.
        n.activeTour()->skip();
        QTRY_VERIFY(!n.tourActive());
    }

    void desktopHandlerRunsAfterAFrame()
    {
        auto storage = std::make_shared<RecordingStorage>();
        storage->values.insert(OnboardingNotifier::globalKey, QStringLiteral("true"));
        OnboardingNotifier n({.storage = storage});
        pump(n);
        // Not const, unlike in the other tests, because waiting for exposure needs a mutable
        // window.
        TargetsOnScreen screen({TourKeys::loginButton}, QSize(400, 300));
        // A window that isn't exposed draws no frames, and the handler called next waits for one
        // before it decides.
        QVERIFY(QTest::qWaitForWindowExposed(&screen.window));
        n.handleRouteChange(false, QStringLiteral("/login"), screen.root());
        // Holds because the decision is put off: the call returns before any tour has started, and
        // the event loop run by the next line lets it happen.
        QVERIFY(!n.tourActive());
        QTRY_VERIFY(n.tourActive());
        QCOMPARE(n.activeTour()->stepCount(), 1);
        QCOMPARE(n.activeTour()->steps().first()->targetKey, TourKeys::loginButton);
    }

    void introVideoFlag_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("seen");
        // clang-format off
        QTest::newRow("absent") << QString() << false;
        QTest::newRow("true") << "true" << true;
        QTest::newRow("TrUe") << "TrUe" << true;
        QTest::newRow("other") << "1" << false;
        // clang-format on
    }
    void introVideoFlag()
    {
        QFETCH(QString, stored);
        QFETCH(bool, seen);
        auto storage = std::make_shared<MemoryStorage>();
        // Tests for null rather than empty, so that the "absent" row inserts nothing at all.
        if (!stored.isNull())
            storage->values.insert(QStringLiteral("intro_video_seen"), stored);
        IntroVideoProvider p({.storage = storage});
        // Building the provider reads nothing by itself; the state stays at its defaults until
        // init() is called.
        QCOMPARE(p.state().toString(), QStringLiteral("IntroVideoState(isInitialized: false, introSeen: false)"));
        QSignalSpy changed(&p, &IntroVideoProvider::stateChanged);
        p.init();
        QTRY_VERIFY(p.isInitialized());
        QCOMPARE(p.introSeen(), seen);
        // Checks both fields together: an absent or unknown value still ends in an initialised
        // provider, just with introSeen false.
        QCOMPARE(p.state(), (IntroVideoState{true, seen}));
        QVERIFY(p.videoUrl().toLocalFile().endsWith(QStringLiteral("/content/videos/intro.mp4")));
    }

    void introVideoFailedReadStaysUninitialised()
    {
        auto storage = std::make_shared<MemoryStorage>();
        storage->failReads = true;
        IntroVideoProvider p({.storage = storage});
        p.init();
        QCoreApplication::processEvents();
        // A failed read is not taken as "not seen": isInitialized stays false too, so the two
        // cases can be told apart.
        QCOMPARE(p.state(), IntroVideoState{});
        QCOMPARE(IntroVideoProvider::initErrorLine(QStringLiteral("no codec")),
                 QStringLiteral("ERROR INIT VIDEO: no codec"));
    }
};

// Supplies main() with the application object that the windows and the event loop need. The moc
// output is included after it because the class with Q_OBJECT is defined in this source file and
// not in a header.
QTEST_MAIN(OnboardingToursTest)
#include "onboarding_tours_test.moc"
