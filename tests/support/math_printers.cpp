/*
 * Writes the engine's number types for GoogleTest, which finds these overloads because they share
 * a namespace with the types. Each passes its components to PrintNumbers, the matrix by way of its
 * rows.
 */
#include "support/math_printers.h"

#include <charconv>
#include <ostream>

namespace Engine {
namespace {

void PrintNumbers(std::initializer_list<float> numbers, std::ostream* stream) {
    *stream << '(';
    // Empty for the first number only, so 1 and 2.5 come out as (1, 2.5).
    const char* separator = "";
    for (const float number : numbers) {
        // to_chars writes no terminating zero, so the text ends at the pointer it returns; 32
        // characters are ample for the shortest form of a float.
        char digits[32];
        *stream << separator << std::string_view(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
        separator = ", ";
    }
    *stream << ')';
}

}  // namespace

void PrintTo(const Vector2& value, std::ostream* stream) {
    PrintNumbers({value.x, value.y}, stream);
}

void PrintTo(const Vector3& value, std::ostream* stream) {
    PrintNumbers({value.x, value.y, value.z}, stream);
}

void PrintTo(const Vector4& value, std::ostream* stream) {
    PrintNumbers({value.x, value.y, value.z, value.w}, stream);
}

void PrintTo(const Quaternion& value, std::ostream* stream) {
    PrintNumbers({value.x, value.y, value.z, value.w}, stream);
}

void PrintTo(const Color& value, std::ostream* stream) {
    *stream << "RGBA";
    PrintNumbers({value.r, value.g, value.b, value.a}, stream);
}

void PrintTo(const Matrix4& value, std::ostream* stream) {
    *stream << '[';
    for (int row = 0; row < 4; ++row) {
        *stream << (row > 0 ? " " : "");
        // Each row prints as a vector, so the identity begins [(1, 0, 0, 0) (0, 1, 0, 0).
        PrintTo(value.Row(row), stream);
    }
    *stream << ']';
}

}  // namespace Engine
