#pragma once

#include "records/BagObject.h"
#include "engine/scene/Layer.h"

namespace engine {
class MenuItem;
class RefCounted;
} // namespace engine

// The quick tip at the lower right of the main screen: one action offered for something that just
// happened to the bag (a better piece, a usable item, a skill book or material, a full bag, an
// expired fashion or pet). It is tagged 23468 + the item id it shows (23468 without one), so that the
// scene manager shows one tip per item. It keeps a copy of the record it shows and acts only while
// the cell still holds that piece.
class PackQuickTipLayer : public engine::Layer {
public:
    static constexpr int kTagBase = 23468;
    static constexpr int kCloseTag = 20;
    static constexpr int kRenewMenuTag = 800;
    static constexpr int kRenewConfirmTag = 10;
    static constexpr int kButtonPriority = 58;
    static constexpr int kTouchPriority = 59;
    static constexpr const char* kVisibilityNotification = "ShowQuickTip_Notification";

    static PackQuickTipLayer* create(int kind, int gridIndex);
    ~PackQuickTipLayer() override;
    using engine::Layer::init;
    bool init(int kind, int gridIndex);

    void btnClicked(engine::MenuItem* sender);
    void showQuickTip(engine::RefCounted* object);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;

    int kind() const { return kind_; }
    int gridIndex() const { return gridIndex_; }
    // The button tag of a kind (11 to 18), 0 for a kind without a button.
    static int buttonTagOf(int kind);
    // Whether the kind shows an item.
    static bool showsItem(int kind);

private:
    // The record shown, fetched again from the store: null when its cell or slot no longer holds it.
    BagObject* liveRecord() const;
    void renew();
    void upgradeSkill();

    int kind_ = 0;
    int gridIndex_ = -1;
    BagObject record_;
    engine::Node* background_ = nullptr;
};
