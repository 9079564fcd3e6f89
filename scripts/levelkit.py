"""Building blocks shared by the level content generators: JSON files, references, unit-box map
objects drawn with LevelMat/ materials, node-list entries with their node data, trees that can be
knocked down, and 16-bit mono waves."""
import json
import math
import struct
import wave
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
RES = ROOT / "content" / "resources"

BASE_KEYS = ["jumpType", "JumpTo", "isParent", "isParallel", "isAutoComplete", "isCompleteParent", "nodeName"]
RATE = 22050


def write(path, obj):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(obj, indent=1, ensure_ascii=False) + "\n")


def ref(i):
    return {"ref": i}


def res(p):
    return {"resource": p}


def mat(name):
    return {"type": "MeshRenderer", "fields": {"sharedMaterials": [res("LevelMat/" + name)]}}


def box(name, pos, scale, material, solid=True, layer=None, extra=None, rot=None, **kw):
    """A unit box sized by its scale, solid unless told otherwise."""
    t = {"position": list(pos), "scale": list(scale)}
    if rot:
        t["rotation"] = list(rot)
    o = {"name": name, "transform": t, "components": [{"type": "MeshFilter"}, mat(material)]}
    if solid:
        o["components"].append({"type": "BoxCollider", "fields": {"size": [1, 1, 1]}})
    if layer is not None:
        o["layer"] = layer
    if extra:
        o["components"] += extra
    o.update(kw)
    return o


def empty(name, pos=(0, 0, 0), **kw):
    o = {"name": name, "transform": {"position": list(pos)}}
    o.update(kw)
    return o


def ex(name, extra=()):
    """A node's data: the keys every node writes, then the kind's own."""
    vals = {"jumpType": ("MissionNode.JumpType", "NEXT"), "JumpTo": ("System.Int32", "0"),
            "isParent": ("System.Boolean", "False"), "isParallel": ("System.Boolean", "False"),
            "isAutoComplete": ("System.Boolean", "False"), "isCompleteParent": ("System.Boolean", "False"),
            "nodeName": ("System.String", name)}
    out = [{"Name": k, "type": vals[k][0], "value": vals[k][1]} for k in BASE_KEYS]
    return out + [{"Name": k, "type": t, "value": v} for k, t, v in extra]


def entry(prefab, pos, depth=0, first=False, exdata=(), angle=(0, 0, 0)):
    return {"name": prefab, "position": list(pos), "angle": list(angle), "scale": [1, 1, 1], "depth": depth,
            "prefab": res(prefab), "exData": list(exdata), "isFirsrOfChild": first}


def tree(name, pos, height=5.0, crown=2.6, layer=None):
    """A tree that can be knocked down (`TreeControl`), held still until then."""
    o = {"name": name, "transform": {"position": list(pos)}, "components": [
        {"type": "Rigidbody", "fields": {"isKinematic": True}},
        {"type": "TreeControl", "fields": {"material": res("LevelMat/TreeLeaves")}},
        {"type": "MeshFilter"}, mat("TreeLeaves"),
        {"type": "BoxCollider", "fields": {"size": [0.5, height, 0.5], "center": [0, height / 2, 0]}}],
        "children": [box("Trunk", (0, height * 0.3, 0), (0.4, height * 0.6, 0.4), "TreeTrunk", solid=False),
                     box("Crown", (0, height * 0.75, 0), (crown, height * 0.5, crown), "TreeLeaves", solid=False)]}
    if layer is not None:
        o["layer"] = layer
    return o


def wav(name, seconds, sample):
    """Audio/<name>.wav from `sample(t)` in -1..1."""
    frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, sample(i / RATE))) * 32000))
                      for i in range(int(seconds * RATE)))
    (RES / "Audio").mkdir(parents=True, exist_ok=True)
    with wave.open(str(RES / "Audio" / f"{name}.wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
