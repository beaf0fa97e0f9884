// SPDX-License-Identifier: MIT
#include "chat_action_buttons_model.h"

#include "apps/client/chat/application/chat_provider.h"
#include "core/links/chat_mission_card.h"
#include "core/links/tour_keys.h"
#include "core/toast/toast_service.h"
#include "services/localization/localization_service.h"
#include "services/locator/locator.h"

ChatActionButtonsModel::ChatActionButtonsModel(QObject *parent)
    : QObject(parent), m_missions(Locator::instance().find<ChatMissionCard>().get()),
      m_chats(this, [this] { emit changed(); })
{
    attach();
}

ChatActionButtonsModel::ChatActionButtonsModel(ChatProvider *chats, ChatMissionCard *missions, QObject *parent)
    : QObject(parent), m_missions(missions), m_chats(this, {.changed = [this] { emit changed(); }}, chats)
{
    attach();
}

void ChatActionButtonsModel::attach()
{
    if (m_missions)
        connect(m_missions, &ChatMissionCard::changed, this, &ChatActionButtonsModel::changed);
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

QString ChatActionButtonsModel::tourKeyFor(int card)
{
    switch (card) {
    case Accept:
        return TourKeys::chatAcceptButton;
    case DropWorker:
        return TourKeys::chatDropButton;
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
    in.signedInUserId = m_chats ? m_chats->userId() : QString();
    std::optional<QString> own;
    if (m_chats) {
        const ChatProvider::State &s = m_chats->state();
        in.currentChatId = s.currentChatId;
        in.currentChatOrigin = s.currentChatOrigin;
        in.summaryPhase = m_chats->phaseOf(s.currentChatId);
        ChatSummaryPtr listed;
        for (const QList<ChatSummaryPtr> *list : {&s.chats, &s.archivedChats}) {
            for (const ChatSummaryPtr &summary : *list) {
                if (summary && summary->chatId == s.currentChatId)
                    listed = summary;
            }
        }
        own = ChatActionRules::ownMissionId(listed.get(), s.currentChat, s.currentChatId);
    }
    if (m_missions) {
        const ChatMissionCard::Snapshot m = m_missions->missionCard(in.currentChatId);
        // Another chat's mission, still open while this chat's loads, offers nothing here.
        in.hasMission = m.hasMission && own && m.missionId == *own;
        in.posterUserId = m.posterId;
        in.statusMission = m.statusMission;
        in.recordedWorker = m.recordedWorker;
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
    return ChatActionRules::cardHasTitle(ChatActionRules::card(in), m_phone);
}

bool ChatActionButtonsModel::buttonsEnabled() const
{
    if (!m_missions)
        return false;
    const ChatMissionCard::Snapshot m = m_missions->missionCard(m_chats ? m_chats->state().currentChatId : QString());
    return m.available && !m.busy;
}

void ChatActionButtonsModel::act()
{
    if (!m_missions || !m_chats || !buttonsEnabled())
        return;
    const int which = card();
    const QString chatId = m_chats->state().currentChatId;
    QString title;
    QCoro::Task<std::optional<QString>> task;
    switch (which) {
    case Accept:
        title = qtTrId("accepting_tasklorist");
        task = m_missions->acceptWorker(chatId);
        break;
    case DropWorker:
        title = qtTrId("drop_tasklorist");
        task = m_missions->dropWorker(chatId);
        break;
    case GiveUp:
        title = qtTrId("drop_mission");
        task = m_missions->dropMission(chatId);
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
