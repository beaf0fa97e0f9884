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
// while its chat's socket was open, shown with no message of that socket in between, and not
// ended since, is kept up to date by that socket's frames and need not be asked again. One asked
// before the socket opened may miss what was written until then, so the next load asks it again;
// one asked while a message arrived may or may not hold it, and is asked again at once.
// The counts themselves belong to the lists' state.
class ChatUnreadCounts {
public:
    // The socket of a chat as its count was asked.
    struct Asked {
        quint64 endings = 0;
        bool open = false;
        quint64 frames = 0; // messages counted from it until then
    };

    // `listeners` (the lists' registrations on the chats' sockets) outlives this.
    ChatUnreadCounts(std::shared_ptr<VxServiceClientService> backend, const ChatListSockets *listeners);

    // Whether a chat's count is kept by its socket since it was last asked.
    bool known(const QString &chatId) const;
    // The chat's socket now, taken as its count is asked.
    Asked askingNow(const QString &chatId) const;
    // The count asked at `at` is shown now. False when a message came on the chat's socket in
    // between: the answer may or may not hold it, so it is not taken as kept.
    bool shown(const QString &chatId, const Asked &at);
    // A message that counts came on the socket of the chat (by the socket's chat id).
    void counted(const QString &chatId) { ++m_countedFrames[chatId]; }

    // `wanted` is asked after every answer: false stops the wait, which then gives none and
    // touches nothing more here.
    // Every count asked at once, then awaited in order; a failed one is zero (logged). `asked`
    // gets the sockets as each count was asked, in the order of `ids`.
    QCoro::Task<std::optional<QList<qint64>>> askAll(QStringList ids, std::function<bool()> wanted,
                                                     std::shared_ptr<QList<Asked>> asked);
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
    // Messages counted from each chat's socket; a count asked while one arrived is asked again.
    QHash<QString, quint64> m_countedFrames;
    // Per chat whose count is kept by its socket: that socket as the count was asked.
    QHash<QString, Asked> m_countedAt;
};
