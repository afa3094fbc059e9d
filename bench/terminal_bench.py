#!/usr/bin/env python3
"""Measures the real binary on a pseudo-terminal of 80 x 25 and prints a
Markdown table of the figures, with the frame-byte figures of
stirps-frame-bytes beside them.

    terminal_bench.py --binary build-bench/src/stirps \
        --frame-bytes build-bench/bench/stirps-frame-bytes --tour FILE

Nothing here fails on a figure: goals are shown as met or missed.
"""

import argparse
import fcntl
import os
import re
import select
import shutil
import signal
import statistics
import struct
import subprocess
import sys
import tempfile
import termios
import threading
import time

FIRST_FRAME = b"\x1b[2J"  # the renderer's full draw starts by clearing
MENU_SHOWN = b"Move Cursor, Press ENTER"

NAMED_KEYS = {
    "Enter": b"\r", "Esc": b"\x1b", "Bksp": b"\x7f", "Tab": b"\t", "lt": b"<",
    "Up": b"\x1b[A", "Down": b"\x1b[B", "Right": b"\x1b[C", "Left": b"\x1b[D",
    "Home": b"\x1b[H", "End": b"\x1b[F", "PgUp": b"\x1b[5~", "PgDn": b"\x1b[6~",
    "Ins": b"\x1b[2~", "Del": b"\x1b[3~",
    "F1": b"\x1bOP", "F2": b"\x1bOQ", "F3": b"\x1bOR", "F4": b"\x1bOS",
    "F5": b"\x1b[15~", "F6": b"\x1b[17~", "F7": b"\x1b[18~", "F8": b"\x1b[19~",
    "F9": b"\x1b[20~", "F10": b"\x1b[21~", "F11": b"\x1b[23~", "F12": b"\x1b[24~",
}


def keystrokes(script):
    """The bytes a terminal sends for each key of a key script."""
    keys = []
    for m in re.finditer(r"<([^<>]*)>|(.)", script.replace("\r", "").replace("\n", ""), re.S):
        if m.group(1) is not None:
            if m.group(1) not in NAMED_KEYS:
                sys.exit(f"terminal_bench: unknown key <{m.group(1)}> in the tour")
            keys.append(NAMED_KEYS[m.group(1)])
        else:
            keys.append(m.group(2).encode("utf-8"))
    return keys


def typing_plan(keys):
    """Chunks to send at once. Keys typed ahead stay queued, so they all go
    together, except that after a lone Esc followed by "[" or "O" the
    program's Esc pause must pass first, or the two would read as one
    escape sequence."""
    chunks, current = [], b""
    for i, key in enumerate(keys):
        current += key
        following = keys[i + 1] if i + 1 < len(keys) else b""
        if key == b"\x1b" and following[:1] in (b"[", b"O"):
            chunks.append(current)
            current = b""
    if current:
        chunks.append(current)
    return chunks


class Session:
    """The program (or a wrapper around it) on the slave side of a pty."""

    def __init__(self, command, env_extra=None):
        self.master, slave = os.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        env = {k: v for k, v in os.environ.items() if k not in ("COLORTERM", "NO_COLOR")}
        env["TERM"] = "xterm-256color"
        env.update(env_extra or {})
        self.start = time.perf_counter()
        self.proc = subprocess.Popen(command, stdin=slave, stdout=slave, stderr=slave,
                                     start_new_session=True, env=env, close_fds=True)
        os.close(slave)
        os.set_blocking(self.master, False)
        self.output = bytearray()
        self.first_frame_at = None
        self.status = None

    def _read_some(self, timeout):
        ready, _, _ = select.select([self.master], [], [], timeout)
        if not ready:
            return False
        try:
            data = os.read(self.master, 65536)
        except (BlockingIOError, InterruptedError):
            return True
        except OSError:  # EIO: every slave descriptor has closed
            data = b""
        if not data:
            raise EOFError
        if self.first_frame_at is None and FIRST_FRAME in self.output[-8:] + data:
            self.first_frame_at = time.perf_counter()
        self.output += data
        return True

    def wait_for(self, marker, timeout):
        deadline = time.perf_counter() + timeout
        while marker not in self.output:
            left = deadline - time.perf_counter()
            if left <= 0:
                raise TimeoutError(f"no {marker!r} within {timeout} s")
            try:
                self._read_some(left)
            except EOFError:
                raise TimeoutError(f"the program ended before {marker!r}")

    def quiet(self, seconds, timeout=10):
        """Reads until no output has come for the given time."""
        deadline = time.perf_counter() + timeout
        while time.perf_counter() < deadline:
            try:
                if not self._read_some(seconds):
                    return
            except EOFError:
                return

    def type(self, chunks, pause=0.1):
        """Sends the chunks, reading output meanwhile so neither side blocks."""
        for n, chunk in enumerate(chunks):
            if n:
                self.quiet(pause, timeout=pause)
            view = memoryview(chunk)
            while view:
                _, writable, _ = select.select([], [self.master], [], 0)
                if writable:
                    try:
                        view = view[os.write(self.master, view):]
                    except BlockingIOError:
                        pass
                try:
                    self._read_some(0.001)
                except EOFError:
                    return

    def finish(self, timeout=120):
        deadline = time.perf_counter() + timeout
        try:
            while time.perf_counter() < deadline:
                self._read_some(0.5)
        except EOFError:
            pass
        if time.perf_counter() >= deadline:
            self.proc.kill()
        _, self.status = os.waitpid(self.proc.pid, 0)
        self.proc.returncode = self.status
        os.close(self.master)


def cpu_ns(pid):
    """CPU time so far, in nanoseconds, and the voluntary context switches."""
    try:
        with open(f"/proc/{pid}/schedstat") as f:
            ns = int(f.read().split()[0])
    except OSError:
        with open(f"/proc/{pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        ns = (int(fields[11]) + int(fields[12])) * 1_000_000_000 // os.sysconf("SC_CLK_TCK")
    switches = 0  # times it gave up the processor: a blocking wait gives none while idle
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("voluntary_ctxt_switches:"):
                switches = int(line.split()[1])
    return ns, switches


def first_frame_times(binary, runs):
    times = []
    for _ in range(runs):
        s = Session([binary])
        s.wait_for(FIRST_FRAME, 5)
        times.append((s.first_frame_at - s.start) * 1000)
        s.proc.send_signal(signal.SIGTERM)
        s.finish(5)
    return times


def idle_cost(binary, seconds, result):
    s = Session([binary])
    s.wait_for(MENU_SHOWN, 5)
    s.quiet(0.3)
    shown = len(s.output)
    ns0, sw0 = cpu_ns(s.proc.pid)
    began = time.perf_counter()
    deadline = began + seconds
    ended = False
    while time.perf_counter() < deadline:
        try:
            s._read_some(deadline - time.perf_counter())
        except EOFError:
            ended = True
            break
    waited = time.perf_counter() - began
    written = len(s.output) - shown
    if not ended:
        ns1, sw1 = cpu_ns(s.proc.pid)
        s.type([NAMED_KEYS["Down"] + NAMED_KEYS["Enter"]])  # the bar stands on Help: Quit
    s.finish(10)
    if ended:
        result.update(idle_failed=f"the program ended after {waited:.1f} s of waiting, status {s.status}, "
                                  f"having written {bytes(s.output[shown:])!r}")
        return
    result.update(idle_ms=(ns1 - ns0) / 1e6, idle_wakeups=sw1 - sw0, idle_bytes=written)


def peak_memory_kib(pid, result, key):
    """Follows the high-water mark of resident memory until the process
    ends. (The rusage of the child would include the pre-exec image of the
    forked Python process.) The mark only rises, so its last value is the
    peak; what follows it is the last frame and the exit."""
    while True:
        try:
            with open(f"/proc/{pid}/status") as f:
                marks = [int(l.split()[1]) for l in f if l.startswith("VmHWM:")]
        except OSError:
            return
        if not marks:  # a zombie: the memory has gone
            return
        result[key] = marks[0]
        time.sleep(0.002)


def tour_run(command, chunks, result, prefix="", watch_memory=False):
    s = Session(command)
    if watch_memory:
        threading.Thread(target=peak_memory_kib, args=(s.proc.pid, result, prefix + "peak_kib"),
                         daemon=True).start()
    s.wait_for(FIRST_FRAME, 30)  # raw mode is on: typed keys are not echoed
    s.type(chunks)
    s.finish(120)
    result[prefix + "bytes"] = len(s.output)
    result[prefix + "seconds"] = time.perf_counter() - s.start
    result[prefix + "status"] = s.status


def instructions(binary, chunks, result, prefix):
    """User-space instructions of one run, by callgrind, or perf where it counts."""
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "counts")
        if shutil.which("valgrind"):
            command = ["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}",
                       f"--log-file={out}.log", binary]
            tour_run(command, chunks, result, prefix + "vg_")
            with open(out) as f:
                for line in f:
                    if line.startswith(("summary:", "totals:")):
                        result[prefix + "instructions"] = int(line.split()[1])
            result["instructions_tool"] = "callgrind"
        elif perf_counts():
            command = ["perf", "stat", "-x,", "-e", "instructions:u", "-o", out, binary]
            tour_run(command, chunks, result, prefix + "perf_")
            with open(out) as f:
                for line in f:
                    if "instructions" in line and line[:1].isdigit():
                        result[prefix + "instructions"] = int(line.split(",")[0])
            result["instructions_tool"] = "perf stat"


def perf_counts():
    if not shutil.which("perf"):
        return False
    r = subprocess.run(["perf", "stat", "-x,", "-e", "instructions:u", "true"],
                       capture_output=True, text=True)
    return r.returncode == 0 and "not supported" not in r.stderr and "<not" not in r.stderr


def frame_figures(frame_bytes, tour):
    out = subprocess.run([frame_bytes, tour], check=True, capture_output=True, text=True).stdout
    rows = []
    for line in out.splitlines():
        name, nbytes, changed, frames, ncurses = line.split("\t")
        rows.append((name, int(nbytes), int(changed), int(frames), None if ncurses == "-" else int(ncurses)))
    return rows


def verdict(ok):
    return "met" if ok else "**missed**"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--binary", required=True)
    ap.add_argument("--frame-bytes", required=True)
    ap.add_argument("--tour", required=True)
    ap.add_argument("--idle-seconds", type=float, default=10)
    ap.add_argument("--start-runs", type=int, default=20)
    args = ap.parse_args()

    began = time.perf_counter()
    # Run under a name of its own, so that nothing that ends programs
    # called "stirps" by name ends these.
    own = tempfile.mkdtemp(prefix="stirps-bench-")
    binary = os.path.join(own, "stirps-bench")
    os.symlink(os.path.abspath(args.binary), binary)
    with open(args.tour, encoding="utf-8") as f:
        tour_keys = keystrokes(f.read()) + [NAMED_KEYS["Enter"]]  # ends on Quit
    quit_keys = [NAMED_KEYS["Down"], NAMED_KEYS["Enter"]]

    frames = frame_figures(args.frame_bytes, args.tour)
    starts = first_frame_times(binary, args.start_runs)

    # The slow parts run side by side: the idle wait only counts its own
    # process's CPU time, and instruction counts do not depend on the load.
    r = {}
    jobs = [
        threading.Thread(target=idle_cost, args=(binary, args.idle_seconds, r)),
        threading.Thread(target=tour_run, args=([binary], typing_plan(tour_keys), r, "tour_", True)),
        threading.Thread(target=instructions, args=(binary, typing_plan(tour_keys), r, "tour_")),
        threading.Thread(target=instructions, args=(binary, typing_plan(quit_keys), r, "quit_")),
    ]
    for j in jobs:
        j.start()
    for j in jobs:
        j.join()

    shutil.rmtree(own)

    print(f"Tour: `{args.tour}`, {len(tour_keys)} keys with the final Enter on Quit; "
          f"TERM=xterm-256color (16 colours, brown as index 130), 80 x 25; ncurses 6 on the same frames.\n")
    print("| Figure | STIRPS | ncurses | Changed cells | STIRPS / ncurses | Goal |")
    print("|---|---:|---:|---:|---:|---|")
    figures = {name: (nbytes, changed, count, nc) for name, nbytes, changed, count, nc in frames}

    def ratio(a, b):
        return f"{a / b:.2f}" if b else ""

    def goal_for(name, nbytes, changed, nc):
        if name == "menu bar, moved one item":
            return f"<= 56 B: {verdict(nbytes <= 56)}"
        if name == "tour, then Quit":
            return f"<= 0.85 x changed cells: {verdict(nbytes <= 0.85 * changed)}"
        if nc is None:
            return ""
        if name.endswith(": close"):
            return f"<= ncurses: {verdict(nbytes <= nc)}"
        return f"< ncurses: {verdict(nbytes < nc)}"

    for name, (nbytes, changed, count, nc) in figures.items():
        if name.endswith(": close"):
            continue
        if name.endswith(": open"):
            kind = name[: -len(": open")]
            cb, cc, _, cn = figures[kind + ": close"]
            ncs = "-" if nc is None else f"{nc} / {cn} B"
            rs = "" if nc is None else f"{ratio(nbytes, nc)} / {ratio(cb, cn)}"
            goals = " / ".join(g for g in (goal_for(name, nbytes, changed, nc), goal_for(kind + ": close", cb, cc, cn)) if g)
            print(f"| bytes: {kind}, open ({count} frames) / close | {nbytes} / {cb} B | {ncs} "
                  f"| {changed} / {cc} B | {rs} | {goals} |")
            continue
        frames_note = f" ({count} frames)" if count > 1 else ""
        ncs = "-" if nc is None else f"{nc} B"
        rs = "" if nc is None else ratio(nbytes, nc)
        print(f"| bytes: {name}{frames_note} | {nbytes} B | {ncs} | {changed} B | {rs} "
              f"| {goal_for(name, nbytes, changed, nc)} |")
    if "tour_bytes" in r:
        print(f"| bytes: the same tour from the real binary in a pty, with mode set-up, beeps and restore "
              f"| {r['tour_bytes']} B | | | | |")
    if "idle_failed" in r:
        print(f"| CPU while waiting for a key | not measured: {r['idle_failed']} | | | | |")
    if "idle_ms" in r:
        print(f"| CPU while waiting for a key for {args.idle_seconds:g} s | {r['idle_ms']:.3f} ms "
              f"({r['idle_wakeups']} wake-ups, {r['idle_bytes']} B written) | | | | "
              f"0 ms: {verdict(r['idle_ms'] < 0.0005)} |")
    med, worst = statistics.median(starts), max(starts)
    print(f"| exec to first frame, median of {len(starts)} runs (slowest) | {med:.1f} ms ({worst:.1f} ms) "
          f"| | | | <= 20 ms: {verdict(med <= 20)} |")
    if "tour_peak_kib" in r:
        kib = r["tour_peak_kib"]
        print(f"| peak resident memory over the tour | {kib / 1024:.2f} MiB | | | | "
              f"< 4 MiB: {verdict(kib < 4096)} |")
    if "tour_instructions" in r and "quit_instructions" in r:
        per_key = (r["tour_instructions"] - r["quit_instructions"]) / (len(tour_keys) - len(quit_keys))
        print(f"| instructions per key over the tour ({r['instructions_tool']}; "
              f"start-up and Quit alone: {r['quit_instructions'] / 1e6:.1f} M) | {per_key:,.0f} | | | | |")
    else:
        print("| instructions per key | n/a (neither valgrind nor a working perf) | | | | |")
    print(f"\nMeasured in {time.perf_counter() - began:.1f} s.")


if __name__ == "__main__":
    main()
