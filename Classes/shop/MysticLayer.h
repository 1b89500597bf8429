#pragma once

#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "net/SpendGuard.h"
#include "ui/StorePurgeWatch.h"

#include <string>

namespace engine {
class MenuItem;
}
namespace game::GMystery {
class Msg_140_1_;
class Msg_140_2_;
class Msg_140_3_;
class Msg_140_4_;
class Msg_140_5_;
class Msg_140_6_;
} // namespace game::GMystery

// The mystery shop (tab 3110 of the shop window while the scripts do not show it): the six realm
// slots on the left, bought with 140/3 after a kind-7 confirmation; the refresh (free ones first,
// then for 10 yuanbao, with a warning about precious slots) with 140/4; the special purchase of
// 100 with 140/5; the goods window of the shopping list; the six featured treasures and the
// latest purchases on the right. The lists live in the store for the connection (its
// `isGetMysticData`, `MysticLeftArray` (slots), `MysticRightArray` (treasures), `MysticLogArray`
// and `MysticMoreArray` (shopping list)): only the first visit asks for them.
class MysticLayer : public engine::Layer, public NetObserver {
public:
    static constexpr int kFunctionId = 3110;
    static constexpr int kShopBar = 3100;
    static constexpr int kLeftPlateTag = 10000;
    static constexpr int kRightPlateTag = 20000;
    static constexpr int kHighlightTag = 50000;
    static constexpr int kSlotTagBase = 100;
    static constexpr int kRefreshTag = 200;
    static constexpr int kSpecialTag = 300;
    static constexpr int kGoodsTag = 400;
    static constexpr int kTreasureTagBase = 500;
    static constexpr int kButtonPriority = 29;
    static constexpr int kSlots = 6;
    static constexpr int kRefreshPrice = 10;
    static constexpr int kSpecialPrice = 100;
    static constexpr int kRealmKind = 7;
    static constexpr int kSpecialKind = 8;

    static MysticLayer* create();
    bool init() override;
    void OnUIDeal();
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void updateViewForMessage(ResponseData* response) override { replies_.updateViewForMessage(response); }

    void LeftPlate();
    void RightPlate();
    // 1 the left plate, 2 the right plate.
    void Update(int plate);
    void menuCallBack(engine::MenuItem* sender);
    void yesNoDialogClicked(engine::Node* sender);
    void TutorialFinish();

    // The precious slots' names in mark-up, each "</c<colour><name>>,".
    static std::string preciousText();

private:
    void refresh();
    void openGoodsWindow();
    void onShop(const game::GMystery::Msg_140_1_& reply);
    void onShoppingList(const game::GMystery::Msg_140_2_& reply);
    void onSlotBought(const game::GMystery::Msg_140_3_& reply);
    void onRefreshed(const game::GMystery::Msg_140_4_& reply);
    void onSpecial(const game::GMystery::Msg_140_5_& reply);
    void onBought(const game::GMystery::Msg_140_6_& reply);

    engine::Node* handPointer_ = nullptr;
    // A paid request (140/3, 140/4, 140/5) on its way: a second press sends nothing.
    // A slot purchase, a refresh or the special purchase: one of them at a time, each until its answer.
    bool pending() const { return slotBuy_.pending() || refresh_.pending() || special_.pending(); }
    SpendGuard slotBuy_{140, 3, "MysticLayer"};
    SpendGuard refresh_{140, 4, "MysticLayer"};
    SpendGuard special_{140, 5, "MysticLayer"};
    Replies replies_;
    // A purge of the game state closes the screen: what it shows is gone.
    StorePurgeWatch purgeWatch_{this};
};
