#include "engine/render/SoftwareRasterizer.h"

#include "engine/base/Log.h"
#include "engine/scene/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

inline unsigned div255(unsigned v) {
    return (v + 128 + ((v + 128) >> 8)) >> 8;
}

inline uint8_t toByte(float v) {
    if (!(v > 0.f))
        return 0;
    if (v >= 1.f)
        return 255;
    return uint8_t(v * 255.f + 0.5f);
}

struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0; // x1, y1 exclusive

    bool empty() const { return x0 >= x1 || y0 >= y1; }
    PixelRect intersect(const PixelRect& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
};

// The pixels whose centres lie inside the bounds.
PixelRect pixelsCovering(float minX, float minY, float maxX, float maxY) {
    auto first = [](float v) { return int(std::ceil(double(v) - 0.5)); };
    PixelRect r;
    const float limit = float(Image::kMaxSide) * 4.f;
    minX = std::max(minX, -limit);
    minY = std::max(minY, -limit);
    maxX = std::min(maxX, limit);
    maxY = std::min(maxY, limit);
    if (!(minX <= maxX) || !(minY <= maxY))
        return r; // NaN or inverted
    r.x0 = first(minX);
    r.y0 = first(minY);
    r.x1 = first(maxX);
    r.y1 = first(maxY);
    return r;
}

// Pixels are handled as 32-bit words, R in the low byte and A in the high one.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the rasteriser packs RGBA bytes little-endian");

inline uint32_t load(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

inline void store(uint8_t* p, uint32_t v) {
    std::memcpy(p, &v, 4);
}

// An alpha of 0..255 as a factor of 0..256 (255 gives exactly 256).
inline uint32_t factor256(uint32_t a) {
    return a + (a >> 7);
}

// Two channels per 32-bit lane pair (R and B, or G and A), each scaled by k / 256.
inline uint32_t scaleLanes(uint32_t lanes, uint32_t k) {
    return ((lanes * k) >> 8) & 0x00FF00FFu;
}

// Adds two lane pairs, each lane clamped at 255.
inline uint32_t addLanesSaturated(uint32_t a, uint32_t b) {
    uint32_t sum = a + b; // lanes up to 510, nine bits
    const uint32_t carry = sum & 0x01000100u;
    sum |= carry - (carry >> 8);
    return sum & 0x00FF00FFu;
}

inline uint32_t addSaturated(uint32_t s, uint32_t d) {
    return addLanesSaturated(s & 0x00FF00FFu, d & 0x00FF00FFu) |
           (addLanesSaturated((s >> 8) & 0x00FF00FFu, (d >> 8) & 0x00FF00FFu) << 8);
}

// The blend equations, specialised for the common functions; the general one follows the factor
// table per channel.
struct PremultipliedOver { // (one, one minus source alpha)
    static uint32_t blend(uint32_t s, uint32_t d) {
        if ((s >> 24) == 255u)
            return s;
        const uint32_t k = 256u - factor256(s >> 24);
        const uint32_t below = scaleLanes(d & 0x00FF00FFu, k) | (scaleLanes((d >> 8) & 0x00FF00FFu, k) << 8);
        return addSaturated(s, below);
    }
};
struct StraightOver { // (source alpha, one minus source alpha)
    static uint32_t blend(uint32_t s, uint32_t d) {
        // Opaque and clear pixels, the most common ones, need no arithmetic.
        if ((s >> 24) == 255u)
            return s;
        if ((s >> 24) == 0u)
            return d;
        const uint32_t a = factor256(s >> 24), k = 256u - a;
        const uint32_t rb = ((s & 0x00FF00FFu) * a + (d & 0x00FF00FFu) * k) >> 8;
        const uint32_t ag = ((s >> 8) & 0x00FF00FFu) * a + ((d >> 8) & 0x00FF00FFu) * k;
        return (rb & 0x00FF00FFu) | (ag & 0xFF00FF00u);
    }
};
struct AdditiveAlpha { // (source alpha, one)
    static uint32_t blend(uint32_t s, uint32_t d) {
        const uint32_t a = factor256(s >> 24);
        const uint32_t added = scaleLanes(s & 0x00FF00FFu, a) | (scaleLanes((s >> 8) & 0x00FF00FFu, a) << 8);
        return addSaturated(added, d);
    }
};
struct Additive { // (one, one)
    static uint32_t blend(uint32_t s, uint32_t d) { return addSaturated(s, d); }
};

#if defined(__SSE2__)
// Four pixels of "over" blending at once, with the same arithmetic as the scalar StraightOver
// (Premultiplied false) and PremultipliedOver (true).
template <bool Premultiplied> inline void overFour(const uint8_t* source, uint8_t* target) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i all = _mm_set1_epi16(256);
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(target));
    auto half = [&](__m128i s16, __m128i d16) {
        // Each pixel's alpha in its four channels, as a factor of 0..256.
        __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        a = _mm_add_epi16(a, _mm_srli_epi16(a, 7));
        const __m128i k = _mm_sub_epi16(all, a);
        if (Premultiplied)
            return _mm_add_epi16(s16, _mm_srli_epi16(_mm_mullo_epi16(d16, k), 8));
        return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(s16, a), _mm_mullo_epi16(d16, k)), 8);
    };
    const __m128i low = half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    const __m128i high = half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(target), _mm_packus_epi16(low, high));
}
#endif

inline unsigned factorValue(BlendFactor f, const uint8_t* s, const uint8_t* d, int c) {
    switch (f) {
    case BlendFactor::Zero:
        return 0;
    case BlendFactor::One:
        return 255;
    case BlendFactor::SourceColor:
        return s[c];
    case BlendFactor::OneMinusSourceColor:
        return 255u - s[c];
    case BlendFactor::SourceAlpha:
        return s[3];
    case BlendFactor::OneMinusSourceAlpha:
        return 255u - s[3];
    case BlendFactor::DestinationColor:
        return d[c];
    case BlendFactor::OneMinusDestinationColor:
        return 255u - d[c];
    case BlendFactor::DestinationAlpha:
        return d[3];
    case BlendFactor::OneMinusDestinationAlpha:
        return 255u - d[3];
    }
    return 0;
}

class Raster {
public:
    Raster(Image& target, const AffineTransform& m) : target_(target), m_(m) {
        full_ = {0, 0, target.width(), target.height()};
        clip_ = full_;
    }

    void run(const DrawList& list) {
        for (const DrawCommand& command : list.commands()) {
            switch (command.kind) {
            case DrawCommandKind::Quad:
                drawQuad(command.quad);
                break;
            case DrawCommandKind::PushClipRect:
                pushClipRect(command.rect);
                break;
            case DrawCommandKind::BeginMask:
                beginMask(command.alphaThreshold, command.inverted);
                break;
            case DrawCommandKind::EndMask:
                endMask();
                break;
            case DrawCommandKind::PopClip:
                popClip();
                break;
            }
        }
    }

private:
    struct Level {
        bool isMask = false;
        PixelRect savedClip;
        const uint8_t* savedMask = nullptr;
        std::unique_ptr<std::vector<uint8_t>> plane;
    };

    void pushClipRect(const Rect& world) {
        const Rect r = m_.applyToRect(world);
        Level level;
        level.savedClip = clip_;
        level.savedMask = mask_;
        levels_.push_back(std::move(level));
        clip_ = clip_.intersect(pixelsCovering(r.minX(), r.minY(), r.maxX(), r.maxY()));
    }

    void beginMask(float threshold, bool inverted) {
        if (writing_) {
            logAt(LogLevel::Error, "rasterizer: a mask began inside a mask; ignored");
            return;
        }
        writing_ = std::make_unique<std::vector<uint8_t>>(std::size_t(full_.x1) * std::size_t(full_.y1), 0);
        threshold_ = threshold;
        inverted_ = inverted;
    }

    void endMask() {
        if (!writing_)
            return;
        auto plane = std::move(writing_);
        std::vector<uint8_t>& p = *plane;
        for (std::size_t i = 0; i < p.size(); ++i) {
            uint8_t v = inverted_ ? uint8_t(p[i] ? 0 : 255) : p[i];
            if (mask_ && !mask_[i])
                v = 0;
            p[i] = v;
        }
        Level level;
        level.isMask = true;
        level.savedClip = clip_;
        level.savedMask = mask_;
        mask_ = plane->data();
        level.plane = std::move(plane);
        levels_.push_back(std::move(level));
    }

    void popClip() {
        if (writing_)
            return; // a pop that belongs to nothing while a mask is being marked
        if (levels_.empty())
            return;
        clip_ = levels_.back().savedClip;
        mask_ = levels_.back().savedMask;
        levels_.pop_back();
    }

    void drawQuad(const DrawQuad& quad) {
        std::shared_ptr<const Image> picture = quad.image;
        if (!picture && quad.texture) {
            picture = quad.texture->pixels();
            if (!picture)
                return;
        }
        const uint8_t color[4] = {toByte(quad.color.r), toByte(quad.color.g), toByte(quad.color.b),
                                  toByte(quad.color.a)};
        if (!writing_) {
            const BlendFunction& b = quad.blend;
            using F = BlendFactor;
            if (b == BlendFunction(F::One, F::OneMinusSourceAlpha))
                fill<PremultipliedOver>(quad, picture.get(), color);
            else if (b == BlendFunction(F::SourceAlpha, F::OneMinusSourceAlpha))
                fill<StraightOver>(quad, picture.get(), color);
            else if (b == BlendFunction(F::SourceAlpha, F::One))
                fill<AdditiveAlpha>(quad, picture.get(), color);
            else if (b == BlendFunction(F::One, F::One))
                fill<Additive>(quad, picture.get(), color);
            else
                fill<void>(quad, picture.get(), color);
        } else {
            fill<void>(quad, picture.get(), color);
        }
    }

    template <class Blend> void fill(const DrawQuad& quad, const Image* picture, const uint8_t* color) {
        const Point p0 = m_.apply(quad.corners[DrawQuad::BottomLeft]);
        const Point p1 = m_.apply(quad.corners[DrawQuad::BottomRight]);
        const Point p2 = m_.apply(quad.corners[DrawQuad::TopLeft]);
        const double e1x = double(p1.x) - p0.x, e1y = double(p1.y) - p0.y;
        const double e2x = double(p2.x) - p0.x, e2y = double(p2.y) - p0.y;
        const double det = e1x * e2y - e1y * e2x;
        if (!(std::fabs(det) > 1e-9))
            return;
        // The fourth corner of a parallelogram (a triangle has three).
        const float p3x = quad.triangle ? p0.x : float(p1.x + e2x), p3y = quad.triangle ? p0.y : float(p1.y + e2y);
        const float minX = std::min({p0.x, p1.x, p2.x, p3x});
        const float maxX = std::max({p0.x, p1.x, p2.x, p3x});
        const float minY = std::min({p0.y, p1.y, p2.y, p3y});
        const float maxY = std::max({p0.y, p1.y, p2.y, p3y});
        const PixelRect area = clip_.intersect(pixelsCovering(minX, minY, maxX, maxY));
        if (area.empty())
            return;

        // The quad's own coordinates (s along the bottom edge, t up the left edge, 0..1) and the
        // picture coordinates, both linear in the pixel position.
        const double dsdx = e2y / det, dsdy = -e2x / det;
        const double dtdx = -e1y / det, dtdy = e1x / det;
        const Point t0 = quad.texCoords[DrawQuad::BottomLeft];
        const double du1 = double(quad.texCoords[DrawQuad::BottomRight].x) - t0.x;
        const double dv1 = double(quad.texCoords[DrawQuad::BottomRight].y) - t0.y;
        const double du2 = double(quad.texCoords[DrawQuad::TopLeft].x) - t0.x;
        const double dv2 = double(quad.texCoords[DrawQuad::TopLeft].y) - t0.y;

        // Picture pixels are taken from inside the quad's picture rectangle only, so that a frame
        // of an atlas never shows its neighbours.
        int umin = 0, umax = 0, vmin = 0, vmax = 0;
        if (picture) {
            float lo = quad.texCoords[0].x, hi = lo, vlo = quad.texCoords[0].y, vhi = vlo;
            for (int i = 0; i < (quad.triangle ? 3 : 4); ++i) {
                const Point& t = quad.texCoords[i];
                lo = std::min(lo, t.x);
                hi = std::max(hi, t.x);
                vlo = std::min(vlo, t.y);
                vhi = std::max(vhi, t.y);
            }
            umin = std::max(0, int(std::floor(lo)));
            umax = std::min(picture->width(), int(std::ceil(hi))) - 1;
            vmin = std::max(0, int(std::floor(vlo)));
            vmax = std::min(picture->height(), int(std::ceil(vhi))) - 1;
            if (umax < umin || vmax < vmin)
                return;
        }
        const bool plainColor = color[0] == 255 && color[1] == 255 && color[2] == 255 && color[3] == 255;
        const std::size_t width = std::size_t(full_.x1);

        Span span;
        span.picture = picture;
        span.color = color;
        span.blend = &quad.blend;
        span.umin = umin;
        span.umax = umax;
        span.vmin = vmin;
        span.vmax = vmax;
        const double dudx = dsdx * du1 + dtdx * du2, dvdx = dsdx * dv1 + dtdx * dv2;
        span.du = int64_t(std::llround(dudx * 65536.0));
        span.dv = int64_t(std::llround(dvdx * 65536.0));

        for (int y = area.y0; y < area.y1; ++y) {
            const double cy = y + 0.5 - p0.y;
            const double cx0 = area.x0 + 0.5 - p0.x;
            const double sRow = cx0 * dsdx + cy * dsdy;
            const double tRow = cx0 * dtdx + cy * dtdy;
            const bool triangle = quad.triangle;
            auto inside = [&](int x) {
                const double k = x - area.x0;
                const double s = sRow + k * dsdx, t = tRow + k * dtdx;
                // A triangle leaves out its edge from the first corner to the third, which the next
                // triangle of a fan takes (as its edge from the first corner to the second): pixels
                // on the shared edge are drawn once.
                return triangle ? s > 0.0 && t >= 0.0 && s + t < 1.0 : s >= 0.0 && s < 1.0 && t >= 0.0 && t < 1.0;
            };
            // The row's span inside the quad: bounded from the linear forms with a pixel of margin,
            // then tightened at both ends (the inside of a parallelogram is convex).
            int xa = area.x0, xb = area.x1;
            narrow(sRow, dsdx, xa, xb, area.x0);
            narrow(tRow, dtdx, xa, xb, area.x0);
            if (triangle)
                narrow(sRow + tRow, dsdx + dtdx, xa, xb, area.x0);
            while (xa < xb && !inside(xa))
                ++xa;
            while (xb > xa && !inside(xb - 1))
                --xb;
            if (xa >= xb)
                continue;
            span.x0 = xa;
            span.x1 = xb;
            span.row = target_.row(y);
            span.mask = mask_ ? mask_ + std::size_t(y) * width : nullptr;
            if (picture) {
                const double k = xa - area.x0;
                const double s = sRow + k * dsdx, t = tRow + k * dtdx;
                span.u = int64_t(std::llround((t0.x + s * du1 + t * du2) * 65536.0));
                span.v = int64_t(std::llround((t0.y + s * dv1 + t * dv2) * 65536.0));
            }
            if (writing_) {
                markMask(span, writing_->data() + std::size_t(y) * width);
                continue;
            }
            if (picture) {
                if (plainColor)
                    span.mask ? spanLoop<Blend, true, false, true>(span) : spanLoop<Blend, true, false, false>(span);
                else
                    span.mask ? spanLoop<Blend, true, true, true>(span) : spanLoop<Blend, true, true, false>(span);
            } else {
                span.mask ? spanLoop<Blend, false, false, true>(span) : spanLoop<Blend, false, false, false>(span);
            }
        }
    }

    // One row of a quad: pixels x0..x1 of `row`, picture coordinates in 16.16 fixed point.
    struct Span {
        int x0 = 0, x1 = 0;
        uint8_t* row = nullptr;
        const uint8_t* mask = nullptr;
        const Image* picture = nullptr;
        const uint8_t* color = nullptr;
        const BlendFunction* blend = nullptr;
        int64_t u = 0, v = 0, du = 0, dv = 0;
        int umin = 0, umax = 0, vmin = 0, vmax = 0;
    };

    // The source pixel at the span's current position (the picture pixel times the colour, or the
    // colour alone).
    template <bool Textured, bool Modulate>
    static inline void sourcePixel(const Span& span, int64_t u, int64_t v, uint8_t* src) {
        if (Textured) {
            const int iu = std::min(std::max(int(u >> 16), span.umin), span.umax);
            const int iv = std::min(std::max(int(v >> 16), span.vmin), span.vmax);
            const uint8_t* texel = span.picture->row(iv) + std::size_t(iu) * 4;
            if (Modulate) {
                for (int c = 0; c < 4; ++c)
                    src[c] = uint8_t(div255(unsigned(texel[c]) * span.color[c]));
            } else {
                std::memcpy(src, texel, 4);
            }
        } else {
            std::memcpy(src, span.color, 4);
        }
    }

    static inline uint32_t modulate(uint32_t texel, const uint8_t* color) {
        uint32_t out = 0;
        for (int c = 0; c < 4; ++c)
            out |= div255(((texel >> (8 * c)) & 0xFFu) * color[c]) << (8 * c);
        return out;
    }

    // Everything the loop needs is copied into locals first: the pixel stores may alias any byte,
    // which would otherwise make the compiler read the span again for every pixel.
    template <class Blend, bool Textured, bool Modulate, bool Masked> static void spanLoop(const Span& span) {
        uint8_t* d = span.row + std::size_t(span.x0) * 4;
        uint8_t* const end = span.row + std::size_t(span.x1) * 4;
        const uint8_t* mask = Masked ? span.mask + span.x0 : nullptr;
        const BlendFunction blend = *span.blend;
        const uint8_t color[4] = {span.color[0], span.color[1], span.color[2], span.color[3]};
        if (!Textured) {
            const uint32_t src = load(color);
            for (; d < end; d += 4) {
                if (Masked && !*mask++)
                    continue;
                blendWord<Blend>(blend, src, d);
            }
            return;
        }
        const int umin = span.umin, umax = span.umax, vmin = span.vmin, vmax = span.vmax;
        const int64_t du = span.du, dv = span.dv;
        int64_t u = span.u, v = span.v;
        const uint8_t* const pixels = span.picture->pixels();
        const std::size_t stride = span.picture->rowBytes();
        // u and v change linearly along the span, so when both ends fall inside the picture
        // rectangle every pixel between does, and no clamping is needed.
        const int64_t steps = int64_t(span.x1 - span.x0 - 1);
        const int64_t uLast = u + du * steps, vLast = v + dv * steps;
        const bool inside = std::min(u, uLast) >> 16 >= umin && std::max(u, uLast) >> 16 <= umax &&
                            std::min(v, vLast) >> 16 >= vmin && std::max(v, vLast) >> 16 <= vmax;
        if (dv == 0 && inside) {
            const uint8_t* texels = pixels + std::size_t(v >> 16) * stride;
#if defined(__SSE2__)
            // One picture pixel per frame pixel (no scale, no turn): four at a time.
            constexpr bool over =
                std::is_same<Blend, StraightOver>::value || std::is_same<Blend, PremultipliedOver>::value;
            if (over && !Modulate && !Masked && du == 65536) {
                const uint8_t* from = texels + std::size_t(u >> 16) * 4;
                for (; end - d >= 16; d += 16, from += 16, u += 4 * du)
                    overFour<std::is_same<Blend, PremultipliedOver>::value>(from, d);
            }
#endif
            for (; d < end; d += 4, u += du) {
                if (Masked && !*mask++)
                    continue;
                uint32_t src = load(texels + std::size_t(u >> 16) * 4);
                if (Modulate)
                    src = modulate(src, color);
                blendWord<Blend>(blend, src, d);
            }
            return;
        }
        if (dv == 0) {
            // The picture row stays the same along the span (no turn): only u moves.
            const int iv = std::min(std::max(int(v >> 16), vmin), vmax);
            const uint8_t* texels = pixels + std::size_t(iv) * stride;
            for (; d < end; d += 4, u += du) {
                if (Masked && !*mask++)
                    continue;
                const int iu = std::min(std::max(int(u >> 16), umin), umax);
                uint32_t src = load(texels + std::size_t(iu) * 4);
                if (Modulate)
                    src = modulate(src, color);
                blendWord<Blend>(blend, src, d);
            }
            return;
        }
        for (; d < end; d += 4, u += du, v += dv) {
            if (Masked && !*mask++)
                continue;
            const int iu = std::min(std::max(int(u >> 16), umin), umax);
            const int iv = std::min(std::max(int(v >> 16), vmin), vmax);
            uint32_t src = load(pixels + std::size_t(iv) * stride + std::size_t(iu) * 4);
            if (Modulate)
                src = modulate(src, color);
            blendWord<Blend>(blend, src, d);
        }
    }

    template <class Blend> static inline void blendWord(const BlendFunction& b, uint32_t src, uint8_t* d) {
        if constexpr (std::is_void<Blend>::value) {
            uint8_t s[4];
            store(s, src);
            blendPixel<Blend>(b, s, d);
        } else {
            store(d, Blend::blend(src, load(d)));
        }
    }

    void markMask(const Span& span, uint8_t* plane) const {
        int64_t u = span.u, v = span.v;
        for (int x = span.x0; x < span.x1; ++x, u += span.du, v += span.dv) {
            uint8_t src[4];
            if (span.picture)
                sourcePixel<true, true>(span, u, v, src);
            else
                sourcePixel<false, false>(span, u, v, src);
            if (threshold_ >= 1.f || src[3] > threshold_ * 255.f)
                plane[x] = 255;
        }
    }

    template <class Blend> static void blendPixel(const BlendFunction& b, const uint8_t* s, uint8_t* d) {
        if constexpr (std::is_void<Blend>::value) {
            uint8_t out[4];
            for (int c = 0; c < 4; ++c) {
                const unsigned fs = factorValue(b.source, s, d, c);
                const unsigned fd = factorValue(b.destination, s, d, c);
                out[c] = uint8_t(std::min(255u, div255(s[c] * fs + d[c] * fd)));
            }
            std::memcpy(d, out, 4);
        } else {
            store(d, Blend::blend(load(s), load(d)));
        }
    }

    // Narrows [xa, xb) to the pixels where 0 <= value(x) < 1, value(x) = base + (x - x0) * slope,
    // with a pixel of margin (the exact test runs per pixel).
    static void narrow(double base, double slope, int& xa, int& xb, int x0) {
        if (slope == 0.0) {
            if (!(base >= -1e-9 && base < 1.0 + 1e-9))
                xb = xa;
            return;
        }
        double lo = (0.0 - base) / slope, hi = (1.0 - base) / slope;
        if (lo > hi)
            std::swap(lo, hi);
        const double from = std::floor(lo) - 1.0 + x0, to = std::ceil(hi) + 1.0 + x0;
        if (from > xa)
            xa = from > double(xb) ? xb : int(from);
        if (to < xb)
            xb = to < double(xa) ? xa : int(to);
    }

    Image& target_;
    AffineTransform m_;
    PixelRect full_;
    PixelRect clip_;
    const uint8_t* mask_ = nullptr;
    std::vector<Level> levels_;
    std::unique_ptr<std::vector<uint8_t>> writing_;
    float threshold_ = 1.f;
    bool inverted_ = false;
};

} // namespace

FrameGeometry FrameGeometry::oneToOne(int width, int height) {
    FrameGeometry g;
    g.width = width;
    g.height = height;
    g.designToPixels.a = 1.f;
    g.designToPixels.d = -1.f;
    g.designToPixels.tx = 0.f;
    g.designToPixels.ty = float(height);
    return g;
}

void SoftwareRasterizer::draw(const DrawList& list, const AffineTransform& designToPixels, Image& target) {
    if (target.empty())
        return;
    Raster(target, designToPixels).run(list);
}

void SoftwareRasterizer::drawFrame(const DrawList& list, const FrameGeometry& geometry) {
    if (geometry.width <= 0 || geometry.height <= 0 || geometry.width > Image::kMaxSide ||
        geometry.height > Image::kMaxSide) {
        if (frame_.width() != 0 || frames_ == 0)
            logAt(LogLevel::Error, "rasterizer: no frame of %d x %d", geometry.width, geometry.height);
        frame_ = Image();
        ++frames_;
        return;
    }
    if (frame_.width() != geometry.width || frame_.height() != geometry.height)
        frame_ = Image(geometry.width, geometry.height);
    frame_.fill(clear_);
    draw(list, geometry.designToPixels, frame_);
    // The screen shows no alpha.
    uint8_t* p = frame_.pixels();
    for (std::size_t i = 3; i < frame_.byteCount(); i += 4)
        p[i] = 255;
    ++frames_;
}

bool SoftwareRasterizer::writeFramePng(const std::string& path) const {
    if (frame_.empty()) {
        logAt(LogLevel::Error, "rasterizer: no frame to write to %s", path.c_str());
        return false;
    }
    return frame_.writePng(path);
}

} // namespace engine
