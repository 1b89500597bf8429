/*
 * Declares the fight's background layer, whose two sides are handled by one set of methods with an
 * ownSide flag. The named formation methods and changeZhenFa all end in placeFormation, so a
 * formation can be changed at any time after initWithZhen has built the nodes.
 */
#pragma once

#include "engine/scene/Layer.h"

#include <array>
#include <string>

namespace engine {
class Sprite;
class SpriteGroup;
} // namespace engine

// The battlefield: a picture over black and the formation layer with each side's formation
// picture and its six standing circles.
class FightBackgroundLayer : public engine::Layer {
public:
    // Sizes both the slot lists and the circle arrays, so changing it means rewriting each row of
    // the formation table.
    static constexpr int kCirclesPerSide = 6;

    // The first value is not used.
    static FightBackgroundLayer* creatWithZhen(int unused, int myZhen, int otherZhen);
    ~FightBackgroundLayer() override;
    using engine::Layer::init;
    bool initWithZhen(int myZhen, int otherZhen);

    // The picture and own-side slots of a formation id (any id not listed is TianShi).
    struct Formation {
        const char* routine;
        const char* picture;
        // Two-digit slots, row then column; placeFormation mirrors the column for the other side.
        std::array<int, kCirclesPerSide> slots;
    };
    static const Formation& formationOf(int zhenId);

    void changeZhenFa(int zhenId, bool ownSide);
    void ZhenFa_background(bool ownSide, const char* picture);
    // Id 0 is not in the listed range, so formationOf answers with its first entry.
    void ZhenFa_TianShi(bool ownSide) { placeFormation(formationOf(0), ownSide); }
    void ZhenFa_BaiNiao(bool ownSide) { placeFormation(formationOf(80201), ownSide); }
    void ZhenFa_ZhenWu(bool ownSide) { placeFormation(formationOf(80301), ownSide); }
    void ZhenFa_LiangYi(bool ownSide) { placeFormation(formationOf(80401), ownSide); }
    void ZhenFa_GuiLiu(bool ownSide) { placeFormation(formationOf(80501), ownSide); }
    void ZhenFa_YinXing(bool ownSide) { placeFormation(formationOf(80601), ownSide); }
    void ZhenFa_XuanWu(bool ownSide) { placeFormation(formationOf(80701), ownSide); }
    void ZhenFa_HuDie(bool ownSide) { placeFormation(formationOf(80801), ownSide); }
    void ZhenFa_BaGua(bool ownSide) { placeFormation(formationOf(80901), ownSide); }
    void ZhenFa_JinFeng(bool ownSide) { placeFormation(formationOf(81001), ownSide); }

    engine::Sprite* battlefield() const { return battlefield_; }
    engine::Node* formationLayer() const { return formationLayer_; }
    engine::Sprite* formationPicture(bool ownSide) const { return ownSide ? ownPicture_ : otherPicture_; }
    // Null for an index outside 0 to 5, and also when the circle texture gave no group.
    engine::Sprite* circle(bool ownSide, int index) const;
    // The picture file of the battlefield.
    const std::string& battlefieldFile() const { return battlefieldFile_; }

private:
    void placeFormation(const Formation& formation, bool ownSide);

    // These pointers stay null until initWithZhen has run; the nodes themselves are held by the
    // node tree.
    engine::Sprite* battlefield_ = nullptr;
    engine::Node* formationLayer_ = nullptr;
    engine::Sprite* ownPicture_ = nullptr;
    engine::Sprite* otherPicture_ = nullptr;
    std::array<engine::Sprite*, kCirclesPerSide> ownCircles_{};
    std::array<engine::Sprite*, kCirclesPerSide> otherCircles_{};
    std::string battlefieldFile_;
    // Kept as the library keys that the destructor removes.
    std::string ownPictureFile_;
    std::string otherPictureFile_;
};
