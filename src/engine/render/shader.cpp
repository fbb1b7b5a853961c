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

namespace {

/// The words that the readings of a text may make together, whatever the limit of the count, each of them no more
/// than the words of all the definitions together: some tenths of a second in a debug build.
constexpr std::size_t kReadingWords = std::size_t{1} << 20;

/// The elements of the text's arrays in each of its readings with one definition for each name, all together: the
/// driver takes one of those definitions at each place, and each place counts here at the most that any reading gives
/// it, as a designer chooses a size by what the driver offers (`#ifdef GL_EXT_...`). None where a reading's size is
/// none that the player can tell.
ShaderArrays ArraysOfEveryReading(std::string_view text, std::size_t limit, std::size_t readings) {
    ShaderArrays all{.elements = 0};
    for (std::size_t reading = 0; reading < readings; ++reading) {
        ExpandedCode code;
        CountExpandedTokens(text, limit, &code, reading);
        const ShaderArrays one = CountArrayElements(code);
        if (!one.elements) {
            return one;
        }
        // Each below 10^18: the sum stops once it passes the limit.
        *all.elements += *one.elements;
        if (*all.elements > Limits().shaderArrayElements) {
            break;
        }
    }
    return all;
}

}  // namespace

void CheckShaderSize(std::string_view text) {
    ExpandedCode code;
    const std::size_t limit = Limits().shaderTokens;
    const std::size_t words = CountExpandedTokens(text, limit, &code);
    if (words > limit) {
        throw Error("the shader is too large: it and what its macros expand to make more than " +
                    std::to_string(limit) +
                    " words and marks, which the graphics driver would hold at once (shaderTokens)");
    }
    ShaderArrays arrays = CountArrayElements(code);
    // A size, or a constant that it reads, that a name of more than one definition gives is told in each reading.
    if (!arrays.elements && code.readings > 1 && code.readings <= kMostReadings &&
        code.readings * words <= kReadingWords) {
        arrays = ArraysOfEveryReading(text, limit, code.readings);
    }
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
