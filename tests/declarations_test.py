#!/usr/bin/env python3
"""The parser of sql/talvo.sql (scripts/declarations.py): comments, examples, and what it refuses."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scripts"))
import declarations  # noqa: E402
import definitions  # noqa: E402
import generate  # noqa: E402

DECLARE = "DECLARE EXTERNAL FUNCTION F_X INTEGER NULL RETURNS INTEGER FREE_IT ENTRY_POINT 'x' MODULE_NAME 'talvo';"


def script(*comment: str) -> str:
    return "-- Family\n\n" + "".join(line + "\n" for line in comment) + DECLARE + "\n"


class Comments(unittest.TestCase):
    def test_description_and_examples(self):
        f, = declarations.parse_text(script(
            "-- Whole years, counted once",
            "-- the anniversary is reached.",
            "--",
            "-- A second paragraph.",
            "-- example: F_X(1) = 2",
            "-- example: F_X(1) || ' = ' || 'a' = 'it''s = b'",
            "-- example: f_x(NULL) = NULL",
            "-- example: F_X(1) = timestamp '2010-01-01 00:00:00'",
            "-- example: F_X(1) = -2.5e-3",
            "-- example: F_X(1) = _ISO8859_1 x'0D0A'"))
        self.assertEqual(f.family, "Family")
        self.assertEqual(f.description, "Whole years, counted once the anniversary is reached.\n\nA second paragraph.")
        self.assertEqual([(e.expression, e.expected, e.line) for e in f.examples], [
            ("F_X(1)", "2", 7),
            ("F_X(1) || ' = ' || 'a'", "'it''s = b'", 8),
            ("f_x(NULL)", "NULL", 9),
            ("F_X(1)", "timestamp '2010-01-01 00:00:00'", 10),
            ("F_X(1)", "-2.5e-3", 11),
            ("F_X(1)", "_ISO8859_1 x'0D0A'", 12)])

    def test_without_comment(self):
        f, = declarations.parse_text(script())
        self.assertEqual((f.description, f.examples), ("", ()))

    def test_family_line_after_a_declaration(self):
        functions = declarations.parse_text(script() + "\n-- Other\n\n" + DECLARE.replace("'x'", "'y'").replace("F_X", "F_Y"))
        self.assertEqual([(f.sql_name, f.family) for f in functions], [("F_X", "Family"), ("F_Y", "Other")])

    def test_refused(self):
        cases = {
            "-- example: F_X(1) 2": "without ' = '",
            "-- example: F_X(1) == 2": "without ' = '",
            "-- example: F_X(1) = two": "not a SQL literal",
            "-- example: F_X(1) = x'0D0'": "not a SQL literal",
            "-- example: F_X(1) = '2": "unclosed quote",
            "-- example: F_X(1 = 2": "unbalanced parentheses",
            "-- example: F_Y(1) = 2": "does not call F_X",
            "-- example: 'F_X(1)' = 2": "does not call F_X",
            "-- example F_X(1) = 2": "an example is written",
            "-- Example: F_X(1) = 2": "an example is written",
            "-- null: value 2": "names argument 2, but the function takes 1 argument",
            "-- null: value 0": "names argument 0",
            "-- null: value 1, 1": "each named once",
            "-- null: values": "a NULL tag is written",
            "-- null: value 1,2": "a NULL tag is written",
        }
        for line, message in cases.items():
            with self.subTest(line=line):
                with self.assertRaisesRegex(declarations.DeclarationError, r"<text>:4: F_X: .*" + message):
                    declarations.parse_text(script("-- Text.", line))

    def test_refused_layout(self):
        cases = {
            "description after": script("-- example: F_X(1) = 2", "-- More text."),
            "is a family line": "-- Family\n\n-- One.\n-- Two.\n\n" + DECLARE,
            "above no declaration": script() + "-- Dangling.\n",
        }
        for message, text in cases.items():
            with self.subTest(message=message):
                with self.assertRaisesRegex(declarations.DeclarationError, message):
                    declarations.parse_text(text)

    def test_tags(self):
        two = DECLARE.replace("INTEGER NULL RETURNS", "INTEGER NULL, INTEGER NULL RETURNS")
        cases = [
            (DECLARE, ["-- Text."], False, ()),
            (DECLARE, ["-- Text.", "-- volatile", "-- example: F_X(1) = 2"], True, ()),
            (two, ["-- Text.", "-- null: value"], False, (1, 2)),
            (two, ["-- null: value 2", "-- Text after the tag."], False, (2,)),
            (two, ["-- volatile", "-- null: value 2, 1"], True, (2, 1)),
        ]
        for declaration, comment, volatile, null_values in cases:
            with self.subTest(comment=comment):
                f, = declarations.parse_text("-- Family\n\n" + "".join(c + "\n" for c in comment) + declaration)
                self.assertEqual((f.volatile, f.deterministic, f.null_values), (volatile, not volatile, null_values))
                self.assertNotIn("volatile", f.description)
                self.assertNotIn("null:", f.description)

    def test_refused_tags(self):
        with self.assertRaisesRegex(declarations.DeclarationError, "tagged 'volatile' twice"):
            declarations.parse_text(script("-- volatile", "-- volatile"))
        no_arguments = DECLARE.replace("INTEGER NULL RETURNS", "RETURNS")
        with self.assertRaisesRegex(declarations.DeclarationError, "takes 0 arguments"):
            declarations.parse_text("-- Family\n\n-- null: value\n" + no_arguments)

    def test_the_declarations_parse(self):
        path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sql", "talvo.sql")
        self.assertTrue(declarations.parse(path))


class Manifest(unittest.TestCase):
    def read(self, text, functions=()):
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, declarations.MANIFEST_NAME)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            return declarations.parse_manifest(path, functions)

    def test_entries(self):
        entries = self.read("# comment\n\nroutine md5 talvo/md5.h  # the digest\ndata LANG_INDEX talvo/codes.h\n"
                            "registration firebird_udr_plugin\n")
        self.assertEqual([(e.kind, e.name, e.header, e.line) for e in entries], [
            ("routine", "md5", "talvo/md5.h", 3), ("data", "LANG_INDEX", "talvo/codes.h", 4),
            ("registration", "firebird_udr_plugin", None, 5)])

    def test_refused(self):
        x, = declarations.parse_text(script())
        cases = {
            "routine md5\n": "expected 'routine NAME HEADER'",
            "function md5 talvo/md5.h\n": "expected 'routine NAME HEADER'",
            "registration a b\n": "expected 'routine NAME HEADER'",
            "routine md5 a.h\ndata md5 b.h\n": "md5 listed twice",
            "routine x talvo/frame.h\n": "x listed twice .also F_X",
        }
        for text, message in cases.items():
            with self.subTest(text=text):
                with self.assertRaisesRegex(declarations.DeclarationError, message):
                    self.read(text, [x])

    def test_the_manifest_parses(self):
        path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sql", "talvo.sql")
        names = declarations.exported_names(path)
        self.assertEqual(len(names), len(set(names)))


class Definitions(unittest.TestCase):
    """The build's check that every declared function and listed routine is defined."""

    def test_missing_names_the_declaration_and_the_definition(self):
        text = ("-- Family\n\n" + DECLARE + "\n"
                "DECLARE EXTERNAL FUNCTION F_R_C CSTRING(1) NULL RETURNS CSTRING(1)\n"
                "  ENTRY_POINT 'r_c' MODULE_NAME 'talvo';\n"
                "DECLARE EXTERNAL FUNCTION F_NOW RETURNS TIMESTAMP FREE_IT ENTRY_POINT 'now' MODULE_NAME 'talvo';\n")
        functions = declarations.parse_text(text)
        manifest = [declarations.Exported("routine", "md5", "talvo/md5.h", 7)]
        defined = {"x": "b/CMakeFiles/talvo_objects.dir/src/misc/x.cpp.o", "r_c": "o", "now": "o", "md5": "o"}
        self.assertEqual(definitions.missing(functions, manifest, defined, "a.sql", "m"), [])
        only_x = {"x": defined["x"]}
        self.assertEqual(definitions.missing(functions, manifest, only_x, "a.sql", "m"), [
            "a.sql:4: error: F_R_C is declared, but no source defines its entry point r_c; write it in "
            "src/misc/x.cpp (beside F_X):\n    TALVO_EXPORT char* r_c(char*)",
            "a.sql:6: error: F_NOW is declared, but no source defines its entry point now; write it in "
            "src/misc/x.cpp (beside F_X):\n    TALVO_EXPORT ISC_TIMESTAMP* now(void)",
            "m:7: error: the routine md5 is listed, but no source defines it (declared in talvo/md5.h)"])
        self.assertIn("write it in its family's source (Family)", definitions.missing(functions, [], {}, "a.sql", "m")[0])

    def test_the_prototypes_are_the_declared_types(self):
        header = generate.functions_header(declarations.parse_text(script()), "sql/talvo.sql")
        self.assertIn("int* x(const int*);  // sql/talvo.sql:3 F_X\n", header)


if __name__ == "__main__":
    unittest.main()
