// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared
import Tasklora.Tour

Rectangle {
    id: root

    property bool rtl: false
    property string page: "a"
    function t(en, ar) { return rtl ? ar : en }

    color: Theme.pageBackground
    LayoutMirroring.enabled: rtl
    LayoutMirroring.childrenInherit: true

    component Section: Rectangle {
        property string heading: ""
        default property alias body: bodyColumn.data
        radius: 14
        color: "white"
        border.color: Theme.divider
        implicitHeight: bodyColumn.implicitHeight + 56
        Text {
            x: 20; y: 16
            width: parent.width - 40
            text: parent.heading
            font.family: Theme.fontFamily
            font.pixelSize: 13
            font.weight: Font.DemiBold
            font.letterSpacing: 0.6
            color: Theme.textMidGrey
            horizontalAlignment: Text.AlignLeft
        }
        Column {
            id: bodyColumn
            x: 20; y: 44
            width: parent.width - 40
            spacing: 12
        }
    }

    // Page a: forms, drop-down, language menu, buttons, pictures, list.
    Row {
        visible: root.page === "a"
        anchors.fill: parent
        anchors.margins: 20
        spacing: 20

        Column {
            width: 420
            spacing: 20
            Section {
                width: parent.width
                heading: root.t("FORMS", "النماذج")
                DecoratedTextField { width: parent.width; placeholderText: root.t("E-mail address", "البريد الإلكتروني") }
                DecoratedTextField { width: parent.width; text: "jane@mail.c"; errorMessage: Validation.validateEmail(text) }
                LabeledField { width: parent.width; label: root.t("Price", "السعر"); text: "-12.5" }
                Row {
                    spacing: 12
                    PrimaryButton { text: root.t("Save", "حفظ") }
                    SecondaryButton { text: root.t("Share", "مشاركة"); iconName: "chat"; backgroundColor: Theme.secondary; anchors.verticalCenter: parent.verticalCenter }
                    SecondaryButton { text: root.t("Sending", "جارٍ الإرسال"); isLoading: true; anchors.verticalCenter: parent.verticalCenter }
                }
                ItemActions {
                    actions: [
                        { label: "Tasklora done", textColor: Theme.successDeep, backgroundColor: Theme.greenPale },
                        { label: root.t("Edit", "تعديل"), textColor: Theme.secondary, backgroundColor: Theme.actionFill }
                    ]
                }
            }
            Section {
                width: parent.width
                heading: root.t("DROP-DOWN", "القائمة المنسدلة")
                StyledDropdown {
                    width: parent.width
                    label: root.t("Category", "الفئة")
                    items: []
                }
                StyledDropdown {
                    id: openDropdown
                    width: parent.width
                    label: root.t("Preferred language", "اللغة المفضلة")
                    items: ["English", "Français", "العربية", "Tamazight"]
                    value: "Français"
                    Component.onCompleted: Qt.callLater(toggle)
                }
                Item { width: 1; height: 150 }
            }
        }

        Column {
            width: 420
            spacing: 20
            Section {
                width: parent.width
                heading: root.t("LANGUAGE AND ACTIONS", "اللغة والإجراءات")
                LanguageSelector { currentLocale: root.rtl ? "ar_DZ" : "en_US" }
                Row {
                    spacing: 24
                    IconActionButton { iconName: "check"; caption: root.t("Accept", "قبول"); color: Theme.successDeep }
                    IconActionButton { iconName: "chat"; caption: root.t("Chat", "محادثة"); color: Theme.primary }
                    IconActionButton { iconName: "close"; caption: root.t("Decline", "رفض"); color: Theme.error }
                }
            }
            Section {
                width: parent.width
                heading: root.t("PICTURES", "الصور")
                Row {
                    spacing: 12
                    NetworkImageViewer { width: 160; height: 100; path: "/media/mission.png" }
                    NetworkImageViewer { width: 100; height: 100; path: "/missing/photo.png" }
                    NetworkImageViewer { path: "/missing/other.png" }
                }
            }
            Section {
                width: parent.width
                heading: root.t("SMALL VIEWS", "عناصر صغيرة")
                Row {
                    spacing: 16
                    Spinner {}
                    WavingDots { anchors.verticalCenter: parent.verticalCenter }
                }
            }
        }

        Section {
            width: parent.width - 880
            height: parent.height
            heading: root.t("SEARCHABLE LIST", "قائمة قابلة للبحث")
            SearchablePaginatedListViewCardView {
                width: parent.width
                height: 760
                crossAxisCount: 1
                searchPlaceholder: root.t("Search missions", "ابحث عن المهام")
                isLoading: true
                totalCount: 20
                items: root.rtl ? ["تنظيف الحديقة", "نقل الأثاث", "إصلاح الحنفية", "دروس الرياضيات"]
                                : ["Garden clean-up", "Moving furniture", "Fix a leaking tap", "Maths lessons"]
                openDetailsOnTap: true
                cardDelegate: Rectangle {
                    radius: 12
                    color: hoverColor.a > 0 ? hoverColor : "white"
                    border.color: Theme.divider
                    Row {
                        anchors.fill: parent
                        anchors.margins: 12
                        spacing: 12
                        Rectangle {
                            width: parent.height; height: parent.height; radius: 10
                            color: Theme.withAlpha(Theme.primary, 0.12)
                            Icon { anchors.centerIn: parent; name: "image"; color: Theme.primary }
                        }
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 4
                            Text { text: modelData; font: Theme.titleMedium; color: Theme.textStyleColor }
                            Text { text: root.t("3 km away · 25 coins", "على بعد 3 كم · 25 قطعة"); font: Theme.bodySmall; color: Theme.textDarkGrey }
                        }
                    }
                }
            }
        }
    }

    // Page b: the dialog, the error page, the empty list and a tour card.
    Item {
        visible: root.page === "b"
        anchors.fill: parent

        Row {
            anchors.fill: parent
            anchors.margins: 20
            spacing: 20
            Section {
                width: 420
                height: 380
                heading: root.t("EMPTY LIST", "قائمة فارغة")
                EmptyListView {
                    width: parent.width
                    height: 300
                    imageSource: ""
                    title: root.t("No missions yet", "لا توجد مهام بعد")
                    message: root.t("Missions you post will appear here.", "ستظهر هنا المهام التي تنشرها.")
                    PrimaryButton { text: root.t("Post a mission", "انشر مهمة") }
                }
            }
            Section {
                width: 420
                height: 380
                heading: root.t("ERROR PAGE", "صفحة الخطأ")
                ErrorPage { width: parent.width; height: 300 }
            }
            Section {
                width: 420
                height: 380
                heading: root.t("TOUR TARGET", "هدف الجولة")
                Rectangle {
                    id: tourTarget
                    width: 180; height: 44; radius: 22
                    color: Theme.primary
                    TourTarget.key: "gallery_target"
                    Text { anchors.centerIn: parent; text: root.t("Coins: 120", "القطع: 120"); color: "white"; font.family: Theme.fontFamily; font.weight: Font.DemiBold }
                }
            }
        }

        TourController {
            id: tour
            context: root
            startDelay: 300
            overlayColor: Theme.scrim40
            TourStep { targetKey: "gallery_target"; title: "Your coins"; description: "Requests cost coins. Buy more here whenever you run low." }
            TourStep { targetKey: "gallery_target"; title: "Second"; description: "Second step" }
            TourStep { targetKey: "gallery_target"; title: "Done"; description: "Last"; isLast: true }
        }

        CustomPopupDialog {
            id: dialog
            title: root.t("Request sent", "تم إرسال الطلب")
            message: root.t("The poster will answer your request soon. You can follow it under My requests.",
                            "سيرد صاحب المهمة على طلبك قريبًا. يمكنك متابعته في طلباتي.")
            loading: true
            PrimaryButton { text: "OK" }
            SecondaryButton { text: root.t("Close", "إغلاق"); backgroundColor: Theme.neutralButton; textColor: Theme.secondary }
        }

        Timer {
            running: root.page === "b"
            interval: 100
            onTriggered: { dialog.open(); tour.start() }
        }
    }
}
