// SPDX-License-Identifier: MIT
// qml-load: compile-only (needs the state holders of the running client)
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared
import Tasklora.Client

// The worker's requests on narrow windows: one column, a swipe from the leading edge
// reveals Cancel on every card.
Item {
    id: page

    readonly property bool showList: !RequestProvider.isLoading && RequestProvider.loadError.length === 0
                                     && RequestProvider.rows.length > 0

    Component.onCompleted: RequestProvider.fetch(0, 100)

    Spinner {
        anchors.centerIn: parent
        visible: RequestProvider.isLoading
    }

    RequestLoadError {
        anchors.centerIn: parent
        visible: !RequestProvider.isLoading && RequestProvider.loadError.length > 0
        message: RequestProvider.loadError
    }

    Column {
        anchors.centerIn: parent
        spacing: 12
        visible: !RequestProvider.isLoading && RequestProvider.loadError.length === 0
                 && RequestProvider.rows.length === 0
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: "qrc:/content/images/empty.png"
            width: 180
            height: 180
            fillMode: Image.PreserveAspectFit
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("no_requests_yet")
            font.family: Theme.fontFamily
            font.pixelSize: 15
            color: "#FF1A1A1A"
        }
    }

    // Rebuilt after every load so the search starts empty and the list at its top.
    Loader {
        anchors.fill: parent
        active: page.showList
        sourceComponent: SearchablePaginatedListViewCardView {
            items: RequestProvider.rows
            totalCount: RequestProvider.requestListTotalCount
            pageIndex: RequestProvider.requestListIndex
            pageSize: Math.max(1, RequestProvider.requestListPageSize)
            isLoading: RequestProvider.isLoading
            crossAxisCount: 1
            searchPlaceholder: qsTrId("generic_Search_Here")
            searchMaxWidth: page.width > 400 ? 360 : page.width - 32
            // Clear of the header and the bottom bar that the phone frame lays over the page.
            topInset: 60
            bottomInset: 100
            onFetchPage: (query, index, size) => RequestProvider.fetch(index, size)
            onSearchChanged: text => RequestProvider.query = text
            cardDelegate: RequestCardMobile {
                onOpenMission: id => Router.goNamed("viewMissionFromRequest", { idMission: id })
                onCancelRequest: id => {
                    cancelConfirm.missionId = id
                    cancelConfirm.open()
                }
            }
        }
    }

    CustomPopupDialog {
        id: cancelConfirm
        property string missionId: ""
        imageSource: "qrc:/content/images/removegif.png"
        title: qsTrId("generic_Cancel_Request")
        message: qsTrId("generic_About_To_Cancel_Request")
        RequestDialogButton {
            text: qsTrId("no_keep_it")
            onClicked: cancelConfirm.close()
        }
        RequestDialogButton {
            text: qsTrId("Generic_Cancel")
            fill: "#FFEF4444"
            textColor: "white"
            onClicked: {
                cancelConfirm.close()
                RequestProvider.remove(cancelConfirm.missionId)
            }
        }
    }

    CustomPopupDialog {
        id: result
        dismissOnTapOutside: false
        closeDelay: 2000
    }

    Connections {
        target: RequestProvider
        function onRemoveFinished(missionId, succeeded, message) {
            result.imageSource = succeeded ? "qrc:/content/images/happy_zarki.png" : "qrc:/content/images/oops.png"
            result.title = succeeded ? qsTrId("generic_Request_Cancelle") : qsTrId("generic_Failed")
            result.message = succeeded ? qsTrId("generic_Request_Cancelled_Successfully") : message
            result.open()
        }
    }
}
