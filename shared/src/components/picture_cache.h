// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Where the authenticated pictures of one user are kept on disk: a folder per user (named
// after a hash of the user id, owner-only), emptied when that user signs out.
class PictureCache {
public:
    // The per-user cache's root under the application's cache folder.
    static QString defaultRoot();
    // The folder of `userId` under `root`; empty when there is no root or no user.
    static QString folderFor(const QString &root, const QString &userId);
    // Removes the folder of `userId` with everything in it.
    static void clear(const QString &root, const QString &userId);
};
