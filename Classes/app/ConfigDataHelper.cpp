#include "app/ConfigDataHelper.h"

#include "app/GameHelper.h"
#include "app/GlobalDataObject.h"
#include "app/XDataDictElement.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "net/StreamDataIn.h"

#include <algorithm>
#include <charconv>
#include <climits>

namespace {

const char* const kColumnKeys[52] = {"a",  "b",  "c",  "d",  "e",  "f",  "g",  "h",  "i",  "j",  "k",  "l",  "m",
                                     "n",  "o",  "p",  "q",  "r",  "s",  "t",  "u",  "v",  "w",  "x",  "y",  "z",
                                     "aa", "ab", "ac", "ad", "ae", "af", "ag", "ah", "ai", "aj", "ak", "al", "am",
                                     "an", "ao", "ap", "aq", "ar", "as", "at", "au", "av", "aw", "ax", "ay", "az"};

constexpr int kMaxColumns = 52;
constexpr signed char kTextColumn = 1;
constexpr signed char kIntegerColumn = 0;

void deleteRows(std::vector<XDataDictionary*>& rows) {
    for (XDataDictionary* row : rows)
        delete row;
    rows.clear();
}

} // namespace

ConfigDataHelper* ConfigDataHelper::sharedConfigDataHelper() {
    static ConfigDataHelper* instance = new ConfigDataHelper();
    return instance;
}

ConfigDataHelper::ConfigDataHelper() {
#define CONFIG_DATA_ROUTE(member, name, accessor) routes_.emplace(name, &ConfigDataHelper::member);
    CONFIG_DATA_ROUTED_TABLES(CONFIG_DATA_ROUTE)
#undef CONFIG_DATA_ROUTE
    createTables();
}

ConfigDataHelper::~ConfigDataHelper() {
    freeTables();
}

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
    reader_.reset();
    indexes_.clear();
    designTables_.clear();
    delete dataDict; // deletes its tables and their rows
    dataDict = nullptr;
    if (unuseArray)
        unuseArray->removeAllObjects(true);
    delete unuseArray;
    unuseArray = nullptr;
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
}

const char* ConfigDataHelper::columnKey(int column) {
    return column >= 0 && column < kMaxColumns ? kColumnKeys[column] : nullptr;
}

int ConfigDataHelper::startOpenConfigFile() {
    reader_.reset();
    loadingStopped_ = false;
    engine::FileUtils& files = engine::FileUtils::shared();
    const std::string downloaded = files.writablePath() + "loaddir/config";
    const std::string path = files.exists(downloaded) ? downloaded : files.fullPathFor("config");
    std::string content;
    if (!files.readAll(path, content)) {
        engine::log("config file %s could not be read", path.c_str());
        return 0;
    }
    if (content.size() > static_cast<size_t>(INT_MAX)) {
        engine::log("config file %s is too large (%zu bytes)", path.c_str(), content.size());
        return 0;
    }
    // The reader keeps its own copy; the file content is not needed beside it.
    reader_ = std::make_unique<StreamDataIn>(content.data(), static_cast<int>(content.size()));
    content.clear();
    content.shrink_to_fit();

    const int count = reader_->readInt();
    if (reader_->failed() || count < 0) {
        engine::log("config file %s damaged: table count %d at offset 0", path.c_str(), count);
        loadingStopped_ = true;
        reader_.reset();
        return 0;
    }
    engine::log("config num = %d", count);
    return count;
}

void ConfigDataHelper::stopLoading(const std::string& name, int offset, const char* reason) {
    engine::log("config table \"%s\" at offset %d is damaged (%s); loading stopped", name.c_str(), offset, reason);
    loadingStopped_ = true;
}

void ConfigDataHelper::readNextFile() {
    if (!reader_ || loadingStopped_)
        return;
    StreamDataIn& in = *reader_;
    const int offset = in.position();
    std::string name;

    const int nameLength = in.readShort();
    if (in.failed())
        return stopLoading(name, offset, "no table header");
    if (nameLength < 0 || nameLength > in.remaining())
        return stopLoading(name, offset, "name length outside the data");
    name.resize(static_cast<size_t>(nameLength));
    in.readString(name.data(), nameLength);

    const int columns = in.readShort();
    const int rows = in.readShort();
    if (in.failed())
        return stopLoading(name, offset, "counts run past the data");
    if (columns < 0 || rows < 0)
        return stopLoading(name, offset, "negative column or row count");
    if (columns > kMaxColumns)
        return stopLoading(name, offset, "more than 52 columns");
    if (columns > in.remaining())
        return stopLoading(name, offset, "column types run past the data");
    std::vector<signed char> types(static_cast<size_t>(columns));
    in.readString(types.data(), columns);

    // Each row takes at least this many bytes; a row count that cannot fit is refused before
    // anything is built.
    long long rowBytes = 0;
    for (signed char type : types)
        rowBytes += type == kTextColumn ? 2 : type == kIntegerColumn ? 4 : 0;
    if (rowBytes * rows > in.remaining())
        return stopLoading(name, offset, "rows run past the data");

    int cellsPerRow = 0;
    for (signed char type : types)
        cellsPerRow += type == kTextColumn || type == kIntegerColumn;
    std::vector<XDataDictionary*> built;
    built.reserve(static_cast<size_t>(rows));
    std::string text;
    char digits[16];
    for (int r = 0; r < rows; ++r) {
        auto* row = new XDataDictionary();
        row->reserve(cellsPerRow);
        built.push_back(row);
        for (int c = 0; c < columns; ++c) {
            const signed char type = types[static_cast<size_t>(c)];
            if (type == kTextColumn) {
                const int length = in.readShort();
                if (in.failed() || length < 0 || length > in.remaining()) {
                    deleteRows(built);
                    return stopLoading(name, offset, "text cell outside the data");
                }
                text.resize(static_cast<size_t>(length));
                in.readString(text.data(), length);
                auto* cell = new XDataDictElement();
                cell->setString(text.data(), text.size());
                row->setObject(cell, kColumnKeys[c]);
            } else if (type == kIntegerColumn) {
                const int value = in.readInt();
                if (in.failed()) {
                    deleteRows(built);
                    return stopLoading(name, offset, "integer cell outside the data");
                }
                const auto result = std::to_chars(digits, digits + sizeof digits, value);
                auto* cell = new XDataDictElement();
                cell->setString(digits, static_cast<size_t>(result.ptr - digits));
                row->setObject(cell, kColumnKeys[c]);
            }
        }
    }

    auto route = routes_.find(name);
    if (route != routes_.end()) {
        XDataArray*& table = this->*(route->second);
        if (!table) { // a script cleared the member: the table starts afresh
            table = new XDataArray();
            designTables_.insert(table);
        }
        for (XDataDictionary* row : built)
            table->addObject(row);
        if (name == "GlobalData")
            setGlobalData();
        return;
    }
    auto* table = new XDataArray();
    for (XDataDictionary* row : built)
        table->addObject(row);
    if (XDataArray* old = dataDict->valueForKey(name)) {
        designTables_.erase(old);
        forgetIndexes(old);
    }
    dataDict->setObject(table, name);
    designTables_.insert(table);
    engine::log("config name = %s,该表没地方存放,放入dataDict", name.c_str());
}

void ConfigDataHelper::endOpenConfigFile() {
    reader_.reset();
}

void ConfigDataHelper::setGlobalData() {
    GlobalDataObject* target = globalDataTarget_ ? globalDataTarget_() : nullptr;
    if (!target) {
        engine::log("setGlobalData: no global game state to copy \"GlobalData\" into");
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

ConfigDataHelper::ColumnIndex& ConfigDataHelper::indexFor(XDataArray* table, std::string_view columnKey) {
    std::vector<ColumnIndex>& columns = indexes_[table];
    auto found = std::find_if(columns.begin(), columns.end(),
                              [columnKey](const ColumnIndex& index) { return index.column == columnKey; });
    ColumnIndex& index = found != columns.end() ? *found : columns.emplace_back();
    if (index.revision == table->revision())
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
    index.entries.erase(std::unique(index.entries.begin(), index.entries.end(),
                                    [](const IndexEntry& a, const IndexEntry& b) { return a.value == b.value; }),
                        index.entries.end());
    index.entries.shrink_to_fit();
    index.revision = table->revision();
    return index;
}

XDataDictionary* ConfigDataHelper::findDictWithInt(XDataArray* table, std::string_view columnKey, int value) {
    if (!table)
        return nullptr;
    // The design tables are read-only once loaded, so each (table, column) pair gets an index on
    // its first look-up; any change of the table's rows makes it be built again.
    if (!isDesignTable(table))
        return scanForInt(table, columnKey, value);
    ColumnIndex& index = indexFor(table, columnKey);
    auto it = std::lower_bound(index.entries.begin(), index.entries.end(), value,
                               [](const IndexEntry& entry, int wanted) { return entry.value < wanted; });
    if (it == index.entries.end() || it->value != value)
        return nullptr;
    if (table->objectAtIndex(it->position) == it->row) {
        XDataDictElement* cell = it->row->valueForKey(columnKey);
        if (cell && cell->intValue() == value)
            return it->row;
    }
    // A cell was changed in place: answer from the rows themselves and build the index again.
    index.revision = 0;
    return scanForInt(table, columnKey, value);
}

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
        if (cell && cell->getString() == text)
            return row;
    }
    return nullptr;
}

int ConfigDataHelper::getItemColorIndex(int id) {
    XDataDictionary* row = nullptr;
    const char* column = nullptr;
    switch (GameHelper::sharedGameHelper()->getGameSystemIdType(id)) {
    case GameHelper::kItemKind:
        row = findDictWithInt(itemArray, "a", id);
        column = "n";
        break;
    case GameHelper::kEquipmentKind:
        row = findDictWithInt(equipArray, "a", id);
        column = "j";
        break;
    default:
        return 1;
    }
    XDataDictElement* cell = row ? row->valueForKey(column) : nullptr;
    return cell ? cell->intValue() : 1;
}

engine::Color3 ConfigDataHelper::getItemColor(int id) {
    return GameHelper::sharedGameHelper()->getItemColor(getItemColorIndex(id));
}

const char* ConfigDataHelper::getThingsColorString(int id) {
    return GameHelper::sharedGameHelper()->getItemColorStr(getItemColorIndex(id));
}
