// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>

// The key of the root navigator: the root frame sets the object that hosts the router's pages
// when it is built and clears it when it goes; the key itself lives in the locator.
class RootNavigatorKey {
public:
    QObject *currentContext() const { return m_context.data(); }
    void setCurrentContext(QObject *context) { m_context = context; }

private:
    QPointer<QObject> m_context;
};
