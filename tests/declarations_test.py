#!/usr/bin/env python3
"""The parser of sql/talvo.sql (scripts/declarations.py): comments, examples, and what it refuses."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scripts"))
import declarations  # noqa: E402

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

    def test_the_declarations_parse(self):
        path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sql", "talvo.sql")
        self.assertTrue(declarations.parse(path))


if __name__ == "__main__":
    unittest.main()
