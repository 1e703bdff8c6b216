"""The declarations at a chosen text width and scripts/declare, through the embedded engine.

    declare_test.py ISQL    (FIREBIRD names a private root admitting the build's talvo.sql;
                             TALVO_DB_DIR is where the databases go)
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
sys.path.insert(0, os.path.join(SOURCE, "scripts"))

import declarations  # noqa: E402

DECLARE = os.path.join(SOURCE, "scripts", "declare")
TALVO_SQL = os.path.join(SOURCE, "sql", "talvo.sql")
ISQL = sys.argv.pop(1) if len(sys.argv) > 1 else "isql-fb"
FUNCTIONS = declarations.parse(TALVO_SQL)


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


class Scripts(unittest.TestCase):
    def test_default_width_gives_the_shipped_scripts(self):
        self.assertEqual(declarations.legacy_script(FUNCTIONS), read(TALVO_SQL))

    def test_width_changes_only_the_general_texts(self):
        narrow = declarations.parse_text(declarations.legacy_script(FUNCTIONS, 255))
        general = shorter = 0
        for wide, small in zip(FUNCTIONS, narrow):
            self.assertEqual((wide.sql_name, wide.entry_point, wide.c_signature()),
                             (small.sql_name, small.entry_point, small.c_signature()))
            for w, s in zip([a.type for a in wide.arguments] + [wide.result.type],
                            [a.type for a in small.arguments] + [small.result.type]):
                if w.length == 32767:
                    general += 1
                    self.assertEqual((s.length, s.charset), (255, w.charset), wide.sql_name)
                else:
                    shorter += w.is_text
                    self.assertEqual(s, w, wide.sql_name)
        self.assertGreater(general, 200)
        self.assertGreater(shorter, 50)

    def test_width_outside_the_cstring_range_is_refused(self):
        for width in (0, 32768):
            with self.assertRaises(declarations.DeclarationError):
                declarations.legacy_script(FUNCTIONS, width)


class Declare(unittest.TestCase):
    def setUp(self):
        base = os.environ.get("TALVO_DB_DIR", tempfile.gettempdir())
        os.makedirs(base, exist_ok=True)
        self.dir = tempfile.mkdtemp(prefix="declare-", dir=base)
        self.addCleanup(shutil.rmtree, self.dir)
        self.env = dict(os.environ, ISC_USER="SYSDBA")
        self.env.pop("ISC_PASSWORD", None)

    def database(self, name="db.fdb"):
        path = os.path.join(self.dir, name)
        self.isql(f"CREATE DATABASE '{path.replace(chr(39), chr(39) * 2)}' DEFAULT CHARACTER SET UTF8;\n")
        return path

    def isql(self, script, database=None, check=True):
        quote = '"' if database and "'" in database else "'"
        connect = f"CONNECT {quote}{database}{quote};\n" if database else ""
        done = subprocess.run([ISQL, "-q", "-ch", "UTF8"], input=connect + script, capture_output=True,
                              text=True, env=self.env)
        if check:
            self.assertEqual(done.stderr, "", script[:200])
        return done

    def declare(self, *args, check=True):
        done = subprocess.run([sys.executable, DECLARE, "--isql", ISQL, *args], capture_output=True, text=True,
                              env=self.env)
        if check:
            self.assertEqual(done.returncode, 0, done.stderr)
        return done

    def value(self, database, expression):
        done = self.isql(f"SET LIST ON;\nSELECT {expression} AS V FROM RDB$DATABASE;\n", database, check=False)
        if done.stderr:
            return "error: " + done.stderr
        return done.stdout.strip().split(None, 1)[1] if done.stdout.strip() else ""

    UDR = "RDB$ENGINE_NAME = 'UDR' AND RDB$ENTRYPOINT STARTING WITH 'talvo!'"

    def declared(self, database, condition="RDB$MODULE_NAME = 'talvo'"):
        return int(self.value(database, f"(SELECT COUNT(*) FROM RDB$FUNCTIONS WHERE {condition})"))

    def test_empty_database_then_again(self):
        db = self.database()
        first = self.declare(db)
        self.assertIn(f"{len(FUNCTIONS)} declared", first.stdout)
        self.assertEqual(self.declared(db), len(FUNCTIONS))
        self.assertEqual(self.value(db, "F_YEAR(TIMESTAMP '2010-01-01 00:00:00')"), "2010")
        second = self.declare(db)
        self.assertIn(f"0 declared (UDF, text width 32767), {len(FUNCTIONS)} already there", second.stdout)
        self.assertEqual(self.declared(db), len(FUNCTIONS))

    def test_half_declared_gets_the_rest_and_foreign_functions_stay(self):
        db = self.database()
        half = FUNCTIONS[: len(FUNCTIONS) // 2]
        self.isql("\n".join(f.legacy_declaration() for f in half) + "\nCOMMIT;\n", db)
        # A function of a talvo name that someone else declared is neither dropped nor changed.
        foreign = FUNCTIONS[-1]
        self.isql(f"DECLARE EXTERNAL FUNCTION {foreign.sql_name} INTEGER RETURNS INTEGER BY VALUE "
                  "ENTRY_POINT 'abs' MODULE_NAME 'ib_udf';\nCOMMIT;\n", db)
        done = self.declare(db)
        self.assertIn(f"{len(FUNCTIONS) - len(half) - 1} declared", done.stdout)
        self.assertIn(f"not talvo's, left as they are: {foreign.sql_name}", done.stdout)
        self.assertEqual(self.declared(db), len(FUNCTIONS) - 1)
        self.assertEqual(self.declared(db, f"RDB$FUNCTION_NAME = '{foreign.sql_name}' AND RDB$MODULE_NAME = 'ib_udf'"), 1)
        # --replace switches talvo's own declarations and still leaves the foreign one.
        self.declare("--replace", "--width", "255", db)
        self.assertEqual(self.declared(db), len(FUNCTIONS) - 1)
        self.assertEqual(self.declared(db, f"RDB$FUNCTION_NAME = '{foreign.sql_name}' AND RDB$MODULE_NAME = 'ib_udf'"), 1)

    def test_width_255_refuses_longer_texts(self):
        db = self.database()
        self.declare("--width", "255", db)
        self.assertEqual(self.value(db, "CHAR_LENGTH(F_UPPER(LPAD('', 200, 'a')))"), "200")
        for too_long in ("F_UPPER(LPAD('', 300, 'a'))", "F_STRREPEAT('ab', 150)"):
            self.assertIn("string right truncation", self.value(db, too_long))
        self.assertEqual(self.value(db, "F_STRREPEAT('ab', 100)"), "ab" * 100)

    def test_switching_width_is_one_command(self):
        db = self.database()
        self.declare("--width", "255", db)
        self.declare("--replace", db)
        self.assertEqual(self.declared(db), len(FUNCTIONS))
        self.assertEqual(self.value(db, "CHAR_LENGTH(F_UPPER(LPAD('', 300, 'a')))"), "300")

    def test_replace_is_one_transaction(self):
        db = self.database()
        self.declare("--width", "255", db)
        self.isql("CREATE VIEW V_UPPER AS SELECT F_UPPER('a') AS U FROM RDB$DATABASE;\nCOMMIT;\n", db)
        failed = self.declare("--replace", db, check=False)
        self.assertNotEqual(failed.returncode, 0)
        self.assertIn("F_UPPER", failed.stderr)
        self.assertEqual(self.declared(db), len(FUNCTIONS))
        self.assertIn("string right truncation", self.value(db, "F_LOWER(LPAD('', 300, 'A'))"))

    def test_database_names_are_data(self):
        for name in ("it's.fdb", 'say "x".fdb', "$(touch pwned); x.fdb"):
            db = self.database(name)
            self.declare(db)
            self.assertEqual(self.declared(db), len(FUNCTIONS), name)
        self.assertFalse(os.path.exists("pwned"))
        for bad in (os.path.join(self.dir, "both'\".fdb"), os.path.join(self.dir, "line\nbreak.fdb")):
            refused = self.declare(bad, check=False)
            self.assertNotEqual(refused.returncode, 0)
            self.assertIn("declare:", refused.stderr)

    def test_missing_database_is_an_error(self):
        done = self.declare(os.path.join(self.dir, "absent.fdb"), check=False)
        self.assertNotEqual(done.returncode, 0)
        self.assertIn("isql failed", done.stderr)

    def test_udr_face(self):
        db = self.database()
        self.declare("--udr", "--width", "255", db)
        self.assertEqual(self.declared(db, self.UDR), len(FUNCTIONS))
        self.assertEqual(self.value(db, "F_UPPER('straße é')"), "STRAßE É")
        self.assertEqual(self.value(db, "CHAR_LENGTH(F_UPPER(LPAD('', 200, 'a')))"), "200")
        self.assertIn("string right truncation", self.value(db, "F_UPPER(LPAD('', 300, 'a'))"))
        self.assertIn(" 0 declared (UDR", self.declare("--udr", db).stdout)

    def test_switching_faces_is_one_command(self):
        db = self.database()
        self.declare(db)
        note = self.declare("--udr", db).stdout
        self.assertIn("--replace switches them to UDR", note)
        self.assertEqual(self.declared(db, self.UDR), 0)
        self.declare("--replace", "--udr", db)
        self.assertEqual((self.declared(db), self.declared(db, self.UDR)), (0, len(FUNCTIONS)))
        self.assertEqual(self.value(db, "F_YEAR(TIMESTAMP '2010-01-01 00:00:00')"), "2010")
        self.declare("--replace", db)
        self.assertEqual((self.declared(db), self.declared(db, self.UDR)), (len(FUNCTIONS), 0))

if __name__ == "__main__":
    unittest.main()
