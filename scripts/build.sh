#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Configures and builds the one build tree (build/, Release, no debug info).
set -euo pipefail
cd "$(dirname "$0")/.."
# A fresh clone elsewhere reuses the same compiler cache.
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
fi
cmake --build build
