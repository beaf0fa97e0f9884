// SPDX-License-Identifier: MIT
// qml-load: compile-only (needs the state holders of the running client)
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Request

// The worker's requests on narrow windows: one column, a swipe from the leading edge
// reveals Cancel on every card.
Item {
    id: page

    readonly property string view: requests.mobileView

    // Opened or built anew by a layout switch: the cached rows at once, read again behind them.
    Component.onCompleted: requests.startAnew(100)

    MyRequestsModel { id: requests }

    Spinner {
        objectName: "myRequestsSpinner"
        anchors.centerIn: parent
        visible: page.view === "loading" && !loadWatch.stalled
    }

    LoadWatch {
        id: loadWatch
        loading: requests.isLoading
        error: requests.loadError
        awaitsServer: requests.loadAwaitsServer
        onRetryRequested: requests.refresh(100)
    }
    RequestLoadError {
        anchors.centerIn: parent
        visible: page.view === "error" || (page.view === "loading" && loadWatch.stalled)
        message: loadWatch.message
        onRetry: loadWatch.retry()
    }

    Column {
        objectName: "myRequestsEmpty"
        anchors.centerIn: parent
        spacing: 12
        visible: page.view === "empty"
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
            color: Theme.secondary
        }
    }

    // Rebuilt after every load so the search starts empty and the list at its top; a search
    // that matches nothing keeps it, field included.
    BoundLoader {
        anchors.fill: parent
        active: page.view === "list"
        sourceComponent: SearchablePaginatedListViewCardView {
            objectName: "myRequestsList"
            // Its field starts empty: so does the search it applies.
            Component.onCompleted: requests.dropQuery(100)
            items: requests.rows
            totalCount: requests.requestListTotalCount
            pageIndex: requests.requestListIndex
            pageSize: Math.max(1, requests.requestListPageSize)
            isLoading: requests.isLoading
            crossAxisCount: 1
            searchPlaceholder: qsTrId("generic_Search_Here")
            searchMaxWidth: page.width > 400 ? 360 : page.width - 32
            // Clear of the header and the bottom bar that the phone frame lays over the page.
            topInset: 60
            bottomInset: 100
            // The typed text goes with the fetch: the stored query may not be set yet.
            onFetchPage: (query, index, size) => requests.fetch(index, size, query)
            onSearchChanged: text => requests.query = text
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
        objectName: "cancelRequestConfirm"
        property string missionId: ""
        imageSource: "qrc:/content/images/removegif.png"
        title: qsTrId("generic_Cancel_Request")
        message: qsTrId("generic_About_To_Cancel_Request")
        RequestDialogButton {
            text: qsTrId("no_keep_it")
            onClicked: cancelConfirm.close()
        }
        RequestDialogButton {
            objectName: "cancelRequestYes"
            text: qsTrId("Generic_Cancel")
            fill: Theme.danger
            textColor: "white"
            onClicked: {
                cancelConfirm.close()
                requests.remove(cancelConfirm.missionId)
            }
        }
    }

    CustomPopupDialog {
        id: result
        objectName: "cancelRequestResult"
        dismissOnTapOutside: false
        closeDelay: 2000
    }

    Connections {
        target: requests
        function onRemoveFinished(missionId, succeeded, message) {
            result.imageSource = succeeded ? "qrc:/content/images/happy_zarki.png" : "qrc:/content/images/oops.png"
            result.title = succeeded ? qsTrId("generic_Request_Cancelle") : qsTrId("generic_Failed")
            result.message = succeeded ? qsTrId("generic_Request_Cancelled_Successfully") : message
            result.open()
        }
    }
}
