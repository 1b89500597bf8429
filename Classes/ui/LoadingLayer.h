#pragma once

#include "engine/scene/Layer.h"
#include "ui/YesNoDialog.h"

#include <string>
#include <vector>

namespace engine {
class ProgressView;
class Sprite;
class SystemFontLabel;
} // namespace engine

// The full-screen loading picture with a progress bar, its percentage, a star running along the bar
// and a one-line tip. Its owner either drives the bar itself (changeTheProgress, changeTipText) or
// queues texture files, starts the loading, which loads one texture per 0.01-s tick, and gets the
// completion action once all are loaded. It claims every touch at -128 while shown.
//
// Tip kinds: 0 a random hint of the design table "加载提示", 1 the text "Loading_2", any other
// none.
class LoadingLayer : public engine::Layer {
public:
    using Action = YesNoDialog::Action;

    static constexpr int kTouchPriority = -128;
    static constexpr int kTipTag = 1280;
    static constexpr float kTickSeconds = 0.01f;

    // The plain loading screen: tip kind 1, no completion action.
    static LoadingLayer* create();
    // The map loading screen: tip kind 0; the action is called (with the target and a null sender)
    // once every queued texture is loaded.
    static LoadingLayer* create(engine::Node* target, Action action);
    using engine::Layer::init;
    virtual bool init(int tipKind);
    bool init(engine::Node* target, Action action);

    // Queues a texture file; an empty name is not counted (there is nothing to load).
    void addImage(const std::string& fileName);
    // Counts a texture and loads it in the background.
    void addImageAsync(const std::string& fileName);
    void startToLoading();
    void changeTipText(const std::string& text);
    void changeTheProgress(float percent);

    bool onTouchBegan(engine::Touch* touch) override;

    int total() const { return total_; }
    int loaded() const { return loaded_; }
    bool isTicking() const { return ticking_; }
    engine::ProgressView* bar() const { return bar_; }
    engine::SystemFontLabel* percentageLabel() const { return percentLabel_; }
    engine::Sprite* star() const { return star_; }

private:
    void loadingTextureByTick(float dt);
    void addImageCallBack(engine::Node* sender);

    engine::ProgressView* bar_ = nullptr;
    engine::WeakNodeRef target_;
    Action action_;
    int total_ = 0;
    int loaded_ = 0;
    engine::SystemFontLabel* percentLabel_ = nullptr;
    engine::Sprite* star_ = nullptr;
    std::vector<std::string> fileNames_;
    bool ticking_ = false;
};
