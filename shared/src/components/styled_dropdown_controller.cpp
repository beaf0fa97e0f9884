// SPDX-License-Identifier: MIT
#include "styled_dropdown_controller.h"

#include <algorithm>

// Keeps a drop-down's open flag, marked row and interactive flag consistent, and works out its
// list height and placeholder. Opening and closing both pass through setOpen(), which clears the
// marked row on closing. Enter goes through chooseHovered(), which notes the key before choose()
// reports the row and closes; focusAfterClose() then reads that note.
double StyledDropdownController::listHeightLimit(double screenHeight, double boxTop, double boxHeight)
{
    return std::clamp(screenHeight - boxTop - boxHeight - 8, minListHeight, maxListHeight);
}

QString StyledDropdownController::placeholderText(const QString &hint, const QString &label)
{
    if (!hint.isEmpty())
        return hint;
    return QStringLiteral("Select ") + label;
}

void StyledDropdownController::setHoveredIndex(int index)
{
    if (m_hovered == index)
        return;
    m_hovered = index;
    emit hoveredIndexChanged();
}

void StyledDropdownController::setInteractive(bool interactive)
{
    if (m_interactive == interactive)
        return;
    m_interactive = interactive;
    emit interactiveChanged();
    if (!interactive)
        setOpen(false);
}

void StyledDropdownController::setOpen(bool open)
{
    if (m_open == open)
        return;
    m_open = open;
    // Reset on opening, not on closing, so that focusAfterClose() can still read it once the list
    // has closed.
    if (open)
        m_chosenByKey = false;
    else
        setHoveredIndex(-1);
    // Emitted last, so handlers see the marked row and the key flag already settled.
    emit openChanged();
}

void StyledDropdownController::toggle()
{
    if (!m_interactive)
        return;
    setOpen(!m_open);
}

void StyledDropdownController::dismiss()
{
    setOpen(false);
}

void StyledDropdownController::choose(int index)
{
    if (!m_interactive || !m_open || index < 0)
        return;
    // Reported while the list is still open. Only negative indexes are refused, as the row count
    // is not known here.
    emit chosen(index);
    setOpen(false);
}

void StyledDropdownController::chooseHovered()
{
    if (!m_interactive || !m_open || m_hovered < 0)
        return;
    m_chosenByKey = true;
    choose(m_hovered);
}

StyledDropdownController::FocusAfterClose StyledDropdownController::focusAfterClose(bool fieldHadFocus) const
{
    if (!fieldHadFocus)
        return FocusAfterClose::Stay;
    return m_chosenByKey ? FocusAfterClose::Next : FocusAfterClose::Field;
}

void StyledDropdownController::moveHovered(int step, int count)
{
    if (!m_open || count <= 0 || step == 0)
        return;
    // With 5 rows and none marked, step 1 starts from -1 and lands on 0, step -1 starts from 5 and
    // lands on 4.
    const int from = m_hovered < 0 || m_hovered >= count ? (step > 0 ? -1 : count) : m_hovered;
    setHoveredIndex(std::clamp(from + step, 0, count - 1));
}

bool StyledDropdownController::takeInitialReport(bool hasValue)
{
    if (m_initialReportDone)
        return false;
    // Used up even when the answer is false: a value that arrives later is not reported.
    m_initialReportDone = true;
    return hasValue && m_interactive;
}
