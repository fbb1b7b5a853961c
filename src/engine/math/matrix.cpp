
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace Engine {
namespace {

Matrix4 FromGlm(const glm::mat4& m) {
    Matrix4 result;
    for (int i = 0; i < 4; ++i) {
        result.columns[i] = {m[i].x, m[i].y, m[i].z, m[i].w};
    }
    return result;
}

int CheckedColumn(int column) {
    if (column < 0 || column > 3) {
        throw Error("A matrix has no column " + std::to_string(column) + ".");
    }
    return column;
}

}  // namespace

Matrix4 Matrix4::TRS(Vector3 translation, Quaternion rotation, Vector3 scale) {
    return {{Vector4(rotation * Vector3(scale.x, 0, 0)), Vector4(rotation * Vector3(0, scale.y, 0)),
             Vector4(rotation * Vector3(0, 0, scale.z)), Vector4(translation, 1)}};
}

Matrix4 Matrix4::Translate(Vector3 translation) {
    // What `TRS` gives with no rotation and a scale of one, to the bit, without turning the axes by the rotation.
    return {{Vector4(1, 0, 0, 0), Vector4(0, 1, 0, 0), Vector4(0, 0, 1, 0), Vector4(translation, 1)}};
}
Matrix4 Matrix4::Rotate(Quaternion rotation) {
    return TRS({}, rotation, Vector3::One());
}
Matrix4 Matrix4::Scale(Vector3 scale) {
    return TRS({}, {}, scale);
}

Matrix4 Matrix4::Perspective(float verticalDegrees, float aspect, float near, float far) {
    return FromGlm(glm::perspectiveLH_NO(glm::radians(verticalDegrees), Math::Max(aspect, 1e-6f), near, far));
}

Matrix4 Matrix4::Orthographic(float left, float right, float bottom, float top, float near, float far) {
    return FromGlm(glm::orthoLH_NO(left, right, bottom, top, near, far));
}

float& Matrix4::operator()(int row, int column) {
    return columns[CheckedColumn(column)][row];
}
float Matrix4::operator()(int row, int column) const {
    return columns[CheckedColumn(column)][row];
}
Vector4 Matrix4::Row(int row) const {
    return {columns[0][row], columns[1][row], columns[2][row], columns[3][row]};
}

Matrix4 Matrix4::Inverse() const {
    glm::dmat4 precise(glm::make_mat4(Data()));
    return FromGlm(glm::determinant(precise) == 0 ? glm::mat4(0) : glm::mat4(glm::inverse(precise)));
}

Matrix4 Matrix4::Transposed() const {
    return {{Row(0), Row(1), Row(2), Row(3)}};
}

Vector3 Matrix4::MultiplyPoint(Vector3 point) const {
    Vector4 result = *this * Vector4(point, 1);
    return result.w == 0 ? result.XYZ() : result.XYZ() / result.w;
}

Vector3 Matrix4::MultiplyVector(Vector3 vector) const {
    return (*this * Vector4(vector)).XYZ();
}

Vector4 Matrix4::operator*(Vector4 v) const {
    return columns[0] * v.x + columns[1] * v.y + columns[2] * v.z + columns[3] * v.w;
}

Matrix4 Matrix4::operator*(const Matrix4& other) const {
    return {{*this * other.columns[0], *this * other.columns[1], *this * other.columns[2], *this * other.columns[3]}};
}

bool Matrix4::operator==(const Matrix4& other) const {
    return std::ranges::equal(columns, other.columns);
}

}  // namespace Engine
