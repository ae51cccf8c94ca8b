/*
 * Builds, combines, applies and inverts 4 x 4 matrices in double precision. The factories start
 * from the identity and overwrite just the cells they need. Their results are chained with the
 * product, in which the right-hand factor acts first, and then applied to points or directions.
 */
#include "base/Mat4.h"

#include <cmath>
#include <utility>

namespace engine {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

double Vec3::length() const { return std::sqrt(dot(*this)); }

Mat4 Mat4::translation(double x, double y, double z) {
    Mat4 t;
    t.m[3] = x;
    t.m[7] = y;
    t.m[11] = z;
    return t;
}

Mat4 Mat4::scale(double sx, double sy, double sz) {
    Mat4 t;
    t.m[0] = sx;
    t.m[5] = sy;
    t.m[10] = sz;
    return t;
}

// Angles are in degrees and turned into radians here. The sine signs set the direction: at 90
// degrees (0, 1, 0) goes to (0, 0, 1).
Mat4 Mat4::rotationX(double degrees) {
    double r = degrees * kPi / 180, c = std::cos(r), s = std::sin(r);
    Mat4 t;
    t.m[5] = c;
    t.m[6] = -s;
    t.m[9] = s;
    t.m[10] = c;
    return t;
}

// The negative sine sits below the diagonal here, unlike in the other two, so that a positive
// angle turns z towards x.
Mat4 Mat4::rotationY(double degrees) {
    double r = degrees * kPi / 180, c = std::cos(r), s = std::sin(r);
    Mat4 t;
    t.m[0] = c;
    t.m[2] = s;
    t.m[8] = -s;
    t.m[10] = c;
    return t;
}

Mat4 Mat4::rotationZ(double degrees) {
    double r = degrees * kPi / 180, c = std::cos(r), s = std::sin(r);
    Mat4 t;
    t.m[0] = c;
    t.m[1] = -s;
    t.m[4] = s;
    t.m[5] = c;
    return t;
}

// Row i of this times column j of o. The sums go to a separate matrix, so a matrix can be
// multiplied by itself.
Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            double sum = 0;
            for (int k = 0; k < 4; ++k) sum += m[i * 4 + k] * o.m[k * 4 + j];
            r.m[i * 4 + j] = sum;
        }
    return r;
}

Vec3 Mat4::apply(const Vec3& p) const {
    double x = m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3];
    double y = m[4] * p.x + m[5] * p.y + m[6] * p.z + m[7];
    double z = m[8] * p.x + m[9] * p.y + m[10] * p.z + m[11];
    double w = m[12] * p.x + m[13] * p.y + m[14] * p.z + m[15];
    // A w of 1 needs no division; a w of 0 has no finite point, so the undivided coordinates are
    // returned.
    if (w != 0 && w != 1) return {x / w, y / w, z / w};
    return {x, y, z};
}

Vec3 Mat4::applyDirection(const Vec3& d) const {
    return {m[0] * d.x + m[1] * d.y + m[2] * d.z, m[4] * d.x + m[5] * d.y + m[6] * d.z,
            m[8] * d.x + m[9] * d.y + m[10] * d.z};
}

bool Mat4::inverse(Mat4& out) const {
    // Gauss-Jordan with partial pivoting on [this | I].
    double a[4][8];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            a[i][j] = m[i * 4 + j];
            a[i][j + 4] = i == j ? 1 : 0;
        }
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        for (int r = col + 1; r < 4; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
        // The limit is absolute, not relative to the matrix: scale(1e-13, 1, 1) counts as
        // singular.
        if (std::fabs(a[pivot][col]) < 1e-12) {
            out = Mat4();
            return false;
        }
        if (pivot != col)
            for (int j = 0; j < 8; ++j) std::swap(a[pivot][j], a[col][j]);
        // Saved first, because the loop turns a[col][col] itself into 1; f below is kept for the
        // same reason.
        double d = a[col][col];
        for (int j = 0; j < 8; ++j) a[col][j] /= d;
        for (int r = 0; r < 4; ++r) {
            if (r == col) continue;
            double f = a[r][col];
            if (f == 0) continue;
            for (int j = 0; j < 8; ++j) a[r][j] -= f * a[col][j];
        }
    }
    // The left half is now the identity and the right half the inverse. The work was done on a
    // copy, so out may be this matrix.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) out.m[i * 4 + j] = a[i][j + 4];
    return true;
}

}  // namespace engine
