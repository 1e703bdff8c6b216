"""The drop scripts, generated from sql/talvo.sql (read by declarations.py).

    drop_scripts.py udf DECLARATIONS OUTPUT     talvo-drop.sql: the legacy UDF face
    drop_scripts.py udr DECLARATIONS OUTPUT     talvo-udr-drop.sql: the UDR face

A script drops only talvo's own declarations. A function of a talvo name is dropped when
RDB$FUNCTIONS records it as talvo's declaration for that name's entry point: in the UDF
face a legacy function of module 'talvo' and the entry point of sql/talvo.sql, in the UDR
face engine UDR and the external name 'talvo!<entry point>'. A function of the same name
that anyone else declared (a PSQL function, another module's UDF or UDR) stays. The work
is one EXECUTE BLOCK, so any failure (a view or procedure that uses a function) drops
nothing. The statements it runs are written from the declarations, never built from the
database's text. declare --drop and --replace run the same block for both faces.
"""

from __future__ import annotations

import sys

import declarations

FACES = ("udf", "udr")

# Per face: the condition under which the row F of RDB$FUNCTIONS is talvo's declaration
# for the entry point :ENTRY, and the statement that drops it.
_OURS = {
    "udf": (f"F.RDB$LEGACY_FLAG = 1 AND F.RDB$MODULE_NAME = '{declarations.MODULE_NAME}' AND F.RDB$ENTRYPOINT = :ENTRY",
            "DROP EXTERNAL FUNCTION "),
    "udr": (f"F.RDB$ENGINE_NAME = 'UDR' AND F.RDB$ENTRYPOINT = '{declarations.MODULE_NAME}!' || :ENTRY",
            "DROP FUNCTION "),
}


def drop_block(functions, faces=FACES) -> str:
    """One EXECUTE BLOCK, without its terminator, that drops talvo's declarations of the
    functions in the faces and leaves every other function alone."""
    lines = ["EXECUTE BLOCK AS",
             "  DECLARE PROCEDURE DROP_TALVOS (NAME VARCHAR(63), ENTRY VARCHAR(255)) AS",
             "  BEGIN"]
    for face in faces:
        condition, statement = _OURS[face]
        lines += ["    IF (EXISTS(SELECT 1 FROM RDB$FUNCTIONS F WHERE F.RDB$FUNCTION_NAME = :NAME",
                  f"        AND F.RDB$PACKAGE_NAME IS NULL AND {condition})) THEN",
                  f"      EXECUTE STATEMENT '{statement}' || :NAME;"]
    lines += ["  END", "BEGIN"]
    # The names and entry points are identifiers (declarations.py refuses anything else).
    lines += [f"  EXECUTE PROCEDURE DROP_TALVOS('{f.sql_name}', '{f.entry_point}');" for f in functions]
    lines.append("END")
    return "\n".join(lines)


def drop_script(functions, source: str, face: str) -> str:
    title = "legacy UDFs (talvo.sql)" if face == "udf" else "UDR functions (talvo-udr.sql)"
    return "\n".join([
        f"/* talvo: drops talvo's own {title}. Generated from {source} by scripts/drop_scripts.py {face}:",
        "   do not edit. A function of a talvo name that talvo did not declare stays. One block: if",
        "   anything fails (a view or procedure uses a function), nothing is dropped. */",
        "SET TERM ^ ;", drop_block(functions, (face,)) + "^", "SET TERM ; ^", "COMMIT;"]) + "\n"


def main(argv) -> int:
    import generate
    generators = {face: (lambda face: lambda functions, source: drop_script(functions, source, face))(face)
                  for face in FACES}
    return generate.run(argv, __doc__, generators, "drop_scripts.py")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
