#!/usr/bin/env python3
"""Checks docs/game-folder.md against the code that reads what it tells of. The reader of `game.json` reads each key
that it allows and allows each key that it reads, and the page's table of `game.json` names them: each key of the file
a row, each key of a section and each choice of a key in its section's row, and each model limit with its default. A
key allowed but never read would be taken without a word and do nothing; one read but not allowed, refused in every
file. The player's options that its help shows are those of the page's table and its synopsis, with the same
placeholders and choices."""

import re
import sys
from pathlib import Path

from check_limits import struct_defaults

ROOT = Path(__file__).resolve().parent.parent
READER = "src/engine/runtime/game_file.cpp"
MODEL_LIMITS = "src/engine/model/model_limits.h"
PAGE = "docs/game-folder.md"
OPTIONS = "src/player/options.cpp"
RELIABILITY = "docs/reliability.md"

# Each function of the reader that allows keys, with the row of the page's table that tells them; the keys of the
# file's top level are rows of their own.
ROWS = {"ApplyGameFile": None, "ReadAxis": "axes", "ReadQualityLevel": "quality", "ApplyScreen": "screen",
        "ReadModelLimits": "models", "CheckCipher": "cipher"}
FUNCTION = re.compile(r"^\S[^\n;]*?\b(\w+)\([^)]*\) (?:const )?\{\n(.*?)^\}", re.M | re.S)
ALLOWED = re.compile(r"\.AllowOnly\(\s*\{([^}]*)\}\)")
STRING = re.compile(r'"([^"\\]*)"')
# A key that the function reads: by the value's own look-ups, or by the reader's helpers, which take the value first.
READ = re.compile(r'(?:\.(?:Read|At|Find)\(|\b(?:ReadChoice|ReadLimit|ReadList)\(\w+, )"(\w+)"')
# A choice is read into a field of the engine's, whose enumeration's values give its names.
CHOICES = re.compile(r'ReadChoice\(\w+, "(\w+)", \w+\.(\w+)\)')
# The keys that a function reads from a list of them, as the sections handed on whole.
LOOPED = re.compile(r"for \(const char\* \w+ : \{([^}]*)\}\)")
NUMBER = re.compile(r"\d{1,3}(?:,\d{3})+|\d+")


def choice_names(field):
    """The names that the reader takes for a field of an enumeration: its enumerators', with a small first letter."""
    headers = "\n".join(path.read_text() for path in sorted((ROOT / "src/engine").rglob("*.h")))
    declared = re.findall(rf"^\s+(\w+) {field} = \1::\w+;", headers, re.M)
    values = re.search(rf"\benum class {declared[0]} : int \{{([^}}]*)\}}", headers) if len(declared) == 1 else None
    if not values:
        sys.exit(f"{READER}: the enumeration of the field `{field}` that ReadChoice reads is not one that this check finds")
    return [name[0].lower() + name[1:] for name in re.findall(r"\b(\w+)\s*(?:,|$)", values[1].strip())]


def functions():
    """Each function of the reader that allows keys: its allowed keys, the keys it reads and the choices of each."""
    found = {}
    for name, body in FUNCTION.findall((ROOT / READER).read_text()):
        if allowed := ALLOWED.search(body):
            read = set(READ.findall(body))
            for looped in LOOPED.findall(body):
                read |= set(STRING.findall(looped))
            choices = {key: choice_names(field) for key, field in CHOICES.findall(body)}
            found[name] = (STRING.findall(allowed[1]), read, choices)
    return found


def rows():
    """The page's table of `game.json`: each row's key and its text."""
    text = (ROOT / PAGE).read_text()
    start = text.index("| key | meaning |")
    table = text[start:text.index("\n\n", start)]
    found = {}
    for keys, meaning in re.findall(r"^\| ([^|]+) \| (.*) \|$", table, re.M):
        for key in re.findall(r"`(\w+)`", keys):
            found[key] = meaning
    return found


def documented_default(meaning, name):
    """The default that a row gives a key written as `name` (what it counts; 4,194,304): the first number after the
    last semicolon in the brackets that follow it."""
    after = re.search(rf"`{name}` \(([^)]*)\)", meaning)
    if not after:
        return None
    number = NUMBER.search(after[1].rsplit(";", 1)[-1])
    return int(number[0].replace(",", "")) if number else None


def reader_problems(found, table):
    for function in sorted(set(found) - set(ROWS)):
        yield READER, f"{function} allows keys with AllowOnly, but this check's ROWS gives no row of the page for them"
    for function, row in ROWS.items():
        if function not in found:
            yield READER, f"{function} allows no keys with AllowOnly, which this check reads"
            continue
        allowed, read, choices = found[function]
        for key in allowed:
            if key not in read:
                yield READER, f"{function} allows `{key}` but never reads it, so a file that gives it changes nothing"
            if row is None and key not in table:
                yield PAGE, f"the table of game.json has no row for `{key}`"
            elif row is not None and f"`{key}`" not in table.get(row, ""):
                yield PAGE, f"the row of `{row}` does not name its key `{key}`"
        for key in sorted(read - set(allowed)):
            yield READER, f"{function} reads `{key}` but refuses it with AllowOnly, so no file can give it"
        for key, names in choices.items():
            for name in names:
                if row is not None and f"`{name}`" not in table.get(row, ""):
                    yield PAGE, f"the row of `{row}` does not name `{name}`, a choice of its key `{key}`"


def model_problems(found, table):
    limits = struct_defaults(MODEL_LIMITS, "ModelLimits")
    allowed = found.get("ReadModelLimits", ([], set(), {}))[0]
    for name in sorted(set(limits) - set(allowed)):
        yield READER, f"ReadModelLimits does not read the model limit `{name}` ({MODEL_LIMITS}) from game.json"
    for name in sorted(set(allowed) - set(limits)):
        yield READER, f"ReadModelLimits reads `{name}`, which is not a field of ModelLimits ({MODEL_LIMITS})"
    listed = re.search(r"^\| models \(.*$", (ROOT / RELIABILITY).read_text(), re.M)
    for name, value in limits.items():
        written = documented_default(table.get("models", ""), name)
        if written != value:
            yield PAGE, f"the row of `models` gives `{name}` a default of {written}, where {MODEL_LIMITS} has {value:,}"
        if not listed or not re.search(rf"`(?:models\.)?{name}`", listed[0]):
            yield RELIABILITY, f"the row of models in the table of inputs does not name the model limit `{name}`"


def options():
    """Each option that the player's help shows: its placeholder, empty for a flag, and its choices."""
    text = (ROOT / OPTIONS).read_text()
    found = {}
    for start in re.finditer(r'app\.add_(option|flag)\("(--[\w-]+)"', text):
        statement = text[start.start():text.index(";\n", start.start())]
        if '->group("")' not in statement:
            placeholder = re.search(r'->type_name\("([^"]*)"\)', statement)
            choices = re.search(r"CLI::IsMember\(\{([^}]*)\}\)", statement)
            found[start[2]] = (placeholder[1] if placeholder else "", STRING.findall(choices[1]) if choices else [])
    return found


def option_problems():
    text = (ROOT / PAGE).read_text()
    start = text.index("## The player")
    synopsis = text[text.index("```", start):text.index("```", text.index("```", start) + 3)]
    table = text[text.index("| option | meaning |", start):]
    table = table[:table.index("\n\n")]
    rows = {name: (placeholder, meaning)
            for name, placeholder, meaning in re.findall(r"^\| `(--[\w-]+) ?([^`]*)` \| (.*) \|$", table, re.M)}
    shown = options()
    for name, (placeholder, choices) in shown.items():
        if name not in rows:
            yield PAGE, f"the table of the player's options has no row for {name} ({OPTIONS})"
        elif rows[name][0] != placeholder:
            yield PAGE, f"the row of {name} writes its value as `{rows[name][0]}`, where its help writes `{placeholder}`"
        given = re.search(rf"(?<![\w-]){re.escape(name)}(?![\w-])([^]\n]*)", synopsis)
        if not given:
            yield PAGE, f"the synopsis of the player does not give {name}"
        for choice in choices:
            if name in rows and f"`{choice}`" not in rows[name][1]:
                yield PAGE, f"the row of {name} does not name its choice `{choice}`"
            if given and choice not in re.split(r"[\s,]+", given[1]):
                yield PAGE, f"the synopsis of the player does not give `{choice}`, a choice of {name}"
    for name in rows:
        if name not in shown:
            yield PAGE, f"the table of the player's options has a row for {name}, which is not an option of {OPTIONS}"


def main():
    found, table = functions(), rows()
    problems = list(reader_problems(found, table)) + list(model_problems(found, table)) + list(option_problems())
    for file, problem in problems:
        print(f"{file}: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
