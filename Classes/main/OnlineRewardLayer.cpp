/*
 * Builds the popup's reward cells, countdown and buttons, then lets a tick once a second choose
 * between waiting and claiming. Pressing claim just sends the request; onClaimReply announces the
 * goods, puts the next stage into the shared store and on screen, and closes the popup about a
 * second later. closed_ marks the end of its life and is checked by the tick, the reply handler
 * and close itself. It can be set as early as initWithData, in which case onEnter takes the layer
 * away.
 */
#include "main/OnlineRewardLayer.h"

#include "award.pb.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "data/XDataDictionary.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "main/MainUILayerSupport.h"
#include "net/SocketHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/RewardDataObject.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/TextureHelper.h"
#include "ui/XColorText.h"
#include "ui/XItemView.h"

namespace {

constexpr const char* kTickKey = "onlineRewardTick";
constexpr const char* kCloseKey = "onlineRewardClose";

bool worldMapGuide() {
    return screenkit::store()->isTutorial && mainui::mapKind() == 1;
}

} // namespace

OnlineRewardLayer* OnlineRewardLayer::createWithData(std::int64_t nextTime, XDataArray* rewards) {
    return screenkit::createWith(&OnlineRewardLayer::initWithData, nextTime, rewards);
}

bool OnlineRewardLayer::initWithData(std::int64_t, XDataArray* rewards) {
    if (!engine::Layer::init())
        return false;
    // Loaded before the sprites below look up their frames; onExit releases it.
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(kSheet);
    GameHelper* helper = GameHelper::sharedGameHelper();
    content_ = engine::Node::create();
    content_->setPosition(screenkit::visibleCentre());
    addChild(content_);
    replies_.on(250, 2, this, &OnlineRewardLayer::onClaimReply);

    if (engine::Sprite* background = screenkit::frameSprite("onlineR_bg.png")) {
        background->setPosition(-50.f, 50.f);
        content_->addChild(background, 0);
    }
    if (!helper->isYinni())
        helper->addTextSpriteTitle(content_, "在,线,奖,励", {0.f, 140.f}, 1.f, 0, 0);
    if (rewards) {
        for (int i = 0; i < rewards->count(); ++i) {
            // An entry of another type is skipped but keeps its slot, which leaves a gap in the
            // row.
            if (auto* reward = dynamic_cast<RewardDataObject*>(rewards->objectAtIndex(i)))
                addCell(i, reward->goodId, reward->amount);
        }
    }
    auto handler = [](engine::Node* target, engine::MenuItem* sender) {
        if (auto* self = dynamic_cast<OnlineRewardLayer*>(target))
            self->menuCallback(sender);
    };
    helper->AddTextMenu(texts::get("OnlineRewardLayer_1"), kButtonPriority, content_, this, handler, 50, -100, kWaitTag,
                        kWaitTag);
    // Shares its place with the wait button above; showButtons makes one of the two visible at a
    // time.
    helper->AddTextMenu(texts::get("OnlineRewardLayer_2"), kButtonPriority, content_, this, handler, 50, -100,
                        kClaimTag, kClaimTag);
    text_ = XColorText::create(" ", 32, 300);
    text_->setPosition(helper->isYinni() ? 70.f : 100.f, 90.f);
    content_->addChild(text_, 1);
    helper->AddSpriteFrameMenu("btn_close_n.png", "btn_close_s.png", kButtonPriority, content_, this, handler,
                               {270.f, 150.f}, kCloseTag, kCloseTag);

    setTouchPriority(kSwallowPriority);
    setSwallowsTouches(true);
    setReceivesTouches(true);

    // Runs after the label and both buttons exist, since it sets them. With an empty or missing
    // reward list it closes the layer here, before it has a parent; init still succeeds, but no
    // timer is started.
    onlineRewardTick();
    if (closed_)
        return true;
    engine::WeakNodeRef self(this);
    schedule(
        kTickKey,
        [self](float) {
            if (auto* layer = self.as<OnlineRewardLayer>())
                layer->onlineRewardTick();
        },
        1.f);
    return true;
}

void OnlineRewardLayer::addCell(int index, int goodsId, int amount) {
    // The old cell of the slot goes first, so onClaimReply can refill the same slots with the next
    // stage.
    content_->removeChildByTag(kCellTag + index, true);
    XItemView* cell = XItemView::create(goodsId, amount);
    if (!cell) {
        engine::log("OnlineRewardLayer: no cell for goods %d", goodsId);
        return;
    }
    // Slots 0, 1 and 2 stand at x -60, 50 and 160.
    cell->setPosition(-60.f + 110.f * index, 0.f);
    content_->addChild(cell, 2, kCellTag + index);
}

void OnlineRewardLayer::setCountdown(const std::string& text) {
    countdown_ = text;
    if (text_)
        text_->setColorText(text);
}

void OnlineRewardLayer::showButtons(bool claimable) {
    if (engine::Node* claim = content_->childByTag(kClaimTag))
        claim->setVisible(claimable);
    if (engine::Node* wait = content_->childByTag(kWaitTag))
        wait->setVisible(!claimable);
}

void OnlineRewardLayer::onlineRewardTick() {
    if (closed_)
        return;
    GlobalDataHelper* g = screenkit::store();
    if (!g->awardList || g->awardList->count() == 0) {
        close();
        return;
    }
    // Milliseconds to whole seconds; with less than one second left the result is 0 and the claim
    // button appears.
    const std::int64_t remaining = (g->onLineAwardDaojishi - g->serverTime.value()) / 1000;
    if (remaining > 0) {
        // Whole minutes, hours included (an hour and more left is shown as its minutes, not
        // wrapped into the last hour), then the seconds of the last minute.
        const std::int64_t minutes = remaining / 60;
        // 3725 s is shown as 62 minutes and 60 s as 1; from 59 s down the seconds are shown.
        if (minutes < 1)
            setCountdown(texts::format("OnlineRewardLayer_4", {static_cast<long long>(remaining)}));
        else
            setCountdown(texts::format("OnlineRewardLayer_3", {static_cast<long long>(minutes)}));
        showButtons(false);
    } else {
        setCountdown(texts::get("OnlineRewardLayer_5"));
        showButtons(true);
    }
}

void OnlineRewardLayer::menuCallback(engine::MenuItem* sender) {
    if (!sender)
        return;
    switch (sender->tag()) {
    case kClaimTag:
        // The popup stays as it is until the reply arrives; the store is not touched here.
        SocketHelper::sharedSocketHelper()->sendMessage(250, 2, Loading::Quick);
        break;
    case kWaitTag:
    case kCloseTag:
        close();
        break;
    default:
        break;
    }
}

void OnlineRewardLayer::close() {
    if (closed_)
        return;
    // Set first, so a repeated call returns early and auto-questing is resumed once.
    closed_ = true;
    unschedule(kCloseKey);
    unschedule(kTickKey);
    // Leaving the parent may drop the last reference while a timer or button callback of this
    // layer is still running. The extra reference keeps the object alive for the lines below, and
    // autorelease gives it back later.
    retain();
    removeFromParent(true);
    mainui::services().continueAutoTask();
    autorelease();
}

void OnlineRewardLayer::onClaimReply(const game::GAward::Msg_250_2_& message) {
    if (closed_)
        return;
    GlobalDataHelper* g = screenkit::store();
    GameHelper* helper = GameHelper::sharedGameHelper();
    XDataArray* items = design::table("401Item");
    std::vector<std::string> tips;
    // The goods just claimed are those still in the store, because the reply carries the next
    // stage. The tips must therefore be built before the list is emptied.
    for (int i = 0; g->awardList && i < g->awardList->count(); ++i) {
        auto* reward = dynamic_cast<RewardDataObject*>(g->awardList->objectAtIndex(i));
        if (!reward)
            continue;
        XDataDictionary* row = design::findRow(items, "a", reward->goodId);
        // Goods without a row take the colour of the lowest quality.
        const int quality = row ? design::cellInt(row, "n", 1) : 1;
        tips.push_back(texts::format("OnlineRewardLayer_6", {helper->getItemColorStr(quality),
                                                             helper->getItemNameById(reward->goodId), reward->amount}));
    }
    SceneManager::sharedSceneManager()->showQuickTipArray(tips);
    if (g->awardList)
        g->awardList->removeAllObjects(true);

    // No further stage: the stored list is already empty, so nothing is left to show.
    if (message.awardlist_size() == 0) {
        close();
        return;
    }
    for (int i = 0; i < message.awardlist_size(); ++i) {
        const game::MAwardData& award = message.awardlist(i);
        addCell(i, award.goodid(), award.amount());
        if (g->awardList)
            g->awardList->addObject(new RewardDataObject(award));
    }
    // The new time has to be stored before the tick, or the popup would still offer the claim for
    // the stage just taken.
    g->onLineAwardDaojishi = message.daojishi();
    onlineRewardTick();
    engine::WeakNodeRef self(this);
    // A repeating timer that runs once, because close unschedules it. Until then the next stage's
    // cells and countdown stay visible.
    schedule(
        kCloseKey,
        [self](float) {
            if (auto* layer = self.as<OnlineRewardLayer>())
                layer->close();
        },
        1.f);
}

void OnlineRewardLayer::onEnter() {
    engine::Layer::onEnter();
    if (closed_) {
        // Closed before it was shown (nothing to claim at creation): it goes at the next frame
        // rather than staying on screen and swallowing touches.
        engine::WeakNodeRef self(this);
        scheduleOnce(
            kCloseKey,
            [self](float) {
                // Removes the layer directly, because close would return at once with closed_
                // already set.
                if (engine::Node* layer = self.get())
                    layer->removeFromParent(true);
            },
            0.f);
        // Leaves before the replies are entered and the guide is hidden, so a layer closed early
        // handles no claim. onExit still runs for it, so replies_.exit has to cope without a
        // matching enter.
        return;
    }
    replies_.enter();
    // The tutorial's guide layer is hidden while the popup is up; onExit shows it again under the
    // same condition.
    if (worldMapGuide()) {
        if (engine::Node* guide = SceneManager::sharedSceneManager()->getTutorialLayer())
            guide->setVisible(false);
    }
}

void OnlineRewardLayer::onExit() {
    replies_.exit();
    if (worldMapGuide()) {
        if (engine::Node* guide = SceneManager::sharedSceneManager()->getTutorialLayer())
            guide->setVisible(true);
    }
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(kSheet);
    engine::Layer::onExit();
}

// Claiming every touch is what lets the swallowing set in initWithData keep touches from whatever
// lies below the popup.
bool OnlineRewardLayer::onTouchBegan(engine::Touch*) {
    return true;
}
