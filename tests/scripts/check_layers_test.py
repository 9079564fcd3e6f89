#!/usr/bin/env python3
"""The layering check on a copy of the sources, with one wrong include planted at a time."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from contextlib import contextmanager

SOURCE_DIR = os.environ.get("CARPARK_SOURCE_DIR",
                            os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
CHECK = os.path.join(SOURCE_DIR, "scripts", "check_layers.py")
FOLDERS = ["platform", "shell", "ui", "promotion", "services", "vehicles", "levels", "tools", "flow", "dev",
           "app", "server"]


def spell(include):
    """An include as written: names given as "<...>" keep their brackets, others are quoted."""
    return include if include.startswith("<") else f'"{include}"'


def copy_sources(into):
    keep = shutil.ignore_patterns("*.json", "*.png", "*.jpg", "*.txt", "*.mp4", "*.pem")
    for folder in FOLDERS:
        if os.path.isdir(os.path.join(SOURCE_DIR, folder)):
            shutil.copytree(os.path.join(SOURCE_DIR, folder), os.path.join(into, folder), ignore=keep)


class CheckLayers(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="check_layers_")
        copy_sources(cls.tmp)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp)

    def run_check(self):
        return subprocess.run([sys.executable, CHECK, self.tmp], capture_output=True, text=True)

    @contextmanager
    def planted(self, path, include):
        """A source at path whose third line is the include; gone again afterwards."""
        full = os.path.join(self.tmp, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as f:
            f.write(f"// planted\n\n#include {spell(include)}\n")
        try:
            yield
        finally:
            os.remove(full)

    def test_the_sources_as_they_are_pass(self):
        result = self.run_check()
        self.assertEqual(result.returncode, 0, result.stdout)

    def test_an_include_against_the_order_fails_naming_file_and_include(self):
        cases = [
            ("shell/Planted.cpp", "levels/rule/CarParkGameRule.h", "levels/ comes after shell/"),
            ("shell/Planted.cpp", "../levels/rule/CarParkGameRule.h", "levels/ comes after shell/"),
            ("platform/core/Planted.h", "shell/TimeManager.h", "shell/ comes after platform/"),
            ("ui/Planted.cpp", "flow/back/ExitGame.h", "flow/ comes after ui/"),
            ("ui/Planted.cpp", "<vehicles/unlock/UnlockTypePanel.h>", "vehicles/ comes after ui/"),
            ("levels/rule/Planted.cpp", "app/GameHost.h", "app/ comes after levels/"),
            ("app/Planted.cpp", "tests/levels/LevelWorld.h", "includes test code"),
            ("server/Planted.cpp", "platform/core/Debug.h", "server/ shares no code with the game"),
        ]
        for path, include, why in cases:
            with self.subTest(path=path, include=include), self.planted(path, include):
                result = self.run_check()
                self.assertEqual(result.returncode, 1, result.stdout)
                lines = result.stdout.splitlines()
                self.assertEqual(len(lines), 1, result.stdout)
                self.assertTrue(lines[0].startswith(f"{path}:3: #include {spell(include)}: {why}"), lines[0])

    def test_includes_along_the_order_pass(self):
        for path, include in [("levels/rule/Planted.cpp", "shell/TimeManager.h"),
                              ("flow/Planted.cpp", "vehicles/unlock/UnlockTypePanel.h"),
                              ("levels/rule/Planted.cpp", "CarParkGameRule.h"),
                              ("shell/Planted.cpp", "<string>")]:
            with self.subTest(path=path, include=include), self.planted(path, include):
                result = self.run_check()
                self.assertEqual(result.returncode, 0, result.stdout)


if __name__ == "__main__":
    unittest.main()
