// SPDX-License-Identifier: MIT
#include "start_qml_preload.h"

#include "components/responsive_layout.h"

#include <QQmlComponent>

QList<QUrl> StartQmlPreload::files(double windowWidth)
{
    // Both layout builders (the root frame, the home map) have all three variants.
    QString variant;
    switch (ResponsiveLayout::choose(windowWidth, true, true)) {
    case ResponsiveLayout::Mobile:
        variant = QStringLiteral("Mobile");
        break;
    case ResponsiveLayout::Tablet:
        variant = QStringLiteral("Tablet");
        break;
    default:
        variant = QStringLiteral("Desktop");
        break;
    }
    return {QUrl(QStringLiteral("qrc:/Tasklora/Client/qml/app/Main.qml")),
            QUrl(QStringLiteral("qrc:/Tasklora/Client/qml/app/root/Root%1.qml").arg(variant)),
            QUrl(QStringLiteral("qrc:/Tasklora/Home/qml/home/HomeRootPage.qml")),
            QUrl(QStringLiteral("qrc:/Tasklora/Home/qml/home/HomePageMap%1.qml").arg(variant))};
}

StartQmlPreload::StartQmlPreload(QQmlEngine *engine, double windowWidth)
{
    if (!engine)
        return;
    // Errors are left to the view tree's own load, which reports them.
    for (const QUrl &url : files(windowWidth))
        m_loads.append(new QQmlComponent(engine, url, QQmlComponent::Asynchronous, engine));
}

bool StartQmlPreload::whenShellRead(QObject *context, std::function<void()> then) const
{
    constexpr int kShell = 1; // the root frame, after the main file
    const QQmlComponent *shell = m_loads.size() > kShell ? m_loads.at(kShell).data() : nullptr;
    if (!shell || !shell->isLoading())
        return false;
    // Queued: the loader's report is handed over inside its own call, and `then` may load more.
    QObject::connect(
        shell, &QQmlComponent::statusChanged, context, [then = std::move(then)] { then(); },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    return true;
}

StartQmlPreload::~StartQmlPreload()
{
    for (const QPointer<QQmlComponent> &load : std::as_const(m_loads))
        delete load.data();
}
