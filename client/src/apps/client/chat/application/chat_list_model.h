// SPDX-License-Identifier: MIT
#pragma once

#include "chat_lifecycle_engine.h"
#include "core/scope/scoped_store.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class ChatProvider;

// One list of the chat-list state (the active chats or the archive) as rows for the views,
// with each chat's unread badge. Rows are reset only when the list itself changes; a change of
// counts or selection updates the rows in place.
class ChatListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool archived READ archived WRITE setArchived NOTIFY archivedChanged)
    Q_PROPERTY(int totalUnreadCount READ totalUnreadCount NOTIFY countsChanged)
    Q_PROPERTY(QString totalBadgeText READ totalBadgeText NOTIFY countsChanged)
public:
    enum Role {
        ChatIdRole = Qt::UserRole + 1,
        TitleRole,
        SubtitleRole,
        MissionTitleRole,
        OriginRole,
        ArchivedRole,
        UnreadCountRole,
        BadgeTextRole,
        CurrentRole,
    };
    Q_ENUM(Role)

    // Reads the current scope's chat lists when none is given, and follows the scope.
    explicit ChatListModel(QObject *parent = nullptr);
    ChatListModel(ChatProvider *provider, QObject *parent);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool archived() const { return m_archived; }
    void setArchived(bool archived);
    int totalUnreadCount() const;
    QString totalBadgeText() const;

    Q_INVOKABLE void select(int row);
    // Loads the lists, then selects the given chat (none: clears the selection). Not awaited.
    Q_INVOKABLE void initialize(const QString &chatId);

signals:
    void archivedChanged();
    void countsChanged();

private:
    void sync();
    const QList<ChatSummaryPtr> &source() const;

    ScopedStore<ChatProvider> m_provider;
    bool m_archived = false;
    QList<ChatSummaryPtr> m_rows;
    QHash<QString, int> m_counts;
    QString m_current;
};
