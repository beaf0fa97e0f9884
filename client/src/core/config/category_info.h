// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// What a request for a mission of one category costs, and the category's picture.
struct CategoryInfo {
    int coins = 0;
    QString image;

    bool operator==(const CategoryInfo &) const = default;
};
