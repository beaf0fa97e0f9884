// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QUrl>

// Addresses of pictures that the back end stores.
class BackendImageUrl {
public:
    // The base address followed directly by the path. The path only ever
    // extends the base's path: "@evil.host/x" or "//evil.host/x" stay paths
    // on the base's host. A complete "http(s)://" address is taken as it is.
    static QUrl join(const QString &base, const QString &path);
    // Same scheme, host and port (default ports filled in).
    static bool sameOrigin(const QUrl &a, const QUrl &b);
    // File name of the disk-cache entry: a hash of the address alone.
    static QString cacheKey(const QUrl &url);
};
