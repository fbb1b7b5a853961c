#!/usr/bin/env python3
"""Compares the classes in the headers with their registrations.

It reports a public field of a record that is not stored, a member that holds references and is not listed, an index
field of a settings record without a mark, a default object of a class that is not registered, and an enumeration with
names outside 0 to 63 that does not say which numbers its names take, so that the data reference would miss them.
With --fix it completes the registrations of the given headers, as far as that needs no judgement.
"""

import argparse
import re
import sys
from dataclasses import dataclass, field
from pathlib import Path

SOURCE = Path(__file__).resolve().parent.parent / "src"

NOISE = re.compile(r'//[^\n]*|/\*.*?\*/|R"(\w*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])\'|^[ \t]*#[^\n]*',
                   re.S | re.M)
TYPE_HEAD = re.compile(r"(template\s*<.*?>\s*)?(class|struct)\s+([\w:]+)\s*(?:final\s*)?(?::(?!:)(.*))?$", re.S)
REGISTRATION = re.compile(r"^QARN_(?:GENERIC_|TEMPLATE_)?CLASS\((.*?)\)\s*\{(\}|.*?^\})", re.S | re.M)
NOT_A_MEMBER = re.compile(r"(using|static|friend|enum|class|struct|template|typedef|virtual|QARN_\w+)\b|.*\boperator\b", re.S)

HOLDERS = {"Ref", "RefBase", "Callback", "Routine", "Value"}
RECORD_ROOTS = {"IBaseData", "BaseData", "BaseTypeData"}
STORING_ROOTS = RECORD_ROOTS | {"Component", "Asset"}


@dataclass
class Member:
    name: str
    type: str
    is_public: bool
    initialiser: str


@dataclass
class Type:
    name: str
    namespace: str
    header: Path
    bases: list
    template: str
    members: list = field(default_factory=list)
    is_declared: bool = False
    traces_itself: bool = False
    traced: set = field(default_factory=set)


@dataclass
class Registration:
    file: Path
    base: str
    stored: set
    marked: set
    held: set


def statements(text):
    """Yields (head, body) for each statement or braced block at the top level of `text`."""
    head, body, depth, parentheses = "", "", 0, 0
    for piece in re.split(r"([{}();])", text):
        if depth:
            depth += (piece == "{") - (piece == "}")
            if depth:
                body += piece
            else:
                yield head.strip(), body
                head, body = "", ""
        elif piece == "{" and not parentheses:
            depth = 1
        elif piece == ";" and not parentheses:
            yield head.strip(), None
            head = ""
        else:
            parentheses += (piece == "(") - (piece == ")")
            head += piece


def split_arguments(text):
    """Splits at the commas that are not inside brackets."""
    pieces, depth = [""], 0
    for character in text:
        depth += (character in "<(") - (character in ">)")
        if character == "," and depth == 0:
            pieces.append("")
        else:
            pieces[-1] += character
    return [piece.strip() for piece in pieces if piece.strip()]


def bare_name(type_name):
    return type_name.split("<")[0].split("::")[-1].strip()


def read_member(head, is_public):
    declaration, _, initialiser = head.partition("=")
    outline = declaration
    while (shorter := re.sub(r"<[^<>]*>", "", outline)) != outline:
        outline = shorter
    match = re.fullmatch(r"(.*[\s>&*])(\w+)\s*", declaration, re.S)
    if match and "(" not in outline and not head.startswith(",") and not NOT_A_MEMBER.match(head):
        return Member(match[2], " ".join(match[1].split()), is_public, initialiser.strip())
    return None


class Tree:
    """The types that the headers define and the registrations that the sources make."""

    def __init__(self):
        self.types, self.by_name, self.aliases, self.registrations = [], {}, {}, {}
        for file in sorted(SOURCE.rglob("*")):
            if file.suffix not in (".h", ".cpp") or file.parent.name == "foundation":
                continue
            text = file.read_text()
            if file.suffix == ".h":
                self.read_scope(NOISE.sub(" ", text), "", file)
            self.read_registrations(text, file)
        self.holders = self.find_holders()

    def read_scope(self, text, namespace, header):
        for head, body in statements(text):
            if body is not None and (match := re.fullmatch(r"namespace\s*([\w:]*)", head)):
                self.read_scope(body, "::".join(filter(None, [namespace, match[1]])), header)
            else:
                self.read_definition(head, body, namespace, header)

    def read_definition(self, head, body, namespace, header):
        if match := re.match(r"(?:template\s*<.*?>\s*)?using (\w+)\s*=(.*)", head, re.S):
            self.aliases[match[1]] = match[2]
        elif body is not None and (match := TYPE_HEAD.match(head)):
            bases = [re.sub(r"\b(public|private|protected|virtual)\s+", "", base) for base in split_arguments(match[4] or "")]
            found = Type(match[3], namespace, header, bases, match[1] or "")
            self.types.append(found)
            self.by_name.setdefault(bare_name(found.name), []).append(found)
            self.read_class_body(found, body, is_public=match[2] == "struct")

    def read_class_body(self, owner, text, is_public):
        for head, body in statements(text):
            while match := re.match(r"(public|protected|private)\s*:\s*", head):
                is_public, head = match[1] == "public", head[match.end():]
            owner.is_declared |= head.startswith("QARN_DECLARE(")
            owner.traces_itself |= bool(re.match(r"void Trace(References)?\(", head))
            if head.startswith("QARN_TRACED("):
                owner.traced |= set(re.findall(r"\w+", head)[1:])
            self.read_definition(head, body, owner.namespace, owner.header)
            if member := read_member(head, is_public):
                owner.members.append(member)

    def read_registrations(self, text, file):
        for match in REGISTRATION.finditer(text):
            *_, name, base = split_arguments(match[1])
            listed = lambda macro: {n for names in re.findall(macro + r"\((.*?)\)", match[2], re.S) for n in split_arguments(names)}
            marked = set(re.findall(r"QARN_STORED_WITH\(\s*(\w+)", match[2]))
            spaces = re.findall(r"^namespace ([\w:]+) \{|^\}  // namespace ([\w:]+)", text[:match.start()], re.M)
            open_spaces = []
            for opened, _ in spaces:
                open_spaces = open_spaces + [opened] if opened else open_spaces[:-1]
            key = ("::".join(open_spaces), bare_name(name.strip("()")))
            self.registrations[key] = Registration(file, base, listed("QARN_STORED") | marked, marked, listed("QARN_HOLDS"))
            self.registrations[(*key, file.with_suffix(".h"))] = self.registrations[key]

    def registration_of(self, type_):
        """Nested classes can share a name, so the source beside the header is asked first."""
        key = (type_.namespace, type_.name)
        return self.registrations.get((*key, type_.header)) or self.registrations.get(key)

    def resolve(self, name, user):
        """The type that `name` means in the namespace of `user`."""
        candidates = [type_ for type_ in self.by_name.get(bare_name(name), []) if type_ is not user]
        return max(candidates, key=lambda t: (user.namespace.startswith(t.namespace), len(t.namespace)), default=None)

    def ancestors(self, type_):
        names = {type_.name}
        for base in type_.bases:
            resolved = self.resolve(base, type_)
            names |= self.ancestors(resolved) if resolved else {bare_name(base)}
        return names

    def is_managed(self, type_):
        return "Managed" in self.ancestors(type_)

    def find_holders(self):
        """The names of the value types that hold references."""
        contents = dict(self.aliases)
        for type_ in self.types:
            if not self.is_managed(type_):
                contents[type_.name] = " ".join([member.type for member in type_.members] + type_.bases)
        holders = set(HOLDERS)
        while found := {name for name, text in contents.items() if name not in holders and holders & set(re.findall(r"\w+", text))}:
            holders |= found
        return holders

    def holds_references(self, member):
        return not member.type.endswith(("*", "&")) and bool(self.holders & set(re.findall(r"\w+", member.type)))

    def is_storable(self, member):
        """Callbacks, maps and plain structs are not data."""
        words = set(re.findall(r"\w+", re.sub(r"Ref<[^<>]*(<[^<>]*>)?>", "", member.type)))
        return not words & (self.holders | {"OrderedMap", "const"}) and not member.type.endswith(("*", "&"))

    def settings_records(self):
        """The records that can be reached from the project's settings."""
        ancestors = {id(type_): self.ancestors(type_) for type_ in self.types}
        reached, names = [], {"CoreSettings"}
        pending = [type_ for type_ in self.types if ancestors[id(type_)] & RECORD_ROOTS]
        while found := [type_ for type_ in pending if ancestors[id(type_)] & names and "CoreEventStep" not in ancestors[id(type_)]]:
            reached += found
            pending = [type_ for type_ in pending if not any(type_ is other for other in found)]
            for type_ in found:
                texts = [m.type for m in type_.members if m.is_public] + [b.partition("<")[2] for b in type_.bases]
                names |= set(re.findall(r"\w+", " ".join(texts))) - RECORD_ROOTS
        return reached


def unlisted_members(tree, type_):
    """The members that should be stored, and those that should be held, and are not."""
    registration = tree.registration_of(type_)
    listed = registration.stored | registration.held if registration else set()
    stores = bool(tree.ancestors(type_) & STORING_ROOTS)
    missing = [member for member in type_.members if member.name not in listed]
    stored = [m.name for m in missing if stores and m.is_public and tree.is_storable(m)]
    held = [m.name for m in missing if m.name not in stored and tree.holds_references(m) and not type_.traces_itself]
    return stored, held


def problems_of(tree, type_):
    if not tree.is_managed(type_):
        return
    stored, held = unlisted_members(tree, type_)
    registration = tree.registration_of(type_)
    if not type_.is_declared:
        if stored or held:
            yield "has no QARN_DECLARE"
        return
    if not registration:
        yield "is not registered"
        return
    if bare_name(registration.base) != bare_name(type_.bases[0]):
        yield f"is registered with the base {registration.base}"
    yield from (f"does not store {name}" for name in stored)
    yield from (f"does not list {name}, which holds references" for name in held)
    for member in type_.members:
        if "MakeDefault" in member.initialiser and (match := re.match(r"Ref<([\w:]+)>", member.type)):
            target = tree.resolve(match[1], type_)
            if not type_.template and not (target and tree.registration_of(target)):
                yield f"makes a default {match[1]}, which is not registered"
        # A GUID collection holds its elements by reference, as a `Ref` does; a pointer holds nothing.
        by_value = "" if member.type.endswith(("*", "&")) else re.sub(r"(Ref|GUIDCollection)<[^<>]*>", "", member.type)
        for name in set(re.findall(r"\w+", by_value)) & tree.holders:
            if (inner := tree.resolve(name, type_)) and untraced_members(tree, inner):
                yield f"holds a {name}, whose QARN_TRACED lacks {', '.join(untraced_members(tree, inner))}"


def untraced_members(tree, type_):
    return [m.name for m in type_.members if tree.holds_references(m) and m.name not in type_.traced and not type_.traces_itself]


def unmarked_indices(tree, type_):
    registration = tree.registration_of(type_)
    for member in type_.members if registration else []:
        is_index = re.search(r"IDs?\d?$", member.name) and member.type in ("int", "List<int>")
        if is_index and member.name in registration.stored - registration.marked:
            yield f"does not say what {member.name} refers to"


def macro_lines(macro, names):
    return "".join(f"    {macro}({', '.join(names[i:i + 30])});\n" for i in range(0, len(names), 30))


def described(stored, held):
    parts = ([f"stores {', '.join(stored)}"] if stored else []) + ([f"holds {', '.join(held)}"] if held else [])
    return "; ".join(parts)


def complete(tree, type_):
    """Adds what the class's registration lacks, creating the registration and its file if need be. Says what it
    wrote, or gives None when there was nothing to write."""
    stored, held = unlisted_members(tree, type_)
    lines = macro_lines("QARN_STORED", stored) + macro_lines("QARN_HOLDS", held)
    registration = tree.registration_of(type_)
    file = registration.file if registration else type_.header if type_.template else type_.header.with_suffix(".cpp")
    text = file.read_text() if file.exists() else f'#include "{type_.header.relative_to(SOURCE)}"\n'
    if registration:
        names = {member.name for member in type_.members}
        block = next(m for m in REGISTRATION.finditer(text) if re.search(rf"\b{type_.name}\b[^,]*,", m[1]))
        body = re.sub(r"    (QARN_STORED|QARN_HOLDS)\((.*?)\);\n", flags=re.S, string=block[2][:-1],
                      repl=lambda m: macro_lines(m[1], [name for name in split_arguments(m[2]) if name in names]))
        gone = sorted((registration.stored | registration.held) - names)
        if lines or gone:
            file.write_text(text[:block.start(2)] + "\n" + (body + lines).lstrip("\n") + "}" + text[block.end():])
            what = described(stored, held) + ("; " if lines and gone else "") + (f"no longer lists {', '.join(gone)}" if gone else "")
            return f"{file.relative_to(SOURCE.parent)}: {type_.name} now {what}"
        return None
    parameters = split_arguments(type_.template.strip()[len("template"):].strip()[1:-1]) if type_.template else []
    parameters = [parameter.split("=")[0].strip() for parameter in parameters]
    if not parameters:
        head = f"QARN_CLASS({type_.name}"
    elif parameters in (["class T"], ["typename T"]):
        head = f"QARN_GENERIC_CLASS({type_.name}"
    else:
        head = f"QARN_TEMPLATE_CLASS(({', '.join(parameters)}), ({type_.name}<{', '.join(p.split()[-1] for p in parameters)}>)"
    block = f"{head}, {type_.bases[0]}) " + (f"{{\n{lines}}}" if lines else "{}") + "\n\n"
    closing = f"}}  // namespace {type_.namespace}\n"
    if closing not in text:
        text += f"\nnamespace {type_.namespace} {{\n\n{closing}"
    first_body = None if type_.template else re.search(rf"^(?:///.*\n)*(?:[^\s/].*[ >&*])?{type_.name}::", text, re.M)
    position = first_body.start() if first_body and first_body.start() < text.rindex(closing) else text.rindex(closing)
    file.write_text(text[:position] + block + text[position:])
    what = described(stored, held)
    return f"{file.relative_to(SOURCE.parent)}: {type_.name} is registered" + (f", and {what}" if what else "")


# Enumerations whose names the data reference reads itself, since a header that only declares them is common.
READ_BY_REFERENCE = {"KeyCode"}
ENUMERATION = re.compile(r"^([ \t]*)enum class (\w+)\s*:\s*int\s*\{(.*?)\}", re.S | re.M)


def unnamed_enum_numbers():
    """The enumerations whose numbers leave 0 to 63 without a `NamedNumbers` beside them; a private one is never stored."""
    problems = []
    for header in sorted(SOURCE.rglob("*.h")):
        text = NOISE.sub(" ", header.read_text())
        for match in ENUMERATION.finditer(text):
            access = re.findall(r"\b(public|protected|private)\s*:", text[:match.start()])
            if match[1] and access and access[-1] != "public":
                continue
            numbers, number = [], -1
            for enumerator in split_arguments(match[3]):
                _, _, value = enumerator.partition("=")
                try:
                    number = int(value.strip(), 0) if value.strip() else number + 1
                except ValueError:
                    break
                numbers.append(number)
            outside = [n for n in numbers if not 0 <= n < 64]
            if outside and not re.search(rf"\bNamedNumbers\({match[2]}\)", text) and match[2] not in READ_BY_REFERENCE:
                problems.append(f"{header.relative_to(SOURCE)}: {match[2]} names the number {outside[0]}, outside 0 to "
                                f"63, but has no NamedNumbers({match[2]}) beside it")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--fix", action="store_true", help="complete the registrations first")
    parser.add_argument("paths", nargs="*", type=Path, default=[SOURCE], help="headers or folders (default: all)")
    options = parser.parse_args()
    paths = [path.resolve().with_suffix(".h") if path.is_file() else path.resolve() for path in options.paths]

    def chosen(types):
        return [type_ for type_ in types if any(type_.header.is_relative_to(path) for path in paths)]

    tree = Tree()
    if options.fix:
        for type_ in chosen(tree.types):
            if type_.is_declared and (written := complete(tree, type_)):
                print(f"wrote {written}")
        tree = Tree()
    problems = [(type_, problem) for type_ in chosen(tree.types) for problem in problems_of(tree, type_)]
    problems += [(type_, problem) for type_ in chosen(tree.settings_records()) for problem in unmarked_indices(tree, type_)]
    for type_, problem in problems:
        print(f"{type_.header.relative_to(SOURCE)}: {type_.name} {problem}")
    enum_problems = unnamed_enum_numbers() if options.paths == [SOURCE] else []
    for problem in enum_problems:
        print(problem)
    return 1 if problems or enum_problems else 0


if __name__ == "__main__":
    sys.exit(main())
