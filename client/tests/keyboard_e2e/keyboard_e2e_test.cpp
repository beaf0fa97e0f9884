// SPDX-License-Identifier: MIT
// The client with the keyboard alone, started as the entry starts it against the loopback test
// back end and signed in as a poster, with real key events on the window: Escape skips the
// guided tour and closes the panels, sheets and the chat beside a mission, also from a field
// being typed in; the add form's first Tab lands on its title, a service chosen with Enter
// hands the keyboard on, and its "+" opens the picker from the keyboard; the logout
// confirmation cancels on Escape and logs out on Enter.
#include "app/onboarding/onboarding_notifier.h"
#include "apps/client/mission/application/mission_store_set.h"
#include "client_harness.h"
#include "core/helpers/image_picker_helper.h"
#include "core/router/default_router.h"
#include "core/router/router_state.h"
#include "core/scope/user_scope.h"
#include "core/services/auth/auth_service.h"
#include "services/locator/locator.h"

#include <QApplication>
#include <QQuickItem>
#include <QQuickView>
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

} // namespace

class KeyboardE2eTest : public QObject {
    Q_OBJECT
    e2e::ClientHarness m_client;
    // The first test has run: it skips the tour, whose card would lie over the tests after it.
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
        if (window()->width() == width)
            return;
        m_client.view()->resize(width, 800);
        QTRY_COMPARE(window()->width(), width);
    }
    // The item stands still where it is drawn: sheets and panels slide in.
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
        ScopeHolder::current<MissionDraftStore>()->resetAddForm();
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
        QTRY_VERIFY(!ScopeHolder::current<MissionDraftStore>()->categoryWire().isEmpty());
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

    // The logout confirmation: Escape keeps the session, so does Enter on "Cancel" reached with
    // Tab; Enter alone logs out.
    void logoutConfirmationTakesEscapeAndEnter()
    {
        // Alone, the tour the first test skips is skipped here.
        if (!m_tourSkipped)
            escapeSkipsTheTour();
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
