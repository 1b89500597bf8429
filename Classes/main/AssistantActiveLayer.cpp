#include "main/AssistantActiveLayer.h"

#include "award.pb.h"
#include "data/ConfigDataHelper.h"
#include "data/LocalizeUtil.h"
#include "data/XDataArray.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/TableCell.h"
#include "main/MainUILayerSupport.h"
#include "net/MessageCenter.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "records/ActiveObject.h"
#include "records/AwardObject.h"
#include "records/GlobalDataHelper.h"
#include "records/RecordLists.h"
#include "records/RoleObject.h"
#include "script/LuaHelper.h"
#include "ui/FunctionLayer.h"
#include "ui/GameHelper.h"
#include "ui/ProgressBar.h"
#include "ui/SceneManager.h"
#include "ui/SliderTableViewNode.h"
#include "ui/StartPointNode.h"
#include "ui/TextureHelper.h"
#include "ui/UILinkHelper.h"
#include "ui/XItemView.h"
#include "world/TutorialLayer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kActivenessId = 2500007;
constexpr int kClaimId = 2500008;
constexpr const char* kSheets[] = {"assistant", "active_icon"};
constexpr const char* kBuyStaminaNotification = "BuyTiliNotification";
// The claim button's blink effect.
constexpr int kBlinkStyle = 110;

const char* text(const char* key) {
    return LocalizeUtil::sharedLocalizeUtil()->getContentForKey(key);
}

std::string cellText(XDataDictionary* row, const char* key) {
    XDataDictElement* cell = row ? row->valueForKey(key) : nullptr;
    return cell ? cell->getString() : std::string();
}

engine::Sprite* addSprite(engine::Node* parent, const char* frame, float x, float y, float scale = 1.f) {
    engine::Sprite* sprite = engine::Sprite::createFromFrameName(frame);
    if (!sprite)
        return nullptr;
    sprite->setPosition(x, y);
    sprite->setScale(scale);
    parent->addChild(sprite);
    return sprite;
}

engine::SystemFontLabel* addLabel(engine::Node* parent, const std::string& content, float x, float y) {
    engine::SystemFontLabel* label = engine::SystemFontLabel::create(content, "Arial", 28.f);
    label->setPosition(x, y);
    parent->addChild(label);
    return label;
}

std::string fraction(int done, int of) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d/%d", done, of);
    return buffer;
}

GlobalDataHelper* store() {
    return GlobalDataHelper::sharedGlobalDataHelper();
}

} // namespace

AssistantActiveLayer* AssistantActiveLayer::create() {
    auto* layer = new AssistantActiveLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

AssistantActiveLayer::~AssistantActiveLayer() {
    MessageCenter::shared()->removeNetObserver(this, kActivenessId, kClaimId);
    engine::NotificationCenter::shared().removeObserver(this, kBuyStaminaNotification);
}

int AssistantActiveLayer::todayCount(int sortId) {
    int count = 0;
    XDataArray* counters = store()->oneDayActiveArray;
    for (int i = 0; counters && i < counters->count(); ++i) {
        const ActiveObject* counter = recordlists::at<ActiveObject>(counters, i);
        if (counter && counter->sortId == sortId)
            count = counter->count;
    }
    return count;
}

std::vector<std::pair<int, int>> AssistantActiveLayer::rewardsOfCell(const std::string& cell) {
    std::vector<int> tokens;
    std::string token;
    for (char c : cell + ",") {
        if (c == '_' || c == ',') {
            if (!token.empty())
                tokens.push_back(std::atoi(token.c_str()));
            token.clear();
        } else {
            token += c;
        }
    }
    std::vector<std::pair<int, int>> rewards;
    for (std::size_t k = 0; 5 * k + 4 < tokens.size(); ++k)
        rewards.emplace_back(tokens[5 * k + 1], tokens[5 * k + 4]);
    return rewards;
}

bool AssistantActiveLayer::init() {
    if (!engine::Layer::init())
        return false;
    const mainui::Edges e = mainui::edges();
    setPosition(e.Cx, e.Cy);
    for (const char* sheet : kSheets)
        TextureHelper::shared()->addSpriteFramesWithPVRGZFile(sheet);

    // The bar's maximum counts every activity; the list only those the level has opened.
    XDataArray* table = mainui::namedTable(kActivityTable);
    const int level = mainui::role()->level;
    maximum_ = 0;
    for (int i = 0; table && i < table->count(); ++i) {
        auto* row = dynamic_cast<XDataDictionary*>(table->objectAtIndex(i));
        if (!row)
            continue;
        Activity activity;
        activity.sortId = mainui::cellInt(row, "a");
        activity.name = cellText(row, "b");
        activity.link = mainui::cellInt(row, "c");
        activity.timesPerDay = mainui::cellInt(row, "d");
        activity.points = mainui::cellInt(row, "e");
        activity.openLevel = mainui::cellInt(row, "f");
        maximum_ += activity.points;
        if (activity.openLevel <= level)
            activities_.push_back(activity);
    }
    if (!table)
        engine::log("AssistantActiveLayer: no design table %s", kActivityTable);

    list_ = SliderTableViewNode::create(this, engine::Size(460.f, 530.f), kListPriority, 0, nullptr,
                                        kSliderTableViewDirectionVertical);
    if (!list_)
        return false;
    list_->setSliderOffset(engine::Point(8.f, -4.f));
    list_->setPosition(-460.f, -265.f);
    addChild(list_, 1);
    OnUIDeal();
    if (store()->activeAwardBool)
        addClaimBlink();
    return true;
}

void AssistantActiveLayer::OnUIDeal() {
    addSprite(this, "com_layer_bg.png", 0.f, 0.f);
    addSprite(this, "com_left_bg.png", -238.f, 0.f);
    addSprite(this, "com_left_bg.png", 238.f, 0.f);
    if (store()->isoneDayActiveBool)
        Update();
}

void AssistantActiveLayer::Update() {
    if (list_ && list_->getTableView())
        list_->getTableView()->reloadData();
    rightPlate(store()->activeValue);
}

void AssistantActiveLayer::addClaimBlink() {
    if (!childByTag(kClaimBlinkTag))
        GameHelper::sharedGameHelper()->setButtonBlinkAction(this, {400.f, -220.f}, kClaimBlinkTag, 1.f, kBlinkStyle);
}

void AssistantActiveLayer::rightPlate(int activeValue) {
    removeChildByTag(kPlateTag, true);
    engine::Layer* plate = engine::Layer::create();
    addChild(plate, 0, kPlateTag);
    GlobalDataHelper* state = store();
    state->activeAwardBool = false;
    GameHelper* helper = GameHelper::sharedGameHelper();
    XDataArray* tiers = mainui::namedTable(kRewardTable);
    XDataArray* awards = state->oneDayAwardArray;

    for (int i = 0; i < kTierCount; ++i) {
        auto* row = tiers && i < tiers->count() ? dynamic_cast<XDataDictionary*>(tiers->objectAtIndex(i)) : nullptr;
        if (!row) {
            engine::log("AssistantActiveLayer: no reward tier %d in %s", i, kRewardTable);
            continue;
        }
        const float y = 185.f - 110.f * float(i);
        const std::vector<std::pair<int, int>> rewards = rewardsOfCell(cellText(row, "e"));
        for (std::size_t k = 0; k < rewards.size() && k < std::size_t(kRewardsPerTier); ++k) {
            XItemView* item = XItemView::create(rewards[k].first, rewards[k].second);
            if (!item)
                continue;
            item->setPosition(70.f + 110.f * float(k), y + 25.f);
            item->setBindSpVisible(false);
            item->TouchToShowInfo(this, kButtonPriority, kBaseTipLeft);
            plate->addChild(item);
        }
        const int need = mainui::cellInt(row, "b");
        const int shown = std::min(activeValue, need);
        const AwardObject* award = recordlists::at<AwardObject>(awards, i);
        bool progress = true;
        if (award && award->amount == 0) {
            addSprite(plate, "com_yilingqu.png", 400.f, y + 25.f, 0.8f);
            progress = false;
        } else if (award && activeValue >= need) {
            addSprite(plate, "com_kelingqu.png", 400.f, y + 25.f, 0.8f);
            state->activeAwardBool = true;
            progress = false;
        }
        if (progress) {
            helper->addBMLabel(plate, fraction(shown, need).c_str(), {400.f, y}, 0.7f);
            helper->addBMLabel(plate, text("AssistantAct_4"), {400.f, y + 55.f}, 0.7f);
        }
        addSprite(plate, "com_line_short.png", 250.f, y - 30.f);
    }

    addSprite(plate, "assistant_right_item.png", 240.f, -220.f);
    helper->addBMLabel(plate, text("AssistantAct_5"), {105.f, -200.f}, 0.7f);
    if (StartPointNode* star = StartPointNode::create(2, 1, 40, 1)) {
        star->setPosition(190.f, -200.f);
        plate->addChild(star);
    }
    if (ProgressBar* bar = ProgressBar::create("pro_280_yel.png", float(activeValue), float(maximum_), true)) {
        bar->setPosition(160.f, -240.f);
        plate->addChild(bar);
    }
    helper->AddTextMenu(
        text("Diamond_7"), kButtonPriority, plate, this,
        [](engine::Node* target, engine::MenuItem* sender) {
            if (auto* page = dynamic_cast<AssistantActiveLayer*>(target))
                page->menuCallBack(sender);
        },
        400, -220, kClaimTag, 0);
}

void AssistantActiveLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender)
        return;
    if (sender->tag() == kClaimTag) {
        engine::log("领取");
        game::GAward::Msg_250_8 request;
        request.set_activevalue(0);
        SocketHelper::sharedSocketHelper()->sendMessage(250, 8, request, 2);
        return;
    }
    if (sender->tag() != kGoTag)
        return;
    engine::Node* menu = sender->parent();
    auto* cell = dynamic_cast<engine::TableCell*>(menu ? menu->parent() : nullptr);
    if (!cell || cell->index() >= activities_.size())
        return;
    const int link = activities_[cell->index()].link;
    SceneManager* manager = SceneManager::sharedSceneManager();
    if (link == kGuildLink) {
        if (mainui::role()->gangId == 0) {
            manager->showQuickTip(text("AssistantAct_3"));
            return;
        }
        UILinkHelper::shared()->gotoTheLayer(link);
        manager->removeFuncLayer();
        return;
    }
    // Closing the window may release this page: nothing of it is used afterwards.
    manager->closeFullScreenLayer();
    UILinkHelper::shared()->gotoTheLayer(link);
}

void AssistantActiveLayer::TutorialFinish() {
    if (auto* bar = dynamic_cast<FunctionLayer*>(SceneManager::sharedSceneManager()->getFuncLayer()))
        bar->hideTutorialNode();
}

engine::Size AssistantActiveLayer::cellSizeForTable(engine::TableView*) {
    return engine::Size(460.f, 76.f);
}

unsigned AssistantActiveLayer::numberOfCellsInTableView(engine::TableView*) {
    return unsigned(activities_.size());
}

engine::TableCell* AssistantActiveLayer::tableCellAtIndex(engine::TableView* table, unsigned index) {
    engine::TableCell* cell = table->dequeueCell();
    if (!cell)
        cell = engine::TableCell::create();
    cell->removeAllChildren(true);
    if (index >= activities_.size())
        return cell;
    const Activity& activity = activities_[index];
    addSprite(cell, "assistant_item_bg.png", 210.f, 35.f);
    if (activity.link != 0) {
        const std::string icon = "active_icon_" + std::to_string(activity.link) + ".png";
        addSprite(cell, icon.c_str(), 40.f, 35.f);
    }
    addLabel(cell, activity.name, 110.f, 35.f);
    const int done = todayCount(activity.sortId);
    addLabel(cell, fraction(done, activity.timesPerDay), 170.f, 35.f);
    addLabel(cell, "+" + std::to_string(activity.points), 255.f, 35.f);
    if (StartPointNode* star = StartPointNode::create(2, 1, 40, 1)) {
        star->setPosition(295.f, 35.f);
        cell->addChild(star);
    }
    if (done < activity.timesPerDay) {
        GameHelper::sharedGameHelper()->AddTextMenu(
            text("AssistantAct_2"), kButtonPriority, cell, this,
            [](engine::Node* target, engine::MenuItem* sender) {
                if (auto* page = dynamic_cast<AssistantActiveLayer*>(target))
                    page->menuCallBack(sender);
            },
            380, 35, kGoTag, 0);
    } else {
        addLabel(cell, text("AssistantAct_1"), 380.f, 35.f)->setColor(engine::Color3(0, 255, 0));
    }
    return cell;
}

void AssistantActiveLayer::onActiveness(ResponseData* response) {
    game::GAward::Msg_250_7_ message;
    if (!message.ParseFromString(response->getBuffer())) {
        engine::log("parse game::GAward::Msg_250_7_ error");
        return;
    }
    GlobalDataHelper* state = store();
    state->isoneDayActiveBool = true;
    recordlists::refill<AwardObject>(state->oneDayAwardArray, message.awardlist());
    recordlists::refill<ActiveObject>(state->oneDayActiveArray, message.activelist());
    state->activeValue = message.activevalue();
    Update();
}

void AssistantActiveLayer::onClaim(ResponseData* response) {
    game::GAward::Msg_250_8_ message;
    if (!message.ParseFromString(response->getBuffer())) {
        engine::log("parse game::GAward::Msg_250_8_ error");
        return;
    }
    recordlists::refill<AwardObject>(store()->oneDayAwardArray, message.awardlist());
    Update();
    if (!store()->activeAwardBool) {
        SceneManager::sharedSceneManager()->updateFuliButtonBlink();
        removeChildByTag(kClaimBlinkTag, true);
    }
}

void AssistantActiveLayer::updateViewForMessage(ResponseData* response) {
    if (!response || response->getEvent1() != 250)
        return;
    if (response->getEvent2() == 7)
        onActiveness(response);
    else if (response->getEvent2() == 8)
        onClaim(response);
}

void AssistantActiveLayer::onEnter() {
    engine::Layer::onEnter();
    MessageCenter::shared()->addNetObserver(this, kActivenessId, kClaimId);
    if (!store()->isoneDayActiveBool)
        SocketHelper::sharedSocketHelper()->sendMessage(250, 7, 1);
    // Buying stamina from a tip of this page opens the stamina screen, as the head panel's "+" does.
    engine::NotificationCenter::shared().addObserver(this, kBuyStaminaNotification, [](engine::RefCounted*) {
        LuaHelper::sharedLuaHelper()->callLuaFunction("openYiZhanLayer", "");
    });
}

void AssistantActiveLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    if (!mainui::guideRunning() || !mainui::inCity() || mainui::guideId() != kFunctionId)
        return;
    TutorialLayer* guide = TutorialLayer::current();
    if (!guide) {
        engine::log("AssistantActiveLayer: no guide layer to finish step %d", kFunctionId);
        return;
    }
    engine::WeakNodeRef self(this);
    guide->sendMsgWithCallBack(kFunctionId, [self]() {
        if (auto* page = self.as<AssistantActiveLayer>())
            page->TutorialFinish();
    });
}

void AssistantActiveLayer::onExit() {
    MessageCenter::shared()->removeNetObserver(this, kActivenessId, kClaimId);
    engine::NotificationCenter::shared().removeObserver(this, kBuyStaminaNotification);
    for (const char* sheet : kSheets)
        TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(sheet);
    engine::Layer::onExit();
}
