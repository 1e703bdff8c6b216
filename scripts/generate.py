"""Sources generated from sql/talvo.sql at build time (see declarations.py).

    generate.py functions-header DECLARATIONS OUTPUT
        talvo/functions.h: the prototype of every declared function's entry point, the
        C type its declaration implies (a definition of another type does not compile)
    generate.py manifest-check DECLARATIONS OUTPUT
        a translation unit that includes the headers of routines.manifest (beside the
        declarations) and fails to compile when one does not declare what it lists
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


def shown(path: str) -> str:
    """A file of sql/ as the generated files name it, wherever the build reads it."""
    return "sql/" + os.path.basename(path)


def cxx_string(text: str) -> str:
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("?", "\\?") + '"'


def c_declarator(f) -> str:
    """The prototype of the entry point, e.g. 'int* year(const ISC_TIMESTAMP*)'."""
    return f"{f.result.c_type} {f.entry_point}({', '.join(a.c_type for a in f.arguments) or 'void'})"


def functions_header(functions, source) -> str:
    lines = [HEADER.format(source=shown(source), what="functions-header"),
             "// The entry point of every SQL function, one prototype per declaration of " + shown(source) + ",",
             "// which is the one place to add or change a function; the C-level routines and the",
             "// data objects are in the hand-written headers that sql/routines.manifest names.",
             "#pragma once", "", "#include <ibase.h>", "",
             "#ifdef __cplusplus", 'extern "C" {', "#endif"]
    for family, members in declarations.by_family(functions):
        lines += ["", f"// {family}"]
        for f in members:
            lines.append(f"{c_declarator(f)};  // {shown(source)}:{f.line} {f.sql_name}")
    lines += ["", "#ifdef __cplusplus", "}", "#endif"]
    return "\n".join(lines) + "\n"


def manifest_check(functions, source) -> str:
    """A translation unit that fails to compile when a header of the manifest does not
    declare what the manifest lists there."""
    path = declarations.manifest_path(source)
    entries = [e for e in declarations.parse_manifest(path, functions) if e.header]
    path = shown(path)
    lines = [HEADER.format(source=path, what="manifest-check"),
             "// Each C-level routine and data object of the manifest is declared in the header it names.", ""]
    lines += [f'#include "{h}"' for h in dict.fromkeys(e.header for e in entries)] + [""]
    for e in entries:
        lines.append(f"static_assert(sizeof(&{e.name}) != 0, {cxx_string(f'{path}:{e.line}: {e.name} ({e.header})')});")
    return "\n".join(lines) + "\n"


def fuzz_kind(f, a) -> str:
    if a.position == f.result.parameter:
        return "BlobOut"
    override = declarations.C_ARGUMENT_OVERRIDES.get((f.entry_point, a.position))
    return override[1] if override else a.type.info.fuzz


def text_limit(t) -> str:
    """The most bytes a text of the type holds, or 0 for a type that is not text."""
    return str(t.length * t.max_bytes_per_char) if t.is_text else "0"


def fuzz_table(functions, source) -> str:
    lines = [HEADER.format(source=shown(source), what="fuzz-table"),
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
    lines = [HEADER.format(source=shown(source), what="sql-calls"),
             "// {SQL name, entry point, family, blob result, volatile,",
             "//  {an ordinary value of each argument of the call}, {positions where NULL is a value}}", ""]
    for f in functions:
        values = ", ".join(cxx_string(a.type.info.ordinary) for a in f.sql_arguments)
        null_values = ", ".join(str(p) for p in f.null_values)
        lines.append(f"{{{cxx_string(f.sql_name)}, {cxx_string(f.entry_point)}, {cxx_string(f.family)}, "
                     f"{'true' if f.result.is_blob else 'false'}, {'true' if f.volatile else 'false'}, "
                     f"{{{values}}}, {{{null_values}}}}},")
    return "\n".join(lines) + "\n"


def cast_type(f) -> str:
    """The SQL type an example's expected value is cast to: the declared result type,
    with a text as VARCHAR (CSTRING is no type of a cast) of at most VARCHAR_MAX."""
    t = f.result.type
    if f.result.is_blob:
        return "BLOB SUB_TYPE TEXT"
    if t.is_text:
        return f"VARCHAR({min(t.length, declarations.VARCHAR_MAX)})" + (f" CHARACTER SET {t.charset}" if t.charset else "")
    return t.name


def sql_examples(functions, source) -> str:
    lines = [HEADER.format(source=shown(source), what="sql-examples"),
             "// {SQL name, family, type of the result's cast, described,",
             "//  {{line in " + shown(source) + ", expression, expected SQL literal}, ...}}", ""]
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
        text = generators[what](functions, source, *extra)
    except (declarations.DeclarationError, OSError) as e:
        print(f"{program} {what}: {e}", file=sys.stderr)
        return 1
    write(output, text)
    return 0


def main(argv) -> int:
    generators = {"functions-header": functions_header, "manifest-check": manifest_check,
                  "fuzz-table": fuzz_table, "sql-calls": sql_calls,
                  "sql-examples": sql_examples,
                  "declarations": lambda functions, source, width: declarations.legacy_script(functions, width)}
    return run(argv, __doc__, generators, "generate.py")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
