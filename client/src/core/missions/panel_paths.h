// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// What the mission and pin panels share: the back-end picture paths, the shareable links and
// the route check. Every id is one percent-encoded segment.
namespace missionpanel {

QString missionAttachmentPath(const QString &missionId, const QString &fileId);
QString pinAttachmentPath(const QString &pinId, const QString &fileId);
QString userPhotoPath(const QString &userId, const QString &photoId);

QString missionShareLink(const QString &clientUrl, const QString &missionId);
QString pinShareLink(const QString &clientUrl, const QString &pinId);

// A panel acts only on the mission (or pin) its route names.
bool routeMatches(const QString &openId, const QString &routeId);

} // namespace missionpanel
