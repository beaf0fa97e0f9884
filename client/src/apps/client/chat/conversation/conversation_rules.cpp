// SPDX-License-Identifier: MIT
#include "conversation_rules.h"

#include "services/localization/localization_service.h"
#include "wire_json.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

namespace ConversationRules {

// Works out what the conversation view shows and does from the values handed in: day and time
// texts, card content, the lock, reaction groups, the row with the status marks and the page to
// load. The row code uses it for texts and cards, the view model for the lock and for paging. Day
// and time are both taken after conversion to local time, so a message's section and its clock
// text agree. One timeText overload gets its locale from the localization service.
QString dayKey(const DateTime &createdAt)
{
    return localDay(createdAt).toString(Qt::ISODate);
}

QDate localDay(const DateTime &createdAt)
{
    // The conversion must come before date(): 23:30 UTC is 01:30 on the next day at UTC+2.
    return createdAt.toQDateTime().toLocalTime().date();
}

QString dayLabel(const QString &dayText, const QDate &today, const QLocale &locale)
{
    QDate day = QDate::fromString(dayText.trimmed(), Qt::ISODate);
    if (!day.isValid()) {
        // A full date-time names its day too.
        const QDateTime at = QDateTime::fromString(dayText.trimmed(), Qt::ISODateWithMs);
        if (!at.isValid())
            return {};
        // The day as written in the text, with no conversion to local time: "2024-05-01T23:30:00Z"
        // gives 1 May in any time zone.
        day = at.date();
    }
    if (day == today)
        return QStringLiteral("Today");
    if (day == today.addDays(-1))
        return QStringLiteral("Yesterday");
    // "d MMMM y": day, month name and the full year.
    return locale.toString(day, QStringLiteral("d MMMM yyyy"));
}

QString timeText(const DateTime &createdAt, const QLocale &locale)
{
    return locale.toString(createdAt.toQDateTime().toLocalTime().time(), QStringLiteral("HH:mm"));
}

QString timeText(const DateTime &createdAt)
{
    const LocalizationService *l = LocalizationService::instance();
    return timeText(createdAt, l ? l->formattingLocale() : QLocale(QStringLiteral("en_US")));
}

qint64 voiceDurationMs(std::optional<qint64> seconds)
{
    constexpr qint64 kLongest = 24 * 60 * 60;
    // 90 gives 90000, -5 gives 0, and 100000 is cut to 86400 and gives 86400000. No value gives 0.
    return seconds ? std::clamp(*seconds, qint64(0), kLongest) * 1000 : qint64(0);
}

CustomContent decodeCustom(const QString &text, const QString &ownPendingPicture)
{
    CustomContent out;
    // Only a picture this client is sending is drawn from disk; the text of a message that came
    // from the server never names a local file, whatever it starts with.
    if (!ownPendingPicture.isEmpty()) {
        out.pendingImage = true;
        out.localPath = ownPendingPicture;
        // Title and body stay empty and the status stays at its default here, so pendingImage has
        // to be looked at before them.
        return out;
    }
    // Anything that is not the system body reads as a rejected card with no message.
    WireJson body;
    try {
        body = parseWireJson(text.toUtf8());
    } catch (const std::exception &) {
    }
    const auto textOf = [&body](const char *key) {
        // Valid JSON may also be an array, a number or a bare string. Those, and a body left null
        // by a failed parse, take the end() path and give empty texts.
        const auto it = body.is_object() ? body.find(key) : body.end();
        return it != body.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
    };
    out.status = textOf("kind") == QLatin1String("proposalAccepted") ? ChatStatusType::proposalAccepted
                                                                     : ChatStatusType::proposalRejected;
    out.title = out.status == ChatStatusType::proposalAccepted ? QStringLiteral("Proposal accepted")
                                                               : QStringLiteral("Proposal rejected");
    const QString message = textOf("message").trimmed();
    out.body = message.isEmpty() ? out.title : message;
    return out;
}

bool threadLocked(bool blocked, const QString &chatId, const QList<ChatSummaryPtr> &chats,
                  const QList<ChatSummaryPtr> &archivedChats)
{
    if (blocked)
        return true;
    for (const QList<ChatSummaryPtr> *list : {&chats, &archivedChats}) {
        for (const ChatSummaryPtr &summary : *list) {
            // The first match decides, so a chat that is open in the first list stays open even if
            // the archived list holds it too. Null entries are skipped.
            if (summary && summary->chatId == chatId)
                return summary->phase == ChatLifecyclePhase::archived;
        }
    }
    return false;
}

QList<ReactionGroup> groupReactions(const QStringList &reactions, const QStringList &userIds, const QString &me)
{
    QList<ReactionGroup> groups;
    for (qsizetype i = 0; i < reactions.size(); ++i) {
        const QString &emoji = reactions[i];
        if (emoji.isEmpty())
            continue;
        // A reaction without a matching user id still counts but is not taken as mine.
        const bool mine = !me.isEmpty() && i < userIds.size() && userIds[i] == me;
        auto it = std::find_if(groups.begin(), groups.end(), [&](const ReactionGroup &g) { return g.emoji == emoji; });
        // Reactions a, b, a with the third by the signed-in user give a with count 2 and mine,
        // then b with count 1.
        if (it == groups.end()) {
            groups.append({emoji, 1, mine});
        } else {
            ++it->count;
            it->mine = it->mine || mine;
        }
    }
    return groups;
}

bool hasLink(const QString &text)
{
    static const QRegularExpression link(QStringLiteral("https?://\\S"), QRegularExpression::CaseInsensitiveOption);
    return text.contains(link);
}

qsizetype statusRow(const QList<ChatViewMessage> &messages, const QString &me)
{
    if (me.isEmpty())
        return -1;
    for (qsizetype i = messages.size() - 1; i >= 0; --i) {
        if (messages[i].sentBy == me)
            return i;
    }
    return -1;
}

PageEnd pageToLoad(const ListPlace &place, bool busy, bool olderReached, bool newerReached)
{
    if (place.rows == 0 || busy)
        return PageEnd::none;
    const bool nearTop = place.fromTop < place.viewHeight;
    // With a view height of 600, a content height of 400 loads older rows even while the end is
    // followed. With a content height of 2000, a scroll position of 500 does so only once the user
    // has left the end.
    if (!olderReached && (place.contentHeight <= place.viewHeight || (nearTop && !place.followingEnd)))
        return PageEnd::older;
    if (place.atEnd && !newerReached)
        return PageEnd::newer;
    return PageEnd::none;
}

} // namespace ConversationRules
