#pragma once

namespace engine {

struct Vec3 {
    double x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}
    Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(double s) const { return {x * s, y * s, z * s}; }
    double dot(const Vec3& o) const { return x * o.x + y * o.y + z * o.z; }
    double length() const;
};

// A 4 x 4 transform of column vectors, stored row by row (m[row * 4 + column]).
struct Mat4 {
    double m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 translation(double x, double y, double z);
    static Mat4 scale(double sx, double sy, double sz);
    // Right-handed turns (y towards z for a positive angle about x; x towards y about z).
    static Mat4 rotationX(double degrees);
    static Mat4 rotationY(double degrees);
    static Mat4 rotationZ(double degrees);

    Mat4 operator*(const Mat4& o) const;
    // The point (w = 1) transformed, divided by the resulting w.
    Vec3 apply(const Vec3& p) const;
    // The direction (w = 0) transformed.
    Vec3 applyDirection(const Vec3& d) const;
    // The inverse; false (identity out) when the matrix is singular.
    bool inverse(Mat4& out) const;
};

}  // namespace engine
