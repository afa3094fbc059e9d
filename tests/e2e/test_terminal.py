"""End-to-end tests of the real terminal layer, on the real binary in tmux."""
import os
import re
import signal
import subprocess
import tempfile
import time
import unittest

from tmux_driver import Tmux, binary

# A run of colour sequences with nothing between them, as capture-pane -e
# writes them before a cell.
SGR_RUN = re.compile(r"(?:\x1b\[[0-9;]*m)+")


def sets_bar_colours(line):
    """True when one run of colour sequences sets black on light grey (the
    bar): foreground 30 and background 47 as whole parameters."""
    for run in SGR_RUN.findall(line):
        params = set(re.findall(r"[0-9]+", run))
        if {"30", "47"} <= params:
            return True
    return False


class TerminalTest(unittest.TestCase):
    def setUp(self):
        self.tmux = Tmux()
        self.tmp = tempfile.mkdtemp()
        self.before = os.path.join(self.tmp, "before")
        self.after = os.path.join(self.tmp, "after")

    def tearDown(self):
        self.tmux.close()

    def start(self):
        """Runs stirps from the shell, recording the terminal modes around it."""
        self.tmux.start_program(binary(), self.before, self.after)
        self.tmux.wait_for(lambda s: "Move Cursor" in s, "main menu")

    def wait_ended(self):
        self.tmux.wait_for(lambda s: os.path.exists(self.after) and os.path.getsize(self.after) > 0,
                           "the program to end")
        with open(self.before) as b, open(self.after) as a:
            self.assertEqual(b.read(), a.read(), "terminal modes not restored")

    def assertBarOn(self, row):
        deadline = time.time() + 10
        while time.time() < deadline and self.bar_row() != row:
            time.sleep(0.05)
        self.assertEqual(self.bar_row(), row)

    def bar_row(self):
        for i, line in enumerate(self.tmux.screen(colours=True).split("\n")):
            if sets_bar_colours(line):
                return i + 1
        return None

    def test_welcome_then_main_menu_with_bar_on_help(self):
        self.tmux.type_text(binary())
        self.tmux.type("Enter")
        screen = self.tmux.wait_for(lambda s: "WELCOME TO" in s, "welcome screen")
        version = subprocess.run([binary(), "--version"], capture_output=True, text=True).stdout.split()[1]
        self.assertIn(f"Version {version}, ", screen)
        self.tmux.wait_for(lambda s: "Move Cursor" in s, "main menu")
        rows = self.tmux.rows()
        self.assertEqual(rows[1][1:31], "╔═ Move Cursor, Press ENTER ═╗")
        self.assertBarOn(9)  # "Help"
        self.tmux.type("Down", "Enter")
        self.tmux.wait_for(lambda s: "$" in s.split("\n")[21], "shell prompt on row 22")

    def test_sub_menu_left_with_esc(self):
        self.start()
        for _ in range(5):
            self.tmux.type("Up")
        self.tmux.type("Enter")
        self.tmux.wait_for(lambda s: "Soundex Menu" in s and "Main Menu" in s, "Soundex menu")
        self.tmux.type("Escape")
        self.tmux.wait_for(lambda s: "Move Cursor" in s, "main menu again")
        self.assertBarOn(10)  # "Quit"
        self.tmux.type("Enter")
        self.wait_ended()

    def test_routine_comes_back_to_its_sub_menu_on_main_menu(self):
        self.start()
        self.tmux.type("Up")  # Land Measurements
        self.tmux.type("Enter")
        self.tmux.wait_for(lambda s: "Measurement Menu" in s, "Measurement menu")
        self.tmux.type("Down", "Enter")
        self.tmux.wait_for(lambda s: "Section Land Measurements [Not to Scale]" in s, "the section page")
        self.tmux.type("x")  # any key closes a reference page
        self.tmux.wait_for(lambda s: "Measurement Menu" in s and "Section Land Measurements" in s, "menu back")
        self.assertBarOn(6)  # "Main Menu" of the four-item menu
        self.tmux.type("Enter", "Enter")
        self.wait_ended()

    def test_help_and_any_key_back_to_quit(self):
        self.start()
        self.tmux.type("Enter")
        self.tmux.wait_for(lambda s: "ROUTINES IN THIS VERSION OF STIRPS" in s, "help page")
        rows = self.tmux.rows()
        self.assertTrue(rows[1][3:].startswith("             DATE MENU              │           RELATIONSHIP MENU"), rows[1])
        self.tmux.type("F3")
        self.tmux.wait_for(lambda s: "Daitch-Mokotoff" in s, "help page 2")
        self.tmux.type("F3")
        self.tmux.wait_for(lambda s: "Move Cursor" in s, "main menu")
        self.assertBarOn(10)
        self.tmux.type("Enter")
        self.wait_ended()

    def test_quit_leaves_notice_and_a_working_shell(self):
        self.start()
        self.tmux.type("Down", "Enter")
        self.wait_ended()
        rows = self.tmux.rows()
        self.assertTrue(rows[9].startswith("          │ STIRPS is copyright"), rows[9])
        self.assertIn("rc=0", rows[21])
        self.tmux.type_text("echo typed-after")
        self.tmux.type("Enter")
        self.tmux.wait_for(lambda s: "\ntyped-after" in s, "the shell echoing normally")

    def test_esc_then_bracket_typed_apart_during_a_wait_are_two_keys(self):
        self.start()
        for _ in range(5):
            self.tmux.type("Up")
        self.tmux.type("Enter", "Enter")
        self.tmux.wait_for(lambda s: "Enter name:" in s, "the Soundex prompt")
        self.tmux.type("Enter")  # an empty name: a two-second message box
        self.tmux.wait_for(lambda s: "Not a valid name" in s, "the message box")
        self.tmux.type("Escape")
        time.sleep(0.3)
        self.tmux.type_text("[A")  # typed long after the Esc: not an Up arrow
        self.tmux.wait_for(lambda s: "Enter name: [A" in s, "the two keys typed as text")
        self.tmux.type("Enter")
        self.tmux.wait_for(lambda s: "Soundex code for A is A000" in s, "the answer")

    def test_sigterm_restores_the_terminal(self):
        self.start()
        for pid in self.tmux.pids():
            os.kill(pid, signal.SIGTERM)
        self.wait_ended()

    def test_no_terminal_is_refused_at_once(self):
        result = subprocess.run([binary()], stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=5)
        self.assertEqual(result.returncode, 1)
        self.assertIn("terminal", result.stderr)
        self.assertEqual(result.stdout, "")

    def test_a_terminal_that_cannot_place_its_cursor_is_refused_with_the_reason(self):
        # The VT52's entry places the cursor with ESC Y, not CSI H.
        error = os.path.join(self.tmp, "error")
        self.tmux.start_program(f"TERM=vt52 {binary()} 2> {error}", self.before, self.after)
        self.wait_ended()
        self.assertIn("rc=1", self.tmux.screen())
        with open(error) as f:
            self.assertIn("TERM=vt52) cannot run STIRPS", f.read())


if __name__ == "__main__":
    unittest.main()
