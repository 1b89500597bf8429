#pragma once

#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "ui/StorePurgeWatch.h"

#include <memory>

namespace engine {
class MenuItem;
class SystemFontLabel;
} // namespace engine
namespace game::GMystery {
class Msg_140_6_;
}
class MysticObject;
class XNumberField;

// The buy popup of a good of the mystery shop's shopping list, in a side frame over the goods
// window: price, name, picture and lines of the item, a quantity from 1 to the good's limit with
// its total, and the buy button (dialog kind 1, then 140/6). It keeps a copy of its good, so that a
// new shopping list leaves it whole; its purchase is sent once, and the reply replaces the list,
// redraws the goods window and closes the popup.
class MysticBuyLayer : public engine::Layer, public NetObserver {
public:
    static constexpr int kMinusTag = 100;
    static constexpr int kPlusTag = 101;
    static constexpr int kBuyTag = 102;
    static constexpr int kTotalTag = 200;
    static constexpr int kDialogTag = 800;
    static constexpr int kDialogKind = 1;
    static constexpr int kTouchPriority = 15;

    static MysticBuyLayer* create(int index);
    ~MysticBuyLayer() override;
    bool initwithShop(int index);
    void onEnter() override;
    void onExit() override;
    void updateViewForMessage(ResponseData* response) override { replies_.updateViewForMessage(response); }

    void updateInput();
    void menuCallBack(engine::MenuItem* sender);
    void dialogConfirmed(engine::Node* sender);

    int quantity() const;
    XNumberField* numberField() const { return numberField_; }
    engine::SystemFontLabel* totalLabel() const { return total_; }
    const MysticObject* good() const { return good_.get(); }

private:
    void onBought(const game::GMystery::Msg_140_6_& reply);

    XNumberField* numberField_ = nullptr;
    std::unique_ptr<MysticObject> good_;
    engine::SystemFontLabel* total_ = nullptr;
    bool pending_ = false;
    Replies replies_;
    // A purge of the game state closes the screen: what it shows is gone.
    StorePurgeWatch purgeWatch_{this};
};
