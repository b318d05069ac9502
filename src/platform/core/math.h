// Small value types shared by every module: 2- and 3-vectors, colours, rectangles, bounds and
// the 2D affine matrix that transforms use. Angles are in degrees unless a name says radians.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace qb {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    constexpr float LengthSquared() const { return x * x + y * y; }
    Vec2 Normalized() const {
        float l = Length();
        return l > 1e-9f ? Vec2{x / l, y / l} : Vec2{};
    }
};
constexpr Vec2 operator*(float s, Vec2 v) {
    return {v.x * s, v.y * s};
}
constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
constexpr float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}
// Rotates v counter-clockwise by the given angle in degrees.
inline Vec2 Rotate(Vec2 v, float degrees) {
    float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;
};

// Colour as four floats, 0..1 in the normal range but not clamped: tints above 1 brighten.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color FromRGBA8(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// Axis-aligned rectangle by its lower-left corner and size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

// Axis-aligned bounds by centre and half-extent; empty until the first Encapsulate.
struct Bounds {
    Vec2 center, extents;
    bool empty = true;
    Vec2 min() const { return center - extents; }
    Vec2 max() const { return center + extents; }
    Vec2 size() const { return extents * 2.0f; }
    void Encapsulate(Vec2 p) {
        if (empty) {
            center = p;
            extents = {};
            empty = false;
            return;
        }
        Vec2 lo{std::min(min().x, p.x), std::min(min().y, p.y)};
        Vec2 hi{std::max(max().x, p.x), std::max(max().y, p.y)};
        center = (lo + hi) * 0.5f;
        extents = (hi - lo) * 0.5f;
    }
    void Encapsulate(const Bounds& b) {
        if (b.empty) return;
        Encapsulate(b.min());
        Encapsulate(b.max());
    }
    bool Contains(Vec2 p) const {
        return !empty && p.x >= min().x && p.x <= max().x && p.y >= min().y && p.y <= max().y;
    }
};

// 2D affine transform: p' = [a c; b d] p + t. Columns are the images of the x and y axes.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1;
    Vec2 t;
    static Affine2 TRS(Vec2 position, float degrees, Vec2 scale) {
        float cs = std::cos(degrees * kDegToRad), sn = std::sin(degrees * kDegToRad);
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position};
    }
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + t.x, b * p.x + d * p.y + t.y}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                Apply(o.t)};
    }
    // Inverse; a singular matrix (zero scale) yields the identity-free zero map at t.
    Affine2 Inverse() const {
        float det = Determinant();
        if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, {}};
        float id = 1.0f / det;
        Affine2 r{d * id, -b * id, -c * id, a * id, {}};
        r.t = -r.ApplyVector(t);
        return r;
    }
    // Splits into rotation (degrees) and scale with scale.y >= 0; a mirror shows as scale.x < 0.
    void Decompose(Vec2& position, float& degrees, Vec2& scale) const {
        position = t;
        float sy = std::sqrt(c * c + d * d);
        float sx = std::sqrt(a * a + b * b);
        if (Determinant() < 0) sx = -sx;
        degrees = sy > 1e-9f ? std::atan2(-c, d) * kRadToDeg
                             : std::atan2(b, a) * kRadToDeg * (sx < 0 ? -1.0f : 1.0f);
        scale = {sx, sy};
    }
};

template <class T>
constexpr T Clamp(T v, T lo, T hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
constexpr float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline Color Lerp(Color a, Color b, float t) {
    t = Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}
// Shortest signed difference b - a in degrees, in (-180, 180].
inline float DeltaAngle(float a, float b) {
    float d = std::fmod(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}
inline float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}
// Rounds half to even, as the game's numeric displays and step sizes expect (2.5 -> 2, 3.5 -> 4).
inline float RoundHalfEven(float v) {
    return std::nearbyint(v);
}
inline int RoundToInt(float v) {
    return static_cast<int>(std::nearbyint(v));
}
inline bool IsFinite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace qb
