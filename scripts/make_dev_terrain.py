#!/usr/bin/env python3
"""Writes the textures of the development terrain (content/dev/resources/Terrain/)."""

import pathlib

from pngfile import write_png

OUT = pathlib.Path(__file__).resolve().parent.parent / "content" / "dev" / "resources" / "Terrain"


def checker(a, b, cell):
    return lambda x, y: a if ((x // cell) + (y // cell)) % 2 == 0 else b


def blade(x, y):
    # A tuft of grass on a clear ground, for detail billboards.
    inside = abs(x - 8) < (16 - y) // 3 + 1
    return (70, 150, 60, 255) if inside else (0, 0, 0, 0)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    write_png(OUT / "Grass.png", (16, 16), checker((80, 140, 70), (70, 128, 62), 4), alpha=False)
    write_png(OUT / "Sand.png", (16, 16), checker((200, 180, 130), (188, 168, 120), 2), alpha=False)
    write_png(OUT / "GrassTuft.png", (16, 16), blade)


if __name__ == "__main__":
    main()
