"""udr_declarations_test.py TALVO_SQL UDR_SQL UDR_DROP_SQL

Every function that sql/talvo.sql declares has its UDR declaration, and the two agree:
the same SQL name and argument count, each type the same (CSTRING(n) as
VARCHAR(min(n, 32765 / bytes per character)), the same character set), the result
the same (a RETURNS PARAMETER blob as RETURNS BLOB), EXTERNAL NAME 'talvo!<entry
point>' ENGINE UDR, DETERMINISTIC unless its comment tags it volatile; nothing else is declared,
and the drop script drops each once, by its entry point.
The UDR script is read here with its own small reader, not through the generator.
"""

import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "scripts"))
import declarations  # noqa: E402

CREATE = re.compile(
    r"CREATE FUNCTION (?P<name>\w+) \((?P<args>[^)]*(?:\(\d+\)[^)]*)*)\)\s*"
    r"RETURNS (?P<result>.+?)(?P<deterministic>\s+DETERMINISTIC)?\s+EXTERNAL NAME '(?P<external>[^']+)' ENGINE UDR;", re.S)
TYPE = re.compile(r"^(?:(?P<varchar>VARCHAR)\((?P<length>\d+)\)(?: CHARACTER SET (?P<charset>\w+))?|(?P<plain>[A-Z ]+?))$")


def read_type(text):
    m = TYPE.match(" ".join(text.split()))
    if not m:
        raise ValueError(f"cannot read the type {text!r}")
    if m["varchar"]:
        return ("CSTRING", int(m["length"]), m["charset"])
    return (m["plain"], None, None)


def expected_type(t):
    if not t.is_text:
        return (t.name, None, None)
    per_char = t.max_bytes_per_char if t.charset else 4
    return ("CSTRING", min(t.length, 32765 // per_char), t.charset)


def main(talvo_sql, udr_sql, udr_drop_sql):
    legacy = declarations.parse(talvo_sql)
    with open(udr_sql, encoding="utf-8") as f:
        text = f.read()
    udr = {}
    for m in CREATE.finditer(text):
        args = [a.strip() for a in re.split(r",\s*(?=A\d+ )", m["args"].strip())] if m["args"].strip() else []
        types = []
        for i, a in enumerate(args, 1):
            name, _, t = a.partition(" ")
            if name != f"A{i}":
                raise ValueError(f"{m['name']}: argument {i} is named {name}")
            types.append(read_type(t))
        if m["name"] in udr:
            raise ValueError(f"{m['name']} declared twice in {udr_sql}")
        udr[m["name"]] = (types, read_type(m["result"]), m["external"], bool(m["deterministic"]))
    if text.count("CREATE FUNCTION") != len(udr):
        raise ValueError(f"{udr_sql}: {text.count('CREATE FUNCTION') - len(udr)} CREATE FUNCTION statements unread")

    failures = []
    for f in legacy:
        face = udr.pop(f.sql_name, None)
        if face is None:
            failures.append(f"{f.sql_name} ({talvo_sql}:{f.line}) has no UDR declaration")
            continue
        expected = ([expected_type(a.type) for a in f.sql_arguments], expected_type(f.result.type),
                    f"talvo!{f.entry_point}", not f.volatile)
        if face != expected:
            failures.append(f"{f.sql_name}: UDR declaration {face} differs from {expected}")
    failures += [f"{name} is declared only in {udr_sql}" for name in udr]

    with open(udr_drop_sql, encoding="utf-8") as f:
        dropped = re.findall(r"DROP_TALVOS\('(\w+)', '(\w+)'\);", f.read())
    if sorted(dropped) != sorted((f.sql_name, f.entry_point) for f in legacy):
        failures.append(f"{udr_drop_sql} does not drop each declared function once")

    for failure in failures:
        print(failure)
    print(f"{len(legacy)} functions, {len(failures)} disagreements")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
