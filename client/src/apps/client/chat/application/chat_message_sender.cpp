// SPDX-License-Identifier: MIT
#include "chat_message_sender.h"

#include "chat_message_merge.h"
#include "chat_message_provider.h"

#include "core/helpers/upload_image.h"
#include "core/services/chat/chat_socket_service.h"
#include "core/services/facade/vx_service_client_service.h"
#include "helpers/exception_text.h"
#include "services/failures/failure.h"
#include "services/failures/failure_text.h"
#include "services/logger/logger.h"
#include "services/media/media.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>

namespace {

// The picture is decoded and written anew off the window's thread, like a profile photo: no
// EXIF position or camera data leaves, and its type is that of the written copy.
QCoro::Task<MultipartFile> chatPictureFile(QString path)
{
    MultipartFile part;
    try {
        part = co_await UploadImage::load(std::move(path));
    } catch (const UploadImage::Error &e) {
        if (e.why() == UploadImage::Refusal::notAnImage)
            throw PlatformFailure(qtTrId("upload_images_only"));
        throw;
    }
    part.fileName = QStringLiteral("filename");
    co_return part;
}

QCoro::Task<MultipartFile> chatVoiceFile(QString path)
{
    const Media media = co_await Media::getMediaByUrl(path, MediaType::audio);
    co_return co_await media.toMultipartFile();
}

// Every recording is announced with this length, whatever it lasts.
constexpr qint64 voiceFrameSeconds = 10;

// The frame of an uploaded picture or recording, first or again.
WebsocketSendMessage fileFrame(const ChatPendingSends::Send &pending, const QString &chatId, const QString &me)
{
    if (pending.kind == ChatPendingSends::Kind::voice)
        return WebsocketSendVoiceMessage{chatId, pending.fileId, me, voiceFrameSeconds, pending.replyId};
    return WebsocketSendImageMessage{chatId, pending.fileId, me, pending.replyId};
}

} // namespace

void ChatMessageSender::watchConfirmation(const QString &pendingId)
{
    ChatMessageProvider &c = m_conversation;
    QPointer<ChatMessageProvider> self(&c);
    const LatestRequest::Ticket ticket = c.m_requests.current();
    c.m_pending.watch(pendingId, ChatMessageProvider::confirmTimeoutMs, [self, ticket, pendingId] {
        if (self && self->m_requests.isCurrent(ticket))
            self->m_sender.markUndelivered(pendingId, somethingWentWrongText());
    });
}

void ChatMessageSender::watchReaction(const QString &messageId)
{
    ChatMessageProvider &c = m_conversation;
    QPointer<ChatMessageProvider> self(&c);
    const LatestRequest::Ticket ticket = c.m_requests.current();
    c.m_pending.watch(ChatPendingSends::reactionKey(messageId), ChatMessageProvider::confirmTimeoutMs,
                      [self, ticket, messageId] {
                          if (self && self->m_requests.isCurrent(ticket))
                              self->m_sender.markReactionUndelivered(messageId);
                      });
}

void ChatMessageSender::markReactionUndelivered(const QString &messageId)
{
    ChatMessageProvider &c = m_conversation;
    // It stays waiting: the next re-registration sends it again.
    c.m_pending.stopWatching(ChatPendingSends::reactionKey(messageId));
    const bool before = c.m_pending.hasUndeliveredReaction();
    c.m_pending.setReactionUndelivered(messageId, true);
    if (!before)
        c.announce();
}

void ChatMessageSender::markUndelivered(const QString &pendingId, const QString &error)
{
    ChatMessageProvider &c = m_conversation;
    c.m_pending.stopWatching(pendingId);
    ChatMessageState s = c.state();
    for (ChatViewMessage &m : s.messages) {
        if (m.id == pendingId && m.status == ChatViewMessageStatus::pending)
            m.status = ChatViewMessageStatus::undelivered;
    }
    s.errorMessage = error;
    c.publish(std::move(s));
}

void ChatMessageSender::showError(const QString &error)
{
    ChatMessageState s = m_conversation.state();
    s.errorMessage = error;
    m_conversation.publish(std::move(s));
}

QCoro::Task<> ChatMessageSender::send(QString chatId, ChatViewMessageKind kind, QString text,
                                      std::optional<QString> replyId)
{
    ChatMessageProvider *c = &m_conversation;
    if (c->isArchived(chatId) || kind == ChatViewMessageKind::custom)
        co_return;
    // After each wait only `self` is read: the sender goes with its conversation.
    QPointer<ChatMessageProvider> self(c);
    const LatestRequest::Ticket ticket = c->m_requests.current();
    const auto backend = c->m_deps.backend;
    std::optional<QString> placeholderId;
    try {
        const QString me = c->userId();
        if (me.isEmpty())
            throw std::runtime_error("no signed-in user");
        if (kind == ChatViewMessageKind::text) {
            // The words as they travel (a lone surrogate becomes U+FFFD): the echo then matches.
            text = QString::fromUtf8(text.toUtf8());
            if (!ChatSocketService::fitsOneFrame(WebsocketSendTextMessage{chatId, text, me, replyId})) {
                showError(qtTrId("chat_message_too_long"));
                co_return;
            }
            ChatViewMessage m;
            m.id = c->m_pending.newPendingId();
            m.sentBy = me;
            m.createdAt = DateTime::fromMicrosecondsSinceEpoch(QDateTime::currentMSecsSinceEpoch() * 1000, false);
            m.message = text;
            m.kind = ChatViewMessageKind::text;
            // The quote shows at once, and a second attempt answers the same message.
            if (replyId)
                m.reply = ChatMessageMerge::quoteOf(c->state().messages, *replyId);
            const QString pendingId = m.id;
            c->m_pending.addText(pendingId, text, replyId);
            QList<ChatViewMessage> list = c->takeMessages();
            const qsizetype at = ChatMessageMerge::insertSorted(list, std::move(m));
            c->publishMessages(std::move(list), QList<qsizetype>{at});
            // Older unconfirmed sends go again first: this one follows them.
            if (c->m_catchingUp) {
                watchConfirmation(pendingId);
                co_return;
            }
            const bool sent = c->m_deps.sockets
                && c->m_deps.sockets->send(chatId, WebsocketSendTextMessage{chatId, text, me, replyId});
            if (sent) {
                c->m_pending.setWritten(pendingId);
                watchConfirmation(pendingId);
            } else {
                markUndelivered(pendingId, somethingWentWrongText());
            }
            co_return;
        }
        // A picture or a recording shows at once, from its file, and keeps the file until the
        // server has it: a failed upload or a lost frame goes again from there.
        ChatViewMessage m;
        m.id = c->m_pending.newPendingId();
        m.sentBy = me;
        m.createdAt = DateTime::fromMicrosecondsSinceEpoch(QDateTime::currentMSecsSinceEpoch() * 1000, false);
        m.localPath = text;
        if (kind == ChatViewMessageKind::image) {
            m.message = QStringLiteral("__image__") + text;
            m.kind = ChatViewMessageKind::custom;
        } else {
            m.kind = ChatViewMessageKind::voice;
            m.voiceDuration = voiceFrameSeconds;
        }
        // Kept for a second attempt, which answers the same message.
        if (replyId)
            m.reply = ChatMessageMerge::quoteOf(c->state().messages, *replyId);
        placeholderId = m.id;
        {
            QList<ChatViewMessage> list = c->takeMessages();
            const qsizetype at = ChatMessageMerge::insertSorted(list, std::move(m));
            c->storeMessages(std::move(list), QList<qsizetype>{at});
        }
        MultipartFile part;
        if (kind == ChatViewMessageKind::image)
            part = co_await chatPictureFile(text);
        else
            part = co_await chatVoiceFile(text);
        const QString fileId = co_await backend->sendMessageFile(chatId, std::move(part));
        if (!self || !self->m_requests.isCurrent(ticket))
            co_return;
        ChatMessageSender &sender = self->m_sender;
        const ChatPendingSends::Send pending{*placeholderId,
                                             kind == ChatViewMessageKind::image ? ChatPendingSends::Kind::picture
                                                                                : ChatPendingSends::Kind::voice,
                                             QString(), fileId, replyId};
        if (pending.kind == ChatPendingSends::Kind::picture)
            self->m_pending.addPicture(pending.id, fileId, replyId);
        else
            self->m_pending.addVoice(pending.id, fileId, replyId);
        if (self->m_catchingUp) {
            sender.watchConfirmation(pending.id);
            co_return;
        }
        const bool sent = self->m_deps.sockets && self->m_deps.sockets->send(chatId, fileFrame(pending, chatId, me));
        if (sent) {
            self->m_pending.setWritten(pending.id);
            sender.watchConfirmation(pending.id);
        } else {
            sender.markUndelivered(pending.id, somethingWentWrongText());
        }
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        if (!self)
            co_return;
        tasklora::Logger::error(QStringLiteral("sendMessage failed for chat ") + chatId, exceptionText(error));
        if (!self->m_requests.isCurrent(ticket))
            co_return;
        if (placeholderId)
            self->m_sender.markUndelivered(*placeholderId, failureTextOf(error));
        else
            self->m_sender.showError(failureTextOf(error));
    }
}

QCoro::Task<> ChatMessageSender::resend(QString messageId)
{
    ChatMessageProvider &c = m_conversation;
    const auto found = std::find_if(c.state().messages.cbegin(), c.state().messages.cend(),
                                    [&](const ChatViewMessage &m) { return m.id == messageId; });
    if (found == c.state().messages.cend() || found->status != ChatViewMessageStatus::undelivered
        || found->sentBy != c.userId())
        co_return;
    const ChatViewMessage failed = *found;
    ChatViewMessageKind kind;
    QString text;
    if (failed.kind == ChatViewMessageKind::text) {
        kind = ChatViewMessageKind::text;
        text = failed.message;
    } else if (failed.isLocalImage()) {
        kind = ChatViewMessageKind::image;
        text = failed.localPath;
    } else if (failed.isLocalVoice()) {
        kind = ChatViewMessageKind::voice;
        text = failed.localPath;
    } else {
        co_return;
    }
    // A late echo of the first attempt no longer looks for this row.
    c.m_pending.forget(messageId);
    QList<ChatViewMessage> list = c.state().messages;
    list.removeIf([&](const ChatViewMessage &m) { return m.id == messageId; });
    ChatMessageState s = c.state();
    s.messages = std::move(list);
    s.errorMessage.clear();
    c.publish(std::move(s));
    std::optional<QString> reply;
    if (failed.reply && !failed.reply->id.isEmpty())
        reply = failed.reply->id;
    co_await send(c.m_chatId, kind, std::move(text), std::move(reply));
}

void ChatMessageSender::react(const QString &chatId, const ChatViewMessage &message, const QString &reaction)
{
    ChatMessageProvider &c = m_conversation;
    const QString me = c.userId();
    if (c.isArchived(chatId) || me.isEmpty() || !c.m_deps.sockets)
        return;
    if (chatId != c.m_chatId) {
        c.m_deps.sockets->send(chatId, WebsocketSendReactMessage{chatId, message.id, reaction, me});
        return;
    }
    // Waits for its echo; a socket that goes before it comes gets it again.
    const bool noticeBefore = c.m_pending.hasUndeliveredReaction();
    c.m_pending.addReaction(message.id, reaction);
    watchReaction(message.id);
    const bool written
        = c.m_catchingUp || c.m_deps.sockets->send(chatId, WebsocketSendReactMessage{chatId, message.id, reaction, me});
    if (!written) {
        c.m_pending.stopWatching(ChatPendingSends::reactionKey(message.id));
        c.m_pending.setReactionUndelivered(message.id, true);
    }
    if (noticeBefore != c.m_pending.hasUndeliveredReaction())
        c.announce();
}

void ChatMessageSender::read(const QString &chatId, const ChatViewMessage &message)
{
    ChatMessageProvider &c = m_conversation;
    const QString me = c.userId();
    if (me.isEmpty() || !c.m_deps.sockets)
        return;
    if (chatId == c.m_chatId)
        c.m_pending.addRead(message.id);
    if (c.m_catchingUp)
        return;
    c.m_deps.sockets->send(chatId, WebsocketSendReadMessage{chatId, me, message.id});
}

void ChatMessageSender::sendUnconfirmed(bool fetched)
{
    ChatMessageProvider &c = m_conversation;
    const QString me = c.userId();
    if (me.isEmpty() || !c.m_deps.sockets)
        return;
    ChatSocketService &sockets = *c.m_deps.sockets;
    const QString &chatId = c.m_chatId;
    // The rows whose status changes, changed together once every send went out.
    QList<std::pair<qsizetype, ChatViewMessageStatus>> statuses;
    const QList<ChatViewMessage> &rows = c.state().messages;
    for (const ChatPendingSends::Send &pending : c.m_pending.unconfirmed()) {
        // Written before and the history unread: it may be there; the user decides.
        if (pending.written && !fetched)
            continue;
        const auto row
            = std::find_if(rows.cbegin(), rows.cend(), [&](const ChatViewMessage &m) { return m.id == pending.id; });
        if (row == rows.cend()) {
            c.m_pending.forget(pending.id);
            continue;
        }
        const bool sent = pending.kind == ChatPendingSends::Kind::text
            ? sockets.send(chatId, WebsocketSendTextMessage{chatId, pending.text, me, pending.replyId})
            : sockets.send(chatId, fileFrame(pending, chatId, me));
        const ChatViewMessageStatus status = sent ? ChatViewMessageStatus::pending : ChatViewMessageStatus::undelivered;
        if (sent) {
            c.m_pending.setWritten(pending.id);
            watchConfirmation(pending.id);
        } else {
            c.m_pending.stopWatching(pending.id);
        }
        if (row->status != status)
            statuses.append({row - rows.cbegin(), status});
    }
    if (!statuses.isEmpty()) {
        // In place: the list is taken out so that nothing is copied.
        QList<ChatViewMessage> list = c.takeMessages();
        QList<qsizetype> updated;
        for (const auto &[index, status] : std::as_const(statuses)) {
            list[index].status = status;
            updated << index;
        }
        std::sort(updated.begin(), updated.end());
        c.storeMessages(std::move(list), QList<qsizetype>(), std::move(updated));
    }

    const bool noticeBefore = c.m_pending.hasUndeliveredReaction();
    const QList<ChatPendingSends::Reaction> reactions = c.m_pending.reactions();
    for (const ChatPendingSends::Reaction &r : reactions) {
        const bool sent = sockets.send(chatId, WebsocketSendReactMessage{chatId, r.messageId, r.reaction, me});
        c.m_pending.setReactionUndelivered(r.messageId, !sent);
        if (sent)
            watchReaction(r.messageId);
        else
            c.m_pending.stopWatching(ChatPendingSends::reactionKey(r.messageId));
    }
    for (const QString &messageId : c.m_pending.reads())
        sockets.send(chatId, WebsocketSendReadMessage{chatId, me, messageId});
    if (noticeBefore != c.m_pending.hasUndeliveredReaction())
        c.announce();
}
