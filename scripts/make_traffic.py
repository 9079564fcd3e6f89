#!/usr/bin/env python3
"""Adds the traffic to the parking levels that have it: a looped road beside the lot, a
closed chain of road markers round it (the last marker's `next` is the first) and the AI
cars that drive it. Each level gets one plain child "Traffic" (no tree holder, so rebuilding
the nodes leaves it alone). The loop keeps clear of the lot and the scripted drive through
it. Run again after changing a loop; it replaces the level's "Traffic" child."""
import json
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LEVELS = ROOT / "content" / "resources" / "Level"

# level: the road's centre and size (x, z), the route's corners in driving order, and the
# cars: where each starts, its heading and the corner it drives to first.
TRAFFIC = {
    "Level5": {
        "road": ((120, -50), (40, 90)),
        "route": [(108, -87), (108, -13), (132, -13), (132, -87)],
        "cars": [((108, -60), 0, 1), ((132, -40), 180, 3)],
    },
    "Level6": {
        "road": ((-132.5, 55), (35, 90)),
        "route": [(-143, 18), (-143, 92), (-122, 92), (-122, 18)],
        "cars": [((-143, 40), 0, 1), ((-122, 70), 180, 3)],
    },
}
CAR_SIZE = [1.8, 1.5, 4.2]


def box(name, position, scale, material, collider=True, rotation=None):
    transform = {"position": list(position), "scale": list(scale)}
    if rotation is not None:
        transform["rotation"] = list(rotation)
    components = [{"type": "MeshFilter"},
                  {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"resource": "LevelMat/" + material}]}}]
    if collider:
        components.append({"type": "BoxCollider", "fields": {"size": [1, 1, 1]}})
    return {"name": name, "transform": transform, "components": components}


def traffic(level, layout):
    (cx, cz), (sx, sz) = layout["road"]
    road = box("Road", (cx, -0.1, cz), (sx, 0.2, sz), "Asphalt")
    route = layout["route"]
    markers = []
    for i, (x, z) in enumerate(route):
        # Disabled: a running marker removes itself on its first frame; the route is data.
        markers.append({"name": f"RoadPoint{i + 1}", "transform": {"position": [x, 0, z]},
                        "components": [{"type": "RoadPoint", "id": f"{level}_rp{i + 1}", "enabled": False,
                                        "fields": {"next": {"ref": f"{level}_rp{(i + 1) % len(route) + 1}"}}}]})
    cars = []
    for n, ((x, z), heading, first) in enumerate(layout["cars"]):
        car = box(f"AICar{n + 1}", (x, CAR_SIZE[1] / 2, z), CAR_SIZE, "ParkedCarRed" if n % 2 else "ParkedCar",
                  rotation=(0, heading, 0))
        car["components"] += [{"type": "Rigidbody", "fields": {"mass": 1000}},
                              {"type": "AICar", "fields": {"point": {"ref": f"{level}_rp{first + 1}"}}}]
        cars.append(car)
    return {"name": "Traffic", "children": [{"name": "Road", "children": [road]},
                                            {"name": "Route", "children": markers},
                                            {"name": "Cars", "children": cars}]}


def main():
    for level, layout in TRAFFIC.items():
        path = LEVELS / f"{level}.json"
        lines = path.read_text().splitlines()
        lines = [l for l in lines if not l.startswith(' {"name": "Traffic"')]
        # The template ends with the map's closing line and the template's own.
        assert lines[-2] == " ]}" or lines[-2] == " ]},", lines[-2]
        assert lines[-1] == "]}}", lines[-1]
        lines[-2] = " ]},"
        lines.insert(len(lines) - 1, " " + json.dumps(traffic(level, layout)))
        path.write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
