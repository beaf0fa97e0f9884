#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Fails on a co_await whose call builds a value inside the co_await expression.

GCC 12 may destroy a temporary made inside a co_await operand twice, so the task is made in a
statement of its own and then awaited:

    QCoro::Task<bool> task = store->setInt(key, ordinal(value));
    const bool saved = co_await std::move(task);

The rule, for the product's C++ (*.cpp and *.h outside tests/ and bench/ folders, tracked or new
and not ignored by git): the operand of a co_await that is a call names its function plainly
(names joined by ., -> or ::, template arguments allowed; not an expression in parentheses) and
each call of it (a().b(x) counts both) passes only plain arguments: a name of that form,
optionally behind * or &, std::move of one, a number, true, false or nullptr. Anything else
builds a value inline: a nested call, braces, a lambda, an operator, a string or character
literal, a ?:, a subscript, a cast. std::move(task) and qCoro(...) are the awaiting forms
themselves and pass.

Five more shapes GCC 12 or QCoro get wrong, each refused in the same files:
- a co_await inside the condition of an if, while, for or switch, or inside a ?: (GCC 12
  mishandles them): await in a statement of its own, then test what it gave;
- co_return of a member (m_name or this->name): GCC 12 moves from it; co_return a copy;
- qCoro(this, &X::signal): its queued call holds the awaiter by address and reaches a gone wait
  once `this` emits again; nextSignal(this, &X::signal) is the wait for that;
- a lambda coroutine (its own body co_awaits, co_returns or co_yields) with a non-empty capture
  list: the captures live in the closure, which may be gone before the coroutine ends. It takes
  what it needs as parameters; a capturing lambda that is no coroutine may forward its captures
  to one (`[a](X x) { return run(a, std::move(x)); }`);
- a coroutine (a function returning QCoro::Task whose body awaits or co_returns, or a lambda
  coroutine) with a const reference parameter: the argument is often a temporary, gone at the
  first suspension. Values come by value; a non-const reference stays for an object the caller
  keeps for the whole wait (the interceptors' in-out options, the Locator).

Usage: scripts/check-co-await.py [file...]   (no file: the whole tree, as CI runs it)
"""
import argparse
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


def lambdas(code):
    """(introducer, capture end, body start, body end) of every lambda in the blanked code."""
    found = []
    for m in re.finditer(r"\[", code):
        i = m.start()
        if code.startswith("[[", i) or (i > 0 and code[i - 1] == "["):
            continue  # an attribute
        k = i - 1
        while k >= 0 and code[k].isspace():
            k -= 1
        if k >= 0 and (code[k].isalnum() or code[k] in "_)]>\"'"):
            word = re.search(r"\w+$", code[:k + 1])
            if not (word and word.group(0) in ("return", "co_return", "co_await", "co_yield")):
                continue  # a subscript or an array declarator
        close = matching(code, i)
        j = close + 1
        j += re.match(r"\s*(?:<[^{;]*?>)?\s*", code[j:]).end()  # template parameters
        if j < len(code) and code[j] == "(":
            j = matching(code, j) + 1
        elif j >= len(code) or code[j] != "{":
            continue
        body = j
        while body < len(code) and code[body] not in "{;)":
            body += 1  # specifiers and a trailing return type
        if body < len(code) and code[body] == "{":
            found.append((i, close, body, matching(code, body)))
    return found


def own_body(code, lam, all_lambdas):
    """A lambda's body with the bodies of lambdas inside it blanked."""
    _, _, start, end = lam
    body = list(code[start:end + 1])
    for inner in all_lambdas:
        if inner[0] > start and inner[3] < end:
            body[inner[0] - start:inner[3] - start + 1] = " " * (inner[3] - inner[0] + 1)
    return "".join(body)


def in_condition(code, at):
    """Whether the expression at `at` is inside the parentheses of an if/while/for/switch, or a ?:."""
    depth = 0
    k = at - 1
    while k >= 0:
        c = code[k]
        if c in ")]":
            depth += 1
        elif c in "([":
            if depth == 0:
                if c == "(" and re.search(r"\b(?:if|while|for|switch)\s*(?:constexpr\s*)?$", code[:k]):
                    return True
            else:
                depth -= 1
        elif c in "{};" and depth == 0:
            break
        elif c == "?" and depth == 0:
            return True
        k -= 1
    # The awaited value as the condition of a ?: that follows it.
    end = at
    depth = 0
    while end < len(code):
        c = code[end]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            if depth == 0:
                break
            depth -= 1
        elif c in ";," and depth == 0:
            break
        elif c == "?" and depth == 0:
            return True
        end += 1
    return False


def const_reference_parameters(code, open_at):
    """The const reference parameters of the parameter list opening at `open_at`."""
    params = split_arguments(code[open_at + 1:matching(code, open_at)])
    return [" ".join(p.split()) for p in params
            if re.search(r"\bconst\b[^=]*&(?!&)", outer_level(p)) and "(*" not in p and "(&" not in p]


def outer_level(param):
    """The parameter without what its template arguments or a function type hold: the const
    reference of std::function<void(const T &)> is not the parameter's own."""
    out, depth = [], 0
    for c in param:
        if c in "<(":
            depth += 1
        elif c in ">)" and depth > 0:
            depth -= 1
        elif depth == 0:
            out.append(c)
    return "".join(out)


def coroutine_functions(code):
    """(start, parameter list open, body start, body end) of each function returning QCoro::Task."""
    for m in re.finditer(r"\bQCoro::Task\b", code):
        j = m.end()
        j += re.match(r"\s*", code[j:]).end()
        if j < len(code) and code[j] == "<":
            depth = 0
            while j < len(code):
                depth += code[j] == "<"
                depth -= code[j] == ">"
                j += 1
                if depth == 0:
                    break
        name = re.match(r"\s*(?:[A-Za-z_]\w*\s*::\s*)*~?[A-Za-z_]\w*\s*\(", code[j:])
        if not name:
            continue
        open_at = j + name.end() - 1
        k = matching(code, open_at) + 1
        while k < len(code) and code[k] not in "{;=":
            k += 1  # const, override, noexcept, a trailing requires
        if k < len(code) and code[k] == "{":
            yield m.start(), open_at, k, matching(code, k)


def coroutine_shapes(code):
    for m in re.finditer(r"\bco_await\b", code):
        if in_condition(code, m.start()):
            yield m.start(), "co_await inside a condition: await in a statement of its own, then test the value"
    for m in re.finditer(r"\bco_return\s+(?:this\s*->\s*\w+|m_\w+)\s*;", code):
        yield m.start(), "co_return of a member (GCC 12 moves from it): co_return a copy"
    for m in re.finditer(r"\bqCoro\s*\(\s*this\s*,", code):
        yield m.start(), "qCoro(this, &signal) on an object that emits again: use nextSignal"
    found = lambdas(code)
    awaits = re.compile(r"\bco_(?:await|return|yield)\b")
    for lam in found:
        if not awaits.search(own_body(code, lam, found)):
            continue
        captures = code[lam[0] + 1:lam[1]].strip()
        if captures:
            yield lam[0], f"a lambda coroutine captures [{captures}]: take them as parameters"
        params = re.match(r"\s*\(", code[lam[1] + 1:lam[2]])
        refs = const_reference_parameters(code, lam[1] + params.end()) if params else []
        if refs:
            yield lam[0], f"a lambda coroutine takes a const reference ({refs[0]}): take it by value"
    for start, open_at, body, end in coroutine_functions(code):
        if not awaits.search(own_body(code, (start, start, body, end), found)):
            continue
        refs = const_reference_parameters(code, open_at)
        if refs:
            yield start, f"a coroutine takes a const reference ({refs[0]}): take it by value"


def findings(src):
    code = blank_comments_and_strings(src)
    yield from coroutine_shapes(code)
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
    # Tracked files and new ones not yet added (git's ignore rules leave build trees out), so that
    # a file is checked before its first commit; a tracked file deleted from the tree is gone.
    listed = subprocess.run(["git", "ls-files", "--cached", "--others", "--exclude-standard", "*.cpp", "*.h"],
                            cwd=root, capture_output=True, text=True, check=True).stdout.split()
    return sorted({f for f in listed if "tests" not in Path(f).parts[:-1] and not f.startswith("bench/")
                   and (root / f).is_file()})


def arguments(argv):
    summary, _, details = __doc__.partition("\n\n")
    parser = argparse.ArgumentParser(
        prog="scripts/check-co-await.py", description=summary,
        epilog=details.rpartition("Usage:")[0].strip(), formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("files", nargs="*", metavar="file",
                        help="C++ files to check; none: the product's tracked and new, not ignored files")
    return parser.parse_args(argv[1:])


def main(argv):
    root = Path(__file__).resolve().parent.parent
    files = arguments(argv).files or product_files(root)
    bad = []
    for f in files:
        path = Path(f) if Path(f).is_absolute() else root / f
        src = path.read_text(encoding="utf-8", errors="replace")
        for offset, why in findings(src):
            bad.append(f"{f}:{src.count(chr(10), 0, offset) + 1}: {why}")
    if bad:
        print("Coroutine shapes that GCC 12 or QCoro get wrong (see scripts/check-co-await.py and")
        print("CONTRIBUTING.md, toolchain rules); a co_await of a call that builds a value inline: make the")
        print("task in a statement of its own, then `co_await std::move(task)`:")
        print("\n".join(sorted(set(bad), key=lambda line: (line.split(":")[0], int(line.split(":")[1])))))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
