#pragma once

#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "net/SpendGuard.h"
#include "ui/StorePurgeWatch.h"

namespace engine {
class MenuItem;
class Sprite;
} // namespace engine

// The escort's cart choice: four cart qualities with their counts of cart items, the travel time
// and the reward preview of the chosen quality, the insurance choice and the start button (260, 2).
// The start reply closes it with its host.
class DartSelectLayer : public engine::Layer {
public:
    static constexpr int kStartTag = 2;
    static constexpr int kQualityTag = 100;
    static constexpr int kInsureTag = 200;
    static constexpr int kNoInsureTag = 201;
    static constexpr int kTimeLabelTag = 1000;
    static constexpr int kBaseRewardTag = 7000;
    static constexpr int kCountRewardTag = 8000;
    static constexpr int kBonusActivity = 7100;
    static constexpr const char* kExpTable = "paobiaoExp";

    static DartSelectLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;

    void OnUIDeal();
    void SpLeft();
    void SpRight();
    void selectItem(int quality);
    void menuCallBack(engine::MenuItem* sender);

    // The reward factor of a cart quality (0 outside 1 to 4).
    static float qualityFactor(int quality);
    int selectedType() const { return selectedType_; }
    int insureCart() const { return insureCart_; }

private:
    void onStarted(const ResponseData& response);
    void setToggles();
    SpendGuard startGuard_{260, 2, "DartSelectLayer"};

    Replies replies_;
    engine::Sprite* selectFrame_ = nullptr;
    int selectedType_ = 1;
    int insureCart_ = 0;
    int baseCountReward_ = 0;
    int baseReward_ = 0;
    // A purge of the game state closes the screen: what it shows is gone.
    StorePurgeWatch purgeWatch_{this};
};
