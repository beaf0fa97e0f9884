// SPDX-License-Identifier: MIT
#include "app_assets.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// Turns asset names into file addresses under one folder shared by the whole process; setFolder
// affects later calls, and an empty name restores the default.
QString &configuredFolder()
{
    static QString folder;
    return folder;
}

} // namespace

void AppAssets::setFolder(const QString &folder)
{
    configuredFolder() = folder;
}

QString AppAssets::folder()
{
    if (!configuredFolder().isEmpty())
        return configuredFolder();
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/assets"));
}

QUrl AppAssets::fileUrl(const QString &relativePath)
{
    // Only names inside the folder: no absolute paths and no way up.
    const QString clean = QDir::cleanPath(relativePath);
    // cleanPath has already folded inner steps: "a/../b" arrives as "b" and passes, "a/../../b"
    // arrives as "../b" and is refused.
    if (clean.isEmpty() || QDir::isAbsolutePath(clean) || clean == QLatin1String("..")
        || clean.startsWith(QLatin1String("../")))
        return {};
    return QUrl::fromLocalFile(QDir(folder()).filePath(clean));
}
