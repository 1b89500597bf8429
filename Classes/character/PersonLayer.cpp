#include "character/PersonLayer.h"

#include "character/PersonBaoshiLayer.h"
#include "character/PersonNameTouchLayer.h"
#include "character/PersonTaozhuangLayer.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/ui/CharMapLabel.h"
#include "engine/ui/ImageMenuItem.h"
#include "engine/ui/Menu.h"
#include "engine/ui/SystemFontLabel.h"
#include "records/CouplesObject.h"
#include "records/FightAttObject.h"
#include "ui/BaseTipLayer.h"
#include "ui/GameHelper.h"
#include "ui/ProgressBar.h"
#include "ui/XNameLabel.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr float kLeftX = -238.f;
constexpr float kRightX = 238.f;
// The second caption and value of the guild and spouse rows, from the right panel's centre.
constexpr float kSecondCaptionDx = 95.f;
constexpr float kSecondValueDx = 145.f;
constexpr int kIconPriority = 24;
constexpr int kTitleButtonPriority = 28;
constexpr int kPopupPriority = 16;
const engine::Color3 kCaptionColour(250, 200, 60);

XDataDictionary* titleRow(int title) {
    return design::findRow(design::config()->titleArray, "a", title);
}

engine::SystemFontLabel* caption(engine::Node* parent, const char* key, const engine::Point& at) {
    return GameHelper::sharedGameHelper()->addBMLabel(parent, texts::get(key), at, 0.8f);
}

engine::SystemFontLabel* value(engine::Node* parent, const std::string& text, const engine::Point& at, int tag = -1) {
    engine::SystemFontLabel* label = screenkit::label(parent, text, at, {24.f, {255, 255, 255}, screenkit::kLeft});
    if (label && tag >= 0)
        label->setTag(tag);
    return label;
}

// The eight attributes of the grid: left column then right column, row by row.
struct Attribute {
    const char* caption;
    int FightAttObject::*field;
};
const Attribute kLeftColumn[] = {{"1110_13", &FightAttObject::atk},
                                 {"1110_15", &FightAttObject::def},
                                 {"1110_17", &FightAttObject::hit},
                                 {"1110_19", &FightAttObject::dodge}};
const Attribute kRightColumn[] = {{"1110_14", &FightAttObject::bomb},
                                  {"1110_16", &FightAttObject::atkSpeed},
                                  {"1110_18", &FightAttObject::bombDamg},
                                  {"1110_20", &FightAttObject::block}};
constexpr float kGridTop = -110.f;
constexpr float kGridStep = 45.f;

} // namespace

bool PersonLayer::init() {
    if (!engine::Layer::init())
        return false;
    layerinit_Person();
    return true;
}

std::int64_t PersonLayer::experienceForLevel(int level) {
    XDataDictionary* row = design::findRow(design::config()->roleExpArray, "a", level);
    if (!row)
        return kMissingLevelExperience;
    return std::strtoll(design::cellText(row, "b").c_str(), nullptr, 10);
}

int PersonLayer::achievementForNextTitle(int title) {
    XDataDictionary* next = titleRow(title + 1);
    return next ? design::cellInt(next, "d") : kTopTitleAchievement;
}

std::string PersonLayer::jobName(int job) {
    if (job < 1 || job > 4)
        return std::string();
    return texts::get(("1110_" + std::to_string(job + 2)).c_str());
}

void PersonLayer::layerinit_Person() {
    setPosition(screenkit::visibleCentre());
    screenkit::twoPanelBackdrop(this, -1);
    drawLeftPanel();
    drawRightPanel();
    drawFunctionIcons();
}

void PersonLayer::drawLeftPanel() {
    const RoleObject* role = screenkit::role();
    const FightAttObject* fight = screenkit::store()->mainAddAttObject;
    screenkit::sprite(this, "person_head_bg.png", {kLeftX - 150.f, 200.f});
    screenkit::sprite(this, "person_head_" + std::to_string(role->job) + "_" + std::to_string(role->sex) + ".png",
                      {kLeftX - 150.f, 200.f}, 1);
    screenkit::sprite(this, "icon_zhiye_" + std::to_string(role->job) + ".png", {kLeftX - 60.f, 235.f});
    if (XNameLabel* name = XNameLabel::create(role->name, 0, role->magicStatus, 32)) {
        name->setPosition(kLeftX + 60.f, 235.f);
        addChild(name);
    }
    caption(this, "1110_8", {kLeftX - 60.f, 190.f});
    value(this, "Lv" + std::to_string(role->level), {kLeftX - 20.f, 190.f});
    caption(this, "1110_9", {kLeftX + 80.f, 190.f});
    value(this, jobName(role->job), {kLeftX + 120.f, 190.f});
    screenkit::sprite(this, "mui_zhan_bg.png", {kLeftX - 60.f, 140.f});
    if (auto* strength = engine::CharMapLabel::create(std::to_string(screenkit::store()->strengthValue),
                                                      "fonts/zl_num_small.png", 20, 26, '0')) {
        strength->setAnchorPoint({0.f, 0.5f});
        strength->setPosition(kLeftX - 30.f, 140.f);
        addChild(strength, 1);
    }

    struct Bar {
        const char* caption;
        const char* frame;
        double current;
        double maximum;
    };
    const Bar bars[] = {
        {"1110_10", "pro_340_red.png", double(fight ? fight->hp : 0), double(fight ? fight->hpMax : 0)},
        {"1110_11", "pro_340_gre.png", double(role->tili), double(kStaminaMaximum)},
        {"1110_12", "pro_340_yel.png", double(role->exp), double(experienceForLevel(role->level))},
    };
    float y = 80.f;
    for (const Bar& bar : bars) {
        caption(this, bar.caption, {kLeftX - 170.f, y});
        if (ProgressBar* progress = ProgressBar::create(bar.frame, float(bar.current), float(bar.maximum), true)) {
            progress->setPosition(kLeftX + 40.f, y);
            addChild(progress);
        }
        y -= 55.f;
    }

    for (int row = 0; row < 4; ++row) {
        const float rowY = kGridTop - kGridStep * float(row);
        caption(this, kLeftColumn[row].caption, {kLeftX - 170.f, rowY});
        value(this, std::to_string(fight ? fight->*kLeftColumn[row].field : 0), {kLeftX - 120.f, rowY},
              kLeftValueTag + row);
        caption(this, kRightColumn[row].caption, {kLeftX + 20.f, rowY});
        value(this, std::to_string(fight ? fight->*kRightColumn[row].field : 0), {kLeftX + 70.f, rowY},
              kRightValueTag + row);
    }
}

void PersonLayer::drawRightPanel() {
    const RoleObject* role = screenkit::role();
    const CouplesObject* partner = screenkit::store()->couplesObject;
    GameHelper* helper = GameHelper::sharedGameHelper();

    caption(this, "1110_21", {kRightX - 170.f, 235.f});
    XDataDictionary* title = titleRow(role->title);
    engine::SystemFontLabel* titleName = value(this, title ? design::cellText(title, "b") : texts::get("1110_1"),
                                               {kRightX - 110.f, 235.f}, kTitleTag);
    if (titleName)
        titleName->setColor(helper->getItemColor(title ? design::cellInt(title, "c") : 1));
    helper->AddSpriteFrameMenu("com_btn_Up_n.png", "com_btn_Up_s.png", kTitleButtonPriority, this, this,
                               GameHelper::menuHandler(&PersonLayer::functionmenu_callback), {kRightX + 170.f, 235.f},
                               kTitleButtonTag, kTitleButtonTag);

    caption(this, "1110_22", {kRightX - 170.f, 185.f});
    if (ProgressBar* achievement = ProgressBar::create("pro_340_blu.png", float(role->achievementPoint),
                                                       float(achievementForNextTitle(role->title)), true)) {
        achievement->setPosition(kRightX + 40.f, 185.f);
        addChild(achievement, 0, kAchievementBarTag);
    }
    screenkit::sprite(this, "com_line_short.png", {kRightX, 145.f});

    const bool married = partner && partner->rid != 0;
    caption(this, "1110_23", {kRightX - 170.f, 105.f});
    value(this, role->gangId != 0 ? role->gangName : std::string(texts::get("1110_2")), {kRightX - 110.f, 105.f});
    // The right-hand column of the guild and spouse rows stands clear of a guild or partner name
    // of up to seven characters.
    caption(this, "1110_27", {kRightX + kSecondCaptionDx, 105.f});
    value(this, role->familyContribute != 0 ? std::to_string(role->familyContribute) : std::string(texts::get("1110_7")),
          {kRightX + kSecondValueDx, 105.f});
    caption(this, "1110_24", {kRightX - 170.f, 60.f});
    value(this, married ? partner->name : std::string(texts::get("1110_2")), {kRightX - 110.f, 60.f});
    caption(this, "1110_28", {kRightX + kSecondCaptionDx, 60.f});
    value(this, std::to_string(partner ? partner->intimacy : 0), {kRightX + kSecondValueDx, 60.f});
    caption(this, "1110_25", {kRightX - 170.f, 15.f});
    value(this, std::to_string(role->shengWang), {kRightX - 110.f, 15.f});
    screenkit::sprite(this, "com_line_short.png", {kRightX, -30.f});
}

void PersonLayer::drawFunctionIcons() {
    struct Icon {
        int tag;
        const char* picture;
    };
    std::vector<Icon> icons = {{kSuitButtonTag, "ui/pack/icon_taozhuang.png"},
                               {kStatusButtonTag, "ui/pack/icon_zhuangtai.png"}};
    const CouplesObject* partner = screenkit::store()->couplesObject;
    if (partner && partner->rid != 0)
        icons.push_back({kMarriageButtonTag, "ui/pack/ico_jiehun.png"});
    std::vector<engine::MenuItem*> items;
    float x = kRightX - 150.f;
    for (const Icon& icon : icons) {
        engine::ImageMenuItem* item = engine::ImageMenuItem::create(
            icon.picture, std::string(), std::string(), [this](engine::MenuItem* sender) { functionmenu_callback(sender); });
        if (!item)
            continue;
        item->setTag(icon.tag);
        item->setPosition(x, -150.f);
        items.push_back(item);
        x += 110.f;
    }
    engine::Menu* menu = engine::Menu::create(items);
    menu->setPosition(engine::Point(0, 0));
    menu->setTouchPriority(kIconPriority);
    addChild(menu, 1);
}

void PersonLayer::openSidePopup(engine::Node* content, int side, int z) {
    if (!content)
        return;
    BaseTipLayer* frame = BaseTipLayer::create(kPopupPriority, static_cast<tBaseTipPosition>(side), true);
    if (!frame)
        return;
    frame->addSubLayer(content);
    addChild(frame, z);
}

void PersonLayer::functionmenu_callback(engine::MenuItem* sender) {
    if (!sender)
        return;
    switch (sender->tag()) {
    case kTitleButtonTag:
        if (PersonNameTouchLayer* popup = PersonNameTouchLayer::create(screenkit::role()->title)) {
            popup->setHost(this);
            openSidePopup(popup, kBaseTipRight, kTitlePopupZ);
        }
        break;
    case kSuitButtonTag:
        openSidePopup(PersonTaozhuangLayer::create(), kBaseTipLeft, kSidePopupZ);
        break;
    case kStatusButtonTag:
        openSidePopup(PersonBaoshiLayer::create(), kBaseTipLeft, kSidePopupZ);
        break;
    case kMarriageButtonTag:
        openSidePopup(WindowRegistry::shared().createPart(kMarriageTipPart, nullptr, 0), kBaseTipLeft, kSidePopupZ);
        break;
    default:
        break;
    }
}

void PersonLayer::updateChengHao() {
    const RoleObject* role = screenkit::role();
    const FightAttObject* fight = screenkit::store()->mainAddAttObject;
    XDataDictionary* title = titleRow(role->title);
    if (auto* name = dynamic_cast<engine::SystemFontLabel*>(childByTag(kTitleTag))) {
        name->setString(title ? design::cellText(title, "b") : std::string(texts::get("1110_1")));
        name->setColor(GameHelper::sharedGameHelper()->getItemColor(title ? design::cellInt(title, "c") : 1));
    }
    if (auto* bar = dynamic_cast<ProgressBar*>(childByTag(kAchievementBarTag)))
        bar->setPercentage(float(role->achievementPoint), float(achievementForNextTitle(role->title)));
    for (int row = 0; row < 4; ++row) {
        if (auto* left = dynamic_cast<engine::SystemFontLabel*>(childByTag(kLeftValueTag + row)))
            left->setString(std::to_string(fight ? fight->*kLeftColumn[row].field : 0));
        if (auto* right = dynamic_cast<engine::SystemFontLabel*>(childByTag(kRightValueTag + row)))
            right->setString(std::to_string(fight ? fight->*kRightColumn[row].field : 0));
    }
}
