"""End-to-end tests of the mouse: the real binary in tmux, with clicks and
the wheel sent as a terminal reports them (SGR), and the pane's mouse
modes read back through tmux."""
import os
import signal
import time
import unittest

from test_fault_paths import TmuxCase

LIGHT_GREY_BACKGROUND = 47  # the menu bar, black on light grey

# The main menu's rows (items 1 to 8 on rows 3 to 10), as the screen
# shows them; a menu item's text is centred on column 17. A sub-menu's
# first item is on row 3, and its "Main Menu" is found on the screen.
SOUNDEX_MENU_ROW, HELP_ROW, QUIT_ROW = 4, 9, 10
FIRST_ITEM_ROW = 3
ITEM_COL = 17
HELP_TITLE = "ROUTINES IN THIS VERSION OF STIRPS"


class MouseCase(TmuxCase):
    def start_program(self, options=""):
        """Starts the program, its modes recorded around it, and waits for
        the main menu's bar."""
        self.start(options=options)
        self.wait_bar_on(HELP_ROW, "the bar on Help")

    def bar_on(self, row):
        return self.tmux.backgrounds()[row - 1][2] == LIGHT_GREY_BACKGROUND

    def wait_bar_on(self, row, what):
        self.wait_until(lambda: self.bar_on(row), what)

    def wait_at_main_menu(self, bar_row):
        self.tmux.wait_for(lambda s: "Move Cursor" in s, "the main menu")
        self.wait_bar_on(bar_row, f"the bar on row {bar_row}")

    def open_soundex_menu(self):
        self.tmux.click(SOUNDEX_MENU_ROW, ITEM_COL)
        self.tmux.wait_for(lambda s: "Soundex Code from Name" in s, "the Soundex menu")
        self.wait_bar_on(FIRST_ITEM_ROW, "the bar on item 1")

    def main_menu_item_row(self):
        """The row of a sub-menu's "Main Menu" item."""
        return next(i for i, row in enumerate(self.tmux.rows()) if "Main Menu" in row) + 1

    def stays(self, predicate, seconds=0.5):
        deadline = time.time() + seconds
        while time.time() < deadline:
            if not predicate():
                return False
            time.sleep(0.05)
        return True

    def quit(self):
        self.tmux.click(QUIT_ROW, ITEM_COL)
        self.wait_ended(0)


class MouseInMenus(MouseCase):
    def test_a_click_opens_a_sub_menu_and_another_goes_back(self):
        self.start_program()
        self.assertEqual(self.tmux.mouse_modes(), "on")
        self.open_soundex_menu()
        self.tmux.click(self.main_menu_item_row(), ITEM_COL)
        self.wait_at_main_menu(QUIT_ROW)  # as Enter on "Main Menu" leaves it
        self.quit()

    def test_a_notch_of_the_wheel_moves_the_bar_one_item(self):
        self.start_program()
        self.tmux.wheel(down=True)
        self.wait_bar_on(QUIT_ROW, "the bar down on Quit")
        self.tmux.wheel(down=True)
        self.wait_bar_on(3, "the bar round to Date Menu")
        self.tmux.wheel(down=False)
        self.wait_bar_on(QUIT_ROW, "the bar back up on Quit")
        self.assertTrue(self.stays(lambda: self.bar_on(QUIT_ROW) and "Move Cursor" in self.tmux.screen()))
        self.tmux.type("Enter")
        self.wait_ended(0)

    def test_a_right_click_in_a_sub_menu_is_esc(self):
        self.start_program()
        self.open_soundex_menu()
        self.tmux.right_click(FIRST_ITEM_ROW, ITEM_COL)
        self.wait_at_main_menu(QUIT_ROW)
        self.quit()

    def test_a_click_beside_the_items_does_nothing(self):
        self.start_program()
        for row, col in ((SOUNDEX_MENU_ROW, 2), (2, ITEM_COL), (SOUNDEX_MENU_ROW, 50), (25, 80)):
            self.tmux.click(row, col)
        self.assertTrue(self.stays(lambda: self.bar_on(HELP_ROW) and "Move Cursor" in self.tmux.screen()))
        self.quit()


class MouseInWaitsAndEntries(MouseCase):
    def test_a_click_ends_each_help_page(self):
        self.start_program()
        self.tmux.click(HELP_ROW, ITEM_COL)
        first = self.tmux.wait_for(lambda s: HELP_TITLE in s, "the help page")
        self.tmux.wheel()  # neither the wheel nor the right button is a key
        self.tmux.right_click(12, 40)
        self.assertTrue(self.stays(lambda: self.tmux.screen() == first))
        self.tmux.click(12, 40)
        self.tmux.wait_for(lambda s: HELP_TITLE in s and s != first, "the second help page")
        self.tmux.click(1, 1)
        self.wait_at_main_menu(QUIT_ROW)
        self.quit()

    def test_a_click_in_an_entry_leaves_it_unchanged(self):
        self.start_program()
        self.open_soundex_menu()
        self.tmux.click(FIRST_ITEM_ROW, ITEM_COL)
        self.tmux.wait_for(lambda s: "Enter name:" in s, "the name prompt")
        self.tmux.type_text("Smi")
        screen = self.tmux.wait_for(lambda s: "Enter name: Smi" in s, "the echoed name")
        cursor = self.tmux.cursor()
        entry_row = next(i for i, row in enumerate(screen.split("\n")) if "Enter name:" in row) + 1
        self.tmux.click(entry_row, 40)
        self.tmux.right_click(entry_row, 33)
        self.tmux.wheel()
        self.tmux.click(6, ITEM_COL)  # where the menu's "Main Menu" stood
        self.assertTrue(self.stays(lambda: self.tmux.screen() == screen and self.tmux.cursor() == cursor))
        self.tmux.type_text("th")
        self.tmux.type("Enter")
        self.tmux.wait_for(lambda s: "Soundex code for Smith is S530" in s, "the answer for Smith")
        os.kill(self.pid, signal.SIGTERM)
        self.wait_ended(128 + signal.SIGTERM)


class MouseModes(MouseCase):
    def test_after_quit_and_after_sigterm_the_mouse_is_the_terminals(self):
        self.start_program()
        self.assertEqual(self.tmux.mouse_modes(), "on")
        self.quit()  # wait_ended reads the modes back
        self.start_program()
        self.assertEqual(self.tmux.mouse_modes(), "on")
        os.kill(self.pid, signal.SIGTERM)
        self.wait_ended(128 + signal.SIGTERM)

    def test_without_the_mouse_no_mouse_mode_is_set_and_clicks_do_nothing(self):
        for options in ("--no-mouse", "--cursor --no-mouse"):
            with self.subTest(options=options):
                self.start_program(options)
                self.assertEqual(self.tmux.mouse_modes(), "off")
                self.tmux.click(SOUNDEX_MENU_ROW, ITEM_COL)
                self.assertTrue(self.stays(lambda: self.bar_on(HELP_ROW) and "Move Cursor" in self.tmux.screen()))
                self.tmux.type("Down", "Enter")
                self.wait_ended(0)

    def test_the_size_notice_leaves_the_mouse_to_the_terminal(self):
        self.start_program()
        self.tmux.resize(79, 24)
        self.tmux.wait_for(lambda s: "This one is 79 × 24." in s, "the size notice")
        self.wait_until(lambda: self.tmux.mouse_modes() == "off", "the mouse off at the notice")
        self.tmux.resize(80, 25)
        self.wait_at_main_menu(HELP_ROW)
        self.wait_until(lambda: self.tmux.mouse_modes() == "on", "the mouse on again")
        self.quit()


if __name__ == "__main__":
    unittest.main()
