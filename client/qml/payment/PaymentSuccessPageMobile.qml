// SPDX-License-Identifier: MIT
import QtQuick

// The success page up to 480 wide: the receipt as wide as the page, the actions stacked.
PaymentSuccessLayout {
    mobile: true
}
