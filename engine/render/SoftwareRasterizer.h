#pragma once

#include "engine/base/Color.h"
#include "engine/image/Image.h"
#include "engine/render/RenderBackend.h"

#include <memory>
#include <string>

namespace engine {

class RasterWorkers;

// How a list is drawn. Every choice draws the same pixels: `threads` splits the picture into
// bands of rows drawn at the same time (1: the calling thread alone), and `vectorized` blends
// runs of pixels four at a time where the processor can.
struct RasterOptions {
    int threads = 1;
    bool vectorized = true;
};

// Draws frames into an RGBA picture of the frame size, as a GPU with blending would: each pixel
// whose centre lies in a quad takes the nearest picture pixel, multiplied by the quad's colour,
// blended onto what is there with the quad's blend function; clip rectangles and masks limit
// where drawing lands. The frame starts with the clear colour and ends opaque.
class SoftwareRasterizer : public RenderBackend {
public:
    // Draws on up to four threads (fewer on a smaller processor).
    SoftwareRasterizer();
    ~SoftwareRasterizer() override;

    void drawFrame(const DrawList& list, const FrameGeometry& geometry) override;
    const char* name() const override { return "software"; }

    const Image& frame() const { return frame_; }
    std::size_t framesDrawn() const { return frames_; }
    // The frame pixels the last frame wrote: the clear where no opaque picture covers it and
    // every pixel of every quad drawn (masks not counted), but for the fully transparent ends of
    // the rows of a picture that knows them (Image::alphaSpans), which are not drawn.
    std::size_t pixelsWritten() const { return pixelsWritten_; }
    void setClearColor(const Color4& color) { clear_ = color; }
    const Color4& clearColor() const { return clear_; }
    // Writes the last frame as a PNG file; false (logged) when no frame was drawn or writing fails.
    bool writeFramePng(const std::string& path) const;

    // The threads a frame is drawn on (at least 1) and whether runs are blended four at a time.
    void setOptions(const RasterOptions& options);
    const RasterOptions& options() const { return options_; }

    // Draws a list into any picture, over what it holds; `designToPixels` maps world space to the
    // picture's pixel coordinates (y down from the top row). The alpha channel is kept as the
    // blending leaves it.
    static void draw(const DrawList& list, const AffineTransform& designToPixels, Image& target,
                     const RasterOptions& options = RasterOptions());

private:
    RasterOptions options_;
    std::unique_ptr<RasterWorkers> workers_;
    Image frame_;
    Color4 clear_ = Color4(0, 0, 0, 255);
    std::size_t frames_ = 0;
    std::size_t pixelsWritten_ = 0;
};

} // namespace engine
