"""The bash completion script, called as bash calls it: the words of a
command line in COMP_WORDS, and what the function it registered for stirps
leaves in COMPREPLY."""

import os
import re
import subprocess
import unittest

SCRIPT = os.path.join(os.environ.get("STIRPS_SOURCE_DIR", "../.."), "completion", "stirps.bash")
BINARY = os.environ.get("STIRPS_BINARY", "stirps")

# Sources the script in a clean bash, finds the function it registered
# with `complete -F`, and prints one candidate a line.
DRIVER = r'''
source "$1" || exit 1
shift
read -ra registration <<<"$(complete -p stirps)" || exit 1
for ((i = 0; i < ${#registration[@]}; i++)); do [[ ${registration[i]} == -F ]] && function=${registration[i + 1]}; done
COMP_WORDS=("$@")
COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
COMP_LINE="$*"
COMP_POINT=${#COMP_LINE}
"$function" stirps "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
printf '%s\n' "${COMPREPLY[@]}"
'''

MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]


def complete(line):
    """The candidates for the last word of `line` (a trailing blank starts
    a new, empty word)."""
    words = line.split(" ")
    done = subprocess.run(["bash", "--norc", "--noprofile", "-c", DRIVER, "bash", SCRIPT, *words],
                          capture_output=True, text=True, check=True)
    if done.stderr:
        raise AssertionError(done.stderr)
    return [w for w in done.stdout.split("\n") if w]


def help_text():
    return subprocess.run([BINARY, "--help"], capture_output=True, text=True, check=True).stdout


def help_commands():
    """The command names of `stirps --help`, from its Commands list."""
    listing = help_text().split("Commands:\n", 1)[1].split("\n\n", 1)[0]
    return re.findall(r"^  (\S+)", listing, re.MULTILINE)


class CompletionTest(unittest.TestCase):
    def test_candidates_for_command_lines(self):
        cases = [
            ("stirps s", ["soundex"]),
            ("stirps henry", ["henry", "henry-letter"]),
            ("stirps -", ["--help", "--version", "--plain", "--no-mouse", "--cursor"]),
            ("stirps --p", ["--plain"]),
            ("stirps --n", ["--no-mouse"]),
            ("stirps weekday --", ["--help", "--version", "--plain", "--no-mouse", "--cursor"]),
            # The MONTH operand, in whatever case it is begun.
            ("stirps weekday 4 J", ["Jan", "Jun", "Jul"]),
            ("stirps weekday 4 ju", ["Jun", "Jul"]),
            ("stirps birth 4 M", ["Mar", "May"]),
            ("stirps weekday 4 ", MONTHS),
            # Options anywhere are no operands; a negative number is one,
            # and so is anything after "--".
            ("stirps --plain weekday 4 A", ["Apr", "Aug"]),
            ("stirps weekday --plain 4 --plain D", ["Dec"]),
            ("stirps weekday -4 O", ["Oct"]),
            ("stirps weekday -- 4 N", ["Nov"]),
            ("stirps weekday -- -", []),
            # Operands other than a MONTH are the user's to type, and no
            # file names are offered for them.
            ("stirps weekday ", []),
            ("stirps weekday 4 Jul ", []),
            ("stirps birth 4 Jul 1776 ", []),
            ("stirps birth 4 Jul 1776 20 ", []),
            ("stirps soundex ", []),
            ("stirps chart ", []),
            ("stirps unknown ", []),
        ]
        for line, expected in cases:
            with self.subTest(line=line):
                self.assertEqual(sorted(complete(line)), sorted(expected))

    def test_every_command_of_the_help_is_completed(self):
        commands = help_commands()
        self.assertIn("weekday", commands)
        self.assertEqual(sorted(complete("stirps ")), sorted(commands))

    def test_every_option_of_the_help_is_completed(self):
        offered = set(complete("stirps -"))
        for command in help_commands():
            offered.update(complete(f"stirps {command} -"))
        options = set(re.findall(r"(?<![\w-])--[a-z][a-z-]*", help_text()))
        self.assertIn("--plain", options)
        self.assertEqual(offered, options)


if __name__ == "__main__":
    unittest.main()
