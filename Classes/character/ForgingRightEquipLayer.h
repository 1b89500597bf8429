#pragma once

#include "engine/scene/Node.h"
#include "ui/RightDragBaseLayer.h"

class XDataArray;

// The right-hand panel of the forging pages: the candidate pieces of the page in pages of 4 x 4
// cells, each with its quality frame, count, bound and worn badges, the selection marker and the
// guide's hand on the player's starter weapon. The page owns the list (copies of the records); the
// panel only reads it while it rebuilds.
class ForgingRightEquipLayer : public RightDragBaseLayer {
public:
    static constexpr int kSelectedTag = 599;
    static constexpr int kMarkerZ = 5;
    static constexpr int kHandZ = 1000;
    static constexpr int kUnknownIcon = 41001;
    static constexpr int kStarterWeaponBase = 90003;

    static ForgingRightEquipLayer* create(XDataArray* list);
    ~ForgingRightEquipLayer() override;
    using RightDragBaseLayer::init;
    bool init(XDataArray* list);

    // Rebuilds the grid from the list; with keepOffset 1 the page swiped to stays shown.
    void loadScrollLayerData(int keepOffset);
    void loadScrollLayerData(int keepOffset, XDataArray* list);
    void setSelectedSpPosition(int cell);
    void showTutorialNode(bool show);

    XDataArray* list() const { return list_; }
    engine::Node* tutorialNode() const { return hand_.get(); }

private:
    XDataArray* list_ = nullptr;
    engine::WeakNodeRef hand_;
};
