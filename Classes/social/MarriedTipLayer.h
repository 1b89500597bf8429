#pragma once

#include "engine/scene/Layer.h"
#include "net/NetObserver.h"
#include "net/Replies.h"
#include "net/SpendGuard.h"

namespace engine {
class MenuItem;
}

// The player's own marriage popup, the content of a side popup frame: the ring, the current and
// the next marriage level with their bonuses, and the buttons to divorce (270/3, after a yes) and
// to give the partner flowers (the scripts' flower screen). Built from the partner record of the
// game state; there is none for an unmarried player. The divorce reply closes the function layer,
// and the popup with it.
class MarriedTipLayer : public engine::Layer, public NetObserver {
public:
    static constexpr int kDivorceTag = 100;
    static constexpr int kFlowersTag = 101;
    static constexpr int kButtonPriority = 15;
    static constexpr int kRingTipPriority = 28;
    static constexpr const char* kDivorceQuestion = "Cerai habiskan 500k perak dan hapus atribut nikah";

    // Null when the player has no partner.
    static MarriedTipLayer* create();
    bool init() override;

    void menuCallBack(engine::MenuItem* sender);
    void yesNoDialogClicked(engine::Node* sender);

    void onEnter() override;
    void onExit() override;
    void updateViewForMessage(ResponseData* response) override;

private:
    void onDivorced(const ResponseData& reply);
    SpendGuard divorceGuard_{270, 3, "MarriedTipLayer"};

    Replies replies_;
};
