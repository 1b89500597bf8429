#pragma once

#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "net/SpendGuard.h"
#include "ui/StorePurgeWatch.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class MenuItem;
}
namespace game::GStore {
class Msg_130_2_;
}
class ShopObject;

// The preview of a shop equipment, the content of a side frame on the shop page: price, name,
// picture, level and part, its attribute lines and, in the second kind, its set with the worn
// pieces in their colour; the buy button confirms by kind (dialog kind 1) and buys one with
// 130/2. Like the item popup it keeps its own copy of the good, closes on the reply to its own
// purchase and sends one purchase however often it is pressed.
class ShopEquipeLayer : public engine::Layer, public NetObserver {
public:
    static constexpr int kBuyTag = 102;
    static constexpr int kDialogTag = 800;
    static constexpr int kDialogKind = 1;
    static constexpr int kTouchPriority = 15;
    static constexpr int kMaxSetNames = 6;

    static ShopEquipeLayer* create(ShopObject* good, int kind);
    ~ShopEquipeLayer() override;
    bool initwithShop(ShopObject* good, int kind);
    void OnUIDeal();
    void onEnter() override;
    void onExit() override;
    void updateViewForMessage(ResponseData* response) override { replies_.updateViewForMessage(response); }

    void menuCallBack(engine::MenuItem* sender);
    void dialogConfirmed(engine::Node* sender);

    // The attribute lines of an equipment's column "h": "%s  %d" for a plain value, "%s  +%d%%"
    // for a fraction; records without an attribute row give no line.
    static std::vector<std::string> attributeLines(const std::string& attributes);
    static std::string confirmationKey(int kind, int quality);

private:
    void onBought(const game::GStore::Msg_130_2_& reply);

    std::unique_ptr<ShopObject> shopObject_;
    int shopKind_ = 1;
    int quality_ = 1;
    // One purchase until its answer, whatever the loading box does.
    SpendGuard purchaseGuard_{130, 2, "ShopEquipeLayer"};
    Replies replies_;
    // A purge of the game state closes the screen: what it shows is gone.
    StorePurgeWatch purgeWatch_{this};
};
