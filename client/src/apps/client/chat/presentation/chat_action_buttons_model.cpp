// SPDX-License-Identifier: MIT
#include "chat_action_buttons_model.h"

#include "apps/client/chat/application/chat_provider.h"
#include "apps/client/mission/application/mission_store_set.h"
#include "core/scope/user_scope.h"
#include "core/toast/toast_service.h"
#include "services/localization/localization_service.h"
#include "services/locator/locator.h"

ChatActionButtonsModel::ChatActionButtonsModel(QObject *parent)
    : ChatActionButtonsModel(Locator::instance().find<ChatProvider>().get(), ScopeHolder::current<OpenMissionStore>(),
                             ScopeHolder::current<MissionActionsStore>(), ChatSessionAccess::fromLocator(), parent)
{
}

ChatActionButtonsModel::ChatActionButtonsModel(ChatProvider *chats, OpenMissionStore *missions,
                                               MissionActionsStore *actions, ChatSessionAccess session, QObject *parent)
    : QObject(parent), m_chats(chats), m_missions(missions), m_actions(actions), m_session(std::move(session))
{
    attach();
}

void ChatActionButtonsModel::attach()
{
    if (m_chats)
        connect(m_chats, &ChatProvider::stateChanged, this, &ChatActionButtonsModel::changed);
    if (m_missions)
        connect(m_missions, &StateStoreBase::stateChanged, this, &ChatActionButtonsModel::changed);
    if (m_session.changes)
        connect(m_session.changes, &AuthStateSource::authStateChanged, this, &ChatActionButtonsModel::changed);
    connect(LocalizationService::instance(), &LocalizationService::localeChanged, this,
            &ChatActionButtonsModel::changed);
}

QString ChatActionButtonsModel::buttonLabelFor(int card, bool phone)
{
    switch (card) {
    case Accept:
        return phone ? QStringLiteral("Accept Tasklorist") : qtTrId("accepting_tasklorist");
    case DropWorker:
        return phone ? QStringLiteral("Drop Tasklorist") : qtTrId("drop_tasklorist");
    case GiveUp:
        return qtTrId("drop_mission");
    }
    return {};
}

void ChatActionButtonsModel::setPhone(bool phone)
{
    if (phone == m_phone)
        return;
    m_phone = phone;
    emit phoneChanged();
    emit changed();
}

ChatActionRules::CardInputs ChatActionButtonsModel::inputs() const
{
    ChatActionRules::CardInputs in;
    in.phone = m_phone;
    in.signedInUserId = m_session.currentUserId();
    if (m_chats) {
        const ChatProvider::State &s = m_chats->state();
        in.currentChatId = s.currentChatId;
        in.currentChatOrigin = s.currentChatOrigin;
        in.summaryPhase = m_chats->phaseOf(s.currentChatId);
    }
    if (m_missions) {
        const OpenMissionState &m = m_missions->state();
        in.hasMission = m.mission.has_value();
        in.statusMission = m.statusMission;
        const auto entry = m.acceptedTaskloristPerChat.constFind(in.currentChatId);
        if (!in.currentChatId.isEmpty() && entry != m.acceptedTaskloristPerChat.constEnd())
            in.recordedWorker = *entry;
    }
    return in;
}

int ChatActionButtonsModel::card() const
{
    switch (ChatActionRules::card(inputs())) {
    case ChatActionRules::Card::accept:
        return Accept;
    case ChatActionRules::Card::dropWorker:
        return DropWorker;
    case ChatActionRules::Card::giveUp:
        return GiveUp;
    case ChatActionRules::Card::none:
        break;
    }
    return None;
}

bool ChatActionButtonsModel::showTitle() const
{
    const ChatActionRules::CardInputs in = inputs();
    return ChatActionRules::cardHasTitle(ChatActionRules::card(in), in.currentChatOrigin, m_phone);
}

bool ChatActionButtonsModel::buttonsEnabled() const
{
    return m_missions && !m_missions->state().isLoading;
}

void ChatActionButtonsModel::act()
{
    if (!m_actions || !m_chats || !buttonsEnabled())
        return;
    const int which = card();
    const QString chatId = m_chats->state().currentChatId;
    QString title;
    QCoro::Task<std::optional<QString>> task;
    switch (which) {
    case Accept:
        title = qtTrId("accepting_tasklorist");
        task = m_actions->acceptChatTasklorair(chatId);
        break;
    case DropWorker:
        title = qtTrId("drop_tasklorist");
        task = m_actions->dropChatTasklorair(chatId);
        break;
    case GiveUp:
        title = qtTrId("drop_mission");
        task = m_actions->dropChatMission(chatId);
        break;
    default:
        return;
    }
    [](QPointer<ChatActionButtonsModel> self, QString title,
       QCoro::Task<std::optional<QString>> running) -> QCoro::Task<> {
        const std::optional<QString> failure = co_await std::move(running);
        if (failure && !failure->isEmpty())
            ToastService::instance()->showError(title, *failure);
        if (self)
            emit self->actionFinished(failure.value_or(QString()));
    }(this, title, std::move(task));
}
