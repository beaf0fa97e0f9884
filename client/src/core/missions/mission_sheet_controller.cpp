// SPDX-License-Identifier: MIT
#include "mission_sheet_controller.h"

#include "sheet_gallery_rules.h"

#include <algorithm>

// Tracks whether a sheet is open, how far it is dragged and whether its closing was reported. The
// normal path is open(), then dragTo() and release(), or close(), and finally settled() from the
// view, which emits `closed` at most once. After that open() does nothing, so a controller serves
// one showing.
MissionSheetController::MissionSheetController(QObject *parent) : QObject(parent) {}

void MissionSheetController::setOpenHeight(qreal height)
{
    if (qFuzzyCompare(height, m_openHeight))
        return;
    m_openHeight = std::max<qreal>(0, height);
    emit changed();
}

qreal MissionSheetController::visibleHeight() const
{
    if (!m_opened)
        return 0;
    // With an open height of 400, a drag of 150 shows 250 and a drag of 500 shows 0. setOpenHeight
    // keeps the height at zero or more, which std::clamp needs for its bounds.
    return std::clamp<qreal>(m_openHeight - m_dragDistance, 0, m_openHeight);
}

void MissionSheetController::open()
{
    if (m_opened || m_closedSent)
        return;
    m_opened = true;
    m_wasOpened = true;
    m_dragDistance = 0;
    emit changed();
}

void MissionSheetController::close()
{
    if (!m_opened)
        return;
    m_opened = false;
    m_dragging = false;
    m_dragDistance = 0;
    emit changed();
}

void MissionSheetController::dragTo(qreal distance)
{
    if (!m_opened)
        return;
    m_dragging = true;
    // Pulling up stops at the open height.
    m_dragDistance = std::max<qreal>(0, distance);
    emit changed();
}

void MissionSheetController::release(qreal velocity)
{
    // close() clears the dragging flag, so a finger let go after it has no effect.
    if (!m_dragging)
        return;
    // Must be decided before the distance is reset below.
    const bool closes = missionpanel::sheetClosesAfterDrag(m_dragDistance, velocity, m_openHeight);
    m_dragging = false;
    m_dragDistance = 0;
    if (closes)
        m_opened = false;
    emit changed();
}

void MissionSheetController::settled()
{
    // Also ignores a spring-back's end, when the sheet is still open, and a call before the first
    // opening.
    if (m_opened || !m_wasOpened || m_closedSent)
        return;
    // Set before the signal, so a slot that calls settled() again cannot fire it twice.
    m_closedSent = true;
    emit closed();
}
