#!/usr/bin/env python3
"""Writes the garage's peek button picture (content/resources/Icon/Peek.png): an eye on a
rounded plate, the button that hides the open panels for a look at the car."""
import math
from pathlib import Path

from pngfile import write_png

ICON = Path(__file__).resolve().parent.parent / "content" / "resources" / "Icon"
SIZE = 72


def peek(x, y):
    c = (SIZE - 1) / 2
    # the plate: a rounded square with a white rim, like the top bar's other buttons
    r, edge = 14, 3
    qx, qy = min(max(x, r), SIZE - 1 - r), min(max(y, r), SIZE - 1 - r)
    d = math.hypot(x - qx, y - qy)
    if d > r:
        return (0, 0, 0, 0)
    if d > r - edge or x < edge or y < edge or x >= SIZE - edge or y >= SIZE - edge:
        return (255, 255, 255, 255)
    # the eye: two arcs meeting at the corners, an iris and a pupil
    dx, dy = (x - c) / 26, (y - c) / 15
    if abs(dx) <= 1 and abs(dy) <= 1 - dx * dx:
        iris = math.hypot(x - c, y - c)
        if iris < 5:
            return (20, 30, 50, 255)
        if iris < 11:
            return (40, 120, 200, 255)
        return (250, 250, 250, 255)
    shade = 1.0 - 0.25 * y / SIZE
    return (int(40 * shade), int(150 * shade), int(140 * shade), 255)


if __name__ == "__main__":
    write_png(ICON / "Peek.png", (SIZE, SIZE), peek)
