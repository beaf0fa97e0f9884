// SPDX-License-Identifier: MIT
#include "chat_conversation_header_model.h"

#include "chat_action_rules.h"

#include "apps/client/chat/application/chat_provider.h"
#include "apps/client/mission/application/open_mission_store.h"
#include "core/scope/user_scope.h"
#include "services/localization/localization_service.h"
#include "services/locator/locator.h"

ChatConversationHeaderModel::ChatConversationHeaderModel(QObject *parent)
    : ChatConversationHeaderModel(Locator::instance().find<ChatProvider>().get(),
                                  ScopeHolder::current<OpenMissionStore>(), ChatSessionAccess::fromLocator(), parent)
{
}

ChatConversationHeaderModel::ChatConversationHeaderModel(ChatProvider *chats, OpenMissionStore *missions,
                                                         ChatSessionAccess session, QObject *parent)
    : QObject(parent), m_chats(chats), m_missions(missions), m_session(std::move(session))
{
    if (m_chats)
        connect(m_chats, &ChatProvider::stateChanged, this, &ChatConversationHeaderModel::changed);
    if (m_missions)
        connect(m_missions, &StateStoreBase::stateChanged, this, &ChatConversationHeaderModel::changed);
    if (m_session.changes)
        connect(m_session.changes, &AuthStateSource::authStateChanged, this, &ChatConversationHeaderModel::changed);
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

bool ChatConversationHeaderModel::hasChat() const
{
    return m_chats && m_chats->state().currentChat.has_value();
}

QString ChatConversationHeaderModel::name() const
{
    if (!hasChat())
        return {};
    const QString user = m_session.currentUserId();
    const QString name = ChatActionRules::otherUserName(*m_chats->state().currentChat, user, m_phone);
    return name.isEmpty() ? qtTrId("unknown_user") : name;
}

QString ChatConversationHeaderModel::missionLine() const
{
    QString title;
    if (m_missions && m_missions->state().mission)
        title = m_missions->state().mission->title();
    if (title.isEmpty())
        return qtTrId("unknown_mission");
    return m_phone ? qtTrId("title_of_mission") + QStringLiteral(": ") + title : title;
}
