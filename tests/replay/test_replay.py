"""The replay tool's interface: key scripts in, the screen and events out."""
import os
import subprocess
import unittest

REPLAY = os.environ.get("STIRPS_REPLAY", "")


def replay(script, *options):
    return subprocess.run([REPLAY, *options], input=script.encode(), capture_output=True, timeout=30)


class ReplayTest(unittest.TestCase):
    def test_screen_is_25_lines_of_80_characters(self):
        out = replay("").stdout.decode().split("\n")
        self.assertEqual(out[-1], "")
        lines = out[:-1]
        self.assertEqual(len(lines), 25)
        self.assertTrue(all(len(line) == 80 for line in lines))
        self.assertEqual(lines[1][1:31], "╔═ Move Cursor, Press ENTER ═╗")

    def test_attrs_follow_the_text(self):
        lines = replay("", "--attrs").stdout.decode().split("\n")[:-1]
        self.assertEqual(len(lines), 50)
        attrs = lines[25:]
        self.assertTrue(all(len(line) == 160 for line in attrs))
        self.assertEqual(attrs[0][:2], "1F")       # white on blue
        self.assertEqual(attrs[8][4:6], "70")      # the bar on "Help"

    def test_events_list_beeps_frames_and_waits_with_their_screens(self):
        # Soundex coder, then an empty name: one beep and a two-second box.
        script = "<Up><Up><Up><Up><Up><Enter><Enter><Enter>"
        lines = replay(script, "--events").stdout.decode().split("\n")[:-1]
        events = lines[25:]
        self.assertEqual(events[0], "frame")
        self.assertEqual(events[1], "wait 1")
        self.assertTrue(all(line.startswith("| ") for line in events[2:27]))
        self.assertIn("beep", events)
        waits = [line for line in events if line.startswith("wait ")]
        self.assertEqual(waits, ["wait 1", "wait 2"])
        during = events[events.index("wait 2") + 1:events.index("wait 2") + 26]
        self.assertTrue(any("Not a valid name. Please re-enter." in line for line in during))

    def test_last_wait_prints_the_screen_of_the_last_timed_wait(self):
        # An empty name: the box stays two seconds, then the prompt is back.
        script = "<Up><Up><Up><Up><Up><Enter><Enter><Enter>"
        final = replay(script).stdout.decode().split("\n")
        during = replay(script, "--last-wait", "--attrs").stdout.decode().split("\n")[:-1]
        self.assertEqual(len(during), 50)
        self.assertNotIn("Not a valid name", "".join(final))
        self.assertEqual(during[21][20:58], "║ Not a valid name. Please re-enter. ║")
        self.assertEqual(during[25 + 21][40:42], "6F")  # white on brown
        # Before any key the last wait is the welcome window's.
        self.assertIn("WELCOME TO", replay("", "--last-wait").stdout.decode())

    def test_lt_types_a_less_than_sign_and_line_breaks_are_not_keys(self):
        out = replay("<Up><Up><Up><Up><Up><Enter>\n<Enter><lt>x\n").stdout.decode()
        self.assertIn("Enter name: <x", out)

    def test_unknown_key_name_is_refused(self):
        result = replay("<Up><Bogus><Enter>")
        self.assertEqual(result.returncode, 2)
        self.assertIn("<Bogus>", result.stderr.decode())
        self.assertEqual(result.stdout, b"")

    def test_program_end_prints_the_final_screen(self):
        result = replay("<Down><Enter><Up><Up>")
        self.assertEqual(result.returncode, 0)
        self.assertIn("STIRPS is copyright", result.stdout.decode())


if __name__ == "__main__":
    unittest.main()
