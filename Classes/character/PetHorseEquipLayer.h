#pragma once

#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "ui/ScreenKit.h"

#include <string>

class ResponseData;

// One mount equipment slot's upgrade panel: the slot with its quality frame, level, current and
// next bonus and experience, the upgrade item 44529 or payment, and the upgrade button (150/4 with
// mode 1 for the item, 2 for payment).
class PetHorseEquipLayer : public engine::Layer {
public:
    static constexpr int kUpgradeItem = 44529;
    static constexpr int kUpgradeTag = 102;
    static constexpr int kItemModeTag = 106;
    static constexpr int kPayModeTag = 107;
    static constexpr int kConfirmTag = 800;
    static constexpr int kItemTipTag = 1140;
    static constexpr int kLevelTag = 240;
    static constexpr int kCurrentTag = 500;
    static constexpr int kNextTag = 600;
    static constexpr int kBarTag = 270;
    static constexpr int kHaveTag = 290;
    static constexpr int kPayPrice = 10;
    static constexpr int kTipKind = 6;

    static PetHorseEquipLayer* create(int slot) { return screenkit::create<PetHorseEquipLayer>(slot); }
    using engine::Layer::init;
    bool init(int slot);
    void onEnter() override;
    void onExit() override;

    void updateData();
    void menuCallBack(int tag);

    int slot() const { return slot_; }
    bool payMode() const { return pay_; }
    bool paymentPending() const { return pending_; }

private:
    void send(int mode);
    void onUpgraded(const ResponseData& reply);
    std::string slotName() const;

    Replies replies_;
    int slot_ = 0;
    bool pay_ = false;
    bool pending_ = false;
    int shownLevel_ = 0;
};
