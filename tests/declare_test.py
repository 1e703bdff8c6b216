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
MAKE_FBROOT = os.path.join(SOURCE, "scripts", "make-fbroot")
# The generated drop scripts of the UDF and the UDR face.
DROP_SCRIPTS = (os.environ.get("TALVO_DROP_SQL", ""), os.environ.get("TALVO_UDR_DROP_SQL", ""))


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def listed(output, title):
    """The names that declare lists under a title, on the indented lines after it."""
    lines = output.splitlines()
    at = next(i for i, line in enumerate(lines) if title in line)
    names = []
    for line in lines[at + 1:]:
        if not line.startswith("  "):
            break
        names += line.strip().split(", ")
    return names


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
        # From a file: isql drops the bytes outside ASCII that it reads from a pipe when the
        # locale is not UTF-8.
        with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".sql", dir=self.dir) as f:
            f.write(connect + script)
            f.flush()
            done = subprocess.run([ISQL, "-q", "-ch", "UTF8", "-i", f.name], capture_output=True, text=True,
                                  encoding="utf-8", env=self.env, stdin=subprocess.DEVNULL)
        if check:
            self.assertEqual(done.stderr, "", script[:200])
        return done

    def declare(self, *args, check=True, program=DECLARE):
        done = subprocess.run([sys.executable, program, "--isql", ISQL, *args], capture_output=True, text=True,
                              encoding="utf-8", env=self.env)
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

    def engine_major(self, database):
        return int(self.value(database, "rdb$get_context('SYSTEM', 'ENGINE_VERSION')").split(".")[0])

    def test_empty_database_then_again_in_the_face_of_the_line(self):
        db = self.database()
        face = "UDR" if self.engine_major(db) >= 4 else "UDF"
        first = self.declare(db)
        self.assertIn(f"{len(FUNCTIONS)} declared ({face}, text width 32767)", first.stdout)
        self.assertEqual(self.declared(db, self.UDR if face == "UDR" else "RDB$MODULE_NAME = 'talvo'"),
                         len(FUNCTIONS))
        self.assertEqual(self.value(db, "F_YEAR(TIMESTAMP '2010-01-01 00:00:00')"), "2010")
        second = self.declare(db)
        self.assertIn(f"0 declared ({face}, text width 32767), {len(FUNCTIONS)} already there", second.stdout)
        self.assertIn("1 text result of talvo at text width 32767", second.stdout)

    def test_half_declared_gets_the_rest_and_foreign_functions_stay(self):
        db = self.database()
        half = FUNCTIONS[: len(FUNCTIONS) // 2]
        self.isql("\n".join(f.legacy_declaration() for f in half) + "\nCOMMIT;\n", db)
        # A function of a talvo name that someone else declared is neither dropped nor changed.
        foreign = FUNCTIONS[-1]
        self.isql(f"DECLARE EXTERNAL FUNCTION {foreign.sql_name} INTEGER RETURNS INTEGER BY VALUE "
                  "ENTRY_POINT 'abs' MODULE_NAME 'ib_udf';\nCOMMIT;\n", db)
        done = self.declare("--udf", db)
        self.assertIn(f"{len(FUNCTIONS) - len(half) - 1} declared", done.stdout)
        self.assertEqual(listed(done.stdout, "not talvo's, left as they are"), [foreign.sql_name])
        self.assertEqual(self.declared(db), len(FUNCTIONS) - 1)
        self.assertEqual(self.declared(db, f"RDB$FUNCTION_NAME = '{foreign.sql_name}' AND RDB$MODULE_NAME = 'ib_udf'"), 1)
        # --replace switches talvo's own declarations and still leaves the foreign one.
        self.declare("--replace", "--udf", "--width", "255", db)
        self.assertEqual(self.declared(db), len(FUNCTIONS) - 1)
        self.assertEqual(self.declared(db, f"RDB$FUNCTION_NAME = '{foreign.sql_name}' AND RDB$MODULE_NAME = 'ib_udf'"), 1)

    def test_width_255_refuses_longer_texts(self):
        db = self.database()
        self.declare("--udf", "--width", "255", db)
        self.assertEqual(self.value(db, "CHAR_LENGTH(F_UPPER(LPAD('', 200, 'a')))"), "200")
        for too_long in ("F_UPPER(LPAD('', 300, 'a'))", "F_STRREPEAT('ab', 150)"):
            self.assertIn("string right truncation", self.value(db, too_long))
        self.assertEqual(self.value(db, "F_STRREPEAT('ab', 100)"), "ab" * 100)
        # Without --width, what is missing is declared at the width the database has.
        self.isql("DROP EXTERNAL FUNCTION F_LOWER;\nCOMMIT;\n", db)
        self.assertIn("1 declared (UDF, text width 255)", self.declare("--udf", db).stdout)

    def test_switching_width_is_one_command(self):
        db = self.database()
        self.declare("--udf", "--width", "255", db)
        self.declare("--replace", "--udf", "--width", "32767", db)
        self.assertEqual(self.declared(db), len(FUNCTIONS))
        self.assertEqual(self.value(db, "CHAR_LENGTH(F_UPPER(LPAD('', 300, 'a')))"), "300")

    def test_a_legacy_udf_in_use_keeps_its_width(self):
        db = self.database()
        self.declare("--udf", "--width", "255", db)
        self.isql("CREATE VIEW V_UPPER AS SELECT F_UPPER('a') AS U FROM RDB$DATABASE;\nCOMMIT;\n", db)
        failed = self.declare("--replace", "--udf", "--width", "32767", db, check=False)
        self.assertEqual(failed.returncode, 1)
        self.assertIn("view V_UPPER (uses F_UPPER)", failed.stderr)
        self.assertIn("nothing was changed", failed.stderr)
        self.assertEqual(self.declared(db), len(FUNCTIONS))
        self.assertIn("string right truncation", self.value(db, "F_LOWER(LPAD('', 300, 'A'))"))

    def test_database_names_are_data(self):
        for name in ("it's.fdb", 'say "x".fdb', "$(touch pwned); x.fdb"):
            db = self.database(name)
            self.declare(db)
            self.assertEqual(self.talvos(db), len(FUNCTIONS), name)
        self.assertFalse(os.path.exists("pwned"))
        for bad in (os.path.join(self.dir, "both'\".fdb"), os.path.join(self.dir, "line\nbreak.fdb")):
            refused = self.declare(bad, check=False)
            self.assertNotEqual(refused.returncode, 0)
            self.assertIn("talvo-declare:", refused.stderr)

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
        self.assertIn(" 0 declared (UDR", self.declare("--udr", "--width", "255", db).stdout)

    def test_switching_faces_is_one_command(self):
        db = self.database()
        self.declare("--udf", db)
        refused = self.declare("--udr", db, check=False)
        self.assertEqual(refused.returncode, 1)
        self.assertIn(f"{len(FUNCTIONS)} in the UDF face", refused.stdout)
        self.assertIn("--replace brings talvo's declarations to what is asked in one transaction, in place",
                      refused.stderr)
        self.assertEqual(self.declared(db, self.UDR), 0)
        self.declare("--replace", "--udr", db)
        self.assertEqual((self.declared(db), self.declared(db, self.UDR)), (0, len(FUNCTIONS)))
        self.assertEqual(self.value(db, "F_YEAR(TIMESTAMP '2010-01-01 00:00:00')"), "2010")
        # Back to the legacy face: nothing uses them, so they are dropped and declared again.
        self.assertIn(f"{len(FUNCTIONS)} dropped and declared again", self.declare("--replace", "--udf", db).stdout)
        self.assertEqual((self.declared(db), self.declared(db, self.UDR)), (len(FUNCTIONS), 0))

    # Functions of talvo names that are not talvo's: a PSQL F_UPPER, an F_YEAR of another UDF
    # module with talvo's entry point, an F_STRINGLENGTH of another UDR module whose name
    # starts with "talvo" (the test module talvofloor, which answers 0).
    FOREIGN = """SET TERM ^ ;
CREATE FUNCTION F_UPPER (S VARCHAR(10)) RETURNS VARCHAR(10) AS BEGIN RETURN 'psql ' || UPPER(S); END^
SET TERM ; ^
DECLARE EXTERNAL FUNCTION F_YEAR TIMESTAMP RETURNS INTEGER BY VALUE ENTRY_POINT 'year' MODULE_NAME 'other_udf';
CREATE FUNCTION F_STRINGLENGTH (S VARCHAR(255) CHARACTER SET ISO8859_1) RETURNS INTEGER
  EXTERNAL NAME 'talvofloor!floor' ENGINE UDR;
COMMIT;
"""

    def foreign_functions_stay(self, db):
        self.assertEqual(self.value(db, "F_UPPER('a')"), "psql A")
        self.assertEqual(self.value(db, "F_STRINGLENGTH('abc')"), "0")
        self.assertEqual(self.declared(db, "RDB$FUNCTION_NAME = 'F_YEAR' AND RDB$MODULE_NAME = 'other_udf'"), 1)

    def test_drop_leaves_functions_that_are_not_talvos(self):
        for face in ("udf", "udr"):
            droppers = {
                "--drop": lambda db: self.declare("--drop", db, check=False),
                "drop script": lambda db: self.run_script(DROP_SCRIPTS[face == "udr"], db),
            }
            for how, drop in droppers.items():
                with self.subTest(face=face, how=how):
                    db = self.database(f"{how.strip('-').replace(' ', '-')}-{face}.fdb")
                    self.isql(self.FOREIGN, db)
                    done = self.declare(f"--{face}", db)
                    self.assertEqual(sorted(listed(done.stdout, "not talvo's, left as they are")),
                                     ["F_STRINGLENGTH", "F_UPPER", "F_YEAR"])
                    self.assertEqual(self.talvos(db), len(FUNCTIONS) - 3)
                    # A view that uses one of talvo's functions: the drop fails and drops nothing.
                    self.isql("CREATE VIEW V_LOWER AS SELECT F_LOWER('A') AS L FROM RDB$DATABASE;\nCOMMIT;\n", db)
                    failed = drop(db)
                    self.assertNotEqual(failed.returncode, 0)
                    if how == "--drop":
                        self.assertIn("view V_LOWER (uses F_LOWER)", failed.stderr)
                    self.assertEqual(self.talvos(db), len(FUNCTIONS) - 3)
                    self.isql("DROP VIEW V_LOWER;\nCOMMIT;\n", db)
                    self.assertEqual(drop(db).returncode, 0)
                    self.assertEqual(self.talvos(db), 0)
                    self.foreign_functions_stay(db)

    def talvos(self, database):
        return self.declared(database, f"RDB$MODULE_NAME = 'talvo' OR ({self.UDR})")

    def run_script(self, script, database):
        return subprocess.run([ISQL, "-q", "-bail", "-i", script, database], capture_output=True, text=True,
                              env=self.env, stdin=subprocess.DEVNULL)

    def root(self, name, udf_access=None, udr_path=None):
        """A private Firebird root beside the build's: another UdfAccess, another UDR path."""
        root = os.path.join(self.dir, name)
        subprocess.run([MAKE_FBROOT, root, udr_path or os.path.dirname(os.environ["FIREBIRD"])], check=True)
        if udf_access:
            conf = os.path.join(root, "firebird.conf")
            with open(conf, encoding="utf-8") as f:
                text = f.read()
            with open(conf, "w", encoding="utf-8") as f:
                f.write(text.replace("\nUdfAccess = Restrict ", f"\nUdfAccess = {udf_access}\n# was: "))
        self.env.update(FIREBIRD=root, FIREBIRD_LOCK=os.path.join(root, "lock"))

    def test_a_module_the_server_cannot_load_is_an_error(self):
        self.root("udf-none", udf_access="None")
        db = self.database("none.fdb")
        done = self.declare("--udf", db, check=False)
        self.assertEqual(done.returncode, 1)
        self.assertIn(f"{len(FUNCTIONS)} declared (UDF", done.stdout)
        # The hint fits the line's firebird.conf: an active 'UdfAccess = None' line on 3.0,
        # a commented one from 4.0 on.
        self.assertIn("'UdfAccess = None' line by" if self.engine_major(db) == 3 else "is a comment", done.stderr)
        self.assertIn("the server loads the module: no", self.declare("--status", "--udf", db).stdout)
        empty = os.path.join(self.dir, "empty")
        os.makedirs(empty)
        self.root("udr-elsewhere", udr_path=empty)
        db = self.database("elsewhere.fdb")
        done = self.declare("--udr", db, check=False)
        self.assertEqual(done.returncode, 1)
        self.assertIn("plugins/udr", done.stderr)
        self.assertIn("UDR_config", done.stderr)
        self.assertEqual(self.talvos(db), 0)

    def test_status_names_face_width_and_differences(self):
        db = self.database()
        done = self.declare("--udr", "--width", "255", db)
        self.assertIn("text width 255", done.stdout)
        self.assertIn("µs per text", done.stdout)
        self.assertIn("253 text results of talvo at text width 255", done.stdout)
        # So many fit a view's row, one more does not.
        for count, error in ((253, ""), (254, "new record size of 65563 bytes is too big")):
            columns = ", ".join(f"F_UPPER('a') AS C{i}" for i in range(count))
            created = self.isql(f"CREATE VIEW V{count} AS SELECT {columns} FROM RDB$DATABASE;\nCOMMIT;\n", db,
                                check=False)
            self.assertIn(error, created.stderr)
            self.assertEqual(bool(created.stderr), bool(error))
        self.isql("DROP VIEW V253;\nCOMMIT;\n", db)
        # Without --udf, --udr and --width, what the database has is asked (UDR from 4.0 on).
        status = self.declare("--status", db).stdout
        self.assertIn(f"declared by talvo: {len(FUNCTIONS)} of {len(FUNCTIONS)} (UDR face, text width 255)", status)
        self.assertIn(f"as asked (UDR face, text width 255): {len(FUNCTIONS)}", status)
        self.assertIn("the server loads the module: yes (F_VERSION() = talvo ", status)
        self.assertIn("replication.log", status)
        self.assertIn("as asked (UDF face, text width 32767): 0",
                      self.declare("--status", "--udf", "--width", "32767", db).stdout)
        # Asked for another width or face, declare names the difference and changes nothing.
        for asked in (["--udf"], ["--width", "32767"], ["--udf", "--width", "255"]):
            refused = self.declare(*asked, db, check=False)
            self.assertEqual(refused.returncode, 1, asked)
            self.assertIn("not as asked", refused.stdout)
            self.assertIn("at text width 255", refused.stdout)
        self.assertEqual(self.declared(db, self.UDR), len(FUNCTIONS))
        # A signature that differs from these declarations is "changed"; --replace mends it.
        self.declare("--replace", "--udf", "--width", "32767", db)
        self.isql("DROP EXTERNAL FUNCTION F_DAYOFMONTH;\nDECLARE EXTERNAL FUNCTION F_DAYOFMONTH DATE NULL RETURNS "
                  "INTEGER FREE_IT ENTRY_POINT 'dayofmonth' MODULE_NAME 'talvo';\nCOMMIT;\n", db)
        status = self.declare("--status", "--udf", db).stdout
        self.assertIn("changed (talvo's, but declared unlike this talvo's declarations) (1):\n  F_DAYOFMONTH\n", status)
        self.assertIn(f"as asked (UDF face, text width 32767): {len(FUNCTIONS) - 1}", status)
        self.assertIn("F_DAYOFMONTH", self.declare("--udf", db, check=False).stdout)
        self.declare("--replace", "--udf", db)
        self.assertIn(f"as asked (UDF face, text width 32767): {len(FUNCTIONS)}",
                      self.declare("--status", "--udf", db).stdout)

    # Everything that can use a function, each using talvo's. The index uses an integer
    # function: a key of a text function at width 32767 exceeds the key size.
    DEPENDENTS = """CREATE TABLE T (A VARCHAR(20), U COMPUTED BY (F_UPPER(A)),
  CONSTRAINT T_LOWER CHECK (F_LOWER(A) = A));
CREATE INDEX T_LENGTH ON T COMPUTED BY (F_STRINGLENGTH(A));
CREATE DOMAIN D_LOWER VARCHAR(20) CHECK (F_LOWER(VALUE) = VALUE);
CREATE VIEW V AS SELECT A, F_PROPERCASE(A) AS P,
  F_ADDDAY(TIMESTAMP '2010-01-31 10:00:00', F_STRINGLENGTH(A)) AS D FROM T;
SET TERM ^ ;
CREATE PROCEDURE P_REVERSE (S VARCHAR(20)) RETURNS (R VARCHAR(20)) AS BEGIN R = F_REVERSE(S); SUSPEND; END^
CREATE TRIGGER T_TRIM FOR T BEFORE INSERT AS BEGIN NEW.A = F_LOWER(F_LRTRIM(NEW.A)); END^
SET TERM ; ^
COMMIT;
INSERT INTO T (A) VALUES ('  Straße Ab ');
INSERT INTO T (A) VALUES ('xyz');
COMMIT;
"""
    USERS = ["check constraint T_LOWER on table T (uses F_LOWER)", "computed column T.U (uses F_UPPER)",
             "domain D_LOWER (uses F_LOWER)", "index T_LENGTH on table T (uses F_STRINGLENGTH)",
             "procedure P_REVERSE (uses F_REVERSE)",
             "trigger T_TRIM on table T (uses F_LOWER, F_LRTRIM)",
             "view V (uses F_ADDDAY, F_PROPERCASE, F_STRINGLENGTH)"]
    ANSWERS = ["SELECT A, U FROM T ORDER BY A", "SELECT A, P, D FROM V ORDER BY A", "SELECT R FROM P_REVERSE('abc')",
               "SELECT A FROM T WHERE F_STRINGLENGTH(A) = 3", "SELECT A FROM T WHERE F_STRINGLENGTH(A) = 9"]

    def answers(self, db):
        """What every dependent answers, and that an insert runs the trigger and the check."""
        done = self.isql("SET LIST ON;\nSET PLAN ON;\n" + ";\n".join(self.ANSWERS) + ";\n", db)
        inserted = self.isql("INSERT INTO T (A) VALUES (' Q ');\nSET LIST ON;\n"
                             "SELECT A, U FROM T WHERE A = 'q';\nROLLBACK;\n", db)
        return done.stdout + inserted.stdout

    def test_switching_in_place_keeps_every_dependent(self):
        db = self.database()
        self.declare("--udf", db)
        self.isql(self.DEPENDENTS, db)
        before = self.answers(db)
        self.assertIn("STRAßE AB", before)
        self.assertIn("T_LENGTH", before)      # the index answers through the function
        general = sum(f.with_text_width(255) != f for f in FUNCTIONS)
        for step, changed in ((["--udr", "--width", "255"], len(FUNCTIONS)), (["--udr", "--width", "32767"], general)):
            done = self.declare("--replace", *step, db)
            self.assertIn(f"0 declared (UDR, text width {step[-1]}), {changed} changed in place", done.stdout)
            self.assertEqual(self.declared(db, self.UDR), len(FUNCTIONS))
            self.assertEqual(self.answers(db), before, step)
        # The check constraint and the domain still refuse what they refused.
        self.assertIn("T_LOWER", self.isql("UPDATE T SET A = 'Ab';\nROLLBACK;\n", db, check=False).stderr)
        self.assertIn("validation error for CAST", self.value(db, "CAST('Ab' AS D_LOWER)"))
        self.assertEqual(self.value(db, "CAST('ab' AS D_LOWER)"), "ab")
        # --drop and a move Firebird cannot make in place both refuse, name every user and
        # change nothing.
        for refused in (self.declare("--drop", db, check=False), self.declare("--replace", "--udf", db, check=False)):
            self.assertEqual(refused.returncode, 1)
            self.assertEqual([line.strip() for line in refused.stderr.splitlines() if line.startswith("  ")],
                             self.USERS)
            self.assertIn("nothing was", refused.stderr)
            self.assertEqual(self.declared(db, self.UDR), len(FUNCTIONS))
            self.assertEqual(self.answers(db), before)
        status = self.declare("--status", db).stdout
        for user in self.USERS:
            self.assertIn(user, status)

    def test_versions_in_the_database_and_of_the_module(self):
        db = self.database()
        this = self.declare("--version").stdout.split("talvo ")[1].split(",")[0]
        self.declare("--udr", db)
        self.assertEqual(self.declared(db, f"RDB$DESCRIPTION STARTING WITH 'talvo {this}: '"), len(FUNCTIONS))
        self.assertIn(f"declared by: talvo {this} ({len(FUNCTIONS)})", self.declare("--status", db).stdout)
        # Declarations of an older talvo: named, and --replace brings them to this version's.
        self.isql("COMMENT ON FUNCTION F_YEAR IS 'talvo 0.9: the year';\nCOMMENT ON FUNCTION F_MONTH IS NULL;\n"
                  "COMMIT;\n", db)
        status = self.declare("--status", db).stdout
        self.assertIn(f"declared by: talvo {this} ({len(FUNCTIONS) - 2}), talvo 0.9 (1), "
                      "a talvo that recorded no version (1)", status)
        self.assertIn("--replace brings them to", self.declare(db).stdout)
        self.declare("--replace", db)
        self.assertIn(f"declared by: talvo {this} ({len(FUNCTIONS)})\n", self.declare("--status", db).stdout)
        # Up to date, --replace changes nothing.
        self.assertIn(f"0 declared (UDR, text width 32767), 0 changed in place, {len(FUNCTIONS)} already there",
                      self.declare("--replace", db).stdout)
        # The module files of the Firebird tree that an installation belongs to (a release
        # layout named by lib/firebird-root beside declare): their version mark, or MISSING.
        tree = os.path.join(self.dir, "firebird")
        os.makedirs(os.path.join(tree, "UDF"))
        os.makedirs(os.path.join(tree, "plugins", "udr"))
        with open(os.path.join(tree, "UDF", "talvo.so"), "wb") as f:
            f.write(b"\x7fELF...talvo-module-version=7.8.9\0...")
        installed = os.path.join(self.dir, "installed")
        shutil.copytree(os.path.join(SOURCE, "scripts"), os.path.join(installed, "scripts"))
        os.makedirs(os.path.join(installed, "scripts", "lib"))
        with open(os.path.join(installed, "scripts", "lib", "firebird-root"), "w", encoding="utf-8") as f:
            f.write(tree + "\n")
        os.makedirs(os.path.join(installed, "sql"))
        shutil.copy(TALVO_SQL, os.path.join(installed, "sql"))
        for name in ("CMakeLists.txt", "VERSION"):
            if os.path.exists(os.path.join(SOURCE, name)):
                shutil.copy(os.path.join(SOURCE, name), installed)
        self.env.pop("Firebird_ROOT", None)
        status = self.declare("--status", db, program=os.path.join(installed, "scripts", "declare")).stdout
        self.assertIn(f"UDF face: {tree}/UDF/talvo.so: talvo 7.8.9", status)
        self.assertIn(f"UDR face: {tree}/plugins/udr/talvo.so: MISSING", status)
        self.assertIn("the module files of the UDR face are MISSING here", status)

    def test_status_names_a_replication_source_and_a_replica(self):
        db = self.database()
        if self.engine_major(db) < 4:
            self.skipTest("replication came with Firebird 4.0")
        self.isql("ALTER DATABASE ENABLE PUBLICATION;\nCOMMIT;\n", db)
        self.assertIn("replication: this database is a replication source", self.declare("--status", db).stdout)
        self.isql("ALTER DATABASE DISABLE PUBLICATION;\nCOMMIT;\n", db)
        gfix = os.path.join(os.path.dirname(ISQL), "gfix")
        subprocess.run([gfix, "-replica", "read_only", db], check=True, env=self.env)
        self.assertIn("replication: this database is a replica (READ-ONLY)", self.declare("--status", db).stdout)

    def test_help_names_the_environment_the_defaults_and_why(self):
        done = self.declare("--help")
        for text in ("ISC_USER", "ISC_PASSWORD", "without them 32767", "--status", "--drop", "--replace", "--udf",
                     "UDR on Firebird 4.0 and later", "UdfAccess = None"):
            self.assertIn(text, done.stdout)
        self.assertIn("talvo-declare: error: the following arguments are required", self.declare(check=False).stderr)
        version = subprocess.run([sys.executable, os.path.join(SOURCE, "packaging", "version.py")],
                                 capture_output=True, text=True, check=True).stdout.strip()
        self.assertIn(f"talvo {version}, {len(FUNCTIONS)} functions, default text width 32767",
                      self.declare("--version").stdout)


if __name__ == "__main__":
    unittest.main()
