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

// The own sends of a conversation that the server has not confirmed yet: texts waiting for
// their echo, pictures and voice recordings waiting for the echo of their uploaded file (all in
// send order, with what is needed to send them again), reactions and read marks waiting for
// theirs, and the timer of each after which it shows as undelivered.
class ChatPendingSends {
public:
    enum class Kind { text, picture, voice };
    struct Send {
        QString id; // the pending row
        Kind kind = Kind::text;
        QString text; // the words of a text
        QString fileId; // the uploaded file of a picture or a recording
        std::optional<QString> replyId;
        bool written = false; // a socket took its frame at least once
    };
    struct Reaction {
        QString messageId;
        QString reaction;
        bool undelivered = false;
    };
    // Read marks waiting for their echo, at most; the oldest go first.
    static constexpr int maxPendingReads = 100;

    explicit ChatPendingSends(std::shared_ptr<ChatTimers> timers);
    // Its timers call back into it: they stop with it, and it is never copied.
    ~ChatPendingSends() { stopAll(false); }
    ChatPendingSends(const ChatPendingSends &) = delete;
    ChatPendingSends &operator=(const ChatPendingSends &) = delete;

    // A new local id: microseconds since the epoch, kept unique when two sends share one.
    QString newPendingId();

    void addText(const QString &pendingId, const QString &text, std::optional<QString> replyId = std::nullopt);
    void addPicture(const QString &pendingId, const QString &fileId, std::optional<QString> replyId = std::nullopt);
    void addVoice(const QString &pendingId, const QString &fileId, std::optional<QString> replyId = std::nullopt);
    bool isEmpty() const { return m_sends.isEmpty(); }
    // Texts, pictures and recordings not confirmed, oldest send first.
    QList<Send> unconfirmed() const;
    void setWritten(const QString &pendingId);

    // The echo rules: an own text settles the oldest pending text with the same words, an own
    // picture or recording the row whose upload gave its file. The pending id settled, if any;
    // its timer stops.
    std::optional<QString> takeText(const QString &text);
    std::optional<QString> takePicture(const QString &fileId) { return takeFile(Kind::picture, fileId); }
    std::optional<QString> takeVoice(const QString &fileId) { return takeFile(Kind::voice, fileId); }
    // A stored own message fetched (catch-up, paging) settles its pending twin the same way.
    std::optional<QString> takeStored(const ChatMessageOutput &stored);
    // A row sent again: a late echo of the first attempt no longer settles it.
    void forget(const QString &pendingId);
    // A fresh first page: no text waits for its echo any more.
    void forgetTexts();

    // A reaction sent: the latest one per message waits for its echo.
    void addReaction(const QString &messageId, const QString &reaction);
    // The own echo of a reaction; true when it settled the one waiting.
    bool takeReaction(const QString &messageId, const QString &reaction);
    void setReactionUndelivered(const QString &messageId, bool undelivered);
    const QList<Reaction> &reactions() const { return m_reactions; }
    bool hasUndeliveredReaction() const;
    static QString reactionKey(const QString &messageId) { return QStringLiteral("react:") + messageId; }

    void addRead(const QString &messageId);
    void takeRead(const QString &messageId) { m_reads.removeAll(messageId); }
    const QStringList &reads() const { return m_reads; }

    // Calls `expired` once when `key` (a pending id or a reaction key) is not confirmed within `ms`.
    void watch(const QString &key, int ms, std::function<void()> expired);
    // Stops the timer of `key`; false when none ran.
    bool stopWatching(const QString &key);
    // Every timer stopped; with `forgetAll`, nothing pending is left either.
    void stopAll(bool forgetAll);

private:
    std::optional<QString> take(qsizetype index);
    std::optional<QString> takeFile(Kind kind, const QString &fileId);

    std::shared_ptr<ChatTimers> m_timers;
    QList<Send> m_sends;
    QList<Reaction> m_reactions;
    QStringList m_reads;
    // Pending id or reaction key -> confirmation timer.
    QHash<QString, int> m_confirmTimers;
    qint64 m_lastPendingMicros = 0;
};
