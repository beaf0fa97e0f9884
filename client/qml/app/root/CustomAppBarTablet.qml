// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Client

// The tablet layout's app bar: the desktop bar with tighter spacing, its own tour keys and
// a notification list that always opens at the top right.
TopAppBar {
    layout: RootLayout.Tablet
    spacing: 8
    titleSpacing: 12
}
