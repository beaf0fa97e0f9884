// SPDX-License-Identifier: MIT
#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

struct PackageInfo {
    QString appName;
    QString version;
    QString buildNumber;
};

// The application's package information, read once at start-up.
class LocalAppInfo {
public:
    // Reads the name and version the application object carries.
    static QCoro::Task<> init();
    // For start-ups (and tests) that know the values some other way.
    static void setPackageInfo(const PackageInfo &info);
    static const std::optional<PackageInfo> &packageInfo();
    // Throws std::logic_error before init.
    static QString version();
};
