#!/usr/bin/env python3
"""Writes the ploughing content: the plough rig Plantation/PloughRig (its arm a joint chain),
the furrow Plantation/Furrow, the field templates Plantation/FieldStrip and
Plantation/FieldShort, the node template Nodes/PloughNode, their materials, and the ploughing
levels Level/Level7 and Level/Level10 with their farm maps and props.
Run again after changing a template or a level below."""
import math

from levelkit import RES, box, empty, entry, ex, mat, ref, res, tree, write
from pngfile import write_png

FIELD_LAYER = 11          # the farmland: what the plough's furrow and the props stand on
FIELD_MASK = 1 << FIELD_LAYER
CELL = 2.0                # metres of field per "Goods" volume along a strip


# ---- materials
MATERIALS = {
    "Soil": [0.36, 0.25, 0.16, 1],
    "Crop": [0.78, 0.72, 0.25, 1],
    "Furrow": [0.22, 0.15, 0.09, 1],
    "PloughSteel": [0.75, 0.16, 0.12, 1],
    "PloughBlade": [0.55, 0.56, 0.58, 1],
    "FieldMarker": [1.0, 0.85, 0.1, 1],
    "Fence": [0.55, 0.4, 0.25, 1],
    "HayBale": [0.86, 0.75, 0.42, 1],
    "Barn": [0.62, 0.13, 0.1, 1],
    "TreeTrunk": [0.4, 0.28, 0.18, 1],
    "TreeLeaves": [0.2, 0.45, 0.18, 1],
    "Water": [0.2, 0.45, 0.75, 1],
    "LampGlow": [1.0, 0.95, 0.7, 0.6],
}
for name, colour in MATERIALS.items():
    write(RES / "LevelMat" / f"{name}.json", {"shader": "Standard", "color": colour})


# ---- the HUD plough toggle's two looks: the plough raised (off) and lowered into the soil (on)
def plough_icon(lowered):
    def pixel(x, y):
        # a round badge, a beam from the top left down to a blade, the soil line below
        cx = cy = 48
        r = math.hypot(x - cx, y - cy)
        if r > 46:
            return (0, 0, 0, 0)
        if r > 42:
            return (40, 30, 20, 255)
        ground = 70
        soil = (110, 75, 45, 255) if lowered else (150, 205, 110, 255)
        back = (245, 200, 70, 255) if lowered else (235, 235, 235, 255)
        drop = 12 if lowered else 0
        on_beam = abs((y - 22 - drop) - (x - 20) * 0.6) < 4 and 20 <= x <= 62
        on_blade = 56 <= x <= 68 and 30 + drop <= y <= 58 + drop and (x - 56) >= (y - 30 - drop) * 0.3
        if on_beam or on_blade:
            return (170, 40, 30, 255)
        if y >= ground:
            return soil
        return back
    return pixel


for name, lowered in (("plough_up", False), ("plough_down", True)):
    write_png(RES / "UI" / f"{name}.png", (96, 96), plough_icon(lowered))


# ---- the plough: a hitch on the tractor's back, the arm (a joint that turns it up and
# down) and its linkage: a hydraulic cylinder that keeps aiming at the arm with a piston that
# stretches to it, and a telescopic top link whose two stages share the distance to the arm.
def plough_rig():
    arm = {"name": "Arm", "id": "arm", "transform": {"position": [0, 0.6, -0.2]},
           "components": [{"type": "JointItems.RotateLocalItem", "id": "armjoint", "fields": {
               "xAxis": True, "actionLimit": [0, 30], "actionSpeed": 60,
               "connectedItems": [ref("linkage")]}}],
           "children": [
               box("Beam", (0, 0, -0.6), (0.22, 0.22, 1.3), "PloughSteel", solid=False),
               empty("CylinderTarget", (0, 0.25, -0.9), id="cylindertarget"),
               box("Mast", (0.45, 0.1, -1.2), (0.1, 0.8, 0.1), "PloughSteel", solid=False),
               empty("TopLinkTarget", (0.45, 0.5, -1.2), id="toplinktarget"),
               box("Frame", (0, -0.3, -1.25), (3.0, 0.15, 0.3), "PloughSteel", solid=False),
           ] + [box(f"Blade{i}", (x, -0.5, -1.25), (0.1, 0.4, 0.45), "PloughBlade", solid=False)
                for i, x in enumerate((-1.2, -0.4, 0.4, 1.2))] + [
               {"name": "Share", "transform": {"position": [0, -0.45, -1.25]},
                "components": [{"type": "BoxCollider", "fields": {"isTrigger": True, "size": [3.0, 1.0, 0.8]}},
                               {"type": "PlantationTrigger"}]},
           ]}
    cylinder = {"name": "CylinderRoot", "transform": {"position": [0, 1.1, 0.05]},
                "components": [{"type": "JointItems.TowardSupportItem", "id": "cylinderjoint", "fields": {
                    "targetConnect": ref("cylindertarget"), "connectedItems": [ref("pistonjoint")]}}],
                "children": [
                    box("Cylinder", (0, 0, 0.3), (0.16, 0.16, 0.6), "PloughSteel", solid=False),
                    {"name": "Piston", "components": [{"type": "ScaleLocalItem", "id": "pistonjoint", "fields": {
                        "zAxis": True, "actionLimit": [0.2, 3], "actionCurrentValue": [1, 1, 1],
                        "targetConnect": ref("cylindertarget"), "unitLength": 1}}],
                     "children": [box("Rod", (0, 0, 0.5), (0.08, 0.08, 1.0), "PloughBlade", solid=False)]},
                ]}
    # A stage slides out along the link by the link's percent of its own travel.
    def stage(name, joint, travel, length, width, material, children=()):
        return {"name": name, "components": [{"type": "MoveLocalItem", "id": joint, "fields": {
                    "zAxis": True, "actionLimit": [0, travel], "actionSpeed": 1}}],
                "children": [box(f"{name}Tube", (0, 0, length / 2), (width, width, length), material, solid=False),
                             *children]}
    top_link = {"name": "TopLinkRoot", "transform": {"position": [0.45, 1.35, 0.1]},
                "components": [{"type": "JointItems.TowardSupportItem", "id": "toplinkjoint", "fields": {
                    "targetConnect": ref("toplinktarget"), "connectedItems": [ref("toplinkline")]}}],
                "children": [
                    box("Housing", (0, 0, 0.35), (0.14, 0.14, 0.7), "PloughSteel", solid=False),
                    {"name": "TopLink", "components": [{"type": "JointItems.LineItem", "id": "toplinkline", "fields": {
                        "targetConnect": ref("toplinktarget"), "initLength": 0.9, "actionLimit": [0.9, 1.7],
                        "connectedItems": [ref("sleevejoint"), ref("rodjoint")]}}],
                     "children": [stage("Sleeve", "sleevejoint", 0.4, 0.7, 0.1, "PloughSteel",
                                        [stage("Rod", "rodjoint", 0.4, 0.9, 0.06, "PloughBlade")])]},
                ]}
    particles = {"name": "Particles", "id": "particles", "transform": {"position": [0, 0.2, -1.6]},
                 "children": [{"name": "Dust", "components": [{"type": "ParticleSystem", "id": "dust"}]},
                              {"name": "Clods", "components": [{"type": "ParticleSystem", "id": "clods"}]}]}
    rig = {"name": "PloughRig", "active": False, "components": [
        {"type": "EasyPrefabNode", "fields": {"assetName": "Plantation/PloughRig"}},
        {"type": "PlantationClearer", "id": "clearer", "fields": {
            "roadLeftPoint": ref("left"), "roadRightPoint": ref("right"),
            "roadCenterRoot": ref("centerroot"), "roadCenter": ref("center"),
            "roadSkidmarksPrefab": res("Plantation/Furrow"), "groundLayer": FIELD_MASK,
            "roadWidth": 3.0, "roadforwardDistance": 1.0,
            "particlesRoot": ref("particles"), "particles": [ref("dust"), ref("clods")],
            "colterItemPercentState": [100, 0], "colterChangeStateSound": "PloughArm",
            "colterItem": ref("armjoint")}},
        # Lays the arm and its linkage out raised as the rig arrives, before the HUD is joined.
        {"type": "JointItems.JointItemTargetPercentControl", "fields": {
            "itemList": [ref("armjoint")], "targetPercentValue": 100, "currentPercentValue": 100,
            "immediatelyFlag": True}},
        {"type": "PloughHudToggle", "fields": {"clearer": ref("clearer")}},
    ], "children": [
        # Whatever follows the arm hangs off one joint, so every way of moving the arm
        # carries the whole linkage along.
        box("Hitch", (0, 0.6, 0.1), (1.2, 0.2, 0.3), "PloughSteel", solid=False, extra=[
            {"type": "JointItems.JointItem", "id": "linkage", "fields": {
                "connectedItems": [ref("cylinderjoint"), ref("toplinkjoint")]}}]),
        cylinder, top_link, arm,
        # The stand the plough rested on before the tractor took it: it comes with the rig, so
        # it stands under the plough wherever the tractor starts, and stays there when it drives off.
        {"name": "ParkingStand", "transform": {"position": [0, 0, -1.25]}, "components": [{"type": "SetParent"}],
         "children": [box("Foot", (0, 0.05, 0), (0.6, 0.1, 0.6), "PloughSteel", solid=False),
                      box("Leg", (0, 0.3, 0), (0.1, 0.5, 0.1), "PloughSteel", solid=False)]},
        empty("RoadCenterRoot", (0, 0.1, -2.6), id="centerroot"),
        empty("RoadCenter", (0, 0.1, -1.6), id="center"),
        empty("RoadLeft", (-1.5, 0.1, -1.6), id="left"),
        empty("RoadRight", (1.5, 0.1, -1.6), id="right"),
        particles,
    ]}
    return rig


write(RES / "Plantation" / "PloughRig.json", {"$template": plough_rig()})
write(RES / "Plantation" / "Furrow.json", {"$template": {"name": "Furrow", "components": [
    {"type": "SkidMarks", "fields": {"maxMarks": 2048}}, mat("Furrow")]}})


# ---- fields. A field lies in the plane of its tile map (x across, y along, -z up): the level
# builds it under a parent turned a quarter about x, so it lies flat on the farmland.
def field(name, cells):
    children = []
    for i in range(cells):
        children.append({"name": f"Cell{i}", "id": f"cell{i}", "tag": "Goods",
                         "transform": {"position": [0, CELL / 2 + CELL * i, -0.5]},
                         "components": [{"type": "BoxCollider", "fields": {"isTrigger": True, "size": [2.4, 1.8, 1.0]}}],
                         "children": [box("Crop", (0, 0, 0.35), (2.2, 1.6, 0.3), "Crop", solid=False)]})
    return {"$template": {"name": name, "components": [
        {"type": "PlantationMission", "fields": {"number": cells, "missionTrigger": [ref(f"cell{i}") for i in range(cells)]}}],
        "children": children}}


STRIP_CELLS, SHORT_CELLS = 12, 6
write(RES / "Plantation" / "FieldStrip.json", field("FieldStrip", STRIP_CELLS))
write(RES / "Plantation" / "FieldShort.json", field("FieldShort", SHORT_CELLS))

write(RES / "Nodes" / "PloughNode.json", {"$template": {"name": "PloughNode", "components": [
    {"type": "EasyPrefabNode", "fields": {"assetName": "Nodes/PloughNode"}},
    {"type": "PloughNode", "fields": {"nodeName": "PloughNode", "view": ref("view"), "mapPoint": ref("mappoint")}}],
    "children": [
        {"name": "View", "id": "view", "transform": {"position": [0, 4, 0], "scale": [1.2, 1.2, 0.2]},
         "components": [{"type": "MeshFilter"}, mat("FieldMarker"), {"type": "Pai"}]},
        {"name": "MapPoint", "id": "mappoint", "components": [
            {"type": "MiniMapPoint", "fields": {"pointSptite": res("UI/map_point"), "width": 22, "height": 22}}]},
    ]}})


# ---- levels
def fields_object(origin, records, land_length):
    """The level's field set at `origin`: one map of strips running +z from there."""
    datas = [{"localPositon": [x, y, 0], "localRotation": [0, 0, 0], "prefabName": name, "useParent": True}
             for name, x, y in records]
    return {"name": "Fields", "transform": {"position": list(origin)}, "components": [
        {"type": "PlantationLevelMission", "fields": {"levelMaps": [ref("fieldmap")], "autoLoad": True}}],
        "children": [{"name": "FieldMap", "active": False, "components": [
            {"type": "PlantationMissionPrefabLoader", "id": "loader", "fields": {
                "defaultPrefab": res("Plantation/FieldShort"),
                "prefabList": [res("Plantation/FieldStrip"), res("Plantation/FieldShort")]}},
            {"type": "PlantationLevelMap", "id": "fieldmap", "fields": {
                "prefabLoader": ref("loader"), "landSurface": ref("land"), "titleSystemRootName": "FieldTiles",
                "levelDatas": datas}}],
            "children": [{"name": "Land", "id": "land", "children": [
                box("Patch", (0, land_length / 2, -0.01), (4.2, land_length, 0.02), "Soil", solid=False)]}]}]}


def lamp(name, pos):
    """A yard lamp whose light pool is projected only while it is seen."""
    return {"name": name, "transform": {"position": list(pos)}, "children": [
        box("Post", (0, 2.5, 0), (0.25, 5, 0.25), "Wall"),
        {"name": "Head", "transform": {"position": [0, 5.1, 0], "scale": [0.8, 0.25, 0.8]}, "components": [
            {"type": "MeshFilter"}, mat("LampGlow"),
            {"type": "Projector", "id": f"{name}pool", "fields": {"farClipPlane": 8, "fieldOfView": 70,
                                                                  "material": res("LevelMat/LampGlow")}},
            {"type": "LampCull", "fields": {"light": ref(f"{name}pool")}}]}]}


def hay(name, pos):
    """A bale dropped onto the farmland where it stands when the level begins."""
    return box(name, (pos[0], 1.5, pos[2]), (1.4, 1.0, 1.0), "HayBale", extra=[
        {"type": "SetGroundPosition", "fields": {"groundLayer": FIELD_MASK, "groundDetectOffset": 3,
                                                 "upOffset": 0.5, "setTOGroundStart": True}}])


# A stack of bales the levels place through a placeholder, one template for every stack.
write(RES / "Plantation" / "HayStack.json", {"$template": {"name": "HayStack", "components": [
    {"type": "SetGroundPosition", "fields": {"groundLayer": FIELD_MASK, "groundDetectOffset": 3, "setTOGroundStart": True}}],
    "children": [box("Bottom", (0, 0.5, 0), (2.8, 1.0, 1.0), "HayBale"), box("Top", (0, 1.5, 0), (1.4, 1.0, 1.0), "HayBale")]}})


def hay_stack(name, pos):
    """A spot that becomes a hay stack as the level is made."""
    return {"name": name, "transform": {"position": list(pos)},
            "components": [{"type": "Replace", "fields": {"replaceObj": res("Plantation/HayStack")}}]}


def gate_signal(name, pos, width):
    """A light over the way out of the yard cycling red, green and yellow; the tractor driving
    under it notes the light's colour down as text."""
    colour = f"{name.lower()}colour"
    return {"name": name, "transform": {"position": list(pos)}, "children": [
        box("PostWest", (-width / 2, 2, 0), (0.25, 4, 0.25), "Wall"),
        box("PostEast", (width / 2, 2, 0), (0.25, 4, 0.25), "Wall"),
        box("Lintel", (0, 4.1, 0), (width + 0.25, 0.25, 0.25), "Wall", solid=False),
        {"name": "Light", "transform": {"position": [0, 4.45, 0], "scale": [0.5, 0.45, 0.5]},
         "components": [{"type": "MeshFilter"}, mat("LampGlow"), {"type": "ColorDoor"},
                        {"type": "GetColorData", "id": colour, "fields": {"nowColor": [1, 0.85, 0.1, 1]}}]},
        {"name": "Way", "transform": {"position": [0, 1.5, 0]}, "components": [
            {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [width - 0.5, 3, 2]}},
            {"type": "PlayerEnterEvent", "fields": {"onEnter": {"calls": [
                {"target": {"ref": colour}, "method": "GetColor", "argument": "None"}]}}}]}]}


def windmill(pos):
    """A wind pump whose wheel turns without end (a full-turn joint sent on its way)."""
    return {"name": "WindPump", "transform": {"position": list(pos)}, "children": [
        box("Tower", (0, 4, 0), (0.6, 8, 0.6), "Wall"),
        {"name": "Wheel", "transform": {"position": [0, 8.2, -0.5]}, "components": [
            {"type": "JointItems.RotateLocalItem", "fields": {"zAxis": True, "actionLimit": [0, 360], "actionSpeed": 45,
                                                           "unlimit": True, "actionDirection": 1, "targetValue": 1e30}}],
         "children": [box(f"Vane{i}", (1.2 * math.cos(i * math.pi / 3), 1.2 * math.sin(i * math.pi / 3), 0),
                          (0.3, 1.6, 0.05), "Wall", solid=False) for i in range(6)]}]}


def channel(name, pos, length):
    """An irrigation channel whose water flows (a scrolling texture)."""
    return box(name, pos, (1.2, 0.05, length), "Water", solid=False, extra=[
        {"type": "moveee", "fields": {"me": res("LevelMat/Water"), "speed": 0.2}}])


def level(number, spawn, field_origin, records, land_length, node_pos, finish_pos, ground, props):
    nodes = [
        entry("Nodes/NodeStart", (spawn[0], 0, spawn[2] - 5), first=True, exdata=ex("Start")),
        entry("Nodes/LoaderCar", spawn, exdata=ex("SpawnTractor", [("isLoadDinosaur", "System.Boolean", "False")])),
        entry("Plantation/PloughRig", (0, 0, -2.3), depth=1, first=True),
        entry("Nodes/PloughNode", node_pos, exdata=ex("PloughTheField")),
        entry("Nodes/SuccessNode", finish_pos, exdata=ex("Done")),
    ]
    gx, gz, gw, gl = ground
    mapobj = {"name": "Map", "children": [
        {"name": "Ground", "children": [
            box("Farmland", (gx, -0.1, gz), (gw, 0.2, gl), "Grass", layer=FIELD_LAYER)]},
        {"name": "Walls", "children": props["walls"]},
        {"name": "Props", "children": props["props"]},
    ]}
    return {"$template": {"name": f"Level{number}", "components": [
        {"type": "EasyPrefabNode", "fields": {"assetName": f"Level/Level{number}", "AutoCreat": True, "nodeList": nodes}}],
        "children": [mapobj, fields_object(field_origin, records, land_length)]}}


def fence_run(prefix, x, z0, z1):
    return box(prefix, (x, 0.6, (z0 + z1) / 2), (0.2, 1.2, abs(z1 - z0)), "Fence")


# Level 7: one long strip north of the yard, two fields end to end.
L7_X, L7_Z = 0.0, 100.0
l7 = level(7, (L7_X, 0, L7_Z), (L7_X, 0, L7_Z + 10),
           [("FieldStrip", 0, 0), ("FieldStrip", 0, STRIP_CELLS * CELL)], 2 * STRIP_CELLS * CELL,
           (L7_X, 0, L7_Z + 10 + STRIP_CELLS * CELL), (L7_X, 0, L7_Z + 10 + 2 * STRIP_CELLS * CELL + 6),
           (L7_X, L7_Z + 30, 60, 90),
           {"walls": [fence_run("WestFence", L7_X - 8, L7_Z - 8, L7_Z + 70), fence_run("EastFence", L7_X + 8, L7_Z - 8, L7_Z + 70)],
            "props": [box("Barn", (L7_X - 18, 3, L7_Z + 2), (10, 6, 8), "Barn"),
                      lamp("YardLamp", (L7_X - 11, 0, L7_Z + 8)), lamp("GateLamp", (L7_X + 11, 0, L7_Z + 8)),
                      hay("Bale1", (L7_X + 12, 0, L7_Z + 20)), hay("Bale2", (L7_X + 12, 0, L7_Z + 23)),
                      hay("Bale3", (L7_X - 12, 0, L7_Z + 40)),
                      tree("Tree1", (L7_X - 14, 0, L7_Z + 30)), tree("Tree2", (L7_X - 14, 0, L7_Z + 50)),
                      tree("Tree3", (L7_X + 15, 0, L7_Z + 55)),
                      windmill((L7_X + 16, 0, L7_Z + 36)),
                      gate_signal("YardSignal", (L7_X, 0, L7_Z + 6), 7.0),
                      hay_stack("StackSpot1", (L7_X - 20, 1.5, L7_Z + 12)), hay_stack("StackSpot2", (L7_X + 20, 1.5, L7_Z + 14)),
                      channel("Channel", (L7_X + 5.5, 0.01, L7_Z + 34), 50)]})
write(RES / "Level" / "Level7.json", l7)

# Level 10: a longer strip, three fields, with a short field between the long ones.
L10_X, L10_Z = 150.0, 100.0
l10_records = [("FieldStrip", 0, 0), ("FieldShort", 0, STRIP_CELLS * CELL),
               ("FieldStrip", 0, (STRIP_CELLS + SHORT_CELLS) * CELL)]
l10_length = (2 * STRIP_CELLS + SHORT_CELLS) * CELL
l10 = level(10, (L10_X, 0, L10_Z), (L10_X, 0, L10_Z + 10), l10_records, l10_length,
            (L10_X, 0, L10_Z + 10 + l10_length / 2), (L10_X, 0, L10_Z + 10 + l10_length + 6),
            (L10_X, L10_Z + 35, 60, 100),
            {"walls": [fence_run("WestFence", L10_X - 8, L10_Z - 8, L10_Z + 80),
                       fence_run("EastFence", L10_X + 8, L10_Z - 8, L10_Z + 80)],
             "props": [box("Barn", (L10_X + 18, 3, L10_Z), (10, 6, 8), "Barn"),
                       lamp("YardLamp", (L10_X + 11, 0, L10_Z + 6)),
                       hay("Bale1", (L10_X - 12, 0, L10_Z + 15)), hay("Bale2", (L10_X - 12, 0, L10_Z + 45)),
                       tree("Tree1", (L10_X + 14, 0, L10_Z + 30)), tree("Tree2", (L10_X + 14, 0, L10_Z + 45)),
                       tree("Tree3", (L10_X - 15, 0, L10_Z + 62)), tree("Tree4", (L10_X + 14, 0, L10_Z + 70)),
                       windmill((L10_X - 17, 0, L10_Z + 30)),
                       gate_signal("YardSignal", (L10_X, 0, L10_Z + 6), 7.0),
                       hay_stack("StackSpot1", (L10_X - 20, 1.5, L10_Z + 22)),
                       channel("Channel", (L10_X - 5.5, 0.01, L10_Z + 40), 60)]})
write(RES / "Level" / "Level10.json", l10)
