// SPDX-License-Identifier: MIT
// qml-load: compile-only (needs the mission state holder and the router)
pragma ComponentBehavior: Bound
import QtQuick
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Mission

// Where a child route of "/myMissions" draws over the list: the rating form, a requester's
// profile and the report form centred over a dimmed list (the report form on wide windows
// only); every other child page on desktop and tablet in a 400-wide panel against the right
// edge, with a second 400-wide column to its left for the chat beside a mission, and on phones
// in a sheet from the bottom. Closing returns to "myMissions".
Item {
    id: slot

    property RoutePage routePage: null
    readonly property string routeName: routePage ? routePage.routeName : ""
    readonly property bool mobile: ResponsiveLayout.widthClassOf(width) === ResponsiveLayout.Mobile
    readonly property bool rating: routeName === "rateUserFromMission"
    // The requester's profile draws its own layer, centred over the whole list.
    readonly property bool profile: routeName === "otherUserProfileFromMission"
    // The report form draws its own layer, and nothing on phones.
    readonly property bool report: routeName === "reportAbuseFromMission"
    readonly property bool centred: rating || profile || report
    // The chat beside a mission: wide windows only; a phone opens the chat page instead.
    readonly property string chatBackRoute: MissionChatRoutes.backRouteFor(routeName)
    readonly property bool withChat: chatBackRoute.length > 0
    readonly property string chatId: routePage ? MissionChatRoutes.chatIdOfRoute(routeName, routePage.pathParameters) : ""

    MyMissionsOverlayModel { id: overlayModel }

    // The page of a child route in the panel (the route table's), or empty while it has none.
    readonly property url panelUrl: routePage ? routePage.panel : ""

    // The rating form is modal: the window's bars are inert and dimmed with the list.
    ModalCover {
        active: slot.rating && dimmedList.visible
        veil: dimmedList.opacity
    }

    // Beside the chat the dimmed list does not answer taps.
    Rectangle {
        id: dimmedList
        anchors.fill: parent
        visible: (!slot.mobile || slot.rating) && !slot.profile && !slot.report
        color: "black"
        opacity: slot.withChat ? 0.3 : 0.4
        // Always takes the tap, so that nothing beneath answers it even where it does nothing.
        TapHandler {
            gesturePolicy: TapHandler.ReleaseWithinBounds
            onTapped: if (!slot.rating && !slot.withChat) Router.goNamed("myMissions")
        }
    }

    FeatureView {
        anchors.fill: parent
        shown: slot.profile
        viewUrl: FeatureViews.missionUserProfile
        properties: ({ routePage: slot.routePage })
        // Read once: later changes of the open mission do not move the profile.
        initialProperties: ({ missionId: overlayModel.openMissionId })
    }

    FeatureView {
        anchors.fill: parent
        shown: slot.report && !slot.mobile
        viewUrl: FeatureViews.missionReportAbuse
        properties: ({ routePage: slot.routePage })
    }

    BoundLoader {
        anchors.fill: parent
        active: slot.rating
        sourceComponent: RateUserFromMissionPage {
            missionId: slot.routePage ? String(slot.routePage.arguments.missionId || slot.routePage.pathParameters.idMission || "") : ""
        }
    }

    // --- Desktop and tablet ---------------------------------------------------------------
    BoundLoader {
        id: desktopPanel
        objectName: "myMissionsOverlayPanel"
        active: !slot.mobile && !slot.centred
        width: Math.min(active && item && item.drawsChrome ? 424 : 400, slot.width)
        height: slot.height
        x: slot.LayoutMirroring.enabled ? 0 : slot.width - width
        sourceComponent: OverlayPanelFrame {
            routePage: slot.routePage
            pageUrl: slot.panelUrl
            onCloseRequested: Router.goNamed("myMissions")
        }
    }

    BoundLoader {
        objectName: "myMissionsChatColumn"
        active: !slot.mobile && slot.withChat && !slot.centred
        width: Math.min(400, Math.max(0, slot.width - desktopPanel.width))
        height: slot.height
        x: slot.LayoutMirroring.enabled ? desktopPanel.width : slot.width - desktopPanel.width - width
        sourceComponent: ChatFromMission {
            chatId: slot.chatId
            backRoute: slot.chatBackRoute
        }
    }

    // --- Phones ---------------------------------------------------------------------------
    BoundLoader {
        anchors.fill: parent
        active: slot.mobile && !slot.withChat && !slot.centred && slot.routePage !== null
        sourceComponent: MissionSheet {
            id: sheet
            openFraction: 0.75
            backdropOpacity: 0.4
            showHandle: !sheetPage.drawsChrome
            // Beside a mission's details, a tap also closes the open mission; a drag down only
            // goes back to the list.
            closeOnBackdropTap: slot.routeName !== "viewMyMission"
            onBackdropTapped: if (!closeOnBackdropTap) {
                overlayModel.closeOpenMission()
                Router.goNamed("myMissions")
            }
            onDismissed: if (slot.visible && slot.routePage) Router.goNamed("myMissions")
            OverlayPanelFrame {
                id: sheetPage
                anchors.fill: parent
                routePage: slot.routePage
                pageUrl: slot.panelUrl
                onCloseRequested: sheet.close()
            }
        }
    }
}
