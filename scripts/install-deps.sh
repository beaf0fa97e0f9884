#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian 12 packages needed to build, run and test the client.
# Idempotent and quiet when everything is already there.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ ccache mold python3 pkg-config git clang-format
  qt6-base-dev qt6-base-private-dev qt6-declarative-dev qt6-declarative-private-dev
  qt6-websockets-dev qt6-httpserver-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-positioning-dev qt6-svg-dev qt6-image-formats-plugins
  qt6-multimedia-dev qt6-pdf-dev qt6-webengine-dev qt6-webchannel-dev
  qcoro-qt6-dev nlohmann-json3-dev libssl-dev qtkeychain-qt6-dev libbenchmark-dev
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-window qml6-module-qtquick-templates qml6-module-qtquick-shapes
  qml6-module-qtquick-dialogs qml6-module-qtqml-workerscript qml6-module-qtqml-models
  qml6-module-qttest qml6-module-qtwebengine
  qml6-module-qtwebchannel qml6-module-qtmultimedia qml6-module-qtpositioning
  qml6-module-qt-labs-settings
  # Qt's own file dialog, used wherever no native one is offered, lists folders with this.
  qml6-module-qt-labs-folderlistmodel
  # Qt's own translations (its dialogs' buttons and labels), loaded for the chosen language.
  qt6-translations-l10n
  # The QtQml module's type descriptions: the engine has them built in, qmllint reads them here.
  qml6-module-qtqml
  fonts-noto-core fonts-noto-color-emoji xvfb xauth dbus gnome-keyring
  # Voice messages: the client runs Qt's ffmpeg media back end, whose AAC encoder and decoders
  # come with libavcodec59 (a dependency of qt6-multimedia-dev). The tests record and play
  # through a private PulseAudio server with a silent microphone and speaker.
  pulseaudio
  g++-mingw-w64-x86-64 wine64
  # The Debian package and its check (package_deb_test): dpkg-shlibdeps, the validators of the
  # desktop entry and of the AppStream file, Debian's package checker, and `file`, which CPack
  # uses to find the programs.
  dpkg-dev desktop-file-utils appstream lintian file
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
