#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package from a built tree, unpacks it into a scratch root and checks what a
# user gets: the layout, the declared dependencies, the desktop entry and AppStream file, and
# that the installed program starts (offscreen, until its first frame) from the unpacked tree.
#   check_package.sh <build dir> <scratch root> <bundled settings file>
set -euo pipefail
build="$1"
root="$2"
settings="$3"
source="$(cd "$(dirname "$0")/../../.." && pwd)"

fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in cpack dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli file; do
  command -v "$tool" >/dev/null || fail "missing $tool (scripts/install-deps.sh)"
done

rm -rf "$build/packages" "$root"
log="$build/packages.log"
(cd "$build" && cpack -G DEB --config CPackConfig.cmake) >"$log" 2>&1 || { cat "$log" >&2; fail "cpack"; }
debs=("$build"/packages/tasklora_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one package in $build/packages"
deb="${debs[0]}"
echo "Package: $(basename "$deb")"

# Dependencies: the linked libraries (dpkg-shlibdeps) and the QML modules loaded by name.
depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for p in libqt6core6 libqt6quick6 libqt6keychain1 qml6-module-qtquick-controls \
  qml6-module-qtwebengine qml6-module-qt-labs-folderlistmodel libqt6webenginecore6-bin; do
  grep -Eq "(^|, )$p( |,|$)" <<<"$depends" || fail "Depends lacks $p"
done
version="$(dpkg-deb -f "$deb" Version)"
grep -qF "TASKLORA_VERSION_TEXT \"$version\"" "$source/host/windows/version.h" \
  || fail "package version $version is not the program's"

dpkg -x "$deb" "$root"
app="$root/usr/lib/tasklora"
[ "$(readlink "$root/usr/bin/tasklora")" = "../lib/tasklora/tasklora" ] || fail "usr/bin/tasklora is not the link"
for f in tasklora libtasklora_engine.so libvexworks_shared_plugin.so data/libapp.so data/assets/fonts/Poppins/OFL.txt \
  data/assets/icons/tray_icon.ico; do
  [ -f "$app/$f" ] || fail "missing usr/lib/tasklora/$f"
done
cmp -s "$settings" "$app/data/assets/envs/.env" || fail "the bundled settings are not $settings"
[ -z "$(find "$root" -name 'tasklora-test-backend*' -o -path '*/assets/*/src')" ] \
  || fail "the test back end or picture sources are in the package"
# Nothing points back into the build tree (a run path, a QML import path).
for f in "$app/tasklora" "$app"/*.so "$app/data/libapp.so"; do
  ! grep -qaF "$build/" "$f" || fail "$f keeps a path of the build tree"
done
for size in 16 24 32 48 64 128 256 512; do
  [ -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/com.tasklora.client.png" ] || fail "no ${size}px icon"
done
[ -f "$root/usr/share/icons/hicolor/scalable/apps/com.tasklora.client.svg" ] || fail "no scalable icon"

desktop="$root/usr/share/applications/com.tasklora.client.desktop"
desktop-file-validate "$desktop" || fail "desktop entry"
grep -qx 'MimeType=x-scheme-handler/tasklora;' "$desktop" || fail "the desktop entry does not take tasklora:// links"
appstreamcli validate --no-net "$root/usr/share/metainfo/com.tasklora.client.metainfo.xml" || fail "AppStream file"

# The installed program starts from its own tree, with a home of its own.
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/run"
out="$(env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" \
  XDG_RUNTIME_DIR="$home/run" DBUS_SESSION_BUS_ADDRESS="unix:path=$home/no-bus" \
  QT_QPA_PLATFORM=offscreen TASKLORA_QUIT_AFTER_FIRST_FRAME=1 \
  timeout 60 "$root/usr/bin/tasklora" 2>&1)" || { echo "$out" >&2; fail "the installed program did not exit 0"; }
grep -q "first frame" <<<"$out" || { echo "$out" >&2; fail "no first frame"; }
echo "The installed program drew its first frame."
