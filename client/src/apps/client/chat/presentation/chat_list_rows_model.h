// SPDX-License-Identifier: MIT
#pragma once

#include "core/helpers/keyed_rows_model.h"

#include "apps/client/chat/application/chat_provider.h"
#include "core/scope/pending_user.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One row of a chat list view: a section header, a group header, a chat tile or an empty text.
struct ChatListRow {
    enum Kind { SectionHeader, GroupHeader, Tile, EmptyText };

    Kind kind = Tile;
    QString key; // unique within the list; tells rows apart across rebuilds
    QString title;
    QString subtitle;
    QString chatId;
    int origin = 0; // ChatOrigin: a section's, or the origin a tile selects with
    int unreadCount = 0; // a tile's count, a header's sum
    QString badgeText;
    bool expanded = false;
    bool current = false;
    QString avatarPath; // "" for the placeholder
    QString tourKey;
    int depth = 0; // 1 under a group header
    bool spacedBelow = false;

    friend bool operator==(const ChatListRow &, const ChatListRow &) = default;
};

// The rows of one chat list view. A rebuild keeps the rows whose keys stay at the ends and
// reports the rest as one removal and one insertion, so opening a section or a group only
// inserts its rows, and a new count only changes its row.
class ChatListRowsModel : public KeyedRowsModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The rows of the chat list views")
    // The first load runs: a spinner in place of the empty sections.
    Q_PROPERTY(bool loading READ loading NOTIFY listStatusChanged)
    // The load failed with nothing to show: the error and a retry ("" otherwise).
    Q_PROPERTY(QString loadError READ loadError NOTIFY listStatusChanged)
    // The failure passes by itself once the server answers again.
    Q_PROPERTY(bool loadAwaitsServer READ loadAwaitsServer NOTIFY listStatusChanged)
    // Chats are known: they stay shown, below the failure of a reload.
    Q_PROPERTY(bool holdsChats READ holdsChats NOTIFY listStatusChanged)
public:
    enum Role {
        KindRole = Qt::UserRole + 1,
        KeyRole,
        TitleRole,
        SubtitleRole,
        ChatIdRole,
        OriginRole,
        UnreadCountRole,
        BadgeTextRole,
        ExpandedRole,
        CurrentRole,
        AvatarPathRole,
        TourKeyRole,
        DepthRole,
        SpacedBelowRole,
    };
    Q_ENUM(Role)
    enum RowKind { SectionHeader = ChatListRow::SectionHeader, GroupHeader, Tile, EmptyText };
    Q_ENUM(RowKind)

    explicit ChatListRowsModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<ChatListRow> &rows() const { return m_rows; }

    struct ListStatus {
        bool loading = false;
        std::optional<FailureStatus> error;
        bool holdsChats = false;
        friend bool operator==(const ListStatus &, const ListStatus &) = default;
    };
    // Loading while a load runs with no chat known; the error of the last load once it failed.
    // Chats already shown stay during a reload and after a failed one, below its error.
    static ListStatus listStatus(const ChatProvider::State &state);
    bool loading() const { return m_status.loading; }
    // Made when read, in the language shown.
    QString loadError() const { return m_status.error ? m_status.error->text() : QString(); }
    bool loadAwaitsServer() const;
    bool holdsChats() const { return m_status.holdsChats; }
    // Loads the lists again; before the signed-in user has loaded, the user (the lists come with it).
    Q_INVOKABLE void retry();

signals:
    void listStatusChanged();

protected:
    void setRows(QList<ChatListRow> rows);
    // The holder whose loads the status follows and the retry starts.
    void followListStatus(ChatProvider *provider);

private:
    void updateListStatus();

    QList<ChatListRow> m_rows;
    QPointer<ChatProvider> m_statusProvider;
    QMetaObject::Connection m_statusConnection;
    PendingUser m_user;
    ListStatus m_status;
};
