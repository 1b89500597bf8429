#!/usr/bin/env python3
"""Measures the loops of includes in Classes/.

Reads every `#include "..."` of the .h and .cpp files of Classes/ (paths relative to Classes/, or a
bare name of the same folder) and prints:
  - the pairs of folders that stand in a loop (each reaches the other through includes); a single
    header that the layer table of Classes/README.md lets other layers include (none today) would be
    a place of its own, as the table treats it, not part of its folder;
  - the largest group of files that include each other, where a header and its source of the same
    name count as one room (a strongly connected group of the room graph).

  python3 scripts/include_loops.py [path to Classes] [--rooms]

--rooms also lists the rooms of the largest group. Exits 0; it measures, the layer check judges.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def scan(classes):
    files = []
    for folder, _, names in os.walk(classes):
        for name in names:
            if name.endswith((".h", ".cpp")):
                files.append(os.path.relpath(os.path.join(folder, name), classes).replace(os.sep, "/"))
    known = set(files)
    edges = {}
    for f in files:
        targets = set()
        with open(os.path.join(classes, f), errors="replace") as text:
            for line in text:
                m = INCLUDE.match(line)
                if not m:
                    continue
                inc = m.group(1)
                if inc in known:
                    targets.add(inc)
                elif "/" in f:
                    local = f.rsplit("/", 1)[0] + "/" + inc
                    if local in known:
                        targets.add(local)
        edges[f] = targets
    return edges


def shared_headers(classes):
    """The single headers of the layer table's "may include" column (a row such as "proto, data/Hook.h")."""
    found = set()
    readme = os.path.join(classes, "README.md")
    if os.path.exists(readme):
        with open(readme, errors="replace") as text:
            for line in text:
                m = re.match(r"^\| [a-z_]+/ \| .* \| ([^|]+) \|$", line.rstrip("\n"))
                if m:
                    found.update(t.strip() for t in m.group(1).split(",") if t.strip().endswith(".h"))
    return found


SHARED = set()


def room(path):
    return os.path.splitext(path)[0]


def folder(path):
    if path in SHARED:
        return path
    return path.split("/", 1)[0] if "/" in path else "."


def components(graph):
    """Tarjan's strongly connected components, iterative."""
    index, low, on_stack, stack, result = {}, {}, set(), [], []
    counter = 0
    for start in graph:
        if start in index:
            continue
        work = [(start, iter(graph[start]))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, it = work[-1]
            advanced = False
            for nxt in it:
                if nxt not in index:
                    index[nxt] = low[nxt] = counter
                    counter += 1
                    stack.append(nxt)
                    on_stack.add(nxt)
                    work.append((nxt, iter(graph[nxt])))
                    advanced = True
                    break
                if nxt in on_stack:
                    low[node] = min(low[node], index[nxt])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                group = []
                while True:
                    top = stack.pop()
                    on_stack.discard(top)
                    group.append(top)
                    if top == node:
                        break
                result.append(group)
    return result


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    classes = args[0] if args else os.path.join(os.path.dirname(__file__), "..", "Classes")
    edges = scan(classes)
    SHARED.update(shared_headers(classes))

    rooms = {}
    folders = {}
    for f, targets in edges.items():
        rooms.setdefault(room(f), set())
        folders.setdefault(folder(f), set())
        for t in targets:
            if room(t) != room(f):
                rooms[room(f)].add(room(t))
            if folder(t) != folder(f):
                folders[folder(f)].add(folder(t))
        for t in targets:
            rooms.setdefault(room(t), set())
            folders.setdefault(folder(t), set())

    pairs = []
    for group in components(folders):
        group = sorted(group)
        for i, a in enumerate(group):
            for b in group[i + 1:]:
                pairs.append(f"{a}-{b}")
    print(f"folder pairs in a loop of includes: {len(pairs)}" + (f" ({', '.join(pairs)})" if pairs else ""))

    largest = max(components(rooms), key=len)
    spread = sorted({folder(r) for r in largest})
    print(f"largest group of rooms that include each other: {len(largest)} (in {', '.join(spread)})")
    if "--rooms" in sys.argv:
        for r in sorted(largest):
            print(f"  {r}")


if __name__ == "__main__":
    main()
