#!/usr/bin/env python3
"""Fails when an include runs against the order of the game's folders.

    scripts/check_layers.py [ROOT]     ROOT defaults to the repository

Each folder may include only itself and the folders before it:

    platform < shell < ui < promotion < services < vehicles < levels < tools < flow < dev < app

so platform/ never reaches game code. No folder includes tests/, and server/, written on its
own from the wire protocol, includes none of the folders above. Every offending include is
printed as "file:line: ..." and the exit status is 1.
"""

import os
import re
import sys

ORDER = ["platform", "shell", "ui", "promotion", "services", "vehicles", "levels", "tools", "flow", "dev", "app"]
SEPARATE = ["server"]
SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".inl")
# Both forms: the repository root is on the include path, so <levels/...> finds game code too.
INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')


def target_of(root, source, name, quoted):
    """The repository path an include names, as the compiler finds it: a quoted name beside the
    including file first, then from the repository root."""
    if not quoted:
        return os.path.normpath(name)
    beside = os.path.normpath(os.path.join(os.path.dirname(source), name))
    if os.path.exists(os.path.join(root, beside)):
        return beside
    return os.path.normpath(name)


def fault(folder, target):
    """Why including target from folder breaks the order, or None when it is allowed."""
    top = target.replace(os.sep, "/").split("/")[0]
    if top == "tests":
        return "includes test code"
    if folder in SEPARATE:
        if top in ORDER:
            return f"{folder}/ shares no code with the game, but this is in {top}/"
        return None
    if top in ORDER and ORDER.index(top) > ORDER.index(folder):
        return f"{top}/ comes after {folder}/ in " + " < ".join(ORDER)
    return None


def sources(root, folder):
    for directory, subdirs, files in os.walk(os.path.join(root, folder)):
        subdirs.sort()
        for file in sorted(files):
            if file.endswith(SOURCE_ENDINGS):
                yield os.path.relpath(os.path.join(directory, file), root)


def check(root):
    """Every offending include as a printable line."""
    faults = []
    for folder in ORDER + SEPARATE:
        for source in sources(root, folder):
            with open(os.path.join(root, source), encoding="utf-8", errors="replace") as text:
                for number, line in enumerate(text, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    quoted = match.group(1) is not None
                    name = match.group(1) if quoted else match.group(2)
                    why = fault(folder, target_of(root, source, name, quoted))
                    if why:
                        spelled = f'"{name}"' if quoted else f"<{name}>"
                        faults.append(f"{source}:{number}: #include {spelled}: {why}")
    return faults


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    faults = check(os.path.abspath(root))
    for line in faults:
        print(line)
    if faults:
        print(f"{len(faults)} include(s) against the folder order", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
