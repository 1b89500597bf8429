/*
 * Records quads, clips and masks as one flat sequence of commands, whose order is the drawing
 * order. The quad count rises with each quad command appended, by copy or in place, and returns to
 * zero with `clear`. Pushes and pops are stored as they come, without checking that they match.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

Rect DrawQuad::bounds() const {
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    // A triangle leaves out the fourth corner, so whatever stands there cannot widen the bounds.
    for (int i = 0; i < (triangle ? 3 : 4); ++i) {
        const Point& p = corners[i];
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Rect(Point(minX, minY), Size(maxX - minX, maxY - minY));
}

void DrawList::addQuad(DrawQuad quad) {
    DrawCommand command;
    command.kind = DrawCommandKind::Quad;
    command.node = quad.node;
    command.quad = std::move(quad);
    commands_.push_back(std::move(command));
    ++quads_;
}

// A new command is a quad by default, so the kind needs no setting. The reference is good until
// the next append, which may move the storage.
DrawQuad& DrawList::newQuad(const Node* node) {
    DrawCommand& command = commands_.emplace_back();
    command.node = node;
    command.quad.node = node;
    ++quads_;
    return command.quad;
}

void DrawList::pushClipRect(const Rect& worldRect, const Node* node) {
    DrawCommand command;
    command.kind = DrawCommandKind::PushClipRect;
    command.rect = worldRect;
    command.node = node;
    commands_.push_back(std::move(command));
}

void DrawList::beginMask(float alphaThreshold, bool inverted, const Node* node) {
    DrawCommand command;
    command.kind = DrawCommandKind::BeginMask;
    command.alphaThreshold = alphaThreshold;
    command.inverted = inverted;
    command.node = node;
    commands_.push_back(std::move(command));
}

void DrawList::endMask() {
    DrawCommand command;
    command.kind = DrawCommandKind::EndMask;
    commands_.push_back(std::move(command));
}

void DrawList::popClip() {
    DrawCommand command;
    command.kind = DrawCommandKind::PopClip;
    commands_.push_back(std::move(command));
}

// The pointers lead into the command storage and end with the next append or `clear`. Quads that
// only mark a mask are included.
std::vector<const DrawQuad*> DrawList::quads() const {
    std::vector<const DrawQuad*> out;
    out.reserve(quads_);
    for (const DrawCommand& command : commands_)
        if (command.kind == DrawCommandKind::Quad)
            out.push_back(&command.quad);
    return out;
}

void DrawList::clear() {
    commands_.clear();
    quads_ = 0;
}

} // namespace engine
