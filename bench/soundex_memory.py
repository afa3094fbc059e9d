#!/usr/bin/env python3
"""Peak resident memory (VmHWM) of `stirps soundex` on input that never ends
a line: 2 GiB of zero bytes, as `head -c 2G /dev/zero` gives, and one line of
500 MB of letters. The input is written from here, and VmHWM read before the
input is closed, so that the figure is the program's own.

usage: bench/soundex_memory.py [--binary build-bench/src/stirps]
Prints a Markdown row; never fails on a figure.
"""
import argparse
import os
import subprocess

MIB = 1 << 20


def peak_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def measure(binary, chunk, count, end=b""):
    """VmHWM in MiB after `count` writes of `chunk`, then `end`."""
    child = subprocess.Popen([binary, "soundex", "--plain"], stdin=subprocess.PIPE,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(count):
        child.stdin.write(chunk)
    child.stdin.write(end)
    child.stdin.flush()
    peak = peak_kib(child.pid)
    child.stdin.close()
    child.wait()
    return peak / 1024


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", default="build-bench/src/stirps")
    args = parser.parse_args()
    zeros = measure(args.binary, bytes(MIB), 2048)
    line = measure(args.binary, b"a" * MIB, 500, b"\nSmith\n")
    print(f"| soundex: peak resident memory on 2 GiB of /dev/zero / on a 500 MiB line "
          f"(`bench/soundex_memory.py`) | {zeros:.2f} / {line:.2f} MiB |")


if __name__ == "__main__":
    main()
