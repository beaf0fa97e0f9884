#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, starts the local test back end on
# 127.0.0.1:5000 (or on TASKLORA_BACKEND_PORT) and runs the client against it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh

PORT="${TASKLORA_BACKEND_PORT:-5000}"
build/bin/tasklora-test-backend --port "$PORT" &
BACKEND_PID=$!
trap 'kill "$BACKEND_PID" 2>/dev/null || true; wait "$BACKEND_PID" 2>/dev/null || true' EXIT

# Wait until the back end answers (at most ~10 s).
for _ in $(seq 1 100); do
  if (exec 3<>"/dev/tcp/127.0.0.1/$PORT") 2>/dev/null; then break; fi
  kill -0 "$BACKEND_PID" 2>/dev/null || { echo "The test back end did not start." >&2; exit 1; }
  sleep 0.1
done

# The client is told the back end's port through a settings file over the bundled ones (which
# name port 5000), as the demo launcher does.
SETTINGS_DIR="$(mktemp -d)"
trap 'kill "$BACKEND_PID" 2>/dev/null || true; wait "$BACKEND_PID" 2>/dev/null || true; rm -rf "$SETTINGS_DIR"' EXIT
BASE="http://127.0.0.1:$PORT"
cat >"$SETTINGS_DIR/settings.env" <<EOF
backendWeb=$BASE
backendWebSocket=ws://127.0.0.1:$PORT/chat/ws/chats/
tileServer=$BASE
geocodingServer=$BASE
humanCheckScriptUrl=$BASE/human-check/api.js
EOF
export TASKLORA_SETTINGS="$SETTINGS_DIR/settings.env"

# Without a session bus there is no key service for the secure store, and signing in could
# not keep its token: the client then gets a bus and a keyring of its own, kept in build/.
launch=()
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  export TASKLORA_KEYRING_HOME="${TASKLORA_KEYRING_HOME:-$PWD/build/demo-home}"
  launch=(scripts/with-keyring.sh)
fi

# The web views (human check, card payment) keep Chromium's sandbox, which cannot run as root:
# this local demo turns it off on purpose for root, and says so.
if [ "$(id -u)" -eq 0 ] && [ -z "${QTWEBENGINE_DISABLE_SANDBOX:-}" ]; then
  echo "Running as root: the web views' sandbox is turned off for this demo run."
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: running the client under xvfb-run."
  "${launch[@]}" xvfb-run -a -s "-screen 0 1400x900x24" build/bin/tasklora "$@"
else
  "${launch[@]}" build/bin/tasklora "$@"
fi
