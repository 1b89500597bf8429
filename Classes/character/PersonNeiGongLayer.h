#pragma once

#include "character/LoadedSheets.h"
#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "net/SpendGuard.h"
#include "ui/ScreenKit.h"

namespace engine {
class MenuItem;
}
class NeigongObject;
class XDataDictionary;

// The inner-power page (function window 1140, left tab 70): the four kinds with their level and
// bonus on the left, the selected kind's bonus now and at the next level and the silver cost of a
// cultivation on the right, and the button that cultivates it (20, 3). It asks for the four entries
// (20, 2) whenever it enters the scene and carries the guide step 1141.
class PersonNeiGongLayer : public engine::Layer {
public:
    static constexpr int kFunctionId = 1140;
    static constexpr int kTabId = 70;
    static constexpr int kGuideStep = 1141;
    static constexpr int kKinds = 4;
    static constexpr int kLeftPlateTag = 10000;
    static constexpr int kRightPlateTag = 20000;
    static constexpr int kRowTagBase = 100;
    static constexpr int kCultivateTag = 300;
    static constexpr int kHighlightTag = 301;
    static constexpr int kTopLevel = 99;
    static constexpr const char* kSheet = "person_ng";

    static PersonNeiGongLayer* create() { return screenkit::create<PersonNeiGongLayer>(); }
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    void LeftPlate();
    void RightPlate();
    void menuCallBack(engine::MenuItem* sender);
    void TutorialFinish();

    // The entry of a kind and its "xinfaLevel" row; null when the list has no entry or no row.
    static NeigongObject* entryOf(int kind);
    static XDataDictionary* levelRow(int neigongId);

    int selectedKind() const { return selected_; }
    int guideState() const { return guideState_; }
    const LoadedSheets& sheets() const { return sheets_; }

private:
    void onList(const ResponseData& response);
    void onCultivate(const ResponseData& response);
    engine::Node* plate(int tag);
    void moveHighlight();
    SpendGuard cultivateGuard_{20, 3, "PersonNeiGongLayer"};

    Replies replies_;
    LoadedSheets sheets_;
    int selected_ = 0;
    int drawnLevel_ = 0;
    int drawnExp_ = 0;
    int guideState_ = 0;
    engine::Node* hand_ = nullptr;
};
