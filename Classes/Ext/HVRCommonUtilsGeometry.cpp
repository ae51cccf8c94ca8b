#include <cmath>
#include <string>
#include <vector>

#include "Ext/HVRCommonUtils.h"

// March geometry: the direction picture of a march and where its line crosses a border.

using engine::Vec2;

namespace {

double cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

// The strict crossing of segment a-b with p-q (the ends of each on opposite sides of the other).
bool crossing(const Vec2& a, const Vec2& b, const Vec2& p, const Vec2& q, Vec2& at) {
    const double abx = b.x - a.x, aby = b.y - a.y;
    const double pqx = q.x - p.x, pqy = q.y - p.y;
    const double sideP = cross(abx, aby, p.x - a.x, p.y - a.y);
    const double sideQ = cross(abx, aby, q.x - a.x, q.y - a.y);
    const double sideA = cross(pqx, pqy, a.x - p.x, a.y - p.y);
    const double sideB = cross(pqx, pqy, b.x - p.x, b.y - p.y);
    if (!((sideP < 0 && sideQ > 0) || (sideP > 0 && sideQ < 0))) return false;
    if (!((sideA < 0 && sideB > 0) || (sideA > 0 && sideB < 0))) return false;
    // a + t (b - a) on the line p-q.
    const double t = sideA / (sideA - sideB);
    at = Vec2(static_cast<float>(a.x + t * abx), static_cast<float>(a.y + t * aby));
    return true;
}

}  // namespace

std::string HVRCommonUtils::getDirectionStr(float angle, bool& mirror) {
    const double a = std::fmod(static_cast<double>(angle) + 360, 360);
    if ((a >= 0 && a <= 22) || (a >= 338 && a <= 360)) return "W";
    if (a > 22 && a <= 68) return "SW";
    if (a > 68 && a <= 112) return "S";
    if (a > 112 && a <= 158) {
        mirror = true;
        return "SW";
    }
    if (a > 158 && a <= 202) {
        mirror = true;
        return "W";
    }
    if (a > 202 && a <= 248) {
        mirror = true;
        return "NW";
    }
    if (a > 248 && a <= 292) return "N";
    if (a > 292 && a < 338) return "NW";
    return "";
}

Vec2 HVRCommonUtils::getCrossPoint(const std::vector<Vec2>& points, const Vec2& p, const Vec2& q) {
    Vec2 at;
    for (size_t k = 0; k + 1 < points.size(); k += 2)
        if (crossing(points[k], points[k + 1], p, q, at)) return at;
    return Vec2(-1, -1);
}

std::vector<Vec2> HVRCommonUtils::getCrossPoints(const std::vector<Vec2>& points, const Vec2& p, const Vec2& q) {
    std::vector<Vec2> crossings;
    Vec2 at;
    for (size_t k = 0; k + 1 < points.size(); k += 2)
        if (crossing(points[k], points[k + 1], p, q, at)) crossings.push_back(at);
    return crossings;
}
