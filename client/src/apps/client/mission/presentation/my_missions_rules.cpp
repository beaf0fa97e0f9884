// SPDX-License-Identifier: MIT
#include "my_missions_rules.h"

#include "services/localization/locale_format.h"

#include "core/config/value_constants.h"
#include "model/geolocation.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace mymissions {

namespace {
// Turns wire strings, sizes and list counts into what the missions list, its requests and the
// rating form show or allow. Mission status and category text is first parsed into its enum by the
// two helpers here, while request link statuses are compared as plain strings. The functions keep
// no state between calls, so the view model and the rows model can ask again on every read.
MissionStatus myMissionsStatusOf(const QString &wire)
{
    return MissionStatus::fromJson(WireJson(wire.toStdString()));
}

CategoryEnum myMissionsCategoryOf(const QString &wire)
{
    return CategoryEnum::fromJson(WireJson(wire.toStdString()));
}
} // namespace

Tone statusTone(const QString &statusWire)
{
    switch (myMissionsStatusOf(statusWire)) {
    case MissionStatus::published:
        return Tone::Primary;
    case MissionStatus::inProgress:
        return Tone::Accent;
    case MissionStatus::done:
        return Tone::Success;
    case MissionStatus::cancelled:
        return Tone::Danger;
    // Also takes a status the client does not know, so a new wire value still gets a tone.
    default:
        return Tone::Neutral;
    }
}

QString statusLabelKey(const QString &statusWire)
{
    const MissionStatus status = myMissionsStatusOf(statusWire);
    // A status this client does not know has no text of its own: a neutral one, never the key.
    if (status == MissionStatus::unknownDefaultOpenApi)
        return QStringLiteral("generic_unknown_status");
    return QStringLiteral("MISSION_") + status.name();
}

QString categoryLabelKey(const QString &categoryWire)
{
    return QStringLiteral("category_") + myMissionsCategoryOf(categoryWire).name();
}

QString categoryImage(const QString &categoryWire)
{
    return ValueConstants::getCategoryData(myMissionsCategoryOf(categoryWire)).image;
}

QString formatCreatedDate(const QString &isoDateTime)
{
    if (isoDateTime.isEmpty())
        return QStringLiteral("_");
    // Tries the form with milliseconds first, then plain ISO; text that neither can read ends as
    // "_", like an empty date.
    QDateTime when = QDateTime::fromString(isoDateTime, Qt::ISODateWithMs);
    if (!when.isValid())
        when = QDateTime::fromString(isoDateTime, Qt::ISODate);
    if (!when.isValid())
        return QStringLiteral("_");
    // The day is the user's local one: 2025-03-07T23:30Z shows as 8 March at UTC+1.
    return localeformat::date(when.toLocalTime());
}

QString idText(const QString &missionId)
{
    return QStringLiteral("[ ") + missionId + QStringLiteral(" ]");
}

bool isInProgress(const QString &statusWire)
{
    return myMissionsStatusOf(statusWire) == MissionStatus::inProgress;
}

bool chipTappable(const QString &statusWire)
{
    // Tests for the two refused statuses, so cancelled and unknown ones are tappable as well.
    const MissionStatus status = myMissionsStatusOf(statusWire);
    return status != MissionStatus::published && status != MissionStatus::done;
}

QStringList menuEntries(const QString &statusWire)
{
    if (isInProgress(statusWire))
        return {QStringLiteral("Tasklora done")};
    return {};
}

QPointF chipMenuPosition(const QRectF &chip, const QSizeF &menu, const QRectF &area, bool rightToLeft)
{
    // The space left between the menu's lower edge and the chip when the menu opens 55 above it;
    // negative for a menu taller than 55.
    const double gapAbove = 55 - menu.height();
    double x = rightToLeft ? chip.left() : chip.right() - menu.width();
    double y = chip.top() - 55;
    // Below the chip the same gap is kept, but never a negative one, which would cover the chip.
    // With the area's top at 0, a chip from 30 to 50 and a menu 40 high, y is -25 at first and
    // becomes 50 + 15 = 65.
    if (y < area.top())
        y = chip.bottom() + std::max(0.0, gapAbove);
    // The upper bound is applied first and the lower one last, so a menu larger than the area
    // starts at its left and top edges. std::clamp would not do here, as its bounds must not
    // cross.
    x = std::max(area.left(), std::min(x, area.right() - menu.width()));
    y = std::max(area.top(), std::min(y, area.bottom() - menu.height()));
    return {x, y};
}

QStringList swipeActions(const QString &statusWire)
{
    if (isInProgress(statusWire))
        return {QStringLiteral("generic_Done"), QStringLiteral("generic_delete")};
    return {QStringLiteral("generic_delete")};
}

double swipeExtent(const QString &statusWire)
{
    // Goes with swipeActions: the wide share is for the two actions of a mission in progress, the
    // narrow one for delete alone. Change both together.
    return isInProgress(statusWire) ? 0.75 : 0.40;
}

bool shouldLoadNextPage(double distanceToEnd, bool isListLoading, int shown, qint64 total)
{
    // With 100 of 250 shown, a distance of 200 still triggers a load and 201 does not. The loading
    // test keeps repeated scroll events from asking again while a page is on its way.
    return distanceToEnd <= 200.0 && !isListLoading && shown < total;
}

bool showEmptyView(const QString &searchText, qint64 pageIndex, bool isListLoading, int shown)
{
    // A search without hits is not an empty list, so any search text rules this view out.
    return searchText.isEmpty() && pageIndex == 0 && !isListLoading && shown == 0;
}

bool showFooterLoader(bool isListLoading, int shown, qint64 total)
{
    // Needs at least one card, because a first load with nothing shown has the central loader
    // instead.
    return isListLoading && shown > 0 && shown < total;
}

bool requestListed(const QString &linkStatusWire)
{
    // Only the exact text "rejected" hides a request; an empty or unfamiliar status stays listed.
    return linkStatusWire != QLatin1String("rejected");
}

RequestButtons requestButtons(const QString &linkStatusWire)
{
    return linkStatusWire == QLatin1String("accepted") ? RequestButtons::OpenChatAndDelete
                                                       : RequestButtons::RejectAndAccept;
}

QStringList requestButtonKeys(const QString &linkStatusWire, bool mobile)
{
    if (requestButtons(linkStatusWire) == RequestButtons::OpenChatAndDelete)
        return {QStringLiteral("open_chat"), QStringLiteral("delete_request")};
    // The action pair is the same on both layouts; only the label of the refusing button differs.
    return {mobile ? QStringLiteral("generic_delete") : QStringLiteral("generic_reject"),
            QStringLiteral("accept_request")};
}

QString formatRequestDate(const QDateTime &when)
{
    if (!when.isValid())
        return {};
    return localeformat::date(when.toLocalTime());
}

RatingPost ratingPost(int rate, bool hasAcceptedWorker, bool sending)
{
    // The order decides which answer wins. A press during a running post is Busy whatever the form
    // holds, and a rate of 0 without an accepted worker gives NeedStars, not NoAcceptedWorker.
    if (sending)
        return RatingPost::Busy;
    if (rate <= 0)
        return RatingPost::NeedStars;
    if (!hasAcceptedWorker)
        return RatingPost::NoAcceptedWorker;
    return RatingPost::Send;
}

double searchBoxWidth(bool phone, double windowWidth, double available)
{
    // A phone window of 390 wants 358 and one of 500 wants 360. With only 300 available both get
    // 300, and a negative room gives 0.
    const double wanted = !phone ? 600.0 : (windowWidth > 400 ? 360.0 : windowWidth - 32);
    return std::max(0.0, std::min(wanted, available));
}

QString searchHintKey(bool phone)
{
    return phone ? QStringLiteral("generic_Search_Here") : QStringLiteral("generic_Search");
}

} // namespace mymissions
