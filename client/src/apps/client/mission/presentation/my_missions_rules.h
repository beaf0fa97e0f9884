// SPDX-License-Identifier: MIT
#pragma once

#include "components/tone.h"

#include <QDateTime>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

// The decisions of the poster's missions list, its requests list and the rating form: what a
// card shows for a status, which actions it offers, when to load more, when to show the empty
// view, and what a post of the rating may do. Status and category arrive as wire values.
namespace mymissions {

// Published the brand, in progress the accent, done a success, cancelled a danger, else neutral.
Tone statusTone(const QString &statusWire);
// "MISSION_" + the status constant's name, e.g. "MISSION_inProgress"; a status the client does
// not know "generic_unknown_status".
QString statusLabelKey(const QString &statusWire);
// "category_" + the category constant's name, e.g. "category_transportDelivery".
QString categoryLabelKey(const QString &categoryWire);
// The category's picture (relative asset path).
QString categoryImage(const QString &categoryWire);
// "dd/MM/yyyy", or "_" without a date. Takes the ISO text the list model hands out.
QString formatCreatedDate(const QString &isoDateTime);
// "[ id ]".
QString idText(const QString &missionId);

// The search box: at most 600 wide on wide windows; on phones 360 once the window is wider than
// 400, else the window less 32; never wider than the room `available` in its row.
double searchBoxWidth(bool phone, double windowWidth, double available);
// Its hint: "generic_Search_Here" on phones, "generic_Search" elsewhere.
QString searchHintKey(bool phone);

bool isInProgress(const QString &statusWire);
// The status chip opens the actions menu for every status but published and done.
bool chipTappable(const QString &statusWire);
// Entries of the chip's menu: "Tasklora done" for a mission in progress, none otherwise.
QStringList menuEntries(const QString &statusWire);
// Where the chip's menu of `menu` size opens, all in the list's coordinates: 55 above the chip,
// its end edge on the chip's (the start edges right to left); below the chip where the list's
// visible `area` has no room above it, and always inside the area, so that the search row above
// the list never hides it.
QPointF chipMenuPosition(const QRectF &chip, const QSizeF &menu, const QRectF &area, bool rightToLeft);
// Phone swipe actions, in order, and the share of the card's width they take.
QStringList swipeActions(const QString &statusWire);
double swipeExtent(const QString &statusWire);

// The list asks for the next page only near its end, with no load running and missions left.
bool shouldLoadNextPage(double distanceToEnd, bool isListLoading, int shown, qint64 total);
// The empty view: empty search box, first page, no load running, no item.
bool showEmptyView(const QString &searchText, qint64 pageIndex, bool isListLoading, int shown);
// One more cell holding a progress indicator after the last card.
bool showFooterLoader(bool isListLoading, int shown, qint64 total);

// Requests of a mission.
enum class RequestButtons { OpenChatAndDelete, RejectAndAccept };
bool requestListed(const QString &linkStatusWire);
RequestButtons requestButtons(const QString &linkStatusWire);
// Translation keys of a request card's buttons, left to right (sheet: `mobile`).
QStringList requestButtonKeys(const QString &linkStatusWire, bool mobile);
// Day, month and year as plain numbers joined by "/": 7/3/2025.
QString formatRequestDate(const QDateTime &when);

// What a press of the rating form's post button may do.
enum class RatingPost { NeedStars, NoAcceptedWorker, Busy, Send };
RatingPost ratingPost(int rate, bool hasAcceptedWorker, bool sending);

} // namespace mymissions
