// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

// The one report form's state, shared by every report popup.
struct ReportAbuseState {
    bool isLoading = false;
    // The user in `reportedUserId` is in the reported set, or a report for them just succeeded.
    bool isAlreadyReported = false;
    QString errorMessage;
    std::optional<QString> reportedUserId;
    // A reason key; none or empty: no reason chosen.
    std::optional<QString> selectedReason;
    std::optional<QString> description;

    bool operator==(const ReportAbuseState &) const = default;
};
