"""The UDR face of the module, generated from sql/talvo.sql (read by declarations.py).

    udr_face.py routines DECLARATIONS OUTPUT
        the adapter's routine table (src/udr/routines.cpp includes it): per declared
        function its entry point, the SQL kinds of its result and arguments, and
        whether the result block is freed
    udr_face.py declarations DECLARATIONS OUTPUT [TEXT_WIDTH]
        talvo-udr.sql: each function as CREATE FUNCTION ... ENGINE UDR, with the same
        name, types and character sets; CSTRING(n) becomes VARCHAR(min(n, 32765)), or
        VARCHAR(min(n, TEXT_WIDTH)) when the DBA chooses a narrower general text width
    udr_face.py drop DECLARATIONS OUTPUT
        talvo-udr-drop.sql, which drops them again
"""

from __future__ import annotations

import os
import sys

import declarations
from generate import write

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


def udr_type(t, text_width: int = VARCHAR_MAX_BYTES) -> str:
    """The type of a UDR declaration for the type of a legacy one."""
    if not t.is_text:
        return t.name
    per_char = t.max_bytes_per_char if t.charset else DEFAULT_BYTES_PER_CHAR
    text = f"VARCHAR({min(t.length, text_width, VARCHAR_MAX_BYTES // per_char)})"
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


def udr_declarations(functions, source, text_width: int = VARCHAR_MAX_BYTES) -> str:
    lines = ["/* " + header(source, "declarations", "talvo:"),
             "   The functions through Firebird's UDR engine (Firebird 3 and later): talvo.so in the",
             "   server's plugins/udr directory, or in the path of UDR_config in plugins.conf.",
             "   Run in each database that uses them, e.g. isql-fb -i talvo-udr.sql. */"]
    family = None
    for f in functions:
        if f.family != family:
            family = f.family
            lines += ["", f"-- {family}"]
        arguments = ",\n".join(f"  A{i} {udr_type(a.type, text_width)}" for i, a in enumerate(f.sql_arguments, 1))
        lines += ["", f"CREATE FUNCTION {f.sql_name} (" + (f"\n{arguments})" if arguments else ")"),
                  f"  RETURNS {udr_type(f.result.type, text_width)}",
                  f"  EXTERNAL NAME '{external_name(f)}' ENGINE UDR;"]
    return "\n".join(lines) + "\n"


def drop(functions, source) -> str:
    lines = ["/* " + header(source, "drop", "talvo:") + " */", ""]
    lines += [f"DROP FUNCTION {f.sql_name};" for f in functions]
    return "\n".join(lines) + "\n"


GENERATORS = {"routines": routines, "declarations": udr_declarations, "drop": drop}


def main(argv) -> int:
    if not 4 <= len(argv) <= 5 or argv[1] not in GENERATORS or (len(argv) == 5 and argv[1] != "declarations"):
        print(__doc__, file=sys.stderr)
        return 2
    what, source, output = argv[1:4]
    try:
        options = {}
        if len(argv) == 5:
            options["text_width"] = int(argv[4])
            if not 1 <= options["text_width"] <= VARCHAR_MAX_BYTES:
                raise declarations.DeclarationError(f"text width {argv[4]} outside 1..{VARCHAR_MAX_BYTES}")
        text = GENERATORS[what](declarations.parse(source), "sql/" + os.path.basename(source), **options)
    except (declarations.DeclarationError, OSError, ValueError) as e:
        print(f"udr_face.py {what}: {e}", file=sys.stderr)
        return 1
    write(output, text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
