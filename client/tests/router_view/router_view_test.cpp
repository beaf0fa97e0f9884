// SPDX-License-Identifier: MIT
// The QML host shows the page of the current location, keeps pages alive while only their
// parameters change, and nests a frame's own navigator.
#include "core/router/default_router.h"
#include "core/services/auth/auth_state_source.h"
#include "services/locator/locator.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Loads the real RouterView into a window and checks which page it shows as the router changes
// location. The set-up slot registers a user who is always signed in and creates the view; the
// test slot then navigates with the shared router and searches the visual tree for the page
// loaders. Loaders are recognised by their QML properties, so renaming "qml", "routePage" or
// "routeName" breaks the search.
Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

namespace {

// Every item under root in the visual tree (delegates need not be QObject children).
QList<QQuickItem *> allItems(QQuickItem *root)
{
    // Each item is added before its descendants, which is what gives pageLoaders its
    // outermost-first order.
    QList<QQuickItem *> result;
    for (QQuickItem *child : root->childItems()) {
        result << child;
        result += allItems(child);
    }
    return result;
}

// Keeps the sign-in redirect out of the way, since the page under test is not public.
class SignedIn : public AuthStateSource {
public:
    bool isConnected() const override { return true; }
};

// The visible page loaders of `routeName`, outermost first.
QList<QQuickItem *> pageLoaders(QQuickItem *root, const QString &routeName)
{
    QList<QQuickItem *> result;
    const auto items = allItems(root);
    for (QQuickItem *item : items) {
        // property() returns an invalid value for items that lack "qml", which filters out
        // everything but loaders. isVisible() also takes hidden ancestors into account.
        if (!item->isVisible() || !item->property("qml").isValid())
            continue;
        const auto *page = item->property("routePage").value<QObject *>();
        if (page && page->property("routeName").toString() == routeName)
            result << item;
    }
    return result;
}

QVariant pageParameter(QQuickItem *loader, const char *kind, const QString &name)
{
    const auto *page = loader->property("routePage").value<QObject *>();
    return page ? page->property(kind).toMap().value(name) : QVariant();
}

} // namespace

class RouterViewTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void showsThePageOfTheLocation();

private:
    // Members are destroyed in reverse order, so the view goes before the window and the engine it
    // depends on. Keep this order.
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_view;
};

void RouterViewTest::initTestCase()
{
    Locator::instance().registerSingleton<AuthStateSource>(std::make_shared<SignedIn>());
    m_engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&m_engine);
    component.setData("import QtQuick\nimport Tasklora.Core\nRouterView { width: 800; height: 600 }\n", QUrl());
    // Creation yields null on a QML error, which the next check reports. The pointer owns the
    // item; the window's content item is only its visual parent.
    m_view.reset(qobject_cast<QQuickItem *>(component.create()));
    QVERIFY2(m_view, qPrintable(component.errorString()));
    m_view->setParentItem(m_window.contentItem());
}

void RouterViewTest::showsThePageOfTheLocation()
{
    DefaultRouter &router = DefaultRouter::routerProvider();
    const QString name = QStringLiteral("reportAbuseFromMission");
    router.go(QStringLiteral("/myMissions/reportAbuse/12/7?tab=info"));
    // The view updates through the event loop, so the check is repeated until it holds. The loader
    // can also appear before its item, hence the second wait.
    QTRY_COMPARE(pageLoaders(m_view.get(), name).size(), 1);
    QQuickItem *loader = pageLoaders(m_view.get(), name).first();
    QTRY_VERIFY(loader->property("item").value<QQuickItem *>());
    QCOMPARE(pageParameter(loader, "pathParameters", QStringLiteral("missionId")).toString(), QStringLiteral("12"));
    QCOMPARE(pageParameter(loader, "queryParameters", QStringLiteral("tab")).toString(), QStringLiteral("info"));

    // Only the parameters change: the same page item gets the new ones.
    auto *page = loader->property("item").value<QQuickItem *>();
    router.go(QStringLiteral("/myMissions/reportAbuse/13/7"));
    QTRY_COMPARE(pageParameter(loader, "pathParameters", QStringLiteral("missionId")).toString(), QStringLiteral("13"));
    // Same loader and same item prove that the page was not rebuilt. The missing "tab" shows that
    // old query parameters are replaced, not merged.
    QCOMPARE(pageLoaders(m_view.get(), name), QList<QQuickItem *>{loader});
    QCOMPARE(loader->property("item").value<QQuickItem *>(), page);
    QVERIFY(!pageParameter(loader, "queryParameters", QStringLiteral("tab")).isValid());
}

QTEST_MAIN(RouterViewTest)
#include "router_view_test.moc"
