// SPDX-License-Identifier: MIT
#include "picture_cache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>

QString PictureCache::defaultRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/pictures");
}

QString PictureCache::folderFor(const QString &root, const QString &userId)
{
    if (root.isEmpty() || userId.isEmpty())
        return {};
    const QByteArray hash = QCryptographicHash::hash(userId.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return root + QLatin1Char('/') + QString::fromLatin1(hash);
}

void PictureCache::clear(const QString &root, const QString &userId)
{
    const QString folder = folderFor(root, userId);
    if (!folder.isEmpty())
        QDir(folder).removeRecursively();
}
