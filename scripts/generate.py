"""Sources generated from sql/talvo.sql at build time (see declarations.py).

    generate.py signature-check DECLARATIONS OUTPUT
        a translation unit that includes every public header ("talvo/public_headers.h",
        which the build writes) and asserts, for each declared function, that its C
        type is the one its declaration implies
    generate.py fuzz-table DECLARATIONS OUTPUT
        the fuzz target's table: one typed call per declared function
    generate.py sql-calls DECLARATIONS OUTPUT
        the SQL tests' table: each function's SQL name and argument types
    generate.py sql-examples DECLARATIONS OUTPUT
        the examples test's table: each function's examples from its comment, and the
        type its expected values are cast to
    generate.py declarations DECLARATIONS OUTPUT [--width N]
        the declarations again, general texts CSTRING(N) (default 32767: the file itself)
"""

from __future__ import annotations

import os
import sys

import declarations

HEADER = "// Generated from {source} by scripts/generate.py {what}: do not edit.\n"


def cxx_string(text: str) -> str:
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("?", "\\?") + '"'


def signature_check(functions, source) -> str:
    lines = [HEADER.format(source=source, what="signature-check"),
             "// Each declared function's C type is the one its SQL declaration implies.", "",
             '#include "talvo/public_headers.h"', "", "#include <type_traits>", ""]
    for f in functions:
        expected = f"{f.result.c_type} (*)({', '.join(a.c_type for a in f.arguments)})"
        message = f"{source}:{f.line}: {f.sql_name} declares {f.entry_point} as {f.c_signature()}; the C function differs"
        lines.append(f"static_assert(std::is_same_v<decltype(&{f.entry_point}), {expected}>,\n"
                     f"              {cxx_string(message)});")
    return "\n".join(lines) + "\n"


# The fuzz target's argument kinds (tests/fuzz/entry_points_fuzz.cpp), by C type.
FUZZ_KINDS = {
    "const int*": "Int",
    "const double*": "Double",
    "const short*": "Short",
    "const ISC_TIMESTAMP*": "Timestamp",
    "const ISC_DATE*": "Date",
    "const ISC_TIME*": "Time",
    "const char*": "Text",
    "char*": "WritableText",
    "BLOBCALLBACK": "Blob",
}


def fuzz_kind(f, a) -> str:
    if a.position == f.result.parameter:
        return "BlobOut"
    try:
        return FUZZ_KINDS[a.c_type]
    except KeyError:
        raise declarations.DeclarationError(f"{f.sql_name}: no fuzz argument kind for {a.c_type}")


def text_limit(t) -> str:
    """The most bytes a text of the type holds, or 0 for a type that is not text."""
    return str(t.length * t.max_bytes_per_char) if t.is_text else "0"


def fuzz_table(functions, source) -> str:
    lines = [HEADER.format(source=source, what="fuzz-table"),
             "// {entry point, SQL name, declared bytes of a text result (0: not text),",
             "//  whether the server frees the result, the typed call with the declared bytes",
             "//  of each text argument}", ""]
    for f in functions:
        kinds = ", ".join([f.result.c_type] + [fuzz_kind(f, a) for a in f.arguments])
        limits = ", ".join(text_limit(a.type) for a in f.arguments)
        lines.append(f'{{"{f.entry_point}", "{f.sql_name}", {text_limit(f.result.type)}, '
                     f'{"true" if f.result.free_it else "false"},\n'
                     f" [](In& in, const Entry& e) {{ invoke<{kinds}>(e, in, &{f.entry_point}, {{{{{limits}}}}}); }}}},")
    return "\n".join(lines) + "\n"


def sql_calls(functions, source) -> str:
    lines = [HEADER.format(source=source, what="sql-calls"),
             "// {SQL name, entry point, family, blob result, {SQL type of each argument of the call}}", ""]
    for f in functions:
        types = ", ".join(cxx_string(a.type.name) for a in f.sql_arguments)
        lines.append(f"{{{cxx_string(f.sql_name)}, {cxx_string(f.entry_point)}, {cxx_string(f.family)}, "
                     f"{'true' if f.result.is_blob else 'false'}, {{{types}}}}},")
    return "\n".join(lines) + "\n"


VARCHAR_MAX = 32765     # the longest VARCHAR of Firebird; CSTRING(32767) holds 32,767 bytes


def cast_type(f) -> str:
    """The SQL type an example's expected value is cast to: the declared result type,
    with a text as VARCHAR (CSTRING is no type of a cast) of at most VARCHAR_MAX."""
    t = f.result.type
    if f.result.is_blob:
        return "BLOB SUB_TYPE TEXT"
    if t.is_text:
        return f"VARCHAR({min(t.length, VARCHAR_MAX)})" + (f" CHARACTER SET {t.charset}" if t.charset else "")
    return t.name


def sql_examples(functions, source) -> str:
    lines = [HEADER.format(source=source, what="sql-examples"),
             "// {SQL name, family, type of the result's cast, described,",
             "//  {{line in " + source + ", expression, expected SQL literal}, ...}}", ""]
    for f in functions:
        examples = ", ".join(f"{{{e.line}, {cxx_string(e.expression)}, {cxx_string(e.expected)}}}"
                             for e in f.examples)
        lines.append(f"{{{cxx_string(f.sql_name)}, {cxx_string(f.family)}, {cxx_string(cast_type(f))}, "
                     f"{'true' if f.description else 'false'}, {{{examples}}}}},")
    return "\n".join(lines) + "\n"


def write(path: str, text: str):
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    with open(path + ".tmp", "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(path + ".tmp", path)


def run(argv, doc: str, generators: dict, program: str, widened=("declarations",)) -> int:
    """A generator's main: "WHAT DECLARATIONS OUTPUT", and "--width N" for the generators
    in widened, which take the width as their third argument."""
    arguments = declarations.generator_arguments(argv, generators, widened)
    if not arguments:
        print(doc, file=sys.stderr)
        return 2
    what, source, output, width = arguments
    try:
        functions = declarations.parse(source)
        extra = [declarations.GENERAL_TEXT_WIDTH if width is None else width] if what in widened else []
        text = generators[what](functions, "sql/" + os.path.basename(source), *extra)
    except (declarations.DeclarationError, OSError) as e:
        print(f"{program} {what}: {e}", file=sys.stderr)
        return 1
    write(output, text)
    return 0


def main(argv) -> int:
    generators = {"signature-check": signature_check, "fuzz-table": fuzz_table, "sql-calls": sql_calls,
                  "sql-examples": sql_examples,
                  "declarations": lambda functions, source, width: declarations.legacy_script(functions, width)}
    return run(argv, __doc__, generators, "generate.py")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
