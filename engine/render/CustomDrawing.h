#pragma once

namespace engine {

class DrawContext;

// A node class that draws itself implements this beside deriving from Node; the draw pass then
// calls it instead of the drawer registered for its base type. `beforeChildren` runs before the
// node's first child (clips start here), `drawSelf` between the children of negative z and the
// others, `afterChildren` after the last child (clips end here). Without `drawsChildren` the
// pass does not go into the children.
class CustomDrawing {
public:
    virtual ~CustomDrawing() = default;
    virtual void beforeChildren(DrawContext&) {}
    virtual void drawSelf(DrawContext&) {}
    virtual void afterChildren(DrawContext&) {}
    virtual bool drawsChildren() const { return true; }
};

} // namespace engine
