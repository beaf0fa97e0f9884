// SPDX-License-Identifier: MIT
#pragma once

#include "apps/client/chat/application/chat_message_state.h"

#include <QList>
#include <QString>
#include <QVariantList>

// The people of one conversation as its rows show them: the signed-in user and the others.
struct ConversationPeople {
    struct Me {
        QString id;
        QString name;
        QString photo; // empty: the default avatar
        friend bool operator==(const Me &, const Me &) = default;
    };

    QList<ChatViewUser> users;
    Me me;

    // Written by the signed-in user (never when nobody is).
    bool isMine(const QString &sentBy) const { return !me.id.isEmpty() && sentBy == me.id; }
    QString nameOf(const QString &userId) const;
    QString photoOf(const QString &userId) const;
    // The reactions grouped by emoji: [{emoji, count, mine}].
    QVariantList reactions(const ChatViewMessage &message) const;
    // Who reacted with what: [{emoji, name, photo}].
    QVariantList reactionDetails(const ChatViewMessage &message) const;
};
