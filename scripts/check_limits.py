#!/usr/bin/env python3
"""Checks that the table of limits in docs/reliability.md gives each of the engine's `InputLimits`, once, at its
default, and nothing else, and that a number that the docs give a constant of the sources, as `1,000
(`kMostDataDepth`)`, is the constant's."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
HEADER = "src/engine/storage/input_limits.h"
PAGE = "docs/reliability.md"
FIELD = re.compile(r"^\s*[\w:]+\s+(\w+)\s*=\s*([^;]+);", re.M)
ROW = re.compile(r"^\| `(\w+)` \| ([^|]+) \|", re.M)
# A number that the docs give a named constant, and the constant's definition in the sources.
NAMED_NUMBER = re.compile(r"(\d{1,3}(?:,\d{3})+|\d+) \(`(k[A-Z]\w*)`\)")
CONSTANT = re.compile(r"\bconstexpr [\w:]+ (k[A-Z]\w*) = ([^;]+);")
UNITS = {"KiB": 1 << 10, "MiB": 1 << 20, "GiB": 1 << 30}


def number(value):
    """A number as the sources write it (`std::size_t{1} << 16`, `100'000`, `4 << 20`), or None for any other text."""
    plain = re.sub(r"std::\w+\{(\d+)\}", r"\1", value).replace("'", "")
    return eval(plain, {"__builtins__": {}}) if re.fullmatch(r"[\d\s<*+()]+", plain) else None


def struct_defaults(header, struct):
    """Each field's default as a struct of the sources gives it: a number, or a constant of the sources."""
    text = (ROOT / header).read_text()
    body = text[text.index(f"struct {struct} {{"):]
    body = body[:body.index("\n};")]
    named = constants()
    found = {}
    for name, value in FIELD.findall(body):
        found[name] = next(iter(named[value])) if len(named.get(value, ())) == 1 else number(value)
        if found[name] is None:
            sys.exit(f"{header}: the default of {name}, {value}, is not a number that this check reads")
    return found


def table():
    """Each row of the page's table of limits: the number at the start of its default, times its unit."""
    text = (ROOT / PAGE).read_text()
    start = text.index("| setting | default |")
    rows = text[start:text.index("\n\n", start)]
    found = []
    for name, written in ROW.findall(rows):
        number = re.match(r"([\d,]+)\s*(\w*)", written.strip())
        found.append((name, int(number[1].replace(",", "")) * UNITS.get(number[2], 1) if number else None, written))
    return found


def constants():
    """Each `constexpr` constant of the sources that is a plain number, with each value that its definitions give."""
    found = {}
    for file in sorted((ROOT / "src").rglob("*")):
        if file.suffix in (".h", ".cpp"):
            for name, value in CONSTANT.findall(file.read_text()):
                if (value := number(value)) is not None:
                    found.setdefault(name, set()).add(value)
    return found


def constant_problems():
    """A number that a page gives a constant, where the sources define it otherwise, more than one way, or not."""
    values = constants()
    for page in sorted([*(ROOT / "docs").rglob("*.md"), ROOT / "README.md", ROOT / "ARCHITECTURE.md"]):
        text = page.read_text()
        for found in NAMED_NUMBER.finditer(text):
            written, name = found.groups()
            if values.get(name, set()) != {int(written.replace(",", ""))}:
                defined = ", ".join(f"{value:,}" for value in sorted(values.get(name, ()))) or "no number"
                line = text.count("\n", 0, found.start()) + 1
                yield (f"{page.relative_to(ROOT)}:{line}: gives `{name}` as {written}, where the sources define it "
                       f"as {defined}")


def main():
    limits, rows = struct_defaults(HEADER, "InputLimits"), table()
    problems = [f"{PAGE}: `{name}` is listed {count} times" for name in limits
                if (count := [row[0] for row in rows].count(name)) > 1]
    problems += [f"{PAGE}: the table of limits has no row for `{name}` ({HEADER})" for name in limits
                 if name not in [row[0] for row in rows]]
    for name, value, written in rows:
        if name not in limits:
            problems.append(f"{PAGE}: `{name}` is in the table of limits but not among the settings of {HEADER}")
        elif value != limits[name]:
            problems.append(f"{PAGE}: `{name}` is given a default of {written.strip()}, where {HEADER} has "
                            f"{limits[name]:,}")
    problems += constant_problems()
    print("\n".join(problems), end="\n" if problems else "")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
