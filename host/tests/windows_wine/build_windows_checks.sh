#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Cross-compiles the Win32 host and the plug-in against the stub engine:
# <source dir> <output dir> <c++ compiler> <windres>.
set -euo pipefail
src="$1"
out="$2"
cxx="$3"
windres="$4"
here="$src/host/tests/windows_wine"
mkdir -p "$out/obj"

flags=(-std=c++20 -O1 -Wall -Wextra -Werror -municode -DUNICODE -D_UNICODE -DNOMINMAX -DVEXWORKS_PLUGIN_BUILD
       -I"$src/engine/include" -I"$src/host" -I"$src/host/windows" -I"$src/plugin" -I"$src/client/src/core/startup"
       -I"$here")
libs=(-static -ldwmapi -lversion -lole32 -lshell32 -luser32 -lgdi32 -ladvapi32)
shared_sources=(
    "$src/host/windows/win32_window.cpp" "$src/host/windows/engine_window.cpp" "$src/host/windows/entry_utils.cpp"
    "$src/host/windows/window_metrics.cpp" "$src/host/windows/utf16_to_utf8.cpp" "$src/host/windows/title_bar_theme.cpp"
    "$src/host/plugin_registrant.cpp" "$src/plugin/vexworks_shared_plugin.cpp"
    "$src/plugin/vexworks_shared_plugin_c_api.cpp" "$src/plugin/platform_version.cpp" "$here/stub_engine.cpp"
    "$src/client/src/core/startup/windows_pipe_guard.cpp")

object_of() { echo "$out/obj/$(basename "${1%.cpp}").o"; }
pids=()
for s in "${shared_sources[@]}" "$here/windows_host_test.cpp" "$src/host/windows/main.cpp"; do
    "$cxx" "${flags[@]}" -c "$s" -o "$(object_of "$s")" & pids+=($!)
done
(cd "$src/host/windows" && "$windres" tasklora.rc -O coff -o "$out/obj/tasklora_res.o") & pids+=($!)
status=0
for p in "${pids[@]}"; do wait "$p" || status=1; done
[ "$status" = 0 ] || exit 1

objects=()
for s in "${shared_sources[@]}"; do objects+=("$(object_of "$s")"); done
"$cxx" -municode -o "$out/windows_host_test.exe" "$out/obj/windows_host_test.o" "${objects[@]}" "$out/obj/tasklora_res.o" "${libs[@]}"
"$cxx" -municode -mwindows -o "$out/tasklora.exe" "$out/obj/main.o" "${objects[@]}" "$out/obj/tasklora_res.o" "${libs[@]}"
