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
    /// The programs of a shader. The moved ones read each texture's coordinates through its transform; they are
    /// compiled apart, for the materials that have one, so that the others draw as quickly as without.
    struct Programs {
        Programs(const std::string& shade, bool moved);
        GlProgram surface;
        GlProgram flat;
        GlProgram cutOutShadow;
    };

    const Programs& ProgramsFor(Ref<Engine::Material> material);
    const std::optional<Programs>& ProgramsOf(Ref<Engine::Shader> shader, bool moved = false);

    GlTextures& textures;
    Ref<Engine::Material> plain;
    Programs defaults;
    std::optional<Programs> movedDefaults;
    /// By the shader's text, so that loading a shader again compiles nothing.
    std::unordered_map<std::string, std::optional<Programs>> compiled;
    std::unordered_map<std::string, std::optional<Programs>> compiledMoved;
};

}  // namespace Desktop
