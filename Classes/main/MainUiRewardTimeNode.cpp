/*
 * Shows the time left to the next online reward and opens the claim popup on a press. A tick once
 * a second compares the due time with the server time, both read from the shared store, and
 * switches label and light. The award messages decide through setDone whether the icon is shown at
 * all; while done_ is set, ticks and presses return at once.
 */
#include "main/MainUiRewardTimeNode.h"

#include "award.pb.h"
#include "data/LocalizeUtil.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/SpriteMenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "main/MainUIBaseMenuNodeNew.h"
#include "main/MainUILayerSupport.h"
#include "main/OnlineRewardLayer.h"
#include "net/ResponseData.h"
#include "records/GlobalDataHelper.h"
#include "records/RewardDataObject.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"

#include <cstdio>

namespace {

constexpr const char* kTickKey = "onlineRewardTick";

GlobalDataHelper* store() {
    return screenkit::store();
}

} // namespace

MainUiRewardTimeNode* MainUiRewardTimeNode::create(int priority) {
    return screenkit::create<MainUiRewardTimeNode>(priority);
}

bool MainUiRewardTimeNode::init(int priority) {
    if (!engine::Node::init())
        return false;
    replies_.on(250, 2, this, &MainUiRewardTimeNode::onClaimed);
    replies_.on(250, 9, this, &MainUiRewardTimeNode::onRewards);
    engine::Sprite* normal = screenkit::frameOrBlank("funcbtn_3700.png");
    engine::Sprite* selected = screenkit::frameSprite("funcbtn_3700.png");
    if (selected)
        selected->setPosition(2.f, -3.f);
    engine::WeakNodeRef self(this);
    auto* item = engine::SpriteMenuItem::create(normal, selected, nullptr, [self](engine::MenuItem*) {
        if (auto* node = self.as<MainUiRewardTimeNode>())
            node->onlineRewardMenuCallback();
    });
    timeLabel_ = engine::SystemFontLabel::create("", screenkit::kDefaultFont, 25.f);
    timeLabel_->setPosition(50.f, 0.f);
    item->addChild(timeLabel_);
    menu_ = engine::Menu::create({item});
    menu_->setTouchPriority(priority);
    menu_->setPosition(0.f, 0.f);
    addChild(menu_, 2);

    XDataArray* rewards = store()->awardList;
    // Needs timeLabel_ and menu_, so it comes after both are built. The direct tick that follows
    // fills the label without waiting a second for the timer.
    setDone(!rewards || rewards->count() == 0);
    onlineRewardTick();
    schedule(
        kTickKey,
        [self](float) {
            if (auto* node = self.as<MainUiRewardTimeNode>())
                node->onlineRewardTick();
        },
        1.f);
    return true;
}

void MainUiRewardTimeNode::setDone(bool done) {
    done_ = done;
    if (done) {
        timeLabel_->setString("");
        closeLightAnimation();
    }
    menu_->setVisible(!done);
}

void MainUiRewardTimeNode::removeMyself() {
    removeFromParent(true);
}

void MainUiRewardTimeNode::onlineRewardTick() {
    if (done_)
        return;
    GlobalDataHelper* g = store();
    // The difference is in milliseconds. Less than one full second left gives 0 and already counts
    // as due.
    const long long remaining = (g->onLineAwardDaojishi - g->serverTime.value()) / 1000;
    if (remaining > 0) {
        char text[32];
        // 3725 s gives 01:02:05. Hours aren't wrapped into days, so 90000 s gives 25:00:00.
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", remaining / 3600, remaining % 3600 / 60,
                      remaining % 60);
        timeLabel_->setString(text);
        closeLightAnimation();
    } else {
        timeLabel_->setString(texts::get("MainUiRewardTimeNode_1"));
        openLightAnimation();
    }
}

void MainUiRewardTimeNode::openLightAnimation() {
    // The tick calls this every second while the reward is due; the check keeps it to a single
    // light.
    if (light_)
        return;
    mainuibutton::openLight(timeLabel_, light_);
    if (light_) {
        light_->setPosition(40.f, 80.f);
        light_->setScale(kLightScale);
        timeLabel_->changeChildZOrder(light_, 1);
    }
}

void MainUiRewardTimeNode::closeLightAnimation() {
    // Also runs while no light is up, at each tick of the countdown, so closeLight has to accept a
    // null light_. openLightAnimation can light the icon again only if light_ is null afterwards.
    mainuibutton::closeLight(light_);
}

void MainUiRewardTimeNode::onlineRewardMenuCallback() {
    if (done_)
        return;
    // Auto-questing stops before the popup is made; OnlineRewardLayer::close starts it again.
    mainui::stopAutoTask();
    mainui::stopMainRoleMove();
    SceneManager* manager = SceneManager::sharedSceneManager();
    engine::Node* hud = manager->getMainUILayer();
    if (!hud)
        return;
    // While the sign-in page or the popup is open, nothing else opens.
    if (hud->childByTag(kPopupTag))
        return;
    // An open sign-in page is taken down and replaced by the popup; an open popup is what makes
    // the press end early.
    hud->removeChildByTag(kSignInTag, true);
    GlobalDataHelper* g = store();
    if (OnlineRewardLayer* popup = OnlineRewardLayer::createWithData(g->onLineAwardDaojishi, g->awardList))
        manager->addMainUILayer(popup, kPopupTag);
}

// Changes just the visibility. The stored list and time are renewed by the popup's handler for the
// same message, OnlineRewardLayer::onClaimReply.
void MainUiRewardTimeNode::onClaimed(const game::GAward::Msg_250_2_& message) {
    setDone(message.awardlist_size() == 0);
}

void MainUiRewardTimeNode::onRewards(const game::GAward::Msg_250_9_& message) {
    GlobalDataHelper* g = store();
    // Emptied before the size check, so a message without rewards also leaves the store with none.
    // The due time is then left as it was.
    if (g->awardList)
        g->awardList->removeAllObjects(true);
    if (message.awardlist_size() == 0) {
        setDone(true);
        return;
    }
    g->onLineAwardDaojishi = message.daojishi();
    for (int i = 0; i < message.awardlist_size() && g->awardList; ++i)
        g->awardList->addObject(new RewardDataObject(message.awardlist(i)));
    // Shows the icon again; its label follows at the next tick, up to a second later.
    setDone(false);
}

void MainUiRewardTimeNode::onEnter() {
    engine::Node::onEnter();
    replies_.enter();
}

void MainUiRewardTimeNode::onExit() {
    // Leaves in the reverse order of onEnter, so replies stop before the base class takes the node
    // off the scene.
    replies_.exit();
    engine::Node::onExit();
}
