#pragma once

#include <iosfwd>

// How a failing test shows the engine's numbers: each float in its shortest form that reads back the same.

namespace Engine {

void PrintTo(const Vector2& value, std::ostream* stream);
void PrintTo(const Vector3& value, std::ostream* stream);
void PrintTo(const Vector4& value, std::ostream* stream);
void PrintTo(const Quaternion& value, std::ostream* stream);
void PrintTo(const Color& value, std::ostream* stream);
/// Row by row.
void PrintTo(const Matrix4& value, std::ostream* stream);

}  // namespace Engine
