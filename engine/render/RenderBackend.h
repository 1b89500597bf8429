#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/DrawList.h"

namespace engine {

// Where the frame goes: its size in pixels and the map from design units to pixel coordinates
// (x to the right, y down from the top row).
struct FrameGeometry {
    int width = 0;
    int height = 0;
    AffineTransform designToPixels;

    // The director's frame size with its design-resolution fit (scale and centring).
    static FrameGeometry ofDirector();
    // One design unit per pixel, the design origin at the picture's lower-left corner (for
    // drawing into pictures of their own, such as render textures).
    static FrameGeometry oneToOne(int width, int height);
};

// Takes the drawn frame. The headless RecordingBackend keeps what was drawn; the
// SoftwareRasterizer turns it into pixels.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // `list` and what it points to are valid only during the call.
    virtual void drawFrame(const DrawList& list, const FrameGeometry& geometry) = 0;
    virtual const char* name() const = 0;
};

} // namespace engine
