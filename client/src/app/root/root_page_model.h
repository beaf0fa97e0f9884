// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class AuthStateSource;

// The state of RootPage: keeps the chat unread counts fresh while a user is signed in.
// It refreshes them after the first frame when a session is already there, and once more
// whenever a sign-in follows a signed-out state; a sign-out refreshes nothing.
class RootPageModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QQuickItem *page READ page WRITE setPage NOTIFY pageChanged)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY signedInChanged)
public:
    explicit RootPageModel(QObject *parent = nullptr);

    QQuickItem *page() const { return m_page; }
    void setPage(QQuickItem *page);
    bool signedIn() const { return m_signedIn; }

    void classBegin() override {}
    void componentComplete() override;

    // Asks the chat-list state for fresh unread counts after the next drawn frame, if the
    // page is still in a window by then.
    void scheduleUnreadCountRefresh();
    void handleAuthChange();

signals:
    void pageChanged();
    void signedInChanged();

private:
    void setSignedIn(bool signedIn);

    QPointer<QQuickItem> m_page;
    QPointer<AuthStateSource> m_auth;
    bool m_signedIn = false;
};
