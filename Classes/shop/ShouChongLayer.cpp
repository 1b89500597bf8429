/*
 * Shows the first-recharge gift and moves one button through the states of the award record in the
 * store: no record gives the recharge button, status 0 the claim button, any other status none.
 * `init` builds the screen and binds the 370 replies, which are active between `onEnter` and
 * `onExit`. A 370/1 push swaps the recharge button for the claim button; a press on that sends
 * 370/2, and its reply writes the new status back to the store and closes the screen.
 */
#include "shop/ShouChongLayer.h"

#include "activity.pb.h"
#include "data/DesignRows.h"
#include "data/StringSplitHelper.h"
#include "engine/actions/Animate.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/scene/Animation.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "net/GlobalHandlerViews.h"
#include "net/SocketHelper.h"
#include "records/ActiveOpenAwardObject.h"
#include "records/GlobalDataHelper.h"
#include "records/RecordLists.h"
#include "records/RoleObject.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/TextureHelper.h"
#include "ui/XItemView.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using engine::Point;

constexpr const char* kSheets[] = {"shouchong", "chongzhi_effect", "item_effect"};
constexpr float kFrameDelay = 0.15f;
const Point kButtonAt(340.f, 20.f);

// Null means the store holds no record of the award, which the callers take as nothing paid yet.
// Otherwise the pointer leads to the store's own record, so a change made through it, as in
// `onClaimed`, is seen by other readers of the store.
ActiveOpenAwardObject* firstRechargeAward() {
    XDataArray* awards = screenkit::store()->openActiveAwardArray;
    for (int i = 0; awards && i < awards->count(); ++i)
        if (auto* award = recordlists::at<ActiveOpenAwardObject>(awards, i);
            award && award->awardId == ShouChongLayer::kAwardId)
            return award;
    return nullptr;
}

// The frames "<prefix>0.png" .. "<prefix><count-1>.png" looping at 0.15 s a frame.
engine::Action* getAnimation(int count, const char* prefix) {
    std::vector<engine::SpriteFrame*> frames;
    for (int i = 0; i < count; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "%s%d.png", prefix, i);
        // A frame missing from the atlas is skipped, which shortens the loop: ten frames last 1.5
        // s, nine 1.35 s. Only when none is found is there no action.
        if (engine::SpriteFrame* frame = engine::FrameAtlas::shared().frameNamed(name))
            frames.push_back(frame);
    }
    if (frames.empty())
        return nullptr;
    return engine::LoopAction::create(
        engine::AnimateAction::create(engine::Animation::createFromFrames(frames, kFrameDelay)));
}

void loop(engine::Node* parent, int count, const char* prefix, const Point& at, int z, int tag = -1) {
    // The action is made before the sprite, so with no frames nothing is added and the callers
    // need no check.
    engine::Action* animation = getAnimation(count, prefix);
    if (!animation)
        return;
    engine::Sprite* sprite = screenkit::frameOrBlank(std::string(prefix) + "0.png");
    sprite->setPosition(at);
    parent->addChild(sprite, z, tag);
    sprite->runAction(animation);
}

} // namespace

ShouChongLayer* ShouChongLayer::create() {
    return screenkit::create<ShouChongLayer>();
}

bool ShouChongLayer::init() {
    if (!engine::Layer::init())
        return false;
    // The sheets must be loaded before the first sprite below asks for a frame by name; `onExit`
    // gives them back.
    for (const char* sheet : kSheets)
        TextureHelper::shared()->addSpriteFramesWithPVRGZFile(sheet);
    GameHelper* helper = GameHelper::sharedGameHelper();
    const bool yinni = helper->isYinni();
    contentNode_ = engine::Node::create();
    contentNode_->setPosition(screenkit::visibleCentre());
    addChild(contentNode_, 0);
    screenkit::sprite(contentNode_, "shouchong_bg.png", {-100.f, 0.f});

    XDataDictionary* row = design::rowAt(design::table(kGiftTable), 0);
    const auto gifts = StringSplitHelper::records(design::cellText(row, "d"));
    for (std::size_t i = 0; i < gifts.size(); ++i) {
        const auto& record = gifts[i];
        // Field 1 of a gift record is the id and field 4 the count; a record too short for either
        // gives 0 instead of reading past its end.
        const int id = record.size() > 1 ? std::atoi(record[1].c_str()) : 0;
        const int count = record.size() > 4 ? std::atoi(record[4].c_str()) : 0;
        // Four gifts to a row: gift 5 stands in column 1 of row 1, at x = 120 - 145 = -25 and y =
        // -190 in both layouts. The layouts differ in where the first row starts and in the row
        // step.
        const float x = float(i % 4) * 120.f - 145.f;
        const float y = yinni ? -90.f - 100.f * float(i / 4) : -80.f - 110.f * float(i / 4);
        if (XItemView* cell = XItemView::create(id, count)) {
            cell->setPosition(x, y);
            cell->TouchToShowInfo(contentNode_, 48, kBaseTipLeft);
            contentNode_->addChild(cell, 2, kCellTagBase + int(i));
        }
        // The first three gifts get the ten-frame effect and the fourth a five-frame one; later
        // gifts have none. Layer 3 puts the effects above the cells on layer 2.
        if (i <= 2)
            loop(contentNode_, 10, "item_effect_", {x, y}, 3);
        else if (i == 3)
            loop(contentNode_, 5, "item_effect2_", {x, y}, 3);
    }
    addMainButton();
    helper->AddSpriteFrameMenu("btn_close_n.png", "btn_close_s.png", 47, contentNode_, this,
                               GameHelper::menuHandler(&ShouChongLayer::menuCallBack), Point(400.f, 160.f), kCloseTag,
                               kCloseTag);
    const engine::Point origin = engine::Director::shared().visibleOrigin();
    const engine::Size size = engine::Director::shared().visibleSize();
    // The item tag is `kCloseTag` again, so both close buttons reach the same case of
    // `menuCallBack`; only the tag of the menu node differs.
    helper->AddSpriteFrameMenu("com_btn_back_n.png", "com_btn_back_s.png", 47, this, this,
                               GameHelper::menuHandler(&ShouChongLayer::menuCallBack),
                               Point(origin.x + size.width - 60.f, origin.y + 90.f), kCloseTag, kCloseTag + 100);

    setTouchPriority(50);
    setSwallowsTouches(true);
    setReceivesTouches(true);
    replies_.on(370, 1, this, &ShouChongLayer::onAwardPush);
    // A refused claim also has to clear `claimSent_`, or the claim button would stay dead until
    // the screen is opened again.
    replies_.on(370, 2, this, &ShouChongLayer::onClaimed)
        .parseLog("parse game::GActivity::Msg_370_2_ error")
        .whenRefused("ShouChongLayer: the claim was refused", [this] { claimSent_ = false; });
    return true;
}

void ShouChongLayer::addMainButton() {
    const ActiveOpenAwardObject* award = firstRechargeAward();
    if (!award) {
        GameHelper::sharedGameHelper()->AddSpriteFrameMenu(
            "shouchong_cz_n.png", "shouchong_cz_s.png", 47, contentNode_, this,
            GameHelper::menuHandler(&ShouChongLayer::menuCallBack), kButtonAt, kRechargeTag, kRechargeTag, 1);
        loop(contentNode_, 8, "chongzhi_effect_", kButtonAt, 2, kButtonEffectTag);
    } else if (award->status == 0) {
        addClaimButton();
    }
}

void ShouChongLayer::addClaimButton() {
    // `onAwardPush` can run more than once while the award is claimable; this keeps a second
    // button from being stacked on the first.
    if (contentNode_->childByTag(kClaimTag))
        return;
    GameHelper::sharedGameHelper()->AddSpriteFrameMenu("shouchong_lq_n.png", "shouchong_lq_s.png", 47, contentNode_,
                                                       this, GameHelper::menuHandler(&ShouChongLayer::menuCallBack),
                                                       kButtonAt, kClaimTag, kClaimTag, 1);
    // The recharge and claim buttons share one effect, at the same point and under the same tag.
    // When the claim button replaces the recharge button, the running effect is kept.
    if (!contentNode_->childByTag(kButtonEffectTag))
        loop(contentNode_, 8, "chongzhi_effect_", kButtonAt, 2, kButtonEffectTag);
}

void ShouChongLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
    // The guide's pointer stands over the main interface, above this screen: it is hidden while the
    // screen is up and shown again when it leaves.
    if (screenkit::store()->isTutorial)
        GlobalHandlerViews::shared().tutorialHidePointNode();
    const ActiveOpenAwardObject* award = firstRechargeAward();
    engine::log("ShouChongLayer: the first-recharge gift, %s", !award ? "nothing paid yet"
                                                              : award->status == 0 ? "claimable"
                                                                                   : "claimed");
}

void ShouChongLayer::onExit() {
    replies_.exit();
    for (const char* sheet : kSheets)
        TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(sheet);
    GlobalDataHelper* store = screenkit::store();
    // The pointer comes back only for a tutorial role of level 25 or lower; at level 26 the exit
    // leaves it hidden.
    if (store->isTutorial && screenkit::role()->level <= 25)
        GameHelper::sharedGameHelper()->services().tutorialShowPointNode();
    engine::Layer::onExit();
}

void ShouChongLayer::close() {
    // Removal from the parent may drop the last reference to the layer, so it is held until this
    // function ends. `menuCallBack` holds it once more, for the rest of its own case.
    [[maybe_unused]] engine::Retained<ShouChongLayer> keep(this);
    removeFromParent();
}

void ShouChongLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender)
        return;
    GameHelper::Services& services = GameHelper::sharedGameHelper()->services();
    switch (sender->tag()) {
    case kRechargeTag: {
        [[maybe_unused]] engine::Retained<ShouChongLayer> keep(this);
        // This screen is gone before the shop window opens on the recharge tab. `services` does
        // not belong to the layer, so it can still be used after the close.
        close();
        services.fastOpenMainUIButton(3100, 3170);
        break;
    }
    case kCloseTag: {
        [[maybe_unused]] engine::Retained<ShouChongLayer> keep(this);
        if (screenkit::store()->isTutorial && services.isCityMap())
            services.tutorialShowPointNode();
        close();
        services.continueAutoTask();
        break;
    }
    case kClaimTag: {
        // One claim until its reply: a second press sends nothing.
        if (claimSent_)
            return;
        claimSent_ = true;
        game::GActivity::Msg_370_2 request;
        request.set_awardid(kAwardId);
        SocketHelper::sharedSocketHelper()->sendMessage(370, 2, request, Loading::Quick);
        break;
    }
    default:
        break;
    }
}

void ShouChongLayer::onAwardPush(const ResponseData&) {
    // The award is read from the store, not from the message, so the store must already hold the
    // pushed state when this runs. A push that leaves the award absent or not claimable changes
    // nothing.
    const ActiveOpenAwardObject* award = firstRechargeAward();
    if (!award || award->status != 0)
        return;
    addClaimButton();
    contentNode_->removeChildByTag(kRechargeTag);
}

void ShouChongLayer::onClaimed(const game::GActivity::Msg_370_2_& reply) {
    // Cleared before the award is checked, so a reply about another award also frees the button.
    claimSent_ = false;
    if (reply.mactiveawarddata().awardid() != kAwardId)
        return;
    // The status is stored before the top buttons are refreshed, so that the refresh can find the
    // new value.
    if (ActiveOpenAwardObject* award = firstRechargeAward())
        award->status = reply.mactiveawarddata().status();
    GlobalHandlerViews::shared().updataTopButton();
    close();
}
