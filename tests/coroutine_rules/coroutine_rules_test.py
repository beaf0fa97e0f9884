#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""scripts/check-co-await.py on planted files: it refuses exactly the lines marked "refused" in
planted/refused.cpp, and nothing in planted/passes.cpp. Then scripts/check-format.sh, run over a
small repository of its own, checks a new file that is not committed yet and leaves alone what
git ignores and a tracked file deleted from the tree; and the coroutine check answers --help."""
import shutil
import subprocess
import sys
import tempfile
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

# Unformatted, and awaiting inside a condition (refused on line 4).
BAD = "// SPDX-License-Identifier: MIT\nQCoro::Task<> plantedNewFile(int x)\n{\n    if (co_await g(x)) {  co_return; }\n}\n"
GOOD = "// SPDX-License-Identifier: MIT\nint plantedKept()\n{\n    return 1;\n}\n"


def new_files_are_checked():
    root = here.parent.parent
    with tempfile.TemporaryDirectory() as tmp:
        repo = Path(tmp)

        def git(*args):
            subprocess.run(["git", *args], cwd=repo, check=True, capture_output=True)

        git("init", "-q")
        (repo / "scripts").mkdir()
        for script in ("check-format.sh", "check-co-await.py"):
            shutil.copy(root / "scripts" / script, repo / "scripts" / script)
        shutil.copy(root / ".clang-format", repo / ".clang-format")
        (repo / ".gitignore").write_text("/build/\n")
        (repo / "src").mkdir()
        (repo / "build").mkdir()
        (repo / "src" / "kept.cpp").write_text(GOOD)
        (repo / "src" / "gone.cpp").write_text(GOOD)
        git("add", ".")
        (repo / "src" / "gone.cpp").unlink()
        (repo / "src" / "new_file.cpp").write_text(BAD)
        (repo / "build" / "generated.cpp").write_text(BAD)
        run = subprocess.run(["bash", "scripts/check-format.sh"], cwd=repo, capture_output=True, text=True)
        out = run.stdout + run.stderr
        problems = []
        if run.returncode == 0:
            problems.append("passed")
        if "Not formatted (run scripts/check-format.sh --fix):\nsrc/new_file.cpp\n" not in out:
            problems.append("the new file's format is not checked")
        if "src/new_file.cpp:4: co_await inside a condition" not in out:
            problems.append("the new file's coroutines are not checked")
        if "build/" in out or "gone.cpp" in out:
            problems.append("an ignored or deleted file is named")
        if problems:
            print("check-format.sh over a new file: " + ", ".join(problems) + f" (exit {run.returncode}):\n{out}")
            return 1
    return 0


def help_is_usage():
    run = subprocess.run([sys.executable, str(check), "--help"], capture_output=True, text=True)
    if run.returncode != 0 or not run.stdout.startswith("usage: ") or "Traceback" in run.stderr:
        print(f"check-co-await.py --help: exit {run.returncode}\n{run.stdout}{run.stderr}")
        return 1
    return 0


status |= new_files_are_checked()
status |= help_is_usage()
if status == 0:
    print(f"The coroutine rules refuse all {len(marked)} planted lines and pass the file that keeps them;"
          " a new file is checked before its commit")
sys.exit(status)
