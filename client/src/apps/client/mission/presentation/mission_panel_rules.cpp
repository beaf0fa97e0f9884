// SPDX-License-Identifier: MIT
#include "mission_panel_rules.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace missionpanel {

namespace {

// "12,5" -> "12.5", ".5" -> "0.5", "5." -> "5"; None when it is no plain decimal.
std::optional<Decimal> priceDecimal(const QString &text)
{
    QString normalized = text.trimmed();
    // The comma goes first because priceInputAccepted knows only the point; "1,234.5" therefore
    // becomes "1.234.5" and is refused below for its two points.
    normalized.replace(u',', u'.');
    // "." alone is no number.
    if (!std::any_of(normalized.cbegin(), normalized.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    // Both repairs rely on the digit test above: text that holds a digit still has one after a
    // point is added to or cut from its ends.
    if (normalized.startsWith(u'.'))
        normalized.prepend(u'0');
    if (normalized.endsWith(u'.'))
        normalized.chop(1);
    if (normalized.isEmpty() || !priceInputAccepted(normalized))
        return std::nullopt;
    return Decimal::tryParse(normalized);
}

} // namespace

bool isOwnMission(const ButtonInput &in)
{
    // With nobody signed in userId is empty and could equal an empty posterId, so an empty one
    // never counts as the owner.
    return in.missionOpen && !in.userId.isEmpty() && in.posterId == in.userId;
}

RequestButton decideRequestButton(const ButtonInput &in)
{
    if (in.missionOpen && in.hasChat)
        return RequestButton::OpenChat;
    // A poster never pays to request their own mission; a request already made on it can only
    // be withdrawn.
    if (isOwnMission(in))
        return in.link && in.link->missionId == in.missionId ? RequestButton::Remove : RequestButton::None;
    // Says whether a send button is shown at all; the link then decides if it can be pressed. With
    // mission "A" open, a link on "B" gives true and so SendDisabled, a pending link on "A" gives
    // false and so Remove, and no link on a done mission gives None.
    const bool sendTest = [&] {
        if (!in.link)
            return !in.missionOpen || !in.missionDone;
        if (in.link->missionId != in.missionId)
            return true;
        const bool inProgress
            = in.link->status == MissionLinkStatus::pending || in.link->status == MissionLinkStatus::accepted;
        return !inProgress && in.posterId != in.userId;
    }();
    if (sendTest)
        return in.link ? RequestButton::SendDisabled : RequestButton::SendEnabled;
    return in.link ? RequestButton::Remove : RequestButton::None;
}

bool removeAsksFirst(const ButtonInput &in)
{
    // Asking decideRequestButton keeps the two in step: an accepted link on another mission shows
    // no Remove button, so it raises no question either.
    return decideRequestButton(in) == RequestButton::Remove && in.link
        && in.link->status == MissionLinkStatus::accepted;
}

bool showActiveLinkNotice(const ButtonInput &in, bool fromHome)
{
    return fromHome && in.missionOpen && !in.hasChat && in.link && in.link->missionId != in.missionId
        && !isOwnMission(in);
}

bool hasEnoughCoins(qint64 freeCoins, qint64 paidCoins, int cost)
{
    // The sum is made in 64 bits and cost is widened to match: 3 free and 2 paid coins cover a
    // cost of 5.
    return freeCoins + paidCoins >= cost;
}

bool priceInputAccepted(const QString &text)
{
    // Every part of the pattern is optional, so "", "." and "5." pass and a number can be typed or
    // erased one character at a time.
    static const QRegularExpression pattern(QStringLiteral("^\\d*\\.?\\d*$"));
    // \d in QRegularExpression is any Unicode digit; the price is ASCII digits only.
    for (const QChar c : text)
        if (c != u'.' && (c < u'0' || c > u'9'))
            return false;
    return pattern.match(text).hasMatch();
}

std::optional<QString> filterPriceInput(const QString &text)
{
    QString typed = text;
    typed.replace(u',', u'.');
    // Nothing is trimmed here, so a typed space is refused, as is a second separator: "1,2,3"
    // turns into "1.2.3".
    if (!priceInputAccepted(typed))
        return std::nullopt;
    return typed;
}

std::optional<QString> validatePrice(const QString &text)
{
    const QString trimmed = text.trimmed();
    // A price is optional, so blank text is valid.
    if (trimmed.isEmpty())
        return std::nullopt;
    // Stricter than the typing filter: a lone "." may stand in the field but fails here for want
    // of a digit.
    if (!priceDecimal(trimmed))
        return QStringLiteral("invalid_number");
    return std::nullopt;
}

std::optional<Decimal> parsePrice(const QString &text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    // Malformed text gives None just as blank text does; only validatePrice tells the two apart.
    return priceDecimal(text);
}

QString shareText(const QString &translatedIntro, const QString &link)
{
    return translatedIntro + QStringLiteral(" \n") + link;
}

QString requestSendFailedText(const QString &reason)
{
    const QString notice = qtTrId("request_send_failed");
    return reason.isEmpty() ? notice : notice + QLatin1Char('\n') + reason;
}

} // namespace missionpanel
