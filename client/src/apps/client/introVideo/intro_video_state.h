// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Whether the stored intro-video flag was read, and its value.
struct IntroVideoState {
    bool isInitialized = false;
    bool introSeen = false;

    bool operator==(const IntroVideoState &) const = default;

    QString toString() const
    {
        return QStringLiteral("IntroVideoState(isInitialized: %1, introSeen: %2)")
            .arg(isInitialized ? QStringLiteral("true") : QStringLiteral("false"),
                 introSeen ? QStringLiteral("true") : QStringLiteral("false"));
    }
};
