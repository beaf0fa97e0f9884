// SPDX-License-Identifier: MIT
// qml-load: compile-only (needs the state holders of the running client)
pragma ComponentBehavior: Bound
import QtQuick
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Request

// The worker's requests on wide windows (two columns, `compact` false) and on the tablet
// (one column, `compact` true).
Item {
    id: page

    property bool compact: false

    MyRequestsModel { id: requests }

    SearchablePaginatedListViewCardView {
        id: list
        objectName: "myRequestsList"
        // Built anew (a new page, another width): its field is empty, so is the search; the
        // cached rows show at once and are read again behind them.
        Component.onCompleted: requests.startAnew(100)
        anchors.fill: parent
        anchors.margins: 16
        visible: !loadWatch.showMessage
        items: requests.rows
        totalCount: requests.requestListTotalCount
        pageIndex: requests.requestListIndex
        pageSize: Math.max(1, requests.requestListPageSize)
        isLoading: requests.isLoading
        crossAxisCount: page.compact ? 1 : 2
        searchPlaceholder: qsTrId("generic_Search")
        searchMaxWidth: 600
        // Room for the description's two lines above the buttons on the desktop card.
        minimumCellHeight: page.compact ? 0 : 236
        // The tablet's one column: a cell as high as its card's content (and the cell's margins).
        fixedCellHeight: page.compact ? 190 + 8 : 0
        emptyImage: page.compact ? "" : "qrc:/content/images/empty.png"
        emptyTitle: qsTrId("generic_No_Requests_Found")
        emptyMessage: qsTrId("no_requests_yet")
        onFetchPage: (query, index, size) => requests.fetch(index, size, query)
        onSearchChanged: text => requests.query = text
        cardDelegate: RequestCard {
            compact: page.compact
            onOpenMission: id => Router.goNamed("viewMissionFromRequest", { idMission: id })
            onShowLocation: (lat, lon) => {
                locationDialog.latitude = lat
                locationDialog.longitude = lon
                locationDialog.open()
            }
            onOpenChat: chatId => {
                if (chatId.length > 0)
                    Router.goNamed("chatView", {}, { chatId: chatId })
                else
                    snack.show(qsTrId("chat_Not_Available"), true)
            }
            // Desktop and tablet alike ask first.
            onRemoveRequest: id => {
                confirm.missionId = id
                confirm.open()
            }
        }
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
        visible: loadWatch.showMessage
        message: loadWatch.message
        onRetry: loadWatch.retry()
    }

    RequestLocationDialog { id: locationDialog; rounded: !page.compact }

    CustomPopupDialog {
        id: confirm
        objectName: "removeRequestConfirm"
        property string missionId: ""
        title: qsTrId("remove_request")
        message: qsTrId("confirm_Remove_Request")
        RequestDialogButton {
            objectName: "removeRequestNo"
            text: qsTrId("Generic_Cancel")
            onClicked: confirm.close()
        }
        RequestDialogButton {
            objectName: "removeRequestYes"
            text: qsTrId("generic_delete")
            fill: Theme.error
            textColor: "white"
            onClicked: {
                confirm.close()
                requests.remove(confirm.missionId)
            }
        }
    }

    Connections {
        target: requests
        function onRemoveFinished(missionId, succeeded, message) {
            if (succeeded)
                snack.show(qsTrId("request_Removed_Successfully"), false)
            else
                snack.show("Error: " + message, true)
        }
    }

    RequestSnackBar { id: snack; objectName: "requestSnackBar" }
}
