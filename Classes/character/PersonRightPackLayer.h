#pragma once

#include "engine/base/ObjectArray.h"
#include "engine/base/RefCounted.h"
#include "ui/RightDragBaseLayer.h"

// The destiny-star bag: three pages of 4 x 4 boxes over the star bag of the game state, cell k
// showing bag entry k when that entry holds a star. It reads the bag on every rebuild and keeps
// none of its records.
class PersonRightPackLayer : public RightDragBaseLayer {
public:
    static constexpr int kPages = 3;
    static constexpr int kCellsPerPage = 16;

    // The array is kept (an empty one when none is given); nothing reads it.
    static PersonRightPackLayer* create(engine::ObjectArray* array);
    using RightDragBaseLayer::init;
    bool init(engine::ObjectArray* array);

    void loadScrollLayerData(int keepPage);

    static engine::Point cellCentre(int k);

private:
    engine::Retained<engine::ObjectArray> array_;
};
