// SPDX-License-Identifier: MIT
#include "map_popup_controller.h"

void MapPopupController::togglePopup(int markerIndex)
{
    if (markerIndex == m_open)
        hideAllPopups();
    else
        showPopup(markerIndex);
}

void MapPopupController::showPopup(int markerIndex)
{
    if (markerIndex == m_open)
        return;
    m_open = markerIndex;
    emit openIndexChanged();
}

void MapPopupController::hideAllPopups()
{
    showPopup(-1);
}
