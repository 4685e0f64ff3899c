#!/usr/bin/env python3
"""Holds the tree to its layering: no module includes one above it, and the files
of one module never include each other in a circle, directly or through others.

A unit is a header and the source of the same name in one module (forms/Form.h
and src/Form.cpp), so that Form.cpp including Button.h while Button.cpp
includes Form.h counts as the circle it is. Tests, tools and benchmarks stand
outside the order and are not checked. Takes the paths to check, or all that git
knows of under platform/ and src/.
"""
import os
import re
import subprocess
import sys

# The window system backends, as the build lists them.
BACKENDS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "cmake",
                        "Backends.cmake")


def backend_folders():
    """The folder of each backend, in the order of the build's one list of them."""
    with open(BACKENDS, encoding="utf-8") as listing:
        text = re.sub(r"#.*", "", listing.read())
    return [re.search(r"\bFOLDER\s+(\S+)", entry).group(1)
            for entry in re.findall(r"^classdemo_backend\((.*?)\)\s*$", text, re.M | re.S)]


# Lowest first. A module may include its own files and those of modules lower
# down; the backends share one level and see nothing of each other.
LEVELS = [
    ["platform/rtl"],
    ["platform/text"],
    ["platform/winapi"],
    ["platform/forms/terms"],
    ["platform/forms/backend"],
    ["platform/forms"],
    backend_folders(),
    ["src/Cextern"],
    ["src/Test"],
    ["src/Unit1"],
    ["src/app"],
]
MODULES = [module for level in LEVELS for module in level]
LEVEL_OF = {module: index for index, level in enumerate(LEVELS) for module in level}
# Circles that are the design itself, each exactly as it stands: the runtime's
# Text raises ENoMemory when it cannot grow, and every Exception carries a Text.
KNOWN_CIRCLES = [
    [("platform/rtl", "Exception"), ("platform/rtl", "NoMemory"), ("platform/rtl", "Text")],
]
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def module_of(path):
    for module in MODULES:
        if path.startswith(module + "/"):
            return module
    return None


def unit_of(path):
    return (module_of(path), os.path.splitext(os.path.basename(path))[0])


def roots():
    """Where quoted includes are looked for, besides the including file's folder."""
    found = []
    for module in MODULES:
        for below in ("include", "backend/include", "layout/include", "app/include", "src", ""):
            candidate = os.path.join(module, below)
            if os.path.isdir(candidate):
                found.append(candidate)
    return found


def resolve(including, name, search):
    for folder in [os.path.dirname(including)] + search:
        candidate = os.path.normpath(os.path.join(folder, name))
        if os.path.isfile(candidate):
            return candidate
    return None


def circles(edges):
    """The strongly connected sets of more than one unit (Tarjan)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for after in edges.get(node, ()):
            if after not in index:
                visit(after)
                low[node] = min(low[node], low[after])
            elif after in on_stack:
                low[node] = min(low[node], index[after])
        if low[node] == index[node]:
            members = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                members.append(member)
                if member == node:
                    break
            if len(members) > 1:
                found.append(sorted(members))

    for node in list(edges):
        if node not in index:
            visit(node)
    return found


def main(paths):
    if not paths:
        listed = subprocess.run(["git", "ls-files", "platform", "src"], check=True,
                                capture_output=True, text=True).stdout.split()
        paths = [p for p in listed if p.endswith((".h", ".cpp"))]
    search = roots()
    problems = []
    edges = {}
    why = {}
    for path in paths:
        module = module_of(path)
        if module is None:
            continue
        with open(path, encoding="utf-8") as source:
            names = INCLUDE.findall(source.read())
        for name in names:
            target = resolve(path, name, search)
            if target is None:
                continue
            target_module = module_of(target)
            if target_module is None or target_module == module:
                if target_module == module and unit_of(target) != unit_of(path):
                    edges.setdefault(unit_of(path), set()).add(unit_of(target))
                    why.setdefault((unit_of(path), unit_of(target)), f"{path} includes {name}")
                continue
            if LEVEL_OF[target_module] >= LEVEL_OF[module]:
                problems.append(f"{path}: includes {name} of {target_module}, "
                                f"which is not below {module}")
    for members in circles(edges):
        if members in KNOWN_CIRCLES:
            continue
        units = ", ".join(stem for _, stem in members)
        problems.append(f"{members[0][0]}: {units} include each other:")
        member_set = set(members)
        for (a, b), said in sorted(why.items()):
            if a in member_set and b in member_set:
                problems.append(f"    {said}")
    for problem in problems:
        print(f"check-includes: {problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
