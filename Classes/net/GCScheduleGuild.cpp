/*
 * Turns guild, marriage and destiny-star pushes into changes of the shared store. A handler
 * decodes its protobuf payload first and returns with the store untouched if that fails. Guild
 * buildings and training come either as a full list, which rebuilds the local array, or as one
 * entry laid over it. The marriage handlers store a time before they refresh the top buttons, and
 * the destiny-star handler just builds a tip.
 */
#include "net/GCScheduleHelper.h"

#include "data/ConfigDataHelper.h"
#include "data/GoodsQuality.h"
#include "data/LocalizeUtil.h"
#include "data/XDataDictionary.h"
#include "net/GCScheduleShared.h"
#include "net/GlobalHandlerViews.h"
#include "net/ResponseData.h"
#include "records/CouplesObject.h"
#include "records/GangXiulianObject.h"
#include "records/GlobalDataHelper.h"

#include "family.pb.h"
#include "marry.pb.h"
#include "tianming.pb.h"

using namespace gcschedule;

// ---- guild, marriage, destiny stars ---------------------------------------------------------------

void GCScheduleHelper::schedule120_35(ResponseData* response) {
    game::GFamily::Msg_120_35_ message;
    if (!decode(message, response, "game::GFamily::Msg_120_35_"))
        return;
    // Rebuilding comes first because the loop then sets levels on the new entries; a building
    // missing from the message keeps what the rebuild gave it.
    rebuildGangBuildings(store());
    for (const game::GFamily::MBuilding& entry : message.buildinglist())
        setBuildingLevel(entry.building(), entry.buildinglv(), false);
}

void GCScheduleHelper::schedule120_11(ResponseData* response) {
    game::GFamily::Msg_120_11_ message;
    if (!decode(message, response, "game::GFamily::Msg_120_11_"))
        return;
    setBuildingLevel(message.building().building(), message.building().buildinglv(), true);
}

void GCScheduleHelper::schedule120_38(ResponseData* response) {
    game::GFamily::Msg_120_38_ message;
    if (!decode(message, response, "game::GFamily::Msg_120_38_"))
        return;
    XDataArray* list = store()->gangXiulianArray;
    recordlists::clear(list);
    // The id array fixes length and order, not the message. An id the server omits gets level 0,
    // an unknown id is dropped, and the first of two duplicates wins. With ids 1, 2, 3 and a
    // message holding just id 2 at level 5, the levels become 0, 5, 0.
    for (int each : gangXiulianIdArray) {
        const game::GFamily::MXiuLianData* found = nullptr;
        for (const game::GFamily::MXiuLianData& entry : message.xiulianlist())
            if (entry.id() == each && !found)
                found = &entry;
        list->addObject(found ? new GangXiulianObject(*found) : new GangXiulianObject(each, 0));
    }
}

void GCScheduleHelper::schedule120_39(ResponseData* response) {
    game::GFamily::Msg_120_39_ message;
    if (!decode(message, response, "game::GFamily::Msg_120_39_"))
        return;
    XDataArray* list = store()->gangXiulianArray;
    const int index = recordlists::indexOf(list, &GangXiulianObject::id, message.id());
    // An id not in the list is ignored, so this update has no effect until 120,38 has filled the
    // array.
    if (index >= 0)
        list->replaceObjectAtIndex(index, new GangXiulianObject(message.id(), message.level()), true);
}

void GCScheduleHelper::schedule270_8(ResponseData* response) {
    game::GMarry::Msg_270_8_ message;
    if (!decode(message, response, "game::GMarry::Msg_270_8_"))
        return;
    store()->MarriedEndTime = message.endtime();
    views().updataTopButton();
}

void GCScheduleHelper::schedule270_13(ResponseData* response) {
    game::GMarry::Msg_270_13_ message;
    if (!decode(message, response, "game::GMarry::Msg_270_13_"))
        return;
    store()->askMarriedEndTime = message.endtime();
    views().updataTopButton();
}

void GCScheduleHelper::schedule270_14(ResponseData* response) {
    game::GMarry::Msg_270_14_ message;
    if (!decode(message, response, "game::GMarry::Msg_270_14_"))
        return;
    store()->couplesObject->copyFromMsg(message);
}

void GCScheduleHelper::schedule200_6(ResponseData* response) {
    game::GTianMing::Msg_200_6_ message;
    // An empty list stops here too, or the tip would show its opening text with no stars after it.
    if (!decode(message, response, "game::GTianMing::Msg_200_6_") || message.tianminglist_size() == 0)
        return;
    std::vector<std::string> entries;
    XDataArray* table = ConfigDataHelper::sharedConfigDataHelper()->tianmingArray;
    for (int each : message.tianminglist()) {
        XDataDictionary* star = row(table, "a", each);
        if (!star)
            continue;
        int quality = 0;
        cellInt(star, "c", quality);
        entries.push_back(std::string("</c") + GoodsQuality::colorTag(quality) + design::cellText(star, "d") + ">");
    }
    std::string text = content("GCSHelp_3");
    // Commas go between entries and "!" after the last, so two stars read "A,B!". Ids without a
    // table row were skipped above and leave no stray comma.
    for (std::size_t i = 0; i < entries.size(); ++i)
        text += entries[i] + (i + 1 < entries.size() ? "," : "!");
    quickTip(text);
}
