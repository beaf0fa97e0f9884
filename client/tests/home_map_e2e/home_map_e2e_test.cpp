// SPDX-License-Identifier: MIT
// The home map in the whole client, started as the entry starts it against the loopback test
// back end: the popups closed at start left out of the first screen's QML, the bell's panel,
// what each filter selection fetches, that only the latest load is drawn, the cards signed in
// and signed out (and a sign-in from one's own mission's card), markup in another user's title
// shown as plain text (and QML's network kept to the back end), the filters' Apply rules, the
// guided tour's cards beside the search bar, and the three layouts.
#include "../chat_media_voice/private_sound_server.h"
#include "../chat_media_voice/wav_file.h"
#include "api_routes.h"
#include "app/onboarding/onboarding_notifier.h"
#include "app/scope_root.h"
#include "app/start_qml_preload.h"
#include "apps/client/home/map/home_map_controller.h"
#include "apps/client/home/map/home_pins_store.h"
#include "apps/client/mission/application/mission_store_set.h"
#include "await_task.h"
#include "client_harness.h"
#include "core/human_check/human_check_controller.h"
#include "core/links/tour_keys.h"
#include "core/router/default_router.h"
#include "core/router/router_state.h"
#include "core/scope/user_scope.h"
#include "core/services/auth/auth_service.h"
#include "map/map_marker_layer.h"
#include "map/map_popup_controller.h"
#include "map/tile_map.h"
#include "routes_common.h"
#include "routes_human_check.h"
#include "services/locator/locator.h"
#include "test_backend.h"
#include "tour_target_registry.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScopeGuard>
#include <QThread>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <optional>

Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

using testbackend::Json;

namespace {

QStringList pathsOf(const QList<testbackend::RecordedRequest> &requests)
{
    QStringList out;
    for (const auto &r : requests) {
        if (r.request.path.startsWith(QStringLiteral("/mission/list")) || r.request.path == QStringLiteral("/pin/list"))
            out << r.request.path;
    }
    out.sort();
    return out;
}

// The QML files the engine compiles: its loader asks here for each one's URL when it first meets
// it, from either of its threads.
class CompiledFiles : public QQmlAbstractUrlInterceptor {
public:
    QUrl intercept(const QUrl &url, DataType type) override
    {
        if (type == QmlFile) {
            const QMutexLocker lock(&m_mutex);
            m_urls << url;
        }
        return url;
    }
    QList<QUrl> urls() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_urls;
    }

private:
    mutable QMutex m_mutex;
    QList<QUrl> m_urls;
};

} // namespace

class HomeMapE2eTest : public QObject {
    Q_OBJECT
    // Outlives the client's engine, which asks it until the end.
    CompiledFiles m_compiled;
    e2e::ClientHarness m_client;
    std::optional<PrivateSoundServer> m_sound;
    // The QML files the engine was reading when the client's start returned.
    QList<QUrl> m_readingAtStart;
    // The QML files compiled by the time the home map was first shown.
    QList<QUrl> m_compiledAtStart;
    // The view's source when the loader had read the shell ahead.
    std::optional<QUrl> m_sourceWhenShellRead;

    static QList<QUrl> engineLoads(QQuickView *view)
    {
        QList<QUrl> urls;
        for (const QQmlComponent *c : view->engine()->findChildren<QQmlComponent *>(Qt::FindDirectChildrenOnly))
            urls << c->url();
        return urls;
    }

    static RouterState *router() { return DefaultRouter::routerProvider().state(); }
    // The current scope's holder: the signed-in user's (or the public map's).

    HomeMapController *controller(const QString &page)
    {
        QQuickItem *item = m_client.item(page);
        return item ? item->property("controller").value<HomeMapController *>() : nullptr;
    }

    // At the end of a test that changes the window's width: the desktop width again, with its
    // page made.
    auto backToTheDesktopAfterwards()
    {
        return qScopeGuard([this] {
            m_client.view()->resize(1280, 800);
            (void)QTest::qWaitFor([this] { return controller(QStringLiteral("homePageDesktop")) != nullptr; }, 10000);
        });
    }

    // Runs one load of the page's map as its map view would, and returns the list requests.
    QStringList loadWith(HomeMapController *c, const QStringList &types)
    {
        HomePinsStore &p = *ScopeRoot::current<HomePinsStore>();
        QList<AllPinTypeEnum> selection;
        for (const QString &t : types)
            selection << *pintypes::fromName(t);
        p.pinTypesChosen(selection);
        m_client.backend().clearRequests();
        awaitTask(c->fetchPinsAndMissions(GeoPoint{36.78287, 3.06879}, 10000));
        return pathsOf(m_client.backend().requests());
    }

private slots:
    void initTestCase()
    {
        // The sign-in page that a signed-out card leads to gets the stub challenge.
        QVERIFY2(
            m_client.prepare({QStringLiteral("home-e2e"), e2e::backendMapSettings() + e2e::stubChallengeSettings()}),
            qPrintable(m_client.error()));
        testbackend::installHumanCheckRoutes(m_client.backend());
    }

    // Every test runs alone too: one that finds no client first does what the first test does.
    void init()
    {
        if (!m_client.view() && qstrcmp(QTest::currentTestFunction(), "startsSignedInOnTheDesktopMap") != 0)
            startsSignedInOnTheDesktopMap();
    }

    // Signed in as yacine (a stored session), the guided tours already seen.
    void startsSignedInOnTheDesktopMap()
    {
        e2e::StartOptions options;
        options.storedSessionLogin = QStringLiteral("yacine");
        options.beforeStart = [this](QQuickView *view) { view->engine()->addUrlInterceptor(&m_compiled); };
        options.beforeShown = [this](QQuickView *view) {
            m_readingAtStart = engineLoads(view);
            // What the view shows when the loader has read the root frame's file.
            const QUrl shell = StartQmlPreload::files(view->width()).at(1);
            for (QQmlComponent *c : view->engine()->findChildren<QQmlComponent *>(Qt::FindDirectChildrenOnly)) {
                if (c->url() != shell)
                    continue;
                if (!c->isLoading())
                    m_sourceWhenShellRead = view->source();
                connect(c, &QQmlComponent::statusChanged, this,
                        [this, view] { m_sourceWhenShellRead = view->source(); });
            }
        };
        QVERIFY2(m_client.start(options), qPrintable(m_client.error()));
        QTRY_COMPARE_WITH_TIMEOUT(router()->path(), QStringLiteral("/home"), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(Locator::instance().get<AuthService>()->isConnected(), 10000);

        // The layouts are built for yacine once his user is known; that map loads on start: the
        // missions of the selected categories and the pins at once.
        QTRY_VERIFY_WITH_TIMEOUT(controller(QStringLiteral("homePageDesktop"))
                                     && controller(QStringLiteral("homePageDesktop"))->userId() == QStringLiteral("2"),
                                 15000);
        HomeMapController *c = controller(QStringLiteral("homePageDesktop"));
        QTRY_VERIFY_WITH_TIMEOUT(c->itemCount() > 0, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_client.backend().requestsTo(QStringLiteral("/mission/list")).isEmpty(), 15000);
        awaitTask(c->fetchPinsAndMissions(GeoPoint{36.78287, 3.06879}, 10000));
        QVERIFY(!m_client.backend().requestsTo(QStringLiteral("/pin/list")).isEmpty());
        QVERIFY(m_client.backend().requestsTo(QStringLiteral("/mission/list/public")).isEmpty());
        // Yacine's own missions never show; missions animate on the desktop.
        for (const auto &pin : ScopeRoot::current<HomePinsStore>()->state().allPinsList) {
            if (pin->myPinType == MyPinType::mission && pin->proposalUser)
                QVERIFY2(pin->proposalUser->id() != QStringLiteral("2"), qPrintable(pin->id));
        }
        QVERIFY(c->hasAnimatedPins());
        m_compiledAtStart = m_compiled.urls();

        // The map's tiles, the back end's pictures and the client's own are read as the formats
        // their bytes announce: nothing asked every image-format plug-in installed, so those of
        // formats the client never shows are not loaded.
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        QVERIFY(mapped.contains("/libQt6Quick.so"));
        for (const char *plugin : {"libqtiff.so", "libqtga.so", "libqwbmp.so", "libqicns.so", "libqmng.so"})
            QVERIFY2(!mapped.contains(QByteArray("/imageformats/") + plugin), plugin);
        // Nor does the first screen use Qt Quick's controls: their modules are set up by the first
        // page or popup that does.
        for (const char *plugin : {"/libqtquicktemplates2plugin.so", "/libqtquickcontrols2plugin.so"})
            QVERIFY2(!mapped.contains(plugin), plugin);
    }

    // What the start has the loader read ahead exists, at every width class: a renamed file
    // would otherwise only make the start slower.
    void theFirstScreensFilesAreReadAhead()
    {
        // The client's start asked for them (where a second core reads them), and let them go
        // with its first page.
        const QList<QUrl> desktop = StartQmlPreload::files(m_client.view()->width());
        QCOMPARE(m_readingAtStart, QThread::idealThreadCount() > 1 ? desktop : QList<QUrl>());
        for (const QUrl &url : desktop)
            QVERIFY2(!engineLoads(m_client.view()).contains(url), qPrintable(url.toString()));
        // The view began its tree only once the loader had read the shell.
        if (QThread::idealThreadCount() > 1) {
            QVERIFY(m_sourceWhenShellRead.has_value());
            QCOMPARE(*m_sourceWhenShellRead, QUrl());
        }

        for (const double width : {400.0, 800.0, 1280.0}) {
            const QList<QUrl> files = StartQmlPreload::files(width);
            QCOMPARE(files.size(), 4);
            for (const QUrl &url : files) {
                QQmlComponent component(m_client.view()->engine(), url);
                QVERIFY2(component.isReady(), qPrintable(url.toString() + u' ' + component.errorString()));
            }
        }
        QVERIFY(StartQmlPreload::files(400).at(1).toString().endsWith(QLatin1String("RootMobile.qml")));
        QVERIFY(StartQmlPreload::files(800).at(3).toString().endsWith(QLatin1String("HomePageMapTablet.qml")));
    }

    // The popups closed at start, the pin card and the panel of a child route are made from their
    // own files the first time they show: the first screen compiles none of them, and so nothing
    // that only they name.
    void closedPopupsAreNotCompiledWithTheFirstScreen()
    {
        QVERIFY(m_compiledAtStart.contains(QUrl(QStringLiteral("qrc:/Tasklora/Client/qml/app/root/TopAppBar.qml"))));
        for (const char *file :
             {"Client/qml/app/root/NotificationPanel.qml", "Client/qml/app/root/ResultDialogHost.qml",
              "Client/qml/app/root/AvatarMenu.qml", "Core/qml/core/LogoutConfirmDialog.qml",
              "Shared/components/dialogs/LanguageMenu.qml", "Home/qml/home/PinTypeFilterPopup.qml",
              "Home/qml/home/CategoryFilterPopup.qml", "Shared/components/map/LocationDialog.qml",
              "Home/qml/home/HomePopupCard.qml", "Home/qml/home/HomeOverlayPanel.qml",
              "Core/qml/core/OverlayPanelFrame.qml", "Core/qml/core/MissionSheet.qml"}) {
            const QUrl url(QStringLiteral("qrc:/Tasklora/") + QLatin1String(file));
            QVERIFY2(!m_compiledAtStart.contains(url), file);
        }
    }

    // The map's two filters are made the first time they open, beside what opened them and
    // with their rows; closed, they keep the selection as it was.
    void theFiltersAreMadeWhenFirstOpened()
    {
        QQuickItem *page = m_client.item(QStringLiteral("homePageDesktop"));
        QVERIFY(page);
        QObject *typeFilter = page->findChild<QObject *>(QStringLiteral("pinTypeFilter"));
        QObject *categoryFilter = page->findChild<QObject *>(QStringLiteral("categoryFilter"));
        QVERIFY(typeFilter && categoryFilter);
        QVERIFY(!typeFilter->property("item").value<QObject *>());
        QVERIFY(!categoryFilter->property("item").value<QObject *>());
        const QList<AllPinTypeEnum> types = ScopeRoot::current<HomePinsStore>()->state().typeSelected;
        const QList<CategoryEnum> categories = ScopeRoot::current<HomePinsStore>()->state().categoriesSelected;

        QVERIFY(e2e::clickItem(m_client.item(QStringLiteral("pinTypeChip"))));
        QTRY_VERIFY(m_client.item(QStringLiteral("pinTypeApply")));
        const QPointer<QQuickItem> apply = m_client.item(QStringLiteral("pinTypeApply"));
        QTRY_VERIFY(m_client.item(QStringLiteral("typeBox0")) && m_client.item(QStringLiteral("typeBox1")));
        QVERIFY(e2e::clickItem(m_client.item(QStringLiteral("pinTypeCancel"))));
        QTRY_VERIFY(!m_client.item(QStringLiteral("pinTypeApply")));

        QVERIFY(!categoryFilter->property("item").value<QObject *>());
        QVERIFY(e2e::clickItem(m_client.item(QStringLiteral("categoryFilterButton"))));
        QTRY_VERIFY(m_client.item(QStringLiteral("categoryApply")));
        QVERIFY(e2e::clickItem(m_client.item(QStringLiteral("categoryClose"))));
        QTRY_VERIFY(!m_client.item(QStringLiteral("categoryApply")));
        QCOMPARE(ScopeRoot::current<HomePinsStore>()->state().typeSelected, types);
        QCOMPARE(ScopeRoot::current<HomePinsStore>()->state().categoriesSelected, categories);

        // Opened again, the same popup shows.
        QVERIFY(e2e::clickItem(m_client.item(QStringLiteral("pinTypeChip"))));
        QTRY_VERIFY(m_client.item(QStringLiteral("pinTypeApply")));
        QVERIFY(apply);
        QCOMPARE(m_client.item(QStringLiteral("pinTypeApply")), apply.data());
        QVERIFY(e2e::clickItem(m_client.item(QStringLiteral("pinTypeCancel"))));
        QTRY_VERIFY(!m_client.item(QStringLiteral("pinTypeApply")));
    }

    void fetchPlanFollowsTheTypeFilter_data()
    {
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<QStringList>("requests");
        // clang-format off
        QTest::newRow("missions only") << QStringList{"mission"} << QStringList{"/mission/list"};
        QTest::newRow("missions and pins")
            << QStringList{"mission", "store"} << QStringList{"/mission/list", "/pin/list"};
        QTest::newRow("pins only") << QStringList{"public", "event"} << QStringList{"/pin/list"};
        QTest::newRow("nothing") << QStringList{} << QStringList{};
        // clang-format on
    }
    void fetchPlanFollowsTheTypeFilter()
    {
        QFETCH(QStringList, types);
        QFETCH(QStringList, requests);
        HomeMapController *c = controller(QStringLiteral("homePageDesktop"));
        QVERIFY(c);
        QCOMPARE(loadWith(c, types), requests);
        if (types.isEmpty())
            QCOMPARE(c->itemCount(), 0);
        ScopeRoot::current<HomePinsStore>()->pinTypesChosen(pintypes::allPinTypes());
    }

    void onlyTheLatestLoadIsDrawn()
    {
        HomeMapController *c = controller(QStringLiteral("homePageDesktop"));
        ScopeRoot::current<HomePinsStore>()->pinTypesChosen({AllPinTypeEnum::mission});
        // The first load answers late, the second (far away: nothing there) at once.
        m_client.backend().delay("GET", QStringLiteral("^/mission/list$"), 800);
        const qsizetype asked = m_client.backend().requestsTo(QStringLiteral("/mission/list")).size();
        auto slow = c->fetchPinsAndMissions(GeoPoint{36.78287, 3.06879}, 10000);
        // The first load has reached the server, its late answer set, before the second is sent.
        QTRY_VERIFY(m_client.backend().requestsTo(QStringLiteral("/mission/list")).size() > asked);
        m_client.backend().clearOverrides();
        awaitTask(c->fetchPinsAndMissions(GeoPoint{35.0, 0.5}, 2000));
        QCOMPARE(c->itemCount(), 0);
        awaitTask(std::move(slow));
        QCOMPARE(c->itemCount(), 0);
        ScopeRoot::current<HomePinsStore>()->pinTypesChosen(pintypes::allPinTypes());
        awaitTask(c->fetchPinsAndMissions(GeoPoint{36.78287, 3.06879}, 10000));
        QVERIFY(c->itemCount() > 0);
    }

    // A desktop page's controller sends its map's first load as soon as the page names its
    // layout, for where the map will start (here: where the home map shows); the map's own first
    // load, once its start sequence has run, is that one. A later load asks again, and so does
    // the map's first after a start load that failed.
    void theDesktopsFirstLoadLeavesWithItsPage()
    {
        const TileMap *shown = controller(QStringLiteral("homePageDesktop"))->mapModel()->map();
        QVERIFY(shown);
        const GeoPoint centre = shown->center();
        const auto pinLoads = [this] { return m_client.backend().requestsTo(QStringLiteral("/pin/list")).size(); };
        // A map set up as the desktop page sets its own, started: true once it asked for its load.
        const auto startMap = [](HomeMapController &c, NearbyPointsMapModel &model) {
            model.setStartCenter(GeoPoint{HomeMapController::desktopLatitude, HomeMapController::desktopLongitude});
            model.setProperty("startRadius", HomeMapController::defaultRadius);
            c.setMapModel(&model);
            QSignalSpy asked(&model, &NearbyPointsMapModel::loadRequested);
            model.start();
            return asked.wait(10000);
        };
        m_client.backend().clearRequests();
        {
            NearbyPointsMapModel model;
            HomeMapController c;
            c.setLayout(ResponsiveLayout::Desktop);
            QTRY_COMPARE_WITH_TIMEOUT(pinLoads(), 1, 10000);
            const auto asked = m_client.backend().requestsTo(QStringLiteral("/pin/list")).first().request;
            QCOMPARE(asked.queryValue(QStringLiteral("latitude")).toDouble(), centre.latitude);
            QCOMPARE(asked.queryValue(QStringLiteral("longitude")).toDouble(), centre.longitude);
            QVERIFY(startMap(c, model));
            QTRY_VERIFY_WITH_TIMEOUT(!c.loadWatch()->loading(), 10000);
            QVERIFY(c.itemCount() > 0);
            QCOMPARE(pinLoads(), 1);
            awaitTask(c.fetchPinsAndMissions(centre, HomeMapController::defaultRadius));
            QCOMPARE(pinLoads(), 2);
        }
        m_client.backend().failNext(
            "GET", QStringLiteral("^/pin/list$"),
            testbackend::Response::error(503, QStringLiteral("SERVER"), QStringLiteral("down")));
        {
            NearbyPointsMapModel model;
            HomeMapController c;
            c.setLayout(ResponsiveLayout::Desktop);
            QTRY_VERIFY_WITH_TIMEOUT(c.loadWatch()->failure().has_value(), 10000);
            QCOMPARE(pinLoads(), 3);
            QVERIFY(startMap(c, model));
            QTRY_COMPARE_WITH_TIMEOUT(pinLoads(), 4, 10000);
            QTRY_VERIFY_WITH_TIMEOUT(!c.loadWatch()->loading(), 10000);
            QVERIFY(!c.loadWatch()->failure());
        }
    }

    void signedInCardsLeadToTheViews()
    {
        HomeMapController *c = controller(QStringLiteral("homePageDesktop"));
        const auto &pins = ScopeRoot::current<HomePinsStore>()->state().allPinsList;
        int mission = -1;
        for (int i = 0; i < pins.size() && mission < 0; ++i) {
            if (pins.at(i)->myPinType == MyPinType::mission)
                mission = i;
        }
        QVERIFY(mission >= 0);
        const QVariantMap card = c->cardAt(mission);
        QCOMPARE(card.value(QStringLiteral("buttonLabelKey")).toString(), QStringLiteral("show_more_details"));
        QCOMPARE(card.value(QStringLiteral("blurred")).toBool(), false);
        c->openCard(mission);
        QTRY_COMPARE(router()->path(), QStringLiteral("/home/viewMission/") + pins.at(mission)->id);
        // The overlay slot stands over a second home page; back to the map.
        QTRY_VERIFY(m_client.item(QStringLiteral("homeOverlayPanel")));
        DefaultRouter::routerProvider().go(QStringLiteral("/home"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/home"));
    }

    // A mission titled with markup: the card and the panel show the characters, and nothing
    // fetches the picture the markup names.
    // An open card follows a reload that changes its item: it shows what the map now holds.
    void anOpenCardFollowsAReload()
    {
        HomeMapController *c = controller(QStringLiteral("homePageDesktop"));
        QVERIFY(c);
        const auto missionIndex = [] {
            const auto &pins = ScopeRoot::current<HomePinsStore>()->state().allPinsList;
            for (int i = 0; i < pins.size(); ++i) {
                if (pins.at(i)->myPinType == MyPinType::mission)
                    return i;
            }
            return -1;
        };
        const int mission = missionIndex();
        QVERIFY(mission >= 0);
        const QString id = ScopeRoot::current<HomePinsStore>()->state().allPinsList.at(mission)->id;
        const auto showing = [this](const QString &text) {
            return e2e::findVisible(m_client.view()->contentItem(), [&text](QQuickItem *item) {
                return item->inherits("QQuickText") && item->property("text").toString() == text;
            });
        };
        QString before;
        for (const auto &m : m_client.backend().data()["missions"]) {
            if (m["id"] == id.toStdString())
                before = QString::fromStdString(m["title"].get<std::string>());
        }
        QVERIFY(!before.isEmpty());
        QObject *popups = c->popupController();
        QVERIFY(QMetaObject::invokeMethod(popups, "showPopup", Q_ARG(int, mission)));
        QTRY_VERIFY_WITH_TIMEOUT(showing(before), 10000);

        const QString after = before + QStringLiteral(" (retitled)");
        for (auto &m : m_client.backend().data()["missions"]) {
            if (m["id"] == id.toStdString())
                m["title"] = after.toStdString();
        }
        awaitTask(c->fetchPinsAndMissions(GeoPoint{36.78287, 3.06879}, 10000));
        QTRY_VERIFY_WITH_TIMEOUT(showing(after), 10000);
        QVERIFY(!showing(before));
        QVERIFY(QMetaObject::invokeMethod(popups, "hideAllPopups"));
    }

    void anotherUsersMarkupIsPlainText()
    {
        HomeMapController *c = controller(QStringLiteral("homePageDesktop"));
        QVERIFY(c);
        const auto &pins = ScopeRoot::current<HomePinsStore>()->state().allPinsList;
        int mission = -1;
        for (int i = 0; i < pins.size() && mission < 0; ++i) {
            if (pins.at(i)->myPinType == MyPinType::mission)
                mission = i;
        }
        QVERIFY(mission >= 0);
        const QString id = pins.at(mission)->id;
        const QString title
            = QStringLiteral("<img src=\"%1/evil.png\" width=9 height=9><b>Fix</b> tap").arg(m_client.baseUrl());
        for (auto &m : m_client.backend().data()["missions"]) {
            if (m["id"] == id.toStdString())
                m["title"] = title.toStdString();
        }
        awaitTask(c->fetchPinsAndMissions(GeoPoint{36.78287, 3.06879}, 10000));
        const auto shows = [&](QQuickItem *item) {
            return item->inherits("QQuickText") && item->property("text").toString() == title;
        };

        // The map card of that mission.
        mission = -1;
        for (int i = 0; i < ScopeRoot::current<HomePinsStore>()->state().allPinsList.size() && mission < 0; ++i) {
            if (ScopeRoot::current<HomePinsStore>()->state().allPinsList.at(i)->id == id)
                mission = i;
        }
        QVERIFY(mission >= 0);
        QQuickItem *map = e2e::findVisible(m_client.view()->contentItem(), [](QQuickItem *item) {
            return item->property("pinPopupController").value<QObject *>() != nullptr;
        });
        QVERIFY(map);
        QObject *popups = map->property("pinPopupController").value<QObject *>();
        QVERIFY(QMetaObject::invokeMethod(popups, "showPopup", Q_ARG(int, mission)));
        QTRY_VERIFY_WITH_TIMEOUT(e2e::findVisible(m_client.view()->contentItem(), shows), 10000);
        QQuickItem *card = e2e::findVisible(m_client.view()->contentItem(), shows);
        QCOMPARE(card->property("textFormat").toInt(), int(Qt::PlainText));
        QVERIFY(QMetaObject::invokeMethod(popups, "hideAllPopups"));

        // The mission's panel.
        c->openCard(mission);
        QTRY_COMPARE(router()->path(), QStringLiteral("/home/viewMission/") + id);
        QTRY_VERIFY_WITH_TIMEOUT(e2e::findVisible(m_client.item(QStringLiteral("homeOverlayPanel")), shows), 10000);
        QCOMPARE(
            e2e::findVisible(m_client.item(QStringLiteral("homeOverlayPanel")), shows)->property("textFormat").toInt(),
            int(Qt::PlainText));
        DefaultRouter::routerProvider().go(QStringLiteral("/home"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/home"));

        // QML's own network reaches the back end only: another origin gets no request.
        testbackend::TestBackend elsewhere;
        QVERIFY(elsewhere.start());
        QNetworkAccessManager *network = m_client.view()->engine()->networkAccessManager();
        std::unique_ptr<QNetworkReply> refused(network->get(QNetworkRequest(QUrl(elsewhere.baseUrl() + "/x.png"))));
        QTRY_VERIFY_WITH_TIMEOUT(refused->isFinished(), 10000);
        QVERIFY(refused->error() != QNetworkReply::NoError);
        QVERIFY(elsewhere.requests().isEmpty());
        std::unique_ptr<QNetworkReply> allowed(
            network->get(QNetworkRequest(QUrl(m_client.baseUrl() + QStringLiteral("/tile/0/0/0.png")))));
        QTRY_VERIFY_WITH_TIMEOUT(allowed->isFinished(), 10000);
        QCOMPARE(allowed->error(), QNetworkReply::NoError);
        // By now a picture asked for while the title was shown would have been served.
        QVERIFY(m_client.backend().requestsTo(QStringLiteral("/evil.png")).isEmpty());
    }

    void applyRules()
    {
        HomeMapController *c = controller(QStringLiteral("homePageDesktop"));
        QSignalSpy finished(c->filters(), &HomeMapFilters::applyFinished);

        // Pin-type popup: unticking the missions empties the categories; only pins are fetched.
        c->filters()->togglePinType(0);
        m_client.backend().clearRequests();
        c->filters()->applyPinTypes();
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.takeFirst().at(0).toBool(), true);
        QVERIFY(ScopeRoot::current<HomePinsStore>()->state().categoriesSelected.isEmpty());
        QCOMPARE(pathsOf(m_client.backend().requests()), QStringList{QStringLiteral("/pin/list")});
        QVERIFY(!c->filters()->categoryApplyEnabled());

        // Category popup: a ticked category enables Apply, which brings the missions back.
        c->filters()->toggleCategory(0);
        QVERIFY(c->filters()->categoryApplyEnabled());
        c->filters()->applyCategories();
        QVERIFY(finished.wait(10000));
        QVERIFY(ScopeRoot::current<HomePinsStore>()->state().typeSelected.contains(AllPinTypeEnum::mission));

        // A failed reload keeps the popup open with the selection as it stands.
        m_client.backend().failNext("GET", QStringLiteral("^/mission/list$"),
                                    testbackend::Response::json(nlohmann::ordered_json{{"message", "down"}}, 500));
        c->filters()->applyCategories();
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.takeLast().at(0).toBool(), false);

        // Mobile: no category and no mission: the types stay as they are.
        c->filters()->clearCategories();
        c->filters()->togglePinType(0);
        const auto types = ScopeRoot::current<HomePinsStore>()->state().typeSelected;
        c->filters()->applyMobile();
        QVERIFY(finished.wait(10000));
        QCOMPARE(ScopeRoot::current<HomePinsStore>()->state().typeSelected, types);

        ScopeRoot::current<HomePinsStore>()->pinTypesChosen(pintypes::allPinTypes());
        ScopeRoot::current<HomePinsStore>()->syncFilters();
        awaitTask(c->fetchPinsAndMissions(GeoPoint{36.78287, 3.06879}, 10000));
    }

    // A card belongs to its item: a reload that moves the item takes the card along, one that
    // drops it closes the card, and an Apply never opens a card of another item. An active
    // filter marks its button.
    void anOpenCardBelongsToItsItem()
    {
        HomeMapController *c = controller(QStringLiteral("homePageDesktop"));
        MapPopupController *popups = c->popupController();
        QVERIFY(popups);
        awaitTask(c->fetchPinsAndMissions(GeoPoint{36.78287, 3.06879}, 10000));
        const auto &pins = ScopeRoot::current<HomePinsStore>()->state().allPinsList;
        int pin = -1;
        for (int i = 0; i < pins.size() && pin < 0; ++i) {
            if (pins.at(i)->myPinType != MyPinType::mission)
                pin = i;
        }
        QVERIFY2(pin > 0, "a mission before the first pin");
        const QString pinId = pins.at(pin)->id;
        popups->showPopup(pin);

        // Missions filtered out: the pin moves to the front, its card with it.
        ScopeRoot::current<HomePinsStore>()->pinTypesChosen(
            {AllPinTypeEnum::public_, AllPinTypeEnum::historic, AllPinTypeEnum::event, AllPinTypeEnum::store});
        QVERIFY(c->filters()->typeFilterActive());
        QTRY_VERIFY(m_client.item(QStringLiteral("pinTypeChip")));
        QVERIFY(e2e::findVisible(m_client.item(QStringLiteral("pinTypeChip")), QStringLiteral("filterMark")));
        QSignalSpy finished(c->filters(), &HomeMapFilters::applyFinished);
        c->filters()->applyPinTypes();
        QVERIFY(finished.wait(10000));
        QVERIFY(popups->openIndex() >= 0);
        QCOMPARE(ScopeRoot::current<HomePinsStore>()->state().allPinsList.at(popups->openIndex())->id, pinId);

        // Pins filtered out: the card closes, and stays closed after the next reload.
        ScopeRoot::current<HomePinsStore>()->pinTypesChosen({AllPinTypeEnum::mission});
        c->filters()->applyPinTypes();
        QVERIFY(finished.wait(10000));
        QCOMPARE(popups->openIndex(), -1);
        ScopeRoot::current<HomePinsStore>()->pinTypesChosen(pintypes::allPinTypes());
        ScopeRoot::current<HomePinsStore>()->syncFilters();
        awaitTask(c->fetchPinsAndMissions(GeoPoint{36.78287, 3.06879}, 10000));
        QCOMPARE(popups->openIndex(), -1);
        QVERIFY(!c->filters()->typeFilterActive());
        QVERIFY(!e2e::findVisible(m_client.item(QStringLiteral("pinTypeChip")), QStringLiteral("filterMark")));
    }

    // Every card of the map-and-navigation tour, desktop and tablet, left to right and right to
    // left: none covers the search bar, and none covers what it points at (bar the whole map).
    void tourCardsLeaveTheSearchBarInSight_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("locale");
        QTest::newRow("desktop en") << 1280 << QStringLiteral("en_US");
        QTest::newRow("desktop ar") << 1280 << QStringLiteral("ar_SA");
        QTest::newRow("tablet en") << 800 << QStringLiteral("en_US");
        QTest::newRow("tablet ar") << 800 << QStringLiteral("ar_SA");
    }
    void tourCardsLeaveTheSearchBarInSight()
    {
        using namespace OnboardingTours;
        QFETCH(int, width);
        QFETCH(QString, locale);
        m_client.switchLanguage(locale);
        m_client.view()->resize(width, 800);
        const auto restore = qScopeGuard([this] {
            if (TourController *left = OnboardingNotifier::onboardingProvider().activeTour())
                left->skip();
            m_client.switchLanguage(QStringLiteral("en_US"));
            m_client.view()->resize(1280, 800);
        });
        DefaultRouter::routerProvider().go(QStringLiteral("/home"));
        TourTargetRegistry *registry = TourTargetRegistry::instance();
        const auto bar = [registry] { return registry->sceneRect(TourKeys::homeSearchBar); };
        QTRY_VERIFY_WITH_TIMEOUT(bar() && registry->sceneRect(TourKeys::homeMap)
                                     && qAbs(m_client.view()->contentItem()->width() - width) < 1,
                                 15000);
        const Frame frame = width > 1024 ? Frame::Desktop : Frame::Tablet;
        OnboardingNotifier &notifier = OnboardingNotifier::onboardingProvider();
        // Signed in, the app bar shows no sign-in button for the last step.
        const QList<StepSpec> onScreen = visibleSteps(stepsOf(Tour::MapWithNavBar, frame, true));
        QCOMPARE(onScreen.size(), 8);
        QList<TourStep *> steps = buildSteps(onScreen, nullptr);
        QVERIFY(notifier.start(Tour::MapWithNavBar, m_client.view()->rootObject(), steps));
        QPointer<TourController> tour = notifier.activeTour();
        int cards = 0;
        while (tour && tour->state() != TourController::Finished) {
            QTRY_VERIFY_WITH_TIMEOUT(!tour || tour->overlayEntry() || tour->state() == TourController::Finished, 5000);
            if (!tour || !tour->overlayEntry())
                break;
            auto *card = tour->overlayEntry()->findChild<QQuickItem *>(QStringLiteral("tourCard"));
            QVERIFY(card);
            QTRY_VERIFY(card->height() > 0);
            const QRectF shown(card->x(), card->y(), card->width(), card->height());
            const QString key = tour->steps().at(tour->currentIndex())->targetKey;
            QVERIFY2(!shown.intersects(*bar()), qPrintable(key + QDebug::toString(shown)));
            if (key != TourKeys::homeMap) {
                const auto target = registry->sceneRect(key);
                QVERIFY2(target && !shown.intersects(*target), qPrintable(key + QDebug::toString(shown)));
            }
            ++cards;
            tour->next();
        }
        QCOMPARE(cards, 8);
    }

    // The user zooms the map with the wheel and opens a mission: the map under its panel (or
    // the phone's sheet) shows the same place at the same zoom, and so does the map found again
    // once the mission is closed.
    void theMapKeepsItsViewUnderAMission_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("desktop") << 1280;
        QTest::newRow("phone") << 400;
    }
    void theMapKeepsItsViewUnderAMission()
    {
        QFETCH(int, width);
        m_client.view()->resize(width, 800);
        const auto wide = qScopeGuard([this] {
            m_client.view()->resize(1280, 800);
            DefaultRouter::routerProvider().go(QStringLiteral("/home"));
        });
        DefaultRouter::routerProvider().go(QStringLiteral("/home"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/home"));
        // The maps shown, the topmost last.
        const auto shownMaps = [this] {
            QList<TileMap *> maps;
            std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
                for (QQuickItem *child : item->childItems()) {
                    if (!child->isVisible())
                        continue;
                    if (auto *map = qobject_cast<TileMap *>(child))
                        maps << map;
                    walk(child);
                }
            };
            walk(m_client.view()->contentItem());
            return maps;
        };
        const QString page = width > 480 ? QStringLiteral("homePageDesktop") : QStringLiteral("homePageMobile");
        // Started: its start sequence has placed the camera and set the radius.
        QTRY_VERIFY_WITH_TIMEOUT(controller(page) && controller(page)->mapModel()
                                     && controller(page)->mapModel()->radius() > 0 && shownMaps().size() == 1,
                                 15000);
        QPointer<TileMap> home = shownMaps().first();
        QTRY_VERIFY_WITH_TIMEOUT(home->isReady() && home->width() > 100, 10000);

        // Two wheel steps in, clear of the map's controls and of the load's notice.
        QTRY_VERIFY_WITH_TIMEOUT(e2e::popupsGone(m_client.view()), 10000);
        const double before = home->zoom();
        QSignalSpy moved(home.data(), &TileMap::moveEnded);
        const QPointF at = home->mapToScene(QPointF(home->width() * 0.4, home->height() * 0.75));
        for (int step = 0; step < 2; ++step) {
            QWheelEvent wheel(at, at, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(m_client.view(), &wheel);
        }
        QTRY_VERIFY2_WITH_TIMEOUT(
            !moved.isEmpty() && home->zoom() > before + 0.5,
            qPrintable(QStringLiteral("zoom %1 -> %2, %3 move-ends").arg(before).arg(home->zoom()).arg(moved.size())),
            10000);
        const GeoPoint centre = home->center();
        const double zoom = home->zoom();
        e2e::shootIfAsked(*m_client.view(), QStringLiteral("map_zoomed_%1").arg(width));

        DefaultRouter::routerProvider().go(QStringLiteral("/home/viewMission/m-7"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/home/viewMission/m-7"));
        // The map of the mission's page, once it has started where it means to stay.
        QTRY_VERIFY_WITH_TIMEOUT(shownMaps().size() > 0 && shownMaps().last() != home, 10000);
        TileMap *under = shownMaps().last();
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(under->zoom() - zoom) < 1e-9, 10000);
        QVERIFY(qAbs(under->center().latitude - centre.latitude) < 1e-9);
        QVERIFY(qAbs(under->center().longitude - centre.longitude) < 1e-9);
        e2e::shootIfAsked(*m_client.view(), QStringLiteral("map_under_mission_%1").arg(width));

        DefaultRouter::routerProvider().go(QStringLiteral("/home"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/home"));
        QTRY_VERIFY(shownMaps().size() == 1 && shownMaps().first() == home);
        QVERIFY(qAbs(home->zoom() - zoom) < 1e-9);
        QVERIFY(qAbs(home->center().latitude - centre.latitude) < 1e-9);
    }

    // A picture QML names by an address of the back end is handed to Qt Quick only in the formats
    // the client shows: a TIFF or an SVG is fetched but fails as an undecodable answer does.
    void qmlsNetworkPicturesOnlyInTheShownFormats()
    {
        QImage picture(4, 3, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const auto encoded = [&picture](const char *format) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            picture.save(&buffer, format);
            return bytes;
        };
        const QHash<QString, QByteArray> served{
            {QStringLiteral("a.png"), encoded("PNG")},
            {QStringLiteral("a.jpg"), encoded("JPEG")},
            {QStringLiteral("a.tiff"), encoded("TIFF")},
            {QStringLiteral("a.svg"),
             QByteArrayLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" "
                               "height=\"3\"><rect width=\"4\" height=\"3\"/></svg>")},
        };
        m_client.backend().addRoute("GET", QStringLiteral("/qml-picture/{name}"),
                                    [served](const testbackend::Request &request) {
                                        const QString name = request.path.section(u'/', -1);
                                        return testbackend::Response::raw(served.value(name), "image/png");
                                    });
        QQmlComponent component(m_client.view()->engine());
        component.setData("import QtQuick\nImage { cache: false }",
                          QUrl(QStringLiteral("qrc:/qml_network_picture.qml")));
        for (const auto &[name, status] :
             {std::pair{QStringLiteral("a.png"), 1 /* Ready */}, std::pair{QStringLiteral("a.jpg"), 1},
              std::pair{QStringLiteral("a.tiff"), 3 /* Error */}, std::pair{QStringLiteral("a.svg"), 3}}) {
            const QString path = QStringLiteral("/qml-picture/") + name;
            std::unique_ptr<QObject> image(
                component.createWithInitialProperties({{QStringLiteral("source"), QUrl(m_client.baseUrl() + path)}}));
            QVERIFY2(image, qPrintable(component.errorString()));
            QTRY_VERIFY_WITH_TIMEOUT(image->property("status").toInt() == 1 || image->property("status").toInt() == 3,
                                     10000);
            QVERIFY2(image->property("status").toInt() == status, qPrintable(name));
            QVERIFY(!m_client.backend().requestsTo(path).isEmpty());
        }
    }

    // A click on a drawn pin opens its card (the first item at that place), a second closes it;
    // in each layout, whose card is made from its own file.
    void aClickOnAPinOpensItsCard_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("page");
        QTest::newRow("desktop") << 1280 << QStringLiteral("homePageDesktop");
        QTest::newRow("tablet") << 800 << QStringLiteral("homePageTablet");
        QTest::newRow("phone") << 400 << QStringLiteral("homePageMobile");
    }
    void aClickOnAPinOpensItsCard()
    {
        QFETCH(int, width);
        QFETCH(QString, page);
        const auto restore = backToTheDesktopAfterwards();
        m_client.view()->resize(width, 800);
        QTRY_VERIFY_WITH_TIMEOUT(controller(page), 10000);
        HomeMapController *c = controller(page);
        MapPopupController *popups = c->popupController();
        const auto layerOf = [this, &page] {
            QQuickItem *shown = m_client.item(page);
            return shown ? shown->findChild<MapMarkerLayer *>() : nullptr;
        };
        QTRY_VERIFY_WITH_TIMEOUT(layerOf(), 10000);
        MapMarkerLayer *layer = layerOf();
        QVERIFY(popups);
        QTRY_VERIFY_WITH_TIMEOUT(layer->visibleMarkerCount() > 0, 10000);
        QPointF at;
        const int index = e2e::markerClearOfControls(layer, &at);
        QVERIFY2(index >= 0, "a marker clear of the controls");
        const QString title = ScopeRoot::current<HomePinsStore>()->state().allPinsList.at(index)->title;
        const auto showsTitle = [&](QQuickItem *item) {
            return item->inherits("QQuickText") && item->property("text").toString() == title;
        };
        popups->hideAllPopups();
        QTest::mouseClick(m_client.view(), Qt::LeftButton, {}, layer->mapToScene(at).toPoint());
        QTRY_COMPARE(popups->openIndex(), index);
        QTRY_VERIFY_WITH_TIMEOUT(e2e::findVisible(layer, showsTitle), 10000);
        QTest::mouseClick(m_client.view(), Qt::LeftButton, {}, layer->mapToScene(at).toPoint());
        QTRY_COMPARE(popups->openIndex(), -1);
    }

    // The phone's filter sheet is made the first time it opens, over the whole window from its
    // bottom edge; closed by a click beside it, it stays made.
    void thePhonesFilterSheetIsMadeWhenFirstOpened()
    {
        const auto restore = backToTheDesktopAfterwards();
        m_client.view()->resize(400, 800);
        QTRY_VERIFY_WITH_TIMEOUT(controller(QStringLiteral("homePageMobile")), 10000);
        QObject *lazy = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((lazy = m_client.item(QStringLiteral("homePageMobile"))
                                             ->findChild<QObject *>(QStringLiteral("mobileFilterSheet")))
                                     != nullptr,
                                 10000);
        QVERIFY(!lazy->property("item").value<QObject *>());
        QTRY_VERIFY_WITH_TIMEOUT(m_client.item(QStringLiteral("mobileFilterButton")), 10000);
        QVERIFY(e2e::clickItem(m_client.item(QStringLiteral("mobileFilterButton"))));
        QObject *sheet = nullptr;
        QTRY_VERIFY((sheet = lazy->property("item").value<QObject *>()) && sheet->property("opened").toBool());
        const auto *over = sheet->property("parent").value<QQuickItem *>();
        QVERIFY2(over && over->inherits("QQuickOverlay"), "made in the window's overlay, whichever item holds it");
        QCOMPARE(sheet->property("width").toReal(), 400.0);
        QCOMPARE(sheet->property("y").toReal() + sheet->property("height").toReal(), 800.0);
        QTest::mouseClick(m_client.view(), Qt::LeftButton, {}, QPoint(200, 40));
        QTRY_VERIFY(!sheet->property("visible").toBool());
        QCOMPARE(lazy->property("item").value<QObject *>(), sheet);
    }

    // The bell opens its notification panel below the bar, in the desktop bar and in the phone
    // header; Escape closes it.
    void theBellOpensItsPanel_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QByteArray>("bar");
        QTest::addColumn<int>("panelWidth");
        QTest::newRow("top bar") << 1280 << QByteArray("TopAppBar") << 360;
        QTest::newRow("phone header") << 400 << QByteArray("MobileRootHeader") << 320;
    }
    void theBellOpensItsPanel()
    {
        QFETCH(int, width);
        QFETCH(QByteArray, bar);
        QFETCH(int, panelWidth);
        const auto restore = backToTheDesktopAfterwards();
        m_client.view()->resize(width, 800);
        QTRY_COMPARE_WITH_TIMEOUT(m_client.view()->contentItem()->width(), qreal(width), 5000);
        QQuickItem *bell = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((bell = m_client.item(QStringLiteral("notificationBell"))) != nullptr, 10000);
        // The keys go to the window in use.
        m_client.view()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_client.view()));
        QVERIFY(e2e::clickItem(bell));

        // The panel is a popup, not an item of the window's tree: found by name below its bar.
        const auto panel = [this] {
            for (QObject *p :
                 m_client.view()->rootObject()->findChildren<QObject *>(QStringLiteral("notificationPanel")))
                if (p->property("opened").toBool())
                    return p;
            return static_cast<QObject *>(nullptr);
        };
        QTRY_VERIFY_WITH_TIMEOUT(panel(), 10000);
        QCOMPARE(panel()->property("width").toReal(), qreal(panelWidth));
        // Just below the bar the bell sits in, wherever that bar ends.
        const auto isA = [&bar](const QQuickItem *item) {
            for (const QMetaObject *type = item->metaObject(); type; type = type->superClass())
                if (QByteArray(type->className()).startsWith(bar + "_QMLTYPE"))
                    return true;
            return false;
        };
        QQuickItem *barItem = bell;
        while (barItem && !isA(barItem))
            barItem = barItem->parentItem();
        QVERIFY(barItem);
        const qreal barBottom = barItem->mapToScene(QPointF(0, barItem->height())).y();
        const qreal top = panel()->property("y").toReal();
        QVERIFY2(top > barBottom && top < barBottom + 12, qPrintable(QStringLiteral("%1 %2").arg(top).arg(barBottom)));
        QTest::keyClick(m_client.view(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(e2e::popupsGone(m_client.view()), 5000);
    }

    void layoutsFollowTheWidth()
    {
        m_client.view()->resize(800, 800);
        QTRY_VERIFY_WITH_TIMEOUT(controller(QStringLiteral("homePageTablet")), 10000);
        HomeMapController *tablet = controller(QStringLiteral("homePageTablet"));
        QTRY_VERIFY_WITH_TIMEOUT(tablet->itemCount() > 0, 10000);
        // The tablet draws missions as still pins, from the same markers the phone makes pulse.
        const auto layerOf = [this](const QString &page) {
            QQuickItem *shown = m_client.item(page);
            return shown ? shown->findChild<MapMarkerLayer *>() : nullptr;
        };
        QVERIFY(!tablet->hasAnimatedPins());
        QTRY_VERIFY_WITH_TIMEOUT(layerOf(QStringLiteral("homePageTablet")), 10000);
        QVERIFY(!layerOf(QStringLiteral("homePageTablet"))->animate());
        QVERIFY(tablet->markers()->hasAnimated());
        m_client.view()->resize(400, 800);
        QTRY_VERIFY_WITH_TIMEOUT(controller(QStringLiteral("homePageMobile")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(controller(QStringLiteral("homePageMobile"))->hasAnimatedPins(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(layerOf(QStringLiteral("homePageMobile")), 10000);
        QVERIFY(layerOf(QStringLiteral("homePageMobile"))->animate());
        m_client.view()->resize(1280, 800);
        QTRY_VERIFY_WITH_TIMEOUT(controller(QStringLiteral("homePageDesktop")), 10000);
    }

    // Voice messages are a plugin of their own: the home map (the tests above) loads neither it
    // nor the sound libraries; the first conversation shown loads them, and its voice message
    // plays.
    void voiceMessagesLoadTheirModuleWhenShown()
    {
        const auto mapped = [](const QByteArray &library) {
            QFile maps(QStringLiteral("/proc/self/maps"));
            return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/" + library);
        };
        QVERIFY(!mapped("libQt6Multimedia.so"));
        QVERIFY(!mapped("libtasklora_media.so"));
        // Before the sound libraries look for their server, which they do when first loaded.
        m_sound.emplace();

        // A voice message from Yacine, the last of his chat with Amina.
        const QByteArray silence(8000 * 2 * 2, '\0');
        Json voice = {{"id", "msg-voice-e2e"},
                      {"message_type", "voice"},
                      {"reply_message", nullptr},
                      {"chat_id", "c-1"},
                      {"sentBy", "2"},
                      {"message", ""},
                      {"reaction", nullptr},
                      {"createdAt", "2024-05-03T10:12:00.000Z"},
                      {"file_id", "f-voice-e2e"},
                      {"voice_message_duration", 2}};
        m_client.backend().data()["messages"].push_back(voice);
        m_client.backend().failAlways("GET", QStringLiteral("/file/f-voice-e2e$"),
                                      testbackend::Response::raw(wavFile(silence, 8000), "audio/wav"));
        QVERIFY2(m_client.signIn(QStringLiteral("amina")), qPrintable(m_client.error()));
        // The tests after this one start from the map.
        const auto backHome = qScopeGuard([] {
            DefaultRouter::routerProvider().go(QStringLiteral("/home"));
            QTest::qWaitFor([] { return router()->path() == QStringLiteral("/home"); }, 10000);
        });
        DefaultRouter::routerProvider().go(QStringLiteral("/myMissions/missionLinks/m-2/chat/c-1"));

        QQuickItem *play = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (play = e2e::findVisible(m_client.view()->contentItem(), QStringLiteral("voicePlayButton"))) != nullptr,
            15000);
        QVERIFY(mapped("libtasklora_mediaplugin.so"));
        QVERIFY(mapped("libQt6Multimedia.so"));
        if (!m_sound->running())
            QSKIP("No sound server: install pulseaudio to play in the tests");
        QObject *player = nullptr;
        for (QObject *child : play->parent()->children()) {
            if (QByteArray(child->metaObject()->className()).startsWith("VoicePlayer"))
                player = child;
        }
        QVERIFY(player);
        // Downloaded with the session into Amina's cache, then ready (not failed).
        const auto status = [player] { return player->property("status").toInt(); };
        const int ready = 2;
        const int failed = 3;
        QTRY_VERIFY_WITH_TIMEOUT(status() == ready || status() == failed, 15000);
        QCOMPARE(status(), ready);
        QVERIFY(e2e::clickItem(play));
        QTRY_VERIFY_WITH_TIMEOUT(player->property("positionMs").toInt() > 0, 10000);
        QMetaObject::invokeMethod(player, "pause");
    }

    void signedOutMapAndCardsLeadToSignIn()
    {
        awaitTask(Locator::instance().get<AuthService>()->closeSession());
        m_client.backend().clearRequests();
        // A new layout for "null" loads the public missions.
        QTRY_VERIFY_WITH_TIMEOUT(!m_client.backend().requestsTo(QStringLiteral("/mission/list/public")).isEmpty(),
                                 15000);
        HomeMapController *c = controller(QStringLiteral("homePageDesktop"));
        QVERIFY(c);
        QCOMPARE(c->userId(), QStringLiteral("null"));
        QTRY_VERIFY(c->itemCount() > 0);
        const auto &pins = ScopeRoot::current<HomePinsStore>()->state().allPinsList;
        QVERIFY(pins.first()->myPinType == MyPinType::mission);
        const QVariantMap card = c->cardAt(0);
        QCOMPARE(card.value(QStringLiteral("buttonLabelKey")).toString(), QStringLiteral("log_in_to_see_more_details"));
        QCOMPARE(card.value(QStringLiteral("blurred")).toBool(), true);
        QCOMPARE(card.value(QStringLiteral("noDescription")).toBool(), true);
        const QString id = pins.first()->id;
        c->openCard(0);
        QTRY_COMPARE(router()->path(), QStringLiteral("/login"));
        QCOMPARE(router()->queryParameters().value(QStringLiteral("from")).toString(),
                 QStringLiteral("/home/viewMission/") + id);
    }

    // Signed out, a click on one's own mission and on its card's button leads to the sign-in
    // page; signed in there, the mission shows with its poster and no request button: nobody
    // pays to request their own mission.
    void signingInFromOnesOwnMissionsCardOffersNoRequest()
    {
        const auto auth = Locator::instance().get<AuthService>();
        if (auth->isConnected())
            awaitTask(auth->closeSession());
        // A sign-in page left open is left once its challenge has loaded: the web engine does
        // not take a view closed while it navigates.
        if (router()->path() == QLatin1String("/login")) {
            QQuickItem *challenge = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((challenge = m_client.anyItem(QStringLiteral("humanCheck"))), 10000);
            auto *check = challenge->property("controller").value<HumanCheckController *>();
            QVERIFY(check);
            QTRY_VERIFY_WITH_TIMEOUT(!check->token().isEmpty(), 60000);
        }
        DefaultRouter::routerProvider().go(QStringLiteral("/home"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/home"));
        QTRY_VERIFY_WITH_TIMEOUT(controller(QStringLiteral("homePageDesktop"))
                                     && controller(QStringLiteral("homePageDesktop"))->userId()
                                         == QStringLiteral("null"),
                                 15000);
        HomeMapController *c = controller(QStringLiteral("homePageDesktop"));
        QTRY_VERIFY_WITH_TIMEOUT(c->itemCount() > 0, 15000);
        MapMarkerLayer *layer = m_client.item(QStringLiteral("homePageDesktop"))->findChild<MapMarkerLayer *>();
        QVERIFY(layer);
        QTRY_VERIFY_WITH_TIMEOUT(layer->visibleMarkerCount() > 0, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(e2e::popupsGone(m_client.view()), 10000);

        // A drawn mission clear of the map's controls (the public list names no poster: the
        // back end's data does).
        const auto &pins = ScopeRoot::current<HomePinsStore>()->state().allPinsList;
        const QRectF free = layer->popupArea().adjusted(40, 80, -40, -40);
        int index = -1;
        QPointF at;
        for (const auto &shown : layer->shownMarkers()) {
            const QPointF p = shown.anchor - QPointF(0, 20);
            const MapMarkerLayer::Hit hit = layer->hitAt(p);
            if (index < 0 && free.contains(p) && hit.kind == MapMarkerLayer::Hit::Marker && hit.index < pins.size()
                && pins.at(hit.index)->myPinType == MyPinType::mission) {
                index = hit.index;
                at = p;
            }
        }
        QVERIFY2(index >= 0, "a mission's marker clear of the controls");
        const QString missionId = pins.at(index)->id;
        QString poster;
        for (const auto &mission : m_client.backend().data()["missions"])
            if (testbackend::routes::qstr(mission["id"]) == missionId && mission["proposal_user"].is_object())
                poster = testbackend::routes::qstr(mission["proposal_user"]["login"]);
        QVERIFY2(!poster.isEmpty(), qPrintable(missionId));

        QTest::mouseClick(m_client.view(), Qt::LeftButton, {}, layer->mapToScene(at).toPoint());
        QTRY_COMPARE(c->popupController()->openIndex(), index);
        QQuickItem *cardButton = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((cardButton = e2e::findVisible(layer, QStringLiteral("cardButton"))), 10000);
        QVERIFY(e2e::clickItem(cardButton));
        QTRY_COMPARE_WITH_TIMEOUT(router()->path(), QStringLiteral("/login"), 10000);
        QCOMPARE(router()->queryParameters().value(QStringLiteral("from")).toString(),
                 QStringLiteral("/home/viewMission/") + missionId);

        // The sign-in page, as a user fills it.
        const auto typeInto = [this](const QString &name, const QString &text) {
            QVERIFY(m_client.click(name));
            for (const QChar ch : text)
                QTest::keyClick(m_client.view(), ch.toLatin1());
        };
        QTRY_VERIFY_WITH_TIMEOUT(m_client.item(QStringLiteral("signInButton")), 10000);
        typeInto(QStringLiteral("usernameField"), poster);
        typeInto(QStringLiteral("passwordField"), testbackend::seededPassword(poster));
        QVERIFY(m_client.click(QStringLiteral("termsBox")));
        QTRY_VERIFY_WITH_TIMEOUT(m_client.item(QStringLiteral("signInButton"))->isEnabled(), 60000);
        QVERIFY(m_client.click(QStringLiteral("signInButton")));

        QTRY_COMPARE_WITH_TIMEOUT(router()->path(), QStringLiteral("/home/viewMission/") + missionId, 20000);
        QCOMPARE(auth->currentUser()->login(), poster);
        QTRY_VERIFY_WITH_TIMEOUT(m_client.item(QStringLiteral("viewMissionDescription")), 15000);
        QQuickItem *panel = m_client.item(QStringLiteral("viewMissionPanel"));
        QVERIFY(panel);
        // The panel's card sits in the item that holds its model.
        QObject *model = nullptr;
        for (QQuickItem *up = panel; up && !model; up = up->parentItem())
            model = up->property("model").value<QObject *>();
        QVERIFY(model);
        const QString posterName = model->property("posterName").toString();
        QVERIFY(!posterName.isEmpty());
        // The same in each layout and direction.
        const auto restore = qScopeGuard([this] {
            m_client.switchLanguage(QStringLiteral("en_US"));
            m_client.view()->resize(1280, 800);
        });
        for (const auto &[width, locale] :
             {std::pair{1280, QStringLiteral("en_US")}, std::pair{1280, QStringLiteral("ar_SA")},
              std::pair{400, QStringLiteral("ar_SA")}, std::pair{400, QStringLiteral("en_US")}}) {
            m_client.switchLanguage(locale);
            m_client.view()->resize(width, 800);
            const QString row = QStringLiteral("%1 %2").arg(width).arg(locale);
            QTRY_VERIFY2_WITH_TIMEOUT(e2e::findVisible(m_client.view()->contentItem(),
                                                       [&posterName](QQuickItem *item) {
                                                           return item->inherits("QQuickText")
                                                               && item->property("text").toString() == posterName;
                                                       }),
                                      qPrintable(row), 10000);
            QVERIFY2(m_client.item(QStringLiteral("viewMissionDescription")), qPrintable(row));
            QVERIFY2(!m_client.item(QStringLiteral("viewMissionRequestButton")), qPrintable(row));
            e2e::shootIfAsked(*m_client.view(),
                              QStringLiteral("own_mission_signed_in_%1_%2").arg(width).arg(locale.left(2)));
        }
    }

    // Signed out, the phone's header is taller (it holds the start button): the map's search
    // bar opens wholly below it, in both directions, and a click on its field gives the field
    // the keyboard.
    void thePhonesSearchBarOpensBelowTheHeader_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("en") << QStringLiteral("en_US");
        QTest::newRow("ar") << QStringLiteral("ar_DZ");
    }
    void thePhonesSearchBarOpensBelowTheHeader()
    {
        QFETCH(QString, locale);
        // Signed out, whatever the test before left.
        const auto auth = Locator::instance().get<AuthService>();
        if (auth->isConnected())
            awaitTask(auth->closeSession());
        QVERIFY(!auth->isConnected());
        m_client.switchLanguage(locale);
        m_client.view()->resize(400, 800);
        const auto wide = qScopeGuard([this] {
            m_client.switchLanguage(QStringLiteral("en_US"));
            m_client.view()->resize(1280, 800);
        });
        DefaultRouter::routerProvider().go(QStringLiteral("/home"));
        QTRY_VERIFY_WITH_TIMEOUT(m_client.item(QStringLiteral("mapSearchToggle")), 15000);
        // The frame and the page are made again for the language: the toggle of the page now shown.
        QTRY_VERIFY_WITH_TIMEOUT(e2e::bringIntoView(m_client.item(QStringLiteral("mapSearchToggle"))), 10000);
        QVERIFY(e2e::clickItem(m_client.item(QStringLiteral("mapSearchToggle"))));
        QTRY_VERIFY(m_client.item(QStringLiteral("mapSearchBar")));
        QQuickItem *bar = m_client.item(QStringLiteral("mapSearchBar"));
        QQuickItem *header = m_client.item(QStringLiteral("mobileRootHeader"));
        QVERIFY(header);
        const qreal headerBottom = header->mapToScene(QPointF(0, header->height())).y();
        QVERIFY2(bar->mapToScene(QPointF(0, 0)).y() >= headerBottom,
                 qPrintable(QStringLiteral("bar at %1, header down to %2")
                                .arg(bar->mapToScene(QPointF(0, 0)).y())
                                .arg(headerBottom)));
        e2e::shootIfAsked(*m_client.view(), QStringLiteral("phone_search_bar_signed_out_") + locale);
        QQuickItem *field = m_client.item(QStringLiteral("mapSearchInput"));
        QVERIFY(e2e::clickItem(field));
        QTRY_VERIFY(field->hasActiveFocus());
        QVERIFY(e2e::clickItem(m_client.item(QStringLiteral("mapSearchToggle"))));
        QTRY_VERIFY(!m_client.item(QStringLiteral("mapSearchBar")));
    }

    void cleanupTestCase()
    {
        m_client.stop();
        m_sound.reset();
    }
};

int main(int argc, char **argv)
{
    // The sign-in page that a signed-out card leads to holds the web challenge.
    QtWebEngineQuick::initialize();
    QApplication app(argc, argv); // the tray menu is a widget
    HomeMapE2eTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "home_map_e2e_test.moc"
