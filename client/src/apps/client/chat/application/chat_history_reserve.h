// SPDX-License-Identifier: MIT
#pragma once

#include "chat_seen_ids.h"
#include "chat_view_message.h"

#include <QList>

// The memory a conversation's history leaves when the conversation goes, kept for the next one of
// the same user's scope: the block of its rows and the table of its seen ids, emptied, with their
// capacity. Without it a long history takes its blocks from the system again page by page, and
// the first touch of each fresh page costs a fault that the heap's recycled memory does not. The
// largest set given back is kept, one at a time; it holds no message, and it goes with the scope.
class ChatHistoryReserve {
public:
    struct Blocks {
        QList<ChatViewMessage> rows; // empty
        ChatSeenIds seen; // empty
    };

    // The set kept, or empty blocks; the reserve then holds none.
    Blocks take();
    // Keeps the set when it is larger than the one kept; emptied first.
    void keep(Blocks blocks);

private:
    Blocks m_kept;
};
