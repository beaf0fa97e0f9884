// SPDX-License-Identifier: MIT
#pragma once

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

// RootPage filling `window`; none, with the reason in `error`, when it cannot be made.
inline std::unique_ptr<QQuickItem> createRootPage(QQmlEngine &engine, QQuickWindow &window, QString &error)
{
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Tasklora.Client\nRootPage { anchors.fill: parent }\n", QUrl());
    std::unique_ptr<QQuickItem> page(qobject_cast<QQuickItem *>(component.create()));
    if (!page) {
        error = component.errorString();
        return page;
    }
    page->setParentItem(window.contentItem());
    return page;
}
