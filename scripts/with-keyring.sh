#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command inside a session bus of its own with an unlocked gnome-keyring, so that the
# secure store finds a key service where the machine has none (CI, a headless demo). The
# user's own keyring and data are never touched.
#   TASKLORA_KEYRING_HOME  folder for the keyring and the application's data; by default a
#                          fresh temporary folder, removed afterwards.
set -euo pipefail
home="${TASKLORA_KEYRING_HOME:-}"
if [ -z "$home" ]; then
  home="$(mktemp -d)"
  trap 'rm -rf "$home"' EXIT
fi
mkdir -p "$home/run"
chmod 700 "$home/run"
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run"
unset DBUS_SESSION_BUS_ADDRESS
dbus-run-session -- sh -c 'printf "\n" | gnome-keyring-daemon --unlock --components=secrets >/dev/null && exec "$@"' \
  sh "$@"
