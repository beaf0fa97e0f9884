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
    if (markerIndex < 0) {
        setOpen(-1, {});
        return;
    }
    // With keys, only an index of the current list opens anything.
    if (!m_keys.isEmpty() && markerIndex >= m_keys.size())
        return;
    setOpen(markerIndex, m_keys.value(markerIndex));
}

void MapPopupController::hideAllPopups()
{
    setOpen(-1, {});
}

void MapPopupController::setKeys(const QStringList &keys)
{
    m_keys = keys;
    if (m_open < 0)
        return;
    // The open item at its new place, or nothing: never another item at the old index.
    const int found = m_openKey.isEmpty() ? -1 : int(keys.indexOf(m_openKey));
    setOpen(found, found < 0 ? QString() : m_openKey);
}

void MapPopupController::setOpen(int index, const QString &key)
{
    m_openKey = key;
    if (index == m_open)
        return;
    m_open = index;
    emit openIndexChanged();
}
