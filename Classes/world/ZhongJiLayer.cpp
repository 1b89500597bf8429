#include "world/ZhongJiLayer.h"

#include "app/AnimationHelper.h"
#include "app/ConfigDataHelper.h"
#include "app/GameHelper.h"
#include "app/GlobalDataHelper.h"
#include "app/LocalizeUtil.h"
#include "app/RoleObject.h"
#include "app/SceneManager.h"
#include "app/TextureHelper.h"
#include "app/UILinkHelper.h"
#include "app/XDataArray.h"
#include "app/XDataDictElement.h"
#include "app/XDataDictionary.h"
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
#include "net/MessageCenter.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "task.pb.h"
#include "ui/XItemView.h"
#include "ui/YesNoDialog.h"
#include "world/QuestServices.h"
#include "world/TaskObject.h"
#include "world/TutorialLayer.h"
#include "world/TutorialNode.h"
#include "world/ZhongJiObject.h"

#include <cstdio>
#include <string>

namespace {

constexpr int kClaimReply = 1600005;
const engine::Point kChips[ZhongJiLayer::kGoals] = {{-285.f, 137.f},  {-240.f, 20.f},  {-110.f, 75.f}, {-104.f, -68.f},
                                                    {-218.f, -130.f}, {-371.f, -87.f}, {-412.f, 20.f}};

ConfigDataHelper* config() {
    return ConfigDataHelper::sharedConfigDataHelper();
}

GlobalDataHelper* store() {
    return GlobalDataHelper::sharedGlobalDataHelper();
}

XDataDictionary* goalRow(int index) {
    XDataArray* table = config()->zhongJiDataArray;
    if (!table || index < 0 || index >= table->count())
        return nullptr;
    return static_cast<XDataDictionary*>(table->objectAtIndex(index));
}

std::string cellText(XDataDictionary* row, const char* column) {
    XDataDictElement* cell = row ? row->valueForKey(column) : nullptr;
    return cell ? cell->getString() : std::string();
}

int cellInt(XDataDictionary* row, const char* column) {
    XDataDictElement* cell = row ? row->valueForKey(column) : nullptr;
    return cell ? cell->intValue() : 0;
}

int field(engine::ObjectArray* records, std::size_t record, std::int64_t position) {
    const auto* fields =
        records && record < records->count() ? dynamic_cast<engine::IntDictionary*>(records->at(record)) : nullptr;
    const engine::StringValue* value = fields ? fields->getAs<engine::StringValue>(position) : nullptr;
    return value ? value->intValue() : 0;
}

float fieldFloat(engine::ObjectArray* records, std::size_t record, std::int64_t position) {
    const auto* fields =
        records && record < records->count() ? dynamic_cast<engine::IntDictionary*>(records->at(record)) : nullptr;
    const engine::StringValue* value = fields ? fields->getAs<engine::StringValue>(position) : nullptr;
    return value ? float(std::atof(value->text().c_str())) : 0.f;
}

const char* text(const char* key) {
    return LocalizeUtil::sharedLocalizeUtil()->getContentForKey(key);
}

int job() {
    return store()->mainRoleObject ? store()->mainRoleObject->job : 0;
}

int weaponOfJob(int j) {
    return j == 1 ? 90151 : j == 2 ? 90251 : j == 3 ? 90351 : 0;
}

int rewardOfJob(int j) {
    return j == 1 ? 44001 : j == 2 ? 44002 : j == 3 ? 44003 : 0;
}

engine::SystemFontLabel* label(engine::Node* parent, const std::string& words, float size, const engine::Point& at,
                               const engine::Color3& colour, const engine::Point& anchor) {
    engine::SystemFontLabel* made = engine::SystemFontLabel::create(words, "Arial", size);
    made->setColor(colour);
    made->setAnchorPoint(anchor);
    made->setPosition(at);
    parent->addChild(made);
    return made;
}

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
    return kChips[index < 0 ? 0 : (index >= kGoals ? kGoals - 1 : index)];
}

ZhongJiObject* ZhongJiLayer::goalAt(int index) {
    XDataArray* goals = store()->ZhongJiAwardArray;
    if (!goals || index < 0 || index >= goals->count())
        return nullptr;
    return static_cast<ZhongJiObject*>(goals->objectAtIndex(index));
}

bool ZhongJiLayer::init() {
    if (!engine::Layer::init())
        return false;
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile("item_effect");
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile("zhongji");
    setPosition(YesNoDialog::visibleCentre());
    selected_ = 1;
    GameHelper* helper = GameHelper::sharedGameHelper();
    helper->addTitleLayerBgWithTitle(this, "神,器", engine::Point(0.f, 13.f), 1.f, 0, 0);
    auto sprite = [this](const std::string& name, const engine::Point& at, int z) {
        engine::Sprite* made = engine::Sprite::createFromFrameName(name);
        if (!made) {
            engine::log("ZhongJiLayer: no frame %s", name.c_str());
            made = engine::Sprite::create();
        }
        made->setPosition(at);
        addChild(made, z);
        return made;
    };
    sprite("com_left_bg.png", engine::Point(-238.f, 0.f), 0);
    sprite("com_left_bg.png", engine::Point(238.f, 0.f), 0);
    sprite("zhongji_arms_" + std::to_string(job()) + ".png", engine::Point(-238.f, 0.f), 1);
    sprite("zhongji_line.png", engine::Point(-250.f, 0.f), 1);
    circle_ = sprite("zhongji_circle.png", kChips[0], 5);
    LeftPlate();
    RightPlate();
    sprite("com_title_bg_short.png", engine::Point(238.f, 240.f), 1);
    sprite("com_title_bg_short.png", engine::Point(238.f, -10.f), 1);
    helper->addBMLabel(this, text("ZhongJiLayer_1"), engine::Point(238.f, -10.f), 0.9f);
    return true;
}

void ZhongJiLayer::LeftPlate() {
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
    for (int i = 0; table && i < table->count() && i < kGoals; ++i) {
        if (cellInt(goalRow(i), "e") != group)
            continue;
        ZhongJiObject* goal = goalAt(i);
        if (!goal)
            continue;
        const bool reached = goal->Status == 3 || goal->Status == 4;
        if (reached)
            ++lit_;
        if (goal->Status == 4)
            ++claimed;
        const std::string frame = (reached ? "zhongji_chip_" : "zhongji_chip_lock_") + std::to_string(job()) + ".png";
        helper->AddSpriteFrameMenu(frame.c_str(), frame.c_str(), 47, plate, this, handler, kChips[i], kChipTagBase + i,
                                   0);
        number(plate, std::to_string(i + 1), engine::Point(kChips[i].x - 8.f, kChips[i].y - 35.f));
        if (goal->Status == 3) {
            blinking_.push_back(i);
            helper->setBlinkAction(plate, engine::Point(kChips[i].x - 5.f, kChips[i].y + 5.f), -1, 1.5f);
        }
    }
    if (lit_ >= kGoals) {
        circle_->setPosition(kChips[kGoals - 1]);
        selected_ = kGoals;
    } else {
        circle_->setPosition(kChips[lit_]);
        selected_ = lit_ + 1;
    }
    weaponButton_ = helper->AddTextMenu(text("ZhongJiLayer_2"), 29, plate, this, handler, -250, -210, kWeaponTag, 0);
    if (weaponButton_)
        weaponButton_->setEnabled(claimed > 6);

    const int weapon = weaponOfJob(job());
    XDataDictionary* equip = config()->findDictWithInt(config()->equipArray, "a", weapon);
    if (!equip)
        return;
    const int quality = helper->getItemColorById(weapon);
    label(plate, helper->getItemNameById(weapon), 28.f, engine::Point(-450.f, 230.f), helper->getItemColor(quality),
          engine::Point(0.f, 0.5f));
    label(plate, text("ZhongJiLayer_3"), 28.f, engine::Point(-370.f, 230.f), engine::Color3(255, 127, 0),
          engine::Point(0.f, 0.5f));
    char level[32];
    std::snprintf(level, sizeof level, "Lv %d", cellInt(equip, "d"));
    label(plate, level, 28.f, engine::Point(-450.f, 190.f), engine::Color3(255, 255, 255), engine::Point(0.f, 0.5f));
    if (engine::Sprite* power = engine::Sprite::createFromFrameName("mui_zhan_bg.png")) {
        power->setPosition(-130.f, 230.f);
        plate->addChild(power);
    }
    if (engine::CharMapLabel* power = number(plate, cellText(equip, "t"), engine::Point(-200.f, 230.f)))
        power->setAnchorPoint(engine::Point(0.f, 0.5f));
    engine::ObjectArray* attributes = helper->cutStringToArray(cellText(equip, "h"));
    float y = 200.f;
    for (std::size_t i = 0; i < attributes->count(); ++i, y -= 30.f) {
        XDataDictionary* attribute = config()->findDictWithInt(config()->attributeArray, "a", field(attributes, i, 0));
        if (!attribute)
            continue;
        const std::string name = cellText(attribute, "b");
        const float value = fieldFloat(attributes, i, 1);
        char line[128];
        const int kind = cellInt(attribute, "c");
        if (kind == 1)
            std::snprintf(line, sizeof line, "%s  %d", name.c_str(), int(value));
        else if (kind == 2)
            std::snprintf(line, sizeof line, "%s  +%d%%", name.c_str(), int(value * 100.f));
        else
            continue;
        label(plate, line, 24.f, engine::Point(-220.f, y), engine::Color3(255, 255, 255), engine::Point(0.f, 0.5f));
    }
}

void ZhongJiLayer::RightPlate() {
    removeChildByTag(kRightPlateTag);
    engine::Layer* plate = engine::Layer::create();
    addChild(plate, 2, kRightPlateTag);
    GameHelper* helper = GameHelper::sharedGameHelper();
    const GameHelper::MenuHandler handler = GameHelper::menuHandler(&ZhongJiLayer::menuCallBack);
    helper->addBMLabel(plate,
                       LocalizeUtil::sharedLocalizeUtil()->formatContentForKey("ZhongJiLayer_5", {selected_}).c_str(),
                       engine::Point(238.f, 240.f), 0.9f);
    claimButton_ = nullptr;
    rewardCells_ = 0;
    if (ZhongJiObject* goal = goalAt(selected_ - 1)) {
        if (goal->Status == 4) {
            if (engine::Sprite* done = engine::Sprite::createFromFrameName("com_yilingqu.png")) {
                done->setPosition(240.f, -200.f);
                plate->addChild(done);
            }
        } else {
            claimButton_ = helper->AddTextMenu("领取奖励", 29, plate, this, handler, 240, -200, kClaimTag, 0);
            if (claimButton_)
                claimButton_->setEnabled(goal->Status == 3);
        }
    }
    XDataDictionary* row = goalRow(selected_ - 1);
    if (!row)
        return;
    engine::ObjectArray* quests = helper->cutStringToArray(cellText(row, "c"));
    XDataArray* goals = store()->ZhongJiAwardArray;
    engine::Menu* goMenu = engine::Menu::create();
    goMenu->setTouchPriority(47);
    plate->addChild(goMenu, 3);
    for (int g = 0; goals && g < goals->count(); ++g) {
        auto* goal = static_cast<ZhongJiObject*>(goals->objectAtIndex(g));
        if (goal->DataId != selected_)
            continue;
        float y = 180.f;
        for (int j = 0; j < goal->TaskArray->count(); ++j, y -= 60.f) {
            auto* quest = static_cast<TaskObject*>(goal->TaskArray->objectAtIndex(j));
            const bool done = quest->status == 3;
            if (done) {
                label(plate, text("ZhongJiLayer_6"), 28.f, engine::Point(400.f, y), engine::Color3(255, 255, 0),
                      engine::Point(0.5f, 0.5f));
            } else {
                engine::SystemFontLabel* go = engine::SystemFontLabel::create(text("ZhongJiLayer_7"), "Arial", 28.f);
                go->setColor(engine::Color3(0, 255, 0));
                engine::LabelMenuItem* item =
                    engine::LabelMenuItem::create(go, [this](engine::MenuItem* sender) { menuCallBack(sender); });
                item->setPosition(400.f, y);
                item->setTag(kGoTagBase + j);
                goMenu->addChild(item);
            }
            XDataDictionary* questRow =
                config()->findDictWithInt(config()->zhongJiTaskArray, "a", field(quests, std::size_t(j), 0));
            label(plate, cellText(questRow, "d"), 28.f, engine::Point(50.f, y),
                  done ? engine::Color3(255, 255, 0) : engine::Color3(255, 0, 0), engine::Point(0.f, 0.5f));
        }
    }

    engine::ObjectArray* rewards = helper->cutStringToArray(cellText(row, "d"));
    float x = 70.f;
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
        XDataDictionary* item = config()->findDictWithInt(config()->itemArray, "a", goods);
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
    engine::Retained<ZhongJiLayer> keep(this);
    const int tag = sender->tag();
    if (tag == kClaimTag) {
        game::GTask::Msg_160_5 body;
        body.set_targetid(selected_);
        SocketHelper::sharedSocketHelper()->sendMessage(160, 5, body, SocketHelper::kQuickLoading);
    } else if (tag == kWeaponTag) {
        UILinkHelper::shared()->gotoTheLayer(20);
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
    } else if (tag >= kGoTagBase && tag < kGoTagBase + 100) {
        XDataDictionary* row = goalRow(selected_ - 1);
        if (!row)
            return;
        engine::ObjectArray* quests = GameHelper::sharedGameHelper()->cutStringToArray(cellText(row, "c"));
        XDataDictionary* quest =
            config()->findDictWithInt(config()->zhongJiTaskArray, "a", field(quests, std::size_t(tag - kGoTagBase), 0));
        if (!quest)
            return;
        UILinkHelper::shared()->gotoTheLayer(cellInt(quest, "e"));
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
    } else if (tag >= kChipTagBase && tag < kChipTagBase + 100) {
        selected_ = tag - 799;
        circle_->setPosition(chipPosition(tag - kChipTagBase));
        RightPlate();
    }
}

void ZhongJiLayer::updateStatus() {
    GlobalDataHelper* data = store();
    XDataArray* table = config()->zhongJiDataArray;
    int claimed = 0;
    bool claimable = false;
    for (int i = 0; table && i < table->count(); ++i) {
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
    data->ZhongJiStatus = claimed == kGoals ? 0 : (claimable ? 2 : 1);
}

void ZhongJiLayer::onEnter() {
    engine::Layer::onEnter();
    MessageCenter::shared()->addNetObserver(this, kClaimReply);
}

void ZhongJiLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    GlobalDataHelper* data = store();
    if (!data->isTutorial || QuestServices::mapKind() != QuestServices::kCityMap ||
        data->TutorialButtonId != kFunctionId)
        return;
    TutorialLayer* guide = TutorialLayer::current();
    if (!guide) {
        engine::log("ZhongJiLayer: no guide overlay, the guide step is left open");
        return;
    }
    engine::WeakNodeRef self(this);
    guide->sendMsgWithCallBack(kFunctionId, [self] {
        if (auto* screen = dynamic_cast<ZhongJiLayer*>(self.get()))
            screen->TutorialFinish();
    });
    guideArrow_ = true;
    const engine::Size s = engine::Director::shared().visibleSize();
    TutorialNode* arrow = TutorialNode::create(0);
    arrow->setRotation(90.f);
    arrow->setPosition(s.width / 2.f - 110.f, s.height / 2.f + 60.f);
    addChild(arrow, 100);
}

void ZhongJiLayer::onExit() {
    MessageCenter::shared()->removeNetObserver(this, kClaimReply);
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture("item_effect");
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture("zhongji");
    engine::Layer::onExit();
}

void ZhongJiLayer::updateViewForMessage(ResponseData* response) {
    if (response->getEvent1() != 160 || response->getEvent2() != 5)
        return;
    if (response->getState() == 1) {
        engine::log("ZhongJiLayer: the claim was refused by the server, nothing changes");
        return;
    }
    game::GTask::Msg_160_5_ reply;
    if (!reply.ParseFromString(response->getBuffer())) {
        engine::log("parse game::GTask::Msg_160_5_ error");
        return;
    }
    engine::Retained<ZhongJiLayer> keep(this);
    SceneManager::sharedSceneManager()->showQuickTip(text("ZhongJiLayer_8"));
    XDataArray* goals = store()->ZhongJiAwardArray;
    for (int i = 0; goals && i < goals->count(); ++i) {
        auto* goal = static_cast<ZhongJiObject*>(goals->objectAtIndex(i));
        if (goal->DataId == reply.targetid())
            goal->Status = 4;
    }
    updateStatus();
    GlobalHandlerViews::shared().updateFuliButtonBlink();
    LeftPlate();
    RightPlate();
}
