#pragma once

#include "engine/scene/Layer.h"
#include "net/NetObserver.h"

#include <vector>

class MoneyView;

// The function window: the common body of every feature window the game opens by a function
// id. It draws the window background and the currency bar, asks the router for the page of the
// function id, places it, and keeps the currency amounts current while it is on screen.
//
// The router (getLayerWithIndex) turns a function id into a page: a left tab strip configured in
// the design table "leftTabLayerData", else a fixed table of tab strips, script pages and the
// feature screens, which come from the window registry by function id.
class TabLayer : public engine::Layer, public NetObserver {
public:
    // Below this visible height the scroll views of a page shrink with the screen.
    static constexpr float kFullHeight = 768.f;
    // The token items whose bag pushes refresh the currency bar.
    static constexpr int kFirstTokenItem = 46252;
    static constexpr int kLastTokenItem = 46255;
    // The variant of the registered window 4220 for a player without a guild.
    static constexpr int kNoGuildVariant = 5;

    // A tab id of -1 asks for no particular tab.
    static TabLayer* create(int functionId, int tabId);
    using engine::Layer::init;
    virtual bool initWithId(int functionId, int tabId);

    // Replaces the page by the page of the function id and sets the currency list for it.
    void showLayerWithId(int functionId);
    // A new, autoreleased page for the function id, or null; never added anywhere.
    engine::Node* getLayerWithIndex(int functionId);
    // The currency list of the window's currency bar for the function id.
    void setMoneyType(int functionId);
    static std::vector<int> moneyTypesFor(int functionId);
    // Column "b" of the open-level table row of the id; 0 without a row.
    static int levelForFunctionToOpen(int id);
    // The position of the tab id in the list; 0 when it is not there.
    static int getLeftTabLayerIndexById(const std::vector<int>& tabIds, int tabId);
    static void gotoRsesetScrollViewSize(engine::Node* node, float visibleHeight, float ratio);
    // The first function id whose tab strip holds the tab ("leftTabLayerData" rows first, then the
    // fixed strips), the tab id itself for a feature screen registered as the page of its own
    // window, or 0 when no window shows it.
    static int functionWithTab(int tabId);
    // True when the window of the function id shows a page of its own (a tab strip, a script's page
    // or a feature screen registered under the id).
    static bool showsPage(int functionId);

    void updateViewForMessage(ResponseData* response) override;
    void onEnter() override;
    void onExit() override;

    engine::Node* currentPage() const { return currentPage_; }
    MoneyView* moneyView() const { return moneyView_; }
    int requestedTab() const { return requestedTab_; }
    // The function id the window was opened with.
    int functionId() const { return functionId_; }

private:
    engine::Node* tabStrip(const std::vector<int>& tabIds, int index);
    // The index of a tab strip from a fixed list: the requested tab's position, else 0.
    int requestedIndex(const std::vector<int>& tabIds) const;
    engine::Node* configuredStrip(int functionId);

    engine::Node* currentPage_ = nullptr;
    MoneyView* moneyView_ = nullptr;
    int requestedTab_ = -1;
    int functionId_ = 0;
};
