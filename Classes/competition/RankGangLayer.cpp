/*
 * Shows a guild list that the server cuts into pages. onEnter and the paging buttons send page_ to
 * the server, and onPage stores the reply and redraws the table, the paging bar and the own place.
 * The rows of one page are held at a time, so turning a page needs a new reply before the table
 * changes.
 */
#include "competition/RankGangLayer.h"

#include "ui/GameHelper.h"
#include "records/RecordLists.h"
#include "data/XDataArray.h"
#include "competition/RankPageBase.h"
#include "engine/base/Log.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "ui/ScreenKit.h"
#include "records/GangObject.h"

#include "family.pb.h"

using namespace rankpages;

namespace {
const char* const kHeaders[5] = {"排,行", "名,字", "帮,主", "等,级", "资,金"};
const pagingbar::Layout kPaging{"RankGangLayer_3", "RankGangLayer_4", {-365.f, -220.f}, {365.f, -220.f}, {0.f, -220.f}, kCounterBackScale};
} // namespace

RankGangLayer* RankGangLayer::create() {
    return screenkit::create<RankGangLayer>();
}

RankGangLayer::~RankGangLayer() {
    // rows_ is still null when init stopped early.
    if (rows_) {
        recordlists::clear(rows_);
        delete rows_;
    }
}

bool RankGangLayer::init() {
    if (!initPage(kHeaders, "RankGangLayer_1", -320.f, -190.f))
        return false;
    replies_.on(120, 37, this, &RankGangLayer::onPage);
    // Pages count from 1 here and page_ goes into the request unchanged, so it must be set before
    // onEnter runs.
    page_ = 1;
    rows_ = new XDataArray();
    return true;
}

void RankGangLayer::onEnter() {
    RankWidePage::onEnter();
    requestPage();
}

void RankGangLayer::requestPage() {
    game::GFamily::Msg_120_37 request;
    request.set_page(page_);
    request.set_pagesize(kPageSize);
    SocketHelper::sharedSocketHelper()->sendMessage(120, 37, request, Loading::Long);
}

void RankGangLayer::onPage(const game::GFamily::Msg_120_37_& message) {
    // Both values are stored first because update reads them for the bar and the own place.
    rank_ = message.rank();
    totalPages_ = message.totalpage();
    recordlists::refill<GangObject>(rows_, message.familylist());
    table_->reloadData();
    update();
}

unsigned RankGangLayer::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<unsigned>(rows_ ? rows_->count() : 0);
}

std::vector<std::string> RankGangLayer::rowTexts(int row) const {
    // The row indexes the received page directly, with no page offset.
    const GangObject* gang = recordlists::at<GangObject>(rows_, row);
    if (!gang)
        return {};
    return {std::to_string(gang->rank), gang->name, gang->leader, std::to_string(gang->level),
            std::to_string(gang->riches)};
}

void RankGangLayer::update() {
    const bool previous = page_ > 1;
    // On page 1 of 3 the bar offers next but not previous and the counter reads 1/3; a total of 0
    // offers no next page and reads 1/1.
    const bool next = totalPages_ != 0 && totalPages_ != page_;
    const std::string counter =
        totalPages_ == 0 ? std::string("1/1") : std::to_string(page_) + "/" + std::to_string(totalPages_);
    pagingbar::add(this, kPaging, previous, next, counter, [this](engine::MenuItem* sender) { menuCallBack(sender); });
    ownRank_->setString(rank_ > 0 ? std::to_string(rank_) : std::string(text("RankGangLayer_2")));
}

void RankGangLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender)
        return;
    // page_ moves before the request is sent, and the bounds stop it from going below 1 or
    // stepping past totalPages_.
    if (sender->tag() == kPreviousTag && page_ >= 2) {
        --page_;
        requestPage();
    } else if (sender->tag() == kNextTag && page_ < totalPages_) {
        ++page_;
        requestPage();
    }
}
