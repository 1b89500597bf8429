/*
 * Runs the shared cycle of the ranking pages: fetch or reuse the list, draw one page of it, and
 * look up the selected row. onEnter chooses between sendListRequest and the cached list; a
 * subclass calls listArrived once its reply is stored. update derives firstRow_ and pageRows_ from
 * the page, and pageRow and the table callbacks rely on them. Paging and touches change selected_
 * and then call lookUp when there is a row.
 */
#include "competition/RankPageBase.h"

#include "ui/GameHelper.h"
#include "records/GlobalDataHelper.h"
#include "data/LocalizeUtil.h"
#include "records/RoleObject.h"
#include "ui/TextureHelper.h"
#include "data/XDataArray.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/TableCell.h"
#include "net/ResponseData.h"
#include "ui/ScreenKit.h"
#include "ui/XNameLabel.h"

#include <algorithm>

namespace rankpages {

int pageCount(int rows) {
    // The division rounds up: 10 rows give 14 / 5 = 2 pages, and 11 rows give 15 / 5 = 3.
    return rows <= 0 ? 0 : (rows + kRowsPerPage - 1) / kRowsPerPage;
}

bool isStale(std::int64_t nextUpdateTime, std::int64_t serverClock) {
    return nextUpdateTime == 0 || nextUpdateTime < serverClock;
}

int ownPlace(const std::vector<std::int64_t>& roleIds, std::int64_t ownRoleId) {
    // The first match wins if an id occurs twice, and adding 1 leaves 0 free to mean absent.
    for (std::size_t i = 0; i < roleIds.size(); ++i)
        if (roleIds[i] == ownRoleId)
            return static_cast<int>(i) + 1;
    return 0;
}

const char* text(const char* key) {
    return LocalizeUtil::sharedLocalizeUtil()->getContentForKey(key);
}

engine::Sprite* addFrame(engine::Node* parent, const std::string& frame, const engine::Point& at, int z) {
    engine::Sprite* sprite = engine::Sprite::createFromFrameName(frame);
    // A frame that cannot be found gives null and adds nothing, so callers that use the result
    // must check it.
    if (!sprite)
        return nullptr;
    sprite->setPosition(at);
    parent->addChild(sprite, z);
    return sprite;
}

engine::SystemFontLabel* addLabel(engine::Node* parent, const std::string& content, float size,
                                  const engine::Point& at) {
    engine::SystemFontLabel* label = engine::SystemFontLabel::create(content, screenkit::kDefaultFont, size);
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

void addHeader(engine::Node* parent, const char* title, const engine::Point& at) {
    GameHelper::sharedGameHelper()->addTextSpriteBannerTitle(parent, title, at, 1.f, 0, 0);
}

} // namespace rankpages

using namespace rankpages;

bool RankPageBase::initPage(int kind, const Style& style) {
    if (!engine::Layer::init())
        return false;
    kind_ = kind;
    style_ = style;
    setPosition(screenkit::visibleCentre());
    // style_ has to keep the sheet list, because onExit removes the same sheets.
    for (const char* sheet : style_.sheets)
        TextureHelper::shared()->addSpriteFramesWithPVRGZFile(sheet);

    // pageRows_ is still 0 here, so the table reports no rows until update has run.
    table_ = screenkit::topDownTable(this, this, this, engine::Size(500.f, 360.f), kTablePriority,
                                     engine::Point(-500.f, -135.f), 1);
    table_->setBounceable(false);

    screenkit::twoPanelBackdrop(this);
    addFrame(this, "com_title_bg_short.png", {-237.f, 247.f});
    addHeader(this, "排,行", {-415.f, 245.f});
    addHeader(this, "名,字", {-250.f, 245.f});
    // valueHeaders is indexed by kind - 1; a null entry or a kind outside 1 to 3 gets no header.
    if (kind_ >= 1 && kind_ <= 3 && style_.valueHeaders[kind_ - 1])
        addHeader(this, style_.valueHeaders[kind_ - 1], {-70.f, 245.f});
    GameHelper::sharedGameHelper()->addBMLabel(this, text(style_.caption), {-270.f, -160.f}, 0.8f);
    ownRank_ = engine::SystemFontLabel::create("", screenkit::kDefaultFont, style_.rankFont);
    // With the anchor on the left edge, longer numbers and the not-ranked text grow to the right.
    ownRank_->setAnchorPoint({0.f, 0.5f});
    ownRank_->setPosition(style_.rankAt);
    ownRank_->setScale(style_.rankScale);
    addChild(ownRank_);
    return true;
}

XDataObject* RankPageBase::pageRow(int row) const {
    XDataArray* list = cachedList();
    // The list lives in the store and can change after update, so the row is checked against the
    // current count as well as pageRows_. On page 2 firstRow_ is 10, and row 3 reads index 13.
    if (!list || row < 0 || row >= pageRows_ || firstRow_ + row >= list->count())
        return nullptr;
    return list->objectAtIndex(firstRow_ + row);
}

void RankPageBase::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
    // replies_.enter() comes before any message is sent. With a stale list the page is not drawn
    // here; listArrived does that.
    if (isStale(nextUpdateTime(), GlobalDataHelper::sharedGlobalDataHelper()->serverTime)) {
        sendListRequest();
        return;
    }
    page_ = 0;
    selected_ = 0;
    update(0);
    // update must run first, as pageRow reads the values it sets. An empty list has no row 0, so
    // no look-up is sent.
    if (pageRow(0))
        lookUp(0);
}

void RankPageBase::onExit() {
    replies_.exit();
    for (const char* sheet : style_.sheets)
        TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(sheet);
    engine::Layer::onExit();
}

void RankPageBase::updateViewForMessage(ResponseData* response) {
    replies_.updateViewForMessage(response);
}

void RankPageBase::listArrived() {
    page_ = 0;
    selected_ = 0;
    update(0);
    if (pageRow(0))
        lookUp(0);
}

void RankPageBase::update(int page) {
    XDataArray* list = cachedList();
    const int count = list ? list->count() : 0;
    const int pages = pageCount(count);
    page_ = std::max(0, page);
    const bool previous = page_ > 0;
    const bool next = page_ < kLastPageIndex && count >= kRowsPerPage * page_ + kRowsPerPage;
    pagingbar::add(this, style_.paging, previous, next, std::to_string(page_ + 1) + "/" + std::to_string(pages),
                   [this](engine::MenuItem* sender) { menuCallBack(sender); });

    firstRow_ = kRowsPerPage * page_;
    // With 12 rows, page 2 starts at 10 and has 2 rows, while page 3 would get 12 - 15 = -3,
    // clamped to 0. The reload follows because the table takes its row count from pageRows_.
    pageRows_ = std::clamp(count - firstRow_, 0, kRowsPerPage);
    table_->reloadData();
    table_->setReceivesTouches(pageRows_ > 0);

    // The own place is sought among all cached rows, not just those of this page.
    std::vector<std::int64_t> ids;
    for (int i = 0; i < count; ++i)
        ids.push_back(roleIdOf(list->objectAtIndex(i)));
    const int place = ownPlace(ids, GlobalDataHelper::sharedGlobalDataHelper()->mainRoleObject->rid);
    ownRank_->setString(place > 0 ? std::to_string(place) : std::string(text(style_.notRanked)));
}

void RankPageBase::menuCallBack(engine::MenuItem* sender) {
    if (!sender)
        return;
    XDataArray* list = cachedList();
    const int pages = pageCount(list ? list->count() : 0);
    if (sender->tag() == kPreviousTag) {
        if (page_ >= 1) {
            // selected_ is reset before update because the cells compare their row with it to pick
            // the highlight.
            selected_ = 0;
            update(page_ - 1);
            if (pageRow(0))
                lookUp(0);
        }
    } else if (sender->tag() == kNextTag) {
        if (page_ < pages - 1) {
            selected_ = 0;
            update(page_ + 1);
            if (pageRow(0))
                lookUp(0);
        }
    } else {
        panelButton(sender);
    }
}

std::string RankPageBase::highlightFrame(int row) const {
    // Rows 0 to 2 of page 0 use frames 1 to 3; row 0 of page 1 is place 6 and uses frame 4.
    const int medal = page_ == 0 && row < 3 ? row + 1 : 4;
    return "rank_btn_" + std::to_string(medal) + "_n.png";
}

engine::Size RankPageBase::cellSizeForTable(engine::TableView*) {
    return engine::Size(500.f, 70.f);
}

unsigned RankPageBase::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<unsigned>(pageRows_);
}

engine::TableCell* RankPageBase::tableCellAtIndex(engine::TableView* table, unsigned index) {
    engine::TableCell* cell = table->dequeueCell();
    if (!cell)
        cell = engine::TableCell::create();
    // A dequeued cell may still carry the children of the row it showed before.
    cell->removeAllChildren();
    const int row = static_cast<int>(index);
    addFrame(cell, highlightFrame(row), {262.f, 32.f});
    // The tag lets tableCellTouched find this sprite and change its frame without rebuilding the
    // cell.
    if (engine::Sprite* highlight =
            addFrame(cell, row == selected_ ? "rank_btn_4_s.png" : "rank_btn_4_n.png", {262.f, 32.f}))
        highlight->setTag(kHighlightTag);
    addLabel(cell, std::to_string(kRowsPerPage * page_ + row + 1), 28.f, {85.f, 32.f});
    XDataObject* record = pageRow(row);
    if (!record)
        return cell;
    const std::string name = nameOf(record);
    if (!name.empty()) {
        XNameLabel* label = XNameLabel::create(name, nameIconLevelOf(record), 0, 28);
        label->setPosition(250.f, 32.f);
        cell->addChild(label);
    }
    addLabel(cell, std::to_string(valueOf(record)), 28.f, {style_.valueX, 32.f});
    return cell;
}

void RankPageBase::tableCellTouched(engine::TableView* table, engine::TableCell* cell) {
    if (!cell)
        return;
    const int row = static_cast<int>(cell->index());
    if (row < 0 || row >= pageRows_)
        return;
    // A touch on the row already selected skips the frame swap but still sends the look-up.
    if (row != selected_) {
        if (engine::TableCell* old = table->cellAtIndex(static_cast<unsigned>(selected_)))
            if (auto* highlight = dynamic_cast<engine::Sprite*>(old->childByTag(kHighlightTag)))
                if (engine::SpriteFrame* frame = TextureHelper::shared()->getSpriteFrameByName(
                        highlightFrame(selected_).c_str()))
                    highlight->showFrame(frame);
        if (auto* highlight = dynamic_cast<engine::Sprite*>(cell->childByTag(kHighlightTag)))
            if (engine::SpriteFrame* frame = TextureHelper::shared()->getSpriteFrameByName("rank_btn_4_s.png"))
                highlight->showFrame(frame);
    }
    // selected_ changes after the swap, which needs the old row.
    selected_ = row;
    lookUp(row);
}
