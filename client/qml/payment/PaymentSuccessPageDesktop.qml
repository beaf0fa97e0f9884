// SPDX-License-Identifier: MIT
import QtQuick

// The success page wider than 480.
PaymentSuccessLayout {
    mobile: false
}
