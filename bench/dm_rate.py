#!/usr/bin/env python3
"""Names per second for `stirps dm` on 1,000,000 names, standard input to
standard output, each through a pipe (`cat names | stirps dm | cat`),
beside Apache commons-codec's DaitchMokotoffSoundex.soundex() over the same
names in a warm JVM, without I/O (Debian's libcommons-codec-java and the
machine's OpenJDK; both are installed with apt-get when missing). Also the
time per name of two absurd names: 255 C's, and "CJ" over and over, which
branches at every letter.

usage: bench/dm_rate.py [--binary build-bench/src/stirps] [--names N] [--runs R]
Prints Markdown table rows, the best of the runs; never fails on a figure.
"""
import argparse
import os
import random
import shutil
import subprocess
import tempfile

from soundex_rate import best_pipe_time

# Surnames of the kinds the system was made for: Polish, Czech, German and
# Yiddish spellings, with letters that code page 437 lacks and the chart's
# own Ą, Ę and Ţ, beside common English ones.
PIECES = ["Kowal", "ski", "Nowak", "Wiśniew", "Łuka", "siewicz", "Müller", "Schwarz", "enegger", "Rosen",
          "berg", "stein", "Grün", "wald", "Horo", "witz", "Lewan", "dowski", "Dvořák", "Chmiel", "Jabłoń",
          "Przemy", "śl", "Brzę", "czy", "Szcz", "epański", "Weiß", "feld", "Katz", "Cohen", "Levi", "ţa",
          "mas", "gąsz", "czu", "Mosko", "Halber", "stadt", "Auer", "bach", "Peter", "son", "Smith", "Miller",
          "Brown", "Wil", "liams", "Jones", "van ", "De", "Mac", "O'", "-", "ova", "ich", "Zieliń", "Wój", "cik"]

JAVA = """
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Paths;
import java.util.List;
import org.apache.commons.codec.language.DaitchMokotoffSoundex;

public class DmRate {
  public static void main(String[] args) throws Exception {
    List<String> names = Files.readAllLines(Paths.get(args[0]), StandardCharsets.UTF_8);
    int runs = Integer.parseInt(args[1]);
    DaitchMokotoffSoundex dm = new DaitchMokotoffSoundex();
    long sink = 0;
    for (int w = 0; w < 3; ++w) for (String n : names) sink += dm.soundex(n).length();  // warm up
    double best = Double.MAX_VALUE;
    for (int r = 0; r < runs; ++r) {
      long t0 = System.nanoTime();
      for (String n : names) sink += dm.soundex(n).length();
      best = Math.min(best, (System.nanoTime() - t0) / 1e9);
    }
    System.out.println(best + " " + (sink % 2));
  }
}
"""

CODEC_JAR = "/usr/share/java/commons-codec.jar"


def names_file(count, directory):
    rng = random.Random(1)  # the same names every run
    path = os.path.join(directory, "names.txt")
    with open(path, "w", encoding="utf-8") as f:
        for _ in range(count):
            name = "".join(rng.choice(PIECES) for _ in range(rng.randint(1, 3))).strip(" -'")
            f.write((name or "Smith") + "\n")
    return path


def ensure_java():
    """The comparison's tools, installed with apt-get where missing; False when they cannot be."""
    missing = []
    if not os.path.exists(CODEC_JAR):
        missing.append("libcommons-codec-java")
    if shutil.which("javac") is None:
        missing.append("default-jdk-headless")
    if missing:
        try:
            subprocess.run(["apt-get", "install", "-y", "-qq", *missing], check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        except (OSError, subprocess.CalledProcessError):
            print(f"(commons-codec not measured: could not install {' '.join(missing)})")
            return False
    return True


def commons_codec_time(path, runs, directory):
    with open(os.path.join(directory, "DmRate.java"), "w") as f:
        f.write(JAVA)
    subprocess.run(["javac", "-cp", CODEC_JAR, "-d", directory, os.path.join(directory, "DmRate.java")], check=True)
    out = subprocess.run(["java", "-cp", f"{CODEC_JAR}:{directory}", "DmRate", path, str(runs)],
                         check=True, capture_output=True, text=True).stdout
    return float(out.split()[0])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", default="build-bench/src/stirps")
    parser.add_argument("--names", type=int, default=1_000_000)
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as directory:
        path = names_file(args.names, directory)
        size = os.path.getsize(path)
        ours = best_pipe_time(args.binary, "dm", path, args.runs)
        theirs = commons_codec_time(path, args.runs, directory) if ensure_java() else None
        row = (f"| dm: {args.names:,} names ({size / 1e6:.1f} MB) through pipes, best of {args.runs} "
               f"| {args.names / ours:,.0f} names/s ({ours * 1000:.0f} ms) |")
        if theirs is not None:
            row += (f" commons-codec 1.15 `soundex()` in a warm JVM, no I/O: {args.names / theirs:,.0f} names/s "
                    f"| {theirs / ours:.1f} x |")
        print(row)
        absurd_count = 10_000
        for label, name in (("255 C's", "C" * 255), ("\"CJ\" x 128, a branch at every letter", "CJ" * 128)):
            absurd = os.path.join(directory, "absurd.txt")
            with open(absurd, "w") as f:
                f.write((name + "\n") * absurd_count)
            took = best_pipe_time(args.binary, "dm", absurd, args.runs)
            print(f"| dm: {absurd_count:,} names of {label} | {took / absurd_count * 1e6:.0f} µs a name |")


if __name__ == "__main__":
    main()
