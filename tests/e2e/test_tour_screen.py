"""The real screen after the tour of every menu item, in tmux, against the
screen the program meant to show (the replay tool's, from the same keys):
every cell's character and colours, as tmux shows them."""
import os
import re
import subprocess
import time
import unittest

from tmux_driver import Tmux, binary

TOUR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tour", "every_item.keys")

# Classic colour order to ANSI's; brown is 256-colour 130 on tmux-256color.
ANSI_OF = [0, 4, 2, 6, 1, 5, 3, 7]
BROWN = 6


def foreground(colour):
    if colour == BROWN:
        return (38, 5, 130)
    return (90 if colour >= 8 else 30) + ANSI_OF[colour & 7]


def background(colour):
    return (48, 5, 130) if colour == BROWN else 40 + ANSI_OF[colour]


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
        replay = subprocess.run([os.environ["STIRPS_REPLAY"], "--attrs"], input=script.encode(),
                                capture_output=True, timeout=60, check=True).stdout.decode().split("\n")
        text, attrs = replay[:25], replay[25:50]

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
        wanted = tuple(tuple(
            (ch, None if ch == " " else foreground(int(attrs[r][2 * c:2 * c + 2], 16) & 15),
             background((int(attrs[r][2 * c:2 * c + 2], 16) >> 4) & 7), False,
             int(attrs[r][2 * c:2 * c + 2], 16) >= 0x80, False)
            for c, ch in enumerate(text[r])) for r in range(25))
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
