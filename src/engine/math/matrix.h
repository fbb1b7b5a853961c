#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace Engine {

/// A 4 by 4 matrix that multiplies column vectors; the identity by default.
struct Matrix4 {
    Vector4 columns[4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static constexpr Matrix4 Identity() { return {}; }
    /// Scales, then rotates, then translates.
    static Matrix4 TRS(Vector3 translation, Quaternion rotation, Vector3 scale);
    static Matrix4 Translate(Vector3 translation);
    static Matrix4 Rotate(Quaternion rotation);
    static Matrix4 Scale(Vector3 scale);
    /// The projections look along +z and map depth to -1..1.
    static Matrix4 Perspective(float verticalDegrees, float aspect, float near, float far);
    static Matrix4 Orthographic(float left, float right, float bottom, float top, float near, float far);

    float& operator()(int row, int column);
    float operator()(int row, int column) const;
    Vector4 Row(int row) const;
    /// Sixteen floats, column by column.
    const float* Data() const { return &columns[0].x; }

    /// All zero when there is none.
    [[nodiscard]] Matrix4 Inverse() const;
    [[nodiscard]] Matrix4 Transposed() const;

    /// With the perspective division.
    Vector3 MultiplyPoint(Vector3 point) const;
    Vector2 MultiplyPoint(Vector2 point) const { return MultiplyPoint(Vector3(point)).XY(); }
    /// Without the translation.
    Vector3 MultiplyVector(Vector3 vector) const;

    Vector4 operator*(Vector4 v) const;
    Matrix4 operator*(const Matrix4& other) const;
    bool operator==(const Matrix4& other) const;
};

}  // namespace Engine
