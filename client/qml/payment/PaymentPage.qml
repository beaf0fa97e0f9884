// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Payment

// The page of "/payment": the mobile layout up to 480 wide, the desktop one above. The in-app
// browser of the card payment and the chosen pack live here, so a change of layout keeps them.
Item {
    id: page

    property RoutePage routePage: null
    // Covered by a result page: the challenge stops until the page is shown again.
    readonly property bool shown: !routePage || !routePage.covered

    implicitWidth: 1280
    implicitHeight: 800

    PaymentBrowser { id: paymentBrowser }
    PaymentPackSelection { id: packChoice; routePage: page.routePage }

    ResponsiveLayoutBuilder {
        anchors.fill: parent
        mobile: Component { PaymentPageMobile { browser: paymentBrowser; selection: packChoice; shown: page.shown } }
        desktop: Component { PaymentPageDesktop { browser: paymentBrowser; selection: packChoice; shown: page.shown } }
    }

    PaymentBrowserPopup { browser: paymentBrowser }
}
