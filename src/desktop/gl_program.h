#pragma once

#include <map>

#include "desktop/gl_handle.h"

namespace Desktop {

/// A linked shader program. The setters need it to be in use, and ignore a uniform that it does not have.
class GlProgram {
public:
    struct Uniform {
        enum class Type { Float, Int, Vector, Texture, Other };
        std::string name;
        Type type = Type::Other;
    };

    /// The texts lack their version line. Throws the compiler's message.
    GlProgram(const std::string& vertex, const std::string& fragment);

    void Use() const;
    const std::vector<Uniform>& Uniforms() const { return uniforms; }

    void SetInt(std::string_view name, int value) const;
    void Set(std::string_view name, float value) const;
    void Set(std::string_view name, const Engine::Vector2& value) const;
    void Set(std::string_view name, const Engine::Vector3& value) const;
    void Set(std::string_view name, const Engine::Color& value) const;
    void Set(std::string_view name, const Engine::Matrix4& value) const;
    /// A `vec4`, or an array of them.
    void SetVectors(std::string_view name, std::span<const std::array<float, 4>> values) const;

private:
    void ListUniforms();
    int Location(std::string_view name) const;

    GlHandle program{GlHandle::Kind::Program};
    std::vector<Uniform> uniforms;
    std::map<std::string, int, std::less<>> locations;
};

}  // namespace Desktop
