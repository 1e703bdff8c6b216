"""The UDR face of the module, generated from sql/talvo.sql (read by declarations.py).

    udr_face.py routines DECLARATIONS OUTPUT
        the adapter's routine table (src/udr/routines.cpp includes it): per declared
        function its entry point, the SQL kinds of its result and arguments, and
        whether the result block is freed
    udr_face.py declarations DECLARATIONS OUTPUT [--width N]
        talvo-udr.sql: each function as CREATE FUNCTION ... ENGINE UDR, with the same
        name, types and character sets; CSTRING(n) becomes VARCHAR(min(n, 32765)), after
        the general texts (CSTRING(32767)) are taken as CSTRING(N) (default 32767)
"""

from __future__ import annotations

import sys

import declarations
import generate

# The longest VARCHAR in bytes.
VARCHAR_MAX_BYTES = 32765
# A text without a character set takes the database's, which may be UTF8.
DEFAULT_BYTES_PER_CHAR = 4

KINDS = {
    "INTEGER": "Integer",
    "SMALLINT": "Smallint",
    "DOUBLE PRECISION": "Double",
    "TIMESTAMP": "Timestamp",
    "DATE": "Date",
    "TIME": "Time",
    "CSTRING": "Text",
    "BLOB": "Blob",
}


def kind(t) -> str:
    return "K::" + KINDS[t.name]


def udr_length(t, text_width: int = VARCHAR_MAX_BYTES) -> int:
    """The characters of the VARCHAR that a UDR declaration gives a legacy text type."""
    per_char = t.max_bytes_per_char if t.charset else DEFAULT_BYTES_PER_CHAR
    return min(t.length, text_width, VARCHAR_MAX_BYTES // per_char)


def udr_type(t, text_width: int = VARCHAR_MAX_BYTES) -> str:
    """The type of a UDR declaration for the type of a legacy one."""
    if not t.is_text:
        return t.name
    text = f"VARCHAR({udr_length(t, text_width)})"
    return f"{text} CHARACTER SET {t.charset}" if t.charset else text


def external_name(f) -> str:
    return f"{declarations.MODULE_NAME}!{f.entry_point}"


def header(source: str, what: str, comment: str) -> str:
    return f"{comment} Generated from {source} by scripts/udr_face.py {what}: do not edit."


def routines(functions, source) -> str:
    lines = [header(source, "routines", "//"),
             "// routine<&entry point, result kind, argument kinds...>(name, result block freed)", ""]
    for f in functions:
        kinds = ", ".join([f"&::{f.entry_point}", kind(f.result.type)] + [kind(a.type) for a in f.sql_arguments])
        frees = "true" if f.result.free_it else "false"
        lines.append(f'routine<{kinds}>("{f.entry_point}", {frees}),')
    return "\n".join(lines) + "\n"


def udr_declarations(functions, source, width=declarations.GENERAL_TEXT_WIDTH) -> str:
    functions = declarations.with_text_width(functions, width)
    lines = ["/* " + header(source, "declarations", "talvo:"),
             "   The functions through Firebird's UDR engine (Firebird 3 and later): talvo.so in the",
             "   server's plugins/udr directory, or in the path of UDR_config in plugins.conf.",
             "   Run in each database that uses them, e.g. isql-fb -i talvo-udr.sql. */"]
    family = None
    for f in functions:
        if f.family != family:
            family = f.family
            lines += ["", f"-- {family}"]
        lines += ["", udr_declaration(f)]
    return "\n".join(lines) + "\n"


def udr_declaration(f) -> str:
    """CREATE FUNCTION ... ENGINE UDR for one function."""
    arguments = ",\n".join(f"  A{i} {udr_type(a.type)}" for i, a in enumerate(f.sql_arguments, 1))
    return "\n".join([f"CREATE FUNCTION {f.sql_name} (" + (f"\n{arguments})" if arguments else ")"),
                      f"  RETURNS {udr_type(f.result.type)}",
                      f"  EXTERNAL NAME '{external_name(f)}' ENGINE UDR;"])


GENERATORS = {"routines": routines, "declarations": udr_declarations}


def main(argv) -> int:
    return generate.run(argv, __doc__, GENERATORS, "udr_face.py")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
