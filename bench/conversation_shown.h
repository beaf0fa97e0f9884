// SPDX-License-Identifier: MIT
// What the whole-client chat benchmarks look for on screen: the shown conversation and whether
// its rows are drawn, and the chat tiles listed.
#pragma once

#include "bench_support.h"

#include "apps/client/chat/conversation/conversation_view_model.h"
#include "client_harness.h"

#include <QQuickItem>
#include <QStringList>

#include <algorithm>

namespace bench {

// The conversation the page shows, or none.
inline ConversationViewModel *shownConversation(e2e::ClientHarness &client)
{
    QQuickItem *view = client.item(QStringLiteral("conversationView"));
    return view ? view->property("viewModel").value<ConversationViewModel *>() : nullptr;
}

// The shown conversation has rows of `chatId` and its list has drawn row items for them.
inline bool conversationShowsRows(e2e::ClientHarness &client, const QString &chatId)
{
    QQuickItem *view = client.item(QStringLiteral("conversationView"));
    ConversationViewModel *vm = shownConversation(client);
    if (!vm || vm->chatId() != chatId || vm->messages()->count() == 0)
        return false;
    QQuickItem *list = e2e::findVisible(view, QStringLiteral("messageList"));
    auto *content = list ? list->property("contentItem").value<QQuickItem *>() : nullptr;
    if (!content)
        return false;
    const auto rows = content->childItems();
    return std::any_of(rows.cbegin(), rows.cend(), [](QQuickItem *row) { return row->isVisible(); });
}

// The chat ids of the visible chat tiles, top to bottom.
inline QStringList visibleChatTiles(QQuickItem *root)
{
    QStringList ids;
    walkItems(root, [&](QQuickItem *item) {
        const QString name = item->objectName();
        if (name.startsWith(QLatin1String("chatTile_")) && item->isVisible())
            ids << name.mid(int(qstrlen("chatTile_")));
    });
    return ids;
}

} // namespace bench
