// SPDX-License-Identifier: MIT
#pragma once

#include "model/payment.h"

#include <QString>

#include <optional>

// What the purchase page and the two result pages share; replaced whole on every change.
struct PaymentState {
    bool acceptConditions = false;
    // The challenge's last token; empty when none.
    QString validationCaptchaToken;
    // The last successful confirmation.
    std::optional<OrderValidation> orderValidation;
    // One flag for every operation of the holder.
    bool isLoading = false;
    // Of the last failed confirmation.
    int errorCode = 0;
    // Of the last failed registration or confirmation; empty when none.
    QString errorMessage;

    bool operator==(const PaymentState &) const = default;

    // "PaymentState(acceptConditions: false, validationCaptchaToken: …, …)"; the token is masked.
    QString toString() const;
};

size_t qHash(const PaymentState &state, size_t seed = 0);
