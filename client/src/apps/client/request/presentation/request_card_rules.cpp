// SPDX-License-Identifier: MIT
#include "request_card_rules.h"

#include "services/localization/locale_format.h"

#include "core/config/value_constants.h"

#include <QDateTime>
#include <QUrl>

namespace requestcards {

// Turns a request and its mission into the flat card the layouts draw, and picks the word for what
// the phone layout shows. cardOf reads the link's status once and passes that copy to the tone,
// label and button rules, so a card can't mix two statuses. The functions keep no state between
// calls; only the date text also depends on the machine's time zone.
Tone statusTone(const MissionLinkStatus &status)
{
    switch (status.value()) {
    case MissionLinkStatus::accepted:
        return Tone::Success;
    case MissionLinkStatus::pending:
        return Tone::Accent;
    default:
        return Tone::Neutral;
    }
}

QString statusLabelKey(const MissionLinkStatus &status)
{
    // Tested before the name is used, so a status the client can't place gets a generic key and
    // not one built from its placeholder name.
    if (status.value() == MissionLinkStatus::unknownDefaultOpenApi)
        return QStringLiteral("generic_unknown_status");
    return QStringLiteral("MISSION_LINK_") + status.name();
}

Actions actionsFor(const MissionLinkStatus &status)
{
    switch (status.value()) {
    case MissionLinkStatus::accepted:
        // The values follow the field order of Actions: location, openChat, remove. An accepted
        // request can open its chat but not be removed, a pending one the reverse; reordering the
        // struct would swap buttons without a compile error.
        return {true, true, false};
    case MissionLinkStatus::pending:
        return {true, false, true};
    default:
        return {};
    }
}

QString photoPath(const QString &missionId, const QList<MediaStorableFile> &files)
{
    if (files.isEmpty())
        return {};
    // Encoding turns a slash inside an id into %2F, so "a/b" stays one segment and can't shift the
    // parts after it.
    return QStringLiteral("mission/") + QString::fromLatin1(QUrl::toPercentEncoding(missionId))
        + QStringLiteral("/attachement/") + QString::fromLatin1(QUrl::toPercentEncoding(files.first().fileId()))
        + QStringLiteral("/download");
}

QString dateText(const DateTime &created)
{
    // Converted before formatting, since the day itself can change: 23:30 UTC on the 4th reads as
    // the 5th at UTC+1.
    return localeformat::date(created.toQDateTime().toLocalTime());
}

Card cardOf(const DisplayRequest &row)
{
    const MissionLinkStatus status = row.link.linkStatus();
    const Actions actions = actionsFor(status);
    const Mission &mission = row.mission;
    // Designated initialisers must keep the declaration order of Card, so a new field goes in the
    // same place in both.
    return {
        .linkId = row.link.id(),
        .missionId = row.link.missionId(),
        .chatId = row.link.chatId().value_or(QString()),
        .status = status.wireValue(),
        .statusLabelKey = statusLabelKey(status),
        .statusTone = statusTone(status),
        .title = mission.title(),
        .description = mission.description(),
        .address = mission.address(),
        .date = dateText(mission.createdDate()),
        .categoryKey = QStringLiteral("category_") + mission.category().name(),
        .categoryImage = ValueConstants::getCategoryData(mission.category()).image,
        .photoPath = photoPath(row.link.missionId(), row.files()),
        .latitude = mission.geolocation().latitude().toDouble(),
        .longitude = mission.geolocation().longitude().toDouble(),
        .canShowLocation = actions.location,
        .canOpenChat = actions.openChat,
        .canRemove = actions.remove,
    };
}

QString mobileView(bool loading, bool failed, int allRequests)
{
    // The order decides when several hold: loading, failed and 0 requests give "loading"; once
    // loading ends, "error". Only a load that ended without failure can say "empty".
    if (loading)
        return QStringLiteral("loading");
    if (failed)
        return QStringLiteral("error");
    if (allRequests == 0)
        return QStringLiteral("empty");
    return QStringLiteral("list");
}

} // namespace requestcards
