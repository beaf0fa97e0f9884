// SPDX-License-Identifier: MIT
#pragma once

#include "apps/client/request/application/request_state.h"
#include "components/tone.h"

#include <QString>

// What a card of the worker's requests shows, decided once for the three layouts.
namespace requestcards {

struct Actions {
    bool location = false;
    bool openChat = false;
    bool remove = false;
    bool operator==(const Actions &) const = default;
};

// Accepted a success, pending the accent, anything else neutral.
Tone statusTone(const MissionLinkStatus &status);
// "MISSION_LINK_" + the status name; a status the client does not know "generic_unknown_status".
QString statusLabelKey(const MissionLinkStatus &status);
// Buttons of the desktop and tablet cards.
Actions actionsFor(const MissionLinkStatus &status);
// The first photo of the mission, empty without files; each id one encoded path segment.
QString photoPath(const QString &missionId, const QList<MediaStorableFile> &files);
// "dd/MM/yyyy" in local time.
QString dateText(const DateTime &created);
// What the phone layout shows in place of its list: "loading", "error", "empty" (the user has
// no request at all, whatever the search) or "list". A search that matches nothing, and the
// moment its text is cleared, are still the list, so its field stays.
QString mobileView(bool loading, bool failed, int allRequests);

// Everything a card reads; one card per request (`linkId`).
struct Card {
    QString linkId;
    QString missionId;
    QString chatId; // "" without a chat
    QString status; // the wire value
    QString statusLabelKey;
    Tone statusTone = Tone::Neutral;
    QString title;
    QString description;
    QString address;
    QString date;
    QString categoryKey;
    QString categoryImage;
    QString photoPath; // "" without a photo
    double latitude = 0;
    double longitude = 0;
    bool canShowLocation = false;
    bool canOpenChat = false;
    bool canRemove = false;
    bool operator==(const Card &) const = default;
};

Card cardOf(const DisplayRequest &row);

} // namespace requestcards
