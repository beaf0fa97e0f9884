// SPDX-License-Identifier: MIT
#include "chat_held_conversation.h"

// Cuts a loaded conversation down to its newest delivered rows: it walks back from the end until
// enough are counted, then copies forward, so they stay oldest first.
std::optional<ChatHeldConversation> ChatHeldConversation::of(const ChatMessageState &state)
{
    const ChatMessageList &rows = state.messages;
    if (state.isLoading || !state.currentChat || state.currentChatId.isEmpty())
        return std::nullopt;
    ChatHeldConversation held;
    held.otherUsers = state.otherUsers;
    held.chat = state.currentChat;
    // Rows being sent belong to this holder's sends; the next opening loads what the server got.
    qsizetype from = rows.size();
    qsizetype kept = 0;
    for (; from > 0 && kept < rowLimit; --from)
        kept += rows[from - 1].isPending() ? 0 : 1;
    held.messages.reserve(kept);
    for (qsizetype i = from; i < rows.size(); ++i) {
        if (!rows[i].isPending())
            held.messages << rows[i];
    }
    bool olderLeftOut = false;
    // A delivered row before the cut means the kept rows miss the first message: of 61 delivered
    // rows one is left out, so olderReached becomes false.
    for (qsizetype i = 0; i < from && !olderLeftOut; ++i)
        olderLeftOut = !rows[i].isPending();
    held.olderReached = state.olderReached && !olderLeftOut;
    return held;
}
