/*
 * Applies two kinds of bag change to the stored grids: 80,4 adds empty grids and 80,6 overwrites
 * changed ones, works out what was gained and shows the tips. Both rely on grid n being stored at
 * index n of bagDataArray.
 */
#include "net/GCScheduleHelper.h"

#include "data/ConfigDataHelper.h"
#include "data/CountBound.h"
#include "data/GoodsQuality.h"
#include "data/LocalizeUtil.h"
#include "data/XDataDictionary.h"
#include "engine/base/Log.h"
#include "net/GCScheduleShared.h"
#include "net/GlobalHandlerViews.h"
#include "net/ResponseData.h"
#include "records/BagObject.h"
#include "records/GlobalDataHelper.h"

#include "bag.pb.h"

using namespace gcschedule;

namespace {
constexpr int kFullBagTipTag = 23468;

} // namespace

// ---- bag ---------------------------------------------------------------------------------------

void GCScheduleHelper::schedule80_4(ResponseData* response) {
    game::GBag::Msg_80_4_ message;
    if (!decode(message, response, "game::GBag::Msg_80_4_"))
        return;
    GlobalDataHelper* data = store();
    // A message without a number means four new grids.
    const int added = message.has_num() ? message.num() : 4;
    // The bound is the room left below the grid limit. A number outside it drops the whole push
    // before the sum or the list changes.
    if (!countbound::within(added, GlobalDataHelper::kBagGridLimit - data->bagDataArray->count(),
                            "80,4: bag grids added"))
        return;
    data->bagSum += added;
    for (int i = 0; i < added; ++i) {
        auto* grid = new BagObject();
        // The count is read before the grid is added, so it equals the new index: with 20 grids
        // present, the next two get 20 and 21.
        grid->gridIndex = data->bagDataArray->count();
        data->bagDataArray->addObject(grid);
    }
}

void GCScheduleHelper::schedule80_6(ResponseData* response) {
    game::GBag::Msg_80_6_ message;
    if (!decode(message, response, "game::GBag::Msg_80_6_"))
        return;
    GlobalDataHelper* data = store();
    const bool collect = message.has_tip();
    if (message.has_gridmax())
        data->bagMax = message.gridmax();
    std::vector<std::string> lines;
    bool gained = false;
    for (const game::MGoodObj& entry : message.newbagdata()) {
        const BagObject fresh(entry);
        BagObject* old = recordlists::at<BagObject>(data->bagDataArray, fresh.gridIndex);
        if (!old) {
            engine::log("80,6: no bag grid %d", fresh.gridIndex);
            continue;
        }
        // The gain must be worked out before copyFrom overwrites the old amount. An empty grid
        // that receives 5 gains 5, a stack going from 3 to 10 gains 7, and one going from 10 to 3
        // gains 0.
        int gain = 0;
        if (old->sysId == 0 && fresh.sysId > 0)
            gain = fresh.num;
        else if (old->sysId > 0 && fresh.sysId > 0 && fresh.num > old->num)
            gain = fresh.num - old->num;
        old->copyFrom(&fresh);
        if (gain <= 0)
            continue;
        gained = true;
        views().checkPackQuickTip(fresh.gridIndex);
        if (!collect)
            continue;
        ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
        // After the copy, old holds the new item, so its sysId is the id of what was gained.
        const bool equipment = GoodsQuality::kindOfId(old->sysId) == 1;
        int quality = 0;
        if (cellInt(row(equipment ? config->equipArray : config->itemArray, "a", old->sysId), equipment ? "j" : "n",
                    quality))
            lines.push_back(
                formatted("GCSHelp_7", {GoodsQuality::colorTag(quality), views().itemName(old->sysId), gain}));
    }
    if (!gained)
        return;
    if (!lines.empty())
        views().showQuickTipLines(lines);
    // One empty grid is enough to end here; the full-bag tip is only for a bag without any.
    for (int i = 0; i < data->bagDataArray->count(); ++i) {
        BagObject* grid = recordlists::at<BagObject>(data->bagDataArray, i);
        if (grid && grid->sysId == 0)
            return;
    }
    const bool tipShown = views().bottomRightHasChild(kFullBagTipTag);
    if (!tipShown)
        views().showPackQuickTip(3, -1);
}
