// SPDX-License-Identifier: MIT
import QtQuick

// The purchase page up to 480 wide: the packs one under the other.
PaymentPageLayout {
    mobile: true
}
