/*
 * Defines the shared geometry and colour constants and the larger rectangle and affine transform
 * calculations. Transforms are handled as two columns (a, b) and (c, d) plus a translation (tx,
 * ty).
 */
#include "base/Geometry.h"

namespace engine {

const Vec2 Vec2::ZERO{0, 0};
const Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
const Size Size::ZERO{0, 0};
const Rect Rect::ZERO{0, 0, 0, 0};
const Color3B Color3B::WHITE{255, 255, 255};
const Color3B Color3B::BLACK{0, 0, 0};
const Color3B Color3B::RED{255, 0, 0};
const Color3B Color3B::GREEN{0, 255, 0};
const Color3B Color3B::YELLOW{255, 255, 0};
const Color3B Color3B::GRAY{166, 166, 166};
const Color4B Color4B::BLACK{0, 0, 0, 255};
const Color4B Color4B::WHITE{255, 255, 255, 255};
const AffineTransform AffineTransform::IDENTITY{};

// Rectangles that only touch give a zero-width or zero-height result at the shared edge; separate
// ones give zero size at this rectangle's own origin, so swapping the operands can change the
// result.
Rect Rect::intersection(const Rect& r) const {
    const float minX = std::fmax(getMinX(), r.getMinX());
    const float minY = std::fmax(getMinY(), r.getMinY());
    const float maxX = std::fmin(getMaxX(), r.getMaxX());
    const float maxY = std::fmin(getMaxY(), r.getMaxY());
    if (maxX < minX || maxY < minY) return Rect(origin, Size::ZERO);
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// Gives the upright box around the four moved corners. Under rotation it can be larger than the
// shape itself, so applying the inverse need not give back the original rectangle.
Rect AffineTransform::applyRect(const Rect& r) const {
    const Vec2 corners[4] = {apply(Vec2(r.getMinX(), r.getMinY())), apply(Vec2(r.getMaxX(), r.getMinY())),
                             apply(Vec2(r.getMinX(), r.getMaxY())), apply(Vec2(r.getMaxX(), r.getMaxY()))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::fmin(minX, p.x);
        maxX = std::fmax(maxX, p.x);
        minY = std::fmin(minY, p.y);
        maxY = std::fmax(maxY, p.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// The result applies t first, then this transform, so the order of operands matters: t's
// translation passes through this matrix before tx and ty are added.
AffineTransform AffineTransform::concat(const AffineTransform& t) const {
    AffineTransform r;
    r.a = a * t.a + c * t.b;
    r.b = b * t.a + d * t.b;
    r.c = a * t.c + c * t.d;
    r.d = b * t.c + d * t.d;
    r.tx = a * t.tx + c * t.ty + tx;
    r.ty = b * t.tx + d * t.ty + ty;
    return r;
}

AffineTransform AffineTransform::inverse() const {
    float det = a * d - b * c;
    // A transform that flattens the plane has no inverse; callers get the identity, with no other
    // sign of failure.
    if (det == 0) return IDENTITY;
    float inv = 1.0f / det;
    AffineTransform r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // Undoes the translation in the inverted axes: scale 2 with tx 10 has det 4 and gives scale
    // 0.5 with tx -5.
    r.tx = (c * ty - d * tx) * inv;
    r.ty = (b * tx - a * ty) * inv;
    return r;
}

}  // namespace engine
