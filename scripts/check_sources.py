#!/usr/bin/env python3
"""Checks four rules of the sources that a reader of one file would not see broken:
- every source that steers the compiler (taking in line or keeping apart by force, hinting a branch, asking ahead for
  memory, the processor's vector instructions by name, inline assembly) says what that gains and by which command it
  was measured: a comment in the file names `qarn-bench` or `callgrind`, or names another source whose comment does;
- every class that derives from an interface (a class named `IName`) inherits it `public virtual`, so that a class
  that comes to it by two ways holds it once;
- no `co_await` holds a braced temporary (`co_await Wait(Spec{1, 2})`, `co_await Until({...})`), which g++ 12 destroys
  twice: it is named first;
- nothing sets or reads a locale, so that the C library's conversions and character classes read as in any other
  place: the process keeps the "C" locale that it starts with."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
STEERING = re.compile(r"\[\[(?:gnu::(?:always_inline|noinline|cold|hot|flatten)|likely|unlikely)\]\]|__attribute__|"
                      r"__builtin_(?:expect|prefetch|ia32_\w+)|\b_mm_\w+\(|\basm\s*\(|__asm")
COMMENT = re.compile(r"//(.*)")
MEASURED = re.compile(r"qarn-bench|callgrind")
SOURCE_NAME = re.compile(r"\b[\w/]+\.(?:h|cpp)\b")
INTERFACE = re.compile(r"^\s*class\s+(I[A-Z]\w*)\s*(?:final\s*)?[:{]", re.M)
# Up to the first brace of the expression, which clang-format writes right after a name or an opening bracket, or after
# a comma and a space, where it opens a braced temporary; a lambda's body follows its `]` or `)` and a space.
BRACED_AWAIT = re.compile(r"co_await\b[^;{}]*?(?:\w\{|\(\{|, \{)")
LOCALE = re.compile(r"\b(?:setlocale|newlocale|uselocale|imbue)\s*\(|std::locale\b|#include <c?locale>")
NOISE = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"', re.S)
CLASS_HEAD = re.compile(r"^\s*(?:template\s*<[^;{]*?>\s*)?(?:class|struct)\s+(\w+)\s*(?:final\s*)?:(?!:)([^;{]*)\{", re.M)


def comments(text):
    return [match.group(1) for match in COMMENT.finditer(text)]


def gives_figures(text):
    return any(MEASURED.search(comment) for comment in comments(text))


def steering_problems(file, text, texts, by_name):
    steering = STEERING.search(text)
    if not steering or gives_figures(text):
        return
    named = (other for comment in comments(text) for name in SOURCE_NAME.findall(comment)
             for other in by_name.get(Path(name).name, []))
    if not any(gives_figures(texts[other]) for other in named):
        yield (f"{steering.group()} without its gain and the command that measured it, in a comment here or in a "
               "source that one here names")


def bases(base_list):
    """The bases of a class head, split at the commas outside template arguments."""
    depth, start = 0, 0
    for i, c in enumerate(base_list + ","):
        depth += {"<": 1, ">": -1}.get(c, 0)
        if c == "," and depth == 0:
            yield base_list[start:i].strip()
            start = i + 1


def interface_problems(text, interfaces):
    for name, base_list in CLASS_HEAD.findall(text):
        for base in bases(base_list):
            bare = re.sub(r"<.*", "", base.split()[-1]).split("::")[-1]
            if bare in interfaces and not re.match(r"(public\s+virtual|virtual\s+public)\b", base):
                yield f"{name} inherits the interface {bare} as `{base}`: an interface is inherited `public virtual`"


def await_problems(text):
    code = NOISE.sub(lambda noise: re.sub(r"[^\n]", " ", noise.group()), text)
    for match in BRACED_AWAIT.finditer(code):
        line = text.count("\n", 0, match.start()) + 1
        yield (f"line {line}: a braced temporary inside a co_await, which g++ 12 destroys twice; name it in a variable "
               "first")


def locale_problems(text):
    code = NOISE.sub("", text)
    if found := LOCALE.search(code):
        yield f"{found.group()}: nothing depends on a locale, and the process keeps the \"C\" one"


def main():
    files = [file for folder in ("src", "tests", "bench", "fuzz") for file in sorted((ROOT / folder).rglob("*"))
             if file.suffix in (".h", ".cpp")]
    texts = {file: file.read_text() for file in files}
    by_name = {}
    for file in files:
        if file.is_relative_to(ROOT / "src"):
            by_name.setdefault(file.name, []).append(file)
    interfaces = {name for file in by_name.values() for f in file for name in INTERFACE.findall(texts[f])}
    problems = []
    for file in files:
        found = list(interface_problems(texts[file], interfaces)) + list(await_problems(texts[file]))
        found += locale_problems(texts[file])
        if file.is_relative_to(ROOT / "src"):
            found += steering_problems(file, texts[file], texts, by_name)
        problems += [f"{file.relative_to(ROOT)}: {problem}" for problem in found]
    print("\n".join(problems), end="\n" if problems else "")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
