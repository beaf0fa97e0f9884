// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Client

// The success page wider than 480.
PaymentSuccessLayout {
    mobile: false
}
