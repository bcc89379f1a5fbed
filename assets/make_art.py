#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Kelvory developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the game's vector art: the item glyphs (glyphs/*.svg) and the
pictures (pictures/*.svg).

    python3 make_art.py

Glyphs are single-colour silhouettes on a 32 x 32 cell: the program fills
their shape with the cell's fore colour, so only the shape counts here
(holes are cut with the even-odd rule). Pictures are full colour.
Deterministic: running it again gives the same files.
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def num(v):
    text = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def pt(x, y):
    return f"{num(x)} {num(y)}"


# ---- contours (each a closed sub-path) ---------------------------------------

def rect(x, y, w, h):
    return f"M{pt(x, y)}H{num(x + w)}V{num(y + h)}H{num(x)}Z"


def rrect(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (f"M{pt(x + r, y)}H{num(x + w - r)}A{num(r)} {num(r)} 0 0 1 {pt(x + w, y + r)}"
            f"V{num(y + h - r)}A{num(r)} {num(r)} 0 0 1 {pt(x + w - r, y + h)}"
            f"H{num(x + r)}A{num(r)} {num(r)} 0 0 1 {pt(x, y + h - r)}"
            f"V{num(y + r)}A{num(r)} {num(r)} 0 0 1 {pt(x + r, y)}Z")


def ellipse(cx, cy, rx, ry=None):
    ry = rx if ry is None else ry
    return (f"M{pt(cx - rx, cy)}A{num(rx)} {num(ry)} 0 1 1 {pt(cx + rx, cy)}"
            f"A{num(rx)} {num(ry)} 0 1 1 {pt(cx - rx, cy)}Z")


def poly(points):
    head, *rest = points
    return f"M{pt(*head)}" + "".join(f"L{pt(*p)}" for p in rest) + "Z"


def thick_line(x1, y1, x2, y2, width):
    """A bar between two points, as a contour (square ends)."""
    dx, dy = x2 - x1, y2 - y1
    length = math.hypot(dx, dy)
    nx, ny = -dy / length * width / 2, dx / length * width / 2
    return poly([(x1 + nx, y1 + ny), (x2 + nx, y2 + ny), (x2 - nx, y2 - ny), (x1 - nx, y1 - ny)])


# ---- elements --------------------------------------------------------------

def shape(*contours):
    """One filled element; contours inside others become holes."""
    return f'<path fill-rule="evenodd" d="{"".join(contours)}"/>'


def stroke(d, width):
    return (f'<path d="{d}" fill="none" stroke="#000" stroke-width="{num(width)}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def svg(size_w, size_h, body, title):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size_w}" height="{size_h}" '
            f'viewBox="0 0 {size_w} {size_h}">\n<title>{title}</title>\n' + "\n".join(body) + "\n</svg>\n")


# ---- the glyphs ------------------------------------------------------------

def elevator():
    # Two rails of the shaft and a broad arrow rising between them.
    arrow = poly([(16, 2.5), (25.5, 12.5), (20, 12.5), (20, 29.5), (12, 29.5), (12, 12.5), (6.5, 12.5)])
    chevrons = [poly([(13.5, y), (16, y - 2.3), (18.5, y), (18.5, y + 1.6), (16, y - 0.7), (13.5, y + 1.6)])
                for y in (19, 24.5)]
    return [shape(arrow, *chevrons), shape(rect(2.5, 1, 2.2, 30)), shape(rect(27.3, 1, 2.2, 30))]


def flag():
    # A four-pane flag waving from a pole.
    def warp(u, v):
        x = 9 + 20 * u
        top = 6 + 2.2 * math.sin(math.pi * 1.7 * u + 0.2) - 1.2 * u
        height = 17.5 - 3.5 * u
        return x, top + v * height

    def pane(u0, u1, v0, v1):
        steps = 10
        edge = [warp(u0 + (u1 - u0) * i / steps, v0) for i in range(steps + 1)]
        edge += [warp(u1 - (u1 - u0) * i / steps, v1) for i in range(steps + 1)]
        return poly(edge)

    gap = 0.035
    panes = [pane(a, b, c, d) for a, b in ((0.0, 0.5 - gap), (0.5 + gap, 1.0))
             for c, d in ((0.0, 0.5 - gap * 1.2), (0.5 + gap * 1.2, 1.0))]
    return [shape(rect(4.6, 4.5, 2.2, 26)), shape(ellipse(5.7, 3.6, 1.9)), *[shape(p) for p in panes]]


def computer():
    # A monitor with a screen on a flat desktop case.
    monitor = shape(rrect(4.5, 2.5, 23, 17.5, 2.2), rect(7.2, 5.2, 17.6, 12.1),
                    poly([(9, 14.5), (14.5, 7), (16, 7), (10.5, 14.5)]))
    neck = shape(poly([(13, 20), (19, 20), (20, 22.5), (12, 22.5)]))
    case = shape(rrect(2.5, 22.5, 27, 7, 1.3), rrect(14.5, 24.9, 11.5, 1.6, 0.6), ellipse(6.8, 26, 1.4))
    return [monitor, neck, case]


def skull():
    cranium = shape("M6 14A10 10 0 0 1 26 14C26 17.5 24.5 19.5 22 20.5V24.5H10V20.5C7.5 19.5 6 17.5 6 14Z",
                    ellipse(11.9, 13.6, 3.1, 3.4), ellipse(20.1, 13.6, 3.1, 3.4),
                    poly([(16, 16.8), (17.7, 20), (14.3, 20)]),
                    rect(12.6, 22, 1.2, 2.5), rect(15.4, 22, 1.2, 2.5), rect(18.2, 22, 1.2, 2.5))

    def bone(x1, y1, x2, y2):
        return shape(thick_line(x1, y1, x2, y2, 2.4)), shape(ellipse(x1, y1 - 0.9, 1.5)), \
            shape(ellipse(x1 - 0.9 * (1 if x1 < x2 else -1), y1 + 0.6, 1.5)), \
            shape(ellipse(x2, y2 + 0.9, 1.5)), shape(ellipse(x2 + 0.9 * (1 if x1 < x2 else -1), y2 - 0.6, 1.5))

    return [cranium, *bone(4.5, 24.5, 27.5, 30.5), *bone(27.5, 24.5, 4.5, 30.5)]


def diskette_small():
    # A 3.5" diskette: smaller than the old kind, chamfered corner, the
    # shutter window with its slot at the top, the label below.
    body = shape(poly([(7.8, 6.5), (21.6, 6.5), (24.7, 9.6), (24.7, 25.5), (7.3, 25.5), (7.3, 7)]),
                 rrect(11, 8.3, 9.6, 5.6, 0.5), rrect(10, 16.6, 11.9, 7.2, 0.6))
    return [body, shape(rect(17, 9.4, 2.2, 3.4))]


def diskette_large():
    # A 5.25" diskette: the whole cell, a hub ring, head window, index hole,
    # write-protect notch and a label strip.
    outline = poly([(3, 3), (29, 3), (29, 8), (27.4, 8), (27.4, 11), (29, 11), (29, 29), (3, 29)])
    body = shape(outline, ellipse(16, 14.5, 4.6), rrect(14.3, 21.5, 3.4, 6.2, 1.7), ellipse(22.6, 14.5, 0.9),
                 rect(6, 5, 13, 2.6))
    hub = shape(ellipse(16, 14.5, 2.6), ellipse(16, 14.5, 1.1))
    return [body, hub]


def worm():
    # A segmented worm crawling to the right, head up, with an eye.
    segments = []
    count = 7
    for i in range(count):
        t = i / (count - 1)
        x = 3.8 + 19.5 * t
        y = 23 + 3.6 * math.sin(math.pi * 2.1 * t + 0.4) - 4.5 * t * t
        r = 2.3 + 1.5 * t
        segments.append((x, y, r))
    body = [shape(ellipse(x, y, r)) for x, y, r in segments[:-1]]
    hx, hy, _ = segments[-1]
    hx += 1.2
    hy -= 1.4
    head = shape(ellipse(hx, hy, 4.6, 4.1), ellipse(hx + 1.4, hy - 0.9, 1.1), rect(hx + 1.2, hy + 1.2, 2.6, 0.9))
    antennae = [stroke(f"M{pt(hx - 1, hy - 3)}Q{pt(hx - 2.2, hy - 6.5)} {pt(hx - 4, hy - 7.2)}", 1.0),
                stroke(f"M{pt(hx + 1, hy - 3.2)}Q{pt(hx + 1.6, hy - 6.8)} {pt(hx + 3.6, hy - 7.6)}", 1.0)]
    return body + [head] + antennae


def mouse():
    # A computer mouse: two buttons, a scroll wheel and its cable.
    body = shape(rrect(9.5, 10, 13, 19.5, 6.5), rect(9.5, 17.6, 13, 1.1), rect(15.45, 10, 1.1, 7.6),
                 rrect(14.3, 11.6, 3.4, 4.6, 1.2))
    wheel = shape(rrect(15.2, 12.3, 1.6, 3.2, 0.8))
    cable = stroke("M16 10.5V7.5C16 4 19 2.5 22 3.5S26.5 6 28.5 3", 1.6)
    return [body, wheel, cable]


def face():
    # A smiling face.
    return [shape(ellipse(16, 16, 12.5), ellipse(11.6, 12.4, 1.8, 2.6), ellipse(20.4, 12.4, 1.8, 2.6),
                  "M8.8 17.6Q16 28.4 23.2 17.6Q16 22.6 8.8 17.6Z")]


def false_floor():
    # A floor slab over the whole cell, crazed with cracks.
    cracks = [
        poly([(13, 0), (14.6, 0), (13.2, 6), (17.6, 11.5), (14.2, 18), (19.2, 24.5), (17.4, 32), (15.8, 32),
              (17.7, 24.6), (12.8, 18.1), (16.1, 11.6), (11.8, 6.1)]),
        poly([(0, 9.5), (5.5, 11.2), (10.6, 9.4), (11, 10.6), (5.6, 12.6), (0, 11)]),
        poly([(32, 14), (26.5, 15.8), (22, 13.8), (21.6, 15), (26.4, 17.3), (32, 15.5)]),
        poly([(0, 24), (4.5, 22.4), (9.6, 26), (9.2, 27.1), (4.6, 23.9), (0, 25.5)]),
        poly([(24.4, 32), (25.8, 27.4), (30.5, 25.6), (30.9, 26.7), (26.9, 28.3), (25.8, 32)]),
        poly([(22, 0), (23.5, 4.3), (28.6, 5.7), (28.2, 6.8), (22.6, 5.4), (20.6, 0)]),
    ]
    return [shape(rect(0, 0, 32, 32), *cracks)]


def gate():
    # A barred gate with a padlock in the middle.
    bars = []
    for x in (6, 11, 21, 26):
        bars.append(poly([(x - 1.1, 28), (x - 1.1, 4), (x, 1.8), (x + 1.1, 4), (x + 1.1, 28)]))
    bars.append(poly([(14.9, 10.2), (14.9, 4), (16, 1.8), (17.1, 4), (17.1, 10.2)]))
    bars.append(rect(14.9, 23, 2.2, 5))
    rails = [rect(3, 5.5, 26, 2), rect(3, 26, 26, 2.6)]
    lock = shape(rrect(12.2, 15.4, 7.6, 8.2, 1.2), ellipse(16, 18.5, 1.3), rect(15.45, 18.8, 1.1, 2.6))
    shackle = shape("M12.9 15.6V14A3.1 3.1 0 0 1 19.1 14V15.6H17.6V14A1.6 1.6 0 0 0 14.4 14V15.6Z")
    return [shape(b) for b in bars] + [shape(r) for r in rails] + [lock, shackle]


def telephone():
    # A desk telephone: the handset resting on a base with a dial.
    handset = shape("M3 12.5C3 9 4.5 7.2 8 6.4C13 5.3 19 5.3 24 6.4C27.5 7.2 29 9 29 12.5"
                    "H22.5V10.2C19.5 9.4 12.5 9.4 9.5 10.2V12.5Z")
    base = shape("M10 13.2H22L27.5 27A2 2 0 0 1 25.6 29.5H6.4A2 2 0 0 1 4.5 27Z", ellipse(16, 21.6, 4.6),
                 ellipse(16, 21.6, 2.2))
    return [handset, base]


def arrow(direction):
    # The editor's plain arrowheads.
    right = [(9.5, 5), (26, 16), (9.5, 27)]
    turns = {"right": 0, "down": 90, "left": 180, "up": 270}
    a = math.radians(turns[direction])
    pts = [(16 + (x - 16) * math.cos(a) - (y - 16) * math.sin(a),
            16 + (x - 16) * math.sin(a) + (y - 16) * math.cos(a)) for x, y in right]
    # The arrowhead sits in the middle of the cell.
    cx = sum(p[0] for p in pts) / 3
    cy = sum(p[1] for p in pts) / 3
    pts = [(x - cx + 16, y - cy + 16) for x, y in pts]
    return [shape(poly(pts))]


def grid():
    # A square divided into three by three.
    holes = []
    line = 2
    inner = (24 - 4 * line) / 3
    for i in range(3):
        for j in range(3):
            holes.append(rect(4 + line + i * (inner + line), 4 + line + j * (inner + line), inner, inner))
    return [shape(rect(4, 4, 24, 24), *holes)]


GLYPHS = {
    "elevator": (0xDD, elevator()),
    "flag": (0xFF, flag()),
    "computer": (0x3A, computer()),
    "skull": (0x4E, skull()),
    "diskette-small": (0x3C, diskette_small()),
    "diskette-large": (0x3D, diskette_large()),
    "worm": (0x62, worm()),
    "mouse": (0x39, mouse()),
    "face": (0x4A, face()),
    "false-floor": (0x76, false_floor()),
    "gate": (0xB4, gate()),
    "telephone": (0x28, telephone()),
    "arrow-left": (0xD7, arrow("left")),
    "arrow-right": (0xD8, arrow("right")),
    "arrow-up": (0xD9, arrow("up")),
    "arrow-down": (0xDA, arrow("down")),
    "grid": (0xB0, grid()),
}


# ---- the pictures ----------------------------------------------------------

def wall():
    # Dark bricks in dark mortar: walls and shafts stand on it.
    body = ['<rect width="32" height="32" fill="#0b1226"/>']
    shades = ["#27314f", "#2d3859", "#232c47", "#303b5e", "#29334f", "#252e4a"]
    k = 0
    for row in range(4):
        y = row * 8 + 0.5
        offset = 0 if row % 2 == 0 else -8
        for col in range(3):
            x = offset + col * 16 + 0.5
            if x >= 32:
                continue
            colour = shades[k % len(shades)]
            k += 1
            body.append(f'<rect x="{num(x)}" y="{num(y)}" width="15" height="7" rx="0.6" fill="{colour}"/>')
            body.append(f'<rect x="{num(x)}" y="{num(y)}" width="15" height="1" fill="#3a4770" opacity="0.7"/>')
            body.append(f'<rect x="{num(x)}" y="{num(y + 6)}" width="15" height="1" fill="#171e36" '
                        f'opacity="0.8"/>')
    return body


def ivo():
    # The technician facing east: cap with its peak forward, blue work
    # shirt, a screwdriver in his hand. 25 x 28 pixels.
    ink = 'stroke="#1b1b2a" stroke-width="0.7" stroke-linejoin="round"'
    return [
        # legs and shoes
        f'<path d="M8.6 19.5H12V25.6H8.6Z" fill="#2b3b66" {ink}/>',
        f'<path d="M12.6 19.5H16V25.6H12.6Z" fill="#2b3b66" {ink}/>',
        f'<path d="M8.2 25.4H12.4V27.4H7.6Q7.6 25.4 8.2 25.4Z" fill="#1b1b22"/>',
        f'<path d="M12.4 25.4H16.4Q18.4 25.6 18.6 27.4H12.4Z" fill="#1b1b22"/>',
        # body
        f'<path d="M7.4 13.6Q7.6 11.8 9.6 11.6H14.8Q16.8 11.8 17 13.6V20.2H7.4Z" fill="#2f6fd0" {ink}/>',
        '<path d="M7.6 18.2H16.8V19.4H7.6Z" fill="#1e3f80"/>',
        '<path d="M11.6 11.8H13V18.2H11.6Z" fill="#9cc1ff" opacity="0.55"/>',
        # arm reaching forward, hand and screwdriver
        f'<path d="M13.4 13.2L19 15.6L18.4 17.4L12.6 15.4Z" fill="#2f6fd0" {ink}/>',
        f'<circle cx="19.4" cy="16.6" r="1.5" fill="#f2c28e" {ink}/>',
        '<path d="M19.6 15.6H22V17.4H19.6Z" fill="#f0c020" stroke="#1b1b2a" stroke-width="0.5"/>',
        '<path d="M22 16.2H24.6V16.8H22Z" fill="#c9ced6"/>',
        # head
        f'<circle cx="12" cy="7.6" r="4.4" fill="#f2c28e" {ink}/>',
        '<circle cx="14.3" cy="7.4" r="0.75" fill="#1b1b2a"/>',
        '<path d="M16.2 7.9Q17.4 8.8 16.2 9.6" fill="#f2c28e" stroke="#1b1b2a" stroke-width="0.5"/>',
        '<path d="M13.2 10.1Q14.4 10.6 15.3 9.9" fill="none" stroke="#8a3a2a" stroke-width="0.6" '
        'stroke-linecap="round"/>',
        # cap with its peak to the front
        f'<path d="M7.4 6.6Q7.6 2.2 12 2.1Q16 2.2 16.4 5.6L20.2 6.2Q20.4 7.2 19.4 7.2H7.4Z" fill="#d83a2a" {ink}/>',
        '<path d="M9.8 3.2Q12 2.6 13.6 3.4" fill="none" stroke="#ff8a70" stroke-width="0.7" stroke-linecap="round"/>',
    ]


def ivo_west():
    return ['<g transform="translate(25 0) scale(-1 1)">'] + ivo() + ["</g>"]


def main():
    for name, (code, body) in GLYPHS.items():
        with open(os.path.join(HERE, "glyphs", f"{name}.svg"), "w") as f:
            f.write(svg(32, 32, body, f"glyph 0x{code:02X}: {name}"))
    pictures = {"wall": (32, 32, wall()), "ivo-east": (25, 28, ivo()), "ivo-west": (25, 28, ivo_west())}
    for name, (w, h, body) in pictures.items():
        with open(os.path.join(HERE, "pictures", f"{name}.svg"), "w") as f:
            f.write(svg(w, h, body, name))


if __name__ == "__main__":
    main()
