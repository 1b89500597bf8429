#pragma once

#include "ui/RightDragBaseLayer.h"

// The right-hand grid of the devour screen: pages of 4 x 4 boxes over the star bag, cell k showing
// bag entry k, with the tick and ring on the cells chosen to be devoured. It reads the bag on each
// rebuild and keeps none of its records.
class TianMingTunshiRightLayer : public RightDragBaseLayer {
public:
    static constexpr int kCellsPerPage = 16;
    static constexpr int kStarTag = 1000; // + cell
    static constexpr int kTickTag = 598;
    static constexpr int kRingTag = 599;

    static TianMingTunshiRightLayer* create();
    bool init() override;

    void loadScrollLayerData(int keepPage);
    void setSelectedSpPosition(int cell);
    void unSetSelectedSpPosition(int cell);
    bool isSelected(int cell) const;
    engine::Node* star(int cell) const;
    static engine::Point cellCentre(int k);
};
