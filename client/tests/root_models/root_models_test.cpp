// SPDX-License-Identifier: MIT
// The bars' view model, notification routing and picture picking, against the real router.
#include "../root_support/fake_session.h"
#include "app/root/app_bar_model.h"
#include "app/root/app_helper.h"
#include "await_task.h"
#include "core/helpers/file_dialog_support.h"
#include "core/helpers/image_picker_helper.h"
#include "core/links/chat_unread_source.h"
#include "core/links/notification_source.h"
#include "core/result/result_host.h"
#include "core/router/default_router.h"
#include "services/localization/locale_format.h"
#include "services/locator/locator.h"
#include "wire_json.h"

#include <QAbstractItemModelTester>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Builds a notification from fixed JSON. A null action type or value leaves its key out
// altogether, which is how the tap test gets notifications that cannot be followed.
Notification notification(qint64 id, const char *actionType, const char *actionValue)
{
    WireJson json = parseWireJson(
        QByteArrayLiteral("{\"id\":1,\"user_id\":\"u\",\"is_read\":false,\"created_at\":\"2024-05-01T10:00:00Z\","
                          "\"updated_at\":\"2024-05-01T10:00:00Z\",\"title\":\"t\"}"));
    json["id"] = id;
    if (actionType)
        json["action_type"] = actionType;
    if (actionValue)
        json["action_value"] = actionValue;
    return Notification::fromJson(json);
}

// The rows of a list model as maps of their role names.
QVariantList rowsOf(const QAbstractItemModel *model)
{
    QVariantList rows;
    const QHash<int, QByteArray> roles = model->roleNames();
    // Reads top-level rows, in model order. Keying the values by role name keeps the tests
    // independent of the role numbers.
    for (int row = 0; row < model->rowCount(); ++row) {
        QVariantMap map;
        for (auto it = roles.cbegin(); it != roles.cend(); ++it)
            map.insert(QString::fromUtf8(it.value()), model->data(model->index(row, 0), it.key()));
        rows << map;
    }
    return rows;
}

// Returns the route names of the lit destinations in model order. An empty list means that no chip
// is lit, as on the desktop profile.
QStringList activeRoutes(const AppBarModel &model)
{
    QStringList result;
    for (const QVariant &v : rowsOf(model.destinations())) {
        const QVariantMap d = v.toMap();
        if (d.value(QStringLiteral("active")).toBool())
            result << d.value(QStringLiteral("routeName")).toString();
    }
    return result;
}

// Maps route name to badge text and leaves out destinations with an empty badge. Comparing the
// whole map therefore also proves that no other chip carries one.
QMap<QString, QString> badges(const AppBarModel &model)
{
    QMap<QString, QString> result;
    for (const QVariant &v : rowsOf(model.destinations())) {
        const QVariantMap d = v.toMap();
        if (!d.value(QStringLiteral("badgeText")).toString().isEmpty())
            result.insert(d.value(QStringLiteral("routeName")).toString(),
                          d.value(QStringLiteral("badgeText")).toString());
    }
    return result;
}

// Stands in for the file dialog: it answers at once with the preset paths and records whether
// several files were allowed. An empty answer plays the part of a cancelled dialog.
class FakeChooser : public ImageFileChooser {
public:
    QStringList answer;
    QList<bool> calls;
    QCoro::Task<QStringList> choose(QQuickItem *, bool multiple) override
    {
        calls << multiple;
        // Hands back a copy, so the preset answer is still there for another call.
        co_return QStringList(answer);
    }
};

// Records each popup and finishes at once, so a test can check the duration without waiting for
// it.
class FakePresenter : public ErrorPopupPresenter {
public:
    struct Shown {
        QString title;
        QString message;
        int duration;
    };
    QList<Shown> shown;
    QCoro::Task<> show(QQuickItem *, const QString &title, const QString &message, const QUrl &,
                       int durationMs) override
    {
        shown << Shown{title, message, durationMs};
        co_return;
    }
};

} // namespace

// One set of fakes serves all the tests: initTestCase registers it and init resets it before each
// test and each data row. The router is shared by the process and init does not reset it, so a
// test that compares a location first goes to one itself.
class RootModelsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void coinsFollowTheSession_data();
    void coinsFollowTheSession();
    void avatarAndKeys();
    void activeChip_data();
    void activeChip();
    void unreadBadgeOnTheMessagesChipOnly();
    void notificationTaps();
    void redirectReplacesTheLocation();
    void logoutGoesHomeAfterTheAction();
    void pickedFileIsImage_data();
    void pickedFileIsImage();
    void pickImagesKeepsImagesInOrder();
    void pickImagesEdgeCases();
    void pickSingleImage();
    void fileDialogsStartInPictures();
    void noPopupWithoutAWindow();
    void resultHostShowsOneDialogAtATime();

private:
    // Declared before the session, whose initializer reads it. The avatar test relies on the ids
    // u7 and p3.
    const FakeUser m_user{QStringLiteral("u7"), QStringLiteral("p3"), 3, 10};
    // Shared pointers, because the locator and the picker hold these same objects while the tests
    // keep steering them.
    std::shared_ptr<FakeSession> m_session = std::make_shared<FakeSession>(true, m_user);
    std::shared_ptr<StubChatUnreadSource> m_chat = std::make_shared<StubChatUnreadSource>();
    std::shared_ptr<StubNotificationSource> m_notifications = std::make_shared<StubNotificationSource>();
    std::shared_ptr<FakeChooser> m_chooser = std::make_shared<FakeChooser>();
    std::shared_ptr<FakePresenter> m_presenter = std::make_shared<FakePresenter>();
    // Not shown; it gives the picker's context items a window to belong to.
    QQuickWindow m_window;
    // Supplies paths for picked files. Most of them are not created on disk, since picking judges
    // a file by its name.
    QTemporaryDir m_dir;
};

// A dialog starts in the pictures folder, else home, unless the user chose a folder before.
void RootModelsTest::fileDialogsStartInPictures()
{
    QTemporaryDir dir;
    const QString pictures = dir.filePath(QStringLiteral("Pictures"));
    // Just the pictures folder is created. The other paths do not exist, which lets the last cases
    // tell a present pictures folder from an absent one.
    QVERIFY(QDir().mkpath(pictures));
    const QString work = dir.filePath(QStringLiteral("work"));
    const QString home = dir.path();
    const QUrl chosen = QUrl::fromLocalFile(dir.filePath(QStringLiteral("elsewhere")));
    QCOMPARE(FileDialogSupport::startFolder(QUrl(), work, pictures, home), QUrl::fromLocalFile(pictures));
    // A dialog that stands in the working directory counts as one where the user has chosen
    // nothing, so pictures still wins. The next case shows that a trailing slash makes no
    // difference.
    QCOMPARE(FileDialogSupport::startFolder(QUrl::fromLocalFile(work), work, pictures, home),
             QUrl::fromLocalFile(pictures));
    QCOMPARE(FileDialogSupport::startFolder(QUrl::fromLocalFile(work + QLatin1Char('/')), work, pictures, home),
             QUrl::fromLocalFile(pictures));
    // A chosen folder is returned as it is, although it does not exist here: it is not checked on
    // disk.
    QCOMPARE(FileDialogSupport::startFolder(chosen, work, pictures, home), chosen);
    // No pictures folder: home.
    QCOMPARE(FileDialogSupport::startFolder(QUrl(), work, dir.filePath(QStringLiteral("none")), home),
             QUrl::fromLocalFile(home));
    // An empty pictures path is treated like a folder that does not exist.
    QCOMPARE(FileDialogSupport::startFolder(QUrl(), work, QString(), home), QUrl::fromLocalFile(home));
}

void RootModelsTest::initTestCase()
{
    Locator &locator = Locator::instance();
    // The sources go into the locator before any test constructs an AppBarModel.
    locator.registerSingleton<AuthStateSource>(m_session);
    m_session->follow();
    locator.registerSingleton<ChatUnreadSource>(m_chat);
    locator.registerSingleton<NotificationSource>(m_notifications);
    // The picker keeps its chooser and presenter statically, so setting them once covers every
    // picking test.
    ImagePickerHelper::setFileChooser(m_chooser);
    ImagePickerHelper::setErrorPresenter(m_presenter);
    QVERIFY(m_dir.isValid());
}

void RootModelsTest::init()
{
    // Undoes what the last test did to the user and the session, for instance another user's coins
    // or a sign-out.
    m_session->reload(m_user);
    m_session->setConnected(true);
    m_chat->setTotalUnreadCount(0);
    m_notifications->setState({}, 0);
    m_chooser->answer.clear();
    m_chooser->calls.clear();
    // Popups are counted from zero in each test. With the answer cleared as well, a test that sets
    // no paths behaves as if the dialog had been cancelled.
    m_presenter->shown.clear();
}

void RootModelsTest::coinsFollowTheSession_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("freeCoins");
    QTest::addColumn<int>("paidCoins");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    // Signed in with the user not loaded yet ("\u2026", never "0") needs a real session:
    // outage_recovery_e2e shows it on the running client.
    // clang-format off
    QTest::newRow("3 + 10") << true << 3 << 10 << "en_US" << "13";
    QTest::newRow("250 + 0") << true << 250 << 0 << "en_US" << "250";
    QTest::newRow("5 + 0") << true << 5 << 0 << "en_US" << "5";
    // 900 + 400 is written out as 1300: coins are not shortened the way the unread badge is above
    // 99, and no thousands separator is put in.
    QTest::newRow("no cap") << true << 900 << 400 << "en_US" << "1300";
    QTest::newRow("signed out") << false << 0 << 0 << "en_US" << "0";
    // The wallet's digits: Arabic-Indic in Arabic, Western in French.
    QTest::newRow("Arabic") << true << 3 << 10 << "ar_SA" << QStringLiteral("\u0661\u0663");
    // French would normally group the digits of 1300 with a space, so this row also pins the
    // ungrouped form.
    QTest::newRow("French") << true << 900 << 400 << "fr_FR" << "1300";
    // clang-format on
}

void RootModelsTest::coinsFollowTheSession()
{
    QFETCH(bool, connected);
    QFETCH(int, freeCoins);
    QFETCH(int, paidCoins);
    QFETCH(QString, locale);
    QFETCH(QString, text);
    const QLocale before;
    // The guard restores the default locale even when a check fails, since the QtTest macros
    // return from the function at that point.
    const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
    // Set before the model is made, so the text is formatted in the row's locale from the start.
    QLocale::setDefault(QLocale(locale));
    AppBarModel model;
    // The tester watches the model for as long as it lives and turns an inconsistent index, row
    // count or change signal into a test failure. It is declared after the model so that it is
    // destroyed first.
    QAbstractItemModelTester destinationsTester(model.destinations(),
                                                QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester notificationsTester(model.notifications(),
                                                 QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Attached after construction, so it counts just the changes caused by the reload and the
    // connection below.
    QSignalSpy changed(&model, &AppBarModel::changed);
    // Another user, or the same one reloaded with these coins: the bar follows the scope.
    m_session->reload(FakeUser{connected ? QStringLiteral("u1") : m_user.id, std::nullopt, freeCoins, paidCoins});
    m_session->setConnected(connected);
    // At least one, not an exact number, because the reload and the connection change may each
    // announce themselves.
    QVERIFY(changed.count() >= 1);
    QCOMPARE(model.signedIn(), connected);
    QCOMPARE(model.coinsText(), text);
    // One way of writing coins for the bar and the wallet.
    QCOMPARE(model.coinsText(), localeformat::number(freeCoins + paidCoins));
}

void RootModelsTest::avatarAndKeys()
{
    AppBarModel model;
    QAbstractItemModelTester destinationsTester(model.destinations(),
                                                QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester notificationsTester(model.notifications(),
                                                 QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The path is put together from the user id and the photo id, here u7 and p3.
    QCOMPARE(model.avatarPath(), QStringLiteral("users/u7/photo/p3/download"));
    m_session->reload(FakeUser{QStringLiteral("u7"), std::nullopt, 0, 0});
    QCOMPARE(model.avatarPath(), QString()); // the default picture
    // The bar outlives a change of user: the next user's picture and coins.
    m_session->reload(FakeUser{QStringLiteral("u8"), QStringLiteral("p9"), 4, 0});
    QCOMPARE(model.avatarPath(), QStringLiteral("users/u8/photo/p9/download"));
    QCOMPARE(model.coins(), 4);
    // Signing out empties the picture and the coins, although the user just shown had a photo and
    // 4 coins.
    m_session->setConnected(false);
    QVERIFY(!model.signedIn());
    QCOMPARE(model.avatarPath(), QString());
    QCOMPARE(model.coins(), 0);

    // A model that was given no layout uses the desktop key; setting the tablet layout below
    // switches it to the tablet bar's own key.
    QCOMPARE(model.coinsKey(), QStringLiteral("CustomAppBar.coinsKey"));
    model.setLayout(RootLayout::Tablet);
    QCOMPARE(model.coinsKey(), QStringLiteral("CustomAppBarTablet.coinsKey"));
    QVERIFY(!model.translatedNotificationHeader());
    model.setLayout(RootLayout::Mobile);
    // Pins the number of entries in the mobile bar.
    QCOMPARE(model.destinations()->rowCount(), 5);
}

void RootModelsTest::activeChip_data()
{
    // Each row gives a location and the route names expected to be lit, first in the default
    // desktop layout and then on mobile.
    QTest::addColumn<QString>("location");
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<QStringList>("mobile");
    // clang-format off
    QTest::newRow("mission links") << "/myMissions/missionLinks/4" << QStringList{"myMissions"}
                                   << QStringList{"myMissions"};
    QTest::newRow("view my mission") << "/myMissions/viewMyMission/4" << QStringList{"myMissions"}
                                     << QStringList{"myMissions"};
    QTest::newRow("mission over the map") << "/home/viewMission/12" << QStringList{"home"} << QStringList{"home"};
    // The query does not take part in the match: "/chatView?chatId=3" still lights chatView.
    QTest::newRow("conversation") << "/chatView?chatId=3" << QStringList{"chatView"} << QStringList{"chatView"};
    // A phone shows the settings list on the desktop profile's route.
    QTest::newRow("profile") << "/profile" << QStringList{} << QStringList{"profile_settings"};
    // The desktop bar has no chip for the settings, so its list is empty, while the phone lights
    // its settings chip.
    QTest::newRow("settings") << "/profile_settings" << QStringList{} << QStringList{"profile_settings"};
    // clang-format on
}

void RootModelsTest::activeChip()
{
    QFETCH(QString, location);
    QFETCH(QStringList, desktop);
    QFETCH(QStringList, mobile);
    AppBarModel model;
    QAbstractItemModelTester destinationsTester(model.destinations(),
                                                QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester notificationsTester(model.notifications(),
                                                 QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The model already exists when the route changes, so this also checks that it follows the
    // router. The comparison does not wait, so the update must be done when go() returns.
    DefaultRouter::routerProvider().go(location);
    QCOMPARE(activeRoutes(model), desktop);
    // Changing the layout has to work out the lit chip again without a navigation.
    model.setLayout(RootLayout::Mobile);
    QCOMPARE(activeRoutes(model), mobile);
}

void RootModelsTest::unreadBadgeOnTheMessagesChipOnly()
{
    AppBarModel model;
    QAbstractItemModelTester destinationsTester(model.destinations(),
                                                QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester notificationsTester(model.notifications(),
                                                 QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy changed(&model, &AppBarModel::changed);
    // init has set the count to 0, and zero must give no badge at all, not a "0".
    QCOMPARE(badges(model), (QMap<QString, QString>{}));
    // 99 is the last count written in full; 100 below becomes "99+".
    m_chat->setTotalUnreadCount(99);
    // One new count means exactly one change signal, so the bar is not rebuilt twice.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(badges(model), (QMap<QString, QString>{{QStringLiteral("chatView"), QStringLiteral("99")}}));
    m_chat->setTotalUnreadCount(100);
    QCOMPARE(badges(model), (QMap<QString, QString>{{QStringLiteral("chatView"), QStringLiteral("99+")}}));
    model.setLayout(RootLayout::Mobile);
    // The badge has to survive a change of layout, with no new count arriving.
    QCOMPARE(badges(model), (QMap<QString, QString>{{QStringLiteral("chatView"), QStringLiteral("99+")}}));
}

void RootModelsTest::notificationTaps()
{
    DefaultRouter &router = DefaultRouter::routerProvider();
    router.go(QStringLiteral("/home"));
    // The four rows cover the ways a tap can end: row 0 has a type and a value, row 1 no type, row
    // 2 no value, and row 3 has both but leads nowhere. The ids are one higher than the row
    // numbers.
    m_notifications->setState({notification(1, "New_Message_on_chat", "42"), notification(2, nullptr, "7"),
                               notification(3, "Tasklorist_accepted", nullptr),
                               notification(4, "new_mission_available", "9")},
                              4);
    AppBarModel model;
    QAbstractItemModelTester destinationsTester(model.destinations(),
                                                QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester notificationsTester(model.notifications(),
                                                 QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.notifications()->rowCount(), 4);
    QVERIFY(model.showNotificationDot());

    // The spy is made before the list is opened. The fetch may finish later, so its signal is
    // waited for.
    QSignalSpy fetched(&model, &AppBarModel::notificationsFetched);
    model.openNotifications();
    QTRY_COMPARE(fetched.count(), 1);
    QCOMPARE(m_notifications->fetches(), 1);

    // No action type: not followed, but marked read.
    model.tapNotification(1);
    QCOMPARE(router.state()->location(), QStringLiteral("/home"));
    // A tap takes a row and marks the id found there: row 1 holds id 2.
    QCOMPARE(m_notifications->markedRead(), (QList<qint64>{2}));
    // No value, or no destination: marked read, not followed.
    model.tapNotification(2);
    model.tapNotification(3);
    QCOMPARE(router.state()->location(), QStringLiteral("/home"));
    QCOMPARE(m_notifications->markedRead(), (QList<qint64>{2, 3, 4}));
    // A chat message: followed to the conversation, then marked read.
    model.tapNotification(0);
    QCOMPARE(router.state()->routeName(), QStringLiteral("chatView"));
    // The action value "42" becomes the chatId of the conversation's route.
    QCOMPARE(router.state()->queryParameters().value(QStringLiteral("chatId")).toString(), QStringLiteral("42"));
    // The ids are listed in the order of the taps, so the followed row 0 adds its id 1 at the end.
    QCOMPARE(m_notifications->markedRead(), (QList<qint64>{2, 3, 4, 1}));

    model.markAllAsRead();
    // Counted apart from the single marks: marking all is one call to the source, not one per
    // notification.
    QCOMPARE(m_notifications->markAllCalls(), 1);
}

void RootModelsTest::redirectReplacesTheLocation()
{
    DefaultRouter &router = DefaultRouter::routerProvider();
    router.go(QStringLiteral("/home"));
    // Pushed over home so that there are two pages. This lets the pop below tell a replaced page
    // from a stacked one.
    router.push(QStringLiteral("/myMissions"));
    QVERIFY(AppHelper::redirectNotificationByType(QStringLiteral("7"), NotificationActionTypeEnum::taskloristAccepted));
    // The value "7" ends up as the idMission path parameter of this route.
    QCOMPARE(router.state()->routeName(), QStringLiteral("missionLinks"));
    QCOMPARE(router.state()->pathParameters().value(QStringLiteral("idMission")).toString(), QStringLiteral("7"));
    // Replaced, not stacked: one pop returns to the page below.
    QVERIFY(router.pop());
    // Had the redirect been stacked, the pop would have uncovered /myMissions instead.
    QCOMPARE(router.state()->location(), QStringLiteral("/home"));

    QVERIFY(
        AppHelper::redirectNotificationByType(QStringLiteral("8"), NotificationActionTypeEnum::missionRequestAccepted));
    QCOMPARE(router.state()->routeName(), QStringLiteral("viewMyMission"));
    // Three refusals: no value, a type with no destination, and a wire name that is not known.
    // Each one reports false.
    QVERIFY(!AppHelper::redirectNotificationByType(std::nullopt, NotificationActionTypeEnum::newMessageOnChat));
    QVERIFY(!AppHelper::redirectNotificationByType(QStringLiteral("1"), NotificationActionTypeEnum::emailChanged));
    QVERIFY(!AppHelper::redirectNotificationByWireName(QStringLiteral("1"), QStringLiteral("no_such_type")));
    // Still the page of the last redirect that was followed, so the refusals moved nothing.
    QCOMPARE(router.state()->routeName(), QStringLiteral("viewMyMission"));
}

void RootModelsTest::logoutGoesHomeAfterTheAction()
{
    DefaultRouter &router = DefaultRouter::routerProvider();
    // Starts away from home, so arriving there can only come from the logout.
    router.go(QStringLiteral("/profile"));
    int calls = 0;
    // The action is kept statically and captures this test's locals, which is why it is cleared at
    // the end.
    AppBarModel::setLogoutAction([this, &calls]() -> QCoro::Task<> {
        ++calls;
        m_session->setConnected(false);
        throw std::runtime_error("socket close failed"); // still goes home
        // Not reached, but its presence makes the lambda a coroutine. The exception is then held
        // in the task and appears when that is awaited, not at the call itself.
        co_return;
    });
    AppBarModel model;
    QAbstractItemModelTester destinationsTester(model.destinations(),
                                                QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester notificationsTester(model.notifications(),
                                                 QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.logout();
    // The action runs as a coroutine, so the arrival at home is waited for.
    QTRY_COMPARE(router.state()->location(), QStringLiteral("/home"));
    QCOMPARE(calls, 1);
    AppBarModel::setLogoutAction({});
}

void RootModelsTest::pickedFileIsImage_data()
{
    QTest::addColumn<QString>("name");
    // The MIME type stated for the file. When it is empty, the name alone decides.
    QTest::addColumn<QString>("reported");
    QTest::addColumn<bool>("image");
    // clang-format off
    QTest::newRow("jpg") << "a.jpg" << "" << true;
    // The extension is matched without regard to case.
    QTest::newRow("PNG upper case") << "b.PNG" << "" << true;
    QTest::newRow("pdf") << "c.pdf" << "" << false;
    QTest::newRow("no extension") << "photo" << "" << false;
    QTest::newRow("unknown extension") << "x.zzqq" << "" << false;
    // A reported type overrides the extension in both directions: here a .pdf name passes as an
    // image, and in the next row a .jpg name does not.
    QTest::newRow("reported wins") << "c.pdf" << "image/png" << true;
    QTest::newRow("reported non-image") << "a.jpg" << "application/pdf" << false;
    // clang-format on
}

void RootModelsTest::pickedFileIsImage()
{
    QFETCH(QString, name);
    QFETCH(QString, reported);
    QFETCH(bool, image);
    QCOMPARE(PickedFile::isImageFile(name, reported), image);
}

void RootModelsTest::pickImagesKeepsImagesInOrder()
{
    // Placed under the window's content item, because the picker shows no popup for an item that
    // is in no window.
    auto *context = new QQuickItem(m_window.contentItem());
    const QString pdf = m_dir.filePath(QStringLiteral("c.pdf"));
    // None of these files exists: sorting images from the rest does not open them. The pdf comes
    // last, so one rejected file must not cost the two images.
    m_chooser->answer = {m_dir.filePath(QStringLiteral("a.jpg")), m_dir.filePath(QStringLiteral("b.PNG")), pdf};
    QStringList received;
    awaitTask(ImagePickerHelper::pickImages(context, [&received](QList<PickedFile> files) -> QCoro::Task<> {
        for (const PickedFile &f : files)
            received << f.name;
        co_return;
    }));
    // The chooser was asked once, with several files allowed.
    QCOMPARE(m_chooser->calls, QList<bool>{true});
    QCOMPARE(received, (QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.PNG")}));
    // One popup for the one rejected file, while the images still reach the action.
    QCOMPARE(m_presenter->shown.size(), 1);
    QCOMPARE(m_presenter->shown[0].title, QStringLiteral("Invalid File Selected"));
    // The trailing space is part of the expected text, as the comparison is exact.
    QCOMPARE(m_presenter->shown[0].message, QStringLiteral("Please upload images only "));
    QCOMPARE(m_presenter->shown[0].duration, 1000);
    delete context;
}

void RootModelsTest::pickImagesEdgeCases()
{
    auto *context = new QQuickItem(m_window.contentItem());
    int calls = 0;
    // Counts how often the action runs, not how many files it gets, so 0 means it was not called
    // at all.
    const auto count = [&calls](QList<PickedFile>) -> QCoro::Task<> {
        ++calls;
        co_return;
    };

    // Only non-images: one popup each, no action.
    m_chooser->answer = {m_dir.filePath(QStringLiteral("x.pdf")), m_dir.filePath(QStringLiteral("noext"))};
    awaitTask(ImagePickerHelper::pickImages(context, count));
    QCOMPARE(calls, 0);
    // Two rejected files give two popups.
    QCOMPARE(m_presenter->shown.size(), 2);

    // Cancelled: nothing at all.
    m_presenter->shown.clear();
    // The empty answer stands for a cancelled dialog. The popups of the first part are cleared
    // above, so the zero below belongs to this part.
    m_chooser->answer.clear();
    awaitTask(ImagePickerHelper::pickImages(context, count));
    QCOMPARE(calls, 0);
    QCOMPARE(m_presenter->shown.size(), 0);

    // The action fails: the error popup for two seconds; the operation itself does not fail.
    m_chooser->answer = {m_dir.filePath(QStringLiteral("a.jpg"))};
    // The file passes as an image by its name, so the action does run and the failure comes from
    // inside it. The task must end normally, with the failure turned into a popup.
    awaitTask(ImagePickerHelper::pickImages(context, [](QList<PickedFile>) -> QCoro::Task<> {
        throw std::runtime_error("upload refused");
        co_return;
    }));
    QCOMPARE(m_presenter->shown.size(), 1);
    QCOMPARE(m_presenter->shown[0].title, QStringLiteral("Error occurred while picking files"));
    QCOMPARE(m_presenter->shown[0].duration, 2000);
    delete context;
}

void RootModelsTest::pickSingleImage()
{
    auto *context = new QQuickItem(m_window.contentItem());
    // This file is really written, because the action reads its bytes. Its extension is what makes
    // it count as an image.
    QFile file(m_dir.filePath(QStringLiteral("me.webp")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("RIFF0000WEBP");
    // Closing flushes the buffered bytes to disk before the picker reads the file back.
    file.close();

    QString received;
    QByteArray bytes;
    m_chooser->answer = {file.fileName()};
    awaitTask(ImagePickerHelper::pickSingleImage(context, [&](PickedFile f) -> QCoro::Task<> {
        received = f.name;
        bytes = f.readAll();
        co_return;
    }));
    // A single pick asks the chooser for one file, where pickImages passes true.
    QCOMPARE(m_chooser->calls, QList<bool>{false});
    QCOMPARE(received, QStringLiteral("me.webp"));
    QCOMPARE(bytes, QByteArrayLiteral("RIFF0000WEBP"));
    QVERIFY(m_presenter->shown.isEmpty());

    // The text file is turned down with the same popup title as in a multiple pick.
    m_chooser->answer = {m_dir.filePath(QStringLiteral("doc.txt"))};
    awaitTask(ImagePickerHelper::pickSingleImage(context, [](PickedFile) -> QCoro::Task<> { co_return; }));
    QCOMPARE(m_presenter->shown.size(), 1);
    QCOMPARE(m_presenter->shown[0].title, QStringLiteral("Invalid File Selected"));

    // Reading a file that is gone fails inside the action: the image error popup.
    m_presenter->shown.clear();
    // The name passes the image check although there is no such file, so the failure appears at
    // readAll() and not earlier.
    m_chooser->answer = {m_dir.filePath(QStringLiteral("gone.png"))};
    awaitTask(ImagePickerHelper::pickSingleImage(context, [](PickedFile f) -> QCoro::Task<> {
        f.readAll();
        co_return;
    }));
    QCOMPARE(m_presenter->shown.size(), 1);
    // The title differs from that of a multiple pick, which speaks of files.
    QCOMPARE(m_presenter->shown[0].title, QStringLiteral("Error occurred while picking image"));
    QCOMPARE(m_presenter->shown[0].duration, 2000);
    delete context;
}

void RootModelsTest::noPopupWithoutAWindow()
{
    QQuickItem detached; // in no window: its screen has gone away
    // A pdf would normally bring up the rejection popup, so an empty list shows that the lack of a
    // window held it back.
    m_chooser->answer = {m_dir.filePath(QStringLiteral("x.pdf"))};
    awaitTask(ImagePickerHelper::pickImages(&detached, [](QList<PickedFile>) -> QCoro::Task<> { co_return; }));
    QVERIFY(m_presenter->shown.isEmpty());
}

void RootModelsTest::resultHostShowsOneDialogAtATime()
{
    // A host of its own, apart from ResultHost::instance(), so dialogs shown elsewhere cannot
    // disturb the ids and signals.
    ResultHost host(nullptr);
    QSignalSpy closed(&host, &ResultHost::closed);
    QList<int> firstButtons, secondButtons;

    // The last argument is the delay before the dialog closes itself; with 0 it stays until it is
    // closed or replaced.
    const int first = host.show(ResultDialog::success(QStringLiteral("content/images/happy_zarki.png"),
                                                      QStringLiteral("Rated"), QStringLiteral("Thanks"), 0),
                                [&](int button) { firstButtons << button; });
    QVERIFY(host.isOpen());
    QCOMPARE(host.dialogId(), first);
    QCOMPARE(host.title(), QStringLiteral("Rated"));
    QCOMPARE(host.kindName(), QStringLiteral("success"));

    // A newer dialog replaces it: the first one closes first, without a button.
    const int second = host.show(ResultDialog::fromMap({{QStringLiteral("kind"), QStringLiteral("failure")},
                                                        {QStringLiteral("title"), QStringLiteral("Failed")},
                                                        {QStringLiteral("buttons"), QStringList{"OK", "Retry"}}}));
    // -1 means closed without a button. The replaced dialog's callback has already run when show()
    // returns.
    QCOMPARE(firstButtons, QList<int>{-1});
    QCOMPARE(closed.size(), 1);
    // The signal carries the dialog's id and the button. Taking the entry out empties the spy, so
    // each later takeFirst() sees the next closing.
    QCOMPARE(closed.takeFirst(), (QVariantList{first, -1}));
    QCOMPARE(host.dialogId(), second);
    QCOMPARE(host.kindName(), QStringLiteral("failure"));
    QCOMPARE(host.buttons(), (QStringList{"OK", "Retry"}));
    QVERIFY(!host.dismissOnTapOutside());

    // Closing an older id does nothing; a button closes with its index.
    host.close(first, 0);
    QVERIFY(host.isOpen());
    host.close(second, 1);
    QVERIFY(!host.isOpen());
    QCOMPARE(closed.takeFirst(), (QVariantList{second, 1}));
    // Closing also clears the content, so no old title is left behind.
    QVERIFY(host.title().isEmpty());

    // Its own delay closes it, once; the callback may show the next dialog.
    int third = 0;
    third = host.show(ResultDialog::of(ResultDialog::Kind::Info, {}, QStringLiteral("Soon gone"), {}, 10),
                      [&](int button) {
                          secondButtons << button;
                          // Shows a dialog from inside the closing of another. The host must be
                          // done with the old dialog before it runs the callback, or finishing the
                          // close would wipe out "Next".
                          host.show(ResultDialog::of(ResultDialog::Kind::Info, {}, QStringLiteral("Next"), {}, 0));
                      });
    // The 10 ms delay closes the dialog without a button, so a single -1 is expected.
    QTRY_COMPARE(secondButtons, QList<int>{-1});
    QCOMPARE(closed.takeFirst(), (QVariantList{third, -1}));
    // Still open, because the dialog shown by the callback has a delay of 0 and does not close by
    // itself.
    QVERIFY(host.isOpen());
    QCOMPARE(host.title(), QStringLiteral("Next"));
}

QTEST_MAIN(RootModelsTest)
#include "root_models_test.moc"
