// SPDX-License-Identifier: MIT
// The mission and map stores as the running client builds them, the stores as QML sees them,
// and the texts failing operations give.
#include "../mission_support/current_mission_stores.h"
#include "app/scope_root.h"
#include "await_task.h"

#include "app/register_dependencies.h"
#include "app/scope_builder.h"
#include "apps/client/chat/media/voice_media_cache.h"
#include "apps/client/home/map/home_pins_store.h"
#include "apps/client/home/map/initial_map_position.h"
#include "apps/client/mission/application/mission_store_set.h"
#include "components/picture_cache.h"
#include "core/missions/mission_failure.h"
#include "core/result/result_host.h"
#include "core/scope/user_scope.h"
#include "core/services/auth/auth_service.h"
#include "core/toast/toast_service.h"
#include "core/translations/translation_catalog.h"
#include "services/config/environment.h"
#include "services/failures/failure.h"
#include "services/failures/failure_text.h"
#include "services/locator/locator.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Registers the client's dependencies once, then swaps user scopes and checks which stores each
// scope offers, both through ScopeRoot and through QML components compiled from inline text.
// ScopeHolder and Locator are shared by all tests in the process, so a test that puts in a
// signed-in scope replaces it with a signed-out one before the next test. Further tests turn
// exceptions into user-facing texts and drive the picture gallery in a real window with synthetic
// touches. The imported static plugins link the QML modules in, so that each test's own engine can
// find them under qrc:/.
Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

namespace {

// The exception lands in the returned task and comes out when the task is awaited, as with a
// failing store operation.
QCoro::Task<> failWith(std::exception_ptr error)
{
    std::rethrow_exception(error);
    // Never reached, but it makes the function a coroutine; without it the exception would leave
    // at the call itself and no task would exist.
    co_return;
}

// The counterpart of failWith: a task that completes without an exception.
QCoro::Task<> succeed()
{
    co_return;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, so the scope one test leaves
// behind is the one the next starts with. The first test counts on starting signed out.
class MissionWiringTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before all tests, not before each, so the registered services are the same objects
    // throughout.
    void initTestCase()
    {
        // The configuration is loaded before the registration, the same order MissionFixture uses.
        // No test here starts a back end at this address, so none may depend on an answer from it.
        Environment::loadFromText(QStringLiteral("APP_MODE=client\nbackendWeb=http://127.0.0.1:5999\n"));
        awaitTask(registerDependencies({QStringList{QStringLiteral("tasklora")}, {}}));
    }

    // Signed out only the public map has a store; a signed-in scope has all of them.
    void theMissionStoresLiveInSignedInScopesOnly()
    {
        // Nothing has replaced the scope yet, so this looks at the one the registration left.
        QVERIFY(ScopeRoot::current<HomePinsStore>());
        QVERIFY(!ScopeRoot::current<OpenMissionStore>() && !ScopeRoot::current<MissionDraftStore>()
                && !ScopeRoot::current<MissionActionsStore>() && !ScopeRoot::current<MyMissionsStore>());
        // The user id alone makes this a signed-in scope; no login takes place. An empty id, as
        // below, builds the signed-out one.
        ScopeHolder::instance().replace(buildUserScope(QStringLiteral("u-1"), Locator::instance()));
        const MissionStoreSet stores = currentMissionStores();
        QVERIFY(stores.open && stores.draft && stores.actions && stores.mine);
        QVERIFY(ScopeRoot::current<HomePinsStore>());
        ScopeHolder::instance().replace(buildUserScope(QString(), Locator::instance()));
        // The set was filled while signed in and is const, so its members can turn null only if
        // they track their stores' lifetime; a plain pointer would stay set. The retry runs the
        // event loop, which leaves room for stores that are deleted after replace() has returned.
        QTRY_VERIFY(!stores.open && !stores.draft && !stores.actions && !stores.mine);
    }

    // Each scope hands its own user to the stores that key by it: the map's start position
    // and the voice messages' folder; the signed-out map starts under "null".
    void eachScopeHandsItsUserToItsStores()
    {
        const auto voiceFolderOf = [](const QString &userId) {
            return PictureCache::folderFor(PictureCache::defaultRoot(), userId) + QStringLiteral("/voice");
        };
        // The second pass goes straight from u-1 to u-2 with no sign-out between, so a store that
        // held on to the earlier user would fail the comparison.
        for (const QString &userId : {QStringLiteral("u-1"), QStringLiteral("u-2")}) {
            ScopeHolder::instance().replace(buildUserScope(userId, Locator::instance()));
            // A failed QVERIFY returns from the test, which keeps the next line from dereferencing
            // a null store. The same holds for the voice cache below.
            QVERIFY(ScopeRoot::current<InitialMapPosition>());
            QCOMPARE(ScopeRoot::current<InitialMapPosition>()->userKey(), userId);
            QVERIFY(ScopeRoot::current<VoiceMediaCache>());
            QCOMPARE(ScopeRoot::current<VoiceMediaCache>()->currentFolder(), voiceFolderOf(userId));
        }
        ScopeHolder::instance().replace(buildUserScope(QString(), Locator::instance()));
        // An empty id becomes the literal key "null", not an empty key.
        QCOMPARE(ScopeRoot::current<InitialMapPosition>()->userKey(), QStringLiteral("null"));
        QVERIFY(!ScopeRoot::current<VoiceMediaCache>());
    }

    // The view models QML makes read the current scope's stores and follow it.
    void qmlViewModelsReadTheCurrentScopesStores()
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        // The last three properties are bindings on the models, so they change only if the models
        // signal their changes. That is what lets the C++ side observe the scope swap.
        component.setData(R"(
            import QtQml
            import Tasklora.Mission
            QtObject {
                property AddMissionFormModel add: AddMissionFormModel {}
                property MyMissionsOverlayModel overlay: MyMissionsOverlayModel {}
                property string category: add.category
                property bool loading: add.loading
                property string openId: overlay.openMissionId
            })",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        // The object is created while signed out, when there is no draft store; the model must
        // cope with that and show an empty category.
        QCOMPARE(object->property("category").toString(), QString());
        // The scope changes under the living object. The models have to move to the new scope's
        // stores without being created again.
        ScopeHolder::instance().replace(buildUserScope(QStringLiteral("u-1"), Locator::instance()));
        const QString plumbing = CategoryEnum(CategoryEnum::plumbing).wireValue();
        ScopeRoot::current<MissionDraftStore>()->categoryChosen(plumbing);
        QTRY_COMPARE(object->property("category").toString(), plumbing);
        QVERIFY(!object->property("loading").toBool());
        QCOMPARE(object->property("openId").toString(), QString());
        // With the draft store gone the category must fall back to empty instead of keeping the
        // last value. This also leaves the signed-out scope for the tests that follow.
        ScopeHolder::instance().replace(buildUserScope(QString(), Locator::instance()));
        QTRY_COMPARE(object->property("category").toString(), QString());
    }

    // A QML singleton that could be built with no arguments would be a second object of QML's
    // own, apart from the one the client registered.
    void qmlSingletonsAreTheRegisteredOnes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QObject *>("registered");
        // The column type is QObject *, so each row casts its pointer to exactly that type; the
        // test fetches it as the same type.
        QTest::newRow("results") << "ResultHost" << static_cast<QObject *>(ResultHost::instance());
        QTest::newRow("toasts") << "ToastService" << static_cast<QObject *>(ToastService::instance());
        // The row holds a plain pointer and does not own the service.
        QTest::newRow("auth") << "AuthService" << static_cast<QObject *>(Locator::instance().get<AuthService>().get());
    }
    void qmlSingletonsAreTheRegisteredOnes()
    {
        QFETCH(QString, name);
        QFETCH(QObject *, registered);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        // The name goes into the source itself: for the first row the object reads "property var
        // it: ResultHost".
        component.setData(
            QStringLiteral("import QtQml\nimport Tasklora.Core\nQtObject { property var it: %1 }").arg(name).toUtf8(),
            QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        // Compares addresses: an equal but separate object would fail.
        QCOMPARE(object->property("it").value<QObject *>(), registered);
    }

    // A page shows another feature's view by URL: every URL the root hands over names a view
    // that compiles, as QML reads it.
    void everyFeatureViewIsSetAndCompiles()
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent reader(&engine);
        reader.setData("import QtQml\nimport Tasklora.Core\nQtObject { property var views: FeatureViews }", QUrl());
        std::unique_ptr<QObject> object(reader.create());
        QVERIFY2(object, qPrintable(reader.errorString()));
        const QObject *views = object->property("views").value<QObject *>();
        QVERIFY(views);
        const QMetaObject *meta = views->metaObject();
        // Inherited properties come first in a meta-object, so starting at QObject's own count
        // skips objectName. A view property added later is covered without touching this test.
        for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
            const QString name = QString::fromLatin1(meta->property(i).name());
            const QUrl url = meta->property(i).read(views).toUrl();
            // A value that does not convert to a URL also ends up empty and fails here, with the
            // property's name.
            QVERIFY2(!url.isEmpty(), qPrintable(name));
            // The view is compiled but never created, so it needs no surrounding page or data.
            QQmlComponent view(&engine, url);
            // Loading from a URL may finish later, and a component still loading is not ready
            // either; waiting first makes the next check mean a real compile error.
            QTRY_VERIFY2(!view.isLoading(), qPrintable(name));
            QVERIFY2(view.isReady(), qPrintable(name + QLatin1Char(' ') + view.errorString()));
        }
    }

    // What QML fills in reaches the scope's stores when the form is sent, through its model.
    void qmlFillsTheForm()
    {
        ScopeHolder::instance().replace(buildUserScope(QStringLiteral("u-1"), Locator::instance()));
        // A failed comparison returns early, so the sign-out sits in a guard that runs on every
        // exit. Declared before the engine and the object, it runs after both are destroyed, so
        // the models go before their scope does.
        const auto signOut
            = qScopeGuard([] { ScopeHolder::instance().replace(buildUserScope(QString(), Locator::instance())); });
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQml
            import Tasklora.Mission
            QtObject {
                property AddMissionFormModel add: AddMissionFormModel {}
                property RateUserMissionModel rating: RateUserMissionModel {}
                function fill() {
                    add.title = " Fix a door "
                    add.description = "It sticks"
                    add.categoryChosen("Plumbing")
                    add.submit()
                    rating.chooseStars(4)
                }
            })",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        // Tells only that the function was found and called; the store states below show what it
        // did.
        QVERIFY(QMetaObject::invokeMethod(object.get(), "fill"));
        // The title was typed as " Fix a door ", so the surrounding spaces are gone by the time it
        // is in the store. The states are read at once, without waiting, so they must be set
        // before submit() returns.
        QCOMPARE(ScopeRoot::current<MissionDraftStore>()->state().title, QStringLiteral("Fix a door"));
        QCOMPARE(ScopeRoot::current<MissionDraftStore>()->state().description, QStringLiteral("It sticks"));
        QCOMPARE(ScopeRoot::current<MissionDraftStore>()->state().category,
                 std::optional<CategoryEnum>(CategoryEnum(CategoryEnum::plumbing)));
        QCOMPARE(ScopeRoot::current<MissionActionsStore>()->state().rate, 4);
    }

    // A failure that carries its own text shows it; one with no text, or with just a translation
    // key as its text, gives the fallback.
    void failureTexts_data()
    {
        QTest::addColumn<std::exception_ptr>("error");
        QTest::addColumn<QString>("text");
        const QString fallback = somethingWentWrongText();
        // clang-format off
        QTest::newRow("server message") << std::make_exception_ptr(
            ServerFailure(FailureMessage{QStringLiteral("Mission not found"), {}}, 404))
                                        << QStringLiteral("Mission not found");
        QTest::newRow("server without text")
            << std::make_exception_ptr(ServerFailure(FailureMessage{}, 500)) << fallback;
        QTest::newRow("server with the bare key") << std::make_exception_ptr(
            ServerFailure(FailureMessage{QStringLiteral("Failure_Something_went_wrong"), {}}))
                                                  << fallback;
        QTest::newRow("no network") << std::make_exception_ptr(ConnectionFailure()) << fallback;
        QTest::newRow("authentication") << std::make_exception_ptr(AuthFailure(QStringLiteral("Unauthorized")))
                                        << QStringLiteral("Unauthorized");
        QTest::newRow("platform") << std::make_exception_ptr(PlatformFailure(QStringLiteral("Store locked")))
                                  << QStringLiteral("Store locked");
        QTest::newRow("unknown") << std::make_exception_ptr(UnknownFailure()) << fallback;
        // The text of an ordinary exception, here "boom", must not reach the user.
        QTest::newRow("not a failure") << std::make_exception_ptr(std::runtime_error("boom")) << fallback;
        // clang-format on
    }

    void failureTexts()
    {
        QFETCH(std::exception_ptr, error);
        QFETCH(QString, text);
        QCOMPARE(missionfailure::textOf(error), text);
        // returningText takes a function that starts the task, awaits it and turns its exception
        // into a text, which must equal what textOf gives directly.
        QCOMPARE(awaitTask(missionfailure::returningText([error] { return failWith(error); })),
                 std::optional<QString>(text));
    }

    void successReturnsNoText()
    {
        // Success is nullopt, not an empty string, so callers can tell it from a failure by
        // whether there is a value.
        QCOMPARE(awaitTask(missionfailure::returningText([] { return succeed(); })), std::nullopt);
    }

    void theDefaultTextIsTranslated()
    {
        TranslationCatalog catalog;
        QVERIFY(catalog.setActiveLocale(QStringLiteral("fr_FR")));
        // ConnectionFailure brings no text of its own, so this gets the fallback, which is the
        // text that follows the locale.
        const QString text = missionfailure::textOf(std::make_exception_ptr(ConnectionFailure()));
        QCOMPARE(text, QStringLiteral("Échec : une erreur s'est produite"));
    }

    // The gallery shows a local picture as it is and a stored one through the back end, in
    // one list, without script errors.
    void galleryTellsLocalFromStoredPictures()
    {
        // Set before any QML is loaded, so that script errors during creation count too; matching
        // warnings then fail the test even if every check below passes.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Error|is not a function")));
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQuickWindow window;
        window.resize(800, 600);
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import Tasklora.Core
            Item {
                anchors.fill: parent
                property alias popup: popup
                ImageGalleryPopup {
                    id: popup
                    pictures: ["qrc:/content/images/mapone.png", "mission/m-1/attachement/f-1/download"]
                }
            })",
                          QUrl());
        std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(root, qPrintable(component.errorString()));
        // Only the visual parent: the unique_ptr still owns the item and, declared after the
        // window, deletes it first.
        root->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *popup = root->property("popup").value<QObject *>();
        QVERIFY(QMetaObject::invokeMethod(popup, "open"));
        QTRY_VERIFY(popup->property("opened").toBool());
        QSignalSpy frame(&window, &QQuickWindow::frameSwapped);
        QVERIFY(frame.wait(5000));

        // Two fingers spreading zoom the page in (Qt 6.4's pinch tells no step of its own: the
        // zoom follows the pinch's scale from where it started).
        auto *pages = root->findChild<QQuickItem *>(QStringLiteral("galleryPages"));
        QVERIFY(pages);
        QQuickItem *page = nullptr;
        // The assignment inside the condition is intended: the page may be created some time after
        // the popup opens, so it is fetched again on each try.
        QTRY_VERIFY((page = pages->property("currentItem").value<QQuickItem *>()));
        const QPoint centre = page->mapToScene(QPointF(page->width() / 2, page->height() / 2)).toPoint();
        // Every move reaches the handler, not only the last one before a frame.
        qputenv("QML_NO_TOUCH_COMPRESSION", "1");
        QPointingDevice *touch = QTest::createTouchDevice();
        // Places two fingers above and below the centre and moves them from `from` to `to` pixels
        // away from it, then returns the zoom reached. The fingers' distance changes by to / from:
        // pinchBy(40, 120) goes from 80 to 240 pixels apart, a factor of 3.
        const auto pinchBy = [&](int from, int to) {
            QTest::touchEvent(&window, touch)
                .press(0, centre - QPoint(0, from), &window)
                .press(1, centre + QPoint(0, from), &window);
            const int steps = 20;
            for (int i = 1; i <= steps; ++i) {
                // Integer steps that end exactly on `to`: from 40 to 120 the first is 40 + 80 * 1
                // / 20 = 44 and the last 120. A pinch inwards gives a negative difference and
                // works the same way.
                const int half = from + (to - from) * i / steps;
                QTest::touchEvent(&window, touch)
                    .move(0, centre - QPoint(0, half), &window)
                    .move(1, centre + QPoint(0, half), &window);
            }
            QTest::touchEvent(&window, touch)
                .release(0, centre - QPoint(0, to), &window)
                .release(1, centre + QPoint(0, to), &window);
            return page->property("zoom").toReal();
        };
        QCOMPARE(page->property("zoom").toReal(), 1.0);
        const qreal zoomed = pinchBy(40, 120);
        QVERIFY2(zoomed > 1.3 && zoomed < 2.5, qPrintable(QString::number(zoomed)));
        // Zoomed in, the page scrolls; two fingers still pinch, further in and back out.
        const qreal further = pinchBy(60, 90);
        // Measured against the zoom already reached, so a second pinch must build on the first:
        // after 2.0 it has to pass 2.4. One that started again from 1.0 would fail.
        QVERIFY2(further > zoomed * 1.2, qPrintable(QStringLiteral("%1 -> %2").arg(zoomed).arg(further)));
        // One finger still scrolls the zoomed page.
        const qreal top = page->property("contentY").toReal();
        QTest::touchEvent(&window, touch).press(0, centre, &window);
        for (int i = 1; i <= 10; ++i)
            QTest::touchEvent(&window, touch).move(0, centre - QPoint(0, 12 * i), &window);
        QTest::touchEvent(&window, touch).release(0, centre - QPoint(0, 120), &window);
        // The finger travels 120 pixels up, which moves the content down its contentY. Only 40 are
        // required, since a drag scrolls nothing until it passes the start threshold.
        QTRY_VERIFY(page->property("contentY").toReal() > top + 40);
        const qreal back = pinchBy(120, 50);
        // The fingers close from 120 to 50, a factor of about 0.42; the check asks for less than
        // 0.7 of the earlier zoom, so 3.0 must drop below 2.1.
        QVERIFY2(back < further * 0.7, qPrintable(QStringLiteral("%1 -> %2").arg(further).arg(back)));
    }
};

// Creates the application object before the test object, which the engines and the window need.
// The test class is declared in a source file, so its moc output is included right after.
QTEST_MAIN(MissionWiringTest)
#include "mission_wiring_test.moc"
