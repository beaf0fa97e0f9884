// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>

// Where the authenticated pictures of one user are kept on disk: a folder per user (named
// after a hash of the user id) under a root, both owner-only, emptied when that user signs out.
// A folder keeps a bounded number of pictures, the oldest dropped first, and a picture is
// fetched again once it has been kept a while: one the back end removed does not show for ever.
class PictureCache {
public:
    // How much one user's folder keeps, and how long a picture is shown without asking again.
    struct Limits {
        qint64 maxBytes = 100LL * 1024 * 1024;
        int maxFiles = 2000;
        std::chrono::seconds maxAge = std::chrono::hours(24);
    };

    // The per-user cache's root under the application's cache folder.
    static QString defaultRoot();
    // The folder of `userId` under `root`; empty when there is no root or no user.
    static QString folderFor(const QString &root, const QString &userId);
    // The folder of `userId`, made if needed, with the root, for the owner alone (other users
    // could otherwise list who has a folder here); empty when it cannot be made so.
    static QString makeFolder(const QString &root, const QString &userId);
    // True when `file` is there and was kept less than `maxAge` before `now`.
    static bool fresh(const QString &file, const QDateTime &now, std::chrono::seconds maxAge);
    // Drops the oldest pictures of `folder` (its files; the folders in it are not pictures) until
    // the rest are within `limits`.
    static void trim(const QString &folder, const Limits &limits);
    // Removes the folder of `userId` with everything in it.
    static void clear(const QString &root, const QString &userId);
};
