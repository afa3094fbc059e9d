"""The real terminal's fault paths, on the real binary: signals sent from
outside, the terminal hanging up, no terminal at all, a terminal too small,
and a stop from outside.

Every test in which the program takes the terminal checks that the modes
are put back afterwards, so each fails if the terminal is left in raw mode.
"""
import fcntl
import os
import select
import signal
import struct
import subprocess
import tempfile
import termios
import threading
import time
import unittest

from tmux_driver import Tmux, binary

LFLAG = 3
RAW_OFF = termios.ICANON | termios.ECHO | termios.ISIG


def is_raw(modes):
    return modes[LFLAG] & RAW_OFF == 0


def stty_flags(text):
    """iflag, oflag, cflag and lflag from the text of `stty -g`."""
    return [int(field, 16) for field in text.strip().split(":")[:4]]


def process_state(pid):
    with open(f"/proc/{pid}/stat") as f:
        return f.read().rsplit(")", 1)[1].split()[0]


class TmuxCase(unittest.TestCase):
    """The program started from a shell in tmux, the shell recording the
    terminal's modes just before and just after it."""

    width, height = 80, 25

    def setUp(self):
        self.tmp = tempfile.mkdtemp()
        self.tmux = Tmux(self.width, self.height)
        self.pid = None

    def tearDown(self):
        # Only the program this test started, should a test have failed
        # before it ended.
        if self.pid is not None:
            try:
                os.kill(self.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        self.tmux.close()

    def start(self, ready=lambda s: "Move Cursor" in s, what="main menu", options=""):
        run = tempfile.mkdtemp(dir=self.tmp)  # fresh files for every run of the program
        self.before = os.path.join(run, "before")
        self.after = os.path.join(run, "after")
        self.tmux.start_program(f"{binary()} {options}".strip(), self.before, self.after)
        self.tmux.wait_for(ready, what)
        pids = self.tmux.pids()
        self.assertEqual(len(pids), 1, pids)
        self.pid = pids[0]
        self.wait_until(lambda: is_raw(self.tmux.modes()), "raw mode")
        with open(self.before) as f:
            self.found = stty_flags(f.read())
        self.assertFalse(is_raw([*self.found, 0, 0, []]), "the shell handed over a raw terminal")

    def wait_until(self, predicate, what, timeout=10.0):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if predicate():
                return
            time.sleep(0.05)
        self.fail("timed out waiting for " + what)

    def settled_screen(self):
        """The screen's look, once it has stopped changing."""
        last = self.tmux.looks()
        while True:
            time.sleep(0.3)
            now = self.tmux.looks()
            if now == last:
                return now
            last = now

    def bar_row(self):
        """The screen row of the menu bar (black on light grey), or None."""
        for i, line in enumerate(self.tmux.screen(colours=True).split("\n")):
            if "30m" in line and "47m" in line:
                return i + 1
        return None

    def wait_for_screen(self, wanted, what):
        self.wait_until(lambda: self.tmux.looks() == wanted, what)

    def wait_ended(self, status):
        self.wait_until(lambda: os.path.exists(self.after) and os.path.getsize(self.after) > 0,
                        "the program to end")
        self.pid = None
        with open(self.before) as b, open(self.after) as a:
            self.assertEqual(b.read(), a.read(), "terminal modes not restored")
        self.assertIn(f"rc={status}", self.tmux.screen())
        # The cursor is shown again, line wrap is back on, the mouse is the terminal's.
        self.assertEqual(self.tmux.pane("#{cursor_flag} #{wrap_flag}"), "1 1")
        self.assertEqual(self.tmux.mouse_modes(), "off")


class SignalsFromOutside(TmuxCase):
    def test_each_signal_ends_the_program_with_the_terminal_restored(self):
        # Every signal that ends a process by default ends it with the
        # terminal put back; SIGSEGV stands for a crash, whose restore is
        # the signal-safe one.
        for sig in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT, signal.SIGQUIT, signal.SIGUSR1, signal.SIGUSR2,
                    signal.SIGALRM, signal.SIGVTALRM, signal.SIGPROF, signal.SIGXCPU, signal.SIGXFSZ,
                    signal.SIGPWR, signal.SIGRTMIN, signal.SIGSEGV):
            with self.subTest(signal=sig.name):
                self.tmux.close()
                self.tmux = Tmux(self.width, self.height)
                self.start()
                os.kill(self.pid, sig)
                self.wait_ended(128 + sig)

    def test_signal_inside_a_routine_window(self):
        self.start()
        self.tmux.type("Enter")  # Help: a full-screen window waiting for a key
        self.tmux.wait_for(lambda s: "ROUTINES IN THIS VERSION OF STIRPS" in s, "help page")
        os.kill(self.pid, signal.SIGTERM)
        self.wait_ended(128 + signal.SIGTERM)


class TheShellsScreen(TmuxCase):
    """What the terminal showed before the program, and what the shell
    finds after it."""

    def test_lines_printed_before_are_still_in_the_scrollback_after_quit(self):
        # As in xterm: a clear does not save the screen into the history.
        self.tmux.set_window_option("scroll-on-clear", "off")
        self.tmux.type_text("seq 1 100")
        self.tmux.type("Enter")
        self.tmux.wait_for(lambda s: "\n100\n" in s, "the numbers")
        self.start()
        self.tmux.type("Down", "Enter")
        self.wait_ended(0)
        history = self.tmux.history().split("\n")
        first = history.index("1")
        self.assertEqual(history[first:first + 100], [str(n) for n in range(1, 101)])

    def test_after_quit_the_rows_from_22_down_are_in_the_terminals_own_colours(self):
        self.start()
        self.tmux.type("Down", "Enter")
        self.wait_ended(0)
        rows = self.tmux.rows()
        self.assertTrue(rows[9].startswith("          │ STIRPS is copyright"), rows[9])  # the notice stays
        self.assertIn("Thank you!", rows[17])
        backgrounds = self.tmux.backgrounds()
        self.assertEqual(set(backgrounds[20]), {44}, "the blue screen above row 22 stays")
        for row in range(21, self.height):
            self.assertEqual(set(backgrounds[row]), {None}, f"row {row + 1} is not in the default colours")
        self.tmux.type_text("ls /")
        self.tmux.type("Enter")
        self.tmux.wait_for(lambda s: "usr" in s, "the listing")
        backgrounds = self.tmux.backgrounds()
        for row in range(21, self.height):
            self.assertEqual(set(backgrounds[row]), {None}, f"the shell writes on colour on row {row + 1}")


class StopAndContinue(TmuxCase):
    def test_stop_gives_the_terminal_back_and_continue_redraws(self):
        self.start()
        screen = self.settled_screen()
        os.kill(self.pid, signal.SIGTSTP)
        self.wait_until(lambda: process_state(self.pid) == "T", "the program to stop")
        self.assertEqual(self.tmux.modes()[:4], self.found, "modes not restored while stopped")
        self.assertEqual(self.tmux.pane("#{cursor_flag} #{wrap_flag}"), "1 1")
        self.assertEqual(self.tmux.mouse_modes(), "off")
        # Something else writes over the screen meanwhile.
        self.tmux.write_to_pane(b"\x1b[0m\x1b[H\x1b[2Jsomething else\r\n")
        os.kill(self.pid, signal.SIGCONT)
        self.wait_for_screen(screen, "the screen redrawn as it was")
        self.wait_until(lambda: is_raw(self.tmux.modes()), "raw mode again")
        self.assertEqual(self.tmux.mouse_modes(), "on")
        self.tmux.type("Down")  # keys work again: the bar moves to Quit
        self.wait_until(lambda: self.bar_row() == 10, "the bar on Quit")
        self.tmux.type("Enter")
        self.wait_ended(0)

    def test_stop_that_cannot_be_caught_then_continue(self):
        self.start()
        screen = self.settled_screen()
        os.kill(self.pid, signal.SIGSTOP)
        self.wait_until(lambda: process_state(self.pid) == "T", "the program to stop")
        # Meanwhile a shell takes the terminal back, as one would, and
        # writes over the screen.
        self.tmux.set_modes(self.found)
        self.tmux.write_to_pane(b"\x1b[0m\x1b[H\x1b[2J\x1b[?1000l\x1b[?1006l")
        os.kill(self.pid, signal.SIGCONT)
        self.wait_for_screen(screen, "the screen redrawn as it was")
        self.wait_until(lambda: is_raw(self.tmux.modes()), "raw mode again")
        self.assertEqual(self.tmux.mouse_modes(), "on")
        self.tmux.type("Down", "Enter")
        self.wait_ended(0)


class CursorAfterFullRedraw(TmuxCase):
    """A full redraw forgets what the terminal shows, the cursor included:
    the cursor must come back at the entry being typed."""

    def start_typing_a_name(self):
        self.start()
        self.tmux.type("Up", "Up", "Up", "Up", "Up", "Enter")  # from Help up to the Soundex menu
        self.tmux.wait_for(lambda s: "Soundex Code from Name" in s, "the Soundex menu")
        self.tmux.type("Enter")
        self.tmux.wait_for(lambda s: "Enter name:" in s, "the name prompt")
        self.tmux.type_text("Smi")
        self.tmux.wait_for(lambda s: "Smi" in s, "the echoed name")
        self.wait_until(lambda: self.tmux.pane("#{cursor_flag}") == "1", "the cursor shown at the entry")
        return self.tmux.pane("#{cursor_x} #{cursor_y}")

    def assertCursorBackAt(self, where):
        self.wait_until(lambda: self.tmux.pane("#{cursor_flag} #{cursor_x} #{cursor_y}") == "1 " + where,
                        "the cursor shown again at " + where)

    def finish(self):
        os.kill(self.pid, signal.SIGTERM)
        self.wait_ended(128 + signal.SIGTERM)

    def test_cursor_back_after_the_terminal_shrinks_and_grows(self):
        where = self.start_typing_a_name()
        self.tmux.resize(79, 24)
        self.tmux.wait_for(lambda s: "This one is 79 × 24." in s, "the size notice")
        self.tmux.resize(80, 25)
        self.tmux.wait_for(lambda s: "Smi" in s, "the entry back")
        self.assertCursorBackAt(where)
        self.finish()

    def test_cursor_back_after_a_stop_that_cannot_be_caught(self):
        where = self.start_typing_a_name()
        os.kill(self.pid, signal.SIGSTOP)
        self.wait_until(lambda: process_state(self.pid) == "T", "the program to stop")
        self.tmux.set_modes(self.found)
        self.tmux.write_to_pane(b"\x1b[0m\x1b[?25l\x1b[H\x1b[2J")
        os.kill(self.pid, signal.SIGCONT)
        self.tmux.wait_for(lambda s: "Smi" in s, "the entry back")
        self.assertCursorBackAt(where)
        self.finish()


class TerminalSize(TmuxCase):
    def test_window_change_redraws_in_full_at_the_same_size(self):
        self.start()
        screen = self.settled_screen()
        self.tmux.write_to_pane(b"\x1b[0m\x1b[H\x1b[2J")
        os.kill(self.pid, signal.SIGWINCH)
        self.wait_for_screen(screen, "the screen redrawn as it was")
        self.tmux.type("Down", "Enter")
        self.wait_ended(0)

    def test_smaller_then_large_enough_again_brings_the_screen_back(self):
        self.start()
        self.tmux.type("Up", "Up", "Enter")  # the Henry menu, over the main menu's place
        self.tmux.wait_for(lambda s: "Henry Menu" in s, "Henry menu")
        screen = self.settled_screen()
        self.tmux.resize(79, 24)
        notice = self.tmux.wait_for(lambda s: "This one is 79 × 24." in s, "the size notice")
        self.assertNotIn("Henry Menu", notice)
        self.tmux.resize(80, 25)
        self.wait_for_screen(screen, "the screen back as it was")
        self.tmux.type("Escape")  # back to the main menu, bar on Quit
        self.tmux.wait_for(lambda s: "Move Cursor" in s, "main menu")
        self.tmux.type("Enter")
        self.wait_ended(0)


class SmallTerminal(TmuxCase):
    width, height = 80, 24  # xterm's size when it opens

    def start_at_notice(self):
        self.start(lambda s: "This one is 80 × 24." in s, "the size notice")

    def test_notice_discards_keys_and_the_program_goes_on_when_large_enough(self):
        self.start_at_notice()
        rows = self.tmux.rows()
        # Four lines in the middle rows, each centred.
        for row, text in ((10, "STIRPS needs a terminal of 80 × 25."), (11, "This one is 80 × 24."),
                          (12, "Make it larger to go on,"), (13, "or press q to quit.")):
            self.assertEqual(rows[row].strip(), text)
            left = len(rows[row]) - len(rows[row].lstrip())
            self.assertIn(self.width - len(text) - 2 * left, (0, 1), rows[row])
        # Typed at the notice: Help, back, and Quit, were they kept.
        self.tmux.type("Enter", "Enter", "Down", "Enter")
        time.sleep(1.5)  # the welcome second passes unseen
        self.assertIn("This one is 80 × 24.", self.tmux.screen())
        self.tmux.resize(80, 25)
        screen = self.tmux.wait_for(lambda s: "Move Cursor" in s, "main menu")
        self.assertNotIn("needs a terminal", screen)
        self.wait_until(lambda: self.bar_row() == 9, "the bar on Help")
        time.sleep(0.5)
        self.assertIn("Move Cursor", self.tmux.screen(), "a key typed at the notice acted")
        self.assertEqual(self.tmux.pids(), [self.pid])
        self.tmux.type("Down", "Enter")
        self.wait_ended(0)

    def test_q_esc_or_ctrl_c_at_the_notice_end_the_program(self):
        # Status 0 when nothing of the program was seen; once its screen
        # has been shown, the ending of a hang-up.
        for key, shown_first, status in (("q", False, 0), ("Escape", False, 0), ("C-c", False, 0),
                                         ("q", True, 1)):
            with self.subTest(key=key, screen_shown_first=shown_first):
                self.tmux.close()
                self.tmux = Tmux(80, 25 if shown_first else 24)
                if shown_first:
                    self.start()
                    self.tmux.resize(80, 24)
                    self.tmux.wait_for(lambda s: "This one is 80 × 24." in s, "the size notice")
                else:
                    self.start_at_notice()
                self.tmux.type(key)
                self.wait_ended(status)


class PtyProgram:
    """The binary on a pseudo-terminal of its own (80 x 25 unless told),
    its output read as it comes, so that it never blocks writing; or, with
    read=False, never read at all, as a terminal that has stopped reading;
    or read with a pause between reads, as a slow link."""

    def __init__(self, controlling=False, env=None, size=(80, 25), read=True, read_pause=0.0,
                 nonblocking=False, stoppable=False):
        self.master, slave = os.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", size[1], size[0], 0, 0))
        self.found = termios.tcgetattr(slave)
        if nonblocking:  # as an earlier program may have left it
            fcntl.fcntl(slave, fcntl.F_SETFL, fcntl.fcntl(slave, fcntl.F_GETFL) | os.O_NONBLOCK)
        self.stderr = tempfile.TemporaryFile()
        # Without a controlling terminal the hang-up sends no SIGHUP: the
        # program learns of it from its input alone.
        preexec = (lambda: fcntl.ioctl(0, termios.TIOCSCTTY, 0)) if controlling else None
        # A stop signal stops a process only outside an orphaned process
        # group: a group of its own in this session, for the stop tests.
        group = {"process_group": 0} if stoppable else {"start_new_session": True}
        self.proc = subprocess.Popen([binary()], stdin=slave, stdout=slave, stderr=self.stderr,
                                     preexec_fn=preexec, env={**os.environ, **(env or {})}, **group)
        self.size = size
        # The terminal's file as the program was given it: its flags are
        # shared, so they can be checked afterwards.
        self.slave = slave
        self.output = bytearray()
        self.reading = read
        self.read_pause = read_pause
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def start_reading(self):
        """Starts reading a terminal that was not read until now."""
        self.reader.join()
        self.reading = True
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        while self.reading:
            ready, _, _ = select.select([self.master], [], [], 0.05)
            if not ready:
                continue
            try:
                data = os.read(self.master, 65536)
            except OSError:
                return
            if not data:
                return
            self.output.extend(data)
            time.sleep(self.read_pause)

    def wait_for_output(self, text, timeout=10.0):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if text in self.output:
                return
            time.sleep(0.05)
        raise AssertionError(f"timed out waiting for {text!r}")

    def type(self, data):
        os.write(self.master, data)

    def resize(self, width, height):
        fcntl.ioctl(self.master, termios.TIOCSWINSZ, struct.pack("HHHH", height, width, 0, 0))

    def bytes_after(self, action, settle=0.5):
        """How many bytes the program writes in answer to action, once quiet again."""
        before = len(self.output)
        action()
        time.sleep(settle)
        return len(self.output) - before

    def modes(self):
        return termios.tcgetattr(self.master)

    def cpu_seconds(self):
        with open(f"/proc/{self.proc.pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def peak_memory_kb(self):
        with open(f"/proc/{self.proc.pid}/status") as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
        raise AssertionError("no VmHWM")

    def hang_up(self):
        # The reader must not be inside read(): the master would stay open.
        self.reading = False
        self.reader.join()
        os.close(self.slave)
        os.close(self.master)
        self.slave = self.master = None

    def kill(self):
        self.reading = False
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        self.reader.join()
        for fd in (self.slave, self.master):
            if fd is not None:
                os.close(fd)
        self.stderr.close()


def recorded_env(test):
    """The environment that preloads the tcsetattr recorder, and the log it writes."""
    shim = os.environ.get("STIRPS_TERMIOS_LOG_LIB")
    if not shim:
        test.skipTest("STIRPS_TERMIOS_LOG_LIB not set")
    log = os.path.join(tempfile.mkdtemp(), "tcsetattr")
    return {"LD_PRELOAD": shim, "STIRPS_TERMIOS_LOG": log,
            # ASan wants to be loaded first; the recorder is harmless.
            "ASAN_OPTIONS": os.environ.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0"}, log


def modes_as_text(modes):
    """What the recorder writes for these modes: the flags, VMIN and VTIME in hex."""
    return [format(v, "x") for v in modes[:4]] + [
        format(ord(modes[6][termios.VMIN]), "x"), format(ord(modes[6][termios.VTIME]), "x")]


class RecordedCase(unittest.TestCase):
    def recorded_calls(self, log):
        with open(log) as f:
            return [line.split() for line in f]

    def assert_put_back(self, run, log):
        """The last modes asked for are those found, after raw ones."""
        calls = self.recorded_calls(log)
        self.assertGreaterEqual(len(calls), 2, calls)
        self.assertNotEqual(calls[0][:6], modes_as_text(run.found), "raw mode was never set")
        self.assertEqual(calls[-1][:6], modes_as_text(run.found), "the last modes asked for are not those found")

    def wait_exit(self, run, within):
        started = time.time()
        try:
            status = run.proc.wait(timeout=within)
        except subprocess.TimeoutExpired:
            self.fail(f"still running {within} s later")
        return status, time.time() - started


class StalledTerminal(RecordedCase):
    """A terminal that stops reading (a stalled link, a full pty buffer)."""

    def test_sigterm_ends_the_program_though_its_writes_cannot_go(self):
        for nonblocking in (False, True):
            with self.subTest(left_nonblocking=nonblocking):
                env, log = recorded_env(self)
                run = PtyProgram(env=env, read=False, nonblocking=nonblocking)
                try:
                    # Help, its two pages, and back, over and over: far more than the pty holds.
                    # Help leaves the bar on Quit: Up takes it back to Help.
                    time.sleep(1.5)
                    run.type(b"\rxx\x1b[A" * 20)
                    time.sleep(1.0)
                    self.assertTrue(is_raw(run.modes()))
                    self.assertIsNone(run.proc.poll())
                    cpu = run.cpu_seconds()
                    time.sleep(1.0)
                    self.assertLess(run.cpu_seconds() - cpu, 0.1, "CPU spent while blocked")
                    run.proc.send_signal(signal.SIGTERM)
                    status, _ = self.wait_exit(run, within=1.0)
                    self.assertEqual(status, -signal.SIGTERM)
                    self.assertEqual(run.modes()[:4], run.found[:4], "modes not as found")
                    self.assertEqual(bool(fcntl.fcntl(run.slave, fcntl.F_GETFL) & os.O_NONBLOCK), nonblocking,
                                     "the file's flags not as found")
                    self.assert_put_back(run, log)
                finally:
                    run.kill()


class StopWhileWriting(unittest.TestCase):
    def test_a_stop_during_a_blocked_write_gives_the_terminal_back_and_continue_redraws(self):
        run = PtyProgram(read=False, stoppable=True)
        try:
            time.sleep(1.5)  # the welcome second
            # Help, its two pages, and back, over and over: far more than the pty holds, so
            # the program waits in a write.
            run.type(b"\rxx\x1b[A" * 20)
            time.sleep(1.0)
            self.assertTrue(is_raw(run.modes()))
            run.proc.send_signal(signal.SIGTSTP)
            deadline = time.time() + 2
            while process_state(run.proc.pid) != "T" and time.time() < deadline:
                time.sleep(0.01)
            self.assertEqual(process_state(run.proc.pid), "T", "not stopped")
            self.assertEqual(run.modes()[:4], run.found[:4], "modes not restored while stopped")
            run.start_reading()
            run.bytes_after(lambda: None)  # what it wrote before it stopped
            continued = len(run.output)
            run.proc.send_signal(signal.SIGCONT)
            deadline = time.time() + 5
            while b"\x1b[2J" not in run.output[continued:] and time.time() < deadline:
                time.sleep(0.05)
            self.assertIn(b"\x1b[2J", run.output[continued:], "no full redraw after SIGCONT")
            self.assertTrue(is_raw(run.modes()), "not raw again")
            time.sleep(0.5)
            run.type(b"\x1b[B\r")  # the bar on Help after the last Up: Down is Quit
            self.assertEqual(run.proc.wait(timeout=5), 0)
        finally:
            run.kill()


class TypeAheadFlood(RecordedCase):
    """8 MB typed where keys are not read: memory stays bounded and a
    signal still acts at once."""

    def flood(self, run, seconds):
        stop = threading.Event()

        def typist():
            chunk, sent = b"x" * 65536, 0
            while not stop.is_set() and sent < 8 << 20:
                try:
                    _, writable, _ = select.select([], [run.master], [], 0.05)
                    if writable:
                        sent += os.write(run.master, chunk)
                except OSError:
                    return

        thread = threading.Thread(target=typist, daemon=True)
        thread.start()
        time.sleep(seconds)
        return stop, thread

    def test_memory_bounded_and_sigterm_acts_within_a_second(self):
        # At the size notice, and while a message box waits its two seconds.
        for place in ("size notice", "message box"):
            with self.subTest(place=place):
                env, log = recorded_env(self)
                # AddressSanitizer holds freed memory back for a while to
                # catch late uses; that is the sanitizer's growth, not the
                # program's, so the sanitized build is measured without it.
                env["ASAN_OPTIONS"] = ":".join(filter(None, ["quarantine_size_mb=0", env.get("ASAN_OPTIONS")]))
                run = PtyProgram(env=env, size=(79, 24) if place == "size notice" else (80, 25))
                os.set_blocking(run.master, False)
                try:
                    if place == "size notice":
                        run.wait_for_output("This one is 79 × 24.".encode())
                    else:
                        run.wait_for_output(b"Move Cursor")
                        run.type(b"\x1b[A" * 5 + b"\r\r")  # Soundex Code from Name
                        run.wait_for_output(b"Enter name")
                        run.type(b"\r")  # an empty name: the message box
                    time.sleep(0.2)
                    before = run.peak_memory_kb()
                    stop, thread = self.flood(run, seconds=1.5)
                    grown = run.peak_memory_kb() - before
                    run.proc.send_signal(signal.SIGTERM)
                    status, _ = self.wait_exit(run, within=1.0)
                    stop.set()
                    thread.join()
                    self.assertLess(grown, 4096, "peak memory grew by more than 4 MB")
                    self.assertEqual(status, -signal.SIGTERM)
                    self.assert_put_back(run, log)
                finally:
                    run.kill()


class SlowLink(RecordedCase):
    def test_a_sequence_split_across_reads_loses_no_key(self):
        # 512 bytes every 5 ms, read slowly: many arrows are cut in two
        # between reads, and the program falls behind the bytes.
        run = PtyProgram(read_pause=0.08)
        try:
            run.wait_for_output(b"Move Cursor")
            # Two keys that do nothing first, so that reads of a full pty
            # buffer (4095 bytes) end inside an arrow. From Help, 2001 down
            # is Quit.
            data = b"zz" + b"\x1b[B" * 2001
            for i in range(0, len(data), 512):
                run.type(data[i:i + 512])
                time.sleep(0.005)
            time.sleep(0.5)
            run.type(b"\r")  # ends the program if the bar is on Quit, as it is when no key was lost
            status, _ = self.wait_exit(run, within=20)
            self.assertEqual(status, 0)
            run.wait_for_output(b"STIRPS is copyright")
        finally:
            run.kill()


class RedrawCounts(unittest.TestCase):
    """Full redraws cost a screenful of bytes each: there must be one per
    event, not one per signal."""

    def test_one_redraw_after_stop_and_continue(self):
        run = PtyProgram(stoppable=True)
        try:
            run.wait_for_output(b"Move Cursor")
            time.sleep(0.3)
            redraw = run.bytes_after(lambda: run.proc.send_signal(signal.SIGWINCH))
            self.assertGreater(redraw, 300)  # a full redraw of the main menu, blanks erased

            def stop_and_continue():
                run.proc.send_signal(signal.SIGTSTP)
                deadline = time.time() + 5
                while process_state(run.proc.pid) != "T" and time.time() < deadline:
                    time.sleep(0.01)
                self.assertEqual(process_state(run.proc.pid), "T")
                run.proc.send_signal(signal.SIGCONT)

            self.assertLess(run.bytes_after(stop_and_continue), 1.5 * redraw)
        finally:
            run.kill()

    def test_a_burst_of_window_changes_gives_one_redraw_at_the_last_size(self):
        run = PtyProgram()
        try:
            run.wait_for_output(b"Move Cursor")
            time.sleep(0.3)
            redraw = run.bytes_after(lambda: run.proc.send_signal(signal.SIGWINCH))
            self.assertGreater(redraw, 300)  # a full redraw of the main menu, blanks erased
            start = len(run.output)

            def burst():
                # Too small half way through; large enough again at the end.
                for size in ((79, 24), (80, 25)):
                    run.resize(*size)
                    for _ in range(500):
                        run.proc.send_signal(signal.SIGWINCH)

            spent = run.bytes_after(burst, settle=1.0)
            self.assertLess(spent, 3 * redraw, "more than a redraw or two")
            self.assertNotIn(b"needs a terminal", run.output[start:], "drawn for a size that did not last")
        finally:
            run.kill()


class FailingCalls(RecordedCase):
    def test_a_failing_poll_or_read_ends_the_program_as_a_hang_up(self):
        shim = os.environ.get("STIRPS_FAILING_CALLS_LIB")
        if not shim:
            self.skipTest("STIRPS_FAILING_CALLS_LIB not set")
        for call in ("poll", "read"):
            with self.subTest(call=call):
                env, log = recorded_env(self)
                trigger = os.path.join(tempfile.mkdtemp(), "fail")
                env.update(LD_PRELOAD=env["LD_PRELOAD"] + ":" + shim, STIRPS_FAIL_CALL=call,
                           STIRPS_FAIL_WHEN=trigger)
                run = PtyProgram(env=env)
                try:
                    run.wait_for_output(b"Move Cursor")
                    time.sleep(0.2)
                    open(trigger, "w").close()
                    run.type(b"\x1b[B")  # wakes the program's wait
                    status, _ = self.wait_exit(run, within=2.0)
                    self.assertEqual(status, 1)
                    self.assertEqual(run.modes()[:4], run.found[:4], "modes not as found")
                    self.assert_put_back(run, log)
                finally:
                    run.kill()


class HangUp(RecordedCase):
    def test_end_of_input_ends_the_program_with_the_modes_put_back(self):
        for controlling in (False, True):
            with self.subTest(controlling_terminal=controlling):
                env, log = recorded_env(self)
                run = PtyProgram(controlling=controlling, env=env)
                try:
                    run.wait_for_output("Move Cursor".encode())
                    self.assertTrue(is_raw(run.modes()))
                    run.hang_up()
                    status = run.proc.wait(timeout=5)
                finally:
                    run.kill()
                # The hang-up reaches the program as end of input, or also as
                # SIGHUP when the terminal is its controlling one.
                self.assertIn(status, (1, -signal.SIGHUP) if controlling else (1,))
                self.assert_put_back(run, log)


class NoTerminal(unittest.TestCase):
    def test_refused_at_once_with_status_1(self):
        for case in ("stdin not a terminal", "stdout not a terminal"):
            with self.subTest(case):
                master, slave = os.openpty()
                found = termios.tcgetattr(slave)
                stdin = subprocess.DEVNULL if case.startswith("stdin") else slave
                stdout = subprocess.PIPE if case.startswith("stdout") else slave
                started = time.time()
                proc = subprocess.Popen([binary()], stdin=stdin, stdout=stdout, stderr=subprocess.PIPE,
                                        start_new_session=True)
                try:
                    out, err = proc.communicate(timeout=5)
                finally:
                    if proc.poll() is None:
                        proc.kill()
                self.assertLess(time.time() - started, 2.0)
                self.assertEqual(proc.returncode, 1)
                self.assertIn(b"must be a terminal", err)
                self.assertFalse(out)
                self.assertEqual(termios.tcgetattr(slave), found, "the terminal's modes were changed")
                os.set_blocking(master, False)
                try:
                    written = os.read(master, 4096)
                except BlockingIOError:
                    written = b""
                self.assertEqual(written, b"", "something was written to the terminal")
                os.close(slave)
                os.close(master)


if __name__ == "__main__":
    unittest.main()
