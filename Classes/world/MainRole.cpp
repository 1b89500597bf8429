/*
 * Builds a walking figure out of BaseRole layers (body, mount, weapon, wings, soul) that are
 * children of one node and are turned, animated and hidden together. mainRoleInit creates the
 * layers from the design tables; later calls change them in place, and an absent layer is a null
 * pointer that the methods test before use. Depth is what keeps the picture right: the body sits
 * at 12, and the others move in front of it or behind it as the figure turns. That is why the
 * depth helpers run after the body has taken its new facing. Sitting down swaps the layers to
 * their meditation loops and hides mount and weapon, and normal() returns to the standing or
 * riding state.
 */
#include "world/MainRole.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/LocalizeUtil.h"
#include "data/XDataArrayDictionary.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "engine/actions/Animate.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/image/TextureLibrary.h"
#include "engine/scene/Animation.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/SystemFontLabel.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleHangObject.h"
#include "ui/ScreenKit.h"
#include "ui/XNameLabel.h"
#include "world/BaseRole.h"
#include "world/Pet.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

constexpr engine::Color3 kNameColor(255, 255, 51);

// The int of a cell of the first row whose key column holds the key; false without the table or the row.
bool designValue(XDataArray* rows, const char* keyColumn, int key, const char* valueColumn, int& value) {
    // Without a row the output keeps its old value, so callers must test the result before using
    // it. A row that lacks the value column still counts as found and yields 0.
    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    XDataDictionary* row = rows ? config->findDictWithInt(rows, keyColumn, key) : nullptr;
    if (!row)
        return false;
    XDataDictElement* cell = row->valueForKey(valueColumn);
    value = cell ? cell->intValue() : 0;
    return true;
}

// Whether a sheet of a layer exists among the package's assets or in the download folder.
bool sheetExists(const std::string& path) {
    engine::FileUtils& files = engine::FileUtils::shared();
    return files.exists(path) || files.exists(files.writablePath() + "loaddir/" + path);
}

std::string format(const char* pattern, int value) {
    // Text beyond 127 characters is cut off by snprintf; the patterns used here are short sheet
    // paths and a percentage.
    char text[128];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// Starts an endless loop under the layer's own actionTag. The loop already running under that tag
// is stopped first, otherwise two loops would set the layer's frames in turn. A null animation
// therefore leaves the layer with that loop stopped and nothing started.
void loopAnimation(BaseRole* layer, engine::Animation* animation) {
    if (!layer)
        return;
    layer->stopActionByTag(layer->actionTag);
    if (!animation)
        return;
    engine::LoopAction* loop = engine::LoopAction::create(engine::AnimateAction::create(animation));
    loop->setTag(layer->actionTag);
    layer->runAction(loop);
}

// Makes 16-bit RGBA4444 the default for textures created during the scope, half the memory of
// RGBA8888. The destructor sets RGBA8888 rather than the format found on entry, so an inner scope
// would end the 16-bit format for an outer one too.
class PixelFormatScope {
public:
    PixelFormatScope() { engine::TextureLibrary::shared().setDefaultPixelFormat(engine::PixelFormat::RGBA4444); }
    ~PixelFormatScope() { engine::TextureLibrary::shared().setDefaultPixelFormat(engine::PixelFormat::RGBA8888); }
};

} // namespace

MainRole* MainRole::create(int job, int sex, const char* name, int mount, int fashion, int wingLevel, int soulLevel) {
    return engine::createAutoreleased<MainRole>(job, sex, name, mount, fashion, wingLevel, soulLevel);
}

// The pet holds a pointer back to its owner, which would dangle if the pet outlives this figure.
// It is cleared only while it still names this figure, so a pet already given to another owner
// keeps that one.
MainRole::~MainRole() {
    if (auto* pet = dynamic_cast<Pet*>(pet_.get()); pet && pet->owner() == this)
        pet->setMosterRole(nullptr);
}

// Only a failed base init or a missing body makes the whole figure fail. Wings, soul, mount and
// weapon are optional. The soul is created before the mount because riding raises it.
bool MainRole::mainRoleInit(int job, int sex, const char* name, int mount, int fashion, int wingLevel, int soulLevel) {
    if (!MoveNode::init())
        return false;
    // Lives until the function returns, early returns included, so the default format is set back
    // on every path.
    PixelFormatScope format16;
    job_ = job;
    sex_ = sex;
    // Only the sheet choice is limited: job 5 is drawn with the sheets of job 1, while job_ keeps
    // 5 for the depth rules of the weapon.
    const int sheetJob = job >= 1 && job <= 3 ? job : 1;
    const int sheetSex = sex >= 1 && sex <= 2 ? sex : 1;
    name_ = name ? name : "";
    wingLevel_ = wingLevel;
    soulLevel_ = soulLevel;

    int bodyModel = 0;
    if (fashion != 0 &&
        !designValue(ConfigDataHelper::sharedConfigDataHelper()->fashionInfoArray, "a", fashion, "g", bodyModel))
        bodyModel = 0;
    body_ = BaseRole::create(BaseRoleDataSource::create(kBaseRoleMapBody, bodyModel, sheetSex, sheetJob, 0));
    if (!body_)
        return false;
    // Depth 12 is the reference for the other layers: mount 8, soul 9 and wings 10 lie behind the
    // body, the suit glow 13 and weapon 22 in front. Facing up, wings go to 23 and the soul to 24.
    addChild(body_, 12);

    int model = 0;
    if (wingLevel > 0 && designValue(design::table("翅膀表"), "a", wingLevel, "i", model) &&
        (sheetExists(format("wings/wings_%d.plist", model)) ||
         engine::FileUtils::shared().exists("wings/wings_1.plist")))
        createWings(model);
    if (soulLevel > 0 && designValue(design::table("炼魂数据表"), "b", soulLevel, "j", model) &&
        (sheetExists(format("role/soul/soul_%d.plist", model)) ||
         engine::FileUtils::shared().exists("role/soul/soul_1.plist")))
        createSoul(model);

    mountType_ = mount;
    bool riding = false;
    if (mount != 0 &&
        designValue(ConfigDataHelper::sharedConfigDataHelper()->horseXingXiangArray, "a", mount, "i", model)) {
        engine::log(" type = %d,zqmodel = %d", mount, model);
        createRider(model);
        if (soul_)
            soul_->setPosition(0, 45);
        riding = true;
    }
    setRider(riding);
    // The order matters: setMoveSpeed ignores the debug flag, so the debug speed has to be applied
    // after it.
    setMoveSpeed(mount);
    if (GlobalDataHelper::sharedGlobalDataHelper()->isDebugMoveSpeed)
        speed = kFastWalkSpeed;

    nameLb = XNameLabel::create(name_, 0, 0, 30);
    nameLb->setPosition(0, 150);
    addChild(nameLb, kNameTag, kNameTag);
    if (engine::Node* inner = nameLb->container()->childByTag(XNameLabel::kNameTag))
        inner->setColor(kNameColor);

    if (engine::Sprite* shadow = engine::Sprite::createFromFile("FightScene/yinying.png")) {
        shadow->setScaleX(mount_ ? 1.5f : 1.2f);
        addChild(shadow, -5);
    }
    // A figure that shows no mount holds its weapon.
    if (!mount_) {
        weapon_ = BaseRole::create(BaseRoleDataSource::create(kBaseRoleMapWeapon, bodyModel, sheetSex, sheetJob, 0));
        if (weapon_) {
            addChild(weapon_, 22);
            weapon_->playAnimation();
        }
    }
    return true;
}

// Types 0 to 4 have their own speeds; every other type gets 200, so type 7 is slower than type 1
// with its 230.
float MainRole::speedForMount(int mountType) {
    switch (mountType) {
    case 0:
        return 180.f;
    case 1:
        return 230.f;
    case 2:
        return 260.f;
    case 3:
        return 290.f;
    case 4:
        return 320.f;
    default:
        return 200.f;
    }
}

void MainRole::setMoveSpeed(int mountType) {
    speed = speedForMount(mountType);
}

// Recomputes the speed from the stored mount type, with the debug speed taking precedence; this
// gives the same result as the end of mainRoleInit.
void MainRole::resetMoveSpeed() {
    speed = GlobalDataHelper::sharedGlobalDataHelper()->isDebugMoveSpeed ? kFastWalkSpeed : speedForMount(mountType_);
}

bool MainRole::facingUp() const {
    return body_ && body_->getBaseRoleUp();
}

void MainRole::placeWingsAndSoul() {
    changeWingsZorder(facingUp());
    changeSoulZorder(facingUp());
}

// Replaces the mount layer. The old one is removed before the pointer is overwritten, or it would
// stay on the figure with nothing left here to reach it.
void MainRole::createRider(int model) {
    if (mount_)
        removeChild(mount_, true);
    mount_ = BaseRole::create(BaseRoleDataSource::create(kBaseRoleMount, model, 0, 0, 0));
    if (mount_)
        addChild(mount_, 8);
    isRider = mount_ != nullptr;
}

void MainRole::createWings(int model) {
    if (wings_)
        removeChild(wings_, true);
    wings_ = BaseRole::create(BaseRoleDataSource::create(kBaseRoleMapWings, model, 0, 0, 0));
    hasWings = wings_ != nullptr;
    // The starting depth follows the body's present facing, so wings added to a figure that
    // already faces up appear in front at once.
    if (wings_)
        addChild(wings_, facingUp() ? 23 : 10);
}

void MainRole::createSoul(int model) {
    if (soul_)
        removeChild(soul_, true);
    soul_ = BaseRole::create(BaseRoleDataSource::create(kBaseRoleMapSoul, model, 0, 0, 0));
    hasSoul = soul_ != nullptr;
    if (soul_)
        addChild(soul_, facingUp() ? 24 : 9);
}

void MainRole::addFirstRider() {
    PixelFormatScope format16;
    createRider(kFirstMountModel);
    if (soul_)
        soul_->setPosition(0, 45);
    setRider(true);
    setDirection(Down_Left);
    // A riding figure carries no weapon layer. The pointer must be nulled after the removal,
    // because the other methods take a non-null weapon_ as a live child.
    if (weapon_) {
        weapon_->setVisible(false);
        removeChild(weapon_, true);
        weapon_ = nullptr;
    }
    placeWingsAndSoul();
}

// Sets the riding state on the figure and on body, wings and soul, then restarts their animations.
// The flag is written before playAnimation so that the restart already sees the new state.
void MainRole::setRider(bool riding) {
    isRider = riding;
    for (BaseRole* layer : {body_, wings_, soul_}) {
        if (layer) {
            layer->isRider = riding;
            layer->playAnimation();
        }
    }
    if (riding && mount_) {
        mount_->playAnimation();
        mount_->setVisible(true);
    } else if (!riding && weapon_) {
        weapon_->playAnimation();
    }
}

void MainRole::playAnimation() {
    if (isRider) {
        for (BaseRole* layer : {mount_, body_, wings_})
            if (layer)
                layer->playAnimation();
    } else {
        for (BaseRole* layer : {body_, wings_, weapon_})
            if (layer)
                layer->playAnimation();
    }
    if (soul_)
        soul_->playAnimation();
}

void MainRole::stopMoveAndIdle() {
    walking = false;
    stopAllActions();
    if (isRider) {
        for (BaseRole* layer : {mount_, body_, wings_})
            if (layer)
                layer->playAnimation(Idle);
    } else {
        for (BaseRole* layer : {body_, wings_, weapon_})
            if (layer)
                layer->playAnimation(Idle);
    }
}

void MainRole::setDirection(Direction facing) {
    for (BaseRole* layer : {body_, mount_, weapon_, wings_, soul_})
        if (layer)
            layer->setDirection(facing);
    // Must follow the loop: facingUp() asks the body, which has its new direction only now.
    placeWingsAndSoul();
}

void MainRole::turnLayers(int facing) {
    for (BaseRole* layer : {body_, mount_, weapon_, wings_, soul_})
        if (layer)
            layer->Middle_callback(facing);
    // For job 2 with sex 2 the weapon is in front of the body during a turn, whichever way the
    // figure faces. StopAnimation_callback later applies changeWeaponZorder, which puts it behind
    // at 11 unless the figure faces up.
    if (job_ == 2 && sex_ == 2 && weapon_)
        changeChildZOrder(weapon_, 22);
    placeWingsAndSoul();
}

void MainRole::FirstAnimation(int facing) {
    turnLayers(facing);
    walking = true;
}

// The data pointer carries the facing as a plain integer and not an address, so it must never be
// dereferenced.
void MainRole::Middle_callback(engine::Node*, void* data) {
    turnLayers(static_cast<int>(reinterpret_cast<std::intptr_t>(data)));
}

void MainRole::StopAnimation_callback(engine::Node*) {
    for (BaseRole* layer : {body_, mount_, weapon_, wings_, soul_})
        if (layer)
            layer->playAnimation(Idle);
    changeWeaponZorder(facingUp());
    placeWingsAndSoul();
    walking = false;
}

// Clears the running actions and layer loops before the base class starts the new path. Mount and
// weapon are made visible again because sitdown() hides them; the body is left out since it is
// never hidden.
void MainRole::MoveToTarget(engine::PointArray* points) {
    stopAllActions();
    for (BaseRole* layer : {body_, mount_, weapon_, wings_, soul_}) {
        if (layer)
            layer->stopActionByTag(layer->actionTag);
    }
    for (BaseRole* layer : {mount_, weapon_, wings_, soul_})
        if (layer)
            layer->setVisible(true);
    placeWingsAndSoul();
    MoveNode::MoveToTarget(points);
}

void MainRole::setOpacity(uint8_t opacity) {
    MoveNode::setOpacity(opacity);
    for (BaseRole* layer : {body_, mount_, wings_, soul_, weapon_})
        if (layer)
            layer->setOpacity(opacity);
}

// Two combinations swap the weapon around the body's 12, in opposite senses: job 3 with sex 1 has
// it behind (11) when facing up, job 2 with sex 2 has it in front (22) when facing up. All others
// keep the 22 given at creation.
void MainRole::changeWeaponZorder(bool up) {
    if (!weapon_)
        return;
    if (job_ == 3 && sex_ == 1)
        changeChildZOrder(weapon_, up ? 11 : 22);
    else if (job_ == 2 && sex_ == 2)
        changeChildZOrder(weapon_, up ? 22 : 11);
}

void MainRole::changeWingsZorder(bool up) {
    if (wings_)
        changeChildZOrder(wings_, up ? 23 : 10);
}

void MainRole::changeSoulZorder(bool up) {
    if (soul_)
        changeChildZOrder(soul_, up ? 24 : 9);
}

void MainRole::setMainPet(MoveNode* pet) {
    pet_.reset(pet);
    hasPet = pet != nullptr;
}

void MainRole::setTaoZhuang(int level) {
    // Repeating the current level returns here, so the running glow is not restarted.
    if (level == suitLevel_)
        return;
    suitLevel_ = level;
    if (level <= 0) {
        if (suitGlow_)
            removeChild(suitGlow_, true);
        suitGlow_ = nullptr;
        return;
    }
    if (!suitGlow_) {
        suitGlow_ = engine::Sprite::create();
        // The glow sits lower on a seated figure; sitdown() and normal() move an existing glow
        // between the same two heights, -30 and 15.
        suitGlow_->setPosition(0, isSitDown ? -30 : 15);
        addChild(suitGlow_, 13);
    }
    // Glow art is chosen for levels 1 to 3 only, so level 5 shows taozhuang_3.
    const int shown = std::min(level, 3);
    // The sprite is reused between levels, so the old loop must end before another one starts.
    suitGlow_->stopAllActions();
    engine::FrameAtlas::shared().loadAtlas(format("role/taozhuang/taozhuang_%d.plist", shown));
    std::vector<engine::SpriteFrame*> frames;
    for (int i = 0; i < 5; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "taozhuang_%d_%d.png", shown, i);
        // Missing frames are skipped and the loop runs with the rest. With all five at 0.1 seconds
        // each, one round takes half a second.
        if (engine::SpriteFrame* frame = engine::FrameAtlas::shared().frameNamed(name))
            frames.push_back(frame);
    }
    if (frames.empty()) {
        engine::log("MainRole: no frames of the suit glow %d", shown);
        return;
    }
    suitGlow_->runAction(
        engine::LoopAction::create(engine::AnimateAction::create(engine::Animation::createFromFrames(frames, 0.1f))));
}

// Changes only the shown text. name_ stays as it was, and setMoDiamondLevel passes name_ to the
// label again.
void MainRole::setNameLabel(const char* text) {
    if (!nameLb)
        return;
    if (auto* inner = dynamic_cast<engine::SystemFontLabel*>(nameLb->container()->childByTag(XNameLabel::kNameTag)))
        inner->setString(text ? text : "");
}

void MainRole::setMoDiamondLevel(int iconLevel, int extra) {
    if (!nameLb)
        return;
    nameLb->updateName(name_, iconLevel, extra, 30);
    if (engine::Node* inner = nameLb->container()->childByTag(XNameLabel::kNameTag))
        inner->setColor(kNameColor);
}

// Seats the figure, and with withTip equal to 1 also shows the hang tip above it. Without a body
// nothing happens.
void MainRole::sitdown(int withTip) {
    if (!body_)
        return;
    body_->stopAllActions();
    if (mount_) {
        mount_->stopAllActions();
        mount_->setVisible(false);
    }
    if (weapon_)
        weapon_->setVisible(false);
    // The meditation frames face left; a figure facing right shows them mirrored.
    const bool mirrored = !body_->getBaseRoleLeft();
    for (BaseRole* layer : {wings_, soul_}) {
        if (layer) {
            layer->stopAllActions();
            layer->setFlippedX(mirrored);
            loopAnimation(layer, layer->meditation.get());
        }
    }
    // Seated wings and soul always lie behind the body, even if the figure faced up and had them
    // at 23 and 24.
    if (wings_)
        changeChildZOrder(wings_, 10);
    if (soul_)
        changeChildZOrder(soul_, 9);
    body_->setFlippedX(mirrored);
    loopAnimation(body_, body_->meditation.get());
    isSitDown = true;
    if (suitGlow_)
        suitGlow_->setPosition(0, -30);
    if (withTip != 1)
        return;
    // A tip that is already up is only refreshed, so sitting down again does not stack a second
    // one.
    if (childByTag(kHangTipTag)) {
        updateHangInfo();
        return;
    }
    engine::Sprite* tip = screenkit::frameSprite("hang_tip_bg.png");
    if (!tip)
        return;
    tip->setPosition(0, 170);
    tip->setAnchorPoint(engine::Point(0.5f, 0.f));
    addChild(tip, 30, kHangTipTag);
    engine::SystemFontLabel* label = engine::SystemFontLabel::create("", screenkit::kDefaultFont, 28);
    label->setPosition(300, 50);
    tip->addChild(label, 0, kHangLabelTag);
    updateHangInfo();
}

void MainRole::updateHangInfo() {
    engine::Node* tip = childByTag(kHangTipTag);
    auto* label = tip ? dynamic_cast<engine::SystemFontLabel*>(tip->childByTag(kHangLabelTag)) : nullptr;
    if (!label)
        return;
    // Without a hang record the bonus counts as 0 and the localized text is shown in red. A
    // positive bonus is a fraction shown as a whole percentage, cut and not rounded: 0.255 gives
    // +25%.
    const RoleHangObject* hang = GlobalDataHelper::sharedGlobalDataHelper()->roleHangObject;
    const float bonus = hang ? hang->totalAdd : 0.f;
    if (bonus > 0.f) {
        label->setColor(engine::Color3(4, 255, 0));
        label->setString(format("+%d%%", static_cast<int>(bonus * 100)));
    } else {
        label->setColor(engine::Color3(200, 50, 50));
        label->setString(LocalizeUtil::sharedLocalizeUtil()->getContentForKey("MainRole_1"));
    }
}

// Ends sitting. The riding state is taken from whether a mount layer exists: with one, setRider
// makes it visible again; without one, the weapon is shown instead.
void MainRole::normal() {
    if (!mount_ && weapon_)
        weapon_->setVisible(true);
    setRider(mount_ != nullptr);
    if (suitGlow_)
        suitGlow_->setPosition(0, 15);
    isSitDown = false;
    removeChildByTag(kHangTipTag);
}

void MainRole::showFightTip() {
    engine::Sprite* tip = engine::Sprite::createFromFile("ui/com/fightingTip.png");
    if (!tip)
        return;
    tip->setPosition(0, 180);
    tip->setScale(1.2f);
    addChild(tip, 0, kFightTipTag);
}

void MainRole::hideFightTip() {
    removeChildByTag(kFightTipTag);
}
