// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Profile

// The top of the mobile profile form: back to the settings, and the photo with its change
// and remove actions.
Item {
    id: header

    implicitHeight: 132

    ProfileAccountModel { id: accountModel }

    Rectangle {
        id: back
        anchors.left: parent.left // mirrored with the layout, unlike x
        y: 10
        width: 40
        height: 40
        radius: 12
        color: backArea.pressed ? Theme.iconButtonPressed : Theme.pageBackground
        ProfileIcon { anchors.centerIn: parent; name: "back"; size: 20 }
        MouseArea {
            id: backArea
            anchors.fill: parent
            onClicked: Router.goNamed("profile_settings")
        }
    }
    ProfilePhoto {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        diameter: 92
        onBadgeTapped: {
            // Read now: whether the user has a photo decides the actions offered.
            actions.canRemove = accountModel.hasPhoto
            actions.open()
        }
    }

    CustomPopupDialog {
        id: actions
        property bool canRemove: false
        title: "Profile picture"
        message: qsTrId("choose_Action")
        Button {
            text: qsTrId("edit_Profile_Picture")
            onClicked: {
                actions.close()
                header._openPicker()
            }
            contentItem: Row {
                spacing: 6
                ProfileIcon { name: "camera"; color: Theme.primary; size: 18; anchors.verticalCenter: parent.verticalCenter }
                Text {
                    text: qsTrId("edit_Profile_Picture")
                    color: Theme.primary
                    font.family: Theme.fontFamily
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            background: Rectangle { radius: 8; color: Theme.withAlpha(Theme.primary, 0.12); implicitHeight: 40 }
        }
        Button {
            visible: actions.canRemove
            text: qsTrId("remove_Profile_Picture")
            onClicked: {
                actions.close()
                removal.loadingWhenOpened = accountModel.isLoading
                removal.open()
            }
            contentItem: Row {
                spacing: 6
                ProfileIcon { name: "delete"; color: "white"; size: 18; anchors.verticalCenter: parent.verticalCenter }
                Text {
                    text: qsTrId("remove_Profile_Picture")
                    color: "white"
                    font.family: Theme.fontFamily
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            background: Rectangle { radius: 8; color: Theme.dangerDark; implicitHeight: 40 }
        }
    }

    CustomPopupDialog {
        id: removal
        property bool loadingWhenOpened: false
        imageSource: "qrc:/content/images/question_worker.png"
        message: qsTrId("about_To_Delete_Photo")
        Button {
            text: qsTrId("no_keep_it")
            onClicked: removal.close()
            background: Rectangle { radius: 8; color: Theme.softButton; implicitHeight: 40; implicitWidth: 110 }
        }
        Button {
            id: yes
            enabled: !removal.loadingWhenOpened
            onClicked: {
                removal.close()
                accountModel.startDeleteProfilePicture()
            }
            contentItem: Text {
                text: qsTrId("yes_remove")
                color: "white"
                horizontalAlignment: Text.AlignHCenter
                font.family: Theme.fontFamily
            }
            background: Rectangle { radius: 8; color: yes.enabled ? Theme.dangerDark : Theme.dangerDisabled; implicitHeight: 40; implicitWidth: 110 }
        }
    }

    // The file dialog is loaded when first opened, not with the profile.
    Loader { id: picker }
    Connections {
        target: picker.item
        function onChosen(file) { accountModel.startUpdatePhotoFromFile(file) }
    }
    function _openPicker() {
        if (!picker.item)
            picker.setSource("qrc:/Tasklora/Core/qml/core/PictureFileDialog.qml",
                             { nameFilters: [qsTrId("file_Dialog_Images") + " (*.png *.jpg *.jpeg *.webp *.gif *.bmp)"] })
        FileDialogSupport.open(picker.item ? picker.item.dialog : null)
    }

    ResultDialog { id: result }
    Connections {
        target: accountModel
        enabled: header.visible
        function onPhotoChangeFinished(error) {
            if (error.length > 0)
                result.showResult("qrc:/content/images/oops.png", "", qsTrId("failed_Change_Photo") + ": " + error)
        }
        function onPhotoRemovalFinished(error) {
            if (error.length > 0)
                result.showResult("qrc:/content/images/oops.png", "", error)
        }
    }
}
