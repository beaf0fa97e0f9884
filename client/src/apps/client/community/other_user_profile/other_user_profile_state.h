// SPDX-License-Identifier: MIT
#pragma once

#include "model/user.h"

#include <QString>

#include <optional>

// Another user's profile as one holder keeps it.
struct OtherUserProfileState {
    std::optional<User> otherUser;
    // Stars chosen in the rating card: 0 = none, else 1 to 5.
    int rate = 0;
    std::optional<QString> review;
    bool isLoading = false;
    // Text of the last failed fetch; empty when none.
    QString errorMessage;

    bool operator==(const OtherUserProfileState &) const = default;
};
