// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QUrl>

// Where a request really goes: scheme, host and port (default ports filled in). The one
// rule for deciding whether a token, a password or a cached picture may go to an address.
class Origin {
public:
    // Same scheme, host and port; false when either has no host.
    static bool same(const QUrl &a, const QUrl &b);
    // 443 for https/wss, 80 for http/ws, else the explicit port (-1 when none).
    static int effectivePort(const QUrl &url);
    // The host is 127.0.0.0/8, ::1 or "localhost", in any spelling the URL parser reads as one
    // ("[::ffff:127.0.0.1]", "2130706433"). Plain http/ws is allowed only to these.
    static bool isLoopback(const QUrl &url);
    // The host may be this machine: loopback (also "::127.0.0.1"), the unspecified address
    // (0.0.0.0, ::), a "localhost" name (with a final dot, or below ".localhost"), the usual
    // loopback names of a hosts file ("ip6-localhost", "localhost.localdomain", ...), every name
    // that `hostsFile` gives a loopback or unspecified address (a file that cannot be read gives
    // none), or this machine's own name. Wider than isLoopback on purpose: it refuses settings
    // meant for other machines, it never allows anything.
    static bool namesThisMachine(const QUrl &url, const QString &hostsFile = systemHostsFile());
    // The hosts file this machine resolves names with first.
    static QString systemHostsFile();
    // A plain (unencrypted) scheme: "http" or "ws".
    static bool isPlain(const QUrl &url);
};
