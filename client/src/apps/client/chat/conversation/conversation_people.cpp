// SPDX-License-Identifier: MIT
#include "conversation_people.h"

#include "conversation_rules.h"

#include <QVariantMap>

// Looks people up in two places, the signed-in user first and then the list of the others, so a
// list entry for the signed-in user is not reached. An id found in neither gives an empty text.
// The reaction lists are built from the same data as maps for the view.
QString ConversationPeople::nameOf(const QString &userId) const
{
    if (isMine(userId))
        return me.name;
    for (const ChatViewUser &u : users) {
        if (u.id == userId)
            return u.name;
    }
    return {};
}

QString ConversationPeople::photoOf(const QString &userId) const
{
    if (isMine(userId))
        return me.photo;
    for (const ChatViewUser &u : users) {
        if (u.id == userId)
            return u.profilePhoto;
    }
    return {};
}

QVariantList ConversationPeople::reactions(const ChatViewMessage &message) const
{
    QVariantList out;
    for (const auto &g : ConversationRules::groupReactions(message.reactions, message.reactedUserIds, me.id))
        out << QVariantMap{
            {QStringLiteral("emoji"), g.emoji}, {QStringLiteral("count"), g.count}, {QStringLiteral("mine"), g.mine}};
    return out;
}

QVariantList ConversationPeople::reactionDetails(const ChatViewMessage &message) const
{
    QVariantList out;
    for (qsizetype i = 0; i < message.reactions.size(); ++i) {
        // value() gives an empty id when there are fewer users than reactions, so the reaction is
        // still listed. An empty emoji is kept here too, unlike in the grouped list.
        const QString user = message.reactedUserIds.value(i);
        out << QVariantMap{{QStringLiteral("emoji"), message.reactions[i]},
                           {QStringLiteral("name"), nameOf(user)},
                           {QStringLiteral("photo"), photoOf(user)}};
    }
    return out;
}
