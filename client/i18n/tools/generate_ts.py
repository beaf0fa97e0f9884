#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the ID-based Qt translation files client/i18n/tasklora_<locale>.ts
from table.py. `--check` only compares and exits 1 when a file is stale."""
import os
import sys
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from table import ROWS  # noqa: E402

I18N_DIR = os.path.dirname(HERE)
LOCALES = ["en_US", "fr_FR", "ar_SA", "ar_DZ", "ta_DZ"]

# Kabyle Latin letters to Neo-Tifinagh (the Algerian usage of the IRCAM set).
TIFINAGH = {
    "a": "ⴰ", "b": "ⴱ", "c": "ⵛ", "č": "ⵞ", "d": "ⴷ", "ḍ": "ⴹ", "e": "ⴻ",
    "f": "ⴼ", "g": "ⴳ", "ǧ": "ⴵ", "ɣ": "ⵖ", "h": "ⵀ", "ḥ": "ⵃ", "i": "ⵉ",
    "j": "ⵊ", "k": "ⴽ", "l": "ⵍ", "m": "ⵎ", "n": "ⵏ", "q": "ⵇ", "r": "ⵔ",
    "ṛ": "ⵕ", "s": "ⵙ", "ṣ": "ⵚ", "t": "ⵜ", "ṭ": "ⵟ", "u": "ⵓ", "w": "ⵡ",
    "x": "ⵅ", "y": "ⵢ", "z": "ⵣ", "ẓ": "ⵥ", "ɛ": "ⵄ",
}
PASSTHROUGH = set(" .,;:?!()/-«»_0123456789")


def to_tifinagh(latin):
    out = []
    keep = False
    for ch in latin:
        if ch == "{":
            keep = True
            continue
        if ch == "}":
            keep = False
            continue
        if keep or ch in PASSTHROUGH:
            out.append(ch)
            continue
        low = ch.lower()
        if low not in TIFINAGH:
            raise ValueError(f"no Tifinagh letter for {ch!r} in {latin!r}")
        out.append(TIFINAGH[low])
    return "".join(out)


def column_texts(locale):
    col = 1 + LOCALES.index(locale)
    texts = []
    for row in ROWS:
        text = row[col]
        if text is None:
            continue
        if locale == "ta_DZ":
            text = to_tifinagh(text)
        texts.append((row[0], row[1], text))
    return texts


def render(locale):
    lines = [
        '<?xml version="1.0" encoding="utf-8"?>',
        "<!DOCTYPE TS>",
        f'<TS version="2.1" language="{locale}" sourcelanguage="en_US">',
        "<context>",
        "    <name></name>",
    ]
    for key, english, text in column_texts(locale):
        lines.append(f'    <message id="{escape(key, {chr(34): "&quot;"})}">')
        lines.append(f"        <source>{escape(english)}</source>")
        lines.append(f"        <translation>{escape(text)}</translation>")
        lines.append("    </message>")
    lines += ["</context>", "</TS>", ""]
    return "\n".join(lines)


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    for locale in LOCALES:
        path = os.path.join(I18N_DIR, f"tasklora_{locale}.ts")
        content = render(locale)
        current = None
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                current = f.read()
        if current == content:
            continue
        if check:
            stale.append(path)
        else:
            with open(path, "w", encoding="utf-8", newline="\n") as f:
                f.write(content)
    if stale:
        print("stale translation files: " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
