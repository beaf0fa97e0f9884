// SPDX-License-Identifier: MIT
#pragma once

#include "core/links/chat_unread_source.h"
#include "core/scope/pending_user.h"
#include "core/scope/scoped_store.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// The state of RootPage: keeps the chat unread counts fresh while a user is signed in.
// It refreshes them after the first frame when a session is already there, and once more
// whenever a sign-in follows a signed-out state; a sign-out refreshes nothing. Who is signed in
// is the scope's, as the bars read it: its user, or a session whose user has not loaded yet.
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

signals:
    void pageChanged();
    void signedInChanged();

private:
    bool signedInNow() const;
    void followSignIn();
    void setSignedIn(bool signedIn);

    QPointer<QQuickItem> m_page;
    ScopedStore<UserScope, &UserScope::userReloaded> m_scope;
    PendingUser m_pending;
    // The scope's chat lists, else a stand-in.
    ScopedStore<ChatUnreadSource> m_chat;
    bool m_complete = false;
    bool m_signedIn = false;
};
