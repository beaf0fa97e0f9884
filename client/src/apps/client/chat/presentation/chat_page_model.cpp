// SPDX-License-Identifier: MIT
#include "chat_page_model.h"

#include "apps/client/chat/application/chat_provider.h"
#include "core/helpers/server_recovery.h"
#include "core/router/default_router.h"
#include "helpers/exception_text.h"
#include "services/localization/localization_service.h"
#include "services/logger/logger.h"

namespace {

const QString chatViewRoute = QStringLiteral("chatView");

} // namespace

ChatPageModel::ChatPageModel(QObject *parent)
    : QObject(parent), m_router(&DefaultRouter::routerProvider()),
      m_provider(this,
                 {.changed = [this] { onProviderChanged(); }, .replaced = [this] { onProviderReplaced(); }, .find = {}})
{
    onProviderChanged();
    // The failure is said in the language shown.
    connect(LocalizationService::instance(), &LocalizationService::localeChanged, this,
            &ChatPageModel::chatStatusChanged);
}

void ChatPageModel::onProviderReplaced()
{
    onProviderChanged();
    // A page already shown opens the lists (and its chat) of the scope that came: the user
    // loaded after an outage, or another user.
    if (m_opened && m_provider)
        open();
}

ChatPageModel::ChatPageModel(ChatProvider *provider, DefaultRouter *router, QObject *parent)
    : QObject(parent), m_router(router), m_provider(this, {.changed = [this] { onProviderChanged(); }}, provider)
{
    onProviderChanged();
}

void ChatPageModel::onProviderChanged()
{
    const QString id = m_provider ? m_provider->state().currentChatId : QString();
    const bool has = m_provider && m_provider->state().currentChat.has_value();
    const bool idChanged = id != m_currentChatId;
    const bool hasChanged = has != m_hasCurrentChat;
    m_currentChatId = id;
    m_hasCurrentChat = has;
    if (idChanged)
        emit currentChatIdChanged();
    if (hasChanged)
        emit hasCurrentChatChanged();
    const std::optional<FailureStatus> failure = currentFailure();
    const bool loading = !id.isEmpty() && !has && !failure;
    if (loading != m_chatLoading || failure != m_chatFailure) {
        m_chatLoading = loading;
        m_chatFailure = failure;
        emit chatStatusChanged();
    }
}

std::optional<FailureStatus> ChatPageModel::currentFailure() const
{
    if (!m_provider || m_provider->state().currentChatId.isEmpty())
        return std::nullopt;
    return m_provider->state().currentChatFailure;
}

bool ChatPageModel::chatLoading() const
{
    return m_chatLoading;
}

QString ChatPageModel::chatFailure() const
{
    return m_chatFailure ? m_chatFailure->text() : QString();
}

bool ChatPageModel::chatAwaitsServer() const
{
    return m_chatFailure && ServerRecovery::awaitsServer(*m_chatFailure);
}

void ChatPageModel::retryChat()
{
    const QString id = m_currentChatId.isEmpty() ? m_routeChatId : m_currentChatId;
    if (!id.isEmpty())
        initialize(id);
}

ChatPageModel::Variant ChatPageModel::variantFor(bool phoneWidth, const QString &routeChatId)
{
    if (!phoneWidth)
        return Desktop;
    return routeChatId.isEmpty() ? PhoneList : PhoneConversation;
}

void ChatPageModel::setPhoneWidth(bool phoneWidth)
{
    if (phoneWidth == m_phoneWidth)
        return;
    m_phoneWidth = phoneWidth;
    emit variantChanged();
}

void ChatPageModel::setRouteChatId(const QString &chatId)
{
    if (chatId == m_routeChatId)
        return;
    const int before = variant();
    m_routeChatId = chatId;
    emit routeChatIdChanged();
    if (variant() != before) {
        emit variantChanged(); // the new variant opens itself
        return;
    }
    // The variant stays when only the query changes: a link to another chat selects it. The
    // location written after a selection names the chat already selected and changes nothing.
    if (m_opened && variant() != PhoneList && chatId != currentChatId())
        initialize(chatId);
}

QString ChatPageModel::currentChatId() const
{
    return m_currentChatId;
}

bool ChatPageModel::hasCurrentChat() const
{
    return m_hasCurrentChat;
}

void ChatPageModel::open()
{
    m_opened = true;
    initialize(variant() == PhoneList ? QString() : m_routeChatId);
}

void ChatPageModel::initialize(const QString &chatId)
{
    if (!m_provider)
        return;
    std::optional<QString> initial;
    if (!chatId.isEmpty())
        initial = chatId;
    [](QPointer<ChatProvider> provider, std::optional<QString> id) -> QCoro::Task<> {
        if (provider)
            co_await provider->initializeChatData(std::move(id));
    }(m_provider.get(), std::move(initial));
}

void ChatPageModel::selectChat(const QString &chatId, int origin)
{
    if (!m_provider || chatId.isEmpty())
        return;
    [](QPointer<ChatPageModel> self, QPointer<ChatProvider> provider, QString id, ChatOrigin from,
       bool phone) -> QCoro::Task<> {
        std::exception_ptr failure;
        try {
            co_await provider->selectChat(id, from);
        } catch (...) {
            failure = std::current_exception();
        }
        // Only the read receipt fails here: the chat is selected all the same, and the
        // conversation opens; the failure is only logged.
        if (failure)
            tasklora::Logger::error(QStringLiteral("Failed to select chat"), exceptionText(failure));
        // A page that has left the screen meanwhile navigates nowhere.
        if (!self || !provider || !self->m_router)
            co_return;
        if (phone) {
            self->m_router->pushNamed(chatViewRoute, {}, {{QStringLiteral("chatId"), id}});
            co_return;
        }
        // The location names the selected chat by its canonical id.
        const QString current = provider->state().currentChatId;
        if (!current.isEmpty())
            self->m_router->replaceNamed(chatViewRoute, {}, {{QStringLiteral("chatId"), current}});
    }(this, m_provider.get(), chatId, ChatOrigin(origin), variant() != Desktop);
}

void ChatPageModel::toggleSection(int origin)
{
    if (m_provider)
        m_provider->toggleSection(ChatOrigin(origin));
}

void ChatPageModel::toggleArchived()
{
    if (m_provider)
        m_provider->toggleShowArchivedChats();
}

void ChatPageModel::back()
{
    if (m_router)
        m_router->replaceNamed(chatViewRoute);
}
