/*
 * Loads the game's design tables from one packed binary file and finds rows in them by a cell's
 * value. A load runs in a fixed order: startOpenConfigFile reads the file into memory and returns
 * the table count, readNextFile decodes one table per call from a shared position, and
 * endOpenConfigFile drops the buffer. A table whose name has a route goes into its own member, and
 * others go into dataDict under their name. Integer look-ups on these tables use sorted indexes
 * built on demand, while other tables are scanned row by row.
 */
#include "data/ConfigDataHelper.h"

#include "data/GlobalDataObject.h"
#include "data/GoodsQuality.h"
#include "data/XDataDictElement.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

// Names run like spreadsheet columns: index 0 is a, 25 is z, 26 is aa and 51 is az.
const char* const kColumnKeys[52] = {"a",  "b",  "c",  "d",  "e",  "f",  "g",  "h",  "i",  "j",  "k",  "l",  "m",
                                     "n",  "o",  "p",  "q",  "r",  "s",  "t",  "u",  "v",  "w",  "x",  "y",  "z",
                                     "aa", "ab", "ac", "ad", "ae", "af", "ag", "ah", "ai", "aj", "ak", "al", "am",
                                     "an", "ao", "ap", "aq", "ar", "as", "at", "au", "av", "aw", "ax", "ay", "az"};

// Also the size of the fixed arrays in readNextFile, so a table's column count must be checked
// against it before they are filled.
constexpr int kMaxColumns = 52;
// A text cell is stored as a two-byte length and its bytes, an integer cell as four bytes. A
// column of another type takes no bytes in the file.
constexpr signed char kTextColumn = 1;
constexpr signed char kIntegerColumn = 0;

// Frees the rows of a table that failed halfway, while `built` is still the only holder of them.
void deleteRows(std::vector<XDataDictionary*>& rows) {
    for (XDataDictionary* row : rows)
        delete row;
    rows.clear();
}

// Big-endian reads over the file in memory; false, and nothing moved, when the data ends first.
class Cursor {
public:
    // The position is held by reference, so what one call reads moves the owner's position_ and
    // the next call goes on from there.
    Cursor(const std::string& data, std::size_t& position) : data_(data), position_(position) {}
    std::size_t position() const { return position_; }
    std::size_t remaining() const { return data_.size() - position_; }
    bool readShort(int& out) {
        if (remaining() < 2)
            return false;
        const auto* p = reinterpret_cast<const unsigned char*>(data_.data() + position_);
        // The cast through 16 bits restores the sign: bytes FF FE give -2. A stored length above
        // 32767 therefore comes out negative, and the callers refuse it.
        out = static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] << 8 | p[1]));
        position_ += 2;
        return true;
    }
    bool readInt(int& out) {
        if (remaining() < 4)
            return false;
        const auto* p = reinterpret_cast<const unsigned char*>(data_.data() + position_);
        // Each byte is widened to unsigned before the shift, because a first byte of 0x80 or more
        // shifted by 24 would not fit a signed int.
        out = static_cast<std::int32_t>(std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 |
                                        std::uint32_t{p[2]} << 8 | std::uint32_t{p[3]});
        position_ += 4;
        return true;
    }
    // The next bytes, in place; null when fewer remain.
    const char* take(std::size_t length) {
        // The pointer leads into the file buffer itself, so it must not be used after
        // endOpenConfigFile.
        if (remaining() < length)
            return nullptr;
        const char* bytes = data_.data() + position_;
        position_ += length;
        return bytes;
    }

private:
    const std::string& data_;
    std::size_t& position_;
};

} // namespace

ConfigDataHelper* ConfigDataHelper::sharedConfigDataHelper() {
    static ConfigDataHelper* instance = new ConfigDataHelper();
    return instance;
}

ConfigDataHelper::ConfigDataHelper() {
// Each route stores a pointer to the member, not the table it holds now, so routes stay right when
// a table is freed and created again.
#define CONFIG_DATA_ROUTE(member, name, accessor) routes_.emplace(name, &ConfigDataHelper::member);
    CONFIG_DATA_ROUTED_TABLES(CONFIG_DATA_ROUTE)
#undef CONFIG_DATA_ROUTE
    createTables();
}

ConfigDataHelper::~ConfigDataHelper() {
    freeTables();
}

// Gives every routed member an empty table, so look-ups before a load find no rows instead of a
// null table. The same tables are entered in designTables_, which makes them eligible for
// indexing.
void ConfigDataHelper::createTables() {
    dataDict = new XDataArrayDictionary();
    unuseArray = new XDataArray();
    designTables_.insert(unuseArray);
#define CONFIG_DATA_CREATE(member, name, accessor)                                                                     \
    member = new XDataArray();                                                                                         \
    designTables_.insert(member);
    CONFIG_DATA_ROUTED_TABLES(CONFIG_DATA_CREATE)
#undef CONFIG_DATA_CREATE
}

void ConfigDataHelper::freeTables() {
    endOpenConfigFile();
    // The indexes hold plain pointers to rows and are keyed by table address, so they go before
    // the rows and tables are deleted.
    indexes_.clear();
    designTables_.clear();
    delete dataDict; // deletes its tables and their rows
    dataDict = nullptr;
    if (unuseArray)
        unuseArray->removeAllObjects(true);
    delete unuseArray;
    unuseArray = nullptr;
// The null test is needed because a script may have cleared the member. Setting it to null
// afterwards lets createTables start again.
#define CONFIG_DATA_FREE(member, name, accessor)                                                                       \
    if (member)                                                                                                        \
        member->removeAllObjects(true);                                                                                \
    delete member;                                                                                                     \
    member = nullptr;
    CONFIG_DATA_ROUTED_TABLES(CONFIG_DATA_FREE)
#undef CONFIG_DATA_FREE
}

void ConfigDataHelper::resetForTests() {
    freeTables();
    createTables();
    loadingStopped_ = false;
    globalDataTarget_ = nullptr;
    frameSize = engine::Size();
    connectEvent = 0;
    gameId.clear();
    openId.clear();
    openKey.clear();
    uin.clear();
    payToken.clear();
    pfKey.clear();
    pf.clear();
    isInGame = false;
    isReconnecting = false;
    isRoleCreated = false;
}

const char* ConfigDataHelper::columnKey(int column) {
    return column >= 0 && column < kMaxColumns ? kColumnKeys[column] : nullptr;
}

int ConfigDataHelper::startOpenConfigFile() {
    endOpenConfigFile();
    loadingStopped_ = false;
    engine::FileUtils& files = engine::FileUtils::shared();
    // A config file in the writable directory takes precedence over the one found through the
    // search paths.
    const std::string downloaded = files.writablePath() + "loaddir/config";
    const std::string path = files.exists(downloaded) ? downloaded : files.fullPathFor("config");
    // Room for the whole file at once, so that reading it does not leave a buffer up to twice
    // its size behind.
    std::error_code sizeError;
    // With the error code a missing file does not throw here; the reserve is skipped and readAll
    // decides whether the load fails.
    const auto size = std::filesystem::file_size(path, sizeError);
    if (!sizeError && size <= static_cast<std::uintmax_t>(INT_MAX))
        file_.reserve(static_cast<size_t>(size));
    if (!files.readAll(path, file_)) {
        engine::log("config file %s could not be read", path.c_str());
        endOpenConfigFile();
        return 0;
    }
    // Offsets are cast to int for the log lines, so a buffer beyond INT_MAX is refused. The test
    // is on the bytes actually read, since the size asked for earlier may have been unavailable.
    if (file_.size() > static_cast<size_t>(INT_MAX)) {
        engine::log("config file %s is too large (%zu bytes)", path.c_str(), file_.size());
        endOpenConfigFile();
        return 0;
    }
    fileOpen_ = true;
    Cursor in(file_, position_);
    int count = 0;
    // Reading the count moves position_ to 4, where the first table starts. The count is only
    // returned, so the caller must make that many readNextFile calls; one made at the end of the
    // data stops the load with "no table header".
    if (!in.readInt(count) || count < 0) {
        engine::log("config file %s damaged: table count %d at offset 0", path.c_str(), count);
        loadingStopped_ = true;
        endOpenConfigFile();
        return 0;
    }
    engine::log("config num = %d", count);
    return count;
}

// Tables carry no total length, so after damage the start of the next one is unknown. The flag
// makes later readNextFile calls return at once, until startOpenConfigFile clears it; tables
// already loaded stay.
void ConfigDataHelper::stopLoading(const std::string& name, int offset, const char* reason) {
    engine::log("config table \"%s\" at offset %d is damaged (%s); loading stopped", name.c_str(), offset, reason);
    loadingStopped_ = true;
}

void ConfigDataHelper::readNextFile() {
    if (!fileOpen_ || loadingStopped_)
        return;
    Cursor in(file_, position_);
    // Kept from before the first read, so log lines name the start of the damaged table and not
    // the spot where reading failed.
    const int offset = static_cast<int>(in.position());
    std::string name;

    int nameLength = 0;
    if (!in.readShort(nameLength))
        return stopLoading(name, offset, "no table header");
    // A negative length is caught before the cast to size_t, which would turn it into a huge
    // number. Zero is accepted and gives an empty name.
    const char* nameBytes = nameLength < 0 ? nullptr : in.take(static_cast<size_t>(nameLength));
    if (!nameBytes)
        return stopLoading(name, offset, "name length outside the data");
    name.assign(nameBytes, static_cast<size_t>(nameLength));

    int columns = 0;
    int rows = 0;
    if (!in.readShort(columns) || !in.readShort(rows))
        return stopLoading(name, offset, "counts run past the data");
    if (columns < 0 || rows < 0)
        return stopLoading(name, offset, "negative column or row count");
    // Must come before the copy into types, which has room for 52 entries.
    if (columns > kMaxColumns)
        return stopLoading(name, offset, "more than 52 columns");
    const char* typeBytes = in.take(static_cast<size_t>(columns));
    if (!typeBytes)
        return stopLoading(name, offset, "column types run past the data");
    signed char types[kMaxColumns];
    std::memcpy(types, typeBytes, static_cast<size_t>(columns));

    // Each row takes at least this many bytes: a row count that cannot fit in what the data has
    // left is refused before anything is built. Every row also counts one byte against the whole
    // file, a row whose columns carry no bytes too, so that the rows of all tables together never
    // outnumber the file's bytes.
    std::size_t rowBytes = 0;
    // Two text columns and one integer column need at least 2 + 2 + 4 = 8 bytes a row, so 100 rows
    // are refused when fewer than 800 bytes remain. Text counts only its length prefix here; its
    // bytes are checked cell by cell.
    for (int c = 0; c < columns; ++c)
        rowBytes += types[c] == kTextColumn ? 2 : types[c] == kIntegerColumn ? 4 : 0;
    if (rowBytes * static_cast<size_t>(rows) > in.remaining() ||
        rowsCounted_ + static_cast<size_t>(rows) > file_.size())
        return stopLoading(name, offset, "rows run past the data");
    rowsCounted_ += static_cast<size_t>(rows);

    std::vector<XDataDictionary*> built;
    built.reserve(static_cast<size_t>(rows));
    // Cells only point at their characters: text in file_, integers in digits, which the next row
    // overwrites. Twelve characters are enough for an int, the longest being -2147483648 with 11.
    XDataDictionary::ColumnText cells[kMaxColumns];
    char digits[kMaxColumns][12];
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            XDataDictionary::ColumnText& cell = cells[c];
            // Clears what the previous row left, so a column of neither known type goes to the row
            // as a default cell.
            cell = XDataDictionary::ColumnText();
            if (types[c] == kTextColumn) {
                int length = 0;
                const char* bytes =
                    in.readShort(length) && length >= 0 ? in.take(static_cast<size_t>(length)) : nullptr;
                // One bad cell discards the whole table. Rows are added to a table only after all
                // of them have been decoded, so no half-read table can be found.
                if (!bytes) {
                    deleteRows(built);
                    return stopLoading(name, offset, "text cell outside the data");
                }
                cell = {bytes, static_cast<std::uint32_t>(length), true};
            } else if (types[c] == kIntegerColumn) {
                int value = 0;
                if (!in.readInt(value)) {
                    deleteRows(built);
                    return stopLoading(name, offset, "integer cell outside the data");
                }
                // to_chars writes no terminating zero, so the length comes from where it stopped:
                // 120 gives a length of 3.
                const auto result = std::to_chars(digits[c], digits[c] + sizeof digits[c], value);
                cell = {digits[c], static_cast<std::uint32_t>(result.ptr - digits[c]), true};
            }
        }
        auto* row = new XDataDictionary();
        row->setColumns(cells, columns);
        built.push_back(row);
    }

    // Rows of a routed table are added to those already there, so loading the same name twice
    // keeps both sets. A name without a route replaces its earlier table instead.
    auto route = routes_.find(name);
    if (route != routes_.end()) {
        XDataArray*& table = this->*(route->second);
        if (!table) { // a script cleared the member: the table starts afresh
            table = new XDataArray();
            designTables_.insert(table);
        }
        for (XDataDictionary* row : built)
            table->addObject(row);
        // Runs after the rows are in the table, so the copy is not started on a table still being
        // filled.
        if (name == "GlobalData")
            setGlobalData();
        return;
    }
    auto* table = new XDataArray();
    for (XDataDictionary* row : built)
        table->addObject(row);
    // The old table is taken out of the set and its indexes dropped before it is replaced. Both
    // are keyed by address, and a later table at the same address would otherwise inherit its
    // entries.
    if (XDataArray* old = dataDict->valueForKey(name)) {
        designTables_.erase(old);
        forgetIndexes(old);
    }
    dataDict->setObject(table, name);
    designTables_.insert(table);
    engine::log("config name = %s,该表没地方存放,放入dataDict", name.c_str());
}

XDataArray* ConfigDataHelper::tableNamed(std::string_view name) const {
    // A routed name is answered from its member alone, so the result is null when that member was
    // cleared, without a try in dataDict.
    auto route = routes_.find(name);
    if (route != routes_.end())
        return this->*(route->second);
    return dataDict ? dataDict->valueForKey(name) : nullptr;
}

void ConfigDataHelper::endOpenConfigFile() {
    // clear alone would keep the capacity, so shrink_to_fit asks for the memory of the whole file
    // to be given back.
    file_.clear();
    file_.shrink_to_fit();
    position_ = 0;
    rowsCounted_ = 0;
    fileOpen_ = false;
}

void ConfigDataHelper::setGlobalData() {
    // Both the callback and the object it returns may be missing, for instance when the tables
    // load before the game state exists; the copy is then skipped.
    GlobalDataObject* target = globalDataTarget_ ? globalDataTarget_() : nullptr;
    if (!target) {
        engine::log("setGlobalData: no global game state yet; \"GlobalData\" is copied when it is created");
        return;
    }
    target->copyFromConfigData();
}

bool ConfigDataHelper::isDesignTable(const XDataArray* table) const {
    return designTables_.count(table) != 0;
}

void ConfigDataHelper::forgetIndexes(const XDataArray* table) {
    indexes_.erase(table);
}

// Returns the first match in row order, which the index must reproduce. Entries that are not
// dictionaries and rows without the column are passed over.
XDataDictionary* ConfigDataHelper::scanForInt(XDataArray* table, std::string_view columnKey, int value) {
    const int count = table->count();
    for (int i = 0; i < count; ++i) {
        auto* row = dynamic_cast<XDataDictionary*>(table->objectAtIndex(i));
        if (!row)
            continue;
        XDataDictElement* cell = row->valueForKey(columnKey);
        if (cell && cell->intValue() == value)
            return row;
    }
    return nullptr;
}

// Returns the index of one column, rebuilt if stale. The reference is for immediate use: adding an
// index for another column of the same table can move the vector's elements.
ConfigDataHelper::ColumnIndex& ConfigDataHelper::indexFor(XDataArray* table, std::string_view columnKey) {
    std::vector<ColumnIndex>& columns = indexes_[table];
    auto found = std::find_if(columns.begin(), columns.end(),
                              [columnKey](const ColumnIndex& index) { return index.column == columnKey; });
    ColumnIndex& index = found != columns.end() ? *found : columns.emplace_back();
    // The row revision belongs to this table, but the cell revision is shared by all, so one
    // changed cell makes every index rebuild at its next use.
    if (index.revision == table->revision() && index.cellRevision == XDataDictElement::rowCellRevision())
        return index;
    index.column = std::string(columnKey);
    index.entries.clear();
    const int count = table->count();
    index.entries.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto* row = dynamic_cast<XDataDictionary*>(table->objectAtIndex(i));
        XDataDictElement* cell = row ? row->valueForKey(columnKey) : nullptr;
        if (cell)
            index.entries.push_back({cell->intValue(), i, row});
    }
    // Sorted by value, then position: the first entry of each value is its first row.
    std::sort(index.entries.begin(), index.entries.end(), [](const IndexEntry& a, const IndexEntry& b) {
        return a.value != b.value ? a.value < b.value : a.position < b.position;
    });
    // Values 7, 3, 7 in rows 0, 1, 2 sort to 3 (row 1), 7 (row 0), 7 (row 2). Dropping repeats
    // leaves row 0 for 7, the same row a scan would find.
    index.entries.erase(std::unique(index.entries.begin(), index.entries.end(),
                                    [](const IndexEntry& a, const IndexEntry& b) { return a.value == b.value; }),
                        index.entries.end());
    index.entries.shrink_to_fit();
    // Stamped with the current revisions, so the next look-up can reuse the entries as long as
    // neither number has moved.
    index.revision = table->revision();
    index.cellRevision = XDataDictElement::rowCellRevision();
    return index;
}

XDataDictionary* ConfigDataHelper::findDictWithInt(XDataArray* table, std::string_view columnKey, int value) {
    if (!table)
        return nullptr;
    // The design tables are read-only once loaded, so each (table, column) pair gets an index on
    // its first look-up; a change of the table's rows or of any cell held by a row makes it be
    // built again, so a found row needs no second reading of its cell.
    if (!isDesignTable(table))
        return scanForInt(table, columnKey, value);
    const ColumnIndex& index = indexFor(table, columnKey);
    // Finds the first entry not below the wanted value. With entries 3 and 7, a search for 5 stops
    // at 7, so the value is compared again before the row is returned.
    auto it = std::lower_bound(index.entries.begin(), index.entries.end(), value,
                               [](const IndexEntry& entry, int wanted) { return entry.value < wanted; });
    return it != index.entries.end() && it->value == value ? it->row : nullptr;
}

// Text look-ups have no index and walk the rows on each call, even for a design table, so the cost
// grows with the row count.
XDataDictionary* ConfigDataHelper::findDictWithString(XDataArray* table, std::string_view columnKey,
                                                      std::string_view text) {
    if (!table)
        return nullptr;
    const int count = table->count();
    for (int i = 0; i < count; ++i) {
        auto* row = dynamic_cast<XDataDictionary*>(table->objectAtIndex(i));
        if (!row)
            continue;
        XDataDictElement* cell = row->valueForKey(columnKey);
        if (cell && cell->view() == text)
            return row;
    }
    return nullptr;
}

// Picks the table by the kind of the id and reports which column holds the quality there. The
// column is set even if no row is found; for other kinds it is left alone and the result is null.
XDataDictionary* ConfigDataHelper::goodsRow(int id, const char** qualityColumn) {
    switch (GoodsQuality::kindOfId(id)) {
    case GoodsQuality::kItemKind:
        *qualityColumn = "n";
        return findDictWithInt(itemArray, "a", id);
    case GoodsQuality::kEquipmentKind:
        *qualityColumn = "j";
        return findDictWithInt(equipArray, "a", id);
    default:
        return nullptr;
    }
}

// Falls back to 1 when the id is of another kind, its row is missing or the row has no quality
// cell. The starting empty column name is not looked up, since the row is null whenever goodsRow
// leaves it unset.
int ConfigDataHelper::getItemColorIndex(int id) {
    const char* column = "";
    XDataDictionary* row = goodsRow(id, &column);
    XDataDictElement* cell = row ? row->valueForKey(column) : nullptr;
    return cell ? cell->intValue() : 1;
}

engine::Color3 ConfigDataHelper::getItemColor(int id) {
    return GoodsQuality::color(getItemColorIndex(id));
}

// Takes the same quality index as getItemColor, so the tag and the colour of an id come from one
// value.
const char* ConfigDataHelper::getThingsColorString(int id) {
    return GoodsQuality::colorTag(getItemColorIndex(id));
}
