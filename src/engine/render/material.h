#pragma once

#include "engine/assets/asset.h"
#include "engine/render/fwd.h"

namespace Engine {

/// The properties that every material has.
namespace MaterialProperty {
inline const std::string kColor = "_Color";
inline const std::string kMainTexture = "_MainTex";
/// A texture whose alpha multiplies the result's.
inline const std::string kMask = "_Mask";
inline const std::string kEmission = "_Emission";
/// 0 is matt, 1 is polished.
inline const std::string kSmoothness = "_Smoothness";
inline const std::string kMetallic = "_Metallic";
inline const std::string kNormalMap = "_NormalMap";
/// How far the normal map bends the normal: 0 leaves it flat.
inline const std::string kNormalScale = "_NormalScale";
/// The alpha below which a pixel is left out; 0 keeps them all.
inline const std::string kAlphaCutoff = "_Cutoff";
/// A texture whose colour multiplies the emission.
inline const std::string kEmissionMap = "_EmissionMap";
/// A texture whose green multiplies the roughness, one less the smoothness, and whose blue multiplies the metalness.
inline const std::string kMetallicMap = "_MetallicMap";
/// A texture whose red is the share of the light from around that reaches the surface, as a model file gives it.
inline const std::string kOcclusionMap = "_OcclusionMap";
/// How much of the occlusion map's darkening shows, from 0 to 1.
inline const std::string kOcclusionStrength = "_OcclusionStrength";
/// The set of texture coordinates of a mesh that each texture reads: 0 for the first, 1 for the second.
inline const std::string kMainTextureUv = "_MainTexUv";
inline const std::string kNormalMapUv = "_NormalMapUv";
inline const std::string kEmissionMapUv = "_EmissionMapUv";
inline const std::string kMetallicMapUv = "_MetallicMapUv";
inline const std::string kOcclusionMapUv = "_OcclusionMapUv";
/// How each texture's coordinates are moved, turned and scaled before it is read: the two rows of an affine
/// transform, so that a coordinate (u, v) reads at (dot(U.rgb, (u, v, 1)), dot(V.rgb, (u, v, 1))). Where U's alpha is
/// 0, as where none was set, the coordinates are read as they are.
inline const std::string kMainTextureUvU = "_MainTexUvU";
inline const std::string kMainTextureUvV = "_MainTexUvV";
inline const std::string kNormalMapUvU = "_NormalMapUvU";
inline const std::string kNormalMapUvV = "_NormalMapUvV";
inline const std::string kEmissionMapUvU = "_EmissionMapUvU";
inline const std::string kEmissionMapUvV = "_EmissionMapUvV";
inline const std::string kMetallicMapUvU = "_MetallicMapUvU";
inline const std::string kMetallicMapUvV = "_MetallicMapUvV";
inline const std::string kOcclusionMapUvU = "_OcclusionMapUvU";
inline const std::string kOcclusionMapUvV = "_OcclusionMapUvV";
}  // namespace MaterialProperty

/// The value of one of a shader's own uniforms. The uniform's type says which field counts.
class ShaderValue : public Managed {
    QARN_DECLARE(ShaderValue);

public:
    std::string name;
    float number = 0;
    Color color;
    Ref<Texture> texture;
};

/// How a surface, an interface image or an image effect is drawn: an optional shader and its named properties.
class Material : public Asset {
    QARN_DECLARE(Material);

public:
    /// None shows the main texture times the colour.
    Ref<Shader> shader;
    bool lit = true;
    /// Blends by the texture's alpha. A colour whose alpha is below 1 blends in any case.
    bool transparent = false;
    /// How often the textures repeat over a surface.
    Vector2 tiling = Vector2(1, 1);

    // The properties that every material has, and the others.
    Color color = Color::White();
    Ref<Texture> texture;
    Ref<Texture> mask;
    Color emission = Color::Black();
    float smoothness = 0.25f;
    /// 0 is a dielectric, 1 a metal, which shows its reflection tinted by its colour.
    float metallic = 0;
    /// Bends the surface's normal by a picture of normals in its tangent space.
    Ref<Texture> normalMap;
    /// Scales the normal map's bend across the surface: 0 leaves the surface flat, 1 bends it as the picture says.
    float normalScale = 1;
    /// Above 0, leaves out the pixels whose alpha is below it, and the rest is opaque.
    float alphaCutoff = 0;
    /// Shows the back of each triangle too.
    bool doubleSided = false;
    List<Ref<ShaderValue>> properties;

    Material() = default;
    explicit Material(Ref<Shader> shader);

    Ref<Material> Clone() const;

    /// True for the common properties, for the shader's uniforms and for whatever has been set.
    bool HasProperty(const std::string& name) const;

    /// Whether any of its textures reads its coordinates moved, turned or scaled: where a `U` row's alpha is not 0.
    bool MovesTextureCoordinates() const;

    /// A property that has not been set reads as zero, or as no texture.
    Color GetColor(const std::string& name) const;
    void SetColor(const std::string& name, const Color& value);
    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    int GetInt(const std::string& name) const;
    void SetInt(const std::string& name, int value);
    Ref<Texture> GetTexture(const std::string& name) const;
    void SetTexture(const std::string& name, Ref<Texture> value);

    Color MainColor() const { return color; }
    void SetMainColor(const Color& value) { color = value; }
    Ref<Texture> MainTexture() const { return texture; }
    void SetMainTexture(Ref<Texture> value) { texture = value; }

private:
    Ref<ShaderValue> Find(const std::string& name) const;
    Ref<ShaderValue> FindOrAdd(const std::string& name);
};

}  // namespace Engine
