#!/usr/bin/env python3
"""Writes the pictures of the more-games button and the tabbed more-games window
(content/resources/Promot/): the gift of the button in four frames of its sparkle, the still
gift shown while promotion is off, the tab buttons' two states and the page dots. Run again
after changing a picture; it replaces only its own files."""
import math
from pathlib import Path

from pngfile import write_png

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "content" / "resources" / "Promot"


def gift(size, sparkle_angle=None):
    """A red gift box with a gold ribbon; a white sparkle circles it when an angle is given."""
    c = size / 2.0

    def pixel(x, y):
        fx, fy = x + 0.5, y + 0.5
        if sparkle_angle is not None:
            sx = c + math.cos(sparkle_angle) * size * 0.38
            sy = c + math.sin(sparkle_angle) * size * 0.38
            d = abs(fx - sx) + abs(fy - sy)
            if d < size * 0.07:
                return (255, 255, 255, 255)
        box = size * 0.22 <= fx <= size * 0.78 and size * 0.36 <= fy <= size * 0.80
        lid = size * 0.18 <= fx <= size * 0.82 and size * 0.26 <= fy <= size * 0.38
        bow = (fx - c) ** 2 / (size * 0.12) ** 2 + (fy - size * 0.2) ** 2 / (size * 0.07) ** 2 <= 1
        ribbon = abs(fx - c) <= size * 0.06 and (box or lid)
        if ribbon or bow:
            return (250, 205, 60, 255)
        if lid:
            return (220, 50, 60, 255)
        if box:
            return (190, 35, 50, 255)
        return (0, 0, 0, 0)
    return pixel


def rounded(size, fill, edge):
    w, h = size
    r = h * 0.3

    def pixel(x, y):
        fx, fy = x + 0.5, y + 0.5
        dx = max(r - fx, 0, fx - (w - r))
        dy = max(r - fy, 0, fy - (h - r))
        d = math.hypot(dx, dy)
        if d > r:
            return (0, 0, 0, 0)
        return edge if d > r - 3 else fill
    return pixel


def dot(size, colour):
    c = size / 2.0

    def pixel(x, y):
        d = math.hypot(x + 0.5 - c, y + 0.5 - c)
        return colour + (255,) if d <= c - 1 else (0, 0, 0, 0)
    return pixel


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for i in range(4):
        write_png(OUT / f"MoreGames{i}.png", (96, 96), gift(96, -math.pi / 2 + i * math.pi / 2))
    write_png(OUT / "MoreGamesStill.png", (96, 96), gift(96))
    write_png(OUT / "TabOn.png", (240, 72), rounded((240, 72), (60, 140, 230, 255), (30, 80, 160, 255)))
    write_png(OUT / "TabOff.png", (240, 72), rounded((240, 72), (70, 80, 95, 255), (45, 50, 60, 255)))
    write_png(OUT / "DotOn.png", (24, 24), dot(24, (250, 205, 60)))
    write_png(OUT / "DotOff.png", (24, 24), dot(24, (150, 155, 165)))


if __name__ == "__main__":
    main()
