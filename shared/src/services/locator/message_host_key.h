// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>

// The key of the application's root message host: through it short on-screen messages find
// their host, and the localization service finds the live view tree. The root view sets its
// context when it is built and clears it when it goes; the key itself lives in the locator.
class MessageHostKey {
public:
    // The root view, or null when it is not built (yet, or any more).
    QObject *currentContext() const { return m_context.data(); }
    void setCurrentContext(QObject *context) { m_context = context; }

private:
    QPointer<QObject> m_context;
};
