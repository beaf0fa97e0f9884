// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Which marker's popup is open (at most one). Shared between a map and its owner.
class MapPopupController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int openIndex READ openIndex NOTIFY openIndexChanged)

public:
    using QObject::QObject;
    int openIndex() const { return m_open; }
    // Tapping a marker: opens its popup and hides the others, or hides its own.
    Q_INVOKABLE void togglePopup(int markerIndex);
    Q_INVOKABLE void showPopup(int markerIndex);
    Q_INVOKABLE void hideAllPopups();

signals:
    void openIndexChanged();

private:
    int m_open = -1;
};
