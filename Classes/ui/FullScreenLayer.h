#pragma once

#include "engine/scene/ColorLayer.h"

#include <functional>

namespace engine {
class Menu;
class MenuItem;
} // namespace engine

// The frame a feature screen is shown in over the whole game screen: it dims everything below,
// swallows every touch its content does not take (it listens at priority 50, after the content's
// menus and its own buttons), shows a back button and, by layout type, a row of quick buttons
// that open related function windows as sub-screens, the chat preview and the head panel.
class FullScreenLayer : public engine::ColorLayer {
public:
    static constexpr int kTouchPriority = 50;
    static constexpr int kButtonPriority = 49;
    static constexpr int kContentZ = 5;
    static constexpr int kMenuZ = 10;
    static constexpr int kBackMenuTag = 10;
    static constexpr int kBackItemTag = 100;
    // The priority of the sub-screens the quick buttons open.
    static constexpr int kSubScreenPriority = 48;
    // How long a quick button keeps the others from opening another sub-screen.
    static constexpr float kPersonMenuLock = 2.f;
    // Part names in the window registry for the main interface's pieces the frame shows.
    static constexpr const char* kChatPreviewPart = "MainUIChatNode";
    static constexpr const char* kHeadPanelPart = "MainUITLHeadNode";

    // Called on the close target with the frame.
    using CloseHandler = std::function<void(engine::Node* target, FullScreenLayer* frame)>;

    static FullScreenLayer* create(engine::Node* content, int layoutType);
    using engine::ColorLayer::init;
    bool init(engine::Node* content, int layoutType);
    // Registers the frame as the window registry's full-screen frame part.
    static void registerPart();

    // The quick buttons 1100, 1210 and 1300 in one row (the caller sets priority and position).
    engine::Menu* createMenuWithType(int type);
    void MenuItemsCallback(engine::MenuItem* sender);
    void deelWithAllFunction(int functionId, int selectedId);
    void closeThisLayer();
    // A close callback that replaces the default close; the target is watched, never owned.
    void addCloseClickEvent(engine::Node* target, CloseHandler handler);
    void registerScriptFullScreenCloseHandler(int handle);
    void unregisterScriptFullScreenCloseHandler();
    int getScriptHandler() const { return scriptHandler_; }
    void hideCloseBtn(bool) {}
    void unlockPersonMenu();

    int layoutType() const { return layoutType_; }
    engine::Node* chatPreview() const { return chatPreview_.get(); }
    // The quick-button menu, null when the layout has none.
    engine::Menu* quickMenu() const { return quickMenu_; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;
    ~FullScreenLayer() override;

private:
    struct QuickButton {
        int functionId;
        float dx;
        float dy;
    };
    engine::Menu* quickButtons(std::initializer_list<QuickButton> buttons);
    void addBackButton(const char* normal, const char* selected, float dy, int z, int priority, bool plate);
    void addChatPreview();
    bool guideOnCity() const;

    engine::WeakNodeRef chatPreview_;
    int scriptHandler_ = 0;
    engine::WeakNodeRef closeTarget_;
    CloseHandler closeHandler_;
    int layoutType_ = 0;
    engine::Menu* quickMenu_ = nullptr;
};
