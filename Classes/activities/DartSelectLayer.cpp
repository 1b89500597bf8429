/*
 * Lets the player pick one of four cart qualities and whether to insure, previews the time and
 * rewards, and sends the start request (260, 2). The labels are built first and then filled in by
 * tag, so the building steps must run before selectItem(). Taps arrive at menuCallBack, which
 * tells the buttons apart by tag and keeps the choice in selectedType_ and insureCart_. The layer
 * stays open after sending; the reply closes it.
 */
#include "activities/DartSelectLayer.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "delivery.pb.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SpriteMenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/ToggleMenuItem.h"
#include "net/SocketHelper.h"
#include "records/ActivityStatusObject.h"
#include "records/RoleOneDayObject.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"

#include <cstdio>
#include <string>

namespace {

using engine::Point;

constexpr int kPriority = 47;
constexpr float kFirstX = -350.f;
constexpr float kStep = 232.f;
constexpr float kCartY = 120.f;
const screenkit::LabelStyle kLeftStyle{28.f, engine::Color3(255, 255, 255), screenkit::kLeft};

XDataArray* speedTable() {
    return ConfigDataHelper::sharedConfigDataHelper()->paobiaoSpeedupArray;
}

// The event counts as on only while an entry of type kBonusActivity has status 2; a missing list
// means off.
bool bonusEventOn() {
    XDataArray* list = screenkit::store()->updateActivityList;
    for (int i = 0; list && i < list->count(); ++i)
        if (auto* status = dynamic_cast<const ActivityStatusObject*>(list->objectAtIndex(i));
            status && status->type == DartSelectLayer::kBonusActivity && status->status == 2)
            return true;
    return false;
}

std::string wholeNumber(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

// Does nothing when no label carries the tag, which happens for the reward labels if the level has
// no row in the table.
void setLabel(engine::Node* parent, int tag, const std::string& text) {
    if (auto* label = dynamic_cast<engine::SystemFontLabel*>(parent->childByTag(tag)))
        label->setString(text);
}

} // namespace

DartSelectLayer* DartSelectLayer::create() {
    return screenkit::create<DartSelectLayer>();
}

bool DartSelectLayer::init() {
    if (!engine::Layer::init())
        return false;
    setPosition(screenkit::visibleCentre());
    setTouchPriority(48);
    setSwallowsTouches(true);
    // Together with onTouchBegan claiming every touch offered to it, this keeps taps from reaching
    // what lies beneath the layer.
    setReceivesTouches(true);
    OnUIDeal();
    replies_.on(260, 2, this, &DartSelectLayer::onStarted).whenRefused("DartSelectLayer: the start was refused");
    return true;
}

void DartSelectLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
}

void DartSelectLayer::onExit() {
    replies_.exit();
    engine::Layer::onExit();
}

bool DartSelectLayer::onTouchBegan(engine::Touch*) {
    return true;
}

void DartSelectLayer::OnUIDeal() {
    GameHelper* helper = GameHelper::sharedGameHelper();
    screenkit::sprite(this, "com_layer_bg.png", Point(0.f, 6.f));
    screenkit::sprite(this, "com_bottom_bg.png", Point());
    for (int q = 1; q <= 4; ++q) {
        // Qualities 1 to 4 stand at x -350, -118, 114 and 346.
        const float x = kFirstX + kStep * float(q - 1);
        screenkit::sprite(this, "dart_horse_bg.png", Point(x, kCartY), 1);
        const std::string picture = "dart_horse_" + std::to_string(q - 1) + ".png";
        helper->AddSpriteFrameMenu(picture.c_str(), picture.c_str(), kPriority, this, this,
                                   GameHelper::menuHandler(&DartSelectLayer::menuCallBack), Point(x, kCartY),
                                   kQualityTag + q - 1, 0, 2);
        // Shows how many the player holds of the item belonging to this quality, items 46252 to
        // 46255.
        screenkit::label(this, std::to_string(helper->getItemNum(46251 + q)), Point(x + 90.f, 170.f),
                         {28.f, engine::Color3(255, 255, 255), Point(1.f, 0.f)}, 3);
    }
    selectFrame_ = screenkit::frameOrBlank("dart_horse_select.png");
    selectFrame_->setPosition(kFirstX, kCartY);
    addChild(selectFrame_, 3);
    if (engine::Sprite* bottom = screenkit::sprite(this, "dart_horse_bottom_bg.png", Point(0.f, -90.f), -1))
        bottom->setScaleX(0.4f);
    SpLeft();
    SpRight();
    // Needs the labels from SpLeft(), whose first texts it replaces with the values of quality 1,
    // and matches the selection frame placed on the first cart above.
    selectItem(1);
    screenkit::textButton(this, texts::get("Dart_15"), Point(0.f, -220.f), kStartTag, this,
                          &DartSelectLayer::menuCallBack, kPriority);
}

// Builds the time and reward labels and reads the unscaled rewards for the player's level.
// selectItem() later multiplies these stored values, so switching quality repeatedly does not
// compound the factor.
void DartSelectLayer::SpLeft() {
    GameHelper* helper = GameHelper::sharedGameHelper();
    const bool yinni = helper->isYinni();
    // The 5 is only a first text; selectItem() puts in the time from the speed table.
    if (engine::SystemFontLabel* time = screenkit::label(this, texts::format("Dart_28", {5}), Point(-300.f, -80.f),
                                                         kLeftStyle, 1))
        time->setTag(kTimeLabelTag);
    screenkit::label(this, texts::get("1110_12"), Point(yinni ? -250.f : -300.f, -120.f), kLeftStyle, 1);
    screenkit::label(this, texts::get("Dart_29"), Point(-300.f, -160.f), kLeftStyle, 1);
    helper->addBMLabel(this, texts::get("Dart_30"), Point(-380.f, -80.f), 0.8f);
    helper->addBMLabel(this, texts::get("Dart_12"), Point(-380.f, -120.f), 0.8f);
    XDataDictionary* row = design::findRow(ConfigDataHelper::sharedConfigDataHelper()->paobiaoExpArray, "a",
                                           screenkit::role()->level);
    // Without a row for the level the two reward labels are not made, and the time label and
    // captions remain.
    if (!row)
        return;
    // Indexed by the day's delivery count: 1 reads column e, 2 reads d and 3 reads c. The null
    // entry keeps the index equal to the count and is never read, because counts outside 1 to 3
    // are skipped.
    const char* columns[] = {nullptr, "e", "d", "c"};
    const int left = screenkit::store()->roleOneDayObject->deliveryCount;
    if (left >= 1 && left <= 3)
        baseCountReward_ = design::cellInt(row, columns[left]);
    baseReward_ = design::cellInt(row, "b");
    const float x = yinni ? -110.f : -210.f;
    if (engine::SystemFontLabel* count =
            screenkit::label(this, std::to_string(baseCountReward_), Point(x, -120.f), kLeftStyle, 1))
        count->setTag(kCountRewardTag);
    if (engine::SystemFontLabel* base = screenkit::label(this, design::cellText(row, "b"), Point(x, -160.f), kLeftStyle, 1))
        base->setTag(kBaseRewardTag);
}

void DartSelectLayer::SpRight() {
    screenkit::label(this, texts::get("Dart_31"), Point(105.f, -80.f), kLeftStyle, 1);
    screenkit::label(this, texts::get("Dart_32"), Point(105.f, -140.f), kLeftStyle, 1);
    for (int tag : {kInsureTag, kNoInsureTag}) {
        auto* off = engine::SpriteMenuItem::create(screenkit::frameOrBlank("btn_circle_n.png"));
        auto* on = engine::SpriteMenuItem::create(screenkit::frameOrBlank("btn_circle_s.png"));
        engine::ToggleMenuItem* toggle =
            engine::ToggleMenuItem::create({off, on}, [this](engine::MenuItem* sender) { menuCallBack(sender); });
        // The toggle and the menu around it carry the same tag, and setToggles() relies on this to
        // find first the menu and then the toggle inside it.
        toggle->setTag(tag);
        toggle->setPosition(65.f, tag == kInsureTag ? -140.f : -80.f);
        engine::Menu* menu = engine::Menu::create({toggle});
        menu->setTouchPriority(kPriority);
        menu->setPosition(Point());
        addChild(menu, 2, tag);
    }
    setToggles();
}

// Sets both toggles from insureCart_, so they act as a pair with exactly one on, whatever state a
// tap left them in.
void DartSelectLayer::setToggles() {
    for (int tag : {kInsureTag, kNoInsureTag}) {
        engine::Node* menu = childByTag(tag);
        auto* toggle = menu ? dynamic_cast<engine::ToggleMenuItem*>(menu->childByTag(tag)) : nullptr;
        // With insureCart_ 1 the insure toggle compares true with true and gets 1, while the other
        // compares false with true and gets 0; with insureCart_ 0 the results swap.
        if (toggle)
            toggle->setSelectedIndex((tag == kInsureTag) == (insureCart_ == 1) ? 1 : 0);
    }
}

float DartSelectLayer::qualityFactor(int quality) {
    switch (quality) {
    case 1: return 1.25f;
    case 2: return 1.5f;
    case 3: return 1.75f;
    case 4: return 2.f;
    default: return 0.f;
    }
}

void DartSelectLayer::selectItem(int quality) {
    // A quality without a row leaves the time shown before.
    if (XDataDictionary* row = design::findRow(speedTable(), "a", quality))
        setLabel(this, kTimeLabelTag, texts::format("Dart_28", {design::cellInt(row, "b")}));
    const double factor = qualityFactor(quality);
    // The event raises only the count reward. For quality 1, a base reward of 1000 shows as 1250,
    // and a count reward of 200 shows as 200 * 1.5 * 1.25 = 375 during the event.
    const double bonus = bonusEventOn() ? 1.5 : 1.0;
    setLabel(this, kBaseRewardTag, wholeNumber(baseReward_ * factor));
    setLabel(this, kCountRewardTag, wholeNumber(baseCountReward_ * bonus * factor));
}

void DartSelectLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender)
        return;
    const int tag = sender->tag();
    if (tag >= kQualityTag && tag < kQualityTag + 4) {
        // Turns the button's tag back into a quality from 1 to 4. The 99 is kQualityTag less one
        // written out, so the two must change together.
        selectedType_ = tag - 99;
        selectItem(selectedType_);
        // The frame uses the same spacing as the carts: quality 3 puts it at -350 + 2 * 232 = 114.
        selectFrame_->setPosition(kFirstX + kStep * float(selectedType_ - 1), kCartY);
    } else if (tag == kInsureTag || tag == kNoInsureTag) {
        insureCart_ = tag == kInsureTag ? 1 : 0;
        setToggles();
    } else if (tag == kStartTag) {
        // The request carries the choice as it stands at the tap; the rewards shown are a preview
        // and are not sent.
        game::GDelivery::Msg_260_2 request;
        request.set_type(selectedType_);
        request.set_insurance(insureCart_);
        startGuard_.send(request, Loading::Quick);
    }
}

void DartSelectLayer::onStarted(const ResponseData&) {
    SceneManager::sharedSceneManager()->showQuickTip(texts::get("Dart_33"));
    // Removing the parent takes this layer down with it. Either removal may destroy the layer, so
    // it must stay the last step and no member may be used after it.
    if (engine::Node* host = parent())
        host->removeFromParent();
    else
        removeFromParent();
}
