// SPDX-License-Identifier: MIT
#pragma once

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class VxServiceClientService;
class ChatListSockets;

// The chat lists' requests for unread counts, and what is known of each count asked: one asked
// while its chat's socket was open, and not ended since, is kept up to date by that socket's
// frames and need not be asked again. One asked before the socket opened may miss what was
// written until then, so the next load asks it again; one asked while a message arrived may or
// may not hold it, and is asked again at once.
// The counts themselves belong to the lists' state.
class ChatUnreadCounts {
public:
    // `listeners` (the lists' registrations on the chats' sockets) outlives this.
    ChatUnreadCounts(std::shared_ptr<VxServiceClientService> backend, const ChatListSockets *listeners);

    // Whether a chat's count is kept by its socket since it was last asked.
    bool known(const QString &chatId) const;
    // The counts of `ids` were asked now.
    void asked(const QStringList &ids);
    // A message that counts came on the socket of the chat (by its canonical id).
    void counted(const QString &chatId) { ++m_countedFrames[chatId]; }

    // `wanted` is asked after every answer: false stops the wait, which then gives none and
    // touches nothing more here.
    // Every count asked at once, then awaited in order; a failed one is zero (logged).
    QCoro::Task<std::optional<QList<qint64>>> askAll(QStringList ids, std::function<bool()> wanted);
    // A chat's count after its socket came back: a message that arrives while it is asked may
    // or may not be in the answer, so then it is asked again (a few times at most). Throws the
    // request's failure.
    struct Recount {
        QString chatId; // canonical, as it was when the count was asked
        qint64 count = 0;
    };
    QCoro::Task<std::optional<Recount>> askAgain(QString chatId, std::function<QString(const QString &)> canonical,
                                                 std::function<bool()> wanted);

    // Nothing asked, nothing counted.
    void clear();

private:
    std::shared_ptr<VxServiceClientService> m_backend;
    const ChatListSockets *m_listeners;
    // Messages counted from each chat's socket; a recount that saw one arrive asks again.
    QHash<QString, quint64> m_countedFrames;
    // Per chat whose count was asked: its socket's endings then, and whether it was open.
    struct Asked {
        quint64 endings = 0;
        bool open = false;
    };
    QHash<QString, Asked> m_countedAt;
};
