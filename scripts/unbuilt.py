#!/usr/bin/env python3
"""Writes neutral bodies for functions that are declared and not yet written.

Reads the linker's undefined symbols (demangled, one a line) and adds, for each header that declares them, bodies to a
file under src/unbuilt/ that mirrors the header's path. A body says once that the function is not supported yet and
gives back a default; `SetData` and `OnConstructed` defer to the base class, so that stored fields still load. A class
that has no registration gets an empty one. Format the files with clang-format afterwards.
usage: scripts/unbuilt.py UNDEFINED_SYMBOLS
"""

import re
import sys
from collections import defaultdict
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
FRAMEWORK = ROOT / "src" / "framework"
UNBUILT = ROOT / "src" / "unbuilt"
NAMESPACES = {"QarnFramework", "Events", "Steps", "AI", "Formulas", "Menu", "Parts", "Requirements", "UI"}
DEFERRING = {"SetData", "OnConstructed"}


def split_top(text, separator):
    parts, depth, current = [], 0, ""
    for ch in text:
        if ch in "<(":
            depth += 1
        elif ch in ">)":
            depth -= 1
        if ch == separator and depth == 0:
            parts.append(current.strip())
            current = ""
        else:
            current += ch
    if current.strip():
        parts.append(current.strip())
    return parts


def parse(symbol):
    symbol = re.sub(r"^(non-)?virtual thunk to ", "", symbol).replace("[abi:cxx11]", "")
    depth = 0
    for i, ch in enumerate(symbol):
        if ch == "<":
            depth += 1
        elif ch == ">":
            depth -= 1
        elif ch == "(" and depth == 0:
            break
    else:
        return None
    qualified, rest = symbol[:i], symbol[i + 1:]
    depth, end = 1, 0
    for end, ch in enumerate(rest):
        depth += ch == "("
        depth -= ch == ")"
        if depth == 0:
            break
    params = [p for p in split_top(rest[:end], ",") if p != "void"]
    qualifiers = rest[end + 1:].strip()
    names = qualified.split("::")
    namespace = [n for n in names[:-1] if n in NAMESPACES]
    classes = names[len(namespace):-1]
    return {"namespace": namespace, "classes": classes, "name": names[-1], "params": params,
            "const": "const" in qualifiers.split(), "qualified": qualified}


def header_index():
    index = defaultdict(list)
    for header in FRAMEWORK.rglob("*.h"):
        text = header.read_text()
        for match in re.finditer(r"^(?:template\s*<[^>]*>\s*)?(?:class|struct)\s+(\w+)\b[^;]*?\{", text, re.M):
            index[match.group(1)].append(header)
        for match in re.finditer(r"^[\w:<>,&* ]+?\b(\w+)\(", text, re.M):
            index["fn:" + match.group(1)].append(header)
    return index


def registered_bases():
    bases = {}
    for source in FRAMEWORK.rglob("*.cpp"):
        for match in re.finditer(r"^QARN_CLASS\(([\w:]+),\s*([\w:]+)\)", source.read_text(), re.M):
            bases[match.group(1)] = match.group(2)
    return bases


def first_base(header, name):
    pattern = rf"^(?:class|struct)\s+{name}\s*(?:final\s*)?:\s*(?:public\s+)?(?:virtual\s+)?([\w:<>, ]+?)\s*[{{,]"
    match = re.search(pattern, header.read_text(), re.M)
    return match.group(1) if match else "Managed"


def registration(sym, header):
    cls = "::".join(sym["namespace"] + sym["classes"])
    return f"QARN_CLASS({cls}, {first_base(header, sym['classes'][-1])}) {{}}\n"


def definition(sym, bases):
    cls = "::".join(sym["namespace"] + sym["classes"])
    name, params = sym["name"], sym["params"]
    arguments = ", ".join(f"{p} a{i}" for i, p in enumerate(params))
    label = ".".join(sym["classes"] + [name])
    if sym["classes"] and name == sym["classes"][-1]:
        return f"{cls}::{name}({arguments}) {{}}\n"
    if name.startswith("~"):
        return f"{cls}::{name}() = default;\n"
    receiver = f"std::declval<{'const ' if sym['const'] else ''}{cls}&>()." if sym["classes"] else f"{cls}::"
    call = f"{receiver}{name}({', '.join(f'std::declval<{p}>()' for p in params)})"
    result = f"decltype({call})"
    head = f"auto {sym['qualified']}({arguments}){' const' if sym['const'] else ''} -> {result}"
    base = bases.get("::".join(sym["classes"]))
    if name in DEFERRING and base:
        forwarded = ", ".join(f"a{i}" for i in range(len(params)))
        return f"{head} {{\n    {base}::{name}({forwarded});\n}}\n"
    return f'{head} {{\n    return Unbuilt::Result<{result}>("{label}");\n}}\n'


def write_lists(folder):
    """Lists each folder's sources, and its subfolders, in its CMakeLists.txt."""
    subfolders = sorted(p.name for p in folder.iterdir() if p.is_dir())
    sources = sorted(p.name for p in folder.iterdir() if p.suffix == ".cpp")
    text = "".join(f"{macro}(\n" + "".join(f"    {name}\n" for name in names) + ")\n"
                   for macro, names in (("qarn_folders", subfolders), ("qarn_sources", sources)) if names)
    (folder / "CMakeLists.txt").write_text(text)
    for subfolder in subfolders:
        write_lists(folder / subfolder)


def main():
    index, bases = header_index(), registered_bases()
    symbols = sorted({line.strip() for line in open(sys.argv[1])})
    per_header, unplaced = defaultdict(list), []
    for raw in symbols:
        registers = raw.endswith("::classInfo")
        sym = parse(raw[: -len("::classInfo")] + "::GetClassInfo()" if registers else raw)
        if not sym:
            continue
        registers = registers or sym["name"] == "GetClassInfo"
        key = sym["classes"][0] if sym["classes"] else "fn:" + sym["name"]
        headers = index.get(key, [])
        if len(headers) > 1 and sym["namespace"][1:]:
            wanted = "::".join(sym["namespace"])
            headers = [h for h in headers if f"namespace {wanted}" in h.read_text()] or headers
        if not headers:
            unplaced.append(raw)
            continue
        text = registration(sym, headers[0]) if registers else definition(sym, bases)
        if text not in per_header[headers[0]]:
            per_header[headers[0]].append(text)
    for header, bodies in per_header.items():
        target = (UNBUILT / header.relative_to(FRAMEWORK)).with_suffix(".cpp")
        target.parent.mkdir(parents=True, exist_ok=True)
        include = header.relative_to(ROOT / "src")
        old = target.read_text() if target.exists() else f'#include "{include}"\n\n#include "unbuilt/unbuilt.h"\n'
        added = [body for body in bodies if body not in old]
        target.write_text(old + "".join("\n" + body for body in added))
    write_lists(UNBUILT)
    for raw in unplaced:
        print("not placed:", raw, file=sys.stderr)


if __name__ == "__main__":
    main()
