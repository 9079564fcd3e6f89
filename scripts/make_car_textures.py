#!/usr/bin/env python3
"""Writes the car textures content/resources/CarTex/NAME.png for every paint, wheel and
side-rail item of content/resources/vex_data.json: paints in a solid colour with a light
stripe, wheels as a tyre with a rim, side rails as bands. Run again after adding items."""
import json
import math
from pathlib import Path

from pngfile import write_png

ROOT = Path(__file__).resolve().parent.parent
SIZE = 64
PALETTE = [(200, 30, 30), (30, 90, 200), (240, 200, 20), (30, 160, 60), (240, 240, 240),
           (20, 20, 20), (230, 110, 20), (140, 40, 170)]


def png(path, pixel):
    write_png(path, (SIZE, SIZE), pixel, alpha=False)


def paint(colour):
    light = tuple(min(255, c + 60) for c in colour)
    return lambda x, y: light if 28 <= y < 36 else colour


def wheel(colour):
    def pixel(x, y):
        r = math.hypot(x - SIZE / 2 + 0.5, y - SIZE / 2 + 0.5)
        if r < 6:
            return (60, 60, 60)
        if r < 20:
            return colour
        return (25, 25, 25) if r < 32 else (0, 0, 0)
    return pixel


def rail(colour):
    return lambda x, y: colour if (y // 8) % 2 == 0 else (90, 90, 90)


def main():
    data = json.loads((ROOT / "content/resources/vex_data.json").read_text())
    out = ROOT / "content/resources/CarTex"
    out.mkdir(exist_ok=True)
    makers = {"_Paint": paint, "_Wheel": wheel, "_Borad": rail}
    for key, item in data.items():
        if not isinstance(item, dict) or item.get("_vexSchema") != "Item" or not item.get("resouce"):
            continue
        kind = next((k for k in makers if k in key), None)
        if kind is None:
            continue
        index = int(key[-1]) if key[-1].isdigit() else 0
        colour = PALETTE[(index - 1 + int(key[3]) if key[3].isdigit() else index) % len(PALETTE)]
        png(out / (item["resouce"] + ".png"), makers[kind](colour))


if __name__ == "__main__":
    main()
