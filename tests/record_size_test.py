"""Firebird's record limit and talvo's text results in a view, through the embedded engine:
what docs/install.md's "Choosing the text width" says, its table of how many text results
fit in one view at each width included. Firebird 3.0 to 5.0 keep a view's row within
65,535 bytes; the 6.0 development line takes longer records, and there every view of the
table is made.

    record_size_test.py ISQL FACE   (FACE udf or udr; FIREBIRD names a private root that
                                     loads the build's module; TALVO_DB_DIR is where the
                                     database goes)
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
sys.path.insert(0, os.path.join(SOURCE, "scripts"))

import declarations  # noqa: E402
import udr_face  # noqa: E402

INSTALL_MD = os.path.join(SOURCE, "docs", "install.md")
ISQL, FACE = sys.argv.pop(1), sys.argv.pop(1)
FUNCTIONS = {f.sql_name: f for f in declarations.parse(os.path.join(SOURCE, "sql", "talvo.sql"))}
TEXT_FUNCTIONS = ("F_UPPER", "F_LOWER")
TOO_BIG = re.compile(r"new record size of \d+ bytes is too big")


def width_table():
    """(width, how many fit) of each row of the table under its header in install.md."""
    with open(INSTALL_MD, encoding="utf-8") as f:
        lines = f.read().splitlines()
    start = next(i for i, line in enumerate(lines) if line.startswith("| Text width | Text results"))
    rows = []
    for line in lines[start + 2:]:
        if not line.startswith("|"):
            break
        width, fit = (cell.strip() for cell in line.strip("|").split("|"))
        rows.append((int(width.split()[0].replace(",", "")), int(fit)))
    return rows


def declaration(name, width):
    f = FUNCTIONS[name].with_text_width(width)
    return f.legacy_declaration() if FACE == "udf" else udr_face.udr_declaration(f)


class RecordSize(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        base = os.environ.get("TALVO_DB_DIR", tempfile.gettempdir())
        os.makedirs(base, exist_ok=True)
        cls.dir = tempfile.mkdtemp(prefix=f"record-size-{FACE}-", dir=base)
        cls.db = os.path.join(cls.dir, "db.fdb")
        cls.env = dict(os.environ, ISC_USER="SYSDBA")
        cls.env.pop("ISC_PASSWORD", None)
        cls.isql(f"CREATE DATABASE '{cls.db}' DEFAULT CHARACTER SET UTF8;\n", connect=False)
        cls.width = None
        out, _ = cls.isql("SET LIST ON;\nSELECT RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') AS V FROM RDB$DATABASE;\n")
        cls.limited = int(out.split()[1].split(".")[0]) < 6

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.dir)

    @classmethod
    def isql(cls, script, connect=True):
        """isql's output and its errors."""
        done = subprocess.run([ISQL, "-q", "-ch", "UTF8"], input=(f"CONNECT '{cls.db}';\n" if connect else "") + script,
                              capture_output=True, text=True, env=cls.env)
        return done.stdout, done.stderr

    def declare(self, width):
        """talvo's text functions of this test declared at the width, in place of the last."""
        if width == self.width:
            return
        drop = "".join(f"DROP FUNCTION {name};\n" for name in TEXT_FUNCTIONS) if self.width else ""
        _, error = self.isql(drop + "".join(declaration(name, width) + "\n" for name in TEXT_FUNCTIONS) + "COMMIT;\n")
        self.assertEqual(error, "")
        type(self).width = width

    def view(self, columns):
        """Creates a view of the columns, reads it and drops it: (the words of its row, the
        error of its creation)."""
        out, error = self.isql("CREATE VIEW V AS SELECT " + ", ".join(f"{c} AS C{i}" for i, c in enumerate(columns))
                               + " FROM RDB$DATABASE;\nCOMMIT;\nSET LIST ON;\nSELECT * FROM V;\n")
        if error:
            return [], error
        _, dropped = self.isql("DROP VIEW V;\nCOMMIT;\n")
        self.assertEqual(dropped, "")
        return out.split(), ""

    def expect_too_big(self, error, text=TOO_BIG):
        """The error of a view too big for a record, where the engine has the limit."""
        if self.limited:
            self.assertRegex(error, text)
        else:
            self.assertEqual(error, "")

    def test_two_text_results_at_the_default_width_are_too_big_for_a_view(self):
        self.declare(declarations.GENERAL_TEXT_WIDTH)
        _, error = self.view(["F_UPPER('a')", "F_LOWER('B')"])
        self.expect_too_big(error, "new record size of 65539 bytes is too big")
        # The same two results in a query, and in a table's computed columns, are no record of their own.
        out, error = self.isql("SET LIST ON;\nSELECT F_UPPER('a') AS U, F_LOWER('B') AS L FROM RDB$DATABASE ORDER BY 1;\n"
                               "CREATE TABLE T (S VARCHAR(10), U COMPUTED BY (F_UPPER(S)), L COMPUTED BY (F_LOWER(S)));\n"
                               "COMMIT;\nINSERT INTO T (S) VALUES ('Ab');\nSELECT U, L FROM T;\n")
        self.assertEqual(error, "")
        self.assertEqual(out.split(), ["U", "A", "L", "b", "U", "AB", "L", "ab"])
        self.assertEqual(self.isql("DROP TABLE T;\nCOMMIT;\n")[1], "")

    def test_a_cast_or_a_width_that_fits_makes_the_view(self):
        self.declare(declarations.GENERAL_TEXT_WIDTH)
        cast, _ = self.view(["CAST(F_UPPER('a') AS VARCHAR(100))", "CAST(F_LOWER('B') AS VARCHAR(100))"])
        self.assertEqual(cast, ["C0", "A", "C1", "b"])
        self.declare(255)
        narrow, _ = self.view(["F_UPPER('a')", "F_LOWER('B')"])
        self.assertEqual(narrow, ["C0", "A", "C1", "b"])

    def test_the_width_table_holds(self):
        rows = width_table()
        self.assertIn((declarations.GENERAL_TEXT_WIDTH, 1), rows)
        self.assertIn((255, 253), rows)
        for width, fit in rows:
            with self.subTest(width=width):
                self.declare(width)
                words, error = self.view(["F_UPPER('a')"] * fit)
                self.assertEqual((words[-2:], error), ([f"C{fit - 1}", "A"], ""))
                self.expect_too_big(self.view(["F_UPPER('a')"] * (fit + 1))[1])


if __name__ == "__main__":
    unittest.main(verbosity=2)
