"""End-to-end tests of the keyboard: what the real binary in tmux makes of
Alt and modified keys, characters outside the code page, CR LF, pastes
and terminal replies."""
import os
import subprocess
import tempfile
import time
import unittest

from tmux_driver import Tmux, binary

LIGHT_GREY_BACKGROUND = 47  # the menu bar, black on light grey
PASTE_START, PASTE_END = b"\x1b[200~", b"\x1b[201~"
PASTE_PAUSE = 0.5  # with no bytes for this long, a paste whose end mark never came is over


class InputTest(unittest.TestCase):
    def setUp(self):
        self.tmux = Tmux()
        self.tmux.type_text(binary())
        self.tmux.type("Enter")
        self.tmux.wait_for(lambda s: "Move Cursor" in s, "main menu")

    def tearDown(self):
        self.tmux.close()

    def bar_on(self, row):
        """True when the bar stands on the given screen row (1-based)."""
        return self.tmux.backgrounds()[row - 1][2] == LIGHT_GREY_BACKGROUND

    def wait_bar_on(self, row, what):
        self.tmux.wait_for(lambda s: self.bar_on(row), what)

    def open_item(self, ups, sub_title, downs, page_text):
        """From the main menu with the bar on Help: a sub-menu, then one of its items."""
        self.tmux.type(*["Up"] * ups, "Enter")
        self.tmux.wait_for(lambda s: sub_title in s, sub_title)
        self.tmux.type(*["Down"] * downs, "Enter")
        return self.tmux.wait_for(lambda s: page_text in s, page_text)

    def stays(self, predicate, seconds=0.5):
        """True when predicate holds of the screen for the whole time."""
        deadline = time.time() + seconds
        while time.time() < deadline:
            if not predicate(self.tmux.screen()):
                return False
            time.sleep(0.05)
        return True

    def test_alt_p_closes_the_relationship_chart_whole(self):
        self.open_item(3, "Relationship Menu", 2, "Relationship Chart")
        self.tmux.wait_for(lambda s: "Press ENTER to Continue" in s, "the chart")
        self.tmux.type("M-P")  # Esc then P in one burst
        self.tmux.wait_for(lambda s: "Press ENTER to Continue" not in s, "the chart closed")
        self.wait_bar_on(6, 'the bar on "Main Menu"')
        self.assertTrue(self.stays(lambda s: "Relationship Menu" in s and self.bar_on(6)))

    def test_shift_tab_closes_each_help_page(self):
        self.tmux.type("Enter")
        self.tmux.wait_for(lambda s: "ROUTINES IN THIS VERSION OF STIRPS" in s, "help page")
        self.tmux.type("BTab")  # ESC [ Z
        self.tmux.wait_for(lambda s: "Daitch-Mokotoff" in s, "help page 2")
        self.tmux.type("BTab")
        self.tmux.wait_for(lambda s: "ROUTINES IN THIS VERSION" not in s and "Move Cursor" in s, "main menu")
        self.wait_bar_on(10, 'the bar on "Quit"')

    def test_a_character_outside_the_code_page_is_kept(self):
        # In a Henry number a letter with a mark is no letter: Ø stays ■.
        self.open_item(2, "Henry Menu", 0, "Enter number of descendant:")
        self.tmux.type_text("1Ø2")
        self.tmux.wait_for(lambda s: "Enter number of descendant: 1■2" in s, "the stand-in echoed")
        self.tmux.type("Enter")
        self.tmux.wait_for(lambda s: "That is an invalid number. Try again." in s, "the invalid-number box")

    def test_a_letter_with_a_mark_is_coded_as_its_base_letter(self):
        self.open_item(5, "Soundex Menu", 0, "Enter name:")
        self.tmux.type_text("Łukasiewicz")
        self.tmux.wait_for(lambda s: "Enter name: Lukasiewicz" in s, "the base letter echoed")
        self.tmux.type("Enter")
        self.tmux.wait_for(lambda s: "Soundex code for Lukasiewicz is L222" in s, "the code of Lukasiewicz")

    def test_daitch_mokotoff_codes_a_letter_with_a_mark_as_stirps_dm_does(self):
        codes = subprocess.run([binary(), "dm", "--plain", "Łukasiewicz"], capture_output=True, text=True,
                               check=True).stdout.strip()
        self.assertEqual(codes, "854740")  # from the L: 8
        for how in ("typed", "pasted"):
            with self.subTest(how):
                self.open_item(5, "Soundex Menu", 2, "Enter surname:")
                if how == "typed":
                    self.tmux.type_text("Łukasiewicz")
                else:
                    self.tmux.send_bytes(PASTE_START + "Łukasiewicz".encode() + PASTE_END)
                self.tmux.wait_for(lambda s: "Enter surname: Lukasiewicz" in s, "the base letter in the entry")
                self.tmux.type("Enter")
                self.tmux.wait_for(lambda s: "Lukasiewicz" in s.splitlines()[2] and codes in s.splitlines()[3],
                                   "the name and its code in the answer window")
                self.tmux.type("Enter")  # "Main Menu", then the bar on Quit
                self.wait_bar_on(10, 'the bar on "Quit"')
                self.tmux.type("Up")
                self.wait_bar_on(9, 'the bar on "Help"')

    def test_cr_lf_is_one_return(self):
        self.tmux.type(*["Up"] * 5)
        self.wait_bar_on(4, 'the bar on "Soundex Menu"')
        self.tmux.send_bytes(b"\r\n")
        self.tmux.wait_for(lambda s: "Soundex Code from Name" in s, "the Soundex menu")
        self.assertTrue(self.stays(lambda s: "Enter name:" not in s and self.bar_on(3)),
                        "the Soundex coder ran as well")

    def test_three_pasted_lines_leave_the_first_in_the_entry(self):
        self.open_item(5, "Soundex Menu", 0, "Enter name:")
        self.tmux.send_bytes(PASTE_START + b"Smith\rJones\rBrown\r" + PASTE_END)
        self.tmux.wait_for(lambda s: "Enter name: Smith" in s, "the first line in the entry")
        self.assertTrue(self.stays(lambda s: "Enter name: Smith " in s and "Soundex code for" not in s
                                   and "Jones" not in s and "Brown" not in s))
        self.tmux.type("Enter")
        self.tmux.wait_for(lambda s: "Soundex code for Smith is S530" in s, "the answer")

    def open_name_entry(self):
        self.open_item(5, "Soundex Menu", 0, "Enter name:")

    def entry_row(self):
        return next(row for row in self.tmux.rows() if "Enter name:" in row)

    def test_a_paste_whose_end_mark_never_comes_ends_after_a_pause(self):
        # At the main menu: Down moves the bar within a second of the lone mark.
        began = time.time()
        self.tmux.send_bytes(PASTE_START)
        time.sleep(PASTE_PAUSE + 0.1)
        self.tmux.type("Down")
        self.wait_bar_on(10, 'the bar on "Quit"')
        self.assertLess(time.time() - began, 1.0)
        # In an entry: an Esc typed while the paste is open is not swallowed
        # (it erases what was pasted), and typing goes on as usual.
        self.tmux.type("Up")
        self.wait_bar_on(9, 'the bar on "Help"')
        self.open_name_entry()
        self.tmux.send_bytes(PASTE_START + b"Jones")
        self.tmux.wait_for(lambda s: "Enter name: Jones" in s, "the pasted text in the entry")
        self.tmux.type("Escape")
        self.tmux.wait_for(lambda s: "Jones" not in s, "the entry erased")
        self.tmux.type_text("Smith")
        self.tmux.type("Enter")
        self.tmux.wait_for(lambda s: "Soundex code for Smith is S530" in s, "the answer")

    def test_an_escape_sequence_inside_a_paste_is_dropped_whole(self):
        self.open_name_entry()
        self.tmux.send_bytes(PASTE_START + b"Sm\x1b[Aith" + PASTE_END)
        self.tmux.wait_for(lambda s: "Enter name: Smith" in s, "the paste without the arrow")
        self.tmux.type("Enter")
        self.tmux.wait_for(lambda s: "Soundex code for Smith is S530" in s, "the answer for Smith alone")

    def test_terminal_replies_are_no_keys(self):
        replies = (b"\x1b]0;2222\x07",                          # read as Alt+] and 0;2222 before
                   b"\x1b]11;rgb:2222/2222/2222\x1b\\",          # a colour reply, ended by ESC \
                   b"\x1bP1$r0m\x1b\\", b"\x1b_Gi=1;OK\x1b\\")  # DCS and APC
        for reply in replies:
            self.tmux.send_bytes(reply)
        self.assertTrue(self.stays(lambda s: self.bar_on(9) and "Move Cursor" in s), "a reply moved the bar")
        self.tmux.type("Down")  # keys act as ever after them
        self.wait_bar_on(10, 'the bar on "Quit"')

    def test_a_paste_of_a_mebibyte_keeps_255_characters_and_beeps_once(self):
        self.open_name_entry()
        tmp = tempfile.mkdtemp()
        text, output = os.path.join(tmp, "paste"), os.path.join(tmp, "output")
        with open(text, "wb") as f:
            f.write(b"a" * 254 + b"Z" + b"y" * ((1 << 20) - 255))  # the 255th character is the last kept
        self.tmux.run("pipe-pane", "-o", "-t", "t", f"cat >> {output}")
        self.tmux.run("load-buffer", text)
        self.tmux.run("paste-buffer", "-p", "-t", "t")
        pasted = time.time()
        self.tmux.type("Enter")  # typed after the paste: answered within a second
        self.tmux.wait_for(lambda s: "Soundex code for" in s, "the answer", timeout=5)
        self.assertLess(time.time() - pasted, 1.0, "the answer came late")
        self.assertRegex(self.entry_row(), "\u25c4a+Z ")  # the field shows the entry's end
        time.sleep(0.3)
        self.tmux.run("pipe-pane", "-t", "t")
        with open(output, "rb") as f:
            self.assertEqual(f.read().count(b"\a"), 1, "not one beep")

    def test_a_paste_from_tmux_is_bracketed(self):
        # tmux brackets the paste only when the program has switched the mode on.
        self.open_item(5, "Soundex Menu", 0, "Enter name:")
        self.tmux.paste("Smith\nJones\nBrown\n")
        self.tmux.wait_for(lambda s: "Enter name: Smith" in s, "the first line in the entry")
        self.assertTrue(self.stays(lambda s: "Soundex code for" not in s and "Jones" not in s))


if __name__ == "__main__":
    unittest.main()
