// SPDX-License-Identifier: MIT
#include "login_state.h"

// Folds the fields of a sign-in state into one hash, in a fixed order, so states with the same
// values hash alike for the same seed.
size_t qHash(const LoginState &s, size_t seed)
{
    QtPrivate::QHashCombine combine;
    seed = combine(seed, s.isLoading);
    seed = combine(seed, s.obscurePassword);
    seed = combine(seed, s.obscureConfirmPasswor);
    seed = combine(seed, s.username);
    seed = combine(seed, s.password);
    seed = combine(seed, s.validationToken);
    seed = combine(seed, s.loginSuccess ? (*s.loginSuccess ? 2 : 1) : 0);
    // Hashed apart from the text, since value_or() gives the same empty string for no error and
    // for an error without a status.
    seed = combine(seed, s.loginError.has_value());
    seed = combine(seed, s.loginError.value_or(QString()));
    seed = combine(seed, s.loginErrorStatus.value_or(-1));
    return seed;
}
