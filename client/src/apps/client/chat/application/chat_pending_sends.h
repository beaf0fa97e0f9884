// SPDX-License-Identifier: MIT
#pragma once

#include "core/services/chat/chat_timers.h"

#include "model/chat.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The own messages of a conversation that were sent and are not confirmed yet: texts waiting
// for their echo (in send order), pictures waiting for the echo of their uploaded file, and
// the timer of each after which it shows as undelivered.
class ChatPendingSends {
public:
    explicit ChatPendingSends(std::shared_ptr<ChatTimers> timers);

    // A new local id: microseconds since the epoch, kept unique when two sends share one.
    QString newPendingId();

    void addText(const QString &pendingId, const QString &text);
    void addPicture(const QString &pendingId, const QString &fileId);
    bool isEmpty() const { return m_texts.isEmpty() && m_pictureFiles.isEmpty(); }

    // The echo rules: an own text settles the oldest pending text with the same words, an own
    // picture the placeholder whose upload gave its file. The pending id settled, if any; its
    // timer stops.
    std::optional<QString> takeText(const QString &text);
    std::optional<QString> takePicture(const QString &fileId);
    // A stored own message fetched (catch-up, paging) settles its pending twin the same way.
    std::optional<QString> takeStored(const ChatMessageOutput &stored);
    // A row sent again: a late echo of the first attempt no longer settles it.
    void forget(const QString &pendingId);
    // A fresh first page: no text waits for its echo any more.
    void forgetTexts() { m_texts.clear(); }

    // Calls `expired` once when `pendingId` is not confirmed within `ms`.
    void watch(const QString &pendingId, int ms, std::function<void()> expired);
    // Stops the timer of `pendingId`; false when none ran.
    bool stopWatching(const QString &pendingId);
    // Every timer stopped; with `forgetAll`, nothing pending is left either.
    void stopAll(bool forgetAll);

private:
    struct PendingText {
        QString id;
        QString text;
    };

    std::shared_ptr<ChatTimers> m_timers;
    QList<PendingText> m_texts;
    // Picture placeholder -> uploaded file id.
    QHash<QString, QString> m_pictureFiles;
    // Pending id -> confirmation timer.
    QHash<QString, int> m_confirmTimers;
    qint64 m_lastPendingMicros = 0;
};
