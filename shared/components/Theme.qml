// SPDX-License-Identifier: MIT
pragma Singleton
import QtQuick

// The application theme: the light scheme is the one in force; the dark one
// is kept for completeness. Text styles are font values plus a colour.
QtObject {
    id: theme

    readonly property bool dark: false

    // Families: the brand fonts when installed, else Noto (Arabic and
    // Tifinagh glyphs fall back to their Noto families).
    readonly property var _families: Qt.fontFamilies()
    readonly property string fontFamily: _families.indexOf("Poppins") >= 0 ? "Poppins" : "Noto Sans"
    readonly property string titleFontFamily: _families.indexOf("Urbanist") >= 0 ? "Urbanist" : fontFamily
    readonly property string arabicFontFamily: "Noto Sans Arabic"
    readonly property string tifinaghFontFamily: "Noto Sans Tifinagh"

    readonly property QtObject light: QtObject {
        readonly property color primary: "#FF00B8D4"
        readonly property color contentOnPrimary: "#FFFFFFFF"
        readonly property color primaryContainer: "#FF7EEAF5"
        readonly property color secondary: "#FF1A1A1A"
        readonly property color contentOnSecondary: "#FF1A1A1A"
        readonly property color secondaryContainer: "#FFFFA04D"
        readonly property color error: "#FFE2211E"
        readonly property color contentOnError: "#FFFFFFFF"
        readonly property color surface: "#FFFFFFFF"
        readonly property color contentOnSurface: "#FF1A1A1A"
        readonly property color outline: "#FF79747E"
    }
    readonly property QtObject darkScheme: QtObject {
        readonly property color primary: "#FF1D5B79"
        readonly property color contentOnPrimary: "#FFFFFFFF"
        readonly property color primaryContainer: "#FF1DB7FA"
        readonly property color secondary: "#FFFAFAFA"
        readonly property color contentOnSecondary: "#FF191919"
        readonly property color secondaryContainer: "#FF989898"
        readonly property color error: "#FFF0323C"
        readonly property color contentOnError: "#FF303030"
        readonly property color surface: "#FF343434"
        readonly property color contentOnSurface: "#FFFFFFFF"
        readonly property color outline: "#FF938F99"
    }
    readonly property QtObject scheme: dark ? darkScheme : light

    // Colour roles.
    readonly property color primary: scheme.primary
    readonly property color contentOnPrimary: scheme.contentOnPrimary
    readonly property color primaryContainer: scheme.primaryContainer
    readonly property color secondary: scheme.secondary
    readonly property color contentOnSecondary: scheme.contentOnSecondary
    readonly property color secondaryContainer: scheme.secondaryContainer
    readonly property color error: scheme.error
    readonly property color contentOnError: scheme.contentOnError
    readonly property color surface: scheme.surface
    readonly property color contentOnSurface: scheme.contentOnSurface
    readonly property color outline: scheme.outline
    readonly property color scaffoldBackground: "#FFFFFFFF"
    readonly property color canvas: scheme.surface
    readonly property color card: "#FF232323"
    readonly property color shadow: scheme.primaryContainer
    readonly property color splash: withAlpha(scheme.primary, 0.10)
    readonly property color focus: withAlpha(scheme.secondary, 0.10)
    readonly property color highlight: "transparent"
    readonly property color hint: scheme.primary
    readonly property color disabled: "#FF000000"
    readonly property color icon: scheme.primary
    readonly property color progress: "#FF00B8D4"
    readonly property color buttonFill: withAlpha(scheme.primary, 0.80)
    readonly property color snackBarBackground: scheme.contentOnSurface
    readonly property color snackBarText: Qt.rgba(1, 1, 1, 0.70)
    readonly property color fabForeground: "#FFFFFFFF"
    readonly property color fabBackground: scheme.primary
    readonly property color tabLabel: scheme.secondary
    readonly property color tabUnselectedLabel: withAlpha(scheme.secondary, 0.50)

    // Neutral tones used by several components.
    readonly property color textStrong: Qt.rgba(0, 0, 0, 0.87)
    readonly property color textMuted: Qt.rgba(0, 0, 0, 0.54)
    readonly property color textMidGrey: "#FF9E9E9E"
    readonly property color textDarkGrey: "#FF616161"
    readonly property color grey200: "#FFEEEEEE"
    readonly property color grey300: "#FFE0E0E0"
    // A hair short of opaque, as a line one pixel wide is: Qt 6.4's software renderer takes an
    // opaque rectangle to hide what lies under it and never repaints it when that changes, yet a
    // line between two pixels hides no whole pixel, so the card under it was painted over it.
    readonly property color divider: "#FEE6E8EB"

    // App bar.
    readonly property color appBarBackground: "#FFFFFFFF"
    readonly property color appBarIcon: scheme.primary
    readonly property font appBarTitle: Qt.font({ family: titleFontFamily, pixelSize: 22, weight: 700 })
    readonly property color appBarTitleColor: "#FF00B8D4"

    // Bottom navigation.
    readonly property color navBackground: scheme.surface
    readonly property color navSelected: scheme.primary
    readonly property color navUnselected: scheme.secondary
    readonly property int navSelectedLabelSize: 12
    readonly property int navUnselectedLabelSize: 10

    // Text styles (font + colour). Body styles are regular weight at the
    // default size and colour, as the theme replaces them whole.
    readonly property int defaultFontSize: 14
    readonly property font displayLarge: Qt.font({ family: fontFamily, pixelSize: 60, weight: 600 })
    readonly property color displayLargeColor: dark ? "#FFFAFAFA" : light.secondary
    readonly property font displayMedium: Qt.font({ family: fontFamily, pixelSize: 50, weight: 600 })
    readonly property color displayMediumColor: dark ? "#FF1D5B79" : light.primary
    readonly property font displaySmall: Qt.font({ family: fontFamily, pixelSize: 40, weight: 500 })
    readonly property color displaySmallColor: dark ? "#FFFAFAFA" : light.secondary
    readonly property font headlineMedium: Qt.font({ family: fontFamily, pixelSize: dark ? 28 : 25, weight: 600 })
    readonly property color headlineMediumColor: dark ? "#FF1D5B79" : light.primary
    readonly property font headlineSmall: Qt.font({ family: fontFamily, pixelSize: 24, weight: 700 })
    readonly property color headlineSmallColor: dark ? "#FFFAFAFA" : light.secondary
    readonly property font titleLarge: Qt.font({ family: fontFamily, pixelSize: 22, weight: 700 })
    readonly property color titleLargeColor: dark ? "#FF1D5B79" : light.primary
    readonly property font titleMedium: Qt.font({ family: fontFamily, pixelSize: 18, weight: dark ? 500 : 600 })
    readonly property color titleMediumColor: dark ? "#FFFAFAFA" : light.secondary
    readonly property font titleSmall: Qt.font({ family: fontFamily, pixelSize: 18, weight: 500 })
    readonly property color titleSmallColor: dark ? "#FF1D5B79" : light.primary
    readonly property font bodyLarge: Qt.font({ family: fontFamily, pixelSize: 16, weight: 400 })
    readonly property font bodyMedium: Qt.font({ family: fontFamily, pixelSize: 14, weight: 400 })
    readonly property font bodySmall: Qt.font({ family: fontFamily, pixelSize: 12, weight: 400 })
    readonly property color bodyColor: scheme.contentOnSurface
    readonly property font labelLarge: Qt.font({ family: fontFamily, pixelSize: 12, weight: 500 })
    readonly property color labelLargeColor: dark ? "#FFFAFAFA" : light.secondary

    // Component shapes.
    readonly property real fieldRadius: 8
    readonly property real buttonRadius: 8
    readonly property real buttonMinWidth: 88
    readonly property real buttonHeight: 36
    readonly property real dropdownRadius: 6
    readonly property real dialogRadius: 16
    readonly property real dialogMaxWidth: 500
    readonly property real cardRadius: 12
    readonly property real tooltipRadius: 16
    readonly property int animationMs: 200

    function withAlpha(c, a) {
        return Qt.rgba(c.r, c.g, c.b, a)
    }
}
