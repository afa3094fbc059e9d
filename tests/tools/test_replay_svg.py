"""The replay tool's SVG pictures: well-formed, and showing the very screen
the text output shows, cell by cell, in the classic colours."""

import os
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ET

REPLAY = os.environ.get("STIRPS_REPLAY", "build/tools/stirps-replay")
SVG = "{http://www.w3.org/2000/svg}"
ROWS, COLS = 25, 80
# The classic text-mode colours, brown (not dark yellow) for colour 6.
PALETTE = [
    "#000000", "#0000AA", "#00AA00", "#00AAAA", "#AA0000", "#AA00AA", "#AA5500", "#AAAAAA",
    "#555555", "#5555FF", "#55FF55", "#55FFFF", "#FF5555", "#FF55FF", "#FFFF55", "#FFFFFF",
]
FULL_BLOCK = "\u2588"
BLANKS = (" ", "\u00a0")


def replay(keys, svg_path):
    """Runs the replay; returns (text rows, attribute rows)."""
    done = subprocess.run([REPLAY, "--attrs", "--svg", svg_path], input=keys.encode(),
                          capture_output=True, check=True)
    lines = done.stdout.decode("utf-8").split("\n")
    text = lines[:ROWS]
    attrs = [[int(line[2 * c:2 * c + 2], 16) for c in range(COLS)] for line in lines[ROWS:2 * ROWS]]
    return text, attrs


class Picture:
    """What an SVG picture shows in each cell: character, its colour, and the
    colour that fills the cell."""

    def __init__(self, path, test):
        root = ET.parse(path).getroot()  # raises on anything not well-formed
        test.assertEqual(root.tag, SVG + "svg")
        width, height = int(root.get("width")), int(root.get("height"))
        test.assertEqual(root.get("viewBox"), f"0 0 {width} {height}")
        test.assertEqual((width % COLS, height % ROWS), (0, 0))
        self.cw, self.ch = width // COLS, height // ROWS
        self.chars = [[" "] * COLS for _ in range(ROWS)]
        self.ink = [[None] * COLS for _ in range(ROWS)]
        self.paint = [[None] * COLS for _ in range(ROWS)]
        self.cursor = None
        for element in root.iter():
            if element.tag == SVG + "rect":
                self._rect(element, test)
            elif element.tag == SVG + "text":
                self._text(element, test)

    def _rect(self, element, test):
        x, y = int(element.get("x", "0")), int(element.get("y", "0"))
        w, h = int(element.get("width")), int(element.get("height"))
        if element.get("class") == "cursor":
            self.cursor = (y // self.ch + 1, x // self.cw + 1)
            return
        test.assertEqual((x % self.cw, y % self.ch, w % self.cw, h % self.ch), (0, 0, 0, 0),
                         f"a background off the cell grid: {ET.tostring(element)}")
        for r in range(y // self.ch, (y + h) // self.ch):
            for c in range(x // self.cw, (x + w) // self.cw):
                self.paint[r][c] = element.get("fill")

    def _text(self, element, test):
        xs = [int(v) for v in element.get("x").split()]
        y = int(element.get("y"))
        row = y // self.ch
        test.assertEqual(len(xs), len(element.text), f"one position per character: {element.text!r}")
        for x, char in zip(xs, element.text):
            test.assertEqual(x % self.cw, 0)
            col = x // self.cw
            test.assertIsNone(self.ink[row][col], f"two characters in row {row + 1}, column {col + 1}")
            test.assertNotIn(char, BLANKS, "blanks are drawn by the background alone")
            self.chars[row][col] = char
            self.ink[row][col] = element.get("fill")

    def rows(self):
        return ["".join(row) for row in self.chars]


class ReplaySvgTest(unittest.TestCase):
    def check_matches_screen(self, keys):
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "screen.svg")
            text, attrs = replay(keys, path)
            picture = Picture(path, self)
        expected = [row.replace("\u00a0", " ") for row in text]
        self.assertEqual(picture.rows(), expected)
        for r in range(ROWS):
            for c in range(COLS):
                fg, bg = attrs[r][c] & 15, (attrs[r][c] >> 4) & 7
                where = f"row {r + 1}, column {c + 1}"
                under = fg if text[r][c] == FULL_BLOCK else bg
                self.assertEqual(picture.paint[r][c], PALETTE[under], where)
                if text[r][c] not in BLANKS:
                    self.assertEqual(picture.ink[r][c], PALETTE[fg], where)
        return picture

    def test_screens_match_the_text_output(self):
        cases = {
            "main menu at start-up": "",
            "help page": "<Enter>",
            "relationship chart": "<Up><Up><Up><Enter><Down><Down><Enter>",
            "cousin calculator with its answer": "<Up><Up><Up><Enter><Enter>3<Enter>2<Enter>",
            "quit notice": "<Down><Enter>",
        }
        for name, keys in cases.items():
            with self.subTest(name):
                self.check_matches_screen(keys)

    def test_markup_characters_in_an_entry_are_escaped(self):
        # Typed into the cousin calculator's first prompt, left unfinished:
        # the panel's full-block shadow and the text cursor are on screen too.
        keys = "<Up><Up><Up><Enter><Enter><lt>&>\"'a"
        picture = self.check_matches_screen(keys)
        self.assertIn("<&>\"'a", picture.rows()[19])
        self.assertIsNotNone(picture.cursor)
        self.assertEqual(picture.cursor[0], 20)

    def test_text_output_is_unchanged_by_svg(self):
        with tempfile.TemporaryDirectory() as tmp:
            plain = subprocess.run([REPLAY, "--attrs"], input=b"<Enter>", capture_output=True, check=True)
            with_svg = subprocess.run([REPLAY, "--attrs", "--svg", os.path.join(tmp, "s.svg")],
                                      input=b"<Enter>", capture_output=True, check=True)
        self.assertEqual(with_svg.stdout, plain.stdout)

    def test_bad_svg_arguments(self):
        missing = subprocess.run([REPLAY, "--svg"], input=b"", capture_output=True)
        self.assertEqual(missing.returncode, 2)
        self.assertIn(b"--svg", missing.stderr)
        with tempfile.TemporaryDirectory() as tmp:
            unwritable = subprocess.run([REPLAY, "--svg", os.path.join(tmp, "no", "such", "dir.svg")],
                                        input=b"", capture_output=True)
        self.assertEqual(unwritable.returncode, 1)
        self.assertIn(b"cannot write", unwritable.stderr)


if __name__ == "__main__":
    unittest.main()
