#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Start-up of the client as users start it, against the bare window: interleaved rounds under
Xvfb, each program started afresh, timed from its start to its marker line on standard output
("bare_window: first frame", "tasklora: home map drawn", or with --first-frame the client's
"tasklora: first frame"). By default the client starts signed in,
inside a session bus of its own with an unlocked keyring (scripts/with-keyring.sh), as on any
desktop; --signed-out starts it signed out and without a bus, as the rounds before this script.

  bench/startup_rounds.py [--bin build/bin] [--against OTHER/bin ...] [--rounds 12] [--width 1280]
                          [--signed-out] [--first-frame] [--cores 2,3] [--session-only]

Each --against tree runs in the same rounds (the order turns each round), so that a before and an
after are compared under the same load. Prints each program's median, its ratio to the bare
window's median, the median of the rounds' own ratios, and for each --against tree the median of
the rounds' differences of the first tree from it. --session-only keeps the signed-in session
(bench/stored_session) and starts nothing."""
import argparse
import os
import socket
import statistics
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def wait_for_port(port, proc, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if proc.poll() is not None:
            return False
        try:
            with socket.create_connection(("127.0.0.1", port), timeout=0.2):
                return True
        except OSError:
            time.sleep(0.05)
    return False


def timed_run(command, marker, env, cores):
    """Milliseconds from the start to the marker line, or None."""
    if cores:
        command = ["taskset", "-c", cores] + command
    start = time.perf_counter()
    proc = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    elapsed = None
    lines = []
    for raw in proc.stdout:
        line = raw.decode("utf-8", "replace")
        lines.append(line)
        if marker in line:
            elapsed = (time.perf_counter() - start) * 1000.0
            break
    try:
        proc.stdout.close()
        proc.wait(timeout=30)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()
    return elapsed, lines


def inner(args):
    env = dict(os.environ)
    config = env.get("XDG_CONFIG_HOME") or os.path.join(env["HOME"], ".config")
    os.makedirs(os.path.join(config, "tasklora"), exist_ok=True)
    port = free_port()
    base = f"http://127.0.0.1:{port}"
    with open(os.path.join(config, "tasklora", "settings.env"), "w") as f:
        f.write(f"backendWeb={base}\nbackendWebSocket=ws://127.0.0.1:{port}/chat/ws/chats/\n"
                f"tileServer={base}\ngeocodingServer={base}\nhumanCheckScriptUrl={base}/human-check/api.js\n")
    backend = subprocess.Popen([os.path.join(args.bin, "tasklora-test-backend"), "--port", str(port)],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        if not wait_for_port(port, backend):
            sys.exit("startup_rounds: the test back end did not start")
        if not args.signed_out:
            stored = subprocess.run([os.path.join(args.bin, "bench", "stored_session"), "--backend", base],
                                    env=env, capture_output=True, text=True)
            if stored.returncode != 0:
                sys.exit("startup_rounds: " + stored.stderr.strip())
            if args.session_only:
                print(stored.stdout.strip())
                return
        bare_env = dict(env, TASKLORA_QUIT_AFTER_FIRST_FRAME="1", QT_QUICK_BACKEND="software")
        if args.first_frame:
            client_env, client_marker = dict(env, TASKLORA_QUIT_AFTER_FIRST_FRAME="1"), "tasklora: first frame"
        else:
            client_env, client_marker = dict(env, TASKLORA_QUIT_AFTER_HOME_MAP="1"), "tasklora: home map drawn"
        programs = [("bare_window", [os.path.join(args.bin, "bench", "bare_window"), "--width", str(args.width)],
                     "bare_window: first frame", bare_env)]
        for tree in [args.bin] + args.against:
            programs.append((os.path.normpath(tree), [os.path.join(tree, "tasklora"), "-qwindowgeometry",
                                                      f"{args.width}x720+10+10"], client_marker, client_env))
        times = {name: [] for name, *_ in programs}
        # One start of each first: caches warm, and a signed-in client that was signed out shows it.
        for name, command, marker, penv in programs:
            elapsed, lines = timed_run(command, marker, penv, args.cores)
            if elapsed is None:
                sys.exit(f"startup_rounds: {name} printed no '{marker}':\n" + "".join(lines[-20:]))
            if not args.signed_out and any("delete Token" in line or "No key service" in line for line in lines):
                sys.exit(f"startup_rounds: {name} did not start signed in:\n" + "".join(lines[-20:]))
        for r in range(args.rounds):
            turn = programs[r % len(programs):] + programs[:r % len(programs)]
            for name, command, marker, penv in turn:
                elapsed, _ = timed_run(command, marker, penv, args.cores)
                times[name].append(elapsed)
    finally:
        backend.terminate()
        backend.wait()

    bare = times["bare_window"]
    print(f"{args.rounds} interleaved rounds, {args.width} px, "
          + ("first frame, " if args.first_frame else "home map drawn with pins, ")
          + ("signed out, no session bus" if args.signed_out else "signed in, session bus and keyring"))
    print(f"  bare_window: median {statistics.median([t for t in bare if t]):.0f} ms")
    for name, *_ in programs[1:]:
        runs = times[name]
        pairs = [(t, b) for t, b in zip(runs, bare) if t and b]
        missed = len(runs) - len(pairs)
        ratio = statistics.median([t for t, _ in pairs]) / statistics.median([b for _, b in pairs])
        own = statistics.median([t / b for t, b in pairs])
        print(f"  {name}: median {statistics.median([t for t, _ in pairs]):.0f} ms, {ratio:.2f}x the bare "
              f"window's median, median of the rounds' ratios {own:.2f}x" + (f" ({missed} missed)" if missed else ""))
    # Against the first tree, round by round: the rounds share the machine's load of their moment.
    first = times[programs[1][0]]
    for name, *_ in programs[2:]:
        diffs = [a - b for a, b in zip(first, times[name]) if a and b]
        if diffs:
            print(f"  {programs[1][0]} against {name}: median of the rounds' differences {statistics.median(diffs):+.0f} ms")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bin", default=os.path.join(ROOT, "build", "bin"))
    parser.add_argument("--against", action="append", default=[], help="another tree's bin folder")
    parser.add_argument("--rounds", type=int, default=12)
    parser.add_argument("--width", type=int, default=1280)
    parser.add_argument("--signed-out", action="store_true")
    parser.add_argument("--first-frame", action="store_true", help="time the client's first frame instead")
    parser.add_argument("--cores", default="", help="taskset's list of cores for every program")
    parser.add_argument("--session-only", action="store_true", help="keep the session, start nothing")
    parser.add_argument("--inner", action="store_true", help=argparse.SUPPRESS)
    args = parser.parse_args()
    args.bin = os.path.abspath(args.bin)
    args.against = [os.path.abspath(a) for a in args.against]
    if args.inner:
        inner(args)
        return
    # A private home (keyring, data, settings, runtime folder) and a display of its own.
    command = ["xvfb-run", "-a", "-s", "-screen 0 1400x900x24", sys.executable, os.path.abspath(__file__),
               "--inner"] + sys.argv[1:]
    if args.signed_out:
        import tempfile
        with tempfile.TemporaryDirectory() as home:
            run = os.path.join(home, "run")
            os.makedirs(run, mode=0o700)
            env = dict(os.environ, HOME=home, XDG_DATA_HOME=os.path.join(home, "data"),
                       XDG_CONFIG_HOME=os.path.join(home, "config"), XDG_RUNTIME_DIR=run)
            env.pop("DBUS_SESSION_BUS_ADDRESS", None)
            sys.exit(subprocess.call(command, env=env))
    sys.exit(subprocess.call([os.path.join(ROOT, "scripts", "with-keyring.sh")] + command))


if __name__ == "__main__":
    main()
