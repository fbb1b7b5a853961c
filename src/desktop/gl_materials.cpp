/*
 * Puts a material's program in use and fills its uniforms. The program comes from the material's
 * shader, or from the default shade when there is none or it fails to compile; results are cached
 * by source text, failures included. The uniforms are walked from the linked program rather than
 * from the material, so each property is looked up by the name and type that the shader declares.
 */
#include "desktop/gl_materials.h"

#include "desktop/glsl.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"

namespace Desktop {

using namespace Engine;

namespace {

/// The passes' own uniforms are named like `uTint`.
bool BelongsToPass(const std::string& name) {
    // `uTint` is the pass's, while `_Time`, `under` and a lone `u` are not, since a capital must
    // follow the `u`.
    return name.size() > 1 && name[0] == 'u' && name[1] >= 'A' && name[1] <= 'Z';
}

/// A fragment stage of a surface's, which reads the texture coordinates moved or as they are.
std::string SurfaceFragment(const std::string& shade, bool moved, const char* stage) {
    return Glsl::kShadePrelude + shade + "\n" + (moved ? Glsl::kMovedSurfaceTexCoords : Glsl::kSurfaceTexCoords) +
           stage;
}

}  // namespace

// The three programs are built together, so an error in one of them throws and rejects the whole
// set.
GlMaterials::Programs::Programs(const std::string& shade, bool moved)
    : surface(Glsl::kSurfaceVertex, SurfaceFragment(shade, moved, Glsl::kSurfaceFragment)),
      flat(Glsl::kFlatVertex, Glsl::kShadePrelude + shade + "\n" + Glsl::kFlatFragment),
      cutOutShadow(Glsl::kSurfaceVertex, SurfaceFragment(shade, moved, Glsl::kCutOutShadowFragment)) {}

GlMaterials::GlMaterials(GlTextures& textures)
    : textures(textures), plain(Make<Material>()), defaults(Glsl::kDefaultShade, /*moved=*/false) {}

const GlMaterials::Programs& GlMaterials::ProgramsFor(Ref<Material> material) {
    // `CanCompile` has compiled and cached the unmoved programs by the time `own` is true, so
    // dereferencing `ProgramsOf` without `moved` below always finds a value.
    const bool own = material->shader && CanCompile(material->shader);
    if (!material->MovesTextureCoordinates()) {
        return own ? *ProgramsOf(material->shader) : defaults;
    }
    if (!own) {
        if (!movedDefaults) {
            movedDefaults.emplace(Glsl::kDefaultShade, /*moved=*/true);
        }
        return *movedDefaults;
    }
    const std::optional<Programs>& moved = ProgramsOf(material->shader, /*moved=*/true);
    // If only the moved variant fails, the material keeps its own shader and draws with its
    // texture coordinates unmoved.
    return moved ? *moved : *ProgramsOf(material->shader);
}

const std::optional<GlMaterials::Programs>& GlMaterials::ProgramsOf(Ref<Shader> shader, bool moved) {
    // A new entry starts empty and stays so when compiling throws, so later calls neither try
    // again nor repeat the warning. The two maps are separate, so each variant is tried once.
    // References to the entries survive growth of the map, which lets `ProgramsFor` hold one
    // across another call.
    const auto [entry, isNew] = (moved ? compiledMoved : compiled).try_emplace(shader->Source());
    if (isNew) {
        try {
            entry->second.emplace(shader->Source() + shader->Closing(), moved);
        } catch (const Error& error) {
            LogWarning("The shader " + shader->Name() + " does not compile: " + error.what());
        }
    }
    return entry->second;
}

const GlProgram& GlMaterials::Use(Pass pass, Ref<Material> material, Ref<Texture> mainTexture,
                                  const Vector2& targetSize) {
    if (!material) {
        material = plain;
    }
    const Programs& programs = ProgramsFor(material);
    const GlProgram& program = pass == Pass::Surface ? programs.surface
                               : pass == Pass::Flat  ? programs.flat
                                                     : programs.cutOutShadow;
    program.Use();

    // Each sampler takes the next unit: with two textures, the first gets unit 1 and the second
    // unit 2, and unit 0 stays with the pass.
    int unit = kFirstUnit;
    for (const auto& [name, type] : program.Uniforms()) {
        if (BelongsToPass(name)) {
            continue;
        }
        using Type = GlProgram::Uniform::Type;
        switch (type) {
            case Type::Float:
                program.Set(name, material->GetFloat(name));
                break;
            case Type::Int:
                program.SetInt(name, material->GetInt(name));
                break;
            case Type::Vector:
                program.Set(name, material->GetColor(name));
                break;
            case Type::Texture: {
                const bool replaced = mainTexture && name == MaterialProperty::kMainTexture;
                const Ref<Texture> texture = replaced ? mainTexture : material->GetTexture(name);
                textures.Bind(unit, texture);
                program.SetInt(name, unit++);
                // Tells the shader whether this texture is marked as sRGB. It is false when there
                // is no texture and `Bind` falls back to white.
                program.SetInt(Glsl::kDecodedPrefix + name, texture && texture->Srgb());
                break;
            }
            case Type::Other:
                break;
        }
    }
    // Set after the loop, so these values win over what the loop took from the material under the
    // same names.
    program.Set("_Time", Time::Now());
    program.Set("_TargetSize", targetSize);
    return program;
}

}  // namespace Desktop
