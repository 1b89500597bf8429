#pragma once

#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "net/SpendGuard.h"
#include "ui/StorePurgeWatch.h"

#include <vector>

namespace engine {
class MenuItem;
class ShapeNode;
} // namespace engine
namespace game::GVIP {
class Msg_320_4_;
class Msg_320_7_;
} // namespace game::GVIP
class BlackMarketObject;
class XDataArray;

// The black market of event 213 (function 8700, full-screen frame of layout 0): the slots of 320/7,
// one plate each with its goods, the struck-through full price, the current price, today's
// purchases and a buy button that confirms the price (dialog kind 27) and buys with 320/4. A 320/4
// reply takes the slot's new stock and redraws the plates; one purchase is on its way at a time.
class ActiveBlackMarketLayer : public engine::Layer, public NetObserver {
public:
    static constexpr int kFunctionId = 8700;
    static constexpr int kEventId = 213;
    static constexpr int kPlateTagBase = 10000;
    static constexpr int kFullPriceTag = 4000;
    static constexpr int kBuyTagBase = 500;
    static constexpr int kDialogKind = 27;
    static constexpr int kButtonPriority = 28;
    static constexpr float kRowOffset = -117.f;

    static ActiveBlackMarketLayer* create();
    ~ActiveBlackMarketLayer() override;
    bool init() override;
    void OnUIDeal();
    void onEnter() override;
    void onExit() override;
    void updateViewForMessage(ResponseData* response) override { replies_.updateViewForMessage(response); }

    void itemPlate(int index);
    void Update();
    void menuCallBack(engine::MenuItem* sender);
    void yesNoDialogClicked(engine::Node* sender);

    int slotCount() const;
    const BlackMarketObject* slotAt(int index) const;
    bool platesDrawn() const { return platesDrawn_; }
    // The strike-through lines over the full prices, one per drawn plate (none before the plates).
    int strikeLines() const { return strikeLines_; }
    engine::ShapeNode* strikeNode() const { return strike_; }

private:
    // Today's purchases of the slot, from the role's daily counters: 0 unless they count every slot.
    int boughtToday(int index) const;
    void drawStrikeLines();
    void onSlots(const game::GVIP::Msg_320_7_& reply);
    void onBought(const game::GVIP::Msg_320_4_& reply);

    XDataArray* slots_ = nullptr;
    bool platesDrawn_ = false;
    engine::ShapeNode* strike_ = nullptr;
    int strikeLines_ = 0;
    // One purchase until its answer, whatever the loading box does.
    SpendGuard buyGuard_{320, 4, "ActiveBlackMarketLayer"};
    Replies replies_;
    // A purge of the game state closes the screen: what it shows is gone.
    StorePurgeWatch purgeWatch_{this};
};
