#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Kalventor developers
"""Fails when a source file includes a header of a library its own target does not link.

Such an include only builds because the executable links everything in the end; it hides
an upward or sideways arrow in the dependency graph. The targets, their sources and their
links are read from CMake's file API in a configured build tree (default: build/asan).
"""
import json
import pathlib
import re
import subprocess
import sys

root = pathlib.Path(__file__).resolve().parent.parent
build = (root / (sys.argv[1] if len(sys.argv) > 1 else "build/asan")).resolve()
query = build / ".cmake/api/v1/query/codemodel-v2"
if not query.exists():
    query.parent.mkdir(parents=True, exist_ok=True)
    query.touch()
    subprocess.run(["cmake", str(build)], check=True, stdout=subprocess.DEVNULL)

reply = build / ".cmake/api/v1/reply"
index = json.loads(max(reply.glob("index-*.json")).read_text())
codemodel = json.loads((reply / index["reply"]["codemodel-v2"]["jsonFile"]).read_text())
targets = {}
for ref in codemodel["configurations"][0]["targets"]:
    targets[ref["id"]] = json.loads((reply / ref["jsonFile"]).read_text())

# the libraries that list each header of ours
owner = {}
for tid, t in targets.items():
    if t["type"] not in ("STATIC_LIBRARY", "SHARED_LIBRARY", "OBJECT_LIBRARY", "INTERFACE_LIBRARY"):
        continue
    for s in t.get("sources", []):
        path = s["path"]
        if path.startswith("src/") and path.endswith(".h"):
            owner.setdefault(path[len("src/"):], set()).add(tid)


def reachable(tid, seen=None):
    seen = set() if seen is None else seen
    for dep in targets[tid].get("dependencies", []):
        if dep["id"] not in seen and dep["id"] in targets:
            seen.add(dep["id"])
            reachable(dep["id"], seen)
    return seen


include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
faults = []
for tid, t in targets.items():
    if not t["name"].startswith("kalventor"):
        continue
    linked = reachable(tid) | {tid}
    for s in t.get("sources", []):
        path = s["path"]
        if not path.startswith("src/"):
            continue
        text = (root / path).read_text(errors="replace")
        for header in include.findall(text):
            libs = owner.get(header)
            if libs and not libs & linked:
                names = " or ".join(sorted(targets[lib]["name"] for lib in libs))
                faults.append(f"{path}: includes {header} of {names}, "
                              f"which {t['name']} does not link")
for fault in sorted(set(faults)):
    print(fault)
sys.exit(1 if faults else 0)
