/*
 * Shows the player's fish basket as a grid and lets a fish be used or the basket exchanged. The
 * server holds the real content: onEnter requests it, onBasket rebuilds the grid from the answer,
 * and a completed use or exchange requests it again instead of editing the grid locally. A touch
 * on a fish opens a tip with a use button, and selectedCell_ carries the choice from openTip to
 * menuCallback. The list, the icons and the cells share one index, which the requests rely on.
 */
#include "activities/MyfishLayer.h"

#include "activities/FishLayer.h"
#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "engine/base/NotificationCenter.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "fishing.pb.h"
#include "net/SocketHelper.h"
#include "records/BagObject.h"
#include "ui/BaseTipLayer.h"
#include "ui/FullScreenLayer.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "data/WindowRegistry.h"
#include "ui/XColorText.h"

#include <cstdio>
#include <string>

namespace {

using engine::Point;

constexpr int kBackPriority = 29;
constexpr int kButtonPriority = 28;
constexpr int kTipPriority = 16;
constexpr int kTipButtonPriority = 15;
// From this level on, the second set of five help texts is shown.
constexpr int kHighLevel = 70;

// Four cells a row, filled from the top left: cell 5 is column 1 of row 1, at (175, 350).
Point cellPosition(int cell) {
    return Point(65.f + 110.f * (cell % 4), 450.f - 100.f * (cell / 4));
}

} // namespace

MyfishLayer* MyfishLayer::createWithFather(FishLayer* father) {
    return screenkit::createWith(&MyfishLayer::initWithFather, father);
}

MyfishLayer::~MyfishLayer() {
    basketList_.removeAllObjects(true);
}

bool MyfishLayer::initWithFather(FishLayer* father) {
    if (!engine::Layer::init())
        return false;
    father_.reset(father);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setReceivesTouches(true);
    const engine::Director& director = engine::Director::shared();
    const Point origin = director.visibleOrigin();
    const engine::Size size = director.visibleSize();
    const Point centre = screenkit::visibleCentre();
    GameHelper* helper = GameHelper::sharedGameHelper();

    screenkit::sprite(this, "com_layer_bg.png", centre, 0);
    engine::Node* left = screenkit::sprite(this, "com_left_bg.png", centre - Point(240.f, 0.f), 1);
    // The texts are numbered 1 to 5 below level 70 and 6 to 10 from level 70 on.
    const bool high = screenkit::role()->level >= kHighLevel;
    for (int line = 0; left && line < 5; ++line) {
        const std::string key = "MyfishLayer_" + std::to_string((high ? 6 : 1) + line);
        if (XColorText* text = XColorText::create(texts::get(key.c_str()), 28, 440)) {
            text->setPosition(240.f, 480.f - 80.f * line);
            left->addChild(text, 1);
        }
    }
    // Later code uses this panel without a null check, so it must exist before any reply or touch
    // arrives.
    basketPanel_ = screenkit::frameOrBlank("com_left_bg.png");
    basketPanel_->setPosition(centre + Point(240.f, 0.f));
    addChild(basketPanel_, 0);
    for (int cell = 0; cell < kCells; ++cell)
        screenkit::picture(basketPanel_, "ui/pack/box_bg.png", cellPosition(cell));
    helper->AddTextMenu(texts::get("MyfishLayer_11"), kButtonPriority, basketPanel_, this,
                        GameHelper::menuHandler(&MyfishLayer::menuCallback),
                        static_cast<int>(basketPanel_->contentSize().width / 2.f), 50, kExchangeTag, 0);
    helper->AddSpriteFrameMenu("com_btn_back_n.png", "com_btn_back_s.png", kBackPriority, this, this,
                               [](engine::Node* target, engine::MenuItem*) {
                                   if (auto* popup = dynamic_cast<MyfishLayer*>(target))
                                       popup->closeLayer();
                               },
                               Point(origin.x + size.width - 60.f, origin.y + 90.f), 0, 0, 2);

    replies_.on(330, 2, this, &MyfishLayer::onBasket);
    replies_.on(330, 3, this, &MyfishLayer::onUsed);
    replies_.on(330, 6, this, &MyfishLayer::onExchanged);
    return true;
}

void MyfishLayer::onEnter() {
    engine::Layer::onEnter();
    // The reply handlers are entered before the basket is requested below, so that its answer
    // finds them.
    replies_.enter();
    engine::NotificationCenter::shared().addObserver(this, BaseTipLayer::kCloseNotification,
                                                     [this](engine::RefCounted*) { tipLayerCloseCallback(); });
    SocketHelper::sharedSocketHelper()->sendMessage(330, 2, Loading::Quick);
}

void MyfishLayer::onExit() {
    replies_.exit();
    // The observer's callback captures this layer, so it must not stay registered after the layer
    // has left.
    engine::NotificationCenter::shared().removeObserver(this, BaseTipLayer::kCloseNotification);
    engine::Layer::onExit();
}

// Each answer replaces the whole basket. A fish without a picture still gets its list entry, which
// keeps list index and cell equal, but it has no icon and cannot be tapped.
void MyfishLayer::onBasket(const game::GFishing::Msg_330_2_& reply) {
    basketList_.removeAllObjects(true);
    for (int cell = 0; cell < kCells; ++cell) {
        if (cellIcons_[cell]) {
            cellIcons_[cell]->removeFromParent();
            // onTouchBegan treats a null icon as an empty cell, so the pointer must not survive
            // the removed node.
            cellIcons_[cell] = nullptr;
        }
        // Goes on rather than stopping, because the cells after the last fish may still carry
        // icons from a fuller basket.
        if (cell >= reply.fishbasket_size())
            continue;
        auto* fish = new XDataObject();
        fish->intValue = reply.fishbasket(cell);
        basketList_.addObject(fish);
        const std::string path = FishLayer::fishPicture(fish->intValue, nullptr);
        if (!path.empty())
            cellIcons_[cell] = screenkit::picture(basketPanel_, path, cellPosition(cell), 1);
    }
}

// The touch is converted into the panel's space because the icons are its children. It is claimed
// even when no fish was hit.
bool MyfishLayer::onTouchBegan(engine::Touch* touch) {
    const Point at = basketPanel_->touchToLocal(touch);
    for (int cell = 0; cell < kCells; ++cell) {
        if (cellIcons_[cell] && cellIcons_[cell]->boundsInParent().containsPoint(at)) {
            openTip(cell);
            break;
        }
    }
    return true;
}

// The cell must have an icon, since its position is read without a check; onTouchBegan makes sure
// of that.
void MyfishLayer::openTip(int cell) {
    selectedCell_ = cell;
    if (selectionHighlight_)
        selectionHighlight_->removeFromParent();
    selectionHighlight_ = screenkit::sprite(basketPanel_, "item_selected.png", cellIcons_[cell]->position(), 5);
    if (childByTag(kTipTag))
        removeChildByTag(kTipTag);
    BaseTipLayer* tip = BaseTipLayer::create(kTipPriority, kBaseTipLeft, true);
    if (!tip)
        return;
    const engine::Size size = engine::Director::shared().visibleSize();
    tip->setPosition(size.width / 2.f, size.height / 2.f);
    addChild(tip, 10, kTipTag);
    int itemId = 0;
    // fishPicture also fills in the item id. If it knows no picture for the fish, the tip stays
    // open without an item page or a use button.
    const int fishId = cell < basketList_.count() ? basketList_.objectAtIndex(cell)->intValue : 0;
    if (FishLayer::fishPicture(fishId, &itemId).empty())
        return;
    // Kept as a member because the item page receives a raw pointer to it. The old tip was removed
    // above, before this assignment frees the previous record.
    tipItem_ = std::make_unique<BagObject>();
    tipItem_->sysId = itemId;
    tipItem_->num = 1;
    if (engine::Node* page = WindowRegistry::shared().createItemPage(0, 0, tipItem_.get(), 1))
        tip->addSubLayer(page);
    const Point centre = screenkit::visibleCentre();
    // The button is a child of the tip, so the tip's own position is subtracted. Where the visible
    // centre equals half the visible size, the offsets come to -240 and -200.
    GameHelper::sharedGameHelper()->AddTextMenu(texts::get("MyfishLayer_17"), kTipButtonPriority, tip, this,
                                                GameHelper::menuHandler(&MyfishLayer::menuCallback),
                                                static_cast<int>(centre.x - 240.f - size.width / 2.f),
                                                static_cast<int>(centre.y - 200.f - size.height / 2.f), kUseTag, 0, 10);
}

void MyfishLayer::menuCallback(engine::MenuItem* sender) {
    if (!sender)
        return;
    if (sender->tag() == kExchangeTag) {
        exchangeGuard_.send(Loading::Quick);
        return;
    }
    if (sender->tag() != kUseTag)
        return;
    if (childByTag(kTipTag))
        removeChildByTag(kTipTag);
    // A new basket answer may have shortened the list while the tip was open, so the stored cell
    // is checked again before it is used.
    if (selectedCell_ < 0 || selectedCell_ >= basketList_.count()) {
        SceneManager::sharedSceneManager()->showQuickTip(texts::get("MyfishLayer_12"));
        return;
    }
    game::GFishing::Msg_330_3 request;
    // The request names both the cell and the fish that this client sees in it.
    request.set_gridindex(selectedCell_);
    request.set_sortid(basketList_.objectAtIndex(selectedCell_)->intValue);
    useGuard_.send(request, Loading::Quick);
}

void MyfishLayer::onUsed(const game::GFishing::Msg_330_3_&) {
    SocketHelper::sharedSocketHelper()->sendMessage(330, 2, Loading::Quick);
}

void MyfishLayer::onExchanged(const game::GFishing::Msg_330_6_& reply) {
    const struct {
        const char* key;
        int amount;
    } gains[] = {{"MyfishLayer_13", reply.getbindsilver()},
                 {"MyfishLayer_14", reply.getyuanbao()},
                 {"MyfishLayer_15", reply.getsilver()},
                 {"MyfishLayer_16", reply.getliquan()}};
    // Gains of zero are left out, so an exchange can show from none to four tips.
    for (const auto& gain : gains)
        if (gain.amount > 0)
            SceneManager::sharedSceneManager()->showQuickTip(texts::format(gain.key, {gain.amount}));
    SocketHelper::sharedSocketHelper()->sendMessage(330, 2, Loading::Quick);
}

// Runs when the tip layer reports that it closed. Clearing the pointer keeps openTip from removing
// the same highlight again.
void MyfishLayer::tipLayerCloseCallback() {
    if (selectionHighlight_) {
        selectionHighlight_->removeFromParent();
        selectionHighlight_ = nullptr;
    }
}

void MyfishLayer::closeLayer() {
    if (auto* frame = dynamic_cast<FullScreenLayer*>(SceneManager::sharedSceneManager()->getFullScreenLayer()))
        frame->hideCloseBtn(false);
    // Comes last because leaving the parent can release this layer; no member may be used after
    // it.
    removeFromParent();
}
