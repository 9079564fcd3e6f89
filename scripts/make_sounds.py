#!/usr/bin/env python3
"""The menu's music: content/resources/Audio/MenuTheme.wav, a short tune that loops seamlessly
(a melody over a bass line, eight bars at 120 beats a minute, 16 s)."""

import math

from levelkit import wav

BEAT = 0.5  # seconds
# (semitones above A3, beats): C major, up and back down.
MELODY = [(3, 1), (7, 1), (10, 1), (15, 1), (14, 1), (10, 1), (12, 2),
          (8, 1), (12, 1), (15, 1), (20, 1), (19, 1), (15, 1), (17, 2),
          (15, 1), (12, 1), (10, 1), (7, 1), (8, 1), (12, 1), (10, 2),
          (7, 1), (5, 1), (3, 1), (2, 1), (3, 4)]
BASS = [(-9, 4), (-4, 4), (-7, 4), (-2, 4), (-9, 4), (-4, 4), (-2, 4), (-9, 4)]
LENGTH = sum(b for _, b in MELODY) * BEAT


def notes(line):
    out, start = [], 0.0
    for semitone, beats in line:
        out.append((start, beats * BEAT, 220.0 * 2 ** (semitone / 12)))
        start += beats * BEAT
    return out


def voice(line, level, overtone):
    spans = notes(line)

    def sample(t):
        for start, length, f in spans:
            if start <= t < start + length:
                u = t - start
                # A soft attack and a release that ends each note at zero, so the loop has no click.
                env = min(1.0, u / 0.02) * min(1.0, (length - u) / 0.05) * math.exp(-u * 1.5)
                return level * env * (math.sin(2 * math.pi * f * u) + overtone * math.sin(4 * math.pi * f * u))
        return 0.0
    return sample


melody, bass = voice(MELODY, 0.45, 0.3), voice(BASS, 0.3, 0.5)
wav("MenuTheme", LENGTH, lambda t: melody(t) + bass(t))
