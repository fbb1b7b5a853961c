#pragma once

#include "engine/assets/asset.h"

namespace Engine {

/// GLSL ES 3.00 text that defines `vec4 Shade(vec2 uv)`. Its uniforms take the material properties of the same names.
class Shader : public Asset {
    QARN_DECLARE(Shader);

public:
    Shader() = default;
    explicit Shader(const std::string& text);

    const std::string& Source() const { return source; }
    /// Lines that take back each macro that the text defines, for a program to put after it: the player's own code
    /// that follows the text is compiled as it is written, where the text's macros could make it declare what the
    /// count of the text's size never saw.
    const std::string& Closing() const { return closing; }
    bool DeclaresUniform(const std::string& name) const { return uniforms.Contains(name); }

    /// False when the text defines no `Shade`, or the device cannot compile it.
    bool IsSupported();

private:
    std::string source;
    std::string closing;
    List<std::string> uniforms;
    bool definesShade = false;
};

/// Refuses a shader's text that makes more than `InputLimits::shaderTokens` words and marks, with what its macros
/// expand to, or whose arrays hold more than `InputLimits::shaderArrayElements`, before any of it goes to the graphics
/// driver.
void CheckShaderSize(std::string_view text);

}  // namespace Engine
