#pragma once

#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "net/SpendGuard.h"
#include "ui/ScreenKit.h"

#include <string>

class ResponseData;

// The mount's equipment panel, in a side popup of the mount page: the three slots with their level,
// current and next bonus and experience, one upgrade button per slot and one for all (150/4), paid
// in lijuan. Its reply refreshes the mount page.
class PetHorseEquipNewLayer : public engine::Layer {
public:
    static constexpr int kLevelTag = 240;   // 240..242
    static constexpr int kBarTag = 270;     // 270..272
    static constexpr int kUpgradeTag = 280; // 280..282
    static constexpr int kConfirmTag = 800; // 800..802
    static constexpr int kAllTag = 300;
    static constexpr int kAllConfirmTag = 301;
    static constexpr int kCurrentTag = 500; // 500..502
    static constexpr int kNextTag = 600;    // 600..602
    static constexpr int kFullTag = 610;    // 610..612
    static constexpr int kSlotCost = 10;
    static constexpr int kAllCost = 300;
    static constexpr int kTipKind = 6;

    static PetHorseEquipNewLayer* create() { return screenkit::create<PetHorseEquipNewLayer>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void updateData();
    void menuCallBack(int tag);

    // The slot type of slot i (1, 4, 2) and its bonus column of "horseEquip" ("c", "e", "d").
    static int slotType(int slot);
    static const char* bonusColumn(int slot);
    // The value of the last record of a bonus list ("id_value,id_value"), 0 for an empty list.
    static int lastBonus(const std::string& list);

private:
    void send(int type, int mode);
    void onUpgraded(const ResponseData& reply);
    SpendGuard upgradeGuard_{150, 4, "PetHorseEquipNewLayer"};

    Replies replies_;
};
