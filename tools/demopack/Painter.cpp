/*
 * Fills shapes pixel by pixel with soft edges. Ellipses, rings, boxes, lines and polygons first
 * map their coordinates through the scale set by scaleAbout, then work out how much of each pixel
 * they cover and pass that to blend. blend does the clipping and compositing, so the shape loops
 * may run past the frame. gradient and text also end in blend but ignore the scale. Nothing is
 * buffered between calls, so the order of calls decides what lies on top.
 */
#include "tools/demopack/Painter.h"

#include "engine/render/GlyphPictures.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cmath>

namespace demopack {

// The sign of t picks the target, white or black, and its size is the weight: -0.35 goes 35% of
// the way to black. Alpha is kept.
engine::Color4 shade(const engine::Color4& c, double t) {
    const int target = t > 0 ? 255 : 0;
    const double k = std::abs(t);
    return engine::Color4(mix(c.r, target, k), mix(c.g, target, k), mix(c.b, target, k), c.a);
}

// Takes frame pixels that are already scaled; x and y do not go through X and Y again.
void Painter::blend(int x, int y, const engine::Color4& colour, double coverage) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_ || coverage <= 0)
        return;
    const int px = ox_ + x, py = oy_ + y;
    // The frame itself may reach past the canvas, so the absolute position is tested too before it
    // becomes an index.
    if (px < 0 || py < 0 || px >= canvas_.width || py >= canvas_.height)
        return;
    engine::Color4& d = canvas_.pixels[std::size_t(py) * std::size_t(canvas_.width) + std::size_t(px)];
    const double a = colour.a / 255.0 * std::min(coverage, 1.0);
    const double da = d.a / 255.0;
    // Source-over alpha: 0.5 painted over 0.5 leaves 0.5 + 0.5 * 0.5 = 0.75.
    const double out = a + da * (1 - a);
    // Also keeps the division by out below from dividing by zero.
    if (out <= 0)
        return;
    // Canvas colours are not premultiplied, so each side is weighted by its alpha and the sum
    // divided by the result's. Over a fully transparent pixel the old colour therefore has no
    // influence.
    auto channel = [&](int s, int t) { return std::uint8_t(std::lround((s * a + t * da * (1 - a)) / out)); };
    d = engine::Color4(channel(colour.r, d.r), channel(colour.g, d.g), channel(colour.b, d.b),
                       std::uint8_t(std::lround(out * 255)));
}

void Painter::ellipse(double cx, double cy, double rx, double ry, const engine::Color4& colour) {
    cx = X(cx);
    cy = Y(cy);
    rx *= s_;
    ry *= s_;
    if (rx <= 0 || ry <= 0)
        return;
    // One extra pixel on each side leaves room for the soft edge.
    const int x0 = int(std::floor(cx - rx - 1)), x1 = int(std::ceil(cx + rx + 1));
    const int y0 = int(std::floor(cy - ry - 1)), y1 = int(std::ceil(cy + ry + 1));
    const double scale = std::min(rx, ry);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            // Signed distance to the edge, negative inside. It is exact for a circle; for an
            // ellipse, scaling by the smaller radius makes it an approximation.
            const double d = (std::sqrt(dx * dx + dy * dy) - 1) * scale;
            blend(x, y, colour, std::clamp(0.5 - d, 0.0, 1.0));
        }
}

// r is the outer radius; the thickness grows inwards from it.
void Painter::ring(double cx, double cy, double r, double thickness, const engine::Color4& colour) {
    cx = X(cx);
    cy = Y(cy);
    r *= s_;
    thickness *= s_;
    const int x0 = int(std::floor(cx - r - 1)), x1 = int(std::ceil(cx + r + 1));
    const int y0 = int(std::floor(cy - r - 1)), y1 = int(std::ceil(cy + r + 1));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            // The nearer of the two edges decides. With r 10 and thickness 3, a pixel 8.5 from the
            // centre is 1.5 inside both and fully covered, while one at 7 lies on the inner edge
            // and gets half.
            const double inside = std::min(r - d, d - (r - thickness));
            blend(x, y, colour, std::clamp(inside + 0.5, 0.0, 1.0));
        }
}

void Painter::roundBox(double x, double y, double w, double h, double radius, const engine::Color4& top,
                       const engine::Color4& bottom) {
    x = X(x);
    y = Y(y);
    w *= s_;
    h *= s_;
    radius *= s_;
    // A radius above half a side would cross the bounds of the clamps below, which std::clamp does
    // not allow.
    radius = std::min({radius, w / 2, h / 2});
    for (int py = int(std::floor(y)); py < int(std::ceil(y + h)); ++py)
        for (int px = int(std::floor(x)); px < int(std::ceil(x + w)); ++px) {
            const double fx = px + 0.5, fy = py + 0.5;
            // The nearest point of the box shrunk by the radius; the distance from it rounds the
            // corners.
            const double cx = std::clamp(fx, x + radius, x + w - radius);
            const double cy = std::clamp(fy, y + radius, y + h - radius);
            double coverage = 1;
            // With radius 0 the distance inside is 0 and this formula would give every pixel half
            // coverage, so square boxes rely on the side terms alone.
            if (radius > 0)
                coverage = std::clamp(radius - std::hypot(fx - cx, fy - cy) + 0.5, 0.0, 1.0);
            coverage *= std::clamp(fx - x + 0.5, 0.0, 1.0) * std::clamp(x + w - fx + 0.5, 0.0, 1.0);
            coverage *= std::clamp(fy - y + 0.5, 0.0, 1.0) * std::clamp(y + h - fy + 0.5, 0.0, 1.0);
            const double t = h > 1 ? std::clamp((fy - y) / h, 0.0, 1.0) : 0;
            const engine::Color4 c(mix(top.r, bottom.r, t), mix(top.g, bottom.g, t), mix(top.b, bottom.b, t),
                                   mix(top.a, bottom.a, t));
            blend(px, py, c, coverage);
        }
}

void Painter::line(double x0, double y0, double x1, double y1, double width, const engine::Color4& colour) {
    x0 = X(x0);
    y0 = Y(y0);
    x1 = X(x1);
    y1 = Y(y1);
    width *= s_;
    const double r = width / 2;
    const int bx0 = int(std::floor(std::min(x0, x1) - r - 1)), bx1 = int(std::ceil(std::max(x0, x1) + r + 1));
    const int by0 = int(std::floor(std::min(y0, y1) - r - 1)), by1 = int(std::ceil(std::max(y0, y1) + r + 1));
    const double dx = x1 - x0, dy = y1 - y0, length2 = dx * dx + dy * dy;
    for (int y = by0; y <= by1; ++y)
        for (int x = bx0; x <= bx1; ++x) {
            const double px = x + 0.5 - x0, py = y + 0.5 - y0;
            // Clamping the projection to the segment makes the round ends. A segment of no length
            // becomes a dot.
            const double t = length2 > 0 ? std::clamp((px * dx + py * dy) / length2, 0.0, 1.0) : 0;
            const double d = std::hypot(px - t * dx, py - t * dy);
            blend(x, y, colour, std::clamp(r - d + 0.5, 0.0, 1.0));
        }
}

void Painter::polygon(const std::vector<std::pair<double, double>>& shape, const engine::Color4& colour) {
    if (shape.size() < 3)
        return;
    std::vector<std::pair<double, double>> points;
    for (const auto& [x, y] : shape)
        points.push_back({X(x), Y(y)});
    double top = points[0].second, bottom = top;
    for (const auto& p : points) {
        top = std::min(top, p.second);
        bottom = std::max(bottom, p.second);
    }
    // Four samples a row, each filled between the crossings of the edges.
    for (int y = int(std::floor(top)); y <= int(std::ceil(bottom)); ++y) {
        // Spans are clamped to columns 0 to w_, so every index fits; blend drops column w_.
        std::vector<double> cover(std::size_t(w_ + 2), 0.0);
        for (int s = 0; s < 4; ++s) {
            const double sy = y + (s + 0.5) / 4;
            std::vector<double> xs;
            for (std::size_t i = 0; i < points.size(); ++i) {
                const auto& a = points[i];
                const auto& b = points[(i + 1) % points.size()];
                // The half-open test counts a vertex on the sample row once and skips level edges,
                // so crossings come in pairs and the division is never by zero.
                if ((a.second <= sy) != (b.second <= sy))
                    xs.push_back(a.first + (sy - a.second) / (b.second - a.second) * (b.first - a.first));
            }
            // Sorted crossings are filled pairwise, the even-odd rule: where a shape overlaps
            // itself, a hole can appear.
            std::sort(xs.begin(), xs.end());
            for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
                for (int x = std::max(0, int(std::floor(xs[i]))); x <= std::min(w_, int(std::ceil(xs[i + 1]))); ++x) {
                    // The exact width shared by pixel and span: a span from 2.25 to 5.5 gives
                    // column 2 0.75 and column 5 0.5, each then counted a quarter.
                    const double c = std::clamp(std::min(x + 1.0, xs[i + 1]) - std::max(double(x), xs[i]), 0.0, 1.0);
                    cover[std::size_t(x)] += c / 4;
                }
        }
        for (int x = 0; x <= w_; ++x)
            blend(x, y, colour, cover[std::size_t(x)]);
    }
}

void Painter::gradient(const engine::Color4& top, const engine::Color4& bottom) {
    for (int y = 0; y < h_; ++y) {
        // Dividing by h_ - 1 lets the last row reach the bottom colour exactly.
        const double t = h_ > 1 ? double(y) / (h_ - 1) : 0;
        const engine::Color4 c(mix(top.r, bottom.r, t), mix(top.g, bottom.g, t), mix(top.b, bottom.b, t),
                               mix(top.a, bottom.a, t));
        for (int x = 0; x < w_; ++x)
            blend(x, y, c);
    }
}

} // namespace demopack

namespace demopack {

bool Painter::text(const std::string& text, double cx, double cy, float pixelSize, const engine::Color4& colour,
                   bool bold, int outline, const engine::Color4& outlineColour) {
    engine::FontLibrary& fonts = engine::FontLibrary::shared();
    if (fonts.usesFixedAdvances())
        return false;
    const std::shared_ptr<const engine::Font> font = fonts.font(bold ? "Arial-BoldMT" : "Arial", pixelSize);
    const std::vector<engine::LaidOutLine> lines =
        engine::TextLayout::breakLines(engine::Utf8::decode(text), *font, 0.f, engine::WrapMode::Character);
    if (lines.empty())
        return false;
    // Only the first line is drawn; text after a break is dropped.
    const engine::LaidOutLine& line = lines.front();
    const engine::Size size(std::ceil(line.width), std::ceil(font->lineHeight()));
    std::vector<engine::PlacedGlyph> glyphs;
    for (const engine::LaidOutGlyph& g : line.glyphs) {
        engine::PlacedGlyph placed;
        placed.codepoint = g.codepoint;
        placed.glyphIndex = engine::Font::glyphIndex(g.record);
        placed.origin = engine::Point(g.x, size.height - font->ascender());
        placed.advance = g.advance;
        glyphs.push_back(placed);
    }
    const std::shared_ptr<const engine::Image> picture =
        engine::GlyphPictures::shared().pictureFor(*font, size, 1.f, glyphs);
    if (!picture)
        return false;
    // The picture is white with the glyphs' coverage as alpha, its first row at the top.
    const int left = int(std::lround(cx - picture->width() / 2.0));
    const int top = int(std::lround(cy - picture->height() / 2.0));
    // Reads 0 outside the picture, so the outline loop can probe beyond its borders.
    auto coverage = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= picture->width() || y >= picture->height())
            return 0.0;
        return picture->row(y)[std::size_t(x) * 4 + 3] / 255.0;
    };
    // The outline goes down first so that the glyphs cover its middle. Each pixel takes the
    // strongest coverage within a disc of the outline's radius: for 2, the offset (1, 1) counts
    // and (2, 1) does not.
    if (outline > 0)
        for (int y = -outline; y < picture->height() + outline; ++y)
            for (int x = -outline; x < picture->width() + outline; ++x) {
                double most = 0;
                for (int dy = -outline; dy <= outline; ++dy)
                    for (int dx = -outline; dx <= outline; ++dx)
                        if (dx * dx + dy * dy <= outline * outline)
                            most = std::max(most, coverage(x + dx, y + dy));
                blend(left + x, top + y, outlineColour, most);
            }
    for (int y = 0; y < picture->height(); ++y)
        for (int x = 0; x < picture->width(); ++x)
            blend(left + x, top + y, colour, coverage(x, y));
    return true;
}

} // namespace demopack
