// SPDX-License-Identifier: MIT
#pragma once

#include "conversation_row.h"

#include "apps/client/chat/application/chat_message_state.h"

#include <QAbstractListModel>
#include <QHash>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The messages of one conversation, oldest first, as rows for the message list. Each new state
// is merged in by id: rows that went are removed, new ones inserted where they belong and rows
// whose content changed are updated in place, so that the list keeps its delegates and its
// scroll position while pages and frames arrive.
class ConversationMessageModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by ConversationViewModel")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        TextRole,
        KindRole, // "text", "image", "voice", "custom"
        AuthorRole,
        IsOwnRole,
        AuthorNameRole,
        AuthorPhotoRole,
        ShowAuthorNameRole, // first of a run of incoming messages by one author
        ShowAvatarRole, // last of a run by one author
        CreatedAtRole,
        TimeTextRole,
        DayKeyRole,
        DayLabelRole,
        ShowDaySeparatorRole, // first message of its day
        HasReplyRole,
        ReplyIdRole,
        ReplyTextRole,
        ReplyAuthorNameRole,
        ReplyKindRole,
        ReactionsRole, // [{emoji, count, mine}]
        ReactionDetailsRole, // [{emoji, name}]
        HasReactionsRole,
        StatusRole, // "pending", "delivered", "read", "undelivered"
        ShowStatusRole, // under the last outgoing message, and under every undelivered one
        IsPendingRole,
        LocalImagePathRole, // a picture being sent, as a file URL
        MediaUrlRole, // image and voice messages
        VoiceDurationMsRole,
        CustomTypeRole, // "pendingImage", "status" or ""
        CardAcceptedRole,
        CardTitleRole,
        CardBodyRole,
        HasLinkRole,
        CanResendRole, // an own text, picture or recording that did not reach the server
    };
    Q_ENUM(Role)

    explicit ConversationMessageModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return int(m_rows.size()); }

    using Me = ConversationPeople::Me;
    // Merges a new message list (oldest first) into the rows.
    void update(const QList<ChatViewMessage> &messages, const QList<ChatViewUser> &users, const Me &me);
    // Takes a change described by the holder: `messages` are the rows shown with new ones at the
    // positions `inserted` (ascending), every other message unchanged; an empty `inserted`: the
    // messages did not change. Costs the rows inserted and their neighbours, not the history.
    // Falls back to update() when the list does not fit the rows.
    void insert(const QList<ChatViewMessage> &messages, const QList<qsizetype> &inserted,
                const QList<ChatViewUser> &users, const Me &me);
    // Takes a change in place: the rows at `updated` (ascending) got new content with the same
    // id, author, kind and time (a status, a reaction). Falls back to update() otherwise.
    void updateRows(const QList<ChatViewMessage> &messages, const QList<qsizetype> &updated,
                    const QList<ChatViewUser> &users, const Me &me);

    // Who reacted with what: [{emoji, name, photo}].
    Q_INVOKABLE QVariantList reactionDetails(int row) const;
    const ChatViewMessage *messageAt(int row) const;
    Q_INVOKABLE int rowOf(const QString &id) const;
    QString nameOf(const QString &userId) const;

    // The day labels' "today" and locale; the clock and the application's locale by default.
    void setToday(std::function<QDate()> today) { m_today = std::move(today); }
    void setLocale(std::function<QLocale()> locale) { m_locale = std::move(locale); }

signals:
    void countChanged();

private:
    using Row = ConversationRow;
    using Flags = ConversationRow::Flags;
    QList<Row> buildRows(const QList<ChatViewMessage> &messages) const;
    void reindex();
    void emitPeopleChanged(bool peopleChanged, int before);

    QList<Row> m_rows;
    // Row of an id: its key minus m_keyBase. Rows inserted in front lower the base, so that the
    // rows held keep their keys.
    QHash<QString, qsizetype> m_keyOf;
    qsizetype m_keyBase = 0;
    QString m_statusId; // the row showing the status marks, if any
    ConversationPeople m_people;
    std::function<QDate()> m_today;
    std::function<QLocale()> m_locale;
};
