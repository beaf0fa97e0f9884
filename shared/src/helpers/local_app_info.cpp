// SPDX-License-Identifier: MIT
#include "local_app_info.h"

#include <QCoreApplication>

#include <stdexcept>

namespace {

// The process keeps one PackageInfo in a function-level static, which init() or setPackageInfo()
// fills and the two readers share.
std::optional<PackageInfo> &stored()
{
    static std::optional<PackageInfo> info;
    return info;
}

} // namespace

QCoro::Task<> LocalAppInfo::init()
{
    PackageInfo info;
    info.appName = QCoreApplication::applicationName();
    info.version = QCoreApplication::applicationVersion();
    // "1.2.3+45": the part after "+" is the build number.
    const qsizetype plus = info.version.indexOf(QLatin1Char('+'));
    // Without a "+" the version stays whole and buildNumber empty.
    if (plus >= 0) {
        info.buildNumber = info.version.mid(plus + 1);
        info.version.truncate(plus);
    }
    stored() = info;
    co_return;
}

void LocalAppInfo::setPackageInfo(const PackageInfo &info)
{
    stored() = info;
}

// Empty until init() or setPackageInfo() has run; the reference shows later changes too.
const std::optional<PackageInfo> &LocalAppInfo::packageInfo()
{
    return stored();
}

// The version comes without its build number after init(), but exactly as given after
// setPackageInfo().
QString LocalAppInfo::version()
{
    if (!stored())
        throw std::logic_error("LocalAppInfo: package information read before init");
    return stored()->version;
}
