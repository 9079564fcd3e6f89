#!/usr/bin/env python3
"""Plays level scripts through the game with their times moved by a few frames and says, for
each run, whether the level was won and with how many stars. A script that wins only when its
input lands on the very frame it was written for breaks as soon as anything in a frame costs a
little more or less, so every level script should still win, with the same stars, a few frames
early and late.

    scripts/play_shifted.py level4.txt                 moved by -3, -1, 0, 1 and 3 frames
    scripts/play_shifted.py level4.txt level19.txt --frames -2 2
    scripts/play_shifted.py --all                      every levelN*.txt of tests/play

Each run starts from a player who has won the levels before the script's own (as the play suite
prepares it). Only the lines from the first section of the level scene on are moved (--from-scene,
"ingame" unless told), so the taps through the menus still find their buttons; a time moved
below zero fires at the section's first frame. The exit status is 1 when some run did not win
or won with other stars than the run moved by 0 frames.
"""

import argparse
import concurrent.futures
import json
import re
import sqlite3
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
PLAY = ROOT / "tests" / "play"
FRAME = 1.0 / 60.0
WIN = re.compile(r"^Level (\d+) won: (\d+) stars, (-?[0-9.eE+-]+) s left$")
SECTION = re.compile(r"^(scene|shown)\s")
TIMED = re.compile(r"^(\s*)(-?[0-9]+(?:\.[0-9]*)?)(\s.*)$")


def moved(text, frames, from_scene):
    """The script with the times of its level sections moved by `frames` frames."""
    out, moving = [], False
    for line in text.splitlines():
        stripped = line.strip()
        if SECTION.match(stripped):
            moving = moving or stripped == f"scene {from_scene}"
        m = TIMED.match(line)
        if moving and m and not stripped.startswith("#"):
            t = max(0.0, float(m.group(2)) + frames * FRAME)
            line = f"{m.group(1)}{t:.6f}{m.group(3)}"
        out.append(line)
    return "\n".join(out) + "\n"


def prepared_prefs(level):
    """What the play suite stores before a level's script: the levels before it won."""
    data = json.loads((ROOT / "content" / "resources" / "vex_data.json").read_text())
    prefs = {"hasStartUpBefore": 1}
    won = level - 1
    for k in range(1, won + 1):
        prefs[f"level{k}_nowStars"] = 3
        if f"level{k + 1}" in data:
            prefs[f"level{k + 1}_isunlcok"] = 1
    if won > 0:
        prefs["UserData_money"] = data.get("UserData", {}).get("money", 0) + 1000 * won
        prefs["UserData_nowlevel"] = won
    return prefs


def write_prefs(data_dir, prefs):
    folder = data_dir / "prefs"
    folder.mkdir(parents=True)
    db = sqlite3.connect(folder / "prefs.db")
    db.execute("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
               "ivalue INTEGER, fvalue REAL, svalue TEXT) WITHOUT ROWID")
    for key, value in prefs.items():
        db.execute("INSERT INTO prefs (key, type, ivalue) VALUES (?, 1, ?)", (key, value))
    db.commit()
    db.close()


def play(game, script, frames, args):
    level_match = re.match(r"level(\d+)", script.name)
    level = int(level_match.group(1)) if level_match else 1
    with tempfile.TemporaryDirectory(prefix="shifted-") as tmp:
        tmp = Path(tmp)
        data = tmp / "data"
        write_prefs(data, prepared_prefs(level))
        shifted = tmp / script.name
        shifted.write_text(moved(script.read_text(), frames, args.from_scene))
        command = [str(game), "--data-dir", str(data), "--script", str(shifted), "--seconds", str(args.seconds)]
        if args.seed is not None:
            command += ["--seed", str(args.seed)]
        run = subprocess.run(command, capture_output=True, text=True)
    lines = (run.stdout + run.stderr).splitlines()
    wins = [m for m in map(WIN.match, lines) if m]
    if len(wins) == 1 and int(wins[0].group(1)) == level:
        return script.name, frames, int(wins[0].group(2)), float(wins[0].group(3)), ""
    why = f"{len(wins)} win lines" if wins else "no win"
    return script.name, frames, None, None, why + "; the run ended:\n    " + "\n    ".join(lines[-8:])


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("scripts", nargs="*", help="script files, or names in tests/play")
    parser.add_argument("--all", action="store_true", help="every levelN*.txt in tests/play")
    parser.add_argument("--frames", type=int, nargs="+", default=[-3, -1, 0, 1, 3])
    parser.add_argument("--game", default=str(ROOT / "build" / "release" / "app" / "carpark"))
    parser.add_argument("--from-scene", default="ingame")
    parser.add_argument("--seconds", type=float, default=300)
    parser.add_argument("--seed", type=int, help="the game's random seed (none: random, as the play suite runs)")
    parser.add_argument("-j", "--jobs", type=int, default=4, help="games played at once (at most 5)")
    args = parser.parse_args()

    scripts = [Path(s) if Path(s).exists() else PLAY / s for s in args.scripts]
    if args.all:
        scripts += sorted(p for p in PLAY.glob("level*.txt") if re.fullmatch(r"level\d+(-[A-Za-z0-9-]+)?\.txt", p.name))
    if not scripts:
        parser.error("no script given")
    for s in scripts:
        if not s.is_file():
            parser.error(f"no script {s}")
    if not Path(args.game).is_file():
        parser.error(f"no game at {args.game}: build it first, or pass --game")

    jobs = [(s, f) for s in scripts for f in args.frames]
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, min(args.jobs, 5))) as pool:
        results = list(pool.map(lambda job: play(args.game, job[0], job[1], args), jobs))

    stars_at_zero = {name: stars for name, frames, stars, _, _ in results if frames == 0}
    bad = 0
    for name, frames, stars, left, why in results:
        if stars is None:
            bad += 1
            print(f"{name} {frames:+d} frames: NOT WON ({why})")
            continue
        note = ""
        if name in stars_at_zero and stars_at_zero[name] is not None and stars != stars_at_zero[name]:
            bad += 1
            note = f"  OTHER STARS than unmoved ({stars_at_zero[name]})"
        print(f"{name} {frames:+d} frames: won, {stars} stars, {left:.2f} s left{note}")
    print(f"{len(results) - bad} of {len(results)} runs won as the unmoved script does")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
