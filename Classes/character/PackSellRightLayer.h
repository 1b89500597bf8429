#pragma once

#include "ui/RightDragBaseLayer.h"

class XDataArray;

// The grid of the bulk-sell screen: pages of 4 x 4 open cells over a list of bag records that its
// owner supplies and keeps alive, with the chosen marks on the icons.
class PackSellRightLayer : public RightDragBaseLayer {
public:
    static constexpr int kIconTagBase = 1000;
    static constexpr int kFrameMarkTag = 598;
    static constexpr int kSelectedMarkTag = 599;

    static PackSellRightLayer* create(XDataArray* list);
    using RightDragBaseLayer::init;
    bool init(XDataArray* list);

    void loadScrollLayerData(int keepPage);
    // Replaces the list first.
    void loadScrollLayerData(int keepPage, XDataArray* list);
    void setSelectedSpPosition(int n);
    void unSetSelectedSpPosition(int n);

    XDataArray* list() const { return list_; }
    engine::Node* icon(int n) const;

private:
    XDataArray* list_ = nullptr;
};
