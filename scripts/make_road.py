#!/usr/bin/env python3
"""Writes the generated road levels. Each level template holds its tile set (inactive, the
generator's pool) and the generator `RoadMapCreator` with its quotas; the road itself is laid
by the edit host from the level's seed:

    carpark-edit Level<N>.json --seed S --run "Level<N>/Road:RoadMapCreator.CrearWorld" --save

and the level's guide points, which follow the recorded road, are then set through the edit host
as well. So the shipped level is the saved result, and the same seed lays the same road again.

    scripts/make_road.py BUILD_DIR [N...]     (BUILD_DIR holds app/carpark-edit, e.g. build/release)
    scripts/make_road.py BUILD_DIR --find N   lists seeds whose road for level N fits the ground

A road fits when it never uses a cell twice and stays in the 3 x 3 cells round the origin (the
play scene's ground is 600 m square). The generator does not check either, so a level's seed is
chosen with --find and written into LEVELS below.

Tiles are 130 m square. A straight runs along local +z; a corner enters at local -z and leaves at
local +x (the exit tables RoadMapData/0Road and 90Road turn them); the start tile opens to +z and
the end tile opens to +z as well (the generator turns it back along the road). Every tile carries
its ground, the road, scenery variants "0".."3" (one per map skin; skins 4 and 5 show none) and
two lanes of road markers (right-hand traffic) whose open ends meet the next tile's at the
border, where they join into one route round the whole road."""
import json
import math
import subprocess
import sys

from levelkit import RES, box, empty, entry, ex, write

CELL = 130.0
HALF = CELL / 2
ROAD = 14.0     # road width
LANE = 3.5      # a lane's centre off the road's centre

# level: the quotas (easy straights, medium corners, hard narrow straights), the seed, and whether
# a traffic car sets off from the end tile back along the road (it follows the joined lanes).
LEVELS = {
    12: {"quotas": (1, 3, 0), "seed": 50},
    19: {"quotas": (1, 4, 1), "seed": 1221, "traffic": True},
}


def corner_point(theta, radius):
    """A point of the corner's arc (centre at local (65, -65)), theta in degrees."""
    t = math.radians(theta)
    return (HALF + radius * math.cos(t), -HALF + radius * math.sin(t))


def marker(name, mid, pos, nxt, moving=False):
    # Disabled: a running marker removes itself on its first frame. A lane's first marker moves
    # (a kinematic body), so it meets the previous tile's last marker at the border and they join.
    comps = [{"type": "BoxCollider", "fields": {"isTrigger": True, "size": [3, 2, 3]}},
             {"type": "RoadPoint", "id": mid, "enabled": False,
              "fields": {"next": {"ref": nxt} if nxt else None}}]
    if moving:
        comps.insert(0, {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}})
    return {"name": name, "transform": {"position": [pos[0], 1, pos[1]]}, "components": comps}


def lane(tile, name, points):
    """Markers along points, each leading to the next; the first one moves, the last leads nowhere."""
    ids = [f"{tile}_{name}{i}" for i in range(len(points))]
    return [marker(f"{name}{i}", ids[i], p, ids[i + 1] if i + 1 < len(ids) else None, moving=i == 0)
            for i, p in enumerate(points)]


def segments(points, width, material, prefix):
    """Flat boxes along a polyline (paint on the ground: no collider)."""
    out = []
    for i in range(len(points) - 1):
        (x0, z0), (x1, z1) = points[i], points[i + 1]
        length = math.hypot(x1 - x0, z1 - z0)
        yaw = math.degrees(math.atan2(x1 - x0, z1 - z0))
        out.append(box(f"{prefix}{i}", ((x0 + x1) / 2, 0.01, (z0 + z1) / 2), (width, 0.02, length + 0.6),
                       material, solid=False, rot=(0, yaw, 0)))
    return out


def dashes(points, prefix):
    out = []
    for i in range(0, len(points) - 1, 2):
        (x0, z0), (x1, z1) = points[i], points[i + 1]
        yaw = math.degrees(math.atan2(x1 - x0, z1 - z0))
        out.append(box(f"{prefix}{i // 2}", ((x0 + x1) / 2, 0.02, (z0 + z1) / 2), (0.15, 0.02, 4), "Line",
                       solid=False, rot=(0, yaw, 0)))
    return out


def clear_of(points, x, z, gap):
    return all(math.hypot(x - px, z - pz) > gap for px, pz in points)


def scenery(centre_line, seed, snowfall=False):
    """The four skin variants: trees, rocks, lamp posts, snow drifts, all well off the road. The
    snow map's variant ("3") of the start tile also brings the snowfall, which keeps ahead of the
    camera wherever the road goes."""
    spots = []
    k = seed
    for gx in range(-56, 57, 28):
        for gz in range(-56, 57, 28):
            k = (k * 1103515245 + 12345) % 2 ** 31
            x, z = gx + (k % 9) - 4, gz + (k // 9 % 9) - 4
            if clear_of(centre_line, x, z, 22):
                spots.append((x, z))
    variants = []
    for skin in range(4):
        kids = []
        for i, (x, z) in enumerate(spots):
            if (i + skin) % 3:
                continue
            if skin == 0:
                kids.append(box(f"Tree{i}", (x, 1.5, z), (0.5, 3, 0.5), "TreeTrunk", children=[
                    box("Crown", (0, 0.85, 0), (6, 0.8, 6), "TreeLeaves", solid=False)]))
            elif skin == 1:
                kids.append(box(f"Rock{i}", (x, 0.6, z), (2.5, 1.2, 2), "Wall", rot=(0, (i * 37) % 90, 0)))
            elif skin == 2:
                kids.append(box(f"Lamp{i}", (x, 2.5, z), (0.25, 5, 0.25), "Wall"))
            else:
                kids.append(box(f"Drift{i}", (x, 0.3, z), (4, 0.6, 2.5), "Paving", rot=(0, (i * 53) % 90, 0)))
        if skin == 3 and snowfall:
            kids.append({"name": "Snowfall", "components": [
                {"type": "ParticleSystem"}, {"type": "SnowCtrl", "fields": {"distanc": 4, "height": 6}}]})
        variants.append({"name": str(skin), "children": kids})
    return variants


def tile(name, flags, is90, centre_line, road_parts, lanes, extra=(), exit_vec=None, snowfall=False):
    easy, medium, hard = flags
    fields = {"easy": easy, "medium": medium, "hard": hard, "is90": is90}
    if exit_vec:
        fields["outMapVec"] = list(exit_vec)
    markers = []
    for lane_name, points in lanes:
        markers += lane(name, lane_name, points)
    return {"name": name, "components": [{"type": "Map", "fields": fields}], "children": [
        box("Ground", (0, -0.1, 0), (CELL, 0.2, CELL), "Grass"),
        {"name": "Road", "children": road_parts + dashes(centre_line, "Dash")},
        {"name": "Route", "children": markers},
        *extra,
        *scenery(centre_line, sum(map(ord, name)), snowfall),
    ]}


def straight_line(z0=-HALF, z1=HALF, x=0.0, step=13):
    n = int(round((z1 - z0) / step))
    return [(x, z0 + (z1 - z0) * i / n) for i in range(n + 1)]


def traffic_car():
    """A car on the end tile's lane back toward the road, heading for the lane's last marker."""
    return {"name": "AICar", "transform": {"position": [LANE, 0.75, -10]}, "components": [
        {"type": "MeshFilter"}, {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"resource": "LevelMat/ParkedCarRed"}]}},
        {"type": "BoxCollider", "fields": {"size": [1.8, 1.5, 4.2]}},
        {"type": "Rigidbody", "fields": {"mass": 1000}},
        {"type": "AICar", "fields": {"point": {"ref": "End_Loop4"}}}]}


def tiles(traffic=False):
    border = HALF - 1
    line = straight_line()
    straight = tile("Straight", (True, False, False), False, line, segments([(0, -HALF), (0, HALF)], ROAD, "Asphalt", "Lane"),
                    [("Up", [(LANE, -border), (LANE, 0), (LANE, border)]),
                     ("Down", [(-LANE, border), (-LANE, 0), (-LANE, -border)])])
    # A narrower straight with cones on both edges: the hard tile.
    cones = [box(f"Cone{i}", (side * 5.2, 0.35, z), (0.4, 0.7, 0.4), "Cone")
             for i, (side, z) in enumerate((s, z) for z in range(-50, 55, 20) for s in (-1, 1))]
    narrow = tile("Narrow", (False, False, True), False, line, segments([(0, -HALF), (0, HALF)], 11, "Asphalt", "Lane"),
                  [("Up", [(LANE, -border), (LANE, 0), (LANE, border)]),
                   ("Down", [(-LANE, border), (-LANE, 0), (-LANE, -border)])],
                  extra=[{"name": "Cones", "children": cones}])
    arc = [corner_point(180 - 90 * i / 10, HALF) for i in range(11)]
    # A marker every 10 degrees, so a car that turns toward the next one keeps to its lane.
    inner = [corner_point(a, HALF - LANE) for a in range(180, 89, -10)]
    outer = [corner_point(a, HALF + LANE) for a in range(90, 181, 10)]
    # The lanes' ends sit just inside the tile, like the straights'.
    inner[0], inner[-1] = (LANE, -border), (border, -LANE)
    outer[0], outer[-1] = (border, LANE), (-LANE, -border)
    corner = tile("Corner", (False, True, False), True, arc, segments(arc, ROAD, "Asphalt", "Lane"),
                  [("In", inner), ("Out", outer)])
    # Start and end: a road from the open side (+z) to a turning circle, where the lanes meet.
    stub = straight_line(-20, HALF)
    start = tile("Start", (False, False, False), False, stub,
                 segments([(0, -20), (0, HALF)], ROAD, "Asphalt", "Lane") +
                 [box("Circle", (0, 0.01, -26), (24, 0.02, 24), "Asphalt", solid=False)],
                 [("Loop", [(-LANE, border), (-LANE, -20), (0, -32), (LANE, -20), (LANE, border)])],
                 extra=[box("Kerb", (0, 0.4, -40), (26, 0.8, 0.4), "Kerb")], exit_vec=(0, 1), snowfall=True)
    end = tile("End", (False, False, False), False, stub,
               segments([(0, -20), (0, HALF)], ROAD, "Asphalt", "Lane") +
               [box("Circle", (0, 0.01, -26), (24, 0.02, 24), "Asphalt", solid=False),
                box("FinishLine", (0, 0.02, 0), (ROAD, 0.02, 1), "Line", solid=False)],
               [("Loop", [(-LANE, border), (-LANE, -20), (0, -32), (LANE, -20), (LANE, border)])],
               extra=[box("Kerb", (0, 0.4, -40), (26, 0.8, 0.4), "Kerb")] + ([traffic_car()] if traffic else []))
    return straight, narrow, corner, start, end


def skeleton(n, quotas, traffic=False):
    straight, narrow, corner, start, end = tiles(traffic)
    ids = {}
    for t in (straight, narrow, corner, start, end):
        ids[t["name"]] = f"tile_{t['name']}"
        t["id"] = ids[t["name"]]
    easy, medium, hard = quotas
    creator = {"name": "Road", "components": [{"type": "RoadMapCreator", "fields": {
        "maps": [{"ref": ids[k]} for k in ("Straight", "Corner", "Narrow")],
        "startMap": {"ref": ids["Start"]}, "endMap": {"ref": ids["End"]},
        "easyCount": easy, "mediumCount": medium, "hardCount": hard}}]}
    nodes = chain([])
    return {"$template": {"name": f"Level{n}", "components": [
        {"type": "EasyPrefabNode", "fields": {"assetName": f"Level/Level{n}", "AutoCreat": True, "nodeList": nodes}}],
        "children": [{"name": "Tiles", "active": False, "children": [straight, narrow, corner, start, end]}, creator]}}


def chain(gates):
    """NodeStart, the car on the start tile facing the road, a guide point across the road at
    every border it crosses, and the win once the last one (on the end tile) is reached."""
    nodes = [entry("Nodes/NodeStart", (0, 0, -5), first=True, exdata=ex("Start")),
             entry("Nodes/LoaderCar", (0, 0, -12), exdata=ex("SpawnCar", [("isLoadDinosaur", "System.Boolean", "False")]))]
    for i, (x, z, yaw) in enumerate(gates):
        e = entry("Nodes/GuidePointNode", (x, 0, z), angle=(0, yaw, 0),
                  exdata=ex(f"Road{i + 1}", [("isOther", "System.Boolean", "False")]))
        e["scale"] = [5, 1, 1]  # 30 m across the road
        nodes.append(e)
    nodes.append(entry("Nodes/SuccessNode", (0, 0, 0), exdata=ex("Success")))
    return nodes


def gates_of(level):
    """Where the road crosses each border and the end tile's finish line, from the saved records."""
    creator = next(o for o in level["$template"]["children"] if o["name"] == "Road")
    f = creator["components"][0]["fields"]
    cells = [(0.0, 0.0)] + [(p[0], p[2]) for p in f["mapsPosition"]] + [(f["endMapPosition"][0], f["endMapPosition"][2])]
    out = []
    for (x0, z0), (x1, z1) in zip(cells, cells[1:]):
        yaw = math.degrees(math.atan2(x1 - x0, z1 - z0)) % 360
        out.append(((x0 + x1) / 2, (z0 + z1) / 2, round(yaw)))
    ex_, ez = cells[-1]
    (px, pz) = cells[-2]
    dx, dz = (ex_ - px) / CELL, (ez - pz) / CELL
    out.append((ex_, ez, round(math.degrees(math.atan2(dx, dz)) % 360)))  # the finish line at the end tile's centre
    return out


def cells_of(level):
    f = next(o for o in level["$template"]["children"] if o["name"] == "Road")["components"][0]["fields"]
    return [(0, 0)] + [(round(p[0] / CELL), round(p[2] / CELL)) for p in f["mapsPosition"]] + \
        [(round(f["endMapPosition"][0] / CELL), round(f["endMapPosition"][2] / CELL))]


def find(edit, n, tries=3000):
    import tempfile
    path = RES / "Level" / f"Level{n}.json"
    with tempfile.TemporaryDirectory() as tmp:
        out = f"{tmp}/try.json"
        write(path, skeleton(n, LEVELS[n]["quotas"]))
        for seed in range(tries):
            subprocess.run([edit, str(path), "--seed", str(seed), "--run", f"Level{n}/Road:RoadMapCreator.CrearWorld",
                            "--out", out], check=True, capture_output=True)
            cells = cells_of(json.loads(open(out).read()))
            if len(set(cells)) == len(cells) and all(abs(x) <= 1 and abs(z) <= 1 for x, z in cells):
                print(seed, cells)


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build/release"
    edit = f"{build}/app/carpark-edit"
    if len(sys.argv) > 3 and sys.argv[2] == "--find":
        find(edit, int(sys.argv[3]))
        return
    only = [int(a) for a in sys.argv[2:]]
    for n, desc in LEVELS.items():
        if only and n not in only:
            continue
        path = RES / "Level" / f"Level{n}.json"
        write(path, skeleton(n, desc["quotas"], desc.get("traffic", False)))
        subprocess.run([edit, str(path), "--seed", str(desc["seed"]),
                        "--run", f"Level{n}/Road:RoadMapCreator.CrearWorld", "--save"], check=True, capture_output=True)
        level = json.loads(path.read_text())
        subprocess.run([edit, str(path), "--set", f"Level{n}:EasyPrefabNode.nodeList=" +
                        json.dumps(chain(gates_of(level))), "--save"], check=True, capture_output=True)


if __name__ == "__main__":
    main()
