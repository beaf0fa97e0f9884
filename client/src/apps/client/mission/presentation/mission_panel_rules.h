// SPDX-License-Identifier: MIT
#pragma once

#include "core/missions/panel_paths.h"
#include "model/decimal.h"
#include "model/mission_link.h"

#include <QString>

#include <optional>

// The decisions of the mission view panel, its request popup and the other-pin view, as
// pure functions so that every outcome has a table test.
namespace missionpanel {

enum class RequestButton { None, OpenChat, SendEnabled, SendDisabled, Remove };

// The worker's link in progress with the open mission's poster (it may be on another
// mission of the same poster).
struct LinkFacts {
    QString missionId;
    MissionLinkStatus status = MissionLinkStatus::pending;
};

struct ButtonInput {
    bool missionOpen = false;
    QString missionId;
    bool missionDone = false;
    bool hasChat = false;
    QString posterId;
    std::optional<LinkFacts> link;
    QString userId;
};

// The signed-in user posted the open mission.
bool isOwnMission(const ButtonInput &in);
// Chat first; never a send button on one's own mission; otherwise the send test and the link
// pick send (enabled or not), remove or none.
RequestButton decideRequestButton(const ButtonInput &in);
// Withdrawing an accepted request ends the job its worker was given: it is confirmed first.
bool removeAsksFirst(const ButtonInput &in);
// Desktop from the home map only: a link in progress with this poster on another mission (not
// on one's own mission, where no send button waits for it to end).
bool showActiveLinkNotice(const ButtonInput &in, bool fromHome);

// Free plus paid coins cover the request's cost; equal is enough.
bool hasEnoughCoins(qint64 freeCoins, qint64 paidCoins, int cost);

// What the price field may hold: digits with at most one point.
bool priceInputAccepted(const QString &text);
// A typed edit as the field takes it: "," becomes "."; None when the result is refused.
std::optional<QString> filterPriceInput(const QString &text);
// Checked at send: None when valid, else the translation key of the message.
std::optional<QString> validatePrice(const QString &text);
// The price sent: None for blank text, else the trimmed text with "," as ".".
std::optional<Decimal> parsePrice(const QString &text);

inline constexpr const char *defaultProfilePicture = "content/images/defaul_profile_picture.png";

// The text offered with a shareable link.
QString shareText(const QString &translatedIntro, const QString &link);

// A failed request send: the translated notice, then the reason on its own line.
QString requestSendFailedText(const QString &reason);

} // namespace missionpanel
