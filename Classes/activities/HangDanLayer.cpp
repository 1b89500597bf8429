/*
 * Shows the pills of one kind with their bag counts and sends the request to use one or all of the
 * selected pill. Tags tie it together: init numbers the boxes from kFirstBoxTag, and menuClicked
 * turns a box tag back into an index and that index into an item id. Reply handling is registered
 * in init but follows onEnter and onExit. The pending_ flag runs from the request to its reply,
 * where the dialog has the parent panel redraw and then removes itself.
 */
#include "activities/HangDanLayer.h"

#include "activities/HangInfoLayer.h"
#include "bag.pb.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "net/SocketHelper.h"
#include "records/BagObject.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"

#include <cstdio>
#include <string>

namespace {

using engine::Point;

std::string itemPicture(int id) {
    char path[40];
    std::snprintf(path, sizeof path, "ui/item/%d.png", id);
    return path;
}

// Kind 1 spaces the boxes 108 apart from tag 120: 108 * 120 - 12880 = 80, and tag 123 lands at
// 404. Kind 2 has one centred box, so its tag does not matter.
float boxX(int kind, int tag) {
    return kind == 1 ? 108.f * tag - 12880.f : 243.f;
}

} // namespace

HangDanLayer* HangDanLayer::create(int kind) {
    return screenkit::create<HangDanLayer>(kind);
}

// Counts afresh on each call, and a missing bag counts as 0. The labels keep the number from init,
// while menuClicked asks again before it sends.
int HangDanLayer::getHangDanNum(int itemId) {
    XDataArray* bag = screenkit::store()->bagDataArray;
    int total = 0;
    for (int i = 0; bag && i < bag->count(); ++i)
        if (auto* entry = dynamic_cast<BagObject*>(bag->objectAtIndex(i)); entry && entry->sysId == itemId)
            total += entry->num;
    return total;
}

bool HangDanLayer::init(int kind) {
    if (!engine::Layer::init())
        return false;
    // Any kind but 2 becomes 1, so the rest of the class only has to tell 1 from not 1.
    danKind_ = kind == 2 ? 2 : 1;
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setReceivesTouches(true);
    GameHelper* helper = GameHelper::sharedGameHelper();
    engine::Node* background = screenkit::frameOrBlank("com_dialog_bg.png");
    addChild(background, 0, kBackgroundTag);
    selectionFrame_ = screenkit::frameOrBlank("item_selected.png");
    if (danKind_ == 1)
        selectionFrame_->setScale(0.9f);
    background->addChild(selectionFrame_, 2);
    helper->addBMLabel(background, texts::get(danKind_ == 1 ? "HangDan_1" : "HangDan_2"), Point(243.f, 260.f), 0.8f);

    const int boxes = danKind_ == 1 ? 4 : 1;
    for (int i = 0; i < boxes; ++i) {
        const int tag = kFirstBoxTag + i;
        // Tag 120 gives 46615, which is kFirstIdlePill, and tag 123 gives 46618. menuClicked
        // derives the id from the index instead, so both sums must change together.
        const int pill = danKind_ == 1 ? tag + 46495 : kSecondPill;
        const float x = boxX(danKind_, tag);
        engine::MenuItem* box = helper->AddImageMenu("ui/pack/box_bg.png", "ui/pack/box_bg.png", kButtonPriority,
                                                     background, this, GameHelper::menuHandler(&HangDanLayer::menuClicked),
                                                     Point(x, 180.f), tag, 0, 1);
        if (box) {
            if (danKind_ == 1)
                box->setScale(0.9f);
            screenkit::picture(box, itemPicture(pill),
                               Point(box->contentSize().width / 2.f, box->contentSize().height / 2.f), 1);
        }
        // If the dark plate cannot be made, the count goes straight onto the background at the
        // same spot.
        engine::Node* holder = screenkit::sprite(background, "icon_black.png", Point(x, 150.f), 1);
        screenkit::label(holder ? holder : background, std::to_string(getHangDanNum(pill)),
                         holder ? Point(holder->contentSize().width / 2.f, holder->contentSize().height / 2.f)
                                : Point(x, 150.f),
                         {}, 1);
    }
    // Matches selectedIndex_ 0: 80 is what boxX yields for the first box of kind 1.
    selectionFrame_->setPosition(danKind_ == 1 ? 80.f : 243.f, 180.f);

    helper->AddTextMenu(texts::get("HangDan_3"), kButtonPriority, background, this,
                        GameHelper::menuHandler(&HangDanLayer::menuClicked), 143, 50, kUseOneTag, 0);
    helper->AddTextMenu(texts::get("HangDan_4"), kButtonPriority, background, this,
                        GameHelper::menuHandler(&HangDanLayer::menuClicked), 343, 50, kUseAllTag, 0);
    helper->AddSpriteFrameMenu("btn_close_n.png", "btn_close_s.png", kButtonPriority, background, this,
                               GameHelper::menuHandler(&HangDanLayer::closeClicked), Point(487.f, 285.f), kCloseTag, 0);
    replies_.on(80, 9, this, &HangDanLayer::onUsed);
    return true;
}

void HangDanLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
}

void HangDanLayer::onExit() {
    replies_.exit();
    engine::Layer::onExit();
}

// Claims only touches on the dialog picture; others are left to whatever lies below.
bool HangDanLayer::onTouchBegan(engine::Touch* touch) {
    engine::Node* background = childByTag(kBackgroundTag);
    return background && background->boundsInParent().containsPoint(touchToLocal(touch));
}

void HangDanLayer::menuClicked(engine::MenuItem* sender) {
    if (!sender)
        return;
    const int tag = sender->tag();
    // The box tags start at 120 and the button tags end at 112, so this one comparison separates
    // choosing from using.
    if (tag >= kFirstBoxTag) {
        selectedIndex_ = tag - kFirstBoxTag;
        selectionFrame_->setPosition(boxX(danKind_, tag), 180.f);
        return;
    }
    if (tag != kUseOneTag && tag != kUseAllTag)
        return;
    const int pill = danKind_ == 1 ? kFirstIdlePill + selectedIndex_ : kSecondPill;
    const int count = getHangDanNum(pill);
    if (count <= 0) {
        SceneManager::sharedSceneManager()->showQuickTip(texts::get(danKind_ == 1 ? "HangDan_5" : "HangDan_6"));
        return;
    }
    // One request at a time: a second press before the reply would otherwise use pills again,
    // based on a count that may be out of date.
    if (pending_)
        return;
    pending_ = true;
    game::GBag::Msg_80_9 request;
    request.set_goodid(pill);
    // "Use all" sends the total over the bag entries, so stacks of 5 and 3 are sent as 8.
    request.set_num(tag == kUseOneTag ? 1 : count);
    SocketHelper::sharedSocketHelper()->sendMessage(80, 9, request, Loading::Quick);
}

void HangDanLayer::closeClicked(engine::MenuItem*) {
    removeFromParent();
}

void HangDanLayer::onUsed(const ResponseData&) {
    // Another screen's use of an item answers with the same reply: only this dialog's own closes it.
    if (!pending_)
        return;
    pending_ = false;
    // removeFromParent may drop the last reference, so this one keeps the object alive until the
    // handler returns.
    engine::Retained<HangDanLayer> self(this);
    // Has to run before the removal, since afterwards parent() no longer leads to the panel.
    if (auto* panel = dynamic_cast<HangInfoLayer*>(parent()))
        panel->updateAllView();
    removeFromParent();
}
