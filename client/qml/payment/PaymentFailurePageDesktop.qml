// SPDX-License-Identifier: MIT
import QtQuick

// The failure page wider than 480: the buttons in one row.
PaymentFailureLayout {
    mobile: false
}
