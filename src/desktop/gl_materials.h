#pragma once

#include "desktop/gl_program.h"
#include "desktop/gl_textures.h"

namespace Desktop {

/// Compiles materials' shaders, and hands their properties to the programs.
class GlMaterials {
public:
    enum class Pass { Surface, Flat, CutOutShadow };

    /// Texture units below this one are left to the passes.
    static constexpr int kFirstUnit = 1;

    explicit GlMaterials(GlTextures& textures);

    /// Warns once about a shader that does not compile.
    bool CanCompile(Ref<Engine::Shader> shader) { return ProgramsOf(shader).has_value(); }

    /// Puts the material's program in use, with its properties set. No material is plain white, and a shader that
    /// does not compile is left out. `mainTexture`, if there is one, takes the place of the material's.
    const GlProgram& Use(Pass pass, Ref<Engine::Material> material, Ref<Engine::Texture> mainTexture,
                         const Engine::Vector2& targetSize);

private:
    struct Programs {
        explicit Programs(const std::string& shade);
        GlProgram surface;
        GlProgram flat;
        GlProgram cutOutShadow;
    };

    const std::optional<Programs>& ProgramsOf(Ref<Engine::Shader> shader);

    GlTextures& textures;
    Ref<Engine::Material> plain;
    Programs defaults;
    /// By the shader's text, so that loading a shader again compiles nothing.
    std::unordered_map<std::string, std::optional<Programs>> compiled;
};

}  // namespace Desktop
