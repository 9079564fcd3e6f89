#!/usr/bin/env python3
"""Writes Level 9: Level 1's lot and drive, with the lot's surface a road plane and its west
wall a fence, both built along splines when the level starts. The splines are written as a
level designer first draws them (the fence in two pieces, the plane's east edge with extra
points); the makers' reset binds them to their splines and the network tools tidy the
splines, through the edit host:

    scripts/make_spline_level.py
    build/release/app/carpark-edit content/resources/Level/Level9.json \
        --run Level9/Map/Ground/Lot:PathraSplinePlaneMaker.Reset \
        --run Level9/Map/Walls/WestFence:PathraSplineFenceMaker.Reset \
        --run Level9/Map/Walls:PathraSplineConnector.Reset \
        --run Level9/Map/Walls:PathraSplineConnector.ConnectPathraSplines \
        --run Level9/Map/Ground:PathraSplineSegmentManager.Reset \
        --run Level9/Map/Ground:PathraSplineSegmentManager.DecreaseSegmentCount --save
"""
import copy
import json
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LEVELS = ROOT / "content" / "resources" / "Level"


def spline(name, origin, points, material, maker, maker_fields):
    """A spline object at `origin` whose control points sit at the world (x, z) points, y = 0."""
    return {
        "name": name,
        "transform": {"position": [origin[0], 0, origin[1]]},
        "components": [
            {"type": "PathraSpline"},
            {"type": "MeshFilter"},
            {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"resource": material}]}},
            {"type": maker, "fields": dict(maker_fields)},
        ],
        "children": [
            {"name": "Point%d" % i, "transform": {"position": [x - origin[0], 0, z - origin[1]]}}
            for i, (x, z) in enumerate(points)
        ],
    }


def main():
    level = json.loads((LEVELS / "Level1.json").read_text())
    t = level["$template"]
    t["name"] = "Level9"
    for c in t["components"]:
        if c["type"] == "EasyPrefabNode":
            c["fields"]["assetName"] = "Level/Level9"
    game_map = next(ch for ch in t["children"] if ch["name"] == "Map")
    groups = {g["name"]: g for g in game_map["children"]}

    # The lot (Level 1's box spans x -48..-11, z -57..5 with its top at 0): a plane, seen from
    # both sides, with two points on its east edge 5 m apart that thinning takes out.
    ground = groups["Ground"]
    ground["children"] = [ch for ch in ground["children"] if ch["name"] != "Lot"]
    ground["children"].insert(0, spline(
        "Lot", (-29.5, -26), [(-48, -57), (-11, -57), (-11, -52), (-11, -47), (-11, 5), (-48, 5)],
        "LevelMat/Asphalt", "PathraSplinePlaneMaker", {"normalDirection": "Both"}))
    ground.setdefault("components", []).append(
        {"type": "PathraSplineSegmentManager", "fields": {"minDistance": 10, "maxDistance": 10}})

    # The west wall (x -46.2, z -55..3.2, 1.2 m high) as a fence drawn in two pieces that meet.
    walls = groups["Walls"]
    walls["children"] = [ch for ch in walls["children"] if ch["name"] != "WestWall"]
    fence = {"normalDirection": "Both", "fenceHeight": 1.2, "OffsetType": "WorldDirection"}
    walls["children"].insert(0, spline("WestFence", (-46.2, -40), [(-46.2, -55), (-46.2, -25)],
                                       "LevelMat/Wall", "PathraSplineFenceMaker", fence))
    walls["children"].insert(1, spline("WestFenceNorth", (-46.2, -10), [(-46.2, -25), (-46.2, 3.2)],
                                       "LevelMat/Wall", "PathraSplineFenceMaker", fence))
    walls.setdefault("components", []).append({"type": "PathraSplineConnector"})

    (LEVELS / "Level9.json").write_text(json.dumps(level, indent=1) + "\n")


if __name__ == "__main__":
    main()
