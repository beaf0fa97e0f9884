// SPDX-License-Identifier: MIT
#include "home_popup_card.h"

#include "services/localization/locale_format.h"

#include "core/config/value_constants.h"

#include <QUrl>

namespace {

// Turns the data of one map marker into a card that is ready to draw: picture, texts, button and
// the place it leads to. Nearly every choice depends on whether the marker is a mission or a pin
// and on the layout, while the signed-in state decides the blur and the button. Mobile cards
// return early, before the button fields are filled. Ids are percent-encoded when a path string is
// put together, but go unencoded into the route parameters.
QString pathSegment(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

QString HomePopupCard::photoPathFor(bool isMission, const QString &id, const QString &fileId)
{
    // Encoding keeps a slash inside an id from adding a path segment: pin "a/b" with file "f1"
    // gives "pin/a%2Fb/attachement/f1/download".
    return (isMission ? QStringLiteral("mission/") : QStringLiteral("pin/")) + pathSegment(id)
        + QStringLiteral("/attachement/") + pathSegment(fileId) + QStringLiteral("/download");
}

HomePopupCard HomePopupCard::build(const HomePopupCardInput &in)
{
    HomePopupCard card;
    // A layout of None is treated as Mobile; when both flags are false the card gets the desktop
    // form.
    const bool mobile = in.layout == ResponsiveLayout::Mobile || in.layout == ResponsiveLayout::None;
    const bool tablet = in.layout == ResponsiveLayout::Tablet;
    const bool hasFile = !in.firstFileId.isEmpty();

    card.title = in.title;
    // A missing description and an empty one end the same way, so the text is empty exactly when
    // noDescription is set.
    if (in.description && !in.description->isEmpty())
        card.description = *in.description;
    else
        card.noDescription = true;
    card.blurred = !in.signedIn;

    if (hasFile) {
        card.picture = Picture::Photo;
        card.photoPath = photoPathFor(in.isMission, in.id, in.firstFileId);
        // The desktop and tablet mission card shows its photo whole; every other card crops.
        card.photoCrop = mobile || !in.isMission;
    } else if (mobile) {
        card.picture = Picture::Icon;
        card.iconName = in.isMission ? QStringLiteral("build") : QStringLiteral("public");
    } else if (in.isMission) {
        card.picture = Picture::Asset;
        card.assetPath = ValueConstants::getCategoryData(in.category).image;
        card.assetSize = 30;
    } else {
        card.picture = Picture::Asset;
        card.assetPath = QStringLiteral("content/images/logout.gif");
        card.assetSize = 16;
    }

    if (in.isMission) {
        if (in.createdDate)
            card.dateText = localeformat::date(in.createdDate->toLocal().toQDateTime());
    } else if (!mobile && in.pinDate) {
        // A pin date has no time of day, so the QDate is built from its parts and no time zone can
        // shift the day. The mission's creation time above is converted to local time first.
        card.dateText = localeformat::date(QDate(in.pinDate->year(), in.pinDate->month(), in.pinDate->day()));
    }

    const QString routeName = in.isMission ? QStringLiteral("viewMission") : QStringLiteral("viewOtherPin");
    const QString parameter = in.isMission ? QStringLiteral("idMission") : QStringLiteral("idPin");
    card.routeName = routeName;
    card.routeParameters = {{parameter, in.id}};

    if (mobile) {
        card.hasButton = false;
        card.overlayLabel = !in.signedIn;
        // Tapping a mission card leaves the popups as they are.
        card.closePopupsFirst = !in.isMission;
        return card;
    }

    card.buttonTone = in.isMission ? Tone::Accent : Tone::Success;
    if (in.signedIn) {
        card.buttonLabelKey = QStringLiteral("show_more_details");
        card.closePopupsFirst = true;
    } else if (tablet && !in.isMission) {
        // The tablet pin card keeps its signed-in button; the redirect leads to sign-in.
        card.buttonLabelKey = QStringLiteral("show_more_details");
        card.closePopupsFirst = true;
    } else {
        card.buttonLabelKey = QStringLiteral("log_in_to_see_more_details");
        if (tablet) {
            // Pins on tablets took the branch before, so only missions get here and the fixed
            // viewMission path fits. The name must be cleared because location is used only when
            // routeName is empty.
            card.routeName.clear();
            card.routeParameters.clear();
            card.location = QStringLiteral("/home/viewMission/") + pathSegment(in.id);
        }
    }
    return card;
}
