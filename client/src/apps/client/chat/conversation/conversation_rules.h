// SPDX-License-Identifier: MIT
#pragma once

#include "apps/client/chat/application/chat_lifecycle_engine.h"
#include "apps/client/chat/application/chat_message_state.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The decisions of the conversation view, as pure functions.
namespace ConversationRules {

// "yyyy-MM-dd" of the local calendar day of a message: the key of its day section.
QString dayKey(const DateTime &createdAt);
// That local calendar day itself.
QDate localDay(const DateTime &createdAt);
// The day separator's label for a day text: "Today", "Yesterday" (fixed, not translated), else
// day, month name and year ("d MMMM y") in the given locale; the empty text when the text is no date.
QString dayLabel(const QString &dayText, const QDate &today, const QLocale &locale);
// "HH:mm" in local time, with the digits of `locale`.
QString timeText(const DateTime &createdAt, const QLocale &locale);
// The same in the application's formatting locale, the one the chat lists write times in.
QString timeText(const DateTime &createdAt);

// What a custom message draws: a picture this client is sending (`ownPendingPicture`, its local
// path, set only on the client's own placeholders), or a status card.
struct CustomContent {
    bool pendingImage = false;
    QString localPath; // pending image only
    ChatStatusType status = ChatStatusType::proposalRejected;
    QString title; // "Proposal accepted" / "Proposal rejected", fixed
    QString body; // the trimmed message, else the title
    friend bool operator==(const CustomContent &, const CustomContent &) = default;
};
CustomContent decodeCustom(const QString &text, const QString &ownPendingPicture = {});

// A voice clip's length in milliseconds from the seconds the back end sent, bounded to
// 0 … 24 h first so that no value can overflow.
qint64 voiceDurationMs(std::optional<qint64> seconds);

// Locked: a blocked chat, or one whose first summary in `chats` (else in `archivedChats`) is
// archived. A chat in neither list is open.
bool threadLocked(bool blocked, const QString &chatId, const QList<ChatSummaryPtr> &chats,
                  const QList<ChatSummaryPtr> &archivedChats);

// The reactions of a message grouped by emoji, in order of first use.
struct ReactionGroup {
    QString emoji;
    int count = 0;
    bool mine = false;
    friend bool operator==(const ReactionGroup &, const ReactionGroup &) = default;
};
QList<ReactionGroup> groupReactions(const QStringList &reactions, const QStringList &userIds, const QString &me);

// Whether a text holds an http or https link (the preview card looks for the first one).
bool hasLink(const QString &text);

// The row whose status marks are shown: the last message sent by `me`, or -1.
qsizetype statusRow(const QList<ChatViewMessage> &messages, const QString &me);

// Where the message list stands, as the list reports it.
struct ListPlace {
    int rows = 0;
    qreal fromTop = 0; // how far the view has scrolled from the first row's top
    qreal viewHeight = 0;
    qreal contentHeight = 0;
    bool followingEnd = true; // held at the newest message: the user has not scrolled away
    bool atEnd = false;
};
enum class PageEnd { none, older, newer };
// Which end of the conversation gets a page: nothing while a page or a refresh runs; older
// ones while the rows do not fill the view, or once the user has scrolled away from the end
// to within a view's height of the top; newer ones at the end. Older first.
PageEnd pageToLoad(const ListPlace &place, bool busy, bool olderReached, bool newerReached);

} // namespace ConversationRules
