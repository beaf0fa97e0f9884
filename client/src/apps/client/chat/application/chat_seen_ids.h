// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>

#include <vector>

// The ids of the messages a conversation has placed, so that a message a page and a frame both
// carry is placed once. A flat table of 32-bit hash tags beside the ids: a lookup reads one slot
// and compares a string only when the tags agree, and growing the table never reads an id again,
// so the cost of a message stays the same however long the history is.
class ChatSeenIds {
public:
    // True when the id was not there yet.
    bool insert(const QString &id);
    bool contains(const QString &id) const;
    // Nothing seen; the table keeps its size, so that it fills again without new memory.
    void clear();
    qsizetype size() const { return m_ids.size(); }
    // The ids the table holds before it grows.
    qsizetype capacity() const { return qsizetype(m_slots.size()) / 2; }

private:
    static quint32 tagOf(const QString &id);
    // The slot holding the id, or the empty slot where it would go.
    qsizetype slotOf(quint32 tag, const QString &id) const;
    void grow();

    QList<QString> m_ids; // in the order placed
    // 0: empty; otherwise the tag in the high half and the id's index + 1 in the low half.
    std::vector<quint64> m_slots;
};
