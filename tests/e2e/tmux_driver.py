"""Drives the real stirps binary in a detached tmux session of 80 x 25."""
import os
import subprocess
import time
import uuid


class Tmux:
    def __init__(self, width=80, height=25):
        self.socket = "stirps-e2e-" + uuid.uuid4().hex[:8]
        self.width, self.height = width, height
        self._run("new-session", "-d", "-s", "t", "-x", str(width), "-y", str(height),
                  "env", "PS1=$ ", "TERM=tmux-256color", "bash", "--norc", "--noprofile")
        self.wait_for(lambda s: "$" in s, "shell prompt")

    def _run(self, *args, check=True):
        return subprocess.run(["tmux", "-L", self.socket, *args], check=check,
                              capture_output=True, text=True)

    def close(self):
        self._run("kill-server", check=False)

    def type(self, *keys):
        for key in keys:
            self._run("send-keys", "-t", "t", key)

    def type_text(self, text):
        self._run("send-keys", "-t", "t", "-l", text)

    def screen(self, colours=False):
        args = ["capture-pane", "-p", "-t", "t"]
        if colours:
            args.append("-e")
        return self._run(*args).stdout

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

    def pids(self, name="stirps"):
        out = subprocess.run(["pgrep", "-x", name], capture_output=True, text=True).stdout
        return [int(p) for p in out.split()]


def binary():
    return os.environ["STIRPS_BINARY"]
