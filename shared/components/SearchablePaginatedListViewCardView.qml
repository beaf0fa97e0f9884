// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Tasklora.Shared

// A searchable grid of cards loaded page by page. The owner keeps the items,
// total, page index and loading flag and answers `fetchPage`; the decisions
// (what to show, when to ask) are SearchableListController's. The items are a list model
// (a card reads its row's roles from `modelData`) or an array (a card gets its element).
Item {
    id: root

    property bool isLoading: false
    property int pageIndex: 0
    property int totalCount: 0
    property var items: []
    property int pageSize: 10
    property int crossAxisCount: 2
    // Cells are three times as wide as high, but never lower than this.
    property real minimumCellHeight: 0
    // When set, every cell is this high whatever its width (a card sized to its content).
    property real fixedCellHeight: 0
    // Room kept free above the search row and below the list, for bars laid over the page.
    property real topInset: 0
    property real bottomInset: 0
    property bool openDetailsOnTap: false
    // Card of one item; gets `modelData` and `hoverColor` (transparent when none).
    property Component cardDelegate: null
    // Details of one item shown in a dialog on tap; gets `modelData`.
    property Component detailsDelegate: null
    property string searchPlaceholder: ""
    property real searchMaxWidth: 520
    property url emptyImage: ""
    property string emptyTitle: ""
    property string emptyMessage: ""
    property real emptyImageSize: 120
    property list<Item> emptyActions
    default property alias headerActions: actionsRow.data
    readonly property alias searchText: controller.searchText
    readonly property alias content: controller.content

    signal fetchPage(string query, int pageIndex, int pageSize)
    signal searchChanged(string text)

    // A delegate reads `modelData` and `hoverColor` from its loader's scope; one that declares
    // them as its own properties (to load on its own) would hide those, so they are bound here.
    function passItem(loader, withHover) {
        const item = loader.item
        if (item.modelData !== undefined)
            item.modelData = Qt.binding(() => loader.modelData)
        if (withHover && item.hoverColor !== undefined)
            item.hoverColor = Qt.binding(() => loader.hoverColor)
    }

    SearchableListController {
        id: controller
        isLoading: root.isLoading
        pageIndex: root.pageIndex
        totalCount: root.totalCount
        itemCount: grid.count
        pageSize: root.pageSize
        onSearchChanged: text => root.searchChanged(text)
        onFetchPage: (query, page, size) => root.fetchPage(query, page, size)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // Search row.
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.topMargin: 16 + root.topInset
            Layout.bottomMargin: 16
            spacing: 8

            Item { Layout.fillWidth: true }
            DecoratedTextField {
                id: search
                Layout.fillWidth: true
                Layout.maximumWidth: root.searchMaxWidth
                placeholderText: root.searchPlaceholder
                leftPadding: LayoutMirroring.enabled ? 12 : 40
                rightPadding: LayoutMirroring.enabled ? 40 : 12
                onTextChanged: controller.searchText = text
                background: Rectangle {
                    implicitHeight: 44
                    radius: 22
                    color: Theme.pageBackground
                    border.width: search.activeFocus ? 2 : 1
                    border.color: search.activeFocus ? Theme.primary : Theme.borderLight
                    Behavior on border.color { ColorAnimation { duration: Theme.animationMs } }
                }
                Icon {
                    x: search.LayoutMirroring.enabled ? search.width - width - 12 : 12
                    anchors.verticalCenter: parent.verticalCenter
                    name: "search"
                    size: 20
                    color: search.activeFocus ? Theme.primary : Theme.textMidGrey
                }
            }
            Item { Layout.fillWidth: true }
            Row {
                id: actionsRow
                spacing: 8
                Layout.alignment: Qt.AlignVCenter
            }
        }

        Item { Layout.preferredHeight: 8 + (grid.count > 0 ? 16 : 0); Layout.fillWidth: true }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.bottomMargin: root.bottomInset

            Spinner {
                anchors.centerIn: parent
                visible: controller.content === SearchableListController.Spinner
            }

            EmptyListView {
                anchors.fill: parent
                visible: controller.content === SearchableListController.Empty
                imageSource: root.emptyImage
                title: root.emptyTitle
                message: root.emptyMessage
                imageSize: root.emptyImageSize
                actions: root.emptyActions
            }

            GridView {
                id: grid
                anchors.fill: parent
                anchors.margins: 8
                visible: controller.content === SearchableListController.Grid
                clip: true
                boundsBehavior: Flickable.DragOverBounds
                cellWidth: Math.floor(width / Math.max(1, root.crossAxisCount))
                cellHeight: root.fixedCellHeight > 0 ? root.fixedCellHeight
                                                     : Math.max(root.minimumCellHeight, cellWidth / 3)
                model: root.items
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

                readonly property real position: contentY - originY
                readonly property real maxExtent: Math.max(0, contentHeight + bottomMargin - height)
                onContentYChanged: controller.scrollPositionChanged(position, maxExtent)
                onMovementStarted: controller.scrollNotification(position, maxExtent)
                onMovementEnded: controller.scrollNotification(position, maxExtent)
                onDraggingChanged: controller.scrollNotification(position, maxExtent)

                // The cell after the last item while the next page loads: on the last row when
                // it has room, else on a row of its own (the margin makes room for it).
                readonly property int loadingColumn: count % Math.max(1, root.crossAxisCount)
                bottomMargin: controller.showLoadingCell && loadingColumn === 0 ? cellHeight : 0
                Item {
                    parent: grid.contentItem
                    visible: controller.showLoadingCell
                    width: grid.cellWidth
                    height: grid.cellHeight
                    x: (grid.effectiveLayoutDirection === Qt.RightToLeft
                        ? Math.max(1, root.crossAxisCount) - 1 - grid.loadingColumn : grid.loadingColumn) * grid.cellWidth
                    y: grid.originY + Math.floor(grid.count / Math.max(1, root.crossAxisCount)) * grid.cellHeight

                    Spinner {
                        anchors.centerIn: parent
                        size: 28
                    }
                }

                delegate: Item {
                    id: cell
                    required property int index
                    required property var model
                    width: grid.cellWidth
                    height: grid.cellHeight

                    BoundLoader {
                        id: cardLoader
                        anchors.fill: parent
                        anchors.margins: 4
                        active: root.cardDelegate !== null
                        sourceComponent: root.cardDelegate
                        // A row of a model is copied: its card outlives the row (a removed or
                        // scrolled-away cell goes later than its row) and reads nothing of it then.
                        readonly property var modelData: Array.isArray(root.items) ? root.items[cell.index]
                                                                                    : Object.assign({}, cell.model)
                        readonly property color hoverColor: root.openDetailsOnTap && hover.containsMouse ? Theme.cardHover : "transparent"
                        onLoaded: root.passItem(cardLoader, true)

                        MouseArea {
                            id: hover
                            anchors.fill: parent
                            enabled: root.openDetailsOnTap
                            hoverEnabled: root.openDetailsOnTap
                            cursorShape: root.openDetailsOnTap ? Qt.PointingHandCursor : Qt.ArrowCursor
                            propagateComposedEvents: true
                            onClicked: {
                                if (root.detailsDelegate) {
                                    details.itemData = cardLoader.modelData
                                    details.open()
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Popup {
        id: details
        property var itemData: undefined
        parent: T.Overlay.overlay
        anchors.centerIn: parent
        modal: true
        padding: 0
        focus: true // takes the keyboard, so that Escape closes it
        closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
        T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.45) }
        background: Rectangle { radius: Theme.dialogRadius; color: "white" }
        contentItem: BoundLoader {
            id: detailsLoader
            LayoutMirroring.enabled: root.LayoutMirroring.enabled
            LayoutMirroring.childrenInherit: true
            active: details.visible && root.detailsDelegate !== null
            sourceComponent: root.detailsDelegate
            readonly property var modelData: details.itemData
            onLoaded: root.passItem(detailsLoader, false)
        }
    }
}
