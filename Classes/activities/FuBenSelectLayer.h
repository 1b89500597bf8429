#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/ScrollView.h"
#include "ui/StorePurgeWatch.h"

#include <vector>

namespace engine {
class MenuItem;
}
class FuBenScrollView;
class LittlePointNode;

// The stage select of a dungeon chapter: the chapter's stages the player has opened, eight to a
// page on swipeable pages. Touching a stage of the page at rest asks to enter it (70/5, a scene
// change); stages of status 2 carry a sweep button from level 30 on. It opens on the last page,
// or on the page of the stage the current quest leads to, which carries a bubble.
class FuBenSelectLayer : public engine::Layer, public engine::ScrollViewDelegate {
public:
    // The child tag under the main interface, and the tags of its parts.
    static constexpr int kMainUITag = 10;
    static constexpr int kStagesPerPage = 8;
    static constexpr float kPageWidth = 900.f;
    static constexpr int kHelpId = 50;
    static constexpr int kSweepLevel = 30;
    static constexpr int kSwallowPriority = 57;
    static constexpr int kStagePriority = 56;
    static constexpr int kScrollPriority = 54;
    static constexpr int kButtonPriority = 53;
    static constexpr int kLeftArrowTag = 31;
    static constexpr int kRightArrowTag = 32;
    static constexpr int kBackTag = 33;
    static constexpr int kStageMenuTag = 40;
    static constexpr int kBubbleTag = 41;
    static constexpr int kSweepMenuTag = 42;

    static FuBenSelectLayer* createWithData(int chapterId);
    ~FuBenSelectLayer() override;
    virtual bool initWithData(int chapterId);
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    // Over the main interface with tag 10, unless one is there already.
    void show();
    engine::Node* makeChildlayer();
    engine::Node* mainTaskPaoPao(int column);

    void function_select(engine::MenuItem* sender);
    void function_saodang(engine::MenuItem* sender);
    void function_close(engine::MenuItem* sender);

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    // Every touch that reaches the screen ends here.
    bool onTouchBegan(engine::Touch* touch) override;

    int pageCount = 1;
    // The chapter's stage ids in the battle record's order (the records stay with the store).
    std::vector<int> stageList;
    int stageCount = 0;
    int startPage = 0;
    FuBenScrollView* scrollView = nullptr;
    LittlePointNode* pageDots = nullptr;
    engine::Node* stageLayer = nullptr;
    bool entering = false;
    bool sweepAllowed = false;
    int chapterAtlasId = 0;

private:
    // The stage's status in the battle record now (0 when it is gone).
    static int stageStatus(int stageId);
    bool guideHidden_ = false;
    // A purge of the game state closes the screen: what it shows is gone.
    StorePurgeWatch purgeWatch_{this};
};
