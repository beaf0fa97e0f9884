// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Client

// The purchase page up to 480 wide: the packs one under the other.
PaymentPageLayout {
    mobile: true
}
