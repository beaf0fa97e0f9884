// SPDX-License-Identifier: MIT
#include "picture_cache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

// Turns a user id into a folder of its own on disk and bounds what is kept there by age, count and
// size. makeFolder and clear both build their path through folderFor, whose empty answer stops
// them, so a missing id never opens or wipes the root itself.
QString PictureCache::defaultRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/pictures");
}

QString PictureCache::folderFor(const QString &root, const QString &userId)
{
    if (root.isEmpty() || userId.isEmpty())
        return {};
    // Hashing keeps separators and dots in an id out of the path. The 32 hex digits are the
    // digest's first 16 bytes; another cut would orphan existing folders.
    const QByteArray hash = QCryptographicHash::hash(userId.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return root + QLatin1Char('/') + QString::fromLatin1(hash);
}

QString PictureCache::makeFolder(const QString &root, const QString &userId)
{
    const QString folder = folderFor(root, userId);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    constexpr QFileDevice::Permissions ownerOnly
        = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    // A root made before, at the default mode, is closed here too.
    if (!QFile::setPermissions(root, ownerOnly) || !QFile::setPermissions(folder, ownerOnly))
        return {};
    return folder;
}

bool PictureCache::fresh(const QString &file, const QDateTime &now, std::chrono::seconds maxAge)
{
    const QFileInfo info(file);
    if (!info.isFile() || info.size() == 0)
        return false;
    const QDateTime kept = info.lastModified();
    // Kept "later" than now: the clock went back; asked again rather than kept for ever.
    return kept <= now && kept.secsTo(now) < maxAge.count();
}

void PictureCache::trim(const QString &folder, const Limits &limits)
{
    if (folder.isEmpty())
        return;
    // Newest first: those past the limits are the oldest.
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Time);
    qint64 bytes = 0;
    int count = 0;
    // The sums also count files already dropped, so everything older than the first excess goes:
    // at maxBytes 100, sizes 60, 50 and 10 lose the last two, although 60 and 10 would fit.
    for (const QFileInfo &file : files) {
        bytes += file.size();
        ++count;
        if (count > limits.maxFiles || bytes > limits.maxBytes)
            QFile::remove(file.absoluteFilePath());
    }
}

void PictureCache::clear(const QString &root, const QString &userId)
{
    const QString folder = folderFor(root, userId);
    if (!folder.isEmpty())
        QDir(folder).removeRecursively();
}
