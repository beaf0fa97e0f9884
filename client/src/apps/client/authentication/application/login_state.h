// SPDX-License-Identifier: MIT
#pragma once

#include <QHashFunctions>
#include <QString>

#include <optional>

// What the sign-in and password pages share; replaced whole on every change.
struct LoginState {
    bool isLoading = false;
    bool obscurePassword = true;
    bool obscureConfirmPasswor = true;
    QString username;
    QString password;
    // The human-verification token last issued; empty means none.
    QString validationToken;
    // Cleared when a sign-in starts, false after a failed one; never set true.
    std::optional<bool> loginSuccess;
    // After a failed sign-in: the refused request's status code as text ("401"), else "".
    std::optional<QString> loginError;
    // The same status as a number; none when no answer came. Decisions read this one.
    std::optional<int> loginErrorStatus;

    bool operator==(const LoginState &) const = default;
};

size_t qHash(const LoginState &state, size_t seed = 0);
