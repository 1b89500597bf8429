/*
 * Copies integer switches from one row of a design table, turning a kind into both a column and a
 * member. copyFromConfigData hands every kind to updateValue, which leaves the switch as it was
 * when a step of the look-up fails, so a clean reread needs resetToDefaults first.
 */
#include "data/GlobalDataObject.h"

#include "data/ConfigDataHelper.h"
#include "data/XDataDictElement.h"
#include "engine/base/Log.h"

void GlobalDataObject::copyFromConfigData() {
    // Indexed by kind, so the order has to follow the enum: kIsOpenWingModel is 5 and reads column
    // "g".
    static const char* const columns[] = {"b", "c", "d", "e", "f", "g", "h", "i", "j"};
    for (int kind = kBigMapNum; kind <= kIsDeleteDownloadFile; ++kind)
        updateValue(kind, 0, columns[kind]);
    engine::log("bigMapNum = %d", bigMapNum);
    engine::log("maxChatNum = %d", maxChatNum);
    engine::log("isRandomShowServer = %d", isRandomShowServer);
    engine::log("maxServersNumPerPage = %d", maxServersNumPerPage);
    engine::log("isRequestServerState = %d", isRequestServerState);
    engine::log("isOpenWingModel = %d", isOpenWingModel);
    engine::log("isUseMysticForLua = %d", isUseMysticForLua);
    engine::log("isOpenTaskPanel = %d", isOpenTaskPanel);
    engine::log("isDeleteDownloadFile = %d", isDeleteDownloadFile);
}

void GlobalDataObject::resetToDefaults() {
    // A fresh object supplies the defaults, which keeps their numbers in the header alone; a new
    // switch needs its own line here.
    const GlobalDataObject defaults;
    bigMapNum = defaults.bigMapNum;
    maxChatNum = defaults.maxChatNum;
    isRandomShowServer = defaults.isRandomShowServer;
    maxServersNumPerPage = defaults.maxServersNumPerPage;
    isRequestServerState = defaults.isRequestServerState;
    isOpenWingModel = defaults.isOpenWingModel;
    isUseMysticForLua = defaults.isUseMysticForLua;
    isOpenTaskPanel = defaults.isOpenTaskPanel;
    isDeleteDownloadFile = defaults.isDeleteDownloadFile;
}

void GlobalDataObject::updateValue(int kind, int row, const std::string& column) {
    int* const switches[] = {
        &bigMapNum,       &maxChatNum,        &isRandomShowServer, &maxServersNumPerPage, &isRequestServerState,
        &isOpenWingModel, &isUseMysticForLua, &isOpenTaskPanel,    &isDeleteDownloadFile};
    // The kind is checked before it indexes the array above, whose order must match the enum as
    // well.
    if (kind < kBigMapNum || kind > kIsDeleteDownloadFile)
        return;
    XDataArray* table = ConfigDataHelper::sharedConfigDataHelper()->globalDataArray;
    if (!table || row < 0 || row >= table->count())
        return;
    auto* record = dynamic_cast<XDataDictionary*>(table->objectAtIndex(row));
    XDataDictElement* cell = record ? record->valueForKey(column) : nullptr;
    if (!cell)
        return;
    *switches[kind] = cell->intValue();
    // Checked after storing: 500 is logged and becomes 200, while 200 or less stays as read.
    if (kind == kMaxChatNum && maxChatNum > kMostChatLines) {
        engine::log("GlobalData: maxChatNum %d is above the most of %d chat lines; %d are kept", maxChatNum,
                    kMostChatLines, kMostChatLines);
        maxChatNum = kMostChatLines;
    }
}
