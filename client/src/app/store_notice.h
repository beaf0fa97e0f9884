// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// What the window says at its start about the store the sign-in and the settings are kept in.
namespace StoreNotice {

struct AtStart {
    enum class Kind {
        none,
        // The store was found unreadable and started empty: the sign-in and the settings are
        // gone (the dialog of a sign-out that lost other values, with `title` and `details`).
        valuesLost,
        // The store cannot be written: a short message (`title`, `details`).
        unwritable,
    };
    Kind kind = Kind::none;
    QString title;
    QString details;
    friend bool operator==(const AtStart &, const AtStart &) = default;
};

// `signedIn`: a stored sign-in was restored. Only a signed-in user hears that the sign-in lasts
// until the application closes. Lost values name the folder as full or read-only only while it
// cannot be written: the start after a sign-out on a read-only folder may well be on a good one.
AtStart atStart(bool signedIn, bool unwritable, bool valuesLost);

} // namespace StoreNotice
