// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared

// The confirmation after a report: 3 seconds, not closed by a tap outside; it removes itself.
CustomPopupDialog {
    imageSource: "qrc:/content/images/welcome.png"
    title: qsTrId("report_submitted")
    message: qsTrId("report_Confirmation_Message")
    closeDelay: 3000
    dismissOnTapOutside: false
    onClosed: destroy()
}
