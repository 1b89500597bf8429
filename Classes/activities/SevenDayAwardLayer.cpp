/*
 * Shows one day's targets and rewards, and derives the seven-day status from the goals in the
 * shared store. Awardinit builds the fixed background once, while Update rebuilds what depends on
 * the goals under a single content node. A claim press only sends a request; the reply marks the
 * goal as claimed in the store, recomputes the status, redraws the page and notifies listeners.
 * The page finds its goal either by position, day + 6, or by id, day + 7, and both must lead to
 * the same goal.
 */
#include "activities/SevenDayAwardLayer.h"

#include "activities/SevenDayLayer.h"

#include "activities/GoodsRecords.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "engine/actions/Animate.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LabelMenuItem.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/GlobalHandlerViews.h"
#include "net/SocketHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/RecordLists.h"
#include "records/RoleObject.h"
#include "records/TaskObject.h"
#include "records/ZhongJiObject.h"
#include "task.pb.h"
#include "ui/AnimationHelper.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/TextureHelper.h"
#include "ui/UILinkHelper.h"
#include "ui/XItemView.h"
#include "world/TutorialLayer.h"

#include <string>

namespace {

using screenkit::store;

constexpr const char* kEffectSheet = "item_effect";
constexpr int kDays = 7;
constexpr int kLastTargetDay = 7;
const char* const kDayTitles[kDays] = {"第,一,天", "第,二,天", "第,三,天", "第,四,天",
                                       "第,五,天", "第,六,天", "第,七,天"};

XDataArray* goalTable() {
    return design::config()->zhongJiDataArray;
}

// A missing goal list counts as empty, so a loop bounded by this does not run.
int goalCount() {
    return store()->ZhongJiAwardArray ? store()->ZhongJiAwardArray->count() : 0;
}

// Without frames the sprite is still added but stays still, since the loop needs at least one
// frame to play.
void addEffect(engine::Node* parent, const engine::Point& at, bool last) {
    engine::Animation* frames =
        AnimationHelper::sharedAnimationHelper()->getAnimationForUIPVR(0.15f, last ? "item_effect2_" : "item_effect_");
    engine::Sprite* shine = engine::Sprite::create();
    shine->setPosition(at);
    parent->addChild(shine, 10);
    if (frames && frames->frameCount() > 0)
        shine->runAction(engine::LoopAction::create(engine::AnimateAction::create(frames)));
}

} // namespace

// ---- the seven-day state ---------------------------------------------------------------------------

ZhongJiObject* SevenDayAwardLayer::goalAt(int position) {
    return recordlists::at<ZhongJiObject>(store()->ZhongJiAwardArray, position);
}

// Table row i and goal i are paired by position, so both lists must keep the same order; the loop
// ends with the shorter one. On login day 5, one counted goal at status 3 gives 2; once it is
// claimed (status 4) and no other waits, the result is 1. On login day 8 the result is 0 whatever
// the goals say.
int SevenDayAwardLayer::computeStatus(bool& claimable) {
    claimable = false;
    int finished = 0;
    XDataArray* table = goalTable();
    for (int i = 0; table && i < table->count() && i < goalCount(); ++i) {
        // Only rows with 1 in column "e" take part; goals of other rows cannot make the status
        // claimable.
        if (design::cellInt(design::rowAt(table, i), "e") != 1)
            continue;
        const ZhongJiObject* goal = goalAt(i);
        if (!goal)
            continue;
        if (goal->Status == 3)
            claimable = true;
        else if (goal->Status == 4)
            ++finished;
    }
    // Tested after the loop, so claimable can be true even though the status returned is 0.
    if (screenkit::role()->loginDay > kLastTargetDay)
        return 0;
    return claimable ? 2 : 1;
}

// Writes the status only and leaves the button's light alone, unlike updateStatus.
void SevenDayAwardLayer::doStartStatus() {
    bool claimable = false;
    store()->SevendayStatus = computeStatus(claimable);
}

void SevenDayAwardLayer::updateStatus() {
    bool claimable = false;
    const int status = computeStatus(claimable);
    store()->SevendayStatus = status;
    // Past the last day the status is already stored as 0, and the light is not touched from here
    // on.
    if (screenkit::role()->loginDay > kLastTargetDay)
        return;
    GlobalHandlerViews::shared().setBlinkState(SevenDayLayer::kFunctionId, status == 2, 0);
}

// ---- a day's page -----------------------------------------------------------------------------------

SevenDayAwardLayer* SevenDayAwardLayer::create(int day) {
    return screenkit::createWith(&SevenDayAwardLayer::Awardinit, day);
}

SevenDayAwardLayer::~SevenDayAwardLayer() = default;

bool SevenDayAwardLayer::Awardinit(int day) {
    // The range check protects the title lookup below, which uses day - 1 as its index.
    if (!engine::Layer::init() || day < 1 || day > kDays)
        return false;
    // Loaded before Update runs, because Update creates the reward shines; onExit releases the
    // sheet again.
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(kEffectSheet);
    setPosition(screenkit::visibleCentre());
    // Must be set before Update, which works out the goal, the table row and the quests from it.
    day_ = day;
    GameHelper* helper = GameHelper::sharedGameHelper();
    helper->addTitleLayerBgWithTitle(this, kDayTitles[day - 1], engine::Point(0.f, 13.f), 1.f, 0, 0);
    screenkit::sprite(this, "com_bottom_bg.png", engine::Point(0.f, 0.f));
    screenkit::sprite(this, "sevenday_bg" + std::to_string(day) + ".png", engine::Point(0.f, 0.f), 0, 2.f);
    const engine::Size visible = engine::Director::shared().visibleSize();
    helper->AddSpriteFrameMenu("com_btn_back_n.png", "com_btn_back_s.png", 47, this, this,
                               GameHelper::menuHandler(&SevenDayAwardLayer::menuCallBack),
                               engine::Point(visible.width / 2.f - 60.f, -visible.height / 2.f + 60.f), kBackTag, 0);
    Update();
    replies_.on(160, 5, this, &SevenDayAwardLayer::onClaimed)
        .whenRefused("SevenDayAwardLayer: the claim was refused, nothing changes");
    return true;
}

// Safe to repeat: what it draws hangs on the content node, so removing that node clears the old
// page before the new one is built. The title, background and back button belong to the layer
// itself and survive.
void SevenDayAwardLayer::Update() {
    removeChildByTag(kContentTag);
    engine::Layer* content = engine::Layer::create();
    addChild(content, 1, kContentTag);
    GameHelper* helper = GameHelper::sharedGameHelper();
    // Positions count from 0 and ids from 1, so day 3 is position 9 here and id 10 below. Without
    // a goal neither the claimed mark nor the button appears.
    if (const ZhongJiObject* goal = goalAt(day_ + 6)) {
        if (goal->Status == 4) {
            screenkit::sprite(content, "com_yilingqu.png", engine::Point(-360.f, -200.f));
        } else if (engine::MenuItem* claim =
                       screenkit::textButton(content, texts::get("SevenDayAwardLayer_1"), engine::Point(360.f, -200.f),
                                             kClaimTag, this, &SevenDayAwardLayer::menuCallBack, 29)) {
            // The button is shown for an unfinished goal too, but reacts only at status 3, when
            // the target is reached and not yet claimed.
            claim->setEnabled(goal->Status == 3);
        }
    }
    screenkit::sprite(content, "sevenday_label_bg.png", engine::Point(170.f, 20.f));

    XDataDictionary* row = design::rowAt(goalTable(), day_ + 6);
    const std::vector<goodsrecords::Record> quests = goodsrecords::parse(design::cellText(row, "c"));
    engine::Menu* links = engine::Menu::create();
    links->setTouchPriority(47);
    content->addChild(links, 3);
    XDataArray* goals = store()->ZhongJiAwardArray;
    for (int g = 0; goals && g < goals->count(); ++g) {
        const auto* goal = recordlists::at<ZhongJiObject>(goals, g);
        // Here the goal is searched by id instead of position; the first match is drawn and ends
        // the search.
        if (!goal || goal->DataId != day_ + 7)
            continue;
        for (int j = 0; goal->TaskArray && j < goal->TaskArray->count(); ++j) {
            const float y = 100.f - 60.f * float(j);
            const auto* quest = recordlists::at<TaskObject>(goal->TaskArray, j);
            // For a single quest, status 3 means done: it turns the tick on and the text yellow
            // instead of red.
            const bool done = quest && quest->status == 3;
            screenkit::sprite(content, done ? "sevenday_gou_s.png" : "sevenday_gou_n.png", engine::Point(-50.f, y));
            engine::SystemFontLabel* text =
                screenkit::label(nullptr, texts::get("SevenDayAwardLayer_2"), engine::Point(), {28.f});
            engine::LabelMenuItem* link =
                engine::LabelMenuItem::create(text, [this](engine::MenuItem* sender) { menuCallBack(sender); });
            link->setPosition(400.f, y);
            // The tag carries the quest's index, which menuCallBack turns back into a position in
            // column "c". The third quest gets 602 and sits at y = -20.
            link->setTag(kLinkTagBase + j);
            links->addChild(link);
            // The goal's tasks and the quests of column "c" are paired by index. A task beyond the
            // end of that column gets its tick and link but no description.
            if (std::size_t(j) < quests.size()) {
                XDataDictionary* questRow = design::findRow(design::config()->zhongJiTaskArray, "a",
                                                            goodsrecords::field(quests[std::size_t(j)], 0));
                screenkit::label(content, design::cellText(questRow, "d"), engine::Point(0.f, y),
                                 {28.f, done ? engine::Color3(255, 255, 0) : engine::Color3(255, 0, 0), screenkit::kLeft});
            }
        }
        break;
    }

    rewardCells_ = effects_ = 0;
    const std::vector<goodsrecords::Record> rewards = goodsrecords::parse(design::cellText(row, "d"));
    const int job = screenkit::role()->job;
    engine::Point latest;
    for (std::size_t r = 0; r < rewards.size(); ++r) {
        const goodsrecords::Record& record = rewards[r];
        // A record of five fields is meant for one job, named in its last field; a record of four
        // fields is for everyone. Records of another length are not shown.
        const bool forJob = record.size() == 5 && goodsrecords::field(record, 4) == job;
        if (forJob || record.size() == 4) {
            if (XItemView* cell = XItemView::create(goodsrecords::field(record, 1), goodsrecords::field(record, 2))) {
                // The position follows the cells made so far, not the record index, so skipped
                // records leave no gap: the cells stand at x = -20, 115, 250 and so on.
                latest = engine::Point(135.f * float(rewardCells_) - 20.f, -110.f);
                cell->setPosition(latest);
                cell->setBindSpVisible(goodsrecords::field(record, 3) != 0);
                cell->TouchToShowInfo(this, 28, kBaseTipLeft);
                content->addChild(cell);
                ++rewardCells_;
            }
        }
        // Runs once per record as soon as a cell exists, not once per cell, so effects_ can be
        // larger than rewardCells_.
        if (rewardCells_ > 0) {
            addEffect(content, latest, r + 1 == rewards.size());
            ++effects_;
        }
    }
    (void)helper;
}

void SevenDayAwardLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender)
        return;
    const int tag = sender->tag();
    engine::log("tag : %d", tag);
    // Removing the layer or closing the screen below may drop the last reference to it; this one
    // keeps the object alive until the function returns.
    engine::Retained<SevenDayAwardLayer> keep(this);
    if (tag == kBackTag) {
        removeFromParent();
    } else if (tag == kClaimTag) {
        game::GTask::Msg_160_5 request;
        // The request names the goal by id, so day 1 asks for 8. Nothing changes on the page until
        // onClaimed gets the answer.
        request.set_targetid(day_ + 7);
        SocketHelper::sharedSocketHelper()->sendMessage(160, 5, request, Loading::Quick);
    } else if (tag >= kLinkTagBase && tag < kLinkTagBase + 100) {
        XDataDictionary* row = design::rowAt(goalTable(), day_ + 6);
        const std::vector<goodsrecords::Record> quests = goodsrecords::parse(design::cellText(row, "c"));
        const std::size_t index = std::size_t(tag - kLinkTagBase);
        // Column "c" is parsed afresh on each press, so a link without a quest behind it is
        // ignored here.
        if (index >= quests.size())
            return;
        XDataDictionary* quest =
            design::findRow(design::config()->zhongJiTaskArray, "a", goodsrecords::field(quests[index], 0));
        if (!quest)
            return;
        UILinkHelper::shared()->gotoTheLayer(design::cellInt(quest, "e"));
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
    }
}

// The goal is found by the id in the reply, not by the page's day. Its status must be written
// first, since both the recomputed status and the redraw read it from the store.
void SevenDayAwardLayer::onClaimed(const game::GTask::Msg_160_5_& reply) {
    SceneManager::sharedSceneManager()->showQuickTip(texts::get("SevenDayAwardLayer_3"));
    XDataArray* goals = store()->ZhongJiAwardArray;
    for (int i = 0; goals && i < goals->count(); ++i)
        if (auto* goal = recordlists::at<ZhongJiObject>(goals, i); goal && goal->DataId == reply.targetid())
            goal->Status = 4;
    // If another counted goal still waits at status 3, the status stays 2 and the button keeps its
    // light.
    updateStatus();
    GlobalHandlerViews::shared().updateFuliButtonBlink();
    Update();
    // Posted last, so that listeners find the store and the status already up to date.
    engine::NotificationCenter::shared().post(SevenDayLayer::kUpdateNotification);
}

// Replies are handled only between enter and exit, although the handler itself was registered once
// in Awardinit.
void SevenDayAwardLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
}

void SevenDayAwardLayer::onExit() {
    replies_.exit();
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(kEffectSheet);
    engine::Layer::onExit();
}
