/*
 * Shows a page of fishers on the left and the selected fisher's basket on the right, and lets the
 * player grab one fish. Entering requests page 1; each list that arrives replaces the fishers,
 * selects row 0 and requests its basket, which is drawn when its own reply comes. A touch on a
 * fish opens a tip whose button sends the grab. The grab reply only stores the fish in
 * grabbedFish_, and the end of the fight announces it and clears it. Until then basket replies are
 * stored but not drawn, so selectedRow_, selectedCell_ and grabbedFish_ link all these steps.
 */
#include "activities/FishGrabLayer.h"

#include "activities/FishLayer.h"
#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/RichTextHelper.h"
#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Values.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "fishing.pb.h"
#include "net/SocketHelper.h"
#include "records/BagObject.h"
#include "records/FisherObject.h"
#include "scene.pb.h"
#include "ui/BaseTipLayer.h"
#include "ui/FullScreenLayer.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "data/WindowRegistry.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using engine::Point;

const engine::Color3 kYellow(255, 255, 0);
const engine::Color3 kWhite(255, 255, 255);
// Priorities fall from what lies below to what lies on top: the layer 30, the back button 29, the
// list buttons 28, the tip 16 and its button 15. A new control has to keep its place in this
// order.
constexpr int kBackPriority = 29;
constexpr int kButtonPriority = 28;
constexpr int kTipPriority = 16;
constexpr int kTipButtonPriority = 15;
constexpr const char* kFightEndNotification = "FightEndNotification";

// Four cells to a row, 110 apart across and 100 apart downwards, in the basket panel's
// coordinates. Cell 0 is at (65, 400), cell 5 (column 1, row 1) at (175, 300) and cell 15 at (395,
// 100).
Point cellPosition(int cell) {
    return Point(65.f + 110.f * (cell % 4), 400.f - 100.f * (cell / 4));
}

void tip(const std::string& text) {
    SceneManager::sharedSceneManager()->showQuickTip(text);
}

} // namespace

FishGrabLayer* FishGrabLayer::createWithFather(FishLayer* father) {
    return screenkit::createWith(&FishGrabLayer::initWithFather, father);
}

FishGrabLayer::~FishGrabLayer() {
    fisherList_.removeAllObjects(true);
}

bool FishGrabLayer::initWithFather(FishLayer* father) {
    if (!engine::Layer::init())
        return false;
    // Only a weak handle: fishingScreen() can give null, so its callers test the result before
    // using it.
    fishingScreen_.reset(father);
    selectedRow_ = -1;
    grabbedFish_ = 0;
    currentPage_ = 1;
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setReceivesTouches(true);
    GameHelper* helper = GameHelper::sharedGameHelper();
    const engine::Director& director = engine::Director::shared();
    const Point origin = director.visibleOrigin();
    const engine::Size size = director.visibleSize();
    const Point centre = screenkit::visibleCentre();

    screenkit::sprite(this, "com_layer_bg.png", centre, 0);

    // The panels are used without a null test here and in the later drawing, whereas a header made
    // with frameSprite may be missing and is tested.
    listPanel_ = screenkit::frameOrBlank("com_left_bg.png");
    listPanel_->setPosition(centre - Point(240.f, 0.f));
    addChild(listPanel_, 1);
    const engine::Size listSize = listPanel_->contentSize();
    if (engine::Sprite* header = screenkit::frameSprite("com_title_bg_short.png")) {
        header->setAnchorPoint(Point(0.5f, 1.f));
        header->setPosition(listSize.width / 2.f, listSize.height - 10.f);
        listPanel_->addChild(header, 2);
        const engine::Size headerSize = header->contentSize();
        const float y = headerSize.height / 2.f;
        helper->addTextSpriteBannerTitle(header, "名,称", Point(70.f, y), 1.f, 0, 1);
        helper->addTextSpriteBannerTitle(header, "战,力", Point(headerSize.width / 2.f, y), 1.f, 0, 1);
        helper->addTextSpriteBannerTitle(header, "数,量", Point(370.f, y), 1.f, 0, 1);
    }
    previousButton_ = helper->AddTextMenu(texts::get("GangAwardList_2"), kButtonPriority, listPanel_, this,
                                          GameHelper::menuHandler(&FishGrabLayer::menuCallback), 90, 50, kPreviousTag, 0);
    // The screen starts on page 1, where there is nothing before it; onPage sets the button again
    // for each page.
    if (previousButton_)
        previousButton_->setEnabled(false);
    nextButton_ = helper->AddTextMenu(texts::get("GangAwardList_3"), kButtonPriority, listPanel_, this,
                                      GameHelper::menuHandler(&FishGrabLayer::menuCallback), 380, 50, kNextTag, 0);
    // Without the input picture the page label goes straight onto the list panel, so onPage still
    // has a label to write to.
    engine::Node* input = screenkit::sprite(listPanel_, "com_input_bg.png", Point(240.f, 50.f), 1);
    pageLabel_ = screenkit::label(input ? input : listPanel_, "1/1", Point(58.f, 25.f));

    basketPanel_ = screenkit::frameOrBlank("com_left_bg.png");
    basketPanel_->setPosition(centre + Point(240.f, 0.f));
    addChild(basketPanel_, 1);
    const engine::Size basketSize = basketPanel_->contentSize();
    // The title label is made in both branches, on the header or on the bare panel, because
    // updateFishBasket writes to it without a null test.
    engine::Node* basketHeader = screenkit::frameSprite("com_title_bg_short.png");
    if (basketHeader) {
        basketHeader->setAnchorPoint(Point(0.5f, 1.f));
        basketHeader->setPosition(basketSize.width / 2.f, basketSize.height - 5.f);
        basketPanel_->addChild(basketHeader, 2);
        const engine::Size headerSize = basketHeader->contentSize();
        basketTitleLabel_ = screenkit::label(basketHeader, "", Point(headerSize.width / 2.f, headerSize.height / 2.f - 10.f),
                                             {28.f, kYellow});
    } else {
        basketTitleLabel_ = screenkit::label(basketPanel_, "", Point(basketSize.width / 2.f, basketSize.height - 30.f),
                                             {28.f, kYellow}, 2);
    }
    for (int cell = 0; cell < kCells; ++cell)
        screenkit::picture(basketPanel_, "ui/pack/box_bg.png", cellPosition(cell));

    helper->AddSpriteFrameMenu("com_btn_back_n.png", "com_btn_back_s.png", kBackPriority, this, this,
                               [](engine::Node* target, engine::MenuItem*) {
                                   if (auto* screen = dynamic_cast<FishGrabLayer*>(target))
                                       screen->closeLayer();
                               },
                               Point(origin.x + size.width - 60.f, origin.y + 90.f), 0, 0, 2);

    replies_.on(70, 8, this, &FishGrabLayer::onFightReport);
    // Any 330/4 reply ends the wait for a grab, also one that onGrab leaves early, so the grab
    // button can send again.
    replies_.on(330, 4, this, &FishGrabLayer::onGrab).before([this] { grabPending_ = false; });
    replies_.on(330, 5, this, &FishGrabLayer::onList);
    replies_.on(330, 8, this, &FishGrabLayer::onBasket);
    replies_.on(330, 13, this, &FishGrabLayer::onPage);
    return true;
}

void FishGrabLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
    engine::NotificationCenter& centre = engine::NotificationCenter::shared();
    // The notification carries the battle type as an integer value. An object that is missing or
    // of another type becomes -1, which FightCallback ignores because it isn't kGrabBattle.
    centre.addObserver(this, kFightEndNotification, [this](engine::RefCounted* object) {
        auto* type = dynamic_cast<engine::IntegerValue*>(object);
        FightCallback(type ? type->intValue() : -1);
    });
    centre.addObserver(this, BaseTipLayer::kCloseNotification, [this](engine::RefCounted*) { tipLayerCloseCallback(); });
    // Requested last, once the reply handlers and observers are in place, so that the answer finds
    // them ready.
    requestPage(1);
}

void FishGrabLayer::onExit() {
    replies_.exit();
    // Both observers capture this layer, so they have to go when it leaves the scene; onEnter adds
    // them again.
    engine::NotificationCenter& centre = engine::NotificationCenter::shared();
    centre.removeObserver(this, kFightEndNotification);
    centre.removeObserver(this, BaseTipLayer::kCloseNotification);
    SocketHelper::sharedSocketHelper()->sendMessage(330, 10, Loading::None);
    engine::Layer::onExit();
}

FishLayer* FishGrabLayer::fishingScreen() const {
    return fishingScreen_.as<FishLayer>();
}

// The one checked way to a fisher: null for -1 (nothing selected), for a row past the end and for
// an object of another type. Callers rely on this after the list has shrunk or become empty.
FisherObject* FishGrabLayer::fisherAt(int row) const {
    if (row < 0 || row >= fisherList_.count())
        return nullptr;
    return dynamic_cast<FisherObject*>(fisherList_.objectAtIndex(row));
}

void FishGrabLayer::requestPage(int page) {
    game::GFishing::Msg_330_13 request;
    request.set_page(page);
    request.set_pagesize(kPageSize);
    SocketHelper::sharedSocketHelper()->sendMessage(330, 13, request, Loading::Quick);
}

// The request names the fisher by rid, not by row, so onBasket can tell whose basket a reply
// holds.
void FishGrabLayer::requestBasket(int row) {
    FisherObject* fisher = fisherAt(row);
    if (!fisher)
        return;
    game::GFishing::Msg_330_8 request;
    request.set_rid(fisher->rid);
    SocketHelper::sharedSocketHelper()->sendMessage(330, 8, request, Loading::Quick);
}

// ---- Replies ------------------------------------------------------------------------------------

template <class List> void FishGrabLayer::takeList(const List& list) {
    // Old fishers are dropped first, so a FisherObject pointer must not be kept across a new list.
    // The first row is selected before updatePlayerList runs, since that draws the highlight from
    // selectedRow_. An empty list sends no basket request and leaves no rows.
    fisherList_.removeAllObjects(true);
    for (const game::GFishing::MFisher& fisher : list)
        fisherList_.addObject(new FisherObject(fisher));
    if (fisherList_.count() > 0) {
        selectedRow_ = 0;
        requestBasket(0);
    }
    updatePlayerList();
}

void FishGrabLayer::onPage(const game::GFishing::Msg_330_13_& reply) {
    takeList(reply.fisherlist());
    // At least one page is counted, so an empty result with current page 1 reads "1/1" rather than
    // "1/0". The current page is then capped by that total: page 5 of 3 becomes 3. The total must
    // be set first.
    totalPages_ = std::max(1, reply.totalpage());
    currentPage_ = std::min(reply.currentpage(), totalPages_);
    // Room enough for two ints: a sign and ten digits, the slash, ten digits and the end mark take
    // 23 characters.
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", currentPage_, totalPages_);
    pageLabel_->setString(text);
    if (previousButton_)
        previousButton_->setEnabled(currentPage_ != 1);
    // Enabled on the last page too; menuCallback caps the page there, so a press only loads the
    // same page again.
    if (nextButton_)
        nextButton_->setEnabled(true);
}

void FishGrabLayer::onList(const game::GFishing::Msg_330_5_& push) {
    takeList(push.fisherlist());
}

void FishGrabLayer::onBasket(const game::GFishing::Msg_330_8_& reply) {
    // Drops a late reply: if row 1 and then row 3 were chosen, the basket of row 1 no longer
    // matches the selected rid and must not appear under the other name.
    FisherObject* fisher = fisherAt(selectedRow_);
    if (!fisher || fisher->rid != reply.rid())
        return;
    fisher->setBasket(reply.fishbasket());
    // While a grabbed fish waits for the end of its fight, the new basket is stored but not drawn,
    // as the picture would give the result away early. FightCallback draws it afterwards.
    if (grabbedFish_ == 0)
        updateFishBasket(selectedRow_);
}

void FishGrabLayer::onGrab(const game::GFishing::Msg_330_4_& reply) {
    closeTip();
    // A reply that carries a basket leaves grabbedFish_ at the 0 set when the request was sent, so
    // FightCallback shows Fish_9.
    if (reply.fishbasket_size() != 0)
        return;
    FishLayer* screen = fishingScreen();
    if (screen) {
        screen->setGrabTimes(reply.robcount());
        screen->setExp(reply.fishingexp());
    }
    // The fish is looked up in the basket held here, by the selected row and cell, before a later
    // 330/8 reply can replace that basket.
    FisherObject* fisher = fisherAt(selectedRow_);
    grabbedFish_ = fisher ? fisher->fishAt(selectedCell_) : 0;
    if (screen)
        screen->setGrabCD();
}

// Registered for the raw response, so it parses the message itself. On a parse failure it logs and
// leaves the current scene as it is.
void FishGrabLayer::onFightReport(const ResponseData& response) {
    game::GScene::Msg_70_8_ report;
    if (!report.ParseFromString(response.getBuffer())) {
        engine::log("parse game::GScene::Msg_70_8_ error");
        return;
    }
    SceneManager::sharedSceneManager()->changeToBaFightScene(report);
}

// Runs at the end of every fight but acts only on battle type 15. A grabbedFish_ of 0 gives the
// single tip Fish_9; otherwise the fish's row in fishingArray gives one tip, or two when column g
// names a known reward.
void FishGrabLayer::FightCallback(int battleType) {
    if (battleType != kGrabBattle)
        return;
    if (grabbedFish_ == 0) {
        tip(texts::get("Fish_9"));
    } else if (XDataDictionary* row =
                   design::findRow(ConfigDataHelper::sharedConfigDataHelper()->fishingArray, "a", grabbedFish_)) {
        // The name is escaped because the tip is rich text, where markup characters in it would be
        // read as formatting.
        std::vector<std::string> tips{
            texts::format("Fish_4", {RichTextHelper::escapeText(design::cellText(row, "e"))})};
        const char* reward = nullptr;
        switch (design::cellInt(row, "g")) {
        case 16: reward = "Fish_5"; break;
        case 17: reward = "Fish_6"; break;
        case 18: reward = "Fish_7"; break;
        case 21: reward = "Fish_8"; break;
        default: break;
        }
        if (reward)
            tips.push_back(texts::format(reward, {design::cellInt(row, "h")}));
        SceneManager::sharedSceneManager()->showQuickTipArray(tips);
    }
    // Cleared before the redraw and also when no design row was found; left set, it would stop
    // onBasket from drawing any further basket.
    grabbedFish_ = 0;
    updateFishBasket(selectedRow_);
}

// ---- Drawing ------------------------------------------------------------------------------------

void FishGrabLayer::updatePlayerList() {
    // All rows hang under one node, so removing it by tag takes the old buttons, labels and
    // highlight away together.
    if (listPanel_->childByTag(kRowsTag))
        listPanel_->removeChildByTag(kRowsTag);
    engine::Node* rows = engine::Node::create();
    rows->setPosition(0.f, 485.f);
    listPanel_->addChild(rows, 1, kRowsTag);
    GameHelper* helper = GameHelper::sharedGameHelper();
    // Draws five rows at most, even if a pushed list is longer. Row i lies at -40 - 80 * i below
    // the node: row 0 at -40, row 4 at -360.
    for (int i = 0; i < kPageSize && i < fisherList_.count(); ++i) {
        FisherObject* fisher = fisherAt(i);
        if (!fisher)
            continue;
        const float y = -40.f - 80.f * i;
        // The tag carries the row number: row 2 gets 103 + 2 = 105, and menuCallback subtracts
        // kRowTag to get 2 back. Tags 100 to 102 belong to the other buttons.
        helper->AddSpriteFrameMenu("fish_infocell.png", "fish_infocell.png", kButtonPriority, rows, this,
                                   GameHelper::menuHandler(&FishGrabLayer::menuCallback), Point(230.f, y), kRowTag + i,
                                   kRowTag + i);
        const screenkit::LabelStyle style{25.f, kWhite, screenkit::kLeft};
        screenkit::label(rows, fisher->name, Point(30.f, y), style, 1);
        screenkit::label(rows, std::to_string(fisher->strength), Point(200.f, y), style, 1);
        screenkit::label(rows, std::to_string(fisher->fishCount), Point(370.f, y), style, 1);
        if (i == selectedRow_) {
            if (engine::Sprite* highlight = screenkit::sprite(rows, "item_bg_1_s.png", Point(230.f, y), 2)) {
                highlight->setScaleX(0.98f);
                highlight->setScaleY(2.f);
                highlight->setTag(kHighlightTag);
            }
        }
    }
}

void FishGrabLayer::updateFishBasket(int row) {
    // Every slot is set to null as its picture goes, since onTouchBegan tests the slots to find
    // touchable cells. For a row without a fisher the basket then stays without pictures.
    for (engine::Sprite*& icon : cellIcons_) {
        if (icon)
            icon->removeFromParent();
        icon = nullptr;
    }
    FisherObject* fisher = fisherAt(row);
    if (!fisher)
        return;
    selectedRow_ = row;
    basketTitleLabel_->setString(texts::format("Fish_3", {fisher->name}));
    for (int cell = 0; cell < kCells && cell < fisher->basket.count(); ++cell) {
        // A fish without a picture leaves its slot null, so that cell doesn't react to touches.
        const std::string path = FishLayer::fishPicture(fisher->fishAt(cell), nullptr);
        if (!path.empty())
            cellIcons_[cell] = screenkit::picture(basketPanel_, path, cellPosition(cell), 1);
    }
}

// ---- Touches and buttons ------------------------------------------------------------------------

bool FishGrabLayer::onTouchBegan(engine::Touch* touch) {
    FisherObject* fisher = fisherAt(selectedRow_);
    const engine::Director& director = engine::Director::shared();
    const float middle = director.visibleOrigin().x + director.visibleSize().width / 2.f;
    // Touches left of the middle belong to the fisher list. They still return true, as every touch
    // does here, so the layer claims them.
    if (!fisher || touch->location().x < middle)
        return true;
    // The pictures' bounds are in the panel's coordinates, so the touch is converted to them
    // before the comparison.
    const Point at = basketPanel_->touchToLocal(touch);
    for (int cell = 0; cell < kCells && cell < fisher->basket.count(); ++cell) {
        if (cellIcons_[cell] && cellIcons_[cell]->boundsInParent().containsPoint(at)) {
            openTip(cell);
            break;
        }
    }
    return true;
}

void FishGrabLayer::openTip(int cell) {
    // A grab the server refused gets no reply: choosing a fish again may send again.
    grabPending_ = false;
    // The grab button reads this cell later, together with selectedRow_. The caller must have
    // checked that the cell has a picture, because its position is used for the highlight.
    selectedCell_ = cell;
    if (selectionHighlight_)
        selectionHighlight_->removeFromParent();
    selectionHighlight_ = screenkit::sprite(basketPanel_, "item_selected.png", cellIcons_[cell]->position(), 5);
    // The previous tip goes before tipItem_ is replaced further down, as its page was given a raw
    // pointer to the old item.
    closeTip();
    BaseTipLayer* frame = BaseTipLayer::create(kTipPriority, kBaseTipLeft, true);
    if (!frame)
        return;
    const engine::Size size = engine::Director::shared().visibleSize();
    frame->setPosition(size.width / 2.f, size.height / 2.f);
    addChild(frame, 10, kTipTag);
    FisherObject* fisher = fisherAt(selectedRow_);
    int itemId = 0;
    if (!fisher || FishLayer::fishPicture(fisher->fishAt(cell), &itemId).empty())
        return;
    // Held by the layer because the item page gets only a raw pointer, which has to stay valid
    // while the tip is open.
    tipItem_ = std::make_unique<BagObject>();
    tipItem_->sysId = itemId;
    tipItem_->num = 1;
    if (engine::Node* page = WindowRegistry::shared().createItemPage(0, 0, tipItem_.get(), 1))
        frame->addSubLayer(page);
    const Point centre = screenkit::visibleCentre();
    // The button is a child of the frame, which stands at half the visible size; taking that half
    // off turns the screen position into one relative to the frame.
    GameHelper::sharedGameHelper()->AddTextMenu(texts::get("Fish_10"), kTipButtonPriority, frame, this,
                                                GameHelper::menuHandler(&FishGrabLayer::menuCallback),
                                                static_cast<int>(centre.x - 240.f - size.width / 2.f),
                                                static_cast<int>(centre.y - 200.f - size.height / 2.f), kGrabTag,
                                                kGrabTag, 10);
}

void FishGrabLayer::closeTip() {
    if (childByTag(kTipTag))
        removeChildByTag(kTipTag);
}

// Serves the grab, page and row buttons, told apart by tag. The fixed tags are tested first and
// whatever is left is read as a row.
void FishGrabLayer::menuCallback(engine::MenuItem* sender) {
    if (!sender)
        return;
    const int tag = sender->tag();
    if (tag == kGrabTag) {
        FisherObject* fisher = fisherAt(selectedRow_);
        // The basket may have changed since the tip opened, so the cell is checked again before
        // its fish is read.
        if (!fisher || selectedCell_ < 0 || selectedCell_ >= fisher->basket.count()) {
            closeTip();
            tip(texts::get("Fish_2"));
            return;
        }
        FishLayer* screen = fishingScreen();
        if (screen && screen->getGrabCD() >= 1) {
            tip(texts::get("Fish_1"));
            return;
        }
        if (grabPending_)
            return;
        grabPending_ = true;
        // Forgets the result of an earlier grab, so that only the reply to this request can name a
        // fish.
        grabbedFish_ = 0;
        game::GFishing::Msg_330_4 request;
        request.set_rid(fisher->rid);
        request.set_gridindex(selectedCell_);
        request.set_sortid(fisher->fishAt(selectedCell_));
        SocketHelper::sharedSocketHelper()->sendMessage(330, 4, request, Loading::Quick);
        return;
    }
    // The page stays in range at both ends: previous on page 1 asks for 1 again, next on page 3 of
    // 3 asks for 3.
    if (tag == kPreviousTag) {
        requestPage(currentPage_ > 1 ? currentPage_ - 1 : currentPage_);
        return;
    }
    if (tag == kNextTag) {
        requestPage(std::min(currentPage_ + 1, totalPages_));
        return;
    }
    const int row = tag - kRowTag;
    if (row < 0 || row >= kPageSize || !fisherAt(row))
        return;
    // Selected before the basket is requested, since onBasket accepts only the selected fisher's
    // rid. The list isn't rebuilt; only the highlight moves, to the height updatePlayerList uses
    // (row 2 at -200).
    selectedRow_ = row;
    engine::Node* rows = listPanel_->childByTag(kRowsTag);
    engine::Node* highlight = rows ? rows->childByTag(kHighlightTag) : nullptr;
    const Point at(230.f, -80.f * row - 40.f);
    if (!highlight && rows) {
        if (engine::Sprite* made = screenkit::sprite(rows, "item_bg_1_s.png", at, 2)) {
            made->setScaleX(0.98f);
            made->setScaleY(2.f);
            made->setTag(kHighlightTag);
        }
    } else if (highlight) {
        highlight->setPosition(at);
    }
    requestBasket(row);
}

void FishGrabLayer::tipLayerCloseCallback() {
    if (selectionHighlight_) {
        selectionHighlight_->removeFromParent();
        // openTip tests this pointer and removes what it finds, so it must not keep pointing at
        // the removed sprite.
        selectionHighlight_ = nullptr;
    }
}

void FishGrabLayer::closeLayer() {
    // Brings back the close button of the full screen layer. Leaving the parent comes last, as it
    // may destroy this layer.
    if (auto* frame = dynamic_cast<FullScreenLayer*>(SceneManager::sharedSceneManager()->getFullScreenLayer()))
        frame->hideCloseBtn(false);
    removeFromParent();
}
