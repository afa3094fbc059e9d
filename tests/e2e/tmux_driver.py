"""Drives the real stirps binary in a detached tmux session of 80 x 25."""
import os
import subprocess
import termios
import time
import uuid


class Tmux:
    def __init__(self, width=80, height=25, command=None):
        """A session of one pane running command, by default a shell
        (waited for)."""
        self.socket = "stirps-e2e-" + uuid.uuid4().hex[:8]
        self.width, self.height = width, height
        self._viewer = None
        self._run("new-session", "-d", "-s", "t", "-x", str(width), "-y", str(height),
                  *(command or ["env", "PS1=$ ", "TERM=tmux-256color", "bash", "--norc", "--noprofile"]))
        if command is None:
            self.wait_for(lambda s: "$" in s, "shell prompt")

    def _run(self, *args, check=True):
        return subprocess.run(["tmux", "-L", self.socket, *args], check=check,
                              capture_output=True, text=True)

    def run(self, *args):
        """Runs a tmux command against this server."""
        return self._run(*args)

    def close(self):
        if self._viewer:
            self._viewer.close()
        self._run("kill-server", check=False)

    def type(self, *keys):
        for key in keys:
            self._run("send-keys", "-t", "t", key)

    def type_text(self, text):
        self._run("send-keys", "-t", "t", "-l", text)

    def send_bytes(self, data):
        """Sends raw bytes as the terminal's keyboard would, escape sequences
        and all (a bracketed paste whether or not the mode is on)."""
        self._run("send-keys", "-t", "t", "-H", *(f"{b:02x}" for b in data))

    def paste(self, text):
        """Pastes text as tmux does for a person: bracketed only when the
        program has switched bracketed paste on."""
        self._run("set-buffer", text)
        self._run("paste-buffer", "-p", "-t", "t")

    def screen(self, colours=False, trailing=False):
        args = ["capture-pane", "-p", "-t", "t"]
        if colours:
            args.append("-e")
        if trailing:
            args.append("-N")  # the blanks at the end of each row too
        return self._run(*args).stdout

    def looks(self, trailing=False):
        """The screen as a person sees it: rows of (character, foreground,
        background, bold, blink, reverse), read from the coloured capture.
        A blank's foreground cannot be seen, and the renderer leaves it as
        it happens to be, so it is not part of a blank's look."""
        return tuple(tuple(cells) for cells, _ in read_capture(self.screen(colours=True, trailing=trailing)))

    def backgrounds(self, short_rows_end_cleared=False):
        """Each row's cells' background: the SGR code (44 for blue, or a
        (48, 5, n) / (48, 2, r, g, b) tuple), or None for the default. A
        row short of the width goes on in the colour its codes left, or
        in the default colours where what it lacks was never written."""
        rows = []
        for cells, end in read_capture(self.screen(colours=True, trailing=True))[: self.height]:
            rest = None if short_rows_end_cleared else end
            rows.append([cell[2] for cell in cells] + [rest] * (self.width - len(cells)))
        return rows

    def _view(self):
        """A client attached to this session that shows what its pane does:
        capture-pane reads an erased cell as empty, whatever its colour, so
        colours are read from what a client draws. It is read-only, takes
        no part in the window's size, and runs in the pane of a tmux of its
        own, whose terminal (tmux-256color) has no background colour erase:
        it draws every cell in colour as a written blank, which that pane's
        capture keeps, and need not write those it leaves in their own
        colours. Waits for the client to show what the pane does."""
        if self._viewer is None:
            self._viewer = Tmux(self.width, self.height + 1,  # and the status line
                                ["env", "-u", "TMUX", "tmux", "-L", self.socket, "attach-session",
                                 "-f", "read-only,ignore-size", "-t", "t"])
        self._viewer.wait_for(lambda s: s.split("\n")[:self.height] == self.rows(), "the client to catch up")
        return self._viewer

    def viewed_backgrounds(self):
        """backgrounds(), as an attached client shows them."""
        return self._view().backgrounds(short_rows_end_cleared=True)[:self.height]

    def viewed_looks(self):
        """looks() of every cell, as an attached client shows them."""
        return self._view().looks(trailing=True)[:self.height]

    def history(self):
        """The pane's scrollback and screen, as text."""
        return self._run("capture-pane", "-p", "-S", "-", "-t", "t").stdout

    def set_window_option(self, name, value):
        self._run("set-option", "-w", "-t", "t", name, value)

    def rows(self):
        lines = self.screen().split("\n")
        return (lines + [""] * self.height)[: self.height]

    def resize(self, width, height):
        self._run("resize-window", "-t", "t", "-x", str(width), "-y", str(height))

    def wait_for(self, predicate, what, timeout=10.0):
        deadline = time.time() + timeout
        last = ""
        while time.time() < deadline:
            last = self.screen()
            if predicate(last):
                return last
            time.sleep(0.05)
        raise AssertionError("timed out waiting for " + what + ":\n" + last)

    def start_program(self, command, before, after):
        """Types a command line that runs command with the terminal's modes
        written by `stty -g` to the file before just ahead of it and to the
        file after just behind it, then "rc=<status>" on the screen.

        It runs under a non-interactive shell: an interactive one puts its
        own saved modes back when a job dies of a signal or stops, which
        would hide a terminal that the program left in raw mode."""
        script = f"ulimit -c 0; stty -g > {before}; {command}; echo rc=$?; stty -g > {after}"
        self.type_text(f"bash --norc --noprofile -c '{script}'")
        self.type("Enter")

    def pane(self, fmt):
        return self._run("display-message", "-p", "-t", "t", fmt).stdout.strip()

    def mouse_modes(self):
        """The pane's mouse reporting: "on" (presses and the wheel, modes
        1000 and 1006), "off", or the two flags as tmux gives them."""
        flags = self.pane("#{mouse_any_flag} #{mouse_sgr_flag}")
        return {"1 1": "on", "0 0": "off"}.get(flags, flags)

    def cursor(self):
        """The pane's cursor: (row, column) from 1, and whether it is shown."""
        x, y, shown = self.pane("#{cursor_x} #{cursor_y} #{cursor_flag}").split()
        return (int(y) + 1, int(x) + 1), shown == "1"

    def mouse(self, row, col, button=0, release=True):
        """Reports the mouse on a cell (from 1) as a terminal does in SGR
        form: a press of the button (0 left, 2 right; 64 and 65 the wheel
        up and down), and its release."""
        report = f"\x1b[<{button};{col};{row}".encode()
        self.send_bytes(report + b"M" + (report + b"m" if release else b""))

    def click(self, row, col):
        self.mouse(row, col)

    def right_click(self, row, col):
        self.mouse(row, col, button=2)

    def wheel(self, down=True, row=12, col=40):
        self.mouse(row, col, button=65 if down else 64, release=False)

    def modes(self):
        """The pane terminal's modes now, as termios.tcgetattr gives them."""
        fd = os.open(self.pane("#{pane_tty}"), os.O_RDWR | os.O_NOCTTY)
        try:
            return termios.tcgetattr(fd)
        finally:
            os.close(fd)

    def set_modes(self, flags):
        """Sets the pane terminal's iflag, oflag, cflag and lflag."""
        fd = os.open(self.pane("#{pane_tty}"), os.O_RDWR | os.O_NOCTTY)
        try:
            modes = termios.tcgetattr(fd)
            modes[:4] = flags
            termios.tcsetattr(fd, termios.TCSANOW, modes)
        finally:
            os.close(fd)

    def write_to_pane(self, data):
        """Writes bytes to the pane's terminal, as if some other program had."""
        fd = os.open(self.pane("#{pane_tty}"), os.O_RDWR | os.O_NOCTTY)
        try:
            os.write(fd, data)
        finally:
            os.close(fd)

    def pids(self, name=None):
        """The processes called name (by default the binary's) that this
        pane's shell started, and only those: other sessions on the machine
        may run the same binary."""
        name = name or os.path.basename(binary())[:15]  # the kernel keeps 15 characters
        found, todo = [], [int(self.pane("#{pane_pid}"))]
        while todo:
            parent = todo.pop()
            out = subprocess.run(["pgrep", "-P", str(parent)], capture_output=True, text=True).stdout
            for pid in map(int, out.split()):
                todo.append(pid)
                try:
                    with open(f"/proc/{pid}/comm") as f:
                        if f.read().strip() == name:
                            found.append(pid)
                except FileNotFoundError:
                    pass
        return found


def read_capture(text):
    """Reads a coloured capture into rows of cells (character, foreground,
    background, bold, blink, reverse), each with the background in force at
    the row's end. tmux gives each cell's codes against the cell before it,
    across line ends."""
    rows = []
    fg = bg = None
    bold = blink = reverse = False
    for line in text.split("\n"):
        cells, i = [], 0
        while i < len(line):
            if line.startswith("\x1b[", i):
                end = i + 2
                while end < len(line) and not line[end].isalpha():
                    end += 1
                params = [int(p) if p else 0 for p in line[i + 2:end].split(";")]
                k = 0
                while k < len(params):
                    n = params[k]
                    if n == 0:
                        fg = bg = None
                        bold = blink = reverse = False
                    elif n == 1:
                        bold = True
                    elif n == 22:
                        bold = False
                    elif n == 5:
                        blink = True
                    elif n == 25:
                        blink = False
                    elif n == 7:
                        reverse = True
                    elif n == 27:
                        reverse = False
                    elif n in (38, 48):
                        # 38;5;n or 38;2;r;g;b
                        width = 3 if params[k + 1:k + 2] == [5] else 5
                        value = tuple(params[k:k + width])
                        if n == 38:
                            fg = value
                        else:
                            bg = value
                        k += width - 1
                    elif 30 <= n <= 37 or 90 <= n <= 97:
                        fg = n
                    elif n == 39:
                        fg = None
                    elif 40 <= n <= 47 or 100 <= n <= 107:
                        bg = n
                    elif n == 49:
                        bg = None
                    k += 1
                i = end + 1
                continue
            ch = line[i]
            cells.append((ch, None if ch == " " and not reverse else fg, bg, bold, blink, reverse))
            i += 1
        rows.append((cells, bg))
    return rows


# Classic colour order to ANSI's.
ANSI_OF = [0, 4, 2, 6, 1, 5, 3, 7]
BROWN = 6


def replayed_looks(script, brown_code=(48, 5, 130)):
    """The screen the program means to show after the key script (the
    replay tool's), in the form looks() gives, as the renderer sends its
    colours: the sixteen ANSI colours, brown as brown_code, a 256-colour
    index, or None for ANSI yellow (a terminal of 8 or 16 colours)."""
    out = subprocess.run([os.environ["STIRPS_REPLAY"], "--attrs"], input=script.encode(),
                         capture_output=True, timeout=60, check=True).stdout.decode().split("\n")
    text, attrs = out[:25], out[25:50]

    def foreground(colour):
        if colour == BROWN and brown_code:
            return (38,) + brown_code[1:]
        return (90 if colour >= 8 else 30) + ANSI_OF[colour & 7]

    def background(colour):
        return brown_code if colour == BROWN and brown_code else 40 + ANSI_OF[colour]

    looks = []
    for r in range(25):
        row = []
        for c, ch in enumerate(text[r]):
            attr = int(attrs[r][2 * c:2 * c + 2], 16)
            row.append((ch, None if ch == " " else foreground(attr & 15), background((attr >> 4) & 7), False,
                        attr >= 0x80, False))
        looks.append(tuple(row))
    return tuple(looks)


def binary():
    return os.environ["STIRPS_BINARY"]
