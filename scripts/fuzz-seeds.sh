#!/usr/bin/env bash
# Writes the seed corpora of the fuzz targets into tests/fixtures/fuzz/<target>/: design data by
# configwriter, a script archive by scriptpacker, the rest by the small generator below. The
# regression inputs of faults the fuzzers found are kept beside them (files named regression-*)
# and are not rewritten here. JOBS=N limits the parallel jobs of building the two tools.
set -euo pipefail
cd "$(dirname "$0")/.."
usage="usage: [JOBS=N] fuzz-seeds.sh [BUILD_FOLDER]  (the build folder of the tools, default build)"
case "${1:-}" in
-h | --help) echo "$usage"; exit 0 ;;
-*) echo "fuzz-seeds.sh: unknown option \"$1\" ($usage)" >&2; exit 2 ;;
esac
[ $# -le 1 ] || { echo "fuzz-seeds.sh: one build folder only ($usage)" >&2; exit 2; }
source scripts/jobs.sh
build=${1:-build}
out=tests/fixtures/fuzz
cmake --build "$build" -j "$jobs" --target configwriter scriptpacker >/dev/null
mkdir -p "$out"

# Design data: the committed sample tables.
mkdir -p "$out/design_data"
"$build/tools/configwriter/configwriter" "$out/design_data/sample-tables" tests/fixtures/config >/dev/null

# A script archive of two modules, packed with the client's default archive password (its bytes
# differ from run to run: the encryption headers are random).
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/modules" "$out/script_archive"
printf 'local M = {}\nfunction M.add(a, b) return a + b end\nreturn M\n' >"$work/modules/util.lua"
printf 'print("started")\n' >"$work/modules/main.lua"
printf '{"pb": [], "proto": ["util"], "func": ["main"]}\n' >"$work/order.json"
password=$(sed -n 's/.*kDefaultScriptArchivePassword = "\(.*\)";/\1/p' Classes/data/GameSettings.h)
printf '{"scriptArchivePassword": "%s"}\n' "$password" >"$work/settings.json"
"$build/tools/scriptpacker/scriptpacker" "$work/modules" "$work/order.json" "$out/script_archive/two-modules" \
    --settings "$work/settings.json" >/dev/null

python3 - "$out" <<'PY'
import gzip, os, struct, sys, zlib

out = sys.argv[1]

def put(target, name, data):
    os.makedirs(os.path.join(out, target), exist_ok=True)
    with open(os.path.join(out, target, name), "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode())

def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

def png(width, height, colour_type=6, depth=8, rows=None):
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour_type]
    if rows is None:
        rows = b"".join(b"\0" + bytes(range(width * channels * depth // 8)) for _ in range(height))
    ihdr = struct.pack(">IIBBBBB", width, height, depth, colour_type, 0, 0, 0)
    extra = chunk(b"PLTE", b"\xff\0\0\0\0\xff") + chunk(b"tRNS", b"\x40") if colour_type == 3 else b""
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + extra + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")

def pvr2(kind, width, height, pixels):
    # kind: 0x10 RGBA4444, 0x12 RGBA8888, 0x13 RGB565, 0x16 I8, 0x17 AI88, 0x1B A8
    bpp = {0x10: 16, 0x12: 32, 0x13: 16, 0x16: 8, 0x17: 16, 0x1B: 8}[kind]
    header = struct.pack("<13I", 52, height, width, 0, kind, len(pixels), bpp, 0, 0, 0, 0, 0x21525650, 1)
    return header + pixels

def pvr3(format_low, width, height, pixels, metadata=b""):
    # format_low: the 8 channel letters and bit counts of an uncompressed layout
    header = struct.pack("<IIQIIIIIIIII", 0x03525650, 0, format_low, 0, 0, height, width, 1, 1, 1, 1, len(metadata))
    return header + metadata + pixels

# Images of every kind, and the inputs of faults found in the decoders.
put("image", "rgba.png", png(4, 3))
put("image", "grey.png", png(3, 2, 0))
put("image", "palette.png", png(2, 2, 3, rows=b"\0\0\1\0\1\0"))
put("image", "rgb16.png", png(2, 1, 2, 16))
put("image", "rgba8888.pvr", pvr2(0x12, 2, 2, bytes(range(16))))
put("image", "rgb565.pvr.gz", gzip.compress(pvr2(0x13, 2, 1, b"\x1f\x00\xe0\x07"), mtime=0))
put("image", "rgba8888-v3.pvr", pvr3(0x0808080861626772, 1, 2, bytes(range(8)), b"PVR\x03meta"))
put("image", "regression-i8-one-pixel.pvr", pvr2(0x16, 1, 1, b"\x4d"))
put("image", "regression-a8-one-pixel.pvr", pvr2(0x1B, 1, 1, b"\xc8"))
put("image", "regression-png-claims-4097x4097.png", png(4097, 4097, rows=b"\0" * 64))
put("image", "regression-png-claims-60000x60000.png", png(60000, 60000, rows=b"\0" * 64))
jpeg = open("tests/fixtures/render/two_colours.jpg", "rb").read()
put("image", "two-colours.jpg", jpeg)
sof = jpeg.find(b"\xff\xc0")
if sof < 0:
    sof = jpeg.find(b"\xff\xc2")
claimed = bytearray(jpeg)
claimed[sof + 5:sof + 9] = struct.pack(">HH", 4000, 4000)
put("image", "regression-jpeg-claims-4000x4000.jpg", bytes(claimed))
put("image", "regression-jpeg-cut.jpg", jpeg[: len(jpeg) * 2 // 3])

# Property lists, atlases (against a 64 x 32 texture) and particles.
def plist(body):
    return '<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0"><dict>' + body + "</dict></plist>\n"

put("property_list", "types.plist", plist(
    "<key>s</key><string>text &amp; more</string><key>i</key><integer>-12</integer><key>r</key><real>1.5e3</real>"
    "<key>t</key><true/><key>f</key><false/><key>a</key><array><string>x</string><dict/></array>"
    "<key>d</key><dict><key>n</key><integer>1</integer></dict>"))

def frame(name, rect, rotated=False):
    return ("<key>%s</key><dict><key>frame</key><string>%s</string><key>offset</key><string>{0,0}</string>"
            "<key>rotated</key><%s/><key>sourceSize</key><string>{8,8}</string></dict>") % (
                name, rect, "true" if rotated else "false")

def atlas(frames):
    return plist("<key>frames</key><dict>" + frames + "</dict><key>metadata</key><dict><key>format</key>"
                 "<integer>2</integer><key>textureFileName</key><string>sheet.png</string></dict>")

put("atlas", "two-frames.plist", atlas(frame("a.png", "{{0,0},{16,16}}") + frame("b.png", "{{16,0},{32,8}}", True)))
put("atlas", "texture-rect.plist", atlas(
    "<key>c.png</key><dict><key>textureRect</key><string>{{2,2},{10,4}}</string><key>spriteOffset</key>"
    "<string>{0,0}</string><key>spriteSourceSize</key><string>{10,4}</string><key>aliases</key><array>"
    "<string>c2.png</string></array></dict>"))
put("atlas", "regression-huge-frame.plist", atlas(frame("huge.png", "{{1000,0},{3e9,8}}")))
put("atlas", "regression-numbers.plist", atlas(
    "<key>w.png</key><dict><key>x</key><real>0</real><key>y</key><real>0</real><key>width</key><real>3e9</real>"
    "<key>height</key><real>4</real></dict><key>i.png</key><dict><key>x</key><real>0</real><key>y</key>"
    "<real>inf</real><key>width</key><real>4</real><key>height</key><real>4</real></dict>"))

particle = ("<key>maxParticles</key><integer>%s</integer><key>duration</key><real>-1</real>"
            "<key>particleLifespan</key><real>0.5</real><key>speed</key><real>100</real><key>angle</key>"
            "<real>90</real><key>emitterType</key><integer>%d</integer><key>maxRadius</key><real>40</real>"
            "<key>startColorAlpha</key><real>1</real><key>blendFuncSource</key><integer>770</integer>")
put("particles", "gravity.plist", plist(particle % ("50", 0)))
put("particles", "radius.plist", plist(particle % ("30", 1)))
put("particles", "regression-two-billion.plist", plist(particle % ("2000000000", 0)))

# Bitmap fonts (pages of 64 x 64 named page0.png, page1.png).
font = ('info face="Number" size=16\ncommon lineHeight=20 base=16 scaleW=64 scaleH=64 pages=2\n'
        'page id=0 file="page0.png"\npage id=1 file="page1.png"\nchars count=3\n'
        'char id=48 x=0 y=0 width=10 height=16 xoffset=0 yoffset=2 xadvance=12 page=0\n'
        'char id=49 x=10 y=0 width=10 height=16 xoffset=1 yoffset=2 xadvance=12 page=1\n'
        'char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=6 page=0\n'
        'kernings count=1\nkerning first=48 second=49 amount=-2\n')
put("bitmap_font", "two-pages.fnt", font)
put("bitmap_font", "regression-wide-glyph.fnt", font.replace("width=10 height=16 xoffset=1", "width=3e9 height=16 xoffset=1"))
put("bitmap_font", "regression-infinite-y.fnt", font.replace("x=10 y=0", "x=10 y=inf"))
put("bitmap_font", "regression-pages.fnt", font.replace("pages=2", "pages=3e9").replace("page=1", "page=4e9"))

# Design data whose tables carry columns of no bytes (type 7) with 32,767 rows each.
tables = 400
body = b"".join(struct.pack(">h", 1) + b"T" + struct.pack(">hh", 1, 32767) + b"\x07" for _ in range(tables))
put("design_data", "regression-byteless-rows", struct.pack(">i", tables) + body)

# StreamDataIn: a script of reads (op, length, start) then the data.
put("stream_data_in", "reads", bytes([4, 0, 0, 0, 1, 0, 0, 3, 2, 0, 4, 3, 1]) + b"\x00\x01\x02\x03\x04\x05\x06\x07")
put("stream_data_in", "negative-lengths", bytes([2, 3, 0xF0, 0, 4, 0x10, 0x80]) + b"abcdefgh")

# Frames: four piece sizes, then length-prefixed envelopes.
def frame_bytes(payload):
    return struct.pack(">I", len(payload)) + payload
put("frames", "two-frames", bytes([0, 1, 2, 3]) + frame_bytes(b"\x08\x01\x10\x02") + frame_bytes(b"\x08\x03"))
put("frames", "zero-and-huge", bytes([5, 5, 5, 5]) + struct.pack(">I", 0) + struct.pack(">I", 0x80000000))

def map_file(width, height, cols, rows, cells, objects=b"", count=None):
    head = struct.pack(">ih", 13201, 4) + b"town" + struct.pack(">iihh", width, height, cols, rows) + bytes(cells)
    return head if count is None else head + struct.pack(">h", count) + objects

def map_object(object_id, kind, x, y, extra=b""):
    return struct.pack(">ihii", object_id, kind, x, y) + extra

map_objects = (map_object(50001, 2, 120, 80) + map_object(7, 5, 40, 60, struct.pack(">iii", 13101, 100, 200))
               + map_object(8, 6, 10, 90) + map_object(9, 7, 150, 10) + map_object(30001, 8, 70, 30)
               + map_object(1, 21, 0, 0, struct.pack(">h", 2) + b"mm" + struct.pack(">h", 1) + b"n" + struct.pack(">i", 3))
               + map_object(2, 22, 0, 0, struct.pack(">h", 1) + b"e" + struct.pack(">ii", 4, 5)))
put("map_file", "town", map_file(200, 100, 8, 4, [1, 1, 0, 1, 3, 1, 1, 1] * 2 + [1, 0, 0, 0, 0, 0, 0, 1, 1] + [1] * 7,
                                 map_objects, 7))
put("map_file", "regression-huge-size-18-bytes", struct.pack(">ihiihh", 13201, 0, 0x7fffffff, 0x7fffffff, 0, 0))
put("map_file", "regression-npc-near-int-max", map_file(50, 25, 2, 1, [1, 1], map_object(1, 2, 0x7ffffffc, 10), 1))

put("csv", "table.csv", "id,name,value\n1,\"quoted, text\",3\n\n2,中文,4\r\n")
put("text_formatter", "placeholders", "\x00%d and %.2f and %s and %5lld%%")
put("text_formatter", "refused", "\x01%n %p %1$d %*d")
put("percent_encoding", "mixed", "a b&c=d/中文~._-")
put("user_defaults", "store.xml", '<?xml version="1.0" encoding="utf-8"?>\n<userDefaultsRoot><userName>player'
    '</userName><volume>0.5</volume><a>12</a></userDefaultsRoot>\n')
put("settings", "settings.json", '{"serverListUrl": "http://127.0.0.1/list", "a": 3, "flag": true}\n')
put("http_response", "ok", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello")
put("http_response", "chunked", "HTTP/1.1 404 Not Found\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n")
put("http_response", "short-body", "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nhalf")
put("utf8_text", "mixed", "abc 中文 \xf0\x9f\x98\x80 \xe4\xb8 \xff\xfe end")
put("lua_loader", "module.lua", "local M = {}\nfunction M.f(a, ...) return a and #{...} or nil end\nreturn M\n")
put("lua_loader", "syntax-error.lua", "local = function(")

import io, zipfile
def zipped(entries):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_DEFLATED) as archive:
        for name, data in entries:
            archive.writestr(zipfile.ZipInfo(name, (2020, 1, 1, 0, 0, 0)), data)
    return buffer.getvalue()
put("package_unpacker", "folders-and-files", zipped([("ui/", b""), ("ui/pvr/a.txt", b"a" * 300), ("b.txt", b"b")]))
put("package_unpacker", "no-folder-entries", zipped([("deep/er/c.txt", b"c")]))
put("package_unpacker", "parent-step", zipped([("../escape.txt", b"x"), ("a/../../y.txt", b"y")]))
# Rich text: the first byte picks the default colour.
put("rich_text", "chat", b"\x00</cyel" + "张三>: 你好</p091></n></mredgo>".encode() + b"\x01<x")
put("rich_text", "broken", b"\x02\xe7\x01\x9f\x9f</cred\xe4\x01\xb8>\xad\xff</e00")
# Bound calls: the call's number, then three doubles.
put("bound_call", "time", b"\x00" + struct.pack("<ddd", 1.6e12, 1, 0))
put("bound_call", "colour", b"\x04" + struct.pack("<ddd", 255, -0.5, 1e300))
# Pushes: the identifier's place in the handlers' lists (47: 80/4), the extra flag, the body.
put("push_handlers", "bag_grids", b"\x2f\x01\x08\xff\xff\xff\xff\x07")
put("push_handlers", "notice", b"\x08\x01\x0a\x04\x08\x01\x10\x02")
# Screens: the screen's place in the registry's list, whether the standard button pictures are
# there, then steps (0 reply: identifier, state, length, body; 1 tap a button; 2 tap a point;
# 3 drag; 4 back key; 5 frames).
def reply(identifier, state, body):
    return bytes([0, identifier, state, len(body)]) + body
def screen_steps(screen, *steps, buttons=1):
    return bytes([screen, buttons]) + b"".join(steps)
taps = b"".join(bytes([1, n]) for n in range(6))
put("screens", "open-and-close", screen_steps(0, bytes([5, 3])))
put("screens", "taps", screen_steps(3, taps, bytes([4])))
put("screens", "replies-and-taps", screen_steps(
    7, reply(0, 1, b"\x08\x01\x10\x02"), taps, reply(5, 1, b""), reply(9, 0, b"\x0a\x03abc\x10\x7f"), bytes([5, 40])))
put("screens", "drags", screen_steps(12, bytes([3, 40, 60, 200, 60]), bytes([3, 10, 200, 250, 20]), bytes([2, 128, 128])))
put("screens", "refusals", screen_steps(20, reply(1, 2, b"\x08\x96\x01"), reply(2, 2, b""), taps, bytes([4, 4])))
put("screens", "many-screens", screen_steps(33, taps, reply(3, 1, b"\x12\x04\x08\x01\x10\x01"), bytes([5, 89])))
put("screens", "no-button-pictures", screen_steps(5, taps, reply(4, 1, b""), buttons=0))
put("screens", "regression-formation-without-button-pictures", screen_steps(3, bytes([5, 1]), buttons=0))
# The activities and shop folders' screens (after the 77 of the three folders above: windows from
# 77, tabs from 108, parts from 124), the dungeon stage select (130), the dungeon map (131) and the
# boss map (132).
put("screens", "activity-list", screen_steps(95, taps, reply(2, 1, b"\x0a\x04\x08\x01\x10\x02"), taps, bytes([5, 30])))
put("screens", "shop-replies", screen_steps(81, reply(0, 1, b"\x0a\x06\x08\x01\x10\x05\x18\x02"), taps,
                                            reply(1, 0, b"\x08\x02"), bytes([4])))
put("screens", "mystery-shop", screen_steps(80, reply(0, 1, b"\x0a\x02\x08\x01"), taps, bytes([5, 60]), taps))
put("screens", "escort-list", screen_steps(119, reply(0, 1, b"\x0a\x04\x08\x05\x10\x01"), taps, bytes([3, 40, 128, 200, 128])))
put("screens", "idle-panel", screen_steps(125, reply(0, 1, b"\x08\x01\x10\x02\x18\x03"), bytes([5, 60]), taps))
put("screens", "login-award-part", screen_steps(127, taps, reply(1, 1, b"\x08\x01"), bytes([4])))
put("screens", "dungeon-select", screen_steps(130, reply(0, 1, b"\x0a\x06\x08\xad\x02\x10\x01"), taps, bytes([3, 200, 128, 40, 128])))
put("screens", "dungeon-map", screen_steps(131, bytes([5, 89]), taps, reply(3, 1, b"\x0a\x02\x08\x01"), bytes([2, 128, 100, 5, 60])))
# The idle panel (125) given a 220/3 (the 43rd identifier observed then) whose seat kind is
# 1934436611, and the sign-in window (90) given a 250/5 (the 46th) for day -2147483648.
def varint(n):
    n &= (1 << 64) - 1
    out = b""
    while True:
        low, n = n & 0x7F, n >> 7
        if not n:
            return out + bytes([low])
        out += bytes([low | 0x80])
put("screens", "regression-idle-seat-kind-overflow", screen_steps(125, reply(43, 1, b"\x08\x01\x10" + varint(1934436611))))
put("screens", "regression-sign-in-day-overflow", screen_steps(90, reply(46, 1, b"\x08" + varint(-2147483648))))
# The fishing window (107, picked as 240) without its pictures: two seconds pass.
put("screens", "regression-fishing-without-pictures", bytes.fromhex("f00105f03f023f"))
# The fishing window without its pictures given a 330/11 (the speed-up's reply) with no speed-up
# button shown.
put("screens", "regression-fishing-cooldown-cleared-without-button", bytes.fromhex("f000f9ffffff07003c3c"))
put("screens", "boss-map", screen_steps(132, reply(0, 1, b"\x0a\x08\x08\x32\x10\x64\x1a\x02ab"), taps,
                                        bytes([2, 60, 200]), bytes([5, 89]), reply(4, 2, b""), bytes([4])))
put("world_script", "steps", "expect 1 0 none\nframe 10 2 0801 time=1700000000000\nraw 00000000\nframe 10 3 -\n"
    "flush split=3,9\nawait 160 1\nreply 160 1 -\npause 30\nclose\n")
PY
# The demo session is the session script's seed.
mkdir -p "$out/session_script"
cp tools/demoserver/session.txt "$out/session_script/demo"
echo "fuzz-seeds: wrote $out"
