// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The sign-in form handed to the identity service.
struct AuthModel {
    QString username;
    QString password;
    // Human-verification token, sent as "X-Turnstile-Token".
    QString xTurnstileToken;
};
