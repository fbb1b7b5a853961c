#include "engine/render/shader.h"

#include "engine/assets/asset_file.h"
#include "engine/render/graphics.h"
#include "engine/render/shader_arrays.h"
#include "engine/render/shader_macros.h"
#include "engine/storage/input_limits.h"
#include "foundation/byte_order_mark.h"

namespace Engine {
namespace {

const AssetLoader kShaderLoader({".glsl"}, [](const AssetFile& file) -> Ref<EngineObject> {
    CheckShaderSize(file.Bytes());
    return Make<Shader>(file.Bytes());
});

bool IsWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsName(std::string_view token) {
    return IsWordCharacter(token.front()) && !(token.front() >= '0' && token.front() <= '9');
}

/// The words and punctuation marks of the text, without comments.
std::vector<std::string_view> Tokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    while (!text.empty()) {
        std::size_t length = 1;
        if (text.starts_with("//")) {
            length = std::min(text.find('\n'), text.size());
        } else if (text.starts_with("/*")) {
            length = std::min(text.find("*/", 2), text.size() - 2) + 2;
        } else if (text.front() > ' ') {
            length = std::max<std::size_t>(std::ranges::find_if_not(text, IsWordCharacter) - text.begin(), 1);
            tokens.push_back(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    return tokens;
}

/// Picks the names out of uniform declarations, token by token: in `uniform vec4 a[2], b = vec4(1.0);` the names are
/// `a` and `b`, not what closes an array's size or ends a first value.
class UniformNames {
public:
    /// The name that `token` ends the declaration of, if any.
    std::optional<std::string_view> Take(std::string_view token) {
        if (token == "uniform") {
            inUniform = true;
            return std::nullopt;
        }
        if (!inUniform) {
            return std::nullopt;
        }
        if (token == "[" || token == "(") {
            ++depth;
        } else if (token == "]" || token == ")") {
            depth = std::max(depth - 1, 0);
        } else if (depth == 0 && token == "=") {
            inValue = true;
        } else if (depth == 0 && (token == "," || token == ";")) {
            inUniform = token == ",";
            inValue = false;
            return std::exchange(name, std::nullopt);
        } else if (depth == 0 && !inValue && IsName(token)) {
            name = token;
        }
        return std::nullopt;
    }

private:
    bool inUniform = false;
    bool inValue = false;
    int depth = 0;
    std::optional<std::string_view> name;
};

}  // namespace

QARN_CLASS(Shader, Asset) {}

// The compiler of the graphics driver may not know the mark that an editor begins a text with.
Shader::Shader(const std::string& text) : source(WithoutByteOrderMark(text)) {
    UniformNames names;
    std::string_view previous;
    for (const std::string_view token : Tokens(source)) {
        if (const std::optional<std::string_view> name = names.Take(token)) {
            uniforms.Add(std::string(*name));
        }
        definesShade = definesShade || (previous == "vec4" && token == "Shade");
        previous = token;
    }
    // An empty line first, so that a line of the text that a backslash ends joins that one and no directive. The
    // driver's own names may not be defined nor taken back.
    closing = "\n\n";
    for (const std::string& name : DefinedNames(source)) {
        if (!name.starts_with("GL_") && !name.starts_with("__")) {
            closing += "#undef " + name + "\n";
        }
    }
}

void CheckShaderSize(std::string_view text) {
    ExpandedCode code;
    if (const std::size_t limit = Limits().shaderTokens; CountExpandedTokens(text, limit, &code) > limit) {
        throw Error("the shader is too large: it and what its macros expand to make more than " +
                    std::to_string(limit) +
                    " words and marks, which the graphics driver would hold at once (shaderTokens)");
    }
    const ShaderArrays arrays = CountArrayElements(code);
    if (!arrays.elements && arrays.redefined) {
        throw Error("the shader's array " + arrays.what +
                    " has a size that a macro of more than one definition gives, where the player cannot tell which "
                    "of them holds before the graphics driver compiles it");
    }
    if (!arrays.elements) {
        throw Error("the shader's array " + arrays.what +
                    " has a size that the player cannot tell before the graphics driver compiles it, as it tells what "
                    "numbers, constants and the built-in functions of numbers make");
    }
    if (const std::int64_t limit = Limits().shaderArrayElements; *arrays.elements > limit) {
        throw Error("the shader is too large: its arrays hold " + std::to_string(*arrays.elements) +
                    " elements, more than " + std::to_string(limit) +
                    ", for each of which the graphics driver makes room as it compiles it (shaderArrayElements)");
    }
}

bool Shader::IsSupported() {
    return definesShade && (!Graphics::Device() || Graphics::Device()->CanCompile(this));
}

}  // namespace Engine

namespace Engine {}  // namespace Engine
