// SPDX-License-Identifier: MIT
#pragma once

#include "chat_list_rows_model.h"

#include "apps/client/chat/application/chat_provider.h"
#include "core/router/route_page.h"
#include "core/scope/scoped_store.h"

#include <QDateTime>
#include <QLocale>
#include <QPointer>
#include <QSet>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The desktop and tablet chat column: the requests section (flat), the "My_missions" section
// grouped by mission, and the archive. Which sections are open comes from the chat-list
// state; which mission groups are open is kept by the route page, shared with the phone list, so
// that a rebuild of the view (a switch of layout, a change of language) keeps them; it starts
// empty with the page.
class ChatSidebarModel : public ChatListRowsModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RoutePage *routePage READ routePage WRITE setRoutePage NOTIFY routePageChanged)
public:
    explicit ChatSidebarModel(QObject *parent = nullptr);
    ChatSidebarModel(ChatProvider *provider, QObject *parent);

    // "Now" and the locale the last-message times are written in.
    struct Clock {
        QDateTime now;
        QLocale locale;
    };
    static QList<ChatListRow> buildRows(const ChatProvider::State &state, const QSet<QString> &expandedMissionGroups,
                                        const Clock &clock);
    // The clock and the application's locale by default.
    void setClock(std::function<Clock()> clock);

    const QSet<QString> &expandedMissionGroups() const { return m_expandedMissionGroups; }
    // Opens or closes a mission group by its label.
    Q_INVOKABLE void toggleGroup(const QString &label);
    RoutePage *routePage() const { return m_page.data(); }
    void setRoutePage(RoutePage *page);

signals:
    void routePageChanged();

private:
    // The chat lists were bound (at the start, or the next scope's).
    void bound();
    void rebuild();
    Clock clockNow() const;

    std::function<Clock()> m_clock;
    ScopedStore<ChatProvider> m_provider;
    QSet<QString> m_expandedMissionGroups;
    QPointer<RoutePage> m_page;
};
