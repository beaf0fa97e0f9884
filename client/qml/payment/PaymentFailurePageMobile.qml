// SPDX-License-Identifier: MIT
import QtQuick

// The failure page up to 480 wide: the buttons one under the other.
PaymentFailureLayout {
    mobile: true
}
