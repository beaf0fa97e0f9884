#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, starts the local test back end on
# 127.0.0.1:5000 and runs the client against it.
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

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: running the client under xvfb-run."
  xvfb-run -a -s "-screen 0 1400x900x24" build/bin/tasklora "$@"
else
  build/bin/tasklora "$@"
fi
