// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Client

// The failure page up to 480 wide: the buttons one under the other.
PaymentFailureLayout {
    mobile: true
}
