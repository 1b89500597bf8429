/*
 * Plain colour values that start as opaque white. A Color3 joined with an alpha makes a Color4,
 * and a Color4 scales to a Color4F with channels in 0..1.
 */
#pragma once

#include <cstdint>

namespace engine {

// An opaque colour, one byte per channel.
struct Color3 {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;

    constexpr Color3() = default;
    constexpr Color3(uint8_t red, uint8_t green, uint8_t blue) : r(red), g(green), b(blue) {}

    constexpr bool operator==(const Color3& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Color3& o) const { return !(*this == o); }

    static constexpr Color3 white() { return {255, 255, 255}; }
    static constexpr Color3 black() { return {0, 0, 0}; }
};

// A colour with alpha, one byte per channel.
struct Color4 {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    constexpr Color4() = default;
    // The parameters are bytes, so an int variable passed in parentheses wraps modulo 256 (256
    // gives 0), while braces make the compiler reject it as narrowing.
    constexpr Color4(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) : r(red), g(green), b(blue), a(alpha) {}
    constexpr Color4(const Color3& rgb, uint8_t alpha) : r(rgb.r), g(rgb.g), b(rgb.b), a(alpha) {}

    constexpr Color3 rgb() const { return {r, g, b}; }
    constexpr bool operator==(const Color4& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color4& o) const { return !(*this == o); }
};

// A colour with alpha in floating point, each channel 0..1 (what drawing code works with).
struct Color4F {
    float r = 1.f;
    float g = 1.f;
    float b = 1.f;
    float a = 1.f;

    constexpr Color4F() = default;
    constexpr Color4F(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}
    // Dividing by a float keeps the fraction: 51 gives about 0.2 and 255 gives exactly 1.
    constexpr explicit Color4F(const Color4& c) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(c.a / 255.f) {}
    // The comparison is exact, so channels that differ only by rounding are unequal.
    constexpr bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

} // namespace engine
