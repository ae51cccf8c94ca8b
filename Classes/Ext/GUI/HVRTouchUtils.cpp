#include "Ext/GUI/HVRTouchUtils.h"

#include <cmath>

using namespace engine;

namespace {

// Height of the default camera's eye over the window, as a divisor of the window height.
constexpr double kEyeHeightDivisor = 1.1566;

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

}  // namespace

Vec2 get3DLocalPostionFrom2DGLSpace(Node* node, const Vec2& glPoint) {
    if (!node || !node->getParent()) return glPoint;
    Node* parent = node->getParent();

    Size win = Director::getInstance()->getWinSize();
    if (win.width <= 0 || win.height <= 0) return parent->convertToNodeSpace(glPoint);
    DefaultCamera camera(win);
    Vec3 nearPoint = camera.unproject(glPoint, -1);
    Vec3 farPoint = camera.unproject(glPoint, 1);

    // Into the parent's space through its whole 3D chain (z positions and tilts of the ancestors).
    Mat4 toParent;
    if (!parent->getNodeToWorldTransform3D().inverse(toParent)) return parent->convertToNodeSpace(glPoint);
    Vec3 origin = toParent.apply(nearPoint);
    Vec3 dir = toParent.apply(farPoint) - origin;

    // The node's plane in the parent: z = its z position.
    double z = node->getPositionZ();
    if (std::fabs(dir.z) < 1e-12) return parent->convertToNodeSpace(glPoint);
    double distance = (z - origin.z) / dir.z;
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
