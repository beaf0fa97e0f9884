// SPDX-License-Identifier: MIT
// qml-load: compile-only (needs the mission state holder)
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Mission

// The searchable, paged list of the poster's missions in its three layouts.
Item {
    id: view

    property MyMissionsViewModel model: null
    readonly property int widthClass: ResponsiveLayout.widthClassOf(width)
    readonly property bool mobile: widthClass === ResponsiveLayout.Mobile
    readonly property bool tablet: widthClass === ResponsiveLayout.Tablet
    readonly property int columns: widthClass === ResponsiveLayout.Desktop ? 2 : 1
    property string pendingDeleteId: ""

    Rectangle { anchors.fill: parent; color: Theme.surfaceHover }

    Row {
        id: searchRow
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 8
        // Clear of the header that the phone frame lays over the page.
        anchors.topMargin: view.mobile ? 76 : 8
        height: 48
        spacing: 8
        layoutDirection: Qt.application.layoutDirection
        // Room on each side of the search field: what its row's items and spacings leave.
        readonly property real sideRoom: (width - searchField.width - addButton.width - (addButton.visible ? 24 : 16)) / 2

        Item { width: searchRow.sideRoom; height: 1 }
        TextField {
            id: searchField
            objectName: "myMissionsSearch"
            width: view.model ? view.model.searchBoxWidth(view.mobile, view.width,
                                                          searchRow.width - (addButton.visible ? addButton.width + 24 : 16))
                              : 0
            height: 44
            placeholderText: view.model ? view.model.searchHint(view.mobile) : ""
            text: view.model ? view.model.searchText : ""
            leftPadding: 36
            background: Rectangle { radius: 22; color: "white"; border.color: Theme.borderLight }
            Icon { name: "search"; size: 20; color: Theme.fieldIcon; anchors.verticalCenter: parent.verticalCenter; x: 10 }
            onTextEdited: if (view.model) view.model.search(text)
            // The holder's filter changed (it started over, or another list searched).
            Connections {
                target: view.model
                function onSearchTextChanged() {
                    if (searchField.text !== view.model.searchText)
                        searchField.text = view.model.searchText
                }
            }
        }
        Item { width: searchRow.sideRoom; height: 1 }
        PrimaryButton {
            id: addButton
            objectName: "myMissionsAddButton"
            visible: view.tablet
            width: visible ? implicitWidth : 0
            text: qsTrId("Add_mission")
            onClicked: Router.goNamed("addMissionFromMyMission")
        }
    }

    BusyIndicator {
        anchors.centerIn: parent
        running: visible
        visible: view.model && view.model.centralLoader && !loadWatch.stalled
    }
    LoadWatch {
        id: loadWatch
        loading: !!view.model && view.model.centralLoader
        error: view.model ? view.model.loadError : ""
        awaitsServer: !!view.model && view.model.loadAwaitsServer
        onRetryRequested: view.model.retry()
    }

    EmptyListView {
        anchors.centerIn: parent
        width: Math.min(parent.width - 32, 520)
        visible: view.model && view.model.emptyView && searchField.text.length === 0
        imageSource: view.tablet ? "qrc:/content/images/add_en.png" : "qrc:/content/images/empty.png"
        imageSize: view.mobile ? 180 : 300
        title: view.mobile ? qsTrId("no_Taskloras_Yet")
                           : view.tablet ? "There are no missions added yet" : qsTrId("There_are_no_taskloras_added_yet")
        message: view.mobile ? qsTrId("no_mission_Created") + "\n" + qsTrId("tap_To_Add_First_Tasklora")
                             : view.tablet ? "Start and add new tasklora" : qsTrId("Start_and_add_new_tasklora")
        PrimaryButton {
            visible: !view.mobile
            text: qsTrId("Add_mission")
            onClicked: Router.goNamed("addMissionFromMyMission")
        }
    }

    MyMissionsGridFooter { id: gridFooter }
    Binding {
        target: grid.footerItem
        property: "busy"
        value: !!(view.model && view.model.footerLoader)
    }

    GridView {
        id: grid
        objectName: "myMissionsGrid"
        // Below the failure line while it shows above the cards.
        anchors.top: loadLine.overRows ? loadLine.bottom : searchRow.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 8
        // The last cards scroll clear of the phone's bottom bar and of the add button above it.
        bottomMargin: addFab.visible ? parent.height - addFab.y : 0
        clip: true
        visible: view.model && !view.model.centralLoader
        model: view.model ? view.model.missions : null
        cellWidth: width / view.columns
        cellHeight: view.mobile ? 110 : Math.max(230, cellWidth / 3)
        boundsBehavior: Flickable.StopAtBounds
        onMovementStarted: chipMenu.close()
        onContentYChanged: if (view.model) view.model.scrolled(contentHeight - height - contentY)
        footer: gridFooter

        delegate: Item {
            id: cell
            required property string pinId
            required property string title
            required property string description
            required property string address
            required property string firstFileId
            required property string idText
            required property string createdDateText
            required property int statusTone
            required property string statusLabelKey
            required property string categoryLabelKey
            required property string categoryImage
            required property bool chipTappable
            required property var menuEntries
            required property var swipeActions
            required property real swipeExtent
            width: grid.cellWidth
            height: grid.cellHeight

            MyMissionCard {
                anchors.fill: parent
                anchors.margins: 4
                mobile: view.mobile
                tablet: view.tablet
                missionId: cell.pinId
                title: cell.title
                description: cell.description
                address: cell.address
                firstFileId: cell.firstFileId
                idText: cell.idText
                createdDateText: cell.createdDateText
                statusTone: cell.statusTone
                statusLabelKey: cell.statusLabelKey
                categoryLabelKey: cell.categoryLabelKey
                categoryImage: cell.categoryImage
                chipTappable: cell.chipTappable
                swipeActions: cell.swipeActions
                swipeExtent: cell.swipeExtent
                onOpenRequested: Router.goNamed("viewMyMission", {idMission: cell.pinId})
                onEditRequested: Router.goNamed("updateMission", {idMission: cell.pinId})
                onRequestsRequested: Router.goNamed("missionLinks", {idMission: cell.pinId})
                onDeleteRequested: view.confirmDelete(cell.pinId)
                onDoneRequested: view.model.markDone(cell.pinId)
                onChipTapped: chip => view.openChipMenu(chip, cell.menuEntries, cell.pinId)
            }
        }
    }

    // Above the cards the list still holds, in the middle of an empty one; drawn over the grid.
    LoadStateLine {
        id: loadLine
        objectName: "myMissionsLoadState"
        readonly property bool overRows: visible && grid.count > 0
        x: (parent.width - width) / 2
        y: overRows ? searchRow.y + searchRow.height + 8 : (parent.height - height) / 2
        width: Math.min(parent.width - 32, 420)
        showSpinner: false
        watch: loadWatch
        retryName: "myMissionsRetryButton"
    }

    // The floating add button (desktop and phones).
    Rectangle {
        id: addFab
        objectName: "myMissionsAddFab"
        visible: !view.tablet
        width: 56; height: 56; radius: 28
        color: Theme.primary
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.margins: 16
        anchors.bottomMargin: view.mobile ? 16 + 85 : 16
        Text { anchors.centerIn: parent; text: "+"; color: "white"; font.pixelSize: view.mobile ? 30 : 40 }
        TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: Router.goNamed("addMissionFromMyMission") }
    }

    // The chip's actions menu: "Tasklora done" for a mission in progress, empty otherwise.
    Popup {
        id: chipMenu
        property string missionId: ""
        property var entries: []
        width: 150
        padding: 6
        modal: false
        focus: true // takes the keyboard, so that Escape closes it
        closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
        background: Rectangle { radius: 8; color: "white"; border.color: Theme.borderLight }
        contentItem: Column {
            spacing: 4
            Repeater {
                model: chipMenu.entries
                delegate: Rectangle {
                    required property string modelData
                    objectName: "missionChipMenuEntry"
                    width: 138; height: 36; radius: 6
                    color: Theme.greenPale
                    Text { textFormat: Text.PlainText; anchors.centerIn: parent; text: parent.modelData; color: Theme.success; font.bold: true }
                    TapHandler {
                        gesturePolicy: TapHandler.ReleaseWithinBounds
                        onTapped: {
                            chipMenu.close()
                            view.model.markDone(chipMenu.missionId)
                        }
                    }
                }
            }
            Item { visible: chipMenu.entries.length === 0; width: 138; height: 8 }
        }
    }

    function openChipMenu(chip, entries, missionId) {
        chipMenu.missionId = missionId
        chipMenu.entries = entries
        // Inside the list as it shows (clear of the search row above it), beside the chip.
        const place = view.model.chipMenuPosition(chip.mapToItem(view, 0, 0, chip.width, chip.height),
                                                  Qt.size(chipMenu.width, chipMenu.implicitHeight),
                                                  grid.mapToItem(view, 0, 0, grid.width, grid.height),
                                                  view.LayoutMirroring.enabled)
        chipMenu.x = place.x
        chipMenu.y = place.y
        chipMenu.open()
    }

    function confirmDelete(missionId) {
        view.pendingDeleteId = missionId
        confirmDialog.open()
    }

    CustomPopupDialog {
        id: confirmDialog
        objectName: "myMissionsDeleteConfirm"
        imageSource: "qrc:/content/images/remove_en.png"
        title: qsTrId("delete_tasklora")
        message: qsTrId("confirm_delete_tasklora")
        dismissOnTapOutside: view.mobile
        loading: view.model && view.model.isLoading
        ActionButton {
            label: qsTrId("no_keep_it")
            backgroundColor: Theme.neutralButton
            textColor: "black"
            onTapped: confirmDialog.close()
        }
        ActionButton {
            label: qsTrId("yes_remove")
            backgroundColor: Theme.danger
            textColor: "white"
            enabled: !(view.model && (view.mobile ? view.model.isListLoading : view.model.isLoading))
            onTapped: {
                if (view.mobile)
                    confirmDialog.close()
                view.model.deleteMission(view.pendingDeleteId, view.mobile)
            }
        }
    }

    CustomPopupDialog {
        id: resultDialog
        objectName: "myMissionsResult"
        dismissOnTapOutside: false
        closeDelay: 2000
    }

    Connections {
        target: view.model
        function onDeleted() {
            confirmDialog.close()
            resultDialog.imageSource = "qrc:/content/images/deleted-successfully.gif"
            resultDialog.title = qsTrId("deleted_tasklora")
            resultDialog.message = qsTrId("mission_Deleted_Successfully")
            resultDialog.open()
        }
        function onDeleteFailed(message) {
            confirmDialog.close()
            resultDialog.imageSource = "qrc:/content/images/oops.png"
            resultDialog.title = qsTrId("drop_tasklora")
            resultDialog.message = qsTrId("failed_to_delete_tasklora") + " : " + message
            resultDialog.open()
        }
        function onRateRequested(missionId) {
            Router.goNamed("rateUserFromMission", {idMission: missionId})
        }
        function onCompleteFailed(message) {
            resultDialog.imageSource = "qrc:/content/images/oops.png"
            resultDialog.title = qsTrId("Failure_Something_went_wrong")
            resultDialog.message = message
            resultDialog.open()
        }
    }
}
