// SPDX-License-Identifier: MIT
#pragma once

#include "fake_session.h"

#include "core/links/chat_unread_source.h"
#include "core/links/notification_source.h"
#include "services/locator/locator.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

// The sources the root frames read: the session (the router's) with the scope that follows it, the
// unread counts and, when given, the notifications.
inline void registerRootSources(const std::shared_ptr<FakeSession> &session, std::shared_ptr<ChatUnreadSource> chat,
                                std::shared_ptr<NotificationSource> notifications = nullptr)
{
    Locator &locator = Locator::instance();
    locator.registerSingleton<AuthStateSource>(session);
    session->follow();
    locator.registerSingleton<ChatUnreadSource>(std::move(chat));
    if (notifications)
        locator.registerSingleton<NotificationSource>(std::move(notifications));
}

// RootPage filling `window`, shown at `size`; none, with the reason in `error`, when it cannot
// be made.
inline std::unique_ptr<QQuickItem> showRootPage(QQmlEngine &engine, QQuickWindow &window, QSize size, QString &error)
{
    engine.addImportPath(QStringLiteral("qrc:/"));
    window.resize(size);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Tasklora.Client\nRootPage { anchors.fill: parent }\n", QUrl());
    std::unique_ptr<QQuickItem> page(qobject_cast<QQuickItem *>(component.create()));
    if (!page) {
        error = component.errorString();
        return page;
    }
    page->setParentItem(window.contentItem());
    page->setSize(size);
    window.show();
    return page;
}
