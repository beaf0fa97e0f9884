// SPDX-License-Identifier: MIT
#include "chat_message_state.h"

#include <QHash>

namespace {

QString stateShown(bool v)
{
    return v ? QStringLiteral("true") : QStringLiteral("false");
}
QString stateShown(qint64 v)
{
    return QString::number(v);
}
QString stateShown(const DateTime &v)
{
    return v.toIso8601();
}
QString stateShown(const ChatViewMessage &v)
{
    return v.toString();
}
QString stateShown(const Chat &v)
{
    return v.toString();
}
QString stateShown(const ChatViewUser &v)
{
    return QStringLiteral("ChatViewUser(id: %1, name: %2, profilePhoto: %3)").arg(v.id, v.name, v.profilePhoto);
}
QString stateShown(const QStringList &v)
{
    return QLatin1Char('[') + v.join(QStringLiteral(", ")) + QLatin1Char(']');
}
template<typename T> QString stateShown(const QList<T> &v)
{
    QStringList parts;
    for (const T &e : v)
        parts << stateShown(e);
    return stateShown(parts);
}
template<typename T> QString stateShown(const std::optional<T> &v)
{
    return v ? stateShown(*v) : QStringLiteral("null");
}

} // namespace

QString enumText(ControllerUpdateType type)
{
    return type == ControllerUpdateType::none ? QStringLiteral("ControllerUpdateType.none")
                                              : QStringLiteral("ControllerUpdateType.full");
}

QString enumText(ChatStatusType type)
{
    return type == ChatStatusType::proposalAccepted ? QStringLiteral("ChatStatusType.proposalAccepted")
                                                    : QStringLiteral("ChatStatusType.proposalRejected");
}

QString ChatMessageState::toString() const
{
    QStringList f;
    f << QStringLiteral("lastMessage: ") + stateShown(lastMessage)
      << QStringLiteral("messages: ") + stateShown(messages.rows())
      << QStringLiteral("otherUsers: ") + stateShown(otherUsers) << QStringLiteral("currentChatId: ") + currentChatId
      << QStringLiteral("isLoading: ") + stateShown(isLoading)
      << QStringLiteral("isRefreshing: ") + stateShown(isRefreshing)
      << QStringLiteral("newerReached: ") + stateShown(newerReached)
      << QStringLiteral("olderReached: ") + stateShown(olderReached)
      << QStringLiteral("totalItems: ") + stateShown(totalItems)
      << QStringLiteral("sendingMediaPaths: ") + stateShown(sendingMediaPaths)
      << QStringLiteral("successMessage: ") + successMessage << QStringLiteral("errorMessage: ") + errorMessage
      << QStringLiteral("lastUpdated: ") + stateShown(lastUpdated)
      << QStringLiteral("currentChat: ") + stateShown(currentChat);
    return QStringLiteral("ChatMessageState(") + f.join(QStringLiteral(", ")) + QLatin1Char(')');
}

size_t qHash(const ChatMessageState &state, size_t seed) noexcept
{
    size_t h = qHashMulti(seed, state.currentChatId, state.isLoading, state.isRefreshing, state.newerReached,
                          state.olderReached, state.totalItems, state.successMessage, state.errorMessage,
                          state.sendingMediaPaths);
    for (const ChatViewMessage &m : state.messages)
        h = qHashMulti(h, m.id, m.message, m.sentBy, m.createdAt.hashCode(), int(m.status), m.reactions);
    for (const ChatViewUser &u : state.otherUsers)
        h = qHashMulti(h, u.id, u.name, u.profilePhoto);
    if (state.lastMessage)
        h = qHashMulti(h, state.lastMessage->id);
    if (state.currentChat)
        h = qHashMulti(h, state.currentChat->hashCode());
    if (state.lastUpdated)
        h = qHashMulti(h, state.lastUpdated->hashCode());
    return h;
}
