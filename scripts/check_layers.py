#!/usr/bin/env python3
"""Checks that every include and every forward declaration in src/, tools/,
tests/, bench/ and fuzz/ follows the layering, as CMake declares it.

What a file may include is read from a CMake configure of the tree in a
scratch folder (no build): the compile commands name each source's target
and its include directories, and each target's include root
(cmake/include_root.cmake) holds exactly the folders the target sees, its own
and those of what it links (save what a library links PRIVATE). So the link
table lives in the CMake files alone, and this check says what the compiler
would refuse, without compiling, and also catches a forward declaration of a
class from a layer the file may not use. A header is held to what the
sources of its folder see: the source of its own name, or else all of them.
Of the system's libraries a layer includes only those it owns (SDL in
platform/, GL and GLU in render/, OpenAL in audio/).

Prints each violation as "file:line: TARGET may not include HEADER" (or "may
not declare CLASS", or "belongs to no target") and fails.
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CHECKED = ("src", "tools", "tests", "bench", "fuzz")
# The system library each owning layer alone may include.
OWNER = {"SDL2": "platform", "GL": "render", "AL": "audio"}

INCLUDE = re.compile(r'^\s*#\s*include\s*(["<])([^">]+)[">]')
DECLARATION = re.compile(r"^\s*(?:class|struct)\s+([A-Za-z_0-9]+)\s*;")
DEFINITION = re.compile(r"^\s*(?:class|struct)\s+([A-Za-z_0-9]+)\s*(?:final\s*)?(?::[^:]|\{|$)")
TARGET_DIR = re.compile(r"CMakeFiles/([^/]+)\.dir/")


def configure(build, *options, env=None):
    """A CMake configure of the tree into build; its compile commands."""
    subprocess.run(
        ["cmake", "-S", ROOT, "-B", build, "-DCMAKE_BUILD_TYPE=RelWithDebInfo", *options],
        check=True, stdout=subprocess.DEVNULL, env=env)
    with open(os.path.join(build, "compile_commands.json")) as f:
        return json.load(f)


class View:
    """What one target's sources see: include names mapped to the files or
    folders of the tree they stand for."""

    def __init__(self, entries):
        # (name, path relative to ROOT): a name may stand for several places
        # (a test folder and the layer it tests), searched in turn.
        self.entries = entries

    def sees(self, included):
        for name, place in self.entries:
            if included == name and os.path.isfile(os.path.join(ROOT, place)):
                return True
            rest = included[len(name) + 1:] if included.startswith(name + "/") else None
            if rest and os.path.exists(os.path.join(ROOT, place, rest)):
                return True
        return False

    def folders(self):
        """The folders of the tree it sees, "tools" for tools/'s own files."""
        out = set()
        for _, place in self.entries:
            out.add(os.path.dirname(place) if os.path.isfile(os.path.join(ROOT, place)) else place)
        return out

    def common(self, other):
        return View(self.entries & other.entries)


def include_root_entries(folder, prefix=""):
    """The names an include root holds, each with what it links to; a real
    folder in it holds names with that folder in front ("tools/level_run.h")."""
    entries = {}
    for name in os.listdir(folder):
        path = os.path.join(folder, name)
        if os.path.isdir(path) and not os.path.islink(path):
            entries.update(include_root_entries(path, prefix + name + "/"))
        else:
            entries[prefix + name] = os.path.relpath(os.path.realpath(path), ROOT)
    return entries


def sources_of(commands, builds):
    """Every compiled source of the tree: its target and what it sees."""
    roots = {}
    sources = {}
    for entry in commands:
        path = os.path.relpath(os.path.realpath(entry["file"]), ROOT)
        command = entry.get("command") or " ".join(entry["arguments"])
        target = TARGET_DIR.search(command)
        if not target or not path.startswith(CHECKED):
            continue
        seen = set()
        for inc in re.findall(r"-I(\S+)", command):
            if not any(inc.startswith(os.path.join(b, "include") + "/") for b in builds):
                continue
            if inc not in roots:
                roots[inc] = include_root_entries(inc)
            seen.update(roots[inc].items())
        view = View(seen)
        if path in sources and sources[path][0] != target.group(1):
            # Built into two targets (a shared file of the fuzz tree): held to both.
            view = view.common(sources[path][1])
        sources[path] = (target.group(1), view)
    return sources


def all_files():
    for top in CHECKED:
        for base, _, names in os.walk(os.path.join(ROOT, top)):
            for name in names:
                if name.endswith((".cpp", ".h")):
                    yield os.path.relpath(os.path.join(base, name), ROOT)


def header_targets(path, sources):
    """The target and view of a header: those of the source of its own name
    beside it, or else those of the target most of its folder's sources are
    built into (of several as many, what any of them sees)."""
    folder = os.path.dirname(path)
    own = os.path.splitext(path)[0] + ".cpp"
    if own in sources:
        return sources[own]
    by_target = {}
    for p, (t, v) in sources.items():
        if os.path.dirname(p) == folder:
            by_target.setdefault(t, []).append(v)
    if not by_target:
        return None
    most = max(len(vs) for vs in by_target.values())
    targets = sorted(t for t, vs in by_target.items() if len(vs) == most)
    entries = set()
    for t in targets:
        for v in by_target[t]:
            entries |= v.entries
    return ("/".join(targets), View(entries))


def class_homes():
    """The folders each class is defined in: src/LAYER, tools/SUB or tools."""
    homes = {}
    for path in all_files():
        if not path.startswith(("src/", "tools/")):
            continue
        parts = path.split("/")
        home = "/".join(parts[:2]) if len(parts) > 2 else "tools"
        with open(os.path.join(ROOT, path), errors="replace") as f:
            for line in f:
                m = DEFINITION.match(line)
                if m:
                    homes.setdefault(m.group(1), set()).add(home)
    return homes


def layer_of(path):
    parts = path.split("/")
    return parts[1] if parts[0] == "src" and len(parts) > 2 else None


def main():
    scratch = tempfile.mkdtemp(prefix="umo-layers-")
    try:
        normal = os.path.join(scratch, "normal")
        commands = configure(normal)
        builds = [normal]
        clang = shutil.which("clang++-14") or shutil.which("clang++")
        if not clang:
            print("check_layers: no clang++ to configure the fuzz targets with; fuzz/ unchecked")
        if clang:
            fuzz = os.path.join(scratch, "fuzz")
            commands += configure(fuzz, "-DUMO_FUZZ=ON", f"-DCMAKE_CXX_COMPILER={clang}")
            builds.append(fuzz)
        sources = sources_of(commands, builds)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    homes = class_homes()

    violations = []
    for path in sorted(all_files()):
        if path.startswith("fuzz/") and not clang:
            continue
        known = sources.get(path) or (header_targets(path, sources) if path.endswith(".h") else None)
        if known is None:
            violations.append(f"{path}: belongs to no target of the link table")
            continue
        target, view = known
        layer = layer_of(path)
        with open(os.path.join(ROOT, path), errors="replace") as f:
            lines = f.readlines()
        for number, line in enumerate(lines, 1):
            place = f"{path}:{number}"
            m = INCLUDE.match(line)
            if m and m.group(1) == '"':
                name = m.group(2)
                beside = os.path.normpath(os.path.join(os.path.dirname(path), name))
                if os.path.dirname(path) == "tools" and "/" not in name:
                    # As every layer's, tools/'s own files go by their folder.
                    violations.append(f"{place}: include {name} as tools/{name}")
                    continue
                if os.path.exists(os.path.join(ROOT, beside)):
                    # Found beside the file: its own when both are built into
                    # the same target.
                    other = sources.get(beside) or header_targets(beside, sources)
                    if other and other[0] == target:
                        continue
                if not view.sees(name):
                    violations.append(f"{place}: {target} may not include {name}")
            elif m and layer:
                name = m.group(2)
                lib = name.split("/")[0] if "/" in name else name.split(".")[0]
                lib = "SDL2" if lib == "SDL" else lib
                if lib in OWNER and OWNER[lib] != layer:
                    violations.append(f"{place}: {target} may not include {name}")
            d = DECLARATION.match(line)
            if d and d.group(1) in homes:
                allowed = homes[d.group(1)] & view.folders()
                if not allowed:
                    froms = " ".join(sorted(homes[d.group(1)]))
                    violations.append(f"{place}: {target} may not declare {d.group(1)} (from {froms})")
    for v in violations:
        print(v)
    if violations:
        print(f"check_layers: {len(violations)} include(s) or declaration(s) against the layering")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
