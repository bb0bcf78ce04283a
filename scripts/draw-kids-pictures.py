#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Kalventor developers
"""Draws the pictures of the Monitoring mode's kids display as SVG files:
the rabbit at rest and in three hop frames (lapin0..3.svg, 205 x 295) and the
straight key released and pressed (manipoff.svg, manipon.svg, 195 x 137).
Run from anywhere; it writes into src/monitor/views/resources/."""
import math
import pathlib

OUT = pathlib.Path(__file__).resolve().parent.parent / "src/monitor/views/resources"
HEADER = """<?xml version="1.0" encoding="UTF-8"?>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!-- SPDX-FileCopyrightText: 2026 Kalventor developers -->
<!-- Drawn by scripts/draw-kids-pictures.py: {what} -->
"""

FUR = "#b58a63"
FUR_DARK = "#8a6446"
BELLY = "#f6ead9"
PINK = "#f4a3b4"
OUTLINE = "#5a3d28"


def ellipse(cx, cy, rx, ry, fill, angle=0.0, stroke=OUTLINE, width=2.0, extra=""):
    rotate = f' transform="rotate({angle:.1f} {cx:.1f} {cy:.1f})"' if angle else ""
    line = f' stroke="{stroke}" stroke-width="{width}"' if stroke else ""
    return (f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" '
            f'fill="{fill}"{line}{rotate}{extra}/>')


def ear(base_x, base_y, angle, length=36):
    """An ear standing on (base_x, base_y), leaning `angle` degrees back from upright."""
    a = math.radians(angle)
    cx = base_x - math.sin(a) * length * 0.8
    cy = base_y - math.cos(a) * length * 0.8
    return (ellipse(cx, cy, 10, length, FUR, -angle)
            + ellipse(cx, cy + 3, 5, length - 9, PINK, -angle, stroke=None))


def rabbit(pose):
    """The rabbit facing right, its body centred on the origin.
    pose: body tilt, ear lean, hind-leg stretch, front-paw reach, eye shut."""
    tilt, ears, stretch, reach, happy = pose
    parts = []
    # hind foot and thigh: tucked under the body at rest, thrown back in the air
    foot_x = -14 - 34 * stretch
    foot_y = 36 - 12 * stretch
    parts.append(ellipse(foot_x, foot_y, 30, 10, FUR_DARK, 25 * stretch))
    parts.append(ellipse(-20, 12, 26, 24, FUR))
    parts.append(ellipse(0, 0, 50, 36, FUR))
    parts.append(ellipse(12, 12, 30, 20, BELLY, stroke=None))
    parts.append('<circle cx="-50" cy="-6" r="14" fill="#ffffff" stroke="#d9d0c4" '
                 'stroke-width="2"/>')
    # front paw: under the chest at rest, reaching forward while hopping
    parts.append(ellipse(36 + 18 * reach, 30 - 10 * reach, 9, 15, FUR_DARK, -50 * reach))
    # head, ears and face
    parts.append(ear(34, -60, 18 + ears))
    parts.append(ear(48, -64, 6 + ears))
    parts.append('<circle cx="44" cy="-40" r="30" fill="{}" stroke="{}" stroke-width="2"/>'
                 .format(FUR, OUTLINE))
    parts.append(ellipse(60, -28, 7, 5, PINK, stroke=None, extra=' opacity="0.6"'))
    if happy:
        # eyes closed in a smile
        parts.append('<path d="M47 -48 Q54 -56 61 -48" fill="none" stroke="#222" '
                     'stroke-width="3" stroke-linecap="round"/>')
    else:
        parts.append('<circle cx="54" cy="-46" r="6.5" fill="#222"/>')
        parts.append('<circle cx="56" cy="-48.5" r="2.2" fill="#ffffff"/>')
    parts.append(ellipse(73, -36, 4.5, 3.5, "#e06b86", stroke=None))
    parts.append('<path d="M72 -32 Q70 -24 64 -25 M72 -32 Q74 -24 79 -26" fill="none" '
                 'stroke="#5a3d28" stroke-width="1.8" stroke-linecap="round"/>')
    for dy in (-4, 2):
        parts.append(f'<path d="M70 {-34 + dy} L92 {-38 + 2 * dy}" stroke="#5a3d28" '
                     'stroke-width="1" opacity="0.7"/>')
    body = "\n    ".join(parts)
    return f'<g transform="rotate({tilt})">\n    {body}\n  </g>'


def star(cx, cy, r, colour):
    points = []
    for k in range(10):
        radius = r if k % 2 == 0 else r * 0.45
        a = math.radians(-90 + 36 * k)
        points.append(f"{cx + radius * math.cos(a):.1f},{cy + radius * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(points)}" fill="{colour}" stroke="#c98a00" ' \
           'stroke-width="1"/>'


def rabbit_picture(frame):
    # (lift above the ground, tilt, ear lean, hind-leg stretch, paw reach, happy, stars)
    frames = [
        (0, 0, 0, 0.0, 0.0, False, []),
        (0, 12, 22, 0.2, 0.1, True, []),  # crouched, about to jump
        (70, -18, 40, 1.0, 1.0, True, [(30, 40, 12, "#ffd23f"), (176, 70, 9, "#ff8fab")]),
        (40, -6, 28, 0.6, 0.7, True, [(28, 110, 9, "#8fd3ff"), (180, 28, 12, "#ffd23f"),
                                      (110, 18, 8, "#b9f28f")]),
    ]
    lift, tilt, ears, stretch, reach, happy, stars = frames[frame]
    ground = 272
    body_y = ground - 48 - lift
    squash = 0.92 if frame == 1 else 1.0
    shadow = 46 - lift * 0.3
    svg = [HEADER.format(what=f"the kids' rabbit, picture {frame}"
                         + (" (at rest)" if frame == 0 else " (hopping)")),
           '<svg xmlns="http://www.w3.org/2000/svg" width="205" height="295" '
           'viewBox="0 0 205 295">',
           '  <rect width="205" height="295" fill="#eaf6ff"/>',
           '  <rect y="272" width="205" height="23" fill="#8fd36a"/>',
           '  <path d="M0 272 Q20 262 34 272 Q52 260 70 272 Q96 262 118 272 Q140 260 160 272 '
           'Q184 262 205 272 Z" fill="#6fbf4f"/>',
           f'  <ellipse cx="100" cy="{ground + 4}" rx="{shadow:.1f}" ry="6" fill="#000000" '
           'opacity="0.18"/>']
    if lift:
        for k, dy in enumerate((8, 20, 32)):
            svg.append(f'  <path d="M{34 - 6 * k} {body_y + dy} l-22 {6 + 2 * k}" '
                       'stroke="#7aa6c9" stroke-width="3" stroke-linecap="round"/>')
    svg.extend("  " + star(*s) for s in stars)
    svg.append(f'  <g transform="translate(92 {body_y}) scale(1 {squash})">')
    svg.append("  " + rabbit((tilt, ears, stretch, reach, happy)))
    svg.append("  </g>")
    svg.append("</svg>")
    return "\n".join(svg) + "\n"


def key_picture(pressed):
    """A straight key seen from the side: the knob on the left, the pivot on the right."""
    lever_angle = 0 if pressed else 8
    what = "the straight key, pressed" if pressed else "the straight key, released"
    svg = [HEADER.format(what=what),
           '<svg xmlns="http://www.w3.org/2000/svg" width="195" height="137" '
           'viewBox="0 0 195 137">',
           '  <defs>',
           '    <linearGradient id="wood" x1="0" y1="0" x2="0" y2="1">',
           '      <stop offset="0" stop-color="#a8693a"/><stop offset="1" '
           'stop-color="#6b3d1c"/>',
           '    </linearGradient>',
           '    <linearGradient id="brass" x1="0" y1="0" x2="0" y2="1">',
           '      <stop offset="0" stop-color="#f6d98a"/><stop offset="1" '
           'stop-color="#b8862b"/>',
           '    </linearGradient>',
           '  </defs>',
           '  <rect width="195" height="137" fill="#fff8e8"/>',
           # the base board and its feet
           '  <rect x="14" y="100" width="168" height="22" rx="6" fill="url(#wood)" '
           'stroke="#4a2a12" stroke-width="2"/>',
           '  <rect x="24" y="120" width="16" height="6" rx="2" fill="#333"/>',
           '  <rect x="156" y="120" width="16" height="6" rx="2" fill="#333"/>',
           # the contact under the knob and the pivot post
           '  <rect x="47" y="86" width="10" height="14" fill="url(#brass)" stroke="#7a5a1a"/>',
           '  <path d="M128 100 L138 74 L148 100 Z" fill="url(#brass)" stroke="#7a5a1a" '
           'stroke-width="2"/>',
           '  <rect x="160" y="82" width="8" height="18" fill="url(#brass)" stroke="#7a5a1a"/>',
           # the lever, turning about the pivot
           f'  <g transform="rotate({lever_angle} 138 76)">',
           '    <rect x="34" y="70" width="140" height="10" rx="4" fill="url(#brass)" '
           'stroke="#7a5a1a" stroke-width="2"/>',
           '    <rect x="47" y="80" width="10" height="5" fill="#b8862b"/>',
           '    <rect x="46" y="50" width="12" height="20" fill="#222"/>',
           '    <ellipse cx="52" cy="48" rx="28" ry="10" fill="#1e1e1e"/>',
           '    <ellipse cx="52" cy="44" rx="26" ry="8" fill="#444"/>',
           '    <ellipse cx="46" cy="42" rx="10" ry="3" fill="#777"/>',
           '    <circle cx="138" cy="76" r="4" fill="#7a5a1a"/>',
           '  </g>']
    if pressed:
        # the contact closes: a spark and the sound coming out
        svg.append('  ' + star(30, 90, 9, "#ffe14d"))
        for k, r in enumerate((16, 28, 40)):
            svg.append(f'  <path d="M{96 + r * 0.2:.1f} {40 - r} a{r} {r} 0 0 1 {r} {r}" '
                       f'fill="none" stroke="#e8463c" stroke-width="{4 - k}" '
                       'stroke-linecap="round"/>')
    svg.append("</svg>")
    return "\n".join(svg) + "\n"


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for frame in range(4):
        (OUT / f"lapin{frame}.svg").write_text(rabbit_picture(frame), encoding="utf-8")
    (OUT / "manipoff.svg").write_text(key_picture(False), encoding="utf-8")
    (OUT / "manipon.svg").write_text(key_picture(True), encoding="utf-8")


if __name__ == "__main__":
    main()
