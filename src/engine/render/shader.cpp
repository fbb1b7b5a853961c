#include "engine/render/shader.h"

#include "engine/assets/asset_file.h"
#include "engine/render/graphics.h"
#include "foundation/byte_order_mark.h"

namespace Engine {
namespace {

const AssetLoader kShaderLoader({".glsl"},
                                [](const AssetFile& file) -> Ref<EngineObject> { return Make<Shader>(file.Bytes()); });

bool IsWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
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

}  // namespace

QARN_CLASS(Shader, Asset) {}

// The compiler of the graphics driver may not know the mark that an editor begins a text with.
Shader::Shader(const std::string& text) : source(WithoutByteOrderMark(text)) {
    bool inUniform = false;
    std::string_view previous;
    for (const std::string_view token : Tokens(source)) {
        if (inUniform && (token == "," || token == ";")) {
            uniforms.Add(std::string(previous));
        }
        inUniform = token == "uniform" || (inUniform && token != ";");
        definesShade = definesShade || (previous == "vec4" && token == "Shade");
        previous = token;
    }
}

bool Shader::IsSupported() {
    return definesShade && (!Graphics::Device() || Graphics::Device()->CanCompile(this));
}

}  // namespace Engine

namespace Engine {}  // namespace Engine
