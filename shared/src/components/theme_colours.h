// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The colours that C++ paints itself: the brand on the start screen, drawn before any QML is
// loaded, and the home map's pins, drawn by the marker layer from the markers a store builds.
// Theme reads them from here, so each is written once.
namespace themecolours {
inline constexpr QRgb brand = 0xFF00B8D4;
// The pin types, shade 500 of the Material palette.
inline constexpr QRgb pinMission = 0xFFF44336;
inline constexpr QRgb pinPublic = 0xFF4CAF50;
inline constexpr QRgb pinHistoric = 0xFFFF9800;
inline constexpr QRgb pinEvent = 0xFFFFEB3B;
inline constexpr QRgb pinStore = 0xFF795548;
} // namespace themecolours

class ThemeColours : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor brand READ brand CONSTANT)
    Q_PROPERTY(QColor pinMission READ pinMission CONSTANT)
    Q_PROPERTY(QColor pinPublic READ pinPublic CONSTANT)
    Q_PROPERTY(QColor pinHistoric READ pinHistoric CONSTANT)
    Q_PROPERTY(QColor pinEvent READ pinEvent CONSTANT)
    Q_PROPERTY(QColor pinStore READ pinStore CONSTANT)
public:
    using QObject::QObject;

    static QColor brand() { return QColor::fromRgba(themecolours::brand); }
    static QColor pinMission() { return QColor::fromRgba(themecolours::pinMission); }
    static QColor pinPublic() { return QColor::fromRgba(themecolours::pinPublic); }
    static QColor pinHistoric() { return QColor::fromRgba(themecolours::pinHistoric); }
    static QColor pinEvent() { return QColor::fromRgba(themecolours::pinEvent); }
    static QColor pinStore() { return QColor::fromRgba(themecolours::pinStore); }
};
