#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/DrawContext.h"
#include "engine/render/DrawList.h"

#include <deque>
#include <functional>
#include <typeinfo>
#include <unordered_map>

namespace engine {

class Node;

// How the draw pass draws the nodes of one type. Each part may be empty.
struct NodeDrawer {
    using Step = std::function<void(Node&, DrawContext&)>;
    // Before the first child (clips start here).
    Step beforeChildren;
    // The node's own picture, between the children of negative z and the others.
    Step drawSelf;
    // After the last child (clips end here).
    Step afterChildren;
    // False: the pass does not go into the children.
    bool drawsChildren = true;

    // A drawer of the node's own picture alone.
    static NodeDrawer self(Step drawSelf);
    // A drawer that wraps the children (a clip from `before` to `after`).
    static NodeDrawer around(Step before, Step after);
};

// Turns the visible tree into quads, in drawing order: a node's children of negative z, then
// the node, then its other children, children of equal z in the order they arrived; invisible
// subtrees are skipped. Every quad carries the node's world transform, its displayed colour and
// opacity and its blend function; clipping nodes add clip commands around their children.
//
// What a node draws comes from its type: a node implementing CustomDrawing draws itself;
// otherwise the drawer registered last for a type the node is of draws it (sprites and colour
// layers are registered at start, each widget registers its own from its constructor); other
// nodes draw nothing but their children. Main thread only.
class DrawPass {
public:
    static DrawPass& shared();

    // Appends the quads of the tree under `root` to `out`. `parentToWorld` places the root. With `shown`, the world
    // rectangle a frame shows, quads wholly outside it are left out (they would draw no pixel of it).
    void collect(Node* root, DrawList& out, const AffineTransform& parentToWorld = AffineTransform::identity(),
                 const Rect* shown = nullptr);
    // The world rectangle that quads added to `list` must reach into, or null when the list keeps every quad: only
    // the list of a frame being collected leaves any out (not what a drawer draws into a picture of its own).
    const Rect* shownRect(const DrawList& list) const { return &list == shownList_ ? shown_ : nullptr; }

    // Registers the drawer of a type (and its subtypes, unless one of them is registered later).
    template <class T> void registerDrawer(NodeDrawer drawer) {
        registerDrawer([](Node& node) { return dynamic_cast<T*>(&node) != nullptr; }, std::move(drawer));
    }
    void registerDrawer(std::function<bool(Node&)> accepts, NodeDrawer drawer);
    // Registers the drawer `make` gives for T the first time it is called. Called from T's
    // constructor: a base's constructor runs first, so a subtype's drawer comes after its base's.
    template <class T> static void registerOnce(NodeDrawer (*make)()) {
        static const bool registered = (shared().registerDrawer<T>(make()), true);
        (void)registered;
    }

    // Draws the node's own picture alone (no children, no clips) with the given transform, and
    // the colour, opacity and blend function given (for replaying what a render texture
    // recorded). `blend` may be null: the node's own.
    void drawSingle(Node& node, const AffineTransform& nodeToWorld, DrawList& out, const Color3& color, uint8_t opacity,
                    const BlendFunction* blend);

    // Used by DrawContext.
    void visit(Node* node, const AffineTransform& parentToWorld, DrawList& out);
    void drawStandard(Node& node, DrawContext& context);

private:
    DrawPass();

    struct Registration {
        std::function<bool(Node&)> accepts;
        NodeDrawer drawer;
    };
    struct TypeInfo {
        const NodeDrawer* drawer = nullptr;
        bool custom = false;
    };
    TypeInfo typeInfo(Node& node);

    // A deque: the drawers keep their place when more are registered.
    std::deque<Registration> registrations_;
    // What each type draws with, by the address of its type_info: looking it up costs no hashing of the type's
    // name. A type that has two type_info objects (one per shared object) gets two entries with the same answer.
    std::unordered_map<const std::type_info*, TypeInfo> types_;
    // The types looked up lately, each in the slot its address picks (the last one in a slot stays there): most
    // lookups end here.
    struct Recent {
        const std::type_info* type = nullptr;
        TypeInfo info;
    };
    static constexpr std::size_t kRecentSlots = 64;
    Recent recent_[kRecentSlots];
    const Rect* shown_ = nullptr;
    const DrawList* shownList_ = nullptr;
};

} // namespace engine
