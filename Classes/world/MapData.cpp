/*
 * Decodes a map's binary description into sizes, a walk grid, portals, NPC places and reference
 * points. The constructor picks the id and calls load, which reads the file and hands its bytes to
 * parse; a failure in either leads to one retry with the fallback id. parse makes a single forward
 * pass over header, cells and an optional object list, so every read relies on the ones before it
 * having consumed exactly their bytes. It empties the map first and again on each failure, so no
 * half-read map remains. Single cells are decoded later from the kept flag bytes.
 */
#include "world/MapData.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "ui/GameHelper.h"

#include <algorithm>
#include <cstdint>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The part shared by all object records: id 4, kind 2, x 4 and y 4 bytes, 14 together.
constexpr int kRecordHeaderBytes = 14;

std::string mapFilePath(int mapId) {
    engine::FileUtils& files = engine::FileUtils::shared();
    const std::string downloaded = files.writablePath() + "loaddir/map/" + std::to_string(mapId) + "/phoneConfig";
    if (files.exists(downloaded)) {
        engine::log("in pathToSave");
        return downloaded;
    }
    return files.fullPathForQuietly("map/" + std::to_string(mapId) + "/phoneConfig");
}

// Big-endian reads over the caller's bytes. A read past the end yields zeros, leaves the position at the end and
// marks the reader failed for good.
class Reader {
public:
    // The bytes are not copied and must outlive the reader. They are read as unsigned, since a
    // signed 0xFF would spread ones over the higher bytes when take joins them.
    Reader(const char* bytes, int length) : bytes_(reinterpret_cast<const unsigned char*>(bytes)), length_(length) {}

    int readInt() { return static_cast<int>(take(4)); }
    // The 16-bit cast keeps the sign: FF FF gives -1, not 65535, which is how callers notice
    // negative lengths and counts.
    int readShort() { return static_cast<std::int16_t>(take(2)); }
    // The next `count` bytes in place, or null (and failed) when fewer remain.
    const char* skip(int count) {
        // Comparing with what remains, instead of adding count to the position, cannot overflow. A
        // count of 0 succeeds even at the end of the data.
        if (count < 0 || count > remaining()) {
            fail();
            return nullptr;
        }
        const char* at = reinterpret_cast<const char*>(bytes_ + position_);
        position_ += count;
        return at;
    }
    int position() const { return position_; }
    int remaining() const { return length_ - position_; }
    bool failed() const { return failed_; }

private:
    std::uint32_t take(int count) {
        if (count > remaining()) {
            fail();
            return 0;
        }
        // The first byte ends up highest: 01 02 gives 1 * 256 + 2 = 258.
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i)
            value = value << 8 | bytes_[position_ + i];
        position_ += count;
        return value;
    }
    void fail() {
        failed_ = true;
        position_ = length_;
    }

    const unsigned char* bytes_;
    int length_;
    int position_ = 0;
    bool failed_ = false;
};

// A text of `length` bytes, or false when the length is negative or runs past the data.
bool readText(Reader& in, int length, std::string& out) {
    // A bad length is turned down before the reader moves, so the logged position is where the
    // text would have begun. When the length itself could not be read it arrives here as 0, and
    // the failed() test at the end catches that.
    if (length < 0 || length > in.remaining())
        return false;
    const char* at = in.skip(length);
    out.assign(at ? at : "", at ? static_cast<std::size_t>(length) : 0);
    return !in.failed();
}

// The kinds whose position the map layers use: NPCs, portals and the two reference points.
bool placed(int kind) {
    return kind == 2 || kind == 5 || kind == 6 || kind == 7 || kind == 8;
}

} // namespace

MapData::MapData(int mapId) {
    int wanted = mapId;
    if (!GameHelper::sharedGameHelper()->hasTheMapData(mapId)) {
        engine::log("没有该地图资源 mapid = %d，使用默认资源", mapId);
        // With the fallback already chosen here, the retry below is skipped, so the same file is
        // not tried twice.
        wanted = kFallbackMapId;
    }
    if (load(wanted))
        return;
    if (wanted != kFallbackMapId) {
        engine::log("MapData: map %d is unreadable, map %d used instead", wanted, kFallbackMapId);
        if (load(kFallbackMapId))
            return;
    }
    engine::log("MapData: no map could be read for id %d, the map is empty", mapId);
}

bool MapData::load(int mapId) {
    const std::string path = mapFilePath(mapId);
    std::string bytes;
    if (path.empty() || !engine::FileUtils::shared().readAll(path, bytes)) {
        engine::log("MapData: cannot read the map file of map %d", mapId);
        return false;
    }
    // The size is tested before it is narrowed to int, so parse never gets a wrapped length.
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX) || !parse(bytes.data(), static_cast<int>(bytes.size()))) {
        engine::log("MapData: the map file %s is damaged", path.c_str());
        return false;
    }
    loadedMapId = mapId;
    return true;
}

// grid points into gridRows_, whose entries point into gridValues_, so the three must be dropped
// together. loadedMapId is left alone; load sets it only after a successful parse.
void MapData::clear() {
    id = width = height = cols = rows = 0;
    name.clear();
    firstPoint = secondPoint = engine::Point();
    jumpPoints.clear();
    npcs.clear();
    cells.clear();
    gridValues_.reset();
    gridRows_.clear();
    grid = nullptr;
}

bool MapData::parse(const char* bytes, int length) {
    clear();
    jumpPoints.reserve(10);
    npcs.reserve(50);
    // Null bytes or a negative length become empty input, which then fails at the map name like
    // any short file.
    Reader in(bytes ? bytes : "", bytes ? std::max(length, 0) : 0);
    auto fail = [&](const char* what) {
        engine::log("MapData: %s at byte %d of %d", what, in.position(), length);
        clear();
        return false;
    };

    id = in.readInt();
    if (!readText(in, in.readShort(), name))
        return fail("map name past the end");
    width = in.readInt();
    height = in.readInt();
    engine::log("map name = %s", name.c_str());
    engine::log("width = %d", width);
    engine::log("height = %d", height);
    cols = in.readShort();
    rows = in.readShort();
    // One test covers the four reads above, because a failed reader stays failed and yields zeros.
    if (in.failed())
        return fail("header past the end");
    engine::log("block_col = %d, block_row = %d", cols, rows);
    if (cols < 0 || rows < 0)
        return fail("negative grid size");
    if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide) {
        engine::log("MapData: map size %d x %d is outside 0 to %d pixels", width, height, kMaxSide);
        clear();
        return false;
    }
    // Checked before anything is allocated, so the grid cannot ask for more cells than the file
    // has bytes. The largest product, 32767 x 32767, still fits an int for the skip below.
    const long long cellCount = static_cast<long long>(cols) * rows;
    if (cellCount > in.remaining())
        return fail("cells past the end");

    // One pass over the cell bytes: the flag bytes are kept as they are and the walk grid gets 1 for a blocked cell
    // (bit 0 clear) and 0 for a walkable one. Cell records are made on demand by getUnitDataByXY.
    const std::size_t cellTotal = static_cast<std::size_t>(cellCount);
    const auto* from = reinterpret_cast<const std::int8_t*>(in.skip(static_cast<int>(cellCount)));
    cells.assign(from, from + cellTotal);
    // The ints start uninitialised; the two loops below together write every one of them.
    gridValues_.reset(cellTotal > 0 ? new int[cellTotal] : nullptr);
    int* values = gridValues_.get();
    std::size_t i = 0;
#if defined(__SSE2__)
    // Sixteen cells at a time: the bytes' bit 0 flipped, widened to ints.
    const __m128i one = _mm_set1_epi8(1), zero = _mm_setzero_si128();
    // Only full blocks of sixteen are taken, so loads and stores stay inside both arrays. With 40
    // cells this loop does 32 and the next one the last 8.
    for (; i + 16 <= cellTotal; i += 16) {
        // andnot inverts its first operand: a byte 0x03 gives 0 (walkable), 0x02 gives 1
        // (blocked).
        const __m128i blocked = _mm_andnot_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i)), one);
        // Interleaving with zeros widens bytes to 16 and then 32 bits. The low half holds cells 0
        // to 7 and the high half 8 to 15, so the four stores keep the cell order.
        const __m128i low = _mm_unpacklo_epi8(blocked, zero), high = _mm_unpackhi_epi8(blocked, zero);
        auto* out = reinterpret_cast<__m128i*>(values + i);
        _mm_storeu_si128(out, _mm_unpacklo_epi16(low, zero));
        _mm_storeu_si128(out + 1, _mm_unpackhi_epi16(low, zero));
        _mm_storeu_si128(out + 2, _mm_unpacklo_epi16(high, zero));
        _mm_storeu_si128(out + 3, _mm_unpackhi_epi16(high, zero));
    }
#endif
    for (; i < cellTotal; ++i)
        values[i] = ~from[i] & 1;
    // The row table gets its final size before grid takes its address; resizing it later would
    // leave grid dangling.
    gridRows_.resize(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row)
        gridRows_[row] = values + static_cast<std::size_t>(row) * static_cast<std::size_t>(cols);
    grid = rows > 0 ? gridRows_.data() : nullptr;

    // A file may end right after its cells; that is a valid map without objects.
    if (in.remaining() == 0)
        return true;
    const int count = in.readShort();
    if (in.failed() || count < 0)
        return fail("bad object count");
    // Only a lower bound, 3 objects needing at least 42 bytes. Kinds with further fields are
    // checked again as they are read.
    if (static_cast<long long>(count) * kRecordHeaderBytes > in.remaining())
        return fail("objects past the end");
    for (int i = 0; i < count; ++i) {
        const int objectId = in.readInt();
        const int kind = in.readShort();
        const int x = in.readInt();
        const int y = in.readInt();
        if (in.failed())
            return fail("object record past the end");
        if (placed(kind) && (x < -kMaxSide || x > kMaxSide || y < -kMaxSide || y > kMaxSide)) {
            engine::log("MapData: object %d of kind %d at (%d, %d) lies beyond %d pixels", objectId, kind, x, y,
                        kMaxSide);
            clear();
            return false;
        }
        // Each kind must consume all its own fields, even those that are only logged, because the
        // next record starts at the following byte.
        switch (kind) {
        case 2:
            npcs.push_back({objectId, x, y});
            break;
        case 5: {
            MapJumpPointData portal{objectId, x, y, 0, 0, 0, kind};
            portal.sceneId = in.readInt();
            portal.targetX = in.readInt();
            portal.targetY = in.readInt();
            if (in.failed())
                return fail("portal record past the end");
            jumpPoints.push_back(portal);
            break;
        }
        case 6:
            // Flips y from the file's top-down axis to the node's bottom-up one: height 1000 and y
            // 300 give 700. A repeated record replaces the earlier point.
            firstPoint = engine::Point(float(x), float(height - y));
            break;
        case 7:
            secondPoint = engine::Point(float(x), float(height - y));
            break;
        case 8:
            jumpPoints.push_back({objectId, x, y, 0, 0, 0, kind});
            break;
        case 21: {
            std::string first;
            std::string second;
            if (!readText(in, in.readShort(), first) || !readText(in, in.readShort(), second))
                return fail("minimap text past the end");
            const int value = in.readInt();
            if (in.failed())
                return fail("minimap record past the end");
            engine::log("minimap --- %s-----%s-----%d", first.c_str(), second.c_str(), value);
            break;
        }
        case 22: {
            std::string text;
            if (!readText(in, in.readShort(), text))
                return fail("effect text past the end");
            const int a = in.readInt();
            const int b = in.readInt();
            if (in.failed())
                return fail("effect record past the end");
            engine::log("effect-----%s----%d----%d", text.c_str(), a, b);
            break;
        }
        default:
            break;
        }
    }
    // Bytes after the last counted record are ignored.
    return true;
}

MapUnitData MapData::getUnitDataByXY(int column, int row) const {
    MapUnitData cell;
    cell.column = column;
    cell.row = row;
    // This also covers an empty map, whose cols and rows are 0.
    if (column < 0 || row < 0 || column >= cols || row >= rows)
        return cell;
    // Row-major index: with 40 columns, column 3 of row 2 is byte 83.
    const std::int8_t raw = cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(cols) +
                                  static_cast<std::size_t>(column)];
    cell.raw = raw;
    cell.walkable = (raw & 0x01) != 0;
    cell.blocked = !cell.walkable;
    cell.cover = (raw & 0x02) != 0;
    cell.flag2 = (raw & 0x04) != 0;
    cell.flag3 = (raw & 0x08) != 0;
    return cell;
}
