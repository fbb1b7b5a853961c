#!/usr/bin/env python3
"""Checks that includes only lead down the layers, that libraries stay inside the sources that wrap them, that no file
includes what the precompiled header already brings, that every source file is listed in its folder's
CMakeLists.txt, and that every fuzzer has the seed corpus from which `scripts/fuzz` runs it, every corpus its fuzzer,
every fuzzer a reader that docs/reliability.md says it runs, and every dictionary of fuzz/ a fuzzer that scripts/fuzz
gives it to."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

BELOW = {
    "foundation": set(),
    "engine": {"foundation"},
    "desktop": {"foundation", "engine"},
    "framework": {"foundation", "engine"},
    "game_scripts": {"foundation", "engine"},
    "player": {"foundation", "engine", "desktop", "framework", "game_scripts"},
}
DESKTOP_LIBRARY = re.compile(r"SDL|GLES|EGL")
INCLUDE = re.compile(r'^#include (["<])(.+?)[">]', re.M)
LIBRARY = re.compile(r"SDL|GLES|EGL|bt[A-Z]|Bullet|LinearMath|box2d|[Rr]ecast|Detour|ft2build|freetype|stb|nlohmann|zip\.h|zlib\.h|libdeflate\.h|glm|unicode|CLI|pugixml|expat|tiny_gltf|ogg/|vorbis/|jpeglib|jerror|spng")


def include_problems(file):
    layer = file.relative_to(ROOT / "src").parts[0]
    for quote, name in INCLUDE.findall(file.read_text()):
        if quote == '"':
            if name.split("/")[0] not in BELOW[layer] | {layer}:
                yield f"{layer} may not include {name}"
        elif DESKTOP_LIBRARY.match(name) and layer != "desktop":
            yield f"only desktop may include <{name}>"
        elif LIBRARY.match(name) and layer in ("framework", "game_scripts"):
            yield f"{layer} may not use the library of <{name}>"
        elif LIBRARY.match(name) and file.suffix == ".h" and file.parent.name != "internal":
            yield f"a header outside an internal/ folder may not include <{name}>"


def precompiled():
    """The project's headers that src/precompiled.h brings, followed through their includes, and the standard headers
    that those name."""
    own, standard, todo = set(), set(), ["precompiled.h"]
    while todo:
        name = todo.pop()
        if name not in own:
            own.add(name)
            for quote, included in INCLUDE.findall((ROOT / "src" / name).read_text()):
                (todo.append if quote == '"' else standard.add)(included)
    return own, standard


def precompiled_problems(file, own, standard):
    """A file outside the foundation and the precompiled headers themselves takes those headers from the precompiled
    one, which every target puts in front of each source."""
    if file.is_relative_to(ROOT / "src/foundation") or file.relative_to(ROOT).as_posix().removeprefix("src/") in own:
        return
    for quote, name in INCLUDE.findall(file.read_text()):
        if name in (own if quote == '"' else standard):
            yield f"includes {name}, which the precompiled header (src/precompiled.h) already brings"


def is_listed(file):
    listing = file.with_name("CMakeLists.txt")
    return listing.exists() and file.name in re.findall(r"[\w.]+", listing.read_text())


def fuzzer_problems():
    """`scripts/fuzz` runs each folder of fuzz/corpus with the target of its name, so a fuzzer without one never runs."""
    listing = ROOT / "fuzz/CMakeLists.txt"
    declared = re.findall(r"^qarn_(?:data_)?fuzzer\(qarn-fuzz-([\w-]+)", listing.read_text(), re.M)
    fuzzers = {name.replace("-", "_") for name in declared}
    corpora = {folder.name for folder in (ROOT / "fuzz/corpus").iterdir() if folder.is_dir()}
    for name in sorted(fuzzers - corpora):
        yield listing, f"the fuzzer of {name} has no seed corpus in fuzz/corpus/{name}, so scripts/fuzz never runs it"
    for name in sorted(corpora - fuzzers):
        yield ROOT / "fuzz/corpus" / name, "no fuzzer in fuzz/CMakeLists.txt runs this corpus"
    script = ROOT / "scripts/fuzz"
    chosen = re.findall(r"^\s+([\w |]+)\) options\+=\(-dict=fuzz/([\w.]+)\)", script.read_text(), re.M)
    for targets, dictionary in chosen:
        if not (ROOT / "fuzz" / dictionary).exists():
            yield script, f"gives a dictionary fuzz/{dictionary}, which is not there"
        for name in sorted(set(targets.replace("|", " ").split()) - fuzzers):
            yield script, f"gives a dictionary to {name}, which is no fuzzer of fuzz/CMakeLists.txt"
    for dictionary in sorted(set(file.name for file in (ROOT / "fuzz").glob("*.dict")) - {d for _, d in chosen}):
        yield ROOT / "fuzz" / dictionary, "scripts/fuzz gives this dictionary to no fuzzer"
    page = ROOT / "docs/reliability.md"
    named = readers_fuzzers(page.read_text())
    for name in sorted(fuzzers - named):
        yield page, f"the table of the readers of outside bytes names no reader that the fuzzer of {name} runs"
    for name in sorted(named - fuzzers):
        yield page, f"the table of the readers of outside bytes names a fuzzer {name}, which fuzz/CMakeLists.txt has not"


def readers_fuzzers(text):
    """The fuzzers that the page's table of the readers of outside bytes names, in its fourth column."""
    start = text.index("| what is read | where it comes from | reader | fuzzer |")
    table = text[start:text.index("\n\n", start)].splitlines()[2:]
    return {name for row in table for name in re.findall(r"`(\w+)`", row.split(" | ")[3])}


def main():
    problems = []
    for file in sorted(ROOT.glob("src/*/**/*")):
        if file.suffix in (".h", ".cpp"):
            problems += [(file, problem) for problem in include_problems(file)]
    own, standard = precompiled()
    for folder in ("src", "tests", "bench", "fuzz"):
        files = sorted(file for file in (ROOT / folder).rglob("*") if file.suffix in (".h", ".cpp"))
        problems += [(file, problem) for file in files for problem in precompiled_problems(file, own, standard)]
        problems += [(file, "not listed") for file in files if file.suffix == ".cpp" and not is_listed(file)]
    problems += fuzzer_problems()
    for file, problem in problems:
        print(f"{file.relative_to(ROOT)}: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
