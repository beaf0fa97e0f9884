// SPDX-License-Identifier: MIT
#include "chat_seen_ids.h"

#include <QHashFunctions>

#include <algorithm>
#include <utility>

namespace {

constexpr qsizetype firstCapacity = 64;

quint32 tagIn(quint64 slot)
{
    return quint32(slot >> 32);
}

qsizetype indexIn(quint64 slot)
{
    return qsizetype(quint32(slot)) - 1;
}

} // namespace

quint32 ChatSeenIds::tagOf(const QString &id)
{
    // Seeded as Qt's own hashes are, so that ids chosen to collide cannot be made up in advance;
    // the multiplication spreads every bit of the hash into the tag's.
    const quint64 mixed = quint64(qHash(id, qGlobalQHashSeed())) * 0x9E3779B97F4A7C15ULL;
    return quint32(mixed >> 32);
}

qsizetype ChatSeenIds::slotOf(quint32 tag, const QString &id) const
{
    const qsizetype mask = qsizetype(m_slots.size()) - 1;
    for (qsizetype i = qsizetype(tag) & mask;; i = (i + 1) & mask) {
        const quint64 slot = m_slots[size_t(i)];
        if (!slot || (tagIn(slot) == tag && m_ids[indexIn(slot)] == id))
            return i;
    }
}

bool ChatSeenIds::contains(const QString &id) const
{
    return !m_slots.empty() && m_slots[size_t(slotOf(tagOf(id), id))] != 0;
}

bool ChatSeenIds::insert(const QString &id)
{
    // At most half full, so that a search meets an empty slot soon.
    if (2 * (m_ids.size() + 1) > qsizetype(m_slots.size()))
        grow();
    const quint32 tag = tagOf(id);
    quint64 &slot = m_slots[size_t(slotOf(tag, id))];
    if (slot)
        return false;
    m_ids.append(id);
    slot = (quint64(tag) << 32) | quint64(m_ids.size());
    return true;
}

void ChatSeenIds::clear()
{
    m_ids.clear();
    std::fill(m_slots.begin(), m_slots.end(), 0);
}

void ChatSeenIds::grow()
{
    const size_t capacity = m_slots.empty() ? size_t(firstCapacity) : 2 * m_slots.size();
    const std::vector<quint64> old = std::exchange(m_slots, std::vector<quint64>(capacity));
    const size_t mask = m_slots.size() - 1;
    for (const quint64 slot : old) {
        if (!slot)
            continue;
        size_t i = tagIn(slot) & mask;
        while (m_slots[i])
            i = (i + 1) & mask;
        m_slots[i] = slot;
    }
}
