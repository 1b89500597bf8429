/*
 * Draws a ranking that is held whole in GlobalDataHelper, so turning a page needs no server
 * request. onEnter either asks for a new list or draws the stored one; onList replaces the stored
 * rows, and both paths end in update, which recomputes the page, the own place and the paging bar.
 * page_ counts from 0, and pageRows_ holds the row count found by the last update.
 */
#include "competition/RankKunLunLayer.h"

#include "ui/GameHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/RecordLists.h"
#include "records/RoleObject.h"
#include "data/XDataArray.h"
#include "competition/RankPageBase.h"
#include "competition/RankRowObjects.h"
#include "engine/base/Log.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "ui/ScreenKit.h"

#include "rank.pb.h"

#include <algorithm>

using namespace rankpages;

namespace {
const char* const kHeaders[5] = {"排,行", "名,字", "杀,怪,数", "杀,人,数", "本,周,积,分"};
const pagingbar::Layout kPaging{"RankKunLunLayer_3", "RankKunLunLayer_4", {-365.f, -220.f}, {365.f, -220.f}, {0.f, -220.f}, kCounterBackScale};

GlobalDataHelper* store() {
    return GlobalDataHelper::sharedGlobalDataHelper();
}
} // namespace

RankKunLunLayer* RankKunLunLayer::create() {
    return screenkit::create<RankKunLunLayer>();
}

bool RankKunLunLayer::init() {
    if (!initPage(kHeaders, "RankKunLunLayer_1", -310.f, -150.f))
        return false;
    replies_.on(180, 5, this, &RankKunLunLayer::onList);
    return true;
}

XDataArray* RankKunLunLayer::list() const {
    return store()->rankKunLunArray;
}

int RankKunLunLayer::pageCount() const {
    return rankpages::pageCount(list() ? list()->count() : 0);
}

void RankKunLunLayer::onEnter() {
    RankWidePage::onEnter();
    // With a stale list, update is left to onList once the reply is in.
    if (isStale(store()->updateKunLunTime, store()->serverTime))
        SocketHelper::sharedSocketHelper()->sendMessage(180, 5, Loading::Long);
    else
        update();
}

void RankKunLunLayer::onList(const game::GRank::Msg_180_5_& message) {
    store()->updateKunLunTime = message.nextupdatetime();
    const int count = message.roleid_size();
    // One row is spread over five parallel lists under the same index, so they must be equally
    // long before a row can be built from index i.
    if (message.rolename_size() == count && message.point_size() == count && message.killmonkey_size() == count &&
        message.killplayer_size() == count) {
        recordlists::clear(list());
        for (int i = 0; i < count; ++i)
            list()->addObject(new RankKunLunObject(message, i));
    } else {
        engine::log("RankKunLunLayer: the lists of 180/5 differ in length, the cached rows stay");
    }
    update();
}

unsigned RankKunLunLayer::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<unsigned>(pageRows_);
}

std::vector<std::string> RankKunLunLayer::rowTexts(int row) const {
    // On page 2, row 1 is list index 11 and is shown as place 12.
    const RankKunLunObject* entry = recordlists::at<RankKunLunObject>(list(), kRowsPerPage * page_ + row);
    if (!entry || row >= pageRows_)
        return {};
    return {std::to_string(kRowsPerPage * page_ + row + 1), entry->roleName, std::to_string(entry->killMonkey),
            std::to_string(entry->killPlayer), std::to_string(entry->point)};
}

void RankKunLunLayer::update() {
    XDataArray* rows = list();
    const int count = rows ? rows->count() : 0;
    const int pages = rankpages::pageCount(count);
    // The list may have shrunk since page_ was chosen. With 12 rows there are 3 pages, so a page_
    // of 5 becomes 2 and pageRows_ becomes 2; an empty list gives page 0 and no rows.
    page_ = std::clamp(page_, 0, std::max(0, pages - 1));
    pageRows_ = std::clamp(count - kRowsPerPage * page_, 0, kRowsPerPage);
    // The reload comes after pageRows_ is set, since numberOfCellsInTableView answers with it.
    table_->reloadData();
    table_->setReceivesTouches(pageRows_ > 0);
    // The ids cover the whole list, so the own place is found even when it lies on another page.
    std::vector<std::int64_t> ids;
    for (int i = 0; i < count; ++i) {
        const RankKunLunObject* entry = recordlists::at<RankKunLunObject>(rows, i);
        // A missing entry still takes a slot, so the places after it do not shift.
        ids.push_back(entry ? entry->roleId : 0);
    }
    place_ = rankpages::ownPlace(ids, store()->mainRoleObject->rid);
    ownRank_->setString(place_ > 0 ? std::to_string(place_) : std::string(text("RankKunLunLayer_2")));
    const bool previous = page_ > 0;
    // On the last of 3 pages page_ is 2, so pages equals page_ + 1 and next is off.
    const bool next = pages > 1 && pages != page_ + 1;
    const std::string counter =
        pages <= 1 ? std::string("1/1") : std::to_string(page_ + 1) + "/" + std::to_string(pages);
    pagingbar::add(this, kPaging, previous, next, counter, [this](engine::MenuItem* sender) { menuCallBack(sender); });
}

void RankKunLunLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender)
        return;
    if (sender->tag() == kPreviousTag && page_ >= 1) {
        --page_;
        update();
    } else if (sender->tag() == kNextTag && page_ + 1 < pageCount()) {
        ++page_;
        update();
    }
}
