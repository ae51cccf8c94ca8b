/*
 * Plain value types for 2D geometry and colour, copied freely and owning no resources. Rect is
 * built from a Vec2 origin and a Size, and derives its edges on demand instead of storing them, so
 * changing either part needs no further update. AffineTransform maps points, directions and whole
 * rectangles. Equality is exact throughout; where float rounding matters for points, fuzzyEquals
 * takes a tolerance.
 */
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    // Float division: a zero s raises no error but gives infinities, or NaN for a zero component.
    Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    // Exact comparison: a NaN component makes a vector unequal even to itself, while 0 and -0
    // compare equal.
    bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Vec2& o) const { return !(*this == o); }

    float length() const { return std::sqrt(x * x + y * y); }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    // Tests each axis on its own, so the accepted area is a square, edges included. With variance
    // 1, (0, 0) and (1, 1) match although they lie about 1.41 apart.
    bool fuzzyEquals(const Vec2& o, float variance) const {
        return std::fabs(x - o.x) <= variance && std::fabs(y - o.y) <= variance;
    }

    // Only declared here, since Vec2 is still incomplete inside its own body; the same holds for
    // the constants of the other types.
    static const Vec2 ZERO;
    static const Vec2 ANCHOR_MIDDLE;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }
    Size operator*(float s) const { return {width * s, height * s}; }

    static const Size ZERO;
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width / 2; }
    // The edges assume a size that is not negative. With a negative width the maximum falls below
    // the minimum, and containsPoint then accepts no point.
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height / 2; }
    float getMaxY() const { return origin.y + size.height; }

    // Edges count as inside.
    bool containsPoint(const Vec2& p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // Looks for a gap on either axis and negates the result. The comparisons are strict, so
    // touching counts: x spans 0 to 10 and 10 to 20 intersect when the y spans also meet.
    bool intersectsRect(const Rect& r) const {
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
    // The overlap of both rectangles; a zero-sized rectangle at this one's origin when they do
    // not overlap.
    Rect intersection(const Rect& r) const;

    static const Rect ZERO;
};

struct Color3B {
    // Starts as opaque-looking white, unlike Color4B and Color4F, whose components all start at 0,
    // alpha included.
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;

    constexpr Color3B() = default;
    constexpr Color3B(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
    bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Color3B& o) const { return !(*this == o); }

    static const Color3B WHITE;
    static const Color3B BLACK;
    static const Color3B RED;
    static const Color3B GREEN;
    static const Color3B YELLOW;
    static const Color3B GRAY;
};

struct Color4B {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color4B() = default;
    constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }

    static const Color4B BLACK;
    static const Color4B WHITE;
};

// A colour of float components (0 to 1), as particle definitions give them.
struct Color4F {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    constexpr Color4F() = default;
    constexpr Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    // Starts as the identity. With no constructors this is an aggregate, so a braced list fills a,
    // b, c, d, tx, ty in this order.
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    // With a = d = 2, b = c = 0 and tx = 5, the point (1, 1) goes to (7, 2); applyLinear gives (2,
    // 2), as it leaves the translation out.
    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Applies the linear part only (for directions).
    Vec2 applyLinear(const Vec2& v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // this applied after t: (this * t)(p) = this(t(p)).
    AffineTransform concat(const AffineTransform& t) const;
    AffineTransform inverse() const;
    // The smallest upright rectangle around the transformed rectangle.
    Rect applyRect(const Rect& r) const;
    // Compares all six numbers exactly, so a transform that returns to the identity through
    // rounded arithmetic may still differ from IDENTITY.
    bool operator==(const AffineTransform& o) const {
        return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
    }
    bool operator!=(const AffineTransform& o) const { return !(*this == o); }

    static const AffineTransform IDENTITY;
};

}  // namespace engine
