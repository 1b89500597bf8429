#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/MenuItem.h"

#include <functional>
#include <map>
#include <string>

namespace engine {
class Menu;
class Sprite;
class SystemFontLabel;
} // namespace engine

// One function button of the main interface: a one-item menu showing the function's icon
// ("funcbtn_<icon>.png", or "funcbtn_0.png" while that frame is not loaded), which can carry a
// looping light and a number badge. The item's tag is the function id; its handler receives the
// item as the sender.
class MainUIBaseMenuNodeNew : public engine::Node {
public:
    using Handler = engine::MenuItem::Callback;

    static constexpr float kLightScale = 1.5f;
    static constexpr int kLightZ = 3;
    static constexpr int kBadgeZ = 4;
    static constexpr int kBadgeLabelZ = 5;
    static constexpr int kMenuZ = 2;
    static constexpr const char* kBadgePicture = "ui/task/btnTRTipsBg.pvr.gz";

    static MainUIBaseMenuNodeNew* create(int priority, int functionId, int icon, Handler handler = Handler());
    // The member-function form the interface uses: the handler runs while the target exists.
    template <class Target>
    static MainUIBaseMenuNodeNew* create(int priority, int functionId, int icon, Target* target,
                                         void (Target::*method)(engine::MenuItem* sender)) {
        engine::WeakNodeRef weak(target);
        return create(priority, functionId, icon, [weak, method](engine::MenuItem* sender) {
            if (auto* object = weak.as<Target>())
                (object->*method)(sender);
        });
    }
    bool init(int priority, int functionId, int icon, Handler handler);

    // The icon's frame name; the placeholder when the frame is not loaded.
    static std::string iconFrameName(int icon);

    // A positive icon replaces the images; 0 removes the whole content (the node then has no
    // menu and ignores the other operations); a negative icon changes nothing.
    void changeSpriteWithId(int icon);
    void openLightAnimation();
    void closeLightAnimation();
    void showTagNumber(int number);
    void hideTagNumber();
    // Shows or hides the node and its menu (a hidden menu takes no touches).
    void setEnabled(bool enabled);
    engine::MenuItem* getMenuItem() const;

    int functionId() const { return functionId_; }
    engine::Menu* menu() const { return menu_; }
    engine::Node* lightNode() const { return light_; }
    engine::Sprite* badge() const { return badge_; }
    engine::SystemFontLabel* badgeLabel() const { return badgeLabel_; }

    void removeAllChildren(bool cleanup = true) override;

private:
    engine::Menu* menu_ = nullptr;
    int functionId_ = 0;
    engine::Node* light_ = nullptr;
    engine::Sprite* badge_ = nullptr;
    engine::SystemFontLabel* badgeLabel_ = nullptr;
};

// The light and badge that both button kinds share.
namespace mainuibutton {
// Starts the looping light on the node unless `light` already holds one.
void openLight(engine::Node* node, engine::Node*& light);
void closeLight(engine::Node*& light);
void showBadge(engine::Node* node, engine::Sprite*& badge, engine::SystemFontLabel*& label, int number);
void hideBadge(engine::Sprite* badge, engine::SystemFontLabel* label);
// A sprite of the icon frame (the placeholder when missing); null when neither is loaded.
engine::Sprite* iconSprite(int icon);
} // namespace mainuibutton

// The main interface's function buttons by function id; a node is also a child of one container.
using MainUIButtonRegistry = std::map<int, engine::Retained<MainUIBaseMenuNodeNew>>;
