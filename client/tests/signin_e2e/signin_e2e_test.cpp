// SPDX-License-Identifier: MIT
// The whole client, started as the entry starts it, signs a user in with nothing but the
// loopback test back end: the stub challenge issues a token, the back end receives it in
// "X-Turnstile-Token", the session holds the user and the router goes back to "from".
// Around it, what only the running client shows: the theme's fonts, push messages as
// toasts, the error sheet, the sign-in page kept across layouts, the view tree rebuilt on a
// change of language, the bars with the signed-in user's coins and photo, and logging out;
// the page's guided tour coming up while the user types, which leaves every key to the field.
#include "api_routes.h"
#include "app/client_application.h"
#include "app/onboarding/onboarding_notifier.h"
#include "app/splash_screen.h"
#include "apps/client/authentication/presentation/sign_in_links.h"
#include "apps/client/authentication/presentation/sign_in_model.h"
#include "await_task.h"
#include "client_harness.h"
#include "core/human_check/human_check_controller.h"
#include "core/result/result_host.h"
#include "core/router/default_router.h"
#include "core/router/router_state.h"
#include "core/services/auth/auth_service.h"
#include "core/services/root_navigator_key.h"
#include "core/toast/toast_service.h"
#include "failing_file_sink.h"
#include "routes_human_check.h"
#include "services/localization/localization_service.h"
#include "services/locator/locator.h"
#include "services/push/notification_service.h"
#include "services/session/session.h"
#include "services/storage/encrypted_file_store.h"
#include "services/storage/secure_storage.h"
#include "services/storage/storage_service.h"
#include "test_backend.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFontDatabase>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScopeGuard>
#include <QSettings>
#include <QWheelEvent>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

namespace {

bool findPicture(QQuickItem *root, const QString &file)
{
    for (QQuickItem *child : root->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->inherits("QQuickImage") && child->property("source").toUrl().path().endsWith(file))
            return true;
        if (findPicture(child, file))
            return true;
    }
    return false;
}

// The challenge's web view below `root`, shown or not.
QQuickItem *challengeWebView(QQuickItem *root)
{
    for (QQuickItem *child : root->childItems()) {
        if (child->inherits("QQuickWebEngineView"))
            return child;
        if (QQuickItem *found = challengeWebView(child))
            return found;
    }
    return nullptr;
}

// Runs `run` each time a property of another object announces a change.
class OnSignal : public QObject {
    Q_OBJECT
public:
    std::function<void()> run;
    void follow(QObject *object, const char *property)
    {
        const QMetaObject *meta = object->metaObject();
        const QMetaMethod notify = meta->property(meta->indexOfProperty(property)).notifySignal();
        connect(object, notify, this, metaObject()->method(metaObject()->indexOfSlot("fire()")));
    }
public slots:
    void fire()
    {
        if (run)
            run();
    }
};

// Takes the web addresses the client hands to the system's browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

// No ancestor is still fading or scaling in.
bool settled(const QQuickItem *item)
{
    for (; item; item = item->parentItem()) {
        if (item->opacity() < 1.0 || item->scale() != 1.0)
            return false;
    }
    return true;
}

// The item or one of its parents is named `name`.
bool within(const QQuickItem *item, const QString &name)
{
    for (; item; item = item->parentItem()) {
        if (item->objectName() == name)
            return true;
    }
    return false;
}

// A focused item as a test message reads it: its type, name and named parents.
QString describe(const QQuickItem *item)
{
    QStringList names;
    for (const QQuickItem *up = item; up; up = up->parentItem()) {
        if (!up->objectName().isEmpty())
            names << up->objectName();
    }
    return QString::fromLatin1(item->metaObject()->className()) + QLatin1Char('(') + names.join(QLatin1Char('/'))
        + QLatin1Char(')');
}

// The item is drawn: shown, of some size, inside the window and not faded out.
bool seen(const QQuickItem *item)
{
    if (!item->isVisible() || item->width() <= 0 || item->height() <= 0)
        return false;
    for (const QQuickItem *up = item; up; up = up->parentItem()) {
        if (up->opacity() <= 0)
            return false;
    }
    const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return QRectF(QPointF(0, 0), item->window()->size()).intersects(area);
}

// The focused item shows it: a text field by its cursor, anything else by a focus ring drawn
// for it or for the control it is part of.
bool showsFocus(QQuickItem *item)
{
    if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
        return true;
    bool ring = false;
    const std::function<void(QQuickItem *)> look = [&](QQuickItem *at) {
        for (QQuickItem *child : at->childItems()) {
            if (ring)
                return;
            if (child->objectName() == QLatin1String("focusRing") && child->isVisible()) {
                // Drawn for the item, or for the control it is part of (a web view's page).
                const QQuickItem *control = child->property("control").value<QQuickItem *>();
                for (const QQuickItem *up = item; control && up && !ring; up = up->parentItem())
                    ring = up == control;
            }
            look(child);
        }
    };
    look(item->window()->contentItem());
    return ring;
}

} // namespace

class SignInE2eTest : public QObject {
    Q_OBJECT

    e2e::ClientHarness m_client;

    QQuickView *view() const { return m_client.view(); }
    QQuickItem *field(const QString &name) { return m_client.item(name); }
    static RouterState *router() { return DefaultRouter::routerProvider().state(); }

    void click(const QString &name)
    {
        QQuickItem *item = field(name);
        QVERIFY2(item, qPrintable(name));
        QTest::mouseClick(view(), Qt::LeftButton, {}, e2e::centreOf(item));
    }

    // Clicks into a form field and types, as a user would; `replace` selects the old text first.
    void typeInto(const QString &name, const QString &text, bool replace = false)
    {
        click(name);
        if (replace)
            QTest::keyClick(view(), Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : text)
            QTest::keyClick(view(), c.toLatin1());
    }

    // The token the page's challenge issued (the stub issues one at once).
    QString waitForChallengeToken()
    {
        QQuickItem *challenge = field(QStringLiteral("humanCheck"));
        auto *controller = challenge ? challenge->property("controller").value<HumanCheckController *>() : nullptr;
        if (!controller)
            return QString();
        if (!QTest::qWaitFor([&] { return !controller->token().isEmpty(); }, 60000))
            return QString();
        return controller->token();
    }

    // The sign-in state of the page on screen, once its card is there.
    SignInModel *signInNotifier()
    {
        QQuickItem *card = field(QStringLiteral("signInCard"));
        QQuickItem *page = card ? card->parentItem() : nullptr;
        return page ? page->property("notifier").value<SignInModel *>() : nullptr;
    }

    // The signed-in avatar's picture (the signed-out one has no path).
    QQuickItem *avatarPhoto()
    {
        QQuickItem *photo = nullptr;
        const std::function<void(QQuickItem *)> look = [&](QQuickItem *item) {
            for (QQuickItem *child : item->childItems()) {
                if (!photo && child->objectName() == QLatin1String("avatarPhoto")
                    && !child->property("path").toString().isEmpty())
                    photo = child;
                look(child);
            }
        };
        look(view()->contentItem());
        return photo;
    }

    // With TASKLORA_SCREENSHOT_DIR set, the window as the user sees it at this point.
    void shot(const QString &name)
    {
        const QString dir = qEnvironmentVariable("TASKLORA_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        QVERIFY(e2e::drawFrames(*view())); // what the last step changed is drawn
        view()->grabWindow().save(QDir(dir).filePath(name + QStringLiteral(".png")));
    }
    // No session: the one a function before left is closed.
    static bool signedOut()
    {
        const auto auth = Locator::instance().get<AuthService>();
        if (!auth->isConnected())
            return true;
        awaitTask(auth->closeSession());
        return QTest::qWaitFor([&auth] { return !auth->isConnected(); }, 10000);
    }

    static bool screenshots() { return !qEnvironmentVariableIsEmpty("TASKLORA_SCREENSHOT_DIR"); }

    void resizeTo(int width, int height = 800)
    {
        view()->resize(width, height);
        QTRY_COMPARE_WITH_TIMEOUT(view()->contentItem()->width(), qreal(width), 5000);
    }

    ulong m_wheelTime = 0;

    // One notch of the mouse wheel towards the end (or the start), at `at` in the window.
    void wheelDown(QPointF at, int notch = -120)
    {
        QWheelEvent wheel(at, view()->mapToGlobal(at), QPoint(), QPoint(0, notch), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // Apart in time as a hand turns it: the view reads the pace of the turns.
        m_wheelTime += 200;
        wheel.setTimestamp(m_wheelTime);
        QCoreApplication::sendEvent(view(), &wheel);
    }

    // Turns the wheel over the sign-in card until `item` shows wholly in the card's scrolled
    // area and in the window.
    bool scrollToSee(QQuickItem *item, QPointF wheelAt)
    {
        QQuickItem *scroll = field(QStringLiteral("signInScroll"));
        if (!item || !scroll)
            return false;
        const auto seen = [&] {
            const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            const QRectF shown = scroll->mapRectToScene(QRectF(0, 0, scroll->width(), scroll->height()));
            return shown.contains(area) && QRectF(QPointF(0, 0), QSizeF(view()->size())).contains(area);
        };
        for (int turn = 0; turn < 40 && !seen(); ++turn) {
            wheelDown(wheelAt);
            QTest::qWaitFor(seen, 100); // the wheel scrolls with a short animation
        }
        return seen();
    }

    // Turns the wheel over the sign-in card back to the top of its form.
    bool scrollToTop(QPointF wheelAt)
    {
        QQuickItem *scroll = field(QStringLiteral("signInScroll"));
        if (!scroll)
            return false;
        const auto atTop = [scroll] { return scroll->property("atYBeginning").toBool(); };
        for (int turn = 0; turn < 40 && !atTop(); ++turn) {
            wheelDown(wheelAt, 120);
            QTest::qWaitFor(atTop, 100);
        }
        return atTop();
    }

    // Switches the language and waits for the view tree built anew in it.
    void useLanguage(const QString &code)
    {
        LocalizationService *l10n = LocalizationService::instance();
        if (l10n->currentLocale() == code)
            return;
        QPointer<QQuickItem> pages = m_client.anyItem(QStringLiteral("rootPages"));
        awaitTask(l10n->changeLanguage(code));
        QTRY_VERIFY_WITH_TIMEOUT(!pages, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(m_client.anyItem(QStringLiteral("rootPages")), 10000);
    }

    // The root frame's maker of the result dialog.
    QObject *resultDialog() const
    {
        QQuickItem *frame = m_client.anyItem(QStringLiteral("rootFrame"));
        return frame ? frame->findChild<QObject *>(QStringLiteral("resultDialog")) : nullptr;
    }

    // A result dialog is up when its picture is.
    bool shownPicture(const QString &file) const { return findPicture(view()->contentItem(), file); }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_client.prepare({QStringLiteral("signin-e2e"), e2e::stubChallengeSettings()}),
                 qPrintable(m_client.error()));
        testbackend::installHumanCheckRoutes(m_client.backend());
        // The signed-in user has a profile photo.
        m_client.backend().data()["users"][0]["photo_id"] = "f-amina-photo";
    }

    // Every test runs alone too: one that finds no client starts it as the first test does.
    void init()
    {
        if (!view() && qstrcmp(QTest::currentTestFunction(), "startsSignedOut") != 0)
            QVERIFY2(m_client.start(), qPrintable(m_client.error()));
    }

    // The client as the entry starts it, signed out (the keyring session is fresh), for a
    // user who has seen the guided tours already. Its splash is drawn before the services
    // start: their loading (the key service's among them) would hold that first frame. The
    // splash is no QML, so that first frame waits for no QML module either.
    void startsSignedOut()
    {
        e2e::StartOptions options;
        bool startedBeforeShown = true;
        std::optional<bool> startedAtFirstFrame;
        bool qmlAtFirstFrame = true;
        bool splashAtFirstFrame = false;
        options.beforeShown = [&](QQuickView *view) {
            startedBeforeShown = Locator::instance().isRegistered<RootNavigatorKey>();
            QObject::connect(
                view, &QQuickWindow::frameSwapped, view,
                [&, view] {
                    startedAtFirstFrame = Locator::instance().isRegistered<RootNavigatorKey>();
                    qmlAtFirstFrame = view->rootObject() != nullptr;
                    const auto splashes = view->contentItem()->findChildren<SplashScreen *>();
                    splashAtFirstFrame = splashes.size() == 1 && splashes.first()->isVisible()
                        && splashes.first()->size() == view->contentItem()->size();
                },
                Qt::ConnectionType(Qt::DirectConnection | Qt::SingleShotConnection));
        };
        QVERIFY2(m_client.start(options), qPrintable(m_client.error()));
        QVERIFY(!startedBeforeShown);
        QCOMPARE(startedAtFirstFrame, std::optional<bool>(false));
        QVERIFY(!qmlAtFirstFrame);
        QVERIFY(splashAtFirstFrame);
        QVERIFY(Locator::instance().isRegistered<RootNavigatorKey>());
        // Gone with the main view's arrival.
        QVERIFY(view()->rootObject());
        QVERIFY(view()->contentItem()->findChildren<SplashScreen *>().isEmpty());
        QVERIFY(!Locator::instance().get<AuthService>()->isConnected());
        // The result dialog is made the first time a page shows a result, not with the frame.
        QTRY_VERIFY(m_client.anyItem(QStringLiteral("rootFrame")));
        QVERIFY(resultDialog());
        QVERIFY(!resultDialog()->property("item").value<QObject *>());
        // A result shown: the dialog is made with it and shows it; closed, it stays made.
        int closedWith = 0;
        const int shown
            = ResultHost::instance()->show(ResultDialog::failure(QStringLiteral("content/images/oops.png"),
                                                                 QStringLiteral("Title"), QStringLiteral("Message"), 0),
                                           [&closedWith](int button) { closedWith = button; });
        QTRY_VERIFY(shownPicture(QStringLiteral("oops.png")));
        QObject *made = resultDialog()->property("item").value<QObject *>();
        QVERIFY(made);
        ResultHost::instance()->close(shown);
        QTRY_VERIFY(!made->property("visible").toBool());
        QCOMPARE(closedWith, -1);
        QCOMPARE(resultDialog()->property("item").value<QObject *>(), made);
    }

    // Poppins for all text and Urbanist for app-bar titles come with the client.
    void theThemeFontsAreLoaded()
    {
        const QStringList families = QFontDatabase::families();
        QVERIFY(families.contains(QStringLiteral("Poppins")));
        QVERIFY(families.contains(QStringLiteral("Urbanist")));
        // What the theme picks, as the client's QML sees it.
        QQmlComponent probe(view()->engine());
        probe.setData("import QtQml\nimport Tasklora.Shared\nQtObject { property string text: Theme.fontFamily;"
                      " property string title: Theme.titleFontFamily }",
                      QUrl(QStringLiteral("qrc:/probe.qml")));
        std::unique_ptr<QObject> theme(probe.create());
        QVERIFY2(theme, qPrintable(probe.errorString()));
        QCOMPARE(theme->property("text").toString(), QStringLiteral("Poppins"));
        QCOMPARE(theme->property("title").toString(), QStringLiteral("Urbanist"));
    }

    // A push message in the foreground, or one that opened the client, is a 5 s success
    // toast in the root frame's one toast host; absent texts are shown empty.
    void pushMessagesShowToasts()
    {
        auto messaging = Locator::instance().get<NotificationService>();
        ToastModel *toasts = ToastService::instance()->toasts();
        QVERIFY(toasts);
        e2e::dismissToasts();
        emit messaging->onForegroundNotification(
            push::Notification{QStringLiteral("Mission accepted"), QStringLiteral("Yacine accepted your request")});
        emit messaging->onBackgroundNotificationOpenedApp(push::Notification{});
        QCOMPARE(toasts->rowCount(), 2);
        const ToastModel::Toast first = toasts->toasts().at(0);
        QCOMPARE(first.kind, ToastModel::Success);
        QCOMPARE(first.title, QStringLiteral("Mission accepted"));
        QCOMPARE(first.message, QStringLiteral("Yacine accepted your request"));
        QCOMPARE(first.durationMs, 5000);
        const ToastModel::Toast second = toasts->toasts().at(1);
        QCOMPARE(second.title, QString());
        QCOMPARE(second.message, QString());
        QCOMPARE(second.durationMs, 5000);

        QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("toastTitle")), 5000);
        QCOMPARE(field(QStringLiteral("toastTitle"))->property("text").toString(), QStringLiteral("Mission accepted"));
        shot(QStringLiteral("toast_en"));
        // The close button is always there.
        click(QStringLiteral("toastClose"));
        QTRY_COMPARE_WITH_TIMEOUT(toasts->rowCount(), 1, 5000);
        e2e::dismissToasts();
    }

    // A location the router cannot resolve shows the shared error page, not a placeholder;
    // its button goes back.
    void anUnresolvableLocationShowsTheErrorPage()
    {
        QString chain = QStringLiteral("/home");
        for (int i = 0; i < 6; ++i)
            chain = QStringLiteral("/?from=") + QString::fromLatin1(QUrl::toPercentEncoding(chain));
        DefaultRouter::routerProvider().go(chain);
        QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("errorPage")), 5000);
        QCOMPARE(field(QStringLiteral("errorPage"))->property("title").toString(), QStringLiteral("Error"));
        QVERIFY(!field(QStringLiteral("routeTitle")));
        QQuickItem *page = field(QStringLiteral("errorPage"));
        bool foundBack = false;
        const std::function<void(QQuickItem *)> look = [&](QQuickItem *item) {
            for (QQuickItem *child : item->childItems()) {
                if (child->property("text").toString() == QLatin1String("Generic go back")) {
                    foundBack = true;
                    QTest::mouseClick(view(), Qt::LeftButton, {}, e2e::centreOf(child));
                    return;
                }
                look(child);
                if (foundBack)
                    return;
            }
        };
        look(page);
        QVERIFY(foundBack);
        QTRY_COMPARE_WITH_TIMEOUT(router()->path(), QStringLiteral("/home"), 5000);
    }

    // Crossing 480 or 1024 px swaps the frame and the page's variant, not the page's state:
    // the typed name and password, the ticked terms and the issued challenge token stay.
    void theSignInPageKeepsItsFieldsAcrossLayouts()
    {
        resizeTo(1100);
        DefaultRouter::routerProvider().go(QStringLiteral("/login"));
        QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("usernameField")), 10000);
        QVERIFY(field(QStringLiteral("rootDesktop")));
        QPointer<QQuickItem> pages = m_client.anyItem(QStringLiteral("rootPages"));
        QVERIFY(pages);
        typeInto(QStringLiteral("usernameField"), QStringLiteral("amina"));
        typeInto(QStringLiteral("passwordField"), QStringLiteral("Secret2024"));
        click(QStringLiteral("termsBox"));
        const QString token = waitForChallengeToken();
        QVERIFY(!token.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("signInButton"))->isEnabled(), 5000);
        shot(QStringLiteral("signin_1100_en"));

        for (const int width : {1000, 400}) {
            resizeTo(width);
            QTRY_VERIFY_WITH_TIMEOUT(field(width > 480 ? QStringLiteral("rootTablet") : QStringLiteral("rootMobile")),
                                     5000);
            // The same pages, moved into the new frame.
            QCOMPARE(m_client.anyItem(QStringLiteral("rootPages")), pages.data());
            QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("usernameField")), 5000);
            QCOMPARE(field(QStringLiteral("usernameField"))->property("text").toString(), QStringLiteral("amina"));
            QCOMPARE(field(QStringLiteral("passwordField"))->property("text").toString(), QStringLiteral("Secret2024"));
            QVERIFY(field(QStringLiteral("termsBox"))->property("checked").toBool());
            SignInModel *notifier = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((notifier = signInNotifier()) != nullptr, 5000);
            QVERIFY(notifier->hasValidationToken());
            QVERIFY(field(QStringLiteral("signInButton"))->isEnabled());
            shot(QStringLiteral("signin_%1_en").arg(width));
        }
        resizeTo(1280);
        QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("rootDesktop")), 5000);
        QCOMPARE(field(QStringLiteral("usernameField"))->property("text").toString(), QStringLiteral("amina"));
        // A fresh sign-in state for the next visit.
        DefaultRouter::routerProvider().go(QStringLiteral("/home"));
        QTRY_VERIFY_WITH_TIMEOUT(!field(QStringLiteral("usernameField")), 5000);
    }

    // A change of language builds the whole view tree anew: texts set once, at creation or
    // in a handler, come up in the new language and the layout mirrors for Arabic.
    void aLanguageChangeRebuildsTheViewTree()
    {
        DefaultRouter::routerProvider().go(QStringLiteral("/login"));
        QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("signInButton")), 10000);
        LocalizationService *l10n = LocalizationService::instance();
        QCOMPARE(l10n->currentLocale(), QStringLiteral("en_US"));
        QPointer<QQuickItem> pages = m_client.anyItem(QStringLiteral("rootPages"));
        for (const QString &code : {QStringLiteral("fr_FR"), QStringLiteral("ar_DZ"), QStringLiteral("en_US")}) {
            // A text set in a handler, which no binding would ever refresh.
            QPointer<QQuickItem> button = field(QStringLiteral("signInButton"));
            button->setProperty("text", qtTrId("Get_Started"));
            const QString before = button->property("text").toString();
            awaitTask(l10n->changeLanguage(code));
            QTRY_VERIFY_WITH_TIMEOUT(!pages, 5000);
            QTRY_VERIFY_WITH_TIMEOUT(!button, 5000);
            pages = m_client.anyItem(QStringLiteral("rootPages"));
            QVERIFY(pages);
            QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("signInButton")), 10000);
            const QString after = field(QStringLiteral("signInButton"))->property("text").toString();
            QCOMPARE(after, qtTrId("Get_Started"));
            QVERIFY2(after != before, qPrintable(after));
            const bool arabic = code.startsWith(QLatin1String("ar"));
            QCOMPARE(QGuiApplication::layoutDirection(), arabic ? Qt::RightToLeft : Qt::LeftToRight);
            // The challenge is shown in the new language too (its web view's language).
            QQuickItem *challenge = field(QStringLiteral("humanCheck"));
            auto *check = challenge ? challenge->property("controller").value<HumanCheckController *>() : nullptr;
            QVERIFY(check);
            QCOMPARE(check->pageLanguage(), HumanCheckController::languageTag(code));
            // Mirrored under Arabic: the reset link, anchored to the right, sits on the left.
            QQuickItem *link = field(QStringLiteral("resetLink"));
            QVERIFY(link);
            const qreal centre = link->mapToScene(QPointF(link->width() / 2, 0)).x();
            const QQuickItem *card = field(QStringLiteral("signInCard"));
            const qreal cardCentre = card->mapToScene(QPointF(card->width() / 2, 0)).x();
            QCOMPARE(centre < cardCentre, arabic);
            if (arabic && screenshots()) {
                typeInto(QStringLiteral("usernameField"), QStringLiteral("amina"));
                for (const int width : {1100, 400}) {
                    resizeTo(width);
                    QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("usernameField")), 5000);
                    shot(QStringLiteral("signin_%1_ar").arg(width));
                }
                resizeTo(1280);
            }
        }
        // Kept in the per-user preferences for the next start.
        QSettings preferences(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("vexworks"),
                              QStringLiteral("tasklora"));
        QCOMPARE(preferences.value(QStringLiteral("locale")).toString(), QStringLiteral("en_US"));
        DefaultRouter::routerProvider().go(QStringLiteral("/home"));
    }

    // The user name typed with real keys is still in the field of the form built anew in another
    // language, and in the sign-in state it sends; a new visit of the page starts empty.
    void aLanguageChangeKeepsTheTypedUserName()
    {
        QVERIFY(signedOut());
        useLanguage(QStringLiteral("en_US"));
        DefaultRouter::routerProvider().go(QStringLiteral("/login"));
        QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("usernameField")), 10000);
        typeInto(QStringLiteral("usernameField"), QStringLiteral("amina"));
        QTRY_COMPARE(signInNotifier()->username(), QStringLiteral("amina"));
        for (const QString &code : {QStringLiteral("fr_FR"), QStringLiteral("en_US")}) {
            useLanguage(code);
            QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("usernameField")), 10000);
            QCOMPARE(field(QStringLiteral("usernameField"))->property("text").toString(), QStringLiteral("amina"));
            QCOMPARE(signInNotifier()->username(), QStringLiteral("amina"));
            shot(QStringLiteral("signin_kept_name_1280_") + code.left(2));
        }
        DefaultRouter::routerProvider().go(QStringLiteral("/home"));
        QTRY_VERIFY_WITH_TIMEOUT(!field(QStringLiteral("usernameField")), 5000);
        DefaultRouter::routerProvider().go(QStringLiteral("/login"));
        QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("usernameField")), 10000);
        QCOMPARE(field(QStringLiteral("usernameField"))->property("text").toString(), QString());
        DefaultRouter::routerProvider().go(QStringLiteral("/home"));
    }

    void requestsAPasswordResetWithTheChallengeToken()
    {
        DefaultRouter::routerProvider().go(QStringLiteral("/resetPassword"));
        QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("sendButton")), 10000);
        typeInto(QStringLiteral("emailField"), QStringLiteral("amina@example.com"));
        const QString token = waitForChallengeToken();
        QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("sendButton"))->isEnabled(), 5000);
        click(QStringLiteral("sendButton"));

        QTRY_VERIFY_WITH_TIMEOUT(shownPicture(QStringLiteral("go_worker.png")), 10000);
        const auto sent = m_client.backend().requestsTo(QStringLiteral("/password/forgot_password"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().request.header("X-Turnstile-Token"), token.toUtf8());
        QVERIFY(sent.first().request.body.contains("amina@example.com"));
        QTRY_VERIFY_WITH_TIMEOUT(!shownPicture(QStringLiteral("go_worker.png")), 10000);
    }

    // A link from a mail program started as a second client: it hands the link to this one
    // over the single-instance socket and ends. Links of the app's scheme open their page
    // whatever their host; web links only for the configured client host
    // ("client.tasklora.test"). The window comes to the front either way.
    void aLinkOfAnyHostReachesTheRunningClient_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opens");
        // clang-format off
        QTest::newRow("app scheme, configured host") << "tasklora://client.tasklora.test/newPassword?token=reset-8&login=yacine" << true;
        QTest::newRow("app scheme, other host") << "tasklora://mail.example.test/newPassword?token=reset-8&login=yacine" << true;
        QTest::newRow("app scheme, no host") << "tasklora:///newPassword?token=reset-8&login=yacine" << true;
        QTest::newRow("web, configured host") << "https://client.tasklora.test/newPassword?token=reset-8&login=yacine" << true;
        QTest::newRow("web, other host") << "https://mail.example.test/newPassword?token=reset-8&login=yacine" << false;
        // clang-format on
    }

    void aLinkOfAnyHostReachesTheRunningClient()
    {
        QFETCH(QString, link);
        QFETCH(bool, opens);
        DefaultRouter::routerProvider().go(QStringLiteral("/login"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/login"));
        view()->hide();

        ClientApplication second(nullptr, m_client.assetsPath(), {QStringLiteral("tasklora"), link});
        QCOMPARE(second.start(), ClientApplication::StartResult::AlreadyRunning);
        QTRY_VERIFY_WITH_TIMEOUT(view()->isVisible(), 5000);
        if (opens) {
            QTRY_COMPARE_WITH_TIMEOUT(router()->path(), QStringLiteral("/newPassword"), 5000);
            QCOMPARE(router()->queryParameters().value(QStringLiteral("token")).toString(), QStringLiteral("reset-8"));
            QCOMPARE(router()->queryParameters().value(QStringLiteral("login")).toString(), QStringLiteral("yacine"));
            QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("newPasswordField")), 10000);
        } else {
            QCOMPARE(router()->path(), QStringLiteral("/login"));
        }
    }

    // The link of a reset e-mail: the new password is sent trimmed, with the link's token and
    // the challenge's; then the sign-in page.
    void setsANewPasswordFromTheResetLink()
    {
        DefaultRouter::routerProvider().go(QStringLiteral("/newPassword?token=reset-7&login=yacine"));
        QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("saveButton")), 10000);
        typeInto(QStringLiteral("newPasswordField"), QStringLiteral(" Yacine2025pass "));
        typeInto(QStringLiteral("confirmPasswordField"), QStringLiteral("Yacine2025pass  "));
        const QString token = waitForChallengeToken();
        QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("saveButton"))->isEnabled(), 5000);
        click(QStringLiteral("saveButton"));

        QTRY_COMPARE_WITH_TIMEOUT(router()->path(), QStringLiteral("/login"), 10000);
        // The confirmation outlives the page: it shows over the sign-in page.
        QTRY_VERIFY_WITH_TIMEOUT(shownPicture(QStringLiteral("go_worker.png")), 5000);
        QCOMPARE(ResultHost::instance()->title(), qtTrId("password_updated_successfully"));
        const auto sent = m_client.backend().requestsTo(QStringLiteral("/password/confirm_reset_password"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().status, 200);
        QCOMPARE(sent.first().request.header("X-Turnstile-Token"), token.toUtf8());
        const QByteArray body = sent.first().request.body;
        QVERIFY2(body.contains("\"password\":\"Yacine2025pass\""), body.constData());
        QVERIFY2(body.contains("\"token\":\"reset-7\""), body.constData());
        QTRY_VERIFY_WITH_TIMEOUT(!shownPicture(QStringLiteral("go_worker.png")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(e2e::popupsGone(view()), 5000);
    }

    // A refused new password: the back end's message stays until a tap outside closes it, and
    // a new challenge comes for the next attempt; the page stays.
    void aRefusedNewPasswordSaysWhyAndAsksForANewCheck()
    {
        const QString path = QStringLiteral("/password/confirm_reset_password");
        const qsizetype before = m_client.backend().requestsTo(path).size();
        DefaultRouter::routerProvider().go(QStringLiteral("/newPassword?token=reset-9&login=nobody"));
        QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("saveButton")), 10000);
        typeInto(QStringLiteral("newPasswordField"), QStringLiteral("Nobody2025pass"));
        typeInto(QStringLiteral("confirmPasswordField"), QStringLiteral("Nobody2025pass"));
        const QString used = waitForChallengeToken();
        QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("saveButton"))->isEnabled(), 5000);
        click(QStringLiteral("saveButton"));

        QTRY_VERIFY_WITH_TIMEOUT(shownPicture(QStringLiteral("oops.png")), 10000);
        const auto sent = m_client.backend().requestsTo(path);
        QCOMPARE(sent.size(), before + 1);
        QCOMPARE(sent.last().status, 404);
        QCOMPARE(router()->path(), QStringLiteral("/newPassword"));
        const QString next = waitForChallengeToken();
        QVERIFY(!next.isEmpty() && next != used);
        QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("saveButton"))->isEnabled(), 5000);

        QVERIFY(shownPicture(QStringLiteral("oops.png"))); // no timer closes it
        QTest::mouseClick(view(), Qt::LeftButton, {}, QPoint(4, 4));
        QTRY_VERIFY_WITH_TIMEOUT(!shownPicture(QStringLiteral("oops.png")), 5000);
    }

    void signsInAfterARefusalAndReturnsToFrom()
    {
        // A protected page while signed out lands on the sign-in page with "from".
        DefaultRouter::routerProvider().go(QStringLiteral("/profile"));
        QTRY_COMPARE_WITH_TIMEOUT(router()->path(), QStringLiteral("/login"), 10000);
        QCOMPARE(router()->queryParameters().value(QStringLiteral("from")).toString(), QStringLiteral("/profile"));
        QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("signInButton")), 10000);
        QVERIFY(!field(QStringLiteral("signInButton"))->isEnabled());

        typeInto(QStringLiteral("usernameField"), QStringLiteral("amina"));
        typeInto(QStringLiteral("passwordField"), QStringLiteral("Wrong2024pass"));
        click(QStringLiteral("termsBox"));
        const QString refusedToken = waitForChallengeToken();
        QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("signInButton"))->isEnabled(), 5000);
        click(QStringLiteral("signInButton"));

        // Refused: the dialog, and a new challenge before the next attempt.
        QTRY_VERIFY_WITH_TIMEOUT(shownPicture(QStringLiteral("oops.png")), 10000);
        QCOMPARE(m_client.backend().requestsTo(QStringLiteral("/token/login_member")).size(), 1);
        QCOMPARE(m_client.backend().requestsTo(QStringLiteral("/token/login_member")).first().status, 401);
        QCOMPARE(router()->path(), QStringLiteral("/login"));
        QTRY_VERIFY_WITH_TIMEOUT(!shownPicture(QStringLiteral("oops.png")), 10000);
        const QString token = waitForChallengeToken();
        QVERIFY(token != refusedToken);

        typeInto(QStringLiteral("passwordField"), QStringLiteral("Amina2024pass"), true);
        QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("signInButton"))->isEnabled(), 5000);
        click(QStringLiteral("signInButton"));

        QTRY_COMPARE_WITH_TIMEOUT(router()->location(), QStringLiteral("/profile"), 20000);
        const auto sent = m_client.backend().requestsTo(QStringLiteral("/token/login_member"));
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.last().status, 200);
        QCOMPARE(sent.last().request.header("X-Turnstile-Token"), token.toUtf8());
        QVERIFY(token.startsWith(QStringLiteral("human-check-token-")));
        const auto auth = Locator::instance().get<AuthService>();
        QVERIFY(auth->isConnected());
        QCOMPARE(auth->currentUser()->login(), QStringLiteral("amina"));
    }

    // The bars read the signed-in user: free plus paid coins and the photo, fetched with the
    // bearer token through the picture provider of the application's engine.
    void theBarsShowTheSignedInUser()
    {
        resizeTo(1280);
        // Signed in by the tests before; alone, here.
        if (!Locator::instance().get<AuthService>()->isConnected())
            QVERIFY2(m_client.signIn(QStringLiteral("amina")), qPrintable(m_client.error()));
        DefaultRouter::routerProvider().go(QStringLiteral("/home"));
        const auto coins = [this] {
            QQuickItem *counter = field(QStringLiteral("coinCounter"));
            return counter ? counter->property("coinsText").toString() : QString();
        };
        QTRY_COMPARE_WITH_TIMEOUT(coins(), QStringLiteral("35"), 10000);

        // The sign-in switched to the user's language; the tree is rebuilt once more.
        QTRY_COMPARE_WITH_TIMEOUT(LocalizationService::instance()->currentLocale(), QStringLiteral("fr_FR"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(avatarPhoto(), 10000);
        QCOMPARE(avatarPhoto()->property("path").toString(), QStringLiteral("users/1/photo/f-amina-photo/download"));
        QTRY_COMPARE_WITH_TIMEOUT(avatarPhoto()->property("status").toInt(), 1 /* Image.Ready */, 10000);
        const auto fetched = m_client.backend().requestsTo(QStringLiteral("/users/1/photo/f-amina-photo/download"));
        QVERIFY(!fetched.isEmpty());
        QCOMPARE(fetched.last().status, 200);
        const auto auth = Locator::instance().get<AuthService>();
        QCOMPARE(fetched.last().request.header("Authorization"), ("Bearer " + auth->accessToken()).toUtf8());
        if (screenshots()) {
            // The bar in English, then in Arabic with a toast.
            for (const QString &code : {QStringLiteral("en_US"), QStringLiteral("ar_DZ")}) {
                awaitTask(LocalizationService::instance()->changeLanguage(code));
                QTRY_COMPARE_WITH_TIMEOUT(coins(), QStringLiteral("35"), 10000);
                QTRY_COMPARE_WITH_TIMEOUT(avatarPhoto() ? avatarPhoto()->property("status").toInt() : 0, 1, 10000);
                if (code == QLatin1String("en_US")) {
                    shot(QStringLiteral("bar_signed_in_en"));
                    continue;
                }
                ToastService::instance()->showSuccess(QStringLiteral("تم قبول المهمة"),
                                                      QStringLiteral("قبل ياسين طلبك"));
                shot(QStringLiteral("bar_signed_in_toast_ar"));
                e2e::dismissToasts();
            }
            awaitTask(LocalizationService::instance()->changeLanguage(QStringLiteral("en_US")));
            QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("coinCounter")), 10000);
        }
    }

    // "Log out" in the avatar menu, confirmed: the session ends, the stored token is gone and
    // a protected page asks for a sign-in again.
    void loggingOutEndsTheSession()
    {
        if (!Locator::instance().get<AuthService>()->isConnected())
            QVERIFY2(m_client.signIn(QStringLiteral("amina")), qPrintable(m_client.error()));
        // A rebuild of the view tree still pending from a change of language happens first.
        QCoreApplication::processEvents();
        QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("avatarMenuButton")), 5000);
        click(QStringLiteral("avatarMenuButton"));
        QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("avatarMenu_logout")), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(settled(field(QStringLiteral("avatarMenu_logout"))), 5000);
        click(QStringLiteral("avatarMenu_logout"));
        QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("confirmLogoutButton")), 5000);
        // Past the dialog's entry animation (fading and scaling in).
        QTRY_VERIFY_WITH_TIMEOUT(settled(field(QStringLiteral("confirmLogoutButton"))), 5000);
        click(QStringLiteral("confirmLogoutButton"));

        const auto auth = Locator::instance().get<AuthService>();
        QTRY_VERIFY_WITH_TIMEOUT(!auth->isConnected(), 10000);
        const auto storage = Locator::instance().get<StorageService>();
        QCOMPARE(awaitTask(storage->readKey(QStringLiteral("UserToken"))), std::optional<QString>());
        QTRY_COMPARE_WITH_TIMEOUT(router()->path(), QStringLiteral("/home"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!field(QStringLiteral("coinCounter")), 5000);

        DefaultRouter::routerProvider().go(QStringLiteral("/profile"));
        QTRY_COMPARE_WITH_TIMEOUT(router()->path(), QStringLiteral("/login"), 5000);
    }

    // Right after a logout, the sign-in page takes what is typed (the logout confirmation is
    // gone, not left invisible over it), and typing goes on while the challenge loads: its web
    // view does not take the keyboard.
    void typingGoesOnWhileTheChallengeLoads()
    {
        resizeTo(1280);
        // The challenge script comes late, so that it loads while the name is being typed.
        m_client.backend().delay("GET", QStringLiteral("^/human-check/api.js$"), 1500);
        DefaultRouter::routerProvider().go(QStringLiteral("/login"));
        QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("usernameField")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(settled(field(QStringLiteral("usernameField"))), 5000);
        typeInto(QStringLiteral("usernameField"), QStringLiteral("ami"));
        auto *input = field(QStringLiteral("usernameField"))->property("field").value<QQuickItem *>();
        QVERIFY(input && input->hasActiveFocus());
        QVERIFY(!waitForChallengeToken().isEmpty());
        for (const QChar c : QStringLiteral("na"))
            QTest::keyClick(view(), c.toLatin1());
        m_client.backend().clearOverrides();
        QCOMPARE(field(QStringLiteral("usernameField"))->property("text").toString(), QStringLiteral("amina"));
        QVERIFY(input->hasActiveFocus());
        DefaultRouter::routerProvider().go(QStringLiteral("/home"));
        QTRY_VERIFY_WITH_TIMEOUT(!field(QStringLiteral("usernameField")), 5000);
    }

    // Going back from a sign-in page just opened, at several moments of its challenge's load:
    // at once, and when the web view sets its page up (its background is set then, shortly
    // before the load's first navigation is decided) or a number of posted events later. The
    // page's items are deleted after it is left; a navigation that comes in between must not
    // bring the client down, and the web view goes with its page.
    void leavingTheSignInPageWhileTheChallengeLoads()
    {
        resizeTo(1280);
        // The challenge's script comes late, so that every round leaves during the load.
        m_client.backend().delay("GET", QStringLiteral("^/human-check/api.js$"), 1500);
        // The moment the navigation is decided moves from run to run: each one, six times.
        QList<int> moments{-1};
        for (int round = 0; round < 6; ++round) {
            for (int hops = 0; hops <= 16; ++hops)
                moments.append(hops);
        }
        for (const int hops : moments) {
            DefaultRouter::routerProvider().go(QStringLiteral("/login"));
            QPointer<QQuickItem> web = challengeWebView(view()->contentItem());
            QVERIFY(web);
            OnSignal setUp;
            bool started = false;
            std::function<void(int)> leaveAfter = [&](int left) {
                if (left <= 0)
                    DefaultRouter::routerProvider().go(QStringLiteral("/home"));
                else
                    QMetaObject::invokeMethod(
                        &setUp, [&, left] { leaveAfter(left - 1); }, Qt::QueuedConnection);
            };
            if (hops < 0) {
                DefaultRouter::routerProvider().go(QStringLiteral("/home"));
            } else {
                setUp.run = [&, hops] {
                    if (!std::exchange(started, true))
                        leaveAfter(hops);
                };
                setUp.follow(web, "backgroundColor");
                QTRY_VERIFY_WITH_TIMEOUT(started, 10000);
            }
            QTRY_VERIFY_WITH_TIMEOUT(!web, 10000);
            QTRY_COMPARE(router()->path(), QStringLiteral("/home"));
        }
        m_client.backend().clearOverrides();
    }

    // Keyboard only: the page opens with the name field focused; Tab walks name, password, the
    // terms box (drawn focused) and "Get Started"; Space ticks the box and Enter signs in.
    void signsInWithTheKeyboardOnly()
    {
        resizeTo(1280);
        DefaultRouter::routerProvider().go(QStringLiteral("/login"));
        QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("usernameField")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(settled(field(QStringLiteral("usernameField"))), 5000);
        auto *name = field(QStringLiteral("usernameField"))->property("field").value<QQuickItem *>();
        auto *password = field(QStringLiteral("passwordField"))->property("field").value<QQuickItem *>();
        QVERIFY(name && password);
        QTRY_VERIFY_WITH_TIMEOUT(name->hasActiveFocus(), 5000);
        const auto type = [this](const QString &text) {
            for (const QChar c : text)
                QTest::keyClick(view(), c.toLatin1());
        };
        type(QStringLiteral("amina"));
        QTest::keyClick(view(), Qt::Key_Tab);
        QVERIFY(password->hasActiveFocus());
        type(QStringLiteral("Amina2024pass"));
        // The reset link, then the terms box.
        QTest::keyClick(view(), Qt::Key_Tab);
        QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("resetLink"))->hasActiveFocus(), 2000);
        QTest::keyClick(view(), Qt::Key_Tab);
        QQuickItem *terms = field(QStringLiteral("termsBox"));
        QVERIFY(terms);
        QTRY_VERIFY_WITH_TIMEOUT(terms->hasActiveFocus(), 2000);
        QVERIFY(terms->property("visualFocus").toBool());
        QTest::keyClick(view(), Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(terms->property("checked").toBool(), 2000);
        QVERIFY(!waitForChallengeToken().isEmpty());
        QQuickItem *button = field(QStringLiteral("signInButton"));
        QTRY_VERIFY_WITH_TIMEOUT(button->isEnabled(), 5000);
        // Past the two links of the terms.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(view(), Qt::Key_Tab);
        QVERIFY(button->hasActiveFocus());
        QVERIFY(button->property("visualFocus").toBool());
        shot(QStringLiteral("signin_keyboard_focus_1280_en"));
        const auto sent = m_client.backend().requestsTo(QStringLiteral("/token/login_member")).size();
        QTest::keyClick(view(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(Locator::instance().get<AuthService>()->isConnected(), 20000);
        QCOMPARE(m_client.backend().requestsTo(QStringLiteral("/token/login_member")).size(), sent + 1);
        awaitTask(Locator::instance().get<AuthService>()->closeSession());
        QTRY_VERIFY_WITH_TIMEOUT(!Locator::instance().get<AuthService>()->isConnected(), 10000);
    }

    // The links under the form are Tab stops that show their focus, in the order they are read
    // ("Reset password?", the terms box, "Terms and Conditions", "Privacy Policy"): Enter or Space
    // on a terms link opens its page in the browser, and Enter on the reset link the reset form.
    void theLinksOfTheSignInFormAreTabStops_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("locale");
        QTest::newRow("1280 en") << 1280 << "en_US";
        QTest::newRow("400 ar") << 400 << "ar_DZ";
    }

    void theLinksOfTheSignInFormAreTabStops()
    {
        QFETCH(int, width);
        QFETCH(QString, locale);
        QVERIFY(signedOut());
        useLanguage(locale);
        resizeTo(width);
        DefaultRouter::routerProvider().go(QStringLiteral("/login"));
        QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("usernameField")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(settled(field(QStringLiteral("usernameField"))), 5000);
        auto *name = field(QStringLiteral("usernameField"))->property("field").value<QQuickItem *>();
        QVERIFY(name);
        name->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(name->hasActiveFocus());
        const auto ringShown = [this](QQuickItem *item) {
            return e2e::findVisible(view()->contentItem(), [item](QQuickItem *ring) {
                return ring->objectName() == QLatin1String("focusRing")
                    && ring->property("control").value<QQuickItem *>() == item;
            });
        };
        const auto tabTo = [this](QQuickItem *item) {
            for (int i = 0; i < 12 && !item->hasActiveFocus(); ++i)
                QTest::keyClick(view(), Qt::Key_Tab);
            return item->hasActiveFocus();
        };
        QQuickItem *reset = field(QStringLiteral("resetLink"));
        QQuickItem *terms = field(QStringLiteral("termsLink"));
        QQuickItem *privacy = field(QStringLiteral("privacyLink"));
        QVERIFY(reset && terms && privacy);
        QVERIFY(tabTo(reset));
        QVERIFY(ringShown(reset));
        QTest::keyClick(view(), Qt::Key_Tab);
        QVERIFY(field(QStringLiteral("termsBox"))->hasActiveFocus());
        QTest::keyClick(view(), Qt::Key_Tab);
        QVERIFY(terms->hasActiveFocus());
        QVERIFY(ringShown(terms));
        shot(QStringLiteral("signin_terms_link_focused_%1_%2").arg(width).arg(locale.left(2)));
        QTest::keyClick(view(), Qt::Key_Tab);
        QVERIFY(privacy->hasActiveFocus());
        QVERIFY(ringShown(privacy));

        // The pages open in the browser: caught here instead.
        UrlCatcher browser;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
        const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); });
        QTest::keyClick(view(), Qt::Key_Space);
        QTest::keyClick(view(), Qt::Key_Backtab);
        QVERIFY(terms->hasActiveFocus());
        QTest::keyClick(view(), Qt::Key_Return);
        QCOMPARE(browser.opened,
                 (QList<QUrl>{SignInLinks::pageUrl(QStringLiteral("privacy")),
                              SignInLinks::pageUrl(QStringLiteral("terms"))}));

        // Back over the terms box to the reset link: Enter opens the reset form.
        for (int i = 0; i < 2; ++i)
            QTest::keyClick(view(), Qt::Key_Backtab);
        QVERIFY(reset->hasActiveFocus());
        QTest::keyClick(view(), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(router()->path(), QStringLiteral("/resetPassword"), 5000);
        DefaultRouter::routerProvider().go(QStringLiteral("/login"));
        QTRY_COMPARE_WITH_TIMEOUT(router()->path(), QStringLiteral("/login"), 5000);
        useLanguage(QStringLiteral("en_US"));
    }

    // A first sign-in typed at once: the sign-in page's tour comes up while the user types
    // the name, and every key stays in the field, which keeps its focus; the bubble is a Tab
    // stop of its own. From there Tab goes round the whole window over stops that are all
    // seen and all show their focus, the bubble's included, without switching the tab; Escape
    // then skips the tour wherever the keyboard is.
    void theSignInTourLeavesTheKeysToTheField_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("locale");
        QTest::newRow("1280 en") << 1280 << "en_US";
        QTest::newRow("1280 ar") << 1280 << "ar_DZ";
        QTest::newRow("1000 en") << 1000 << "en_US";
    }

    void theSignInTourLeavesTheKeysToTheField()
    {
        QFETCH(int, width);
        QFETCH(QString, locale);
        QVERIFY(signedOut());
        DefaultRouter::routerProvider().go(QStringLiteral("/home"));
        useLanguage(locale);
        resizeTo(width);
        OnboardingNotifier &tours = OnboardingNotifier::onboardingProvider();
        QTRY_VERIFY(!tours.tourActive());
        DefaultRouter::routerProvider().go(QStringLiteral("/login"));
        QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("usernameField")), 10000);
        auto *name = field(QStringLiteral("usernameField"))->property("field").value<QQuickItem *>();
        QVERIFY(name);
        QTRY_VERIFY_WITH_TIMEOUT(name->hasActiveFocus(), 5000);
        const auto type = [this](const QString &text) {
            for (const QChar c : text)
                QTest::keyClick(view(), c.toLatin1());
        };
        type(QStringLiteral("ami"));
        // The page's tour comes up now, as it does once the page is drawn for a user who has
        // not seen it (the route's own turn has passed: the flag was set then).
        OnboardingState unseen = tours.state();
        unseen.isPostLoginDone = false;
        QQuickItem *frame
            = m_client.anyItem(width > 1024 ? QStringLiteral("rootDesktop") : QStringLiteral("rootTablet"));
        QVERIFY(frame);
        tours.decide(width <= 1024 ? OnboardingTours::Frame::Tablet : OnboardingTours::Frame::Desktop,
                     QStringLiteral("/login"), unseen, DefaultRouter::routerProvider().signedIn(), frame);
        QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("tourCard")), 10000);
        QVERIFY(name->hasActiveFocus());
        type(QStringLiteral("na"));
        QCOMPARE(name->property("text").toString(), QStringLiteral("amina"));
        QVERIFY(name->hasActiveFocus());
        shot(QStringLiteral("signin_tour_typing_%1_%2").arg(width).arg(locale.left(2)));

        // Tab round the window, back to the name, once the bubble has faded in (on the desktop,
        // where the step waits for the user; the tablet's closes itself after 5 s).
        QQuickItem *tabs = field(QStringLiteral("signInTabs"));
        QVERIFY(tabs);
        if (width > 1024) {
            QTRY_VERIFY_WITH_TIMEOUT(settled(field(QStringLiteral("tourCard"))), 5000);
            QStringList stops;
            bool bubble = false;
            for (int i = 0; i < 40; ++i) {
                QTest::keyClick(view(), Qt::Key_Tab);
                QQuickItem *stop = view()->activeFocusItem();
                QVERIFY(stop);
                stops << describe(stop);
                if (stop == name)
                    break;
                QVERIFY2(seen(stop), qPrintable(stops.join(QStringLiteral(" > "))));
                QVERIFY2(showsFocus(stop), qPrintable(stops.join(QStringLiteral(" > "))));
                if (!bubble && within(stop, QStringLiteral("tourCard")))
                    shot(QStringLiteral("signin_tour_tab_bubble_%1_%2").arg(width).arg(locale.left(2)));
                if (within(stop, QStringLiteral("signInTabs")))
                    shot(QStringLiteral("signin_tour_tab_tabs_%1_%2").arg(width).arg(locale.left(2)));
                bubble = bubble || within(stop, QStringLiteral("tourCard"));
                // The challenge's page (where web views may open) moves Tab through its own
                // controls as it decides; it is the stop before the name, where the round ends.
                if (within(stop, QStringLiteral("humanCheck"))) {
                    name->forceActiveFocus(Qt::TabFocusReason);
                    break;
                }
            }
            QVERIFY2(name->hasActiveFocus(), qPrintable(stops.join(QStringLiteral(" > "))));
            QVERIFY(bubble);
        }
        QCOMPARE(tabs->property("currentIndex").toInt(), 0);
        QCOMPARE(name->property("text").toString(), QStringLiteral("amina"));

        // Escape skips the tour from the field, which keeps the keyboard.
        if (field(QStringLiteral("tourCard"))) {
            QTest::keyClick(view(), Qt::Key_Escape);
            QTRY_VERIFY_WITH_TIMEOUT(!field(QStringLiteral("tourCard")), 5000);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!tours.tourActive(), 5000);
        QVERIFY(tours.state().isPostLoginDone);
        QVERIFY(name->hasActiveFocus());
        type(QStringLiteral("x"));
        QCOMPARE(name->property("text").toString(), QStringLiteral("aminax"));
    }

    // A session the back end no longer renews ends on the sign-in page, which says why; the
    // next sign-in takes the word away.
    void anExpiredSessionIsExplained()
    {
        const auto auth = Locator::instance().get<AuthService>();
        QVERIFY2(m_client.signIn(QStringLiteral("amina")), qPrintable(m_client.error()));
        QVERIFY(!auth->sessionExpired());
        m_client.backend().revokeAllTokens();
        m_client.backend().data()["refresh_tokens"] = nlohmann::ordered_json::object();

        DefaultRouter::routerProvider().go(QStringLiteral("/profile"));
        QTRY_VERIFY_WITH_TIMEOUT(!auth->isConnected(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(router()->path(), QStringLiteral("/login"), 20000);
        QVERIFY(auth->sessionExpired());
        QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("sessionExpiredNotice")), 10000);
        shot(QStringLiteral("signin_expired_1280_en"));

        QVERIFY2(m_client.signIn(QStringLiteral("amina")), qPrintable(m_client.error()));
        QVERIFY(!auth->sessionExpired());
        QTRY_VERIFY(!field(QStringLiteral("sessionExpiredNotice")));
    }

    // The language chip of the bar, clicked, opens its menu over any page, and a click on an
    // entry switches the language.
    void theLanguageChipSwitchesTheLanguage_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("home 1280x720") << "/home" << QSize(1280, 720) << "en_US"
                                       << "fr_FR";
        QTest::newRow("sign-in 1280x720") << "/login" << QSize(1280, 720) << "en_US"
                                          << "ar_DZ";
        QTest::newRow("sign-in 1280x720 Arabic") << "/login" << QSize(1280, 720) << "ar_DZ"
                                                 << "en_US";
        QTest::newRow("sign-in 800x600") << "/login" << QSize(800, 600) << "en_US"
                                         << "fr_FR";
        QTest::newRow("home 400x700") << "/home" << QSize(400, 700) << "fr_FR"
                                      << "en_US";
    }

    void theLanguageChipSwitchesTheLanguage()
    {
        QFETCH(QString, page);
        QFETCH(QSize, size);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QVERIFY(signedOut());
        LocalizationService *l10n = LocalizationService::instance();
        useLanguage(from);
        view()->resize(size);
        QTRY_COMPARE_WITH_TIMEOUT(view()->contentItem()->size(), QSizeF(size), 5000);
        DefaultRouter::routerProvider().go(page);
        if (page == QLatin1String("/login")) {
            QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("usernameField")), 10000);
            // The challenge has loaded, as when a user reaches for the chip.
            QVERIFY(!waitForChallengeToken().isEmpty());
        }
        QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("languageChip")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(settled(field(QStringLiteral("languageChip"))), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(e2e::popupsGone(view()), 5000);

        click(QStringLiteral("languageChip"));
        const QString entry = QStringLiteral("languageEntry_") + to;
        QTRY_VERIFY_WITH_TIMEOUT(field(entry), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(settled(field(entry)), 5000);
        // Still open once the click is over and drawn.
        QVERIFY(e2e::drawFrames(*view()));
        QVERIFY(field(entry));
        shot(QStringLiteral("language_menu_%1x%2_%3").arg(size.width()).arg(size.height()).arg(from.left(2)));
        click(entry);
        QTRY_COMPARE_WITH_TIMEOUT(l10n->currentLocale(), to, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("languageChip")), 10000);
    }

    // The card is usable at every window size the client allows, from the installed
    // window's 1280 x 720 down to the phone layout: what does not fit is reached with the
    // mouse wheel over the card, and a click on the button signs in.
    void theSignInCardIsUsableAtEveryWindowSize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("locale");
        for (const QString &locale : {QStringLiteral("en_US"), QStringLiteral("ar_DZ")}) {
            for (const QSize size : {QSize(1280, 720), QSize(1000, 720), QSize(800, 600), QSize(400, 700)}) {
                const QString name = QStringLiteral("%1x%2 %3").arg(size.width()).arg(size.height()).arg(locale);
                QTest::newRow(qPrintable(name)) << size << locale;
            }
        }
    }

    void theSignInCardIsUsableAtEveryWindowSize()
    {
        QFETCH(QSize, size);
        QFETCH(QString, locale);
        const auto auth = Locator::instance().get<AuthService>();
        QVERIFY(signedOut());
        DefaultRouter::routerProvider().go(QStringLiteral("/home"));
        useLanguage(locale);
        view()->resize(size);
        QTRY_COMPARE_WITH_TIMEOUT(view()->contentItem()->size(), QSizeF(size), 5000);
        DefaultRouter::routerProvider().go(QStringLiteral("/login"));
        QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("signInButton")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(settled(field(QStringLiteral("usernameField"))), 5000);
        const QString tag
            = QStringLiteral("signin_size_%1x%2_%3").arg(size.width()).arg(size.height()).arg(locale.left(2));
        shot(tag);

        // The card lies wholly in the window.
        QQuickItem *card = field(QStringLiteral("signInCard"));
        QVERIFY(card);
        const QRectF cardArea = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
        QVERIFY2(QRectF(QPointF(0, 0), QSizeF(size)).contains(cardArea), qPrintable(tag));
        // The wheel is turned where the challenge is, whose web view would take it.
        const QPointF wheelAt = e2e::centreOf(field(QStringLiteral("humanCheck")));

        const auto reachAndClick = [&](const QString &name) {
            QQuickItem *item = field(name);
            QVERIFY2(scrollToSee(item, wheelAt), qPrintable(name));
            QTest::mouseClick(view(), Qt::LeftButton, {}, e2e::centreOf(item));
        };
        const auto type = [this](const QString &text) {
            for (const QChar c : text)
                QTest::keyClick(view(), c.toLatin1());
        };
        reachAndClick(QStringLiteral("usernameField"));
        type(QStringLiteral("amina"));
        reachAndClick(QStringLiteral("passwordField"));
        type(QStringLiteral("Amina2024pass"));
        reachAndClick(QStringLiteral("termsBox"));
        QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("termsBox"))->property("checked").toBool(), 2000);
        QVERIFY(!waitForChallengeToken().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("signInButton"))->isEnabled(), 5000);
        const auto sent = m_client.backend().requestsTo(QStringLiteral("/token/login_member")).size();
        // The keyboard reaches every control too: from the top of the form, Tab scrolls down to
        // the button and Shift+Tab back up to the name.
        const auto shown = [this](QQuickItem *item) {
            QQuickItem *scroll = field(QStringLiteral("signInScroll"));
            return scroll
                && scroll->mapRectToScene(QRectF(0, 0, scroll->width(), scroll->height()))
                       .contains(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())));
        };
        auto *name = field(QStringLiteral("usernameField"))->property("field").value<QQuickItem *>();
        QQuickItem *button = field(QStringLiteral("signInButton"));
        QVERIFY(name);
        QVERIFY(scrollToTop(wheelAt));
        for (int i = 0; i < 12 && !button->hasActiveFocus(); ++i)
            QTest::keyClick(view(), Qt::Key_Tab);
        QVERIFY(button->hasActiveFocus());
        QVERIFY(shown(button));
        for (int i = 0; i < 12 && !name->hasActiveFocus(); ++i)
            QTest::keyClick(view(), Qt::Key_Backtab);
        QVERIFY(name->hasActiveFocus());
        QVERIFY(shown(name));

        QVERIFY(scrollToTop(wheelAt));
        QVERIFY(scrollToSee(button, wheelAt));
        shot(tag + QStringLiteral("_button"));
        reachAndClick(QStringLiteral("signInButton"));
        QTRY_VERIFY_WITH_TIMEOUT(auth->isConnected(), 20000);
        QCOMPARE(m_client.backend().requestsTo(QStringLiteral("/token/login_member")).size(), sent + 1);
    }

    // Signed in, the disk fills, a setting changes, then "Log out" from the avatar menu: the
    // next start over the same store file is signed out with the file's other values, and the
    // window says that the change made on the full disk could not be kept.
    void aLogoutOnAFullDiskIsKept()
    {
        useLanguage(QStringLiteral("en_US"));
        resizeTo(1280);
        const auto auth = Locator::instance().get<AuthService>();
        if (!auth->isConnected())
            QVERIFY2(m_client.signIn(QStringLiteral("amina")), qPrintable(m_client.error()));
        DefaultRouter::routerProvider().go(QStringLiteral("/home"));
        QTRY_COMPARE_WITH_TIMEOUT(router()->path(), QStringLiteral("/home"), 5000);
        // The bar of the signed-in user is built (a rebuild after the change of language or size
        // done), so that the avatar clicked below is the one that stays.
        QCoreApplication::processEvents();
        QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("coinCounter")), 10000);
        const auto storage = Locator::instance().get<StorageService>();
        QVERIFY(awaitTask(storage->containsKey(Session::storageKey())));
        awaitTask(storage->setString(QStringLiteral("kept_setting"), QStringLiteral("before")));
        QVERIFY(!storage->isUnwritable());
        {
            FileFaultScope full(FileFault{FileFault::atByte, 0});
            awaitTask(storage->setString(QStringLiteral("kept_setting"), QStringLiteral("after")));
            QVERIFY(storage->isUnwritable());

            QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("avatarMenuButton")), 5000);
            QTRY_VERIFY_WITH_TIMEOUT(e2e::popupsGone(view()), 5000);
            click(QStringLiteral("avatarMenuButton"));
            QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("avatarMenu_logout")), 5000);
            QTRY_VERIFY_WITH_TIMEOUT(settled(field(QStringLiteral("avatarMenu_logout"))), 5000);
            click(QStringLiteral("avatarMenu_logout"));
            QTRY_VERIFY_WITH_TIMEOUT(field(QStringLiteral("confirmLogoutButton")), 5000);
            QTRY_VERIFY_WITH_TIMEOUT(settled(field(QStringLiteral("confirmLogoutButton"))), 5000);
            click(QStringLiteral("confirmLogoutButton"));
            QTRY_VERIFY_WITH_TIMEOUT(!auth->isConnected(), 10000);
            QTRY_COMPARE_WITH_TIMEOUT(ResultHost::instance()->title(), qtTrId("signed_Out_Settings_Lost"), 10000);
        }
        QCOMPARE(ResultHost::instance()->message(), qtTrId("signed_Out_Settings_Lost_Details"));
        QTRY_COMPARE_WITH_TIMEOUT(router()->path(), QStringLiteral("/home"), 5000);
        shot(QStringLiteral("logout_full_disk_1280_en"));

        // The next start reads the same file with the same key.
        SecureStorage nextStart;
        QCOMPARE(awaitTask(nextStart.readKey(Session::storageKey())), std::optional<QString>());
        QCOMPARE(awaitTask(nextStart.readKey(QStringLiteral("kept_setting"))),
                 std::optional<QString>(QStringLiteral("before")));
        QVERIFY(!nextStart.isMemoryOnly());
        ResultHost::instance()->close(ResultHost::instance()->dialogId());
    }

    // A start that finds the store unreadable says that the user is signed out and the settings
    // reset; Escape closes that notice as it closes every other dialog.
    void theNoticeOfAResetStoreClosesOnEscape()
    {
        m_client.stop();
        {
            // A store the key at hand cannot open: kept aside at the start, which begins empty.
            const QString store = EncryptedFileStore::defaultFilePath();
            QVERIFY(QDir().mkpath(QFileInfo(store).path()));
            QFile file(store);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a store this key opens");
        }
        QVERIFY2(m_client.start(), qPrintable(m_client.error()));
        QTRY_COMPARE_WITH_TIMEOUT(ResultHost::instance()->title(), qtTrId("signed_Out_Settings_Lost"), 10000);
        QObject *dialog = view()->rootObject()->findChild<QObject *>(QStringLiteral("resultHostDialog"));
        QTRY_VERIFY_WITH_TIMEOUT(dialog && dialog->property("opened").toBool(), 10000);
        shot(QStringLiteral("store_reset_notice_1280_en"));
        // The window comes to the front, and the page under the notice has the keyboard.
        view()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(view()));
        QQuickItem *search = m_client.anyItem(QStringLiteral("mapSearchInput"));
        QVERIFY(search);
        search->forceActiveFocus();
        QVERIFY(search->hasActiveFocus());
        QTest::keyClick(view(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!ResultHost::instance()->isOpen(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(e2e::popupsGone(view()), 5000);
    }

    void cleanupTestCase() { m_client.stop(); }
};

int main(int argc, char **argv)
{
    QtWebEngineQuick::initialize();
    QApplication app(argc, argv); // the tray menu is a widget
    SignInE2eTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "signin_e2e_test.moc"
