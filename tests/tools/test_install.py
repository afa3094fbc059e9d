"""The install rules and the manual page: `cmake --install` puts the program,
its manual page and its bash completion under the prefix, and the page
renders cleanly."""

import os
import re
import shutil
import subprocess
import tempfile
import unittest

CMAKE = os.environ.get("STIRPS_CMAKE", "cmake")
BUILD = os.environ.get("STIRPS_BUILD_DIR", "build")
SOURCE = os.environ.get("STIRPS_SOURCE_DIR", ".")
VERSION = os.environ.get("STIRPS_PROJECT_VERSION", "")
MANUAL = os.path.join(BUILD, "man", "stirps.1")  # made from man/stirps.1.in
# Each file installed as the build has it: where it goes, where it is.
COPIED = [
    ("share/man/man1/stirps.1", MANUAL),
    ("share/bash-completion/completions/stirps", os.path.join(SOURCE, "completion", "stirps.bash")),
]


class InstallTest(unittest.TestCase):
    def test_install_puts_the_program_and_its_files_under_the_prefix(self):
        with tempfile.TemporaryDirectory() as prefix:
            subprocess.run([CMAKE, "--install", BUILD, "--prefix", prefix], capture_output=True, check=True)
            program = os.path.join(prefix, "bin", "stirps")
            self.assertTrue(os.access(program, os.X_OK), program)
            for place, origin in COPIED:
                with self.subTest(place=place), open(os.path.join(prefix, place), "rb") as installed, \
                        open(origin, "rb") as source:
                    self.assertEqual(installed.read(), source.read())

    def test_manual_page_header_names_the_project_version(self):
        with open(MANUAL, encoding="utf-8") as manual:
            header = manual.readline()
        self.assertTrue(header.startswith(".TH STIRPS 1 "), header)
        self.assertIn(f'"STIRPS {VERSION}"', header)

    @unittest.skipUnless(shutil.which("groff"), "groff is not installed")
    def test_manual_page_renders_without_warnings(self):
        done = subprocess.run(["groff", "-man", "-Tutf8", "-ww", MANUAL], capture_output=True, check=True)
        self.assertEqual(done.stderr.decode(), "")
        page = re.sub(".\x08", "", done.stdout.decode())  # no overstruck bold
        for heading in ("NAME", "SYNOPSIS", "DESCRIPTION", "MENUS", "KEYS", "ENVIRONMENT", "EXIT STATUS"):
            self.assertIn(heading, page)


if __name__ == "__main__":
    unittest.main()
