// SPDX-License-Identifier: MIT
pragma Singleton
import QtQuick
import Tasklora.Shared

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
        readonly property color primary: ThemeColours.brand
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

    // Colour roles: the scheme's colours that the pages read. A role of the view toolkit that is
    // one of these colours has no name of its own: icons, hints, app bar icons, the floating
    // button and the selected navigation item are the primary; tab labels and unselected
    // navigation items the secondary; the canvas and the navigation bar the surface; the floating
    // button's content the content on primary; the app bar the scaffold background; disabled
    // content black.
    readonly property color primary: scheme.primary
    readonly property color contentOnPrimary: scheme.contentOnPrimary
    readonly property color secondary: scheme.secondary
    readonly property color secondaryContainer: scheme.secondaryContainer
    readonly property color error: scheme.error
    readonly property color surface: scheme.surface
    readonly property color outline: scheme.outline
    readonly property color scaffoldBackground: "#FFFFFFFF"
    readonly property color card: "#FF232323"
    readonly property color tabUnselectedLabel: withAlpha(scheme.secondary, 0.50)
    // The brand: the light primary in either scheme, for progress indicators, app bar titles and
    // the start screen (drawn in C++ before QML is loaded, from the same value).
    readonly property color brand: ThemeColours.brand

    // Neutral tones used by several components.
    readonly property color textStrong: Qt.rgba(0, 0, 0, 0.87)
    readonly property color textMuted: Qt.rgba(0, 0, 0, 0.54)
    readonly property color textMidGrey: "#FF9E9E9E"
    readonly property color textDarkGrey: "#FF616161"
    readonly property color black: "#FF000000"
    // A hair short of opaque, as a line one pixel wide is: Qt 6.4's software renderer takes an
    // opaque rectangle to hide what lies under it and never repaints it when that changes, yet a
    // line between two pixels hides no whole pixel, so the card under it was painted over it.
    readonly property color divider: "#FEE6E8EB"

    // Brand: the primary's darker end and its tints, the orange accent and its washes.
    readonly property color primaryDark: "#FF0097A7"
    readonly property color primaryTint10: "#1A00B8D4"
    readonly property color primaryTint20: "#3300B8D4"
    readonly property color primaryTint30: "#4D00B8D4"
    readonly property color primaryPale: "#FFE0F7FA"
    readonly property color accent: "#FFE67800"
    readonly property color accentBright: "#FFFF8A00"
    readonly property color accentPale: "#FFFFF3E0"
    readonly property color accentPaleWarm: "#FFFFF3E6"
    readonly property color accentPalePressed: "#FFFFE9D1"
    readonly property color accentIconBackground: "#FFFFF1E0"
    readonly property color orange: "#FFFF9800"
    readonly property color orangeDark: "#FFE65100"
    readonly property color orangeTint7: "#12FF9800"
    readonly property color orangeTint10: "#1AFF9800"
    readonly property color orangeTint20: "#33FF9800"
    readonly property color orangeLightTint: "#55FFB74D"

    // Neutral texts and icons, from the strongest down.
    readonly property color textTitle: "#FF212121" // titles of the map's cards, chips, filters
    readonly property color textSectionTitle: "#FF374151" // a group's title in the chat list
    readonly property color textDetail: "#FF424242" // the lines under a card's title
    readonly property color textSupporting: "#FF4B5563" // the profile pages' explanations
    readonly property color textSubtle: "#FF6B7280" // notes, counts, unselected tabs
    readonly property color textCaption: "#FF757575" // dates, captions, a field's floating label
    readonly property color iconDark: "#FF212121"
    readonly property color smallButtonIcon: "#FF424242" // on a small grey map or picture button
    readonly property color iconSupporting: "#FF4B5563"
    readonly property color iconSubtle: "#FF6B7280"
    readonly property color fieldIcon: "#FF757575"
    readonly property color avatarPlaceholderIcon: "#FF757575"
    readonly property color dismissIcon: "#FF9CA3AF"

    // Neutral grounds, from the lightest down.
    readonly property color cardHover: "#FFFAFAFA"
    readonly property color fieldReadOnly: "#FFFAFAFA"
    readonly property color optionBackground: "#FFFAFAFA" // an option not chosen
    readonly property color cardPictureBackground: "#FFF5F5F5"
    readonly property color fieldFill: "#FFF5F5F5"
    readonly property color rowPressed: "#FFF5F5F5"
    readonly property color actionFill: "#FFF5F5F5"
    readonly property color hoverFill: "#FFF3F4F6" // menu items, icon buttons, side bar rows
    readonly property color softButton: "#FFF3F4F6" // a round or pill button at rest
    readonly property color appBarPill: "#FFF3F4F6"
    readonly property color pictureBackground: "#FFF3F4F6" // under a gallery picture or an avatar
    readonly property color chatBackground: "#FFF3F4F6"
    readonly property color chatInput: "#FFF3F4F6"
    readonly property color bubbleOtherInset: "#FFF3F4F6" // a quote or link in another's bubble
    readonly property color authPageBackground: "#FFEEEEEE"
    readonly property color neutralButton: "#FFEEEEEE" // Cancel, Keep it
    readonly property color filterChipBackground: "#FFEEEEEE"
    readonly property color mapButtonFill: "#FFEEEEEE"
    readonly property color iconButtonHover: "#FFEEEEEE"
    readonly property color iconButtonPressed: "#FFEEEEEE"
    readonly property color tableLabelCell: "#FFEEEEEE"
    readonly property color photoBackground: "#FFEEEEEE"
    readonly property color imageErrorBackground: "#FFEEEEEE"
    readonly property color fieldDisabled: "#FFEEEEEE"
    readonly property color pressedFill: "#FFE0E0E0"
    readonly property color buttonDisabled: "#FFE0E0E0"
    readonly property color arrowButtonFill: "#FFE0E0E0"
    readonly property color mapBackground: "#FFE0E0E0" // before the tiles come
    readonly property color avatarPlaceholder: "#FFE0E0E0"
    readonly property color track: "#FFE0E0E0" // the unfilled part of a bar or a slider

    // Neutral lines.
    readonly property color toastIconBorder: "#FFF3F4F6"
    readonly property color optionBorder: "#FFEEEEEE"
    readonly property color tabLine: "#FFEEEEEE"
    readonly property color hairline: "#FFE5E7EB"
    readonly property color boxBorder: "#FFE5E7EB" // toasts, framed notes, reaction chips
    readonly property color borderLight: "#FFE0E0E0" // a white card, menu, chip, button or field
    readonly property color separator: "#FFE0E0E0"
    readonly property color mapButtonBorder: "#FFBDBDBD"
    readonly property color actionBarLine: "#FF6B7280"

    // Drag handles of sheets, and stars not given.
    readonly property color panelHandle: "#FFCBD5E1"
    readonly property color chatSheetHandle: "#FFD1D5DB"
    readonly property color sheetHandle: "#FFBDBDBD"
    readonly property color starUnchosen: "#FFE0E0E0"
    readonly property color starUnrated: "#FFBDBDBD"

    // The mission and pin panels and what opens from them: text, chips and lines.
    readonly property color panelTitle: "#FF0F172A"
    readonly property color panelText: "#FF334155"
    readonly property color panelLabel: "#FF475569"
    readonly property color panelIcon: "#FF475569"
    readonly property color panelTextMuted: "#FF64748B"
    readonly property color panelDivider: "#FFE2E8F0"
    readonly property color panelFieldBorder: "#FFE2E8F0"
    readonly property color posterAvatarBackground: "#FFE2E8F0"
    readonly property color panelFieldBackground: "#FFF8FAFC"
    readonly property color panelHover: "#FFF1F5F9"
    readonly property color chipBackground: "#FFF1F5F9"
    readonly property color thumbnailBackground: "#FFF1F5F9"
    readonly property color reviewBackground: "#FFF1F5F9"
    readonly property color formCancelFill: "#FFF1F5F9"
    readonly property color chatListShade: "#FFF1F5F9"
    readonly property color linkPreviewText: "#FF475569"

    // Text tones.
    readonly property color textBody: "#FF3C4049"
    readonly property color textBodyCool: "#FF3F4653"
    readonly property color textMeta: "#FF767779"
    readonly property color textHint: "#FF8A8F98"
    readonly property color textDisabled: "#FFCBD0D6"
    readonly property color iconFaint: "#FFB8BCC4"
    readonly property color dropdownHint: "#FFD2D2D2"
    readonly property color placeholderTitle: "#FF1D2B4F"
    readonly property color placeholderText: "#FF4A5570"
    readonly property color link: "#FF1E88E5"

    // Surfaces and page backgrounds.
    readonly property color rootBackground: "#FFF6F7FB"
    readonly property color pageBackground: "#FFF7F8FA"
    readonly property color surfaceHover: "#FFF5F7FA"
    readonly property color listHover: "#FFF7F9FA"
    readonly property color primaryWash: "#FFE6F9FC"
    readonly property color walletBorder: "#FF8EE3EF"
    readonly property color avatarBackground: "#FFDCE3EA"
    readonly property color avatarIcon: "#FF7A8794"
    readonly property color declineButton: "#FFEEE7E7"
    readonly property color snackBarDark: "#FF323232"

    // Borders and dividers.
    readonly property color dividerLight: "#FFEEF0F3"
    readonly property color borderSoft: "#FFE6E6E6"
    readonly property color fieldBorder: "#FFE0E3E8"
    readonly property color textAreaBorder: "#FFD5DAE0"

    // Status: danger and error reds, success greens, warnings, ratings.
    readonly property color danger: "#FFEF4444"
    readonly property color dangerDark: "#FFDC2626"
    readonly property color dangerDisabled: "#FFF0A0A0"
    readonly property color dangerPale: "#FFFBE9EC"
    readonly property color errorStrong: "#FFD32F2F"
    readonly property color errorDark: "#FFB3261E"
    readonly property color errorContainer: "#FFFDECEA"
    readonly property color contentOnErrorContainer: "#FFB71C1C"
    readonly property color success: "#FF08D442"
    readonly property color successBright: "#FF22C55E"
    readonly property color successDark: "#FF16A34A"
    readonly property color successDeep: "#FF2E7D32"
    readonly property color secure: "#FF0B8F5A"
    readonly property color greenPale: "#FFE8F5E9"
    readonly property color warningPale: "#FFFEF3C7"
    readonly property color contentOnWarningPale: "#FF92400E"
    readonly property color amberPale: "#FFFFF8E1"
    readonly property color infoPale: "#FFE8F4FD"
    readonly property color infoBorder: "#FFBBDEFB"
    readonly property color statusNeutral: "#FF607D8B"
    readonly property color starFilled: "#FFFFB300"
    readonly property color starRating: "#FFFFC107"
    readonly property color starEmpty: "#FFD6D9DE"

    // Chat: the green, the bubbles, the muted tones.
    readonly property color chatGreen: "#FF128C7E"
    readonly property color chatGreenHover: "#FFE6F6F4"
    readonly property color chatSendDisabled: "#FFB8C4C2"
    readonly property color chatOwnAccent: "#FF4CAF50"
    readonly property color bubbleOwn: "#FFD0FECF"
    readonly property color bubbleOwnBorder: "#FF7FCF86"
    readonly property color bubbleOwnInset: "#FFB9F0B8"
    readonly property color readReceipt: "#FF34B7F1"
    readonly property color textSelection: "#FF9FD8FF"
    readonly property color chatDivider: "#FFE2E6EE"
    readonly property color chatInputBorder: "#FFC9CDD4"
    readonly property color chatMessageText: "#FF0A0A0A"
    readonly property color chatTextMuted: "#FF9EA8BD"
    readonly property color chatIcon: "#FF5B6475"
    readonly property color chatMediaText: "#FF667085"

    // Map: the location dot and its halo, the card ground, the drawn map's water.
    readonly property color locationBlue: "#FF2196F3"
    readonly property color locationGlow: "#CC2196F3"
    readonly property color locationGlowEnd: "#002196F3"
    readonly property color locationAccuracy: "#182196F3"
    readonly property color mapPlaceholder: "#FFEEF1EA"
    readonly property color mapWater: "#FFB3E5FC"

    // The home map's pin types, drawn by the map's C++ layer from the same values; a mission's
    // place on any map is its pin. On the pin panel's white an event is purple, as its yellow
    // cannot be read there. The phone's marker card draws a mission's tool in blue.
    readonly property color pinMission: ThemeColours.pinMission
    readonly property color pinPublic: ThemeColours.pinPublic
    readonly property color pinHistoric: ThemeColours.pinHistoric
    readonly property color pinEvent: ThemeColours.pinEvent
    readonly property color pinStore: ThemeColours.pinStore
    readonly property color pinEventOnWhite: "#FF9C27B0"
    readonly property color cardMissionIcon: "#FF448AFF"

    // Shadows, scrims and veils: black and white at the opacity in the name.
    readonly property color shadow6: "#0F000000"
    readonly property color shadow8: "#14000000"
    readonly property color shadow10: "#1A000000"
    readonly property color shadow13: "#22000000"
    readonly property color shadow20: "#33000000"
    readonly property color scrim40: "#66000000"
    readonly property color white40: "#66FFFFFF"
    readonly property color white50: "#80FFFFFF"
    readonly property color white85: "#D9FFFFFF"

    // App bar.
    readonly property font appBarTitle: Qt.font({ family: titleFontFamily, pixelSize: 22, weight: 700 })

    // Bottom navigation.
    readonly property int navSelectedLabelSize: 12
    readonly property int navUnselectedLabelSize: 10

    // Text styles. Body styles are regular weight at the default size and colour, as the theme
    // replaces them whole; the others are in one of two colours: display large and small,
    // headline small, title medium and label large in textStyleColor, display medium, headline
    // medium, title large and title small in the scheme's primary.
    readonly property int defaultFontSize: 14
    readonly property color textStyleColor: dark ? "#FFFAFAFA" : light.secondary
    readonly property font displayLarge: Qt.font({ family: fontFamily, pixelSize: 60, weight: 600 })
    readonly property font displayMedium: Qt.font({ family: fontFamily, pixelSize: 50, weight: 600 })
    readonly property font displaySmall: Qt.font({ family: fontFamily, pixelSize: 40, weight: 500 })
    readonly property font headlineMedium: Qt.font({ family: fontFamily, pixelSize: dark ? 28 : 25, weight: 600 })
    readonly property font headlineSmall: Qt.font({ family: fontFamily, pixelSize: 24, weight: 700 })
    readonly property font titleLarge: Qt.font({ family: fontFamily, pixelSize: 22, weight: 700 })
    readonly property font titleMedium: Qt.font({ family: fontFamily, pixelSize: 18, weight: dark ? 500 : 600 })
    readonly property font titleSmall: Qt.font({ family: fontFamily, pixelSize: 18, weight: 500 })
    readonly property font bodyLarge: Qt.font({ family: fontFamily, pixelSize: 16, weight: 400 })
    readonly property font bodyMedium: Qt.font({ family: fontFamily, pixelSize: 14, weight: 400 })
    readonly property font bodySmall: Qt.font({ family: fontFamily, pixelSize: 12, weight: 400 })
    readonly property font labelLarge: Qt.font({ family: fontFamily, pixelSize: 12, weight: 500 })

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

    // The colour of a rule's tone (Tone, C++): the one place a tone becomes a colour.
    function toneColor(tone) {
        switch (tone) {
        case Tone.Primary:
            return primary
        case Tone.Accent:
            return accent
        case Tone.Success:
            return success
        case Tone.Danger:
            return danger
        }
        return statusNeutral
    }

    // A pin type's colour by its name ("mission", "public", "historic", "event", "store"); on the
    // pin panel (`onPanel`) an event is purple; any other name is grey.
    function pinColor(type, onPanel) {
        switch (type) {
        case "mission":
            return pinMission
        case "public":
            return pinPublic
        case "historic":
            return pinHistoric
        case "event":
            return onPanel ? pinEventOnWhite : pinEvent
        case "store":
            return pinStore
        }
        return textMidGrey
    }

    function withAlpha(c, a) {
        return Qt.rgba(c.r, c.g, c.b, a)
    }
}
