#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the cross-compiled host checks under wine: <output dir of the build>.
# Exits 77 (skipped) when the programs were not built or wine is missing.
set -euo pipefail
work="$1"
here="$(cd "$(dirname "$0")" && pwd)"
skip() { echo "SKIPPED: $*"; exit 77; }

[ -f "$work/windows_host_test.exe" ] && [ -f "$work/tasklora.exe" ] ||
    skip "Windows checks not built: the mingw-w64 cross compiler (g++-mingw-w64-x86-64) was missing at configure time"
wine="$(command -v wine64 || true)"
[ -z "$wine" ] && [ -x /usr/lib/wine/wine64 ] && wine=/usr/lib/wine/wine64
wineserver="$(command -v wineserver || true)"
[ -z "$wineserver" ] && [ -x /usr/lib/wine/wineserver ] && wineserver=/usr/lib/wine/wineserver
[ -n "$wine" ] && [ -n "$wineserver" ] || skip "wine64 not installed"
command -v xvfb-run >/dev/null || skip "xvfb-run not installed"

# One prefix per build tree, made once (seconds, not minutes), reporting Windows 10.
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap '"$wineserver" -k >/dev/null 2>&1 || true' EXIT
make_prefix() {
    rm -rf "$WINEPREFIX"
    "$wine" wineboot -i >>"$work/prefix.log" 2>&1 || return 1
    "$wine" reg add 'HKCU\Software\Wine' /v Version /d win10 /f >>"$work/prefix.log" 2>&1 || return 1
    # The same program under the names of older systems, for the version classes.
    for v in win81 win8 win7 vista; do
        "$wine" reg add "HKCU\\Software\\Wine\\AppDefaults\\pv_$v.exe" /v Version /d "$v" /f \
            >>"$work/prefix.log" 2>&1 || return 1
    done
    "$wineserver" -w
}
if [ ! -f "$WINEPREFIX/.ready" ]; then
    # A first boot on a busy machine can fail once; a second try starts from a clean prefix.
    : >"$work/prefix.log"
    if ! make_prefix; then
        echo "wine prefix: first boot failed, trying again"
        "$wineserver" -k >/dev/null 2>&1 || true
        make_prefix || { echo "wine prefix could not be made:"; cat "$work/prefix.log"; exit 1; }
    fi
    touch "$WINEPREFIX/.ready"
fi

export WINE_BIN="$wine" WINESERVER_BIN="$wineserver" WORK="$work"
# A screen larger than 1600x900 so that the scaled window is not clamped to it.
# Every run under one display: a wine desktop started without one keeps a small screen.
"$wineserver" -k >/dev/null 2>&1 || true
xvfb-run -a -s "-screen 0 2560x1600x24" bash "$here/run_under_display.sh"
