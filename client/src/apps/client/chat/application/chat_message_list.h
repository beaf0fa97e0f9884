// SPDX-License-Identifier: MIT
#pragma once

#include "chat_view_message.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

// What one change of a conversation's messages did, for a view that follows them row by row
// instead of comparing the whole history.
struct ChatMessagesChange {
    quint64 revision = 0; // one more on every change of the messages
    // The positions (in the new list, ascending) of the rows added, every other row being as it
    // was; an empty list when the messages did not change. None: anything may have changed.
    std::optional<QList<qsizetype>> inserted;
    // With no row inserted: the positions (ascending) of rows whose status or reactions changed
    // in place.
    QList<qsizetype> updated;
    friend bool operator==(const ChatMessagesChange &, const ChatMessagesChange &) = default;
};

// The messages of one open conversation, oldest first, with the revision of their latest change
// and what that change did. Every write is one change and returns it. Rows are changed where they
// are: a list that nothing else shares takes a new message without copying the history.
class ChatMessageList {
public:
    using Rows = QList<ChatViewMessage>;
    using const_iterator = Rows::const_iterator;
    using const_reverse_iterator = Rows::const_reverse_iterator;
    // The first-message correction: may change the first row's sender, nothing else.
    using Correction = std::function<void(Rows &)>;

    const Rows &rows() const { return m_rows; }
    operator const Rows &() const { return m_rows; }
    qsizetype size() const { return m_rows.size(); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    const ChatViewMessage &first() const { return m_rows.first(); }
    const ChatViewMessage &last() const { return m_rows.last(); }
    const ChatViewMessage &operator[](qsizetype i) const { return m_rows[i]; }
    const_iterator begin() const { return m_rows.cbegin(); }
    const_iterator end() const { return m_rows.cend(); }
    const_iterator cbegin() const { return m_rows.cbegin(); }
    const_iterator cend() const { return m_rows.cend(); }
    const_reverse_iterator crbegin() const { return m_rows.crbegin(); }
    const_reverse_iterator crend() const { return m_rows.crend(); }
    // The row with this id, looked for from the newest; -1 when there is none.
    qsizetype indexOf(const QString &id) const;

    const ChatMessagesChange &lastChange() const { return m_change; }
    quint64 revision() const { return m_change.revision; }

    // Every row replaced: anything may have changed. No change when the list stays empty. The
    // rows go into the block held when that is larger, so a block kept from an earlier
    // conversation stays in use.
    bool replace(Rows rows);
    // For a conversation that goes: its rows go, and the block that held them is handed over
    // empty (none when another list shares it). No change is told: nothing reads the list after.
    Rows releaseBlock();
    // For a list that holds nothing yet: an empty block to fill before taking memory of its own.
    void reuseBlock(Rows emptied);
    // One change: the row `settled` goes (a pending row that its echo or stored twin confirms),
    // `row` takes its place by creation time (after rows of the same time), and `correct` runs.
    // The position of `row` is told unless a row went or the correction changed a row held.
    const ChatMessagesChange &place(std::optional<ChatViewMessage> row, const std::optional<QString> &settled,
                                    const Correction &correct);
    // The same for a page: `fresh` is in creation order, and the rows of `settled` go.
    const ChatMessagesChange &place(Rows fresh, const QStringList &settled, const Correction &correct);
    // Rows whose status or reactions `edit` changes in place; it returns their positions,
    // ascending. A change only when it changed any.
    template<class Edit> bool updateRows(Edit &&edit)
    {
        QList<qsizetype> updated = std::forward<Edit>(edit)(m_rows);
        if (updated.isEmpty())
            return false;
        note(QList<qsizetype>(), std::move(updated));
        return true;
    }
    // A pending row that did not reach the server shows as undelivered; told as a change of any
    // extent, so a view compares every row. False when no such row is pending.
    bool markUndelivered(const QString &id);
    // The row goes; told as a change of any extent. False when there is none.
    bool remove(const QString &id);

    // The same rows at the same revision.
    friend bool operator==(const ChatMessageList &a, const ChatMessageList &b)
    {
        return a.m_change.revision == b.m_change.revision && a.m_rows == b.m_rows;
    }

private:
    const ChatMessagesChange &note(std::optional<QList<qsizetype>> inserted, QList<qsizetype> updated = {});
    bool removeRow(const QString &id);
    void correctFirst(const Correction &correct, std::optional<QList<qsizetype>> &inserted);

    Rows m_rows;
    ChatMessagesChange m_change;
};
