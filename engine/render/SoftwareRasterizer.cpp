#include "engine/render/SoftwareRasterizer.h"

#include "engine/base/Log.h"
#include "engine/image/Texture.h"
#include "engine/render/RasterWorkers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <thread>
#include <type_traits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// Processors of the x86-64 kind that have AVX2 blend runs of one picture pixel per frame pixel eight at a time; the
// code for them is chosen when the program runs.
#if defined(__SSE2__) && defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define RASTER_EIGHT_AT_ONCE 1
#include <immintrin.h>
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
// An opaque source under either over function: every source pixel has an alpha of 255, which
// both give back unchanged, so the pixel is stored as it is.
struct Copy {
    static uint32_t blend(uint32_t s, uint32_t) { return s; }
};

// The alpha byte of a pixel word.
constexpr uint32_t kAlphaBits = 0xFF000000u;

// Exactly std::llround (halves away from zero) for values well inside the 64-bit range, without
// a library call: the fraction left after truncation is exact.
inline int64_t roundToInt64(double v) {
    int64_t i = int64_t(v);
    const double rest = v - double(i);
    if (rest >= 0.5)
        ++i;
    else if (rest <= -0.5)
        --i;
    return i;
}

// Picture positions are kept within this many picture pixels of the origin, so that a huge or
// endless rectangle still converts to 16.16 fixed point and steps without overflow.
constexpr double kPositionLimit = double(1 << 24);

inline double clampPosition(double v) {
    return v > kPositionLimit ? kPositionLimit : v < -kPositionLimit ? -kPositionLimit : v;
}

#if defined(__SSE2__)
// The blend functions that have a form for four pixels at once, with the same arithmetic as the
// scalar ones.
template <class Blend> struct FourAtOnce : std::false_type {};
template <> struct FourAtOnce<StraightOver> : std::true_type {};
template <> struct FourAtOnce<PremultipliedOver> : std::true_type {};
template <> struct FourAtOnce<AdditiveAlpha> : std::true_type {};
template <> struct FourAtOnce<Additive> : std::true_type {};
template <> struct FourAtOnce<Copy> : std::true_type {};

// Each pixel's alpha in its four 16-bit channels, as a factor of 0..256.
inline __m128i alphaFactors(__m128i pixels16) {
    __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    return _mm_add_epi16(a, _mm_srli_epi16(a, 7));
}

// Four pixels blended onto four at `target`; with `Opaque`, the stored alpha is 255.
template <class Blend, bool Opaque> inline void blendFour(__m128i s, uint8_t* target) {
    __m128i* const at = reinterpret_cast<__m128i*>(target);
    if constexpr (std::is_same<Blend, Copy>::value) {
        _mm_storeu_si128(at, s);
        return;
    }
    const __m128i alpha = _mm_set1_epi32(Opaque ? int(kAlphaBits) : 0);
    if constexpr (std::is_same<Blend, StraightOver>::value || std::is_same<Blend, PremultipliedOver>::value) {
        // Four opaque pixels (map tiles, most of a frame) give themselves: their alpha factor is 256 and what lies
        // below is multiplied by 0, so the pixels are stored as they are.
        const __m128i opaque = _mm_cmpeq_epi32(_mm_srli_epi32(s, 24), _mm_set1_epi32(255));
        if (_mm_movemask_epi8(opaque) == 0xFFFF) {
            _mm_storeu_si128(at, s);
            return;
        }
    }
    if constexpr (std::is_same<Blend, StraightOver>::value) {
        // Four clear pixels (the space around glyphs and figures) leave what is below as it is.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(s, 24), _mm_setzero_si128())) == 0xFFFF)
            return;
    }
    const __m128i d = _mm_loadu_si128(at);
    if constexpr (std::is_same<Blend, Additive>::value) {
        _mm_storeu_si128(at, _mm_or_si128(_mm_adds_epu8(s, d), alpha));
        return;
    }
    const __m128i zero = _mm_setzero_si128();
    auto half = [&](__m128i s16, __m128i d16) {
        const __m128i a = alphaFactors(s16);
        if constexpr (std::is_same<Blend, AdditiveAlpha>::value)
            return _mm_srli_epi16(_mm_mullo_epi16(s16, a), 8);
        const __m128i k = _mm_sub_epi16(_mm_set1_epi16(256), a);
        if constexpr (std::is_same<Blend, PremultipliedOver>::value)
            return _mm_add_epi16(s16, _mm_srli_epi16(_mm_mullo_epi16(d16, k), 8));
        return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(s16, a), _mm_mullo_epi16(d16, k)), 8);
    };
    const __m128i low = half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    const __m128i high = half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    const __m128i out = _mm_packus_epi16(low, high);
    _mm_storeu_si128(at, _mm_or_si128(std::is_same<Blend, AdditiveAlpha>::value ? _mm_adds_epu8(out, d) : out, alpha));
}

// Four pixels times a colour (its channels in 16-bit lanes, twice), rounded as div255 does.
inline __m128i modulateFour(__m128i s, __m128i color16) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i rounding = _mm_set1_epi16(128);
    auto half = [&](__m128i s16) {
        const __m128i t = _mm_add_epi16(_mm_mullo_epi16(s16, color16), rounding);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    return _mm_packus_epi16(half(_mm_unpacklo_epi8(s, zero)), half(_mm_unpackhi_epi8(s, zero)));
}

// Up to three pixels through the four-pixel blend: copied out with the last one repeated, blended, copied back.
template <class Blend, bool Opaque, bool Modulate>
inline void blendFewer(const uint8_t* from, uint8_t* d, std::size_t pixels, __m128i color16) {
    uint32_t source[4], target[4];
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t at = std::min(i, pixels - 1) * 4;
        source[i] = load(from + at);
        target[i] = load(d + at);
    }
    __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source));
    if (Modulate)
        s = modulateFour(s, color16);
    blendFour<Blend, Opaque>(s, reinterpret_cast<uint8_t*>(target));
    for (std::size_t i = 0; i < pixels; ++i)
        store(d + i * 4, target[i]);
}
#endif

#if defined(RASTER_EIGHT_AT_ONCE)
bool eightAtOnce() {
    static const bool supported = __builtin_cpu_supports("avx2");
    return supported;
}

// The eight-pixel forms of alphaFactors, modulateFour and blendFour, with the same arithmetic.
__attribute__((target("avx2"))) inline __m256i alphaFactorsEight(__m256i pixels16) {
    const __m256i a =
        _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(pixels16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    return _mm256_add_epi16(a, _mm256_srli_epi16(a, 7));
}

__attribute__((target("avx2"))) inline __m256i modulateEight(__m256i s, __m256i color16) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i rounding = _mm256_set1_epi16(128);
    const __m256i lo = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(s, zero), color16), rounding);
    const __m256i hi = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(s, zero), color16), rounding);
    return _mm256_packus_epi16(_mm256_srli_epi16(_mm256_add_epi16(lo, _mm256_srli_epi16(lo, 8)), 8),
                               _mm256_srli_epi16(_mm256_add_epi16(hi, _mm256_srli_epi16(hi, 8)), 8));
}

template <class Blend, bool Opaque>
__attribute__((target("avx2"))) inline __m256i blendHalvesEight(__m256i s16, __m256i d16) {
    const __m256i a = alphaFactorsEight(s16);
    const __m256i k = _mm256_sub_epi16(_mm256_set1_epi16(256), a);
    if constexpr (std::is_same<Blend, PremultipliedOver>::value)
        return _mm256_add_epi16(s16, _mm256_srli_epi16(_mm256_mullo_epi16(d16, k), 8));
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(s16, a), _mm256_mullo_epi16(d16, k)), 8);
}

// Blends the run of pixels from `d` to `end`, eight at a time and the last one to seven together (their pictures
// pixels read and their frame pixels written alone), taking one picture pixel per frame pixel from `from`. The over
// blends only; other blends draw nothing here.
// With `white` (the picture's colour channels all 255, the colour's alpha 255: a glyph's picture in an opaque colour),
// a picture pixel times the colour is the colour with the pixel's alpha, which is what it is made into.
template <class Blend, bool Opaque, bool Modulate>
__attribute__((target("avx2"), always_inline)) inline void
blendRunEightInline(const uint8_t* from, uint8_t* d, const uint8_t* end, const uint8_t* color, bool white) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alpha = _mm256_set1_epi32(Opaque ? int(kAlphaBits) : 0);
    const __m256i full = _mm256_set1_epi32(255);
    const __m256i color16 =
        _mm256_setr_epi16(color[0], color[1], color[2], color[3], color[0], color[1], color[2], color[3], color[0],
                          color[1], color[2], color[3], color[0], color[1], color[2], color[3]);
    const __m256i alphaOnly = _mm256_set1_epi32(int(kAlphaBits));
    const __m256i tint = _mm256_set1_epi32(int(uint32_t(color[0]) | uint32_t(color[1]) << 8 | uint32_t(color[2]) << 16));
    for (; end - d >= 32; d += 32, from += 32) {
        __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
        if constexpr (Modulate && std::is_same<Blend, StraightOver>::value) {
            // Eight clear picture pixels stay clear whatever the colour: nothing to work out.
            if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_srli_epi32(s, 24), zero)) == -1)
                continue;
        }
        if (Modulate)
            s = white ? _mm256_or_si256(_mm256_and_si256(s, alphaOnly), tint) : modulateEight(s, color16);
        __m256i* const at = reinterpret_cast<__m256i*>(d);
        const __m256i sourceAlpha = _mm256_srli_epi32(s, 24);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(sourceAlpha, full)) == -1) {
            _mm256_storeu_si256(at, s);
            continue;
        }
        if constexpr (std::is_same<Blend, StraightOver>::value) {
            if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(sourceAlpha, zero)) == -1)
                continue;
        }
        const __m256i below = _mm256_loadu_si256(at);
        const __m256i low =
            blendHalvesEight<Blend, Opaque>(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(below, zero));
        const __m256i high =
            blendHalvesEight<Blend, Opaque>(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(below, zero));
        _mm256_storeu_si256(at, _mm256_or_si256(_mm256_packus_epi16(low, high), alpha));
    }
    if (d < end) {
        // The lanes past the run read nothing and are not written.
        const int left = int(end - d) / 4;
        const __m256i lanes = _mm256_cmpgt_epi32(_mm256_set1_epi32(left), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
        __m256i s = _mm256_maskload_epi32(reinterpret_cast<const int*>(from), lanes);
        if (Modulate)
            s = white ? _mm256_or_si256(_mm256_and_si256(s, alphaOnly), tint) : modulateEight(s, color16);
        int* const at = reinterpret_cast<int*>(d);
        const __m256i below = _mm256_maskload_epi32(at, lanes);
        const __m256i low =
            blendHalvesEight<Blend, Opaque>(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(below, zero));
        const __m256i high =
            blendHalvesEight<Blend, Opaque>(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(below, zero));
        _mm256_maskstore_epi32(at, lanes, _mm256_or_si256(_mm256_packus_epi16(low, high), alpha));
    }
}

template <class Blend, bool Opaque, bool Modulate>
__attribute__((target("avx2"))) void blendRunEight(const uint8_t* from, uint8_t* d, const uint8_t* end,
                                                   const uint8_t* color, bool white) {
    blendRunEightInline<Blend, Opaque, Modulate>(from, d, end, color, white);
}
#endif

// The frame rows a quad draws into are asked for this many rows ahead of the row being drawn: a small picture's rows
// lie a frame row apart, too far for the processor to foresee, and a blend waits for the pixels below it.
constexpr int kPrefetchRows = 8;

inline void prefetchPixels(const uint8_t* row, int x0, int x1) {
    const uint8_t* const last = row + std::size_t(x1) * 4 - 1;
    for (const uint8_t* p = row + std::size_t(x0) * 4; p < last; p += 64)
        __builtin_prefetch(p);
    __builtin_prefetch(last);
}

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

enum class BlendKind { PremultipliedOver, StraightOver, AdditiveAlpha, Additive, General };

// What a quad needs for drawing, worked out once per frame: every band of rows draws from it.
struct PreparedQuad {
    bool drawable = false;
    bool triangle = false;
    bool plainColor = false;
    bool whitePicture = false; // every picture pixel's colour channels are 255
    // Every pixel it draws is opaque and taken as it is (an over blend of an opaque picture, or
    // of a colour, at full opacity): what lies below does not show.
    bool cover = false;
    BlendKind kind = BlendKind::General;
    BlendFunction blend;
    uint8_t color[4] = {0, 0, 0, 0};
    const Image* picture = nullptr;
    // The picture's rows outside whose spans every pixel is fully transparent, when the picture
    // knows them and the blend leaves what lies below such a pixel as it is: a row is drawn only
    // where it takes texels inside its span.
    const std::vector<Image::AlphaSpan>* alphaSpans = nullptr;
    PixelRect bounds;
    double p0x = 0, p0y = 0;
    // The quad's own coordinates (s along the bottom edge, t up the left edge, 0..1) and the
    // picture coordinates, both linear in the pixel position.
    double dsdx = 0, dsdy = 0, dtdx = 0, dtdy = 0;
    // For narrowing rows: 1 / dsdx, 1 / dtdx, 1 / (dsdx + dtdx), or 0 where a slope is too small
    // for its inverse to be safe.
    double inverseDsdx = 0, inverseDtdx = 0, inverseDsdxDtdx = 0;
    double u0 = 0, v0 = 0, du1 = 0, dv1 = 0, du2 = 0, dv2 = 0;
    int64_t du = 0, dv = 0;
    int umin = 0, umax = 0, vmin = 0, vmax = 0;
};

BlendKind blendKind(const BlendFunction& b) {
    using F = BlendFactor;
    if (b == BlendFunction(F::One, F::OneMinusSourceAlpha))
        return BlendKind::PremultipliedOver;
    if (b == BlendFunction(F::SourceAlpha, F::OneMinusSourceAlpha))
        return BlendKind::StraightOver;
    if (b == BlendFunction(F::SourceAlpha, F::One))
        return BlendKind::AdditiveAlpha;
    if (b == BlendFunction(F::One, F::One))
        return BlendKind::Additive;
    return BlendKind::General;
}

// Fills `q`, which holds what a PreparedQuad starts with.
void prepare(const DrawQuad& quad, const AffineTransform& m, PreparedQuad& q) {
    const Image* picture = quad.image.get();
    if (!picture && quad.texture) {
        picture = quad.texture->pixels().get();
        if (!picture)
            return;
    }
    const Point p0 = m.apply(quad.corners[DrawQuad::BottomLeft]);
    const Point p1 = m.apply(quad.corners[DrawQuad::BottomRight]);
    const Point p2 = m.apply(quad.corners[DrawQuad::TopLeft]);
    const double e1x = double(p1.x) - p0.x, e1y = double(p1.y) - p0.y;
    const double e2x = double(p2.x) - p0.x, e2y = double(p2.y) - p0.y;
    const double det = e1x * e2y - e1y * e2x;
    if (!(std::fabs(det) > 1e-9) || !std::isfinite(det))
        return;
    // The fourth corner of a parallelogram (a triangle has three).
    const float p3x = quad.triangle ? p0.x : float(p1.x + e2x), p3y = quad.triangle ? p0.y : float(p1.y + e2y);
    q.bounds = pixelsCovering(std::min({p0.x, p1.x, p2.x, p3x}), std::min({p0.y, p1.y, p2.y, p3y}),
                              std::max({p0.x, p1.x, p2.x, p3x}), std::max({p0.y, p1.y, p2.y, p3y}));
    if (q.bounds.empty())
        return;
    q.p0x = p0.x;
    q.p0y = p0.y;
    q.dsdx = e2y / det;
    q.dsdy = -e2x / det;
    q.dtdx = -e1y / det;
    q.dtdy = e1x / det;
    auto inverse = [](double slope) { return std::fabs(slope) > 1e-12 ? 1.0 / slope : 0.0; };
    q.inverseDsdx = inverse(q.dsdx);
    q.inverseDtdx = inverse(q.dtdx);
    q.inverseDsdxDtdx = inverse(q.dsdx + q.dtdx);

    if (picture) {
        // Picture pixels are taken from inside the quad's picture rectangle only, so that a frame
        // of an atlas never shows its neighbours. The rectangle is brought inside the picture
        // before it becomes whole numbers: a huge or endless one from a damaged file reads
        // nothing outside.
        const int corners = quad.triangle ? 3 : 4;
        float lo = quad.texCoords[0].x, hi = lo, vlo = quad.texCoords[0].y, vhi = vlo;
        for (int i = 0; i < corners; ++i) {
            const Point& t = quad.texCoords[i];
            if (std::isnan(t.x) || std::isnan(t.y))
                return;
            lo = std::min(lo, t.x);
            hi = std::max(hi, t.x);
            vlo = std::min(vlo, t.y);
            vhi = std::max(vhi, t.y);
        }
        const float w = float(picture->width()), h = float(picture->height());
        q.umin = int(std::floor(std::min(std::max(lo, 0.f), w)));
        q.umax = int(std::ceil(std::min(std::max(hi, 0.f), w))) - 1;
        q.vmin = int(std::floor(std::min(std::max(vlo, 0.f), h)));
        q.vmax = int(std::ceil(std::min(std::max(vhi, 0.f), h))) - 1;
        if (q.umax < q.umin || q.vmax < q.vmin)
            return;
        const Point t0 = quad.texCoords[DrawQuad::BottomLeft];
        q.u0 = t0.x;
        q.v0 = t0.y;
        q.du1 = double(quad.texCoords[DrawQuad::BottomRight].x) - t0.x;
        q.dv1 = double(quad.texCoords[DrawQuad::BottomRight].y) - t0.y;
        q.du2 = double(quad.texCoords[DrawQuad::TopLeft].x) - t0.x;
        q.dv2 = double(quad.texCoords[DrawQuad::TopLeft].y) - t0.y;
        const double dudx = q.dsdx * q.du1 + q.dtdx * q.du2, dvdx = q.dsdx * q.dv1 + q.dtdx * q.dv2;
        if (!std::isfinite(dudx) || !std::isfinite(dvdx))
            return;
        q.du = roundToInt64(clampPosition(dudx) * 65536.0);
        q.dv = roundToInt64(clampPosition(dvdx) * 65536.0);
    }
    q.picture = picture;
    q.color[0] = toByte(quad.color.r);
    q.color[1] = toByte(quad.color.g);
    q.color[2] = toByte(quad.color.b);
    q.color[3] = toByte(quad.color.a);
    q.plainColor = q.color[0] == 255 && q.color[1] == 255 && q.color[2] == 255 && q.color[3] == 255;
    q.whitePicture = picture && picture->whiteWhenSpansFound();
    q.blend = quad.blend;
    q.kind = blendKind(quad.blend);
    q.cover = (q.kind == BlendKind::StraightOver || q.kind == BlendKind::PremultipliedOver) && q.color[3] == 255 &&
              (!picture || (!quad.image && quad.texture && quad.texture->opaque()));
    // A source alpha of 0 (whatever the colour multiplies it by) weighs the source by 0 and what lies below by 1
    // under these two blends.
    if (picture && !q.cover && (q.kind == BlendKind::StraightOver || q.kind == BlendKind::AdditiveAlpha)) {
        const std::vector<Image::AlphaSpan>* spans = picture->alphaSpans();
        if (spans && spans->size() == std::size_t(picture->height()))
            q.alphaSpans = spans;
    }
    q.triangle = quad.triangle;
    q.drawable = true;
}

// The rows of the picture being drawn into. The bands write through it on their own threads:
// it is taken once per pass, since the picture's writable row() also forgets its alpha spans,
// and so writes a flag that each band would otherwise write at the same time.
struct TargetRows {
    explicit TargetRows(Image& image)
        : pixels(image.pixels()), rowBytes(image.rowBytes()), width(image.width()), height(image.height()) {}
    uint8_t* row(int y) const { return pixels + std::size_t(y) * rowBytes; }

    uint8_t* pixels;
    std::size_t rowBytes;
    int width, height;
};

// Where the rows of a picture shown upright (see Raster::fillUpright) meet the picture: `cx0`, the centre of the drawn
// area's first pixel across from the quad's first corner; `s`, the quad coordinate along the rows at the rows' first
// pixel; `k`, that pixel's distance from the area's left edge.
struct UprightRows {
    double cx0 = 0, s = 0, k = 0;
    // False when row y lies outside the quad; else `v`, the row's picture row in 16.16 fixed point (not clamped).
    bool pictureRow(const PreparedQuad& quad, int y, int64_t& v) const {
        const double t = cx0 * quad.dtdx + (y + 0.5 - quad.p0y) * quad.dtdy;
        if (!(t >= 0.0 && t < 1.0))
            return false;
        v = roundToInt64(clampPosition(quad.v0 + s * quad.dv1 + (t + k * quad.dtdx) * quad.dv2) * 65536.0);
        return true;
    }
};

#if defined(RASTER_EIGHT_AT_ONCE)
// The rows y0..y1 of a picture shown upright one picture pixel per frame pixel under an over blend, pixels xa..xb of
// each taking the picture's columns from `column` on, every one inside the picture rectangle (a label, a sprite): each
// row's picture row is clamped to the rectangle as the span loop clamps it, the row narrowed to the pixels its picture
// row's alpha spans cover, and blended eight pixels at a time. Gives the pixels written.
template <class Blend, bool Opaque, bool Modulate>
__attribute__((target("avx2"))) std::size_t drawUprightEight(const PreparedQuad& quad, const UprightRows& upright,
                                                             const TargetRows& target, int y0, int y1, int xa, int xb,
                                                             int column) {
    const uint8_t* const pixels = quad.picture->pixels();
    const std::size_t stride = quad.picture->rowBytes();
    const bool white = quad.whitePicture && quad.color[3] == 255;
    // The rows are planned a batch at a time before any is drawn: each row's place in the picture is a chain of
    // arithmetic that depends on no other row's, and worked out apart from the blends its steps overlap.
    struct Row {
        int y, x0, x1, iv;
    };
    constexpr int kBatch = 32;
    Row plan[kBatch];
    std::size_t written = 0;
    for (int from = y0; from < y1; from += kBatch) {
        const int to = std::min(y1, from + kBatch);
        int planned = 0;
        for (int y = from; y < to; ++y) {
            int64_t v = 0;
            if (!upright.pictureRow(quad, y, v))
                continue;
            Row& row = plan[planned];
            row.y = y;
            row.iv = std::min(std::max(int(v >> 16), quad.vmin), quad.vmax);
            row.x0 = xa;
            row.x1 = xb;
            if (quad.alphaSpans) {
                // Pixel xa + i takes column `column` + i.
                const Image::AlphaSpan& shown = (*quad.alphaSpans)[std::size_t(row.iv)];
                row.x0 = std::max(xa, xa + (shown.first - column));
                row.x1 = std::min(xb, xa + (shown.end - column));
            }
            planned += row.x0 < row.x1;
        }
        for (int i = 0; i < planned; ++i) {
            const Row& row = plan[i];
            if (row.y + kPrefetchRows < y1)
                prefetchPixels(target.row(row.y + kPrefetchRows), xa, xb);
            written += std::size_t(row.x1 - row.x0);
            uint8_t* const pixelsOut = target.row(row.y);
            blendRunEightInline<Blend, Opaque, Modulate>(
                pixels + std::size_t(row.iv) * stride + std::size_t(column + (row.x0 - xa)) * 4,
                pixelsOut + std::size_t(row.x0) * 4, pixelsOut + std::size_t(row.x1) * 4, quad.color, white);
        }
    }
    return written;
}
#endif

// Draws the commands of a list into the rows `band` of the target. Bands of one picture can be
// drawn at the same time: each keeps its own clip and mask state, and every pixel's result
// depends only on its own row, so the bands together give the pixels of one whole pass.
class Raster {
public:
    // With `opaque`, every pixel written is given an alpha of 255 (a frame that ends opaque and
    // whose quads never read the alpha below them).
    Raster(const TargetRows& target, const AffineTransform& m, const PixelRect& band, const std::vector<PreparedQuad>& quads,
           bool vectorized, bool logs, bool opaque = false)
        : target_(target), m_(m), quads_(quads), vectorized_(vectorized), logs_(logs), opaque_(opaque) {
        full_ = band;
        clip_ = full_;
    }

    // The frame pixels written so far (each pixel of each span drawn, masks not counted).
    std::size_t pixelsWritten() const { return written_; }

    // Where an axis-aligned parallelogram lies in `area`: every row it touches covers the same
    // pixels [xa, xb). Empty when it touches none, or when its sides do not follow the axes.
    struct AxisRows {
        bool axisAligned = false;
        bool sAlongRow = false;
        int xa = 0, xb = 0;
    };
    static AxisRows axisRows(const PreparedQuad& quad, const PixelRect& area) {
        AxisRows rows;
        const bool sAlongRow = !quad.triangle && quad.dsdy == 0.0 && quad.dtdx == 0.0;
        const bool tAlongRow = !quad.triangle && quad.dsdx == 0.0 && quad.dtdy == 0.0;
        if (!sAlongRow && !tAlongRow)
            return rows;
        rows.axisAligned = true;
        rows.sAlongRow = sAlongRow;
        const double cx0 = area.x0 + 0.5 - quad.p0x;
        const double cy = area.y0 + 0.5 - quad.p0y;
        const double base = sAlongRow ? cx0 * quad.dsdx + cy * quad.dsdy : cx0 * quad.dtdx + cy * quad.dtdy;
        const double slope = sAlongRow ? quad.dsdx : quad.dtdx;
        auto inRange = [&](int x) {
            const double value = base + double(x - area.x0) * slope;
            return value >= 0.0 && value < 1.0;
        };
        int xa = area.x0, xb = area.x1;
        narrow(base, slope, sAlongRow ? quad.inverseDsdx : quad.inverseDtdx, xa, xb, area.x0);
        while (xa < xb && !inRange(xa))
            ++xa;
        while (xb > xa && !inRange(xb - 1))
            --xb;
        rows.xa = xa;
        rows.xb = xb;
        return rows;
    }
    // The quad's coordinates s and t at the centre of the first pixel of row y of `area`.
    static void rowStart(const PreparedQuad& quad, const PixelRect& area, int y, double& sRow, double& tRow) {
        const double cx0 = area.x0 + 0.5 - quad.p0x;
        const double cy = y + 0.5 - quad.p0y;
        sRow = cx0 * quad.dsdx + cy * quad.dsdy;
        tRow = cx0 * quad.dtdx + cy * quad.dtdy;
    }
    // Whether an axis-aligned quad's row y lies inside it.
    static bool rowTouched(const PreparedQuad& quad, const PixelRect& area, const AxisRows& rows, int y) {
        double sRow, tRow;
        rowStart(quad, area, y, sRow, tRow);
        const double acrossRows = rows.sAlongRow ? tRow : sRow;
        return acrossRows >= 0.0 && acrossRows < 1.0;
    }

    void run(const DrawList& list) {
        std::size_t quad = 0;
        for (const DrawCommand& command : list.commands()) {
            switch (command.kind) {
            case DrawCommandKind::Quad:
                drawQuad(quads_[quad++]);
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
    // The marks of a mask over the band's rows. While each row's marks are one run of pixels (a stencil of solid
    // shapes, the usual kind), the runs are all that is kept, and drawing under the mask draws the part of each span
    // inside its row's run, with no mask to look at. Marks of any other form are kept a byte a pixel (0 or 255).
    struct MaskPlane {
        bool runs = true;
        std::vector<int> first, end; // per row, the run [first, end) while `runs` (none when first == end)
        std::vector<uint8_t> bytes;  // per pixel of the band otherwise
    };

    struct Level {
        bool isMask = false;
        PixelRect savedClip;
        const MaskPlane* savedMask = nullptr;
        std::unique_ptr<MaskPlane> plane;
    };

    // Mask planes cover the band's rows only.
    std::size_t planeOffset(int y) const { return std::size_t(y - full_.y0) * std::size_t(full_.x1); }
    std::size_t planeRow(int y) const { return std::size_t(y - full_.y0); }

    // A plane kept as runs, written out a byte a pixel.
    void toBytes(MaskPlane& plane) const {
        plane.bytes.assign(planeOffset(full_.y1), 0);
        for (int y = full_.y0; y < full_.y1; ++y) {
            const std::size_t r = planeRow(y);
            if (plane.first[r] < plane.end[r])
                std::memset(plane.bytes.data() + planeOffset(y) + plane.first[r], 255,
                            std::size_t(plane.end[r] - plane.first[r]));
        }
        plane.runs = false;
        plane.first.clear();
        plane.end.clear();
    }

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
            if (logs_)
                logAt(LogLevel::Error, "rasterizer: a mask began inside a mask; ignored");
            return;
        }
        writing_ = std::make_unique<MaskPlane>();
        // Drawing pixel by pixel keeps every mask a byte a pixel: the plain way the others are held to.
        writing_->runs = vectorized_;
        if (vectorized_) {
            writing_->first.assign(planeRow(full_.y1), 0);
            writing_->end.assign(planeRow(full_.y1), 0);
        } else {
            writing_->bytes.assign(planeOffset(full_.y1), 0);
        }
        threshold_ = threshold;
        inverted_ = inverted;
    }

    void endMask() {
        if (!writing_)
            return;
        auto plane = std::move(writing_);
        if (plane->runs && !inverted_ && mask_ && mask_->runs) {
            // Within an enclosing mask of runs: each row keeps the part of its run inside the enclosing one.
            for (std::size_t r = 0; r < plane->first.size(); ++r) {
                plane->first[r] = std::max(plane->first[r], mask_->first[r]);
                plane->end[r] = std::max(plane->first[r], std::min(plane->end[r], mask_->end[r]));
            }
        } else if (plane->runs && (inverted_ || mask_)) {
            toBytes(*plane);
        }
        if (!plane->runs) {
            // Planes hold 0 or 255 only: keeping what an enclosing mask keeps is a bitwise and. Each
            // loop is one pass the compiler turns into whole vectors.
            uint8_t* const marks = plane->bytes.data();
            const std::size_t n = plane->bytes.size();
            if (inverted_)
                for (std::size_t i = 0; i < n; ++i)
                    marks[i] = uint8_t(~marks[i]);
            if (mask_ && !mask_->runs) {
                const uint8_t* const kept = mask_->bytes.data();
                for (std::size_t i = 0; i < n; ++i)
                    marks[i] &= kept[i];
            } else if (mask_) {
                for (int y = full_.y0; y < full_.y1; ++y) {
                    uint8_t* const row = marks + planeOffset(y);
                    const std::size_t r = planeRow(y);
                    const int first = std::min(mask_->first[r], full_.x1), end = std::max(first, mask_->end[r]);
                    std::memset(row, 0, std::size_t(first));
                    std::memset(row + end, 0, std::size_t(full_.x1 - std::min(end, full_.x1)));
                }
            }
        }
        Level level;
        level.isMask = true;
        level.savedClip = clip_;
        level.savedMask = mask_;
        mask_ = plane.get();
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

    void drawQuad(const PreparedQuad& quad) {
        if (!quad.drawable)
            return;
        if (writing_) {
            fill<void, false>(quad);
            return;
        }
        if (opaque_)
            drawQuadAs<true>(quad);
        else
            drawQuadAs<false>(quad);
    }

    template <bool Opaque> void drawQuadAs(const PreparedQuad& quad) {
        if (quad.cover) {
            fill<Copy, Opaque>(quad);
            return;
        }
        switch (quad.kind) {
        case BlendKind::PremultipliedOver:
            fill<PremultipliedOver, Opaque>(quad);
            break;
        case BlendKind::StraightOver:
            fill<StraightOver, Opaque>(quad);
            break;
        case BlendKind::AdditiveAlpha:
            fill<AdditiveAlpha, Opaque>(quad);
            break;
        case BlendKind::Additive:
            fill<Additive, Opaque>(quad);
            break;
        case BlendKind::General:
            fill<void, Opaque>(quad);
            break;
        }
    }

    template <class Blend, bool Opaque> void fill(const PreparedQuad& quad) {
        const PixelRect area = clip_.intersect(quad.bounds);
        if (area.empty())
            return;
        const Image* picture = quad.picture;
        Span span;
        span.picture = picture;
        span.color = quad.color;
        span.blend = &quad.blend;
        span.umin = quad.umin;
        span.umax = quad.umax;
        span.vmin = quad.vmin;
        span.vmax = quad.vmax;
        span.du = quad.du;
        span.dv = quad.dv;
        span.vectorized = vectorized_;
        span.whiteTint = quad.whitePicture && quad.color[3] == 255;
        const double dsdx = quad.dsdx, dtdx = quad.dtdx;
        const bool triangle = quad.triangle;

        // A parallelogram whose sides follow the pixel axes has one coordinate that changes only
        // along the row and one that changes only from row to row: every row it touches covers
        // the same pixels, found once.
        const AxisRows rows = axisRows(quad, area);
        if (rows.axisAligned && rows.xa >= rows.xb)
            return;
        // A covering quad's row that takes the same picture pixels as the row above it (a
        // picture shown larger than it is) is a copy of that row.
        const uint8_t* lastRow = nullptr;
        int64_t lastU = 0, lastV = 0;
        const bool copiesRows = std::is_same<Blend, Copy>::value && rows.axisAligned && !mask_ && quad.dv == 0;
        // The shorter way of fillUpright is one of the ways that vectorized drawing takes; drawing pixel by pixel
        // stays the plain way the others are held to.
        if (vectorized_ && picture && rows.axisAligned && rows.sAlongRow && quad.dv == 0 && quad.du2 == 0 && !mask_ &&
            !writing_) {
            fillUpright<Blend, Opaque>(quad, area, rows, span);
            return;
        }

        for (int y = area.y0; y < area.y1; ++y) {
            double sRow, tRow;
            rowStart(quad, area, y, sRow, tRow);
            int xa = area.x0, xb = area.x1;
            if (rows.axisAligned) {
                const double acrossRows = rows.sAlongRow ? tRow : sRow;
                if (!(acrossRows >= 0.0 && acrossRows < 1.0)) {
                    lastRow = nullptr;
                    continue;
                }
                xa = rows.xa;
                xb = rows.xb;
            } else {
                auto inside = [&](int x) {
                    const double k = x - area.x0;
                    const double s = sRow + k * dsdx, t = tRow + k * dtdx;
                    // A triangle leaves out its edge from the first corner to the third, which the
                    // next triangle of a fan takes (as its edge from the first corner to the second):
                    // pixels on the shared edge are drawn once. The tests are combined without
                    // branches: they fail in no predictable order.
                    if (triangle)
                        return bool(int(s > 0.0) & int(t >= 0.0) & int(s + t < 1.0));
                    return bool(int(s >= 0.0) & int(s < 1.0) & int(t >= 0.0) & int(t < 1.0));
                };
                // The row's span inside the quad: bounded from the linear forms with a margin, then
                // tightened at both ends (the inside of a parallelogram is convex).
                narrow(sRow, dsdx, quad.inverseDsdx, xa, xb, area.x0);
                narrow(tRow, dtdx, quad.inverseDtdx, xa, xb, area.x0);
                if (triangle)
                    narrow(sRow + tRow, dsdx + dtdx, quad.inverseDsdxDtdx, xa, xb, area.x0);
                while (xa < xb && !inside(xa))
                    ++xa;
                while (xb > xa && !inside(xb - 1))
                    --xb;
                if (xa >= xb)
                    continue;
            }
            span.mask = nullptr;
            if (mask_ && !writing_) {
                if (mask_->runs) {
                    const std::size_t r = planeRow(y);
                    xa = std::max(xa, mask_->first[r]);
                    xb = std::min(xb, mask_->end[r]);
                    if (xa >= xb) {
                        lastRow = nullptr;
                        continue;
                    }
                } else {
                    span.mask = mask_->bytes.data() + planeOffset(y);
                }
            }
            span.x0 = xa;
            span.x1 = xb;
            span.row = target_.row(y);
            if (picture) {
                const double k = xa - area.x0;
                const double s = sRow + k * dsdx, t = tRow + k * dtdx;
                span.u = roundToInt64(clampPosition(quad.u0 + s * quad.du1 + t * quad.du2) * 65536.0);
                span.v = roundToInt64(clampPosition(quad.v0 + s * quad.dv1 + t * quad.dv2) * 65536.0);
            }
            if (writing_) {
                markMask(span, y);
                continue;
            }
            if (quad.alphaSpans && quad.dv == 0) {
                // The texel row stays the same along the span: only the pixels that take texels of its span change
                // anything.
                const int iv = std::min(std::max(int(span.v >> 16), span.vmin), span.vmax);
                const Image::AlphaSpan& shown = (*quad.alphaSpans)[std::size_t(iv)];
                if (!trimToTexels(span, shown.first, shown.end)) {
                    lastRow = nullptr;
                    continue;
                }
                xa = span.x0;
                xb = span.x1;
            }
            written_ += std::size_t(xb - xa);
            if (copiesRows) {
                if (lastRow && span.u == lastU && (span.v >> 16) == (lastV >> 16)) {
                    std::memcpy(span.row + std::size_t(xa) * 4, lastRow + std::size_t(xa) * 4,
                                std::size_t(xb - xa) * 4);
                    lastRow = span.row;
                    continue;
                }
                lastRow = span.row;
                lastU = span.u;
                lastV = span.v;
            }
            if (picture) {
                if (quad.plainColor)
                    span.mask ? spanLoop<Blend, Opaque, true, false, true>(span)
                              : spanLoop<Blend, Opaque, true, false, false>(span);
                else
                    span.mask ? spanLoop<Blend, Opaque, true, true, true>(span)
                              : spanLoop<Blend, Opaque, true, true, false>(span);
            } else {
                span.mask ? spanLoop<Blend, Opaque, false, false, true>(span)
                          : spanLoop<Blend, Opaque, false, false, false>(span);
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
        bool vectorized = true;
        bool whiteTint = false; // a white picture times an opaque colour (see blendRunEight)
    };

    // The rows of a picture shown unturned on a parallelogram whose sides follow the axes, with its columns along the
    // rows (labels, most sprites, map tiles): every row covers the same pixels from the same picture column, so that
    // only the picture row is worked out row by row, as fill works it out. `span` holds the quad's picture.
    template <class Blend, bool Opaque>
    void fillUpright(const PreparedQuad& quad, const PixelRect& area, const AxisRows& rows, Span& span) {
        // s, along the rows, is the same on every row (it does not change from row to row), and so is the picture
        // column, which does not change with t.
        double sRow = 0.0, tRow = 0.0;
        rowStart(quad, area, area.y0, sRow, tRow);
        UprightRows upright;
        upright.cx0 = area.x0 + 0.5 - quad.p0x;
        upright.k = rows.xa - area.x0;
        upright.s = sRow + upright.k * quad.dsdx;
        const int64_t u = roundToInt64(
            clampPosition(quad.u0 + upright.s * quad.du1 + (tRow + upright.k * quad.dtdx) * quad.du2) * 65536.0);
#if defined(RASTER_EIGHT_AT_ONCE)
        if constexpr (std::is_same<Blend, StraightOver>::value || std::is_same<Blend, PremultipliedOver>::value) {
            // One picture pixel per frame pixel, every column of the row inside the picture rectangle.
            if (quad.du == 65536 && int(u >> 16) >= quad.umin && int(u >> 16) + (rows.xb - rows.xa - 1) <= quad.umax &&
                eightAtOnce()) {
                const int column = int(u >> 16);
                written_ += quad.plainColor ? drawUprightEight<Blend, Opaque, false>(quad, upright, target_, area.y0,
                                                                                     area.y1, rows.xa, rows.xb, column)
                                            : drawUprightEight<Blend, Opaque, true>(quad, upright, target_, area.y0,
                                                                                    area.y1, rows.xa, rows.xb, column);
                return;
            }
        }
#endif
        const uint8_t* lastRow = nullptr;
        int64_t lastV = 0;
        for (int y = area.y0; y < area.y1; ++y) {
            if (y + kPrefetchRows < area.y1)
                prefetchPixels(target_.row(y + kPrefetchRows), rows.xa, rows.xb);
            if (!upright.pictureRow(quad, y, span.v)) {
                lastRow = nullptr;
                continue;
            }
            span.x0 = rows.xa;
            span.x1 = rows.xb;
            span.u = u;
            span.row = target_.row(y);
            span.mask = nullptr;
            if (quad.alphaSpans) {
                const int iv = std::min(std::max(int(span.v >> 16), span.vmin), span.vmax);
                const Image::AlphaSpan& shown = (*quad.alphaSpans)[std::size_t(iv)];
                if (!trimToTexels(span, shown.first, shown.end)) {
                    lastRow = nullptr;
                    continue;
                }
            }
            written_ += std::size_t(span.x1 - span.x0);
            if constexpr (std::is_same<Blend, Copy>::value) {
                // A row that takes the same picture pixels as the row above it (a picture shown larger than it is)
                // is a copy of that row.
                if (lastRow && (span.v >> 16) == (lastV >> 16)) {
                    std::memcpy(span.row + std::size_t(span.x0) * 4, lastRow + std::size_t(span.x0) * 4,
                                std::size_t(span.x1 - span.x0) * 4);
                    lastRow = span.row;
                    continue;
                }
                lastRow = span.row;
                lastV = span.v;
            }
            if (quad.plainColor)
                spanLoop<Blend, Opaque, true, false, false>(span);
            else
                spanLoop<Blend, Opaque, true, true, false>(span);
        }
    }

    // Narrows a span whose texel row stays the same to the pixels that take texels of columns [first, end), texels
    // clamped to [umin, umax] as the span loop clamps them; u moves to the new first pixel. False when none is left.
    static bool trimToTexels(Span& span, int first, int end) {
        if (first >= end)
            return false;
        const int64_t n = span.x1 - span.x0, u = span.u, du = span.du;
        // The first pixel whose texel column (rising along the span) is at least `column`.
        auto firstAtLeast = [&](int column) -> int64_t {
            if (span.umin >= column)
                return 0;
            if (span.umax < column)
                return n;
            const int64_t need = (int64_t(column) << 16) - u;
            if (need <= 0)
                return 0;
            // One picture pixel per frame pixel, the common case, needs no division.
            return std::min(n, du == 65536 ? (need + 65535) >> 16 : (need + du - 1) / du);
        };
        // The first pixel whose texel column (falling along the span) is below `column`.
        auto firstBelow = [&](int column) -> int64_t {
            if (span.umax < column)
                return 0;
            if (span.umin >= column)
                return n;
            const int64_t over = u - (int64_t(column) << 16);
            if (over < 0)
                return 0;
            return std::min(n, (du == -65536 ? over >> 16 : over / -du) + 1);
        };
        int64_t from = 0, to = n;
        if (du > 0) {
            from = firstAtLeast(first);
            to = firstAtLeast(end);
        } else if (du < 0) {
            from = firstBelow(end);
            to = firstBelow(first);
        } else {
            const int column = std::min(std::max(int(u >> 16), span.umin), span.umax);
            if (column < first || column >= end)
                to = 0;
        }
        if (from >= to)
            return false;
        span.x1 = span.x0 + int(to);
        span.x0 += int(from);
        span.u = u + from * du;
        return true;
    }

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
    template <class Blend, bool Opaque, bool Textured, bool Modulate, bool Masked>
    static void spanLoop(const Span& span) {
        uint8_t* d = span.row + std::size_t(span.x0) * 4;
        uint8_t* const end = span.row + std::size_t(span.x1) * 4;
        const uint8_t* mask = Masked ? span.mask + span.x0 : nullptr;
        const BlendFunction blend = *span.blend;
        const uint8_t color[4] = {span.color[0], span.color[1], span.color[2], span.color[3]};
#if defined(__SSE2__)
        // Runs of four pixels go through the four-pixel blend: the picture pixels are gathered
        // first (clamped as below), times the colour, then blended together.
        const bool four = FourAtOnce<Blend>::value && !Masked && span.vectorized;
        const __m128i color16 =
            _mm_setr_epi16(color[0], color[1], color[2], color[3], color[0], color[1], color[2], color[3]);
#endif
        if (!Textured) {
            const uint32_t src = load(color);
#if defined(__SSE2__)
            if (four) {
                const __m128i s = _mm_set1_epi32(int(src));
                for (; end - d >= 16; d += 16)
                    blendFour<Blend, Opaque>(s, d);
            }
#endif
            for (; d < end; d += 4) {
                if (Masked && !*mask++)
                    continue;
                blendWord<Blend, Opaque>(blend, src, d);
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
            if (four && du == 65536) {
                // One picture pixel per frame pixel (no scale, no turn); the last pixels of the run as four too.
                const uint8_t* from = texels + std::size_t(u >> 16) * 4;
#if defined(RASTER_EIGHT_AT_ONCE)
                if constexpr (std::is_same<Blend, StraightOver>::value || std::is_same<Blend, PremultipliedOver>::value)
                    if (eightAtOnce()) {
                        blendRunEight<Blend, Opaque, Modulate>(from, d, end, color, span.whiteTint);
                        return;
                    }
#endif
                for (; end - d >= 16; d += 16, from += 16) {
                    __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
                    if (Modulate)
                        s = modulateFour(s, color16);
                    blendFour<Blend, Opaque>(s, d);
                }
                if (d < end)
                    blendFewer<Blend, Opaque, Modulate>(from, d, std::size_t(end - d) / 4, color16);
                return;
            } else if (four && du == 32768) {
                // Two frame pixels per picture pixel (a picture shown at twice its size): a first
                // pixel alone when it takes the second half of its picture pixel, then pairs.
                if ((u >> 15) & 1 && end > d) {
                    uint32_t src = load(texels + std::size_t(u >> 16) * 4);
                    if (Modulate)
                        src = modulate(src, color);
                    blendWord<Blend, Opaque>(blend, src, d);
                    d += 4;
                    u += du;
                }
                // Eight frame pixels from four picture pixels at a time, then four from two.
                const uint8_t* from = texels + std::size_t(u >> 16) * 4;
                for (; end - d >= 32; d += 32, from += 16, u += 8 * du) {
                    __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
                    if (Modulate)
                        s = modulateFour(s, color16);
                    blendFour<Blend, Opaque>(_mm_unpacklo_epi32(s, s), d);
                    blendFour<Blend, Opaque>(_mm_unpackhi_epi32(s, s), d + 16);
                }
                for (; end - d >= 16; d += 16, u += 4 * du) {
                    const __m128i two =
                        _mm_loadl_epi64(reinterpret_cast<const __m128i*>(texels + std::size_t(u >> 16) * 4));
                    __m128i s = _mm_unpacklo_epi32(two, two);
                    if (Modulate)
                        s = modulateFour(s, color16);
                    blendFour<Blend, Opaque>(s, d);
                }
            } else if (four) {
                for (; end - d >= 16; d += 16, u += 4 * du) {
                    __m128i s = _mm_setr_epi32(int(load(texels + std::size_t(u >> 16) * 4)),
                                               int(load(texels + std::size_t((u + du) >> 16) * 4)),
                                               int(load(texels + std::size_t((u + 2 * du) >> 16) * 4)),
                                               int(load(texels + std::size_t((u + 3 * du) >> 16) * 4)));
                    if (Modulate)
                        s = modulateFour(s, color16);
                    blendFour<Blend, Opaque>(s, d);
                }
            }
#endif
            for (; d < end; d += 4, u += du) {
                if (Masked && !*mask++)
                    continue;
                uint32_t src = load(texels + std::size_t(u >> 16) * 4);
                if (Modulate)
                    src = modulate(src, color);
                blendWord<Blend, Opaque>(blend, src, d);
            }
            return;
        }
        if (dv == 0) {
            // The picture row stays the same along the span (no turn): only u moves.
            const int iv = std::min(std::max(int(v >> 16), vmin), vmax);
            const uint8_t* texels = pixels + std::size_t(iv) * stride;
            auto texel = [&](int64_t at) {
                return load(texels + std::size_t(std::min(std::max(int(at >> 16), umin), umax)) * 4);
            };
#if defined(__SSE2__)
            if (four) {
                for (; end - d >= 16; d += 16, u += 4 * du) {
                    __m128i s = _mm_setr_epi32(int(texel(u)), int(texel(u + du)), int(texel(u + 2 * du)),
                                               int(texel(u + 3 * du)));
                    if (Modulate)
                        s = modulateFour(s, color16);
                    blendFour<Blend, Opaque>(s, d);
                }
            }
#endif
            for (; d < end; d += 4, u += du) {
                if (Masked && !*mask++)
                    continue;
                uint32_t src = texel(u);
                if (Modulate)
                    src = modulate(src, color);
                blendWord<Blend, Opaque>(blend, src, d);
            }
            return;
        }
        // A turned span: both coordinates move. Clamped only when an end lies outside.
        auto turned = [&](auto clamped) {
            auto texel = [&](int64_t atU, int64_t atV) {
                int iu = int(atU >> 16), iv = int(atV >> 16);
                if (decltype(clamped)::value) {
                    iu = std::min(std::max(iu, umin), umax);
                    iv = std::min(std::max(iv, vmin), vmax);
                }
                return load(pixels + std::size_t(iv) * stride + std::size_t(iu) * 4);
            };
#if defined(__SSE2__)
            if (four) {
                for (; end - d >= 16; d += 16, u += 4 * du, v += 4 * dv) {
                    __m128i s = _mm_setr_epi32(int(texel(u, v)), int(texel(u + du, v + dv)),
                                               int(texel(u + 2 * du, v + 2 * dv)), int(texel(u + 3 * du, v + 3 * dv)));
                    if (Modulate)
                        s = modulateFour(s, color16);
                    blendFour<Blend, Opaque>(s, d);
                }
            }
#endif
            for (; d < end; d += 4, u += du, v += dv) {
                if (Masked && !*mask++)
                    continue;
                uint32_t src = texel(u, v);
                if (Modulate)
                    src = modulate(src, color);
                blendWord<Blend, Opaque>(blend, src, d);
            }
        };
        if (inside)
            turned(std::false_type());
        else
            turned(std::true_type());
    }

    template <class Blend, bool Opaque> static inline void blendWord(const BlendFunction& b, uint32_t src, uint8_t* d) {
        if constexpr (std::is_void<Blend>::value) {
            uint8_t s[4];
            store(s, src);
            blendPixel<Blend>(b, s, d);
            if (Opaque)
                d[3] = 255;
        } else {
            store(d, Blend::blend(src, load(d)) | (Opaque ? kAlphaBits : 0u));
        }
    }

    void markMask(const Span& span, int y) {
        MaskPlane& marks = *writing_;
        // Every pixel covered marks, or a colour alone: the whole span marks or none of it does.
        if (threshold_ >= 1.f || !span.picture) {
            if (!(threshold_ >= 1.f || span.color[3] > threshold_ * 255.f))
                return;
            if (marks.runs) {
                // A span that meets or touches the row's run joins it; one apart from it makes two runs, which
                // only bytes can keep.
                const std::size_t r = planeRow(y);
                int& first = marks.first[r];
                int& end = marks.end[r];
                if (first == end) {
                    first = span.x0;
                    end = span.x1;
                    return;
                }
                if (span.x0 <= end && span.x1 >= first) {
                    first = std::min(first, span.x0);
                    end = std::max(end, span.x1);
                    return;
                }
                toBytes(marks);
            }
            std::memset(marks.bytes.data() + planeOffset(y) + span.x0, 255, std::size_t(span.x1 - span.x0));
            return;
        }
        if (marks.runs)
            toBytes(marks);
        uint8_t* const plane = marks.bytes.data() + planeOffset(y);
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
    // with a margin (the exact test runs per pixel), so that the rounding of a product with the
    // slope's inverse (0: divide) instead of a quotient changes nothing.
    static void narrow(double base, double slope, double inverse, int& xa, int& xb, int x0) {
        if (slope == 0.0) {
            if (!(base >= -1e-9 && base < 1.0 + 1e-9))
                xb = xa;
            return;
        }
        double lo, hi;
        if (inverse != 0.0) {
            lo = -base * inverse;
            hi = (1.0 - base) * inverse;
        } else {
            lo = (0.0 - base) / slope;
            hi = (1.0 - base) / slope;
        }
        if (lo > hi)
            std::swap(lo, hi);
        // Whole pixels by truncation, two pixels wide of the bounds (wider than floor and ceil
        // with one pixel, cheaper without SSE4). Far or undefined bounds narrow nothing.
        constexpr double kFar = 1e9;
        if (!(lo >= -kFar))
            lo = -kFar;
        if (!(hi <= kFar))
            hi = kFar;
        if (lo > kFar || hi < -kFar) {
            xb = xa;
            return;
        }
        const int from = int(lo) - 2 + x0, to = int(hi) + 2 + x0;
        if (from > xa)
            xa = std::min(from, xb);
        if (to < xb)
            xb = std::max(to, xa);
    }

    TargetRows target_;
    AffineTransform m_;
    const std::vector<PreparedQuad>& quads_;
    bool vectorized_ = true;
    bool logs_ = true;
    PixelRect full_;
    PixelRect clip_;
    const MaskPlane* mask_ = nullptr;
    std::vector<Level> levels_;
    std::unique_ptr<MaskPlane> writing_;
    float threshold_ = 1.f;
    bool inverted_ = false;
    bool opaque_ = false;
    std::size_t written_ = 0;
};

void fillWords(uint8_t* p, std::size_t words, uint32_t word) {
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi32(int(word));
    for (; i + 4 <= words; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i * 4), four);
#endif
    for (; i < words; ++i)
        store(p + i * 4, word);
}

void makeOpaque(uint8_t* p, std::size_t words) {
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i alpha = _mm_set1_epi32(int(0xFF000000u));
    for (; i + 4 <= words; i += 4) {
        __m128i* at = reinterpret_cast<__m128i*>(p + i * 4);
        _mm_storeu_si128(at, _mm_or_si128(_mm_loadu_si128(at), alpha));
    }
#endif
    for (; i < words; ++i)
        store(p + i * 4, load(p + i * 4) | 0xFF000000u);
}

bool readsDestinationAlpha(const BlendFunction& b) {
    auto reads = [](BlendFactor f) {
        return f == BlendFactor::DestinationAlpha || f == BlendFactor::OneMinusDestinationAlpha;
    };
    return reads(b.source) || reads(b.destination);
}

// Fills with the clear word the pixels of the band's rows that the quads drawn first leave
// uncovered. The quads before anything that blends, clips or masks in the band and that cover
// what they draw (opaque, sides along the axes) replace every pixel they touch whatever lay
// there, so the clear under them would never be seen. Gives the pixels filled.
std::size_t clearUncovered(const DrawList& list, const std::vector<PreparedQuad>& quads, const TargetRows& target,
                           const PixelRect& band, uint32_t clearWord) {
    // What each covering quad leaves: the pixels [xa, xb) of the rows [ya, yb). The rows a quad whose sides follow the
    // axes touches are one run (the coordinate across the rows changes steadily from row to row), found from its
    // bounds' ends.
    struct Cover {
        int xa, xb, ya, yb;
    };
    std::vector<Cover> covers;
    std::size_t index = 0;
    for (const DrawCommand& command : list.commands()) {
        if (command.kind != DrawCommandKind::Quad)
            break;
        const PreparedQuad& quad = quads[index++];
        if (!quad.drawable)
            continue;
        const PixelRect area = band.intersect(quad.bounds);
        if (area.empty())
            continue;
        if (!quad.cover)
            break;
        const Raster::AxisRows rows = Raster::axisRows(quad, area);
        if (!rows.axisAligned)
            break;
        int ya = area.y0, yb = area.y1;
        while (ya < yb && !Raster::rowTouched(quad, area, rows, ya))
            ++ya;
        while (yb > ya && !Raster::rowTouched(quad, area, rows, yb - 1))
            --yb;
        if (rows.xa < rows.xb && ya < yb)
            covers.push_back({rows.xa, rows.xb, ya, yb});
    }
    // From left to right: a row's gaps are then found in one walk along it.
    std::stable_sort(covers.begin(), covers.end(), [](const Cover& a, const Cover& b) { return a.xa < b.xa; });
    std::size_t filled = 0;
    for (int y = band.y0; y < band.y1; ++y) {
        uint8_t* row = target.row(y);
        int x = band.x0;
        auto gap = [&](int to) {
            if (to > x) {
                fillWords(row + std::size_t(x) * 4, std::size_t(to - x), clearWord);
                filled += std::size_t(to - x);
            }
        };
        for (const Cover& cover : covers)
            if (y >= cover.ya && y < cover.yb) {
                gap(std::min(cover.xa, band.x1));
                x = std::max(x, cover.xb);
            }
        gap(band.x1);
    }
    return filled;
}

// Draws a list into `target` in bands of rows, on the workers' threads when there are any.
// With `clear`, a whole frame: each band's rows start with that colour and end opaque; without,
// the list is drawn over what the picture holds. Gives the pixels written.
std::size_t drawInBands(const DrawList& list, const AffineTransform& m, Image& target, bool vectorized,
                        RasterWorkers* workers, const Color4* clear) {
    std::vector<PreparedQuad> quads(list.quadCount());
    // A frame whose quads never read the alpha below them gets an alpha of 255 at every pixel
    // written, which the colours do not depend on: it then ends opaque with no pass of its own.
    bool opaque = clear != nullptr;
    std::size_t index = 0;
    for (const DrawCommand& command : list.commands())
        if (command.kind == DrawCommandKind::Quad) {
            prepare(command.quad, m, quads[index++]);
            if (readsDestinationAlpha(command.quad.blend))
                opaque = false;
        }

    const int height = target.height();
    const int threads = workers ? workers->threads() : 1;
    // More bands than threads, so that a band crowded with sprites does not hold up the frame;
    // each band still a few rows high, since each walks the whole list.
    constexpr int kBandsPerThread = 4, kMinimumBandRows = 16;
    const int bands = threads <= 1 ? 1 : std::max(1, std::min(threads * kBandsPerThread, height / kMinimumBandRows));
    const int rowsPerBand = (height + bands - 1) / bands;
    uint32_t clearWord = 0;
    if (clear) {
        const uint8_t bytes[4] = {clear->r, clear->g, clear->b, clear->a};
        clearWord = load(bytes) | (opaque ? kAlphaBits : 0u);
    }
    std::vector<std::size_t> written(std::size_t(bands), 0);
    const TargetRows rows(target);
    auto drawBand = [&](std::size_t index) {
        PixelRect band{0, int(index) * rowsPerBand, target.width(), std::min(height, int(index + 1) * rowsPerBand)};
        if (band.empty())
            return;
        const std::size_t words = std::size_t(band.y1 - band.y0) * std::size_t(band.x1);
        uint8_t* const first = rows.row(band.y0);
        if (clear)
            written[index] += clearUncovered(list, quads, rows, band, clearWord);
        Raster raster(rows, m, band, quads, vectorized, index == 0, opaque);
        raster.run(list);
        written[index] += raster.pixelsWritten();
        if (clear && !opaque)
            makeOpaque(first, words); // the screen shows no alpha
    };
    if (workers && bands > 1)
        workers->run(std::size_t(bands), drawBand);
    else
        for (int i = 0; i < bands; ++i)
            drawBand(std::size_t(i));
    std::size_t total = 0;
    for (std::size_t n : written)
        total += n;
    return total;
}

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

namespace {

int defaultThreads() {
    const unsigned processors = std::thread::hardware_concurrency();
    return int(std::max(1u, std::min(4u, processors)));
}

} // namespace

SoftwareRasterizer::SoftwareRasterizer() {
    RasterOptions options;
    options.threads = defaultThreads();
    setOptions(options);
}

SoftwareRasterizer::~SoftwareRasterizer() = default;

void SoftwareRasterizer::setOptions(const RasterOptions& options) {
    options_ = options;
    options_.threads = std::max(1, std::min(options.threads, 64));
    if (!workers_ || workers_->threads() != options_.threads)
        workers_ = options_.threads > 1 ? std::make_unique<RasterWorkers>(options_.threads) : nullptr;
}

void SoftwareRasterizer::draw(const DrawList& list, const AffineTransform& designToPixels, Image& target,
                              const RasterOptions& options) {
    if (target.empty())
        return;
    std::unique_ptr<RasterWorkers> workers;
    if (options.threads > 1)
        workers = std::make_unique<RasterWorkers>(std::min(options.threads, 64));
    drawInBands(list, designToPixels, target, options.vectorized, workers.get(), nullptr);
}

void SoftwareRasterizer::drawFrame(const DrawList& list, const FrameGeometry& geometry) {
    if (geometry.width <= 0 || geometry.height <= 0 || geometry.width > Image::kMaxSide ||
        geometry.height > Image::kMaxSide) {
        if (frame_.width() != 0 || frames_ == 0)
            logAt(LogLevel::Error, "rasterizer: no frame of %d x %d", geometry.width, geometry.height);
        frame_ = Image();
        pixelsWritten_ = 0;
        ++frames_;
        return;
    }
    if (frame_.width() != geometry.width || frame_.height() != geometry.height)
        frame_ = Image(geometry.width, geometry.height);
    pixelsWritten_ = drawInBands(list, geometry.designToPixels, frame_, options_.vectorized, workers_.get(), &clear_);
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
