// SPDX-License-Identifier: MIT
// The guided tours in the root frames: RootPage in a real window with the onboarding holder
// attached. A route change on the desktop or tablet frame starts the tour that is due on the
// app bar's targets, the mobile frame starts none, and a skipped tour stores its flag.
#include "../root_support/root_page.h"
#include "app/onboarding/onboarding_notifier.h"
#include "app/root/root_frame_model.h"
#include "app/root_frame_tours.h"
#include "apps/client/home/map/initial_map_position.h"
#include "core/links/chat_unread_source.h"
#include "core/links/tour_keys.h"
#include "core/repositories/map_session_repository_impl.h"
#include "core/router/default_router.h"
#include "core/scope/user_scope.h"
#include "memory_storage.h"
#include "services/locator/locator.h"
#include "tour_controller.h"
#include "tour_step.h"
#include "tour_target_registry.h"

#include <QCoro/QCoroTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

namespace {

// Answers reads from the event loop, like the platform store, so the frames see the
// holder loading first.
class SlowStorage : public MemoryStorage {
public:
    QCoro::Task<std::optional<QString>> readKey(QString key) override
    {
        co_await QCoro::sleepFor(std::chrono::milliseconds(1));
        co_return co_await MemoryStorage::readKey(key);
    }
    QCoro::Task<bool> containsKey(QString key) override
    {
        co_await QCoro::sleepFor(std::chrono::milliseconds(1));
        co_return co_await MemoryStorage::containsKey(key);
    }
};

QString firstTarget(const TourController *tour)
{
    return tour && !tour->steps().isEmpty() ? tour->steps().first()->targetKey : QString();
}

} // namespace

class RootToursTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void desktopShowsTheFirstStepOnTheAppBar();
    void routeChangeStartsTheDueTour_data();
    void routeChangeStartsTheDueTour();
    void skippingStoresTheFlagAndTheNextRouteStartsTheNext();
    void cleanup();
    void cleanupTestCase();

private:
    QString frameName() const
    {
        auto *frame = m_page->property("frame").value<QQuickItem *>();
        return frame ? frame->objectName() : QString();
    }
    void drawFrames()
    {
        for (int i = 0; i < 3; ++i) {
            QSignalSpy swapped(m_window.get(), &QQuickWindow::frameSwapped);
            m_window->update();
            QVERIFY(swapped.wait());
        }
        QCoreApplication::processEvents();
    }
    // The window at a width with nobody listening for tours yet, the holder's flags loaded.
    void setUp(int width, const char *frame, bool signedIn, const QString &stored)
    {
        RootFrameTours::detach();
        m_notifier.reset();
        if (m_session->isConnected() != signedIn)
            m_session->setConnected(signedIn);
        m_window->resize(width, 700);
        m_page->setSize(QSizeF(width, 700));
        QTRY_COMPARE(frameName(), QString::fromLatin1(frame));
        drawFrames();
        m_storage = std::make_shared<MemoryStorage>();
        for (const QString &key : stored.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            m_storage->values.insert(key, QStringLiteral("true"));
        m_notifier = std::make_unique<OnboardingNotifier>(OnboardingNotifier::Dependencies{.storage = m_storage});
        QTRY_VERIFY(!m_notifier->isLoading());
        watchStarts();
        RootFrameTours::attach(*m_notifier);
    }
    // Records the first target of every tour the holder starts (one that ends at once, with
    // its target off screen, included).
    void watchStarts()
    {
        m_started.clear();
        connect(m_notifier.get(), &OnboardingNotifier::activeTourChanged, this, [this] {
            if (TourController *tour = m_notifier->activeTour())
                m_started << firstTarget(tour);
        });
    }
    // The overlay of the active tour, once its step is on screen.
    QQuickItem *shownEntry()
    {
        TourController *tour = m_notifier ? m_notifier->activeTour() : nullptr;
        return tour && tour->state() == TourController::Showing ? tour->overlayEntry() : nullptr;
    }

    // Every scope has the home map's start position, as the client's do.
    std::shared_ptr<FakeSession> m_session = std::make_shared<FakeSession>(true, FakeUser{}, [](UserScope &scope) {
        scope.add(new InitialMapPosition(scope.signedIn() ? scope.userId() : InitialMapPosition::signedOutKey,
                                         {.repository = MapSessionRepositoryImpl::provider(),
                                          .location = [] { return static_cast<LocationService *>(nullptr); },
                                          .storage = [] { return std::shared_ptr<StorageService>(); }}));
    });
    std::shared_ptr<StubChatUnreadSource> m_chat = std::make_shared<StubChatUnreadSource>();
    std::shared_ptr<MemoryStorage> m_storage;
    std::unique_ptr<OnboardingNotifier> m_notifier;
    QStringList m_started;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QQuickItem> m_page;
};

void RootToursTest::initTestCase()
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    registerRootSources(m_session, m_chat);
    DefaultRouter::routerProvider().go(QStringLiteral("/home"));

    // Attached before the page exists, with the flags still loading: the desktop frame's first
    // run finds the holder loading, and runs again once the flags are read.
    auto slow = std::make_shared<SlowStorage>();
    m_storage = slow;
    m_notifier = std::make_unique<OnboardingNotifier>(OnboardingNotifier::Dependencies{.storage = slow});
    RootFrameTours::attach(*m_notifier);

    m_window = std::make_unique<QQuickWindow>();
    QString error;
    m_page = showRootPage(m_engine, *m_window, QSize(1280, 700), error);
    QVERIFY2(m_page, qPrintable(error));
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void RootToursTest::desktopShowsTheFirstStepOnTheAppBar()
{
    // Signed in on "/home", nothing stored: the map-and-navigation tour, which begins with the
    // home map's five elements and goes on at the requests chip of the desktop bar.
    QCOMPARE(frameName(), QStringLiteral("rootDesktop"));
    QTRY_VERIFY(m_notifier->tourActive());
    TourController *tour = m_notifier->activeTour();
    QCOMPARE(tour->startDelay(), 300);
    QCOMPARE(tour->stepCount(), 9);
    QCOMPARE(firstTarget(tour), TourKeys::homeMap);
    QTRY_VERIFY(shownEntry());
    for (int step = 0; step < 5; ++step)
        tour->next();

    QTRY_VERIFY(shownEntry());
    QQuickItem *entry = shownEntry();
    QCOMPARE(tour->currentIndex(), 5);
    QCOMPARE(entry->window(), m_window.get());
    QVERIFY(entry->isVisible());
    QQuickItem *chip = TourTargetRegistry::instance()->item(TourKeys::appBarRequests);
    QVERIFY(chip);
    QCOMPARE(chip->property("label").toString(), qtTrId("my_Requests"));
    QCOMPARE(entry->property("targetRect").toRectF(),
             chip->mapRectToScene(QRectF(0, 0, chip->width(), chip->height())));

    // The card sits inside the window, below the chip in the bar.
    QQuickItem *card = nullptr;
    for (QQuickItem *child : entry->childItems()) {
        if (child->property("placement").isValid())
            card = child;
    }
    QVERIFY(card);
    const QRectF cardRect = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
    QVERIFY2(QRectF(0, 0, 1280, 700).contains(cardRect),
             qPrintable(QStringLiteral("card at %1,%2").arg(cardRect.x()).arg(cardRect.y())));
    QVERIFY(cardRect.top() >= chip->mapRectToScene(QRectF(0, 0, chip->width(), chip->height())).bottom());

    // Another location while it is shown starts no second tour.
    DefaultRouter::routerProvider().go(QStringLiteral("/myMissions"));
    drawFrames();
    QCOMPARE(m_notifier->activeTour(), tour);
    DefaultRouter::routerProvider().go(QStringLiteral("/home"));
}

void RootToursTest::routeChangeStartsTheDueTour_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("target"); // first step of the tour started; "" for none
    QTest::addColumn<bool>("shown"); // that step is on screen

    const QString g = OnboardingNotifier::globalKey;
    const QString all = QStringList{OnboardingNotifier::globalKey, OnboardingNotifier::postLoginKey,
                                    OnboardingNotifier::afterLoginKey, OnboardingNotifier::chatKey}
                            .join(QLatin1Char(' '));
    // clang-format off
    QTest::newRow("desktop, signed in: coins") << 1280 << "rootDesktop" << true << g << "/myMissions"
                                               << TourKeys::appBarCoins << true;
    QTest::newRow("desktop, signed out: map tour") << 1280 << "rootDesktop" << false << "" << "/home"
                                                   << TourKeys::homeMap << true;
    QTest::newRow("desktop, sign-in page") << 1280 << "rootDesktop" << false << g << "/login"
                                           << TourKeys::loginButton << false;
    QTest::newRow("desktop, all done") << 1280 << "rootDesktop" << true << all << "/myMissions" << "" << false;
    QTest::newRow("tablet, signed in before the map tour") << 800 << "rootTablet" << true << "" << "/home"
                                                           << TourKeys::tabletAppBarCoins << true;
    QTest::newRow("tablet, signed out: map tour") << 800 << "rootTablet" << false << "" << "/home"
                                                  << TourKeys::homeMap << true;
    QTest::newRow("mobile, signed out") << 400 << "rootMobile" << false << "" << "/home" << "" << false;
    QTest::newRow("mobile, signed in") << 400 << "rootMobile" << true << "" << "/myMissions" << "" << false;
    // clang-format on
}

void RootToursTest::routeChangeStartsTheDueTour()
{
    QFETCH(int, width);
    QFETCH(QString, frame);
    QFETCH(bool, signedIn);
    QFETCH(QString, stored);
    QFETCH(QString, path);
    QFETCH(QString, target);
    QFETCH(bool, shown);

    DefaultRouter::routerProvider().go(QStringLiteral("/profile"));
    setUp(width, qPrintable(frame), signedIn, stored);
    QVERIFY(!m_notifier->tourActive());

    DefaultRouter::routerProvider().go(path);
    QCOMPARE(DefaultRouter::routerProvider().state()->path(), path);
    if (target.isEmpty()) {
        drawFrames();
        drawFrames();
        QCOMPARE(m_started, QStringList());
        return;
    }
    QTRY_COMPARE(m_started, QStringList{target});
    if (shown) {
        QTRY_VERIFY(shownEntry());
        QCOMPARE(m_notifier->activeTour()->currentIndex(), 0);
        QCOMPARE(shownEntry()->property("targetRect").toRectF(),
                 TourTargetRegistry::instance()->sceneRect(target).value_or(QRectF()));
    }
}

void RootToursTest::skippingStoresTheFlagAndTheNextRouteStartsTheNext()
{
    DefaultRouter::routerProvider().go(QStringLiteral("/profile"));
    setUp(1280, "rootDesktop", false, QString());
    DefaultRouter::routerProvider().go(QStringLiteral("/home"));
    QTRY_VERIFY(shownEntry());
    // Signed out, the tour's last step is on the login picture of the bar.
    const QList<TourStep *> &steps = m_notifier->activeTour()->steps();
    QCOMPARE(steps.last()->targetKey, TourKeys::appBarProfile);
    QVERIFY(TourTargetRegistry::instance()->sceneRect(TourKeys::appBarProfile));

    // A tap beside the card, on the backdrop, skips the tour.
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, QPoint(640, 650));
    QTRY_VERIFY(!m_notifier->tourActive());
    QCOMPARE(m_storage->values.value(OnboardingNotifier::globalKey), QStringLiteral("true"));
    QVERIFY(m_notifier->state().isGlobalDone);
    QVERIFY(!shownEntry());

    // Completing starts nothing by itself; the next change of location does.
    drawFrames();
    QVERIFY(!m_notifier->tourActive());
    DefaultRouter::routerProvider().go(QStringLiteral("/login"));
    QTRY_COMPARE(m_started.last(), TourKeys::loginButton);
    QCOMPARE(m_started.size(), 2);
}

void RootToursTest::cleanup()
{
    RootFrameTours::detach();
    m_notifier.reset();
}

void RootToursTest::cleanupTestCase()
{
    m_page.reset();
    ScopeHolder::instance().replace(nullptr);
    QCOMPARE(RootFrameModel::routeListenerCount(), 0);
}

QTEST_MAIN(RootToursTest)
#include "root_tours_test.moc"
