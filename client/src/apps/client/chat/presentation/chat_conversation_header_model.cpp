// SPDX-License-Identifier: MIT
#include "chat_conversation_header_model.h"

#include "chat_action_rules.h"

#include "apps/client/chat/application/chat_provider.h"
#include "core/links/chat_mission_card.h"
#include "services/localization/localization_service.h"
#include "services/locator/locator.h"

ChatConversationHeaderModel::ChatConversationHeaderModel(QObject *parent)
    : QObject(parent), m_missions(Locator::instance().find<ChatMissionCard>().get()),
      m_chats(this, [this] { emit changed(); })
{
    attach();
}

ChatConversationHeaderModel::ChatConversationHeaderModel(ChatProvider *chats, ChatMissionCard *missions,
                                                         QObject *parent)
    : QObject(parent), m_missions(missions), m_chats(this, {.changed = [this] { emit changed(); }}, chats)
{
    attach();
}

void ChatConversationHeaderModel::attach()
{
    if (m_missions)
        connect(m_missions, &ChatMissionCard::changed, this, &ChatConversationHeaderModel::changed);
    connect(LocalizationService::instance(), &LocalizationService::localeChanged, this,
            &ChatConversationHeaderModel::changed);
}

void ChatConversationHeaderModel::setPhone(bool phone)
{
    if (phone == m_phone)
        return;
    m_phone = phone;
    emit phoneChanged();
    emit changed();
}

ChatSummaryPtr ChatConversationHeaderModel::listedChat() const
{
    if (!m_chats)
        return nullptr;
    const ChatListState &s = m_chats->state();
    for (const QList<ChatSummaryPtr> *list : {&s.chats, &s.archivedChats}) {
        for (const ChatSummaryPtr &summary : *list) {
            if (summary && summary->chatId == s.currentChatId)
                return summary;
        }
    }
    return nullptr;
}

bool ChatConversationHeaderModel::hasChat() const
{
    return m_chats && (m_chats->state().currentChat.has_value() || listedChat());
}

QString ChatConversationHeaderModel::name() const
{
    if (!hasChat())
        return {};
    // The list's row names a chat whose record could not be loaded (yet).
    if (!m_chats->state().currentChat)
        return listedChat()->title;
    const QString user = m_chats->userId();
    const QString name = ChatActionRules::otherUserName(*m_chats->state().currentChat, user);
    return name.isEmpty() ? qtTrId("unknown_user") : name;
}

QString ChatConversationHeaderModel::missionLine() const
{
    if (!hasChat())
        return {};
    const ChatListState &s = m_chats->state();
    const ChatSummaryPtr listed = listedChat();
    const std::optional<QString> own = ChatActionRules::ownMissionId(listed.get(), s.currentChat, s.currentChatId);
    if (!own)
        return {};
    QString title;
    if (!own->isEmpty()) {
        // The open mission may still be the previous chat's: only the chat's own is named.
        if (m_missions) {
            const ChatMissionCard::Snapshot open = m_missions->missionCard(s.currentChatId);
            if (open.missionId == *own)
                title = open.missionTitle;
        }
        if (title.isEmpty() && listed)
            title = listed->missionTitle.value_or(QString());
        if (title.isEmpty())
            return {}; // its mission is on its way
    }
    if (title.isEmpty())
        return qtTrId("unknown_mission");
    return m_phone ? qtTrId("title_of_mission") + QStringLiteral(": ") + title : title;
}
