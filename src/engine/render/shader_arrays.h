#pragma once

#include "engine/render/shader_macros.h"

namespace Engine {

/// The elements of the arrays that a shader's code declares, all together, as the graphics driver makes room for
/// them: an array of structures counts the members of each, and a matrix its columns. The code is the text's words
/// as its macros expand them. A size is read as the driver reads it, from numbers, constants, parentheses, operators
/// and the built-in functions of numbers; `what` names the first array whose size is not such an expression, or holds
/// a word that a name of more than one definition made (`redefined`), and the count is then none.
struct ShaderArrays {
    std::optional<std::int64_t> elements;
    std::string what;
    bool redefined = false;
};
ShaderArrays CountArrayElements(const ExpandedCode& code);

/// The value of the words as one constant expression, read as a size is; none for words that are no one such.
std::optional<double> ConstantValue(const std::vector<std::string>& words);

}  // namespace Engine
