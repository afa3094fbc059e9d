"""The real screen after the tour of every menu item, in tmux, against the
screen the program meant to show (the replay tool's, from the same keys):
every cell's character and colours, as tmux shows them."""
import os
import re
import time
import unittest

from tmux_driver import Tmux, binary, replayed_looks

TOUR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tour", "every_item.keys")


def tmux_keys(script):
    """The key script as tmux send-keys arguments: names, and text as -l."""
    keys = []
    for name, text in re.findall(r"<([A-Za-z0-9]+)>|([^<\n]+)", script):
        keys.append(("name", name) if name else ("text", text))
    return keys


class TourScreen(unittest.TestCase):
    def setUp(self):
        self.tmux = Tmux()

    def tearDown(self):
        self.tmux.close()

    def test_the_screen_after_the_tour_is_the_one_meant(self):
        with open(TOUR, encoding="utf-8") as f:
            script = f.read()
        # Brown is 256-colour 130 on tmux-256color.
        wanted = replayed_looks(script)
        self.tmux.type_text(binary())
        self.tmux.type("Enter")
        self.tmux.wait_for(lambda s: "Move Cursor" in s, "main menu")
        for kind, value in tmux_keys(script):
            if kind == "name":
                self.tmux.type("Escape" if value == "Esc" else value)
            else:
                self.tmux.type_text(value)
            time.sleep(0.01)
        # The tour ends on the main menu with the bar on Quit.
        deadline = time.time() + 30
        looks = None
        while time.time() < deadline:
            looks = self.tmux.looks(trailing=True)[:25]
            if looks == wanted:
                break
            time.sleep(0.2)
        for r in range(25):
            self.assertEqual(looks[r], wanted[r], f"row {r + 1}")


if __name__ == "__main__":
    unittest.main()
