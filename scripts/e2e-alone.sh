#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# On demand, not in CI: runs each function of the e2e tests alone, as ctest runs the test (its
# environment, keyring and X server), each in a fresh folder of its own (home, keyring, data,
# temporary files), a few at once. A function that passes only after the ones before it leans
# on what they left behind. Prints a line per function and a summary; exits 1 when any fails.
#   scripts/e2e-alone.sh [-j JOBS] [TEST ...]      (default: every e2e test of build/)
#   TASKLORA_ALONE_TIMEOUT  seconds one function may take (default 300)
# Each function's output is kept in build/e2e-alone/logs/, and the folder of a failed one
# (named at the end of its log) in /tmp. A test that needs a fixture (the package) has its
# setup run once first.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=3
if [ "${1:-}" = "-j" ]; then
  jobs="$2"
  shift 2
fi
limit="${TASKLORA_ALONE_TIMEOUT:-300}"
tree="$PWD/build"
out="$tree/e2e-alone"
[ -f "$tree/CTestTestfile.cmake" ] || { echo "no build tree in $tree (scripts/build.sh)" >&2; exit 2; }
rm -rf "$out"
mkdir -p "$out/logs" "$out/runs" "$out/tests"

# One file per e2e test (a test run under the keyring script), NUL-separated: the fixtures'
# setup tests, "--", the environment, "--", the command.
ctest --test-dir "$tree" --show-only=json-v1 | python3 -c '
import json, sys
folder, wanted = sys.argv[1], set(sys.argv[2:])
tests = json.load(sys.stdin)["tests"]
def prop(test, name):
    for p in test.get("properties", []):
        if p["name"] == name:
            return p["value"]
    return []
for test in tests:
    command = test.get("command", [])
    if not command or not command[0].endswith("/with-keyring.sh"):
        continue
    if wanted and test["name"] not in wanted:
        continue
    needs = set(prop(test, "FIXTURES_REQUIRED"))
    setup = [t["name"] for t in tests if needs & set(prop(t, "FIXTURES_SETUP"))]
    with open(folder + "/" + test["name"], "w") as f:
        f.write("\0".join(setup + ["--"] + prop(test, "ENVIRONMENT") + ["--"] + command) + "\0")
' "$out/tests" "$@"

names=()
for file in "$out/tests"/*; do
  [ -e "$file" ] && names+=("$(basename "$file")")
done
[ "${#names[@]}" -gt 0 ] || { echo "no e2e test found" >&2; exit 2; }

# Reads a test's file into the arrays setup, env and command.
read_test() {
  setup=() env=() command=()
  local part=0 item
  while IFS= read -r -d '' item; do
    if [ "$item" = "--" ] && [ "$part" -lt 2 ]; then
      part=$((part + 1))
    elif [ "$part" = 0 ]; then
      setup+=("$item")
    elif [ "$part" = 1 ]; then
      env+=("$item")
    else
      command+=("$item")
    fi
  done <"$out/tests/$1"
}

# One function of one test in a fresh folder: 0 when it passed.
run_alone() {
  local name="$1" function="$2"
  local -a setup env command
  read_test "$name"
  # A short path: the client's single-instance socket lives below it, and a socket's path
  # has a length limit.
  local dir log="$out/logs/$name-$function.log"
  dir="$(mktemp -d /tmp/e2e-alone.XXXXXX)"
  mkdir -p "$dir/home" "$dir/tmp"
  local status=0
  (cd "$dir" && env "${env[@]}" TASKLORA_KEYRING_HOME="$dir/home" TMPDIR="$dir/tmp" \
    timeout -k 10 "$limit" "${command[@]}" "$function") >"$log" 2>&1 || status=$?
  if [ "$status" = 0 ]; then
    rm -rf "$dir"
    echo "passed $name::$function"
    return 0
  fi
  [ "$status" = 124 ] && echo "(killed after $limit s)" >>"$log"
  echo "its folder: $dir" >>"$log"
  echo "FAILED $name::$function (exit $status): $log"
  return 1
}

# The work: "test function" lines; a test whose functions cannot be listed, or whose fixture
# does not set up, fails as a whole.
work=()
failed_tests=()
setups_done=" "
for name in "${names[@]}"; do
  read_test "$name"
  broken=""
  for s in "${setup[@]}"; do
    case "$setups_done" in *" $s "*) continue ;; esac
    echo "setting up $s for $name"
    if ctest --test-dir "$tree" -R "^$s\$" >"$out/logs/$s.log" 2>&1; then
      setups_done+="$s "
    else
      broken="its fixture $s failed: $out/logs/$s.log"
    fi
  done
  executable="${command[${#command[@]}-1]}"
  if [ -z "$broken" ]; then
    list="$(cd "$out/runs" && env "${env[@]}" QT_QPA_PLATFORM=offscreen timeout 120 "$executable" -functions 2>/dev/null)" \
      || broken="its functions could not be listed"
  fi
  if [ -n "$broken" ]; then
    echo "FAILED $name: $broken"
    failed_tests+=("$name")
    continue
  fi
  while IFS= read -r line; do
    [[ "$line" =~ ^([A-Za-z_][A-Za-z0-9_]*)\(\)$ ]] && work+=("$name ${BASH_REMATCH[1]}")
  done <<<"$list"
done

echo "${#work[@]} functions of ${#names[@]} tests, $jobs at once, each up to $limit s"
failed=()
running=0
declare -A pid_of=()
# Waits for one run to end (bash 5.1's `wait -n -p`) and notes it when it failed.
finish_one() {
  local done_pid status=0
  wait -n -p done_pid || status=$?
  running=$((running - 1))
  [ "$status" = 0 ] || failed+=("${pid_of[$done_pid]}")
  unset "pid_of[$done_pid]"
}
for entry in "${work[@]}"; do
  run_alone ${entry} &
  pid_of[$!]="$entry"
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    finish_one
  fi
done
while [ "$running" -gt 0 ]; do
  finish_one
done

echo
echo "$(( ${#work[@]} - ${#failed[@]} )) of ${#work[@]} functions passed alone"
for entry in "${failed[@]}"; do
  echo "  failed alone: ${entry/ /::}"
done
for name in "${failed_tests[@]}"; do
  echo "  not run: $name"
done
[ "${#failed[@]}" -eq 0 ] && [ "${#failed_tests[@]}" -eq 0 ]
