"""The real binary on terminals other than an 80 x 25 tmux pane of its own:
a larger one, and GNU screen inside tmux. Colours are read through an
attached client, which shows erased cells in their colours."""
import os
import shutil
import tempfile
import unittest

from tmux_driver import Tmux, binary, replayed_looks


def painted(backgrounds, rows, cols):
    """The cells beyond column cols or below row rows that are not in the
    terminal's own colours, as (row, column) from 1."""
    return [(r + 1, c + 1) for r, row in enumerate(backgrounds) for c, bg in enumerate(row)
            if (r >= rows or c >= cols) and bg is not None]


class LargerTerminal(unittest.TestCase):
    def setUp(self):
        self.tmux = Tmux(100, 30)
        self.tmp = tempfile.mkdtemp()

    def tearDown(self):
        self.tmux.close()

    def test_beyond_the_screen_the_terminal_keeps_its_own_colours_while_running_and_after_quit(self):
        # As xterm-256color, whose erases fill with the current colour.
        before, after = os.path.join(self.tmp, "before"), os.path.join(self.tmp, "after")
        self.tmux.start_program(f"TERM=xterm-256color {binary()}", before, after)
        self.tmux.wait_for(lambda s: "Move Cursor" in s, "main menu")
        backgrounds = self.tmux.viewed_backgrounds()
        self.assertEqual(backgrounds[0][0], 44, "the screen is blue")
        self.assertEqual(backgrounds[24][79], 44, "to its last cell")
        self.assertEqual(painted(backgrounds, 25, 80), [])
        self.tmux.type("Down", "Enter")
        self.tmux.wait_for(lambda s: "rc=0" in s, "the program to end")
        backgrounds = self.tmux.viewed_backgrounds()
        self.assertEqual(set(backgrounds[20][:80]), {44}, "the blue screen above row 22 stays")
        self.assertEqual(painted(backgrounds, 21, 80), [])


class ScreenInsideTmux(unittest.TestCase):
    def setUp(self):
        if not shutil.which("screen"):
            self.fail("GNU screen is missing: install Debian's screen")
        self.tmux = Tmux()

    def tearDown(self):
        self.tmux.close()

    def test_the_first_menu_is_drawn_right(self):
        # Screen gives its window TERM=screen and leaves TMUX set: the
        # program must follow screen's entry, which has no REP.
        self.tmux.type_text(f"env -u COLORTERM -u NO_COLOR screen -q {binary()}")
        self.tmux.type("Enter")
        self.tmux.wait_for(lambda s: "Move Cursor" in s, "main menu")
        # Screen is told of 8 colours: brown would be ANSI yellow.
        wanted = replayed_looks("", brown_code=None)
        looks = self.tmux.viewed_looks()
        for r in range(25):
            self.assertEqual(looks[r], wanted[r], f"row {r + 1}")
        self.tmux.type("Down", "Enter")
        self.tmux.wait_for(lambda s: "[screen is terminating]" in s, "screen to end")


if __name__ == "__main__":
    unittest.main()
