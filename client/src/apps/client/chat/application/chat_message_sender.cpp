// SPDX-License-Identifier: MIT
#include "chat_message_sender.h"

#include "chat_message_merge.h"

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

namespace {

// The picture is decoded and written anew off the window's thread, like a profile photo: no
// EXIF position or camera data leaves, and its type is that of the written copy.
QCoro::Task<MultipartFile> chatPictureFile(QString path)
{
    MultipartFile part;
    try {
        auto loading = UploadImage::load(std::move(path));
        part = co_await std::move(loading);
    } catch (const UploadImage::Error &e) {
        // A file that is not a picture gets its own translated text; other refusals pass on
        // unchanged. Either way the exception comes out of the co_await in send(), whose catch
        // puts the text on the pending row.
        if (e.why() == UploadImage::Refusal::notAnImage)
            throw PlatformFailure(qtTrId("upload_images_only"));
        throw;
    }
    // Replaces whatever name the part had with a fixed one, so the name of the user's file is not
    // sent in this field.
    part.fileName = QStringLiteral("filename");
    co_return part;
}

QCoro::Task<MultipartFile> chatVoiceFile(QString path)
{
    auto finding = Media::getMediaByUrl(path, MediaType::audio);
    const Media media = co_await std::move(finding);
    auto reading = media.toMultipartFile();
    co_return co_await std::move(reading);
}

// Every recording is announced with this length, whatever it lasts.
constexpr qint64 voiceFrameSeconds = 10;

// The frame of an uploaded picture or recording, first or again.
WebsocketSendMessage fileFrame(const ChatPendingSends::Send &pending, const QString &chatId, const QString &me)
{
    // Whatever is not a voice send becomes an image frame, so a text must not get here; both
    // callers sort texts out first.
    if (pending.kind == ChatPendingSends::Kind::voice)
        return WebsocketSendVoiceMessage{chatId, pending.fileId, me, voiceFrameSeconds, pending.replyId};
    return WebsocketSendImageMessage{chatId, pending.fileId, me, pending.replyId};
}

} // namespace

ChatMessageSender::ChatMessageSender(QObject *owner, Conversation &conversation, std::shared_ptr<ChatTimers> timers,
                                     Links links)
    : m_owner(owner), m_conversation(conversation), m_pending(std::move(timers)), m_links(std::move(links))
{
}

void ChatMessageSender::reset()
{
    // Timers and running sends compare their ticket with this one, so an upload that finishes
    // after the reset neither registers nor announces its file.
    m_requests.drop();
    m_pending.stopAll(true);
    // Left set, it would keep later sends waiting for a catch-up that the reset has cancelled.
    m_holding = false;
}

// Asks the waiting reactions afresh on each call, so settling one does not hide the notice while
// another is still undelivered. Call it after the flags have changed.
void ChatMessageSender::tellReactionNotice()
{
    // The conversation's state tells only a change.
    m_conversation.showReactionUndelivered(m_pending.hasUndeliveredReaction());
}

void ChatMessageSender::watchConfirmation(const QString &pendingId)
{
    // The sender lives inside its owner: `this` is there while the owner is.
    QPointer<QObject> owner(m_owner);
    const LatestRequest::Ticket ticket = m_requests.current();
    // The callback tests the owner before it reads m_requests, because that member is reached
    // through `this` and goes with the owner.
    m_pending.watch(pendingId, confirmTimeoutMs, [owner, this, ticket, pendingId] {
        if (owner && m_requests.isCurrent(ticket))
            markUndelivered(pendingId, somethingWentWrongText());
    });
}

void ChatMessageSender::watchReaction(const QString &messageId)
{
    QPointer<QObject> owner(m_owner);
    const LatestRequest::Ticket ticket = m_requests.current();
    // Reactions share the watch table with the pending rows; the key made from the message id is
    // what later stops this timer.
    m_pending.watch(ChatPendingSends::reactionKey(messageId), confirmTimeoutMs, [owner, this, ticket, messageId] {
        if (owner && m_requests.isCurrent(ticket))
            markReactionUndelivered(messageId);
    });
}

void ChatMessageSender::markReactionUndelivered(const QString &messageId)
{
    // It stays waiting: the next re-registration sends it again.
    m_pending.stopWatching(ChatPendingSends::reactionKey(messageId));
    m_pending.setReactionUndelivered(messageId, true);
    tellReactionNotice();
}

void ChatMessageSender::markUndelivered(const QString &pendingId, const QString &error)
{
    // Ends the timer but does not forget the send: a late echo can still settle it, and the next
    // sendUnconfirmed() may send it again and turn the row back to pending.
    m_pending.stopWatching(pendingId);
    m_conversation.markUndelivered(pendingId, error);
}

QCoro::Task<> ChatMessageSender::send(QString chatId, ChatViewMessageKind kind, QString text,
                                      std::optional<QString> replyId)
{
    // A custom message has no frame of its own here. Pictures arrive as the image kind, although
    // their row is shown as custom.
    if ((m_links.isArchived && m_links.isArchived(chatId)) || kind == ChatViewMessageKind::custom)
        co_return;
    // After each wait the owner is checked first: the sender goes with it.
    QPointer<QObject> owner(m_owner);
    const LatestRequest::Ticket ticket = m_requests.current();
    // A local copy keeps the backend alive across the waits: the upload below is started before
    // the owner is checked again, so it must not go through m_links.
    const auto backend = m_links.backend;
    // Set once a row for the file is shown. The catch uses it to choose between marking that row
    // and showing an error for the conversation.
    std::optional<QString> placeholderId;
    try {
        const QString me = m_links.userId;
        if (me.isEmpty())
            throw std::runtime_error("no signed-in user");
        if (kind == ChatViewMessageKind::text) {
            // The words as they travel (a lone surrogate becomes U+FFFD): the echo then matches.
            text = QString::fromUtf8(text.toUtf8());
            // Checked before anything is registered or shown, so a refused text leaves neither a
            // row nor a waiting send.
            if (!ChatSocketService::fitsOneFrame(WebsocketSendTextMessage{chatId, text, me, replyId})) {
                m_conversation.showError(qtTrId("chat_message_too_long"));
                co_return;
            }
            ChatViewMessage m;
            m.id = m_pending.newPendingId();
            m.sentBy = me;
            // The clock gives milliseconds and the row takes microseconds: 1700000000123 becomes
            // 1700000000123000.
            m.createdAt = DateTime::fromMicrosecondsSinceEpoch(QDateTime::currentMSecsSinceEpoch() * 1000, false);
            m.message = text;
            m.kind = ChatViewMessageKind::text;
            // The quote shows at once, and a second attempt answers the same message.
            if (replyId)
                m.reply = ChatMessageMerge::quoteOf(m_conversation.rows(), *replyId);
            const QString pendingId = m.id;
            // Registered before the frame is written, so that an echo finds a send to settle.
            m_pending.addText(pendingId, text, replyId);
            m_conversation.addPendingRow(std::move(m));
            // Older unconfirmed sends go again first: this one follows them.
            if (m_holding) {
                // Not marked as written, so sendUnconfirmed() sends it even when the history could
                // not be read. The 15 s run from now: if the catch-up takes longer, the row turns
                // undelivered and goes back to pending once its frame is written.
                watchConfirmation(pendingId);
                co_return;
            }
            const bool sent
                = m_links.sockets && m_links.sockets->send(chatId, WebsocketSendTextMessage{chatId, text, me, replyId});
            if (sent) {
                // Tells sendUnconfirmed() that the server may already have this text, so it is
                // repeated only after the history was read.
                m_pending.setWritten(pendingId);
                watchConfirmation(pendingId);
            } else {
                markUndelivered(pendingId, somethingWentWrongText());
            }
            co_return;
        }
        // A picture or a recording shows at once, from its file, and keeps the file until the
        // server has it: a failed upload or a lost frame goes again from there.
        ChatViewMessage m;
        m.id = m_pending.newPendingId();
        m.sentBy = me;
        m.createdAt = DateTime::fromMicrosecondsSinceEpoch(QDateTime::currentMSecsSinceEpoch() * 1000, false);
        m.localPath = text;
        if (kind == ChatViewMessageKind::image) {
            // A file /tmp/a.png gives the message "__image__/tmp/a.png". The path is also kept in
            // localPath, from which resend() reads it.
            m.message = QStringLiteral("__image__") + text;
            m.kind = ChatViewMessageKind::custom;
        } else {
            m.kind = ChatViewMessageKind::voice;
            // The same length as the frame announces, so the pending row and the sent message
            // agree.
            m.voiceDuration = voiceFrameSeconds;
        }
        // Kept for a second attempt, which answers the same message.
        if (replyId)
            m.reply = ChatMessageMerge::quoteOf(m_conversation.rows(), *replyId);
        placeholderId = m.id;
        m_conversation.addPendingRow(std::move(m));
        MultipartFile part;
        if (kind == ChatViewMessageKind::image) {
            auto reading = chatPictureFile(text);
            part = co_await std::move(reading);
        } else {
            auto reading = chatVoiceFile(text);
            part = co_await std::move(reading);
        }
        auto upload = backend->sendMessageFile(chatId, std::move(part));
        const QString fileId = co_await std::move(upload);
        // The owner comes first because m_requests is gone with it. From here on members are used
        // again, so this check must stay directly behind the last wait.
        if (!owner || !m_requests.isCurrent(ticket))
            co_return;
        const ChatPendingSends::Send pending{*placeholderId,
                                             kind == ChatViewMessageKind::image ? ChatPendingSends::Kind::picture
                                                                                : ChatPendingSends::Kind::voice,
                                             QString(), fileId, replyId};
        // Registered only now because the echo is matched by the file id, which the upload has
        // just given. Until then sendUnconfirmed() does not know this send, and a catch-up that
        // ends meanwhile leaves it to this coroutine.
        if (pending.kind == ChatPendingSends::Kind::picture)
            m_pending.addPicture(pending.id, fileId, replyId);
        else
            m_pending.addVoice(pending.id, fileId, replyId);
        // Read after the upload, not before: a catch-up may have begun or ended during the wait.
        if (m_holding) {
            watchConfirmation(pending.id);
            co_return;
        }
        const bool sent = m_links.sockets && m_links.sockets->send(chatId, fileFrame(pending, chatId, me));
        if (sent) {
            m_pending.setWritten(pending.id);
            watchConfirmation(pending.id);
        } else {
            markUndelivered(pending.id, somethingWentWrongText());
        }
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        if (!owner)
            co_return;
        // Logged even when a reset has dropped the send; the check below then keeps the error out
        // of the conversation.
        tasklora::Logger::error(QStringLiteral("sendMessage failed for chat ") + chatId, exceptionText(error));
        if (!m_requests.isCurrent(ticket))
            co_return;
        if (placeholderId)
            markUndelivered(*placeholderId, failureTextOf(error));
        else
            m_conversation.showError(failureTextOf(error));
    }
}

QCoro::Task<> ChatMessageSender::resend(QString messageId)
{
    const ChatMessageList &rows = m_conversation.rows();
    const qsizetype at = rows.indexOf(messageId);
    // An id that is gone, a row still pending and a message of somebody else all end here, so a
    // second call for the same row does nothing once the first has dropped it.
    if (at < 0 || rows[at].status != ChatViewMessageStatus::undelivered || rows[at].sentBy != m_links.userId)
        co_return;
    // A copy, because dropUndelivered() below takes the row out of the list that `rows` refers to.
    const ChatViewMessage failed = rows[at];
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
    m_pending.forget(messageId);
    m_conversation.dropUndelivered(messageId);
    std::optional<QString> reply;
    if (failed.reply && !failed.reply->id.isEmpty())
        reply = failed.reply->id;
    // Runs the whole path of a new send: a new id and time, and for a picture or recording a new
    // upload from the local file. sendUnconfirmed(), by contrast, reuses the file id it has.
    auto again = send(m_links.chatId, kind, std::move(text), std::move(reply));
    co_await std::move(again);
}

void ChatMessageSender::react(const QString &chatId, const ChatViewMessage &message, const QString &reaction)
{
    const QString &me = m_links.userId;
    if ((m_links.isArchived && m_links.isArchived(chatId)) || me.isEmpty() || !m_links.sockets)
        return;
    // A reaction in another chat is written once and not kept, because sendUnconfirmed() sends
    // whatever waits to this conversation's chat.
    if (chatId != m_links.chatId) {
        m_links.sockets->send(chatId, WebsocketSendReactMessage{chatId, message.id, reaction, me});
        return;
    }
    // Waits for its echo; a socket that goes before it comes gets it again.
    m_pending.addReaction(message.id, reaction);
    watchReaction(message.id);
    // While a catch-up runs nothing is written and the reaction counts as under way;
    // sendUnconfirmed() takes it from the waiting ones.
    const bool written
        = m_holding || m_links.sockets->send(chatId, WebsocketSendReactMessage{chatId, message.id, reaction, me});
    if (!written) {
        m_pending.stopWatching(ChatPendingSends::reactionKey(message.id));
        // The reaction stays registered, so the notice shows and the next sendUnconfirmed() tries
        // again.
        m_pending.setReactionUndelivered(message.id, true);
    }
    tellReactionNotice();
}

void ChatMessageSender::read(const QString &chatId, const ChatViewMessage &message)
{
    const QString &me = m_links.userId;
    if (me.isEmpty() || !m_links.sockets)
        return;
    // Kept until its echo, without a timer: a read mark that gets lost is not shown to the user,
    // just sent again after the next catch-up.
    if (chatId == m_links.chatId)
        m_pending.addRead(message.id);
    if (m_holding)
        return;
    m_links.sockets->send(chatId, WebsocketSendReadMessage{chatId, me, message.id});
}

void ChatMessageSender::sendUnconfirmed(bool fetched)
{
    // Lifted before the early return below, so that new sends are not held back when there is no
    // user or socket service.
    m_holding = false;
    const QString &me = m_links.userId;
    if (me.isEmpty() || !m_links.sockets)
        return;
    ChatSocketService &sockets = *m_links.sockets;
    const QString &chatId = m_links.chatId;
    // The rows whose status changes, changed together once every send went out.
    QList<std::pair<qsizetype, ChatViewMessageStatus>> statuses;
    const ChatMessageList &rows = m_conversation.rows();
    // With `fetched` false, a text written before the break is skipped while one that was held
    // goes out. With `fetched` true both go, in their order, since the catch-up has settled those
    // it found.
    for (const ChatPendingSends::Send &pending : m_pending.unconfirmed()) {
        // Written before and the history unread: it may be there; the user decides.
        if (pending.written && !fetched)
            continue;
        const qsizetype row = rows.indexOf(pending.id);
        // The row is no longer shown, so its send is dropped instead of reaching the server
        // unseen.
        if (row < 0) {
            m_pending.forget(pending.id);
            continue;
        }
        // A picture or recording goes with the file id of its finished upload; the file is not
        // read again.
        const bool sent = pending.kind == ChatPendingSends::Kind::text
            ? sockets.send(chatId, WebsocketSendTextMessage{chatId, pending.text, me, pending.replyId})
            : sockets.send(chatId, fileFrame(pending, chatId, me));
        const ChatViewMessageStatus status = sent ? ChatViewMessageStatus::pending : ChatViewMessageStatus::undelivered;
        if (sent) {
            m_pending.setWritten(pending.id);
            watchConfirmation(pending.id);
        } else {
            m_pending.stopWatching(pending.id);
        }
        // The index is used after the loop, so rows must not be added or removed before
        // setStatuses(). A row already pending that was written again needs no change.
        if (rows[row].status != status)
            statuses.append({row, status});
    }
    if (!statuses.isEmpty())
        m_conversation.setStatuses(statuses);

    const QList<ChatPendingSends::Reaction> reactions = m_pending.reactions();
    for (const ChatPendingSends::Reaction &r : reactions) {
        const bool sent = sockets.send(chatId, WebsocketSendReactMessage{chatId, r.messageId, r.reaction, me});
        // Overwrites the earlier mark both ways: a reaction that had timed out is no longer
        // undelivered once written, and gets a new 15 s.
        m_pending.setReactionUndelivered(r.messageId, !sent);
        if (sent)
            watchReaction(r.messageId);
        else
            m_pending.stopWatching(ChatPendingSends::reactionKey(r.messageId));
    }
    for (const QString &messageId : m_pending.reads())
        sockets.send(chatId, WebsocketSendReadMessage{chatId, me, messageId});
    tellReactionNotice();
}
