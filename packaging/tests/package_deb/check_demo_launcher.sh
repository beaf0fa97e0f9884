#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The launcher of an unpacked demo package, run as a user runs it: it starts its own test back end
# on a free port and hands the client that port and no other; the back end stops with the client,
# the client with the back end, and nothing of the launch stays behind.
#   check_demo_launcher.sh <unpacked package root> <scratch folder>
set -euo pipefail
root="$1"
scratch="$2"
app="$root/usr/lib/tasklora"

fail() { echo "FAIL: $*" >&2; exit 1; }
home="$scratch/demo-home"
mkdir -p "$home"
mkdir -m 700 "$home/run"
session=(env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache"
  XDG_RUNTIME_DIR="$home/run" DBUS_SESSION_BUS_ADDRESS="unix:path=$home/no-bus" QT_QPA_PLATFORM=offscreen)

# The installed launcher and back end with a stand-in client that reports what it was handed:
# the settings file, the launcher's back end answering on the port it names, and who started
# that back end. Then it ends with 7, or stops the back end and stays open like a window.
tree="$scratch/demo-tree"
mkdir -p "$tree"
cp "$app/tasklora-demo" "$tree/"
ln -s "$app/tasklora-test-backend" "$tree/tasklora-test-backend"
cat >"$tree/tasklora" <<'EOF'
#!/bin/bash
report="$DEMO_REPORT"
echo "settings=${TASKLORA_SETTINGS:-}" >"$report"
[ -n "${TASKLORA_SETTINGS:-}" ] || exit 3
cat "$TASKLORA_SETTINGS" >>"$report"
port="$(sed -n 's#^backendWeb=http://127\.0\.0\.1:\([0-9]*\)$#\1#p' "$TASKLORA_SETTINGS")"
backend="$(sed -n 's#^.*test back end, process \([0-9]*\), on port.*$#\1#p' "$TASKLORA_SETTINGS")"
echo "port=$port" >>"$report"
echo "backend-parent=$(awk '{print $4}' "/proc/$backend/stat") launcher=$PPID" >>"$report"
exec 3<>"/dev/tcp/127.0.0.1/$port"
printf 'GET /tile/1/0/0.png HTTP/1.0\r\n\r\n' >&3
echo "answer=$(head -1 <&3 | tr -d '\r')" >>"$report"
exec 3<&-
# A new password without the reset e-mail's token: refused.
body='{"login":"demo","password":"Taken2025pass"}'
exec 3<>"/dev/tcp/127.0.0.1/$port"
printf 'PUT /password/confirm_reset_password HTTP/1.0\r\nContent-Type: application/json\r\nContent-Length: %d\r\n\r\n%s' \
  "${#body}" "$body" >&3
echo "reset=$(head -1 <&3 | tr -d '\r')" >>"$report"
exec 3<&-
if [ "$DEMO_MODE" = hold ]; then
  echo "client=$$" >>"$report"
  exec sleep 120
fi
if [ "$DEMO_MODE" = stop-backend ]; then
  echo "client=$$" >>"$report"
  kill "$backend"
  exec sleep 120
fi
exit 7
EOF
chmod +x "$tree/tasklora"

report="$scratch/demo-report"
status=0
"${session[@]}" DEMO_REPORT="$report" DEMO_MODE=exit timeout 60 "$tree/tasklora-demo" --some-argument || status=$?
[ "$status" = 7 ] || { cat "$report" >&2; fail "the launcher ended with $status, not the client's 7"; }
port="$(sed -n 's/^port=//p' "$report")"
backend="$(sed -n 's#^.*test back end, process \([0-9]*\), on port.*$#\1#p' "$report")"
grep -q "^settings=$home/run/tasklora-demo\.[^/]*/settings.env$" "$report" \
  || { cat "$report" >&2; fail "the client was not handed a settings file of the launch"; }
[[ "$port" =~ ^[0-9]+$ ]] && [ "$port" != 5000 ] || { cat "$report" >&2; fail "the client was handed port '$port'"; }
grep -qx "backendWebSocket=ws://127.0.0.1:$port/chat/ws/chats/" "$report" && grep -qx "tileServer=http://127.0.0.1:$port" "$report" \
  && grep -qx "geocodingServer=http://127.0.0.1:$port" "$report" \
  && grep -qx "humanCheckScriptUrl=http://127.0.0.1:$port/human-check/api.js" "$report" \
  || { cat "$report" >&2; fail "an address of the client is not its back end's"; }
grep -Eq '^backend-parent=([0-9]+) launcher=\1$' "$report" || { cat "$report" >&2; fail "the back end is not the launcher's"; }
grep -q '^answer=HTTP/1.[01] 200' "$report" || { cat "$report" >&2; fail "the launcher's back end did not answer"; }
grep -q '^reset=HTTP/1.[01] 400' "$report" || { cat "$report" >&2; fail "a password was reset without its token"; }
! kill -0 "$backend" 2>/dev/null || fail "the back end outlived the client"
[ -z "$(ls -A "$home/run")" ] || fail "the launch left $(ls -A "$home/run") in the runtime folder"
echo "The demo launcher handed its own back end's port ($port) to the client and stopped it after."

# The back end ends first: its port is free for anyone, so the client is closed with it.
status=0
"${session[@]}" DEMO_REPORT="$report" DEMO_MODE=stop-backend timeout 60 "$tree/tasklora-demo" 2>"$scratch/demo-err" \
  || status=$?
[ "$status" = 1 ] && grep -q "back end stopped" "$scratch/demo-err" \
  || { cat "$report" "$scratch/demo-err" >&2; fail "the launcher ended with $status after its back end stopped"; }
client="$(sed -n 's/^client=//p' "$report")"
[ -n "$client" ] && ! kill -0 "$client" 2>/dev/null || fail "the client outlived its back end"
[ -z "$(ls -A "$home/run")" ] || fail "the launch left $(ls -A "$home/run") in the runtime folder"
echo "The demo launcher closed the client when its back end stopped."

# Until `$1` (a test) holds, for at most ten seconds.
within_10s() {
  local i
  for ((i = 0; i < 100; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
# Ended: no such process, or one its new parent has not reaped yet.
gone() { ! kill -0 "$1" 2>/dev/null || [ "$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)" = Z ]; }
reported() { grep -qs '^client=' "$report"; }

# Another user of this machine finds the back end's port (the socket table names its owner):
# refused, with or without a reset token. Then the launcher is killed outright (SIGKILL, the
# OOM killer): its back end and its client end with it, so that the port they free can take
# nobody's sign-in.
rm -f "$report"
"${session[@]}" DEMO_REPORT="$report" DEMO_MODE=hold "$tree/tasklora-demo" 2>"$scratch/demo-err" &
launcher=$!
within_10s reported || { kill -KILL "$launcher"; cat "$report" "$scratch/demo-err" >&2; fail "the client did not start"; }
port="$(sed -n 's/^port=//p' "$report")"
backend="$(sed -n 's#^.*test back end, process \([0-9]*\), on port.*$#\1#p' "$report")"
client="$(sed -n 's/^client=//p' "$report")"
if [ "$(id -u)" = 0 ]; then
  other="$(setpriv --reuid=65534 --regid=65534 --clear-groups -- bash -c '
    exec 3<>"/dev/tcp/127.0.0.1/$1" || exit 1
    printf "PUT /password/confirm_reset_password HTTP/1.0\r\nContent-Length: 2\r\n\r\n{}" >&3
    head -1 <&3 | tr -d "\r"' other "$port")" || true
  [[ "$other" =~ ^HTTP/1.[01]\ 403 ]] || { kill -KILL "$launcher"; fail "another user was answered '$other'"; }
  echo "Another user's request to the demo's back end was refused: $other."
else
  echo "SKIP: another user's request (needs root to act as another user)."
fi
{
  kill -KILL "$launcher"
  wait "$launcher"
} 2>/dev/null || true
within_10s gone "$backend" || fail "the back end outlived its launcher"
within_10s gone "$client" || fail "the client outlived its launcher"
rm -rf "$home/run"/tasklora-demo.* # what a launcher killed outright cannot remove itself
echo "The back end and the client ended with their killed launcher."

# The real client through the installed launcher, until the home map shows the back end's pins.
out="$("${session[@]}" TASKLORA_QUIT_AFTER_HOME_MAP=1 timeout 120 "$root/usr/bin/tasklora-demo" 2>&1)" \
  || { echo "$out" >&2; fail "the installed demo did not exit 0"; }
grep -q "home map drawn" <<<"$out" || { echo "$out" >&2; fail "the demo's home map showed no pins"; }
[ -z "$(ls -A "$home/run" | grep tasklora-demo)" ] || fail "the demo left its launch folder"
echo "The installed demo showed its back end's pins on the home map."
