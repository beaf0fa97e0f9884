#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package from a built tree, unpacks it into a scratch root and checks what a
# user gets: the settings it carries (a package refuses settings that name this machine unless it
# is the demo one, which then brings the test back end and its launcher), its name, the layout,
# the declared dependencies, the desktop entry, AppStream file, copyright file, changelog and
# manual pages, lintian's verdict, and that the installed program starts (offscreen, until its
# first frame) from the unpacked tree; for the demo, its launcher (check_demo_launcher.sh).
#   check_package.sh <build dir> <scratch root> <bundled settings file> <demo package ON|OFF>
set -euo pipefail
build="$1"
root="$2"
settings="$3"
demo="$4"
source="$(cd "$(dirname "$0")/../../.." && pwd)"

fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in cpack dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli file lintian; do
  command -v "$tool" >/dev/null || fail "missing $tool (scripts/install-deps.sh)"
done
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# Which settings may go to other machines is the client's own rule (its settings reader and
# address rule in a small program the package step runs): exit 0 for a deployment, 1 naming the
# refused keys, 2 for a file that cannot be read. Its table of spellings is the client's test.
check="$build/bin/tasklora-settings-check"
[ -x "$check" ] || fail "no $check"
refused() { ! "$check" "$1" >/dev/null 2>&1; }
while IFS='|' read -r status said text; do
  printf '%b' "$text" >"$scratch/case.env"
  got=0
  out="$("$check" "$scratch/case.env" 2>&1)" || got=$?
  [ "$got" = "$status" ] && grep -q "$said" <<<"$out" || fail "settings [$text]: exit $got, said: $out"
done <<'CASES'
0|^deployment$|backendWeb=https://a.example\nbackendWebSocket=wss://a.example/ws\nclientUrl=https://a.example\n
1|^backendWeb names this machine|backendWeb=http://127.0.0.1:5000   # local\nbackendWebSocket=wss://a.example/ws\nclientUrl=https://a.example\n
1|^clientUrl is not set|backendWeb=https://a.example\nbackendWebSocket=wss://a.example/ws\n
2|empty|# nothing\n
CASES
# This machine's names include those its hosts file maps to loopback; a fixture stands in for it.
printf '127.0.0.1 localhost deploy-box\n' >"$scratch/hosts"
printf 'backendWeb=https://deploy-box\nbackendWebSocket=wss://a.example/ws\nclientUrl=https://a.example\n' >"$scratch/case.env"
got=0
out="$("$check" --hosts "$scratch/hosts" "$scratch/case.env" 2>&1)" || got=$?
[ "$got" = 1 ] && grep -q "^backendWeb names this machine" <<<"$out" || fail "a name of the hosts file: exit $got, said: $out"

# The package as configured: refused, with a message that says what to do, when its settings
# name this machine and no demo was asked for; an install is refused the same way, and leaves
# neither the refused settings nor anything else behind.
rm -rf "$build/packages" "$root"
log="$build/packages.log"
if [ "$demo" != "ON" ] && refused "$settings"; then
  ! (cd "$build" && cpack -G DEB --config CPackConfig.cmake) >"$log" 2>&1 || fail "a package with loopback settings was built"
  grep -q "Refusing to package" "$log" && grep -q "TASKLORA_DEMO_PACKAGE" "$log" \
    && grep -q "TASKLORA_SETTINGS_FILE" "$log" && grep -q "names this machine" "$log" \
    || { cat "$log" >&2; fail "the refusal does not say why"; }
  [ -z "$(find "$build/packages" -name '*.deb' 2>/dev/null)" ] || fail "the refused package was written"
  ! cmake --install "$build" --prefix "$scratch/prefix" >"$log" 2>&1 || fail "an install with loopback settings ended well"
  grep -q "Refusing to package" "$log" || { cat "$log" >&2; fail "the install's refusal does not say why"; }
  [ -z "$(find "$scratch/prefix" -type f 2>/dev/null)" ] || fail "the refused install left files"
  echo "The package with the test settings is refused."
  # The demo package, asked for by its components, is the one unpacked below.
  demo=ON
  (cd "$build" && cpack -G DEB --config CPackConfig.cmake -D "CPACK_COMPONENTS_ALL=client;demo") >"$log" 2>&1 \
    || { cat "$log" >&2; fail "cpack (demo)"; }
else
  (cd "$build" && cpack -G DEB --config CPackConfig.cmake) >"$log" 2>&1 || { cat "$log" >&2; fail "cpack"; }
fi
# The demo and the deployment are two packages that conflict: never one replacing the other
# silently under one name and version.
if [ "$demo" = "ON" ]; then name=tasklora-demo other=tasklora; else name=tasklora other=tasklora-demo; fi
debs=("$build"/packages/"$name"_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one package in $build/packages"
deb="${debs[0]}"
echo "Package: $(basename "$deb") (demo: $demo)"
[ "$(dpkg-deb -f "$deb" Package)" = "$name" ] || fail "the package is not named $name"
[ "$(dpkg-deb -f "$deb" Conflicts)" = "$other" ] && [ "$(dpkg-deb -f "$deb" Replaces)" = "$other" ] \
  || fail "$name does not conflict with $other"
# No error and no warning of Debian's package checker; its findings are shown in the log.
lintian --fail-on error,warning --tag-display-limit 0 "$deb" || fail "lintian"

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
for f in tasklora libtasklora_engine.so libvexworks_shared_plugin.so data/libapp.so data/tasklora_receipt_printer.so \
  data/assets/fonts/Poppins/OFL.txt data/assets/icons/tray_icon.ico data/qml/Tasklora/Media/qmldir \
  data/qml/Tasklora/Media/libtasklora_mediaplugin.so data/qml/Tasklora/Media/libtasklora_media.so; do
  [ -f "$app/$f" ] || fail "missing usr/lib/tasklora/$f"
done
cmp -s "$settings" "$app/data/assets/envs/.env" || fail "the bundled settings are not $settings"
[ -z "$(find "$root" -path '*/assets/*/src')" ] || fail "picture sources are in the package"
desktop="$root/usr/share/applications/com.tasklora.client.desktop"
if [ "$demo" = "ON" ]; then
  # The demo brings its back end and the launcher, and its menu entry (and links) run the launcher.
  [ -x "$app/tasklora-test-backend" ] && [ -x "$app/tasklora-demo" ] || fail "the demo lacks its back end or launcher"
  [ "$(readlink "$root/usr/bin/tasklora-demo")" = "../lib/tasklora/tasklora-demo" ] || fail "no usr/bin/tasklora-demo"
  grep -qx 'Exec=tasklora-demo %u' "$desktop" || fail "the demo's menu entry does not start the launcher"
  bash -n "$app/tasklora-demo" || fail "the launcher does not parse"
else
  [ -z "$(find "$root" -name 'tasklora-test-backend*' -o -name 'tasklora-demo')" ] \
    || fail "the test back end is in a deployment package"
  ! refused "$app/data/assets/envs/.env" || fail "a deployment package carries settings that name this machine"
  grep -qx 'Exec=tasklora %u' "$desktop" || fail "the menu entry does not start the program"
fi
# Nothing points back into the build tree (a run path, a QML import path).
for f in "$app/tasklora" "$app"/*.so "$app"/data/*.so "$app"/data/qml/Tasklora/Media/*; do
  ! grep -qaF "$build/" "$f" || fail "$f keeps a path of the build tree"
done
for size in 16 24 32 48 64 128 256 512; do
  [ -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/com.tasklora.client.png" ] || fail "no ${size}px icon"
done
[ -f "$root/usr/share/icons/hicolor/scalable/apps/com.tasklora.client.svg" ] || fail "no scalable icon"
# The copyright file and changelog under the package's own name, a manual page per program.
docs=("doc/$name/copyright" "doc/$name/changelog.gz" man/man1/tasklora.1.gz)
[ "$demo" = "ON" ] && docs+=(man/man1/tasklora-demo.1.gz)
for f in "${docs[@]}"; do
  [ -f "$root/usr/share/$f" ] || fail "missing usr/share/$f"
done
[[ "$(zcat "$root/usr/share/doc/$name/changelog.gz")" == "$name ($version) "* ]] || fail "the changelog is not $name's $version"

desktop-file-validate "$desktop" || fail "desktop entry"
grep -qx 'MimeType=x-scheme-handler/tasklora;' "$desktop" || fail "the desktop entry does not take tasklora:// links"
appstreamcli validate --no-net "$root/usr/share/metainfo/com.tasklora.client.metainfo.xml" || fail "AppStream file"

# The installed program starts from its own tree, with a home of its own.
home="$scratch/home"
mkdir -p "$home"
mkdir -m 700 "$home/run"
out="$(env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" \
  XDG_RUNTIME_DIR="$home/run" DBUS_SESSION_BUS_ADDRESS="unix:path=$home/no-bus" \
  QT_QPA_PLATFORM=offscreen TASKLORA_QUIT_AFTER_FIRST_FRAME=1 \
  timeout 60 "$root/usr/bin/tasklora" 2>&1)" || { echo "$out" >&2; fail "the installed program did not exit 0"; }
grep -q "first frame" <<<"$out" || { echo "$out" >&2; fail "no first frame"; }
echo "The installed program drew its first frame."
if [ "$demo" = "ON" ]; then
  "$source/packaging/tests/package_deb/check_demo_launcher.sh" "$root" "$scratch"
fi
