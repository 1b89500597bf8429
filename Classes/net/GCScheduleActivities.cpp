/*
 * Handles pushes about sign-in, rewards, activities, rankings and shops by writing them into the
 * global store and, for some, refreshing buttons or opening a window. A typical handler decodes
 * the body, returns with the store untouched if that fails, changes the store, and only then calls
 * the views. Several handlers work on the same lists: one push fills a list whole and another
 * edits single entries, which are matched by an id. The lists own their records, so an entry that
 * is replaced or removed is deleted, and pointers to it must not be kept.
 */
#include "net/GCScheduleHelper.h"

#include "engine/scene/Scene.h"
#include "net/GCScheduleShared.h"
#include "net/GlobalHandlerViews.h"
#include "net/ResponseData.h"
#include "records/ActiveObject.h"
#include "records/ActiveOpenAwardObject.h"
#include "records/ActiveOpenObject.h"
#include "records/ActivityStatusObject.h"
#include "records/AwardObject.h"
#include "records/GlobalDataHelper.h"
#include "records/JifenShopObject.h"
#include "records/RewardDataObject.h"
#include "records/ShareTaskObject.h"
#include "records/TuanGouObject.h"
#include "data/WindowRegistry.h"

#include "activity.pb.h"
#include "award.pb.h"
#include "findExp.pb.h"
#include "groupbuy.pb.h"
#include "qifu.pb.h"
#include "share.pb.h"

#include <algorithm>

using namespace gcschedule;

namespace {
// Tags of the login-award window and of the full-bag tip of the main interface.
constexpr int kLoginAwardTag = 1943;

// This only ever switches the blinking on; when the check says no, the current state stays.
// Callers run it after changing the activity lists, so that the check sees the new contents.
void blink4400IfNeeded() {
    if (store()->isWonderfulActiveIconNeedToBlink(2))
        views().setBlinkState(4400, true, 0);
}

} // namespace

// ---- activities, rewards, shops -----------------------------------------------------------------

void GCScheduleHelper::schedule250_3(ResponseData* response) {
    game::GAward::Msg_250_3_ message;
    if (!decode(message, response, "game::GAward::Msg_250_3_"))
        return;
    GlobalDataHelper* data = store();
    // The days are plain numbers rather than records built from a message class, so the list is
    // cleared and filled in two steps. Without the clear, each push would add the same days again.
    recordlists::clear(data->signInDaysArray);
    recordlists::appendInts(data->signInDaysArray, message.checkdates());
    recordlists::refill<RewardDataObject>(data->checkAwardList, message.awardlist());
    // The two counts are optional: a message without them keeps the stored values.
    if (message.has_recheck())
        data->addsignCount = message.recheck();
    if (message.has_needcheckcount())
        data->remainsignCount = message.needcheckcount();
}

// Replaces only the signed days; the award list and the two counts set by 250,3 stay as they are.
void GCScheduleHelper::schedule250_15(ResponseData* response) {
    game::GAward::Msg_250_15_ message;
    if (!decode(message, response, "game::GAward::Msg_250_15_"))
        return;
    recordlists::clear(store()->signInDaysArray);
    recordlists::appendInts(store()->signInDaysArray, message.checkindates());
}

void GCScheduleHelper::schedule250_7(ResponseData* response) {
    game::GAward::Msg_250_7_ message;
    if (!decode(message, response, "game::GAward::Msg_250_7_"))
        return;
    GlobalDataHelper* data = store();
    // The store owns these records: emptying deletes them.
    recordlists::clear(data->oneDayAwardArray);
    // Both lists are emptied before they are filled, so an empty list in the message leaves an
    // empty list in the store.
    recordlists::clear(data->oneDayActiveArray);
    data->activeValue = message.activevalue();
    recordlists::append<AwardObject>(data->oneDayAwardArray, message.awardlist());
    recordlists::append<ActiveObject>(data->oneDayActiveArray, message.activelist());
}

// Updates one activity of the list that 250,7 fills, together with the total value.
void GCScheduleHelper::schedule250_10(ResponseData* response) {
    game::GAward::Msg_250_10_ message;
    if (!decode(message, response, "game::GAward::Msg_250_10_"))
        return;
    GlobalDataHelper* data = store();
    data->activeValue = message.activevalue();
    XDataArray* list = data->oneDayActiveArray;
    // The entry is looked up by sortId. A hit is swapped at the same index, which keeps the
    // display order, and the old record is deleted; a negative index means it is new and goes to
    // the end.
    const int index = recordlists::indexOf(list, &ActiveObject::sortId, message.activedata().sortid());
    if (index >= 0)
        list->replaceObjectAtIndex(index, new ActiveObject(message.activedata()), true);
    else
        list->addObject(new ActiveObject(message.activedata()));
    // An absent field and a zero both give false, so a flag left from an earlier push is cleared
    // here.
    data->activeAwardBool = message.has_activeaward() && message.activeaward() != 0;
    views().updateFuliButtonBlink();
}

void GCScheduleHelper::schedule250_11(ResponseData* response) {
    game::GAward::Msg_250_11_ message;
    decode(message, response, "game::GAward::Msg_250_11_");
}

void GCScheduleHelper::schedule250_9(ResponseData* response) {
    game::GAward::Msg_250_9_ message;
    if (!decode(message, response, "game::GAward::Msg_250_9_"))
        return;
    GlobalDataHelper* data = store();
    // Clearing comes before the size test, so an empty message still removes the old awards. The
    // countdown value is then left alone, as it is written only along with awards.
    recordlists::clear(data->awardList);
    if (message.awardlist_size() == 0)
        return;
    data->onLineAwardDaojishi = message.daojishi();
    recordlists::append<RewardDataObject>(data->awardList, message.awardlist());
}

// Stores the login count and the state of each day, then opens the award window if today's entry
// is still 0.
void GCScheduleHelper::schedule250_13(ResponseData* response) {
    game::GAward::Msg_250_13_ message;
    if (!decode(message, response, "game::GAward::Msg_250_13_"))
        return;
    GlobalDataHelper* data = store();
    data->LeiJiloginCount = message.logincount();
    // A message without day entries keeps the stored ones, and the checks below then work on
    // those.
    if (message.loginawardlist_size() > 0) {
        recordlists::clear(data->LeiJiDayArray);
        recordlists::appendInts(data->LeiJiDayArray, message.loginawardlist());
    }
    // If the window is already open, it is recognised by its tag and no second one is laid over
    // it.
    engine::Node* frame = views().fullScreenLayer();
    if (frame && frame->childByTag(kLoginAwardTag))
        return;
    const int day = data->LeiJiloginCount;
    // The window needs exactly seven entries and a day from 1 to 7. The range check also guards
    // the index below: day 1 reads entry 0 and day 7 reads entry 6.
    if (data->LeiJiDayArray->count() != 7 || day < 1 || day > 7)
        return;
    XDataObject* today = data->LeiJiDayArray->objectAtIndex(day - 1);
    if (!today || today->intValue != 0)
        return;
    engine::Node* layer = WindowRegistry::shared().createPart("LoginAwardLayer", nullptr, 0);
    if (!layer)
        return;
    // The tag must be set, or the check above would not find this window at the next push.
    layer->setTag(kLoginAwardTag);
    views().openFullScreenLayer(layer, 0);
}

void GCScheduleHelper::schedule300_1(ResponseData* response) {
    game::GFindExp::Msg_300_1_ message;
    if (!decode(message, response, "game::GFindExp::Msg_300_1_"))
        return;
    // Only the number of entries is kept; an empty list sets it to 0.
    store()->findExpCount = message.explist_size();
}

void GCScheduleHelper::schedule370_0(ResponseData* response) {
    game::GActivity::Msg_370_0_ message;
    if (!decode(message, response, "game::GActivity::Msg_370_0_"))
        return;
    XDataArray* list = store()->updateActivityList;
    for (const game::MActivityStatus& entry : message.activitylist()) {
        // The inner loop does not stop at a match, so every record of that type gets the status. A
        // type that is not in the list is ignored, and nothing is added.
        for (int i = 0; i < list->count(); ++i) {
            auto* status = recordlists::at<ActivityStatusObject>(list, i);
            if (status && status->type == entry.type())
                status->status = entry.status();
        }
    }
    views().updataActiveButtonBlink();
}

void GCScheduleHelper::schedule370_1(ResponseData* response) {
    game::GActivity::Msg_370_1_ message;
    if (!decode(message, response, "game::GActivity::Msg_370_1_"))
        return;
    if (message.has_mactiveawarddata()) {
        const game::MActiveAwardData& award = message.mactiveawarddata();
        XDataArray* list = store()->openActiveAwardArray;
        // A known award changes only its status; an unknown one is added as a new record.
        const int index = recordlists::indexOf(list, &ActiveOpenAwardObject::awardId, award.awardid());
        if (index >= 0)
            recordlists::at<ActiveOpenAwardObject>(list, index)->status = award.status();
        else
            list->addObject(new ActiveOpenAwardObject(award));
        if (award.awardid() == 1 && award.status() == 0)
            views().setBlinkState(3800, true, 0);
    }
    // This stands outside the block above, so it also runs for a message that carries no award.
    blink4400IfNeeded();
}

void GCScheduleHelper::schedule370_3(ResponseData* response) {
    game::GActivity::Msg_370_3_ message;
    if (!decode(message, response, "game::GActivity::Msg_370_3_"))
        return;
    GlobalDataHelper* data = store();
    // The array takes over the record, and the local pointer is merely borrowed for the id test at
    // the end.
    auto* opened = new ActiveOpenObject(message.mopenactivedata());
    data->openActiveArray->addObject(opened);
    blink4400IfNeeded();
    if (data->hasLimitTimeActionInOpenActivity()) {
        views().openLimitTimeAcTopBtn();
        views().updataTopButton();
    }
    // Activity 289 needs the top buttons laid out again even when no limited-time activity is
    // open.
    if (opened->activeId == 289)
        views().updataTopButton();
}

void GCScheduleHelper::schedule370_4(ResponseData* response) {
    game::GActivity::Msg_370_4_ message;
    if (!decode(message, response, "game::GActivity::Msg_370_4_"))
        return;
    GlobalDataHelper* data = store();
    // An id that is not in the list removes nothing, but the button checks below still run.
    const int index = recordlists::indexOf(data->openActiveArray, &ActiveOpenObject::activeId, message.activeid());
    if (index >= 0)
        data->openActiveArray->removeObjectAtIndex(index, true);
    blink4400IfNeeded();
    // Asked after the removal, so the activity just closed no longer counts. The button goes only
    // when no limited-time activity is left.
    if (!data->hasLimitTimeActionInOpenActivity()) {
        views().closeLimitTimeAcTopBtn();
        views().updataTopButton();
    }
}

void GCScheduleHelper::schedule370_5(ResponseData* response) {
    game::GActivity::Msg_370_5_ message;
    // The decode has to stand first: the list is examined only if it succeeded. With no ids there
    // is nothing to remove and the method ends.
    if (!decode(message, response, "game::GActivity::Msg_370_5_") || message.awardidlist_size() == 0)
        return;
    XDataArray* list = store()->openActiveAwardArray;
    // Runs from the back because a removal shifts the later entries down. If entry 1 of 4 goes,
    // old entries 2 and 3 move to 1 and 2, and both have already been checked.
    for (int i = list->count() - 1; i >= 0; --i) {
        auto* award = recordlists::at<ActiveOpenAwardObject>(list, i);
        if (award && std::find(message.awardidlist().begin(), message.awardidlist().end(), award->awardId) !=
                         message.awardidlist().end())
            list->removeObjectAtIndex(i, true);
    }
    blink4400IfNeeded();
}

void GCScheduleHelper::schedule370_8(ResponseData* response) {
    game::GActivity::Msg_370_8_ message;
    if (!decode(message, response, "game::GActivity::Msg_370_8_"))
        return;
    store()->stagingRebatesYuanBao = message.stagingrebatesyuanbao();
}

void GCScheduleHelper::schedule370_10(ResponseData* response) {
    game::GActivity::Msg_370_10_ message;
    if (!decode(message, response, "game::GActivity::Msg_370_10_"))
        return;
    GlobalDataHelper* data = store();
    XDataArray* list = data->chargeRankArray;
    // On the first push three blank records are added, so that each rank has a slot to replace and
    // a rank that was not sent shows an empty record.
    if (list->count() == 0)
        for (int i = 0; i < 3; ++i)
            list->addObject(new XDataObject());
    for (const game::GActivity::MChargeRankData& entry : message.chargerankdata()) {
        // Rank 1 goes to index 0 and rank 3 to index 2. The last test covers a list that already
        // held fewer than three records, where the index would lie past the end.
        if (entry.rank() < 1 || entry.rank() > 3 || entry.rank() > list->count())
            continue;
        auto* record = new XDataObject();
        record->setString(entry.name().c_str());
        list->replaceObjectAtIndex(entry.rank() - 1, record, true);
    }
    data->hasGetChargeRankData = true;
}

void GCScheduleHelper::schedule380_1(ResponseData* response) {
    game::GGroupBuy::Msg_380_1_ message;
    if (!decode(message, response, "game::GGroupBuy::Msg_380_1_"))
        return;
    GlobalDataHelper* data = store();
    // Each part is applied only if it was sent, so the value and the bulletin list can be updated
    // separately.
    if (message.has_yuanbaoexp())
        data->tuanGouyuanbaoExp = message.yuanbaoexp();
    if (message.bulletinlist_size() > 0)
        recordlists::refill<TuanGouObject>(data->tuanGouLotteryData, message.bulletinlist());
}

void GCScheduleHelper::schedule410_5(ResponseData* response) {
    game::GQiFu::Msg_410_5_ message;
    if (!decode(message, response, "game::GQiFu::Msg_410_5_"))
        return;
    GlobalDataHelper* data = store();
    // The list is refilled in place, its old records deleted.
    recordlists::refill<JifenShopObject>(message.kind() == 1 ? data->qifuGoodList : data->qifuGoodList2,
                                         message.goodslist());
}

void GCScheduleHelper::schedule450_4(ResponseData* response) {
    game::GShare::Msg_450_4_ message;
    if (!decode(message, response, "game::GShare::Msg_450_4_"))
        return;
    XDataArray* list = store()->taskShareGlobalArray;
    for (const game::MShareData& entry : message.sharelist()) {
        // Merges by shareId: known tasks are overwritten in place, new ones are appended, and
        // tasks the message does not mention stay.
        const int index = recordlists::indexOf(list, &ShareTaskObject::shareId, entry.shareid());
        if (index >= 0) {
            const ShareTaskObject fresh(entry);
            recordlists::at<ShareTaskObject>(list, index)->copyFrom(&fresh);
        } else {
            list->addObject(new ShareTaskObject(entry));
        }
    }
}

void GCScheduleHelper::schedule660_1(ResponseData*) {}
