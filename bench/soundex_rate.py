#!/usr/bin/env python3
"""Names per second for `stirps soundex` on 1,000,000 names, standard input
to standard output, each through a pipe: `cat names | stirps soundex | cat`.

usage: bench/soundex_rate.py [--binary build-bench/src/stirps] [--names N] [--runs R]
Prints the best of the runs; never fails on a figure.
"""
import argparse
import os
import random
import subprocess
import tempfile
import time

PIECES = ["van ", "Le", "De", "Mac", "O'", "Sch", "ash", "cr", "aft", "Tym", "cz", "ak", "Pf", "ist", "er",
          "John", "son", "-", "w", "h", "bb", "Kas", "na", "gat", "Lee", "Di", "xon", "Ro", "bert", "y",
          "Gu", "tie", "rrez", "Smith", "Miller", "Brown", "Wil", "liams", "Jones", "Garcia", "Davis"]


def names_file(count, directory):
    rng = random.Random(1)  # the same names every run
    path = os.path.join(directory, "names.txt")
    with open(path, "w") as f:
        for _ in range(count):
            name = "".join(rng.choice(PIECES) for _ in range(rng.randint(1, 3))).strip()
            f.write((name if any(c.isalpha() for c in name) else "Smith") + "\n")
    return path


def best_pipe_time(binary, command, path, runs):
    """The best of the runs, in seconds, of `cat path | stirps command | cat`."""
    best = None
    for _ in range(runs):
        start = time.perf_counter()
        subprocess.run(f"cat '{path}' | '{binary}' {command} | cat >/dev/null", shell=True, check=True)
        elapsed = time.perf_counter() - start
        best = elapsed if best is None else min(best, elapsed)
    return best


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", default="build-bench/src/stirps")
    parser.add_argument("--names", type=int, default=1_000_000)
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as directory:
        path = names_file(args.names, directory)
        size = os.path.getsize(path)
        best = best_pipe_time(args.binary, "soundex", path, args.runs)
    print(f"| soundex: {args.names:,} names ({size / 1e6:.1f} MB) through pipes, best of {args.runs} "
          f"| {args.names / best:,.0f} names/s ({best * 1000:.0f} ms) |")


if __name__ == "__main__":
    main()
