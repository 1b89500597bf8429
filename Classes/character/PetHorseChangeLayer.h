#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"
#include "net/Replies.h"
#include "net/SpendGuard.h"
#include "ui/ScreenKit.h"

#include <string>
#include <vector>

class ResponseData;
class XDataArray;
namespace game::GHorse {
class Msg_150_7_;
}
namespace engine {
class MenuItem;
class Sprite;
} // namespace engine

// The mount's appearance panel, in a side popup of the mount page: a strip of the mount's card and
// advance appearances; a card appearance is activated (150/7) and an unlocked appearance put on
// (150/8), after which the popup closes and the figure on the map changes.
class PetHorseChangeLayer : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr int kActivateTag = 100;
    static constexpr int kWearTag = 101;
    static constexpr int kFigureTag = 280;
    static constexpr int kNameTag = 500;
    static constexpr int kCardBonusTag = 222;
    static constexpr int kLightTag = 600; // 600 + index
    static constexpr float kCellWidth = 103.f;
    static constexpr float kStripWidth = 412.f;

    // One appearance of the strip: the mount's values of it and its "horseXingXiang" row.
    struct Look {
        int modelId = 0;
        int activateState = 0;
        int type = 1;
        int cardId = 0;
        int pictureId = 0;
        std::string name;
    };

    static PetHorseChangeLayer* create() { return screenkit::create<PetHorseChangeLayer>(); }
    ~PetHorseChangeLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void initArrayData(const XDataArray* models);
    void updatePos();
    void updateButtonAndAttrStatue(const Look& look);
    static bool hasTheCard(int itemId);
    void menuCallBack(int tag);

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView*) override { updatePos(); }
    void scrollViewDidZoom(engine::ScrollView*) override {}

    const std::vector<Look>& looks() const { return looks_; }
    int selected() const { return selected_; }
    engine::TableView* table() const { return table_; }
    engine::Node* leftArrow() const { return left_; }
    engine::Node* rightArrow() const { return right_; }

private:
    void select(int index);
    void removeButtons();
    void reloadKeepingOffset();
    void onActivated(const game::GHorse::Msg_150_7_& reply, const ResponseData& response);
    void onWorn(const ResponseData& reply);
    SpendGuard activateGuard_{150, 7, "PetHorseChangeLayer"};

    Replies replies_;
    std::vector<Look> looks_;
    int selected_ = 0;
    engine::TableView* table_ = nullptr; // retained
    engine::Node* left_ = nullptr;       // retained
    engine::Node* right_ = nullptr;      // retained
};
