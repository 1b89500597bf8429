/*
 * Walks the node tree depth first and lets each visible node add its commands to a draw list. What
 * draws a node is looked up by its dynamic type and remembered in two levels, a small slot table
 * before a map; registering a drawer empties both. While a frame is collected, the pass also holds
 * its shown rectangle and list, which contexts consult to leave out quads. Drawers may call back
 * into the pass, so nested calls must leave that state as they found it.
 */
#include "engine/render/DrawPass.h"

#include "engine/render/CustomDrawing.h"
#include "engine/render/StandardDrawers.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <typeinfo>

namespace engine {

NodeDrawer NodeDrawer::self(Step drawSelf) {
    NodeDrawer drawer;
    drawer.drawSelf = std::move(drawSelf);
    return drawer;
}

NodeDrawer NodeDrawer::around(Step before, Step after) {
    NodeDrawer drawer;
    drawer.beforeChildren = std::move(before);
    drawer.afterChildren = std::move(after);
    return drawer;
}

DrawPass& DrawPass::shared() {
    static DrawPass pass;
    return pass;
}

DrawPass::DrawPass() {
    registerStandardDrawers(*this);
}

void DrawPass::registerDrawer(std::function<bool(Node&)> accepts, NodeDrawer drawer) {
    registrations_.push_back(Registration{std::move(accepts), std::move(drawer)});
    // A type already looked up may now belong to the new drawer, so the remembered answers go,
    // including the copies in the slots.
    types_.clear();
    for (Recent& slot : recent_)
        slot = Recent();
}

// One answer serves all nodes of a type, so `accepts` may depend only on the type, not on a node's
// state: the first node seen decides for the rest.
DrawPass::TypeInfo DrawPass::typeInfo(Node& node) {
    const std::type_info* type = &typeid(node);
    // The shift drops low address bits that alignment tends to make alike: 0x1230 gives 291 and
    // slot 35, 0x1240 gives slot 36. Types sharing a slot replace each other and are found again
    // in the map.
    Recent& slot = recent_[(reinterpret_cast<std::uintptr_t>(type) >> 4) % kRecentSlots];
    if (slot.type == type)
        return slot.info;
    auto found = types_.find(type);
    if (found == types_.end()) {
        TypeInfo info;
        info.custom = dynamic_cast<CustomDrawing*>(&node) != nullptr;
        // The search runs from the newest registration back, so a subtype's drawer is met before
        // its base's. A type nobody accepts is remembered too, with a null drawer.
        for (auto it = registrations_.rbegin(); it != registrations_.rend(); ++it)
            if (it->accepts(node)) {
                info.drawer = &it->drawer;
                break;
            }
        found = types_.emplace(type, info).first;
    }
    slot.type = type;
    slot.info = found->second;
    return slot.info;
}

void DrawPass::collect(Node* root, DrawList& out, const AffineTransform& parentToWorld, const Rect* shown) {
    if (!root)
        return;
    // A drawer may collect another tree into its own list in the middle of a frame; saving and
    // restoring these two lets the outer frame go on with its own rectangle.
    const Rect* const outer = shown_;
    const DrawList* const outerList = shownList_;
    shown_ = shown;
    shownList_ = shown ? &out : nullptr;
    visit(root, parentToWorld, out);
    shown_ = outer;
    shownList_ = outerList;
}

void DrawPass::drawStandard(Node& node, DrawContext& context) {
    const TypeInfo info = typeInfo(node);
    if (info.drawer && info.drawer->drawSelf)
        info.drawer->drawSelf(node, context);
}

void DrawPass::drawSingle(Node& node, const AffineTransform& nodeToWorld, DrawList& out, const Color3& color,
                          uint8_t opacity, const BlendFunction* blend) {
    // The transform given is already the full node-to-world one, so the node's own is not applied
    // again, and visibility is not asked.
    DrawContext context(*this, node, nodeToWorld, out);
    context.overrideLook(color, opacity, blend);
    const TypeInfo info = typeInfo(node);
    if (info.custom) {
        if (auto* custom = dynamic_cast<CustomDrawing*>(&node))
            custom->drawSelf(context);
    } else if (info.drawer && info.drawer->drawSelf) {
        info.drawer->drawSelf(node, context);
    }
}

void DrawPass::visit(Node* node, const AffineTransform& parentToWorld, DrawList& out) {
    if (!node->isVisible())
        return;
    // A point goes through the node's own transform first and then the parent's.
    const AffineTransform world = parentToWorld.after(node->transformToParent());
    DrawContext context(*this, *node, world, out);
    const TypeInfo info = typeInfo(*node);
    CustomDrawing* custom = info.custom ? dynamic_cast<CustomDrawing*>(node) : nullptr;
    // A custom node never falls back to the registered drawer here; it gets that picture only by
    // calling `drawStandard`.
    const NodeDrawer* drawer = custom ? nullptr : info.drawer;

    if (custom)
        custom->beforeChildren(context);
    else if (drawer && drawer->beforeChildren)
        drawer->beforeChildren(*node, context);

    const bool intoChildren = custom ? custom->drawsChildren() : (!drawer || drawer->drawsChildren);
    // Drawers only read the tree; nothing changes it while the pass runs.
    const std::vector<Node*>& children = node->children();
    // Both child loops share this index and rely on the children being sorted by z. With z values
    // -2, -1, 0 and 3 the first loop stops at 2, the node draws, and the second goes on from
    // there.
    std::size_t i = 0;
    if (intoChildren)
        for (; i < children.size() && children[i]->zOrder() < 0; ++i)
            visit(children[i], world, out);

    if (custom)
        custom->drawSelf(context);
    else if (drawer && drawer->drawSelf)
        drawer->drawSelf(*node, context);

    if (intoChildren)
        for (; i < children.size(); ++i)
            visit(children[i], world, out);

    // Nothing returns between the first step and this one, so a clip begun before the children is
    // ended even when the children are skipped.
    if (custom)
        custom->afterChildren(context);
    else if (drawer && drawer->afterChildren)
        drawer->afterChildren(*node, context);
}

} // namespace engine
