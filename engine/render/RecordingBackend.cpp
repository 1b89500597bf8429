/*
 * Keeps a copy of the latest frame's draw list and geometry, with running totals of frames and
 * quads.
 */
#include "engine/render/RecordingBackend.h"

namespace engine {

void RecordingBackend::drawFrame(const DrawList& list, const FrameGeometry& geometry) {
    ++frames_;
    quads_ += list.quadCount();
    last_ = list;
    geometry_ = geometry;
    keys_.clear();
    keys_.reserve(list.commands().size());
    // Commands without a texture get an empty key too, so that indices match the command list.
    for (const DrawCommand& command : list.commands())
        keys_.push_back(command.kind == DrawCommandKind::Quad && command.quad.texture ? command.quad.texture->key()
                                                                                      : std::string());
}

void RecordingBackend::reset() {
    frames_ = 0;
    quads_ = 0;
    last_.clear();
    geometry_ = FrameGeometry();
    keys_.clear();
}

} // namespace engine
