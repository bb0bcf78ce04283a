#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Kalventor developers
# kalventor-cli send keys a pseudo-terminal whose modem lines the preloaded fake modem
# serves and logs with their times (FAKEMODEM_LOG): PTT first, the TX delay, each
# element on the CW line, every line down at the end; and the devices it refuses.
set -uo pipefail
cli=$(realpath "$1")
preload=$2 # the fake modem, behind a sanitizer runtime if any
command -v python3 >/dev/null || { echo "SKIP: python3 is missing"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$cli" "$preload" "$work" <<'PYTHON'
import os, pty, subprocess, sys

cli, preload, work = sys.argv[1:4]
DTR, RTS = 2, 4  # TIOCM_DTR, TIOCM_RTS
failures = []

def check(ok, what):
    if not ok:
        failures.append(what)

def send(port, *args, log=None):
    env = dict(os.environ, LD_PRELOAD=preload, QT_QPA_PLATFORM="offscreen")
    if log:
        env["FAKEMODEM_LOG"] = log
    return subprocess.run([cli, "send", "--port", port, *args], env=env,
                          capture_output=True, text=True, timeout=60)

def keyed(text, *args):
    """Sends `text` on a fresh pty; returns the log as (ns, lines, kind) tuples."""
    master, slave = pty.openpty()
    name = os.ttyname(slave)
    os.close(slave)
    log = os.path.join(work, "modem.log")
    if os.path.exists(log):
        os.unlink(log)
    run = send(name, "--no-sound", "--wpm", "40", "--text", text, *args, log=log)
    os.close(master)
    check(run.returncode == 0 and run.stderr == "",
          f"send {text!r} gave exit {run.returncode} and {run.stderr!r}")
    with open(log) as f:
        return [tuple(int(v) for v in line.split()) for line in f]

def states(entries):
    """The output lines after each change, repeats left out."""
    out = []
    for _, lines, kind in entries:
        if kind == 1 and (not out or out[-1] != lines):
            out.append(lines)
    return out

# "ae": PTT on RTS, then A (dot, dash) and E (dot) on DTR, then everything down.
log = keyed("ae", "--ptt", "rts", "--cw", "dtr", "--tx-delay", "100")
check(log[0][2] == 0 and log[1][2] == 1 and log[1][1] == 0,
      f"the lines were not dropped as the port opened: {log[:2]}")
check(states(log) == [0, RTS, RTS | DTR, RTS, RTS | DTR, RTS, RTS | DTR, RTS, 0],
      f"unexpected line changes {states(log)}")
check(log[-1][2] == 2 and log[-1][1] == 0, f"the port did not close with its lines down: {log[-1]}")
edges = []
for t, lines, kind in log:
    if kind == 1 and (not edges or edges[-1][1] != lines):
        edges.append((t, lines))
ms = lambda a, b: (edges[b][0] - edges[a][0]) / 1e6
if len(edges) == 9:
    check(ms(1, 2) >= 99.0, f"the first key-down came {ms(1, 2):.1f} ms after PTT, not 100")
    dot, dash = ms(2, 3), ms(4, 5)
    check(2.5 < dash / dot < 3.5, f"A was keyed {dot:.1f} ms + {dash:.1f} ms")

# Spaces raise and drop PTT but never key CW.
log = keyed("   ", "--ptt", "dtr", "--cw", "rts")
check(states(log) == [0, DTR, 0], f"spaces keyed {states(log)}")

# Devices and lines it refuses, each with one line and exit 2 (1 for a missing device).
regular = os.path.join(work, "file")
open(regular, "w").close()
for port, args, code, line in [
    ("/dev/null", [], 2, "kalventor-cli: /dev/null is not a terminal device"),
    (regular, [], 2, f"kalventor-cli: {regular} is not a terminal device"),
    (os.path.join(work, "none"), [], 1,
     f"kalventor-cli: cannot open {work}/none: No such file or directory"),
    ("/dev/null", ["--ptt", "dtr", "--cw", "both"], 2,
     "kalventor-cli: a line cannot be both --ptt and --cw"),
]:
    run = send(port, "--no-sound", "--text", "e", *args)
    check(run.returncode == code and run.stderr == line + "\n",
          f"{port} {args} gave exit {run.returncode} and {run.stderr!r}")

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
PYTHON
