// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Tasklora.Shared
import Tasklora.Core

// The page of "/payment/success": confirms the order of the link and shows its receipt.
Item {
    id: page

    property RoutePage routePage: null
    readonly property var orderId: routePage ? routePage.arguments.orderId : undefined

    implicitWidth: 1280
    implicitHeight: 800

    Rectangle { anchors.fill: parent; color: Theme.scaffoldBackground }

    ResponsiveLayoutBuilder {
        anchors.fill: parent
        mobile: Component { PaymentSuccessPageMobile { orderId: page.orderId; active: page.routePage !== null } }
        desktop: Component { PaymentSuccessPageDesktop { orderId: page.orderId; active: page.routePage !== null } }
    }
}
