// SPDX-License-Identifier: MIT
#pragma once

#include "chat_list_rows_model.h"

#include "apps/client/chat/application/chat_provider.h"
#include "core/router/route_page.h"
#include "core/scope/scoped_store.h"

#include <QPointer>
#include <QSet>
#include <QtQml/qqmlregistration.h>

// The phone chat list: two tabs ("My_missions", "requests") with their unread badges, the
// selected tab's groups and the archive of that tab. The tab and the open groups are this
// view's own, kept by its route page across a rebuild of the view (a switch of layout, a
// change of language), and start afresh with the page.
class ChatListMobileModel : public ChatListRowsModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int selectedTab READ selectedTab WRITE setSelectedTab NOTIFY tabsChanged)
    Q_PROPERTY(QString missionsBadge READ missionsBadge NOTIFY tabsChanged)
    Q_PROPERTY(QString requestsBadge READ requestsBadge NOTIFY tabsChanged)
    Q_PROPERTY(RoutePage *routePage READ routePage WRITE setRoutePage NOTIFY routePageChanged)
public:
    explicit ChatListMobileModel(QObject *parent = nullptr);
    ChatListMobileModel(ChatProvider *provider, QObject *parent);

    struct ViewState {
        ChatOrigin selectedTab = ChatOrigin::myMissions;
        QSet<QString> expandedMissionGroups;
        QSet<QString> expandedRequestGroups;
    };
    static QList<ChatListRow> buildRows(const ChatProvider::State &state, const ViewState &view);
    // The tab badges' sums: active chats, request chats.
    static int missionsSum(const ChatProvider::State &state);
    static int requestsSum(const ChatProvider::State &state);

    int selectedTab() const { return int(m_view.selectedTab); }
    void setSelectedTab(int tab);
    QString missionsBadge() const;
    QString requestsBadge() const;
    // Opens or closes a group by its row key ("mission_…" or "request_…").
    Q_INVOKABLE void toggleGroup(const QString &rowKey);
    RoutePage *routePage() const { return m_page.data(); }
    void setRoutePage(RoutePage *page);

signals:
    void tabsChanged();
    void routePageChanged();

private:
    // The chat lists were bound (at the start, or the next scope's).
    void bound();
    void rebuild();
    void keepViewState();

    ScopedStore<ChatProvider> m_provider;
    ViewState m_view;
    QPointer<RoutePage> m_page;
};
