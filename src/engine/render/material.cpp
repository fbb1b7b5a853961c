#include "engine/render/material.h"

#include "engine/assets/asset_file.h"
#include "engine/render/shader.h"

namespace Engine {

using namespace MaterialProperty;

namespace {

const AssetLoader kMaterialLoader = AssetLoader::ForFields<Material>(".material");

}  // namespace

QARN_CLASS(Material, Asset) {
    QARN_STORED(shader, lit, transparent, tiling, color, texture, mask, emission, smoothness, metallic, normalMap,
                alphaCutoff, doubleSided, properties);
}

Material::Material(Ref<Shader> shader) : shader(shader) {}

Ref<Material> Material::Clone() const {
    Ref<Material> copy = Make<Material>(shader);
    copy->lit = lit;
    copy->transparent = transparent;
    copy->tiling = tiling;
    copy->color = color;
    copy->texture = texture;
    copy->mask = mask;
    copy->emission = emission;
    copy->smoothness = smoothness;
    copy->metallic = metallic;
    copy->normalMap = normalMap;
    copy->alphaCutoff = alphaCutoff;
    copy->doubleSided = doubleSided;
    for (auto property : properties) {
        const Ref<ShaderValue> value = copy->FindOrAdd(property->name);
        value->number = property->number;
        value->color = property->color;
        value->texture = property->texture;
    }
    return copy;
}

Ref<ShaderValue> Material::Find(const std::string& name) const {
    return properties.Find([&](Ref<ShaderValue> value) { return value && value->name == name; });
}

Ref<ShaderValue> Material::FindOrAdd(const std::string& name) {
    Ref<ShaderValue> value = Find(name);
    if (!value) {
        value = Make<ShaderValue>();
        value->name = name;
        properties.Add(value);
    }
    return value;
}

bool Material::HasProperty(const std::string& name) const {
    const bool isCommon = name == kColor || name == kMainTexture || name == kMask || name == kEmission ||
                          name == kSmoothness || name == kMetallic || name == kNormalMap || name == kAlphaCutoff;
    return isCommon || Find(name) || (shader && shader->DeclaresUniform(name));
}

Color Material::GetColor(const std::string& name) const {
    const Ref<ShaderValue> value = Find(name);
    return name == kColor ? color : name == kEmission ? emission : value ? value->color : Color::Clear();
}

void Material::SetColor(const std::string& name, const Color& value) {
    (name == kColor ? color : name == kEmission ? emission : FindOrAdd(name)->color) = value;
}

float Material::GetFloat(const std::string& name) const {
    const Ref<ShaderValue> value = Find(name);
    return name == kSmoothness    ? smoothness
           : name == kMetallic    ? metallic
           : name == kAlphaCutoff ? alphaCutoff
           : value                ? value->number
                                  : 0;
}

void Material::SetFloat(const std::string& name, float value) {
    (name == kSmoothness    ? smoothness
     : name == kMetallic    ? metallic
     : name == kAlphaCutoff ? alphaCutoff
                            : FindOrAdd(name)->number) = value;
}

int Material::GetInt(const std::string& name) const {
    return ToInt(GetFloat(name));
}

void Material::SetInt(const std::string& name, int value) {
    SetFloat(name, static_cast<float>(value));
}

Ref<Texture> Material::GetTexture(const std::string& name) const {
    const Ref<ShaderValue> value = Find(name);
    return name == kMainTexture ? texture
           : name == kMask      ? mask
           : name == kNormalMap ? normalMap
           : value              ? value->texture
                                : nullptr;
}

void Material::SetTexture(const std::string& name, Ref<Texture> value) {
    (name == kMainTexture ? texture
     : name == kMask      ? mask
     : name == kNormalMap ? normalMap
                          : FindOrAdd(name)->texture) = value;
}

}  // namespace Engine

namespace Engine {

QARN_CLASS(ShaderValue, Managed) {
    QARN_STORED(name, number, color, texture);
}

}  // namespace Engine
