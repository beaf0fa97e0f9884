// SPDX-License-Identifier: MIT
#include "root_page_model.h"

#include "after_next_frame.h"
#include "root_sources.h"

// Follows the sign-in state and asks for unread counts when it turns from signed out to signed in.
// Changes of the scope or of the pending user both end in followSignIn, which compares the new
// state with m_signedIn.
RootPageModel::RootPageModel(QObject *parent)
    : QObject(parent), m_scope(this, [this] { followSignIn(); }), m_pending(this, [this] { followSignIn(); }),
      m_chat(this, {.changed = {}, .replaced = {}, .find = RootSources::chatUnread})
{
}

void RootPageModel::setPage(QQuickItem *page)
{
    if (page == m_page)
        return;
    m_page = page;
    emit pageChanged();
}

void RootPageModel::componentComplete()
{
    m_complete = true;
    // Set before the refresh, so a later followSignIn with the same state does not schedule
    // another.
    setSignedIn(signedInNow());
    if (m_signedIn)
        scheduleUnreadCountRefresh();
}

bool RootPageModel::signedInNow() const
{
    return (m_scope && m_scope->signedIn()) || m_pending.waiting();
}

void RootPageModel::followSignIn()
{
    // Callbacks may come before the page is set; componentComplete reads the state itself.
    if (!m_complete)
        return;
    const bool now = signedInNow();
    // Compared before setSignedIn overwrites the old value.
    if (now && !m_signedIn)
        scheduleUnreadCountRefresh();
    setSignedIn(now);
}

void RootPageModel::scheduleUnreadCountRefresh()
{
    runAfterNextFrame(m_page, this, [this] {
        // The page may have left the view tree meanwhile.
        if (!m_page || !m_page->window())
            return;
        if (m_chat)
            m_chat->refreshUnreadCount();
    });
}

void RootPageModel::setSignedIn(bool signedIn)
{
    if (signedIn == m_signedIn)
        return;
    m_signedIn = signedIn;
    emit signedInChanged();
}
