#!/usr/bin/env python3
"""Writes one SVG per conversion layout: where Near, Far and Content go on the 1280x720 picture.

usage: layouts.py OUTDIR    (writes OUTDIR/layout<N>.svg, N = layout number in layout.ini)
"""
import os
import sys

# Position rectangles on the 1280x720 canvas (x, y, w, h), indexed by position code.
RECTS = [
    (0, 120, 640, 480),   # left half
    (640, 120, 640, 480), # right half
    (0, 0, 1280, 720),    # whole picture
    (0, 0, 960, 720),     # large, at the left
    (960, 0, 320, 240),   # small, top right
    (960, 480, 320, 240), # small, bottom right
]

# Layout number -> position code of (Near, Far, Content); None: stream not used.
LAYOUTS = [
    (2, None, None), (None, 2, None), (None, None, 2),
    (0, 1, None), (3, 4, None), (4, 3, None),
    (0, None, 1), (4, None, 3), (3, None, 4),
    (None, 0, 1), (None, 3, 4),
    (4, 5, 3), (5, 3, 4), (3, 5, 4),
]

STREAMS = [  # label, top colour, bottom colour
    ("Near", "#5b95e8", "#2f63b8"),
    ("Far", "#4fbf83", "#24864f"),
    ("Content", "#ffa640", "#c2480f"),
]

W, H = 320, 180   # picture size; the canvas is scaled by 1/4
SCALE = W / 1280
GAP = 1.5         # inset of each area, so neighbours stay apart


def svg_for(codes):
    out = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">',
        "  <defs>",
    ]
    for i, (_, top, bottom) in enumerate(STREAMS):
        out.append(f'    <linearGradient id="s{i}" x1="0" y1="0" x2="0" y2="1">'
                   f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
                   "</linearGradient>")
    out.append("  </defs>")
    out.append(f'  <rect width="{W}" height="{H}" fill="#15171b"/>')
    for i, code in enumerate(codes):
        if code is None:
            continue
        label = STREAMS[i][0]
        x, y, w, h = (v * SCALE for v in RECTS[code])
        x, y, w, h = x + GAP, y + GAP, w - 2 * GAP, h - 2 * GAP
        size = round(min(h * 0.24, w * 0.19, 34), 1)
        out.append(f'  <rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="4" '
                   f'fill="url(#s{i})"/>')
        out.append(f'  <rect x="{x + 0.5:g}" y="{y + 0.5:g}" width="{w - 1:g}" height="{h - 1:g}" rx="3.5" '
                   'fill="none" stroke="#ffffff" stroke-opacity="0.25"/>')
        out.append(f'  <text x="{x + w / 2:g}" y="{y + h / 2 + size * 0.36:g}" text-anchor="middle" '
                   f'font-family="Liberation Sans, Arial, sans-serif" font-weight="bold" '
                   f'font-size="{size:g}" fill="#ffffff">{label}</text>')
    out.append(f'  <rect x="0.5" y="0.5" width="{W - 1}" height="{H - 1}" fill="none" '
               'stroke="#4a505a"/>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip())
    os.makedirs(sys.argv[1], exist_ok=True)
    for n, codes in enumerate(LAYOUTS):
        with open(os.path.join(sys.argv[1], f"layout{n}.svg"), "w", encoding="utf-8") as f:
            f.write(svg_for(codes))


if __name__ == "__main__":
    main()
