// SPDX-License-Identifier: MIT
#include "root_page_model.h"

#include "after_next_frame.h"
#include "core/links/chat_unread_source.h"
#include "core/services/auth/auth_state_source.h"
#include "root_sources.h"

RootPageModel::RootPageModel(QObject *parent) : QObject(parent), m_auth(RootSources::auth()) {}

void RootPageModel::setPage(QQuickItem *page)
{
    if (page == m_page)
        return;
    m_page = page;
    emit pageChanged();
}

void RootPageModel::componentComplete()
{
    setSignedIn(m_auth && m_auth->isConnected());
    if (m_signedIn)
        scheduleUnreadCountRefresh();
    if (m_auth)
        connect(m_auth.data(), &AuthStateSource::authStateChanged, this, &RootPageModel::handleAuthChange);
}

void RootPageModel::handleAuthChange()
{
    const bool now = m_auth && m_auth->isConnected();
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
        RootSources::chatUnread()->refreshUnreadCount();
    });
}

void RootPageModel::setSignedIn(bool signedIn)
{
    if (signedIn == m_signedIn)
        return;
    m_signedIn = signedIn;
    emit signedInChanged();
}
