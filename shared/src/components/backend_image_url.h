// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QUrl>

// Addresses of pictures that the back end stores.
class BackendImageUrl {
public:
    // The base address followed directly by the path, which only ever extends the base's
    // path ("@evil.host/x" stays a path on the base's host). An empty address when the path
    // could lead elsewhere: an address with a scheme (http:, file:, ...) other than one that
    // starts with the base itself, "//host", a "." or ".." segment, a backslash or a control
    // character, in plain or percent-encoded form.
    static QUrl join(const QString &base, const QString &path);
    // Same scheme, host and port (default ports filled in).
    static bool sameOrigin(const QUrl &a, const QUrl &b);
    // File name of the disk-cache entry: a hash of the address alone.
    static QString cacheKey(const QUrl &url);
};
