#!/usr/bin/env python3
"""Writes the map textures content/resources/LevelTex/NAME.png that the LevelMat materials
tile over the level boxes: asphalt and grass with a grain, paving slabs, concrete blocks for
walls, a striped kerb, wooden crates. The grain is hashed from the pixel position, so a run
writes the same files. Run again after changing a pattern."""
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


def asphalt(x, y):
    g = grain(x, y, 1)
    return shade((92, 94, 100), 0.85 + 0.3 * g)


def grass(x, y):
    g = grain(x, y, 2)
    blade = grain(x // 2, y, 3) > 0.7
    return shade((80, 140, 60) if blade else (70, 125, 52), 0.85 + 0.3 * g)


def paving(x, y):
    joint = x % 32 in (0, 1) or y % 32 in (0, 1)
    return shade((150, 146, 138), 0.75 if joint else 0.92 + 0.15 * grain(x, y, 4))


def wall(x, y):
    row = y // 16
    joint = y % 16 == 0 or (x + (16 if row % 2 else 0)) % 32 == 0
    return shade((165, 160, 152), 0.7 if joint else 0.9 + 0.15 * grain(x, y, 5))


def kerb(x, y):
    # Stripes across the kerb's length (u runs along it).
    return (215, 200, 40) if (x // 16) % 2 == 0 else (40, 40, 40)


def crate(x, y):
    edge = x < 4 or x >= SIZE - 4 or y < 4 or y >= SIZE - 4 or abs(x - y) < 3
    base = (125, 85, 40) if edge else (160, 110, 55)
    return shade(base, 0.9 + 0.2 * grain(x // 8, y, 6))


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, pixel in [("asphalt", asphalt), ("grass", grass), ("paving", paving), ("wall", wall),
                        ("kerb", kerb), ("crate", crate)]:
        write_png(OUT / f"{name}.png", (SIZE, SIZE), pixel, alpha=False)


if __name__ == "__main__":
    main()
