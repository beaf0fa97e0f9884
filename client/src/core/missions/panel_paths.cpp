// SPDX-License-Identifier: MIT
#include "panel_paths.h"

#include <QUrl>

namespace missionpanel {

namespace {

// Builds relative download paths, shareable links and the check that a panel's item matches its
// route. Ids go through this helper, which encodes everything outside the unreserved characters:
// "a/b" becomes "a%2Fb" and stays a single segment. The output is plain ASCII, so fromLatin1 loses
// nothing.
QString pathSegment(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// A loop, so a base ending in several slashes loses all of them; the link literals bring their own
// leading slash.
QString withoutTrailingSlash(QString base)
{
    while (base.endsWith(u'/'))
        base.chop(1);
    return base;
}

} // namespace

// Ids "m1" and "f1" give "mission/m1/attachement/f1/download", without a leading slash. The
// spelling "attachement" is part of the path.
QString missionAttachmentPath(const QString &missionId, const QString &fileId)
{
    return QStringLiteral("mission/") + pathSegment(missionId) + QStringLiteral("/attachement/") + pathSegment(fileId)
        + QStringLiteral("/download");
}

QString pinAttachmentPath(const QString &pinId, const QString &fileId)
{
    return QStringLiteral("pin/") + pathSegment(pinId) + QStringLiteral("/attachement/") + pathSegment(fileId)
        + QStringLiteral("/download");
}

QString userPhotoPath(const QString &userId, const QString &photoId)
{
    return QStringLiteral("users/") + pathSegment(userId) + QStringLiteral("/photo/") + pathSegment(photoId)
        + QStringLiteral("/download");
}

QString missionShareLink(const QString &clientUrl, const QString &missionId)
{
    return withoutTrailingSlash(clientUrl) + QStringLiteral("/home/viewMission/") + pathSegment(missionId);
}

QString pinShareLink(const QString &clientUrl, const QString &pinId)
{
    return withoutTrailingSlash(clientUrl) + QStringLiteral("/home/viewOtherPin/") + pathSegment(pinId);
}

bool routeMatches(const QString &openId, const QString &routeId)
{
    // Without the empty check, a panel with nothing open would match a route without an id, as two
    // empty strings are equal.
    return !routeId.isEmpty() && openId == routeId;
}

} // namespace missionpanel
