// SPDX-License-Identifier: MIT
#include "chat_message_list.h"

#include "chat_message_merge.h"

#include <utility>

// Keeps the rows of one conversation and tells views what each write did to them. A write alters
// m_rows first and then calls note, which raises the revision and replaces the earlier change
// record. Removal, insertion and the first-message correction run in that order within place, so
// the positions told are those of the finished list. Handing a memory block over or taking one in
// tells no change.
qsizetype ChatMessageList::indexOf(const QString &id) const
{
    // Rows being sent are among the newest.
    for (qsizetype i = m_rows.size() - 1; i >= 0; --i) {
        if (m_rows[i].id == id)
            return i;
    }
    return -1;
}

const ChatMessagesChange &ChatMessageList::note(std::optional<QList<qsizetype>> inserted, QList<qsizetype> updated)
{
    ++m_change.revision;
    m_change.inserted = std::move(inserted);
    m_change.updated = std::move(updated);
    return m_change;
}

bool ChatMessageList::removeRow(const QString &id)
{
    const qsizetype at = indexOf(id);
    if (at < 0)
        return false;
    m_rows.removeAt(at);
    return true;
}

// Example: with row 4 inserted, a new sender on row 0 resets `inserted`, since a row held before
// differs. With rows 0 and 1 inserted, row 0 is new to the view anyway and the positions stand.
void ChatMessageList::correctFirst(const Correction &correct, std::optional<QList<qsizetype>> &inserted)
{
    if (!correct || m_rows.isEmpty())
        return;
    const QString firstSender = m_rows.first().sentBy;
    correct(m_rows);
    // A first row held before that changed sender is no insertion.
    if (inserted && m_rows.first().sentBy != firstSender && (inserted->isEmpty() || inserted->first() != 0))
        inserted.reset();
}

bool ChatMessageList::replace(Rows rows)
{
    if (rows.isEmpty() && m_rows.isEmpty())
        return false;
    // Clearing an unshared list keeps its capacity: a block for 500 rows takes in 30 new ones
    // without a new allocation.
    if (m_rows.isDetached() && m_rows.capacity() > rows.capacity()) {
        m_rows.clear();
        m_rows.append(std::move(rows));
    } else {
        m_rows = std::move(rows);
    }
    note(std::nullopt);
    return true;
}

ChatMessageList::Rows ChatMessageList::releaseBlock()
{
    Rows block = std::exchange(m_rows, Rows());
    // Clearing a shared list would leave its memory with the other holder, so there is no block to
    // hand over.
    if (!block.isDetached())
        return Rows();
    block.clear();
    return block;
}

void ChatMessageList::reuseBlock(Rows emptied)
{
    if (m_rows.isEmpty() && emptied.isEmpty() && emptied.isDetached() && emptied.capacity() > m_rows.capacity())
        m_rows = std::move(emptied);
}

const ChatMessagesChange &ChatMessageList::place(std::optional<ChatViewMessage> row,
                                                 const std::optional<QString> &settled, const Correction &correct)
{
    std::optional<QList<qsizetype>> inserted = QList<qsizetype>();
    if (settled && removeRow(*settled))
        inserted.reset();
    if (row) {
        const qsizetype at = ChatMessageMerge::insertSorted(m_rows, std::move(*row));
        if (inserted)
            *inserted << at;
    }
    correctFirst(correct, inserted);
    return note(std::move(inserted));
}

const ChatMessagesChange &ChatMessageList::place(Rows fresh, const QStringList &settled, const Correction &correct)
{
    bool removed = false;
    // removeRow stands first in the `||`: the other way round, the first hit would keep the later
    // ids from being removed.
    for (const QString &id : settled)
        removed = removeRow(id) || removed;
    std::optional<QList<qsizetype>> inserted = ChatMessageMerge::insertSorted(m_rows, std::move(fresh));
    if (removed)
        inserted.reset();
    correctFirst(correct, inserted);
    return note(std::move(inserted));
}

bool ChatMessageList::markUndelivered(const QString &id)
{
    const qsizetype at = indexOf(id);
    if (at < 0 || m_rows[at].status != ChatViewMessageStatus::pending)
        return false;
    m_rows[at].status = ChatViewMessageStatus::undelivered;
    note(std::nullopt);
    return true;
}

bool ChatMessageList::remove(const QString &id)
{
    if (!removeRow(id))
        return false;
    note(std::nullopt);
    return true;
}
