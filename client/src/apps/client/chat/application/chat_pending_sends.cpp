// SPDX-License-Identifier: MIT
#include "chat_pending_sends.h"

#include "chat_message_state.h"
#include "chat_view_records.h"

#include <QDateTime>

#include <algorithm>

ChatPendingSends::ChatPendingSends(std::shared_ptr<ChatTimers> timers) : m_timers(std::move(timers)) {}

QString ChatPendingSends::newPendingId()
{
    qint64 micros = QDateTime::currentMSecsSinceEpoch() * 1000;
    micros = std::max(micros, m_lastPendingMicros + 1);
    m_lastPendingMicros = micros;
    return QStringLiteral("pending-") + QString::number(micros);
}

void ChatPendingSends::addText(const QString &pendingId, const QString &text, std::optional<QString> replyId)
{
    m_sends.append({pendingId, Kind::text, text, QString(), std::move(replyId)});
}

void ChatPendingSends::addPicture(const QString &pendingId, const QString &fileId, std::optional<QString> replyId)
{
    m_sends.append({pendingId, Kind::picture, QString(), fileId, std::move(replyId)});
}

void ChatPendingSends::addVoice(const QString &pendingId, const QString &fileId, std::optional<QString> replyId)
{
    m_sends.append({pendingId, Kind::voice, QString(), fileId, std::move(replyId)});
}

QList<ChatPendingSends::Send> ChatPendingSends::unconfirmed() const
{
    // A picture or a recording joins when its upload ends: the pending ids (growing with time) give the order
    // in which the user sent.
    QList<Send> out = m_sends;
    std::stable_sort(out.begin(), out.end(), [](const Send &a, const Send &b) {
        return a.id.size() != b.id.size() ? a.id.size() < b.id.size() : a.id < b.id;
    });
    return out;
}

void ChatPendingSends::setWritten(const QString &pendingId)
{
    for (Send &s : m_sends) {
        if (s.id == pendingId)
            s.written = true;
    }
}

std::optional<QString> ChatPendingSends::take(qsizetype index)
{
    const QString pendingId = m_sends.takeAt(index).id;
    stopWatching(pendingId);
    return pendingId;
}

std::optional<QString> ChatPendingSends::takeText(const QString &text)
{
    for (qsizetype p = 0; p < m_sends.size(); ++p) {
        if (m_sends[p].kind == Kind::text && m_sends[p].text == text)
            return take(p);
    }
    return std::nullopt;
}

std::optional<QString> ChatPendingSends::takeFile(Kind kind, const QString &fileId)
{
    for (qsizetype p = 0; p < m_sends.size(); ++p) {
        if (m_sends[p].kind == kind && m_sends[p].fileId == fileId)
            return take(p);
    }
    return std::nullopt;
}

std::optional<QString> ChatPendingSends::takeStored(const ChatMessageOutput &stored)
{
    const ChatViewMessageKind kind = ChatViewRecords::kindOf(stored.messageType());
    if (kind == ChatViewMessageKind::text)
        return takeText(stored.message());
    if (kind == ChatViewMessageKind::image && stored.fileId())
        return takePicture(*stored.fileId());
    if (kind == ChatViewMessageKind::voice && stored.fileId())
        return takeVoice(*stored.fileId());
    return std::nullopt;
}

void ChatPendingSends::forget(const QString &pendingId)
{
    m_sends.removeIf([&](const Send &s) { return s.id == pendingId; });
}

void ChatPendingSends::forgetTexts()
{
    m_sends.removeIf([](const Send &s) { return s.kind == Kind::text; });
}

void ChatPendingSends::addReaction(const QString &messageId, const QString &reaction)
{
    m_reactions.removeIf([&](const Reaction &r) { return r.messageId == messageId; });
    m_reactions.append({messageId, reaction});
}

bool ChatPendingSends::takeReaction(const QString &messageId, const QString &reaction)
{
    // An echo of an earlier choice on the same message leaves the latest one waiting.
    const qsizetype removed
        = m_reactions.removeIf([&](const Reaction &r) { return r.messageId == messageId && r.reaction == reaction; });
    if (removed > 0)
        stopWatching(reactionKey(messageId));
    return removed > 0;
}

void ChatPendingSends::setReactionUndelivered(const QString &messageId, bool undelivered)
{
    for (Reaction &r : m_reactions) {
        if (r.messageId == messageId)
            r.undelivered = undelivered;
    }
}

bool ChatPendingSends::hasUndeliveredReaction() const
{
    return std::any_of(m_reactions.cbegin(), m_reactions.cend(), [](const Reaction &r) { return r.undelivered; });
}

void ChatPendingSends::addRead(const QString &messageId)
{
    m_reads.removeAll(messageId);
    m_reads.append(messageId);
    while (m_reads.size() > maxPendingReads)
        m_reads.removeFirst();
}

void ChatPendingSends::watch(const QString &key, int ms, std::function<void()> expired)
{
    stopWatching(key);
    m_confirmTimers.insert(key, m_timers->start(ms, [this, key, expired = std::move(expired)] {
        m_confirmTimers.remove(key);
        expired();
    }));
}

bool ChatPendingSends::stopWatching(const QString &key)
{
    const auto timer = m_confirmTimers.take(key);
    if (timer)
        m_timers->cancel(timer);
    return timer != 0;
}

void ChatPendingSends::stopAll(bool forgetAll)
{
    for (const int timer : std::as_const(m_confirmTimers))
        m_timers->cancel(timer);
    m_confirmTimers.clear();
    if (forgetAll) {
        m_sends.clear();
        m_reactions.clear();
        m_reads.clear();
    }
}
