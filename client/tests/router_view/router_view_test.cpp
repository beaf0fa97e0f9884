// SPDX-License-Identifier: MIT
// The QML host shows the page of the current location, keeps pages alive while only their
// parameters change, and nests a frame's own navigator.
#include "apps/client/router/auth_state_source.h"
#include "apps/client/router/default_router.h"
#include "services/locator/locator.h"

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

// Every item under root in the visual tree (delegates need not be QObject children).
QList<QQuickItem *> allItems(QQuickItem *root)
{
    QList<QQuickItem *> result;
    for (QQuickItem *child : root->childItems()) {
        result << child;
        result += allItems(child);
    }
    return result;
}

QList<QQuickItem *> titleItems(QQuickItem *root)
{
    QList<QQuickItem *> result;
    for (QQuickItem *item : allItems(root)) {
        if (item->objectName() == QLatin1String("routeTitle"))
            result << item;
    }
    return result;
}

class SignedIn : public AuthStateSource {
public:
    bool isConnected() const override { return true; }
};

// Texts of the visible page titles, outermost first.
QStringList visibleTitles(QQuickItem *root)
{
    QStringList result;
    const auto titles = titleItems(root);
    for (QQuickItem *title : titles) {
        if (title->isVisible())
            result << title->property("text").toString();
    }
    return result;
}

bool showsText(QQuickItem *root, const QString &text)
{
    const auto items = allItems(root);
    for (QQuickItem *item : items) {
        if (item->isVisible() && item->property("text").toString() == text)
            return true;
    }
    return false;
}

} // namespace

class RouterViewTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void showsThePlaceholderPageOfTheLocation();

private:
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_view;
};

void RouterViewTest::initTestCase()
{
    Locator::instance().registerSingleton<AuthStateSource>(std::make_shared<SignedIn>());
    m_engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&m_engine);
    component.setData("import QtQuick\nimport Tasklora.Client\nRouterView { width: 800; height: 600 }\n", QUrl());
    m_view.reset(qobject_cast<QQuickItem *>(component.create()));
    QVERIFY2(m_view, qPrintable(component.errorString()));
    m_view->setParentItem(m_window.contentItem());
}

void RouterViewTest::showsThePlaceholderPageOfTheLocation()
{
    DefaultRouter &router = DefaultRouter::routerProvider();
    router.go(QStringLiteral("/myMissions/reportAbuse/12/7?tab=info"));
    QTRY_COMPARE(visibleTitles(m_view.get()), QStringList{QStringLiteral("reportAbuseFromMission")});
    QVERIFY(showsText(m_view.get(), QStringLiteral("missionId: 12")));
    QVERIFY(showsText(m_view.get(), QStringLiteral("?tab: info")));

    // Only the parameters change: the same page item shows the new ones.
    const auto pagesBefore = titleItems(m_view.get());
    router.go(QStringLiteral("/myMissions/reportAbuse/13/7"));
    QTRY_VERIFY(showsText(m_view.get(), QStringLiteral("missionId: 13")));
    QCOMPARE(titleItems(m_view.get()), pagesBefore);
}

QTEST_MAIN(RouterViewTest)
#include "router_view_test.moc"
