// SPDX-License-Identifier: MIT
#include "chat_history_reserve.h"

#include <utility>

ChatHistoryReserve::Blocks ChatHistoryReserve::take()
{
    return std::exchange(m_kept, Blocks());
}

void ChatHistoryReserve::keep(Blocks blocks)
{
    if (!blocks.rows.isDetached())
        blocks.rows = {}; // another list's too: emptying it would copy it
    if (blocks.rows.capacity() + blocks.seen.capacity() <= m_kept.rows.capacity() + m_kept.seen.capacity())
        return;
    blocks.rows.clear();
    blocks.seen.clear();
    m_kept = std::move(blocks);
}
