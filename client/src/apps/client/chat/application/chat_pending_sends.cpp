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

void ChatPendingSends::addText(const QString &pendingId, const QString &text)
{
    m_texts.append({pendingId, text});
}

void ChatPendingSends::addPicture(const QString &pendingId, const QString &fileId)
{
    m_pictureFiles.insert(pendingId, fileId);
}

std::optional<QString> ChatPendingSends::takeText(const QString &text)
{
    for (qsizetype p = 0; p < m_texts.size(); ++p) {
        if (m_texts[p].text != text)
            continue;
        const QString pendingId = m_texts.takeAt(p).id;
        stopWatching(pendingId);
        return pendingId;
    }
    return std::nullopt;
}

std::optional<QString> ChatPendingSends::takePicture(const QString &fileId)
{
    for (auto it = m_pictureFiles.begin(); it != m_pictureFiles.end(); ++it) {
        if (it.value() != fileId)
            continue;
        const QString pendingId = it.key();
        m_pictureFiles.erase(it);
        stopWatching(pendingId);
        return pendingId;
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
    return std::nullopt;
}

void ChatPendingSends::forget(const QString &pendingId)
{
    m_texts.removeIf([&](const PendingText &p) { return p.id == pendingId; });
    m_pictureFiles.remove(pendingId);
}

void ChatPendingSends::watch(const QString &pendingId, int ms, std::function<void()> expired)
{
    m_confirmTimers.insert(pendingId, m_timers->start(ms, [this, pendingId, expired = std::move(expired)] {
        m_confirmTimers.remove(pendingId);
        expired();
    }));
}

bool ChatPendingSends::stopWatching(const QString &pendingId)
{
    const auto timer = m_confirmTimers.take(pendingId);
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
        m_texts.clear();
        m_pictureFiles.clear();
    }
}
