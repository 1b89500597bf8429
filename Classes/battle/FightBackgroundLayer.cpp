/*
 * Draws the scenery of a fight: black, a battlefield picture over it, and a formation layer with a
 * picture and standing circles for both sides. initWithZhen builds the nodes and then sends both
 * formation ids through changeZhenFa, the same path a later change takes. That path looks up the
 * table entry, swaps the side's picture and moves its existing circles to the new slots. The other
 * side uses the same table with its columns mirrored. Texture names are remembered so that the
 * destructor can drop them from the shared library.
 */
#include "battle/FightBackgroundLayer.h"

#include "battle/BattleUnit.h"
#include "engine/base/FileUtils.h"
#include "engine/image/TextureLibrary.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteGroup.h"
#include "ui/GameHelper.h"
#include "ui/ScreenKit.h"

#include <cstdio>

namespace {

constexpr const char* kDefaultBattlefield = "FightScene/background4.pvr.gz";
constexpr const char* kCircleTexture = "FightScene/ZhenFa/StandingRound.pvr.gz";
constexpr int kDungeonLayerType = 2;

// The order matters because formationOf computes an index into this table: entry k has to belong
// to id 80101 + 100 * k. In a slot number the tens digit is the row and the ones digit the column,
// both from 1 to 3.
const FightBackgroundLayer::Formation kFormations[] = {
    {"ZhenFa_TianShi", "FightScene/ZhenFa/Zhen_TianShi.pvr.gz", {11, 12, 13, 21, 22, 23}},
    {"ZhenFa_BaiNiao", "FightScene/ZhenFa/Zhen_BaiNiao.pvr.gz", {11, 13, 21, 23, 31, 33}},
    {"ZhenFa_ZhenWu", "FightScene/ZhenFa/Zhen_ZhenWu.pvr.gz", {12, 21, 22, 23, 31, 33}},
    {"ZhenFa_LiangYi", "FightScene/ZhenFa/Zhen_LiangYi.pvr.gz", {11, 13, 22, 31, 32, 33}},
    {"ZhenFa_GuiLiu", "FightScene/ZhenFa/Zhen_GuiLiu.pvr.gz", {12, 13, 21, 22, 31, 32}},
    {"ZhenFa_YinXing", "FightScene/ZhenFa/Zhen_YinXing.pvr.gz", {11, 21, 23, 31, 32, 33}},
    {"ZhenFa_XuanWu", "FightScene/ZhenFa/Zhen_XuanWu.pvr.gz", {11, 21, 22, 31, 32, 33}},
    {"ZhenFa_HuDie", "FightScene/ZhenFa/Zhen_HuDie.pvr.gz", {11, 12, 21, 23, 32, 33}},
    {"ZhenFa_BaGua", "FightScene/ZhenFa/Zhen_BaGua.pvr.gz", {12, 13, 21, 23, 32, 33}},
    {"ZhenFa_JinFeng", "FightScene/ZhenFa/Zhen_JinFeng.pvr.gz", {11, 12, 21, 23, 31, 32}},
};

// The battlefield picture of a dungeon map: its first tile, downloaded or packaged, else map 13000's.
std::string dungeonPicture(int mapId) {
    engine::FileUtils& files = engine::FileUtils::shared();
    char name[64];
    std::snprintf(name, sizeof name, "map/%d/0_0.jpg", mapId);
    // The writable folder is asked first, so a downloaded tile wins over a packaged one with the
    // same relative name.
    const std::string downloaded = files.writablePath() + "loaddir/" + name;
    if (files.exists(downloaded))
        return downloaded;
    if (files.exists(name))
        return name;
    return "map/13000/0_0.jpg";
}

bool keepsItsSize(int mapId) {
    return (mapId >= 13102 && mapId <= 13104) || (mapId >= 13202 && mapId <= 13207);
}

} // namespace

FightBackgroundLayer* FightBackgroundLayer::creatWithZhen(int, int myZhen, int otherZhen) {
    return screenkit::createWith(&FightBackgroundLayer::initWithZhen, myZhen, otherZhen);
}

FightBackgroundLayer::~FightBackgroundLayer() {
    engine::TextureLibrary& textures = engine::TextureLibrary::shared();
    textures.removeTextureByKey(kDefaultBattlefield);
    // The formation names are still empty when initWithZhen stopped before placing a formation, so
    // they are checked first.
    if (!ownPictureFile_.empty())
        textures.removeTextureByKey(ownPictureFile_);
    if (!otherPictureFile_.empty())
        textures.removeTextureByKey(otherPictureFile_);
    textures.removeTextureByKey(kCircleTexture);
}

const FightBackgroundLayer::Formation& FightBackgroundLayer::formationOf(int zhenId) {
    // Id 80201 gives index 1 and 81001 gives 9, the last entry. 80250 fails the remainder test and
    // falls to entry 0, as does 80101. Widening the range needs a longer table, or the index runs
    // past its end.
    if (zhenId >= 80201 && zhenId <= 81001 && zhenId % 100 == 1)
        return kFormations[(zhenId - 80101) / 100];
    return kFormations[0];
}

bool FightBackgroundLayer::initWithZhen(int myZhen, int otherZhen) {
    if (!engine::Layer::init())
        return false;
    GameHelper::Services& services = GameHelper::sharedGameHelper()->services();
    const bool dungeon = services.mapLayerType() == kDungeonLayerType;
    const int mapId = services.currentMapId();
    battlefieldFile_ = dungeon ? dungeonPicture(mapId) : kDefaultBattlefield;
    const engine::Size size = engine::Director::shared().visibleSize();
    engine::ColorLayer* black = engine::ColorLayer::create(engine::Color4(0, 0, 0, 255), size.width, size.height);
    black->setPosition(engine::Director::shared().visibleOrigin());
    addChild(black, 0);
    battlefield_ = engine::Sprite::createFromFile(battlefieldFile_);
    // An empty sprite stands in for a picture that could not be loaded, so the calls below and
    // users of battlefield() still have a node.
    if (!battlefield_)
        battlefield_ = engine::Sprite::create();
    // 120 of 255 lets about 47 percent of the picture through, and the black layer beneath darkens
    // the rest.
    if (dungeon)
        battlefield_->setOpacity(120);
    if (!keepsItsSize(mapId))
        battlefield_->setScale(2.f);
    addChild(battlefield_, 1);

    // A layer as large as the screen, as the role layer is: the fight scales both about the screen's
    // middle, so each side's circles stay under the fighters who stand on their slots.
    formationLayer_ = engine::Layer::create();
    addChild(formationLayer_, 2);
    engine::SpriteGroup* circles = engine::SpriteGroup::createFromFile(kCircleTexture, 12);
    if (circles) {
        formationLayer_->addChild(circles, 4);
        // The first six circles go to the own side and the rest to the other, so i = 7 becomes
        // otherCircles_[1]. Without the group the arrays stay null and placeFormation passes over
        // them.
        for (int i = 0; i < 2 * kCirclesPerSide; ++i) {
            engine::Sprite* circle = engine::Sprite::createFromTexture(circles->texture());
            circle->setScale(0.6f);
            circles->addChild(circle, 4);
            (i < kCirclesPerSide ? ownCircles_[i] : otherCircles_[i - kCirclesPerSide]) = circle;
        }
    }
    // These calls come last because they add pictures to formationLayer_ and move circles that
    // must already exist.
    changeZhenFa(myZhen, true);
    changeZhenFa(otherZhen, false);
    return true;
}

void FightBackgroundLayer::changeZhenFa(int zhenId, bool ownSide) {
    placeFormation(formationOf(zhenId), ownSide);
}

void FightBackgroundLayer::ZhenFa_background(bool ownSide, const char* picture) {
    engine::Sprite*& slot = ownSide ? ownPicture_ : otherPicture_;
    // The pointer is cleared along with the removal, so a failed load further down leaves null and
    // not a pointer to the removed sprite.
    if (slot) {
        slot->removeFromParent(true);
        slot = nullptr;
    }
    (ownSide ? ownPictureFile_ : otherPictureFile_) = picture;
    slot = engine::Sprite::createFromFile(picture);
    if (!slot)
        return;
    slot->setPosition(ownSide ? engine::Point(180.f, -145.f) : engine::Point(-180.f, 65.f));
    slot->setScale(1.5f);
    // Order 1 keeps the picture beneath the circles, whose group was added to the same layer with
    // order 4.
    formationLayer_->addChild(slot, 1);
}

void FightBackgroundLayer::placeFormation(const Formation& formation, bool ownSide) {
    ZhenFa_background(ownSide, formation.picture);
    auto& circles = ownSide ? ownCircles_ : otherCircles_;
    for (int i = 0; i < kCirclesPerSide; ++i) {
        if (!circles[i])
            continue;
        int slot = formation.slots[i];
        // Mirrors the column and keeps the row: 11 becomes 13, 23 becomes 21, and 12 stays 12. The
        // table can thus be written once, for the own side.
        if (!ownSide)
            slot = slot / 10 * 10 + (4 - slot % 10);
        circles[i]->setPosition(BattleUnit::slotPosition(slot, ownSide ? 1 : 2));
    }
}

engine::Sprite* FightBackgroundLayer::circle(bool ownSide, int index) const {
    if (index < 0 || index >= kCirclesPerSide)
        return nullptr;
    return ownSide ? ownCircles_[index] : otherCircles_[index];
}
