/*
 * Lays out four pill boxes with their counts and turns clicks into a use request. The boxes and
 * both use buttons share menuClicked, which tells them apart by tag: a box click only moves the
 * selection, a use click reads it. pending_ is set when a request is sent and cleared by onUsed,
 * which also removes the dialog; the boxes stay selectable in between.
 */
#include "activities/ActiveHangLayer.h"

#include "bag.pb.h"
#include "data/Texts.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "net/SocketHelper.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/XItemView.h"

namespace {

using engine::Point;

// Index i belongs to pill kFirstPill - i: 43064 goes with 1.25 and 43061 with 2.
constexpr const char* kMultipliers[4] = {"1.25", "1.5", "1.75", "2"};

} // namespace

ActiveHangLayer* ActiveHangLayer::create() {
    return screenkit::create<ActiveHangLayer>();
}

bool ActiveHangLayer::init() {
    if (!engine::Layer::init())
        return false;
    setTouchPriority(kTouchPriority);
    // Together with onTouchBegan returning true, this keeps touches from reaching what lies under
    // the dialog.
    setSwallowsTouches(true);
    setReceivesTouches(true);
    GameHelper* helper = GameHelper::sharedGameHelper();
    engine::Node* background = screenkit::frameOrBlank("dialog_bg.png");
    background->setPosition(screenkit::visibleCentre());
    addChild(background, 0, kBackgroundTag);
    selectionFrame_ = screenkit::frameOrBlank("item_selected.png");
    background->addChild(selectionFrame_, 2);
    helper->addTextSpriteTitle(background, "经,验,丹", Point(282.f, 270.f), 1.f, 0, 1);
    for (int i = 0; i < 4; ++i) {
        const float x = 87.f + 130.f * i;
        const int pill = kFirstPill - i;
        engine::MenuItem* box = helper->AddImageMenu("ui/pack/box_bg.png", "ui/pack/box_bg.png", kButtonPriority,
                                                     background, this,
                                                     GameHelper::menuHandler(&ActiveHangLayer::menuClicked),
                                                     Point(x, 180.f), kFirstBoxTag + i, 0, 1);
        if (box) {
            if (XItemView* cell = XItemView::create(pill, getHangDanNum(pill))) {
                cell->setBindSpVisible(false);
                cell->setPosition(box->contentSize().width / 2.f, box->contentSize().height / 2.f);
                box->addChild(cell, 1);
            }
        }
        screenkit::label(background, texts::format("ActHang_1", {kMultipliers[i]}), Point(x, 100.f), {}, 1);
    }
    // Matches box 0, the initial selectedIndex_.
    selectionFrame_->setPosition(87.f, 180.f);
    helper->AddTextMenu(texts::get("HangDan_3"), kButtonPriority, background, this,
                        GameHelper::menuHandler(&ActiveHangLayer::menuClicked), 182, 50, kUseOneTag, 0);
    helper->AddTextMenu(texts::get("HangDan_4"), kButtonPriority, background, this,
                        GameHelper::menuHandler(&ActiveHangLayer::menuClicked), 382, 50, kUseAllTag, 0);
    helper->AddSpriteFrameMenu("btn_close_n.png", "btn_close_s.png", kButtonPriority, background, this,
                               GameHelper::menuHandler(&ActiveHangLayer::closeClicked), Point(544.f, 285.f), kCloseTag,
                               0);
    replies_.on(80, 9, this, &ActiveHangLayer::onUsed);
    return true;
}

void ActiveHangLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
}

void ActiveHangLayer::onExit() {
    replies_.exit();
    engine::Layer::onExit();
}

bool ActiveHangLayer::onTouchBegan(engine::Touch*) {
    return true;
}

void ActiveHangLayer::menuClicked(engine::MenuItem* sender) {
    if (!sender)
        return;
    const int tag = sender->tag();
    // The use buttons' tags 111 and 112 lie below the first box tag 120; the close button's 999
    // goes to closeClicked and does not come here.
    if (tag >= kFirstBoxTag) {
        selectedIndex_ = tag - kFirstBoxTag;
        // Gives the x of the clicked box in init, 87 + 130 * index: tag 122 yields 15860 - 15513 =
        // 347.
        selectionFrame_->setPosition(130.f * tag - 15513.f, 180.f);
        return;
    }
    if (tag != kUseOneTag && tag != kUseAllTag)
        return;
    const int pill = kFirstPill - selectedIndex_;
    const int count = getHangDanNum(pill);
    if (count < 1) {
        SceneManager::sharedSceneManager()->showQuickTip(texts::get("ActHang_2"));
        return;
    }
    // A second click before the reply sends nothing, so one request is open at a time.
    if (pending_)
        return;
    pending_ = true;
    game::GBag::Msg_80_9 request;
    request.set_goodid(pill);
    // With 7 pills of the selected kind, the second button sends 7 and the first sends 1.
    request.set_num(tag == kUseOneTag ? 1 : count);
    SocketHelper::sharedSocketHelper()->sendMessage(80, 9, request, Loading::Quick);
}

void ActiveHangLayer::closeClicked(engine::MenuItem*) {
    removeFromParent();
}

void ActiveHangLayer::onUsed(const ResponseData&) {
    // An 80/9 reply this dialog did not ask for leaves it open.
    if (!pending_)
        return;
    // Cleared before the removal, since leaving the parent can release this layer.
    pending_ = false;
    removeFromParent();
}
