/*
 * Pages through a fixed set of members in the order they were handed over; nothing is sorted here,
 * so a member's rank is simply its position in the array. update() is the centre: it sets the
 * page, rebuilds the paging bar, works out how many rows the page has and reloads the table, whose
 * callbacks then read page_ and pageRows_. The paging buttons lead back into update().
 */
#include "social/GangAwardListLayer.h"

#include "data/Texts.h"
#include "data/XDataArray.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/TableCell.h"
#include "records/GangMemberObject.h"
#include "ui/GameHelper.h"
#include "ui/ScreenKit.h"
#include "ui/TextureHelper.h"

#include <algorithm>
#include <new>
#include <string>

void GangAwardListLayer::ArrayDeleter::operator()(XDataArray* members) const {
    // create() also calls this directly, possibly with a null array.
    if (!members)
        return;
    members->removeAllObjects(true);
    delete members;
}

GangAwardListLayer* GangAwardListLayer::create(int myContribute, XDataArray* members) {
    auto* list = new (std::nothrow) GangAwardListLayer();
    if (list && list->init(myContribute, members)) {
        list->autorelease();
        return list;
    }
    // The members are released once on either path: init() takes them over as its first step, so
    // deleting the list frees them, and only when the list could not be allocated are they freed
    // directly.
    if (list)
        delete list;
    else
        ArrayDeleter()(members);
    return nullptr;
}

GangAwardListLayer::~GangAwardListLayer() = default;

bool GangAwardListLayer::init(int myContribute, XDataArray* members) {
    // Taken over before anything can fail, as create() relies on it. A null array becomes an empty
    // one, so members_ can be used without a check from here on.
    members_.reset(members ? members : new XDataArray());
    if (!engine::Layer::init())
        return false;
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile("rank");
    myContribute_ = myContribute;
    // Rounds up: 11 members give (11 + 4) / 5 = 3 pages, 10 give 2 and none give 0.
    pageCount_ = (members_->count() + kRowsPerPage - 1) / kRowsPerPage;

    GameHelper* helper = GameHelper::sharedGameHelper();
    screenkit::sprite(this, "com_title_bg_short.png", {238.f, 240.f});
    helper->addTextSpriteBannerTitle(this, "排,名", {65.f, 240.f}, 1.f, -1, 1);
    helper->addTextSpriteBannerTitle(this, "名,字", {200.f, 240.f}, 1.f, -1, 1);
    helper->addTextSpriteBannerTitle(this, "本,周,帮,贡", {360.f, 240.f}, 1.f, -1, 1);
    table_ = screenkit::topDownTable(this, this, this, {500.f, 360.f}, kTablePriority, {-25.f, -150.f});
    if (!table_)
        return false;
    if (engine::Sprite* count = screenkit::sprite(this, "com_count_bg.png", {238.f, -220.f}))
        count->setScaleX(0.7f);
    screenkit::label(this, texts::format("GangAwardList_1", {myContribute_}), {238.f, -170.f},
                     {28.f, engine::Color3(255, 0, 0)});
    // Comes last, since it needs the table, the members and the page count.
    update(0);
    return true;
}

void GangAwardListLayer::onEnter() {
    engine::Layer::onEnter();
}

void GangAwardListLayer::onExit() {
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture("rank");
    engine::Layer::onExit();
}

GangMemberObject* GangAwardListLayer::member(int index) const {
    // Checked here because the array is indexed directly below.
    if (index < 0 || index >= members_->count())
        return nullptr;
    return dynamic_cast<GangMemberObject*>(members_->objectAtIndex(index));
}

void GangAwardListLayer::update(int page) {
    page_ = std::max(0, page);
    // The bar is made anew for each page, so the old one has to go first or the bars would pile up
    // under one tag.
    removeChildByTag(kPagingTag, true);
    engine::Layer* bar = engine::Layer::create();
    addChild(bar, 5, kPagingTag);
    GameHelper* helper = GameHelper::sharedGameHelper();
    const auto handler = GameHelper::menuHandler(&GangAwardListLayer::menuCallBack);
    if (engine::MenuItem* previous = helper->AddTextMenu(texts::get("GangAwardList_2"), kPagingPriority, bar, this,
                                                         handler, 88, -220, kPreviousTag, 0))
        previous->setEnabled(page_ > 0 && pageCount_ >= 2);
    // Pages count from 0, so with 3 pages the button is enabled on 0 and 1 and disabled on 2.
    if (engine::MenuItem* next = helper->AddTextMenu(texts::get("GangAwardList_3"), kPagingPriority, bar, this,
                                                     handler, 388, -220, kNextTag, 0))
        next->setEnabled(page_ + 1 < pageCount_ && pageCount_ >= 2);
    screenkit::label(bar, std::to_string(page_ + 1) + "/" + std::to_string(pageCount_), {238.f, -220.f}, {}, 10);

    const int first = page_ * kRowsPerPage;
    // With 12 members, page 2 starts at 10 and has 2 rows. On a page past the end the difference
    // is negative and the clamp makes it 0.
    pageRows_ = std::clamp(members_->count() - first, 0, kRowsPerPage);
    // The reload asks for the number of cells, so pageRows_ must be set before it.
    table_->reloadData();
    table_->setReceivesTouches(pageRows_ > 0);
}

void GangAwardListLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender)
        return;
    // The bounds are tested again, so that no press can lead outside the pages.
    if (sender->tag() == kPreviousTag && page_ > 0)
        update(page_ - 1);
    else if (sender->tag() == kNextTag && page_ + 1 < pageCount_)
        update(page_ + 1);
}

engine::Size GangAwardListLayer::cellSizeForTable(engine::TableView*) {
    return {500.f, 70.f};
}

unsigned GangAwardListLayer::numberOfCellsInTableView(engine::TableView*) {
    return unsigned(pageRows_);
}

engine::TableCell* GangAwardListLayer::tableCellAtIndex(engine::TableView*, unsigned index) {
    engine::TableCell* cell = engine::TableCell::create();
    const int row = int(index);
    // The row counts within the page: row 2 of page 1 is member 1 * 5 + 2 = 7, shown below as rank
    // 8.
    const GangMemberObject* shown = row < pageRows_ ? member(page_ * kRowsPerPage + row) : nullptr;
    if (!shown)
        return cell;
    // Only the first three rows of the first page get a badge picture of their own, numbered 1 to
    // 3.
    const std::string badge = page_ == 0 && row <= 2 ? "rank_btn_" + std::to_string(row + 1) + "_n.png"
                                                     : std::string("rank_btn_4_n.png");
    if (engine::Sprite* mark = screenkit::sprite(cell, badge, {262.f, 32.f}))
        mark->setTag(kBadgeTag);
    screenkit::sprite(cell, "rank_btn_4_n.png", {262.f, 32.f}, 1);
    screenkit::label(cell, std::to_string(page_ * kRowsPerPage + row + 1), {85.f, 32.f}, {}, 2);
    screenkit::label(cell, shown->name, {230.f, 32.f}, {}, 2);
    screenkit::label(cell, std::to_string(shown->weekContri), {370.f, 32.f}, {}, 2);
    return cell;
}
