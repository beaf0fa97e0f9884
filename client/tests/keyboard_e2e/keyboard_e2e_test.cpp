// SPDX-License-Identifier: MIT
// The client with the keyboard alone, started as the entry starts it against the loopback test
// back end and signed in as a poster, with real key events on the window: Escape skips the
// guided tour and closes the panels, sheets and the chat beside a mission, also from a field
// being typed in; the add form's first Tab lands on its title, a service chosen with Enter
// hands the keyboard on, and its "+" opens the picker from the keyboard; the place picker and
// the file dialog give the keyboard back to what opened them; Escape closes another user's
// profile, a pin's card on the map and the request dialog, whose Tab stops all show their
// focus; the bar is inert under its menu and the logout confirmation, which cancels on Escape
// and logs out on Enter.
#include "app/onboarding/onboarding_notifier.h"
#include "app/scope_root.h"
#include "apps/client/home/map/home_map_controller.h"
#include "apps/client/mission/application/mission_store_set.h"
#include "apps/client/mission/application/open_mission_store.h"
#include "client_harness.h"
#include "core/helpers/image_picker_helper.h"
#include "core/router/default_router.h"
#include "core/router/router_state.h"
#include "core/scope/user_scope.h"
#include "core/services/auth/auth_service.h"
#include "map/map_marker_layer.h"
#include "map/map_popup_controller.h"
#include "services/locator/locator.h"

#include <QApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QScopeGuard>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <functional>

Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

namespace {

// Counts the pickers opened; chooses nothing.
class CountingChooser : public ImageFileChooser {
public:
    int calls = 0;
    QCoro::Task<QStringList> choose(QQuickItem *, bool) override
    {
        ++calls;
        co_return QStringList();
    }
};

// The item or one of its parents is named `name`.
bool within(QQuickItem *item, const QString &name)
{
    for (; item; item = item->parentItem()) {
        if (item->objectName() == name)
            return true;
    }
    return false;
}

// The focused item shows it: a text field by its cursor and frame, anything else by a focus
// ring drawn for it.
bool showsFocus(QQuickItem *item)
{
    if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
        return true;
    return e2e::findVisible(item->window()->contentItem(), [item](QQuickItem *ring) {
        return ring->objectName() == QLatin1String("focusRing")
            && ring->property("control").value<QQuickItem *>() == item;
    });
}

} // namespace

class KeyboardE2eTest : public QObject {
    Q_OBJECT
    e2e::ClientHarness m_client;
    // The tour is skipped: its card would lie over every test but the one that skips it.
    bool m_tourSkipped = false;
    std::shared_ptr<CountingChooser> m_chooser = std::make_shared<CountingChooser>();

    static RouterState *router() { return DefaultRouter::routerProvider().state(); }
    static void go(const QString &location) { DefaultRouter::routerProvider().go(location); }
    QQuickWindow *window() const { return m_client.view(); }
    QQuickItem *shown(const QString &name) const { return m_client.item(name); }
    QQuickItem *focused() const { return window()->activeFocusItem(); }
    void key(Qt::Key k) { QTest::keyClick(window(), k); }
    void type(const QString &text)
    {
        for (const QChar c : text)
            QTest::keyClick(window(), c.toLatin1());
    }
    void resize(int width)
    {
        if (window()->width() != width) {
            m_client.view()->resize(width, 800);
            QTRY_COMPARE(window()->width(), width);
        }
        // The frame of the width is the one shown, not the one it replaces.
        const QString frame = width > 1024 ? QStringLiteral("rootDesktop")
            : width > 480                  ? QStringLiteral("rootTablet")
                                           : QStringLiteral("rootMobile");
        QTRY_VERIFY_WITH_TIMEOUT(shown(frame), 10000);
    }
    // The item stands still where it is drawn: sheets and panels slide in.
    // Mission m-7's panel over the map at `width`, its request button ready ("Send request").
    bool openMissionSeven(int width)
    {
        resize(width);
        go(QStringLiteral("/home"));
        if (!QTest::qWaitFor([this] { return router()->path() == QLatin1String("/home"); }, 5000))
            return false;
        go(QStringLiteral("/home/viewMission/m-7"));
        if (!QTest::qWaitFor([this] { return router()->path() == QLatin1String("/home/viewMission/m-7"); }, 5000)
            || !steady(QStringLiteral("viewMissionRequestButton")))
            return false;
        return QTest::qWaitFor(
            [this] {
                QQuickItem *button = shown(QStringLiteral("viewMissionRequestButton"));
                return button && button->property("text").toString() == qtTrId("send_request");
            },
            5000);
    }

    static void widths(std::initializer_list<int> all)
    {
        QTest::addColumn<int>("width");
        for (int width : all)
            QTest::newRow(qPrintable(QString::number(width))) << width;
    }

    bool steady(const QString &name)
    {
        QList<QPointF> seen;
        return QTest::qWaitFor(
            [&] {
                QQuickItem *item = shown(name);
                if (!item)
                    return false;
                seen << item->mapToScene(QPointF(0, 0));
                const qsizetype n = seen.size();
                return n >= 3 && seen[n - 1] == seen[n - 2] && seen[n - 2] == seen[n - 3];
            },
            15000);
    }
    // The open file dialog, drawn by Qt's own implementation (this platform offers no native
    // one): the popup that holds its folder bar.
    QQuickItem *fileDialogShown() const
    {
        QQuickItem *bar = e2e::findVisible(
            window()->contentItem(), [](QQuickItem *item) { return item->inherits("QQuickFolderBreadcrumbBar"); });
        while (bar && !bar->inherits("QQuickPopupItem"))
            bar = bar->parentItem();
        return bar;
    }
    // Nothing holds the keyboard: the next Tab would start over at the top of the window.
    bool focusNowhere() const { return !focused() || focused() == window()->contentItem(); }
    // Tab until the focus is inside the item named `name`; false after a whole round.
    bool tabTo(const QString &name)
    {
        for (int i = 0; i < 40 && !within(focused(), name); ++i)
            key(Qt::Key_Tab);
        return within(focused(), name);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_client.prepare({QStringLiteral("keys-e2e"), e2e::backendMapSettings()}),
                 qPrintable(m_client.error()));
        // Only the first tour is due: the map-and-navigation tour, on the home map.
        e2e::StartOptions options;
        options.toursSeen = false;
        options.alsoSeen
            = {OnboardingNotifier::postLoginKey, OnboardingNotifier::afterLoginKey, OnboardingNotifier::chatKey};
        QVERIFY2(m_client.startSignedIn(QStringLiteral("amina"), options), qPrintable(m_client.error()));
        ImagePickerHelper::setFileChooser(m_chooser);
        // Looking at the screens: KEYS_LOCALE runs the whole test in another language (pictures
        // with TASKLORA_SHOTS).
        if (const QString locale = qEnvironmentVariable("KEYS_LOCALE"); !locale.isEmpty())
            m_client.switchLanguage(locale);
    }

    void cleanupTestCase() { ImagePickerHelper::setFileChooser(nullptr); }

    // Each test stands alone: one run alone skips the tour the first test skips.
    void init()
    {
        if (!m_tourSkipped && qstrcmp(QTest::currentTestFunction(), "escapeSkipsTheTour") != 0)
            escapeSkipsTheTour();
    }

    void cleanup()
    {
        QTRY_VERIFY_WITH_TIMEOUT(e2e::popupsGone(window()), 10000);
        resize(1280);
    }

    // Escape on the tour's bubble skips the tour, which is then not offered again.
    void escapeSkipsTheTour()
    {
        m_tourSkipped = true;
        OnboardingNotifier &tours = OnboardingNotifier::onboardingProvider();
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("tourCard")), 15000);
        QVERIFY(tours.tourActive());
        e2e::shootIfAsked(*window(), QStringLiteral("keys_tour"));
        key(Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!shown(QStringLiteral("tourCard")), 5000);
        QVERIFY(!tours.tourActive());
        QTRY_VERIFY(tours.state().isGlobalDone);
    }

    // The add form, on the map and over the missions list, wide and on a phone: the first Tab
    // lands on the title, which takes what is typed next; a service chosen with Enter hands the
    // keyboard on to the description; Tab reaches the photos' "+", which Enter and Space open;
    // Escape closes the form.
    void addFormWithTheKeyboard_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("back");
        // clang-format off
        QTest::newRow("1280, map") << 1280 << "addMissionFromHome" << "/home";
        QTest::newRow("400, map") << 400 << "addMissionFromHome" << "/home";
        QTest::newRow("800, map") << 800 << "addMissionFromHome" << "/home";
        QTest::newRow("1280, my missions") << 1280 << "addMissionFromMyMission" << "/myMissions";
        QTest::newRow("1000, my missions") << 1000 << "addMissionFromMyMission" << "/myMissions";
        QTest::newRow("400, my missions") << 400 << "addMissionFromMyMission" << "/myMissions";
        // clang-format on
    }

    void addFormWithTheKeyboard()
    {
        QFETCH(int, width);
        QFETCH(QString, route);
        QFETCH(QString, back);
        resize(width);
        ScopeRoot::current<MissionDraftStore>()->resetAddForm();
        QVERIFY(DefaultRouter::routerProvider().goNamed(route));
        QVERIFY(steady(QStringLiteral("addMissionTitle")));
        QQuickItem *title = shown(QStringLiteral("addMissionTitle"));
        // The keyboard is the form's as it opens: nothing behind it takes what is typed.
        QTRY_VERIFY(within(focused(), QStringLiteral("addMissionForm")));

        key(Qt::Key_Tab);
        QCOMPARE(focused(), title);
        QVERIFY(title->property("activeFocus").toBool());
        type(QStringLiteral("Walk the dog"));
        QCOMPARE(title->property("text").toString(), QStringLiteral("Walk the dog"));
        e2e::shootIfAsked(*window(), QStringLiteral("keys_add_title_%1_%2").arg(width).arg(route));

        key(Qt::Key_Tab);
        QVERIFY(within(focused(), QStringLiteral("addMissionCategory")));
        key(Qt::Key_Down);
        QTRY_VERIFY(shown(QStringLiteral("addMissionCategory"))->property("open").toBool());
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        QTRY_VERIFY(!ScopeRoot::current<MissionDraftStore>()->categoryWire().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(e2e::popupsGone(window()), 5000);
        QCOMPARE(focused(), shown(QStringLiteral("addMissionDescription")));
        type(QStringLiteral("Twice a day"));
        QCOMPARE(shown(QStringLiteral("addMissionDescription"))->property("text").toString(),
                 QStringLiteral("Twice a day"));

        const int before = m_chooser->calls;
        QVERIFY(tabTo(QStringLiteral("addPhotoTile")));
        e2e::shootIfAsked(*window(), QStringLiteral("keys_add_plus_%1_%2").arg(width).arg(route));
        key(Qt::Key_Return);
        QTRY_COMPARE(m_chooser->calls, before + 1);
        key(Qt::Key_Space);
        QTRY_COMPARE(m_chooser->calls, before + 2);

        key(Qt::Key_Escape);
        QTRY_COMPARE_WITH_TIMEOUT(router()->path(), back, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!shown(QStringLiteral("addMissionTitle")), 5000);
    }

    // The place picker and the file dialog of the add form, opened from the keyboard and closed
    // with Escape, give the keyboard back to the control that opened them, from where the next
    // Tab goes on through the form.
    void closedPickersGiveTheKeyboardBack_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("opener");
        // clang-format off
        QTest::newRow("place, 1280") << 1280 << "addMissionPickPlace";
        QTest::newRow("place, 400") << 400 << "addMissionPickPlace";
        QTest::newRow("photos, 1280") << 1280 << "addPhotoTile";
        QTest::newRow("photos, 400") << 400 << "addPhotoTile";
        // clang-format on
    }

    void closedPickersGiveTheKeyboardBack()
    {
        QFETCH(int, width);
        QFETCH(QString, opener);
        resize(width);
        ScopeRoot::current<MissionDraftStore>()->resetAddForm();
        QVERIFY(DefaultRouter::routerProvider().goNamed(QStringLiteral("addMissionFromHome")));
        QVERIFY(steady(QStringLiteral("addMissionTitle")));
        QTRY_VERIFY(within(focused(), QStringLiteral("addMissionForm")));
        QVERIFY(tabTo(opener));
        QQuickItem *control = focused();
        // Qt's own file dialog, not the counting stand-in.
        ImagePickerHelper::setFileChooser(nullptr);
        const auto counting = qScopeGuard([this] { ImagePickerHelper::setFileChooser(m_chooser); });
        key(Qt::Key_Return);
        const bool photos = opener == QLatin1String("addPhotoTile");
        if (photos)
            QTRY_VERIFY_WITH_TIMEOUT(fileDialogShown(), 10000);
        else
            QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("searchMapSave")), 10000);
        QTRY_VERIFY(focused() != control);
        e2e::shootIfAsked(*window(), QStringLiteral("keys_picker_%1_%2").arg(opener).arg(width));
        key(Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(e2e::popupsGone(window()), 5000);
        QTRY_COMPARE(focused(), control);
        key(Qt::Key_Tab);
        QVERIFY(!focusNowhere());
        QVERIFY(within(focused(), QStringLiteral("addMissionForm")));
        QVERIFY(focused() != control);
        key(Qt::Key_Escape);
        QTRY_COMPARE_WITH_TIMEOUT(router()->path(), QStringLiteral("/home"), 5000);
    }

    // Escape closes another user's profile over the page it was opened from, wide and on a
    // phone, also after a Tab into it.
    void escapeClosesAnotherUsersProfile_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("tabFirst");
        QTest::newRow("1280") << 1280 << false;
        QTest::newRow("1280, after a Tab") << 1280 << true;
        QTest::newRow("400") << 400 << false;
    }

    void escapeClosesAnotherUsersProfile()
    {
        QFETCH(int, width);
        QFETCH(bool, tabFirst);
        resize(width);
        go(QStringLiteral("/myMissions"));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("myMissionsGrid")), 15000);
        go(QStringLiteral("/myMissions/missionLinks/m-2"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/myMissions/missionLinks/m-2"));
        QVERIFY(steady(QStringLiteral("missionRequestsHeader")));
        // The profile shows over the mission open when it is built.
        QTRY_COMPARE(ScopeRoot::current<OpenMissionStore>()->openMissionId(), QStringLiteral("m-2"));
        const QString profile = QStringLiteral("/myMissions/otherUserProfile/2");
        go(profile + QStringLiteral("?from=/myMissions"));
        QTRY_COMPARE(router()->path(), profile);
        QVERIFY(steady(QStringLiteral("closeProfile")));
        QTRY_VERIFY(!focusNowhere());
        if (tabFirst) {
            key(Qt::Key_Tab);
            QVERIFY(!focusNowhere());
        }
        e2e::shootIfAsked(*window(), QStringLiteral("keys_profile_%1").arg(width));
        key(Qt::Key_Escape);
        QTRY_COMPARE_WITH_TIMEOUT(router()->path(), QStringLiteral("/myMissions"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!shown(QStringLiteral("closeProfile")), 5000);
    }

    // A pin's card on the home map, opened by a click, closes on Escape, on the desktop and on
    // a phone.
    void escapeClosesAPinsCard_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("page");
        QTest::newRow("1280") << 1280 << "homePageDesktop";
        QTest::newRow("400") << 400 << "homePageMobile";
    }

    void escapeClosesAPinsCard()
    {
        QFETCH(int, width);
        QFETCH(QString, page);
        resize(width);
        go(QStringLiteral("/home"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/home"));
        QVERIFY(steady(page));
        auto *controller = shown(page)->property("controller").value<HomeMapController *>();
        QVERIFY(controller);
        MapPopupController *popups = controller->popupController();
        QVERIFY(popups);
        MapMarkerLayer *layer = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((layer = shown(page)->findChild<MapMarkerLayer *>()) != nullptr, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(layer->visibleMarkerCount() > 0, 10000);
        QPointF at;
        const int index = e2e::markerClearOfControls(layer, &at);
        QVERIFY(index >= 0);
        popups->hideAllPopups();
        QTest::mouseClick(window(), Qt::LeftButton, {}, layer->mapToScene(at).toPoint());
        QTRY_COMPARE(popups->openIndex(), index);
        e2e::shootIfAsked(*window(), QStringLiteral("keys_pin_card_%1").arg(width));
        key(Qt::Key_Escape);
        QTRY_COMPARE_WITH_TIMEOUT(popups->openIndex(), -1, 5000);
        QCOMPARE(router()->path(), QStringLiteral("/home"));
    }

    // The request dialog, opened from the keyboard: every Tab stop in it shows its focus and Tab
    // stays inside it; Escape closes it, on the desktop too, and the keyboard goes back to the
    // button that opened it.
    void theRequestDialogTakesTheKeyboard_data() { widths({1280, 400}); }

    void theRequestDialogTakesTheKeyboard()
    {
        QFETCH(int, width);
        QVERIFY(openMissionSeven(width));
        QVERIFY(tabTo(QStringLiteral("viewMissionRequestButton")));
        QQuickItem *opener = focused();
        key(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("requestSendButton")), 5000);
        QVERIFY(steady(QStringLiteral("requestSendButton")));
        QStringList stops;
        for (int i = 0; i < 8; ++i) {
            key(Qt::Key_Tab);
            QQuickItem *stop = focused();
            QVERIFY(stop);
            stops << QString::fromLatin1(stop->metaObject()->className()) + QLatin1Char(':') + stop->objectName();
            QVERIFY2(within(stop, QStringLiteral("requestDialog")), qPrintable(stops.join(QStringLiteral(" > "))));
            QVERIFY2(showsFocus(stop), qPrintable(stops.join(QStringLiteral(" > "))));
            if (i == 3)
                e2e::shootIfAsked(*window(), QStringLiteral("keys_request_tab_%1").arg(width));
        }
        key(Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(e2e::popupsGone(window()), 5000);
        QCOMPARE(router()->path(), QStringLiteral("/home/viewMission/m-7"));
        QTRY_COMPARE(focused(), opener);
        key(Qt::Key_Escape);
        QTRY_COMPARE_WITH_TIMEOUT(router()->path(), QStringLiteral("/home"), 5000);
    }

    // Escape closes the requests panel of a mission, its sheet on a phone, and the chat beside
    // it (also while its message field takes what is typed), one level at a time.
    void escapeClosesPanelsAndTheSideChat_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("field"); // typed into first; "" for none
        QTest::addColumn<QString>("back");
        // clang-format off
        QTest::newRow("requests panel") << 1280 << "/myMissions/missionLinks/m-2" << "" << "/myMissions";
        QTest::newRow("requests sheet") << 400 << "/myMissions/missionLinks/m-2" << "" << "/myMissions";
        QTest::newRow("chat beside") << 1280 << "/myMissions/missionLinks/m-2/chat/c-1" << ""
                                     << "/myMissions/missionLinks/m-2";
        QTest::newRow("chat beside, typing") << 1280 << "/myMissions/missionLinks/m-2/chat/c-1" << "messageInput"
                                             << "/myMissions/missionLinks/m-2";
        // clang-format on
    }

    void escapeClosesPanelsAndTheSideChat()
    {
        QFETCH(int, width);
        QFETCH(QString, location);
        QFETCH(QString, field);
        QFETCH(QString, back);
        resize(width);
        go(QStringLiteral("/myMissions"));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("myMissionsGrid")), 15000);
        go(location);
        QTRY_COMPARE(router()->path(), location);
        QVERIFY(steady(QStringLiteral("missionRequestsHeader")) || steady(QStringLiteral("chatFromMissionCard")));
        if (!field.isEmpty()) {
            QTRY_VERIFY_WITH_TIMEOUT(shown(field), 15000);
            QVERIFY(e2e::clickItem(shown(field)));
            QTRY_VERIFY(within(focused(), field));
            type(QStringLiteral("hello"));
        }
        key(Qt::Key_Escape);
        QTRY_COMPARE_WITH_TIMEOUT(router()->path(), back, 5000);
    }

    // Another user's profile over the page, wide and on a tablet: the bar above it is inert (a
    // click on the avatar opens no menu over the card) and Escape still closes the profile.
    void theBarIsInertUnderAnotherUsersProfile_data() { widths({1280, 800}); }

    void theBarIsInertUnderAnotherUsersProfile()
    {
        QFETCH(int, width);
        resize(width);
        go(QStringLiteral("/myMissions"));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("myMissionsGrid")), 15000);
        go(QStringLiteral("/myMissions/missionLinks/m-2"));
        QVERIFY(steady(QStringLiteral("missionRequestsHeader")));
        QTRY_COMPARE(ScopeRoot::current<OpenMissionStore>()->openMissionId(), QStringLiteral("m-2"));
        const QString profile = QStringLiteral("/myMissions/otherUserProfile/2");
        go(profile + QStringLiteral("?from=/myMissions"));
        QTRY_COMPARE(router()->path(), profile);
        QVERIFY(steady(QStringLiteral("closeProfile")));
        QTRY_VERIFY(!focusNowhere());
        QQuickItem *avatar = shown(QStringLiteral("avatarMenuButton"));
        QVERIFY(avatar);

        QTest::mouseClick(window(), Qt::LeftButton, {}, e2e::centreOf(avatar));
        QVERIFY(e2e::drawFrames(*window(), 3));
        QVERIFY(!shown(QStringLiteral("avatarMenu_logout")));
        QVERIFY(e2e::popupsGone(window()));
        QCOMPARE(router()->path(), profile);
        e2e::shootIfAsked(*window(), QStringLiteral("keys_bar_under_profile_%1").arg(width));
        key(Qt::Key_Escape);
        QTRY_COMPARE_WITH_TIMEOUT(router()->path(), QStringLiteral("/myMissions"), 5000);
        // Closed, the bar answers again.
        QTRY_VERIFY(shown(QStringLiteral("avatarMenuButton"))->isEnabled());
    }

    // The map's pin filter ("Keys"), wide and on a tablet, closes on Escape.
    void escapeClosesThePinFilter_data() { widths({1280, 800}); }

    void escapeClosesThePinFilter()
    {
        QFETCH(int, width);
        resize(width);
        go(QStringLiteral("/home"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/home"));
        QVERIFY(steady(QStringLiteral("pinTypeChip")));
        QVERIFY(e2e::clickItem(shown(QStringLiteral("pinTypeChip"))));
        QVERIFY(steady(QStringLiteral("pinTypeApply")));
        e2e::shootIfAsked(*window(), QStringLiteral("keys_pin_filter_%1").arg(width));
        key(Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!shown(QStringLiteral("pinTypeApply")), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(e2e::popupsGone(window()), 5000);
        QCOMPARE(router()->path(), QStringLiteral("/home"));
    }

    // The request dialog's message field types what is typed, but Tab moves on to the price and
    // then the buttons (and Shift+Tab back), never typing a tab, wide and on a phone.
    void tabLeavesTheRequestMessage_data() { widths({1280, 400}); }

    void tabLeavesTheRequestMessage()
    {
        QFETCH(int, width);
        QVERIFY(openMissionSeven(width));
        QVERIFY(e2e::clickItem(shown(QStringLiteral("viewMissionRequestButton"))));
        QVERIFY(steady(QStringLiteral("requestSendButton")));
        QQuickItem *message = shown(QStringLiteral("requestMessageField"));
        QVERIFY(message);
        QVERIFY(e2e::clickItem(message));
        QTRY_VERIFY(message->hasActiveFocus());
        type(QStringLiteral("Hi"));
        key(Qt::Key_Tab);
        QCOMPARE(message->property("text").toString(), QStringLiteral("Hi"));
        QTRY_VERIFY(within(focused(), QStringLiteral("requestPriceField")));
        type(QStringLiteral("15"));
        QCOMPARE(shown(QStringLiteral("requestPriceField"))->property("text").toString(), QStringLiteral("15"));
        key(Qt::Key_Tab);
        QVERIFY(within(focused(), QStringLiteral("requestCancelButton")));
        QVERIFY(showsFocus(focused()));
        key(Qt::Key_Tab);
        QVERIFY(within(focused(), QStringLiteral("requestSendButton")));
        QVERIFY(showsFocus(focused()));
        e2e::shootIfAsked(*window(), QStringLiteral("keys_request_send_focused_%1").arg(width));
        // Back from the price to the message, which still holds no tab.
        key(Qt::Key_Backtab);
        key(Qt::Key_Backtab);
        QVERIFY(within(focused(), QStringLiteral("requestPriceField")));
        key(Qt::Key_Backtab);
        QTRY_VERIFY(message->hasActiveFocus());
        key(Qt::Key_Backtab);
        QVERIFY(!message->hasActiveFocus());
        QCOMPARE(message->property("text").toString(), QStringLiteral("Hi"));
        key(Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(e2e::popupsGone(window()), 5000);
        key(Qt::Key_Escape);
        QTRY_COMPARE_WITH_TIMEOUT(router()->path(), QStringLiteral("/home"), 5000);
    }

    // At phone width as at every other, Enter in the chat box sends and Shift+Enter adds a line.
    void enterSendsInTheChatBoxAtEveryWidth_data() { widths({1280, 800, 400}); }

    void enterSendsInTheChatBoxAtEveryWidth()
    {
        QFETCH(int, width);
        resize(width);
        go(QStringLiteral("/chatView?chatId=c-1"));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("messageInput")), 15000);
        QVERIFY(steady(QStringLiteral("messageInput")));
        QQuickItem *input = shown(QStringLiteral("messageInput"));
        QVERIFY(e2e::clickItem(input));
        QTRY_VERIFY(input->hasActiveFocus());
        // An unsent draft of the chat (typed by an earlier test) goes first.
        QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
        key(Qt::Key_Backspace);
        QTRY_COMPARE(input->property("text").toString(), QString());
        const QString words = QStringLiteral("Line\nEnter at %1").arg(width);
        const auto stored = [this, &words] {
            const auto &all = m_client.backend().data()["messages"];
            return std::count_if(all.begin(), all.end(),
                                 [&words](const auto &m) { return m["message"] == words.toStdString(); });
        };
        type(QStringLiteral("Line"));
        QTest::keyClick(window(), Qt::Key_Return, Qt::ShiftModifier);
        type(words.mid(5));
        QCOMPARE(input->property("text").toString(), words);
        QCOMPARE(stored(), 0);
        key(Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(input->property("text").toString(), QString(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(stored(), 1, 5000);
    }

    // The avatar's menu and the logout confirmation over the bar: while one is open the bar under
    // it is inert (a click on a navigation chip only closes it) and Tab stays inside it; Escape
    // closes it and the keyboard goes back to the avatar, which opened it.
    void theBarIsInertUnderItsMenuAndDialog()
    {
        go(QStringLiteral("/myMissions"));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("avatarMenuButton")), 10000);
        QQuickItem *avatar = shown(QStringLiteral("avatarMenuButton"));
        const QString path = router()->path();
        // A navigation chip of the bar ("Map"), as a point of the window.
        QQuickItem *chip = e2e::findVisible(window()->contentItem(), [](QQuickItem *item) {
            return item->inherits("QQuickText") && item->property("text").toString() == qtTrId("generic_Map");
        });
        QVERIFY(chip);
        const QPoint chipAt = e2e::centreOf(chip);
        const auto inPopup = [this] {
            for (QQuickItem *item = focused(); item; item = item->parentItem()) {
                if (item->inherits("QQuickPopupItem"))
                    return true;
            }
            return false;
        };

        // The menu.
        QVERIFY(m_client.click(QStringLiteral("avatarMenuButton")));
        QVERIFY(steady(QStringLiteral("avatarMenu_logout")));
        QTRY_VERIFY(inPopup());
        key(Qt::Key_Tab);
        QVERIFY(inPopup());
        QTest::mouseClick(window(), Qt::LeftButton, {}, chipAt);
        QTRY_VERIFY_WITH_TIMEOUT(e2e::popupsGone(window()), 5000);
        QCOMPARE(router()->path(), path);
        QTRY_COMPARE(focused(), avatar);
        QVERIFY(m_client.click(QStringLiteral("avatarMenuButton")));
        QVERIFY(steady(QStringLiteral("avatarMenu_logout")));
        key(Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(e2e::popupsGone(window()), 5000);
        QTRY_COMPARE(focused(), avatar);

        // The logout confirmation, opened from it.
        QVERIFY(m_client.click(QStringLiteral("avatarMenuButton")));
        QVERIFY(steady(QStringLiteral("avatarMenu_logout")));
        QVERIFY(m_client.click(QStringLiteral("avatarMenu_logout")));
        QVERIFY(steady(QStringLiteral("confirmLogoutButton")));
        for (int i = 0; i < 3; ++i) {
            key(Qt::Key_Tab);
            QVERIFY(inPopup());
        }
        QTest::mouseClick(window(), Qt::LeftButton, {}, chipAt);
        QTRY_VERIFY_WITH_TIMEOUT(e2e::popupsGone(window()), 5000);
        QCOMPARE(router()->path(), path);
        QVERIFY(Locator::instance().get<AuthService>()->isConnected());
        QTRY_COMPARE(focused(), avatar);
    }

    // The logout confirmation: Escape keeps the session, so does Enter on "Cancel" reached with
    // Tab; Enter alone logs out.
    void logoutConfirmationTakesEscapeAndEnter()
    {
        go(QStringLiteral("/myMissions"));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("avatarMenuButton")), 10000);
        const auto auth = Locator::instance().get<AuthService>();
        const auto openDialog = [this] {
            QVERIFY(m_client.click(QStringLiteral("avatarMenuButton")));
            QVERIFY(steady(QStringLiteral("avatarMenu_logout")));
            QVERIFY(m_client.click(QStringLiteral("avatarMenu_logout")));
            QVERIFY(steady(QStringLiteral("confirmLogoutButton")));
        };

        openDialog();
        key(Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(e2e::popupsGone(window()), 5000);
        QVERIFY(auth->isConnected());

        openDialog();
        key(Qt::Key_Tab);
        e2e::shootIfAsked(*window(), QStringLiteral("keys_logout_cancel_focused"));
        key(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(e2e::popupsGone(window()), 5000);
        QVERIFY(auth->isConnected());

        openDialog();
        key(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!auth->isConnected(), 10000);
    }
};

int main(int argc, char **argv)
{
    QtWebEngineQuick::initialize();
    QApplication app(argc, argv);
    KeyboardE2eTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "keyboard_e2e_test.moc"
