/*
 * Builds and refreshes the panel in the top left corner of the main interface: the role's avatar,
 * fight power, health and stamina, the VIP and recharge buttons, and the pet's part. init creates
 * the nodes, mostly with placeholder values; updateMainRoleInfo then fills them from the shared
 * store and ends with the pet. While the node is on stage it listens for one network push, which
 * refreshes only the VIP button. The refreshes keep the old picture when a frame is missing, and
 * the remembered frame name changes only together with the picture.
 */
#include "main/MainUITLHeadNode.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/XDataArray.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "engine/base/Log.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/CharMapLabel.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ProgressView.h"
#include "engine/ui/SpriteMenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "main/MainUIBtnData.h"
#include "main/MainUILayer.h"
#include "main/MainUILayerSupport.h"
#include "net/MessageCenter.h"
#include "net/ResponseData.h"
#include "records/FightAttObject.h"
#include "records/GlobalDataHelper.h"
#include "records/PetObject.h"
#include "records/RoleObject.h"
#include "role.pb.h"
#include "script/LuaHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/TextureHelper.h"
#include "data/WindowRegistry.h"

#include <algorithm>
#include <cstdio>

namespace {

// Packs the two event numbers of a message as event1 * 10000 + event2: events 20 and 15 give
// 200015. updateViewForMessage rebuilds the key the same way.
constexpr int kRolePush = 200015;

GlobalDataHelper* store() {
    return screenkit::store();
}

// The result is cut at 63 characters, enough for the short frame names and numbers built here. The
// arguments must match the pattern's conversions, since nothing converts them.
template <class... Args> std::string format(const char* pattern, Args... args) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, args...);
    return text;
}

bool hasFrame(const std::string& name) {
    return engine::FrameAtlas::shared().frameNamed(name) != nullptr;
}

// The share of the total as a percentage, computed the way every bar of the panel does; 0 when
// the total is not above 0 (a record not filled yet).
float percentOf(double value, double total) {
    // Besides avoiding a division by zero, this makes a bar look empty until its record arrives.
    // With a valid total, 50 of 200 gives 50 * 0.1 / 200 * 1000 = 25.
    if (total <= 0)
        return 0.f;
    return float(value) * 0.1f / float(total) * 1000.f;
}

engine::ProgressView* progress(engine::Node* parent, const char* frame, engine::ProgressViewType type,
                               const engine::Point& at) {
    engine::ProgressView* view = engine::ProgressView::create(screenkit::frameOrBlank(frame));
    view->setType(type);
    if (type == engine::ProgressViewType::Bar) {
        // The midpoint on the left edge and a change rate of 1 across and 0 upwards make a bar
        // grow from left to right at full height. A radial view keeps the engine's defaults.
        view->setMidpoint({0.f, 0.5f});
        view->setBarChangeRate({1.f, 0.f});
    }
    // Anchored at its lower left corner, so the positions passed in are corners, not centres.
    view->setAnchorPoint({0.f, 0.f});
    view->setPosition(at);
    parent->addChild(view);
    return view;
}

// A one-item menu at the touch priority of the panel; the item calls the panel's member while the
// panel lives.
engine::MenuItem* button(MainUITLHeadNode* panel, engine::Node* parent, const std::string& normal,
                         const std::string& selected, void (MainUITLHeadNode::*action)()) {
    engine::WeakNodeRef self(panel);
    // Stays empty for a null action, as both head pictures pass, so the item is built without a
    // callback of its own.
    engine::MenuItem::Callback callback;
    if (action)
        callback = [self, action](engine::MenuItem*) {
            if (auto* node = self.as<MainUITLHeadNode>())
                (node->*action)();
        };
    engine::SpriteMenuItem* item = engine::SpriteMenuItem::create(
        screenkit::frameOrBlank(normal), screenkit::frameOrBlank(selected), nullptr, std::move(callback));
    engine::Menu* menu = engine::Menu::create({item});
    menu->setTouchPriority(MainUITLHeadNode::kPriority);
    // The menu sits at the parent's origin and holds just this item, so callers can shift the
    // whole button through item->parent() or only the item inside it.
    menu->setPosition(0.f, 0.f);
    parent->addChild(menu);
    return item;
}

// Replaces both pictures of an item when the frames exist; a missing frame keeps the old picture.
bool showPictures(engine::MenuItem* item, const std::string& normal, const std::string& selected) {
    auto* sprites = dynamic_cast<engine::SpriteMenuItem*>(item);
    // Both frames are checked before either picture changes, so an item never mixes a new normal
    // picture with an old selected one. A null item or one of another type fails here too.
    if (!sprites || !hasFrame(normal) || !hasFrame(selected)) {
        engine::log("MainUITLHeadNode: no sprite frame %s", normal.c_str());
        return false;
    }
    sprites->setNormalImage(screenkit::frameSprite(normal));
    sprites->setSelectedImage(screenkit::frameSprite(selected));
    return true;
}

bool showFrame(engine::Sprite* sprite, const std::string& name) {
    engine::SpriteFrame* frame = engine::FrameAtlas::shared().frameNamed(name);
    if (!sprite || !frame) {
        engine::log("MainUITLHeadNode: no sprite frame %s", name.c_str());
        return false;
    }
    sprite->showFrame(frame);
    return true;
}

// The fallback covers a missing row and a missing cell, but not a stored 0, so callers that divide
// by the result check it again.
std::int64_t cellInt64(XDataDictionary* row, const char* key, std::int64_t fallback) {
    XDataDictElement* cell = row ? row->valueForKey(key) : nullptr;
    return cell ? cell->longlongValue() : fallback;
}

} // namespace

MainUITLHeadNode* MainUITLHeadNode::create() {
    return screenkit::create<MainUITLHeadNode>();
}

// Covers a node destroyed while still registered; after an ordinary onExit it merely repeats the
// removal.
MainUITLHeadNode::~MainUITLHeadNode() {
    MessageCenter::shared()->removeNetObserver(this, kRolePush);
}

bool MainUITLHeadNode::init() {
    if (!engine::Node::init())
        return false;
    // Loaded before anything is built, because the parts below look up their frames by name.
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(kVipAtlas);
    const mainui::Edges e = mainui::edges();
    background_ = screenkit::frameOrBlank("mui_head_bg1.png");
    // Offsets are measured from the visible top left corner: with a left edge of 0 and a top edge
    // of 640 the background lands at (210, 560). It must exist before the role part and the
    // buttons, which attach to it, just as petNode_ must precede buildPetPart.
    background_->setPosition(e.L + 210.f, e.T - 80.f);
    addChild(background_, 0, kBackgroundTag);
    buildRolePart();
    buildButtons();
    petNode_ = engine::Node::create();
    petNode_->setPosition(e.L + 320.f, e.T - 120.f);
    addChild(petNode_, 4);
    buildPetPart();
    return true;
}

// Reads job and sex straight from the main role record, so that record must exist before the panel
// is created.
void MainUITLHeadNode::buildRolePart() {
    RoleObject* role = store()->mainRoleObject;
    expRing_ = progress(background_, "mui_pro_c_exp.png", engine::ProgressViewType::Radial, {18.f, 35.f});
    // The ring starts hidden; updateMainRoleInfo keeps its percentage current without showing it.
    // The level label below is treated the same way.
    expRing_->setVisible(false);

    avatarFrame_ = format("mui_role_ava_%d_%d.png", role->job, role->sex);
    headItem_ = button(this, background_, avatarFrame_, avatarFrame_, nullptr);
    headItem_->setAnchorPoint({0.f, 0.f});
    headItem_->setTag(kHeadTag);
    headItem_->parent()->setPosition(21.f, 38.f);

    engine::Sprite* icon = screenkit::frameOrBlank("com_zhongzhanli.png");
    icon->setAnchorPoint({0.f, 0.f});
    icon->setPosition(121.f, 106.f);
    background_->addChild(icon);
    // Picture digits are preferred; if that label cannot be created, a system font label takes its
    // place. fightPower_ can therefore hold either type, and updateMainRoleInfo has to find out
    // which before setting the text.
    if (engine::CharMapLabel* digits = engine::CharMapLabel::create("0", "fonts/zl_num_small.png", 20, 26, '0'))
        fightPower_ = digits;
    else
        fightPower_ = engine::SystemFontLabel::create("0", screenkit::kDefaultFont, 26.f);
    fightPowerText_ = "0";
    fightPower_->setAnchorPoint({0.f, 0.5f});
    fightPower_->setPosition(161.f, 127.f);
    background_->addChild(fightPower_);

    hpBar_ = progress(background_, "mui_pro_hp.png", engine::ProgressViewType::Bar, {124.f, 76.f});
    hpLabel_ = screenkit::label(background_, "0", {209.f, 88.f}, {28.f});
    staminaBar_ = progress(background_, "mui_pro_tili.png", engine::ProgressViewType::Bar, {102.f, 47.f});
    staminaLabel_ = screenkit::label(background_, "0", {182.f, 59.f}, {28.f});
    levelLabel_ = screenkit::label(background_, "0", {21.f, 48.f}, {18.f});
    levelLabel_->setVisible(false);
}

void MainUITLHeadNode::buildButtons() {
    staminaItem_ =
        button(this, background_, "mui_btn_plus_n.png", "mui_btn_plus_s.png", &MainUITLHeadNode::AddTiliClicked);
    staminaItem_->setAnchorPoint({0.f, 0.f});
    staminaItem_->parent()->setPosition(250.f, 29.f);

    vipItem_ = button(this, background_, "mui_vip_n_0.png", "mui_vip_s_0.png", &MainUITLHeadNode::vipClicked);
    vipItem_->setPosition(110.f, 10.f);
    // The VIP and recharge items share this tag and are told apart by the tags of their menus.
    vipItem_->setTag(kButtonItemTag);
    vipItem_->parent()->setTag(kVipMenuTag);
    engine::Sprite* badge = screenkit::frameOrBlank("mui_vip_v0_0.png");
    badge->setPosition(72.f, 23.f);
    vipItem_->addChild(badge, 10, kVipBadgeTag);
    // The names are recorded before updateVipButton runs, because it leaves them alone when a
    // wanted frame is missing, and they must then still match the pictures on screen.
    vipButtonFrame_ = "mui_vip_n_0.png";
    vipBadgeFrame_ = "mui_vip_v0_0.png";
    updateVipButton();

    rechargeItem_ = button(this, background_, "mui_cz_n.png", "mui_cz_s.png", &MainUITLHeadNode::czClicked);
    rechargeItem_->setPosition(200.f, 10.f);
    rechargeItem_->setTag(kButtonItemTag);
    rechargeItem_->parent()->setTag(kRechargeMenuTag);
}

void MainUITLHeadNode::buildPetPart() {
    petHeadItem_ = button(this, petNode_, "mui_Pet_1.png", "mui_Pet_1.png", nullptr);
    petHeadItem_->setAnchorPoint({0.f, 0.f});
    petHeadItem_->setTag(kPetHeadTag);
    // The cast holds because button() always puts its item into a Menu. The menu is kept so that
    // updateMainPetInfo can hide it and switch off its touches.
    petMenu_ = static_cast<engine::Menu*>(petHeadItem_->parent());

    petRing_ = progress(petNode_, "mui_Pet_2.png", engine::ProgressViewType::Radial, {27.f, 11.f});
    // A stand-by value until updateMainPetInfo computes the real share.
    petRing_->setPercentage(kPetRingDefault);
    petAvatarFrame_ = "mui_pet_ava_20901.png";
    petAvatar_ = screenkit::frameOrBlank(petAvatarFrame_);
    petAvatar_->setAnchorPoint({0.f, 0.f});
    petAvatar_->setPosition(7.f, 10.f);
    petNode_->addChild(petAvatar_);
    petLevelLabel_ = screenkit::label(petNode_, "1", {22.f, 26.f}, {18.f});
}

// The comparison is strict: with an end time of 5000, VIP is active at 4999 and over at 5000. The
// 1 or 0 goes directly into the picture names.
int MainUITLHeadNode::vipActive(std::int64_t vipEndMilliseconds, std::int64_t serverMilliseconds) {
    return vipEndMilliseconds > serverMilliseconds ? 1 : 0;
}

// Keeps the number in the badge's file name within 0 to 10: level 12 uses the picture of 10, and
// -1 that of 0.
int MainUITLHeadNode::badgeLevel(int vipLevel) {
    return std::clamp(vipLevel, 0, 10);
}

// An active VIP of level 3 asks for mui_vip_n_1.png, mui_vip_s_1.png and mui_vip_v3_1.png. Button
// and badge are replaced independently, so one can change while the other keeps its old picture.
// The state is worked out at the time of the call, and updateMainRoleInfo does not call this.
void MainUITLHeadNode::updateVipButton() {
    RoleObject* role = store()->mainRoleObject;
    const int active = vipActive(role->vipTime, store()->serverTime.value());
    const std::string normal = format("mui_vip_n_%d.png", active);
    if (showPictures(vipItem_, normal, format("mui_vip_s_%d.png", active)))
        vipButtonFrame_ = normal;
    const std::string badge = format("mui_vip_v%d_%d.png", badgeLevel(role->vipLevel), active);
    if (showFrame(dynamic_cast<engine::Sprite*>(vipItem_->childByTag(kVipBadgeTag)), badge))
        vipBadgeFrame_ = badge;
}

void MainUITLHeadNode::updateMainRoleInfo() {
    GlobalDataHelper* g = store();
    RoleObject* role = g->mainRoleObject;

    // The number shown is the role's strength plus the pet's: 12000 and 3500 show 15500. The pet
    // record is read whether or not the player has a pet, so it must exist in either case.
    fightPowerText_ = format("%d", g->strengthValue + g->mainPetObject->strength);
    if (auto* digits = dynamic_cast<engine::CharMapLabel*>(fightPower_))
        digits->setString(fightPowerText_);
    else if (auto* text = dynamic_cast<engine::SystemFontLabel*>(fightPower_))
        text->setString(fightPowerText_);

    XDataDictionary* row = design::findRow(design::config()->roleExpArray, "a", role->level);
    // A level without a row, a row without the cell and a value of 0 or less all end as 1000, so
    // 250 experience then fills a quarter of the ring.
    std::int64_t required = cellInt64(row, "b", 1000);
    if (required <= 0)
        required = 1000;
    expRing_->setPercentage(percentOf(double(role->exp), double(required)));

    const FightAttObject* attributes = g->mainAddAttObject;
    hpBar_->setPercentage(percentOf(attributes->hp, attributes->hpMax));
    hpLabel_->setString(format("%d", attributes->hp));
    // Stamina is measured against a fixed constant, whereas health uses the maximum from the
    // attribute record.
    staminaBar_->setPercentage(percentOf(role->tili, kStaminaFull));
    staminaLabel_->setString(format("%d", role->tili));
    levelLabel_->setString(format("%d", role->level));

    // Requested on each refresh, so a changed job or sex shows up, and so does a frame that was
    // not loaded when the panel was built.
    const std::string avatar = format("mui_role_ava_%d_%d.png", role->job, role->sex);
    if (showPictures(headItem_, avatar, avatar))
        avatarFrame_ = avatar;

    updateMainPetInfo();
}

void MainUITLHeadNode::updateMainPetInfo() {
    GlobalDataHelper* g = store();
    bool offered = false;
    if (auto* hud = dynamic_cast<MainUILayer*>(SceneManager::sharedSceneManager()->getMainUILayer())) {
        // The pet menu's functions of the design data, without those the player cannot open yet.
        const MainUIBtnData data;
        offered = !hud->compareBackNewArray(data.petMenuList).empty();
    }
    // Having a pet is required; beyond that, either the stored flag or at least one usable pet
    // function is enough. Without a main interface `offered` stays false and the flag decides
    // alone.
    const bool shown = g->isHasPet && (g->isOpenPetMenu || offered);
    petMenu_->setVisible(shown);
    petMenu_->setEnabled(shown);
    petAvatar_->setVisible(shown);
    petRing_->setVisible(shown);
    petLevelLabel_->setVisible(shown);
    // A hidden pet part keeps its old avatar, ring and level; they are brought up to date by the
    // first call that shows it.
    if (!shown)
        return;

    const PetObject* pet = g->mainPetObject;
    const std::string avatar = format("mui_pet_ava_%d.png", pet->model);
    // Asking hasFrame first keeps showFrame from logging on each refresh for a model without a
    // picture.
    if (hasFrame(avatar) && showFrame(petAvatar_, avatar))
        petAvatarFrame_ = avatar;
    // Row (level - 1) of the pet table by position; 40 for a level without a row.
    std::int64_t required = 40;
    XDataArray* table = design::config()->petBaseAttrArray;
    // Level 1 reads index 0 and a level equal to the row count reads the last row; anything
    // outside keeps 40. An entry that is not a dictionary becomes null in the cast and also yields
    // 40.
    if (table && pet->level >= 1 && pet->level <= table->count()) {
        required = cellInt64(dynamic_cast<XDataDictionary*>(table->objectAtIndex(pet->level - 1)), "b", 40);
        if (required <= 0)
            required = 40;
    }
    // `required` is above 0 on every path here. With 40 required, 10 experience gives 25 percent.
    petRing_->setPercentage(float(double(pet->exp) * 100.0 / double(required)));
    petLevelLabel_->setString(format("%d", pet->level));
}

void MainUITLHeadNode::AddTiliClicked() {
    LuaHelper::sharedLuaHelper()->callLuaFunction(kStaminaScript, "");
}

void MainUITLHeadNode::czClicked() {
    // The interface is looked up at the moment of the tap, so the panel keeps no pointer to it.
    if (auto* hud = dynamic_cast<MainUILayer*>(SceneManager::sharedSceneManager()->getMainUILayer()))
        hud->fastOpenBtnWithID(3100, 3170);
    else
        engine::log("MainUITLHeadNode: no main interface for the recharge button");
}

void MainUITLHeadNode::vipClicked() {
    // If the registry returns no window, the tap has no effect.
    if (engine::Node* vip = WindowRegistry::shared().createPart(kVipWindowPart, nullptr, 0))
        SceneManager::sharedSceneManager()->openFullScreenLayer(vip, 0);
}

void MainUITLHeadNode::updateViewForMessage(ResponseData* response) {
    if (!response || response->getEvent1() * 10000 + response->getEvent2() != kRolePush)
        return;
    // The push only decides whether to refresh. updateVipButton takes its values from the store,
    // so the store must already hold the new ones when this runs.
    game::GRole::Msg_20_15_ push;
    if (!push.ParseFromString(response->getBuffer())) {
        engine::log("pares game::GRole::Msg_20_15_ error");
        return;
    }
    // Both fields are optional in the message; a push that carries only other role data leaves the
    // button untouched.
    if (push.has_role() && (push.role().has_viplevel() || push.role().has_viptime()))
        updateVipButton();
}

// Registration lasts from onEnter to onExit, so a panel off the stage does not react to pushes.
// The two calls must stay paired.
void MainUITLHeadNode::onEnter() {
    engine::Node::onEnter();
    MessageCenter::shared()->addNetObserver(this, kRolePush);
}

void MainUITLHeadNode::onExit() {
    MessageCenter::shared()->removeNetObserver(this, kRolePush);
    engine::Node::onExit();
}
