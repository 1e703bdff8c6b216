"""The SQL declarations of sql/talvo.sql, read into one data model.

sql/talvo.sql is the one list of the SQL functions; every generator (the prototypes
of talvo/functions.h, the check that each is defined, the fuzz table, the NULL and
examples tests, the UDR face, the function reference, the symbol test) reads it
through parse() here, and every type it may use is a row of TYPES.  parse() refuses, with the file and line, anything
it does not understand, so a declaration never slips past the generators unread.

    import declarations
    for f in declarations.parse("sql/talvo.sql"):
        f.sql_name, f.entry_point, f.family, f.arguments, f.result, f.c_signature()
        f.description, f.examples   # from the comment block above the declaration
        f.volatile, f.null_values   # from its tags

The layout of the file:

    -- Family name                        a family line: one comment line, then a blank line

    -- What the function computes, in     the function's comment: directly above its
    -- one or two sentences.              DECLARE (no blank line between); description
    -- example: F_X(1, 'a') = 'b'         lines first, then one or more examples
    DECLARE EXTERNAL FUNCTION F_X ...

An example is `-- example: <SQL expression> = <expected>` on one line; the separator is
the last ` = ` outside quotes; the expression calls the function, the expected value is
a SQL literal: a number, a string in single quotes, a hexadecimal string (x'0D0A', with
or without a character set introducer), NULL, or timestamp/date/time '...'.
A function without a comment still parses (its description is empty and it has no
examples; the examples test fails for it).

Two tags may stand among the comment's lines (they are not part of the description):
    -- volatile                  the answer may change between calls (random numbers,
                                 UUIDs, the process language): not DETERMINISTIC
    -- null: value [2, 3]        SQL NULL in these argument positions (all, without
                                 numbers) is a value the function answers, not NULL

routines.manifest beside the declarations lists what the module exports besides them
(parse_manifest): the C-level routines and data objects with the public header that
declares each, and the UDR face's registration.

Run as a script it lists what it read:
    declarations.py entry-points FILE     one entry point a line
    declarations.py exports FILE          every exported symbol: the entry points, then the
                                          names of routines.manifest beside FILE
    declarations.py count FILE            the number of declared functions
    declarations.py summary FILE          one line per function with its C signature

A general text is one declared CSTRING(32767); with_text_width(functions, width) gives
the functions with those texts declared width wide (the text width the DBA chooses),
and legacy_script(functions, width) writes them back as a script of declarations.
"""

from __future__ import annotations

import dataclasses
import os
import re
import sys
from dataclasses import dataclass, replace
from typing import Optional

MODULE_NAME = "talvo"
CSTRING_MAX = 32767
# The width of a general text as sql/talvo.sql declares it.
GENERAL_TEXT_WIDTH = CSTRING_MAX
# The longest VARCHAR of Firebird, in bytes; CSTRING(32767) holds 32,767.
VARCHAR_MAX = 32765

@dataclass(frozen=True)
class TypeInfo:
    """One SQL type, and everything made from it: the C types of the entry points, the
    UDR adapter's kind and message layout, the fuzz target's argument, a test value."""
    sql: str                        # as a declaration writes it
    kind: Optional[str]             # the UDR adapter's Kind; None: a type talvo never declares
    message_type: str               # Firebird's message type code (ibase.h)
    message_name: str               # how the UDR face names the type in its errors
    size: int = 0                   # bytes of the value in a message (0: sized by the declaration)
    c_value: Optional[str] = None   # the C type of the value (None: a text or a blob record)
    c_argument: Optional[str] = None
    c_result: Optional[str] = None
    fuzz: Optional[str] = None      # the fuzz target's argument kind
    ordinary: Optional[str] = None  # an ordinary SQL value of the type (the NULL test's)
    field_type: int = 0             # the type's code where the system tables record it (RDB$FIELD_TYPE)


# The one type table.  BLOB arguments are the server's blob access record; a blob result
# is the output record, declared as RETURNS PARAMETER n, taken as the last argument and
# returned.  The rows without a kind are Firebird types that a declaration of its own
# may give a talvo function (the UDR face names them when it refuses one).
TYPES = (
    TypeInfo("INTEGER", "Integer", "SQL_LONG", "INTEGER", 4, "int", "const int*", "int*", "Int", "1",
             field_type=8),
    TypeInfo("SMALLINT", "Smallint", "SQL_SHORT", "SMALLINT", 2, "short", "const short*", "short*", "Short", "1",
             field_type=7),
    TypeInfo("DOUBLE PRECISION", "Double", "SQL_DOUBLE", "DOUBLE PRECISION", 8, "double", "const double*",
             "double*", "Double", "1.5", field_type=27),
    TypeInfo("TIMESTAMP", "Timestamp", "SQL_TIMESTAMP", "TIMESTAMP", 8, "ISC_TIMESTAMP", "const ISC_TIMESTAMP*",
             "ISC_TIMESTAMP*", "Timestamp", "timestamp '2010-01-05 10:20:30'", field_type=35),
    TypeInfo("DATE", "Date", "SQL_TYPE_DATE", "DATE", 4, "ISC_DATE", "const ISC_DATE*", "ISC_DATE*", "Date",
             "date '2010-01-05'", field_type=12),
    TypeInfo("TIME", "Time", "SQL_TYPE_TIME", "TIME", 4, "ISC_TIME", "const ISC_TIME*", "ISC_TIME*", "Time",
             "time '10:20:30'", field_type=13),
    TypeInfo("CSTRING", "Text", "SQL_VARYING", "VARCHAR", 0, None, "const char*", "char*", "Text", "'a'",
             field_type=40),
    TypeInfo("BLOB", "Blob", "SQL_BLOB", "BLOB", 8, None, "BLOBCALLBACK", "BLOBCALLBACK", "Blob",
             "cast('a' as blob sub_type text)", field_type=261),
    TypeInfo("BIGINT", None, "SQL_INT64", "BIGINT", field_type=16),
    TypeInfo("FLOAT", None, "SQL_FLOAT", "FLOAT", field_type=10),
    TypeInfo("D_FLOAT", None, "SQL_D_FLOAT", "D_FLOAT", field_type=11),
    TypeInfo("CHAR", None, "SQL_TEXT", "CHAR", field_type=14),
    TypeInfo("BOOLEAN", None, "SQL_BOOLEAN", "BOOLEAN", field_type=23),
)
DECLARED_TYPES = {t.sql: t for t in TYPES if t.kind}
# The code of a VARCHAR, as the UDR face declares a CSTRING.
VARCHAR_FIELD_TYPE = 37

# Multi-byte character sets and the most bytes of one character (the others take one).
MULTI_BYTE_CHARSETS = {"UTF8": 4, "UNICODE_FSS": 3}

# Entry points whose C argument deliberately differs from the table: r_c hands its
# argument back as its result, so it takes it writable. (C type, fuzz kind)
C_ARGUMENT_OVERRIDES = {("r_c", 1): ("char*", "WritableText")}


class DeclarationError(Exception):
    pass


@dataclass(frozen=True)
class SqlType:
    name: str                       # a key of DECLARED_TYPES
    length: Optional[int] = None    # CSTRING(n)
    charset: Optional[str] = None   # CHARACTER SET x of a CSTRING

    @property
    def is_text(self) -> bool:
        return self.name == "CSTRING"

    @property
    def is_blob(self) -> bool:
        return self.name == "BLOB"

    @property
    def info(self) -> TypeInfo:
        return DECLARED_TYPES[self.name]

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
class Example:
    expression: str                 # SQL that calls the function, e.g. "F_X(1, 'a')"
    expected: str                   # a SQL literal of the result, e.g. "'b'", "NULL", "2.5"
    line: int                       # where the example stands in the file


@dataclass(frozen=True)
class Function:
    sql_name: str
    entry_point: str
    family: str                     # the family line above the declaration
    arguments: tuple                # every declared argument, a blob result's record included
    result: Result
    line: int                       # where the declaration starts in the file
    description: str = ""           # the comment's text lines, joined
    examples: tuple = ()            # Example, in file order
    comment: tuple = ()             # the comment's lines as written, after their "--"
    volatile: bool = False          # "-- volatile": the answer may change between calls
    null_values: tuple = ()         # "-- null: value [n, ...]": argument positions where NULL is a value

    @property
    def deterministic(self) -> bool:
        """The same arguments give the same answer: the UDR face declares it DETERMINISTIC."""
        return not self.volatile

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
        for name in DECLARED_TYPES:
            if name != "CSTRING" and self.accept(*name.split()):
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
        self.fail("expected a type (" + ", ".join(DECLARED_TYPES) + ")")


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
        Argument(i, t, C_ARGUMENT_OVERRIDES.get((entry_point, i), (t.info.c_argument,))[0], null)
        for i, (t, null) in enumerate(declared, 1))
    result = Result(result_type, result_type.info.c_result, free_it, parameter)
    return Function(sql_name, entry_point, family, arguments, result, line)


EXAMPLE_PREFIX = "example:"
VOLATILE_TAG = "volatile"
NULL_TAG = "null:"
_NULL_TAG = re.compile(r"null: value(?: (\d+(?:, \d+)*))?")

# The expected value of an example: a number, a string (quotes doubled inside), a string
# of hexadecimal bytes (with a character set introducer or without), NULL, or a timestamp,
# date or time literal.
_LITERAL = re.compile(r"""-?\d+(?:\.\d+)?(?:[eE][+-]?\d+)?
                      |'(?:[^']|'')*'
                      |(?:_[A-Z0-9_]+\s+)?X'(?:[0-9A-F]{2})*'
                      |NULL
                      |(?:TIMESTAMP|DATE|TIME)\s+'[^']*'""", re.IGNORECASE | re.VERBOSE)


def _outside_quotes(text: str):
    """Positions of text that are outside single-quoted strings; None if a quote is open."""
    positions = []
    quoted = False
    for i, c in enumerate(text):
        if c == "'":
            quoted = not quoted
        elif not quoted:
            positions.append(i)
    return None if quoted else positions


def _example(text: str, sql_name: str, path: str, number: int) -> Example:
    where = f"{path}:{number}"
    outside = _outside_quotes(text)
    if outside is None:
        raise DeclarationError(f"{where}: {sql_name}: example with an unclosed quote: {text!r}")
    outside = set(outside)
    separators = [i for i in range(len(text) - 2) if text[i:i + 3] == " = " and i + 1 in outside]
    if not separators:
        raise DeclarationError(f"{where}: {sql_name}: example without ' = ' between the expression "
                               f"and its result: {text!r}")
    expression, expected = text[:separators[-1]].strip(), text[separators[-1] + 3:].strip()
    if not _LITERAL.fullmatch(expected):
        raise DeclarationError(f"{where}: {sql_name}: the expected value {expected!r} is not a SQL literal "
                               "(a number, 'text', x'hex', NULL, timestamp/date/time '...')")
    depth = 0
    for i in sorted(i for i in outside if i < len(expression)):
        depth += {"(": 1, ")": -1}.get(expression[i], 0)
        if depth < 0:
            break
    if depth != 0:
        raise DeclarationError(f"{where}: {sql_name}: unbalanced parentheses in the example {expression!r}")
    unquoted = "".join(c if i in outside else " " for i, c in enumerate(expression))
    if not re.search(rf"(?<![A-Za-z0-9_$]){re.escape(sql_name)}\s*\(", unquoted, re.IGNORECASE):
        raise DeclarationError(f"{where}: {sql_name}: the example {expression!r} does not call {sql_name}")
    return Example(expression, expected, number)


def _comment(lines: list, sql_name: str, path: str):
    """The description, examples and tags of a function's comment: [(line number, text after '--')].
    Tags: "volatile"; "null: value" (every argument) or "null: value 2, 3" (those positions)."""
    paragraphs = [[]]
    examples = []
    tags = {}
    for number, text in lines:
        where = f"{path}:{number}"
        text = text.strip()
        if text == VOLATILE_TAG or text.startswith(NULL_TAG):
            key = "volatile" if text == VOLATILE_TAG else "null"
            m = _NULL_TAG.fullmatch(text)
            if key == "null" and not m:
                raise DeclarationError(f"{where}: {sql_name}: a NULL tag is written '-- null: value' "
                                       f"or '-- null: value 2, 3' (argument positions): {text!r}")
            if key in tags:
                raise DeclarationError(f"{where}: {sql_name}: tagged {key!r} twice")
            tags[key] = (number, tuple(int(n) for n in m.group(1).split(", ")) if key == "null" and m.group(1)
                         else None)
        elif text.lower().startswith("example"):
            if not text.startswith(EXAMPLE_PREFIX + " "):
                raise DeclarationError(f"{where}: {sql_name}: an example is written "
                                       f"'-- {EXAMPLE_PREFIX} <expression> = <expected>': {text!r}")
            examples.append(_example(text[len(EXAMPLE_PREFIX):].strip(), sql_name, path, number))
        elif examples:
            raise DeclarationError(f"{where}: {sql_name}: description after the examples: {text!r}")
        elif text:
            paragraphs[-1].append(text)
        elif paragraphs[-1]:
            paragraphs.append([])
    description = "\n\n".join(" ".join(p) for p in paragraphs if p)
    return description, tuple(examples), tags


def parse_text(text: str, path: str = "<text>") -> list:
    """Every declaration of a script, in file order."""
    functions = []
    family = None
    comment = []        # (line number, text) of the "--" lines just read
    pending = []        # lines of the declaration being read
    start = 0
    in_comment = False

    def declare(declaration: str):
        f = _declaration(declaration, family, path, start)
        description, examples, tags = _comment(comment, f.sql_name, path)
        null_values = ()
        if "null" in tags:
            number, positions = tags["null"]
            count = len(f.sql_arguments)
            null_values = positions or tuple(range(1, count + 1))
            wrong = [p for p in null_values if not 1 <= p <= count]
            if not count or wrong or len(set(null_values)) != len(null_values):
                raise DeclarationError(f"{path}:{number}: {f.sql_name}: the NULL tag names argument "
                                       f"{', '.join(map(str, wrong or null_values))}, but the function takes "
                                       f"{count} argument{'' if count == 1 else 's'} (each named once)")
        functions.append(dataclasses.replace(f, description=description, examples=examples,
                                             comment=tuple(text for _, text in comment),
                                             volatile="volatile" in tags, null_values=null_values))

    for number, raw in enumerate(text.splitlines(), 1):
        line = raw.strip()
        if in_comment:
            in_comment = "*/" not in line
            continue
        if pending:
            pending.append(raw)
            if ";" in line:
                declare("\n".join(pending))
                pending, comment = [], []
            continue
        if not line:
            if comment:
                # A comment followed by a blank line names the family of what follows.
                if len(comment) != 1 or not comment[0][1].strip():
                    raise DeclarationError(
                        f"{path}:{comment[0][0]}: a comment followed by a blank line is a family line: "
                        "one '-- Family' line (a function's comment stands directly above its DECLARE)")
                family = comment[0][1].strip()
                comment = []
            continue
        if line.startswith("/*"):
            if comment:
                raise DeclarationError(f"{path}:{number}: a '/*' comment after '--' lines")
            in_comment = "*/" not in line[2:]
            continue
        if line == "--" or line.startswith("-- "):
            comment.append((number, line[2:]))
            continue
        if line.upper().startswith("DECLARE EXTERNAL FUNCTION"):
            if family is None:
                raise DeclarationError(f"{path}:{number}: a declaration before the first '-- family' line")
            start = number
            pending = [raw]
            if ";" in line:
                declare(raw)
                pending, comment = [], []
            continue
        raise DeclarationError(f"{path}:{number}: not a declaration, a family line or a comment: {line!r}")
    if comment:
        raise DeclarationError(f"{path}:{comment[0][0]}: a comment at the end, above no declaration")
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
            lines += [""] + ["--" + text for text in f.comment] + [f.legacy_declaration()]
    return "\n".join(lines) + "\n"


def parse(path: str) -> list:
    with open(path, encoding="utf-8") as f:
        return parse_text(f.read(), path)


# sql/routines.manifest: what the module exports besides the SQL functions.
MANIFEST_NAME = "routines.manifest"
MANIFEST_KINDS = ("routine", "data", "registration")


@dataclass(frozen=True)
class Exported:
    kind: str                       # routine (a C-level routine), data (a data object), registration
    name: str
    header: Optional[str]           # the public header that declares it (routines and data objects)
    line: int


def manifest_path(declarations_path: str) -> str:
    """The manifest beside the declarations."""
    return os.path.join(os.path.dirname(declarations_path), MANIFEST_NAME)


def parse_manifest(path: str, functions=()) -> list:
    """The manifest's entries: "KIND NAME [HEADER]" a line, '#' comments; refuses a name
    listed twice or one that the declarations also name."""
    entries = []
    seen = {f.entry_point: f"{f.sql_name} at {f.line}" for f in functions}
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    for number, line in enumerate(lines, 1):
        words = line.split("#", 1)[0].split()
        if not words:
            continue
        where = f"{path}:{number}"
        if words[0] not in MANIFEST_KINDS or len(words) != (2 if words[0] == "registration" else 3):
            raise DeclarationError(f"{where}: expected 'routine NAME HEADER', 'data NAME HEADER' or "
                                   f"'registration NAME', found {line.strip()!r}")
        kind, name = words[0], words[1]
        if name in seen:
            raise DeclarationError(f"{where}: {name} listed twice (also {seen[name]})")
        seen[name] = f"line {number}"
        entries.append(Exported(kind, name, words[2] if len(words) == 3 else None, number))
    return entries


def exported_names(path: str) -> list:
    """Every symbol the module exports: the declared entry points, then the manifest's names."""
    functions = parse(path)
    return [f.entry_point for f in functions] + [e.name for e in parse_manifest(manifest_path(path), functions)]


def main(argv) -> int:
    if len(argv) != 3 or argv[1] not in ("entry-points", "exports", "summary", "count"):
        print(__doc__.split("\n\n")[-1], file=sys.stderr)
        return 2
    try:
        if argv[1] == "exports":
            print("\n".join(exported_names(argv[2])))
            return 0
        functions = parse(argv[2])
    except (DeclarationError, OSError) as e:
        print(f"declarations: {e}", file=sys.stderr)
        return 1
    if argv[1] == "count":
        print(len(functions))
    elif argv[1] == "entry-points":
        print("\n".join(f.entry_point for f in functions))
    else:
        print("\n".join(f"{f.sql_name} {f.entry_point}: {f.c_signature()}" for f in functions))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
