/*
 * Shows the goals as chips over a weapon picture on the left, and the selected goal's quests and
 * rewards on the right. Both plates are rebuilt from the design tables and the goal records in the
 * global store; LeftPlate also chooses selected_, which RightPlate reads, so it has to run first.
 * A chip click changes the selection and rebuilds the right plate alone. A claim goes out as
 * message 160/5, and its reply marks the goal, recomputes the overall status and rebuilds both
 * plates.
 */
#include "world/ZhongJiLayer.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/LocalizeUtil.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "engine/actions/Animate.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/base/Values.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/CharMapLabel.h"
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
#include "ui/YesNoDialog.h"
#include "world/QuestServices.h"
#include "world/TutorialLayer.h"
#include "world/TutorialNode.h"

#include <cstdio>
#include <string>

namespace {

using design::cellInt;
using design::cellText;
using screenkit::kLeft;
using screenkit::store;

// Offsets from the layer's origin, which init moves to the centre of the screen. Chip i stands at
// entry i.
const engine::Point kChips[ZhongJiLayer::kGoals] = {{-285.f, 137.f},  {-240.f, 20.f},  {-110.f, 75.f}, {-104.f, -68.f},
                                                    {-218.f, -130.f}, {-371.f, -87.f}, {-412.f, 20.f}};
const engine::Color3 kWhite(255, 255, 255);
const engine::Color3 kYellow(255, 255, 0);

ConfigDataHelper* config() {
    return design::config();
}

XDataDictionary* goalRow(int index) {
    return design::rowAt(config()->zhongJiDataArray, index);
}

// Reads one number from the records made by cutStringToArray: record picks the group, position the
// part inside it. A null array, a record out of range, a missing part or one of another type gives
// 0.
int field(engine::ObjectArray* records, std::size_t record, std::int64_t position) {
    const auto* fields =
        records && record < records->count() ? dynamic_cast<engine::IntDictionary*>(records->at(record)) : nullptr;
    const engine::StringValue* value = fields ? fields->getAs<engine::StringValue>(position) : nullptr;
    return value ? value->intValue() : 0;
}

// The same lookup as field, but the text goes through atof, so "0.15" keeps its fraction.
float fieldFloat(engine::ObjectArray* records, std::size_t record, std::int64_t position) {
    const auto* fields =
        records && record < records->count() ? dynamic_cast<engine::IntDictionary*>(records->at(record)) : nullptr;
    const engine::StringValue* value = fields ? fields->getAs<engine::StringValue>(position) : nullptr;
    return value ? float(std::atof(value->text().c_str())) : 0.f;
}

// Without a role the job is 0, which weaponOfJob and rewardOfJob turn into the id 0.
int job() {
    return screenkit::role() ? screenkit::role()->job : 0;
}

int weaponOfJob(int j) {
    return j == 1 ? 90151 : j == 2 ? 90251 : j == 3 ? 90351 : 0;
}

int rewardOfJob(int j) {
    return j == 1 ? 44001 : j == 2 ? 44002 : j == 3 ? 44003 : 0;
}

// Draws the digits from a picture font with cells of 20 by 26 that starts at '0'. The result can
// be null, so test it before use.
engine::CharMapLabel* number(engine::Node* parent, const std::string& digits, const engine::Point& at) {
    engine::CharMapLabel* made = engine::CharMapLabel::create(digits, "fonts/zl_num_small.png", 20, 26, '0');
    if (made) {
        made->setPosition(at);
        parent->addChild(made);
    }
    return made;
}

} // namespace

engine::Point ZhongJiLayer::chipPosition(int index) {
    // Clamps instead of failing: -1 gives the first chip, and kGoals or more gives the last.
    return kChips[index < 0 ? 0 : (index >= kGoals ? kGoals - 1 : index)];
}

// The index counts from zero, while selected_ counts from one, so callers pass selected_ - 1.
ZhongJiObject* ZhongJiLayer::goalAt(int index) {
    return recordlists::at<ZhongJiObject>(store()->ZhongJiAwardArray, index);
}

bool ZhongJiLayer::init() {
    if (!engine::Layer::init())
        return false;
    // Both sheets are loaded before the plates are built and released in onExit.
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile("item_effect");
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile("zhongji");
    // From here on coordinates are offsets from the screen's centre: negative x is the left panel,
    // positive x the right one.
    setPosition(screenkit::visibleCentre());
    // Only a starting value; LeftPlate sets it again before anything reads it.
    selected_ = 1;
    GameHelper* helper = GameHelper::sharedGameHelper();
    helper->addTitleLayerBgWithTitle(this, "神,器", engine::Point(0.f, 13.f), 1.f, 0, 0);
    screenkit::twoPanelBackdrop(this);
    screenkit::sprite(this, "zhongji_arms_" + std::to_string(job()) + ".png", engine::Point(-238.f, 0.f), 1);
    screenkit::sprite(this, "zhongji_line.png", engine::Point(-250.f, 0.f), 1);
    // The circle is a child of the layer and not of the left plate, so it survives the plate's
    // rebuilds and is merely moved.
    circle_ = screenkit::sprite(this, "zhongji_circle.png", kChips[0], 5);
    if (circle_)
        circle_->setTag(kCircleTag);
    LeftPlate();
    RightPlate();
    screenkit::sprite(this, "com_title_bg_short.png", engine::Point(238.f, 240.f), 1);
    screenkit::sprite(this, "com_title_bg_short.png", engine::Point(238.f, -10.f), 1);
    // The caption stands on its title plate, above it.
    helper->addBMLabel(this, texts::get("ZhongJiLayer_1"), engine::Point(238.f, -10.f), 0.9f, 0, 2);
    replies_.on(160, 5, this, &ZhongJiLayer::onClaim)
        .whenRefused("ZhongJiLayer: the claim was refused by the server, nothing changes");
    return true;
}

void ZhongJiLayer::LeftPlate() {
    // The old plate takes its chips, labels and buttons with it, so a rebuild does not stack a
    // second set on the first.
    removeChildByTag(kLeftPlateTag);
    engine::Layer* plate = engine::Layer::create();
    addChild(plate, 2, kLeftPlateTag);
    GameHelper* helper = GameHelper::sharedGameHelper();
    const GameHelper::MenuHandler handler = GameHelper::menuHandler(&ZhongJiLayer::menuCallBack);
    const int group = store()->ZhongJiIndex;
    XDataArray* table = config()->zhongJiDataArray;
    lit_ = 0;
    blinking_.clear();
    int claimed = 0;
    // Stops at kGoals because kChips has no further entries, even if the table is longer. Table
    // row i, goal record i and chip i belong together by position.
    for (int i = 0; table && i < table->count() && i < kGoals; ++i) {
        // Rows of other groups are skipped but still counted by i, so the remaining chips keep
        // their own places and numbers.
        if (cellInt(goalRow(i), "e") != group)
            continue;
        ZhongJiObject* goal = goalAt(i);
        if (!goal)
            continue;
        // Status 3 is reached but not yet claimed, 4 is claimed, as the claim button and onClaim
        // show. Both light the chip; only 3 makes it blink.
        const bool reached = goal->Status == 3 || goal->Status == 4;
        if (reached)
            ++lit_;
        if (goal->Status == 4)
            ++claimed;
        // For job 2 a reached goal uses zhongji_chip_2.png and any other zhongji_chip_lock_2.png.
        const std::string frame = (reached ? "zhongji_chip_" : "zhongji_chip_lock_") + std::to_string(job()) + ".png";
        // The tag carries the chip's index, which menuCallBack recovers by subtracting the base.
        helper->AddSpriteFrameMenu(frame.c_str(), frame.c_str(), 47, plate, this, handler, kChips[i], kChipTagBase + i,
                                   0);
        number(plate, std::to_string(i + 1), engine::Point(kChips[i].x - 8.f, kChips[i].y - 35.f));
        if (goal->Status == 3) {
            blinking_.push_back(i);
            helper->setBlinkAction(plate, engine::Point(kChips[i].x - 5.f, kChips[i].y + 5.f), -1, 1.5f);
        }
    }
    // Moves on to the goal after the lit ones: with 3 lit it selects goal 4, and with all lit it
    // stays on the last. This replaces whatever the player had selected before.
    selected_ = lit_ >= kGoals ? kGoals : lit_ + 1;
    if (circle_)
        circle_->setPosition(kChips[selected_ - 1]);
    engine::MenuItem* weapon = screenkit::textButton(plate, texts::get("ZhongJiLayer_2"), engine::Point(-250.f, -210.f),
                                                     kWeaponTag, this, &ZhongJiLayer::menuCallBack);
    // Needs at least seven claimed goals; those reached but not claimed do not count.
    if (weapon)
        weapon->setEnabled(claimed > 6);

    const int weaponId = weaponOfJob(job());
    XDataDictionary* equip = design::findRow(config()->equipArray, "a", weaponId);
    // With no equipment row for the job's weapon the plate ends here, with its chips and button
    // but no name, level, power or attributes.
    if (!equip)
        return;
    const int quality = helper->getItemColorById(weaponId);
    screenkit::label(plate, helper->getItemNameById(weaponId), engine::Point(-450.f, 230.f),
                     {28.f, helper->getItemColor(quality), kLeft});
    screenkit::label(plate, texts::get("ZhongJiLayer_3"), engine::Point(-370.f, 230.f),
                     {28.f, engine::Color3(255, 127, 0), kLeft});
    char level[32];
    std::snprintf(level, sizeof level, "Lv %d", cellInt(equip, "d"));
    screenkit::label(plate, level, engine::Point(-450.f, 190.f), {28.f, kWhite, kLeft});
    screenkit::sprite(plate, "mui_zhan_bg.png", engine::Point(-130.f, 230.f));
    // Anchored at its left edge, so a longer number grows to the right and its start stays put.
    if (engine::CharMapLabel* power = number(plate, cellText(equip, "t"), engine::Point(-200.f, 230.f)))
        power->setAnchorPoint(engine::Point(0.f, 0.5f));
    engine::ObjectArray* attributes = helper->cutStringToArray(cellText(equip, "h"));
    float y = 200.f;
    // y steps down in the loop header, so an attribute skipped by continue still takes up its line
    // of 30 units.
    for (std::size_t i = 0; i < attributes->count(); ++i, y -= 30.f) {
        XDataDictionary* attribute = design::findRow(config()->attributeArray, "a", field(attributes, i, 0));
        if (!attribute)
            continue;
        const std::string name = cellText(attribute, "b");
        const float value = fieldFloat(attributes, i, 1);
        char line[128];
        // Kind 1 is printed as a whole number and kind 2 as a percentage: 0.25 becomes "+25%". The
        // cast to int drops any fraction left, and other kinds print nothing.
        const int kind = cellInt(attribute, "c");
        if (kind == 1)
            std::snprintf(line, sizeof line, "%s  %d", name.c_str(), int(value));
        else if (kind == 2)
            std::snprintf(line, sizeof line, "%s  +%d%%", name.c_str(), int(value * 100.f));
        else
            continue;
        screenkit::label(plate, line, engine::Point(-220.f, y), {24.f, kWhite, kLeft});
    }
}

void ZhongJiLayer::RightPlate() {
    removeChildByTag(kRightPlateTag);
    engine::Layer* plate = engine::Layer::create();
    addChild(plate, 2, kRightPlateTag);
    GameHelper* helper = GameHelper::sharedGameHelper();
    helper->addBMLabel(plate, texts::format("ZhongJiLayer_5", {selected_}).c_str(), engine::Point(238.f, 240.f), 0.9f);
    rewardCells_ = 0;
    if (ZhongJiObject* goal = goalAt(selected_ - 1)) {
        // A claimed goal shows a picture in place of the button. Otherwise the button is there,
        // but enabled only at status 3.
        if (goal->Status == 4) {
            screenkit::sprite(plate, "com_yilingqu.png", engine::Point(240.f, -200.f));
        } else if (engine::MenuItem* claim = screenkit::textButton(plate, "领取奖励", engine::Point(240.f, -200.f),
                                                                   kClaimTag, this, &ZhongJiLayer::menuCallBack)) {
            claim->setEnabled(goal->Status == 3);
        }
    }
    XDataDictionary* row = goalRow(selected_ - 1);
    if (!row)
        return;
    // Record j of this list belongs to entry j of the goal's TaskArray, and its first part is the
    // quest's id in the quest table.
    engine::ObjectArray* quests = helper->cutStringToArray(cellText(row, "c"));
    XDataArray* goals = store()->ZhongJiAwardArray;
    engine::Menu* goMenu = engine::Menu::create();
    goMenu->setTouchPriority(47);
    plate->addChild(goMenu, 3);
    for (int g = 0; goals && g < goals->count(); ++g) {
        auto* goal = recordlists::at<ZhongJiObject>(goals, g);
        // The goal is matched by its DataId, which is compared with the one-based selected_, and
        // not by its place in the list.
        if (!goal || goal->DataId != selected_)
            continue;
        float y = 180.f;
        for (int j = 0; goal->TaskArray && j < goal->TaskArray->count(); ++j, y -= 60.f) {
            auto* quest = recordlists::at<TaskObject>(goal->TaskArray, j);
            // A missing quest record counts as not done, so its line gets the go button and red
            // text.
            const bool done = quest && quest->status == 3;
            if (done) {
                screenkit::label(plate, texts::get("ZhongJiLayer_6"), engine::Point(400.f, y), {28.f, kYellow});
            } else {
                // Made without a parent, because the menu item below takes the label as its face.
                engine::SystemFontLabel* go = screenkit::label(nullptr, texts::get("ZhongJiLayer_7"), engine::Point(),
                                                               {28.f, engine::Color3(0, 255, 0)});
                engine::LabelMenuItem* item =
                    engine::LabelMenuItem::create(go, [this](engine::MenuItem* sender) { menuCallBack(sender); });
                item->setPosition(400.f, y);
                // Keeps the quest's line number, from which menuCallBack finds the same record
                // again.
                item->setTag(kGoTagBase + j);
                goMenu->addChild(item);
            }
            XDataDictionary* questRow =
                design::findRow(config()->zhongJiTaskArray, "a", field(quests, std::size_t(j), 0));
            screenkit::label(plate, cellText(questRow, "d"), engine::Point(50.f, y),
                             {28.f, done ? kYellow : engine::Color3(255, 0, 0), kLeft});
        }
    }

    engine::ObjectArray* rewards = helper->cutStringToArray(cellText(row, "d"));
    float x = 70.f;
    // The first two records are not shown. Record 2 is the reward that depends on the job: its id
    // comes from rewardOfJob and its count from part 3. Later records hold the id in part 1 and
    // the count in part 2.
    for (std::size_t r = 2; r < rewards->count(); ++r, x += 110.f) {
        const int goods = r == 2 ? rewardOfJob(job()) : field(rewards, r, 1);
        const int count = r == 2 ? field(rewards, r, 3) : field(rewards, r, 2);
        XItemView* cell = XItemView::create(goods, count);
        if (!cell)
            continue;
        cell->setBindSpVisible(false);
        cell->TouchToShowInfo(this, kRewardTipPriority, kBaseTipLeft);
        cell->setPosition(x, -100.f);
        plate->addChild(cell);
        ++rewardCells_;
        XDataDictionary* item = design::findRow(config()->itemArray, "a", goods);
        // Items whose column "n" is above 3 get a looping glow over the cell; a missing or empty
        // animation just leaves it out.
        if (item && cellInt(item, "n") > 3) {
            engine::Animation* glow =
                AnimationHelper::sharedAnimationHelper()->getAnimationForUIPVR(0.15f, "item_effect_");
            if (glow && glow->frameCount() > 0) {
                engine::Sprite* shine = engine::Sprite::create();
                shine->setPosition(x, -100.f);
                plate->addChild(shine, 10);
                shine->runAction(engine::LoopAction::create(engine::AnimateAction::create(glow)));
            }
        }
    }
}

void ZhongJiLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender)
        return;
    // Closing the full-screen layer may release this object while its own handler is still
    // running; the extra reference holds it until the return.
    engine::Retained<ZhongJiLayer> keep(this);
    const int tag = sender->tag();
    if (tag == kClaimTag) {
        game::GTask::Msg_160_5 body;
        // Only the one-based goal number is sent. No record or plate changes until onClaim
        // receives the reply.
        body.set_targetid(selected_);
        SocketHelper::sharedSocketHelper()->sendMessage(160, 5, body, Loading::Quick);
    } else if (tag == kWeaponTag) {
        UILinkHelper::shared()->gotoTheLayer(20);
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
    } else if (tag >= kGoTagBase && tag < kGoTagBase + 100) {
        XDataDictionary* row = goalRow(selected_ - 1);
        if (!row)
            return;
        engine::ObjectArray* quests = GameHelper::sharedGameHelper()->cutStringToArray(cellText(row, "c"));
        // The same lookup as in RightPlate. It finds the right quest because the go buttons are
        // rebuilt whenever a chip click changes selected_.
        XDataDictionary* quest =
            design::findRow(config()->zhongJiTaskArray, "a", field(quests, std::size_t(tag - kGoTagBase), 0));
        if (!quest)
            return;
        UILinkHelper::shared()->gotoTheLayer(cellInt(quest, "e"));
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
    } else if (tag >= kChipTagBase && tag < kChipTagBase + 100) {
        selected_ = tag - 799;
        if (circle_)
            circle_->setPosition(chipPosition(tag - kChipTagBase));
        // The left plate is left alone on purpose: rebuilding it would overwrite the player's
        // choice with the goal after the lit ones.
        RightPlate();
    }
}

void ZhongJiLayer::updateStatus() {
    GlobalDataHelper* data = store();
    XDataArray* table = config()->zhongJiDataArray;
    int claimed = 0;
    bool claimable = false;
    for (int i = 0; table && i < table->count(); ++i) {
        // Counts group 0 alone, whatever ZhongJiIndex says, whereas LeftPlate shows the current
        // group.
        if (cellInt(goalRow(i), "e") != 0)
            continue;
        ZhongJiObject* goal = goalAt(i);
        if (!goal)
            continue;
        if (goal->Status == 4)
            ++claimed;
        if (goal->Status == 3)
            claimable = true;
    }
    // 0 means kGoals goals are claimed, 2 that at least one waits to be claimed, 1 anything else.
    // Six claimed and one at status 3 give 2; once that one is claimed too, the result is 0.
    data->ZhongJiStatus = claimed == kGoals ? 0 : (claimable ? 2 : 1);
}

void ZhongJiLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
}

void ZhongJiLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    // The arrow is added only when the guide's step check for this screen answers true.
    if (!screenkit::guideStepOnEnter(this))
        return;
    const engine::Size s = engine::Director::shared().visibleSize();
    TutorialNode* arrow = TutorialNode::create(0);
    // The rotation also turns the path of the arrow inside the node, so its up and down movement
    // becomes a sideways one.
    arrow->setRotation(90.f);
    arrow->setPosition(s.width / 2.f - 110.f, s.height / 2.f + 60.f);
    addChild(arrow, 100);
}

void ZhongJiLayer::onExit() {
    replies_.exit();
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture("item_effect");
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture("zhongji");
    engine::Layer::onExit();
}

void ZhongJiLayer::onClaim(const game::GTask::Msg_160_5_& reply) {
    SceneManager::sharedSceneManager()->showQuickTip(texts::get("ZhongJiLayer_8"));
    XDataArray* goals = store()->ZhongJiAwardArray;
    for (int i = 0; goals && i < goals->count(); ++i) {
        ZhongJiObject* goal = recordlists::at<ZhongJiObject>(goals, i);
        // Goes by the id in the reply and not by selected_, since the player may have clicked
        // another chip while waiting.
        if (goal && goal->DataId == reply.targetid())
            goal->Status = 4;
    }
    // Runs after the goal records are changed, because it counts their statuses, and before the
    // button's blinking is refreshed.
    updateStatus();
    GlobalHandlerViews::shared().updateFuliButtonBlink();
    LeftPlate();
    RightPlate();
}
