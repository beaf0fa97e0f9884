// SPDX-License-Identifier: MIT
#include "chat_repository.h"

#include "core/services/facade/vx_service_client_service.h"
#include "services/locator/locator.h"

// Forwards each chat operation to the service facade, which service() picks anew for that call:
// the one given at construction, or else the one registered in the locator. The operations are
// coroutines that move their own copies of the arguments on and await the facade once.
std::shared_ptr<VxServiceClientService> ChatRepositoryImpl::service() const
{
    return m_facade ? m_facade : Locator::instance().get<VxServiceClientService>();
}

QCoro::Task<PageList<Chat>> ChatRepositoryImpl::listChats()
{
    // The shared pointer sits in the coroutine frame, so the facade stays alive while this call is
    // suspended, even if the locator lets go of it.
    const auto facade = service();
    co_return co_await facade->listChats();
}

QCoro::Task<Chat> ChatRepositoryImpl::chatById(QString chatId)
{
    const auto facade = service();
    co_return co_await facade->chatById(std::move(chatId));
}

QCoro::Task<ChatMessagePageList<ChatMessageOutput>>
ChatRepositoryImpl::listMessages(QString chatId, std::optional<QString> afterMessageId,
                                 std::optional<QString> beforeMessageId)
{
    const auto facade = service();
    // The facade takes both anchors before the chat id. The anchors share one type, so swapping
    // them would compile and page in the wrong direction.
    co_return co_await facade->listMessages(std::move(afterMessageId), std::move(beforeMessageId), std::move(chatId));
}

QCoro::Task<qint64> ChatRepositoryImpl::getUnreadCountByChatId(QString chatId)
{
    const auto facade = service();
    co_return co_await facade->getUnreadCountByChatId(std::move(chatId));
}

QCoro::Task<PageList<MissionLink>> ChatRepositoryImpl::listMissionRequestsByUser()
{
    const auto facade = service();
    co_return co_await facade->listMissionRequestsByUser();
}

QCoro::Task<QString> ChatRepositoryImpl::sendMessageFile(QString chatId, MultipartFile file)
{
    const auto facade = service();
    co_return co_await facade->sendMessageFile(std::move(chatId), std::move(file));
}

QCoro::Task<> ChatRepositoryImpl::markChatAsRead(QString chatId)
{
    const auto facade = service();
    co_await facade->markChatAsRead(std::move(chatId));
}
