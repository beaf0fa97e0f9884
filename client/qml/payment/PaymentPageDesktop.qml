// SPDX-License-Identifier: MIT
import QtQuick

// The purchase page wider than 480: the packs side by side, the best value marked.
PaymentPageLayout {
    mobile: false
}
