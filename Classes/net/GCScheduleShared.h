#pragma once

// What the files of GCScheduleHelper share: the decoding of a message, the store, the views, the
// tips of the overlay host, texts and design-table cells. Only those files include it.

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/LocalizeUtil.h"
#include "data/TextFormatter.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "engine/base/Log.h"
#include "net/GlobalHandlerViews.h"
#include "net/NetViews.h"
#include "net/ResponseData.h"
#include "records/GangArchitectureObject.h"
#include "records/GlobalDataHelper.h"
#include "records/RecordLists.h"

#include <string>
#include <vector>

namespace gcschedule {

using Views = GlobalHandlerViews;

constexpr int id(int module, int command) {
    return module * 10000 + command;
}

// The main tracker task beyond which the second dungeon chapter is open.
constexpr int kLastFirstChapterTask = 10018;

template <class Message> bool decode(Message& message, ResponseData* response, const char* className) {
    if (message.ParseFromString(response->getBuffer()))
        return true;
    engine::log("parse %s error", className);
    return false;
}

inline GlobalDataHelper* store() {
    return GlobalDataHelper::sharedGlobalDataHelper();
}
inline Views& views() {
    return Views::shared();
}

inline std::string content(const char* key) {
    return LocalizeUtil::sharedLocalizeUtil()->getContentForKey(key);
}

inline void quickTip(const std::string& text) {
    NetViews::shared().showQuickTip(text);
}

// The interface text of a key formatted with the arguments; the key's text itself when the text
// does not fit them.
inline std::string formatted(const char* key, std::initializer_list<TextArg> args) {
    const std::string format = content(key);
    return TextFormatter::format(format, args, format);
}

// A design row by an int column; null when the table or the row is missing.
inline XDataDictionary* row(XDataArray* table, const char* column, int value) {
    if (!table)
        return nullptr;
    return ConfigDataHelper::sharedConfigDataHelper()->findDictWithInt(table, column, value);
}

inline bool cellInt(XDataDictionary* row, const char* column, int& out) {
    XDataDictElement* cell = row ? row->valueForKey(column) : nullptr;
    if (!cell)
        return false;
    out = cell->intValue();
    return true;
}

// Replaces the first remaining "{XXX}" of the text with each value in turn; values without a mark
// left are dropped.
inline std::string fillMarks(std::string text, const std::vector<std::string>& values) {
    static const std::string mark = "{XXX}";
    std::size_t from = 0;
    for (const std::string& value : values) {
        const std::size_t at = text.find(mark, from);
        if (at == std::string::npos)
            break;
        text.replace(at, mark.size(), value);
        from = at + value.size();
    }
    return text;
}

inline void rebuildGangBuildings(GlobalDataHelper* data) {
    recordlists::clear(data->gangBuildLevelArray);
    data->initGangLevelArray();
}

inline void setBuildingLevel(int kind, int level, bool firstOnly) {
    XDataArray* list = store()->gangBuildLevelArray;
    for (int i = 0; i < list->count(); ++i) {
        auto* building = recordlists::at<GangArchitectureObject>(list, i);
        if (building && building->id == kind) {
            building->level = level;
            if (firstOnly)
                return;
        }
    }
}

} // namespace gcschedule
