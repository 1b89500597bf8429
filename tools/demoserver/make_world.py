#!/usr/bin/env python3
"""Writes the game server's script (tools/testserver's text form) from the demo world's readable
form, where a frame's body is a protobuf message in text format:

    make_world.py PROTO_FOLDER WORLD_TXT OUT_SCRIPT

In WORLD_TXT, a line "reply M C TYPE TEXT" or "frame M C TYPE TEXT" has its message (the full
name TYPE, e.g. game.GAccount.Msg_10_2_, with the fields TEXT) encoded by protoc into the hex body
of the step; every other line is copied as it stands. A line ending in a backslash goes on in the
next one. protoc refuses a message with an unknown field or a required field missing, and so does
this script (exit 1, naming the line).
"""

import os
import subprocess
import sys


def proto_files(folder):
    return sorted(name for name in os.listdir(folder) if name.endswith(".proto"))


def encode(folder, type_name, text):
    result = subprocess.run(["protoc", "-I", folder, "--encode=" + type_name] + proto_files(folder),
                            input=text.encode("utf-8"), capture_output=True, cwd=folder)
    if result.returncode != 0:
        raise ValueError(result.stderr.decode("utf-8", "replace").strip())
    return result.stdout.hex()


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    folder, source, target = sys.argv[1:]
    out = []
    with open(source, encoding="utf-8") as f:
        lines = f.read().split("\n")
    number, pending, first = 0, "", 0
    for line in lines:
        number += 1
        if line.endswith("\\"):
            if not pending:
                first = number
            pending += line[:-1] + " "
            continue
        if pending:
            line, pending = pending + line, ""
        else:
            first = number
        words = line.split(None, 4)
        if len(words) >= 4 and words[0] in ("reply", "frame") and "." in words[3]:
            text = words[4] if len(words) == 5 else ""
            extra = ""
            # A server time ends the line as in the script's own form.
            if " time=" in text:
                text, _, time = text.rpartition(" time=")
                extra = " time=" + time
            try:
                body = encode(folder, words[3], text) or "-"
            except ValueError as error:
                print(f"make_world: {source}:{first}: {error}", file=sys.stderr)
                return 1
            out.append(f"{words[0]} {words[1]} {words[2]} {body}{extra}  # {words[3]}")
        else:
            out.append(line)
    with open(target, "w", encoding="utf-8") as f:
        f.write("\n".join(out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
