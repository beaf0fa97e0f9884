#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""scripts/check-co-await.py on planted files: it refuses exactly the lines marked "refused" in
planted/refused.cpp, and nothing in planted/passes.cpp."""
import subprocess
import sys
from pathlib import Path

here = Path(__file__).resolve().parent
check = here.parent.parent / "scripts" / "check-co-await.py"


def refused_lines(path):
    run = subprocess.run([sys.executable, str(check), str(path)], capture_output=True, text=True)
    lines = {int(line.split(":")[1]) for line in run.stdout.splitlines() if line.startswith(str(path) + ":")}
    return run.returncode, lines


status = 0
bad = here / "planted" / "refused.cpp"
code, found = refused_lines(bad)
marked = {n for n, line in enumerate(bad.read_text().splitlines(), 1) if line.rstrip().endswith("// refused")}
if code == 0 or found != marked:
    print(f"refused.cpp: expected lines {sorted(marked)}, refused {sorted(found)} (exit {code})")
    status = 1
good = here / "planted" / "passes.cpp"
code, found = refused_lines(good)
if code != 0 or found:
    print(f"passes.cpp: expected nothing refused, refused lines {sorted(found)} (exit {code})")
    status = 1
if status == 0:
    print(f"The coroutine rules refuse all {len(marked)} planted lines and pass the file that keeps them")
sys.exit(status)
