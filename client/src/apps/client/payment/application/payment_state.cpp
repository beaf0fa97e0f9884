// SPDX-License-Identifier: MIT
#include "payment_state.h"

#include <QHashFunctions>

// Turns a payment state into a text for reading and a hash for lookup, both built from the same
// six fields. The defaulted equality in the struct picks up a new field by itself, while these two
// functions need it added by hand.
QString PaymentState::toString() const
{
    // The challenge token is a credential of its own: only whether there is one.
    return QStringLiteral("PaymentState(acceptConditions: %1, validationCaptchaToken: %2, orderValidation: %3, "
                          "isLoading: %4, errorCode: %5, errorMessage: %6)")
        .arg(acceptConditions ? QStringLiteral("true") : QStringLiteral("false"),
             validationCaptchaToken.isEmpty() ? QString() : QStringLiteral("***"),
             orderValidation ? orderValidation->toString() : QStringLiteral("null"),
             isLoading ? QStringLiteral("true") : QStringLiteral("false"), QString::number(errorCode), errorMessage);
}

size_t qHash(const PaymentState &s, size_t seed)
{
    QtPrivate::QHashCombine combine;
    seed = combine(seed, s.acceptConditions);
    seed = combine(seed, s.validationCaptchaToken);
    // An absent validation adds 0, so an empty optional is not dereferenced. Two equal states feed
    // the same values in the same order and so get the same hash.
    seed = combine(seed, s.orderValidation ? qHash(*s.orderValidation) : size_t(0));
    seed = combine(seed, s.isLoading);
    seed = combine(seed, s.errorCode);
    seed = combine(seed, s.errorMessage);
    return seed;
}
