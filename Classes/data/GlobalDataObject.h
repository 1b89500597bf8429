#pragma once

#include "data/XDataObject.h"

#include <string>

// The global switches, made from row 0 of the design table "GlobalData"; each keeps its default
// when the table, the row or the cell is missing.
class GlobalDataObject : public XDataObject {
public:
    // The switches in table order; `updateValue` takes these as its kind.
    enum Kind {
        kBigMapNum,
        kMaxChatNum,
        kIsRandomShowServer,
        kMaxServersNumPerPage,
        kIsRequestServerState,
        kIsOpenWingModel,
        kIsUseMysticForLua,
        kIsOpenTaskPanel,
        kIsDeleteDownloadFile,
    };

    // Reads every switch from row 0 of the design table, then logs each value.
    void copyFromConfigData();
    // Every switch back to its default.
    void resetToDefaults();
    // Stores the int of the cell under the column of that row into the switch of that kind;
    // nothing when the row, the cell or the kind does not exist.
    void updateValue(int kind, int row, const std::string& column);

    // The most chat lines a list keeps and the chat window sizes itself for, whatever the design
    // file's maxChatNum says: a bigger value is cut to this with one log line when it is read.
    static constexpr int kMostChatLines = 200;

    int bigMapNum = 6;
    int maxChatNum = 20;
    int isRandomShowServer = 1;
    int maxServersNumPerPage = 50;
    int isRequestServerState = 1;
    int isOpenWingModel = 1;
    int isUseMysticForLua = 1;
    int isOpenTaskPanel = 1;
    int isDeleteDownloadFile = 0;
};
