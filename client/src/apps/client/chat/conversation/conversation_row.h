// SPDX-License-Identifier: MIT
#pragma once

#include "conversation_people.h"

#include "apps/client/chat/application/chat_message_state.h"

#include <QDate>
#include <QLocale>
#include <QVariant>

#include <functional>

// One message as the list shows it: its local day, and where it stands in its day and in its
// author's run.
struct ConversationRow {
    struct Flags {
        bool firstOfDay = false;
        bool firstInRun = false;
        bool lastInRun = false;
        friend bool operator==(const Flags &, const Flags &) = default;
    };

    ChatViewMessage message;
    QDate day; // local; its ISO text is the day key

    bool firstOfDay = false;
    bool firstInRun = false;
    bool lastInRun = false;
    bool showStatus = false;
    friend bool operator==(const ConversationRow &, const ConversationRow &) = default;

    // The day and run flags of a row from its neighbours (none at the ends).
    static Flags flagsOf(const ConversationRow *previous, const ConversationRow &row, const ConversationRow *next);
    Flags flags() const { return {firstOfDay, firstInRun, lastInRun}; }
    void setFlags(const Flags &flags);
};

// What a row's roles read besides the row: the people, the day labels' "today" and locale, and
// the messages loaded (for the author of a quoted one).
struct ConversationRowContext {
    const ConversationPeople &people;
    const std::function<QDate()> &today;
    const std::function<QLocale()> &locale;
    std::function<const ChatViewMessage *(const QString &id)> loaded;
};

// The value of one of ConversationMessageModel's roles for a row.
QVariant conversationRowValue(const ConversationRow &row, int role, const ConversationRowContext &context);
