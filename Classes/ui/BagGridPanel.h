#pragma once

class BagObject;

// The bag grid of the character screens as a screen of another folder hosts it beside slots of its
// own (the market's sell page). The window registry builds it as the part `kPartName`, the value
// being the panel's mode; the node is a RightDragBaseLayer (its container and item array feed a
// DragViewLayer, its viewMove follows the swipes) and also this interface.
class BagGridPanel {
public:
    static constexpr const char* kPartName = "PackRightLayer";

    virtual ~BagGridPanel() = default;
    // The bag record shown in cell n, looked up now; null for an empty position.
    virtual BagObject* displayedRecord(int n) const = 0;
    // Rebuilds the grid from the bag list; keepPage non-zero keeps the page shown.
    virtual void loadScrollLayerData(int keepPage) = 0;
};
