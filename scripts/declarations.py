"""The SQL declarations of sql/talvo.sql, read into one data model.

sql/talvo.sql is the one list of the SQL functions; every generator (the signature
check, the fuzz table, the NULL test, the README table, the symbol test) reads it
through parse() here.  parse() refuses, with the file and line, anything it does not
understand, so a declaration never slips past the generators unread.

    import declarations
    for f in declarations.parse("sql/talvo.sql"):
        f.sql_name, f.entry_point, f.family, f.arguments, f.result, f.c_signature()

Run as a script it lists what it read:
    declarations.py entry-points FILE     one entry point a line
    declarations.py summary FILE          one line per function with its C signature

A general text is one declared CSTRING(32767); with_text_width(functions, width) gives
the functions with those texts declared width wide (the text width the DBA chooses),
and legacy_script(functions, width) writes them back as a script of declarations.
"""

from __future__ import annotations

import re
import sys
from dataclasses import dataclass, replace
from typing import Optional

MODULE_NAME = "talvo"
CSTRING_MAX = 32767
# The width of a general text as sql/talvo.sql declares it.
GENERAL_TEXT_WIDTH = CSTRING_MAX

# SQL type -> (C type of an argument, C type of a result).  BLOB arguments are the
# server's blob access record; a blob result is the output record, declared as
# RETURNS PARAMETER n, taken as the last argument and returned.
C_TYPES = {
    "INTEGER": ("const int*", "int*"),
    "DOUBLE PRECISION": ("const double*", "double*"),
    "SMALLINT": ("const short*", "short*"),
    "TIMESTAMP": ("const ISC_TIMESTAMP*", "ISC_TIMESTAMP*"),
    "DATE": ("const ISC_DATE*", "ISC_DATE*"),
    "TIME": ("const ISC_TIME*", "ISC_TIME*"),
    "CSTRING": ("const char*", "char*"),
    "BLOB": ("BLOBCALLBACK", "BLOBCALLBACK"),
}

# Character sets whose characters take more than one byte (the others take one).
MULTI_BYTE_CHARSETS = {"UTF8": 4, "UNICODE_FSS": 3}

# Entry points whose C argument deliberately differs from the mapping above:
# r_c hands its argument back as its result, so it takes it writable.
C_ARGUMENT_OVERRIDES = {("r_c", 1): "char*"}


class DeclarationError(Exception):
    pass


@dataclass(frozen=True)
class SqlType:
    name: str                       # a key of C_TYPES
    length: Optional[int] = None    # CSTRING(n)
    charset: Optional[str] = None   # CHARACTER SET x of a CSTRING

    @property
    def is_text(self) -> bool:
        return self.name == "CSTRING"

    @property
    def is_blob(self) -> bool:
        return self.name == "BLOB"

    @property
    def max_bytes_per_char(self) -> int:
        """Bytes of one character of a text in its character set."""
        return MULTI_BYTE_CHARSETS.get(self.charset or "NONE", 1)

    def with_text_width(self, width: int) -> "SqlType":
        """A general text declared width wide; any other type unchanged."""
        return replace(self, length=width) if self.is_text and self.length == GENERAL_TEXT_WIDTH else self

    def sql(self) -> str:
        """The type as a declaration writes it."""
        if not self.is_text:
            return self.name
        text = f"CSTRING({self.length})"
        return f"{text} CHARACTER SET {self.charset}" if self.charset else text


@dataclass(frozen=True)
class Argument:
    position: int                   # 1-based, in declaration order
    type: SqlType
    c_type: str
    null: bool                      # declared NULL: SQL NULL arrives as a null pointer


@dataclass(frozen=True)
class Result:
    type: SqlType
    c_type: str
    free_it: bool                   # the server frees the returned block
    parameter: Optional[int] = None # RETURNS PARAMETER n: the n-th argument is the result

    @property
    def is_blob(self) -> bool:
        return self.parameter is not None


@dataclass(frozen=True)
class Function:
    sql_name: str
    entry_point: str
    family: str                     # the "-- " comment line above the declaration
    arguments: tuple                # every declared argument, a blob result's record included
    result: Result
    line: int                       # where the declaration starts in the file

    @property
    def sql_arguments(self) -> tuple:
        """The arguments an SQL call passes (a blob result's record is not one of them)."""
        return tuple(a for a in self.arguments if a.position != self.result.parameter)

    def c_signature(self) -> str:
        """The C function type, e.g. 'int*(const ISC_TIMESTAMP*, const int*)'."""
        return f"{self.result.c_type}({', '.join(a.c_type for a in self.arguments)})"

    def with_text_width(self, width: int) -> "Function":
        return replace(self, arguments=tuple(replace(a, type=a.type.with_text_width(width)) for a in self.arguments),
                       result=replace(self.result, type=self.result.type.with_text_width(width)))

    def legacy_declaration(self) -> str:
        """DECLARE EXTERNAL FUNCTION, laid out as in sql/talvo.sql."""
        lines = [f"DECLARE EXTERNAL FUNCTION {self.sql_name}"]
        if self.arguments:
            lines.append("  " + ", ".join(a.type.sql() + (" NULL" if a.null else "") for a in self.arguments))
        if self.result.is_blob:
            lines.append(f"  RETURNS PARAMETER {self.result.parameter}")
        else:
            lines.append(f"  RETURNS {self.result.type.sql()}" + (" FREE_IT" if self.result.free_it else ""))
        lines.append(f"  ENTRY_POINT '{self.entry_point}' MODULE_NAME '{MODULE_NAME}';")
        return "\n".join(lines)

    def legacy_drop(self) -> str:
        return f"DROP EXTERNAL FUNCTION {self.sql_name};"


_TOKEN = re.compile(r"\s*(?:(?P<string>'[^']*')|(?P<word>[A-Za-z_][A-Za-z0-9_$]*)|(?P<number>\d+)|(?P<punct>[(),;]))")


def _tokens(text: str, path: str, line: int):
    pos = 0
    text = text.rstrip()
    while pos < len(text):
        m = _TOKEN.match(text, pos)
        if not m:
            raise DeclarationError(f"{path}:{line}: cannot read {text[pos:].split()[0]!r}")
        pos = m.end()
        kind = m.lastgroup
        value = m.group(kind)
        yield kind, value.upper() if kind == "word" else value


class _Reader:
    def __init__(self, text: str, path: str, line: int):
        self.tokens = list(_tokens(text, path, line))
        self.at = 0
        self.where = f"{path}:{line}"

    def fail(self, what: str):
        got = self.tokens[self.at][1] if self.at < len(self.tokens) else "the end"
        raise DeclarationError(f"{self.where}: {what}, found {got!r}")

    def peek(self, *words: str) -> bool:
        end = self.at + len(words)
        return end <= len(self.tokens) and [t[1] for t in self.tokens[self.at:end]] == list(words)

    def accept(self, *words: str) -> bool:
        if self.peek(*words):
            self.at += len(words)
            return True
        return False

    def expect(self, *words: str):
        if not self.accept(*words):
            self.fail(f"expected {' '.join(words)}")

    def take(self, kind: str, what: str) -> str:
        if self.at < len(self.tokens) and self.tokens[self.at][0] == kind:
            self.at += 1
            return self.tokens[self.at - 1][1]
        self.fail(f"expected {what}")

    def sql_type(self) -> SqlType:
        for name in ("DOUBLE PRECISION", "INTEGER", "SMALLINT", "TIMESTAMP", "DATE", "TIME", "BLOB"):
            if self.accept(*name.split()):
                return SqlType(name)
        if self.accept("CSTRING"):
            self.expect("(")
            length = int(self.take("number", "a CSTRING length"))
            self.expect(")")
            if not 1 <= length <= CSTRING_MAX:
                raise DeclarationError(f"{self.where}: CSTRING({length}) outside 1..{CSTRING_MAX}")
            charset = None
            if self.accept("CHARACTER", "SET"):
                if self.peek("NULL") or self.peek("RETURNS") or self.peek("FREE_IT"):
                    self.fail("expected a character set")
                charset = self.take("word", "a character set")
            return SqlType("CSTRING", length, charset)
        self.fail("expected a type (" + ", ".join(C_TYPES) + ")")


def _declaration(text: str, family: str, path: str, line: int) -> Function:
    r = _Reader(text, path, line)
    r.expect("DECLARE", "EXTERNAL", "FUNCTION")
    sql_name = r.take("word", "the function name")
    declared = []
    if not r.peek("RETURNS"):
        while True:
            t = r.sql_type()
            declared.append((t, r.accept("NULL")))
            if not r.accept(","):
                break
    r.expect("RETURNS")
    if r.accept("PARAMETER"):
        n = int(r.take("number", "a parameter number"))
        if n != len(declared) or not declared[n - 1][0].is_blob:
            raise DeclarationError(f"{r.where}: {sql_name}: RETURNS PARAMETER {n} must name the last "
                                   "argument, a BLOB (the output blob record)")
        result_type, parameter, free_it = declared[n - 1][0], n, False
    else:
        result_type, parameter = r.sql_type(), None
        if result_type.is_blob:
            raise DeclarationError(f"{r.where}: {sql_name}: a blob result is declared RETURNS PARAMETER n")
        free_it = r.accept("FREE_IT")
    r.expect("ENTRY_POINT")
    entry_point = r.take("string", "the entry point name in quotes")[1:-1]
    r.expect("MODULE_NAME")
    module = r.take("string", "the module name in quotes")[1:-1]
    r.expect(";")
    if r.at != len(r.tokens):
        r.fail("expected the end of the declaration")
    if module != MODULE_NAME:
        raise DeclarationError(f"{r.where}: {sql_name}: module {module!r}, not {MODULE_NAME!r}")
    expected_name = entry_point.upper() if entry_point.startswith("f_") else "F_" + entry_point.upper()
    if sql_name != expected_name:
        raise DeclarationError(f"{r.where}: entry point {entry_point!r} is declared as {sql_name}, "
                               f"not {expected_name}")
    arguments = tuple(
        Argument(i, t, C_ARGUMENT_OVERRIDES.get((entry_point, i), C_TYPES[t.name][0]), null)
        for i, (t, null) in enumerate(declared, 1))
    result = Result(result_type, C_TYPES[result_type.name][1], free_it, parameter)
    return Function(sql_name, entry_point, family, arguments, result, line)


def parse_text(text: str, path: str = "<text>") -> list:
    """Every declaration of a script, in file order."""
    functions = []
    family = None
    pending = []        # lines of the declaration being read
    start = 0
    in_comment = False
    for number, raw in enumerate(text.splitlines(), 1):
        line = raw.strip()
        if in_comment:
            in_comment = "*/" not in line
            continue
        if pending:
            pending.append(raw)
            if ";" in line:
                functions.append(_declaration("\n".join(pending), family, path, start))
                pending = []
            continue
        if not line:
            continue
        if line.startswith("/*"):
            in_comment = "*/" not in line[2:]
            continue
        if line.startswith("-- "):
            family = line[3:].strip()
            continue
        if line.upper().startswith("DECLARE EXTERNAL FUNCTION"):
            if family is None:
                raise DeclarationError(f"{path}:{number}: a declaration before the first '-- family' line")
            start = number
            pending = [raw]
            if ";" in line:
                functions.append(_declaration(raw, family, path, start))
                pending = []
            continue
        raise DeclarationError(f"{path}:{number}: not a declaration, a family line or a comment: {line!r}")
    if in_comment:
        raise DeclarationError(f"{path}: unterminated comment")
    if pending:
        raise DeclarationError(f"{path}:{start}: declaration without its ';'")
    for key in ("sql_name", "entry_point"):
        seen = {}
        for f in functions:
            name = getattr(f, key)
            if name in seen:
                raise DeclarationError(f"{path}:{f.line}: {name} declared twice (first at line {seen[name]})")
            seen[name] = f.line
    if not functions:
        raise DeclarationError(f"{path}: no declarations")
    return functions


def check_text_width(width: int) -> int:
    if not 1 <= width <= CSTRING_MAX:
        raise DeclarationError(f"text width {width} outside 1..{CSTRING_MAX}")
    return width


def generator_arguments(argv, generators, widened=("declarations",)):
    """(what, source, output, width) of a generator's "WHAT DECLARATIONS OUTPUT [--width N]",
    or None when argv does not read so; width is None without --width, which only the
    generators in widened take."""
    if len(argv) not in (4, 6) or argv[1] not in generators:
        return None
    width = None
    if len(argv) == 6:
        if argv[1] not in widened or argv[4] != "--width" or not argv[5].isdigit():
            return None
        width = int(argv[5])
    return argv[1], argv[2], argv[3], width


def with_text_width(functions, width: int) -> list:
    """The functions with every general text declared CSTRING(width); shorter texts keep their sizes."""
    check_text_width(width)
    return [f.with_text_width(width) for f in functions]


def by_family(functions):
    """(family, [functions]) in file order."""
    groups = []
    for f in functions:
        if not groups or groups[-1][0] != f.family:
            groups.append((f.family, []))
        groups[-1][1].append(f)
    return groups


def legacy_script(functions, width: int = GENERAL_TEXT_WIDTH) -> str:
    """The declarations as a script, general texts CSTRING(width): at the default width
    exactly sql/talvo.sql."""
    lines = [f"/* talvo: SQL declarations of the external functions, general texts CSTRING({width}).",
             "   Run in a database whose server admits talvo.so (UdfAccess), e.g. isql-fb -i talvo.sql;",
             "   scripts/declare declares only the missing ones, at any text width. */"]
    for family, members in by_family(with_text_width(functions, width)):
        lines += ["", f"-- {family}"]
        for f in members:
            lines += ["", f.legacy_declaration()]
    return "\n".join(lines) + "\n"


def legacy_drop_script(functions) -> str:
    """Drops every declared function: exactly sql/talvo-drop.sql."""
    lines = ["/* talvo: drops every external function that talvo.sql declares. */"]
    for family, members in by_family(functions):
        lines += ["", f"-- {family}"] + [f.legacy_drop() for f in members]
    return "\n".join(lines) + "\n"


def parse(path: str) -> list:
    with open(path, encoding="utf-8") as f:
        return parse_text(f.read(), path)


def main(argv) -> int:
    if len(argv) != 3 or argv[1] not in ("entry-points", "summary"):
        print(__doc__.split("\n\n")[-1], file=sys.stderr)
        return 2
    try:
        functions = parse(argv[2])
    except (DeclarationError, OSError) as e:
        print(f"declarations: {e}", file=sys.stderr)
        return 1
    for f in functions:
        if argv[1] == "entry-points":
            print(f.entry_point)
        else:
            print(f"{f.sql_name} {f.entry_point}: {f.c_signature()}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
