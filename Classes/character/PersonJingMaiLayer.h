#pragma once

#include "character/LoadedSheets.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "net/SpendGuard.h"
#include "ui/ScreenKit.h"

#include <string>

namespace engine {
class MenuItem;
class Sprite;
} // namespace engine

// The meridians page (left tab 2): six meridians of six points on a body figure, each with the
// bonus its points give and its completion, and the six points of the selected meridian with
// their level bars and the "+" that spends a meridian pill to raise one (20, 5). It asks for the
// 36 levels (20, 4) whenever it enters the scene.
class PersonJingMaiLayer : public engine::Layer {
public:
    static constexpr int kTabId = 2;
    static constexpr int kMeridians = 6;
    static constexpr int kPoints = 6;
    static constexpr int kLeftPlateTag = 10000;
    static constexpr int kRightPlateTag = 20000;
    static constexpr int kMeridianTagBase = 100;
    static constexpr int kBonusTagBase = 200;
    static constexpr int kCompletionTagBase = 250;
    static constexpr int kRaiseTagBase = 200;
    static constexpr int kFirstPill = 46260;
    // The bonus columns of a point, one per level; a higher level counts as the last.
    static constexpr int kBonusLevels = 7;
    static constexpr const char* kSheet = "person_jm";

    static PersonJingMaiLayer* create() { return screenkit::create<PersonJingMaiLayer>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void SelectIndex(int meridian);
    void LeftPlate();
    void RightPlate();
    void menuCallBack(engine::MenuItem* sender);

    // The level of a point (0 for a point the list does not have).
    static int pointLevel(int meridian, int point);
    // The bonus the points of a meridian give together, and their completion in per cent of 27.
    static double meridianBonus(int meridian);
    static double completion(int meridian);
    static std::string bonusText(int meridian);
    static engine::Point anchor(int meridian);

    int selectedMeridian() const { return selected_; }
    int raisedPoint() const { return raised_; }
    const LoadedSheets& sheets() const { return sheets_; }

private:
    void onLevels(const ResponseData& response);
    void onRaise(const ResponseData& response);
    engine::Node* plate(int tag);
    SpendGuard raiseGuard_{20, 5, "PersonJingMaiLayer"};

    Replies replies_;
    LoadedSheets sheets_;
    int selected_ = 0;
    int raised_ = 0;
    engine::Sprite* selection_ = nullptr;
};
