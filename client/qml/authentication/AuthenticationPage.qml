// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Authentication

// The "/login" page: the mobile form up to 480 wide, the desktop form above (tablets too).
// The sign-in state and the ticked terms live here, above the variants, so that crossing
// 480 px keeps what was typed, the terms and the issued challenge token. The route page keeps
// the typed user name across a change of language, which builds this page again.
ResponsiveLayoutBuilder {
    id: page

    property string from: ""
    property var showDialog: null
    property RoutePage routePage: null
    readonly property SignInModel notifier: SignInModel { routePage: page.routePage }
    property bool agreed: false

    mobile: Component {
        AuthLandingPageMobile {
            notifier: page.notifier
            agreed: page.agreed
            onAgreedChanged: page.agreed = agreed
            showDialog: page.showDialog
        }
    }
    tablet: Component {
        AuthLandingPage {
            notifier: page.notifier
            agreed: page.agreed
            onAgreedChanged: page.agreed = agreed
            from: page.from
            showDialog: page.showDialog
        }
    }
    desktop: Component {
        AuthLandingPage {
            notifier: page.notifier
            agreed: page.agreed
            onAgreedChanged: page.agreed = agreed
            from: page.from
            showDialog: page.showDialog
        }
    }
}
