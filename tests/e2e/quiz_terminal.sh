#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Kalventor developers
# kalventor-cli quiz on a pseudo-terminal: the keys are answers without Enter and are not
# echoed; Ctrl+C stops the quiz as its Stop button does (the character under way is taken
# back) and the result is still printed, with the answer and copying speeds; the terminal's
# settings are back afterwards.
set -uo pipefail
command -v python3 >/dev/null || exit 77
exec python3 - "$1" <<'PY'
import os, pty, re, select, sys, termios, time

cli = sys.argv[1]
pid, fd = pty.fork()
if pid == 0:
    os.execv(cli, [cli, "quiz", "--no-sound", "--reveal", "--count", "20", "--delay", "1",
                   "--set", "chosen:k", "--seed", "1"])

out = b""

def read_until(done, timeout=10):
    global out
    end = time.time() + timeout
    while not done(out) and time.time() < end:
        ready, _, _ = select.select([fd], [], [], 0.2)
        if ready:
            try:
                chunk = os.read(fd, 1024)
            except OSError:
                break
            if not chunk:
                break
            out += chunk

def reveals(n):
    return lambda data: data.count(b"play k") >= n

before = termios.tcgetattr(fd)
read_until(reveals(1))
time.sleep(0.3)
during = termios.tcgetattr(fd)
os.write(fd, b"k")                 # right, no Enter
read_until(reveals(2))
os.write(fd, b"x")                 # wrong
read_until(reveals(3))
os.write(fd, b"\x03")             # Ctrl+C while the third character plays
read_until(lambda data: False)  # to the end of the output
_, status = os.waitpid(pid, 0)
after = termios.tcgetattr(fd)

text = out.decode("utf-8", "replace")
fail = []
if during[3] & (termios.ICANON | termios.ECHO):
    fail.append("line editing or echo still on during the quiz")
if after[3] != before[3]:
    fail.append("terminal settings not restored")
if "1/2 = 50%" not in text:
    fail.append("mark line missing: " + repr(text))
if "You answer at a speed of about" not in text:
    fail.append("answer speed missing: " + repr(text))
if not re.search(r"From your answer times you copy at about [0-9.]+ wpm", text):
    fail.append("copying speed missing: " + repr(text))
if "xk" in text.replace("\r", "").replace("\n", ""):
    fail.append("typed keys were echoed")
if os.WEXITSTATUS(status) != 0:
    fail.append("exit status %d" % os.WEXITSTATUS(status))
for f in fail:
    print("FAIL:", f)
sys.exit(1 if fail else 0)
PY
