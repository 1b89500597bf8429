#include "character/PersonJingMaiLayer.h"

#include "data/DesignRows.h"
#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "records/RecordLists.h"
#include "role.pb.h"
#include "ui/BaseTipLayer.h"
#include "ui/GameHelper.h"
#include "ui/ProgressBar.h"
#include "ui/SceneManager.h"
#include "ui/XItemView.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr float kRightX = 238.f;
constexpr float kRowTop = 225.f;
constexpr float kRowStep = 90.f;
constexpr float kRaiseX = 430.f;
constexpr int kButtonPriority = 28;
constexpr int kRaiseMenuTagBase = 260;
constexpr const char* kBonusColumns[PersonJingMaiLayer::kBonusLevels] = {"i", "j", "k", "l", "m", "n", "o"};
const engine::Point kAnchors[PersonJingMaiLayer::kMeridians] = {{-360.f, 190.f}, {-120.f, 124.f}, {-360.f, 50.f},
                                                                {-120.f, -23.f}, {-360.f, -97.f}, {-120.f, -165.f}};

XDataDictionary* pointRow(int meridian, int point) {
    return design::rowAt(design::config()->jingluodanArray, meridian * PersonJingMaiLayer::kPoints + point);
}

// The "+" button of a point: the item in its own menu on the page.
engine::Node* raiseButton(engine::Node* page, int point) {
    engine::Node* menu = page->childByTag(kRaiseMenuTagBase + point);
    return menu ? menu->childByTag(PersonJingMaiLayer::kRaiseTagBase + point) : nullptr;
}

float rowY(int point) {
    return kRowTop - kRowStep * float(point);
}

} // namespace

int PersonJingMaiLayer::pointLevel(int meridian, int point) {
    const XDataObject* entry =
        recordlists::at<XDataObject>(screenkit::store()->jingMaiArray, meridian * kPoints + point);
    return entry ? std::max(0, entry->intValue) : 0;
}

double PersonJingMaiLayer::meridianBonus(int meridian) {
    double total = 0;
    for (int point = 0; point < kPoints; ++point) {
        const int level = std::min(pointLevel(meridian, point), kBonusLevels);
        XDataDictionary* row = pointRow(meridian, point);
        for (int l = 0; row && l < level; ++l)
            total += design::cellFloat(row, kBonusColumns[l]);
    }
    return total;
}

double PersonJingMaiLayer::completion(int meridian) {
    int levels = 0;
    for (int point = 0; point < kPoints; ++point)
        levels += std::min(pointLevel(meridian, point), kBonusLevels);
    return levels * 100 * 0.1 / 2.7;
}

std::string PersonJingMaiLayer::bonusText(int meridian) {
    const std::string caption = texts::get(("PersonJingMaiLayer_" + std::to_string(meridian + 1)).c_str());
    char number[48];
    std::snprintf(number, sizeof number, meridian < 3 ? "%.0f" : "%.2f", meridianBonus(meridian));
    return caption + "+" + number;
}

engine::Point PersonJingMaiLayer::anchor(int meridian) {
    return kAnchors[std::clamp(meridian, 0, kMeridians - 1)];
}

bool PersonJingMaiLayer::init() {
    if (!engine::Layer::init())
        return false;
    sheets_.load(kSheet);
    setPosition(screenkit::visibleCentre());
    screenkit::twoPanelBackdrop(this, -1);
    screenkit::sprite(this, "person_jm_bg.png", {-238.f, 0.f});
    selection_ = screenkit::sprite(this, "person_jm_select.png", anchor(0), 5);
    GameHelper* helper = GameHelper::sharedGameHelper();
    // The help button stands in the right panel's top corner, above the first point's raise button.
    helper->addHelpButton(this, 16, {kRightX + 205.f, 270.f}, 27, 1);
    // The meridian buttons stay on the page: the plates are rebuilt from their own taps.
    for (int meridian = 0; meridian < kMeridians; ++meridian) {
        const std::string circle = "person_jm_circle_" + std::to_string(meridian) + ".png";
        helper->AddSpriteFrameMenu(circle.c_str(), circle.c_str(), kButtonPriority, this, this,
                                   GameHelper::menuHandler(&PersonJingMaiLayer::menuCallBack), anchor(meridian),
                                   kMeridianTagBase + meridian, kMeridianTagBase + meridian, 2);
    }
    for (int point = 0; point < kPoints; ++point)
        helper->AddSpriteFrameMenu("btn_c_add_n.png", "btn_c_add_s.png", kButtonPriority, this, this,
                                   GameHelper::menuHandler(&PersonJingMaiLayer::menuCallBack), {kRaiseX, rowY(point)},
                                   kRaiseTagBase + point, kRaiseMenuTagBase + point, 10);
    replies_.on(20, 4, this, &PersonJingMaiLayer::onLevels);
    replies_.on(20, 5, this, &PersonJingMaiLayer::onRaise).whenRefused("PersonJingMaiLayer: the raise was refused");
    return true;
}

void PersonJingMaiLayer::onEnter() {
    engine::Layer::onEnter();
    sheets_.load(kSheet);
    replies_.enter();
    SocketHelper::sharedSocketHelper()->sendMessage(20, 4, Loading::Long);
}

void PersonJingMaiLayer::onExit() {
    replies_.exit();
    sheets_.releaseAll();
    engine::Layer::onExit();
}

engine::Node* PersonJingMaiLayer::plate(int tag) {
    if (engine::Node* old = childByTag(tag))
        old->removeFromParent(true);
    engine::Node* layer = engine::Layer::create();
    // The left plate's completion labels sit on the meridian buttons (z 2) and are drawn over them.
    addChild(layer, tag == kLeftPlateTag ? 3 : 1, tag);
    return layer;
}

void PersonJingMaiLayer::SelectIndex(int meridian) {
    selected_ = std::clamp(meridian, 0, kMeridians - 1);
    if (selection_)
        selection_->setPosition(anchor(selected_));
    LeftPlate();
    RightPlate();
}

void PersonJingMaiLayer::LeftPlate() {
    engine::Node* left = plate(kLeftPlateTag);
    for (int meridian = 0; meridian < kMeridians; ++meridian) {
        const engine::Point at = anchor(meridian);
        screenkit::label(left, bonusText(meridian), {at.x, at.y - 60.f}, {24.f})->setTag(kBonusTagBase + meridian);
        char percent[32];
        std::snprintf(percent, sizeof percent, "%.0f\xef\xbc\x85", completion(meridian));
        screenkit::label(left, percent, {at.x, at.y - 15.f}, {24.f}, 2)->setTag(kCompletionTagBase + meridian);
    }
}

void PersonJingMaiLayer::RightPlate() {
    engine::Node* right = plate(kRightPlateTag);
    GameHelper* helper = GameHelper::sharedGameHelper();
    for (int point = 0; point < kPoints; ++point) {
        const float y = rowY(point);
        const int pill = kFirstPill + point;
        const int held = helper->getItemNum(pill);
        if (XItemView* item = XItemView::create(pill, held)) {
            item->setScale(0.8f);
            item->setBindSpVisible(false);
            item->setPosition(kRightX - 180.f, y);
            item->TouchToShowInfo(this, kButtonPriority, kBaseTipLeft);
            right->addChild(item);
        }
        const std::string caption = "PersonJingMaiLayer_" + std::to_string(point + 7);
        helper->addBMLabel(right, texts::get(caption.c_str()), {kRightX - 90.f, y + 20.f}, 0.8f);
        const int level = pointLevel(selected_, point);
        XDataDictionary* row = pointRow(selected_, point);
        const int maximum = row ? design::cellInt(row, "g") : 0;
        if (ProgressBar* bar = ProgressBar::create("pro_280_blu.png", float(level), float(maximum), true)) {
            bar->setPosition(kRightX + 10.f, y - 20.f);
            right->addChild(bar);
        }
        engine::Node* raise = raiseButton(this, point);
        if (row && level >= maximum) {
            if (raise)
                raise->setVisible(false);
            screenkit::sprite(right, "com_finish.png", {kRaiseX, y}, 1, 0.7f);
            continue;
        }
        if (held > 0) {
            if (raise)
                raise->setVisible(true);
        } else {
            if (raise)
                raise->setVisible(false);
            screenkit::sprite(right, "btn_c_add_d.png", {kRaiseX, y}, 1);
        }
        screenkit::sprite(right, "com_line_short.png", {kRightX, y - 45.f});
    }
}

void PersonJingMaiLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender)
        return;
    const int tag = sender->tag();
    if (tag >= kMeridianTagBase && tag < kMeridianTagBase + kMeridians) {
        SelectIndex(tag - kMeridianTagBase);
        return;
    }
    const int point = tag - kRaiseTagBase;
    if (point < 0 || point >= kPoints)
        return;
    raised_ = point;
    game::GRole::Msg_20_5 request;
    request.set_luoindex(selected_ * kPoints + point);
    raiseGuard_.send(request, Loading::Quick);
}

void PersonJingMaiLayer::onLevels(const ResponseData& response) {
    game::GRole::Msg_20_4_ reply;
    if (!reply.ParseFromString(response.getBuffer())) {
        engine::log("parse game::GRole::Msg_20_4_ error");
        return;
    }
    XDataArray* list = screenkit::store()->jingMaiArray;
    recordlists::clear(list);
    const int count = std::min(reply.jingluolist_size(), kMeridians * kPoints);
    if (count < reply.jingluolist_size())
        engine::log("PersonJingMaiLayer: %d point levels, the %d after the first %d ignored", reply.jingluolist_size(),
                    reply.jingluolist_size() - count, count);
    for (int i = 0; i < count; ++i) {
        auto* level = new XDataObject();
        level->intValue = reply.jingluolist(i);
        list->addObject(level);
    }
    screenkit::store()->isGetJingMaiDate = true;
    SelectIndex(0);
}

void PersonJingMaiLayer::onRaise(const ResponseData& response) {
    game::GRole::Msg_20_5_ reply;
    if (!reply.ParseFromString(response.getBuffer())) {
        engine::log("parse game::GRole::Msg_20_5_ error");
        return;
    }
    if (reply.state() == -1) {
        SceneManager::sharedSceneManager()->showQuickTip(texts::get("PersonJingMaiLayer_13"));
        return;
    }
    SelectIndex(selected_);
    SceneManager::sharedSceneManager()->ShowAnimate(1, "forge_an_", 5, 9, this, {50.f, rowY(raised_)}, 100,
                                                    bonusText(selected_).c_str(), {240.f, 0.f});
}
