#pragma once

#include "engine/render/RenderBackend.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// The headless back end: keeps what the last frame drew and counts frames and quads. Pointers in
// the kept frame (nodes, textures) are only safe to compare, not to follow, once the tree has
// changed; the texture keys are kept as text.
class RecordingBackend : public RenderBackend {
public:
    void drawFrame(const DrawList& list, const FrameGeometry& geometry) override;
    const char* name() const override { return "recording"; }

    std::size_t framesDrawn() const { return frames_; }
    std::size_t quadsDrawn() const { return quads_; }
    const DrawList& lastFrame() const { return last_; }
    const FrameGeometry& lastGeometry() const { return geometry_; }
    // The texture key of each command of the last frame ("" where none).
    const std::vector<std::string>& lastTextureKeys() const { return keys_; }
    void reset();

private:
    std::size_t frames_ = 0;
    std::size_t quads_ = 0;
    DrawList last_;
    FrameGeometry geometry_;
    std::vector<std::string> keys_;
};

} // namespace engine
