#!/usr/bin/env python3
"""Lists the calls of Classes/ that format a text of the text tables by its key, with the kinds of
the arguments the call passes, as the compiler sees them.

    text_format_calls.py SOURCE_DIR BUILD_DIR

A formatting call is a call of a function taking (const char* key, std::initializer_list<TextArg>)
(texts::format, LocalizeUtil::formatContentForKey and their like). Each call is printed as one line

    file:line <TAB> table <TAB> key <TAB> kinds

where table is "server" for the server texts (formatStringForKey) and "content" for the interface
texts, and kinds has one letter per argument: i (integer), r (real), s (text). A key given as a
conditional of literals prints one line per literal; a key held in a variable prints "?" as its
key. The types come from clang-query, run with the build's compile_commands.json."""

import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

MATCHER = (
    'match callExpr(callee(functionDecl(parameterCountIs(2), '
    'hasParameter(0, hasType(asString("const char *"))), '
    'hasParameter(1, hasType(asString("std::initializer_list<TextArg>"))))))'
)
NODE = re.compile(r"^([ |`-]*)(\w+)")
LOCATION = re.compile(r"<([^:<>]+):(\d+):\d+")
STRING = re.compile(r'StringLiteral 0x[0-9a-f]+ <[^>]*> \'[^\']*\' lvalue "((?:[^"\\]|\\.)*)"')
CONSTRUCTOR = re.compile(r"CXXConstructExpr 0x[0-9a-f]+ <[^>]*> 'TextArg' '(?:void )?\(([^)]*)\)'")


def kind_of(signature):
    if "double" in signature or "float" in signature:
        return "r"
    if "char" in signature and "*" in signature or "string" in signature:
        return "s"
    return "i"


def parse_nodes(lines):
    """The dump lines as (depth, text)."""
    nodes = []
    for line in lines:
        match = NODE.match(line)
        if not match:
            continue
        nodes.append((len(match.group(1)) // 2, line[len(match.group(1)):]))
    return nodes


def children(nodes, index):
    depth = nodes[index][0]
    result = []
    i = index + 1
    while i < len(nodes) and nodes[i][0] > depth:
        if nodes[i][0] == depth + 1:
            result.append(i)
        i += 1
    return result


def subtree(nodes, index):
    depth = nodes[index][0]
    i = index + 1
    while i < len(nodes) and nodes[i][0] > depth:
        yield i
        i += 1


def calls_of(dump):
    """(file, line, table, [keys], kinds) of every match of one clang-query output."""
    result = []
    for block in re.split(r"\nMatch #\d+:\n", dump)[1:]:
        lines = block.split("\n")
        start = next((i for i, line in enumerate(lines) if re.match(r"(CXXMember)?CallExpr ", line)), None)
        if start is None:
            continue
        nodes = parse_nodes(lines[start:])
        location = LOCATION.search(nodes[0][1])
        if not location:
            continue
        top = children(nodes, 0)
        if len(top) < 3:
            continue
        callee_node, key_node, list_node = top[0], top[-2], top[-1]
        callee = " ".join(nodes[i][1] for i in [callee_node, *subtree(nodes, callee_node)])
        table = "server" if "formatStringForKey" in callee else "content"
        keys = [STRING.search(nodes[i][1]).group(1) for i in [key_node, *subtree(nodes, key_node)]
                if STRING.search(nodes[i][1])]
        kinds = ""
        init_list = next((i for i in subtree(nodes, list_node) if nodes[i][1].startswith("InitListExpr")), None)
        if init_list is not None:
            for argument in children(nodes, init_list):
                for i in [argument, *subtree(nodes, argument)]:
                    constructor = CONSTRUCTOR.search(nodes[i][1])
                    if constructor:
                        kinds += kind_of(constructor.group(1))
                        break
                else:
                    kinds += "?"
        result.append((location.group(1), int(location.group(2)), table, keys, kinds))
    return result


def without_compiled_headers(database, folder):
    """Writes the compile database into folder with each precompiled header's source copied there:
    the build's compiled header beside the source is GCC's, which clang refuses, while a copy alone
    is read as text (the same declarations, seen by clang)."""
    with open(database) as f:
        entries = json.load(f)
    copies = {}
    for entry in entries:
        arguments = entry.get("arguments") or shlex.split(entry["command"])
        for i, argument in enumerate(arguments[:-1]):
            header = arguments[i + 1]
            if argument == "-include" and os.path.basename(header).startswith("cmake_pch."):
                if header not in copies:
                    copies[header] = os.path.join(folder, str(len(copies)), os.path.basename(header))
                    os.makedirs(os.path.dirname(copies[header]))
                    shutil.copyfile(os.path.join(entry["directory"], header), copies[header])
                arguments[i + 1] = copies[header]
        entry.pop("command", None)
        entry["arguments"] = arguments
    with open(os.path.join(folder, "compile_commands.json"), "w") as f:
        json.dump(entries, f)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    source, build = sys.argv[1], sys.argv[2]
    tool = shutil.which("clang-query") or next(
        (shutil.which(f"clang-query-{v}") for v in range(20, 10, -1) if shutil.which(f"clang-query-{v}")), None)
    if not tool:
        sys.exit("clang-query is not installed")
    database = os.path.join(build, "compile_commands.json")
    if not os.path.exists(database):
        sys.exit(f"no {database}: configure with CMAKE_EXPORT_COMPILE_COMMANDS")
    classes = os.path.realpath(os.path.join(source, "Classes"))
    with open(database) as f:
        compiled = {os.path.realpath(entry["file"]) for entry in json.load(f)}
    scratch = tempfile.TemporaryDirectory(prefix="text-format-calls-")
    without_compiled_headers(database, scratch.name)
    # The names of the formatting functions, then the files that call one of them (a header's
    # calls are seen through the files that include it).
    sources = {}
    for folder, _, names in os.walk(classes):
        for name in sorted(names):
            if name.endswith((".cpp", ".h")):
                path = os.path.realpath(os.path.join(folder, name))
                with open(path, encoding="utf-8", errors="replace") as f:
                    sources[path] = f.read()
    declared = re.compile(r"(\w+)\s*\(\s*const char\s*\*\s*\w*\s*,\s*std::initializer_list<TextArg>")
    functions = {name for text in sources.values() for name in declared.findall(text)}
    called = re.compile(r"\b(?:%s)\s*\(" % "|".join(sorted(functions)))
    files = [path for path, text in sources.items() if path.endswith(".cpp") and path in compiled and called.search(text)]
    jobs = max(1, min(4, len(files)))
    batches = [files[i::jobs] for i in range(jobs)]

    def run(batch):
        command = [tool, "-p", scratch.name, "-c", "set output dump", "-c", MATCHER, *batch]
        done = subprocess.run(command, capture_output=True, text=True, errors="replace")
        # A file the tool cannot compile would hide its calls.
        errors = [line for line in done.stderr.splitlines() if " error: " in line or line.startswith("Error")]
        return done.stdout, errors

    seen = set()
    failed = []
    with ThreadPoolExecutor(jobs) as pool:
        for dump, errors in pool.map(run, batches):
            failed += errors
            for file, line, table, keys, kinds in calls_of(dump):
                for key in keys or ["?"]:
                    entry = (os.path.relpath(file, source), line, table, key, kinds)
                    if entry not in seen and os.path.realpath(file).startswith(classes):
                        seen.add(entry)
    if failed:
        sys.exit("clang-query could not read every file:\n" + "\n".join(failed[:20]))
    for file, line, table, key, kinds in sorted(seen):
        print(f"{file}:{line}\t{table}\t{key}\t{kinds}")


if __name__ == "__main__":
    main()
