// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Client

// The desktop layout's app bar.
TopAppBar {
    layout: RootLayout.Desktop
    spacing: 16
    titleSpacing: 24
}
