#!/usr/bin/env python3
"""Writes tests/play/whole-game.txt: the game played through from a fresh install. The splash
leads to Help, then the Cover and the map choice, where the second map is bought with the
starting coins; then every level in order, each with its own script's garage taps and drive
(tests/play/level<N>.txt), its win panel's Next back to the garage; the rate-me question
answered No after the wins that bring it; and in the garage before level CAR_BEFORE, once the
wins have paid for it, the second car is bought (and the first car chosen again, as the drives
are tuned to it).

    scripts/make_whole_game.py           write it
    scripts/make_whole_game.py --check   fail when the written one is not what it would write

Run it again after a level's script or record changes."""
import json
import re
import sys

from levelkit import RES, ROOT

LEVELS = 40
CAR_BEFORE = 9  # the first garage visit with the second car's price in coins
# The rate-me handler's settings (services/RatemeLevelHandler.h; its resource overrides none):
# it asks once RATE_INTERVAL new levels are won since it last asked, at most RATE_LIMIT times in
# one run of the game.
RATE_INTERVAL = 3
RATE_LIMIT = 2
RATE_NO = "MessageBox(Clone)/MessageRoot/No"
# The win panel's buttons show some seconds after the win, and a level is won or lost by its
# record's time: Next is tapped this long after that time, whatever the drive took.
NEXT_AFTER_TIME = 15

HEAD = """# The whole game from a fresh install, written by scripts/make_whole_game.py from the level
# scripts: the splash leads to Help (its Back), the Cover's Play, the map choice (the second
# map bought with the starting coins), then every level in order through the garage, each
# driven as its own script drives it and left by its win panel's Next; the second car is
# bought in the garage before level {car} and the first car shown again for the drives.
scene Help
1.0 tapobject Canvas/Back

scene Cover
1.0 tapobject Canvas/Play

scene SceneSelect
1.0 tapobject Canvas/Cards/Content/Card_1
1.5 tapobject Canvas/Cards/Content/UnlockButton
2.0 tapobject Canvas/FWindow/Dialog(Clone)/Yes
2.5 tapobject Canvas/Next
"""

BUY_CAR = ["# the second car, bought with the coins the wins paid, then the first one shown again",
           "1.0 tapobject Canvas/Right",
           "1.5 tapobject Canvas/CarLockPanel/UnlockTypePanel/UnlockTypes/CoinUnlock",
           "2.5 tapobject Canvas/Left"]
BUY_CAR_TAKES = 2.5


def sections(text):
    """The script's (scene, lines) sections in order; comments before the first are dropped."""
    out = []
    for line in text.splitlines():
        if line.startswith("scene "):
            out.append((line[6:], []))
        elif out and line.strip():
            out[-1][1].append(line)
    return out


def later(lines, by):
    """The timed lines moved `by` seconds later; comments stay."""
    return [re.sub(r"^([\d.]+) ", lambda m: f"{float(m[1]) + by:g} ", l) for l in lines]


def record_time(n):
    data = json.loads((RES / "vex_data.json").read_text())
    return data[f"level{n}"]["Time"]


def rate_me_levels(levels):
    """The wins after which the rate-me question comes, for levels won once each in one run."""
    fields = json.loads((RES / "RatemeLevelHandler.json").read_text())["$template"]["components"][0]
    if fields.get("fields"):
        raise SystemExit("RatemeLevelHandler.json sets fields of its own; update RATE_INTERVAL and RATE_LIMIT")
    asked, won_at_last = [], 0
    for count, n in enumerate(levels, 1):
        if len(asked) < RATE_LIMIT and count >= won_at_last + RATE_INTERVAL:
            asked.append(n)
            won_at_last = count
    return asked


def level_part(n, rate_me):
    script = ROOT / "tests" / "play" / f"level{n}.txt"
    parts = sections(script.read_text())
    scenes = [s for s, _ in parts]
    if scenes[-2:] != ["Garage", "ingame"]:
        raise SystemExit(f"{script.name} does not end with the garage and the level: {scenes}")
    garage, drive = parts[-2][1], parts[-1][1]
    # Next has made this level the current one, so the level panel opens on its page already:
    # the page swipe a lone level script needs would turn past it.
    garage = [l for l in garage if not re.match(r"^[\d.]+ touch ", l) and "swipe" not in l]
    if n == CAR_BEFORE:
        garage = BUY_CAR + later(garage, BUY_CAR_TAKES)
    out = ["", f"# ---- level {n} ----", "scene Garage"] + garage + ["scene ingame"] + drive
    if n < LEVELS:
        at = record_time(n) + NEXT_AFTER_TIME
        out += ["# the controls let go, so the next level starts from rest, and the win panel's Next"]
        out += [f"{at - 1:g} {held}" for held in released(drive)]
        if n in rate_me:
            out += ["# the rate-me question holds the win panel's buttons until it is answered: No",
                    f"{at - 2:g} tapobject {RATE_NO}"]
        out.append(f"{at:g} tapobject HUD/WinPanel/Box/Buttons/Next")
    return out


def released(drive):
    """The lines that let go of every axis and key the drive uses."""
    axes = sorted({m[1] for l in drive if (m := re.match(r"^[\d.]+ axis (\S+) ", l))})
    keys = sorted({m[1] for l in drive if (m := re.match(r"^[\d.]+ key (\S+) down$", l))})
    return [f"axis {a} 0" for a in axes] + [f"key {k} up" for k in keys]


def main():
    lines = HEAD.format(car=CAR_BEFORE).splitlines()
    rate_me = rate_me_levels(range(1, LEVELS + 1))
    for n in range(1, LEVELS + 1):
        lines += level_part(n, rate_me)
    text = "\n".join(lines) + "\n"
    target = ROOT / "tests" / "play" / "whole-game.txt"
    if sys.argv[1:] == ["--check"]:
        if not target.exists() or target.read_text() != text:
            raise SystemExit(f"{target.relative_to(ROOT)} does not follow the level scripts and records: "
                             "run scripts/make_whole_game.py")
        return
    target.write_text(text)


if __name__ == "__main__":
    main()
