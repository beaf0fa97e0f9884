// SPDX-License-Identifier: MIT
#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

// Sends abuse reports; the implementation forwards to the service facade. Throws a Failure
// on error.
class ReportAbuseRepository {
public:
    virtual ~ReportAbuseRepository() = default;

    // `reason` is a reason key ("bad_profile_information", "spamming",
    // "inappropriate_messaging"; anything else is sent as "other"). Without a description
    // the body carries the reason only.
    virtual QCoro::Task<> reportUser(std::optional<QString> description, QString reason, QString userId) = 0;
};

class ReportAbuseRepositoryImpl : public ReportAbuseRepository {
public:
    QCoro::Task<> reportUser(std::optional<QString> description, QString reason, QString userId) override;
};
