#!/usr/bin/env python3
"""Writes the prop textures content/resources/LevelTex/NAME.png that LevelMat materials tile
over level boxes: a striped kerb and wooden crates (the ground and walls take the map skins'
textures). The grain is hashed from the pixel position, so a run writes the same files. Run
again after changing a pattern."""
from pathlib import Path

from pngfile import write_png

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "content" / "resources" / "LevelTex"
SIZE = 64


def grain(x, y, seed):
    h = (x * 374761393 + y * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFF) / 255.0


def shade(colour, amount):
    return tuple(max(0, min(255, int(c * amount))) for c in colour)


def kerb(x, y):
    # Stripes across the kerb's length (u runs along it).
    return (215, 200, 40) if (x // 16) % 2 == 0 else (40, 40, 40)


def crate(x, y):
    edge = x < 4 or x >= SIZE - 4 or y < 4 or y >= SIZE - 4 or abs(x - y) < 3
    base = (125, 85, 40) if edge else (160, 110, 55)
    return shade(base, 0.9 + 0.2 * grain(x // 8, y, 6))


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, pixel in [("kerb", kerb), ("crate", crate)]:
        write_png(OUT / f"{name}.png", (SIZE, SIZE), pixel, alpha=False)


if __name__ == "__main__":
    main()
