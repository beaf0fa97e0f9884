#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The wine runs that need a display; called by run_wine_tests.sh under xvfb-run.
set -uo pipefail
failed=0

echo "== platform version by reported system"
for pair in win10:"Windows 10+" win81:"Windows 8" win8:"Windows 8" win7:"Windows 7" vista:"Windows "; do
    v="${pair%%:*}" expected="${pair#*:}"
    cp "$WORK/windows_host_test.exe" "$WORK/pv_$v.exe"
    got="$("$WINE_BIN" "$WORK/pv_$v.exe" --platform-version | tr -d '\r')"
    if [ "$got" = "[$expected]" ]; then echo "ok: $v: $got"; else echo "FAIL: $v: got $got, expected [$expected]"; failed=1; fi
done

echo "== windows_host_test.exe"
"$WINE_BIN" "$WORK/windows_host_test.exe" || failed=1

log="$WORK/tasklora_run.log"
expect_run() { # expected-exit-code description env... -- args...
    local expected="$1" what="$2"; shift 2
    local envs=()
    while [ "$1" != "--" ]; do envs+=("$1"); shift; done
    shift
    rm -f "$log"
    env "${envs[@]}" TASKLORA_STUB_LOG="$(winepath_of "$log")" "$WINE_BIN" "$WORK/tasklora.exe" "$@"
    local rc=$?
    if [ "$rc" != "$expected" ]; then
        echo "FAIL: $what: exit code $rc, expected $expected"; failed=1
    else
        echo "ok: $what: exit code $rc"
    fi
}
winepath_of() { echo "Z:${1//\//\\}"; }
expect_line() {
    if ! grep -qxF "$1" "$log" 2>/dev/null; then
        echo "FAIL: expected line [$1] in:"; cat "$log" 2>/dev/null; failed=1
    fi
}
refute_grep() {
    if grep -q "$1" "$log" 2>/dev/null; then
        echo "FAIL: unexpected [$1] in:"; cat "$log"; failed=1
    fi
}

echo "== tasklora.exe"
expect_run 0 "closed after the first frame" TASKLORA_STUB_CLOSE_AFTER_FRAME=1 -- one "two words"
grep -q 'args=\[one\]\[two words\]$' "$log" || { echo "FAIL: entry arguments"; cat "$log"; failed=1; }
expect_line "first-frame visible=1 iconic=0 zoomed=0"
expect_line "controller-destroyed"

expect_run 0 "no arguments" TASKLORA_STUB_CLOSE_AFTER_FRAME=1 --
refute_grep "args=\["

expect_run 1 "engine fails to start" TASKLORA_STUB_ENGINE=no-engine --
refute_grep "first-frame"
expect_run 1 "view fails to appear" TASKLORA_STUB_ENGINE=no-view --
refute_grep "registrar"

# Wine's desktop process is an X client: end it before the display goes away.
"$WINESERVER_BIN" -k >/dev/null 2>&1
exit $failed
