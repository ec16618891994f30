#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Orvane developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads a text box's frame from screenshots of the whole screen (binary
portable pixmaps, as screen_grab writes them), as a person sees it:

  box_look.py frame SHOT X Y WIDTH HEIGHT
      the contrast between the box's edge and the window beside it, at every
      place along each of its four edges: the most that any of the box's
      three outermost pixels there reaches against the window's pixel two
      beyond the edge. Prints the least of each edge and fails below 3:1
      (WCAG 2.1, non-text contrast).
  box_look.py focus FOCUSED UNFOCUSED X Y WIDTH HEIGHT
      how the edge changes when the box takes the focus, at every place
      along its four edges: the most contrast between the two looks among
      the box's three outermost pixels, and how many of its four outermost
      pixels change visibly. Prints the least of each and fails where the
      change is below 3:1 or thinner than two pixels anywhere.

  box_look.py settle GRAB WINDOW OUT BOX... [--from EARLIER BOX...]
      grabs the window with the program GRAB (screen_grab) until two grabs
      in a row agree on the frames of every BOX (their edges, three pixels
      out and four in) and, with --from, differ visibly from the screenshot
      EARLIER somewhere on the frame of each BOX after it; writes the last
      grab to OUT. Fails where that does not come within ten seconds. A BOX
      is X,Y,WIDTH,HEIGHT.

X and Y are the box's top-left pixel in the screenshot. A few pixels at each
corner are left out, where a style may round its frame.
"""

import os
import subprocess
import sys
import tempfile
import time

CORNER = 4


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    if fields[0] != b"P6" or fields[3] != b"255":
        sys.exit(f"{path}: not an 8-bit binary pixmap")
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[pos + 1:]


class Shot:
    def __init__(self, path):
        self.width, self.height, self.pixels = read_ppm(path)

    def at(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.pixels[i:i + 3])


def linear(channel):
    c = channel / 255
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def luminance(rgb):
    r, g, b = (linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def distinct(a, b):
    return max(abs(p - q) for p, q in zip(a, b)) >= 24


def edges(x, y, w, h):
    """For each edge, its places: a function from (place, depth) to the
    screen pixel that lies `depth` pixels inside the box there (negative
    outside)."""
    return {
        "top": (range(x + CORNER, x + w - CORNER), lambda p, d: (p, y + d)),
        "bottom": (range(x + CORNER, x + w - CORNER), lambda p, d: (p, y + h - 1 - d)),
        "left": (range(y + CORNER, y + h - CORNER), lambda p, d: (x + d, p)),
        "right": (range(y + CORNER, y + h - CORNER), lambda p, d: (x + w - 1 - d, p)),
    }


def frame(shot, box):
    worst = {}
    for name, (places, pixel) in edges(*box).items():
        worst[name] = min(
            max(contrast(shot.at(*pixel(p, d)), shot.at(*pixel(p, -2))) for d in range(3)) for p in places)
    print("frame contrast " + " ".join(f"{name} {value:.2f}" for name, value in worst.items()))
    return min(worst.values()) >= 3


def focus(focused, unfocused, box):
    change, depth = {}, {}
    for name, (places, pixel) in edges(*box).items():
        change[name] = min(
            max(contrast(focused.at(*pixel(p, d)), unfocused.at(*pixel(p, d))) for d in range(3)) for p in places)
        depth[name] = min(
            sum(distinct(focused.at(*pixel(p, d)), unfocused.at(*pixel(p, d))) for d in range(4)) for p in places)
    print("focus change " + " ".join(f"{name} {value:.2f}" for name, value in change.items()) +
          "; pixels deep " + " ".join(f"{name} {value}" for name, value in depth.items()))
    return min(change.values()) >= 3 and min(depth.values()) >= 2


SETTLE_SECONDS = 10
# Pixels on either side of a box's edge that settle and change are read on.
BAND_OUT, BAND_IN = 3, 4


def band(box):
    x, y, w, h = box
    for py in range(y - BAND_OUT, y + h + BAND_OUT):
        inner_row = y + BAND_IN <= py < y + h - BAND_IN
        for px in range(x - BAND_OUT, x + w + BAND_OUT):
            if not (inner_row and x + BAND_IN <= px < x + w - BAND_IN):
                yield px, py


def same_frames(a, b, boxes):
    return all(a.at(*p) == b.at(*p) for box in boxes for p in band(box))


def changed_frames(shot, earlier, boxes):
    return all(any(distinct(shot.at(*p), earlier.at(*p)) for p in band(box)) for box in boxes)


def settle(grab, window, out, boxes, earlier, changed):
    fd, scratch = tempfile.mkstemp(suffix=".ppm", dir=os.path.dirname(os.path.abspath(out)))
    os.close(fd)
    deadline = time.monotonic() + SETTLE_SECONDS
    last = None
    try:
        while time.monotonic() < deadline:
            subprocess.run([grab, scratch, window], check=True)
            shot = Shot(scratch)
            if last is not None and same_frames(shot, last, boxes) and (
                    earlier is None or changed_frames(shot, earlier, changed)):
                os.replace(scratch, out)
                return True
            last = shot
            time.sleep(0.05)
    finally:
        if os.path.exists(scratch):
            os.remove(scratch)
    if earlier is not None and last is not None and not changed_frames(last, earlier, changed):
        print(f"the frames did not change within {SETTLE_SECONDS} s", file=sys.stderr)
    else:
        print(f"the frames did not settle within {SETTLE_SECONDS} s", file=sys.stderr)
    return False


def parse_box(text):
    return tuple(int(v) for v in text.split(","))


def settle_command(args):
    grab, window, out, rest = args[0], args[1], args[2], args[3:]
    earlier, changed = None, []
    if "--from" in rest:
        at = rest.index("--from")
        earlier, changed = Shot(rest[at + 1]), [parse_box(b) for b in rest[at + 2:]]
        rest = rest[:at]
    boxes = [parse_box(b) for b in rest] + changed
    return settle(grab, window, out, boxes, earlier, changed)


def main(args):
    if len(args) == 6 and args[0] == "frame":
        ok = frame(Shot(args[1]), tuple(int(v) for v in args[2:]))
    elif len(args) == 7 and args[0] == "focus":
        ok = focus(Shot(args[1]), Shot(args[2]), tuple(int(v) for v in args[3:]))
    elif len(args) >= 5 and args[0] == "settle":
        ok = settle_command(args[1:])
    else:
        sys.exit(__doc__)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
