#!/usr/bin/env python3
"""Writes the parking levels that have a lot of their own, laid round a drive of its own (one
turn on the early ones, up to five later): lanes walled on both sides along the legs of the
route, their inner corners cut back for the turn, props along the lanes, a dead end closed by a
kerb, and a row of bays beside the last lane. The drive goes up the lanes, noses into the kerb
at the dead end (pressed against it, the car stands square at a place that does not depend on
how fast it came) and reverses, turning, into the bay between two parked cars.

For each level it writes the template Level/Level<N>.json, its record's "Time", "g3st", "g2st",
"g1st" in the data table, and its play script tests/play/level<N>.txt (the taps that reach the
level from the start of the game, then the drive the lot was laid round).

    scripts/make_lots.py          all levels of LOTS
    scripts/make_lots.py 40       only these

A description (LOTS below) holds:
  what    one line for the script's header: the drive in words
  lanes   the lanes' centre line from the start to the kerb of the dead end: (x, z) points, each
          leg along x or z
  width   the lanes' width between their walls
  ground  (x, z, size x, size z) of the lot's ground; without it the ground spans the lanes
  row     the bays along the last lane: "side" of the lane they open on ("left" or "right" as
          the car drives), "bay" (x, z) of the bay the car is to take (it faces away from the
          lane: the car reverses in), "scale" (x across, z along; below 1 is tighter), "bays"
          how many bays either side of it (parked cars in all of them)
  props   (kind, x, z[, yaw]) as make_levels.py's props
  turns   the guide points of the route, one where the car turns and one at the kerb
  traffic (dx, dz): level 6's traffic loop moved beside the lot, or none
  drive   the script's lines under "scene ingame"
  record  (Time, g3st, g2st, g1st)

The levels of ROUTES start as level 2 (the bus stop) or 3 (the cargo pickup) does, `base`, at
the start of the lanes and end at a finish line and wall at the end of the last lane; their
descriptions hold lanes, width, ground, props, turns, drive and record as above. The selling
levels of MARKETS are level 4's market along lanes of their own: `customers` (leg, metres along
it) and `goods` (the customers' wishes, as make_levels.py's goods) besides lanes, width, ground,
props, drive and record."""
import copy
import json
import sys

from levelkit import RES, ROOT, box, entry, ex, write
from make_levels import panel_taps, prop, set_record, shift

# How every lot drive starts: the car settles, then sets off at the light throttle.
LOT_START = """\
# the handbrake holds the car still as it lands; a light throttle, as full throttle spins the
# rear wheels; then a fixed steer (0.6) round each corner of the lanes, each turn timed to the
# car's speed there, and a short pull after each turn to keep the speed up
0.5 key Space down
1.5 key Space up
1.5 axis Vertical 0.3
4.3 axis Vertical 0
"""

# How every bus route starts: to the stop, and the wait while the passengers board.
BUS_STOP = """\
# 20 m to the stop on a light throttle (full throttle spins the wheels, and a start a frame
# late then ends a metre elsewhere), coast, and the handbrake until the bus stands in the
# stop's bay. The handbrake holds the bus still as it lands until the drive starts.
0.5 key Space down
1.5 key Space up
1.5 axis Vertical 0.3
4.3 axis Vertical 0
5.6 key Space down
8 key Space up
# The passengers board one every 2 s; once the last is in, the barrier is gone: drive on
20 axis Vertical 0.3
22.8 axis Vertical 0
"""



def dead_end(brake, steer):
    """The drive's end on every lot: from `brake`, short of the dead end, up to its kerb and
    pressed against it, then reversed, steering `steer` (the row's side), into the bay."""
    f = lambda t: str(round(t, 2))
    press = brake + 4.1
    return f"""\
# brake short of the dead end, then creep up to its kerb and press against it: the car stands
# square to the kerb, at the same place however fast it came
{f(brake)} axis Vertical -0.3
{f(brake + 0.5)} axis Vertical 0
{f(brake + 1.0)} axis Vertical 0.2
{f(press)} axis Vertical 0
# reverse, turning, into the bay; brake, then creep back against the bay's kerb
{f(press + 0.5)} axis Horizontal {steer}
{f(press + 0.5)} axis Vertical -0.3
{f(press + 2.0)} axis Vertical 0
{f(press + 6.65)} axis Horizontal 0
{f(press + 7.0)} axis Vertical 0.3
{f(press + 7.5)} axis Vertical 0
{f(press + 8.0)} axis Vertical -0.2
{f(press + 10.0)} axis Vertical 0
{f(press + 10.1)} key Space down
"""


LOTS = {
    8: {"what": "up the lane past the cones, left at its end, along the lane to the dead end, nose to its kerb, "
                "and reverse into the bay between two parked cars, with traffic beside the lot",
        "lanes": [(0, -153.5), (0, -116.3), (-43.1, -116.3)], "width": 11,
        "ground": (-25, -130, 75, 60),
        "row": {"side": "left", "bay": (-31.1, -125.95), "scale": (1.0, 0.95), "bays": 1},
        "props": [("cone", 4.2, z) for z in (-140, -132, -124)] + [("parked", -4.2, -128), ("lamp", -5.7, -140)],
        "turns": [(-2.5, -118.8), (-40.4, -116.3)],
        "traffic": (163, -188),
        "drive": LOT_START + """\
# left at the end of the first lane
8.0 axis Horizontal -0.6
11.58 axis Horizontal 0
11.58 axis Vertical 0.3
12.4 axis Vertical 0
""" + dead_end(19.0, -0.6),
        "record": (60, 22, 13, 4)},
    18: {"what": "up the lane, right at its end, along the long lane of parked cars and cones to the dead end, nose "
                 "to its kerb, and reverse into the narrower bay between two parked cars, with traffic beside the lot",
         "lanes": [(-200, 96.5), (-200, 133.7), (-145.14, 133.7)], "width": 11,
         "ground": (-165, 120, 100, 65),
         "row": {"side": "right", "bay": (-157.1, 124.1), "scale": (0.98, 0.92), "bays": 2},
         "props": [("parked", -204.2, z) for z in (108, 115)] + [("cone", -195.8, z) for z in (104, 112, 120)] +
                  [("parkedred", x, 137.9, 90) for x in (-185, -170)] + [("cone", x, 129.5) for x in (-180, -172, -164)] +
                  [("lamp", -205.7, 125), ("lamp", -160, 139.4)],
         "turns": [(-197.5, 131.2), (-147.8, 133.7)],
         "traffic": (-87, 72),
         "drive": LOT_START + """\
# right at the end of the first lane
8.0 axis Horizontal 0.6
11.58 axis Horizontal 0
11.58 axis Vertical 0.3
12.4 axis Vertical 0
""" + dead_end(23.0, 0.6),
         "record": (65, 29, 17, 5)},
    20: {"what": "up the long lane past the parked cars, right at its end, along the lane of cones to the dead end, "
                 "nose to its kerb, and reverse into the tighter bay between two parked cars",
         "lanes": [(-100, -253.5), (-100, -207.6), (-52.16, -207.6)], "width": 11,
         "ground": (-70, -225, 90, 75),
         "row": {"side": "left", "bay": (-64.13, -197.18), "scale": (0.97, 0.92), "bays": 2},
         "props": [("parked", -104.2, z) for z in (-240, -225)] + [("parkedred", -95.8, -232)] +
                  [("cone", x, -211.8) for x in (-85, -78, -71)] + [("parkedred", -85, -202.5, 90),
                                                                   ("lamp", -105.7, -218), ("lamp", -75, -213.3)],
         "turns": [(-97.5, -210.1), (-54.9, -207.6)],
         "drive": LOT_START + """\
# right at the end of the long first lane
10.0 axis Horizontal 0.6
13.93 axis Horizontal 0
13.93 axis Vertical 0.3
14.75 axis Vertical 0
""" + dead_end(24.0, -0.6),
         "record": (62, 26, 15, 5)},
    25: {"what": "up the lane, right, left into the lane of the bays to the dead end, nose to its kerb, and reverse "
                 "into the bay between two parked cars, with traffic beside the lot",
         "lanes": [(-150, -83.5), (-150, -46.3), (-116.5, -46.3), (-116.5, -8.8)], "width": 11,
         "ground": (-128, -45, 60, 85),
         "row": {"side": "right", "bay": (-107.45, -20.8), "scale": (0.97, 0.9), "bays": 2},
         "props": [("parked", -154.2, -70), ("cone", -145.8, -75), ("cone", -145.8, -65), ("cone", -135, -50.5),
                   ("cone", -129, -50.5), ("parkedred", -137, -42.1, 90), ("parked", -120.8, -30), ("lamp", -155.2, -58),
                   ("lamp", -121.7, -15)],
         "turns": [(-147.5, -48.8), (-118.7, -43.9), (-116.5, -11.5)],
         "traffic": (-47.5, -95),
         "drive": LOT_START + """\
# right at the end of the first lane
8.0 axis Horizontal 0.6
11.58 axis Horizontal 0
11.58 axis Vertical 0.3
12.4 axis Vertical 0
# left into the lane of the bays
15.5 axis Horizontal -0.6
19.6 axis Horizontal 0
19.6 axis Vertical 0.3
20.4 axis Vertical 0
""" + dead_end(26.0, 0.6),
         "record": (65, 26, 15, 5)},
    33: {"what": "up the lane, left, right and right round the lanes of parked cars and cones to the dead end, "
                 "nose to its kerb, and reverse into the bay between two parked cars",
         "lanes": [(-220, 146.5), (-220, 183.6), (-257.75, 183.6), (-257.75, 214.3), (-221.6, 214.3)], "width": 11,
         "ground": (-240, 185, 70, 90),
         "row": {"side": "right", "bay": (-233.6, 205.3), "scale": (0.95, 0.9), "bays": 2},
         "props": [("parked", -224.2, z, 0) for z in (158, 165)] + [("cone", -216.2, z) for z in (152, 158, 164)] +
                  [("parkedred", x, 187.9, 90) for x in (-236, -243)] + [("cone", x, 179.6) for x in (-234, -240, -246)] +
                  [("parked", -253.8, 199, 0), ("lamp", -262.9, 190), ("lamp", -214.8, 150)],
         "turns": [(-222.5, 181), (-255, 186), (-255, 211.5), (-224, 214.3)],
         "drive": LOT_START + """\
# left at the end of the first lane
8.0 axis Horizontal -0.6
11.58 axis Horizontal 0
11.58 axis Vertical 0.3
12.4 axis Vertical 0
# right past the parked cars
16.5 axis Horizontal 0.6
20.74 axis Horizontal 0
20.74 axis Vertical 0.3
21.54 axis Vertical 0
# right into the lane of the bays
24.5 axis Horizontal 0.6
29.17 axis Horizontal 0
29.17 axis Vertical 0.3
30.0 axis Vertical 0
""" + dead_end(36.0, 0.6),
         "record": (80, 31, 18, 5)},
    39: {"what": "right, left, left, right and right round five lanes of parked cars and cones to the dead end, "
                 "nose to its kerb, and reverse into the tight bay between parked cars, with traffic beside the lot",
         "lanes": [(180, 56.5), (180, 93.7), (213.55, 93.7), (213.55, 122.26), (184.3, 122.26), (184.3, 153.6),
                   (223.2, 153.6)], "width": 11,
         "ground": (200, 110, 110, 120),
         "row": {"side": "right", "bay": (211.2, 144.55), "scale": (0.92, 0.9), "bays": 3},
         "props": [("parkedred", 175.8, 70, 0), ("cone", 184.2, 64), ("cone", 184.2, 76)] +
                  [("parked", x, 97.9, 90) for x in (192, 199)] + [("cone", x, 89.4) for x in (195, 201)] +
                  [("parkedred", 217.7, 106, 0)] + [("cone", x, 118.0) for x in (200, 205)] +
                  [("parked", 180.1, 136, 0), ("lamp", 175, 60), ("lamp", 218.7, 98), ("lamp", 185.5, 158.8)],
         "turns": [(182.5, 91), (211, 96.5), (211, 119.5), (187, 124.5), (187, 151), (220.5, 153.6)],
         "traffic": (377.5, 50),
         "drive": LOT_START + """\
# right at the end of the first lane
8.0 axis Horizontal 0.6
11.58 axis Horizontal 0
11.58 axis Vertical 0.3
12.4 axis Vertical 0
# left past the parked cars
15.5 axis Horizontal -0.6
19.52 axis Horizontal 0
19.52 axis Vertical 0.3
20.32 axis Vertical 0
# left into the lane of the bays
22.5 axis Horizontal -0.6
26.76 axis Horizontal 0
26.76 axis Vertical 0.3
27.6 axis Vertical 0
# right, and right again into the lane of the bays
30.0 axis Horizontal 0.6
34.4 axis Horizontal 0
34.4 axis Vertical 0.3
35.2 axis Vertical 0
38.5 axis Horizontal 0.6
43.44 axis Horizontal 0
43.44 axis Vertical 0.3
44.24 axis Vertical 0
""" + dead_end(52.0, 0.6),
         "record": (90, 28, 15, 5)},
    40: {"what": "up the lane, right, left, left along the rows of parked cars to the dead end, nose to its kerb, "
                 "and reverse into the tight bay between two parked cars, with traffic beside the lot",
         "lanes": [(100, -253.5), (100, -216.3), (133.5, -216.3), (133.5, -188), (103.4, -188)], "width": 11,
         "row": {"side": "left", "bay": (115.4, -197.0), "scale": (0.9, 0.9), "bays": 3},
         "props": [("parked", 104.2, z, 0) for z in (-240, -233.5)] + [("parkedred", 94.6 + 1.2, -236, 0)] +
                  [("cone", 103.8, z) for z in (-247, -243, -226)] + [("cone", x, -220.6) for x in (114, 120)] +
                  [("parked", x, -211.9, 90) for x in (112, 118.5)] + [("parkedred", 137.8, -203, 0)] +
                  [("cone", 129.4, z) for z in (-205, -200)] + [("lamp", 94.8, -244), ("lamp", 138.6, -210),
                                                                ("lamp", 125, -182.8)],
         "turns": [(102.5, -218.5), (131, -214), (131, -190.5), (106.5, -188)],
         "traffic": (205, -260),
         "drive": LOT_START + """\
# right at the end of the first lane
8.0 axis Horizontal 0.6
11.58 axis Horizontal 0
11.58 axis Vertical 0.3
12.4 axis Vertical 0
# left past the parked cars
15.5 axis Horizontal -0.6
19.6 axis Horizontal 0
19.6 axis Vertical 0.3
20.4 axis Vertical 0
# left into the lane of the bays
22.5 axis Horizontal -0.6
26.76 axis Horizontal 0
26.76 axis Vertical 0.3
27.6 axis Vertical 0
""" + dead_end(30.9, -0.6),
         "record": (75, 32, 18, 5)},
}

# Levels that start as level 2 or 3 does (`base`: the bus stop 20 m ahead of the bus, or the
# cargo pickup round the truck, and the barrier that holds the vehicle until everyone or
# everything is aboard), then go on by lanes of their own to the finish at the end of the last.
ROUTES = {
    13: {"base": 2, "what": "the bus at the stop, the passengers aboard, then left at the end of the street to the "
                 "finish",
         "lanes": [(-200, -160), (-200, -86.8), (-240, -86.8)],
         "width": 14.4, "ground": (-218, -120, 70, 100),
         "props": [("lamp", -207, -110), ("crate", -194.2, -130), ("parked", -194.1, -100), ("cone", -220, -81)],
         "turns": [(-202.5, -89.3)],
         "drive": BUS_STOP + """\
# left at the end of the street, on to the finish
28.4 axis Horizontal -0.6
32.37 axis Horizontal 0
32.37 axis Vertical 0.3
33.17 axis Vertical 0
""",
         "record": (55, 16, 9, 3)},
    21: {"base": 2, "what": "the bus at the stop, the passengers aboard, then right at the end of the street to the "
                 "finish",
         "lanes": [(230, -60), (230, 13.2), (275, 13.2)],
         "width": 14.4, "ground": (248, -20, 70, 100),
         "props": [("crate", 235.8, -45), ("parked", 235.9, -10), ("lamp", 223, -5), ("parkedred", 250, 7.1, 90),
                   ("cone", 255, 19), ("crate", 262, 8.5)],
         "turns": [(232.5, 10.7)],
         "drive": BUS_STOP + """\
# right at the end of the street, on to the finish
28.4 axis Horizontal 0.6
32.37 axis Horizontal 0
32.37 axis Vertical 0.3
33.17 axis Vertical 0
""",
         "record": (60, 25, 14, 4)},
    23: {"base": 3, "what": "the truck loaded in the yard, then out and right and left through the lanes of the "
                 "depot, past its crates, to the finish",
         "lanes": [(150, 180), (150, 218.5), (184, 218.5), (184, 262)],
         "width": 14.4, "ground": (167, 220, 60, 90),
         "props": [("crate", 154.5, 200), ("crate", 145.5, 206), ("crate", 165, 223), ("barrier", 170, 214.3),
                   ("crate", 179.5, 235), ("crate", 188.5, 242), ("cone", 179.5, 250), ("cone", 188.5, 250),
                   ("lamp", 143, 195), ("lamp", 191, 230)],
         "turns": [(152.5, 216), (181.6, 220.9)],
         "drive": """\
# The truck stands still in the pickup while the carriers load it; the yard's barrier goes
# with the pickup; then a light throttle, as full throttle spins the rear wheels, a fixed
# steer (0.6) round each corner, and a short pull after each turn to keep the speed up
7.5 axis Vertical 0.3
10.3 axis Vertical 0
# right out of the yard
12.3 axis Horizontal 0.6
15.58 axis Horizontal 0
15.58 axis Vertical 0.3
16.38 axis Vertical 0
# left, up the last lane to the finish
19.2 axis Horizontal -0.6
22.86 axis Horizontal 0
22.86 axis Vertical 0.3
23.66 axis Vertical 0
""",
         "record": (50, 18, 10, 3)},
    26: {"base": 2, "what": "the bus at the stop, the passengers aboard, then left and right through the streets to "
                 "the finish",
         "lanes": [(0, 150), (0, 223.2), (-38.6, 223.2), (-38.6, 282)],
         "width": 14.4, "ground": (-18, 215, 70, 140),
         "props": [("crate", 5.8, 170), ("parked", 5.9, 205), ("parkedred", -15, 217.1, 90), ("parked", -22, 217.1, 90),
                   ("cone", -18, 229), ("crate", -33.5, 250), ("crate", -43.7, 262), ("lamp", 7.0, 195),
                   ("lamp", -45.6, 240)],
         "turns": [(-2.5, 220.7), (-36.4, 225.4)],
         "drive": BUS_STOP + """\
# left at the end of the street
28.4 axis Horizontal -0.6
32.37 axis Horizontal 0
32.37 axis Vertical 0.3
33.17 axis Vertical 0
# right up the last street, to the finish
38.0 axis Horizontal 0.6
42.91 axis Horizontal 0
42.91 axis Vertical 0.3
43.71 axis Vertical 0
""",
         "record": (80, 28, 16, 5)},
    34: {"base": 2, "what": "the bus at the stop, the passengers aboard, then right, left and right through the streets "
                 "to the finish",
         "lanes": [(-100, 60), (-100, 133.2), (-61.5, 133.2), (-61.5, 173.6), (-20, 173.6)],
         "width": 14.4, "ground": (-62, 120, 100, 140),
         "props": [("crate", -94.2, 80), ("crate", -94.2, 110), ("parkedred", -94.0, 118), ("parked", -86, 127.1, 90),
                   ("parkedred", -79, 127.1, 90), ("cone", -84, 139), ("crate", -67, 150), ("parked", -55.4, 155),
                   ("cone", -30, 168), ("cone", -30, 179), ("lamp", -92.9, 100), ("lamp", -68.5, 160)],
         "turns": [(-97.5, 130.7), (-63.8, 135.5), (-59.4, 171.5)],
         "drive": BUS_STOP + """\
# right at the end of the street
28.4 axis Horizontal 0.6
32.37 axis Horizontal 0
32.37 axis Vertical 0.3
33.17 axis Vertical 0
# left up the next street
38.0 axis Horizontal -0.6
42.91 axis Horizontal 0
42.91 axis Vertical 0.3
43.71 axis Vertical 0
# right into the last street, to the finish
50.5 axis Horizontal 0.6
57.28 axis Horizontal 0
57.28 axis Vertical 0.3
58.08 axis Vertical 0
""",
         "record": (90, 28, 15, 5)},
    35: {"base": 3, "what": "the truck loaded in the yard, then out and right, left, left and right through the lanes "
                 "of the depot, past its crates, to the finish",
         "lanes": [(-200, -243.5), (-200, -205), (-166, -205), (-166, -170), (-200, -170), (-200, -140)],
         "width": 14.4, "ground": (-185, -195, 70, 120),
         "props": [("crate", -195.5, -220), ("crate", -204.5, -216), ("crate", -183, -201), ("crate", -178, -210),
                   ("barrier", -186, -210.2), ("crate", -161.8, -190), ("crate", -171, -185), ("parked", -159.9, -193),
                   ("crate", -182, -166.2), ("crate", -188, -175), ("cone", -194.5, -152), ("cone", -204, -152),
                   ("lamp", -207, -225), ("lamp", -159, -200), ("lamp", -207, -160)],
         "turns": [(-197.5, -208), (-169, -202.5), (-169, -173.5), (-197, -167.5)],
         "drive": """\
# The truck stands still in the pickup while the carriers load it; the yard's barrier goes
# with the pickup; then a light throttle, as full throttle spins the rear wheels, a fixed
# steer (0.6) round each corner, and a short pull after each turn to keep the speed up
7.5 axis Vertical 0.3
10.3 axis Vertical 0
# right out of the yard
12.3 axis Horizontal 0.6
15.58 axis Horizontal 0
15.58 axis Vertical 0.3
16.38 axis Vertical 0
# left past the crates
19.2 axis Horizontal -0.6
22.86 axis Horizontal 0
22.86 axis Vertical 0.3
23.66 axis Vertical 0
# left again
27.2 axis Horizontal -0.6
31.45 axis Horizontal 0
31.45 axis Vertical 0.3
32.25 axis Vertical 0
# right, up the last lane to the finish
35.8 axis Horizontal 0.6
40.55 axis Horizontal 0
40.55 axis Vertical 0.3
41.35 axis Vertical 0
""",
         "record": (70, 30, 18, 5)},
}

def first_sale(button):
    """How every market drive starts: to the first customer's stop, and the sale there."""
    return f"""\
# 20 m to the first customer on a light throttle, coast, and the handbrake at its stop
1.5 axis Vertical 0.3
4.3 axis Vertical 0
5.7 key Space down
8 tapobject SellCanvas/Goods/{button}
8.5 key Space up
"""


def gentle_turn(steer):
    """A short pull from the first stop, then the slow turn at the street's end, and a pull out of it."""
    return f"""\
9 axis Vertical 0.3
11 axis Vertical 0
12.5 axis Horizontal {steer}
23.0 axis Horizontal 0
23.0 axis Vertical 0.3
24.5 axis Vertical 0
"""


# Selling levels whose market streets turn: level 4's customers, truck and load, each customer on
# the right pavement of a street at `customers` (leg, metres from the leg's start), the truck's
# stop on the road in front of them.
MARKETS = {
    15: {"what": "up the market street to the first customer, gently right at its end, so that no good slides off "
                 "the truck, and along the next street to the other two, the customers wanting apples, bananas and milk",
         "lanes": [(60, 100), (60, 164.1), (150, 164.1)], "width": 22.4,
         "ground": (120, 138, 175, 85),
         "customers": [(0, 39.6), (1, 40.6), (1, 60.4)], "goods": [3, 5, 9],
         "props": [("parked", 52, 120), ("lamp", 51.5, 135), ("parkedred", 95, 172.1, 90), ("lamp", 110, 172.6)],
         "drive": first_sale("Sell_good1") + """\
# a short pull, then a gentle right at the street's end: a sharp or fast turn slides the goods
# out of the truck
""" + gentle_turn(0.3) + """\
# the handbrake at the second customer's stop, then 20 m on to the third
28.0 key Space down
30.9 tapobject SellCanvas/Goods/Sell_good2
31.3 key Space up
31.5 axis Vertical 0.3
34.3 axis Vertical 0
35.7 key Space down
39.5 tapobject SellCanvas/Goods/Sell_good3
40.0 key Space up
""",
         "record": (65, 20, 12, 4)},
    29: {"what": "up the market street to the first customer, left at its end and right into the next street, "
                 "gently so that no good slides off the truck, to the other two, the customers wanting bananas, milk "
                 "and apples",
         "lanes": [(150, -100), (150, -35.2), (108, -35.2), (108, 70)], "width": 22.4,
         "ground": (130, -15, 80, 180),
         "customers": [(0, 39.6), (2, 45), (2, 65)], "goods": [5, 9, 3],
         "props": [("parked", 158, -80), ("parkedred", 158, -50), ("crate", 130, -43.4), ("crate", 124, -43.4),
                   ("parked", 100, -10), ("parkedred", 100, 40), ("lamp", 158.5, -65), ("lamp", 99.5, 20)],
         "drive": first_sale("Sell_good2") + """\
# a short pull, then a gentle left at the street's end and a gentle right into the next
# street: a sharp or fast turn slides the goods out of the truck
""" + gentle_turn(-0.3) + """\
25.0 axis Horizontal 0.3
32.5 axis Horizontal 0
32.5 axis Vertical 0.3
34.0 axis Vertical 0
# the handbrake at the second customer's stop, then 20 m on to the third
37.8 key Space down
40.7 tapobject SellCanvas/Goods/Sell_good3
41.1 key Space up
41.3 axis Vertical 0.3
44.1 axis Vertical 0
45.5 key Space down
49.3 tapobject SellCanvas/Goods/Sell_good1
49.8 key Space up
""",
         "record": (80, 27, 17, 6)},
    36: {"what": "up the market street to the first customer, right at its end and left into the next street, "
                 "gently so that no good slides off the truck, to the other two, the customers wanting apples, milk "
                 "and bananas",
         "lanes": [(-150, 60), (-150, 124.8), (-108, 124.8), (-108, 230)], "width": 22.4,
         "ground": (-130, 145, 80, 180),
         "customers": [(0, 39.6), (2, 45), (2, 65)], "goods": [3, 9, 5],
         "props": [("parked", -158, 80), ("parkedred", -158, 110), ("crate", -130, 133), ("crate", -124, 133),
                   ("parked", -116, 150), ("parkedred", -116, 200), ("lamp", -158.5, 95), ("lamp", -116.5, 180)],
         "drive": first_sale("Sell_good1") + """\
# a short pull, then a gentle right at the street's end and a gentle left into the next
# street: a sharp or fast turn slides the goods out of the truck
""" + gentle_turn(0.3) + """\
25.0 axis Horizontal -0.3
32.5 axis Horizontal 0
32.5 axis Vertical 0.3
34.0 axis Vertical 0
# the handbrake at the second customer's stop, then 20 m on to the third
37.8 key Space down
40.3 tapobject SellCanvas/Goods/Sell_good3
40.8 key Space up
41.3 axis Vertical 0.3
44.1 axis Vertical 0
45.5 key Space down
48.3 tapobject SellCanvas/Goods/Sell_good2
48.8 key Space up
""",
         "record": (80, 28, 18, 6)},
}

LEFT = {(0, 1): (-1, 0), (0, -1): (1, 0), (1, 0): (0, 1), (-1, 0): (0, -1)}  # heading -> its left, y up


def unit(a, b):
    dx, dz = b[0] - a[0], b[1] - a[1]
    n = abs(dx) + abs(dz)
    assert dx == 0 or dz == 0, f"a leg from {a} to {b} is not along x or z"
    return (round(dx / n), round(dz / n))


def wall(name, a, b, height=1.2, material="Wall"):
    """A wall 0.4 m thick from a to b, along x or z."""
    cx, cz = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
    size = (abs(b[0] - a[0]) + 0.4, height, 0.4) if a[1] == b[1] else (0.4, height, abs(b[1] - a[1]) + 0.4)
    return box(name, (cx, height / 2, cz), size, material)


def lane_walls(lanes, width, open_leg):
    """The walls either side of every leg, meeting at the turns; the leg `open_leg` has no wall
    on the row's side (the bays are there)."""
    half = width / 2
    legs = [unit(a, b) for a, b in zip(lanes, lanes[1:])]
    walls = []
    for i, (a, b) in enumerate(zip(lanes, lanes[1:])):
        d = legs[i]
        for side, sign in (("left", 1), ("right", -1)):
            if open_leg == (i, side):
                continue
            n = LEFT[d]
            off = (n[0] * half * sign, n[1] * half * sign)
            start = [a[0] + off[0], a[1] + off[1]]
            end = [b[0] + off[0], b[1] + off[1]]
            # Where this side is inside a turn its wall stops short; outside, it runs on to the corner.
            for at, turn, tip, toward in ((0, legs[i - 1] if i else None, start, -1), (1, legs[i + 1] if i + 1 < len(legs) else None, end, 1)):
                if turn is None:
                    continue
                before, after = (turn, d) if at == 0 else (d, turn)
                cross = before[0] * after[1] - before[1] * after[0]
                inner = (cross > 0) == (sign > 0)
                extend = -half if inner else half
                tip[0] += d[0] * extend * toward
                tip[1] += d[1] * extend * toward
            walls.append(wall(f"Lane{i + 1}{side.capitalize()}", start, end))
    # Behind the start, and the dead end's kerb, across the lane.
    d0, dn = legs[0], legs[-1]
    for name, p, d, height, material in (("StartWall", lanes[0], d0, 1.2, "Wall"), ("EndKerb", lanes[-1], dn, 0.8, "Kerb")):
        n = LEFT[d]
        walls.append(wall(name, (p[0] - n[0] * half, p[1] - n[1] * half), (p[0] + n[0] * half, p[1] + n[1] * half),
                          height, material))
    return walls


def bay_row(row, lanes, width):
    """Bays along the last lane on the row's side, the car's nose toward the lane once it has
    reversed in: lines, a parked car in every bay but the car's, and the row's walls from the
    dead end's kerb to the corner of the lane before."""
    d = unit(lanes[-2], lanes[-1])
    n = LEFT[d] if row["side"] == "left" else (-LEFT[d][0], -LEFT[d][1])
    sx, sz = row["scale"]
    pitch = 3 * sx + 0.03
    depth = 6 * sz
    bx, bz = row["bay"]
    yaw = {(0, 1): 0, (1, 0): 90, (0, -1): 180, (-1, 0): 270}[(-n[0], -n[1])]
    out = []
    k = row["bays"]
    for i in range(-k, k + 2):
        off = (i - 0.5) * pitch
        out.append(box(f"RowLine{i + k}", (bx + d[0] * off, 0.01, bz + d[1] * off), (0.12, 0.02, depth), "Line",
                       solid=False, rot=(0, yaw, 0)))
    for i in range(-k, k + 1):
        if i:
            off = i * pitch
            out.append(box(f"RowCar{i + k}", (bx + d[0] * off, 0.75, bz + d[1] * off), (1.8, 1.5, 4.2),
                           "ParkedCarRed" if i % 2 else "ParkedCar", rot=(0, yaw, 0)))
    # The row's ends: the kerb's line and the inner corner of the turn into the last lane.
    half = width / 2
    edge = lambda p: (p[0] + n[0] * half, p[1] + n[1] * half)
    start, end = edge(lanes[-1]), edge((lanes[-2][0] + d[0] * half, lanes[-2][1] + d[1] * half))
    back = bz + n[1] * (depth / 2 + 0.5) if n[0] == 0 else bx + n[0] * (depth / 2 + 0.5)
    corner = lambda p: (p[0], back) if n[0] == 0 else (back, p[1])
    # The car's own bay has a kerb at its back, where the car's rear stands when it is in the
    # middle of the bay: the drive reverses until it presses against it.
    stop = (bx + n[0] * 2.25, bz + n[1] * 2.25)
    width_bay = 3 * sx
    out.append(wall("BayKerb", (stop[0] - d[0] * width_bay / 2, stop[1] - d[1] * width_bay / 2),
                    (stop[0] + d[0] * width_bay / 2, stop[1] + d[1] * width_bay / 2), 0.8, "Kerb"))
    out += [wall("RowBackWall", corner(start), corner(end)), wall("RowEndWall", start, corner(start)),
            wall("RowCornerWall", end, corner(end))]
    return out, yaw


def ground(lanes, width, extra):
    xs = [p[0] for p in lanes + extra]
    zs = [p[1] for p in lanes + extra]
    margin = width / 2 + 3
    x0, x1, z0, z1 = min(xs) - margin, max(xs) + margin, min(zs) - margin, max(zs) + margin
    return box("Lot", ((x0 + x1) / 2, -0.1, (z0 + z1) / 2), (x1 - x0, 0.2, z1 - z0), "Asphalt")


def level(n, desc):
    lanes, width, row = desc["lanes"], desc["width"], desc["row"]
    leg = len(lanes) - 2
    row_objects, yaw = bay_row(row, lanes, width)
    d0 = unit(lanes[0], lanes[1])
    spawn = (lanes[0][0] + 3.5 * d0[0], lanes[0][1] + 3.5 * d0[1])
    nodes = [entry("Nodes/NodeStart", (spawn[0], 0, spawn[1]), first=True, exdata=ex("Start")),
             entry("Nodes/LoaderCar", (spawn[0], 0, spawn[1]), exdata=ex("SpawnCar", [("isLoadDinosaur", "System.Boolean", "False")]))]
    points = desc["turns"] + [row["bay"]]
    for i, (x, z) in enumerate(points):
        last = i == len(points) - 1
        nodes.append(entry("Nodes/GuidePointNode", (x, 0, z), angle=(0, yaw if last else 0, 0),
                           exdata=ex("Bay" if last else f"Route{i + 1}", [("isOther", "System.Boolean", "False")])))
    nodes.append(entry("Park/FinishBay", (row["bay"][0], 0, row["bay"][1]), angle=(0, yaw, 0)))
    nodes[-1]["scale"] = [row["scale"][0], 1, row["scale"][1]]
    bay = row["bay"]
    children = [{"name": "Map", "children": [
        {"name": "Ground", "children": [box("Lot", (desc["ground"][0], -0.1, desc["ground"][1]),
                                            (desc["ground"][2], 0.2, desc["ground"][3]), "Asphalt")
                                        if "ground" in desc else ground(lanes, width, [(bay[0], bay[1] - 6)])]},
        {"name": "Walls", "children": lane_walls(lanes, width, (leg, row["side"]))},
        {"name": "Props", "children": row_objects + [prop(i, *p) for i, p in enumerate(desc["props"])]}]}]
    if desc.get("traffic"):
        base = json.loads((RES / "Level" / "Level6.json").read_text())["$template"]
        traffic = copy.deepcopy(next(c for c in base["children"] if c["name"] == "Traffic"))
        for group in traffic["children"]:
            for o in group["children"]:
                shift(o, *desc["traffic"])
        for marker in traffic["children"][1]["children"]:
            for c in marker["components"]:
                c["id"] = c["id"].replace("Level6", f"Level{n}")
                c["fields"]["next"]["ref"] = c["fields"]["next"]["ref"].replace("Level6", f"Level{n}")
        for car in traffic["children"][2]["children"]:
            for c in car["components"]:
                if c["type"] == "AICar":
                    c["fields"]["point"]["ref"] = c["fields"]["point"]["ref"].replace("Level6", f"Level{n}")
        children.append(traffic)
    holder = {"type": "EasyPrefabNode", "fields": {"assetName": f"Level/Level{n}", "AutoCreat": True, "nodeList": nodes}}
    return {"$template": {"name": f"Level{n}", "components": [holder], "children": children}}


# What a level of ROUTES takes from the level it starts like, besides its chain: the props at its
# start (moved with it), the level's own spawn's distance from the back wall.
START_PROPS = {3: ("Dock", "CrateStack1", "CrateStack2", "CrateStack3", "Pallet", "LampPost1"),
               2: ("Shelter", "Bench", "LampPost1")}
BACK = 12.2


def start_level(n, desc):
    """The start of the level `base` (3: the cargo pickup round the truck and the barrier ahead
    of it; 2: the bus stop 20 m ahead of the bus and its barrier) at the start of the lanes,
    facing +z, and its finish at the end of the last lane."""
    lanes, width = desc["lanes"], desc["width"]
    base = json.loads((RES / "Level" / f"Level{desc['base']}.json").read_text())["$template"]
    old = next(c for c in base["components"] if c["type"] == "EasyPrefabNode")["fields"]["nodeList"]
    assert unit(lanes[0], lanes[1]) == (0, 1), "the start lane runs along +z, as the base level's"
    spawn = (lanes[0][0], lanes[0][1] + BACK)
    car = next(e for e in old if e["name"] == "Nodes/LoaderCar")["position"]
    dx, dz = spawn[0] - car[0], spawn[1] - car[2]
    end = lanes[-1]
    dn = unit(lanes[-2], end)
    finish = (end[0] - 8 * dn[0], end[1] - 8 * dn[1])
    nodes = []
    for e in old:
        e = copy.deepcopy(e)
        name = next((x["value"] for x in e["exData"] if x["Name"] == "nodeName"), "")
        if name == "DriveToFinish":
            nodes += [entry("Nodes/GuidePointNode", (x, 0, z), exdata=ex(f"Route{i + 1}", [("isOther", "System.Boolean", "False")]))
                      for i, (x, z) in enumerate(desc["turns"])]
        if name in ("DriveToFinish", "Finish"):
            e["position"] = [finish[0], 0, finish[1]]
        elif e["depth"] == 0 and e["name"] != "Nodes/NodeStart":
            e["position"] = [e["position"][0] + dx, 0, e["position"][2] + dz]
        nodes.append(e)
    base_props = next(c for c in next(c for c in base["children"] if c["name"] == "Map")["children"] if c["name"] == "Props")
    start = []
    for o in base_props["children"]:
        if o["name"] in START_PROPS[desc["base"]]:
            o = copy.deepcopy(o)
            shift(o, dx, dz)
            start.append(o)
    line = box("FinishLine", (finish[0], 0.01, finish[1]), (width - 2, 0.02, 1) if dn[0] == 0 else (1, 0.02, width - 2), "Line",
               solid=False)
    walls = lane_walls(lanes, width, None)
    walls[-1] = wall("EndWall", *[(end[0] + LEFT[dn][0] * width / 2 * k, end[1] + LEFT[dn][1] * width / 2 * k) for k in (-1, 1)])
    g = desc["ground"]
    children = [{"name": "Map", "children": [
        {"name": "Ground", "children": [box("Yard", (g[0], -0.1, g[1]), (g[2], 0.2, g[3]), "Asphalt")]},
        {"name": "Walls", "children": walls},
        {"name": "Props", "children": start + [line] + [prop(i, *p) for i, p in enumerate(desc["props"])]}]}]
    holder = {"type": "EasyPrefabNode", "fields": {"assetName": f"Level/Level{n}", "AutoCreat": True, "nodeList": nodes}}
    return {"$template": {"name": f"Level{n}", "components": [holder], "children": children}}


def market_level(n, desc):
    """Level 4's market (its customers, the truck and its load, the stalls) along lanes of its
    own: a customer on the right pavement at each of `customers`, the truck's stop in front."""
    lanes, width = desc["lanes"], desc["width"]
    base = json.loads((RES / "Level" / "Level4.json").read_text())["$template"]
    old = next(c for c in base["components"] if c["type"] == "EasyPrefabNode")["fields"]["nodeList"]
    d0 = unit(lanes[0], lanes[1])
    spawn = (lanes[0][0] + 20.2 * d0[0], lanes[0][1] + 20.2 * d0[1])  # level 4's spawn from its back wall
    stops, spots = [], []
    for leg, along in desc["customers"]:
        a, d = lanes[leg], unit(lanes[leg], lanes[leg + 1])
        right = (-LEFT[d][0], -LEFT[d][1])
        stop = (a[0] + d[0] * along, a[1] + d[1] * along)
        stops.append((stop, {(0, 1): 0, (1, 0): 90, (0, -1): 180, (-1, 0): 270}[d]))
        spots.append(((stop[0] + right[0] * 4.5, stop[1] + right[1] * 4.5), right))
    nodes = []
    stop_of = {}
    for e in old:
        e = copy.deepcopy(e)
        name = next((x["value"] for x in e["exData"] if x["Name"] == "nodeName"), "")
        k = next((i for i in range(3) if name.endswith(f"Customer{i + 1}")), None)
        if k is not None or name == "Finish":
            (x, z), yaw = stops[k if k is not None else 2]
            e["position"], e["angle"] = [x, 0, z], [0, yaw, 0]
        elif e["name"] == "Nodes/LoaderCar":
            e["position"] = [spawn[0], 0, spawn[1]]
        nodes.append(e)
    sell = copy.deepcopy(next(c for c in base["children"] if c["name"] == "SellLevel"))
    for c in sell["children"]:
        if c["name"] == "CarCreatPoint":
            c["transform"]["position"] = [spawn[0], 0, spawn[1]]
            continue
        i = int(c["name"][-1]) - 1
        (x, z), right = spots[i]
        c["transform"] = {"position": [x, 0, z], "rotation": [0, {(1, 0): 270, (0, -1): 0, (-1, 0): 90, (0, 1): 180}[right], 0]}
        next(k for k in c["components"] if k["type"] == "SellMissionChanger")["fields"]["good"] = desc["goods"][i]
    props = []
    for i, ((x, z), right) in enumerate(spots):
        sx, sz = (3, 2.5) if right[0] == 0 else (2.5, 3)
        props.append(box(f"Stall{i + 1}", (x + right[0] * 3.5, 0.9, z + right[1] * 3.5), (sx, 1.8, sz), "Crate"))
        props.append(box(f"StallRoof{i + 1}", (x + right[0] * 3.5, 2.2, z + right[1] * 3.5), (sx + 0.6, 0.1, sz + 0.6),
                         "ParkedCarRed"))
    for i, (a, b) in enumerate(zip(lanes, lanes[1:])):
        d = unit(a, b)
        right = (-LEFT[d][0], -LEFT[d][1])
        length = abs(b[0] - a[0]) + abs(b[1] - a[1])
        mid = ((a[0] + b[0]) / 2 + right[0] * 7, (a[1] + b[1]) / 2 + right[1] * 7)
        props.append(box(f"Pavement{i + 1}", (mid[0], 0.01, mid[1]), (8, 0.02, length) if d[0] == 0 else (length, 0.02, 8),
                         "Paving", solid=False))
    g = desc["ground"]
    walls = lane_walls(lanes, width, None)
    children = [{"name": "Map", "children": [
        {"name": "Ground", "children": [box("Street", (g[0], -0.1, g[1]), (g[2], 0.2, g[3]), "Asphalt", layer=10)]},
        {"name": "Walls", "children": walls},
        {"name": "Props", "children": props + [prop(i, *p) for i, p in enumerate(desc["props"])]}]}, sell]
    holder = {"type": "EasyPrefabNode", "fields": {"assetName": f"Level/Level{n}", "AutoCreat": True, "nodeList": nodes}}
    return {"$template": {"name": f"Level{n}", "components": [holder], "children": children}}


def script(n, desc):
    head = [f"# Level {n}: {desc['what']}.",
            "# A lot of its own, laid round this drive by scripts/make_lots.py, which writes this script too.",
            f"# From the start of the game: the splash, the cover, the map choice, the garage's Play and tile {n}."]
    return "\n".join(head + panel_taps(n) + ["scene ingame"]) + "\n" + desc["drive"]


def main():
    only = [int(a) for a in sys.argv[1:]]
    for n, (desc, make) in sorted({**{n: (d, level) for n, d in LOTS.items()},
                                   **{n: (d, start_level) for n, d in ROUTES.items()},
                                   **{n: (d, market_level) for n, d in MARKETS.items()}}.items()):
        if only and n not in only:
            continue
        write(RES / "Level" / f"Level{n}.json", make(n, desc))
        (ROOT / "tests" / "play" / f"level{n}.txt").write_text(script(n, desc))
        set_record(n, desc["record"])


if __name__ == "__main__":
    main()
