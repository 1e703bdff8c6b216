"""The SQL declarations of sql/talvo.sql, read into one data model.

sql/talvo.sql is the one list of the SQL functions; every generator (the signature
check, the fuzz table, the NULL and examples tests, the function reference, the symbol
test) reads it through parse() here.  parse() refuses, with the file and line, anything
it does not understand, so a declaration never slips past the generators unread.

    import declarations
    for f in declarations.parse("sql/talvo.sql"):
        f.sql_name, f.entry_point, f.family, f.arguments, f.result, f.c_signature()
        f.description, f.examples   # from the comment block above the declaration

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

Run as a script it lists what it read:
    declarations.py entry-points FILE     one entry point a line
    declarations.py summary FILE          one line per function with its C signature

A general text is one declared CSTRING(32767); with_text_width(functions, width) gives
the functions with those texts declared width wide (the text width the DBA chooses),
and legacy_script(functions, width) writes them back as a script of declarations.
"""

from __future__ import annotations

import dataclasses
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


EXAMPLE_PREFIX = "example:"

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
    """The description and examples of a function's comment: [(line number, text after '--')]."""
    paragraphs = [[]]
    examples = []
    for number, text in lines:
        where = f"{path}:{number}"
        text = text.strip()
        if text.lower().startswith("example"):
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
    return description, tuple(examples)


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
        description, examples = _comment(comment, f.sql_name, path)
        functions.append(dataclasses.replace(f, description=description, examples=examples,
                                             comment=tuple(text for _, text in comment)))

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
