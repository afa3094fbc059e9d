"""End-to-end tests of the cursor where no entry is typed: the real binary
in tmux, the pane's cursor read back through tmux. It stands, hidden (or
shown with --cursor), on the first letter of what the user is looking at:
the highlighted menu item, the footer of a page waiting for a key, the
first line of an answer beside its menu."""
import os
import signal
import unittest

from test_fault_paths import TmuxCase


class CursorPlaces(TmuxCase):
    def assertCursorOn(self, row, text, shown):
        """Waits for the cursor to stand on the first letter of text, which
        the screen shows on the row (from 1)."""
        def there():
            line = self.tmux.rows()[row - 1]
            return text in line and self.tmux.cursor() == ((row, line.index(text) + 1), shown)
        self.wait_until(there, f"the cursor {'shown' if shown else 'hidden'} on {text!r} on row {row}")

    def tour(self, shown):
        """Bar moves, a page, an entry and an answer, the cursor checked at each."""
        self.assertCursorOn(9, "Help", shown)
        self.tmux.type("Down")
        self.assertCursorOn(10, "Quit", shown)
        self.tmux.type("Up", "Up")
        self.assertCursorOn(8, "Land Measurements", shown)
        self.tmux.send_bytes(b"\x1b[<64;40;12M")  # a notch of the wheel, up
        self.assertCursorOn(7, "Henry Number Menu", shown)
        self.tmux.type("Down", "Down", "Enter")
        self.tmux.wait_for(lambda s: "ROUTINES IN THIS VERSION OF STIRPS" in s, "the help page")
        self.assertCursorOn(24, "Press ENTER to Continue", shown)
        self.tmux.type("Enter")  # the second page, under the same footer
        self.tmux.wait_for(lambda s: "Daitch-Mokotoff" in s, "the second help page")
        self.assertCursorOn(24, "Press ENTER to Continue", shown)
        self.tmux.type("Enter")
        self.assertCursorOn(10, "Quit", shown)
        self.tmux.type("Up", "Up", "Up", "Up", "Up", "Up", "Enter")  # the Soundex menu
        self.assertCursorOn(3, "Soundex Code from Name", shown)
        self.tmux.type("Enter")
        self.tmux.wait_for(lambda s: "Enter name:" in s, "the name prompt")
        self.tmux.type_text("Smith")
        self.tmux.wait_for(lambda s: "Enter name: Smith" in s, "the echoed name")
        row = next(i for i, line in enumerate(self.tmux.rows()) if "Enter name:" in line) + 1
        self.wait_until(lambda: self.tmux.cursor() == ((row, self.tmux.rows()[row - 1].index("Smith") + 6), True),
                        "the cursor shown after the entry")
        self.tmux.type("Enter")
        self.tmux.wait_for(lambda s: "Soundex code for Smith is S530" in s, "the answer")
        self.assertCursorOn(3, "Soundex code for Smith is S530", shown)  # not the bar's "Main Menu"
        self.tmux.type("Down")  # from "Main Menu" round to the first item
        self.assertCursorOn(3, "Soundex Code from Name", shown)
        os.kill(self.pid, signal.SIGTERM)
        self.wait_ended(128 + signal.SIGTERM)

    def test_hidden_where_the_user_looks(self):
        self.start()
        self.tour(shown=False)

    def test_shown_there_with_the_cursor_option(self):
        self.start(options="--cursor")
        self.tour(shown=True)

    def test_shown_there_with_the_environment_variable(self):
        self.tmux.type_text("export STIRPS_CURSOR=")  # set to anything, the empty text too
        self.tmux.type("Enter")
        self.start()
        self.assertCursorOn(9, "Help", True)
        self.tmux.type("Down", "Enter")
        self.wait_ended(0)


if __name__ == "__main__":
    unittest.main()
