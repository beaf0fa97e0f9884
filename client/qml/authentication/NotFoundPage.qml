// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import Tasklora.Core

// The "/notFound" page; nothing at mobile widths.
ResponsiveLayoutBuilder {
    property RoutePage routePage: null

    implicitWidth: 640
    implicitHeight: 480
    desktop: Component { NotFoundView {} }
}
