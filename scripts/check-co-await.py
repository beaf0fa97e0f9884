#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Fails on a co_await whose call builds a value inside the co_await expression.

GCC 12 may destroy a temporary made inside a co_await operand twice, so the task is made in a
statement of its own and then awaited:

    QCoro::Task<bool> task = store->setInt(key, ordinal(value));
    const bool saved = co_await std::move(task);

The rule, for the product's C++ (tracked *.cpp and *.h outside tests/ and bench/ folders): the
operand of a co_await that is a call names its function plainly (names joined by ., -> or ::,
template arguments allowed; not an expression in parentheses) and each call of it (a().b(x)
counts both) passes only plain arguments: a name of that form, optionally behind * or &,
std::move of one, a number, true, false or nullptr. Anything else builds a value inline: a
nested call, braces, a lambda, an operator, a string or character literal, a ?:, a subscript, a
cast. std::move(task) and qCoro(...) are the awaiting forms themselves and pass.

Usage: scripts/check-co-await.py [file...]   (no file: the whole tree, as CI runs it)
"""
import re
import subprocess
import sys
from pathlib import Path

NAME = r"[A-Za-z_]\w*"
PATH = rf"(?:::)?{NAME}(?:\s*(?:\.|->|::)\s*{NAME})*"
PLAIN_ARG = re.compile(
    rf"(?:[*&]\s*)?{PATH}|std::move\(\s*\*?\s*{PATH}\s*\)|-?\d[\w.']*|true|false|nullptr")
EXEMPT = {"std::move", "qCoro"}


def blank_comments_and_strings(src):
    """The source with comments blanked and literals' contents replaced, offsets kept."""
    out = []
    i, n = 0, len(src)
    while i < n:
        c = src[i]
        if src.startswith("//", i):
            j = src.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif src.startswith("/*", i):
            j = src.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", src[i:j]))
            i = j
        elif c == "R" and src.startswith('R"', i) and (i == 0 or not (src[i - 1].isalnum() or src[i - 1] == "_")):
            m = re.match(r'R"([^(\s]*)\(', src[i:])
            end = src.find(")" + m.group(1) + '"', i) if m else -1
            j = n if end < 0 else end + len(m.group(1)) + 2
            out.append('"' + re.sub(r"[^\n]", "s", src[i + 1:j - 1]) + '"')
            i = j
        elif c in "\"'":
            # A digit separator (1'000) is no character literal.
            if c == "'" and i > 0 and src[i - 1].isalnum() and i + 1 < n and src[i + 1].isalnum():
                out.append(c)
                i += 1
                continue
            j = i + 1
            while j < n and src[j] != c and src[j] != "\n":
                j += 2 if src[j] == "\\" else 1
            j = min(j + 1, n)
            out.append(c + "s" * max(j - i - 2, 0) + c)
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def matching(src, i):
    """Index of the bracket closing the one at i."""
    pairs = {"(": ")", "[": "]", "{": "}"}
    stack = []
    for j in range(i, len(src)):
        if src[j] in pairs:
            stack.append(pairs[src[j]])
        elif stack and src[j] == stack[-1]:
            stack.pop()
            if not stack:
                return j
    return len(src) - 1


def split_arguments(text):
    args, depth, start = [], 0, 0
    for j, c in enumerate(text):
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif c == "," and depth == 0:
            args.append(text[start:j])
            start = j + 1
    args.append(text[start:])
    return [a.strip() for a in args] if text.strip() else []


def callee_end(src, i):
    """End of a plain callee at i (a name path with template arguments), or i."""
    m = re.match(rf"\s*{PATH}", src[i:])
    if not m:
        return i
    j = i + m.end()
    while True:
        k = j
        while k < len(src) and src[k].isspace():
            k += 1
        if k < len(src) and src[k] == "<":
            depth = 0
            while k < len(src):
                depth += src[k] == "<"
                depth -= src[k] == ">"
                if depth == 0:
                    break
                if src[k] in ";{}":
                    return j
                k += 1
            j = k + 1
            m = re.match(rf"\s*(?:::|\.|->)\s*{NAME}", src[j:])
            if not m:
                return j
            j += m.end()
        else:
            return j


def findings(src):
    code = blank_comments_and_strings(src)
    for m in re.finditer(r"\bco_await\b\s*", code):
        start = m.end()
        end = callee_end(code, start)
        callee = re.sub(r"\s+", "", code[start:end])
        if not callee:
            # A callee in parentheses: ((*self).*fn)(...).
            if code[start] == "(" and code[matching(code, start) + 1:].lstrip().startswith("("):
                yield m.start(), "the called function is built inside the co_await expression"
            continue
        if re.sub(r"<.*", "", callee) in EXEMPT:
            continue
        # Each call of a chain (a().b(x)) passes only plain arguments.
        at = end
        while True:
            rest = code[at:].lstrip()
            if not rest.startswith("("):
                break
            open_at = at + (len(code[at:]) - len(rest))
            close = matching(code, open_at)
            args = split_arguments(code[open_at + 1:close])
            if not all(PLAIN_ARG.fullmatch(arg) for arg in args):
                shown = " ".join(src[start:close + 1].split())
                shown = shown if len(shown) <= 80 else shown[:77] + "..."
                yield m.start(), f"an argument is built inline: {shown}"
                break
            link = re.match(r"\s*(?:\.|->)", code[close + 1:])
            at = callee_end(code, close + 1 + link.end()) if link else close + 1


def product_files(root):
    listed = subprocess.run(["git", "ls-files", "*.cpp", "*.h"], cwd=root, capture_output=True, text=True,
                            check=True).stdout.split()
    return [f for f in listed if "tests" not in Path(f).parts[:-1] and not f.startswith("bench/")]


def main(argv):
    root = Path(__file__).resolve().parent.parent
    files = argv[1:] or product_files(root)
    bad = []
    for f in files:
        path = Path(f) if Path(f).is_absolute() else root / f
        src = path.read_text(encoding="utf-8", errors="replace")
        for offset, why in findings(src):
            bad.append(f"{f}:{src.count(chr(10), 0, offset) + 1}: {why}")
    if bad:
        print("co_await of a call that builds a value inline (GCC 12 may destroy its temporaries twice);")
        print("make the task in a statement of its own, then `co_await std::move(task)`:")
        print("\n".join(bad))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
