#!/usr/bin/env python3
"""Writes the player vehicles content/resources/Bus/car2..car7.json and their materials
CarMat/carN_*.json as copies of car1: the same model, controller, trailer, parking cube and
fittings, with the car's own item key and its own paint and wheel textures. car1 is the one
authored by hand; run this again after changing it."""
import json
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
RESOURCES = ROOT / "content" / "resources"
SOURCE = "car1"
CARS = [f"car{n}" for n in range(2, 8)]


def rename(value, car):
    """The copy of one JSON value for `car`: the item key itself and every resource path of
    car1's own materials and textures."""
    if isinstance(value, dict):
        return {k: rename(v, car) for k, v in value.items()}
    if isinstance(value, list):
        return [rename(v, car) for v in value]
    if isinstance(value, str):
        if value == SOURCE:
            return car
        for folder in ("CarMat/", "CarTex/"):
            if value.startswith(folder + SOURCE + "_"):
                return folder + car + value[len(folder + SOURCE):]
    return value


def write(path, data, like):
    text = json.dumps(data, indent=1)
    if like.endswith("\n"):
        text += "\n"
    path.write_text(text)


def main():
    vehicle = RESOURCES / "Bus" / f"{SOURCE}.json"
    source = vehicle.read_text()
    materials = sorted((RESOURCES / "CarMat").glob(f"{SOURCE}_*.json"))
    for car in CARS:
        write(RESOURCES / "Bus" / f"{car}.json", rename(json.loads(source), car), source)
        for material in materials:
            text = material.read_text()
            target = RESOURCES / "CarMat" / (car + material.name[len(SOURCE):])
            target.write_text(json.dumps(rename(json.loads(text), car)) + ("\n" if text.endswith("\n") else ""))
    missing = [p for car in CARS for p in [RESOURCES / "CarTex" / f"{car}_Paint1.png"] if not p.exists()]
    if missing:
        sys.exit("missing textures: " + ", ".join(str(p) for p in missing))


if __name__ == "__main__":
    main()
