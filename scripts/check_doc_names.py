#!/usr/bin/env python3
"""Checks that the names of code that the pages for developers and designers give in backticks are names of the
sources: a test (`Suite.Name`, or `Suite.Start*` for those whose names start so), a source file (`kept_picture.h`), a
member by its class (`Stage::Revise`), a name written in PascalCase with a word inside (`KeepTimers`), and a path of
the tree (`scripts/fuzz`, `framework/core/qarn.h` under src/, `fuzz/corpus/TARGET` with a placeholder in capitals). A
name renamed or taken out of the code leaves a page that sends its reader after nothing; this names each such place."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
PAGES = ["ARCHITECTURE.md", "CONTRIBUTING.md", "README.md", "docs/*.md"]
CODE = ["src", "tests", "bench", "fuzz"]
QUOTED = re.compile(r"`([^`\n]+)`")
TEST = re.compile(r"\bTEST(?:_F|_P)?\(\s*(\w+),\s*(\w+)\)")
WORD = re.compile(r"\b[A-Za-z_]\w*\b")
# A path of the tree, from its top or from src/; its first word, where a command follows it.
PATH = re.compile(r"(?:src|scripts|tests|docs|examples|fuzz|bench|cmake|\.ci)/[\w./*-]*|"
                  r"(?:foundation|engine|desktop|framework|game_scripts|player)/[\w./-]+\.(?:h|cpp)")


def code():
    """Every word of the sources, every test by its suite and name, and the name of every file of the tree."""
    words, tests = set(), set()
    for folder in CODE:
        for file in (ROOT / folder).rglob("*"):
            if file.suffix in (".h", ".cpp"):
                text = file.read_text()
                words.update(WORD.findall(text))
                tests.update(f"{suite}.{name}" for suite, name in TEST.findall(text))
    # The tree's own .git and build folders are left out, not a folder of those names above the checkout.
    files = {file.name for file in ROOT.rglob("*") if file.relative_to(ROOT).parts[0] not in (".git", "build")}
    return words, tests, files


def missing(name, words, tests, files):
    """What of a quoted name the sources lack, or None where they have it or it is no name of code."""
    if PATH.fullmatch(path := (name.split() or [""])[0]) and not re.search(r"\b[A-Z]{2,}\b", path):
        return None if any(ROOT.glob(path.rstrip("/"))) or (ROOT / "src" / path).exists() else "no such path"
    if re.fullmatch(r"[A-Z]\w*Test\.[A-Z]\w*\*?", name):
        start = name.removesuffix("*")
        found = any(test.startswith(start) for test in tests) if name.endswith("*") else name in tests
        return None if found else "no such test"
    if re.fullmatch(r"[\w/.-]+\.(?:h|cpp)", name):
        return None if Path(name).name in files else "no such source file"
    if re.fullmatch(r"(?:\w+::)+~?\w+(?:\(\))?", name):
        lacking = [part for part in re.findall(r"\w+", name) if part not in words]
        return f"the sources have no {', '.join(lacking)}" if lacking else None
    if re.fullmatch(r"[A-Z][a-z]\w*[A-Z]\w*(?:\(\))?", name):
        return None if name.removesuffix("()") in words else "the sources have no such name"
    return None


def main():
    words, tests, files = code()
    problems = []
    for page in sorted(file for pattern in PAGES for file in ROOT.glob(pattern)):
        text = page.read_text()
        for quoted in QUOTED.finditer(text):
            if problem := missing(quoted[1], words, tests, files):
                line = text.count("\n", 0, quoted.start()) + 1
                problems.append(f"{page.relative_to(ROOT)}:{line}: `{quoted[1]}`: {problem}")
    print("\n".join(problems), end="\n" if problems else "")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
