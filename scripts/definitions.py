"""definitions.py NM DECLARATIONS STAMP OBJECT...: every function that sql/talvo.sql
declares, and every routine and data object of routines.manifest beside it, is defined
by one of the module's object files (read with NM).  A missing definition fails the
build with the line of its declaration and the definition to write; STAMP is written
when all are there.
"""

from __future__ import annotations

import re
import subprocess
import sys

import declarations
import generate


def defined_symbols(nm: str, objects) -> dict:
    """{symbol: the object file that defines it} of the global symbols of the object files."""
    out = subprocess.run([nm, "--defined-only", "--extern-only", "--format=posix", *objects],
                         check=True, capture_output=True, text=True).stdout
    defined = {}
    current = objects[0] if len(objects) == 1 else ""
    for line in out.splitlines():
        if line.endswith(":"):
            current = line[:-1]
        elif len(line.split()) >= 2:
            defined[line.split()[0]] = current
    return defined


def source_file(obj: str) -> str:
    """The source of a CMake object file (…/talvo_objects.dir/src/date/parts.cpp.o)."""
    m = re.search(r"\.dir/(.+)\.(o|obj)$", obj)
    return m.group(1) if m else obj


def home_of(f, functions, defined) -> str:
    """Where f belongs: the source that defines its nearest declared neighbour of the same
    family (the one before it, else the one after), or the family's name if none is defined."""
    family = [g for g in functions if g.family == f.family]
    at = family.index(f)
    for g in family[at - 1::-1] + family[at + 1:] if at else family[1:]:
        if g.entry_point in defined:
            return f"{source_file(defined[g.entry_point])} (beside {g.sql_name})"
    return f"its family's source ({f.family})"


def missing(functions, manifest, defined, source: str, manifest_source: str) -> list:
    """The messages for what no object defines."""
    messages = []
    for f in functions:
        if f.entry_point not in defined:
            messages.append(f"{source}:{f.line}: error: {f.sql_name} is declared, but no source defines its entry "
                            f"point {f.entry_point}; write it in {home_of(f, functions, defined)}:\n"
                            f"    TALVO_EXPORT {generate.c_declarator(f)}")
    for e in manifest:
        if e.name not in defined:
            messages.append(f"{manifest_source}:{e.line}: error: the {e.kind} {e.name} is listed, but no source "
                            f"defines it" + (f" (declared in {e.header})" if e.header else ""))
    return messages


def main(argv) -> int:
    if len(argv) < 5:
        print(__doc__, file=sys.stderr)
        return 2
    nm, source, stamp, objects = argv[1], argv[2], argv[3], argv[4:]
    try:
        functions = declarations.parse(source)
        manifest_source = declarations.manifest_path(source)
        manifest = declarations.parse_manifest(manifest_source, functions)
        defined = defined_symbols(nm, objects)
    except (declarations.DeclarationError, OSError, subprocess.CalledProcessError) as e:
        print(f"definitions.py: {e}", file=sys.stderr)
        return 1
    messages = missing(functions, manifest, defined, generate.shown(source), generate.shown(manifest_source))
    if messages:
        print("\n".join(messages), file=sys.stderr)
        return 1
    generate.write(stamp, f"{len(functions)} declared functions and {len(manifest)} listed symbols defined\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
