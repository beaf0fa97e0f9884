// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import Tasklora.Core

// The payment history of the desktop frame: the mobile list up to 1024, the table above it.
ResponsiveLayoutBuilder {
    id: page

    property RoutePage routePage: null

    implicitHeight: item ? item.implicitHeight : 0
    mobile: Component { ProfilPaymentsHistoryListMobile {} }
    tablet: Component { ProfilPaymentsHistoryListMobile {} }
    desktop: Component { ProfilPaymentsHistoryListDesktop {} }
}
