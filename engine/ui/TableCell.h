#pragma once

#include "engine/scene/Node.h"

#include <climits>

namespace engine {

// One row (or column) of a table view. The table gives it its index while it is shown and takes
// it back for reuse when it scrolls out of the window.
class TableCell : public Node {
public:
    static constexpr unsigned kNoIndex = UINT_MAX;

    static TableCell* create();
    bool init() override;

    // The index of the row the cell shows; kNoIndex while it waits for reuse.
    unsigned index() const { return index_; }
    void setIndex(unsigned index) { index_ = index; }
    // Called when the table takes the cell back.
    virtual void reset() { index_ = kNoIndex; }

private:
    unsigned index_ = kNoIndex;
};

} // namespace engine
