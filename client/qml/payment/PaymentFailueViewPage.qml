// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Tasklora.Shared
import Tasklora.Core

// The page of "/payment/failure": why the payment did not go through, and the ways back.
Item {
    id: page

    property RoutePage routePage: null
    readonly property var args: routePage ? routePage.arguments : ({})

    implicitWidth: 1280
    implicitHeight: 800

    Rectangle { anchors.fill: parent; color: Theme.scaffoldBackground }

    ResponsiveLayoutBuilder {
        anchors.fill: parent
        mobile: Component {
            PaymentFailurePageMobile {
                orderId: page.args.orderId
                message: page.args.message
                errorCode: page.args.errorCode
                active: page.routePage !== null
            }
        }
        desktop: Component {
            PaymentFailurePageDesktop {
                orderId: page.args.orderId
                message: page.args.message
                errorCode: page.args.errorCode
                active: page.routePage !== null
            }
        }
    }
}
