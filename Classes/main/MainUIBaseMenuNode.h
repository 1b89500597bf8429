#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/MenuItem.h"

namespace engine {
class Menu;
class ProgressView;
class Sprite;
class SystemFontLabel;
} // namespace engine

// The older function button that the scripts build: a background picture by style (0 normal,
// 1 a button with a progress ring, any other value none), the icon on it, the same light and
// badge as MainUIBaseMenuNodeNew, and a label announcing the next function to open.
class MainUIBaseMenuNode : public engine::Node {
public:
    static constexpr int kIconTag = 1008;
    static constexpr int kProgressTag = 2008;

    static MainUIBaseMenuNode* create(int priority, int functionId, int icon, engine::MenuItem::Callback handler,
                                      int style);
    static MainUIBaseMenuNode* create(int priority, int functionId, int icon, int style);
    bool init(int priority, int functionId, int icon, engine::MenuItem::Callback handler, int style);

    // Style 1 only; 100 shows an empty ring.
    void setProgress(float percent);
    void changeSpriteWithId(int icon);
    void openLightAnimation();
    void closeLightAnimation();
    void showTagNumber(int number);
    void hideTagNumber();
    void addNextOpenLable();
    void setEnabled(bool enabled);
    engine::MenuItem* getMenuItem() const;

    int style() const { return style_; }
    engine::Node* lightNode() const { return light_; }
    engine::Sprite* badge() const { return badge_; }
    engine::SystemFontLabel* badgeLabel() const { return badgeLabel_; }
    engine::ProgressView* progressRing() const { return progress_; }

    void removeAllChildren(bool cleanup = true) override;

private:
    void addIcon(engine::MenuItem* item, int icon);

    engine::Menu* menu_ = nullptr;
    int functionId_ = 0;
    int style_ = 0;
    engine::Node* light_ = nullptr;
    engine::Sprite* badge_ = nullptr;
    engine::SystemFontLabel* badgeLabel_ = nullptr;
    engine::ProgressView* progress_ = nullptr;
};
