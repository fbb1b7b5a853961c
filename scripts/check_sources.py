#!/usr/bin/env python3
"""Checks the rules of the sources that a reader of one file would not see broken:
- every source that steers the compiler (taking in line or keeping apart by force, hinting a branch, asking ahead for
  memory, the processor's vector instructions by name, inline assembly) says what that gains and by which command it
  was measured: a comment in the file names `qarn-bench` or `callgrind`, or names another source whose comment does;
- every class that derives from an interface (a class named `IName`) inherits it `public virtual`, so that a class
  that comes to it by two ways holds it once;
- an interface has no state: its body declares functions, types and constants, and no data member;
- no constructor of a class that is not `final` calls a virtual function of the class or its bases, which would run
  the class's own rather than that of the object being made: such work goes in `OnConstructed()`. A call named with a
  class (`Base::Load()`) is let be, and so is one in a lambda's body, which runs later;
- no `co_await` holds a braced temporary (`co_await Wait(Spec{1, 2})`, `co_await Until({...})`), which g++ 12 destroys
  twice: it is named first;
- nothing sets or reads a locale, so that the C library's conversions and character classes read as in any other
  place: the process keeps the "C" locale that it starts with;
- the text codes' list of families names a code of every family of codes that begin with a letter, so that the
  project check takes none of them for a misspelt code ("#var" only marks the variables' codes, and is none)."""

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
INTERFACE_BODY = re.compile(r"^\s*class\s+(I[A-Z]\w*)\s*(?:final\s*)?(?::(?!:)[^;{]*)?\{", re.M)
# Up to the first brace of the expression, which clang-format writes right after a name or an opening bracket, or after
# a comma and a space, where it opens a braced temporary; a lambda's body follows its `]` or `)` and a space.
BRACED_AWAIT = re.compile(r"co_await\b[^;{}]*?(?:\w\{|\(\{|, \{)")
LOCALE = re.compile(r"\b(?:setlocale|newlocale|uselocale|imbue)\s*\(|std::locale\b|#include <c?locale>")
NOISE = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])+\'', re.S)
CLASS_HEAD = re.compile(r"^\s*(?:template\s*<[^;{]*?>\s*)?(?:class|struct)\s+(\w+)\s*(?:final\s*)?:(?!:)([^;{]*)\{", re.M)
# A class's head with its body, whether or not it has bases.
CLASS = re.compile(r"\b(?:class|struct)\s+(\w+)\s*(final\s*)?(?::(?!:)([^;{]*))?\{")
# What a class body declares virtual: an overrider, or a function declared `virtual`.
PARAMETERS = r"\((?:[^;{}()]|\([^;{}()]*\))*\)"
VIRTUAL = re.compile(rf"(\w+)\s*{PARAMETERS}[^;{{}}()=]*\b(?:override|final)\b|\bvirtual\b[^;{{}}(]*?\b(\w+)\s*\(")
QUALIFIED_CALL = re.compile(r"::(\w+)\s*\(")
TEMPLATE_ARGUMENTS = re.compile(r"<[^<>;{}]*>$")
# The start of a lambda's body: its capture, its parameters and what may stand between them and the body.
LAMBDA = re.compile(rf"\]\s*(?:{PARAMETERS})?\s*(?:mutable\s*)?(?:noexcept\s*)?(?:->\s*[\w:<>&* ]+?)?\s*\{{")
ACCESS = re.compile(r"\b(?:public|protected|private)\s*:")
# What follows a constructor's name: its parameters.
DECLARED = re.compile(r"\s*\(")
CALL = re.compile(r"(?<![\w.:>~])(?:this->)?(\w+)\s*\(")
TEXT_CODES = Path("src/framework/values/text/text_code.h")
TEXT_CODE = re.compile(r'static constexpr char (\w+)\[\] = "#([a-z][a-z0-9]*)')
FAMILIES = re.compile(r"Families\[\] = \{([^}]*)\}")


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


def await_problems(code):
    for match in BRACED_AWAIT.finditer(code):
        line = code.count("\n", 0, match.start()) + 1
        yield (f"line {line}: a braced temporary inside a co_await, which g++ 12 destroys twice; name it in a variable "
               "first")


def blanked(text):
    """The text with its comments and string literals made spaces, so that places and lines stay where they were."""
    return NOISE.sub(lambda noise: re.sub(r"[^\n]", " ", noise.group()), text)


BRACKETS = {"{": re.compile(r"[{}]"), "(": re.compile(r"[()]")}


def closing(code, start):
    """The place of the bracket that closes the one at `start`."""
    depth = 0
    for bracket in BRACKETS[code[start]].finditer(code, start):
        depth += 1 if bracket.group() in "{(" else -1
        if depth == 0:
            return bracket.start()
    return len(code)


def outermost(body):
    """A class body's declarations, each without the bodies inside it, and without its access label."""
    parts, depth, last = [], 0, 0
    for brace in BRACKETS["{"].finditer(body):
        if brace.group() == "{":
            if depth == 0:
                parts.append(body[last:brace.start()])
            depth += 1
        else:
            depth -= 1
            if depth == 0:
                parts.append(";")
                last = brace.end()
    parts.append(body[last:] if depth == 0 else "")
    declarations = "".join(parts).split(";")
    return [" ".join(ACCESS.sub(" ", declaration).split()) for declaration in declarations]


class Classes:
    """Every class of the sources: its bases, what it declares virtual, and whether it is final. A class of a header is
    known by its bare name; one that a source (`.cpp`) defines is known in that source alone, so that classes of the
    same name in two sources, as tests often have, are not taken for one."""

    def __init__(self, codes):
        self.bases, self.virtual, self.final = {}, {}, set()
        for file, code in codes.items():
            for match in CLASS.finditer(code):
                key = (file, match.group(1)) if file.suffix == ".cpp" else match.group(1)
                self.bases.setdefault(key, set()).update(bare_bases(match.group(3) or ""))
                body = code[match.end():closing(code, match.end() - 1)]
                declared = self.virtual.setdefault(key, set())
                for found in VIRTUAL.finditer(";".join(outermost(body))):
                    declared.add(found.group(1) or found.group(2))
                if match.group(2):
                    self.final.add(key)

    def key(self, file, name):
        """The class that the name means in the file: the file's own, or else that of a header."""
        return (file, name) if (file, name) in self.bases else name

    def ancestry(self, file, name):
        """The class and all that it derives from."""
        seen, waiting = set(), [self.key(file, name)]
        while waiting:
            if (next_ := waiting.pop()) not in seen:
                seen.add(next_)
                within = next_[0] if isinstance(next_, tuple) else None
                waiting += [self.key(within, base) for base in self.bases.get(next_, ())]
        return seen

    def virtual_of(self, file, name):
        ancestry = self.ancestry(file, name)
        names = {each[1] if isinstance(each, tuple) else each for each in ancestry}
        return {function for each in ancestry for function in self.virtual.get(each, ())} - names

    def is_final(self, file, name):
        return self.key(file, name) in self.final


def bare_bases(base_list):
    return {re.sub(r"<.*", "", base.split()[-1]).split("::")[-1] for base in bases(base_list) if base}


def constructor_body(code, name_end):
    """The place of the body's opening brace of the constructor whose parameters open at `name_end`, past its
    initializers' braces, or None for a declaration."""
    i = closing(code, name_end) + 1
    depth = 0
    while i < len(code) and code[i] != ";":
        depth += (code[i] == "(") - (code[i] == ")")
        if code[i] == "{" and depth == 0:
            before = code[max(0, i - 20):i].rstrip()
            if re.search(r"[\w>]$", before) and not re.search(r"\b(?:noexcept|const)$", before):
                i = closing(code, i)
            else:
                return i
        i += 1
    return None


def constructors(code):
    """Each constructor with a body: its class, where it starts and where its body opens."""
    for match in QUALIFIED_CALL.finditer(code):
        name = match.group(1)
        owner = TEMPLATE_ARGUMENTS.sub("", code[max(0, match.start() - 80):match.start()])
        if owner.endswith(name) and not owner[:-len(name)][-1:].isidentifier():
            if (body := constructor_body(code, match.end() - 1)) is not None:
                yield name, code.rindex(name, 0, match.start()), body
    for match in CLASS.finditer(code):
        name, end = match.group(1), closing(code, match.end() - 1)
        start = code.find(name, match.end(), end)
        while start >= 0:
            declared = DECLARED.match(code, start + len(name))
            before = code[max(0, start - 40):start].rstrip()
            if declared and re.search(r"(?:^|[;{}:]|\bexplicit|\bconstexpr)$", before):
                if code.count("{", match.end(), start) == code.count("}", match.end(), start):
                    if (body := constructor_body(code, declared.end() - 1)) is not None:
                        yield name, start, body
            start = code.find(name, start + len(name), end)


def without_lambda_bodies(code):
    at = 0
    while found := LAMBDA.search(code, at):
        end = closing(code, found.end() - 1)
        code = code[:found.end()] + re.sub(r"[^\n]", " ", code[found.end():end]) + code[end:]
        at = end
    return code


def constructor_problems(file, code, classes):
    for name, start, body in constructors(code):
        virtual = classes.virtual_of(file, name)
        if classes.is_final(file, name) or not virtual:
            continue
        for call in CALL.finditer(without_lambda_bodies(code[start:closing(code, body) + 1])):
            if call.group(1) in virtual:
                line = code.count("\n", 0, start + call.start()) + 1
                yield (f"line {line}: {name}'s constructor calls the virtual {call.group(1)}, which runs as {name}'s "
                       "own even in a class derived from it: make the class final, name the class in the call, or "
                       "call it from OnConstructed()")


def interface_state_problems(code):
    for match in INTERFACE_BODY.finditer(code):
        body = code[match.end():closing(code, match.end() - 1)]
        for declaration in outermost(body):
            if is_data_member(declaration):
                line = code.count("\n", 0, match.start()) + 1
                yield (f"line {line}: the interface {match.group(1)} holds `{declaration}`; an interface has no "
                       "state, which goes in the classes that implement it")


def is_data_member(declaration):
    """Whether a declaration of a class body is a data member: not a function, a type, a name taken in or a constant."""
    if not declaration or re.match(r"(?:using|friend|typedef|static_assert|QARN_\w+|enum|class|struct)\b|"
                                   r"static\s+(?:inline\s+)?(?:constexpr|const)\b", declaration):
        return False
    while (plain := re.sub(r"<[^<>]*>", "", declaration)) != declaration:
        declaration = plain
    function = re.search(r"(?:~?\w+|operator\s*\S+?)\s*\(", declaration)
    assigned = declaration.find("=")
    return not function or 0 <= assigned < function.start()


def locale_problems(text):
    code = NOISE.sub("", text)
    if found := LOCALE.search(code):
        yield f"{found.group()}: nothing depends on a locale, and the process keeps the \"C\" one"


def family_problems(text):
    """The families of text codes that the list of families leaves out."""
    codes = TEXT_CODE.findall(text)
    heads = dict(codes)
    listed = FAMILIES.search(text)
    named = {heads.get(name.strip()) for name in listed.group(1).split(",")} if listed else set()
    missing = sorted({head for _, head in codes} - named - {"var"})
    return [f"Families names no code of the family #{head}" for head in missing]


def main():
    files = [file for folder in ("src", "tests", "bench", "fuzz") for file in sorted((ROOT / folder).rglob("*"))
             if file.suffix in (".h", ".cpp")]
    texts = {file: file.read_text() for file in files}
    by_name = {}
    for file in files:
        if file.is_relative_to(ROOT / "src"):
            by_name.setdefault(file.name, []).append(file)
    interfaces = {name for file in by_name.values() for f in file for name in INTERFACE.findall(texts[f])}
    codes = {file: blanked(text) for file, text in texts.items()}
    classes = Classes(codes)
    problems = []
    for file in files:
        found = list(interface_problems(texts[file], interfaces)) + list(await_problems(codes[file]))
        found += locale_problems(texts[file])
        found += constructor_problems(file, codes[file], classes)
        found += interface_state_problems(codes[file])
        if file.is_relative_to(ROOT / "src"):
            found += steering_problems(file, texts[file], texts, by_name)
        if file == ROOT / TEXT_CODES:
            found += family_problems(texts[file])
        problems += [f"{file.relative_to(ROOT)}: {problem}" for problem in found]
    print("\n".join(problems), end="\n" if problems else "")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
