// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Chat

// The "/chat" and "/chatView" pages. Up to 480 wide: the chat list without a chat id, one
// conversation with it. Wider: the chat column beside the selected conversation.
Item {
    id: page
    objectName: "chatPage"

    property RoutePage routePage: null
    readonly property string chatId: routePage && routePage.arguments.chatId ? String(routePage.arguments.chatId) : ""
    readonly property real windowWidth: Window.window ? Window.window.width : width
    readonly property ChatPageModel model: pageModel

    implicitWidth: 800
    implicitHeight: 600

    ChatPageModel {
        id: pageModel
        routeChatId: page.chatId
        phoneWidth: ResponsiveLayout.widthClassOf(page.windowWidth) === ResponsiveLayout.Mobile
    }

    BoundLoader {
        id: variantLoader
        objectName: "chatPageVariant"
        anchors.fill: parent
        sourceComponent: pageModel.variant === ChatPageModel.Desktop ? desktopView
                       : pageModel.variant === ChatPageModel.PhoneList ? phoneList : phoneConversation
    }

    // Each variant loads the lists once it has been drawn; nothing waits for it.
    component OpensAfterFirstFrame: Rectangle {
        color: "white"
        Component.onCompleted: Qt.callLater(pageModel.open)
    }

    Component {
        id: desktopView
        OpensAfterFirstFrame {
            objectName: "chatDesktopView"

            ChatSidebar {
                id: sidebar
                objectName: "chatSidebar"
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                width: 320
                routePage: page.routePage
                onSelectChat: (chatId, origin) => pageModel.selectChat(chatId, origin)
                onToggleSection: origin => pageModel.toggleSection(origin)
                onToggleArchived: pageModel.toggleArchived()
            }
            Rectangle {
                id: divider
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.left: sidebar.right
                width: 1
                color: Theme.chatDivider
            }

            Item {
                id: area
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.left: divider.right
                anchors.right: parent.right

                Text {
                    objectName: "chatPlaceholder"
                    visible: pageModel.currentChatId.length === 0
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, parent.width - 48)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: qsTrId("select_a_conversation_to_start_chatting")
                    color: Theme.chatTextMuted
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                }

                Column {
                    id: top
                    visible: pageModel.currentChatId.length > 0
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.right: parent.right
                    ChatConversationHeaderDesktop { width: parent.width }
                    ChatActionButtons { objectName: "chatActionCard"; width: parent.width }
                }
                // One view per chat: another selection builds a new one.
                Item {
                    objectName: "chatConversationArea"
                    anchors.top: top.bottom
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    Repeater {
                        model: pageModel.currentChatId.length > 0 && pageModel.hasCurrentChat ? [pageModel.currentChatId] : []
                        delegate: ChatMessagesWidget {
                            required property string modelData
                            anchors.fill: parent
                            chatId: modelData
                        }
                    }
                    // The chat's record is awaited, or could not be loaded: said here, with Retry.
                    LoadWatch {
                        id: chatWatch
                        loading: pageModel.chatLoading
                        error: pageModel.chatFailure
                        awaitsServer: pageModel.chatAwaitsServer
                        onRetryRequested: pageModel.retryChat()
                    }
                    Spinner {
                        anchors.centerIn: parent
                        visible: chatWatch.showLoading
                    }
                    ChatLoadError {
                        objectName: "chatOpenError"
                        anchors.centerIn: parent
                        width: Math.min(parent.width - 32, 420)
                        visible: chatWatch.showMessage
                        message: chatWatch.message
                        retryName: "chatOpenRetryButton"
                        onRetry: chatWatch.retry()
                    }
                }
            }
        }
    }

    Component {
        id: phoneList
        OpensAfterFirstFrame {
            objectName: "chatPhoneList"
            ChatListMobile {
                anchors.fill: parent
                topInset: 76
                bottomInset: 100
                routePage: page.routePage
                onSelectChat: (chatId, origin) => pageModel.selectChat(chatId, origin)
                onToggleArchived: pageModel.toggleArchived()
            }
        }
    }

    Component {
        id: phoneConversation
        OpensAfterFirstFrame {
            objectName: "chatPhoneConversation"
            ChatConversationHeaderMobile {
                id: phoneHeader
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                onBack: pageModel.back()
            }
            ChatActionButtonsMobile {
                id: phoneCard
                anchors.top: phoneHeader.bottom
                anchors.left: parent.left
                anchors.right: parent.right
            }
            Item {
                anchors.top: phoneCard.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                // The page's own chat id, not the selection's; a new id builds a new view.
                Repeater {
                    model: [pageModel.routeChatId]
                    delegate: ChatMessagesWidgetMobile {
                        required property string modelData
                        anchors.fill: parent
                        chatId: modelData
                    }
                }
            }
        }
    }
}
