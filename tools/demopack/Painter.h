// Shape drawing for the demo package's pictures: filled and outlined shapes with soft edges,
// blended over what a canvas already holds, in the pixel space of one frame of the canvas (x to the
// right, y downwards from the frame's top-left corner).
#pragma once

#include "tools/demopack/DemoCanvas.h"

#include <string>
#include <utility>
#include <vector>

namespace demopack {

class Painter {
public:
    Painter(Canvas& canvas, int originX, int originY, int width, int height)
        : canvas_(canvas), ox_(originX), oy_(originY), w_(width), h_(height) {}
    Painter(Canvas& canvas, const Frame& frame) : Painter(canvas, frame.x, frame.y, frame.w, frame.h) {}

    // Draws every later shape scaled by `scale` about the point (x, y) of the frame.
    void scaleAbout(double scale, double x, double y) {
        s_ = scale;
        ax_ = x;
        ay_ = y;
    }

    int width() const { return w_; }
    int height() const { return h_; }

    // One pixel blended with the colour's alpha times `coverage` (0..1); nothing outside the frame.
    void blend(int x, int y, const engine::Color4& colour, double coverage = 1.0);

    void ellipse(double cx, double cy, double rx, double ry, const engine::Color4& colour);
    void circle(double cx, double cy, double r, const engine::Color4& colour) { ellipse(cx, cy, r, r, colour); }
    void ring(double cx, double cy, double r, double thickness, const engine::Color4& colour);
    // A rounded box shaded from `top` to `bottom`.
    void roundBox(double x, double y, double w, double h, double radius, const engine::Color4& top,
                  const engine::Color4& bottom);
    void box(double x, double y, double w, double h, const engine::Color4& colour) {
        roundBox(x, y, w, h, 0, colour, colour);
    }
    // A stroke of the width between two points, with round ends.
    void line(double x0, double y0, double x1, double y1, double width, const engine::Color4& colour);
    // A filled polygon (points in order).
    void polygon(const std::vector<std::pair<double, double>>& points, const engine::Color4& colour);
    // Every pixel of the frame from `top` to `bottom`.
    void gradient(const engine::Color4& top, const engine::Color4& bottom);
    // One line of text in the packaged font, `pixelSize` large, centred on (cx, cy), with an outline
    // of `outline` pixels in `outlineColour` (0 = none). False when there is no font to draw with.
    bool text(const std::string& text, double cx, double cy, float pixelSize, const engine::Color4& colour,
              bool bold = true, int outline = 0, const engine::Color4& outlineColour = engine::Color4(0, 0, 0, 255));

private:
    double X(double x) const { return ax_ + (x - ax_) * s_; }
    double Y(double y) const { return ay_ + (y - ay_) * s_; }

    Canvas& canvas_;
    int ox_, oy_, w_, h_;
    double s_ = 1, ax_ = 0, ay_ = 0;
};

// A colour with another alpha.
inline engine::Color4 alpha(const engine::Color4& c, int a) {
    return engine::Color4(c.r, c.g, c.b, std::uint8_t(a < 0 ? 0 : a > 255 ? 255 : a));
}
// A colour made lighter (t > 0, towards white) or darker (t < 0, towards black).
engine::Color4 shade(const engine::Color4& c, double t);

} // namespace demopack
