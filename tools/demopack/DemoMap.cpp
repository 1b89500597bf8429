/*
 * Builds two maps, the city and the stages' hills, each as a description file and a set of JPEG
 * tiles. The houses and the pond are shared by drawGround, which paints them, and groundFile,
 * which blocks their cells, so moving one changes the picture and the walk grid together. Each
 * writer stores the phoneConfig first, then paints the whole ground in memory and passes
 * rectangles of it to writeJpeg. The first failed write fills the error text and stops, leaving
 * the files already written in place. The variation in the ground comes from a hash of
 * coordinates, so every run paints the same picture.
 */
#include "tools/demopack/DemoMap.h"

#include "tools/demopack/DemoCanvas.h"

#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace demopack {

namespace {

// Side of a walk cell in map pixels; it sets the grid's column and row counts and the point at
// which each cell is tested.
constexpr int kCell = 25;

// A rectangle in map pixels, y downwards. Its right and bottom edges are exclusive, so a box at x
// 180 with width 420 holds 180 to 599.
struct Box {
    int x, y, w, h;
    bool contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

// The houses of the city (walls block walking) and the pond.
const Box kHouses[] = {{180, 180, 420, 300}, {1320, 200, 380, 280}, {240, 1080, 460, 300}, {1380, 1120, 420, 260}};
constexpr double kPondX = 1760, kPondY = 560, kPondRx = 190, kPondRy = 120;

// Ellipse test: each distance is divided by its radius, so the rim lies at 1. The pond reaches
// from x 1570 to 1950 and from y 440 to 680.
bool inPond(double x, double y) {
    const double dx = (x - kPondX) / kPondRx;
    const double dy = (y - kPondY) / kPondRy;
    return dx * dx + dy * dy <= 1.0;
}

// Two crossing bands, 140 pixels wide each; the drawing and the tree placement use it, the walk
// grid does not.
bool onRoad(int x, int y) {
    return (y >= 820 && y < 960) || (x >= 960 && x < 1100);
}

// A small repeatable noise for the grass and the stones.
int noise(int x, int y) {
    // Unsigned arithmetic lets the products wrap with a defined result, where signed overflow
    // would be undefined. The mask at the end keeps the result within 0 to 255.
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return int((h ^ (h >> 16)) & 0xff);
}

// With t = 1 mix goes all the way to its second value, so the same jitter is added to red, green
// and blue and mainly the brightness changes.
engine::Color4 shade(int r, int g, int b, int jitter) {
    return engine::Color4(mix(r, r + jitter, 1.0), mix(g, g + jitter, 1.0), mix(b, b + jitter, 1.0), 255);
}

// How a ground is painted: the city's, or the bandits' hills of the dungeon stages laid out on the
// same walk grid (their huts where the city's houses stand, a dirt track for the flagstones).
struct GroundLook {
    // Selects patterns as well as colours: flagstones or ruts, the tree tints, and planks on the
    // walls.
    bool city;
    // The looks below are filled by position, so a colour added or moved here must be added or
    // moved in both of them. Some colours serve twice: joint also paints the hills' ruts and
    // pebbles, ridge also their planks.
    engine::Color4 grass, road, joint, pondDeep, pondShallow, bank;
    engine::Color4 roof, roofLow, roofRow, ridge, wall, window;
};

const GroundLook kCityLook{true,
                           engine::Color4(78, 132, 62, 255),
                           engine::Color4(176, 166, 146, 255),
                           engine::Color4(112, 104, 92, 255),
                           engine::Color4(40, 96, 150, 255),
                           engine::Color4(90, 150, 190, 255),
                           engine::Color4(150, 140, 110, 255),
                           engine::Color4(120, 124, 138, 255),
                           engine::Color4(92, 96, 108, 255),
                           engine::Color4(70, 74, 86, 255),
                           engine::Color4(60, 60, 70, 255),
                           engine::Color4(150, 52, 40, 255),
                           engine::Color4(224, 198, 140, 255)};

const GroundLook kHillsLook{false,
                            engine::Color4(104, 118, 58, 255),
                            engine::Color4(150, 116, 78, 255),
                            engine::Color4(120, 90, 60, 255),
                            engine::Color4(46, 70, 60, 255),
                            engine::Color4(86, 112, 90, 255),
                            engine::Color4(120, 100, 70, 255),
                            engine::Color4(132, 96, 58, 255),
                            engine::Color4(99, 72, 43, 255),
                            engine::Color4(96, 66, 38, 255),
                            engine::Color4(70, 46, 26, 255),
                            engine::Color4(88, 60, 38, 255),
                            engine::Color4(200, 150, 80, 255)};

engine::Color4 shade(const engine::Color4& c, int jitter) {
    return shade(c.r, c.g, c.b, jitter);
}

// The whole ground picture, top row first.
Canvas drawGround(const GroundLook& look) {
    // Painted in layers, each over the last: grass, road and pond first, then trees, then houses.
    // A house therefore covers a crown that reaches its walls.
    Canvas ground(DemoCity::kWidth, DemoCity::kHeight);
    for (int y = 0; y < ground.height; ++y)
        for (int x = 0; x < ground.width; ++x) {
            // Gives -12 to 11, a jitter around zero that keeps the average brightness of the
            // ground; n / 2 below gives -6 to 5 for calmer surfaces.
            const int n = noise(x, y) % 24 - 12;
            engine::Color4 c = shade(look.grass, n);
            if (onRoad(x, y)) {
                if (look.city) {
                    // Flagstones: a grid of slabs with dark joints.
                    const bool joint = (x % 56) < 3 || (y % 40) < 3;
                    c = joint ? shade(look.joint, n / 2) : shade(look.road, n);
                } else {
                    // A trodden dirt track: two darker wheel ruts along it, a few pebbles.
                    const bool across = y >= 820 && y < 960;
                    // The side is measured across the track and the wobble along it. Where the
                    // roads cross, the horizontal one wins. The ruts are centred 28 pixels either
                    // side of the road's middle: 862 and 918 around 890, or 1002 and 1058 around
                    // 1030.
                    const int side = across ? y : x, first = across ? 862 : 1002;
                    // Dividing by 40 keeps one offset of -2 to 2 for 40 pixels of track, so the
                    // ruts shift in short stretches instead of fraying at every pixel.
                    const int wobble = (noise(across ? x / 40 : y / 40, 3) % 5) - 2;
                    const bool rut = std::abs(side - first - wobble) < 4 || std::abs(side - first - 56 - wobble) < 4;
                    // Sampling in blocks of 3 makes a pebble 3 x 3 pixels. Of the 256 noise values
                    // five are multiples of 61, so about one block in fifty is a pebble.
                    const bool pebble = noise(x / 3, y / 3) % 61 == 0;
                    c = rut || pebble ? shade(look.joint, n / 2) : shade(look.road, n / 2);
                }
            }
            if (inPond(x, y)) {
                // The root of the sum inPond tests: 0 in the middle, 1 at the rim, which fits
                // mix's range and runs from the deep to the shallow colour.
                const double depth = std::hypot((x - kPondX) / kPondRx, (y - kPondY) / kPondRy);
                c = engine::Color4(mix(look.pondDeep.r, look.pondShallow.r, depth),
                                   mix(look.pondDeep.g, look.pondShallow.g, depth),
                                   mix(look.pondDeep.b, look.pondShallow.b, depth), 255);
            } else if (inPond(x - 6, y - 6) || inPond(x + 6, y + 6)) {
                // The bank is what two copies of the pond, moved 6 pixels down-right and up-left,
                // cover beyond the pond itself, so it is widest along that diagonal.
                c = shade(look.bank, n);
            }
            ground.set(x, y, c);
        }
    // Trees: round crowns with a darker rim and a shadow below.
    for (int i = 0; i < 46; ++i) {
        // The remainder is taken before 60 is added: a noise of 250 gives 2000 % 1928 = 72, so tx
        // is 132. The margin of 60 exceeds the largest reach of a tree, 55 pixels, so none is cut
        // by the map's edge.
        const int tx = 60 + noise(i, 7) * 8 % (DemoCity::kWidth - 120);
        const int ty = 60 + noise(7, i) * 6 % (DemoCity::kHeight - 120);
        if (onRoad(tx, ty) || inPond(tx, ty))
            continue;
        // Each house is grown by 40 pixels on all sides. Only the trunk point is tested, here as
        // for road and pond, so a crown may still hang over them.
        bool inHouse = false;
        for (const Box& house : kHouses)
            inHouse = inHouse || Box{house.x - 40, house.y - 40, house.w + 80, house.h + 80}.contains(tx, ty);
        if (inHouse)
            continue;
        // Gives a radius of 26 to 43.
        const int radius = 26 + noise(i, i) % 18;
        for (int y = -radius - 8; y <= radius + 12; ++y)
            for (int x = -radius - 8; x <= radius + 8; ++x) {
                const double d = std::hypot(x, y);
                // A flattened ellipse centred 0.7 of the radius below the crown. For radius 40 it
                // spans 50 pixels to each side and 25 up and down, around a point 28 pixels lower;
                // the loop's bounds trim its outermost edge.
                const double s = std::hypot(x * 0.8, (y - radius * 0.7) * 1.6);
                if (d <= radius) {
                    const double t = d / radius;
                    const int n = noise(tx + x, ty + y) % 20;
                    // The hills' pines are darker and bluer than the city's trees.
                    const int g = look.city ? mix(118, 70, t) : mix(96, 54, t);
                    // Only green takes the noise, at most 9 on top of 118, so the sum stays within
                    // a byte.
                    ground.set(tx + x, ty + y,
                               engine::Color4(mix(46, 22, t), std::uint8_t(g + n / 2),
                                              look.city ? mix(40, 24, t) : mix(52, 34, t), 255));
                } else if (s <= radius) {
                    ground.set(tx + x, ty + y, engine::Color4(44, 80, 38, 255));
                }
            }
    }
    // Houses: tiled roofs with a ridge (the hills' huts thatched, in rows of straw), walls showing
    // below, a door towards the road.
    for (const Box& house : kHouses) {
        // The lowest quarter is wall, the rest roof. For a height of 300 the wall is 75 and starts
        // at row 225.
        const int wall = house.h / 4;
        for (int y = 0; y < house.h; ++y)
            for (int x = 0; x < house.w; ++x) {
                engine::Color4 c;
                if (y >= house.h - wall) {
                    c = look.wall;
                    if (!look.city && (x % 24) < 2)
                        c = look.ridge; // the huts' planks
                    // The door is 55 pixels wide around the middle and starts 12 rows below the
                    // roof, reaching the ground.
                    const bool door = std::abs(x - house.w / 2) < 28 && y >= house.h - wall + 12;
                    if (door)
                        c = engine::Color4(70, 36, 24, 255);
                    // Every second 60-pixel band holds a window, starting with 60 to 119. The door
                    // takes precedence, and strips of wall stay above and below the panes.
                    if ((x / 60) % 2 == 1 && !door && y < house.h - 18 && y > house.h - wall + 14)
                        c = look.window; // windows
                } else {
                    // Distance from the roof's middle line, 0 there and 1 at its edges. With 225
                    // roof rows the middle is 112.5, and the ridge, t below 0.06, covers rows 106
                    // to 119.
                    const double t = std::abs(double(y) - (house.h - wall) / 2.0) / ((house.h - wall) / 2.0);
                    const bool ridge = t < 0.06;
                    const bool row = (y % 16) < 2;
                    c = ridge ? look.ridge
                        : row ? look.roofRow
                              : engine::Color4(mix(look.roof.r, look.roofLow.r, t), mix(look.roof.g, look.roofLow.g, t),
                                               mix(look.roof.b, look.roofLow.b, t), 255);
                }
                // Eaves: the roof's corners turn up a little.
                if (y < 10 && (x < 10 - y || x > house.w - 10 + y))
                    continue;
                // The corner pixels skipped above keep the ground or tree painted earlier.
                ground.set(house.x + x, house.y + y, c);
            }
    }
    return ground;
}

// Encodes one rectangle of the picture. The rectangle must lie wholly inside it, because the
// pixels are indexed directly and not clipped as Canvas::set does. Alpha is dropped, since JPEG
// has none.
bool writeJpeg(const fs::path& path, const Canvas& picture, int left, int top, int width, int height) {
    std::vector<unsigned char> rgb(std::size_t(width) * std::size_t(height) * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const engine::Color4& c =
                picture.pixels[std::size_t(top + y) * std::size_t(picture.width) + std::size_t(left + x)];
            unsigned char* p = &rgb[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
        }
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The handler must be set before jpeg_create_compress, which already reports through it. The
    // standard one ends the process on a fatal error, so a false result here comes from writeFile.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    // With a null buffer and size 0 the library allocates the memory itself and enlarges it as
    // needed; the caller has to free it.
    jpeg_mem_dest(&info, &bytes, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that comes first; they also set a quality, so
    // jpeg_set_quality has to follow.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 85, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = &rgb[std::size_t(info.next_scanline) * std::size_t(width) * 3];
        jpeg_write_scanlines(&info, &row, 1);
    }
    // Finishing flushes the last data and stores the final pointer and size in bytes and size, so
    // neither may be read earlier. Destroying the compressor leaves that buffer alone.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    const bool written = writeFile(path, std::string(reinterpret_cast<const char*>(bytes), size));
    std::free(bytes);
    return written;
}

// Appends four bytes, highest first: 13101, which is 0x332D, becomes 00 00 33 2D. The unsigned
// cast makes the shift plain for negative values too.
void int32(std::string& out, std::int32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(char((std::uint32_t(value) >> shift) & 0xff));
}

// Two bytes, highest first. Only the low 16 bits are kept, so a count or length must not exceed
// 65535.
void int16(std::string& out, int value) {
    out.push_back(char((std::uint16_t(value) >> 8) & 0xff));
    out.push_back(char(std::uint16_t(value) & 0xff));
}

// The length prefix counts bytes, not characters: a three-character Chinese name takes nine in
// UTF-8.
void text(std::string& out, const std::string& value) {
    int16(out, int(value.size()));
    out += value;
}

// The header and the walk grid of a map on the city's layout, without objects.
std::string groundFile(int mapId, const std::string& name) {
    // Rounded up so that a partial cell at the edge still counts: 2048 / 25 gives 82 columns and
    // 1536 / 25 gives 62 rows.
    const int cols = (DemoCity::kWidth + kCell - 1) / kCell;
    const int rows = (DemoCity::kHeight + kCell - 1) / kCell;
    std::string file;
    int32(file, mapId);
    text(file, name);
    int32(file, DemoCity::kWidth);
    int32(file, DemoCity::kHeight);
    int16(file, cols);
    int16(file, rows);
    // One byte a cell: 1 walkable, 0 blocked (walls of the houses, the pond).
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < cols; ++column) {
            // A cell is judged by its centre alone. The column centred at 1312 stays walkable
            // although a house begins at 1320, inside that cell.
            const int x = column * kCell + kCell / 2;
            const int y = row * kCell + kCell / 2;
            bool blocked = inPond(x, y);
            for (const Box& house : kHouses)
                blocked = blocked || house.contains(x, y);
            file.push_back(char(blocked ? 0 : 1));
        }
    return file;
}

} // namespace

std::string cityMapFile() {
    std::string file = groundFile(DemoCity::kMapId, "青石镇");
    // Objects: the NPCs (kind 2) and the dungeon portal.
    int16(file, 3);
    // Each object takes 14 bytes: id, 16-bit kind, x and y. The count written before the loop
    // covers these two and the portal after it, so it must change with the list.
    for (const auto& [id, x, y] :
         {std::tuple<int, int, int>{DemoCity::kQuestNpc, DemoCity::kQuestNpcX, DemoCity::kQuestNpcY},
          {DemoCity::kMonsterNpc, DemoCity::kMonsterNpcX, DemoCity::kMonsterNpcY}}) {
        int32(file, id);
        int16(file, 2);
        int32(file, x);
        int32(file, y);
    }
    // The dungeon portal (kind 8), named by its chapter.
    int32(file, DemoCity::kDungeonChapter);
    int16(file, 8);
    int32(file, DemoCity::kDungeonPortalX);
    int32(file, DemoCity::kDungeonPortalY);
    return file;
}

std::string stageGroundFile() {
    std::string file = groundFile(DemoStageGround::kMapId, "黑风岭");
    // The object count follows the grid even when there are no objects, keeping the layout of the
    // city's file.
    int16(file, 0);
    return file;
}

bool writeStageGround(const fs::path& out, std::string& error) {
    const fs::path folder = out / "map" / std::to_string(DemoStageGround::kMapId);
    if (!writeFile(folder / "phoneConfig", stageGroundFile())) {
        error = "cannot write " + (folder / "phoneConfig").string();
        return false;
    }
    // Drawn at half size: the dungeon map scales its tiles by 2 and lays them 1280 x 960 apart, the
    // last row and column ending at the map's bottom and right edges.
    const Canvas whole = drawGround(kHillsLook);
    Canvas half(DemoCity::kWidth / 2, DemoCity::kHeight / 2);
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x) {
            // Each half-size pixel is the mean of a 2 x 2 block, rounded down: 10, 11, 12 and 14
            // sum to 47 and give 11.
            int sum[3] = {0, 0, 0};
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const engine::Color4& c =
                        whole.pixels[std::size_t(2 * y + dy) * std::size_t(whole.width) + std::size_t(2 * x + dx)];
                    sum[0] += c.r;
                    sum[1] += c.g;
                    sum[2] += c.b;
                }
            half.set(x, y, engine::Color4(std::uint8_t(sum[0] / 4), std::uint8_t(sum[1] / 4), std::uint8_t(sum[2] / 4), 255));
        }
    // In half-size pixels a tile is 640 x 480 and the picture 1024 x 768, which makes two rows and
    // two columns.
    const int tileW = DemoStageGround::kTileWidth / 2, tileH = DemoStageGround::kTileHeight / 2;
    const int rows = (half.height + tileH - 1) / tileH, columns = (half.width + tileW - 1) / tileW;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const int left = column * tileW, width = std::min(tileW, half.width - left);
            // The last row is moved up to keep its full height: it starts at 288, not 480, and
            // repeats rows 288 to 479 of the tile above. The last column is narrowed instead, to
            // 384 pixels. This needs a picture at least one tile high.
            const int top = row + 1 < rows ? row * tileH : half.height - tileH;
            const fs::path tile = folder / (std::to_string(row) + "_" + std::to_string(column) + ".jpg");
            if (!writeJpeg(tile, half, left, top, width, tileH)) {
                error = "cannot write " + tile.string();
                return false;
            }
        }
    return true;
}

bool writeCityMap(const fs::path& out, std::string& error) {
    const fs::path folder = out / "map" / std::to_string(DemoCity::kMapId);
    if (!writeFile(folder / "phoneConfig", cityMapFile())) {
        error = "cannot write " + (folder / "phoneConfig").string();
        return false;
    }
    const Canvas ground = drawGround(kCityLook);
    const int side = DemoCity::kTileSide;
    // The city is cut at full size into 4 x 3 tiles. The size divides evenly by 512, so the min
    // calls matter only if the map's size or the tile side changes.
    for (int row = 0; row * side < DemoCity::kHeight; ++row)
        for (int column = 0; column * side < DemoCity::kWidth; ++column) {
            const int width = std::min(side, DemoCity::kWidth - column * side);
            const int height = std::min(side, DemoCity::kHeight - row * side);
            const fs::path tile = folder / (std::to_string(row) + "_" + std::to_string(column) + ".jpg");
            if (!writeJpeg(tile, ground, column * side, row * side, width, height)) {
                error = "cannot write " + tile.string();
                return false;
            }
        }
    return true;
}

} // namespace demopack
