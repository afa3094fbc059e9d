#!/usr/bin/env python3
"""Megabytes a second of bracketed paste that the real binary takes, on a
pseudo-terminal of 80 x 25: into the Soundex name entry, and at the main
menu (which ignores pastes). The paste is one line with no line break, so
that every byte reaches the entry or the menu as a pasted key; the time
runs from its first byte to the answer to the key typed after it.

usage: bench/paste_rate.py [--binary build-bench/src/stirps] [--mib N] [--runs R]
Prints table rows, the best of the runs; never fails on a figure.
"""
import argparse
import os
import select
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from terminal_bench import MENU_SHOWN, NAMED_KEYS, Session  # noqa: E402

PASTE_START, PASTE_END = b"\x1b[200~", b"\x1b[201~"
GOAL_MB_S = 5.0


def pasted_text(size):
    words = b"Smith Jones O'Brien van Dyke MacDonald Schwarzenegger "
    return (words * (size // len(words) + 1))[:size]


def send(s, data):
    """Writes the bytes as fast as the program takes them, reading its
    output whenever there is some, so that neither side blocks."""
    view = memoryview(data)
    while view:
        readable, writable, _ = select.select([s.master], [s.master], [], 1)
        if readable:
            s._read_some(0)
        if writable:
            try:
                view = view[os.write(s.master, view):]
            except BlockingIOError:
                pass


def one_run(binary, text, place):
    s = Session([binary])
    s.wait_for(MENU_SHOWN, 10)
    if place == "entry":
        s.type([NAMED_KEYS["Up"] * 5 + NAMED_KEYS["Enter"]])  # the Soundex menu
        s.wait_for(b"Soundex Code from Name", 10)
        s.type([NAMED_KEYS["Enter"]])
        s.wait_for(b"Enter name", 10)
        answer = b"Soundex code for"
    else:
        answer = b"ROUTINES IN THIS VERSION"  # the bar stands on Help
    s.quiet(0.2)
    began = time.perf_counter()
    send(s, PASTE_START + text + PASTE_END + NAMED_KEYS["Enter"])
    s.wait_for(answer, 300)
    elapsed = time.perf_counter() - began
    s.proc.kill()
    s.finish(5)
    return elapsed


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--binary", default="build-bench/src/stirps")
    ap.add_argument("--mib", type=int, default=10)
    ap.add_argument("--runs", type=int, default=3)
    args = ap.parse_args()
    text = pasted_text(args.mib << 20)
    for place, what in (("entry", "into the Soundex name entry"), ("menu", "at the main menu")):
        best = min(one_run(args.binary, text, place) for _ in range(args.runs))
        rate = len(text) / best / 1e6
        verdict = "met" if rate >= GOAL_MB_S else "**missed**"
        print(f"| paste: {args.mib} MiB on one line {what}, to the answer to the key after it, best of "
              f"{args.runs} (`bench/paste_rate.py`) | {rate:.1f} MB/s ({best * 1000:.0f} ms) | | | | "
              f">= {GOAL_MB_S:g} MB/s: {verdict} |")


if __name__ == "__main__":
    main()
