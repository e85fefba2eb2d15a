#pragma once

#include <array>
#include <cstddef>

namespace umo {

// A box along the axes.
struct Box {
    std::array<double, 3> lo{};
    std::array<double, 3> hi{};

    // The smallest box holding both.
    void add(const Box& b);
};

// A 4 x 4 matrix in GL's column order, in doubles.
struct Matrix4 {
    std::array<double, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    double at(int row, int col) const { return m[static_cast<size_t>(col * 4 + row)]; }
};

Matrix4 operator*(const Matrix4& a, const Matrix4& b);

// What glTranslatef, glRotatef about one axis (0 x, 1 y, 2 z) and
// gluPerspective multiply onto a matrix. Translation and angle come as GL
// receives them, in single precision.
Matrix4 translation(float x, float y, float z);
Matrix4 rotation(float degrees, int axis);
Matrix4 perspective(double fovy, double aspect, double near, double far);

// The box of the eight corners of b mapped by the affine part of m.
Box transform_box(const Matrix4& m, const Box& b);

// The six planes of the view volume that clip_from_world maps onto GL's clip
// cube, in world coordinates.
class ViewFrustum {
  public:
    explicit ViewFrustum(const Matrix4& clip_from_world);

    // True when every point of b lies outside one of the planes. GL sends the
    // points through single-precision matrices: a box must lie beyond a plane
    // by far more than that rounding does to coordinates as large as scale
    // (the largest magnitude met on the way: positions, offsets and points).
    bool excludes(const Box& b, double scale) const;
    // The same for a box in an object's own coordinates, placed in the world
    // by world_from_object: the planes are taken into the object's
    // coordinates, so a turned box is tested as it lies.
    bool excludes(const Matrix4& world_from_object, const Box& b, double scale) const;

  private:
    std::array<std::array<double, 4>, 6> planes_{};
    // Per plane, the sizes of the two rows of clip_from_world it is the sum
    // or difference of: GL rounds each of the two, and the far plane is the
    // small difference of two nearly equal rows.
    std::array<std::array<double, 4>, 6> rows_{};
};

}  // namespace umo
