"""The UDR face of the module, generated from sql/talvo.sql (read by declarations.py).

    udr_face.py kinds DECLARATIONS OUTPUT
        udr_kinds.h: the adapter's Kind, each kind's message type and C type, from the
        type table of declarations.py
    udr_face.py routines DECLARATIONS OUTPUT
        the adapter's routine table (src/udr/routines.cpp includes it): per declared
        function its entry point, the SQL kinds of its result and arguments, and
        whether the result block is freed
    udr_face.py declarations DECLARATIONS OUTPUT [--width N]
        talvo-udr.sql: each function as CREATE FUNCTION ... ENGINE UDR, with the same
        name, types and character sets, DETERMINISTIC unless tagged volatile; CSTRING(n) becomes VARCHAR(min(n, 32765)), after
        the general texts (CSTRING(32767)) are taken as CSTRING(N) (default 32767)
"""

from __future__ import annotations

import sys

import declarations
import generate

# A text without a character set takes the database's, which may be UTF8.
DEFAULT_BYTES_PER_CHAR = 4



def kind(t) -> str:
    return "K::" + t.info.kind


def kinds(functions, source) -> str:
    """The adapter's kinds and what it knows of each, from the type table of declarations.py."""
    declared = [t for t in declarations.TYPES if t.kind]
    lines = [header(source, "kinds", "//"),
             "// The SQL kinds of the UDR adapter: every type a declaration of sql/talvo.sql may use,",
             "// and the other message types it names when a declaration of its own is refused.",
             "#pragma once", "", "#include <ibase.h>", "", "namespace talvo::udr {", "",
             "enum class Kind : unsigned char { " + ", ".join(t.kind for t in declared) + " };", "",
             "struct MessageType {",
             "    const char* sql;    // the type's name in a declaration",
             "    unsigned type;      // the message type code",
             "    unsigned size;      // bytes of the value in a message (0: sized by the declaration)",
             "};", "",
             "// By Kind, then the types no talvo function is declared with.",
             "inline constexpr MessageType kMessageTypes[] = {"]
    lines += [f'    {{"{t.message_name}", {t.message_type}, {t.size}}},' for t in declarations.TYPES]
    lines += ["};", "",
              "constexpr const MessageType& message_type(Kind k) { return kMessageTypes[static_cast<unsigned>(k)]; }", "",
              "// The C type of each kind that is passed as a value, as an argument and as a result.",
              "template <Kind K> struct Value;"]
    lines += [f"template <> struct Value<Kind::{t.kind}> {{ using type = {t.c_value}; }};" for t in declared if t.c_value]
    lines += ["", "}  // namespace talvo::udr"]
    return "\n".join(lines) + "\n"


def udr_length(t, text_width: int = declarations.VARCHAR_MAX) -> int:
    """The characters of the VARCHAR that a UDR declaration gives a legacy text type."""
    per_char = t.max_bytes_per_char if t.charset else DEFAULT_BYTES_PER_CHAR
    return min(t.length, text_width, declarations.VARCHAR_MAX // per_char)


def udr_type(t, text_width: int = declarations.VARCHAR_MAX) -> str:
    """The type of a UDR declaration for the type of a legacy one."""
    if not t.is_text:
        return t.name
    text = f"VARCHAR({udr_length(t, text_width)})"
    return f"{text} CHARACTER SET {t.charset}" if t.charset else text


def external_name(f) -> str:
    return f"{declarations.MODULE_NAME}!{f.entry_point}"


def header(source: str, what: str, comment: str) -> str:
    return f"{comment} Generated from {generate.shown(source)} by scripts/udr_face.py {what}: do not edit."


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
    for family, members in declarations.by_family(functions):
        lines += ["", f"-- {family}"]
        for f in members:
            lines += ["", udr_declaration(f)]
    return "\n".join(lines) + "\n"


def udr_declaration(f) -> str:
    """CREATE FUNCTION ... ENGINE UDR for one function; DETERMINISTIC unless its comment
    tags it volatile."""
    arguments = ",\n".join(f"  A{i} {udr_type(a.type)}" for i, a in enumerate(f.sql_arguments, 1))
    return "\n".join([f"CREATE FUNCTION {f.sql_name} (" + (f"\n{arguments})" if arguments else ")"),
                      f"  RETURNS {udr_type(f.result.type)}" + (" DETERMINISTIC" if f.deterministic else ""),
                      f"  EXTERNAL NAME '{external_name(f)}' ENGINE UDR;"])


GENERATORS = {"kinds": kinds, "routines": routines, "declarations": udr_declarations}


def main(argv) -> int:
    return generate.run(argv, __doc__, GENERATORS, "udr_face.py")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
