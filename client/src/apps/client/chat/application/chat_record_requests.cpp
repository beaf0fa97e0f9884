// SPDX-License-Identifier: MIT
#include "chat_record_requests.h"

#include "core/services/facade/vx_service_client_service.h"

#include <utility>

ChatRecordRequests::ChatRecordRequests(std::shared_ptr<VxServiceClientService> backend) : m_backend(std::move(backend))
{
}

std::shared_ptr<ChatRecordRequests::Answer> ChatRecordRequests::fetch(const QString &chatId)
{
    if (std::shared_ptr<Answer> running = m_running->value(chatId))
        return running;
    auto answer = std::make_shared<Answer>();
    m_running->insert(chatId, answer);
    runRecordRequest(m_backend, chatId, answer, m_running);
    return answer;
}

QCoro::Task<> ChatRecordRequests::runRecordRequest(std::shared_ptr<VxServiceClientService> backend, QString chatId,
                                                   std::shared_ptr<Answer> answer, std::weak_ptr<Running> running)
{
    try {
        QCoro::Task<Chat> fetch = backend->chatById(chatId);
        answer->chat = co_await std::move(fetch);
    } catch (...) {
        answer->error = std::current_exception();
    }
    // Its owner may be gone, or have forgotten it and asked anew.
    if (const std::shared_ptr<Running> requests = running.lock(); requests && requests->value(chatId) == answer)
        requests->remove(chatId);
    answer->done.end();
}

std::shared_ptr<ChatRecordRequests::Answer> ChatRecordRequests::select(const QString &chatId)
{
    std::shared_ptr<Answer> answer = fetch(chatId);
    m_selection = {chatId, answer};
    return answer;
}

QCoro::Task<Chat> ChatRecordRequests::waitFor(std::shared_ptr<Answer> answer)
{
    QFuture<void> done = answer->done.ended();
    co_await done;
    if (answer->error)
        std::rethrow_exception(answer->error);
    co_return Chat(*answer->chat);
}

QCoro::Task<Chat> ChatRecordRequests::forConversation(const QString &chatId, bool selected)
{
    std::shared_ptr<Answer> answer;
    // The selection's record is taken once, while the chat is still selected; a failed one is
    // asked again.
    const bool failed
        = m_selection.answer && m_selection.answer->done.ended().isFinished() && m_selection.answer->error;
    if (m_selection.answer && m_selection.chatId == chatId && selected && !failed)
        answer = std::exchange(m_selection.answer, nullptr);
    else
        answer = fetch(chatId);
    return waitFor(std::move(answer));
}

void ChatRecordRequests::clear()
{
    m_running->clear();
    m_selection = {};
}
