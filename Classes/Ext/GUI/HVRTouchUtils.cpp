#include "Ext/GUI/HVRTouchUtils.h"

#include <cmath>

using namespace engine;

namespace {

struct Vec3 {
    double x = 0, y = 0, z = 0;

    Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(double s) const { return {x * s, y * s, z * s}; }
    double dot(const Vec3& o) const { return x * o.x + y * o.y + z * o.z; }
    Vec3 cross(const Vec3& o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    double length() const { return std::sqrt(dot(*this)); }
};

// Height of the default camera's eye over the window, as a divisor of the window height.
constexpr double kEyeHeightDivisor = 1.1566;
// Size of the plane used for a node without an area.
constexpr float kEmptyPlaneSize = 10;

// The engine's default perspective camera over a window: the eye above the window centre looks
// down -z; the field of view makes the screen plane z = 0 fill the window exactly.
class DefaultCamera {
public:
    explicit DefaultCamera(const Size& win)
        : m_width(win.width), m_height(win.height), m_eyeZ(win.height / kEyeHeightDivisor),
          m_near(10), m_far(m_eyeZ + win.height / 2) {}

    // The world point of a screen point at a normalised device depth (-1 near plane, +1 far plane).
    Vec3 unproject(const Vec2& screen, double depth) const {
        double ndcX = 2 * screen.x / m_width - 1;
        double ndcY = 2 * screen.y / m_height - 1;
        // Distance in front of the eye that the perspective projection maps to this depth.
        double distance = 2 * m_far * m_near / ((m_far + m_near) - depth * (m_far - m_near));
        double scale = distance / m_eyeZ;
        return {m_width / 2 + ndcX * (m_width / 2) * scale, m_height / 2 + ndcY * (m_height / 2) * scale,
                m_eyeZ - distance};
    }

private:
    double m_width, m_height, m_eyeZ, m_near, m_far;
};

// Sum of the z positions of the node and its ancestors: where the node's plane z = 0 lies in the world.
double worldZ(const Node* node) {
    double z = 0;
    for (; node; node = node->getParent()) z += node->getPositionZ();
    return z;
}

}  // namespace

Vec2 get3DLocalPostionFrom2DGLSpace(Node* node, const Vec2& glPoint) {
    if (!node || !node->getParent()) return glPoint;
    Node* parent = node->getParent();

    Rect box = node->getBoundingBox();
    if (box.size.width == 0 || box.size.height == 0) box.size = Size(kEmptyPlaneSize, kEmptyPlaneSize);

    Size win = Director::getInstance()->getWinSize();
    if (win.width <= 0 || win.height <= 0) return parent->convertToNodeSpace(glPoint);
    DefaultCamera camera(win);
    Vec3 nearPoint = camera.unproject(glPoint, -1);
    Vec3 farPoint = camera.unproject(glPoint, 1);
    Vec3 direction = farPoint - nearPoint;
    direction = direction * (1 / direction.length());

    // Into the parent's space: its 2D world-to-node transform on x and y, its world z taken off z.
    AffineTransform t = parent->getWorldToNodeTransform();
    double parentZ = worldZ(parent);
    Vec3 origin{t.a * nearPoint.x + t.c * nearPoint.y + t.tx, t.b * nearPoint.x + t.d * nearPoint.y + t.ty,
                nearPoint.z - parentZ};
    Vec3 dir{t.a * direction.x + t.c * direction.y, t.b * direction.x + t.d * direction.y, direction.z};

    double z = node->getPositionZ();
    Vec3 a{box.getMinX(), box.getMinY(), z};
    Vec3 b{box.getMinX(), box.getMaxY(), z};
    Vec3 c{box.getMaxX(), box.getMaxY(), z};
    Vec3 normal = (b - a).cross(c - a);
    double facing = normal.dot(dir);
    if (std::fabs(facing) < 1e-12) return parent->convertToNodeSpace(glPoint);
    double distance = normal.dot(a - origin) / facing;
    Vec3 hit = origin + dir * distance;
    return Vec2(static_cast<float>(hit.x), static_cast<float>(hit.y));
}

bool isTouchInside(Node* node, Touch* touch) {
    if (!node || !node->getParent() || !touch || node->isClippedAt(touch->getLocation())) return false;
    Vec2 local = get3DLocalPostionFrom2DGLSpace(node, touch->getLocation());
    return node->getBoundingBox().containsPoint(local);
}

bool isPointInsideNode(Node* node, const Vec2& point) {
    if (!node || !node->getParent() || node->isClippedAt(point)) return false;
    Vec2 local = node->getParent()->convertToNodeSpace(point);
    return node->getBoundingBox().containsPoint(local);
}

bool isNodeVisible(Node* node) {
    if (!node) return false;
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}
