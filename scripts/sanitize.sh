#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# On demand, not in CI (it would double CI's time): builds a second tree, build-asan/, with
# AddressSanitizer (and, when asked, UndefinedBehaviorSanitizer in build-asan-ubsan/), then runs the tests that cross a sign-out, a
# change of user or an exit, each RUNS times (default 20), on two cores kept busy by two loops,
# a few runs at once. Fails on a run that fails or prints any sanitizer report; each run's output
# is kept in build-asan/sanitize-logs/.
#   scripts/sanitize.sh [RUNS] [TEST ...]
#   TASKLORA_SANITIZE_CORES     the two cores the runs and the loops share (default 0,1)
#   TASKLORA_SANITIZE_PARALLEL  runs at once (default 3)
#   TASKLORA_SANITIZE_JOBS      compile jobs (default 4)
#   TASKLORA_SANITIZE_TIMEOUT   seconds a run may take (default 900: a sanitized client is slow)
#   TASKLORA_SANITIZE_UB        1: UndefinedBehaviorSanitizer too (its checks make the generated
#                               unity batches of service_api take half an hour each on a busy machine)
set -euo pipefail
cd "$(dirname "$0")/.."

runs="${1:-20}"
tests=(user_switch_e2e_test signin_e2e_test outage_recovery_e2e_test chat_pages_e2e_test picture_cache_e2e_test
  chat_media_voice_test)
if [ $# -ge 2 ]; then
  tests=("${@:2}")
fi
cores="${TASKLORA_SANITIZE_CORES:-0,1}"
parallel="${TASKLORA_SANITIZE_PARALLEL:-3}"
jobs="${TASKLORA_SANITIZE_JOBS:-4}"
limit="${TASKLORA_SANITIZE_TIMEOUT:-900}"
sanitizers=address
tree=build-asan
if [ "${TASKLORA_SANITIZE_UB:-0}" = 1 ]; then
  sanitizers=address,undefined
  tree=build-asan-ubsan
fi

export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=1
flags="-fsanitize=$sanitizers -fno-omit-frame-pointer"
if [ ! -f "$tree/build.ninja" ]; then
  # -O1 keeps the stacks readable and the compile short.
  cmake -S . -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTASKLORA_BENCH=OFF \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g -DNDEBUG" \
    "-DCMAKE_CXX_FLAGS=$flags" "-DCMAKE_C_FLAGS=$flags" \
    "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=$sanitizers" \
    "-DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=$sanitizers" >/dev/null
fi
# The receipt printer is loaded at run time from the data folder; the rest is linked.
cmake --build "$tree" -j "$jobs" --target "${tests[@]}" tasklora_receipt_printer

# Leaks are not looked for: Qt, fontconfig and the web engine keep memory to the end by design.
# Nor sized deletes of another size: Qt WebEngine's Chromium makes them (closing a web view) in
# code built without the sanitizer. Everything else stops the run with its stacks.
export ASAN_OPTIONS="detect_leaks=0:new_delete_type_mismatch=0:halt_on_error=1:abort_on_error=0:detect_stack_use_after_return=0:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"

logs="$tree/sanitize-logs"
rm -rf "$logs"
mkdir -p "$logs"

# The command line and environment ctest would use for `name`, one NUL-separated item each:
# the environment first, then "--", then the command.
ctest_command() {
  ctest --test-dir "$tree" --show-only=json-v1 -R "^$1\$" | python3 -c '
import json, sys
test = json.load(sys.stdin)["tests"][0]
env = []
for p in test.get("properties", []):
    if p["name"] == "ENVIRONMENT":
        env = p["value"]
sys.stdout.write("\0".join(env + ["--"] + test["command"]) + "\0")
'
}

busy=()
stop_busy() {
  for pid in "${busy[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
}
trap stop_busy EXIT
for _ in 1 2; do
  taskset -c "$cores" bash -c 'while :; do :; done' &
  busy+=($!)
done

# One run: 0 when it passed without a report.
run_once() {
  local name="$1" n="$2" log="$logs/$1-$2.log"
  local -a env=() command=()
  local seen_separator=0 item
  while IFS= read -r -d '' item; do
    if [ "$seen_separator" = 0 ] && [ "$item" = "--" ]; then
      seen_separator=1
    elif [ "$seen_separator" = 0 ]; then
      env+=("$item")
    else
      command+=("$item")
    fi
  done < <(ctest_command "$name")
  local status=0
  (cd "$tree" && env "${env[@]}" QTEST_FUNCTION_TIMEOUT=$((limit * 1000 - 5000)) \
    timeout -k 10 "$limit" taskset -c "$cores" "${command[@]}") >"$log" 2>&1 || status=$?
  if [ "$status" != 0 ] || grep -qE 'ERROR: AddressSanitizer|runtime error:|SUMMARY: (Address|UndefinedBehavior)Sanitizer' "$log"; then
    echo "FAILED $name run $n (exit $status): $log"
    return 1
  fi
  echo "passed $name run $n"
}

failed=0
total=0
pids=()
for n in $(seq 1 "$runs"); do
  for name in "${tests[@]}"; do
    run_once "$name" "$n" &
    pids+=($!)
    total=$((total + 1))
    if [ "${#pids[@]}" -ge "$parallel" ]; then
      wait "${pids[0]}" || failed=$((failed + 1))
      pids=("${pids[@]:1}")
    fi
  done
done
for pid in "${pids[@]}"; do
  wait "$pid" || failed=$((failed + 1))
done

echo "$((total - failed)) of $total sanitized runs clean"
[ "$failed" = 0 ]
