#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails when a C++ file, tracked or new and not ignored by git, differs from what .clang-format
# makes of it, so that a file is checked before its first commit.
# `scripts/check-format.sh --fix` rewrites them instead.
# Also fails on the coroutine shapes GCC 12 or QCoro get wrong (scripts/check-co-await.py: a
# co_await of a call that builds a value inline, a co_await in a condition, a capturing lambda
# coroutine, ...), which no formatter can mend.
set -euo pipefail
cd "$(dirname "$0")/.."
# A tracked file deleted from the tree is no longer there to check.
mapfile -t files < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h' | sort -u \
  | while IFS= read -r f; do if [ -f "$f" ]; then printf '%s\n' "$f"; fi; done)
if [ "${1:-}" = "--fix" ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 50 clang-format -i
  exit 0
fi
bad=$(printf '%s\0' "${files[@]}" \
  | xargs -0 -P "$(nproc)" -n 25 sh -c 'for f; do clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || echo "$f"; done' _ \
  | sort)
status=0
if [ -n "$bad" ]; then
  echo "Not formatted (run scripts/check-format.sh --fix):"
  echo "$bad"
  status=1
fi
python3 scripts/check-co-await.py || status=1
exit "$status"
